// The comparison viewer's model: records paired by their key fields or by
// position, columns by name, cells marked and painted, and the arrows that
// step through the marked cells.

#include <QtTest>

#include "support/test_main.h"

#include "shell/app_state.h"
#include "table_viewer_fixture.h"
#include "transfer/table_viewer.h"

namespace table_viewer_test {

namespace {

// The sides have to be 0 and 1, since arrows() reaches the opposite grid as 1 - side.
constexpr int kUser = TableViewer::kUserSide;
constexpr int kWork = TableViewer::kWorkSide;

// The marks of a side, one digit a cell, rows joined by '/'.
QString marksOf(const TableViewer& viewer, int side)
{
    // Row 0 holds the headers and column 0 the row numbers, so both loops start at 1, and a grid
    // without rows gives an empty string. In the expected strings 0 is Added, 1 is Same and 2 is
    // Modified: 1112 is a paired row that differs in its fourth cell.
    const Grid& g = viewer.grid(side);
    QStringList rows;
    for (int r = 1; r < g.Rows(); ++r) {
        QString row;
        for (int c = 1; c < g.Cols(); ++c)
            row += QString::number(int(viewer.markAt(side, r, c)));
        rows << row;
    }
    return rows.join(u'/');
}

// Maps a mark to its colour independently of the viewer, so that pairing() can hold the painted
// cells against markAt(). Same leaves the switch for the last return.
QColor colourOf(TableViewer::CellMark mark)
{
    switch (mark) {
    case TableViewer::Added:
        return TableViewer::kAddedColor;
    case TableViewer::Modified:
        return TableViewer::kModifiedColor;
    case TableViewer::Same:
        break;
    }
    return TableViewer::kSameColor;
}

} // namespace

// Tests the model without a window. The files are made once for the class, while init() gives each
// test a fresh AppState. Most tests get a viewer from loaded(), which fills and compares both
// grids, and then read its marks, colours and arrow outcomes. keyFields() needs no more than an
// MMC number, and missingTable() looks at the viewer before load() as well.
class TableViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keyFields_data();
    void keyFields();
    void pairing_data();
    void pairing();
    void missingTable();
    void arrows_data();
    void arrows();
    void noSearchOption();

private:
    TableViewer loaded(quint8 msgId);

    std::unique_ptr<QTemporaryDir> m_dir;
    ViewerFiles m_files;
    std::unique_ptr<AppState> m_state;
};

void TableViewerTest::initTestCase()
{
    // m_files holds only paths into this directory, so the directory has to last until the final
    // test is done.
    m_dir = std::make_unique<QTemporaryDir>();
    m_files = makeViewerFiles(*m_dir);
}

void TableViewerTest::cleanupTestCase()
{
    m_dir.reset();
}

void TableViewerTest::init()
{
    m_state = std::make_unique<AppState>();
    useViewerFiles(*m_state, m_files);
}

void TableViewerTest::cleanup()
{
    m_state.reset();
}

// Needs the state made by init(). The message id leads to the MMC whose number names the table, 1
// to table 105 for example. Each test gets its own viewer and may move cells and untick boxes
// freely.
TableViewer TableViewerTest::loaded(quint8 msgId)
{
    TableViewer viewer = TableViewer::forMessage(*m_state, msgId);
    viewer.load(*m_state, m_files.user, m_files.work);
    return viewer;
}

void TableViewerTest::keyFields_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("key");

    QTest::newRow("common key, any case") << 300 << "Port_No" << true;
    QTest::newRow("common key of every MMC") << 105 << "TENANT_NO" << true;
    QTest::newRow("the MMC's own key") << 105 << "spd_no" << true;
    // SPD_NO is a key of 105 but not of 106, so the name alone does not decide.
    QTest::newRow("another MMC's key") << 106 << "SPD_NO" << false;
    QTest::newRow("second of two keys") << 723 << "KEY_NO" << true;
    QTest::newRow("key of a shared list") << 718 << "ENTRY_NO" << true;
    QTest::newRow("ordinary field") << 105 << "tel" << false;
}

void TableViewerTest::keyFields()
{
    QFETCH(int, mmc);
    QFETCH(QString, name);
    QFETCH(bool, key);

    QCOMPARE(TableViewer(qint16(mmc)).IsKeyField(name), key);
}

void TableViewerTest::pairing_data()
{
    // The digits for the repeated keys follow from the rows of the other side. User rows (1, 5)
    // and (1, 6) both find working row (1, 6) first; the later one agrees, so that row ends as 11.
    // Working rows (1, 6) and (1, 9) both find user row (1, 5) and differ in v, so it ends as 12.
    // The second row of timer 1 is found by none and stays 00.
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("userMarks");
    QTest::addColumn<QString>("workMarks");

    // Paired by tenant and SPD_NO whatever the header case; the record only
    // in the working copy stays "Added" there.
    QTest::newRow("MMC 105 by its keys") << int(kSpeedDial) << "1112/1121/1111"
                                         << "0000/1112/1121/1111";
    // Row by row; the third user row has no partner, and the third column
    // is on one side only.
    // Every row pairs with the first row of the same key; the last pairing
    // of a row stands, and a row no one pairs with stays "Added".
    QTest::newRow("repeated keys, first match") << int(kTimers) << "12/00/11"
                                                << "11/00/11";
    // The second rows are (2, 2) and (2, 5), so only y is Modified. The last digit is 0 in each
    // row because "extra" and "other" have no namesake in the other file.
    QTest::newRow("no key fields, by position") << int(kNoKeys) << "110/120/000"
                                                << "110/120";
}

void TableViewerTest::pairing()
{
    QFETCH(int, msgId);
    QFETCH(QString, userMarks);
    QFETCH(QString, workMarks);

    TableViewer viewer = loaded(quint8(msgId));
    QCOMPARE(marksOf(viewer, kUser), userMarks);
    QCOMPARE(marksOf(viewer, kWork), workMarks);
    for (int side : {kUser, kWork}) {
        const Grid& g = viewer.grid(side);
        // One mark for each data cell: MMC 105 gives 3 * 4 = 12 for the user's file and 4 * 4 = 16
        // for the working copy.
        QCOMPARE(viewer.cellMarks(side).size(), (g.Rows() - 1) * (g.Cols() - 1));
        for (int r = 1; r < g.Rows(); ++r) {
            QCOMPARE(g.TextMatrix(r, 0), QString::number(r));
            for (int c = 1; c < g.Cols(); ++c)
                QCOMPARE(g.cellBackColorAt(r, c), colourOf(viewer.markAt(side, r, c)));
        }
        // load() leaves the first data cell current, which is where an arrow's search begins.
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 1);
        QVERIFY(viewer.addedChecked(side));
        QVERIFY(viewer.modifiedChecked(side));
    }
}

void TableViewerTest::missingTable()
{
    TableViewer viewer = TableViewer::forMessage(*m_state, kMissing);
    QCOMPARE(viewer.caption(), QStringLiteral("Table : 600"));
    // Asked directly, the fill reports the absent table by its return value; load() below goes on
    // and still fills the working copy.
    QCOMPARE(viewer.DispTableIntoGrid(*m_state, kUser, m_files.user), 3078);

    viewer.load(*m_state, m_files.user, m_files.work);
    QCOMPARE(viewer.grid(kUser).Rows(), 0);
    QCOMPARE(viewer.grid(kUser).Cols(), 0);
    const Grid& work = viewer.grid(kWork);
    QCOMPARE(work.Rows(), 3);
    QCOMPARE(work.TextMatrix(0, 1), QStringLiteral("x"));
    QCOMPARE(work.TextMatrix(2, 1), QStringLiteral("2"));
    // With one table absent nothing is compared, so the cells stay unmarked and unpainted instead
    // of turning Added.
    QVERIFY(viewer.cellMarks(kWork).isEmpty());
    QVERIFY(!work.cellBackColorAt(1, 1).isValid());
    for (int side : {kUser, kWork})
        for (auto arrow : {TableViewer::Arrow::Right, TableViewer::Arrow::Left,
                           TableViewer::Arrow::Down, TableViewer::Arrow::Up})
            QCOMPARE(viewer.arrow(side, arrow), TableViewer::ArrowOutcome::Nothing);
}

void TableViewerTest::arrows_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<TableViewer::Arrow>("arrow");
    QTest::addColumn<int>("toRow"); // 0: "Can't Find the Result", the cell stays
    QTest::addColumn<int>("toCol");

    using A = TableViewer::Arrow;
    // Working copy marks: 0000/1112/1121/1111. User file: 1112/1121/1111.
    QTest::newRow("right, both boxes") << kWork << 1 << 1 << true << true << A::Right << 1 << 2;
    // Right reads on row by row: past the rest of row 1 and three Same cells of row 2 to its
    // Modified name.
    QTest::newRow("right, Modified only") << kWork << 1 << 1 << false << true << A::Right << 2 << 4;
    // The start cell (3, 3) is itself Modified but does not count, and the search does not wrap
    // round to (2, 4).
    QTest::newRow("right, past the last hit")
        << kWork << 3 << 3 << false << true << A::Right << 0 << 0;
    QTest::newRow("right in the last cell")
        << kWork << 4 << 4 << true << true << A::Right << 0 << 0;
    QTest::newRow("left, Added only") << kWork << 3 << 3 << true << false << A::Left << 1 << 4;
    QTest::newRow("left in the first cell") << kWork << 1 << 1 << true << true << A::Left << 0 << 0;
    QTest::newRow("left skips the current cell")
        << kUser << 2 << 3 << true << true << A::Left << 1 << 4;
    QTest::newRow("down, Modified only") << kWork << 1 << 1 << false << true << A::Down << 2 << 4;
    // Down starts at column 1 of the next row, not below the current cell: column 4 has no further
    // mark under (1, 4), yet (2, 3) is found.
    QTest::newRow("down from the next row's start")
        << kUser << 1 << 4 << false << true << A::Down << 2 << 3;
    QTest::newRow("down in the last row") << kWork << 4 << 1 << true << true << A::Down << 0 << 0;
    QTest::newRow("up, Modified only") << kWork << 4 << 4 << false << true << A::Up << 3 << 3;
    // Up reads backwards from the end of the row above, so it meets column 4 first among the Added
    // cells of row 1.
    QTest::newRow("up, Added only") << kWork << 3 << 1 << true << false << A::Up << 1 << 4;
    QTest::newRow("up in row 1") << kWork << 1 << 4 << true << true << A::Up << 0 << 0;
    QTest::newRow("no Added cell on a side")
        << kUser << 1 << 1 << true << false << A::Right << 0 << 0;
}

void TableViewerTest::arrows()
{
    QFETCH(int, side);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, added);
    QFETCH(bool, modified);
    QFETCH(TableViewer::Arrow, arrow);
    QFETCH(int, toRow);
    QFETCH(int, toCol);

    TableViewer viewer = loaded(kSpeedDial);
    viewer.setAddedChecked(side, added);
    viewer.setModifiedChecked(side, modified);
    viewer.grid(side).Select(row, col);

    const auto outcome = viewer.arrow(side, arrow);
    // Row 0 is the header row and can't be a hit, which leaves it free to mean that nothing is
    // found.
    if (toRow == 0) {
        QCOMPARE(outcome, TableViewer::ArrowOutcome::NotFound);
        QCOMPARE(TableViewer::messageOf(outcome), QStringLiteral("Can't Find the Result"));
        QCOMPARE(viewer.grid(side).Row(), row);
        QCOMPARE(viewer.grid(side).Col(), col);
    } else {
        QCOMPARE(outcome, TableViewer::ArrowOutcome::Moved);
        QVERIFY(TableViewer::messageOf(outcome).isEmpty());
        QCOMPARE(viewer.grid(side).Row(), toRow);
        QCOMPARE(viewer.grid(side).Col(), toCol);
    }
    // The other side's grid does not move.
    QCOMPARE(viewer.grid(1 - side).Row(), 1);
    QCOMPARE(viewer.grid(1 - side).Col(), 1);
}

void TableViewerTest::noSearchOption()
{
    TableViewer viewer = loaded(kSpeedDial);
    viewer.setAddedChecked(kWork, false);
    viewer.setModifiedChecked(kWork, false);
    for (auto arrow : {TableViewer::Arrow::Right, TableViewer::Arrow::Left,
                       TableViewer::Arrow::Down, TableViewer::Arrow::Up}) {
        const auto outcome = viewer.arrow(kWork, arrow);
        QCOMPARE(outcome, TableViewer::ArrowOutcome::NoSearchOption);
        QCOMPARE(TableViewer::messageOf(outcome), QStringLiteral("Select Search Option"));
    }
    // Each side has its own boxes: with the working copy's cleared, the user's side still moves
    // from (1, 1) to the Modified name in column 4.
    QCOMPARE(viewer.arrow(kUser, TableViewer::Arrow::Right), TableViewer::ArrowOutcome::Moved);
    QCOMPARE(viewer.grid(kUser).Col(), 4);
}

VARNIK_TEST_GUILESS_MAIN(TableViewerTest)
} // namespace table_viewer_test
#include "table_viewer_test.moc"
