// The tenant sheets 201, 202, 2021, 203 and 206: one record per tenant,
// shown in the sheet's cells and saved back for the chosen tenant only; a
// cell that cannot be stored refuses the save and leaves the table as it was.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_tenant_sheets_test {

using namespace mmc200test;

namespace {

// Drives the tenant sheets the way an operator does: seed a table, show the sheet for a tenant,
// compare its cells, type into the grid, save, and compare the whole table with what is expected.
// Each test builds its own Sheet from SQL rows, so no case sees another's edits. The _data
// functions hold the cases, and the function of the same name runs one case at a time. Tenants are
// counted from 0 in calls and records, so tenant 0 is the "tenant 1" of case names and messages.
// Stored records are compared as text, fields joined by "|" and Null written as "<null>".
QString cell(Sheet& sheet, int row, int col)
{
    return sheet.grid().TextMatrix(row, col);
}

// Starts at row 1, so row 0 is not part of the list. Hidden rows are included, which lets the
// layout test check that hiding a row does not lose its value.
QStringList valueColumn(Sheet& sheet)
{
    QStringList cells;
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        cells << cell(sheet, row, 1);
    return cells;
}

// A row counts as hidden when its height is 0. The numbers returned are grid rows, so the first
// row after row 0 is 1, the same numbering the cases use for the rows they edit.
QList<int> hiddenRows(Sheet& sheet)
{
    QList<int> rows;
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        if (sheet.grid().RowHeight(row) == 0)
            rows << row;
    return rows;
}

} // namespace

class Mmc200TenantSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with its _data slot by name and runs it once per row added there, so
    // the two must be renamed together.
    void passcode_data();
    void passcode();

    void fieldRowLayout_data();
    void fieldRowLayout();
    void fieldRowsRoundTrip_data();
    void fieldRowsRoundTrip();
    void fieldRowRefusals_data();
    void fieldRowRefusals();

    void station_data();
    void station();
    void option_data();
    void option();

    void sheetWithoutCaseChangesNothing();
};

void Mmc200TenantSheetsTest::passcode_data()
{
    QTest::addColumn<QString>("rows"); // table 201 before
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("shown"); // the cell before the edit
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");    // part of the message; "" when saved
    QTest::addColumn<QStringList>("stored"); // table 201 after

    // One record, for tenant 0, with passcode 4321. The cases that start from it expect "****" for
    // tenant 0 and a blank cell for tenant 1, who has no record.
    const QString stored = records(201, {"0, '4321'"});
    QTest::newRow("no record: empty, a blank cell stores the setting's default")
        << "" << 0 << ""
        << ""
        << "" << QStringList{"0|1357"};
    // The mask coming back unchanged means "not edited": the record keeps 4321 and does not take
    // the four asterisks as a new passcode.
    QTest::newRow("masked; the mask keeps the passcode") << stored << 0 << "****"
                                                         << "****"
                                                         << "" << QStringList{"0|4321"};
    QTest::newRow("a typed passcode, trimmed") << stored << 0 << "****"
                                               << " 12 "
                                               << "" << QStringList{"0|12"};
    QTest::newRow("emptied: the default") << stored << 0 << "****"
                                          << ""
                                          << "" << QStringList{"0|1357"};
    QTest::newRow("an empty passcode is not masked") << records(201, {"0, ''"}) << 0 << ""
                                                     << "9999"
                                                     << "" << QStringList{"0|9999"};
    QTest::newRow("a Null passcode is not masked") << records(201, {"0, NULL"}) << 0 << ""
                                                   << ""
                                                   << "" << QStringList{"0|1357"};
    // With nothing stored there is no passcode for the mask to stand for, so typing it is an
    // error. The empty list expects that no record is made either.
    QTest::newRow("the mask without a passcode is refused")
        << "" << 0 << ""
        << "****"
        << "MMC 201, tenant 1: no passcode is stored" << QStringList{};
    QTest::newRow("the mask over a Null passcode is refused")
        << records(201, {"0, NULL"}) << 0 << ""
        << "****"
        << "no passcode is stored" << QStringList{"0|<null>"};
    // Five characters against a limit of four: the value is refused whole, not cut to 1234, and
    // 4321 stays.
    QTest::newRow("a passcode longer than the field is refused")
        << stored << 0 << "****"
        << "12345"
        << "longer than 4" << QStringList{"0|4321"};
    QTest::newRow("tenant 2 leaves tenant 1's passcode") << stored << 1 << ""
                                                         << "2468"
                                                         << "" << QStringList{"0|4321", "1|2468"};
}

void Mmc200TenantSheetsTest::passcode()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QStringList, stored);

    Sheet sheet(rows);
    // The default that a blank cell stores. It differs from every stored and typed passcode in the
    // cases, so 1357 in a result can only have come from here.
    sheet.state.gDefaultTenantPasscode = QStringLiteral("1357");
    sheet.show(201, tenant);
    QCOMPARE(cell(sheet, 1, 0), shown);
    // A passcode being typed stays hidden.
    QVERIFY(sheet.grid().cellSecret(1, 0));

    sheet.grid().setTextMatrix(1, 0, typed);
    const Result<void> saved = sheet.save(201, tenant);
    // Compared before the branch on the refusal, so a refused save is also held to leaving the
    // table as the case lists it.
    QCOMPARE(sheet.stored(201), stored);
    // The check on quoting exempts "****", since the mask gives nothing away. A refusal case with
    // an empty typed text would fail there, because every string contains the empty one.
    if (!refusal.isEmpty()) {
        QVERIFY(!saved);
        QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
        // The typed passcode is never quoted.
        QVERIFY(!saved.error().message.contains(typed) || typed == u"****");
        return;
    }
    QVERIFY_RESULT(saved);
    // Shown again from the table, the cell is masked in every saved case: even a blank one has
    // stored the default by now, so the passcode is never empty here.
    sheet.show(201, tenant);
    QCOMPARE(cell(sheet, 1, 0), QStringLiteral("****"));
}

void Mmc200TenantSheetsTest::fieldRowLayout_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("hotel");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QString>("label"); // row 1's

    // Same country and hotel setting as the kind 20 case below, which hides rows 3, 5 and 6. The
    // difference therefore comes from the kind alone.
    QTest::newRow("202, kind 17, country 1, no hotel: none hidden")
        << 202 << 17 << 1 << false << QList<int>{} << "DAY/NIGHT MODE";
    QTest::newRow("202, kind 18, country 0")
        << 202 << 18 << 0 << false << QList<int>{} << "DAY/NIGHT MODE";
    QTest::newRow("202, kind 20, country 1, no hotel")
        << 202 << 20 << 1 << false << QList<int>{3, 5, 6} << "DAY/NIGHT MODE";
    QTest::newRow("202, kind 5, country 2, hotel: as laid out")
        << 202 << 5 << 2 << true << QList<int>{} << "A";
    // Differs from the case above only in the country, 0 instead of 2, and that alone hides row 5.
    QTest::newRow("202, kind 5, country 0, hotel") << 202 << 5 << 0 << true << QList<int>{5} << "A";
    // Country 2 keeps row 5 in view, while the missing hotel mode hides row 6.
    QTest::newRow("202, kind 30, country 2, no hotel")
        << 202 << 30 << 2 << false << QList<int>{6} << "A";
    QTest::newRow("2021, kind 25, country 2")
        << 2021 << 25 << 2 << false << QList<int>{3} << "Day/Night";
    // Against the case above, row 5 is hidden as well although hotel mode is on. Row 3 is hidden
    // in both.
    QTest::newRow("2021, kind 25, country 0")
        << 2021 << 25 << 0 << true << QList<int>{3, 5} << "Day/Night";
    QTest::newRow("2021, kind 31, country 1, no hotel")
        << 2021 << 31 << 1 << false << QList<int>{5} << "A";
}

void Mmc200TenantSheetsTest::fieldRowLayout()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(bool, hotel);
    QFETCH(QList<int>, hidden);
    QFETCH(QString, label);

    // No records are given, so the values compared at the end are the sheet's defaults, 1 to 5,
    // "six" and a blank.
    Sheet sheet(QString(), kind, country);
    // Must be set before the sheet is shown, as the rows are checked straight after that.
    sheet.state.gHotelMode = hotel;
    sheet.show(mmc);

    QCOMPARE(hiddenRows(sheet), hidden);
    QCOMPARE(cell(sheet, 1, 0), label);
    QCOMPARE(cell(sheet, 2, 0), QStringLiteral("B"));
    // Hidden rows keep their cells.
    QCOMPARE(valueColumn(sheet), (QStringList{"1", "2", "3", "4", "5", "six", ""}));
}

void Mmc200TenantSheetsTest::fieldRowsRoundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("editedRow"); // 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("202, no record: the defaults; left as shown, no record")
        << 202 << "" << 0 << QStringList{"1", "2", "3", "4", "5", "six", ""} << 0 << ""
        << QStringList{};
    // What is shown can differ from what is stored: Null and the two blanks both show as an empty
    // cell. An untouched save must not turn one into the other, so the record keeps <null> in row
    // 2 and the two blanks in row 7.
    QTest::newRow("202: stored values as stored, and kept so while left as shown")
        << 202 << records(202, {"0, 7, NULL, 0, 9, 1, ' lobby', '  '"}) << 0
        << QStringList{"7", "", "0", "9", "1", " lobby", ""} << 0 << ""
        << QStringList{"0|7|<null>|0|9|1| lobby|  "};
    // A cell holding only a blank counts as emptied, so row 2 goes from 8 to Null. The other
    // fields keep their values.
    QTest::newRow("202: an emptied cell stores Null")
        << 202 << records(202, {"0, 7, 8, 0, 9, 1, 'lobby', 'desk'"}) << 0
        << QStringList{"7", "8", "0", "9", "1", "lobby", "desk"} << 2 << " "
        << QStringList{"0|7|<null>|0|9|1|lobby|desk"};
    // The first edit for a tenant without a record writes the whole sheet as shown, not just the
    // edited cell: " 44 " is stored as 44 in row 4, the other rows take their defaults, and the
    // blank row 7 becomes Null.
    QTest::newRow("202: tenant 2 gets its own record")
        << 202 << records(202, {"0, 7, 8, 0, 9, 1, 'lobby', 'desk'"}) << 1
        << QStringList{"1", "2", "3", "4", "5", "six", ""} << 4 << " 44 "
        << QStringList{"0|7|8|0|9|1|lobby|desk", "1|1|2|3|44|5|six|<null>"};
    QTest::newRow("2021: a typed text")
        << 2021 << records(2021, {"1, 1, 1, 1, 1, 1, NULL, NULL"}) << 1
        << QStringList{"1", "1", "1", "1", "1", "", ""} << 7 << "Front desk"
        << QStringList{"1|1|1|1|1|1|<null>|Front desk"};
}

void Mmc200TenantSheetsTest::fieldRowsRoundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);
    QFETCH(int, editedRow);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);

    // Kind 5, country 2 and hotel mode are the setup in which the layout test finds no row of
    // sheet 202 hidden.
    Sheet sheet(rows, 5, 2);
    sheet.state.gHotelMode = true;
    sheet.show(mmc, tenant);
    QCOMPARE(valueColumn(sheet), shown);

    // Row 0 means no edit. Those cases save the sheet exactly as shown.
    if (editedRow > 0)
        sheet.grid().setTextMatrix(editedRow, 1, typed);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);
}

void Mmc200TenantSheetsTest::fieldRowRefusals_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a word in a number row") << 3 << "abc"
                                            << "row 3";
    // 256 is the first value that does not fit a byte, whose highest is 255.
    QTest::newRow("a number over a byte") << 1 << "256"
                                          << "row 1";
    QTest::newRow("a text longer than its field") << 6 << "Reception desk"
                                                  << "row 6";
}

void Mmc200TenantSheetsTest::fieldRowRefusals()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    const QString rows = records(202, {"0, 7, 8, 0, 9, 1, 'lobby', 'desk'"});
    Sheet sheet(rows);
    sheet.show(202);
    const QStringList before = sheet.stored(202);
    // A good edit next to the bad one. If the save wrote cells as it went, 99 would replace 8 in
    // the record. The cases put the bad cell both before row 2 and after it, so neither order may
    // leave a partial write.
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("99"));
    sheet.grid().setTextMatrix(row, 1, typed);

    const Result<void> saved = sheet.save(202);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(202), before);
}

void Mmc200TenantSheetsTest::station_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("stored");

    // Records are port, then tenant: port 3 for tenant 0 and port 2 for tenant 1. The cell shows a
    // station number, not the port, so port 3 appears as 203.
    const QString both = records(203, {"3, 0", "2, 1"});
    QTest::newRow("tenant 1 by its number") << both << 0 << "203"
                                            << " 205 " << false << QStringList{"5|0", "2|1"};
    QTest::newRow("tenant 2 by its own number") << both << 1 << ""
                                                << "2204" << false << QStringList{"3|0", "4|1"};
    // 205 is a number of tenant 0, where the first case resolves it to port 5. For tenant 1 it is
    // unknown and refused.
    QTest::newRow("tenant 2 looks in tenant 2's numbers")
        << both << 1 << ""
        << "205" << true << QStringList{"3|0", "2|1"};
    // Port 2 has no number to show for tenant 1, so the cell is blank before any edit. Saving it
    // blank counts as unchanged and keeps port 2; it must not be taken for an emptied cell.
    QTest::newRow("a port without a number in the tenant stays when left blank")
        << both << 1 << ""
        << "" << false << QStringList{"3|0", "2|1"};
    // Here the cell did show a number, so blanking it is an edit and stores 32767, the value for
    // no station.
    QTest::newRow("emptied: none") << both << 0 << "203"
                                   << "" << false << QStringList{"32767|0", "2|1"};
    // Tenant 0 has no record, so the save adds one with port 1 for number 201. The other tenant's
    // 32767 stays.
    QTest::newRow("no record; 32767 shows blank")
        << records(203, {"32767, 1"}) << 0 << ""
        << "201" << false << QStringList{"32767|1", "1|0"};
    QTest::newRow("a number not in the plan is refused")
        << both << 0 << "203"
        << "999" << true << QStringList{"3|0", "2|1"};
}

void Mmc200TenantSheetsTest::station()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QStringList, stored);

    Sheet sheet(rows);
    sheet.show(203, tenant);
    QCOMPARE(cell(sheet, 1, 0), shown);

    sheet.grid().setTextMatrix(1, 0, typed);
    const Result<void> saved = sheet.save(203, tenant);
    QCOMPARE(saved.ok(), !refused);
    QCOMPARE(sheet.stored(203), stored);
}

void Mmc200TenantSheetsTest::option_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("stored");

    // The items count from 0: OFF, ON, AUTO. OFF is what the cell shows without a record, so
    // typing it again changes nothing and adds none.
    QTest::newRow("no record: its own word typed, none made") << "" << 0 << "OFF"
                                                              << "OFF" << false << QStringList{};
    QTest::newRow("no record: another word typed") << "" << 0 << "OFF"
                                                   << "ON" << false << QStringList{"0|1"};
    // The word is matched without regard to case or surrounding blanks, so " auto " stores 2.
    QTest::newRow("a word, in another case") << records(206, {"0, 1"}) << 0 << "ON"
                                             << " auto " << false << QStringList{"0|2"};
    QTest::newRow("255 shows item 0") << records(206, {"1, 255"}) << 1 << "OFF"
                                      << "ON" << false << QStringList{"1|1"};
    // Unlike an emptied number cell of sheet 202, which stores Null, an emptied option stores 0,
    // the code of OFF.
    QTest::newRow("emptied: 0") << records(206, {"0, 2"}) << 0 << "AUTO"
                                << "" << false << QStringList{"0|0"};
    QTest::newRow("a word the sheet does not have is refused")
        << records(206, {"0, 2"}) << 0 << "AUTO"
        << "MAYBE" << true << QStringList{"0|2"};
    QTest::newRow("tenant 2 leaves tenant 1") << records(206, {"0, 2"}) << 1 << "OFF"
                                              << "ON" << false << QStringList{"0|2", "1|1"};
}

void Mmc200TenantSheetsTest::option()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QStringList, stored);

    Sheet sheet(rows);
    sheet.show(206, tenant);
    QCOMPARE(cell(sheet, 1, 0), shown);

    sheet.grid().setTextMatrix(1, 0, typed);
    const Result<void> saved = sheet.save(206, tenant);
    // Only success or failure is compared here; the wording of the refusal is not checked.
    QCOMPARE(saved.ok(), !refused);
    QCOMPARE(sheet.stored(206), stored);
}

void Mmc200TenantSheetsTest::sheetWithoutCaseChangesNothing()
{
    // 200 and 213 have no case: the save returns at once.
    Sheet sheet(records(201, {"0, '4321'"}) + records(206, {"0, 1"}));
    // Tables 201 and 206 are seeded and compared after each number, so a save that strayed into
    // either sheet's case would show at the number that caused it.
    for (int mmc : {200, 213, 225, 299}) {
        QVERIFY_RESULT(sheet.save(mmc));
        QCOMPARE(sheet.stored(201), QStringList{"0|4321"});
        QCOMPARE(sheet.stored(206), QStringList{"0|1"});
    }
}

// The class carries Q_OBJECT inside a .cpp file, so the .moc include at the end is needed to bring
// in its meta-object code. Without it the test does not link.
VARNIK_TEST_MAIN(Mmc200TenantSheetsTest)
} // namespace mmc200_tenant_sheets_test
#include "mmc200_tenant_sheets_test.moc"
