#pragma once

// Changing one cell of a sheet as a technician does: the first editable
// cell that takes another value it offers (a word of its list, or a typed
// value its rules take), with what the grid showed around it, and a Save
// that says whether it went through.

#include <algorithm>
#include <optional>
#include <utility>

#include <QHash>
#include <QPoint>
#include <QRegularExpression>
#include <QSet>

#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/sheet_dispatch.h"
#include "sheets/common/stored_values.h"

namespace everysheet {

// What a grid shows, cell by cell.
struct Shown
{
    int rows = 0;
    int cols = 0;
    QStringList cells;
    // Columns of width 0: their cells show nothing, and may keep a text
    // another page of the window wrote (8480's other list).
    QSet<int> hidden;
    // Rows of height 0, alike: their fields a save may write as its rules
    // say (816's rows 4, 5 and 10), while the window still holds the words
    // it showed before.
    QSet<int> hiddenRows;
    // Whether a cell of a column or row hidden on both sides is compared
    // too: a sheet opened again afresh is compared by what it shows.
    enum class Hidden
    {
        Compared,
        Passed,
    };

    explicit Shown(const Grid& grid) : rows(grid.Rows()), cols(grid.Cols())
    {
        cells.reserve(qsizetype(rows) * cols);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                cells << grid.TextMatrix(row, col);
        for (int col = 0; col < cols; ++col)
            if (grid.ColWidth(col) == 0)
                hidden.insert(col);
        for (int row = 0; row < rows; ++row)
            if (grid.RowHeight(row) == 0)
                hiddenRows.insert(row);
    }
    QString at(int row, int col) const { return cells.value(row * cols + col); }

    // The first cell other than (row, col) that differs from `other`, said;
    // empty when there is none.
    QString firstOtherDifference(const Shown& other, int row, int col,
                                 Hidden hiddenCells = Hidden::Compared) const
    {
        return firstDifference(
            other.rows, other.cols, [&other](int r, int c) { return other.at(r, c); }, row, col,
            [&](int r, int c) {
                return hiddenCells == Hidden::Passed &&
                       ((hidden.contains(c) && other.hidden.contains(c)) ||
                        (hiddenRows.contains(r) && other.hiddenRows.contains(r)));
            });
    }
    // The same against what `grid` shows now, hidden cells compared too,
    // without a copy of the grid: the edits compare after every value typed.
    QString firstOtherDifference(const Grid& grid, int row, int col) const
    {
        return firstDifference(
            grid.Rows(), grid.Cols(), [&grid](int r, int c) { return grid.TextMatrix(r, c); },
            row, col, [](int, int) { return false; });
    }

private:
    template <typename CellOf, typename Passed>
    QString firstDifference(int otherRows, int otherCols, const CellOf& otherAt, int row, int col,
                            const Passed& passed) const
    {
        if (rows != otherRows || cols != otherCols)
            return QStringLiteral("%1 x %2 cells, were %3 x %4")
                .arg(otherRows)
                .arg(otherCols)
                .arg(rows)
                .arg(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (r == row && c == col)
                    continue;
                const QString now = otherAt(r, c);
                if (at(r, c) != now && !passed(r, c))
                    return QStringLiteral("row %1 column %2 shows \"%3\", was \"%4\"")
                        .arg(r)
                        .arg(c)
                        .arg(now, at(r, c));
            }
        return {};
    }
};

// A sheet whose display sorts its rows by the column a change was made in
// (218's station numbers) shows a changed row, once opened again, where
// its new value sorts: `reopened` with its rows put back in the order
// `before` shows them, each found by its port (column 0). Left as it is
// when the change was made in another column, or the ports do not tell
// the rows apart.
inline Shown inRowOrderOf(Shown reopened, const Shown& before, int fixedRows, int mmc, int col)
{
    if (col == 0 || sortColumnOf(mmc) != col || reopened.rows != before.rows ||
        reopened.cols != before.cols)
        return reopened;
    QHash<QString, int> rowOfPort;
    for (int row = fixedRows; row < reopened.rows; ++row)
        rowOfPort.insert(reopened.at(row, 0), row);
    if (rowOfPort.size() != reopened.rows - fixedRows)
        return reopened;
    Shown ordered = reopened;
    ordered.hiddenRows.clear();
    for (int row = 0; row < fixedRows; ++row)
        if (reopened.hiddenRows.contains(row))
            ordered.hiddenRows.insert(row);
    for (int row = fixedRows; row < before.rows; ++row) {
        const auto from = rowOfPort.constFind(before.at(row, 0));
        if (from == rowOfPort.cend())
            return reopened;
        for (int c = 0; c < reopened.cols; ++c)
            ordered.cells[row * reopened.cols + c] = reopened.at(*from, c);
        if (reopened.hiddenRows.contains(*from))
            ordered.hiddenRows.insert(row);
    }
    return ordered;
}

// The grid a sheet shows its rows in, which the user edits: the second
// grid where it stands alone (807's and 8071's FX record), else the first.
inline Grid& editedGrid(SheetForm& form)
{
    return !form.grdFormVisible && form.grdTollVisible ? form.grdToll : form.grdForm;
}

// A cell of a sheet and the value it is changed to.
struct CellChange
{
    int row = 0;
    int col = 0;
    QString was;
    QString now;

    QString name() const
    {
        return QStringLiteral("row %1 column %2 \"%3\" -> \"%4\": ")
            .arg(row)
            .arg(col)
            .arg(was.simplified(), now.simplified());
    }
};

// A new station number of about `length` digits: one that no number of the
// plan begins with or is the beginning of, which the numbering plan takes
// without a clash; empty when every such number clashes.
inline QString newStationNumber(const QStringList& stations, qsizetype length)
{
    const qsizetype digits = std::clamp<qsizetype>(length, 2, 4);
    for (char digit = '9'; digit > '0'; --digit) {
        const QString fresh(digits, QChar::fromLatin1(digit));
        if (std::none_of(stations.cbegin(), stations.cend(), [&fresh](const QString& station) {
                return station.startsWith(fresh) || fresh.startsWith(station);
            }))
            return fresh;
    }
    return {};
}

// Values to type into a cell without a list that shows `was`: its last
// digit, letter or flag changed, what other rows of its column show,
// station numbers of the plan the sheet does not show, then a few short
// values and a new station number; numbers alone where it shows a number.
inline QStringList typedValues(const Grid& grid, int row, int col, const QString& was,
                               const QStringList& stations)
{
    bool number = false;
    (void)was.toLongLong(&number);
    QStringList values;
    // Eight flags or more, as 0s and 1s, change one flag.
    static const QRegularExpression flags(QStringLiteral("^[01]{8,}$"));
    // An address of four numbers joined by dots: its last number another
    // one of a byte, as a changed last digit may pass 255.
    static const QRegularExpression dotted(
        QStringLiteral("^(\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.)(\\d{1,3})$"));
    if (const QRegularExpressionMatch address = dotted.match(was); address.hasMatch()) {
        const int octet = address.captured(2).toInt();
        values << address.captured(1) + QString::number(octet < 254 ? octet + 1 : octet - 1);
    } else if (!was.isEmpty()) {
        QString changed = was;
        const QChar last = changed.back();
        if (flags.match(was).hasMatch())
            changed.back() = last == u'1' ? u'0' : u'1';
        // The highest value of a byte or a word: one more fits no field.
        else if (number && (was == u"255" || was == u"32767" || was == u"65535"))
            changed.back() = QChar(last.unicode() - 1);
        else if (last.isDigit())
            changed.back() = last == u'9' ? u'8' : QChar(last.unicode() + 1);
        else
            changed.back() = last == u'A' ? u'B' : u'A';
        values << changed;
    }
    for (int other = grid.FixedRows(); other < grid.Rows() && values.size() < 4; ++other) {
        const QString shown = grid.TextMatrix(other, col).trimmed();
        bool alsoNumber = false;
        (void)shown.toLongLong(&alsoNumber);
        if (other != row && !shown.isEmpty() && (alsoNumber || !number))
            values << shown;
    }
    // Trimmed, as the rules compare them: a cell may keep blanks around.
    QSet<QString> shownTexts;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            shownTexts.insert(grid.TextMatrix(r, c).trimmed());
    int unused = 0;
    for (const QString& station : stations) {
        if (shownTexts.contains(station))
            continue;
        values << station;
        if (++unused == 2)
            break;
    }
    values << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("10");
    if (const QString fresh = newStationNumber(stations, number ? was.size() : 3); !fresh.isEmpty())
        values << fresh;
    if (!number)
        values << QStringLiteral("A");
    values.removeDuplicates();
    values.removeAll(was);
    return values;
}

// A passcode shows masked: what was typed never shows again.
inline bool isMasked(const QString& shown)
{
    return !shown.isEmpty() && shown.count(u'*') == shown.size();
}

// Types `value` into a cell: whether the cell took it, with every other cell
// as `before` shows it and nothing said.
inline bool typeSticks(Program& program, Grid& grid, int row, int col, const QString& value,
                       const Shown& before, QStringList* saidBack = nullptr)
{
    program.takeMessages();
    typeInto(grid, row, col, value);
    const QStringList said = program.takeMessages();
    if (saidBack)
        *saidBack = said;
    const bool sticks = said.isEmpty() && grid.TextMatrix(row, col).trimmed() == value &&
                        before.firstOtherDifference(grid, row, col).isEmpty();
    // EVERY_SHEET_TRACE set: a value that does not stick said, with why.
    if (!sticks && qEnvironmentVariableIsSet("EVERY_SHEET_TRACE"))
        qInfo().noquote() << QStringLiteral("row %1 column %2 \"%3\" does not take \"%4\": %5")
                                 .arg(row)
                                 .arg(col)
                                 .arg(before.at(row, col), value,
                                      said.isEmpty() ? QStringLiteral("shows \"%1\"; %2")
                                                           .arg(grid.TextMatrix(row, col),
                                                                before.firstOtherDifference(
                                                                    grid, row, col))
                                                     : said.join(u' ').simplified());
    return sticks;
}

// Values typed into the cells of a sheet, and saves refused, before it is
// left without a change: some cells' pick-lists take long to build.
inline constexpr int kValuesTried = 30;
inline constexpr int kSavesRefused = 3;
// Values of a cell rule's pick-list typed, at most, once a cell.
inline constexpr qsizetype kListedValuesTried = 4;

// Values of the length a refusal names ("must have (4) characters"), and
// an address shown dotted typed as its twelve digits with its last part
// changed: what a cell with a fixed form takes.
inline QStringList valuesOfItsForm(const QString& was, const QStringList& said)
{
    QStringList values;
    const QStringList octets = was.split(u'.');
    if (octets.size() == 4) {
        QString digits;
        for (int i = 0; i < 4; ++i) {
            const int octet = octets.at(i).toInt();
            digits += QStringLiteral("%1").arg(i == 3 ? (octet == 1 ? 2 : 1) : octet, 3, 10,
                                               QLatin1Char('0'));
        }
        values << digits;
    }
    static const QRegularExpression length(QStringLiteral("\\((\\d{1,2})\\)"));
    // A refusal that shows the form by an example ("such as V1.05."): the
    // example, as a technician types it from the message.
    static const QRegularExpression example(QStringLiteral("such as (\\S*[^\\s.,;)])"));
    for (const QString& message : said) {
        if (const QRegularExpressionMatch match = length.match(message); match.hasMatch()) {
            const int size = match.captured(1).toInt();
            if (size > 0)
                values << QString(size, u'1') << u'1' + QString(size - 1, u'0')
                       << QString(size, u'2');
        }
        if (const QRegularExpressionMatch match = example.match(message); match.hasMatch())
            values << match.captured(1);
    }
    values.removeDuplicates();
    values.removeAll(was);
    return values;
}

// Whether the keys of cell (row, col) let `value` in whole, typed key by
// key as a technician types it: a value with a character its rules drop
// (a letter in a version row, which takes digits alone) never reaches the
// cell as such. True where the cell opens no plain text editor (a mask
// keeps its shape). The cell is left as it was.
inline bool keysLetIn(Grid& grid, int row, int col, const QString& value)
{
    GridInput input(grid);
    input.click(row, col);
    input.doubleClick(row, col);
    bool whole = true;
    if (grid.isEditing() && grid.editorMask().isEmpty()) {
        grid.setEditText(QString());
        input.typeText(value);
        whole = !grid.isEditing() || grid.EditText() == value;
    }
    grid.cancelEdit();
    return whole;
}

// Changes a cell to the first other value it offers that it takes: a word
// of its list, or for a typed cell a value it takes. The value taken; none,
// with the cell as it was where it could be put back, when it takes none or
// `tries` have run out.
// `first` are tried before all others (the form a refused save named).
inline std::optional<QString> changeCell(Program& program, Grid& grid, int row, int col,
                                         const QStringList& stations, int& tries,
                                         bool formToo = false, const QStringList& first = {})
{
    const QString was = grid.TextMatrix(row, col).trimmed();
    const Shown before(grid);
    QStringList values = offeredWords(grid, row, col, true);
    if (values.isEmpty()) {
        // A typed value the cell's keys let in whole: a word of another
        // row typed past them would reach a cell no technician's keys
        // reach, and its after-edit rule would show it in a form of its own.
        for (const QString& value : typedValues(grid, row, col, was, stations))
            if (keysLetIn(grid, row, col, value))
                values << value;
        program.takeMessages();
    }
    // With `formToo`, values of the form a refusal asks for are tried too.
    if (formToo)
        values << valuesOfItsForm(was, {});
    values = first + values;
    values.removeDuplicates();
    values.removeAll(was);
    program.picks.take();
    bool listRead = false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString value = values.at(i);
        if (tries-- <= 0)
            break;
        QStringList said;
        if (typeSticks(program, grid, row, col, value, before, &said))
            return value;
        // A value the cell's rule answered with its pick-list: a few of the
        // values the list offered are typed next, once a cell.
        if (QStringList offered = program.picks.take(); !listRead && !offered.isEmpty()) {
            listRead = true;
            offered.removeAll(was);
            qsizetype at = i + 1;
            for (const QString& listed : std::as_const(offered).first(
                     std::min<qsizetype>(offered.size(), kListedValuesTried)))
                if (!values.contains(listed))
                    values.insert(at++, listed);
        }
        // A cell of a fixed form shows what was typed in that form
        // ("060035020001" as "60.35.20.1").
        if (const QString shown = grid.TextMatrix(row, col).trimmed();
            formToo && said.isEmpty() && !shown.isEmpty() && shown != was &&
            before.firstOtherDifference(grid, row, col).isEmpty())
            return shown;
        if (formToo)
            for (const QString& more : valuesOfItsForm({}, said))
                if (!values.contains(more) && more != was)
                    values << more;
        if (grid.TextMatrix(row, col).trimmed() != was)
            typeInto(grid, row, col, was);
        program.takeMessages();
        // A value that filled other cells in leaves them: the cell is done.
        if (!before.firstOtherDifference(grid, -1, -1).isEmpty())
            break;
    }
    return std::nullopt;
}

// Where the search for a cell that takes a change stands.
struct Search
{
    // Editable cells passed over: those tried already.
    int skipped = 0;
    int tries = kValuesTried;
    // A cell could not be put back as it was.
    bool spoiled = false;
    // Values of the form a save's refusal named ("such as V1.05"), tried
    // first on the next cell the search takes: the refused one, again.
    QStringList formOfRefusal;
};

// The scrollable cells the user sees (row and column not hidden), row by
// row, as (column, row) points.
inline QList<QPoint> shownCells(const Grid& grid)
{
    QList<QPoint> cells;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.RowHeight(row) == 0)
            continue;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            if (grid.ColWidth(col) != 0)
                cells << QPoint(col, row);
    }
    return cells;
}

// Changes the first editable cell of `cells` (as (column, row) points)
// from `search.skipped` on that takes another value, of the fixed forms too
// with `formToo` (changeCell). None when no cell takes a change, or one
// could not be put back as it was (`search.spoiled`).
inline std::optional<CellChange> changeFirstCellOf(Program& program, Grid& grid,
                                                   const QStringList& stations,
                                                   const QList<QPoint>& cells, Search& search,
                                                   bool formToo)
{
    search.spoiled = false;
    int editable = 0;
    for (const QPoint& cell : cells) {
        const int row = cell.y();
        const int col = cell.x();
        GridInput(grid).click(row, col);
        const QString was = grid.TextMatrix(row, col).trimmed();
        if (grid.Editable() == GridEditable::None || isMasked(was) || editable++ < search.skipped)
            continue;
        if (search.tries <= 0)
            return std::nullopt;
        ++search.skipped;
        const Shown before(grid);
        const QStringList first = std::exchange(search.formOfRefusal, {});
        if (const std::optional<QString> value =
                changeCell(program, grid, row, col, stations, search.tries, formToo, first))
            return CellChange{row, col, was, *value};
        if (!before.firstOtherDifference(grid, -1, -1).isEmpty()) {
            search.spoiled = true;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Changes the first editable cell of the sheet from `search.skipped` on
// that takes another value. None when no cell takes a change, or one could
// not be put back as it was (`search.spoiled`).
inline std::optional<CellChange> changeACell(Program& program, Grid& grid,
                                             const QStringList& stations, Search& search)
{
    return changeFirstCellOf(program, grid, stations, shownCells(grid), search, true);
}

// The rows the user sees (not hidden), top to bottom.
inline QList<int> shownRows(const Grid& grid)
{
    QList<int> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) != 0)
            rows << row;
    return rows;
}

// The shown columns in which the user can edit some shown cell that is not
// masked: each column's rows are clicked until one takes editing.
inline QList<int> editableColumns(Grid& grid)
{
    const QList<int> rows = shownRows(grid);
    QList<int> columns;
    GridInput input(grid);
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        if (grid.ColWidth(col) == 0)
            continue;
        for (int row : rows) {
            input.click(row, col);
            if (grid.Editable() != GridEditable::None &&
                !isMasked(grid.TextMatrix(row, col).trimmed())) {
                columns << col;
                break;
            }
        }
    }
    return columns;
}

// Changes a cell of column `col` to another value it offers, trying the
// rows in the order given, from `search.skipped` on (the cells that took
// no change, or whose save was refused, passed over). None when no cell of
// the column takes a change, or one could not be put back as it was
// (`search.spoiled`).
inline std::optional<CellChange> changeACellOf(Program& program, Grid& grid,
                                               const QStringList& stations, int col,
                                               const QList<int>& rows, Search& search)
{
    QList<QPoint> cells;
    for (int row : rows)
        cells << QPoint(col, row);
    return changeFirstCellOf(program, grid, stations, cells, search, true);
}

// Sheets whose one cell (edited, or cut) stands for more than one field or
// table, each with the reason.
inline const QList<ListedSheet> kOneCellChangesMore = {
    {999, "a card's ports follow it into the card port list"},
    {845, "the text is stored one character to a field"},
    {8370, "the text is stored one character to a field"},
    {838, "the address is stored one octet to a field"},
    {848, "the address is stored one octet to a field"},
    {837, "the texts are stored one character to a field"},
    {3041, "the flags are packed eight to a byte: one flag changes its byte"},
    {3141, "the flags are packed eight to a byte: one flag changes its byte"},
    {823, "on the all-classes entry a cell stands for the item of every class: a class without "
          "a record gets one"},
    {822, "a port's device code goes into the numbering plan and the card port list too "
          "(tables 724 and 9991)"},
    {830, "a change asks whether the link drops once the system has the new IP settings, and "
          "stores the answer (field 16) beside it"},
    {8301, "a change asks whether the link drops once the system has the new IP settings, and "
           "stores the answer (field 16) beside it"},
    {606, "a station's blocks go into the station speed dial 105 as its entry count, and the "
          "system list's into 705"},
    {750, "a save completes the record: the fields the sheet does not show that are Null get "
          "their defaults"},
    {310, "a port's number goes to the port paired with it on 217 too"},
    {615, "a group's option is held in each of its records: one option cell changes every "
          "record of the group"},
    {723, "a new function drops the key's old extension (its cell is emptied): a function typed "
          "on a key stores no extension"},
};

// Sheets whose row stands for the records of a pair of ports, even and
// odd: a changed cell changes its field in both, and a port of the pair
// without a record gets one holding what the row shows (alike its
// partner's record but for the port, field 0).
inline const QList<ListedSheet> kRowOfAPair = {
    {425, "a row is a pair of ports, p and p + 1, with one set of settings: the save writes a "
          "changed cell into the records of both, adding the record a port lacks"},
    {4251, "a row is a pair of ports, p and p + 1, with one set of settings: the save writes a "
           "changed cell into the records of both, adding the record a port lacks"},
    {426, "a row is a pair of ports, p and p + 1, that carry the same entry: the save writes "
          "the entry's record of both, adding the record a port lacks"},
    {4261, "a row is a pair of ports, p and p + 1, that carry the same entry: the save writes "
           "the entry's record of both, adding the record a port lacks"},
    {427, "a row is a pair of ports, p and p + 1, whose records the save writes alike, adding "
          "the record a port lacks"},
};
constexpr int kRecordsOfAPair = 2;

// The records a save may write for one cell of a sheet: a pair's two where
// its row stands for a pair of ports, one elsewhere.
inline int recordsOfARow(int mmc)
{
    return isListed({&kRowOfAPair}, mmc) ? kRecordsOfAPair : 1;
}

// Fields a sheet's save writes beside the changed cell's, from a database
// version on, and why.
struct FieldsWrittenBeside
{
    int mmc;
    QString table;
    QStringList fields;
    int fromVersion;
    const char* reason;
};

// `changes` without the fields `beside` names for `mmc`; a table other
// than the sheet's own that changed in those fields alone, in at most
// `records` records (the edited rows' ports'), is no change of its own and
// goes too.
inline QList<TableChange> withoutWritesBeside(const QList<FieldsWrittenBeside>& beside, int mmc,
                                              int version, QList<TableChange> changes, int records)
{
    QSet<QString> besideOnly;
    for (const FieldsWrittenBeside& written : beside)
        for (TableChange& change : changes)
            if (written.mmc == mmc && written.table == change.table &&
                version >= written.fromVersion) {
                const bool changedFields = !change.fields.isEmpty();
                for (const QString& field : written.fields)
                    change.fields.remove(field);
                if (changedFields && change.fields.isEmpty() && change.changedRecords <= records &&
                    change.wholeRecords == 0 && change.table != QString::number(mmc))
                    besideOnly.insert(change.table);
            }
    changes.removeIf(
        [&besideOnly](const TableChange& change) { return besideOnly.contains(change.table); });
    return changes;
}

// Of the records a save brought whole for a port of a pair, the first that
// no record of its partner, as the table now holds it, holds alike but for
// the port (field 0); empty when each matches one of its partner's. A table
// of entries holds a record a port and entry: the entry (field 1) is then
// one of the fields alike.
inline QString recordNotAlike(const QList<TableChange>& changes, dao::Database& db)
{
    for (const TableChange& change : changes) {
        if (change.cameWhole.isEmpty())
            continue;
        auto table = db.openTable(change.table);
        if (!table)
            return change.table + QStringLiteral(" cannot be read: ") + table.error().message;
        QMultiHash<int, QVariantList> byPort;
        for (; !table->isEOF(); table->moveNext()) {
            QVariantList record;
            for (int field = 0; field < table->fieldCount(); ++field)
                record << table->value(field);
            byPort.insert(record.value(0).toInt(), record);
        }
        for (const QVariantList& come : change.cameWhole) {
            const int port = come.value(0).toInt();
            const QList<QVariantList> partners = byPort.values(port % 2 == 0 ? port + 1 : port - 1);
            const bool alike = std::any_of(
                partners.cbegin(), partners.cend(),
                [&come](const QVariantList& partner) { return partner.mid(1) == come.mid(1); });
            if (!alike)
                return QStringLiteral("table %1: a record come whole unlike its pair's: %2, "
                                      "beside %3")
                    .arg(change.table, recordText(come),
                         partners.isEmpty() ? QStringLiteral("none")
                                            : recordText(partners.first()));
        }
    }
    return {};
}

// Cells of a row without a record that show otherwise once a change of
// another cell of the row gives it one: the record shows what it holds
// where the row without one showed blank. Each with the reason, a fact of
// how the sheet shows a record.
struct CellsShownOnceWritten
{
    int mmc;
    QList<int> cols;
    const char* reason;
};

inline const QList<CellsShownOnceWritten> kCellsShownOnceWritten = {
    {840,
     {3},
     "a port's record shows its hardware address, twelve F digits for the six empty bytes a "
     "blank cell stores; a port without one shows it blank"},
    {840,
     {14},
     "a port's record shows its phone's version, Disconnect for the empty bytes a blank cell "
     "stores; a port without one shows it blank"},
    {846,
     {9},
     "a port's record shows its hardware address, twelve F digits for the six empty bytes a "
     "blank cell stores; a port without one shows it blank"},
    {846,
     {13},
     "a port's record shows its 32-bit number, 0 for a blank cell; a port without one "
     "shows it blank"},
    {852,
     {1, 2},
     "a record shows item word 0 for a code of no value; a row the layout gives over an empty "
     "table shows both codes blank"},
};

// `expected` with the cells of `row` listed above for `mmc` (but `col`'s,
// the changed one) as `reopened` shows them.
inline void takeCellsShownOnceWritten(Shown& expected, const Shown& reopened, int mmc, int row,
                                      int col)
{
    if (expected.rows != reopened.rows || expected.cols != reopened.cols)
        return;
    for (const CellsShownOnceWritten& listed : kCellsShownOnceWritten)
        if (listed.mmc == mmc)
            for (const int other : listed.cols)
                if (other != col && other < expected.cols)
                    expected.cells[row * expected.cols + other] = reopened.at(row, other);
}

// Sheets whose save closes the list up, each with the reason: an entry
// emptied by an edit or a cut, or a gap the file had, moves the entries
// below it up, so one change writes more. The records past the rows it
// shows stay as stored, as every sheet's do (hidden_records.h).
inline const QList<ListedSheet> kSavesCloseUp = {
    {702, "entries below an empty one move up and are numbered anew"},
    {703, "entries below an empty one move up and are numbered anew"},
    {707, "codes below an empty row move up and are numbered anew"},
    {709, "texts below an empty row move up and are numbered anew"},
    {7091, "texts below an empty row move up and are numbered anew"},
    {7092, "texts below an empty row move up and are numbered anew"},
    {710, "entries below an empty one move up and are numbered anew"},
    {714, "entries below an empty one move up and are numbered anew"},
    {512, "complete entries first, numbered from 0, then empty entries to one a row"},
    {515, "complete entries first, numbered from 0, then empty entries to one a row"},
    {728, "entries below an empty row move up a number"},
    {730, "entries below an empty row move up a number"},
    {732, "entries below a row without a code move up a number"},
    {765, "texts below an empty row move up a number"},
};

// Sheets whose member rows of a column are stored packed, from the first
// member field on without gaps, each with its rows and the reason: a member
// typed below a blank row moves up, and a gap the file had closes. A check
// changes a member only in a column whose members stand packed, and only a
// member or the first blank row after them, where one change is one field
// and the member stays where it was typed.
struct PackedRows
{
    int mmc;
    int firstRow;
    int lastRow;
    const char* reason;
};

inline const QList<PackedRows> kPackedMemberRows = {
    {601, 32, 79, "a group's members are stored packed from its first member field"},
    {603, 3, 101, "a group's members are stored packed from its first member field"},
    {6031, 3, 6, "a group's members are stored packed from its first member field"},
    {605, 2, 9, "a zone's members are stored packed from its first member field"},
};

// Whether a change of cell (row, col) of sheet `mmc` leaves every member of
// its column in its place (see kPackedMemberRows); true for a cell of no
// packed member rows.
inline bool keepsMembersInPlace(const Grid& grid, int mmc, int row, int col)
{
    for (const PackedRows& packed : kPackedMemberRows) {
        if (packed.mmc != mmc || row < packed.firstRow || row > packed.lastRow)
            continue;
        const int last = std::min(packed.lastRow, grid.Rows() - 1);
        std::optional<int> firstBlank;
        for (int member = packed.firstRow; member <= last; ++member) {
            // A member whose port has no number shows blank, yet the file
            // holds it: it is no gap.
            const std::optional<QVariant> stored = grid.storedValue(member, col);
            const bool holdsMember = stored && !storedvalue::isNoRecord(*stored) &&
                                     !stored->isNull() && stored->toInt() != 32767;
            const bool blank = grid.TextMatrix(member, col).trimmed().isEmpty() && !holdsMember;
            if (blank && !firstBlank)
                firstBlank = member;
            else if (!blank && firstBlank)
                return false; // a gap: any change closes it
        }
        return !firstBlank || row <= *firstBlank;
    }
    return true;
}

// What a Save said, and whether it went through (it says so in the status
// bar). The notes in which a save that went through tells what it did are
// kept apart from what it said.
struct Saved
{
    bool wentThrough = false;
    QStringList said;
    QStringList notes;
};

inline Saved saveSheet(Program& program, SheetWindow& window)
{
    program.takeMessages();
    program.ui.statuses.clear();
    window.ExcutetbrChildFunction(SheetWindow::Save);
    Saved saved{!program.ui.statuses.isEmpty(), program.takeMessages(), {}};
    if (saved.wentThrough)
        for (qsizetype i = saved.said.size() - 1; i >= 0; --i)
            if (program.isNoteOfASave(saved.said.at(i)))
                saved.notes.prepend(saved.said.takeAt(i));
    return saved;
}

// The station numbers of the plan in the working database, of both tenants.
inline QStringList stationsOfThePlan(AppState& state)
{
    QStringList stations;
    auto plan = state.gWorkDb.openQuery(
        QStringLiteral("SELECT tenant1_no, tenant2_no FROM \"724\" ORDER BY port_no"));
    for (; plan && !plan->isEOF(); plan->moveNext())
        for (int tenant = 0; tenant < 2; ++tenant)
            if (const QString station = plan->value(tenant).toString().trimmed();
                !station.isEmpty())
                stations << station;
    stations.removeDuplicates();
    return stations;
}

} // namespace everysheet
