#include <QtTest>

#include "support/test_main.h"

#include <QComboBox>
#include <QMdiArea>
#include <QPointer>
#include <QToolBar>
#include <QWheelEvent>

#include "platform/grid/grid_view.h"
#include "platform/settings/registry_store.h"
#include "sheet/sheet_window_view.h"
#include "sheet/sheet_workspace_view.h"
#include "shell/main_window.h"
#include "window_harness.h"

namespace window_view_test {

// The sheet windows inside the main window, offscreen.
class WindowViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sheetOpensInsideTheMainWindow();
    void sheetBuiltWhileTheWindowIsDisabledStaysInFront();
    void windowKeysReachTheSheetFromAnyControl();
    void titleBarCloseAsksLikeTheCloseCommand();
    void mainWindowClosingAllSheetsClosesTheModels();
    void saveThatGoesOffLineClosesItsOwnWindow_data();
    void saveThatGoesOffLineClosesItsOwnWindow();
    void wheelOverASheetMovesItsGrid_data();
    void wheelOverASheetMovesItsGrid();

private:
    SheetWindowView* openSheet(int position);

    std::unique_ptr<WindowHarness> m_h;
    std::unique_ptr<RegistryStore> m_store;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SheetWorkspaceView> m_views;
};

void WindowViewTest::init()
{
    // 811, 812 and 830 are the sheets whose on-line save ends the link.
    m_h = std::make_unique<WindowHarness>(
        layoutRow(100, 5) + layoutRow(101, 5, 4, QStringLiteral("11")) + layoutRow(102, 40) +
        layoutRow(811, 2) + layoutRow(812, 2) + layoutRow(830, 5) + treeRow(811, 212) +
        treeRow(812, 213) + treeRow(830, 83));
    m_h->registerFamily(SheetFamilyId::Mmc100);
    m_h->registerFamily(SheetFamilyRegistry::familyOf(811, SheetFamilyRegistry::Side::Display));
    m_h->registerFamily(SheetFamilyRegistry::familyOf(811, SheetFamilyRegistry::Side::Save));
    m_h->setList(
        {mmcItem(100), mmcItem(101), mmcItem(102), mmcItem(811), mmcItem(812), mmcItem(830)});
    m_store = std::make_unique<RegistryStore>(m_h->dir.filePath(QStringLiteral("config")));
    m_window =
        std::make_unique<MainWindow>(m_h->state, *m_store, m_h->shell.services, m_h->ui.scripted);
    m_views = std::make_unique<SheetWorkspaceView>(*m_h->workspace, *m_window, m_h->shell.services,
                                                   m_h->services);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowViewTest::cleanup()
{
    m_views.reset();
    m_window.reset();
    m_h.reset();
}

SheetWindowView* WindowViewTest::openSheet(int position)
{
    m_h->state.gSelectedItem = QString::number(position);
    m_h->shell.services.OpenMmcSheet();
    QCoreApplication::processEvents();
    return qobject_cast<SheetWindowView*>(m_window->workspace()->activeSubWindow());
}

void WindowViewTest::sheetOpensInsideTheMainWindow()
{
    SheetWindowView* view = openSheet(1);
    QVERIFY(view);
    QCOMPARE(&view->model(), m_h->workspace->activeWindow());
    QCOMPARE(view->windowTitle(), view->model().form().caption);
    auto* grid = view->findChild<GridView*>(QStringLiteral("grdForm"));
    QVERIFY(grid && grid->isVisible());
    QVERIFY(!view->findChild<GridView*>(QStringLiteral("grdToll"))->isVisible());
    QVERIFY(view->findChild<QComboBox*>(QStringLiteral("cboTenant"))->isVisible());
    QVERIFY(view->findChild<QComboBox*>(QStringLiteral("cboGroup"))->isVisible());
    const auto actions = view->findChild<QToolBar*>(QStringLiteral("tbrChild"))->actions();
    int buttons = 0;
    for (QAction* action : actions)
        buttons += action->isSeparator() ? 0 : 1;
    QCOMPARE(buttons, 12);

    // A second sheet is another window; the first stays.
    openSheet(0);
    QCOMPARE(m_window->workspace()->subWindowList().size(), 2);
    QCOMPARE(m_h->workspace->activeWindow()->mmc(), 100);
}

// The wait window disables the main window while a sheet is built, and a
// disabled sub-window cannot become active. The window manager's next
// activation of the main window must not bring the previous sheet back over
// the new one, where the user's first double click would land.
void WindowViewTest::sheetBuiltWhileTheWindowIsDisabledStaysInFront()
{
    SheetWindowView* first = openSheet(0);
    first->findChild<GridView*>(QStringLiteral("grdForm"))->setFocus();
    m_window->setEnabled(false);
    m_h->state.gSelectedItem = QStringLiteral("1");
    m_h->shell.services.OpenMmcSheet();
    m_window->setEnabled(true);
    QCoreApplication::processEvents();

    QApplication::setActiveWindow(nullptr); // another program takes the focus
    QApplication::setActiveWindow(m_window.get());
    QCoreApplication::processEvents();
    auto* shown = qobject_cast<SheetWindowView*>(m_window->workspace()->activeSubWindow());
    QVERIFY(shown && shown != first);
    QCOMPARE(shown->model().mmc(), 101);
    QCOMPARE(m_h->workspace->activeWindow(), &shown->model());
    // The user's click reaches the sheet on screen.
    auto* grid = shown->findChild<GridView*>(QStringLiteral("grdForm"));
    QVERIFY(shown->isAncestorOf(QApplication::widgetAt(grid->mapToGlobal(QPoint(5, 5)))));
}

void WindowViewTest::windowKeysReachTheSheetFromAnyControl()
{
    SheetWindowView* view = openSheet(1);
    view->model().edit().gSheetChanged = true;
    auto* group = view->findChild<QComboBox*>(QStringLiteral("cboGroup"));
    QTest::keyClick(group, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(m_h->take().contains(QStringLiteral("save 101 0 0")));
    QVERIFY(!view->model().edit().gSheetChanged);
}

void WindowViewTest::titleBarCloseAsksLikeTheCloseCommand()
{
    SheetWindowView* view = openSheet(0);
    view->model().edit().gSheetChanged = true;
    m_h->ui.scripted.answers.enqueue(UserMessages::Answer::No);
    view->close();
    QTRY_COMPARE(m_h->workspace->count(), 0);
    QCOMPARE(m_h->messages(), QStringList{text(2010)});
    QTRY_COMPARE(m_window->workspace()->subWindowList().size(), 0);
}

void WindowViewTest::mainWindowClosingAllSheetsClosesTheModels()
{
    openSheet(0);
    openSheet(1);
    m_window->CloseAllSheets();
    QCOMPARE(m_h->workspace->count(), 0);
    QCOMPARE(m_h->messages(), QStringList()); // closing all asks nothing
    openSheet(0);
    QCOMPARE(m_h->workspace->count(), 1);
}

void WindowViewTest::saveThatGoesOffLineClosesItsOwnWindow_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("upload");
    QTest::addColumn<QStringList>("told");
    // The system always drops the link after 811 and 812: the save says so
    // before it sends. 830 asked in its own save whether to drop it.
    QTest::newRow("811") << 3 << QStringLiteral("upload 212 241")
                         << QStringList{text(9700), text(9701)};
    QTest::newRow("812") << 4 << QStringLiteral("upload 213 241")
                         << QStringList{text(9700), text(9701)};
    QTest::newRow("830, told to drop the link")
        << 5 << QStringLiteral("upload 83 241") << QStringList{text(9701)};
}

// Going off-line closes every sheet, the one whose Save button is still
// being handled among them: it is deleted once that has returned, and its
// model outlives it, even when another sheet opens first. The technician
// hears that the program is off-line, and why.
void WindowViewTest::saveThatGoesOffLineClosesItsOwnWindow()
{
    QFETCH(int, position);
    QFETCH(QString, upload);
    QFETCH(QStringList, told);
    m_h->shell.services.GoOffLine = [this] {
        m_h->state.gOnLine = false;
        m_window->CloseAllSheets();
    };
    openSheet(0);
    SheetWindowView* view = openSheet(position);
    QVERIFY(view);
    QPointer<SheetWindowView> saved(view);
    m_h->state.gOnLine = true;
    m_h->state.gDropLinkAfterSave = true;
    view->model().edit().gSheetChanged = true;
    m_h->take();
    m_h->messages();

    QAction* save = view->findChild<QToolBar*>(QStringLiteral("tbrChild"))->actions().first();
    QCOMPARE(save->toolTip(), text(170));
    save->trigger();

    QVERIFY(m_h->take().contains(upload));
    QVERIFY(!m_h->state.gOnLine);
    QCOMPARE(m_h->messages(), told);
    QCOMPARE(m_h->workspace->count(), 0);
    QCOMPARE(m_window->workspace()->subWindowList().size(), 0);
    // Off-line another sheet opens before the event loop has run.
    m_h->state.gSelectedItem = QStringLiteral("1");
    m_h->shell.services.OpenMmcSheet();
    QCOMPARE(m_h->workspace->count(), 1);
    QTRY_VERIFY(!saved);
    QCOMPARE(m_window->workspace()->subWindowList().size(), 1);
}

namespace {

// A wheel turn as the window system delivers it to a widget.
bool turnWheel(QWidget* widget, int delta)
{
    QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, true);
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

} // namespace

void WindowViewTest::wheelOverASheetMovesItsGrid_data()
{
    QTest::addColumn<bool>("forwarding");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("row");
    QTest::newRow("a notch down") << true << QList<int>{-120} << 11;
    QTest::newRow("two notches down") << true << QList<int>{-120, -120} << 21;
    QTest::newRow("a fast turn moves once") << true << QList<int>{-360} << 11;
    QTest::newRow("up stops at the fixed rows") << true << QList<int>{-120, 120, 120} << 1;
    QTest::newRow("MOUSE_NO") << false << QList<int>{-120} << 1;
}

void WindowViewTest::wheelOverASheetMovesItsGrid()
{
    QFETCH(bool, forwarding);
    QFETCH(QList<int>, turns);
    QFETCH(int, row);
    m_views->setMouseWheelForwarding(forwarding);
    SheetWindowView* view = openSheet(2);
    Grid& grid = view->model().form().grdForm;
    grid.Select(1, 1);
    // The grids leave the wheel to their window.
    auto* gridView = view->findChild<GridView*>(QStringLiteral("grdForm"));
    QVERIFY(!turnWheel(gridView->viewport(), -120));
    QCOMPARE(grid.Row(), 1);
    for (int delta : turns)
        turnWheel(view, delta);
    QCOMPARE(grid.Row(), row);
}

VARNIK_TEST_MAIN(WindowViewTest)
} // namespace window_view_test
#include "window_view_test.moc"
