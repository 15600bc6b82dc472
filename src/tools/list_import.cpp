#include "tools/list_import.h"

#include <system_error>

#include "platform/dao/database.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "tools/import_frame.h"

namespace {

const QString kTenantNo = QStringLiteral("tenant_no");

QString tableName(const ImportRun& run)
{
    return QString::number(run.mmc());
}

} // namespace

bool isNumericKey(const QString& key)
{
    return !key.isEmpty() && isNumeric(key);
}

QList<int> rowsWithKey(ImportRun& run, int field, int reason, bool (*isKey)(const QString&))
{
    QList<int> rows;
    for (int row = 0; row < run.rowCount(); ++row) {
        if (isKey(run.text(row, field)))
            rows << row;
        else
            run.skipped(row, field, reason);
    }
    return rows;
}

QList<int> withoutLongKeys(ImportRun& run, const QList<int>& rows, int field, int longest)
{
    QList<int> fitting;
    for (const int row : rows) {
        if (run.text(row, field).size() > longest)
            run.skipped(row, field, kLongerThanField);
        else
            fitting << row;
    }
    return fitting;
}

std::optional<int> kindListLimit(int kind, int first, int second, int third, int fourth)
{
    if (inKinds(kind, 1, 4) || inKinds(kind, 30, 33))
        return first;
    if (inKinds(kind, 5, 8) || inKinds(kind, 34, 37))
        return second;
    if (inKinds(kind, 9, 16))
        return third;
    if (inKinds(kind, 17, 21))
        return fourth;
    return std::nullopt;
}

Result<std::optional<dao::Recordset>> openListForImport(ImportRun& run, std::optional<int> tenant,
                                                        qsizetype usableRows)
{
    dao::Database& db = run.state().gWorkDb;
    const dao::Criteria where = tenant ? dao::Criteria().eq(kTenantNo, *tenant) : dao::Criteria();
    auto list = db.openTable(tableName(run), where);
    if (!list)
        return list.error();
    list->moveFirst();
    if (!list->isEOF()) {
        // Tenants are shown as the dialog's options name them, from 1.
        const QString question =
            tenant ? GetLangText(run.state(), kReplaceTenantList)
                         .arg(run.mmc())
                         .arg(*tenant + 1)
                         .arg(list->recordCount())
                   : GetLangText(run.state(), kReplaceList).arg(run.mmc()).arg(list->recordCount());
        const bool replace = run.askYesNo(question);
        if (run.abandoned())
            return std::optional<dao::Recordset>();
        if (replace) {
            if (usableRows == 0)
                return makeError(std::errc::invalid_argument,
                                 GetLangText(run.state(), kNoUsableRow));
            if (auto deleted = db.deleteRows(tableName(run), where); !deleted)
                return deleted.error();
            // Opened again, so that no deleted row is found by a search.
            list = db.openTable(tableName(run), where);
            if (!list)
                return list.error();
        }
    }
    return std::optional<dao::Recordset>(std::move(*list));
}

ListKeys::ListKeys(dao::Recordset& list, const QString& keyField)
    : m_list(list), m_keyField(keyField)
{
    for (list.moveFirst(); !list.isEOF(); list.moveNext())
        if (const QVariant key = list.value(keyField); !key.isNull())
            m_rows.insert(key.toString(), list.rowId());
}

Result<bool> ListKeys::editOrAdd(const std::optional<QString>& key)
{
    if (key && m_rows.contains(*key)) {
        const qint64 rowid = m_rows.value(*key);
        const bool found = rowid < 0 ? m_list.findFirst(dao::Criteria().eq(m_keyField, *key))
                                     : m_list.findFirst([rowid](const dao::Recordset& row) {
                                           return row.rowId() == rowid;
                                       });
        if (found) {
            if (auto edited = m_list.edit(); !edited)
                return edited.error();
            return false;
        }
    }
    if (auto added = m_list.addNew(); !added)
        return added.error();
    if (key)
        m_rows.insert(*key, -1);
    return true;
}

Result<void> renumberList(ImportRun& run, std::optional<int> tenant, const QString& orderField,
                          std::optional<int> limit)
{
    dao::Database& db = run.state().gWorkDb;
    const QString table = dao::quoteIdentifier(tableName(run));
    const QString where = tenant ? QStringLiteral(" WHERE tenant_no = ?") : QString();
    const QVariantList values = tenant ? QVariantList{*tenant} : QVariantList();
    const auto count =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table, where), values);
    if (!count)
        return count.error();
    if (limit && count->toInt() > *limit)
        return makeError(
            std::errc::value_too_large,
            GetLangText(run.state(), kListTooLong).arg(run.mmc()).arg(*limit).arg(count->toInt()));
    // One statement for the whole list; ties keep the table's order.
    const QString renumber =
        QStringLiteral("UPDATE %1 SET entry_no = numbered.entry FROM (SELECT rowid AS row, "
                       "ROW_NUMBER() OVER (ORDER BY %2, rowid) - 1 AS entry FROM %1%3) AS numbered "
                       "WHERE %1.rowid = numbered.row")
            .arg(table, dao::quoteIdentifier(orderField), where);
    if (auto updated = db.execute(renumber, values); !updated)
        return updated.error();
    return {};
}
