#pragma once

#include <initializer_list>
#include <optional>

#include <QString>
#include <QVariant>

#include "platform/dao/recordset.h"

struct SheetContext;
struct SheetForm;
class Grid;
class Selector;

// What the cell rules of the sheet grid share: the number a sheet's rules
// go by, the cells as the rules compare them, the sheet's option words, and
// the rows of the KeyPressEdit and BeforeEdit tables.

/// The number the cell rules of a sheet go by: the sub-sheet number (8450
/// or 8451) on sheet 845, the MMC number on every other sheet.
int cellRuleMmc(const SheetForm& form);

/// The number whose rows of the rule tables (KeyPressEdit, BeforeEdit,
/// AfterEdit) and whose coded rules a cell of sheet `mmc` goes by. A SIP page
/// window (8370 to 8375) shows any page by its group selector and each page
/// has cells of its own, so it goes by the page shown: 8370 + its index.
/// Every other sheet, and a SIP page window with no page chosen, by `mmc`.
/// The option words stay those of the window's own number.
int ruleRowsMmc(const SheetForm& form, int mmc);
/// Whether the cells of sheet `mmc` go by the page its group selector shows.
bool rulesFollowPage(int mmc);

/// A selector's position, 0 when nothing is chosen or the box shows no text.
int selectorIndexOrZero(const Selector& selector);

/// The text of a cell without its blanks at either end.
QString cellText(const Grid& grid, int row, int col);
/// The number a cell's text begins with (blanks skipped); 0 when none.
double cellNumber(const Grid& grid, int row, int col);
bool cellBlank(const Grid& grid, int row, int col);

/// The option words of one MMC in the user's language.
class SheetItems
{
public:
    SheetItems(SheetContext& context, int mmc);

    /// The word of a text id; "" when no row applies.
    QString item(int id);
    /// The words of the ids from `first` to `last` joined by "|"; an id
    /// without a word still gives its (empty) entry.
    QString items(int first, int last);
    QString items(std::initializer_list<int> ids);

private:
    SheetContext& m_context;
    dao::Recordset m_rows;
};

/// One row of the KeyPressEdit or BeforeEdit table: for every place (grid
/// column + 1, or grid row + 1 when the row runs over the rows) a kind
/// digit in its kind string and a value (a byte limit or a list parameter).
class CellRuleRow
{
public:
    /// The row the recordset stands on.
    explicit CellRuleRow(dao::Recordset row);

    /// The place of a cell in this row.
    int position(int row, int col) const;
    /// The kind at a place; 0 for a blank, a non-digit or a place past the
    /// end of the kind string.
    int kindAt(int position) const;
    /// The value of a place; Null when the row has no column for it.
    QVariant valueAt(int position) const;

private:
    dao::Recordset m_row;
    int m_lastValueField = -1;
};

/// The first row of `table` for the MMC that applies to the file at hand,
/// whatever its kinds; none when no row applies.
std::optional<CellRuleRow> firstApplicableRuleRow(SheetContext& context, const QString& table,
                                                  int mmc);

/// The first applicable row of `table` for the MMC whose kind at the cell's
/// place is above 0: a row with 0 there leaves the cell to a later row.
std::optional<CellRuleRow> ruleRowForCell(SheetContext& context, const QString& table, int mmc,
                                          int row, int col);
