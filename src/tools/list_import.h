#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/result.h"

class ImportRun;

/// Whether a trimmed key cell reads as a number.
bool isNumericKey(const QString& key);

/// The data rows whose field row `field` holds a key that `isKey` takes.
QList<int> rowsWithKey(const ImportRun& run, int field,
                       bool (*isKey)(const QString&) = isNumericKey);

/// The entries a list numbers on the system kind, by its families: kinds
/// 1-4 and 30-33, 5-8 and 34-37, 9-16, 17-21; nothing (no limit) on others.
std::optional<int> kindListLimit(int kind, int first, int second, int third, int fourth);

/// The list `where` finds in the MMC's table, open for writing. When it
/// holds rows the user is asked once, Yes or No, whether the import
/// replaces it; Yes empties it first, but refuses when none of the
/// `usableRows` is there, so that a workbook of nothing never empties a
/// list. Nothing when the dialog closed while asking.
[[nodiscard]] Result<std::optional<dao::Recordset>>
openListForImport(ImportRun& run, const dao::Criteria& where, qsizetype usableRows);

/// Edits the first row of `list` that `key` finds, or adds a row when it
/// finds none or there is no key; true when the row is new.
[[nodiscard]] Result<bool> editOrAdd(dao::Recordset& list, const std::optional<dao::Criteria>& key);

/// Numbers the rows `where` finds in the MMC's table 0, 1, 2 ... in the
/// text order of `orderField`; refuses when they are more than `limit`
/// (nothing: no limit), so that no entry keeps a stale or shared number.
[[nodiscard]] Result<void> renumberList(ImportRun& run, const dao::Criteria& where,
                                        const QString& orderField, std::optional<int> limit);
