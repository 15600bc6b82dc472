#include "tools/list_import.h"

#include <system_error>

#include "platform/dao/database.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "tools/import_frame.h"

namespace {

const QString kEntryNo = QStringLiteral("entry_no");

QString tableName(const ImportRun& run)
{
    return QString::number(run.mmc());
}

} // namespace

bool isNumericKey(const QString& key)
{
    return !key.isEmpty() && isNumeric(key);
}

QList<int> rowsWithKey(const ImportRun& run, int field, bool (*isKey)(const QString&))
{
    QList<int> rows;
    for (int row = 0; row < run.rowCount(); ++row)
        if (isKey(run.text(row, field)))
            rows << row;
    return rows;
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

Result<std::optional<dao::Recordset>> openListForImport(ImportRun& run, const dao::Criteria& where,
                                                        qsizetype usableRows)
{
    dao::Database& db = run.state().gWorkDb;
    auto list = db.openTable(tableName(run), where);
    if (!list)
        return list.error();
    list->moveFirst();
    if (!list->isEOF()) {
        const bool replace = run.askYesNo(QString());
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

Result<bool> editOrAdd(dao::Recordset& list, const std::optional<dao::Criteria>& key)
{
    if (key && list.findFirst(*key)) {
        if (auto edited = list.edit(); !edited)
            return edited.error();
        return false;
    }
    if (auto added = list.addNew(); !added)
        return added.error();
    return true;
}

Result<void> renumberList(ImportRun& run, const dao::Criteria& where, const QString& orderField,
                          std::optional<int> limit)
{
    auto list = run.state().gWorkDb.openTable(tableName(run), where, {dao::OrderBy{orderField}});
    if (!list)
        return list.error();
    list->moveLast();
    const int count = list->recordCount();
    if (limit && count > *limit)
        return makeError(
            std::errc::value_too_large,
            GetLangText(run.state(), kListTooLong).arg(run.mmc()).arg(*limit).arg(count));
    list->moveFirst();
    for (int entry = 0; !list->isEOF(); ++entry, list->moveNext()) {
        if (const QVariant stored = list->value(kEntryNo);
            !stored.isNull() && stored.toInt() == entry)
            continue;
        if (auto edited = list->edit(); !edited)
            return edited;
        if (auto set = list->setValue(kEntryNo, entry); !set)
            return set;
        if (auto updated = list->update(); !updated)
            return updated;
    }
    return {};
}
