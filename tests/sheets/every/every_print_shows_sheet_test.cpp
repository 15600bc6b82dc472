// Every sheet with a print to file, on files full of stored data: each row
// the sheet shows for a tenant and group stands in the sheet's section of
// the print, named by its fixed columns (station number, port, entry), with
// its other cells on the lines it takes, in the sheet's order and in the
// words the sheet shows; and a sheet that shows a row never prints that
// there is no data. The same holds with the table a sheet reads and prints
// emptied, while the cards, the numbering plan and the tables its rows come
// from stay; and a sheet saved there untouched leaves the emptied table
// as it was.

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/emptied_tables.h"
#include "every/page_writes.h"
#include "every/print_leaves_out.h"
#include "every/sheet_walk.h"
#include "sheet/selector_lists.h"
#include "shell/lookups.h"

namespace every_print_shows_sheet_test {

using namespace everysheet;

namespace {

const QList<ListedSheet> kPrintsOtherwise = {
    {8351, "the print has the fifteen lines of fields 0 to 19 whatever the version, not the pages "
           "the sheet shows"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed (where and over which fill). A sheet that prints
// its records alone says so first: its print does not yet take the rows
// its sheet shows without a record.
const QList<ListedSheet> kNotYetMended = {
    {501, "row 1 (0 | ALARM RING TIME) is not in the print (kind 1 offered)"},
    {506, "row 1 (2 | BUSY TONE) is not in the print (kind 1 offered)"},
    {507, "row 3 (SUN) shows column 4 \"17\", not printed on its lines (kind 1 offered)"},
    {510, "row 1 (5 | DOOR RING) is not in the print (kind 1 offered)"},
    {512, "row 2 (2) shows column 1 \"139\", not printed on its lines (kind 2 outside)"},
    {513, "row 2 (MORNING CALL) shows column 1 \"40\", not printed on its lines (kind 1 "
          "offered)"},
    {601, "row 2 (NAME) shows column 1 \"ABCDEFGHIJK\", not printed on its lines (kind 1 "
          "offered)"},
    {603, "row 3 (MEMBER1) is not in the print (kind 1 offered)"},
    {604, "row 5 (4) shows column 2 \"172\", not printed on its lines (kind 1 offered)"},
    {605, "row 2 (1) shows column 1 \"246\", not printed on its lines (kind 1 offered)"},
    {606, "row 1 (100) shows column 3 \"1\", not printed on its lines (kind 1 offered); "
          "the print writes the value times ten, the entries it stands for: whether "
          "that is the sheet's word is not settled"},
    {607, "row 2 (0 | 396) is not in the print (kind 1 offered)"},
    {608, "row 2 (101) shows column 2 \"5\", not printed on its lines (kind 1 offered); "
          "the print writes the value times ten, the entries it stands for: whether "
          "that is the sheet's word is not settled"},
    {609, "row 1 (100) shows column 2 \"35\", not printed on its lines (kind 1 offered); "
          "the print writes the value times ten, the entries it stands for: whether "
          "that is the sheet's word is not settled"},
    {610, "row 2 (2) shows column 2 \"0\", not printed on its lines (kind 1 offered)"},
    {615, "row 2 (Member1) is not in the print (kind 1 offered)"},
    {701, "row 1 (0) is not in the print (kind 1 offered)"},
    {704, "row 2 (1) shows column 1 \"B\", not printed on its lines (kind 1 offered)"},
    {711, "row 4 (TUE) shows column 4 \"10\", not printed on its lines (kind 4 sparse)"},
    {712, "row 3 (1) shows column 5 \"174\", not printed on its lines (kind 1 offered)"},
    {714, "row 1 (1) shows column 1 \"O'Neil\", not printed on its lines (kind 1 offered)"},
    {716, "row 12 (12) shows column 2 \"None\", not printed on its lines (kind 34 offered)"},
    {718, "row 4 (4) shows column 2 \"(text) (text)\", not printed on its lines (kind 34 "
          "offered)"},
    {722, "row 3 (3) shows column 1 \"VM TRANSFER\", not printed on its lines (kind 1 "
          "offered)"},
    {723, "row 3 (3) shows column 1 \"AUTO ANSWER\", not printed on its lines (kind 1 "
          "offered)"},
    {724, "prints its records alone: row 1 (0) shows column 5 \"100\", not printed on its "
          "lines (kind 1 offered)"},
    {728, "row 2 (2) shows column 1 \"115\", not printed on its lines (kind 1 offered)"},
    {729, "row 2 (1) shows column 5 \"52\", not printed on its lines (kind 1 offered)"},
    {732, "row 1 (1) shows column 2 \"OPERATOR\", not printed on its lines (kind 4 sparse)"},
    {733, "row 3 (2) shows column 5 \"11\", not printed on its lines (kind 1 offered)"},
    {734, "row 4 (3) shows column 1 \"3\", not printed on its lines (kind 30 cards_only)"},
    {736, "row 1 (1 | 5) is not in the print (kind 4 sparse)"},
    {737, "row 1 (1 | 6) is not in the print (kind 3 new)"},
    {741, "row 10 (522) shows column 2 \"OFF\", not printed on its lines (kind 8 sparse)"},
    {755, "row 2 (1) shows column 5 \"ON\", not printed on its lines (kind 1 offered)"},
    {760, "row 2 (0) shows column 1 \"O'Neil\", not printed on its lines (kind 1 offered)"},
    {761, "row 1 (1) shows column 3 \"44586\", not printed on its lines (kind 1 offered)"},
    {762, "row 1 (0 | MON) is not in the print (kind 30 cards_only)"},
    {802, "prints its records alone: table 802 emptied: prints \"There is no data for this "
          "selection.\" while it shows row 1 (100) (kind 1 offered emptied)"},
    {803, "row 1 (1 | STN 32) is not in the print (kind 1 offered)"},
    {804, "row 1 (2) shows column 1 \"SMDR\", not printed on its lines (kind 30 cards_only)"},
    {805, "row 1 (TONE | T1) is not in the print (kind 1 offered)"},
    {807, "row 2 (DIGITS) shows column 1 \"56\", not printed on its lines (kind 1 offered)"},
    {820, "row 2 (NO.1) is not in the print (kind 1 offered)"},
    {823, "row 1 (20 | ACCOUNT CODE) is not in the print (kind 1 offered)"},
    {824, "row 1 (1 | None) is not in the print (kind 1 offered)"},
    {826, "row 1 (1) shows column 1 \"1\", not printed on its lines (kind 30 cards_only)"},
    {830, "prints \"There is no data for this selection.\" while it shows row 1 (SYSTEM IP) "
          "(kind 11 new)"},
    {832, "row 1 (0) shows column 2 \"ABCDEFGH\", not printed on its lines (kind 1 offered)"},
    {834, "row 23 (H245 TUNNELING) is not in the print (kind 1 offered)"},
    {836, "row 3 (GK MODE) shows column 2 \"STATIC\", not printed on its lines (kind 7 new)"},
    {839, "row 1 (1) shows column 3 \"-32768\", not printed on its lines (kind 4 sparse)"},
    {846, "row 1 (115) shows column 9 \"010AFF14010A\", not printed on its lines (kind 1 "
          "offered)"},
    {848, "row 5 (5) shows column 1 \"GATEWAY\", not printed on its lines (kind 1 offered)"},
    {850, "prints its records alone: row 13 (LINK1 | ALARM) is not in the print (kind 1 "
          "offered)"},
    {851, "prints its records alone: row 1 (1) shows column 4 \"O'Neil\", not printed on "
          "its lines (kind 1 offered)"},
    {852, "row 1 (1) shows column 3 \"(text) (text)\", not printed on its lines (kind 1 "
          "offered)"},
    {853, "prints its records alone: row 1 (0) is not in the print (kind 1 offered)"},
    {854, "prints its records alone: row 2 (TIME 2) shows column 2 \"0\", not printed on "
          "its lines (kind 34 offered)"},
    {859, "row 3 (1 | OPTION | MODEM CARD) is not in the print (kind 1 offered)"},
    {997, "prints its records alone: row 2 (22663) shows column 2 \"23627-18691-22545\", "
          "not printed on its lines (kind 35 outside)"},
    {999, "prints its records alone: row 2 (2) shows column 1 \"ISDN 2\", not printed on "
          "its lines (kind 1 offered)"},
    {6000, "row 5 (MEMBER1) is not in the print (kind 1 offered)"},
    {6031, "row 3 (MEMBER1) is not in the print (kind 9 offered)"},
    {8071, "row 2 (DIGITS) shows column 1 \"4\", not printed on its lines (kind 34 offered)"},
    {8201, "row 2 (NO.1) is not in the print (kind 34 offered)"},
    {8202, "row 2 (NO.1) is not in the print (kind 30 cards_only)"},
    {8321, "row 1 (0) is not in the print (kind 30 cards_only)"},
    {8480, "row 3 (3) shows column 1 \"GW\", not printed on its lines (kind 37 sparse)"},
};

// Sheets whose print keys a row by the station number in tenant 1 of the
// port in its column 0: a row whose port has none there takes no place in
// the print, on any page. Each with the reason.
const QList<ListedSheet> kPrintsNumberedPortsOnly = {
    {427, "a pair prints as its ports' tenant-1 numbers with its kind: a pair whose first port "
          "has no number there gives no entry"},
};

// The station number in tenant 1 of the port in column 0 of `row`; empty
// where it has none.
QString tenant1NumberOf(dao::Database& db, const Grid& grid, int row)
{
    auto number = db.scalar(QStringLiteral("SELECT tenant1_no FROM \"724\" WHERE port_no = ?"),
                            {grid.TextMatrix(row, 0).trimmed().toInt()});
    return !number || number->isNull() ? QString() : number->toString().trimmed();
}

// Whether the print of `mmc` leaves row `row` of its grid out, by the
// number of the row's port.
bool rowLeftOut(dao::Database& db, const Grid& grid, int mmc, int row)
{
    return isListed({&kPrintsNumberedPortsOnly}, mmc) && tenant1NumberOf(db, grid, row).isEmpty();
}

// Sheets whose print leaves out an entry whose cells the sheet shows blank
// (a list entry without a record), not mended yet, each with the first
// such row seen: the check holds them to every other row.
const QList<ListedSheet> kBlankEntriesNotYetPrinted = {
    {705, "row 1 (500), blank, is not in the print (kind 30 cards_only)"},
    {707, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {708, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {709, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {710, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {713, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {719, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {726, "row 12 (FEATURE DIGITS | FORWARD), blank, is not in the print (kind 1 offered)"},
    {730, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {735, "row 2 (101), blank, is not in the print (kind 1 offered)"},
    {2101, "row 21 (WAKE UP RING), blank, is not in the print (kind 2 outside)"},
    {7091, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {7092, "row 3 (3), blank, is not in the print (kind 30 cards_only)"},
    {7131, "row 3 (3), blank, is not in the print (kind 30 cards_only)"},
    {7261, "row 9 (FEATURE DIGITS | CALL BACK), blank, is not in the print (kind 1 offered)"},
};

// Sheets whose untouched save over their emptied table writes it, not
// mended yet, each with the first write seen.
const QList<ListedSheet> kEmptiedSaveNotYetMended = {
    {999, "kind 1: the untouched save of the first cabinet adds the record 0|0|255|0 to the "
          "emptied card table"},
};

// Sheets whose print the emptied-table pass does not compare, each with
// the reason.
const QList<ListedSheet> kEmptiedPrintNotCompared = {
    {724, "the sheet shows the plan the program holds, read when the file opens: its table "
          "emptied under the open file changes the print alone"},
};

// Sheets no fill reaches yet, as the other checks list them.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

bool excepted(int mmc)
{
    return passedOver(kPrintsOtherwise, kNotYetMended, mmc);
}

constexpr int kNoDataText = 2247;

// Sheets whose print holds every group of the selector, each saying "no
// data" for itself: the words stand for another group than the one shown.
const QList<ListedSheet> kPrintsNoDataOfOtherGroups = {
    {853, "every type prints under its heading, a type without a record with the no-data text"},
    {997, "both logs print under their headings, a log without entries with the no-data text"},
};

// Whether a cell of the grid shows `text`.
bool shows(const Grid& grid, const QString& text)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            if (grid.TextMatrix(row, col).trimmed() == text.trimmed())
                return true;
    return false;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

// Where `text` stands whole in `line` from `from` on: no letter or digit
// runs on into it at either end. -1 where it does not.
qsizetype findWhole(const QString& line, const QString& text, qsizetype from)
{
    for (qsizetype at = line.indexOf(text, from); at >= 0; at = line.indexOf(text, at + 1)) {
        const qsizetype end = at + text.size();
        if ((!isWordChar(text.front()) || at == 0 || !isWordChar(line.at(at - 1))) &&
            (!isWordChar(text.back()) || end == line.size() || !isWordChar(line.at(end))))
            return at;
    }
    return -1;
}

// Where the cell text `text` stands whole in `block` from `from` on: a
// number may stand with leading zeros ("01" for "1"), as prints write
// times and entries in two digits, and, where it names a row, right after
// the letters of a label ("NO1", "SLOT05"); the first place either way, so
// that a padded number is not passed over for the same number further on.
// -1 where it does not.
qsizetype findCell(const QString& block, const QString& text, qsizetype from,
                   bool afterLabel = false)
{
    const qsizetype whole = findWhole(block, text, from);
    bool number = false;
    const uint value = text.toUInt(&number);
    if (!number)
        return whole;
    const qsizetype until = whole < 0 ? block.size() : whole;
    for (qsizetype at = from; at < until;) {
        if (!block.at(at).isDigit()) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < block.size() && block.at(end).isDigit())
            ++end;
        bool read = false;
        const bool opens =
            at == 0 || !isWordChar(block.at(at - 1)) || (afterLabel && !block.at(at - 1).isDigit());
        if (opens && (end == block.size() || !isWordChar(block.at(end))) &&
            block.mid(at, end - at).toUInt(&read) == value && read)
            return at;
        at = end;
    }
    return whole;
}

// The number a run of digits reads as, or empty: the key a number is
// found by however it is padded.
QString numberKey(const QString& digits)
{
    bool read = false;
    const uint value = digits.toUInt(&read);
    return read ? QString::number(value) : QString();
}

// Where `name`, found at `at` in `text`, ends there: a padded number runs
// past the length of the name.
qsizetype endOf(const QString& text, qsizetype at, const QString& name)
{
    qsizetype end = at + name.size();
    if (!numberKey(name).isEmpty())
        while (end < text.size() && text.at(end).isDigit())
            ++end;
    return end;
}

// The first run of letters or digits of a text; the text when it has none.
QString firstWord(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && !isWordChar(text.at(start)))
        ++start;
    qsizetype end = start;
    while (end < text.size() && isWordChar(text.at(end)))
        ++end;
    return start < text.size() ? text.mid(start, end - start) : text;
}

// A section of the print as lines, with the lines each word stands on.
class PrintedLines
{
public:
    explicit PrintedLines(const QString& section)
        : m_text(section), m_lines(section.split(QStringLiteral("\r\n")))
    {
        for (int line = 0; line < m_lines.size(); ++line) {
            const QString& text = m_lines.at(line);
            for (qsizetype at = 0; at < text.size();) {
                if (!isWordChar(text.at(at))) {
                    m_linesOf[QString(text.at(at))].append(line);
                    ++at;
                    continue;
                }
                qsizetype end = at;
                while (end < text.size() && isWordChar(text.at(end)))
                    ++end;
                const QString word = text.mid(at, end - at);
                note(word, line);
                // The number a word ends in, as a row's key finds it.
                qsizetype digits = word.size();
                while (digits > 0 && word.at(digits - 1).isDigit())
                    --digits;
                if (digits < word.size())
                    note(numberKey(word.mid(digits)), line);
                at = end;
            }
        }
    }

    const QString& text() const { return m_text; }
    const QStringList& lines() const { return m_lines; }
    QList<int> linesOf(const QString& word) const { return m_linesOf.value(word); }

private:
    void note(const QString& word, int line)
    {
        QList<int>& lines = m_linesOf[word];
        if (lines.isEmpty() || lines.back() != line)
            lines.append(line);
    }

    QString m_text;
    QStringList m_lines;
    QHash<QString, QList<int>> m_linesOf;
};

// Where a row's naming cells stand on a line: the line, the place of the
// first and the place just after the last of them, and whether they open an
// entry of the line (nothing but blanks and brackets before them since the
// line's start or a run of blanks), as a row's key does rather than a value
// that happens to read the same.
struct Naming
{
    int line;
    qsizetype start;
    qsizetype after;
    bool opensEntry;
    // The key is written right after a label's letters ("MEMBER1").
    bool afterLetters = false;
};

// Whether the key at `at` follows the one-word label that opens the line
// and " : " ("       GROUP : 1").
bool followsLineLabel(const QString& line, qsizetype at)
{
    if (at < 4 || line.mid(at - 3, 3) != QStringLiteral(" : "))
        return false;
    qsizetype i = at - 3;
    if (!line.at(i - 1).isLetter())
        return false;
    while (i > 0 && line.at(i - 1).isLetter())
        --i;
    while (i > 0 && line.at(i - 1) == u' ')
        --i;
    return i == 0;
}

// Whether the line opens with a bracketed tag (a station's "( 100)")
// that closes at `close`: a key labelled by a colon after it opens the
// line's first entry ("( 100) 00 : ").
bool closesLineTag(const QString& line, qsizetype close)
{
    if (line.at(close) != u')')
        return false;
    qsizetype open = 0;
    while (open < close && line.at(open) == u' ')
        ++open;
    if (open == close || line.at(open) != u'(')
        return false;
    for (qsizetype i = open + 1; i < close; ++i)
        if (line.at(i) != u' ' && !isWordChar(line.at(i)))
            return false;
    return true;
}

// Whether the word at `at` is followed by a colon, blanks aside.
bool labelledByColon(const QString& line, qsizetype at)
{
    qsizetype end = at;
    while (end < line.size() && isWordChar(line.at(end)))
        ++end;
    while (end < line.size() && line.at(end) == u' ')
        ++end;
    return end < line.size() && line.at(end) == u':';
}

bool opensEntry(const QString& line, qsizetype at)
{
    if (followsLineLabel(line, at))
        return true;
    // The letters of a label the key is written after ("NO1").
    if (line.at(at).isDigit())
        while (at > 0 && line.at(at - 1).isLetter())
            --at;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = line.at(i);
        if (c == u' ' && (i == 0 || line.at(i - 1) == u' '))
            return true;
        if (c != u' ' && c != u'(' && c != u'[' && c != u'<')
            return i < at - 1 && closesLineTag(line, i) && labelledByColon(line, at);
    }
    return true;
}

// A row the sheet shows that its print owes: the texts of its naming
// (fixed) columns and of its other cells, each as the print writes it,
// blank ones included.
struct OwedRow
{
    int row = 0;
    QStringList naming;
    QList<QPair<int, QString>> cells;

    // Whether no naming cell shows a text: the row is found by its first
    // cell that shows one.
    bool namedByACell() const
    {
        for (const QString& name : naming)
            if (!name.isEmpty())
                return false;
        return true;
    }
    // Whether every cell past the naming ones is blank.
    bool showsNoValue() const
    {
        for (const auto& cell : cells)
            if (!cell.second.isEmpty())
                return false;
        return true;
    }
    bool showsNothing() const { return namedByACell() && showsNoValue(); }
    // Whether the naming cells hold words alone, no number: a caption.
    bool namedByCaption() const
    {
        for (const QString& name : naming)
            for (const QChar c : name)
                if (c.isDigit())
                    return false;
        return !namedByACell();
    }
    // The texts the print is searched for to find the row: its naming
    // cells, or its first cell that shows something where none names it.
    QStringList names() const
    {
        QStringList names;
        for (const QString& name : naming)
            if (!name.isEmpty())
                names << name;
        if (names.isEmpty())
            for (const auto& cell : cells)
                if (!cell.second.isEmpty())
                    return {cell.second};
        return names;
    }
    QString named() const
    {
        return QStringLiteral("row %1 (%2)").arg(row).arg(names().join(QStringLiteral(" | ")));
    }
};

// The rows of `grid` the print of `mmc` owes: every row shown (height above
// 0) that shows some text in a cell the print holds.
QList<OwedRow> owedRows(dao::Database& db, const Grid& grid, int mmc)
{
    QList<OwedRow> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.RowHeight(row) == 0 || rowLeftOut(db, grid, mmc, row))
            continue;
        OwedRow owed;
        owed.row = row;
        // A print keyed by tenant-1 numbers names the row so on every
        // tenant's page, whatever numbers its fixed columns show there.
        const bool keyedInTenant1 = isListed({&kPrintsNumberedPortsOnly}, mmc);
        if (keyedInTenant1)
            owed.naming << tenant1NumberOf(db, grid, row);
        for (int col = 0; col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) == 0 || !printedByItsSheet(grid, mmc, row, col))
                continue;
            // What the print's code page can carry of it.
            const QString text = asPrinted(grid.TextMatrix(row, col).trimmed());
            if (col >= grid.FixedCols())
                owed.cells.append({col, text});
            else if (!keyedInTenant1)
                owed.naming << text;
        }
        if (!owed.showsNothing() && !(owed.showsNoValue() && !notYetMendedChecked() &&
                                      isListed({&kBlankEntriesNotYetPrinted}, mmc)))
            rows.append(owed);
    }
    return rows;
}

// A section of the print with where each row's names stand in it, found
// once for every page of the sheet.
struct PrintedSection
{
    explicit PrintedSection(const QString& text) : lines(text) {}

    PrintedLines lines;
    QHash<QString, QList<Naming>> namings;
};

// Where the names stand together, in their order, on one line: the places
// that open an entry first.
QList<Naming> namingsOf(const PrintedLines& printed, const QStringList& names)
{
    QList<Naming> namings;
    const QString first = names.front();
    const QString key = numberKey(first).isEmpty() ? firstWord(first) : numberKey(first);
    for (const int line : printed.linesOf(key)) {
        const QString& text = printed.lines().at(line);
        for (qsizetype at = findCell(text, first, 0, true); at >= 0;
             at = findCell(text, first, at + 1, true)) {
            qsizetype after = endOf(text, at, first);
            for (qsizetype n = 1; n < names.size() && after >= 0; ++n) {
                const qsizetype next = findCell(text, names.at(n), after, true);
                after = next < 0 ? -1 : endOf(text, next, names.at(n));
            }
            if (after >= 0)
                namings.append({line, at, after, opensEntry(text, at),
                                at > 0 && text.at(at).isDigit() && text.at(at - 1).isLetter()});
        }
    }
    // A key standing alone names an entry before one written after a
    // label's letters ("GROUP : 1" before "MEMBER1").
    std::stable_sort(namings.begin(), namings.end(), [](const Naming& a, const Naming& b) {
        if (a.opensEntry != b.opensEntry)
            return a.opensEntry;
        return !a.afterLetters && b.afterLetters && a.opensEntry;
    });
    return namings;
}

// The line where the page's own lines of the print start: the first that
// the first selector's text of `selectorTexts` (a station, a tenant) opens
// an entry on; 0 when none does. A row named alike on every page (key 1,
// entry 3) is looked for there first.
int pageStart(PrintedSection& printed, const QStringList& selectorTexts)
{
    for (const QString& text : selectorTexts) {
        if (text.trimmed().isEmpty())
            continue;
        const QStringList names{text.trimmed()};
        auto found = printed.namings.find(names.front());
        if (found == printed.namings.end())
            found = printed.namings.insert(names.front(), namingsOf(printed.lines, names));
        if (!found->isEmpty() && found->front().opensEntry)
            return found->front().line;
    }
    return 0;
}

// Where the row's names stand: on the page's own lines of the print first, the
// places that open an entry before the others.
QList<Naming> namingsOf(PrintedSection& printed, const OwedRow& row, int fromLine)
{
    const QStringList names = row.names();
    if (names.isEmpty())
        return {};
    const QString key = names.join(u'\x1f');
    auto found = printed.namings.find(key);
    if (found == printed.namings.end())
        found = printed.namings.insert(key, namingsOf(printed.lines, names));
    if (fromLine == 0)
        return *found;
    QList<Naming> namings = *found;
    std::stable_sort(namings.begin(), namings.end(), [&](const Naming& a, const Naming& b) {
        return (a.line >= fromLine) > (b.line >= fromLine);
    });
    return namings;
}

// Where `text` stands inside one run of non-blank characters together with
// `neighbour`, the text of the cell beside it, from the run that holds
// `from` on and starting before `until`: a text the print writes whole that
// the sheet shows split over cells (a time "12:30a" as its mark, hour and
// minute). The run's start, or -1 where no run holds both.
qsizetype findJoined(const QString& block, const QString& text, const QString& neighbour,
                     qsizetype from, qsizetype until)
{
    if (neighbour.isEmpty())
        return -1;
    qsizetype start = std::min(from, block.size());
    while (start > 0 && !block.at(start - 1).isSpace())
        --start;
    while (start < std::min(until, block.size())) {
        while (start < block.size() && block.at(start).isSpace())
            ++start;
        qsizetype end = start;
        while (end < block.size() && !block.at(end).isSpace())
            ++end;
        const QString run = block.mid(start, end - start);
        if (run.contains(text) && run.contains(neighbour) && end > from)
            return start;
        start = end;
    }
    return -1;
}

// The cell of the row that the print does not hold after `naming`, in the
// sheet's order, up to where the next row's entry starts (`starts`, sorted);
// empty when it holds every one.
QString firstCellMissing(const PrintedLines& printed, const OwedRow& row, const Naming& naming,
                         const QList<QPair<int, qsizetype>>& starts)
{
    // The next entry's start after this one.
    auto next =
        std::upper_bound(starts.begin(), starts.end(), qMakePair(naming.line, naming.start));
    // An entry takes a few lines: a row whose names open no later entry
    // is looked for on the lines an entry can take, not to the print's end.
    constexpr int kEntryLines = 64;
    const bool bounded = next != starts.end() && next->first <= naming.line + kEntryLines;
    const int endLine =
        bounded ? next->first : std::min(int(printed.lines().size()), naming.line + kEntryLines);
    const qsizetype endAt = bounded ? next->second : -1;
    QString block;
    for (int line = naming.line; line <= endLine && line < printed.lines().size(); ++line) {
        QString text = printed.lines().at(line);
        if (line == endLine)
            text = text.left(endAt);
        if (line == naming.line)
            text = text.mid(naming.after);
        block += (line == naming.line ? QString() : QStringLiteral("\n")) + text;
    }
    qsizetype from = 0;
    // A row found by its first cell holds that cell in its naming.
    bool skip = row.namedByACell();
    QList<QPair<int, QString>> shown;
    for (const auto& cell : row.cells)
        if (!cell.second.isEmpty())
            shown.append(cell);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto& [col, text] = shown.at(i);
        if (std::exchange(skip, false))
            continue;
        // A cell the print joins with a cell up to two before or after it
        // (a time's mark, hour and minute), where that stands first.
        const qsizetype at = findCell(block, text, from);
        qsizetype joined = -1;
        for (const qsizetype other : {i - 2, i - 1, i + 1, i + 2}) {
            if (other < 0 || other >= shown.size())
                continue;
            const qsizetype run = findJoined(block, text, shown.at(other).second, from,
                                             joined >= 0 ? joined
                                             : at >= 0   ? at
                                                         : block.size());
            if (run >= 0)
                joined = run;
        }
        if (at >= 0 && (joined < 0 || at <= joined)) {
            from = at + text.size();
            continue;
        }
        // The cells of a joined text stand in it in any order: the next
        // cell is looked for from where the one before this ended.
        if (joined < 0)
            return QStringLiteral("column %1 \"%2\"").arg(col).arg(text);
    }
    return {};
}

// The key a sheet's fault is told once by: a blank entry left out apart
// from the rest, so that a sheet that leaves those out is still held to
// every other row.
QString faultKey(int mmc, const QString& what)
{
    return QString::number(mmc) +
           (what.contains(QStringLiteral(", blank, ")) ? QStringLiteral(" blank") : QString());
}

// Compares one page of a sheet with its print, telling `fault` each row
// the print leaves out or holds otherwise. Returns the rows compared.
int comparePage(Program& program, const SheetWindow& window, int mmc, PrintedSection& section,
                const std::function<void(const QString&)>& fault)
{
    const PrintedLines& printed = section.lines;
    const SheetForm& form = window.form();
    const int fromLine = pageStart(section, {form.cboGroup.Text(), form.cboTenant.Text()});
    const Grid& grid = window.form().grdForm;
    const QList<OwedRow> rows = owedRows(program.state.gWorkDb, grid, mmc);
    // EVERY_SHEET_TRACE set: the rows owed and the section they are looked
    // for in, said.
    if (qEnvironmentVariableIsSet("EVERY_SHEET_TRACE")) {
        QStringList owed;
        for (const OwedRow& row : rows) {
            QStringList cells;
            for (const auto& [col, text] : row.cells)
                cells << QStringLiteral("%1:%2").arg(col).arg(text);
            owed << row.named() + QStringLiteral(" -> ") + cells.join(QStringLiteral(", "));
        }
        qInfo().noquote() << QStringLiteral("MMC %1 page \"%2\" \"%3\" owes:\n")
                                     .arg(mmc)
                                     .arg(form.cboTenant.Text(), form.cboGroup.Text()) +
                                 owed.join(u'\n') + QStringLiteral("\nprinted:\n") +
                                 printed.text();
    }
    const QString noData = GetLangText(program.state, kNoDataText);
    // A sheet that says there is no data may print it; one that shows a
    // row prints the row.
    if (!rows.isEmpty() && printed.text().contains(noData) && !shows(grid, noData) &&
        !isListed({&kPrintsNoDataOfOtherGroups}, mmc))
        fault(QStringLiteral("prints \"%1\" while it shows %2").arg(noData, rows.front().named()));
    // Each row's entry starts where its names first open an entry: a row's
    // cells are looked for from there to the next row's start. Names that
    // stand only where a value does (a station number as a destination)
    // start nothing.
    QList<QList<Naming>> namings;
    QList<QPair<int, qsizetype>> starts;
    for (const OwedRow& row : rows) {
        namings.append(namingsOf(section, row, fromLine));
        if (!namings.back().isEmpty() && namings.back().front().opensEntry)
            starts.append({namings.back().front().line, namings.back().front().start});
    }
    std::sort(starts.begin(), starts.end());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        OwedRow row = rows.at(r);
        QList<Naming> found = namings.at(r);
        // A row named by a caption alone (an option's name) may stand in
        // the print under the print's own words for it: it is found by
        // its first cell that shows a value.
        if (found.isEmpty() && row.namedByCaption() && !row.showsNoValue()) {
            row.naming.clear();
            found = namingsOf(section, row, fromLine);
        }
        // A row named by a number the print never writes (a port) may be
        // keyed there by its first cell that shows a value (the port's
        // station number), where that cell opens an entry as a key does.
        if (found.isEmpty() && !row.namedByACell() && !row.showsNoValue()) {
            OwedRow byCell = row;
            byCell.naming.clear();
            const QList<Naming> keyed = namingsOf(section, byCell, fromLine);
            if (!keyed.isEmpty() && keyed.front().opensEntry) {
                row = byCell;
                found = keyed;
            }
        }
        if (found.isEmpty()) {
            fault(row.showsNoValue()
                      ? QStringLiteral("%1, blank, is not in the print").arg(rows.at(r).named())
                      : QStringLiteral("%1 is not in the print").arg(rows.at(r).named()));
            continue;
        }
        // Where the names open an entry, the places they stand as values
        // are not the row's; but a row found by a cell (no naming cell shows
        // a text) is named by a value, which may stand anywhere one does.
        QString missing;
        for (const Naming& naming : found) {
            if (!naming.opensEntry && found.front().opensEntry && !row.namedByACell())
                break;
            missing = firstCellMissing(printed, row, naming, starts);
            if (missing.isEmpty())
                break;
        }
        // A row's name may also be a word of the print's own ("VALUE" before
        // a value's brackets): where no entry it opens holds the row, the
        // places it stands as a value on the page's own lines may, up to
        // another row's start.
        if (!missing.isEmpty() && fromLine > 0) {
            QList<QPair<int, qsizetype>> others = starts;
            if (found.front().opensEntry)
                others.removeOne({found.front().line, found.front().start});
            for (const Naming& naming : found)
                if (!naming.opensEntry && naming.line >= fromLine &&
                    firstCellMissing(printed, row, naming, others).isEmpty()) {
                    missing.clear();
                    break;
                }
        }
        if (!missing.isEmpty())
            fault(QStringLiteral("%1 shows %2, not printed on its lines")
                      .arg(rows.at(r).named(), missing));
    }
    return int(rows.size());
}

// Compares one page of a sheet listed as not mended yet with its print as
// far as the whole-row comparison is not settled for it: each value it
// shows stands somewhere in its section, and a sheet showing a value never
// prints that there is no data. Returns whether it showed a value.
bool compareValues(Program& program, const SheetWindow& window, int mmc,
                   const PrintedSection& section, const std::function<void(const QString&)>& fault)
{
    const Grid& grid = window.form().grdForm;
    const QString noData = GetLangText(program.state, kNoDataText);
    bool showedValue = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.RowHeight(row) == 0 || rowLeftOut(program.state.gWorkDb, grid, mmc, row))
            continue;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) == 0 || !printedByItsSheet(grid, mmc, row, col))
                continue;
            // What the print's code page can carry of it.
            const QString text = asPrinted(grid.TextMatrix(row, col).trimmed());
            if (text.isEmpty())
                continue;
            showedValue = true;
            if (!section.lines.text().contains(text))
                fault(QStringLiteral("row %1 column %2 shows \"%3\", not printed")
                          .arg(row)
                          .arg(col)
                          .arg(text));
        }
    }
    if (showedValue && section.lines.text().contains(noData) && !shows(grid, noData) &&
        !isListed({&kPrintsNoDataOfOtherGroups}, mmc))
        fault(QStringLiteral("prints \"%1\" while it shows values").arg(noData));
    return showedValue;
}

} // namespace

class EveryPrintShowsSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void printShowsWhatTheSheetShows_data();
    void printShowsWhatTheSheetShows();
    void everySheetPrintedShowedStoredRows();
    void printShowsRowsOverAnEmptiedTable_data();
    void printShowsRowsOverAnEmptiedTable();

private:
    Program m_program;
};

void EveryPrintShowsSheetTest::printShowsWhatTheSheetShows_data()
{
    addKindAndFillRows(everyBuiltFill());
}

void EveryPrintShowsSheetTest::printShowsWhatTheSheetShows()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const Fill fill = Fill(fillIndex);
    const QString full = useCopyOf(m_program, kind, fill, QStringLiteral("printed.wtq"), version);
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, fill, {&kNotReachedYet});

    FirstFaults faults;
    // Each MMC's section, printed once for the pages of its sheet.
    QHash<int, std::shared_ptr<PrintedSection>> sections;
    // The sheets whose print the walk compares with what they show.
    // A sheet not mended yet is still held to the values it shows.
    auto walked = [&](int mmc) {
        return m_program.workspace->registry().printFileCase(mmc) &&
               !isListed({&kPrintsOtherwise}, mmc);
    };
    walkEverySheet(
        m_program,
        [&](SheetWindow& window, const SheetAt& at) {
            // A window whose group selector switches among tables (709, 7091,
            // 7092) shows the table of the MMC it switched to.
            const int shown = window.mmc();
            if (!m_program.workspace->registry().printFileCase(shown))
                return;
            coverage.saw(window, at);
            if (!sections.contains(shown))
                sections.insert(shown, std::make_shared<PrintedSection>(printedSection(
                                           m_program, shown, window.form().caption)));
            const auto fault = [&](const QString& what) {
                faults.note(faultKey(at.mmc, what), at.name(), what);
            };
            if (excepted(shown))
                compareValues(m_program, window, shown, *sections[shown], fault);
            else
                comparePage(m_program, window, shown, *sections[shown], fault);
        },
        walked);
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

// Over the run's fills every sheet whose print the walk compared showed a
// row built from a stored record or a card on some page, or the check
// proved nothing of it.
void EveryPrintShowsSheetTest::everySheetPrintedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet});
}

void EveryPrintShowsSheetTest::printShowsRowsOverAnEmptiedTable_data()
{
    addEmptiedTableRows();
}

// Each sheet with the table it reads and prints emptied: the rows it still
// shows (the ports the plan or another table gives it, its defaults) are
// printed, and its untouched save leaves the emptied table as it was.
void EveryPrintShowsSheetTest::printShowsRowsOverAnEmptiedTable()
{
    QFETCH(int, kind);
    if (kind == 0)
        QSKIP("the run takes no kind of the emptied-table pass");
    const QString full = useCopyOf(m_program, kind, Fill::Offered, QStringLiteral("printed.wtq"));
    WrittenTables written(m_program.state.gWorkDb, full);

    FirstFaults faults;
    // Each MMC's section, printed once for the pages of its sheet.
    QHash<int, std::shared_ptr<PrintedSection>> sections;
    // Sheets that showed a row with their table emptied, and the rows.
    QSet<int> showedRows;
    int rows = 0;
    const int sheets = walkWithOwnTableEmptied(
        m_program, written,
        [&](SheetWindow& window, const SheetAt& at, const QString& table) {
            // A print fault and a save fault of a sheet are told apart.
            auto faultOf = [&](const QString& what) {
                return [&faults, &at, &table, what](const QString& said) {
                    faults.note(faultKey(at.mmc, said) + u' ' + what, at.name(),
                                QStringLiteral("table %1 emptied: %2").arg(table, said));
                };
            };
            const auto fault = faultOf(QStringLiteral("print"));
            const auto saveFault = faultOf(QStringLiteral("save"));
            const int shown = window.mmc();
            if (m_program.workspace->registry().printFileCase(shown) &&
                !isListed({&kPrintsOtherwise, &kEmptiedPrintNotCompared}, shown)) {
                if (!sections.contains(shown))
                    sections.insert(shown, std::make_shared<PrintedSection>(printedSection(
                                               m_program, shown, window.form().caption)));
                // A sheet not mended yet is still held to the values it shows.
                if (excepted(shown))
                    compareValues(m_program, window, shown, *sections[shown], fault);
                else if (const int compared =
                             comparePage(m_program, window, shown, *sections[shown], fault)) {
                    showedRows.insert(at.mmc);
                    rows += compared;
                }
            }
            m_program.takeMessages();
            window.ExcutetbrChildFunction(SheetWindow::Save);
            const bool saveListed =
                !notYetMendedChecked() && isListed({&kEmptiedSaveNotYetMended}, at.mmc);
            for (const QString& message : m_program.takeMessages())
                if (!saveListed)
                    saveFault(
                        QStringLiteral("the untouched save says \"%1\"").arg(message.simplified()));
            const bool onAllEntry = isAllEntry(m_program.state, at.groupText) ||
                                    isAllEntry(m_program.state, at.tenantText);
            for (const QString& changed : written.take()) {
                if (written.unchanged(changed))
                    continue;
                if (!writesOnEverySave(at, onAllEntry, changed) && !saveListed)
                    saveFault(QStringLiteral("the untouched save changed table %1, %2")
                                  .arg(changed, written.difference(changed)));
                // The next page starts from the file as the pass made it.
                if (changed == table)
                    emptyTable(m_program.state.gWorkDb, table);
                else
                    written.restore(changed);
            }
            written.take();
            written.takeHidden();
        },
        [&](int mmc) {
            sections.clear();
            m_program.takeMessages();
            return !isListed({&kPrintsOtherwise}, mmc);
        });
    qInfo().noquote() << QStringLiteral("kind %1: %2 sheets walked with their table emptied, %3 "
                                        "of them showed rows (%4 rows compared)")
                             .arg(kind)
                             .arg(sheets)
                             .arg(showedRows.size())
                             .arg(rows);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
    // A pass that emptied nothing, or whose sheets all showed nothing,
    // proved nothing.
    QVERIFY2(sheets > 0, "no sheet was walked with its table emptied");
    if (!qEnvironmentVariableIsSet("EVERY_SHEET_ONLY"))
        QVERIFY2(!showedRows.isEmpty(), "no sheet showed a row with its table emptied");
}

VARNIK_TEST_MAIN(EveryPrintShowsSheetTest)
} // namespace every_print_shows_sheet_test
#include "every_print_shows_sheet_test.moc"
