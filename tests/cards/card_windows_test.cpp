// The card windows on screen, over the main window: the comparison with its
// caption, its two grids under their merged two-row headings and its
// buttons; the viewer through its entry point, with its cabinets, slot
// buttons, port list, Escape and going off-line.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "card_windows_fixture.h"
#include "cards/card_compare_window.h"
#include "cards/card_viewer_window.h"
#include "cards/card_windows.h"
#include "files/passcode_services.h"
#include "platform/grid/grid_view.h"

namespace card_windows_test {

namespace {

QStringList headingRow(const Grid& grid, int row)
{
    return {grid.TextMatrix(row, 0), grid.TextMatrix(row, 1), grid.TextMatrix(row, 2)};
}

// Runs `step` on the viewer once its modal loop is running; a step that
// fails half-way still ends the loop.
void onViewer(std::function<void(CardViewerWindow&)> step)
{
    // A single shot of 0 ms fires only when an event loop runs. The tests call onViewer first and
    // showCardViewer() after it, which blocks in the viewer's modal loop, and that loop then runs
    // the step. The step is moved into the lambda because onViewer has returned by then.
    QTimer::singleShot(0, [step = std::move(step)] {
        // The cast leaves the pointer null when no modal widget is up or when it is of another
        // class.
        QPointer<CardViewerWindow> viewer =
            qobject_cast<CardViewerWindow*>(QApplication::activeModalWidget());
        // Closing a foreign modal widget lets the blocked call return, so the test fails on its
        // `seen` flag and does not hang.
        if (!viewer) {
            qWarning("no card viewer is up");
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        // A failing QVERIFY in the step returns from the step alone, so the lines below still run.
        step(*viewer);
        // The step may have closed or even destroyed the viewer itself, by Escape or through the
        // window table, so the QPointer is asked before the widget is.
        if (viewer && viewer->isVisible())
            viewer->reject();
    });
}

} // namespace

class CardWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void comparisonOpensOverTheMainWindow();
    void viewerOpensOverTheMainWindow_data();
    void viewerOpensOverTheMainWindow();
    void viewerSlotClick();
    void goingOffLineClosesTheViewer();

private:
    // The parent of the windows under test, built anew for each test so that no child window is
    // carried into the next one.
    std::unique_ptr<QMainWindow> m_main;
};

void CardWindowsTest::init()
{
    m_main = std::make_unique<QMainWindow>();
    m_main->resize(800, 600);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

// UploadPair points VARNIK_DATA_DIR at its own directory, which the next test must not inherit.
void CardWindowsTest::cleanup()
{
    m_main.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

void CardWindowsTest::comparisonOpensOverTheMainWindow()
{
    // The file's rows come first, the system's second. The file has card 10 (SLI8) and device 7
    // (SLT), the system card 11 (TRK4) and device 40 (KEYSET), so slot 0 and port 4 both differ
    // and the window has one row to show in each grid.
    UploadPair pair(1, slotRecord(0, 0, 10) + portRecord(4, 7),
                    slotRecord(0, 0, 11) + portRecord(4, 40));
    // A QPointer, because the window is expected to delete itself after closing; the end of the
    // test waits for it to turn null.
    QPointer<CardCompareWindow> window =
        showCardCompare(*pair.context, pair.services, ProgramPaths::workDbPath(),
                        pair.backToWorkingCopy, m_main.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QCOMPARE(window->parentWidget(), m_main.get());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->objectName(), QStringLiteral("frmCompare"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Card Configuration Check"));

    CardCompare& model = window->model();
    // Merged headings are stored as repeated texts: "Card" stands in both side columns of row 0,
    // and "Position" in both heading rows of column 0.
    QCOMPARE(headingRow(model.cardGrid(), 0), (QStringList{"Position", "Card", "Card"}));
    QCOMPARE(headingRow(model.cardGrid(), 1), (QStringList{"Position", "System", "File"}));
    QCOMPARE(headingRow(model.portGrid(), 0), (QStringList{"PORT", "Device", "Device"}));
    QCOMPARE(headingRow(model.portGrid(), 1), (QStringList{"PORT", "System", "File"}));
    // Row 2 is the first body row. Cabinet 0, slot 0 is shown as C1 - S1, while port 4 keeps its
    // stored number.
    QCOMPARE(headingRow(model.cardGrid(), 2), (QStringList{"C1 - S1", "TRK4", "SLI8"}));
    QCOMPARE(headingRow(model.portGrid(), 2), (QStringList{"4", "KEYSET", "SLT"}));

    // On screen the side's word spans both sides and the key both heading rows.
    for (GridView* view : {window->cardView(), window->portView()}) {
        QVERIFY(view->isVisible());
        // For a merged cell cellRect() gives the whole merged area, so two cells drawn as one
        // report the same rectangle.
        const QRect side = view->cellRect(0, 1);
        QVERIFY(!side.isEmpty());
        QCOMPARE(view->cellRect(0, 2), side);
        // The centre of each lower heading lies under the spanning word, so the word really covers
        // both the System and the File column.
        QVERIFY(side.contains(view->cellRect(1, 1).center().x(), side.center().y()));
        QVERIFY(side.contains(view->cellRect(1, 2).center().x(), side.center().y()));
        const QRect key = view->cellRect(0, 0);
        QCOMPARE(view->cellRect(1, 0), key);
        QVERIFY(key.bottom() >= view->cellRect(1, 1).bottom());
        // The lower headings have different texts and must stay two cells.
        QVERIFY(view->cellRect(1, 1) != view->cellRect(1, 2));
        QVERIFY(!view->cellRect(2, 1).isEmpty());
    }

    const QStringList warning{"Check the cards before uploading.",
                              "The cards or ports of the system differ from the file's.",
                              "The upload writes the file's configuration to the system.",
                              "OK goes on to the upload; Close stops it."};
    // The list above needs at least kWarningLines entries, as at() does not allow an index past
    // the end.
    for (int line = 0; line < CardCompare::kWarningLines; ++line) {
        QVERIFY(window->warningLine(line)->isVisible());
        QCOMPARE(window->warningLine(line)->text(), warning.at(line));
    }
    QCOMPARE(window->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(window->closeButton()->text(), QStringLiteral("Close"));
    QVERIFY(window->okButton()->isVisible() && window->okButton()->isEnabled());
    QVERIFY(window->closeButton()->isVisible() && window->closeButton()->isEnabled());
    QCOMPARE(pair.ui.table.isOpen(CardCompare::kDialogIndex), true);
    // It compares the open file's cards: it closes when the file changes.
    QVERIFY(pair.ui.table.isOnFile(window.data()));
    // The window goes away through the event loop, so its end is waited for, while its mark in the
    // table is checked after that.
    pair.ui.table.closeFileWindows();
    QTRY_VERIFY(!window);
    QVERIFY(!pair.ui.table.isOpen(CardCompare::kDialogIndex));
}

void CardWindowsTest::viewerOpensOverTheMainWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("threeCabinets");
    QTest::newRow("kind 1: one cabinet, narrowed") << 1 << false;
    QTest::newRow("kind 5: three cabinets") << 5 << true;
}

void CardWindowsTest::viewerOpensOverTheMainWindow()
{
    QFETCH(int, kind);
    QFETCH(bool, threeCabinets);

    // Card 10 sits in cabinet 0, slot 0, and port 0 with device 7 lies at place 0 of that same
    // slot.
    CardWindowFile file(kind, slotRecord(0, 0, 10) + portRecord(0, 7));
    ShellServices services;
    PasscodeServices passcode;
    installCardWindows(services, passcode, file.state, file.ui, *file.info, m_main.get());
    QVERIFY(passcode.showCardCompare);

    // Shows that the step ran at all; without it a viewer that never came up would pass unnoticed.
    bool seen = false;
    // Capturing by reference is sound here because showCardViewer() does not return before the
    // viewer has closed, so the locals are still alive.
    onViewer([&](CardViewerWindow& viewer) {
        seen = true;
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.parentWidget(), m_main.get());
        QVERIFY(viewer.isModal());
        QCOMPARE(viewer.objectName(), QStringLiteral("frmCard"));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Card Configuration"));
        QVERIFY(file.ui.table.isOpen(CardViewer::kDialogIndex));
        QVERIFY(viewer.cabinet(4)->isVisible());
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("Label2_2"))->text(),
                 QStringLiteral("SLOT"));
        // Label3_9 reads 10, one more than its index. The Label2 numbers do not follow the
        // cabinets: Label2_3 heads Cabinet 1 and Label2_1 heads Cabinet 3.
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("Label3_9"))->text(),
                 QStringLiteral("10"));
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("Label2_3"))->text(),
                 QStringLiteral("Cabinet 1"));
        QVERIFY(viewer.cabinet(0)->isVisible());
        QCOMPARE(viewer.cabinet(1)->isVisible(), threeCabinets);
        QCOMPARE(viewer.cabinet(2)->isVisible(), threeCabinets);
        if (threeCabinets)
            QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("Label2_1"))->text(),
                     QStringLiteral("Cabinet 3"));
        // The port list follows the cabinets shown, inside the window.
        QVERIFY(viewer.portList()->isVisible());
        QVERIFY(viewer.portList()->geometry().right() < viewer.width());
        // With three cabinets the rightmost is index 2, otherwise index 0; the port list must
        // start to the right of it.
        const QWidget* lastCabinet = viewer.cabinet(threeCabinets ? 2 : 0);
        QVERIFY(viewer.portList()->x() > lastCabinet->geometry().right());
        QCOMPARE(viewer.width() < 450, !threeCabinets);

        // Slot 0 has a card record, so its button is named and enabled. Slot 1 has none and stays
        // disabled.
        QCOMPARE(viewer.slotButton(0)->text(), QStringLiteral("SLI8"));
        QVERIFY(viewer.slotButton(0)->isEnabled());
        QVERIFY(!viewer.slotButton(1)->isEnabled());
        // Button 9 is named and enabled for both kinds although the file has no record for slot 9.
        QCOMPARE(viewer.slotButton(9)->text(), QStringLiteral("KVD"));
        QVERIFY(viewer.slotButton(9)->isEnabled());
        // The ports of slot 0 are listed on opening, before any click: device 7 is SLT, and place
        // 1 has no port.
        QCOMPARE(viewer.portLine(0)->text(), QStringLiteral("SLT"));
        QCOMPARE(viewer.portLine(1)->text(), QString());
        // The key is sent to a button inside the viewer, so this also checks that Escape gets from
        // there to the window.
        QTest::keyClick(viewer.slotButton(0), Qt::Key_Escape);
    });
    services.showCardViewer();
    QVERIFY(seen);
    QVERIFY(!file.ui.table.isOpen(CardViewer::kDialogIndex));
    QVERIFY(!QApplication::activeModalWidget());
}

void CardWindowsTest::viewerSlotClick()
{
    // Cabinet 0 has card 30 (OPT) in slot 8. Cabinet 1 has card 11 (TRK4) in slot 3, with ports
    // 296 and 297 (device 26, TRK) at places 0 and 1.
    CardWindowFile file(5, slotRecord(0, 8, 30) + slotRecord(1, 3, 11) +
                               placedPortRow(296, 26, 1, 3, 0) + placedPortRow(297, 26, 1, 3, 1));
    // Built directly and shown with show(), which returns at once, so the clicks need no timer as
    // in the tests that go through showCardViewer().
    CardViewerWindow viewer(*file.context, m_main.get());
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(file.ui.table.isOpen(CardViewer::kDialogIndex));

    // Buttons are counted on through the cabinets, ten to each: slot 3 of cabinet 1 is 1 * 10 + 3
    // = 13.
    QPushButton* slot = viewer.slotButton(13);
    QCOMPARE(slot->text(), QStringLiteral("TRK4"));
    QTest::mouseClick(slot, Qt::LeftButton);
    QCOMPARE(viewer.portLine(0)->text(), QStringLiteral("TRK"));
    QCOMPARE(viewer.portLine(1)->text(), QStringLiteral("TRK"));
    QCOMPARE(viewer.portLine(2)->text(), QString());
    QCOMPARE(viewer.model().chosenCabinet(), 1);

    // No port record belongs to this button. Its first line equals the name of card 30, which the
    // file holds in slot 8.
    QTest::mouseClick(viewer.slotButton(9), Qt::LeftButton);
    QCOMPARE(viewer.portLine(0)->text(), QStringLiteral("OPT"));
    QCOMPARE(viewer.portLine(1)->text(), QStringLiteral("OHB"));
    QCOMPARE(viewer.portLine(2)->text(), QStringLiteral("ZUK"));

    // A disabled button takes no click.
    QVERIFY(!viewer.slotButton(14)->isEnabled());
    QTest::mouseClick(viewer.slotButton(14), Qt::LeftButton);
    QCOMPARE(viewer.portLine(1)->text(), QStringLiteral("OHB"));
}

void CardWindowsTest::goingOffLineClosesTheViewer()
{
    // No card or port records at all; the viewer must still open.
    CardWindowFile file(1);
    ShellServices services;
    PasscodeServices passcode;
    installCardWindows(services, passcode, file.state, file.ui, *file.info, m_main.get());
    bool seen = false;
    onViewer([&](CardViewerWindow&) {
        seen = true;
        // Closes the viewer from inside its own modal loop, which has to end for showCardViewer()
        // to return.
        file.ui.table.closeOpenDialogs();
    });
    services.showCardViewer();
    QVERIFY(seen);
    QVERIFY(!file.ui.table.isOpen(CardViewer::kDialogIndex));
    QVERIFY(!QApplication::activeModalWidget());
}

VARNIK_TEST_MAIN(CardWindowsTest)
} // namespace card_windows_test
#include "card_windows_test.moc"
