// The comparison viewer on screen: both files' tables in their grids, a
// layout that keeps its smallest size, the arrows driven through the window's
// buttons and check boxes with their messages, and the close that lets the
// opener take the user again.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid_view.h"
#include "support/shell_fakes.h"
#include "table_viewer_fixture.h"
#include "transfer/table_viewer_window.h"

namespace table_viewer_window_test {

namespace {

constexpr int kUser = TableViewer::kUserSide;
constexpr int kWork = TableViewer::kWorkSide;

} // namespace

// Drives the real window over the same two files as the model's test. open() builds and shows a
// window for one message id, the tests work its buttons, boxes and keys, and the results are read
// from window->model() and from the message boxes the fake UI recorded. State, UI and window are
// new for each test; the files are shared, as they are only read.
class TableViewerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void opens_data();
    void opens();
    void layout_data();
    void layout();
    void arrows_data();
    void arrows();
    void foundCellComesIntoView();
    void closingTellsTheOpener();

private:
    TableViewerWindow* open(quint8 msgId);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
    ViewerFiles m_files;
    // Does not own the window. It turns null when the window deletes itself after a close, so
    // cleanup() then has nothing to delete.
    QPointer<TableViewerWindow> m_window;
};

void TableViewerWindowTest::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_files = makeViewerFiles(*m_dir);
}

void TableViewerWindowTest::cleanupTestCase()
{
    m_dir.reset();
}

void TableViewerWindowTest::init()
{
    m_state = std::make_unique<AppState>();
    m_ui = std::make_unique<FakeShellUi>();
    useViewerFiles(*m_state, m_files);
}

void TableViewerWindowTest::cleanup()
{
    // The window goes first, because it was given references to the UI and the state that are
    // dropped next.
    delete m_window;
    m_ui.reset();
    m_state.reset();
}

TableViewerWindow* TableViewerWindowTest::open(quint8 msgId)
{
    m_window = new TableViewerWindow(*m_state, *m_ui, msgId, m_files.user, m_files.work);
    m_window->show();
    // The tests measure cells and positions, so the window has to be on screen before they start.
    // A timeout only warns, and the test goes on to its own checks.
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("the viewer was not exposed");
    return m_window;
}

void TableViewerWindowTest::opens_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("userRows");
    QTest::addColumn<int>("workRows");

    // The counts include the header row: three records make 4 rows and four make 5.
    QTest::newRow("table in both files") << int(kSpeedDial) << "Table : 105" << 4 << 5;
    // A missing table leaves its side an empty grid, without rows or columns.
    QTest::newRow("table missing from the user's file") << int(kMissing) << "Table : 600" << 0 << 3;
}

void TableViewerWindowTest::opens()
{
    QFETCH(int, msgId);
    QFETCH(QString, caption);
    QFETCH(int, userRows);
    QFETCH(int, workRows);

    TableViewerWindow* window = open(quint8(msgId));
    QCOMPARE(window->objectName(), QStringLiteral("frmData"));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->fileName(kUser)->objectName(), QStringLiteral("txtFileName"));
    QCOMPARE(window->fileName(kWork)->objectName(), QStringLiteral("txtFileName2"));

    // Indexed by side, so the user's value has to stand first and the working copy's second.
    const int rows[2] = {userRows, workRows};
    const QString files[2] = {m_files.user, m_files.work};
    for (int side : {kUser, kWork}) {
        QCOMPARE(window->fileName(side)->text(), files[side]);
        QVERIFY(window->fileName(side)->isReadOnly());
        const Grid& grid = window->model().grid(side);
        QCOMPARE(grid.Rows(), rows[side]);
        // A grid without records has no cell (1, 1) to look at.
        if (rows[side] > 1) {
            QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
            QVERIFY(!window->gridView(side)->cellRect(1, 1).isEmpty());
        }
        QVERIFY(window->addedBox(side)->isChecked());
        QVERIFY(window->modifiedBox(side)->isChecked());
    }

    // Typing into a grid edits nothing.
    GridView* view = window->gridView(kWork);
    const QString before = window->model().grid(kWork).TextMatrix(1, 1);
    view->setFocus();
    // F2 and a typed digit would each open the editor of an editable grid, and Return would commit
    // the 9.
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClick(view, Qt::Key_9);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!view->editorWidget());
    QCOMPARE(window->model().grid(kWork).TextMatrix(1, 1), before);
}

void TableViewerWindowTest::layout_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("userGrid");
    QTest::addColumn<QRect>("workGrid");
    QTest::addColumn<int>("workArrowLeft"); // picUp1
    QTest::addColumn<int>("workSearchLeft");

    // Both sizes below 942 by 386 are raised to it. The second case is 200 wider and 100 taller
    // than that: each grid gains 100 in width, 313 to 413, so the right one moves from 472 to 572
    // and the gap of 7 between them stays. The right side's arrows and options move by the full
    // 200, 808 to 1008 and 792 to 992.
    QTest::newRow("smaller snaps back")
        << QSize(600, 200) << QSize(942, 386) << QRect(152, 32, 313, 321)
        << QRect(472, 32, 313, 321) << 808 << 792;
    // The grids share the extra width; the right side keeps its distance to
    // the right edge.
    QTest::newRow("wider and taller")
        << QSize(1142, 486) << QSize(1142, 486) << QRect(152, 32, 413, 421)
        << QRect(572, 32, 413, 421) << 1008 << 992;
}

void TableViewerWindowTest::layout()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, size);
    QFETCH(QRect, userGrid);
    QFETCH(QRect, workGrid);
    QFETCH(int, workArrowLeft);
    QFETCH(int, workSearchLeft);

    TableViewerWindow* window = open(kSpeedDial);
    window->resize(asked);
    // The size may settle only after events have run, so it is waited for; the positions below are
    // compared once and need the final layout.
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->gridView(kUser)->geometry(), userGrid);
    QCOMPARE(window->gridView(kWork)->geometry(), workGrid);
    // Each file name box keeps the left edge and the width of its grid, so it has to follow when
    // the grids grow.
    QCOMPARE(window->fileName(kUser)->x(), userGrid.x());
    QCOMPARE(window->fileName(kUser)->width(), userGrid.width());
    QCOMPARE(window->fileName(kWork)->x(), workGrid.x());
    QCOMPARE(window->fileName(kWork)->width(), workGrid.width());
    QCOMPARE(window->arrowButton(kWork, TableViewer::Arrow::Up)->x(), workArrowLeft);
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("frmSearch1"))->x(), workSearchLeft);
    // The left side's arrows and options do not move.
    QCOMPARE(window->arrowButton(kUser, TableViewer::Arrow::Up)->x(), 112);
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("frmSearch0"))->x(), 8);
}

void TableViewerWindowTest::arrows_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<TableViewer::Arrow>("arrow");
    QTest::addColumn<QPoint>("from"); // (column, row) of the working copy's grid
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("message");

    using A = TableViewer::Arrow;
    // Working copy marks: 0000/1112/1121/1111.
    QTest::newRow("found, Modified only") << int(kSpeedDial) << false << true << A::Right
                                          << QPoint(1, 1) << QPoint(4, 2) << QString();
    // Read as x for the column and y for the row: from row 3, column 1, up to row 1, column 4.
    QTest::newRow("found, Added only")
        << int(kSpeedDial) << true << false << A::Up << QPoint(1, 3) << QPoint(4, 1) << QString();
    QTest::newRow("no search option") << int(kSpeedDial) << false << false << A::Down
                                      << QPoint(1, 1) << QPoint(1, 1) << "Select Search Option";
    QTest::newRow("nothing further") << int(kSpeedDial) << true << true << A::Right << QPoint(4, 4)
                                     << QPoint(4, 4) << "Can't Find the Result";
    // With no rows on the other side there is nothing to search, and no box.
    QTest::newRow("table missing on one side")
        << int(kMissing) << true << true << A::Down << QPoint(1, 1) << QPoint(1, 1) << QString();
}

void TableViewerWindowTest::arrows()
{
    QFETCH(int, msgId);
    QFETCH(bool, added);
    QFETCH(bool, modified);
    QFETCH(TableViewer::Arrow, arrow);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, message);

    TableViewerWindow* window = open(quint8(msgId));
    // Set through the check boxes and not on the model, so the test also covers the way from a box
    // to the search.
    window->addedBox(kWork)->setChecked(added);
    window->modifiedBox(kWork)->setChecked(modified);
    // Taken by reference: Select has to move the window's own current cell, from which the button
    // searches, and the checks below read the same grid after the click.
    Grid& grid = window->model().grid(kWork);
    grid.Select(from.y(), from.x());

    window->arrowButton(kWork, arrow)->click();
    // A cell found and a table missing on one side both have to leave the list of boxes empty.
    QCOMPARE(m_ui->scripted.shown, message.isEmpty() ? QStringList() : QStringList{message});
    // Shown under the program's title.
    for (const QString& title : std::as_const(m_ui->scripted.titles))
        QVERIFY(title.isEmpty());
    QCOMPARE(grid.Row(), to.y());
    QCOMPARE(grid.Col(), to.x());
}

void TableViewerWindowTest::foundCellComesIntoView()
{
    // Only the last row of the long table differs.
    TableViewerWindow* window = open(kLong);
    GridView* view = window->gridView(kUser);
    // The row has to be out of view at first, or the last check would hold without any scrolling.
    QVERIFY(view->cellRect(kLongRows, 2).isEmpty());

    // The files agree up to row 59. In row 60 the second column holds 1 against 2, so Down from
    // the first cell has a single cell to find.
    window->arrowButton(kUser, TableViewer::Arrow::Down)->click();
    const Grid& grid = window->model().grid(kUser);
    QCOMPARE(grid.Row(), kLongRows);
    QCOMPARE(grid.Col(), 2);
    QVERIFY(m_ui->scripted.shown.isEmpty());
    QVERIFY(!view->cellRect(kLongRows, 2).isEmpty());
}

void TableViewerWindowTest::closingTellsTheOpener()
{
    TableViewerWindow* window = open(kSpeedDial);
    // The spy has to listen before the close, as it records only signals sent after it was made.
    QSignalSpy closed(window, &TableViewerWindow::closed);
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    // The window's deletion is a posted event and no event loop runs here, so it is delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

VARNIK_TEST_MAIN(TableViewerWindowTest)
} // namespace table_viewer_window_test
#include "table_viewer_window_test.moc"
