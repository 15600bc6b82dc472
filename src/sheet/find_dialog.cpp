/*
 * Searches the sheet grid for a typed text, in a way chosen by the sheet's number. Form_Activate
 * fills cboFind with the column labels that suit the sheet, and cmdFind_Click sends the text to
 * one of three searches: stepping through hits with a question, matching column headings, or
 * searching the column whose label is chosen. They all end in showHit, which selects the cell and
 * reports Closed, or in notFound, which tells the user and reports NotFound. The labels carry no
 * column number, so columnSearch finds its column again by comparing texts.
 */
#include "sheet/find_dialog.h"

#include <QList>

#include "sheet/mmc_spans.h"
#include "sheet/sheet_form.h"
#include "shell/lookups.h"
#include "shell/user_messages.h"

namespace {

constexpr int kNotFoundText = 2247;
constexpr int kNotFoundTitle = 2013;
constexpr int kSearchOnText = 2251;
constexpr int kNoColumnText = 10000;

// What the column list offers.
enum class ColumnList
{
    None,
    HeaderOfColumn0,
    HeaderOfColumn1,
    HeaderOfColumn2,
    Row1OfColumn0,
    Row1OfShownColumns,
    HeaderOfShownColumns,
};

ColumnList columnListOf(int mmc)
{
    // The tests run in order and the first match wins, so a sheet covered by these spans never
    // reaches the lists below.
    if (mmcInSpans(mmc,
                   {{100, 104}, {108, 115}, {119, 125}, {207, 210},   {217, 217},   {221, 223},
                    {300, 302}, {304, 419}, {421, 430}, {501, 503},   {606, 614},   {616, 616},
                    {701, 703}, {707, 708}, {710, 711}, {714, 714},   {718, 718},   {730, 730},
                    {732, 732}, {741, 741}, {743, 743}, {748, 749},   {823, 823},   {840, 840},
                    {846, 846}, {851, 851}, {853, 853}, {1021, 1021}, {1081, 1081}, {4251, 4251}}))
        return ColumnList::HeaderOfColumn1;
    // Several of these sheets sit in gaps of the spans above: 303 falls between 300-302 and
    // 304-419 and so offers column 0. Widening a span over one of them would silently switch it to
    // column 1.
    static const QList<int> byColumn0 = {303, 705, 713, 728, 734, 760, 802, 852, 3041, 3141, 4331};
    if (byColumn0.contains(mmc))
        return ColumnList::HeaderOfColumn0;
    if (mmc == 601 || mmc == 603)
        return ColumnList::Row1OfColumn0;
    if (mmc == 604)
        return ColumnList::Row1OfShownColumns;
    if (mmcInSpans(mmc, {{722, 724}, {824, 824}}))
        return ColumnList::HeaderOfShownColumns;
    if (mmc == 822)
        return ColumnList::HeaderOfColumn2;
    return ColumnList::None;
}

// List sheets searched by the start of column 1, stepping from hit to hit.
// The first group asks with columns 1 and 2 of a hit, the second with 0 and 1.
bool stepsWithColumns1And2(int mmc)
{
    return mmc == 210 || mmc == 501 || mmc == 701 || mmc == 823;
}

bool stepsWithColumns0And1(int mmc)
{
    static const QList<int> mmcs = {702, 703, 707, 708, 710, 714, 718, 730, 732, 851};
    return mmcs.contains(mmc);
}

} // namespace

FindDialog::FindDialog(SheetForm& form, const AppState& state, UserMessages& messages)
    : m_form(form), m_state(state), m_messages(messages)
{}

QString FindDialog::caption() const
{
    return GetLangText(m_state, kCaptionText);
}

void FindDialog::addCell(int row, int col)
{
    cboFind.AddItem(m_form.grdForm.TextMatrix(row, col).trimmed());
}

void FindDialog::addColumnLabels(int labelRow)
{
    const Grid& grid = m_form.grdForm;
    // A column of width 0 is hidden from the user, so its label is not offered.
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.ColWidth(col) != 0)
            addCell(labelRow, col);
}

void FindDialog::Form_Activate()
{
    const Grid& grid = m_form.grdForm;
    cboFind.Clear();
    cboFind.setEnabled(true);
    // With no column beyond the fixed ones there is nothing to choose, so a single placeholder
    // text is shown and the list is locked. The next activation enables it again before looking at
    // the grid.
    if (grid.Cols() <= grid.FixedCols()) {
        cboFind.AddItem(GetLangText(m_state, kNoColumnText));
        cboFind.setListIndex(0);
        cboFind.setEnabled(false);
        return;
    }
    switch (columnListOf(m_form.mmc())) {
    case ColumnList::HeaderOfColumn0:
        addCell(0, 0);
        break;
    case ColumnList::HeaderOfColumn1:
        addCell(0, 1);
        break;
    case ColumnList::HeaderOfColumn2:
        addCell(0, 2);
        break;
    case ColumnList::Row1OfColumn0:
        addCell(1, 0);
        break;
    case ColumnList::Row1OfShownColumns:
        addColumnLabels(1);
        break;
    case ColumnList::HeaderOfShownColumns:
        addColumnLabels(0);
        break;
    case ColumnList::None:
        break;
    }
    if (cboFind.ListCount() > 0)
        cboFind.setListIndex(0);
}

FindDialog::Outcome FindDialog::cmdFind_Click()
{
    const QString text = txtFind.trimmed();
    // Blank input leaves the grid and the selection untouched and shows no message.
    if (text.isEmpty())
        return Outcome::Ignored;
    const int mmc = m_form.mmc();
    if (stepsWithColumns1And2(mmc))
        return steppingSearch(text, 1);
    if (stepsWithColumns0And1(mmc))
        return steppingSearch(text, 0);
    if (mmc == 601 || mmc == 603)
        return headerSearch(text);
    // Sheet 604 has its labels in row 1 and is searched with regard to case; the remaining sheets
    // use row 0 and ignore case.
    if (mmc == 604)
        return columnSearch(text, 1, true);
    return columnSearch(text, 0, false);
}

// Each hit is shown with two neighbouring cells; Yes looks further down, No
// takes the second of them.
FindDialog::Outcome FindDialog::steppingSearch(const QString& text, int firstShownCol)
{
    const Grid& grid = m_form.grdForm;
    const int secondShownCol = firstShownCol + 1;
    int row = 0;
    for (;;) {
        // The search looks in column 1 whichever columns are shown, and starts one row below the
        // last hit: first at row 1, then at row 6 after a hit in row 5. Running out of hits ends
        // in notFound, even if the user has already passed over some.
        row = grid.FindRow(text, row + 1, 1, false, false);
        if (row < 0)
            return notFound();
        const QString question = grid.TextMatrix(row, firstShownCol) + QStringLiteral(" : ") +
                                 grid.TextMatrix(row, secondShownCol) + QStringLiteral("\r\n") +
                                 GetLangText(m_state, kSearchOnText);
        // Answering No accepts the hit and selects the second shown cell: column 2 for sheet 210,
        // column 1 for sheet 702.
        if (!m_messages.askYesNo(question))
            return showHit(row, secondShownCol);
    }
}

FindDialog::Outcome FindDialog::headerSearch(const QString& text)
{
    const Grid& grid = m_form.grdForm;
    // Here the text names a column rather than a cell value. Fixed columns are skipped, the
    // heading in row 1 must match exactly, case included, and the first cell below the fixed rows
    // is selected.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        if (grid.TextMatrix(1, col).trimmed() == text)
            return showHit(grid.FixedRows(), col);
    return notFound();
}

// The column whose label (in labelRow) is the chosen name, searched for the
// whole cell text.
FindDialog::Outcome FindDialog::columnSearch(const QString& text, int labelRow, bool caseSensitive)
{
    const Grid& grid = m_form.grdForm;
    const QString name = cboFind.Text().trimmed();
    for (int col = 0; col < grid.Cols(); ++col) {
        // The first column with the chosen label decides: a miss there is reported at once,
        // without trying a later column of the same name.
        if (grid.TextMatrix(labelRow, col).trimmed() != name)
            continue;
        const int row = grid.FindRow(text, grid.FixedRows(), col, caseSensitive, true);
        // FindRow gives a negative row when nothing matches, which must not reach showHit.
        if (row < 0)
            return notFound();
        // A hit in a fixed column (the row's own number) goes to the row's first cell.
        return showHit(row, col < grid.FixedCols() ? grid.FixedCols() : col);
    }
    return Outcome::Closed;
}

FindDialog::Outcome FindDialog::showHit(int row, int col)
{
    m_form.grdForm.Select(row, col);
    // Selecting comes first, then the grid is scrolled so that the selected cell can be seen.
    m_form.grdForm.ShowCell(row, col);
    return Outcome::Closed;
}

FindDialog::Outcome FindDialog::notFound()
{
    m_messages.inform(GetLangText(m_state, kNotFoundText), GetLangText(m_state, kNotFoundTitle),
                      UserMessages::Icon::Information);
    // With the text emptied, pressing Find again without typing is ignored instead of repeating
    // the message.
    txtFind.clear();
    return Outcome::NotFound;
}
