// Sheet 830 on-line against the simulated system over loopback TCP: the
// octets the system holds show as their numbers, the byte 0xFF as 255, and
// the octets typed over them reach the system as typed; one typed as shown
// sends nothing.

#include <QtTest>

#include "support/test_main.h"

#include "online_rig.h"
#include "sheets/mmc830/mmc830_family.h"
#include "sheets/sheet_sources.h"

namespace online_addresses_test {

using namespace onlinerig;

namespace {

constexpr int kLanIpMsg = 223;
constexpr int kMaskRow = 3;
constexpr int kIpChangeQuestion = 2330;

// Table 830 on the link: four addresses of four octets (the subnet mask the
// third), then the IP change byte.
QByteArray lanIp(const QByteArray& mask)
{
    return hex("c0a8010a") + hex("c0a80101") + mask + hex("0a000001") + hex("00");
}

// The mask row's four octet cells.
QStringList maskCells(const Grid& grid)
{
    QStringList cells;
    for (int col = 1; col <= 4; ++col)
        cells << grid.TextMatrix(kMaskRow, col);
    return cells;
}

// 830 of the program's family over its own sheet information, on-line with
// the system holding `mask`.
struct LanIpRig : OnlineRig
{
    explicit LanIpRig(const QByteArray& mask)
        : OnlineRig(kLan,
                    sheetInfoSource(QStringLiteral("mmc830.sql")) + titledTreeRow(830, kLanIpMsg),
                    {mmcItem(830, 1, kLanIpMsg)})
    {
        system.config().tables.insert(kLanIpMsg, lanIp(mask));
        registerMmc830Family(h.workspace->registry());
    }
};

} // namespace

class OnlineAddressesTest : public QObject
{
    Q_OBJECT

private slots:
    void typedOctetsReachTheSystem_data();
    void typedOctetsReachTheSystem();
};

void OnlineAddressesTest::typedOctetsReachTheSystem_data()
{
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed"); // "" leaves the cell as shown
    QTest::addColumn<QByteArray>("holds");  // what the system holds after the save
    QTest::addColumn<QStringList>("shownAfter");
    const QByteArray ffFF00 = hex("ffffff00");
    const QStringList mask = {"255", "255", "255", "0"};
    QTest::newRow("FF FF FF 00 shows 255.255.255.0; untouched sends nothing")
        << ffFF00 << mask << QStringList{"", "", "", ""} << ffFF00 << mask;
    QTest::newRow("255 typed over a 0xFF shown 255 sends nothing")
        << ffFF00 << mask << QStringList{"255", "", "", ""} << ffFF00 << mask;
    QTest::newRow("0 typed over a 0xFF shown 255 sends 00")
        << ffFF00 << mask << QStringList{"0", "", "", ""} << hex("00ffff00")
        << QStringList{"0", "255", "255", "0"};
    const QStringList ffs = {"255", "255", "255", "255"};
    QTest::newRow("255.255.255.0 typed over FF FF FF FF sends 00 in the fourth octet")
        << hex("ffffffff") << ffs << QStringList{"255", "255", "255", "0"} << ffFF00 << mask;
    QTest::newRow("255 typed over the fourth 0 sends FF")
        << ffFF00 << mask << QStringList{"", "", "", "255"} << hex("ffffffff") << ffs;
}

void OnlineAddressesTest::typedOctetsReachTheSystem()
{
    QFETCH(QByteArray, held);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, holds);
    QFETCH(QStringList, shownAfter);
    LanIpRig rig(held);
    QVERIFY(rig.goOnLine());
    SheetWindow* window = rig.h.open(0);
    QVERIFY(window);
    Grid& grid = window->form().grdForm;
    QCOMPARE(maskCells(grid), shown);
    for (int i = 0; i < typed.size(); ++i)
        if (!typed.at(i).isEmpty())
            typeInto(grid, kMaskRow, 1 + i, typed.at(i));
    rig.h.messages();
    rig.h.ui.scripted.answers << UserMessages::Answer::No; // the link stays up

    window->ExcutetbrChildFunction(SheetWindow::Save);

    const bool sent = holds != held;
    QCOMPARE(rig.system.config().tables.value(kLanIpMsg).toHex(' '), lanIp(holds).toHex(' '));
    QCOMPARE(rig.system.engine().uploadHeaders.isEmpty(), !sent);
    QCOMPARE(rig.h.messages(), sent ? QStringList{text(kIpChangeQuestion)} : QStringList());
    // Opened again, the sheet reads the system's table anew.
    rig.h.workspace->CloseAllSheets();
    window = rig.h.open(0);
    QVERIFY(window);
    QCOMPARE(maskCells(window->form().grdForm), shownAfter);
}

VARNIK_TEST_MAIN(OnlineAddressesTest)

} // namespace online_addresses_test

#include "online_addresses_test.moc"
