/*
 * Lets the user choose which rows or columns of a print grid are kept, and hides the rest. The
 * constructor reads the key texts from the grid; the add and remove methods then move them between
 * m_input, the texts still on offer, and m_output, the chosen ones. m_entries keeps every key in
 * grid order with a chosen flag, so that either list can be rebuilt in that order. The grid itself
 * changes only in apply().
 */
#include "print/select_range.h"

#include <algorithm>

#include "platform/grid/grid.h"

namespace {

// Sheets chosen by their columns, known by the text of row 1 (615: row 0).
const QList<int> kByColumns = {324, 601, 603, 604, 605, 807, 8071};
// Sheets chosen by their rows known by column 0; every other sheet by
// column 1 (the station number).
const QList<std::pair<int, int>> kRowsByColumn0 = {
    {105, 105},   {117, 118},   {303, 303},   {432, 432},   {512, 512},  {515, 515}, {610, 610},
    {702, 703},   {705, 705},   {707, 710},   {713, 734},   {760, 761},  {802, 804}, {820, 820},
    {824, 824},   {832, 832},   {848, 848},   {851, 852},   {997, 997},  {999, 999}, {3041, 3041},
    {7091, 7092}, {7131, 7131}, {8201, 8201}, {8321, 8321}, {8480, 8480}};

} // namespace

std::pair<SelectRange::Mode, int> SelectRange::modeAndKeyOf(int mmc)
{
    // The one sheet with its column names in row 0 is settled first; the others chosen by columns
    // use row 1.
    if (mmc == 615)
        return {Mode::Columns, 0};
    if (kByColumns.contains(mmc))
        return {Mode::Columns, 1};
    // The spans include both ends: 720 lies in 713 to 734 and uses column 0, while 302 lies in
    // none and uses column 1.
    const bool column0 =
        std::any_of(kRowsByColumn0.begin(), kRowsByColumn0.end(),
                    [mmc](const auto& span) { return mmc >= span.first && mmc <= span.second; });
    return {Mode::Rows, column0 ? 0 : 1};
}

SelectRange::SelectRange(int mmc, Grid& grdPrint) : m_grid(grdPrint)
{
    std::tie(m_mode, m_keyIndex) = modeAndKeyOf(mmc);
    if (m_mode == Mode::Columns) {
        // Fixed columns are headings and are not offered. Keys are trimmed here and again in
        // apply(), as both sides must match exactly.
        for (int col = m_grid.FixedCols(); col < m_grid.Cols(); ++col)
            m_input << m_grid.TextMatrix(m_keyIndex, col).trimmed();
    } else {
        for (int row = m_grid.FixedRows(); row < m_grid.Rows(); ++row)
            m_input << m_grid.TextMatrix(row, m_keyIndex).trimmed();
    }
    for (const QString& key : m_input)
        m_entries.append({key, false});
}

// Finds the first entry of that text, or returns null. The pointer leads into m_entries, so it
// must not be kept across a change of that list.
SelectRange::Entry* SelectRange::entryOf(const QString& text)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&text](const Entry& entry) { return entry.key == text; });
    return found == m_entries.end() ? nullptr : &*found;
}

QStringList SelectRange::entriesWhere(bool chosen) const
{
    QStringList texts;
    for (const Entry& entry : m_entries)
        if (entry.chosen == chosen)
            texts << entry.key;
    return texts;
}

void SelectRange::addAll()
{
    // The remaining keys go behind those already chosen, so m_output need not be in grid order
    // here.
    m_output += m_input;
    m_input.clear();
    for (Entry& entry : m_entries)
        entry.chosen = true;
}

void SelectRange::add(const QList<int>& selected)
{
    if (selected.isEmpty())
        return;
    QList<int> places = selected;
    std::sort(places.begin(), places.end());
    // The places are indexes into m_input, which stays unchanged during the loop, so one move does
    // not shift the next. Places outside the list are skipped.
    for (int place : places) {
        if (place < 0 || place >= m_input.size())
            continue;
        m_output << m_input.at(place);
        if (Entry* entry = entryOf(m_input.at(place)))
            entry->chosen = true;
    }
    // Back in the grid's order; a second row of the same text stays here.
    m_input = entriesWhere(false);
}

void SelectRange::deleteAll()
{
    // The returned keys go behind those still on offer; the next add() rebuilds the list in grid
    // order.
    m_input += m_output;
    m_output.clear();
    for (Entry& entry : m_entries)
        entry.chosen = false;
}

void SelectRange::remove(const QList<int>& selected)
{
    if (selected.isEmpty())
        return;
    QList<int> places = selected;
    std::sort(places.begin(), places.end());
    for (int place : places) {
        if (place < 0 || place >= m_output.size())
            continue;
        m_input << m_output.at(place);
        if (Entry* entry = entryOf(m_output.at(place)))
            entry->chosen = false;
    }
    // Rebuilding from the flags drops the removed keys and puts the others in grid order, whatever
    // order they were added in.
    m_output = entriesWhere(true);
}

void SelectRange::apply()
{
    // Size 0 hides a row or column, and chosen ones get the standard size back, so apply() can be
    // repeated after a new choice. The match is by text: rows with the same key are shown or
    // hidden together, and an empty choice hides all but the fixed ones.
    if (m_mode == Mode::Columns) {
        for (int col = m_grid.FixedCols(); col < m_grid.Cols(); ++col)
            m_grid.setColWidth(col, m_output.contains(m_grid.TextMatrix(m_keyIndex, col).trimmed())
                                        ? kColWidth
                                        : 0);
    } else {
        for (int row = m_grid.FixedRows(); row < m_grid.Rows(); ++row)
            m_grid.setRowHeight(row, m_output.contains(m_grid.TextMatrix(row, m_keyIndex).trimmed())
                                         ? kRowHeight
                                         : 0);
    }
}
