/*
 * Opens the card layout sheet in a window harness and puts a key phone on the third line of the
 * port list, by typing or by pasting. The port that takes the device depends on the slot whose
 * ports are listed, so the cases run both with no slot clicked and with slot 1 clicked. The result
 * is read from gCardPortType, where one port and no other must hold the device.
 */
#include <QtTest>

#include "support/test_main.h"

#include "cards/card_tables.h"
#include "platform/grid/grid_input.h"
#include "sheet/editable_cells.h"
#include "sheet/sheet_fixture.h"
#include "sheet/window_harness.h"

namespace port_list_test {

using Button = SheetWindow::Command;

namespace {

// Kind 1 with a 16-port station card in slots 0 and 1 (ports 0-31 and
// 32-47), whose ports may take a key phone.
QString catalogue()
{
    auto row = [](const QString& table, const QStringList& columns, const QStringList& values) {
        return insertRow(table, columns, values, QString());
    };
    const QStringList slotColumns{"syskind", "cabinet", "slot", "type", "start", "end"};
    return layoutRow(999, 13, 3) +
           row("port_info", slotColumns, {"1", "0", "0", "255", "0", "31"}) +
           row("port_info", slotColumns, {"1", "0", "1", "255", "32", "47"}) +
           row("card_define", {"card_id", "name", "port_count", "port_device", "syskind"},
               {"0", "'STATION 16'", "16", "0", "1"}) +
           row("device_define", {"device_id", "name", "kind"}, {"26", "'KEY PHONE'", "1"});
}

} // namespace

class PortListTest : public QObject
{
    Q_OBJECT

private slots:
    void deviceLandsOnItsPort_data();
    void deviceLandsOnItsPort();
};

void PortListTest::deviceLandsOnItsPort_data()
{
    QTest::addColumn<int>("slotRow"); // the card grid row clicked first, 0 none
    QTest::addColumn<bool>("pasted");
    // The expected port is the first port of the listed slot plus 2, the offset of list row 3.
    // Slot 0 starts at port 0 and gives 2; slot 1 starts at 32 and gives 34.
    QTest::addColumn<int>("port");
    QTest::newRow("typed before a slot is clicked") << 0 << false << 2;
    QTest::newRow("pasted before a slot is clicked") << 0 << true << 2;
    QTest::newRow("typed after slot 1 is clicked") << 2 << false << 34;
    QTest::newRow("pasted after slot 1 is clicked") << 2 << true << 34;
}

void PortListTest::deviceLandsOnItsPort()
{
    QFETCH(int, slotRow);
    QFETCH(bool, pasted);
    QFETCH(int, port);
    WindowHarness h(catalogue(),
                    QStringLiteral("INSERT INTO \"999\" VALUES (0, 0, 0, 0), (0, 1, 0, 0);"));
    h.services.SetEditableOfCell = SetEditableOfCell;
    installCardTables(h.workspace->hooks());
    h.setList({mmcItem(999)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetData& data = h.workspace->data();
    QCOMPARE(int(data.gCardOfSlot[3]), 0); // the layout was read at opening

    if (slotRow > 0) {
        // Grid row 1 stands for slot 0, so row 2 is slot 1. Selecting alone is not enough: the
        // click handler is called to bring up that slot's ports.
        window->form().grdForm.Select(slotRow, 1);
        window->grdForm_Click();
    }
    Grid& ports = window->form().grdToll;
    const int row = 3;
    ports.Select(row, 2);
    window->grdToll_Click();
    if (pasted) {
        // The paste command is sent to the window, not to a grid, so the port list is named here
        // as the active one.
        window->view().activeGrid = [&ports] {
            return &ports;
        };
        h.services.clipboard->setText(QStringLiteral("KEY PHONE"));
        window->ExcutetbrChildFunction(Button::Paste);
    } else {
        GridInput input(ports);
        input.doubleClick(row, 2);
        QVERIFY(ports.isEditing());
        input.pickItem(int(ports.editorItems().indexOf(QStringLiteral("KEY PHONE"))));
        // Picking an item may already have ended the edit; Enter is sent just when the editor is
        // still open.
        if (ports.isEditing())
            input.enter();
    }
    // 26 is the device_id that the catalogue gives KEY PHONE.
    QCOMPARE(int(data.gCardPortType[size_t(port)]), 26);
    // No other port took it.
    QCOMPARE(int(std::count(data.gCardPortType.begin(), data.gCardPortType.end(), quint8(26))), 1);
}

VARNIK_TEST_GUILESS_MAIN(PortListTest)
} // namespace port_list_test
#include "port_list_test.moc"
