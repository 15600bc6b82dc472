/*
 * Filters import rows by their key or text, opens the target list, emptied first if the user
 * agrees, finds or adds the row for a key, and numbers the entries. Each filter returns the row
 * numbers it keeps and reports the rest on the run. ListKeys reads the list once and then moves
 * that same recordset's cursor to edit, so the recordset must outlive it. planEntries predicts the
 * numbers renumberList would assign, so the two must sort alike.
 */
#include "tools/list_import.h"

#include <algorithm>
#include <system_error>

#include <QByteArray>
#include <QSet>

#include "platform/dao/database.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "tools/import_frame.h"

namespace {

const QString kTenantNo = QStringLiteral("tenant_no");
const QString kEntryNo = QStringLiteral("entry_no");

// Whether the entries read 0, 1, 2 ...: the list holds the numbers
// renumbering would give it.
bool numberedInOrder(dao::Recordset& entries)
{
    // Null is tested first because it would convert to 0 and pass as the first entry. Entries 0,
    // 1, 3 fail at the third row; an empty list counts as in order.
    qint64 entry = 0;
    for (entries.moveFirst(); !entries.isEOF(); entries.moveNext(), ++entry)
        if (const QVariant stored = entries.value(0);
            stored.isNull() || stored.toLongLong() != entry)
            return false;
    return true;
}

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
        // With `longest` 4, "1234" stays and "12345" is skipped. size() counts UTF-16 units, so a
        // character above U+FFFF counts as two.
        if (run.text(row, field).size() > longest)
            run.skipped(row, field, kLongerThanField);
        else
            fitting << row;
    }
    return fitting;
}

QList<int> withHeldTexts(ImportRun& run, const QList<int>& rows, int field)
{
    QList<int> held;
    for (const int row : rows) {
        if (run.holdsText(row, field))
            held << row;
        else
            run.skipped(row, field, kLetterLacking);
    }
    return held;
}

Result<std::optional<dao::Recordset>> openListForImport(ImportRun& run, std::optional<int> tenant,
                                                        qsizetype usableRows)
{
    dao::Database& db = run.state().gWorkDb;
    // The same criteria open, empty and reopen the list, so replacing one tenant's list leaves the
    // other tenants' rows alone.
    const dao::Criteria where = tenant ? dao::Criteria().eq(kTenantNo, *tenant) : dao::Criteria();
    auto list = db.openTable(tableName(run), where);
    if (!list)
        return list.error();
    list->moveFirst();
    if (!list->isEOF()) {
        // Tenants are shown as the dialog's options name them, from 1.
        const int count = list->recordCount();
        const QString entries = count == 1 ? GetLangText(run.state(), kOneEntry)
                                           : GetLangText(run.state(), kEntries).arg(count);
        const QString question =
            tenant ? GetLangText(run.state(), kReplaceTenantList)
                         .arg(run.mmc())
                         .arg(*tenant + 1)
                         .arg(entries)
                   : GetLangText(run.state(), kReplaceList).arg(run.mmc()).arg(entries);
        const bool replace = run.askYesNo(question);
        // Checked before the answer is used, so that a dialog closed while asking cannot lead to a
        // deletion.
        if (run.abandoned())
            return std::optional<dao::Recordset>();
        if (replace) {
            // Tested only after a Yes, since a merge without usable rows deletes nothing, and
            // before deleteRows, while the list is still whole.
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
    // When rows share a key, the last one read replaces the earlier ones in the hash. Rows with a
    // Null key are left out.
    for (list.moveFirst(); !list.isEOF(); list.moveNext())
        if (const QVariant key = list.value(keyField); !key.isNull())
            m_rows.insert(key.toString(), list.rowId());
}

Result<bool> ListKeys::editOrAdd(const std::optional<QString>& key)
{
    // Writes into the row just opened, so it must follow edit() or addNew(). Without a planned
    // entry for the key, entry_no is left untouched.
    const auto entered = [&](bool added) -> Result<bool> {
        if (const auto entry = key ? m_entries.find(*key) : m_entries.cend();
            entry != m_entries.cend())
            if (auto set = m_list.setValue(kEntryNo, *entry); !set)
                return set.error();
        return added;
    };
    if (key && m_rows.contains(*key)) {
        const qint64 rowid = m_rows.value(*key);
        // The rowid singles out the recorded row even when others share its key. A row no longer
        // found falls through to addNew.
        const bool found = rowid < 0 ? m_list.findFirst(dao::Criteria().eq(m_keyField, *key))
                                     : m_list.findFirst([rowid](const dao::Recordset& row) {
                                           return row.rowId() == rowid;
                                       });
        if (found) {
            if (auto edited = m_list.edit(); !edited)
                return edited.error();
            return entered(false);
        }
    }
    if (auto added = m_list.addNew(); !added)
        return added.error();
    // The new rowid is not known yet, so -1 makes the next use of this key search by text. If the
    // workbook holds "12" twice, the first call adds a row; the second, once that row is saved,
    // edits it.
    if (key)
        m_rows.insert(*key, -1);
    return entered(true);
}

void ListKeys::planEntries(const ImportRun& run, const QList<int>& rows, int field)
{
    // Every row the list will hold: those it holds, then each key it lacks,
    // added in turn.
    struct Planned
    {
        bool null;
        QByteArray bytes; // UTF-8, as the file compares texts
        qint64 order;
        QString key;
    };
    // With Null, "20" and "100" stored and "3" to add, the order becomes Null, "100", "20", "3".
    // Null uses up number 0 without being planned, and the keys get 1, 2 and 3.
    QList<Planned> planned;
    planned.reserve(m_list.recordCount() + rows.size());
    qint64 last = -1;
    for (m_list.moveFirst(); !m_list.isEOF(); m_list.moveNext()) {
        const QVariant value = m_list.value(m_keyField);
        const QString key = value.toString();
        planned.append({value.isNull(), key.toUtf8(), m_list.rowId(), key});
        last = qMax(last, m_list.rowId());
    }
    QSet<QString> added;
    added.reserve(rows.size());
    // A key repeated in the workbook counts once, as it gets a single row; counting it twice would
    // shift the numbers after it.
    for (const int row : rows)
        if (const QString key = run.text(row, field);
            !m_rows.contains(key) && !added.contains(key)) {
            added.insert(key);
            planned.append({false, key.toUtf8(), ++last, key});
        }
    // Null first, then texts byte by byte, ties in table order.
    std::sort(planned.begin(), planned.end(), [](const Planned& a, const Planned& b) {
        if (a.null != b.null)
            return a.null;
        if (a.bytes != b.bytes)
            return a.bytes < b.bytes;
        return a.order < b.order;
    });
    m_entries.clear();
    m_entries.reserve(planned.size());
    const std::optional<std::pair<qint64, qint64>> range =
        dao::integerRange(m_list.fields().value(m_list.fieldIndex(kEntryNo)).type);
    for (int entry = 0; entry < planned.size(); ++entry) {
        // Entries only grow, so the loop can end here. A field whose maximum is 255 gets plans for
        // 0 to 255.
        if (range && entry > range->second)
            break;
        if (const Planned& row = planned.at(entry); !row.null)
            m_entries.insert(row.key, entry);
    }
}

Result<void> renumberList(ImportRun& run, std::optional<int> tenant, const QString& orderField,
                          std::optional<int> limit)
{
    dao::Database& db = run.state().gWorkDb;
    const QString table = dao::quoteIdentifier(tableName(run));
    const QString where = tenant ? QStringLiteral(" WHERE tenant_no = ?") : QString();
    const QVariantList values = tenant ? QVariantList{*tenant} : QVariantList();
    // The entries stored as integers (others read as Null), in the order
    // they are to be numbered; ties keep the table's order.
    auto entries = db.openQuery(
        QStringLiteral(
            "SELECT CASE typeof(%1) WHEN 'integer' THEN %1 END FROM %2%3 ORDER BY %4, rowid")
            .arg(dao::quoteIdentifier(kEntryNo), table, where, dao::quoteIdentifier(orderField)),
        values);
    if (!entries)
        return entries.error();
    const int count = entries->recordCount();
    // Refused before anything is written, so an overlong list keeps its old numbers. A count equal
    // to the limit passes.
    if (limit && count > *limit)
        return makeError(
            std::errc::value_too_large,
            GetLangText(run.state(), kListTooLong).arg(run.mmc()).arg(*limit).arg(count));
    if (numberedInOrder(*entries))
        return {};
    // One statement for the whole list, writing the rows whose entry moves.
    const QString renumber =
        QStringLiteral("UPDATE %1 SET %2 = numbered.entry FROM (SELECT rowid AS row, "
                       "ROW_NUMBER() OVER (ORDER BY %3, rowid) - 1 AS entry FROM %1%4) AS numbered "
                       "WHERE %1.rowid = numbered.row AND %1.%2 IS NOT numbered.entry")
            .arg(table, dao::quoteIdentifier(kEntryNo), dao::quoteIdentifier(orderField), where);
    // ROW_NUMBER starts at 1, hence the - 1. IS NOT also catches a Null entry, which <> would
    // leave unnumbered. The tenant filter sits in the inner SELECT, and matching on rowid confines
    // the update to those rows.
    if (auto updated = db.execute(renumber, values); !updated)
        return updated.error();
    return {};
}
