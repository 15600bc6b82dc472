#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QString>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/result.h"

class ImportRun;

/// Whether a trimmed key cell reads as a number.
bool isNumericKey(const QString& key);

/// The data rows whose field row `field` holds a key that `isKey` takes;
/// the others are noted as skipped for `reason`.
QList<int> rowsWithKey(ImportRun& run, int field, int reason,
                       bool (*isKey)(const QString&) = isNumericKey);

/// `rows` without those whose key in field row `field` is longer than the
/// `longest` characters its field holds: noted as skipped, never cut into
/// another key.
QList<int> withoutLongKeys(ImportRun& run, const QList<int>& rows, int field, int longest);

/// `rows` without those whose text in field row `field` has a letter the
/// code page of the interface language lacks: noted as skipped, for a list
/// whose entry holds nothing but its key beside that text.
QList<int> withHeldTexts(ImportRun& run, const QList<int>& rows, int field);

/// The list of `tenant` in the MMC's table (the whole table without one),
/// open for writing. When it holds rows the user is asked once, Yes or No,
/// whether the import replaces the whole list or merges into it; Yes
/// empties it first, but refuses when none of the `usableRows` is there, so
/// that a workbook of nothing never empties a list. Nothing when the dialog
/// closed while asking.
[[nodiscard]] Result<std::optional<dao::Recordset>>
openListForImport(ImportRun& run, std::optional<int> tenant, qsizetype usableRows);

/// The rows of an open list by their key text, read once, so that a long
/// import finds each entry without comparing every row's key.
class ListKeys
{
public:
    ListKeys(dao::Recordset& list, const QString& keyField);

    /// Edits the row holding `key`, or adds a row when none holds it or
    /// there is no key; true when the row is new. A planned key's row is
    /// given its entry.
    [[nodiscard]] Result<bool> editOrAdd(const std::optional<QString>& key);

    /// Plans the entry the key in field row `field` of each of `rows` will
    /// have once the keys the list lacks are added in their order and
    /// renumberList has numbered the list by its key text, so that a row
    /// written with it leaves renumberList nothing to move. A key past what
    /// the entry field holds is left out.
    void planEntries(const ImportRun& run, const QList<int>& rows, int field);

private:
    dao::Recordset& m_list;
    QString m_keyField;
    // rowid by key; -1 for a row this import added, found by its key.
    QHash<QString, qint64> m_rows;
    QHash<QString, int> m_entries;
};

/// Numbers the MMC's list 0, 1, 2 ... in the text order of `orderField`:
/// the whole table, or the rows of `tenant`. Refuses when they are more
/// than `limit` (nothing: no limit), so that no entry keeps a stale or
/// shared number.
[[nodiscard]] Result<void> renumberList(ImportRun& run, std::optional<int> tenant,
                                        const QString& orderField, std::optional<int> limit);
