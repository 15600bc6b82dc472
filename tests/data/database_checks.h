#pragma once

// Checks of the built program databases that rows authored in different
// places agree with each other. Each gives its problems, one line each,
// naming the source file and line of the row at fault (from built_from).

#include <QHash>
#include <QStringList>

#include "platform/dao/database.h"

namespace checks {

/// Every header cell a layout draws has its caption row.
QStringList headerCaptions(dao::Database& sheetInfo);

/// A layout that shows the tenant or the group selector has the caption of
/// its label (300, 301), which the print preview's heading repeats.
QStringList selectorCaptions(dao::Database& sheetInfo);
/// Every column a BeforeEdit row makes a list of item words has such words.
QStringList pickListWords(dao::Database& sheetInfo);
/// Every cell a BeforeEdit row makes a pick list takes keys by the
/// KeyPressEdit row that applies alike, so its list can open; columns
/// every layout hides are left out, and a sheet with lists needs such a
/// row unless its own rule opens its cells.
QStringList pickListsOpen(dao::Database& sheetInfo);
/// Every default text of the sheets whose save stores the code of the word
/// a cell shows, defaults included (300, 400, 413), is an item word of the
/// sheet.
QStringList defaultsAreItemWords(dao::Database& sheetInfo);
/// The kind strings of KeyPressEdit, BeforeEdit and AfterEdit rows stay
/// within the columns (or rows) of their sheet's layout; the AfterEdit rows
/// of a catalogued sheet whose layout is still to come wait for it.
QStringList ruleKindsWithinLayout(dao::Database& sheetInfo);
/// AfterEdit kind strings are digits, every kind but 0 has its parameter,
/// and a range is four digits of minimum and four of maximum, lowest first.
QStringList afterEditParameters(dao::Database& sheetInfo);
/// Every sheet whose rows are the ports of a line type, and every rule,
/// list or number kind that names a line type, finds its LineType row.
QStringList lineTypeRows(dao::Database& sheetInfo);
/// No row is hidden by an earlier one that the reader takes first: no
/// LineType row of a number applies where an earlier row of it already
/// does, and no AfterEdit row of an MMC and direction gives a rule at a
/// place where an earlier one that applies somewhere alike does too.
QStringList shadowedRows(dao::Database& sheetInfo);
/// Every card the card layout sheet offers for a slot fits the slot's
/// ports, on every system kind and cabinet; slots without a port row are
/// not checked. A card with a slot class (kind or kind1) is offered for
/// some slot of its family. Every device code of LineType and of
/// card_define has its device_define row.
QStringList cardsFitTheirSlots(dao::Database& sheetInfo);
/// Every text number the program's code names is in the language table.
QStringList textNumbersInUse(dao::Database& langTable, const QString& sourceFolder);
/// No text number, and no row of a keyed table with the same masks, is
/// authored twice.
QStringList authoredTwice(dao::Database& db);
/// The columns of every table of a template by name, read once: the
/// checks below that hold rows to the template's tables take them so.
using TableColumns = QHash<QString, QList<dao::FieldDef>>;
TableColumns tableColumns(dao::Database& templateDb);

/// Every template table that travels (its catalogue entry has the upload or
/// download bit, a whole transfer or another sheet fetches it, or the codec
/// has a layout of its own for it) has, wherever its catalogue entry
/// applies, an applicable db_info row of its message that names it.
QStringList travellingTablesHaveLayouts(dao::Database& sheetInfo,
                                        const TableColumns& templateTables);
/// Every db_info row agrees with its template table: its widths add up to
/// its record size; where the common layout serves, the widths fit the
/// columns' types and the fields the table's count; where the codec has a
/// layout of its own, the record size is that layout's and its fields fit
/// the columns the table has. Each problem names its table as "MMC n:".
QStringList transferLayoutsFitTables(dao::Database& sheetInfo, const TableColumns& templateTables);

/// Every table of the template named by a number (the numbering plan 724
/// and the card tables 999 and 9991, which the conversion rebuilds itself,
/// too), every sub-sheet table and 601, 603 and 604 have exactly one conv_db
/// row, and every row names a template table. A
/// row that flags a field examines first_field..last_field, lowest first,
/// and every flagged field lies in that range and in the table and is
/// SHORT: the byte marker 255 must never stand where ports pass 255. A row
/// that flags nothing is not looked at further, its range included. 601,
/// 603 and 604 keep their ports in fixed fields, which must be SHORT.
QStringList portFieldRows(dao::Database& sheetInfo, const TableColumns& templateTables);

} // namespace checks
