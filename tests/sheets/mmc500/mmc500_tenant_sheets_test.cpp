// The tenant options 500, the tenant values 508 and the system setting
// 511: what they show of their records and of none, what a save writes
// back, their print-file lines and previews; with the dialling 504 and the
// date and time 505, each save writes over the one record its sheet shows
// and keeps every other record.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_tenant_sheets_test {

using namespace mmc500test;

// Drives the sheets through the shared Mmc500Sheet helper: a test seeds records as comma lists,
// calls show to fill the grid, types with setTextMatrix, calls save, and compares the table that
// stored returns as rows joined by bars. The tenant argument counts from 0, so 0 is the one
// printed as TENANT1, and it is also the first field of the records of 500 and 508. A cell left as
// shown must keep what its record holds, even where the sheet shows a default in its place. The
// order show, type, save matters, as a save works from the cells the grid holds at that moment.
class Mmc500TenantSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with the suffix _data first, and then the slot of the same name
    // without it once for each row added, so the two names must change together.
    void tenantOptionsShown_data();
    void tenantOptionsShown();
    void emptyMiddleOptionStaysInItsRowThroughASave();
    void tenantOptionsOfATenantWithoutRecord();
    void tenantOptionsPrint_data();
    void tenantOptionsPrint();
    void tenantOptionsRefuseWhatTheFieldCannotHold();
    void tenantValuesForBothTenants();
    void tenantValuesPrintAndPreview();
    void systemSettingOfAnEmptyTable();
    void systemSettingNoValueAndWords();
    void systemSettingPrintKeepsItsColumns();
    void savesWriteTheShownRecordInPlace_data();
    void savesWriteTheShownRecordInPlace();
};

void Mmc500TenantSheetsTest::tenantOptionsShown_data()
{
    // QFETCH finds a column by this name and type, so a renamed column needs the same change in
    // the test that reads it.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("fields 6 to 9 empty: five rows")
        << "0, 1, 2, 3, 4, 5, 255, 255, 255, 255"
        << QStringList{"RING COUNT|1", "HOLD COUNT|2", "PAGE COUNT|3", "CAMP COUNT|4",
                       "RETRY COUNT|5"};
    QTest::newRow("Null at the end is cut as 255 is")
        << "0, 7, 8, NULL, NULL, NULL, NULL, NULL, NULL, NULL"
        << QStringList{"RING COUNT|7", "HOLD COUNT|8"};
    // Option 2 is 255 between set options 1 and 3, so its row stays and is blank. Dropping it
    // would move PAGE COUNT from row 3 to row 2, and a grid row would no longer tell which field
    // it belongs to.
    QTest::newRow("an empty middle field keeps its row")
        << "0, 1, 255, 3, 255, 255, 255, 255, 255, 255"
        << QStringList{"RING COUNT|1", "HOLD COUNT|", "PAGE COUNT|3"};
}

void Mmc500TenantSheetsTest::tenantOptionsShown()
{
    QFETCH(QString, record);
    QFETCH(QStringList, rows);
    Mmc500Sheet sheet(recordRows(500, {record}));
    sheet.show(500);
    QCOMPARE(dataRows(sheet.grid()), rows);
    // The grid counts its heading row as well, so five options make six rows.
    QCOMPARE(sheet.grid().Rows(), int(rows.size()) + 1);
}

// Grid row n stands for option n, the field after the tenant. Row 2 is the stored 255 here, and
// both saves must find that field again although its cell is blank.
void Mmc500TenantSheetsTest::emptyMiddleOptionStaysInItsRowThroughASave()
{
    const QString record = QStringLiteral("0|1|255|3|4|5|6|7|8|9");
    Mmc500Sheet sheet(recordRows(500, {"0, 1, 255, 3, 4, 5, 6, 7, 8, 9", "1, 9, 9, 9, 9, 9, 9, 9, "
                                                                         "9, 9"}));
    sheet.show(500);
    QCOMPARE(sheet.grid().TextMatrix(2, 1), QString());
    QCOMPARE(sheet.grid().TextMatrix(3, 1), QStringLiteral("3"));
    // The blank cell has to go back as 255. Were it skipped, the 3 behind it would slide into
    // option 2.
    QVERIFY_RESULT(sheet.save(500));
    QCOMPARE(sheet.stored(500), (QStringList{record, "1|9|9|9|9|9|9|9|9|9"}));

    // A value typed into the empty row lands in its own field.
    sheet.show(500);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("12"));
    QVERIFY_RESULT(sheet.save(500));
    QCOMPARE(sheet.stored(500), (QStringList{"0|1|12|3|4|5|6|7|8|9", "1|9|9|9|9|9|9|9|9|9"}));
}

// With no record to cut trailing fields from, the sheet shows nine rows, each with its default.
// Saving these untouched adds no record, so a default on show is not taken for a value someone
// entered.
void Mmc500TenantSheetsTest::tenantOptionsOfATenantWithoutRecord()
{
    Mmc500Sheet sheet;
    sheet.show(500, 1);
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"RING COUNT|3", "HOLD COUNT|2", "PAGE COUNT|1", "CAMP COUNT|4",
                          "RETRY COUNT|3", "GROUP COUNT|5", "LINE COUNT|2", "TRANSFER COUNT|1",
                          "RECALL COUNT|3"}));
    QVERIFY_RESULT(sheet.save(500, 1));
    QVERIFY(sheet.stored(500).isEmpty());
    // One changed row writes the record, the others as their defaults read.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("4"));
    QVERIFY_RESULT(sheet.save(500, 1));
    // Tenant 1 here is the second tenant. The typed 4 replaces the default 3 of RING COUNT, and 2,
    // 1, 4, 3, 5, 2, 1, 3 are the defaults of the other eight rows.
    QCOMPARE(sheet.stored(500), QStringList{"1|4|2|1|4|3|5|2|1|3"});
}

// The kind sets how many options are printed, five for 17 and nine for 5. An empty option, 255 or
// Null, prints its label with nothing after the colon, and does not borrow the default a tenant
// without a record gets.
void Mmc500TenantSheetsTest::tenantOptionsPrint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // Tenant 2 has no record: its rows print the defaults the sheet shows.
    const QStringList five{"( TENANT1 ) ",         " RING COUNT      : 1", " HOLD COUNT      : ",
                           " PAGE COUNT      : 3", " CAMP COUNT      : 4", " RETRY COUNT     : 5"};
    const QStringList fiveDefaults{"( TENANT2 ) ",         " RING COUNT      : 3",
                                   " HOLD COUNT      : 2", " PAGE COUNT      : 1",
                                   " CAMP COUNT      : 4", " RETRY COUNT     : 3"};
    QTest::newRow("kind 17: five options") << 17 << five + fiveDefaults;
    QTest::newRow("kind 5: nine options")
        << 5
        << five +
               QStringList{" GROUP COUNT     : 6", " LINE COUNT      : ", " TRANSFER COUNT  : 8",
                           " RECALL COUNT    : 9"} +
               fiveDefaults +
               QStringList{" GROUP COUNT     : 5", " LINE COUNT      : 2", " TRANSFER COUNT  : 1",
                           " RECALL COUNT    : 3"};
}

void Mmc500TenantSheetsTest::tenantOptionsPrint()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    Mmc500Sheet sheet(recordRows(500, {"0, 1, 255, 3, 4, 5, 6, NULL, 8, 9"}), kind);
    QCOMPARE(printedLines(sheet, 500), lines);

    // The print above is taken before show is called, while the preview is read after it. Their
    // label widths differ too: 16 characters in the print, 14 in the preview.
    sheet.show(500);
    QCOMPARE(previewedLines(sheet, 500).mid(0, 2),
             (QStringList{"RING COUNT    : 1", "HOLD COUNT    : "}));
}

void Mmc500TenantSheetsTest::tenantOptionsRefuseWhatTheFieldCannotHold()
{
    const QString record = QStringLiteral("0|1|2|3|4|5|6|7|8|9");
    Mmc500Sheet sheet(recordRows(500, {"0, 1, 2, 3, 4, 5, 6, 7, 8, 9"}));
    sheet.show(500);
    // 300 is more than a byte can hold. The message must name grid row 4, CAMP COUNT, and the
    // refused save must leave the whole record as it was.
    sheet.grid().setTextMatrix(4, 1, QStringLiteral("300"));
    const auto refused = sheet.save(500);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("MMC 500, row 4")),
             qPrintable(refused.error().message));
    QCOMPARE(sheet.stored(500), QStringList{record});
}

// The grid's columns run against the record's order: column 0, HOLD TIME, is the third field, and
// column 1, RECALL TIME, is the second. So 255 in the second field and 32767 in the third are the
// two no-value marks, and both show as 100.
void Mmc500TenantSheetsTest::tenantValuesForBothTenants()
{
    // Tenant 1 has no-value marks, which cells left as shown keep; tenant 2
    // has no record yet. Fields past the two the sheet shows keep what they
    // hold.
    Mmc500Sheet sheet(recordRows(508, {"0, 255, 32767, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"}));
    sheet.show(508, 0);
    QCOMPARE(sheet.rowText(1), QStringLiteral("100|100"));
    QVERIFY_RESULT(sheet.save(508, 0));
    QCOMPARE(sheet.stored(508).first().section(u'|', 0, 3), QStringLiteral("0|255|32767|4"));

    sheet.show(508, 1);
    QCOMPARE(sheet.rowText(1), QStringLiteral("100|100"));
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("1200"));
    // A blank typed over a cell is a change, so it writes the default 100 and not the mark 255.
    // With 1200 typed in column 0 the new record starts 1, 100, 1200.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral(" "));
    QVERIFY_RESULT(sheet.save(508, 1));
    QCOMPARE(sheet.stored(508).size(), 2);
    QCOMPARE(sheet.stored(508).last().section(u'|', 0, 2), QStringLiteral("1|100|1200"));
    sheet.show(508, 1);
    QCOMPARE(sheet.rowText(1), QStringLiteral("1200|100"));

    // The word field takes what a byte cannot; its no-value mark is refused.
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("32767"));
    QVERIFY(!sheet.save(508, 1));
    QCOMPARE(sheet.stored(508).last().section(u'|', 0, 2), QStringLiteral("1|100|1200"));
}

void Mmc500TenantSheetsTest::tenantValuesPrintAndPreview()
{
    // Only the second tenant has a record, with 255 for RECALL TIME and 45 for HOLD TIME. The
    // print pads the first value to 13 characters so that RECALL TIME lines up in both lines; the
    // preview just puts five spaces after it.
    Mmc500Sheet sheet(recordRows(508, {"1, 255, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"}));
    QCOMPARE(printedLines(sheet, 508),
             (QStringList{"(TENANT1) HOLD TIME : 100          RECALL TIME : 100",
                          "(TENANT2) HOLD TIME : 45           RECALL TIME : 100"}));
    sheet.show(508, 1);
    QCOMPARE(previewedLines(sheet, 508), QStringList{"HOLD TIME: 45     RECALL TIME: 100"});
}

void Mmc500TenantSheetsTest::systemSettingOfAnEmptyTable()
{
    Mmc500Sheet sheet;
    sheet.show(511);
    // The values of 511 stand in grid row 2, not row 1 as on 508. ON is stored as 0, which is why
    // the record written below begins with 0.
    QCOMPARE(sheet.rowText(2), QStringLiteral("ON|10|10"));
    QVERIFY_RESULT(sheet.save(511));
    QVERIFY(sheet.stored(511).isEmpty());
    // A changed cell writes the record, the others as they read.
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("11"));
    QVERIFY_RESULT(sheet.save(511));
    QCOMPARE(sheet.stored(511), QStringList{"0|11|10"});
    // Saving twice leaves one record.
    QVERIFY_RESULT(sheet.save(511));
    QCOMPARE(sheet.stored(511), QStringList{"0|11|10"});
    QCOMPARE(previewedLines(sheet, 511),
             QStringList{"OPTION: ON     RETRY COUNT: 11     RETRY INTERVAL: 10"});
}

// Covers the marks and the words of 511 in one record: 255 shows as ON in the first column and as
// 10 in the second, while the 7 is a real value.
void Mmc500TenantSheetsTest::systemSettingNoValueAndWords()
{
    Mmc500Sheet sheet(recordRows(511, {"255, 255, 7", "1, 1, 1"}));
    sheet.show(511);
    QCOMPARE(sheet.rowText(2), QStringLiteral("ON|10|7"));
    // The first number's label with its 10, as the sheet shows it.
    QCOMPARE(printedLines(sheet, 511).first().mid(23, 27).trimmed(),
             QStringLiteral("RETRY COUNT: 10"));
    // The first number, left as shown, keeps its no-value mark.
    sheet.grid().setTextMatrix(2, 0, QStringLiteral("off"));
    // An emptied cell is saved as its default, so the 7 becomes 10. The word off, typed in small
    // letters, is accepted and stored as 1.
    sheet.grid().setTextMatrix(2, 2, QString());
    // The second record, which the sheet does not show, stays.
    QVERIFY_RESULT(sheet.save(511));
    QCOMPARE(sheet.stored(511), (QStringList{"1|255|10", "1|1|1"}));

    // A word that is no item word of 511 is refused, and nothing changes.
    sheet.grid().setTextMatrix(2, 0, QStringLiteral("MAYBE"));
    QVERIFY(!sheet.save(511));
    QCOMPARE(sheet.stored(511), (QStringList{"1|255|10", "1|1|1"}));
}

// The option takes 23 characters and the retry count 27, so RETRY INTERVAL must begin at 23 + 27 =
// 50 however short the values are.
void Mmc500TenantSheetsTest::systemSettingPrintKeepsItsColumns()
{
    Mmc500Sheet sheet(recordRows(511, {"1, 3, 255"}));
    const QStringList lines = printedLines(sheet, 511);
    QCOMPARE(lines, QStringList{"OPTION: OFF            RETRY COUNT: 3             "
                                "RETRY INTERVAL: 10"});
    QCOMPARE(lines.first().indexOf(QStringLiteral("RETRY INTERVAL")), 50);
}

// Here row and col are grid positions, typed goes into that cell, and expected is the whole table
// afterwards, in its stored order. A save that deleted and added records again would fail on that
// order.
void Mmc500TenantSheetsTest::savesWriteTheShownRecordInPlace_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // The first tenant has two records with the other tenant's between them, so a save that picks
    // records by tenant alone would change the third one as well.
    const QStringList options{"0, 1, 2, 3, 4, 5, 6, 7, 8, 9", "1, 9, 9, 9, 9, 9, 9, 9, 9, 9",
                              "0, 5, 5, 5, 5, 5, 5, 5, 5, 5"};
    QTest::newRow("500 tenant 1: its second record and tenant 2's stay")
        << 500 << 0 << options << 2 << 1 << "12"
        << QStringList{"0|1|12|3|4|5|6|7|8|9", "1|9|9|9|9|9|9|9|9|9", "0|5|5|5|5|5|5|5|5|5"};
    QTest::newRow("500 tenant 2: written where it stands")
        << 500 << 1 << options << 1 << 1 << "12"
        << QStringList{"0|1|2|3|4|5|6|7|8|9", "1|12|9|9|9|9|9|9|9|9", "0|5|5|5|5|5|5|5|5|5"};
    // Column 0 is the third field, so 1200 replaces 32767 while the 255 beside it stays.
    QTest::newRow("508 tenant 1: its second record and tenant 2's stay")
        << 508 << 0
        << QStringList{"0, 255, 32767, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
                       "1, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
                       "0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7"}
        << 1 << 0 << "1200"
        << QStringList{"0|255|1200|4|0|0|0|0|0|0|0|0|0|0", "1|10|20|0|0|0|0|0|0|0|0|0|0|0",
                       "0|7|7|7|7|7|7|7|7|7|7|7|7|7"};
    QTest::newRow("504: a second record stays") << 504 << 0 << QStringList{"40, 1", "50, 2"} << 1
                                                << 0 << "45" << QStringList{"45|1", "50|2"};
    // Column 4 is the fifth field, so the 9 becomes 10. The records of 504, 505 and 511 have no
    // tenant field.
    QTest::newRow("505: a second record stays")
        << 505 << 0 << QStringList{"26, 12, 13, 0, 9, 5", "1, 1, 1, 1, 1, 1"} << 1 << 4 << "10"
        << QStringList{"26|12|13|0|10|5", "1|1|1|1|1|1"};
    QTest::newRow("511: a second record stays") << 511 << 0 << QStringList{"1, 3, 7", "0, 0, 0"}
                                                << 2 << 1 << "11" << QStringList{"1|11|7", "0|0|0"};
}

// The record a sheet shows (the tenant's first, or the table's first) takes
// the changed cell in place; an untouched save writes nothing.
void Mmc500TenantSheetsTest::savesWriteTheShownRecordInPlace()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QStringList, records);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Mmc500Sheet sheet(recordRows(mmc, records));
    // Read back from the table and not taken from records, since the seed is written with commas
    // and stored gives bars.
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc, tenant);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), before);
    // The sheet is not shown again after the untouched save, so the grid must still be fit for a
    // second save.
    sheet.grid().setTextMatrix(row, col, typed);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), expected);
}

// The class with Q_OBJECT is declared in a .cpp, so the .moc include at the end is needed for its
// meta-object code to be built in.
VARNIK_TEST_MAIN(Mmc500TenantSheetsTest)
} // namespace mmc500_tenant_sheets_test
#include "mmc500_tenant_sheets_test.moc"
