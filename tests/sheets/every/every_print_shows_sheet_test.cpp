// Every sheet with a print to file, on files full of stored data: each
// value the sheet shows for a tenant and group stands in the sheet's
// section of the print, in the words the sheet shows, and a sheet that
// shows rows never prints that there is no data.

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/print_leaves_out.h"
#include "every/sheet_walk.h"
#include "shell/lookups.h"

namespace every_print_shows_sheet_test {

using namespace everysheet;

namespace {

const QList<ListedSheet> kPrintsOtherwise = {
    {8351, "the print has the fifteen lines of fields 0 to 19 whatever the version, not the pages "
           "the sheet shows"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

// Sheets whose print keys a row by the station number in tenant 1 of the
// port in its column 0: a row whose port has none there takes no place in
// the print, on any page. Each with the reason.
const QList<ListedSheet> kPrintsNumberedPortsOnly = {
    {427, "a pair prints as its ports' tenant-1 numbers with its kind: a pair whose first port "
          "has no number there gives no entry"},
};

// Whether the print of `mmc` leaves row `row` of its grid out, by the
// number of the row's port.
bool rowLeftOut(dao::Database& db, const Grid& grid, int mmc, int row)
{
    if (!isListed({&kPrintsNumberedPortsOnly}, mmc))
        return false;
    auto number = db.scalar(QStringLiteral("SELECT tenant1_no FROM \"724\" WHERE port_no = ?"),
                            {grid.TextMatrix(row, 0).trimmed().toInt()});
    return !number || number->isNull() || number->toString().trimmed().isEmpty();
}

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

// The first value a sheet shows in a cell its print is meant to hold, said;
// empty when it shows none. Rows of blank cells (entries not held) are not
// rows the print owes.
QString firstPrintedValue(dao::Database& db, const Grid& grid, int mmc)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.RowHeight(row) == 0 || rowLeftOut(db, grid, mmc, row))
            continue;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            if (grid.ColWidth(col) != 0 && printedByItsSheet(grid, mmc, row, col) &&
                !grid.TextMatrix(row, col).trimmed().isEmpty())
                return QStringLiteral("row %1 column %2 \"%3\"")
                    .arg(row)
                    .arg(col)
                    .arg(grid.TextMatrix(row, col).trimmed());
    }
    return {};
}

} // namespace

class EveryPrintShowsSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void printShowsWhatTheSheetShows_data();
    void printShowsWhatTheSheetShows();
    void everySheetPrintedShowedStoredRows();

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
    const QString noData = GetLangText(m_program.state, kNoDataText);

    FirstFaults faults;
    auto fault = [&faults](const SheetAt& at, const QString& what) {
        faults.note(QString::number(at.mmc), at.name(), what);
    };
    QHash<int, QString> sections;
    // The sheets whose print the walk compares with what they show.
    auto walked = [&](int mmc) {
        return m_program.workspace->registry().printFileCase(mmc) && !excepted(mmc);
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
                sections.insert(shown, printedSection(m_program, shown, window.form().caption));
            const QString& section = sections[shown];
            const Grid& grid = window.form().grdForm;
            // A sheet that says there is no data may print it; one that
            // shows a value prints it.
            if (section.contains(noData) && !shows(grid, noData) &&
                !isListed({&kPrintsNoDataOfOtherGroups}, shown))
                if (const QString value = firstPrintedValue(m_program.state.gWorkDb, grid, shown);
                    !value.isEmpty())
                    fault(at, QStringLiteral("prints \"%1\" while it shows %2").arg(noData, value));
            for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
                if (grid.RowHeight(row) == 0 ||
                    rowLeftOut(m_program.state.gWorkDb, grid, shown, row))
                    continue;
                for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                    if (grid.ColWidth(col) == 0 || !printedByItsSheet(grid, shown, row, col))
                        continue;
                    // What the print's code page can carry of it.
                    const QString text = asPrinted(grid.TextMatrix(row, col).trimmed());
                    if (!text.isEmpty() && !section.contains(text))
                        fault(at, QStringLiteral("row %1 column %2 shows \"%3\", not printed")
                                      .arg(row)
                                      .arg(col)
                                      .arg(text));
                }
            }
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

VARNIK_TEST_MAIN(EveryPrintShowsSheetTest)
} // namespace every_print_shows_sheet_test
#include "every_print_shows_sheet_test.moc"
