#pragma once

#include <optional>

#include <QString>

#include "platform/dao/recordset.h"

struct SheetContext;
struct SheetServices;
class Grid;

/// One run of the after-edit check: the edited cell, its trimmed text, the
/// sheet identity and the sheet's option words and port ranges, as every
/// rule of the check sees them, with the ways a rule refuses the edit.
class AfterEditCheck
{
public:
    AfterEditCheck(SheetContext& context, const SheetServices& services, int mmc, int row, int col);

    SheetContext& context;
    const SheetServices& services;
    /// The number the sheet's rules go by (8450 or 8451 on sheet 845).
    const int mmc;
    const int row;
    const int col;
    const int tenant;
    const int group;
    /// The edited cell's trimmed text; a rule may replace it (a cut text).
    QString text;
    /// The maximum of the range check of this check; 0 when none ran.
    int rangeMaximum = 0;

    Grid& grid() const;
    /// The trimmed text of a cell of the sheet grid.
    QString cell(int r, int c) const;
    void setCell(int r, int c, const QString& value) const;
    /// Empties a cell for good: a save reads it as empty, even where the
    /// cell was shown empty over a stored value.
    void clearCell(int r, int c) const;
    /// Sets a cell to a text the file holds (a message's text looked up by
    /// its number): the save keeps it as it keeps a text the display showed,
    /// letters the code page lacks included.
    void showStoredText(int r, int c, const QString& value) const;
    bool valid() const;
    QString langText(int number) const;

    /// Empty text or the no-value word.
    bool blank() const;

    /// The sheet's option words in the user's language (item rows).
    dao::Recordset& items();
    /// The port_info rows of the system kind's hardware family; none for a
    /// kind outside the families.
    dao::Recordset& ports();

    /// The option word of item `id` of the sheet.
    QString itemWord(int id);
    /// Whether the text's number lies in minimum..maximum (kept in
    /// rangeMaximum). Outside it, and for a number past 32 bits, the range
    /// message shows and the edit is refused.
    bool refuseOutsideRange(int minimum, int maximum);
    /// The number-kind check of the text; it may put a chosen number into
    /// the cell and `text`, or refuse.
    void checkNumberOfKind(int kind);

    /// The edited cell gets its text from before the edit back and the edit
    /// counts as refused.
    void refuse();
    /// An error box (title 2024) with `message`, then refuse().
    void refuseWith(const QString& message);
    /// The text from before the edit goes back without a word, and the
    /// edit still counts as made (a cell that may not be blanked).
    void restoreSilently();
    /// The value is already used elsewhere on the sheet.
    void refuseAsDuplicate();
    /// The same, naming the number in column 0 of the row that has it.
    void refuseAsDuplicateOf(int otherRow);

private:
    std::optional<dao::Recordset> m_items;
    std::optional<dao::Recordset> m_ports;
};
