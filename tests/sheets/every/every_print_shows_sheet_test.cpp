// Every sheet with a print to file, on files full of stored data: each row
// the sheet shows for a tenant and group stands in the sheet's section of
// the print, named by its fixed columns (station number, port, entry), with
// its other cells on the lines it takes, in the sheet's order and in the
// words the sheet shows; and a sheet that shows a row never prints that
// there is no data. The same holds with each table a sheet reads and
// prints emptied in turn, while the cards, the numbering plan and the other
// tables stay; and a sheet saved there untouched leaves the emptied table
// as it was. The walk over the fills saves each page untouched too, once
// its print is compared (untouched_save.h): one walk of a fill serves both.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/emptied_tables.h"
#include "every/page_writes.h"
#include "every/print_leaves_out.h"
#include "every/sheet_walk.h"
#include "every/untouched_save.h"
#include "sheet/selector_lists.h"
#include "shell/lookups.h"

namespace every_print_shows_sheet_test {

using namespace everysheet;

namespace {

const QList<ListedSheet> kPrintsOtherwise = {
    {8351, "the print has the fifteen lines of fields 0 to 19 whatever the version, not the pages "
           "the sheet shows"},
    {701, "the print lists every feature by its name with its word in each class, six classes "
          "to a line, not one class's page of features by their numbers"},
    {712, "the print names a zone \"ZONE n:\" and numbers its eight destinations 1 to 8 "
          "within it, the numbers the sheet names its zones by"},
    {734, "a table prints as \"(TABLEn)\" before its members, whose first reads the same as n "
          "where it is the table's default: the check takes that member for the key; the "
          "family's print test holds every table of both tenants"},
    {733, "a plan prints as \"(TENANTt   PLAN : pp )\", its items numbered (1) to (6), which "
          "read as the plans' keys, and its other values in an order of its own under their "
          "labels: the family's print test holds every plan of both tenants"},
    {850, "the print lays the system rows out under headings and captions of its own "
          "(\"(ALARM ) LINK1:\" for the row LINK1 | ALARM) and a QUNAV card as \"(C1-S12)\" "
          "with its card's name: the family's print test holds every row"},
    {729, "a rate prints as \"RATE n\" under its tenant's heading \"(TENANTn)\", which reads as "
          "row n's key, and its ratio (column 5) before its pairs: the family's print test holds "
          "every rate of both tenants"},
    {805, "each group of settings prints under a heading line of the group's name with its "
          "settings' names on the lines below, the digits as \"0(5)\" behind the group's name "
          "in place of their names \"DIGIT 0\", and the last number under its group's name "
          "alone"},
    {826, "an entry's cabinet and slot print joined to their words (\"CAB1-SLOT01\"), and an "
          "entry of SELF as one \"SELF\" for both its cells"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed (where and over which fill). A sheet that prints
// its records alone says so first: its print does not yet take the rows
// its sheet shows without a record.
const QList<ListedSheet> kNotYetMended = {};

// Sheets whose print keys a row by the station number in tenant 1 of the
// port in its column 0: a row whose port has none there takes no place in
// the print, on any page. Each with the reason.
const QList<ListedSheet> kPrintsNumberedPortsOnly = {
    {427, "a pair prints as its ports' tenant-1 numbers with its kind: a pair whose first port "
          "has no number there gives no entry"},
};

// Sheets that show a number in units of ten and print the number it
// stands for, ten times as large: each number past the fixed columns is
// looked for so. Each with the reason.
const QList<ListedSheet> kPrintsTimesTen = {
    {606, "a port's speed-dial entries show in units of ten and print as the entries they are"},
    {608, "the number shows as stored and prints multiplied by ten"},
    {609, "the number shows as stored and prints multiplied by ten"},
};

// `text` as the print of `mmc` writes it: a number of a sheet that prints
// it times ten, so.
QString scaledAsPrinted(int mmc, const QString& text)
{
    bool number = false;
    const int value = text.toInt(&number);
    return number && isListed({&kPrintsTimesTen}, mmc) ? QString::number(value * 10) : text;
}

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
    {728, "row 7 (7), blank, is not in the print (kind 1 offered)"},
    {732, "row 13 (13), blank, is not in the print (kind 1 offered)"},
    {760, "row 2 (0), blank, is not in the print (kind 3 new)"},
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

// Where `text`, a label ending in a number ("NO.1"), stands whole in
// `block` from `from` on with that number padded ("NO.01"), as prints
// write entries in two digits. -1 where it does not.
qsizetype findPaddedLabel(const QString& block, const QString& text, qsizetype from)
{
    qsizetype digits = text.size();
    while (digits > 0 && text.at(digits - 1).isDigit())
        --digits;
    if (digits == 0 || digits == text.size())
        return -1;
    const QString label = text.left(digits);
    const uint value = text.mid(digits).toUInt();
    for (qsizetype at = block.indexOf(label, from); at >= 0; at = block.indexOf(label, at + 1)) {
        if (isWordChar(label.front()) && at > 0 && isWordChar(block.at(at - 1)))
            continue;
        qsizetype end = at + label.size();
        while (end < block.size() && block.at(end).isDigit())
            ++end;
        bool read = false;
        const qsizetype start = at + label.size();
        if (end > start && (end == block.size() || !isWordChar(block.at(end))) &&
            block.mid(start, end - start).toUInt(&read) == value && read)
            return at;
    }
    return -1;
}

// Where the cell text `text` stands whole in `block` from `from` on: a
// number may stand with leading zeros ("01" for "1"), as prints write
// times and entries in two digits, and, where it names a row, right after
// the letters of a label ("NO1", "SLOT05"), there only where it stands whole
// nowhere, or with `labelFirst` (a cabinet and slot that name a row:
// "CAB1 - SLOT05 : 1" names cabinet 1 by its label, not by the value after
// it). -1 where it does not.
qsizetype findCell(const QString& block, const QString& text, qsizetype from,
                   bool afterLabel = false, bool labelFirst = false)
{
    const qsizetype whole = findWhole(block, text, from);
    bool number = false;
    const uint value = text.toUInt(&number);
    if (!number)
        return whole >= 0 ? whole : findPaddedLabel(block, text, from);
    // The earlier of its whole and its padded places: a label's number
    // ("TIME 3", "MMPG  4") does not hide the padded key or value ("03")
    // before it.
    const qsizetype before = whole >= 0 ? whole : block.size();
    afterLabel = afterLabel && (whole < 0 || labelFirst);
    for (qsizetype at = from; at < before;) {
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
// past the length of the name, or of the label it ends ("NO.01").
qsizetype endOf(const QString& text, qsizetype at, const QString& name)
{
    qsizetype end = at + name.size();
    if (!name.isEmpty() && name.back().isDigit())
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
    // The words are indexed as views into the lines, which stay as they
    // are: a section of thousands of lines is indexed without a string made
    // for each word.
    explicit PrintedLines(const QString& section)
        : m_text(section), m_lines(section.split(QStringLiteral("\r\n")))
    {
        for (int line = 0; line < m_lines.size(); ++line) {
            const QStringView text = m_lines.at(line);
            for (qsizetype at = 0; at < text.size();) {
                if (!isWordChar(text.at(at))) {
                    // A mark stands for a name of its own ("*", "-"); a
                    // blank names nothing, since names are trimmed.
                    if (!text.at(at).isSpace())
                        note(text.mid(at, 1), line);
                    ++at;
                    continue;
                }
                qsizetype end = at;
                while (end < text.size() && isWordChar(text.at(end)))
                    ++end;
                const QStringView word = text.mid(at, end - at);
                note(word, line);
                // The number a word ends in, as a row's key finds it: its
                // digits without leading zeros, as numberKey writes it.
                qsizetype digits = word.size();
                while (digits > 0 && word.at(digits - 1).isDigit())
                    --digits;
                bool read = false;
                if (digits < word.size() && (void(word.mid(digits).toUInt(&read)), read)) {
                    while (digits < word.size() - 1 && word.at(digits) == u'0')
                        ++digits;
                    note(word.mid(digits), line);
                }
                at = end;
            }
        }
    }

    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;

    const QString& text() const { return m_text; }
    const QStringList& lines() const { return m_lines; }
    QList<int> linesOf(const QString& word) const { return m_linesOf.value(QStringView(word)); }

private:
    void note(QStringView word, int line)
    {
        QList<int>& lines = m_linesOf[word];
        if (lines.isEmpty() || lines.back() != line)
            lines.append(line);
    }

    QString m_text;
    QStringList m_lines;
    QHash<QStringView, QList<int>> m_linesOf;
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
    // Whether the first name is a number written after a label's letters.
    bool afterLetters = false;
    // Whether a bracket opens before it, as around a key ("(  4)").
    bool bracketed = false;
};

// Whether the line opens with a bracketed tag (a station's "( 100)")
// that closes at `close`.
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

// Where a key standing at `at` in `line` starts with the label it is
// written after: right after its letters ("NO1"), or after a word and a
// blank, or a colon and a blank, that a bracket opens ("(ENTRY: 2",
// "(BLOCK 1", "(NO : 02)"). A number after a label and a colon outside
// brackets is a value ("NUMBER : 2"), not a key, but where the label is
// `ownLabel`, the one the row's name is written with ("MEMBER1"): the key
// is then the first of its list's entries ("MEMBER : 01(201 )"); or where
// the label is the one word opening the line ("       GROUP : 1"). A key
// a colon labels after the bracketed tag a line opens with starts at the
// tag ("( 100) 00 :"); a value after the tag does not.
qsizetype keyStart(const QString& line, qsizetype at, const QString& ownLabel = {})
{
    if (at > 1 && line.at(at - 1) == u' ' && labelledByColon(line, at)) {
        qsizetype close = at - 1;
        while (close > 0 && line.at(close) == u' ')
            --close;
        if (closesLineTag(line, close))
            return line.indexOf(u'(');
    }
    if (!line.at(at).isDigit())
        return at;
    if (at > 0 && line.at(at - 1).isLetter()) {
        while (at > 0 && line.at(at - 1).isLetter())
            --at;
        return at;
    }
    qsizetype label = at;
    if (label == 0 || line.at(label - 1) != u' ')
        return at;
    --label;
    // A colon may stand apart from the label and the key by blanks.
    qsizetype colon = label;
    while (colon > 0 && line.at(colon - 1) == u' ')
        --colon;
    const bool afterColon = colon > 0 && line.at(colon - 1) == u':';
    if (afterColon) {
        label = colon - 1;
        while (label > 0 && line.at(label - 1) == u' ')
            --label;
    }
    if (label == 0 || !line.at(label - 1).isLetter())
        return at;
    const qsizetype end = label;
    while (label > 0 && line.at(label - 1).isLetter())
        --label;
    if (afterColon && !ownLabel.isEmpty() &&
        QStringView(line).mid(label, end - label).compare(ownLabel, Qt::CaseInsensitive) == 0)
        return label;
    if (afterColon && line.mid(end, at - end) == QStringLiteral(" : ") &&
        QStringView(line).left(label).trimmed().isEmpty())
        return label;
    return label > 0 && line.at(label - 1) == u'(' ? label : at;
}

bool opensEntry(const QString& line, qsizetype at)
{
    at = keyStart(line, at);
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = line.at(i);
        if (c == u' ' && (i == 0 || line.at(i - 1) == u' '))
            return true;
        // A key's bracket opens after a blank ("AUTO ( 522)"); one after a
        // label's colon holds its value ("00 : (125   )").
        if (c == u'(' && i > 0 && line.at(i - 1) == u' ')
            return i < 2 || line.at(i - 2) != u':';
        if (c != u' ' && c != u'(' && c != u'[' && c != u'<')
            return false;
    }
    return true;
}

// Whether a bracket stands before the key at `at` in `line` and its
// label, blanks between.
bool bracketedAt(const QString& line, qsizetype at)
{
    at = keyStart(line, at);
    while (at > 0 && line.at(at - 1) == u' ')
        --at;
    return at > 0 && line.at(at - 1) == u'(';
}

// A row the sheet shows that its print owes: the texts of its naming
// (fixed) columns and of its other cells, each as the print writes it,
// blank ones included.
struct OwedRow
{
    int row = 0;
    QStringList naming;
    QList<QPair<int, QString>> cells;
    // Whether the first naming cell numbers the row in the list (1 for the
    // first row shown below the fixed ones, 2 for the next ...).
    bool numberedInOrder = false;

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
    // Whether the naming cells are a number and then words alone: an
    // item's number and its name.
    bool namedByNumberAndCaption() const
    {
        if (naming.size() < 2 || numberKey(naming.front()).isEmpty())
            return false;
        OwedRow caption = *this;
        caption.naming.removeFirst();
        return caption.namedByCaption();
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
        owed.numberedInOrder = numberKey(grid.TextMatrix(row, 0).trimmed()) ==
                               QString::number(row - grid.FixedRows() + 1);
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
                owed.cells.append({col, scaledAsPrinted(mmc, text)});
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
    // The same, those on the lines from a page's first on before the others,
    // by names and that line.
    QHash<std::pair<QString, int>, QList<Naming>> namingsFromLine;
};

// Where the names stand together, in their order, on one line: the places
// that open an entry first.
QList<Naming> namingsOf(const PrintedLines& printed, const QStringList& names)
{
    QList<Naming> namings;
    const QString first = names.front();
    const QString key = numberKey(first).isEmpty() ? firstWord(first) : numberKey(first);
    // A row named by two cells or more is looked for at every place its
    // first name stands.
    const bool everyPlace = names.size() > 1;
    for (const int line : printed.linesOf(key)) {
        const QString& text = printed.lines().at(line);
        for (qsizetype at = findCell(text, first, 0, true, everyPlace); at >= 0;
             at = findCell(text, first, at + 1, true, everyPlace)) {
            qsizetype after = endOf(text, at, first);
            for (qsizetype n = 1; n < names.size() && after >= 0; ++n) {
                const qsizetype next = findCell(text, names.at(n), after, true, everyPlace);
                after = next < 0 ? -1 : endOf(text, next, names.at(n));
            }
            // A number right before a bracket, after a label of the line
            // (" OPTION : 1(ON )  2(OFF)"), labels the value in it: an
            // option's number, not a row's key, as a key before its bracket
            // opening a line of keys is (" 01(TRANSFER   144 )").
            const bool labelsValue = !numberKey(first).isEmpty() && after >= 0 &&
                                     after < text.size() && text.at(after) == u'(' &&
                                     text.left(at).contains(u':');
            if (after >= 0)
                namings.append({line, at, after, opensEntry(text, at) && !labelsValue,
                                at > 0 && text.at(at - 1).isLetter(), bracketedAt(text, at)});
        }
        // A number after a label's letters ("SLOT02") names the row there
        // too where it stands whole later on the line as the last word of a
        // value ("ISDN 2"): a place of the row, though not one that opens
        // its entry.
        if (everyPlace || numberKey(first).isEmpty())
            continue;
        for (qsizetype at = findCell(text, first, 0, true, true); at >= 0;
             at = findCell(text, first, at + 1, true, true))
            if (at > 0 && text.at(at - 1).isLetter() &&
                std::none_of(namings.begin(), namings.end(), [&](const Naming& naming) {
                    return naming.line == line && naming.start == at;
                }))
                namings.append(
                    {line, at, endOf(text, at, first), false, true, bracketedAt(text, at)});
    }
    // Places that open an entry first, those in brackets before the ones
    // after blanks (a value that reads as the key: "GW   4.0.1.2"), and of
    // those a key standing alone before one written after a label's letters
    // ("TENANT1 : 100" is a value's label).
    auto rank = [](const Naming& naming) {
        return std::pair(naming.opensEntry ? (naming.bracketed ? 0 : 1) : 2,
                         naming.afterLetters);
    };
    std::stable_sort(namings.begin(), namings.end(),
                     [&rank](const Naming& a, const Naming& b) { return rank(a) < rank(b); });
    return namings;
}

// Sheets whose group selector holds a setting the sheet saves, not a page:
// its text (a value, "2") heads nothing in the print, so the page starts
// at its tenant's heading. Each with the reason.
const QList<ListedSheet> kGroupSelectorIsASetting = {
    {512, "the selector holds the tenant's group, printed after its heading as a value"},
    {816, "the selector holds a choice the sheet saves with its rows, not a page of them"},
    {847, "the selector holds a choice the sheet saves with its rows, not a page of them"},
};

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
        // The first line it opens an entry on, a label's too ("(TENANT2)").
        int first = -1;
        for (const Naming& naming : *found)
            if (naming.opensEntry && (first < 0 || naming.line < first))
                first = naming.line;
        if (first >= 0)
            return first;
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
    auto fromPage = printed.namingsFromLine.find({key, fromLine});
    if (fromPage != printed.namingsFromLine.end())
        return *fromPage;
    QList<Naming> namings = *found;
    std::stable_sort(namings.begin(), namings.end(), [&](const Naming& a, const Naming& b) {
        return (a.line >= fromLine) > (b.line >= fromLine);
    });
    printed.namingsFromLine.insert({key, fromLine}, namings);
    return namings;
}

// Where a row that a list numbers in order stands under its number alone,
// opening an entry ("( 1)", "01("), as a print numbering its entries
// writes it: the fixed columns after the number describe the row (a card's
// name on every row, the station number of an entry's port in the shown
// tenant) rather than name it.
QList<Naming> numberedNamings(PrintedSection& section, const OwedRow& row, int fromLine)
{
    OwedRow numbered = row;
    numbered.naming = {row.names().front()};
    QList<Naming> found = namingsOf(section, numbered, fromLine);
    found.removeIf([](const Naming& naming) { return !naming.opensEntry; });
    return found;
}

// Where the print names a row more briefly than its sheet: a row named by
// an item's number and name under its name alone, as a print listing items
// by name writes it; one named by more than one fixed column otherwise (a
// group's number and station number) under its last name alone; and a row
// named by a label and a number ("MEMBER1") under its number, as a list
// numbers its entries after its label written once ("MEMBER : 01(201 )");
// and a row a list numbers in order under that number alone besides.
QList<Naming> briefNamings(PrintedSection& section, const OwedRow& row, int fromLine)
{
    const QStringList names = row.names();
    if (row.namedByACell() || names.isEmpty())
        return {};
    OwedRow brief = row;
    if (names.size() > 1) {
        if (row.namedByNumberAndCaption())
            brief.naming.removeFirst();
        else
            brief.naming = {names.back()};
        QList<Naming> found = namingsOf(section, brief, fromLine);
        if (row.numberedInOrder)
            found.append(numberedNamings(section, row, fromLine));
        return found;
    }
    static const QRegularExpression labelled(QStringLiteral("^([A-Za-z]+)([0-9]+)$"));
    const QRegularExpressionMatch match = labelled.match(names.front());
    if (!match.hasMatch())
        return {};
    brief.naming = {match.captured(2)};
    QList<Naming> found = namingsOf(section, brief, fromLine);
    // The number as an entry of the list after the row's own label and a
    // colon opens the row's entry, first or after blanks ("MEMBER :
    // 01(201 )   02(102 )"), where after another label it labels a value;
    // those that open one stand first, the page's own lines before the
    // others.
    const QRegularExpression ownList(
        QStringLiteral("\\b%1\\s*:").arg(QRegularExpression::escape(match.captured(1))),
        QRegularExpression::CaseInsensitiveOption);
    for (Naming& naming : found) {
        const QString& text = section.lines.lines().at(naming.line);
        if (!naming.opensEntry && ownList.match(QStringView(text).left(naming.start)).hasMatch())
            naming.opensEntry = opensEntry(text, keyStart(text, naming.start, match.captured(1)));
    }
    std::stable_sort(found.begin(), found.end(), [&](const Naming& a, const Naming& b) {
        return std::pair(a.line >= fromLine, a.opensEntry) >
               std::pair(b.line >= fromLine, b.opensEntry);
    });
    return found;
}

// Where the row's names stand; where they stand nowhere together, where
// the print names it more briefly.
QList<Naming> rowNamings(PrintedSection& section, const OwedRow& row, int fromLine)
{
    QList<Naming> found = namingsOf(section, row, fromLine);
    return found.isEmpty() ? briefNamings(section, row, fromLine) : found;
}

// Sheets whose print writes a row's cells in an order of its own, each
// after its label: a row's cells are looked for anywhere in its entry,
// each in a place of its own. Each with the reason.
const QList<ListedSheet> kPrintsCellsInItsOwnOrder = {
    {714, "an entry prints its digits and name, then its numbers, extra destination and "
          "option, then its six destinations, on four lines"},
    {761, "an entry prints its name (column 3) first, then its type and value"},
    {851, "an entry prints its number, kind and status (columns 1, 4, 5) on its first line, its "
          "name and code (columns 2, 3) on the second"},
    {852, "an alarm prints its name and message (columns 3, 4) on its first line, its rings "
          "(columns 1, 2) on the second"},
};

// Where `text` stands in `block` in a place no other cell took (`taken`,
// the places of those found), noted there; -1 where it does not.
qsizetype findUntaken(const QString& block, const QString& text,
                      QList<QPair<qsizetype, qsizetype>>& taken)
{
    for (qsizetype at = findCell(block, text, 0); at >= 0; at = findCell(block, text, at + 1)) {
        const qsizetype end = at + text.size();
        if (std::none_of(taken.begin(), taken.end(), [&](const auto& place) {
                return at < place.second && place.first < end;
            })) {
            taken.append({at, end});
            return at;
        }
    }
    return -1;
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
    // Most cells stand apart from their neighbours: a block that does not
    // hold both is not read run by run.
    if (block.indexOf(text, start) < 0 || block.indexOf(neighbour, start) < 0)
        return -1;
    while (start < std::min(until, block.size())) {
        while (start < block.size() && block.at(start).isSpace())
            ++start;
        qsizetype end = start;
        while (end < block.size() && !block.at(end).isSpace())
            ++end;
        const QStringView run = QStringView(block).mid(start, end - start);
        if (run.contains(text) && run.contains(neighbour) && end > from)
            return start;
        start = end;
    }
    return -1;
}

// Where the number `text` stands from `from` on joined to a word that a
// bracket holds with it ("(TENANT6)"), as a print writes a value after its
// word: the place of the number and the place after the bracket; -1 where
// it does not stand so.
QPair<qsizetype, qsizetype> findJoinedToWord(const QString& block, const QString& text,
                                             qsizetype from)
{
    const QString value = numberKey(text);
    if (value.isEmpty())
        return {-1, from};
    static const QRegularExpression joined(QStringLiteral("\\([A-Za-z]+([0-9]+)\\)"));
    for (auto match = joined.globalMatch(block, from); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        if (numberKey(next.captured(1)) == value)
            return {next.capturedStart(1), next.capturedEnd()};
    }
    return {-1, from};
}

// Where the cell `i` of `shown` (the row's cells that show a text) stands
// from `from` on, in the sheet's order: whole, or inside a run of non-blank
// characters together with a cell up to two before or after it (a time's
// mark, hour and minute), where that stands first. The place, and the
// place the next cell is looked for from: the cells of a joined text stand
// in it in any order, so from where the one before this ended. -1 where it
// does not stand.
QPair<qsizetype, qsizetype> findInOrder(const QString& block,
                                        const QList<QPair<int, QString>>& shown, qsizetype i,
                                        qsizetype from)
{
    const QString& text = shown.at(i).second;
    // The first place it stands, padded or not ("06" before a later "6").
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
    if (at >= 0 && (joined < 0 || at <= joined))
        return {at, at + text.size()};
    if (joined < 0)
        if (const auto [start, end] = findJoinedToWord(block, text, from); start >= 0)
            return {start, end};
    return {joined, from};
}

// The words and marks of `line`, blanks left out, each with its place; a
// word as its shape, every run of digits in it read as one digit ("( 100)"
// and "(1000)" both read "(", "9"; "TENANT1" reads "TENANT9").
QList<QPair<QString, qsizetype>> shapesOf(const QString& line)
{
    QList<QPair<QString, qsizetype>> shapes;
    for (qsizetype at = 0; at < line.size();) {
        if (line.at(at).isSpace()) {
            ++at;
        } else if (!isWordChar(line.at(at))) {
            shapes.append({line.mid(at, 1), at});
            ++at;
        } else {
            QString shape;
            const qsizetype start = at;
            for (; at < line.size() && isWordChar(line.at(at)); ++at)
                if (!line.at(at).isDigit() || shape.isEmpty() || !shape.back().isDigit())
                    shape += line.at(at).isDigit() ? u'9' : line.at(at);
            shapes.append({shape, start});
        }
    }
    return shapes;
}

// Where the last of `shapes` (shapesOf) stands in `text` when the line
// opens with them; -1 where it does not. Read without a string made, as it
// is asked of many lines.
qsizetype placeOfShapes(const QString& text, const QList<QPair<QString, qsizetype>>& shapes)
{
    qsizetype at = 0;
    qsizetype place = -1;
    for (const auto& [shape, ownPlace] : shapes) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        if (at == text.size())
            return -1;
        place = at;
        if (!isWordChar(text.at(at))) {
            if (shape.size() != 1 || shape.front() != text.at(at))
                return -1;
            ++at;
            continue;
        }
        qsizetype read = 0;
        while (at < text.size() && isWordChar(text.at(at))) {
            const bool digit = text.at(at).isDigit();
            if (read == shape.size() || shape.at(read) != (digit ? QChar(u'9') : text.at(at)))
                return -1;
            ++read;
            ++at;
            while (digit && at < text.size() && text.at(at).isDigit())
                ++at;
        }
        if (read != shape.size())
            return -1;
    }
    return place;
}

// The first line after the row's naming, up to `lastLine`, where the print
// starts an entry like the row's under a key no row of the page has
// (`shownKeys`): it opens with the same marks and words before the key as
// the naming's line does, and a key of the same shape, starting or ending
// in the same column, that opens an entry ("( 102)" after "( 100)"). A
// print by station writes the entries of stations the page does not show
// between two rows it shows: a row's cells are not looked for in those.
// -1 where there is none.
int nextEntryLike(const QStringList& lines, const Naming& naming, int lastLine,
                  const QSet<QString>& shownKeys)
{
    const QString& own = lines.at(naming.line);
    qsizetype keyStart = naming.start;
    while (keyStart > 0 && isWordChar(own.at(keyStart - 1)))
        --keyStart;
    qsizetype keyEnd = naming.start;
    while (keyEnd < own.size() && isWordChar(own.at(keyEnd)))
        ++keyEnd;
    if (keyEnd == keyStart)
        return -1;
    const auto shapes = shapesOf(own.left(keyEnd));
    if (shapes.isEmpty() || shapes.back().second != keyStart)
        return -1;
    const QString key = own.mid(keyStart, keyEnd - keyStart);
    // Whether a word starts at `start` or ends at `end` of `text`.
    auto wordStarts = [](const QString& text, qsizetype start) {
        return start < text.size() && isWordChar(text.at(start)) &&
               (start == 0 || !isWordChar(text.at(start - 1)));
    };
    auto wordEnds = [](const QString& text, qsizetype end) {
        return end > 0 && end <= text.size() && isWordChar(text.at(end - 1)) &&
               (end == text.size() || !isWordChar(text.at(end)));
    };
    for (int line = naming.line + 1; line <= lastLine && line < lines.size(); ++line) {
        const QString& text = lines.at(line);
        if (!wordStarts(text, keyStart) && !wordEnds(text, keyEnd))
            continue;
        const qsizetype at = placeOfShapes(text, shapes);
        if (at < 0)
            continue;
        qsizetype end = at;
        while (end < text.size() && isWordChar(text.at(end)))
            ++end;
        const QString other = text.mid(at, end - at);
        const bool shown =
            other == key || shownKeys.contains(other) || shownKeys.contains(numberKey(other));
        if (!shown && (at == keyStart || end == keyEnd) && opensEntry(text, at))
            return line;
    }
    return -1;
}

// The cell of the row that the print does not hold after `naming`, in the
// sheet's order (in any order where `anyOrder`), up to where the next
// row's entry starts (`starts`, sorted) or, where the keys of the page's
// rows are known (`shownKeys`), an entry like it of a row the page does
// not show (nextEntryLike); empty when it holds every one.
QString firstCellMissing(const PrintedLines& printed, const OwedRow& row, const Naming& naming,
                         const QList<QPair<int, qsizetype>>& starts, bool anyOrder = false,
                         const QSet<QString>& shownKeys = {})
{
    // The next entry's start after this one.
    auto next =
        std::upper_bound(starts.begin(), starts.end(), qMakePair(naming.line, naming.start));
    // An entry takes a few lines a cell: a row whose names open no later
    // entry is looked for on the lines its entry can take, not to the
    // print's end (a print by column writes a row's cells a block apart).
    constexpr int kLinesPerCell = 64;
    const int entryLines = kLinesPerCell * int(std::max<qsizetype>(1, row.cells.size()));
    const bool bounded = next != starts.end() && next->first <= naming.line + entryLines;
    int endLine =
        bounded ? next->first : std::min(int(printed.lines().size()), naming.line + entryLines);
    qsizetype endAt = bounded ? next->second : -1;
    if (naming.opensEntry && !shownKeys.isEmpty())
        if (const int other = nextEntryLike(printed.lines(), naming, endLine, shownKeys);
            other >= 0) {
            endLine = other;
            endAt = 0;
        }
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
    QList<QPair<qsizetype, qsizetype>> taken;
    QList<QPair<int, QString>> shown;
    for (const auto& cell : row.cells)
        if (!cell.second.isEmpty())
            shown.append(cell);
    // A row found by its first cell holds that cell in its naming.
    for (qsizetype i = row.namedByACell() ? 1 : 0; i < shown.size(); ++i) {
        const auto& [col, text] = shown.at(i);
        qsizetype at = -1;
        if (anyOrder) {
            at = findUntaken(block, text, taken);
        } else {
            const auto [place, next] = findInOrder(block, shown, i, from);
            at = place;
            from = next;
        }
        if (at < 0)
            return QStringLiteral("column %1 \"%2\"").arg(col).arg(text);
    }
    return {};
}

// Whether the print turns the sheet on its side: it writes each of the
// row's cells right after a place of the row's names, one place a column
// in the sheet's order (a line per column, the rows its entries).
bool printedOnItsSide(const PrintedLines& printed, const OwedRow& row, const QList<Naming>& found,
                      const QList<QPair<int, qsizetype>>& starts, const QSet<QString>& shownKeys)
{
    if (row.namedByACell() || found.size() != row.cells.size())
        return false;
    QList<Naming> places = found;
    std::sort(places.begin(), places.end(), [](const Naming& a, const Naming& b) {
        return std::pair(a.line, a.start) < std::pair(b.line, b.start);
    });
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
        OwedRow cell = row;
        cell.cells = {row.cells.at(c)};
        if (!firstCellMissing(printed, cell, places.at(c), starts, false, shownKeys).isEmpty())
            return false;
    }
    return true;
}

// The key a sheet's fault is told once by: a blank entry left out apart
// from the rest, so that a sheet that leaves those out is still held to
// every other row.
QString faultKey(int mmc, const QString& what)
{
    return QString::number(mmc) +
           (what.contains(QStringLiteral(", blank, ")) ? QStringLiteral(" blank") : QString());
}

// Entries stand in the sheet's order: where a row's names first open an
// entry before the previous row's start (a value that reads as its key,
// "MUTE       4"), the first place after it that opens one starts it.
void startAfter(QList<Naming>& found, const QPair<int, qsizetype>& previous)
{
    if (found.isEmpty() || !found.front().opensEntry ||
        qMakePair(found.front().line, found.front().start) > previous)
        return;
    for (qsizetype n = 1; n < found.size(); ++n)
        if (found.at(n).opensEntry && qMakePair(found.at(n).line, found.at(n).start) > previous) {
            found.move(n, 0);
            return;
        }
}

// The rows of a sheet numbering them from 0 (a row per table, "0" first)
// as a print counting from 1 names them: each row's number plus one. None
// where the rows are not so numbered.
std::optional<QList<OwedRow>> countedFromOne(const QList<OwedRow>& rows)
{
    if (rows.isEmpty() || rows.front().naming.isEmpty() || rows.front().naming.front() != u"0")
        return std::nullopt;
    QList<OwedRow> counted = rows;
    for (OwedRow& row : counted) {
        bool number = false;
        const uint value = row.naming.front().toUInt(&number);
        if (!number)
            return std::nullopt;
        row.naming.front() = QString::number(value + 1);
    }
    return counted;
}

// Where each row's names stand, and the sorted places where those that
// open an entry start one.
struct RowPlaces
{
    QList<QList<Naming>> namings;
    QList<QPair<int, qsizetype>> starts;
    // The words of the rows' names, numbers also as numberKey writes them.
    QSet<QString> shownKeys;
};

// Sheets whose print writes its entries in an order of its own, not the
// sheet's: a row's start is where its names first open an entry, wherever
// the row before it starts. Each with the reason.
const QList<ListedSheet> kPrintsEntriesInItsOwnOrder = {
    {607, "the groups print by group number, the sheet sorts its rows by station number"},
};

RowPlaces placesOf(PrintedSection& section, const QList<OwedRow>& rows, int fromLine,
                   bool inSheetOrder = true)
{
    RowPlaces places;
    static const QRegularExpression apart(QStringLiteral("\\W+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    for (const OwedRow& row : rows) {
        for (const QString& name : row.names())
            for (const QString& word : name.split(apart, Qt::SkipEmptyParts)) {
                places.shownKeys << word;
                if (const QString number = numberKey(word); !number.isEmpty())
                    places.shownKeys << number;
            }
        places.namings.append(rowNamings(section, row, fromLine));
        if (inSheetOrder && !places.starts.isEmpty())
            startAfter(places.namings.back(), places.starts.back());
        const QList<Naming>& found = places.namings.back();
        if (!found.isEmpty() && found.front().opensEntry)
            places.starts.append({found.front().line, found.front().start});
    }
    std::sort(places.starts.begin(), places.starts.end());
    return places;
}

// Whether every row stands in the print with all its cells, named as
// `rows` name them, each up to where the next row's entry starts.
bool holdsEveryRow(PrintedSection& section, const QList<OwedRow>& rows, int fromLine)
{
    const RowPlaces places = placesOf(section, rows, fromLine);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<Naming>& found = places.namings.at(r);
        const auto whole = std::find_if(found.begin(), found.end(), [&](const Naming& naming) {
            return (naming.opensEntry || !found.front().opensEntry) &&
                   firstCellMissing(section.lines, rows.at(r), naming, places.starts, false,
                                    places.shownKeys)
                       .isEmpty();
        });
        if (whole == found.end())
            return false;
    }
    return true;
}

// Compares the rows a page of `mmc` owes with its print from `fromLine` on,
// telling `fault` each row the print leaves out or holds otherwise.
void compareRows(PrintedSection& section, const QList<OwedRow>& rows, int fromLine, int mmc,
                 const std::function<void(const QString&)>& fault)
{
    const PrintedLines& printed = section.lines;
    // Each row's entry starts where its names first open an entry: a row's
    // cells are looked for from there to the next row's start. Names that
    // stand only where a value does (a station number as a destination)
    // start nothing.
    const RowPlaces places =
        placesOf(section, rows, fromLine, !isListed({&kPrintsEntriesInItsOwnOrder}, mmc));
    const QList<QPair<int, qsizetype>>& starts = places.starts;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        OwedRow row = rows.at(r);
        QList<Naming> found = places.namings.at(r);
        // A row named by a caption alone (an option's name) may stand in
        // the print under the print's own words for it: it is found by
        // its first cell that shows a value.
        if (found.isEmpty() && row.namedByCaption() && !row.showsNoValue()) {
            row.naming.clear();
            found = namingsOf(section, row, fromLine);
        }
        // A row named by a group's caption and its own may stand under the
        // group's caption printed once for its rows: it is found by its
        // own caption, the last.
        if (found.isEmpty() && rows.at(r).namedByCaption() && rows.at(r).names().size() > 1) {
            row.naming = {rows.at(r).names().back()};
            found = namingsOf(section, row, fromLine);
        }
        // A caption may stand in the print in capitals.
        if (found.isEmpty() && rows.at(r).namedByCaption()) {
            row.naming.clear();
            for (const QString& name : rows.at(r).names())
                row.naming << name.toUpper();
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
        const bool anyOrder = isListed({&kPrintsCellsInItsOwnOrder}, mmc);
        // Where the names open an entry, the places they stand as values
        // are not the row's, but for a row found by a cell (no naming cell
        // shows a text): a value may stand anywhere one does. Those on
        // lines before the page's own (found by a selector's text that
        // another page's heading shows too) are tried after the others.
        auto missingAfter = [&](const QList<Naming>& where) {
            QString missing;
            for (const Naming& naming : where) {
                if (!naming.opensEntry && where.front().opensEntry && !row.namedByACell())
                    continue;
                missing =
                    firstCellMissing(printed, row, naming, starts, anyOrder, places.shownKeys);
                if (missing.isEmpty())
                    break;
            }
            if (missing.isEmpty() || fromLine == 0)
                return missing;
            // A place on the page's own lines where the names stand as a
            // value may be the row's: before the place they open an entry
            // past the page's first lines (on another tenant's), as a
            // single blank may part an entry from the one before ("MORNING
            // CALL(23:  ) NIGHT AUDIT"); or anywhere, up to another row's
            // start, where the name is a word of the print's own too
            // ("VALUE" before a value's brackets).
            QList<QPair<int, qsizetype>> others = starts;
            if (where.front().opensEntry)
                others.removeOne({where.front().line, where.front().start});
            for (const Naming& naming : where) {
                if (naming.opensEntry || naming.line < fromLine)
                    continue;
                const bool beforeOwn = where.front().opensEntry && where.front().line > fromLine &&
                                       naming.line < where.front().line;
                if (firstCellMissing(printed, row, naming, beforeOwn ? starts : others, anyOrder,
                                     places.shownKeys)
                        .isEmpty())
                    return QString();
            }
            return missing;
        };
        QString missing = missingAfter(found);
        if (!missing.isEmpty() && printedOnItsSide(printed, row, found, starts, places.shownKeys))
            missing.clear();
        // A row the print names more briefly may stand there so while its
        // full names stand together elsewhere by chance ("(TENANT2) 398"
        // for group 2, station 398).
        if (!missing.isEmpty() && rows.at(r).names().size() > 1) {
            const QList<Naming> brief = briefNamings(section, rows.at(r), fromLine);
            if (!brief.isEmpty() && missingAfter(brief).isEmpty())
                missing.clear();
        }
        if (!missing.isEmpty())
            fault(QStringLiteral("%1 shows %2, not printed on its lines")
                      .arg(rows.at(r).named(), missing));
    }
}

// Whether `heading` stands whole on `line` other than as the number of a
// list's entry ("6(None)").
bool headsEntry(const QString& line, const QString& heading)
{
    for (qsizetype at = findWhole(line, heading, 0); at >= 0;
         at = findWhole(line, heading, at + 1)) {
        const qsizetype end = at + heading.size();
        if (end == line.size() || line.at(end) != u'(')
            return true;
    }
    return false;
}

// Whether the print holds the grid column by column: a sheet whose columns
// are its entries (a type, a card, a group or a zone each, titled in its
// fixed rows) may print a block per column. Each block opens on the first
// line after the previous column's where the column's title stands: the
// texts of its fixed rows together, opening an entry, or the last of them
// (a group's station number, a zone) heading the line. It holds that
// column's cells, held to the rows' rules as a page is. A column without a
// title whose cells are all blank shows no entry (an empty column kept for
// a port without a number); a page that shows none owes rows that show
// nothing.
bool holdsByColumns(const Grid& grid, int mmc, const QList<OwedRow>& rows,
                    const PrintedSection& section, int fromLine)
{
    QList<int> columns;
    for (const OwedRow& row : rows)
        for (const auto& cell : row.cells)
            if (!columns.contains(cell.first))
                columns.append(cell.first);
    std::sort(columns.begin(), columns.end());
    // The shown texts of a column's fixed rows; a header on two lines
    // prints on one.
    auto titleOf = [&grid](int col) {
        QStringList title;
        for (int row = 0; row < grid.FixedRows(); ++row)
            if (grid.RowHeight(row) != 0 && !grid.TextMatrix(row, col).trimmed().isEmpty())
                title << asPrinted(grid.TextMatrix(row, col).simplified());
        return title;
    };
    auto showsAValue = [&rows](int col) {
        for (const OwedRow& row : rows)
            for (const auto& [at, text] : row.cells)
                if (at == col && !text.isEmpty())
                    return true;
        return false;
    };
    columns.removeIf([&](int col) { return titleOf(col).isEmpty() && !showsAValue(col); });
    if (columns.isEmpty())
        return std::all_of(rows.begin(), rows.end(),
                           [](const OwedRow& row) { return row.showsNoValue(); });
    const QStringList& lines = section.lines.lines();
    QList<int> opens;
    int line = fromLine;
    for (const int col : columns) {
        const QStringList title = titleOf(col);
        if (title.isEmpty())
            return false;
        QList<int> titled;
        for (const Naming& naming : namingsOf(section.lines, title))
            if (naming.opensEntry && naming.line >= line)
                titled.append(naming.line);
        while (line < lines.size() && !titled.contains(line) &&
               !headsEntry(lines.at(line), title.back()))
            ++line;
        if (line == lines.size())
            return false;
        opens.append(line++);
    }
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const int end = c + 1 < opens.size() ? opens.at(c + 1) : int(lines.size());
        PrintedSection entry(
            lines.mid(opens.at(c), end - opens.at(c)).join(QStringLiteral("\r\n")));
        QList<OwedRow> owed;
        for (const OwedRow& row : rows) {
            OwedRow cell = row;
            cell.cells.clear();
            for (const auto& shown : row.cells)
                if (shown.first == columns.at(c))
                    cell.cells.append(shown);
            if (!cell.showsNothing())
                owed.append(cell);
        }
        bool holds = true;
        compareRows(entry, owed, 0, mmc, [&holds](const QString&) { holds = false; });
        if (!holds)
            return false;
    }
    return true;
}

// Compares one page of a sheet with its print, telling `fault` each row
// the print leaves out or holds otherwise. Returns the rows compared.
int comparePage(Program& program, const SheetWindow& window, int mmc, PrintedSection& section,
                const std::function<void(const QString&)>& fault)
{
    const PrintedLines& printed = section.lines;
    const SheetForm& form = window.form();
    const int fromLine =
        pageStart(section, isListed({&kGroupSelectorIsASetting}, mmc)
                               ? QStringList{form.cboTenant.Text()}
                               : QStringList{form.cboGroup.Text(), form.cboTenant.Text()});
    // A page showing its second grid (a part of the table of its own) owes
    // that grid's rows.
    const Grid& grid = form.grdFormVisible ? form.grdForm : form.grdToll;
    QList<OwedRow> rows = owedRows(program.state.gWorkDb, grid, mmc);
    // A page whose display said there is no data (its Print disabled)
    // keeps the layout's rows with nothing in them: those owe the print
    // nothing, and it may say there is no data.
    if (!form.buttonEnabled(SheetForm::kPrintButton))
        rows.removeIf([](const OwedRow& row) { return row.showsNoValue(); });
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
                                 owed.join(u'\n') + QStringLiteral("\nprinted:\n") + printed.text();
    }
    const QString noData = GetLangText(program.state, kNoDataText);
    // A sheet that says there is no data may print it; one that shows a
    // row prints the row.
    if (!rows.isEmpty() && printed.text().contains(noData) && !shows(grid, noData) &&
        !isListed({&kPrintsNoDataOfOtherGroups}, mmc))
        fault(QStringLiteral("prints \"%1\" while it shows %2").arg(noData, rows.front().named()));
    QStringList rowFaults;
    compareRows(section, rows, fromLine, mmc, [&](const QString& what) { rowFaults << what; });
    // A sheet numbering its rows from 0 may print them counted from 1
    // (table 0 as table 1), every row so.
    if (const auto counted = rowFaults.isEmpty() ? std::nullopt : countedFromOne(rows);
        counted && holdsEveryRow(section, *counted, fromLine))
        rowFaults.clear();
    // A row's fault stands unless the print holds the grid column by column.
    if (!rowFaults.isEmpty() && !holdsByColumns(grid, mmc, rows, section, fromLine))
        for (const QString& what : rowFaults)
            fault(what);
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
    // The walk saves every page untouched once its print is compared: one
    // walk of a fill serves both.
    UntouchedSave untouched(m_program, full);
    // And the walk of the offered fill learns the tables each sheet reads,
    // which the pass over emptied tables empties in turn.
    SheetReads reads(m_program, kind,
                     fill == Fill::Offered && version == kCurrentDbVersion &&
                         emptiedTableKinds().contains(kind));

    FirstFaults faults;
    // Each MMC's section, printed once for the pages of its sheet.
    QHash<int, std::shared_ptr<PrintedSection>> sections;
    walkEverySheet(
        m_program,
        [&](SheetWindow& window, const SheetAt& at) {
            coverage.saw(window, at);
            // A window whose group selector switches among tables (709, 7091,
            // 7092) shows the table of the MMC it switched to.
            const int shown = window.mmc();
            if (m_program.workspace->registry().printFileCase(shown) &&
                !isListed({&kPrintsOtherwise}, shown)) {
                if (!sections.contains(shown))
                    sections.insert(shown, std::make_shared<PrintedSection>(printedSection(
                                               m_program, shown, window.form().caption)));
                const auto fault = [&](const QString& what) {
                    faults.note(faultKey(at.mmc, what), at.name(), what);
                };
                // A sheet not mended yet is still held to the values it shows.
                if (excepted(shown))
                    compareValues(m_program, window, shown, *sections[shown], fault);
                else
                    comparePage(m_program, window, shown, *sections[shown], fault);
            }
            untouched.savePage(window, at);
        },
        [&](int mmc) {
            untouched.beforeOpen();
            reads.beforeOpen(mmc);
            return true;
        });
    reads.finish();
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
    QVERIFY2(untouched.faults().isEmpty(),
             qPrintable(QStringLiteral("%1 faults of the untouched save")
                            .arg(untouched.faults().size())));
    verifyHiddenRecordsUnderTest();
}

// Over the run's fills every sheet the walk printed and saved showed a row
// built from a stored record or a card on some page, or the check proved
// nothing of it.
void EveryPrintShowsSheetTest::everySheetPrintedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet});
}

void EveryPrintShowsSheetTest::printShowsRowsOverAnEmptiedTable_data()
{
    addEmptiedTableRows();
}

// Each sheet with each table it reads and prints emptied in turn, its own
// and the others: the rows it still shows (the ports the plan or another
// table gives it, its defaults) are printed, and its untouched save leaves
// the emptied table as it was.
void EveryPrintShowsSheetTest::printShowsRowsOverAnEmptiedTable()
{
    QFETCH(int, kind);
    if (kind == 0)
        QSKIP("the run takes no kind of the emptied-table pass");
    const QString full = useCopyOf(m_program, kind, Fill::Offered, QStringLiteral("printed.wtq"));
    // What each sheet reads, as the walk of the offered fill learned it,
    // unless this run took no such walk.
    learnReads(m_program, kind);
    WrittenTables written(m_program.state.gWorkDb, full);

    FirstFaults faults;
    // Each MMC's section, printed once for the pages of its sheet.
    QHash<int, std::shared_ptr<PrintedSection>> sections;
    // Sheets that showed a row with their table emptied, and the rows.
    QSet<int> showedRows;
    int rows = 0;
    const EmptiedReach reach = walkWithEachTableEmptied(
        m_program, written, kind,
        [&](SheetWindow& window, const SheetAt& at, const QString& table) {
            // A print fault and a save fault of a sheet are told apart.
            auto faultOf = [&](const QString& what) {
                return [&faults, &at, &table, what](const QString& said) {
                    faults.note(faultKey(at.mmc, said) + u' ' + table + u' ' + what, at.name(),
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
        [&](int) {
            // A sheet that prints otherwise is still saved untouched over
            // its emptied table.
            sections.clear();
            m_program.takeMessages();
            return true;
        });
    qInfo().noquote() << QStringLiteral("kind %1: %2 sheets walked with a table emptied, %3 "
                                        "sheets and tables in all (%4 of a table not the "
                                        "sheet's own), %5 sheets showed rows (%6 rows compared)")
                             .arg(kind)
                             .arg(reach.sheets)
                             .arg(reach.cases)
                             .arg(reach.others)
                             .arg(showedRows.size())
                             .arg(rows);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
    // A pass that emptied nothing, or whose sheets all showed nothing,
    // proved nothing; nor one that knew of no table a sheet read, which
    // empties the sheets' own tables alone.
    QVERIFY2(reach.cases > 0, "no sheet was walked with a table emptied");
    QVERIFY2(reach.learned > 0, "no sheet's tables read were learned");
    if (!qEnvironmentVariableIsSet("EVERY_SHEET_ONLY"))
        QVERIFY2(!showedRows.isEmpty(), "no sheet showed a row with its table emptied");
}

VARNIK_TEST_MAIN(EveryPrintShowsSheetTest)
} // namespace every_print_shows_sheet_test
#include "every_print_shows_sheet_test.moc"
