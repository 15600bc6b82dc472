// The report window on screen: one window for every report, centred again
// after Cancel, Print only with pages, the hourglass while Page Setup is
// open, and a report that cannot be read says so and shows nothing.

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "print/report_window.h"
#include "report_fixture.h"
#include "shell/shell_services.h"
#include "support/shell_fakes.h"

namespace report_window_test {

namespace {

// Hidden top-level windows are found as well, which lets a test reach a report window that exists
// but was not shown.
QList<ReportWindow*> reportWindows()
{
    QList<ReportWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ReportWindow*>(widget))
            windows << window;
    return windows;
}

// Uses the full screen geometry, not the area left by task bars, and integer halves: on a screen
// 1001 wide a window 600 wide starts 200 from the left edge. The tests compare positions exactly,
// so the rounding matters.
QPoint centred(const QWidget& window)
{
    const QRect area = window.screen()->geometry();
    return {area.x() + (area.width() - window.width()) / 2,
            area.y() + (area.height() - window.height()) / 2};
}

} // namespace

class ReportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneWindowForEveryReport();
    void cancelThenAReportCentresItAgain();
    void printOnlyWithPages();
    void hourglassWhilePageSetupIsOpen();
    void unreadableReportSaysSoAndShowsNothing();
    void closesWithItsFile();

private:
    std::unique_ptr<ReportFixture> m_fixture;
    std::unique_ptr<QWidget> m_main;
    // This object outlives a single test, unlike the fixture and main widget, so init() has to
    // empty its list of shown messages; one test counts them.
    FakeShellUi m_ui;
    ShellServices m_services;
};

void ReportWindowTest::init()
{
    m_fixture = std::make_unique<ReportFixture>(planRow(1, 1, QStringLiteral("201")) +
                                                recordOf(302, "1, 0"));
    m_main = std::make_unique<QWidget>();
    m_ui.scripted.shown.clear();
    // Starting from blank services drops the handlers of the previous test, which were installed
    // with a fixture that has since been destroyed.
    m_services = ShellServices();
    installReportWindow(m_services, m_fixture->state, m_ui, *m_fixture->info, m_main.get());
}

void ReportWindowTest::cleanup()
{
    // The main widget goes before the fixture because the report window was installed with both,
    // and holds on to state and info that the fixture owns.
    m_main.reset();
    m_fixture.reset();
}

void ReportWindowTest::oneWindowForEveryReport()
{
    m_services.ReportForEachMMC(104, 0, 0);
    QCOMPARE(reportWindows().size(), 1);
    ReportWindow* window = reportWindows().first();
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    m_services.ReportForEachMMC(302, 2, 5);
    // Comparing the pointer shows that the same window was reused, not that one window was swapped
    // for another.
    QCOMPARE(reportWindows(), QList<ReportWindow*>{window});
    QCOMPARE(window->model().document().header(), QStringLiteral("Group 2 -> Item 5"));
    // The record made in init() stores 0 for port 1, and the report shows it as 1.
    QCOMPARE(window->model().document().lines(), QStringList{QStringLiteral("( 201) 1      ")});
    QCOMPARE(window->previewWidget()->view()->zoom(), 98.0);
}

void ReportWindowTest::cancelThenAReportCentresItAgain()
{
    m_services.ReportForEachMMC(302, 2, 5);
    ReportWindow* window = reportWindows().first();
    QCOMPARE(window->pos(), centred(*window));
    // Moved while open, it stays where it was put for the next report.
    window->move(window->pos() + QPoint(40, 30));
    // Read back after the move, so that the later comparison uses the position the window really
    // took.
    const QPoint moved = window->pos();
    m_services.ReportForEachMMC(104, 0, 0);
    QCOMPARE(window->pos(), moved);

    window->cancelAction()->trigger();
    QVERIFY(!window->isVisible());
    m_services.ReportForEachMMC(302, 2, 5);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), centred(*window));
}

void ReportWindowTest::printOnlyWithPages()
{
    ReportWindow window(m_fixture->state, m_ui, *m_fixture->info);
    int printed = 0;
    // Stands in for the real printing and just counts calls, so the test needs no printer. The
    // count stays 0 until showReport() has given the window a document with pages.
    window.printDocument = [&printed](const preview::PreviewDoc&, QWidget*) -> Result<void> {
        ++printed;
        return {};
    };
    window.printAction()->trigger();
    QCOMPARE(printed, 0);
    window.showReport(302, 2, 5);
    window.printAction()->trigger();
    QCOMPARE(printed, 1);
}

void ReportWindowTest::hourglassWhilePageSetupIsOpen()
{
    ReportWindow window(m_fixture->state, m_ui, *m_fixture->info);
    Qt::CursorShape during = Qt::ArrowCursor;
    // The cursor has to be sampled inside the callback, since the window puts the arrow back
    // before trigger() returns. Returning false also checks that the arrow comes back when the
    // setup reports no success.
    window.pageSetup = [&window, &during](preview::PreviewDoc&, QPrinter&, QWidget*) {
        during = window.cursor().shape();
        return false;
    };
    window.pageSetupAction()->trigger();
    QCOMPARE(during, Qt::WaitCursor);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void ReportWindowTest::unreadableReportSaysSoAndShowsNothing()
{
    // Without its table the report cannot be read. The window still exists afterwards, so the last
    // check finds it and sees it hidden.
    QVERIFY(m_fixture->state.gWorkDb.dropTable(QStringLiteral("302")).ok());
    m_services.ReportForEachMMC(302, 2, 5);
    QCOMPARE(m_ui.scripted.shown.size(), 1);
    QVERIFY2(m_ui.scripted.shown.first().startsWith(QStringLiteral("Item 5 cannot read 302.")),
             qPrintable(m_ui.scripted.shown.first()));
    QVERIFY(!reportWindows().first()->isVisible());
}

// A report shows the file it was made from: it closes when the file changes.
void ReportWindowTest::closesWithItsFile()
{
    ReportWindow window(m_fixture->state, m_ui, *m_fixture->info);
    window.showReport(302, 2, 5);
    // Being registered in the table of file windows is what lets closeFileWindows() reach this
    // window; closing must also take it off that table.
    QVERIFY(m_ui.table.isOnFile(&window));
    m_ui.table.closeFileWindows();
    QVERIFY(!window.isVisible());
    QVERIFY(!m_ui.table.isOnFile(&window));
}

VARNIK_TEST_MAIN(ReportWindowTest)
} // namespace report_window_test
#include "report_window_test.moc"
