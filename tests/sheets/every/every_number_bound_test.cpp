// Every number cell of every sheet, on a file full of stored data: the
// smallest and the largest number its range takes save and come back; one
// beyond either end, put in the cell as a paste puts it (past the check of
// the edit), is refused by the save naming the MMC, and the file stays as
// it was. A station number no port has, put in a cell that shows a station
// of the plan, comes back once saved, or the save refuses it naming the MMC.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "every/cell_change.h"
#include "every/coverage.h"
#include "every/page_writes.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"

namespace every_number_bound_test {

using namespace everysheet;

namespace {

const QList<ListedSheet> kBoundsComeBackOtherwise = {
    {714, "the save closes the list up: a number typed below an empty entry comes back on the "
          "row above"},
    {730, "the save closes the list up: a number typed below an empty entry comes back on the "
          "row above"},
    {219, "a split code stored as text that is no time (the fill's Hangul) shows as stored; a "
          "minute typed beside it makes a pair the save refuses, naming the hour cell that holds "
          "the text"},
    {512, "an entry is a pair saved whole: the day opens once the month is typed (and a pair "
          "stands once), so a month typed alone is refused as half of its entry"},
    {513, "an entry is a pair saved whole: the minute opens once the hour is typed, so an hour "
          "typed alone is refused as half of its entry"},
    {515, "an entry is five numbers saved whole: the numbers of a row typed without its last are "
          "refused as part of an entry"},
    {728, "the save closes the list up: a number typed below an empty entry comes back on the "
          "row above (the number column is free text, a station of the plan or not)"},
    {732, "the save closes the table up: a code typed below an entry without one comes back on "
          "the row above (the code column is free text, a station of the plan or not)"},
    {707, "the save closes the list up: a number typed below an empty row comes back on the row "
          "above"},
    {710, "the save closes the list up: a number typed below an empty entry comes back on the "
          "row above"},
};

// Sheets this check walked that showed no row from a stored record or a
// card in any fill of a run yet: the fills do not give them what their rows
// are built from.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

bool excepted(int mmc)
{
    return passedOver(kBoundsComeBackOtherwise, kNotYetMended, mmc);
}

// The rows of a column, and the cells of a sheet, whose ranges are looked
// up: enough to meet rows that differ from the first (a list of options),
// few enough to stay short.
constexpr int kRowsPerColumn = 3;
constexpr int kCellsPerSheet = 12;

// A number far past what any field holds.
const QString kFarBeyond = QStringLiteral("999999999999");

// Cells showing a station of the plan whose unknown numbers are tried, per
// sheet.
constexpr int kStationCellsPerSheet = 3;

// A station number as long as `like` that no port of the plan has.
QString unknownStation(const QStringList& stations, const QString& like)
{
    qint64 top = 1;
    for (qsizetype i = 0; i < like.size(); ++i)
        top *= 10;
    for (qint64 number = top - 1; number >= top / 10; --number)
        if (!stations.contains(QString::number(number)))
            return QString::number(number);
    return QString();
}

// A number cell and the range its save takes.
struct Bound
{
    int row;
    int col;
    qint64 low;
    qint64 high;
};

// What a cell takes: nothing (it cannot be edited), a word of its list
// (the offered-word check's), or what is typed (an editable list included).
enum class Entry
{
    None,
    Word,
    Typed
};

Entry entryOf(Grid& grid, int row, int col)
{
    GridInput input(grid);
    input.click(row, col);
    if (grid.Editable() == GridEditable::None)
        return Entry::None;
    input.doubleClick(row, col);
    const QString list = grid.ComboList();
    if (grid.isEditing())
        input.escape();
    return !list.isEmpty() && !list.startsWith(u'|') ? Entry::Word : Entry::Typed;
}

// The range a save's refusal of a number names: "... (0 to 254).".
std::optional<QPair<qint64, qint64>> rangeNamed(const QString& refusal)
{
    static const QRegularExpression range(QStringLiteral("\\((-?\\d+)\\D+?(-?\\d+)\\)\\.?$"));
    const QRegularExpressionMatch match = range.match(refusal);
    if (!match.hasMatch())
        return std::nullopt;
    return QPair<qint64, qint64>{match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

// The number a cell shows, as the sheet writes it (leading zeros, a unit).
std::optional<qint64> shownNumber(const QString& cell)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = leading.match(cell);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

// Puts a cell back as the sheet showed it, with the stored value behind it.
struct ShownCell
{
    ShownCell(Grid& grid, int row, int col)
        : text(grid.TextMatrix(row, col)), stored(grid.storedValue(row, col))
    {}
    void putBack(Grid& grid, int row, int col) const
    {
        if (stored)
            grid.setShownValue(row, col, text, *stored);
        else
            grid.setTextMatrix(row, col, text);
    }

    QString text;
    std::optional<QVariant> stored;
};

// What a list that closes up on save shows for a text typed at `cell`:
// the rows above it without an entry drop out, so it comes back on its own
// row or one above; the typed text where it shows there and was shown
// nowhere above before, else what the cell's own row shows.
QString closedUpAt(const Shown& reopened, const Shown& before, const Bound& cell,
                   const QString& typed)
{
    for (int row = 0; row <= cell.row; ++row)
        if (before.at(row, cell.col).trimmed() == typed)
            return reopened.at(cell.row, cell.col).trimmed();
    for (int row = cell.row; row >= 0; --row)
        if (reopened.at(row, cell.col).trimmed() == typed)
            return typed;
    return reopened.at(cell.row, cell.col).trimmed();
}

using FaultNote = std::function<void(int mmc, const QString& what)>;

// How a save's refusal quotes the text it refuses.
QString quoted(const QString& typed)
{
    return u'"' + typed + u'"';
}

// A save's refusal from where it names the cell.
QString refusalOf(const QString& said)
{
    const qsizetype where = said.indexOf(QStringLiteral("MMC "));
    return (where < 0 ? said : said.mid(where)).left(120);
}

// Whether a save's refusal is about a cell other than the one typed into:
// it quotes another text.
bool refusesAnotherCell(const QString& said, const QString& typed)
{
    static const QRegularExpression quotedText(QStringLiteral(": \"([^\"]*)\""));
    const QRegularExpressionMatch match = quotedText.match(said);
    return match.hasMatch() && match.captured(1) != typed;
}

} // namespace

class EveryNumberBoundTest : public QObject
{
    Q_OBJECT

private slots:
    void boundsComeBackAndBeyondIsRefused_data();
    void boundsComeBackAndBeyondIsRefused();
    void everySheetWalkedShowedStoredRows();

private:
    // Saves the sheet with `typed` in one cell, the rest as shown: the
    // save's messages, and whether a table changed (put back at once).
    QString saveWith(SheetWindow& window, const Bound& cell, const QString& typed, bool& wrote);
    // The number cells of the sheet and their ranges: a number far past
    // any field, put into each typed cell in turn, is refused by the save,
    // which names the cell's range.
    // `stationCells` takes the typed cells without a range that show a
    // station of the plan.
    QList<Bound> numberCells(SheetWindow& window, int mmc, const FaultNote& fault,
                             QList<Bound>& stationCells);

    Program m_program;
    QStringList m_stations;
    std::unique_ptr<WrittenTables> m_written;
};

QString EveryNumberBoundTest::saveWith(SheetWindow& window, const Bound& cell, const QString& typed,
                                       bool& wrote)
{
    Grid& grid = window.form().grdForm;
    const ShownCell shown(grid, cell.row, cell.col);
    grid.setTextMatrix(cell.row, cell.col, typed);
    m_program.takeMessages();
    window.ExcutetbrChildFunction(SheetWindow::Save);
    const QString said = m_program.takeMessages().join(u' ').simplified();
    wrote = false;
    for (const QString& table : m_written->take()) {
        if (m_written->unchanged(table))
            continue;
        wrote = true;
        m_written->restore(table);
    }
    shown.putBack(grid, cell.row, cell.col);
    return said;
}

QList<Bound> EveryNumberBoundTest::numberCells(SheetWindow& window, int mmc, const FaultNote& fault,
                                               QList<Bound>& stationCells)
{
    Grid& grid = window.form().grdForm;
    QList<QPoint> typed;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        if (grid.ColWidth(col) == 0)
            continue;
        int rows = 0;
        for (int row = grid.FixedRows(); row < grid.Rows() && rows < kRowsPerColumn; ++row) {
            if (grid.RowHeight(row) == 0)
                continue;
            ++rows;
            if (entryOf(grid, row, col) == Entry::Typed)
                typed << QPoint(col, row);
        }
    }
    QList<Bound> cells;
    for (const QPoint& at : std::as_const(typed)) {
        if (cells.size() == kCellsPerSheet)
            break;
        Bound cell{at.y(), at.x(), 0, 0};
        bool wrote = false;
        const QString shown = grid.TextMatrix(cell.row, cell.col).trimmed();
        const QString said = saveWith(window, cell, kFarBeyond, wrote);
        const auto range = rangeNamed(said);
        if (!range && m_stations.contains(shown) && stationCells.size() < kStationCellsPerSheet)
            stationCells << cell;
        if (refusesAnotherCell(said, kFarBeyond))
            fault(mmc, QStringLiteral("row %1 column %2: the save refused another cell \"%3\"")
                           .arg(cell.row)
                           .arg(cell.col)
                           .arg(refusalOf(said)));
        if (!range || !said.contains(quoted(kFarBeyond)))
            continue; // a text, or a number the save takes whole
        if (wrote)
            fault(mmc, QStringLiteral("row %1 column %2: refused \"%3\" but written")
                           .arg(cell.row)
                           .arg(cell.col)
                           .arg(refusalOf(said)));
        cell.low = range->first;
        cell.high = range->second;
        cells << cell;
    }
    return cells;
}

void EveryNumberBoundTest::boundsComeBackAndBeyondIsRefused_data()
{
    addKindAndFillRows(offeredFills());
}

void EveryNumberBoundTest::boundsComeBackAndBeyondIsRefused()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const QString full =
        useCopyOf(m_program, kind, Fill(fillIndex), QStringLiteral("bounds.wtq"), version);
    m_written = std::make_unique<WrittenTables>(m_program.state.gWorkDb, full);
    m_stations = stationsOfThePlan(m_program.state);
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, Fill(fillIndex), {&kNotReachedYet, &opensOnNoStoredRow()});

    FirstFaults faults;
    const FaultNote fault = [&faults](int mmc, const QString& what) {
        faults.note(mmc, what);
    };
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || excepted(mmc) || !isTheOnlyOneLookedAt(mmc))
            continue;
        SheetWindow* window = m_program.open(position);
        if (!window)
            continue;
        coverage.sawOpened(*window, mmc);
        QList<Bound> stationCells;
        const QList<Bound> cells = numberCells(*window, mmc, fault, stationCells);

        // A station number no port has, put in a cell that shows a station:
        // saved, it shows again when the sheet opens again; not saved, the
        // save refuses it naming the MMC and the number. Never dropped or
        // turned into another without a word.
        // A sheet that writes on every save writes what it holds besides
        // the cells (724 the plan in memory, which the edit changes).
        if (writesOnSomeSave(mmc))
            stationCells.clear();
        for (const Bound& cell : std::as_const(stationCells)) {
            Grid& grid = window->form().grdForm;
            const QString typed =
                unknownStation(m_stations, grid.TextMatrix(cell.row, cell.col).trimmed());
            if (typed.isEmpty())
                continue;
            const ShownCell shown(grid, cell.row, cell.col);
            const Shown before(grid);
            // The numbering plan takes a number into the plan it holds as
            // the number is typed (its save writes that plan): typed so.
            if (mmc == 724)
                typeInto(grid, cell.row, cell.col, typed);
            else
                grid.setTextMatrix(cell.row, cell.col, typed);
            m_program.takeMessages();
            window->ExcutetbrChildFunction(SheetWindow::Save);
            const QString said = m_program.takeMessages().join(u' ').simplified();
            QStringList written;
            for (const QString& table : m_written->take())
                if (!m_written->unchanged(table))
                    written << table;
            QString now;
            if (written.isEmpty()) {
                shown.putBack(grid, cell.row, cell.col);
            } else {
                m_program.workspace->CloseAllSheets();
                // The row of the cell's port, where the display sorts the
                // rows by the cell's column.
                if (SheetWindow* again = m_program.open(position)) {
                    const Grid& reopened = again->form().grdForm;
                    now = isListed({&kSavesCloseUp}, mmc)
                              ? closedUpAt(Shown(reopened), before, cell, typed)
                              : inRowOrderOf(Shown(reopened), before, reopened.FixedRows(), mmc,
                                             cell.col)
                                    .at(cell.row, cell.col)
                                    .trimmed();
                }
                m_program.workspace->CloseAllSheets();
                for (const QString& table : std::as_const(written))
                    m_written->restore(table);
                m_program.takeMessages();
                window = m_program.open(position);
                if (!window)
                    break;
            }
            const bool refused =
                said.contains(QStringLiteral("MMC %1").arg(mmc)) && said.contains(quoted(typed));
            if (written.isEmpty() ? !refused : now != typed)
                fault(mmc,
                      QStringLiteral("row %1 column %2: station %3, which no port has, %4")
                          .arg(cell.row)
                          .arg(cell.col)
                          .arg(typed, written.isEmpty()
                                          ? QStringLiteral("not saved, and the save said \"%1\"")
                                                .arg(refusalOf(said))
                                          : QStringLiteral("saved, shows \"%1\" again").arg(now)));
        }
        if (!window)
            continue;

        // One beyond either end: the save refuses it naming the MMC, the
        // row and the number, and writes nothing.
        for (const Bound& cell : cells) {
            for (const qint64 beyond : {cell.low - 1, cell.high + 1}) {
                const QString typed = QString::number(beyond);
                bool wrote = false;
                const QString said = saveWith(*window, cell, typed, wrote);
                if (wrote || !said.contains(QStringLiteral("MMC %1").arg(mmc)) ||
                    !said.contains(quoted(typed)))
                    fault(mmc, QStringLiteral("row %1 column %2: %3 %4 \"%5\"")
                                   .arg(cell.row)
                                   .arg(cell.col)
                                   .arg(typed,
                                        wrote ? QStringLiteral("written,")
                                              : QStringLiteral("refused as"),
                                        refusalOf(said)));
            }
        }

        // The smallest and the largest, every cell at once: saved, they
        // show again.
        for (const bool largest : {false, true}) {
            if (cells.isEmpty())
                break;
            window = m_program.open(position);
            if (!window)
                break;
            Grid& grid = window->form().grdForm;
            QList<Bound> typed;
            for (const Bound& cell : cells) {
                const QString number = QString::number(largest ? cell.high : cell.low);
                typeInto(grid, cell.row, cell.col, number);
                // A number the cell's other rules refuse here (a duplicate,
                // an order between cells) is not what this check is about.
                if (grid.TextMatrix(cell.row, cell.col).trimmed() == number)
                    typed << cell;
            }
            m_program.takeMessages();
            window->ExcutetbrChildFunction(SheetWindow::Save);
            for (const QString& message : m_program.takeMessages())
                fault(mmc,
                      QStringLiteral("%1 refused: %2")
                          .arg(largest ? QStringLiteral("largest") : QStringLiteral("smallest"),
                               refusalOf(message.simplified())));
            window = m_program.open(position);
            if (!window)
                break;
            Grid& shown = window->form().grdForm;
            for (const Bound& cell : std::as_const(typed)) {
                const qint64 expected = largest ? cell.high : cell.low;
                const QString now = shown.TextMatrix(cell.row, cell.col);
                if (shownNumber(now) != expected)
                    fault(mmc, QStringLiteral("row %1 column %2: saved %3, shows \"%4\"")
                                   .arg(cell.row)
                                   .arg(cell.col)
                                   .arg(expected)
                                   .arg(now));
            }
            m_program.takeMessages();
        }
        m_program.workspace->CloseAllSheets();
        // The next sheet starts from the stored file again.
        for (const QString& table : m_written->take())
            if (!m_written->unchanged(table))
                m_written->restore(table);
    }
    m_written.reset();
    m_written.reset();
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

// Over the run's fills every sheet the check walked showed a row built from
// a stored record or a card, or the check proved nothing of it.
void EveryNumberBoundTest::everySheetWalkedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet, &opensOnNoStoredRow()});
}

VARNIK_TEST_MAIN(EveryNumberBoundTest)
} // namespace every_number_bound_test

#include "every_number_bound_test.moc"
