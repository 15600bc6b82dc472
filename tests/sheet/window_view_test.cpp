#include <QtTest>

#include <QComboBox>
#include <QMdiArea>
#include <QToolBar>

#include "platform/grid/grid_view.h"
#include "platform/settings/registry_store.h"
#include "sheet/sheet_window_view.h"
#include "sheet/sheet_workspace_view.h"
#include "shell/main_window.h"
#include "window_harness.h"

// The sheet windows inside the main window, offscreen.
class WindowViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sheetOpensInsideTheMainWindow();
    void windowKeysReachTheSheetFromAnyControl();
    void titleBarCloseAsksLikeTheCloseCommand();
    void mainWindowClosingAllSheetsClosesTheModels();

private:
    SheetWindowView* openSheet(int position);

    std::unique_ptr<WindowHarness> m_h;
    std::unique_ptr<RegistryStore> m_store;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SheetWorkspaceView> m_views;
};

void WindowViewTest::init()
{
    m_h = std::make_unique<WindowHarness>(layoutRow(100, 5) +
                                          layoutRow(101, 5, 4, QStringLiteral("11")));
    m_h->registerFamily(SheetFamilyId::Mmc100);
    m_h->setList({mmcItem(100), mmcItem(101)});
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

QTEST_MAIN(WindowViewTest)
#include "window_view_test.moc"
