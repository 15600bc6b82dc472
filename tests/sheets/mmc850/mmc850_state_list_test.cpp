// The state list 853: the sheet lists the ports (by station) or entries of
// the chosen type whose state is 0 or 1, its save replaces only those
// records, and the print to file walks all nine types with every state.

#include <QtTest>

#include "support/test_main.h"

#include "lists_fixture.h"

namespace mmc850_state_list_test {

using liststest::Sheet;

namespace {

// Port 5 is 201, 9 is 300, 11 to 15 are 111 to 115; 6 has no number and 7
// a tenant-2 number only.
QString plan()
{
    QString sql =
        planRow(5, 1, "201") + planRow(6, 1, "") + planRow(7, 1, "", "702") + planRow(9, 1, "300");
    for (int port = 11; port <= 15; ++port)
        sql += planRow(port, 1, QString::number(100 + port));
    return sql;
}

QString states(const QStringList& records)
{
    return recordRows(853, records);
}

} // namespace

class Mmc850StateListTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void samePortListedTwice_data();
    void samePortListedTwice();
    void printFile();
    void preview();
};

void Mmc850StateListTest::display_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("shown"); // "port|number|state"

    QTest::newRow("a port without a number is left out")
        << states({"5, 2, 1", "6, 2, 0"}) << 2 << "STN NO" << QStringList{"5|201|ON"};
    QTest::newRow("sorted by station, a tenant-2 number shown")
        << states({"9, 2, 0", "7, 2, 1", "5, 2, 1"}) << 2 << "STN NO"
        << QStringList{"5|201|ON", "9|300|OFF", "7|702|ON"};
    QTest::newRow("entries from 1")
        << states({"4, 5, 1", "0, 5, 0"}) << 5 << "NO" << QStringList{"0|1|OFF", "4|5|ON"};
    QTest::newRow("type 8 is a port type")
        << states({"9, 8, 1"}) << 8 << "STN NO" << QStringList{"9|300|ON"};
    QTest::newRow("other states, no port and other types left out")
        << states({"5, 2, 2", "5, 2, NULL", "5, 2, 255", "NULL, 2, 1", "32767, 2, 0", "5, 3, 1"})
        << 2 << "STN NO" << QStringList{};
}

void Mmc850StateListTest::display()
{
    QFETCH(QString, rows);
    QFETCH(int, type);
    QFETCH(QString, header);
    QFETCH(QStringList, shown);

    Sheet sheet(plan() + rows);
    sheet.showGroup(853, type);
    QCOMPARE(sheet.grid().TextMatrix(0, 1), header);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc850StateListTest::save_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("typed"); // the new state word of the row of 201
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    // 7 has a tenant-2 number but a Null state: not listed.
    const QStringList mixed{"5, 2, 0", "6, 2, 0",     "5, 2, 2",   "7, 2, NULL", "NULL, 2, 1",
                            "9, 2, 1", "32767, 2, 0", "5, 2, 255", "5, 3, 1",    "4, 5, 0"};
    const QStringList before{"5|2|0", "6|2|0",     "5|2|2",   "7|2|<null>", "<null>|2|1",
                             "9|2|1", "32767|2|0", "5|2|255", "5|3|1",      "4|5|0"};
    // The record of the row changed takes its state in place; what the sheet
    // never listed stays as it was.
    QStringList changed = before;
    changed[0] = QStringLiteral("5|2|1");
    QTest::newRow("a changed state") << mixed << "on" << changed << "";
    // The rows say what the records say: nothing is written, nor reordered.
    QTest::newRow("unchanged") << mixed << "OFF" << before << "";
    QTest::newRow("every record of the type listed, other types kept")
        << QStringList{"5, 3, 1", "5, 2, 0", "4, 5, 0", "9, 2, 1"} << "on"
        << QStringList{"5|3|1", "5|2|1", "4|5|0", "9|2|1"} << "";
    QTest::newRow("no word of the column")
        << mixed << "MAYBE" << before
        << "MMC 853, row 1, column STATE: \"MAYBE\" is not one of the words this column takes.";
    QTest::newRow("the state the sheet does not show")
        << mixed << "SYSTEM" << before
        << "MMC 853, row 1, column STATE: \"SYSTEM\" is not one of the words this column takes.";
}

void Mmc850StateListTest::save()
{
    QFETCH(QStringList, records);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    Sheet sheet(plan() + states(records));
    sheet.showGroup(853, 2);
    QCOMPARE(sheet.shown(), (QStringList{"5|201|OFF", "9|300|ON"}));
    sheet.grid().setTextMatrix(1, 2, typed);
    const Result<void> saved = sheet.saveGroup(853, 2);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.stored(853), stored);
}

void Mmc850StateListTest::samePortListedTwice_data()
{
    QTest::addColumn<QString>("typed"); // into the row of 201 showing the other word
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("written");

    // Port 5 has two listed records; the grid shows 201 twice, in either order.
    QTest::newRow("untouched") << "" << QStringList{"5|2|1", "9|2|0", "5|2|0"} << 0;
    QTest::newRow("the ON row of 201 set OFF")
        << "OFF" << QStringList{"5|2|0", "9|2|0", "5|2|0"} << 1;
    QTest::newRow("the OFF row of 201 set ON")
        << "ON" << QStringList{"5|2|1", "9|2|0", "5|2|1"} << 1;
}

// Rows of the same port are matched to its records by what they say: one
// row changed writes one record, and rows left as shown none.
void Mmc850StateListTest::samePortListedTwice()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(int, written);

    Sheet sheet(plan() + states({"5, 2, 1", "9, 2, 0", "5, 2, 0"}));
    sheet.showGroup(853, 2);
    const QStringList shown = sheet.shown();
    QCOMPARE(shown.mid(2), QStringList{"9|300|OFF"});
    if (!typed.isEmpty()) {
        // The row of 201 that shows the other word.
        const QString other =
            typed == QStringLiteral("ON") ? QStringLiteral("OFF") : QStringLiteral("ON");
        const int at = int(shown.indexOf("5|201|" + other)) + 1;
        QVERIFY(at > 0);
        sheet.grid().setTextMatrix(at, 2, typed);
    }
    const int before = sheet.rowsWritten();
    QVERIFY_RESULT(sheet.saveGroup(853, 2));
    QCOMPARE(sheet.rowsWritten() - before, written);
    QCOMPARE(sheet.stored(853), stored);
}

void Mmc850StateListTest::printFile()
{
    Sheet sheet(plan() + states({"9, 2, 1", "5, 2, 1", "6, 2, 0", "7, 2, 0", "5, 2, 2",
                                 "NULL, 2, 1", "11, 2, 255", "12, 2, NULL", "13, 2, 0", "14, 2, 0",
                                 "15, 2, 1", "4, 5, 1", "0, 5, 0"}));
    const QString none = QStringLiteral("There is no data for this selection.");
    QCOMPARE(
        printedSection(sheet, 853),
        (QStringList{
            "[ TITLE ]", "(TYPE : STATION) " + none, "(TYPE : TRUNK) " + none, "(TYPE : DOOR) ",
            "( 201) ON      ( 201) SYSTEM  ( 300) ON      ( 111) OFF     ( 112) OFF     ",
            "( 113) OFF     ( 114) OFF     ( 115) ON      ", "(TYPE : ALARM) " + none,
            "(TYPE : SPEED) " + none, "(TYPE : PAGE) ", "(   1) OFF     (   5) ON      ",
            "(TYPE : CALL) " + none, "(TYPE : HUNT) " + none, "(TYPE : MAIL) " + none, "", ""}));
}

void Mmc850StateListTest::preview()
{
    Sheet sheet(plan() + states({"5, 2, 1", "7, 2, 0", "9, 2, 1", "11, 2, 0", "12, 2, 1",
                                 "13, 2, 0", "14, 2, 0"}));
    sheet.showGroup(853, 2);
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("TYPE");
    shown.groupText = QStringLiteral("DOOR ");
    QCOMPARE(previewedLines(sheet, 853, shown),
             (QStringList{"( TYPE : DOOR )",
                          "( 111) OFF     ( 112) ON      ( 113) OFF     ( 114) OFF     ( 201) ON "
                          "     ( 300) ON      ",
                          "( 702) OFF     "}));
}

VARNIK_TEST_MAIN(Mmc850StateListTest)
} // namespace mmc850_state_list_test
#include "mmc850_state_list_test.moc"
