// The tenant settings: 744's six options of a row, 746's option and 747's
// number, each tenant one record whose changed fields a save writes in
// place, a later record of the tenant and the other tenant's left as they
// are; the print of both tenants and the previews of what the sheets show.

#include <QtTest>

#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_tenant_settings_test {

using mmc740test::Mmc740Sheet;

// Checks that three tenant sheets turn stored records into words or numbers, and turn typed text
// back into stored values. Each test seeds a sheet with SQL records, shows a tenant, optionally
// types into its first data row and saves, then compares the table or shows the tenant again. Show
// comes before typing or saving, because edits are made on the shown cells. Refused input, prints
// and previews use the same sheet fixture.
class Mmc740TenantSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name, the slot's name plus _data, so the two must be
    // renamed together or QFETCH finds no data.
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void optionsPrint();
    void optionOfATenantWithoutRecord();
    void numberPrint_data();
    void numberPrint();
    void previews();
};

// The column col counts from 0 and leaves out the tenant field, so in 744 col 2 is the third
// option, the fourth field of a stored record.
void Mmc740TenantSettingsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    // The whole table in table order, so a row also proves that no record was added, moved or
    // dropped.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("reshown");

    // The other tenant's record is never touched.
    const QString options = recordRows(744, {"0, 1, 2, 255, NULL, 0, 1", "1, 2, 2, 2, 2, 2, 2"});
    QTest::newRow("744 unedited: nothing written")
        << 744 << options << 0 << "ON|AUTO|OFF|OFF|OFF|ON" << 0 << QString()
        << QStringList{"0|1|2|255|<null>|0|1", "1|2|2|2|2|2|2"} << "ON";
    // Col 1 held 2 (AUTO). The blank turns it into 0, while the 255 and the Null beside it, which
    // also show OFF, are not rewritten as 0.
    QTest::newRow("744 blank cell stores 0, the unset fields left as shown stay")
        << 744 << options << 0 << "ON|AUTO|OFF|OFF|OFF|ON" << 1 << " "
        << QStringList{"0|1|0|255|<null>|0|1", "1|2|2|2|2|2|2"} << "OFF";
    // The tenant's first record is the one shown: its later one stays.
    const QString twice =
        recordRows(744, {"1, 2, 2, 2, 2, 2, 2", "0, 1, 2, 255, NULL, 0, 1", "0, 0, 0, 0, 0, 0, 0"});
    QTest::newRow("744 edited: the tenant's later record and the other tenant's stay")
        << 744 << twice << 0 << "ON|AUTO|OFF|OFF|OFF|ON" << 2 << "AUTO"
        << QStringList{"1|2|2|2|2|2|2", "0|1|2|2|<null>|0|1", "0|0|0|0|0|0|0"} << "AUTO";
    QTest::newRow("744 untouched: every record stays")
        << 744 << twice << 0 << "ON|AUTO|OFF|OFF|OFF|ON" << 2 << QString()
        << QStringList{"1|2|2|2|2|2|2", "0|1|2|255|<null>|0|1", "0|0|0|0|0|0|0"} << "OFF";
    // section keeps the first line of the SQL, tenant 1's record, so tenant 2 starts without one.
    // Typing one cell adds a whole record: the five untouched options become 0 and the typed one
    // 2. Lower case is accepted and shown again as AUTO.
    QTest::newRow("744 tenant without record")
        << 744 << options.section(u'\n', 0, 0) + u'\n' << 1 << "OFF|OFF|OFF|OFF|OFF|OFF" << 5
        << "auto" << QStringList{"0|1|2|255|<null>|0|1", "1|0|0|0|0|0|2"} << "AUTO";
    QTest::newRow("746 holding 2 keeps it") << 746 << recordRows(746, {"0, 2"}) << 0 << "SECOND"
                                            << 0 << QString() << QStringList{"0|2"} << "SECOND";
    QTest::newRow("747 no record, unedited: none written")
        << 747 << QString() << 0 << "80" << 0 << QString() << QStringList{} << "80";
    QTest::newRow("747 unset shows 80")
        << 747 << recordRows(747, {"0, 255"}) << 0 << "80" << 0 << "7" << QStringList{"0|7"} << "7";
    // A cleared number is stored as 99 and shown as 99, unlike the unset 255, which shows 80.
    QTest::newRow("747 blank stores 99")
        << 747 << recordRows(747, {"0, 12"}) << 0 << "12" << 0 << "" << QStringList{"0|99"} << "99";
    QTest::newRow("747 the tenant's later record stays")
        << 747 << recordRows(747, {"0, 12", "0, 40"}) << 0 << "12" << 0 << "13"
        << QStringList{"0|13", "0|40"} << "13";
    // The digits before the first other character count, so 12a gives 12. Tenant 1 had no record,
    // and its new one goes after tenant 2's.
    QTest::newRow("747 leading number") << 747 << recordRows(747, {"1, 3"}) << 0 << "80" << 0
                                        << "12a" << QStringList{"1|3", "0|12"} << "12";
}

void Mmc740TenantSettingsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(int, tenant);
    QFETCH(QString, shown);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, reshown);

    Mmc740Sheet sheet(records);
    sheet.show(mmc, tenant);
    // Comparing the whole list also proves that a tenant with two records gets a single row.
    QCOMPARE(sheet.shown(), QStringList{shown});
    const int row = sheet.grid().FixedRows();
    // A null QString means the cell is not touched, an empty one that it is cleared. Testing
    // isEmpty here would skip the row that clears 747 and expects 99.
    if (!typed.isNull())
        sheet.type(row, col, typed);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);
    // Showing the tenant again replaces the typed text with what the table now gives, such as 12
    // for 12a.
    sheet.show(mmc, tenant);
    QCOMPARE(sheet.grid().TextMatrix(row, col), reshown);
}

// 746 of a tenant without a record has no cell (the sheet says there is no
// data), and a save writes nothing; the other tenant shows its cell again.
void Mmc740TenantSettingsTest::optionOfATenantWithoutRecord()
{
    Mmc740Sheet sheet(recordRows(746, {"0, 2"}));
    sheet.show(746, 1);
    // No rows beyond the fixed ones means no data row, so this test must not type into a cell.
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());

    QVERIFY_RESULT(sheet.save(746, 1));
    QCOMPARE(sheet.stored(746), QStringList{"0|2"});

    sheet.show(746, 0);
    QCOMPARE(sheet.shown(), QStringList{"SECOND"});
}

void Mmc740TenantSettingsTest::refused_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::newRow("744 no word") << 744 << recordRows(744, {"0, 1, 1, 1, 1, 1, 1"}) << 3 << "MAYBE"
                                 << "is not one of the words this column takes.";
    QTest::newRow("746 no word") << 746 << recordRows(746, {"0, 1"}) << 0 << "THIRD"
                                 << "is not one of the words this column takes.";
    // 255 is the unset mark, so 254 is the highest number taken; 300 lies beyond both.
    QTest::newRow("747 beyond its byte") << 747 << recordRows(747, {"0, 5"}) << 0 << "300"
                                         << "is not a number this field can hold (0 to 254).";
    // Unlike 12a, x1 does not begin with a digit, so there is no number to take from it.
    QTest::newRow("747 no number") << 747 << recordRows(747, {"0, 5"}) << 0 << "x1"
                                   << "is not a number this field can hold (0 to 254).";
}

// A refused save must name the reason and the typed text, leave the table as it was, and keep the
// text in the cell.
void Mmc740TenantSettingsTest::refused()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    Mmc740Sheet sheet(records);
    sheet.show(mmc);
    // Taken before typing and saving, so the later comparison shows that the refused save wrote
    // nothing.
    const QStringList before = sheet.stored(mmc);
    sheet.type(sheet.grid().FixedRows(), col, typed);
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(reason), qPrintable(saved.error().message));
    QVERIFY2(saved.error().message.contains(typed), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
    QCOMPARE(sheet.grid().TextMatrix(sheet.grid().FixedRows(), col), typed);
}

// The stored 255 and Null print as OFF, the same word as a stored 0. Tenants are stored from 0 but
// printed from 1.
void Mmc740TenantSettingsTest::optionsPrint()
{
    // Tenant 2 has no record: it prints the word of 0 its sheet shows in
    // every column.
    Mmc740Sheet sheet(recordRows(744, {"0, 1, 2, 255, NULL, 0, 1"}));
    QCOMPARE(
        printedSection(sheet, 744),
        (QStringList{"[ TITLE ]", "(TENANT1) ",
                     "(1) ON      (2) AUTO    (3) OFF     (4) OFF     (5) OFF     (6) ON      ",
                     "(TENANT2) ",
                     "(1) OFF     (2) OFF     (3) OFF     (4) OFF     (5) OFF     (6) OFF     ", "",
                     ""}));
}

void Mmc740TenantSettingsTest::numberPrint_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("line");
    // A tenant without a record, or without a number, prints the 80 its
    // sheet shows.
    QTest::newRow("80 and no record")
        << recordRows(747, {"0, 80"}) << "VALUE : TENANT1(80)     TENANT2(80)";
    // Tenant 2's record comes first in the table, yet the line runs in tenant order. 255 prints as
    // 80, while 99 prints as itself.
    QTest::newRow("unset and 99") << recordRows(747, {"1, 99", "0, 255"})
                                  << "VALUE : TENANT1(80)     TENANT2(99)";
}

void Mmc740TenantSettingsTest::numberPrint()
{
    QFETCH(QString, records);
    QFETCH(QString, line);
    Mmc740Sheet sheet(records);
    QCOMPARE(printedSection(sheet, 747), (QStringList{"[ TITLE ]", line, "", ""}));
}

// The print of 747 gives both tenants, but its preview gives the number of the shown tenant alone,
// here 42 of tenant 2.
void Mmc740TenantSettingsTest::previews()
{
    Mmc740Sheet sheet(recordRows(744, {"0, 1, 2, 0, 0, 0, 1"}) + recordRows(747, {"1, 42"}));
    sheet.show(744);
    QCOMPARE(sheet.previewed(744),
             QStringList{"OPTION 1: ON        OPTION 2: AUTO      OPTION 3: OFF       "
                         "OPTION 4: OFF       OPTION 5: OFF       OPTION 6: ON        "});
    sheet.show(747, 1);
    QCOMPARE(sheet.previewed(747), QStringList{"VALUE : 42"});
    // 746 prints its title only, and previews nothing.
    Mmc740Sheet option(recordRows(746, {"0, 1"}));
    QCOMPARE(printedSection(option, 746), (QStringList{"[ TITLE ]", "", ""}));
    option.show(746);
    QCOMPARE(option.previewed(746), QStringList{});
}

// The class with Q_OBJECT is defined in this source file, so the .moc include at its end is needed
// for the generated meta-object code to be built in.
VARNIK_TEST_MAIN(Mmc740TenantSettingsTest)

} // namespace mmc740_tenant_settings_test

#include "mmc740_tenant_settings_test.moc"
