// A 500M file taken to the 500MP and that file on to the 500LP: the
// dialog takes the 500MP file as a source, no port has two rows after
// either step, and each step's check list is the one the technician gets.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/dialog_fixture.h"
#include "tools/conversion/port_rows_fixture.h"

namespace chain_test {

namespace {

// What the two steps write, line by line (CR LF ends each).
const QStringList kToMPCheckList{
    "[ Check Lists ==> Conversion From (Kelt500 M) To (Kelt500 MP) ]",
    "",
    "304 Port Bit Mask",
    "      - Changed the database structure.",
    "       So this MMC doesn't conversion..",
    "615 Five Station Groups",
    "      - Added a new table on Quillon 500 system.",
    "        So you must check about the value of each field",
    "        before upload to system.",
    "838 IP Address Entries",
    "      - Added a new table on Quillon 500 system.",
    "        So you must check about the value of each field",
    "        before upload to system.",
    "999 Card Layout",
    "      - Changed card type from [UVK3] to [TVX3].",
    "724 Numbering Plan",
    "      - Removed the ports without station numbers that no card gives (16):",
    "        742-749, 904-911",
    "      - Added the ports a card gives that had no row (160):",
    "        224-383",
};

// The 500MP to 500LP conversion writes no check list.
const QStringList kToLPCheckList{};

QStringList checkListLines()
{
    QFile file(checkListPath());
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no check list")};
    QString text = QString::fromLatin1(file.readAll());
    if (text.isEmpty())
        return {};
    if (!text.endsWith(QStringLiteral("\r\n")))
        return {QStringLiteral("not ended by CR LF: ") + text};
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

class ChainTest : public QObject
{
    Q_OBJECT

private slots:
    void from500MTo500MPTo500LP();
};

void ChainTest::from500MTo500MPTo500LP()
{
    DialogRig rig;
    ConversionWorld& world = rig.world;
    world.makeSource(QStringLiteral("m.wtq"), 1, QStringLiteral("1234"),
                     completeCardTables(1) + QStringLiteral(R"(
UPDATE "999" SET card_id = 31 WHERE cabinet_no = 0 AND slot_no = 8;
INSERT INTO "722" VALUES (5, 1, 17, 216), (6, 1, 17, 337);
INSERT INTO "304" (port_no) VALUES (216);
)"));
    QVERIFY_RESULT(ConvertDatabase(
        world.request(QStringLiteral("m.wtq"), 1, QStringLiteral("mp.wtq"), 33), world.state));
    QCOMPARE(checkListLines(), kToMPCheckList);
    {
        dao::Database mp = openFile(world.path(QStringLiteral("mp.wtq")));
        QCOMPARE(portsWithTwoRows(mp, 724), QStringList());
        QCOMPARE(portsWithTwoRows(mp, 9991), QStringList());
    }

    // The 500MP file is a source like any other, with the 500M's passcode.
    rig.open(QStringLiteral("mp.wtq"));
    QCOMPARE(rig.dialog->step(), ConversionDialog::Step::Accepted);
    QCOMPARE(rig.messages(), QStringList());
    ConversionRequest request = rig.dialog->request();
    QCOMPARE(request.SourceKind, 33);
    QCOMPARE(request.SourcePasscode, QStringLiteral("1234"));
    QCOMPARE(request.TargetKind, 37);
    request.TargetPath = world.path(QStringLiteral("lp.wtq"));
    // The cards go where the grid proposes, as Start sends them.
    request.CardMoves = rig.dialog->grid().moves();
    rig.dialog.reset();

    QVERIFY_RESULT(ConvertDatabase(request, world.state));
    QCOMPARE(checkListLines(), kToLPCheckList);
    dao::Database lp = openFile(request.TargetPath);
    QCOMPARE(portsWithTwoRows(lp, 724), QStringList());
    QCOMPARE(portsWithTwoRows(lp, 9991), QStringList());
    // The 500M's ports went 216 -> 432 -> 1008 and 337 -> 742 -> 1622.
    QCOMPARE(tableRows(lp, QStringLiteral("722")), (QStringList{"5|1|17|1008", "6|1|17|1622"}));
}

VARNIK_TEST_MAIN(ChainTest)
} // namespace chain_test
#include "chain_test.moc"
