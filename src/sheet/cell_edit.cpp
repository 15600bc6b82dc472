// The cell edit protocol of the sheet grid: the snapshot of a cell when it
// is entered or clicked, which cells may be edited, and the check after an
// edit, with the inline rules of the two sheets whose rows are checked here.

#include <QList>

#include "sheet/card_slot_cells.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/editable_cells.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/text_letters.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kLengthText = 2033;
constexpr int kLengthCharacters = 2034;
constexpr int kCellEditErrorTitle = 2024;
constexpr int kNotInTheListText = 9592;
constexpr int kTensText = 2039;
constexpr int kAddressDots = 2390;
constexpr int kAddressDigits = 2391;

constexpr int kIpSheet = 841;
// From this database version on, clicks and edits on the sheet go by the row rules in this file;
// below it they go through the services like other sheets.
constexpr int kIpSheetFrom = 206;
constexpr int kGatewaySheet = 8351;
constexpr int kGatewaySheetFrom = 203;
// From this version on three rows of the gateway sheet take any text, and a blank brings the old
// text back, where a range check applied before; one of them, row 1 of group 2, is also locked on
// a click.
constexpr int kGatewayKeepsBlank = 213;

// Both ends of a span count, so a single row is written as a pair such as {21, 21}.
bool inRows(int row, std::initializer_list<std::pair<int, int>> spans)
{
    for (const auto& [first, last] : spans)
        if (row >= first && row <= last)
            return true;
    return false;
}

// One inline check of a cell: its text, the snapshot, and the verdict.
class InlineCheck
{
public:
    InlineCheck(SheetContext& context, int row, int col)
        : InlineCheck(context, context.form.grdForm, row, col)
    {}
    // For refusedOffList, which is handed its grid; the snapshot and the verdict still come from
    // the form.
    InlineCheck(SheetContext& context, Grid& grid, int row, int col)
        : m_context(context), m_grid(grid), m_row(row), m_col(col)
    {}

    QString text() const { return m_grid.TextMatrix(m_row, m_col).trimmed(); }
    // Reads the cell afresh, so after a set() or a refusal it gives the number of the new text,
    // not of the one typed.
    int number() const { return wholeNumberOf(text()); }
    bool valid() const { return m_context.form.edit.gEditValid; }
    void set(const QString& text) { m_grid.setTextMatrix(m_row, m_col, text); }

    // Both steps belong together: the cell returns to its snapshot, and the cleared flag keeps
    // grdForm_AfterEdit from marking the sheet as changed.
    void refuse()
    {
        set(m_context.form.edit.gOldCellText);
        m_context.form.edit.gEditValid = false;
    }
    void error(const QString& text)
    {
        m_context.ui.messages().inform(text, GetLangText(m_context.state, kCellEditErrorTitle),
                                       UserMessages::Icon::Critical);
        refuse();
    }

    // An empty entry silently keeps the old text; it still counts as a change.
    void keepIfBlank()
    {
        if (text().isEmpty())
            set(m_context.form.edit.gOldCellText);
    }
    void range(int minimum, int maximum)
    {
        // The verdict is read from gEditValid, so a caller that goes on to rewrite the cell asks
        // valid() first.
        CheckRangeOfCell(m_context, minimum, maximum, number());
    }
    void eightCharacters(bool exactly)
    {
        // Too long a text can be cut to its first eight characters, ABCDEFGHIJ to ABCDEFGH;
        // declining brings the old text back. A shorter one, blank included, is refused only when
        // `exactly` is set.
        const QString t = text();
        if (t.size() > 8) {
            if (askToCutText(m_context, 8))
                set(t.left(8));
            else
                refuse();
        } else if (exactly && t.size() < 8) {
            error(GetLangText(m_context.state, kLengthText) + QStringLiteral(" (8) ") +
                  GetLangText(m_context.state, kLengthCharacters));
        }
    }
    // 3 digits become V1.23, 4 or more V35.07; fewer than 3 keep the old text.
    void versionForm()
    {
        // Works on the text and not on its number, so leading zeros count: 0123 gives V01.23.
        const QString s = text();
        if (s.size() < 3)
            set(m_context.form.edit.gOldCellText);
        else if (s.size() == 3)
            set(u'V' + s.left(1) + u'.' + s.mid(1, 2));
        else
            set(u'V' + s.left(2) + u'.' + s.mid(2, 2));
    }
    // Twelve digits, three per byte, become a dotted address.
    void fourByteAddress()
    {
        const AppState& state = m_context.state;
        const QString t = text();
        if (t.size() < 12) {
            error(GetLangText(state, kLengthText) + QStringLiteral(" (12) ") +
                  GetLangText(state, kLengthCharacters));
            return;
        }
        if (t.contains(u'.')) {
            error(GetLangText(state, kAddressDots) + QStringLiteral("\r\n") +
                  GetLangText(state, kAddressDigits));
            return;
        }
        QStringList bytes;
        // 192168001010 splits into 192, 168, 001 and 010 and is stored as 192.168.1.10. The cell
        // is written after the loop, so a bad byte leaves no half-built address.
        for (int i = 0; i < 4; ++i) {
            const int value = wholeNumberOf(t.mid(3 * i, 3));
            if (value > 255) {
                // range() judges the number of the whole cell, so a single byte needs its own
                // message and refusal.
                showRangeMessage(m_context, 0, 255);
                refuse();
                return;
            }
            bytes << QString::number(value);
        }
        set(bytes.join(u'.'));
    }

private:
    SheetContext& m_context;
    Grid& m_grid;
    int m_row;
    int m_col;
};

} // namespace

void SheetWindow::setEditableOfCell(int mmc, int row, int col)
{
    // Without a service the grid keeps the editable state it had.
    if (m_services.SetEditableOfCell)
        m_services.SetEditableOfCell(m_context, mmc, row, col);
}

void SheetWindow::grdForm_Click()
{
    Grid& grid = m_form.grdForm;
    const int row = grid.Row();
    const int col = grid.Col();
    // A click on a header leaves the snapshot, the card slot and the editable state as they were.
    if (col < grid.FixedCols() || row < grid.FixedRows())
        return;
    // grdForm_AfterEdit compares with this text and a refused edit puts it back, so it has to be
    // taken before the editor opens.
    m_form.edit.gOldCellText = grid.TextMatrix(row, col).trimmed();
    const int mmc = this->mmc();
    if (mmc == 999)
        mCardSlot = row - 1;

    const int version = m_context.state.gDbVersion;
    auto editable = [&grid](bool yes) {
        grid.setEditable(yes ? GridEditable::KbdMouse : GridEditable::None);
    };
    if (mmc == kGatewaySheet && version >= kGatewaySheetFrom) {
        // The group picks the row layout: groups 1 and 2 open only the rows check8351 has a rule
        // for, any other choice opens every row.
        const int group = m_form.cboGroup.ListIndex();
        if (group == 1)
            editable(QList<int>{1, 2, 4, 5, 6, 7}.contains(row));
        else if (group == 2)
            editable(QList<int>{3, 4, 5, 6}.contains(row) ||
                     (row == 1 && version < kGatewayKeepsBlank));
        else
            editable(true);
    } else if (mmc == kIpSheet && version >= kIpSheetFrom) {
        // These are exactly the rows check841 has a rule for, so a row added to one list belongs
        // in the other too.
        editable(inRows(
            row, {{1, 10}, {21, 21}, {27, 28}, {34, 35}, {41, 43}, {49, 52}, {58, 78}, {84, 112}}));
    } else {
        setEditableOfCell(cellRuleMmc(m_form), row, col);
    }
}

void SheetWindow::grdForm_EnterCell()
{
    Grid& grid = m_form.grdForm;
    const int row = grid.Row();
    const int col = grid.Col();
    m_form.edit.gOldCellText = grid.TextMatrix(row, col).trimmed();
    const int mmc = this->mmc();
    // Slots count from 0 at the first data row; a header row falls back to slot 0.
    if (mmc == 999)
        mCardSlot = row >= grid.FixedRows() ? row - grid.FixedRows() : 0;
    // Has to run before the test below, which reads the editable state this call leaves on the
    // grid.
    setEditableOfCell(cellRuleMmc(m_form), row, col);
    // A cell another cell locks says why, where the technician looks.
    if (grid.Editable() != GridEditable::KbdMouse)
        if (const QString hint = lockedCellHint(m_context, mmc, row, col); !hint.isEmpty())
            m_context.ui.showStatus(hint);
}

void SheetWindow::grdForm_DblClick()
{
    Grid& grid = m_form.grdForm;
    // Relies on the state set when the cell was clicked or entered, and leaves an editor that is
    // already open alone.
    if (grid.Editable() == GridEditable::KbdMouse && !grid.isEditing())
        grid.EditCell();
}

void SheetWindow::grdForm_AfterEdit(int row, int col)
{
    SheetEditState& edit = m_form.edit;
    // A text that differs only by blanks at its ends counts as unchanged: no check runs and the
    // sheet is not marked.
    if (m_form.grdForm.TextMatrix(row, col).trimmed() == edit.gOldCellText)
        return;
    // The checks report a refusal by clearing this flag, so it starts true for every edit; a
    // refusal left from an earlier cell would otherwise spoil this one.
    edit.gEditValid = true;
    // The old text is back by now, so the sheet's own rules and the port list have nothing new to
    // look at.
    if (refusedOffList(m_form.grdForm, row, col))
        return;
    checkAfterEdit(mmc(), row, col);
    if (edit.gEditValid)
        edit.gSheetChanged = true;
    // The port list shows the ports of the card the slot holds now, not of
    // the one it held as it was entered.
    if (mmc() == 999)
        listCardSlotPorts(m_context, row);
}

// A cell edited with a drop-down list holds one of its entries: a text typed
// that no entry begins with is refused here, naming the cell, and never
// taken for another entry.
bool SheetWindow::refusedOffList(Grid& grid, int row, int col)
{
    const QStringList entries = grid.checkedListEntries();
    const QString text = grid.TextMatrix(row, col).trimmed();
    // A blank entry passes here even when the cell has a list; whether it may stay is left to the
    // sheet's own check.
    if (entries.isEmpty() || text.isEmpty())
        return false;
    // Blanks at the ends are ignored, but case counts and the whole entry must match, so the
    // beginning of an entry is not enough.
    for (const QString& entry : entries)
        if (entry.trimmed() == text)
            return false;
    const AppState& state = m_context.state;
    // The message is put together while the cell still holds the typed text; error() then restores
    // the old one.
    InlineCheck(m_context, grid, row, col)
        .error(textletters::cellPlace(state, grid, mmc(), row, col, grid.TextMatrix(row, col)) +
               u' ' + GetLangText(state, kNotInTheListText));
    return true;
}

void SheetWindow::checkAfterEdit(int mmc, int row, int col)
{
    const int version = m_context.state.gDbVersion;
    // Sheet 845 passes on its sub-sheet number. As the tests form one chain, that number goes
    // straight to the service and is not compared with the two inline sheets.
    if (mmc == 845)
        mmc = cellRuleMmc(m_form);
    else if (mmc == kGatewaySheet && version >= kGatewaySheetFrom)
        return check8351(row, col);
    else if (mmc == kIpSheet && version >= kIpSheetFrom)
        return check841(row, col);
    // With no service set the edit stands, since gEditValid is still true.
    if (m_services.CheckAfterEditForEachMMC)
        m_services.CheckAfterEditForEachMMC(m_context, mmc, row, col);
}

void SheetWindow::check8351(int row, int col)
{
    InlineCheck check(m_context, row, col);
    const bool keepsBlank = m_context.state.gDbVersion >= kGatewayKeepsBlank;
    // The limits matter only below version 213: in row 2 of group 1 the entry is held to 2 to 9 at
    // version 212, while at 213 only a blank is replaced.
    auto blankOrRange = [&](int minimum, int maximum) {
        keepsBlank ? check.keepIfBlank() : check.range(minimum, maximum);
    };
    const int group = m_form.cboGroup.ListIndex();
    // The same kinds of entry sit in different rows per group: the exact eight characters in row
    // 4, 3 or 20, the 0 to 300 pair in rows 5 and 6, 4 and 5, or 11 and 12.
    if (group == 1) {
        if (row == 1 || row == 7)
            check.keepIfBlank();
        else if (row == 2)
            blankOrRange(2, 9);
        else if (row == 4)
            check.eightCharacters(true);
        else if (row == 5 || row == 6)
            check.range(0, 300);
    } else if (group == 2) {
        if (row == 1)
            blankOrRange(2, 9);
        else if (row == 3)
            check.eightCharacters(true);
        else if (row == 4 || row == 5)
            check.range(0, 300);
        else if (row == 6)
            check.keepIfBlank();
    } else {
        // Rows 1 to 21 each have a branch here; a row beyond them would keep whatever was typed.
        if (inRows(row, {{1, 5}, {9, 9}, {16, 17}, {19, 19}}))
            check.keepIfBlank();
        else if (row == 6 || row == 7)
            check.range(0, 63);
        else if (row == 8)
            blankOrRange(1, 9);
        else if (row == 10)
            check.range(0, 12);
        else if (row == 11 || row == 12)
            check.range(0, 300);
        else if (row == 13)
            check.range(500, 700);
        else if (row == 14 || row == 15)
            check.range(0, 25);
        else if (row == 18)
            check.range(0, 16);
        else if (row == 20)
            check.eightCharacters(true);
        else if (row == 21)
            check.range(0, 4);
    }
}

void SheetWindow::check841(int row, int col)
{
    InlineCheck check(m_context, row, col);
    if (row == 6) {
        check.range(0, 254);
        // Writing the number back drops leading zeros, so 007 becomes 7.
        if (check.valid())
            check.set(QString::number(check.number()));
    } else if (inRows(row, {{1, 5}, {7, 10}})) {
        // The range comes first because the version form is no longer a plain number. The valid()
        // test matters too: after a refusal the cell holds the old text again, and V1.23 put
        // through versionForm() would turn into VV1..2.
        check.range(0, 9999);
        if (check.valid())
            check.versionForm();
    } else if (row == 21) {
        check.fourByteAddress();
    } else if (QList<int>{27, 41, 42, 49, 50, 52, 84}.contains(row)) {
        check.keepIfBlank();
    } else if (row == 28 || row == 34) {
        check.eightCharacters(false);
    } else if (row == 35) {
        check.range(0, 250);
    } else if (row == 43) {
        // 0 is accepted although it lies below the minimum. Other values need 30 to 1800 in steps
        // of ten: 40 passes, 45 is refused. Asking valid() first avoids a second message after a
        // range refusal.
        if (check.number() != 0) {
            check.range(30, 1800);
            if (check.valid() && check.number() % 10 != 0)
                check.error(GetLangText(m_context.state, kTensText));
        }
    } else if (row == 51) {
        check.eightCharacters(true);
    } else if (inRows(row, {{58, 78}, {89, 112}})) {
        check.range(0, 63);
    } else if (row == 85) {
        check.range(0, 23);
    } else if (row == 86) {
        check.range(0, 59);
    } else if (row == 87) {
        // 0 is let through although the range starts at 5.
        if (check.number() != 0)
            check.range(5, 99);
    } else if (row == 88) {
        // A blank stays blank here, unlike in the rows that use keepIfBlank().
        if (!check.text().isEmpty())
            check.range(0, 99);
    }
}
