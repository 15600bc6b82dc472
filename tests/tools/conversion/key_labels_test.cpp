// The key labels typed for the key label print belong to no MMC's table:
// a conversion carries them into the new file, a station's labels following
// its port, and names those of a port the new kind has no place for.

#include <QtTest>

#include "support/test_main.h"

#include "platform/settings/program_paths.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"

namespace key_labels_test {

namespace {

// Port 5 (a station of the cabinet), 176 (on the card of slot 8), 216 (a
// trunk group port), a row without a port and a label without text.
const QString kLabels = QStringLiteral(R"(
INSERT INTO "stn_key" VALUES (5, 0, 'BOSS'), (5, 1, NULL), (176, 0, 'DOOR'), (216, 3, 'TRUNK'),
    (NULL, 2, 'NOBODY');
INSERT INTO "sys_key" VALUES (0, 0, 'SET A'), (1, 4, NULL);
)");

} // namespace

class KeyLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void labelsFollowTheirStations_data();
    void labelsFollowTheirStations();
};

void KeyLabelsTest::labelsFollowTheirStations_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("cardCarried"); // the card of slot 8 goes to cabinet 2, slot 1
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QString>("listed"); // what the check list says of them; "" nothing

    QTest::newRow("within the family")
        << 4 << false
        << QStringList{"5|0|BOSS", "5|1|<null>", "176|0|DOOR", "216|3|TRUNK", "<null>|2|NOBODY"}
        << "";
    QTest::newRow("to the 500L, the card of slot 8 left behind")
        << 5 << false << QStringList{"5|0|BOSS", "5|1|<null>", "672|3|TRUNK", "<null>|2|NOBODY"}
        << "";
    QTest::newRow("to the 500LP, the card carried")
        << 37 << true
        << QStringList{"5|0|BOSS", "5|1|<null>", "200|0|DOOR", "1008|3|TRUNK", "<null>|2|NOBODY"}
        << "";
    QTest::newRow("to the 500LP, the card left behind")
        << 37 << false << QStringList{"5|0|BOSS", "5|1|<null>", "1008|3|TRUNK", "<null>|2|NOBODY"}
        << "Key labels\r\n      - The key labels of the stations on these ports were not carried "
           "over,\r\n        as the new system has no place for the ports: 176\r\n";
}

void KeyLabelsTest::labelsFollowTheirStations()
{
    QFETCH(int, target);
    QFETCH(bool, cardCarried);
    QFETCH(QStringList, stations);
    QFETCH(QString, listed);

    ConversionWorld world;
    world.makeSource(QStringLiteral("m.wtq"), 1, QStringLiteral("1234"), kLabels);
    ConversionRequest request =
        world.request(QStringLiteral("m.wtq"), 1, QStringLiteral("new.wtq"), target);
    if (cardCarried)
        request.CardMoves[0] = {31, 1, 0};
    auto outcome = ConvertDatabase(request, world.state, {});
    QVERIFY_RESULT(outcome);

    dao::Database converted = openFile(world.path(QStringLiteral("new.wtq")));
    QCOMPARE(tableRows(converted, QStringLiteral("stn_key")), stations);
    QCOMPARE(tableRows(converted, QStringLiteral("sys_key")),
             (QStringList{"0|0|SET A", "1|4|<null>"}));

    // A label left behind is named with the sheet of its keys, whatever the
    // conversion; the check list names its port where there is one.
    QList<int> notCarried;
    for (const NotCarried& value : outcome->notCarried)
        if (value.cause == NotCarriedCause::NoSuchPort) {
            QCOMPARE(value.mmc, 722);
            notCarried << value.value.toInt();
        }
    QCOMPARE(notCarried, stations.size() == 5 ? QList<int>() : QList<int>{176});
    const QString list = QString::fromLatin1(bytesOf(checkListPath()));
    QCOMPARE(list.contains(QStringLiteral("Key labels")), !listed.isEmpty());
    if (!listed.isEmpty())
        QVERIFY2(list.endsWith(listed), qPrintable(list));
}

VARNIK_TEST_MAIN(KeyLabelsTest)
} // namespace key_labels_test
#include "key_labels_test.moc"
