// The single record 825: three choices, a station shown in the window's
// tenant and stored as its port, and a text; the field after them kept;
// a station the tenant does not have refused; three print lines with the
// station always in tenant 1.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_station_record_test {

namespace m810 = mmc810test;

namespace {

// Port 5 has a number in both tenants, port 6 in tenant 1 only; port 9 has
// no plan record.
QString plan()
{
    return planRow(5, 1, "201", "301") + planRow(6, 1, "202", "");
}

QString record(const QString& values)
{
    return plan() + recordRows(825, {values});
}

} // namespace

class Mmc810StationRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void changeShownAgain_data();
    void changeShownAgain();
    void print_data();
    void print();
};

void Mmc810StationRecordTest::roundTrip_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed"); // "row=text"
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    const QString full = record("2, 0, 5, ' NAME ', 1, 77");
    const QStringList fullStored{"2|0|5|NAME|1|77"};
    const QStringList unchanged{"2|0|5| NAME |1|77"};
    const QStringList none;
    // Rows left as shown keep their fields as stored, blanks and values no
    // word says included; a table without a record left as shown gets none.
    QTest::newRow("tenant 1, left as shown")
        << 0 << full << QStringList{"AUTO", "OFF", "201", "NAME", "ON"} << none << unchanged << "";
    QTest::newRow("tenant 2, left as shown")
        << 1 << full << QStringList{"AUTO", "OFF", "301", "NAME", "ON"} << none << unchanged << "";
    QTest::newRow("tenant 2, the text typed over is trimmed")
        << 1 << full << QStringList{"AUTO", "OFF", "301", "NAME", "ON"} << QStringList{"4= NAMES "}
        << QStringList{"2|0|5|NAMES|1|77"} << "";
    // Typed back as shown (blanks aside), the text keeps its blanks.
    QTest::newRow("tenant 2, the text typed over and back")
        << 1 << full << QStringList{"AUTO", "OFF", "301", "NAME", "ON"}
        << QStringList{"4=NAMES", "4= NAME "} << unchanged << "";
    QTest::newRow("tenant 2 without a number: the port is kept")
        << 1 << record("0, 1, 6, NULL, 2, 3") << QStringList{"OFF", "ON", "", "", "AUTO"} << none
        << QStringList{"0|1|6|<null>|2|3"} << "";
    QTest::newRow("32767 and empty choices left as shown stay")
        << 0 << record("NULL, 255, 32767, '   ', 255, 9") << QStringList{"ON", "OFF", "", "", "OFF"}
        << none << QStringList{"<null>|255|32767|   |255|9"} << "";
    QTest::newRow("32767 and empty choices typed over with their own text stay")
        << 0 << record("NULL, 255, 32767, '   ', 255, 9") << QStringList{"ON", "OFF", "", "", "OFF"}
        << QStringList{"1=ON", "2=OFF", "3=", "4=", "5=OFF"}
        << QStringList{"<null>|255|32767|   |255|9"} << "";
    QTest::newRow("32767 and empty choices, one choice typed over")
        << 0 << record("NULL, 255, 32767, '   ', 255, 9") << QStringList{"ON", "OFF", "", "", "OFF"}
        << QStringList{"2=AUTO"} << QStringList{"<null>|2|32767|   |255|9"} << "";
    QTest::newRow("a port without a plan record is kept")
        << 0 << record("1, 1, 9, 'X', 1, 4") << QStringList{"ON", "ON", "", "X", "ON"} << none
        << QStringList{"1|1|9|X|1|4"} << "";
    QTest::newRow("a station typed in tenant 1, the text blanked")
        << 0 << full << QStringList{"AUTO", "OFF", "201", "NAME", "ON"}
        << QStringList{"3=202", "4=   "} << QStringList{"2|0|6|<null>|1|77"} << "";
    QTest::newRow("every row blanked")
        << 1 << full << QStringList{"AUTO", "OFF", "301", "NAME", "ON"}
        << QStringList{"1=", "2=", "3=", "4=", "5="} << QStringList{"1|0|32767|<null>|0|77"} << "";
    // Without a record each choice shows the word of its empty field; the
    // text row keeps what the layout gave it.
    QTest::newRow("empty table left as shown: no record")
        << 0 << plan() << QStringList{"ON", "OFF", "", "", "OFF"} << none << QStringList{} << "";
    QTest::newRow("empty table, a row typed over: the record of what is shown")
        << 0 << plan() << QStringList{"ON", "OFF", "", "", "OFF"} << QStringList{"5=ON"}
        << QStringList{"1|0|32767|<null>|1|<null>"} << "";
    // A second record is not the sheet's: it stays as stored.
    const QString twice = full + recordRows(825, {"0, 1, 6, ' OTHER', 2, 3"});
    const QString second = "0|1|6| OTHER|2|3";
    QTest::newRow("two records left as shown")
        << 0 << twice << QStringList{"AUTO", "OFF", "201", "NAME", "ON"} << none
        << QStringList{unchanged.first(), second} << "";
    QTest::newRow("two records, a station typed: the first takes it")
        << 0 << twice << QStringList{"AUTO", "OFF", "201", "NAME", "ON"} << QStringList{"3=202"}
        << QStringList{"2|0|6| NAME |1|77", second} << "";

    QTest::newRow("a station of the other tenant")
        << 0 << full << QStringList{"AUTO", "OFF", "201", "NAME", "ON"} << QStringList{"3=301"}
        << unchanged
        << "MMC 825, row 3, column VALUE: \"301\" is no station number of this tenant.";
    // The text field holds 16 characters.
    QTest::newRow("a text longer than its field")
        << 0 << full << QStringList{"AUTO", "OFF", "201", "NAME", "ON"}
        << QStringList{"4=ABCDEFGHIJKLMNOPQ"} << unchanged
        << "MMC 825, row 4, column VALUE: \"ABCDEFGHIJKLMNOPQ\" is longer than this field can "
           "hold.";
    QTest::newRow("no word of the sheet")
        << 0 << full << QStringList{"AUTO", "OFF", "201", "NAME", "ON"} << QStringList{"5=MAYBE"}
        << unchanged
        << "MMC 825, row 5, column VALUE: \"MAYBE\" is not one of the words this column takes.";
}

void Mmc810StationRecordTest::roundTrip()
{
    QFETCH(int, tenant);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    m810::Sheet sheet(rows);
    sheet.show(825, tenant);
    QCOMPARE(sheet.values(), shown);
    for (const QString& edit : typed)
        sheet.grid().setTextMatrix(edit.section(u'=', 0, 0).toInt(), 1, edit.section(u'=', 1));
    QCOMPARE(sheet.refusalOf(825, tenant), refusal);
    QCOMPARE(sheet.stored(825), stored);
}

void Mmc810StationRecordTest::changeShownAgain_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");

    QTest::newRow("empty table: the first choice") << plan() << 1 << "AUTO";
    QTest::newRow("empty table: the text") << plan() << 4 << "NAME";
    QTest::newRow("empty table: a station") << plan() << 3 << "201";
    QTest::newRow("empty fields: the second choice")
        << record("NULL, 255, 32767, NULL, 255, 9") << 2 << "AUTO";
}

// One row changed and saved: shown again, it shows what was typed and every
// other row as before.
void Mmc810StationRecordTest::changeShownAgain()
{
    QFETCH(QString, rows);
    QFETCH(int, row);
    QFETCH(QString, typed);

    m810::Sheet sheet(rows);
    sheet.show(825);
    QStringList expected = sheet.values();
    expected[row - 1] = typed;
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(825));
    sheet.show(825);
    QCOMPARE(sheet.values(), expected);
}

void Mmc810StationRecordTest::print_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // The station in tenant 1 whatever tenant the sheet shows; an empty
    // first choice prints word 0.
    QTest::newRow("tenant-1 station, empty field 0")
        << record("NULL, 1, 5, ' NAME ', 255, 0")
        << QStringList{"FIRST OPTION           : OFF      SECOND OPTION        : ON",
                       "STATION                : 201      NAME                 : NAME",
                       "THIRD OPTION           : OFF"};
    QTest::newRow("no station, no text")
        << record("2, 0, 9, NULL, 1, 0")
        << QStringList{"FIRST OPTION           : AUTO     SECOND OPTION        : OFF",
                       "STATION                :          NAME                 : ",
                       "THIRD OPTION           : ON"};
}

void Mmc810StationRecordTest::print()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    m810::Sheet sheet(rows);
    QCOMPARE(printedLines(sheet, 825), lines);
}

VARNIK_TEST_MAIN(Mmc810StationRecordTest)

} // namespace mmc810_station_record_test

#include "mmc810_station_record_test.moc"
