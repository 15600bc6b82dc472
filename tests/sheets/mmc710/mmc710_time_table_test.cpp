// The weekly time table (711): four bands of hour, minute and a value shown
// from 1 per week row, a band without a record showing its country's
// default; the save writes every band in place; the print of both tenants
// and the two preview lines per row.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_time_table_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

QString records(const QStringList& rows)
{
    return recordRows(711, rows);
}

const QString kNoBand(QStringLiteral("||"));
const QString kCountryBands(QStringLiteral("0|0|1|23|59|1||||||"));

} // namespace

class Mmc710TimeTableTest : public QObject
{
    Q_OBJECT

private slots:
    void bandsShown_data();
    void bandsShown();
    void saveWritesChangedBandsInPlace_data();
    void saveWritesChangedBandsInPlace();
    void bandPutBackStoresNothing_data();
    void bandPutBackStoresNothing();
    void cellOutOfRangeRefused_data();
    void cellOutOfRangeRefused();
    void storedTimeBeyondTheClockKept();
    void blankCellKeepsAFieldWithoutAValue_data();
    void blankCellKeepsAFieldWithoutAValue();
    void unreadableTableShowsTheDefaults();
    void bothTenantsPrinted_data();
    void bothTenantsPrinted();
    void everyRowPreviewedInTwoLines();
};

void Mmc710TimeTableTest::bandsShown_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("sunday");
    QTest::addColumn<QString>("monday");

    QTest::newRow("no records, country 3")
        << 3 << QString() << "SUN|" + kCountryBands << "MON|" + kCountryBands;
    QTest::newRow("no records, country 1")
        << 1 << QString() << "SUN|" + QStringList(12, QString()).join(u'|')
        << "MON|" + QStringList(12, QString()).join(u'|');
    // Bands 0 and 2 of Sunday stored: bands 1 and 3 by the country; a
    // stored 255 is blank and a value 0 shows 1. Tenant 2's record is not
    // the sheet's.
    QTest::newRow("bands 0 and 2 stored, country 13")
        << 13 << records({"0, 0, 2, 255, 30, 0", "0, 0, 0, 8, 5, 255", "1, 0, 1, 9, 9, 9"})
        << "SUN|8|5||23|59|1||30|1|||"
        << "MON|" + kCountryBands;
}

void Mmc710TimeTableTest::bandsShown()
{
    QFETCH(int, country);
    QFETCH(QString, rows);
    QFETCH(QString, sunday);
    QFETCH(QString, monday);
    Mmc710Sheet sheet(rows, 1, country);

    sheet.show(711);

    const QStringList shown = sheet.shown();
    QCOMPARE(shown.size(), 7);
    QCOMPARE(shown.at(0), sunday);
    QCOMPARE(shown.at(1), monday);
}

void Mmc710TimeTableTest::saveWritesChangedBandsInPlace_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("band0");

    QTest::newRow("country 3: the defaults shown") << 3 << "0|0|1";
    QTest::newRow("country 1: all blank") << 1 << "255|255|1";
}

// A save writes the bands changed, in place; a band left as shown stays as
// stored, or without a record. Tenant 2, a week row beyond the grid and a
// later record of the same key stay as they were.
void Mmc710TimeTableTest::saveWritesChangedBandsInPlace()
{
    QFETCH(int, country);
    QFETCH(QString, band0);
    Mmc710Sheet sheet(records({"1, 0, 0, 1, 2, 3", "0, 9, 0, 4, 5, 6", "0, 3, 2, 10, 20, 4",
                               "0, 3, 2, 11, 21, 5"}),
                      1, country);
    sheet.show(711);
    sheet.type(5, 12, "6");
    sheet.type(2, 3, "2"); // the value of Sunday's first band: its time as shown

    QVERIFY_RESULT(sheet.save(711));
    QVERIFY_RESULT(sheet.save(711));

    const QStringList stored = sheet.stored(711);
    QCOMPARE(stored.size(), 4 + 2);
    QCOMPARE(stored.mid(0, 4),
             (QStringList{"1|0|0|1|2|3", "0|9|0|4|5|6", "0|3|2|10|20|4", "0|3|2|11|21|5"}));
    QVERIFY(stored.contains("0|0|0|" + band0));
    QVERIFY(stored.contains("0|3|3|255|255|5"));
}

void Mmc710TimeTableTest::bandPutBackStoresNothing_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("typed"); // "row:col:text", in order
    QTest::addColumn<QStringList>("added");

    QTest::newRow("country 1: a blank band typed over and emptied")
        << 1 << QStringList{"8:1:7", "8:2:0", "8:1:", "8:2:"} << QStringList();
    QTest::newRow("country 1: a blank value typed over and emptied")
        << 1 << QStringList{"3:6:4", "3:6:"} << QStringList();
    QTest::newRow("country 3: the hour from 0:00 typed over and back")
        << 3 << QStringList{"8:1:5", "8:2:0", "8:1:0"} << QStringList();
    QTest::newRow("country 3: the time to 23:59 typed over and back")
        << 3 << QStringList{"8:4:22", "8:5:0", "8:4:23", "8:5:59"} << QStringList();
    // Emptied where it showed a time, the band is changed: it gets its record.
    QTest::newRow("country 3: the band from 0:00 emptied")
        << 3 << QStringList{"8:1:", "8:2:", "8:3:"} << QStringList{"1|6|0|255|255|255"};
}

// A band without a record whose cells are typed over and put back as they
// showed stays without one beside a change of another band, after the
// other tenant's page was shown in the same sheet too.
void Mmc710TimeTableTest::bandPutBackStoresNothing()
{
    QFETCH(int, country);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, added);
    Mmc710Sheet sheet(records({"0, 0, 0, 8, 5, 0", "1, 0, 0, 43, 0, 255", "1, 1, 2, 9, 30, 1"}), 1,
                      country);
    sheet.show(711, 0);
    sheet.type(8, 1, "7");
    sheet.type(8, 1, QString());
    sheet.show(711, 1);
    for (const QString& cell : std::as_const(typed))
        sheet.type(cell.section(u':', 0, 0).toInt(), cell.section(u':', 1, 1).toInt(),
                   cell.section(u':', 2));
    sheet.type(2, 1, "0");

    QVERIFY_RESULT(sheet.save(711, 1));

    QCOMPARE(sheet.stored(711),
             QStringList({"0|0|0|8|5|0", "1|0|0|0|0|255", "1|1|2|9|30|1"}) + added);
}

void Mmc710TimeTableTest::cellOutOfRangeRefused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("hour 24") << 4 << "24"
                             << "HH: \"24\" is not a number this field can "
                                "hold (0 to 23).";
    QTest::newRow("hour 30") << 1 << "30"
                             << "HH: \"30\" is not a number this field can "
                                "hold (0 to 23).";
    QTest::newRow("minute 60") << 2 << "60"
                               << "MM: \"60\" is not a number this field "
                                  "can hold (0 to 59).";
    QTest::newRow("minute 99") << 5 << "99"
                               << "MM: \"99\" is not a number this field "
                                  "can hold (0 to 59).";
    QTest::newRow("value over a byte") << 3 << "300"
                                       << "RING: \"300\" is not a number "
                                          "this field can hold (1 to 255).";
}

// A time the clock does not have is refused naming the cell, and nothing
// of the tenant is written.
void Mmc710TimeTableTest::cellOutOfRangeRefused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    Mmc710Sheet sheet(records({"0, 0, 0, 8, 5, 0"}), 1, 1);
    sheet.show(711);
    sheet.type(3, col, typed);

    const Result<void> saved = sheet.save(711);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, "MMC 711, row 2, column " + refusal);
    QCOMPARE(sheet.stored(711), QStringList{"0|0|0|8|5|0"});
}

// A file may hold a time no clock has: shown as stored and kept by a save
// that leaves it, refused once typed over, kept again once typed back.
void Mmc710TimeTableTest::storedTimeBeyondTheClockKept()
{
    Mmc710Sheet sheet(records({"0, 0, 0, 30, 75, 0"}), 1, 1);
    sheet.show(711);
    QCOMPARE(sheet.shown().at(0).section(u'|', 1, 3), QString("30|75|1"));

    QVERIFY_RESULT(sheet.save(711));
    QVERIFY(sheet.stored(711).contains("0|0|0|30|75|0"));

    sheet.type(2, 1, "31");
    QVERIFY(!sheet.save(711));
    sheet.type(2, 1, "30");
    QVERIFY_RESULT(sheet.save(711));
    QVERIFY(sheet.stored(711).contains("0|0|0|30|75|0"));
}

void Mmc710TimeTableTest::blankCellKeepsAFieldWithoutAValue_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("typed"); // "col:text", in order
    QTest::addColumn<QString>("saved");

    QTest::newRow("hour typed and typed back blank, value typed")
        << "0, 0, 0, NULL, 255, NULL" << QStringList{"1:5", "1:", "3:38"} << "0|0|0|<null>|255|37";
    QTest::newRow("value typed beside a time without values")
        << "0, 0, 0, NULL, NULL, 21" << QStringList{"3:23"} << "0|0|0|<null>|<null>|22";
    QTest::newRow("stored value emptied")
        << "0, 0, 0, 8, 5, 0" << QStringList{"3:"} << "0|0|0|8|5|255";
    QTest::newRow("stored hour emptied")
        << "0, 0, 0, 8, 5, 0" << QStringList{"1:"} << "0|0|0|255|5|0";
}

// A band's field without a value (Null or 255) stays as stored while its
// cell reads blank, whatever was typed into the cell before; a cell that
// held a value and was emptied stores none.
void Mmc710TimeTableTest::blankCellKeepsAFieldWithoutAValue()
{
    QFETCH(QString, record);
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);
    Mmc710Sheet sheet(records({record, "0, 1, 0, NULL, NULL, NULL"}), 1, 1);
    sheet.show(711);
    for (const QString& cell : std::as_const(typed))
        sheet.type(2, cell.section(u':', 0, 0).toInt(), cell.section(u':', 1));

    QVERIFY_RESULT(sheet.save(711));

    QCOMPARE(sheet.stored(711), (QStringList{saved, "0|1|0|<null>|<null>|<null>"}));
}

// A table that cannot be read shows the country's defaults in every band,
// not what the last sheet drew.
void Mmc710TimeTableTest::unreadableTableShowsTheDefaults()
{
    Mmc710Sheet sheet(records({"0, 0, 0, 8, 5, 0"}), 1, 3);
    sheet.show(711);
    sheet.type(2, 1, "7");
    QVERIFY_RESULT(sheet.state.gWorkDb.execute(QStringLiteral("DROP TABLE \"711\"")));

    sheet.show(711);

    for (const QString& row : sheet.shown())
        QCOMPARE(row.section(u'|', 1), kCountryBands);
}

// Tenant 1's Sunday with a full band, a band of a blank hour (its minute
// printed as shown), one of a blank value and one without a record; rows without records and tenant
// 2 print their bands as the sheet shows them, by the country's defaults.
void Mmc710TimeTableTest::bothTenantsPrinted_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("bandsWithoutRecords");

    const QString blank = pad("TIME 1(  -  : )", 17) + pad("TIME 2(  -  : )", 17) +
                          pad("TIME 3(  -  : )", 17) + pad("TIME 4(  -  : )", 17);
    QTest::newRow("country 1: blank") << 1 << blank;
    QTest::newRow("country 13: from 0:00 to 23:59")
        << 13
        << pad("TIME 1(00-00:1)", 17) + pad("TIME 2(23-59:1)", 17) + pad("TIME 3(  -  : )", 17) +
               pad("TIME 4(  -  : )", 17);
}

void Mmc710TimeTableTest::bothTenantsPrinted()
{
    QFETCH(int, country);
    QFETCH(QString, bandsWithoutRecords);
    Mmc710Sheet sheet(records({"0, 0, 1, 255, 30, 2", "0, 0, 0, 8, 5, 0", "0, 0, 2, 23, 59, 255"}),
                      1, country);

    const QStringList lines = printedLines(sheet, 711);

    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(0), QString("(TENANT1) "));
    QCOMPARE(lines.at(1), "SUN: " + pad("TIME 1(08-05:1)", 17) + pad("TIME 2(  -30:3)", 17) +
                              pad("TIME 3(23-59: )", 17) + pad("TIME 4(  -  : )", 17));
    QCOMPARE(lines.at(2), "MON: " + bandsWithoutRecords);
    QCOMPARE(lines.at(8), QString("(TENANT2) "));
    QCOMPARE(lines.at(15), "SAT: " + bandsWithoutRecords);
}

// Two lines per row, hidden rows too; a time needs both its cells.
void Mmc710TimeTableTest::everyRowPreviewedInTwoLines()
{
    Mmc710Sheet sheet(records({"0, 0, 0, 7, 5, 0", "0, 0, 1, 12, 255, 1"}), 1, 1);
    sheet.show(711);
    sheet.grid().setRowHeight(3, 0);

    const QStringList lines = previewedLines(sheet, 711);

    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), "(SUN) TIME 1: " + pad("07:05", 8) + pad("RING: 1", 15) +
                              "TIME 2: " + pad("", 8) + pad("RING: 2", 15));
    QCOMPARE(lines.at(1), "      TIME 3: " + pad("", 8) + pad("RING: ", 15) +
                              "TIME 4: " + pad("", 8) + pad("RING: ", 15));
    QVERIFY(lines.at(2).startsWith("(MON) TIME 1: "));
}

VARNIK_TEST_MAIN(Mmc710TimeTableTest)

} // namespace mmc710_time_table_test

#include "mmc710_time_table_test.moc"
