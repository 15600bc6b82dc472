// The tenant sheets 420 and 428 shown, saved and printed: each tenant's
// records apart, stations shown by their numbers in the tenant and typed
// numbers looked up there (a number the tenant lacks refuses the save), a
// blank station or destination stored as the empty value.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/validation_frame.h"

namespace mmc420_tenant_sheets_test {

using namespace mmc420test;

namespace {

using Edits = QList<QPair<int, QString>>; // column, typed text

constexpr int kDestinationCol = 2;

// Tenant 1 (index 0) at station 201, tenant 2 at station 2202.
const QString kBothTenants = recordRows(
    420, {"20, 0, 'A1', 1, 7, 'B2', 0, 5, 'C3'", "21, 1, 'X', 255, NULL, NULL, NULL, 255, NULL"});

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

} // namespace

class Mmc420TenantSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void tenantSettings_data();
    void tenantSettings();
    void tenantSettingsRefused_data();
    void tenantSettingsRefused();
    void kindChosen_data();
    void kindChosen();
    void tenantSettingsPrint_data();
    void tenantSettingsPrint();
    void destinations_data();
    void destinations();
    void destinationsRefused_data();
    void destinationsRefused();
    void destinationsPrint();
};

void Mmc420TenantSheetsTest::tenantSettings_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QStringList>("stored"); // table 420 after the save, in table order
    QTest::addColumn<QString>("reshown");

    QTest::newRow("tenant 1: kinds as words; left as shown, nothing written")
        << 0 << kBothTenants << "201|A1|ANI|7|B2|DNIS|5|C3" << Edits{}
        << QStringList{"20|0|A1|1|7|B2|0|5|C3", "21|1|X|255|<null>|<null>|<null>|255|<null>"}
        << "201|A1|ANI|7|B2|DNIS|5|C3";
    QTest::newRow("tenant 2: its own number; no kind shows ANI; cells left as shown kept")
        << 1 << kBothTenants << "2202|X|ANI|||ANI||" << Edits{{1, " ZZZ "}, {6, "3"}}
        << QStringList{"20|0|A1|1|7|B2|0|5|C3", "21|1|ZZ|255|<null>|<null>|<null>|3|<null>"}
        << "2202|ZZ|ANI|||ANI|3|";
    QTest::newRow("a typed number of the tenant stores its port")
        << 0 << kBothTenants << "201|A1|ANI|7|B2|DNIS|5|C3" << Edits{{0, "203"}, {5, "ANI"}}
        << QStringList{"22|0|A1|1|7|B2|1|5|C3", "21|1|X|255|<null>|<null>|<null>|255|<null>"}
        << "203|A1|ANI|7|B2|ANI|5|C3";
    QTest::newRow("a blank station: the empty record, no port")
        << 0 << kBothTenants << "201|A1|ANI|7|B2|DNIS|5|C3" << Edits{{0, " "}}
        << QStringList{"<null>|0||0|0||0|0|", "21|1|X|255|<null>|<null>|<null>|255|<null>"}
        << "|||||||";
    // The sheet shows the tenant's first record and writes over it alone.
    QTest::newRow("a tenant's later record stays")
        << 0
        << recordRows(420,
                      {"20, 0, 'A1', 1, 7, 'B2', 0, 5, 'C3'", "24, 0, 'Z', 1, 1, 'Z', 1, 1, 'Z'"})
        << "201|A1|ANI|7|B2|DNIS|5|C3" << Edits{{1, "QQ"}}
        << QStringList{"20|0|QQ|1|7|B2|0|5|C3", "24|0|Z|1|1|Z|1|1|Z"}
        << "201|QQ|ANI|7|B2|DNIS|5|C3";
    // Port 23 has a number in tenant 2 only: tenant 1's sheet shows it blank
    // and keeps it.
    QTest::newRow("a station without a number in the tenant keeps its port")
        << 0 << recordRows(420, {"23, 0, 'Q', 1, 2, 'R', 1, 3, 'S'"}) << "|Q|ANI|2|R|ANI|3|S"
        << Edits{{7, "T"}} << QStringList{"23|0|Q|1|2|R|1|3|T"} << "|Q|ANI|2|R|ANI|3|T";
    QTest::newRow("no record: a blank row; left as shown, no record")
        << 0 << QString() << "|||||||" << Edits{} << QStringList{} << "|||||||";
    QTest::newRow("no record: a blank row; a typed value saves the empty record")
        << 0 << QString() << "|||||||" << Edits{{1, "A"}} << QStringList{"<null>|0||0|0||0|0|"}
        << "|||||||";
    QTest::newRow("a record whose port the plan lacks shows nothing and keeps its values")
        << 0 << recordRows(420, {"99, 0, 'A', 1, 2, 'B', 1, 3, 'C'"}) << "|||||||"
        << Edits{{0, "202"}} << QStringList{"21|0|A|1|2|B|1|3|C"} << "202|A|ANI|2|B|ANI|3|C";
}

void Mmc420TenantSheetsTest::tenantSettings()
{
    QFETCH(int, tenant);
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(Edits, edits);
    QFETCH(QStringList, stored);
    QFETCH(QString, reshown);

    Sheet420 sheet(records);
    sheet.show(420, tenant);
    QCOMPARE(sheet.grid().Rows(), 2);
    QCOMPARE(sheet.row(1), shown);
    for (const auto& [col, typed] : edits)
        sheet.grid().setTextMatrix(1, col, typed);
    QVERIFY_RESULT(sheet.save(420, tenant));
    QCOMPARE(sheet.stored(420), stored);

    sheet.show(420, tenant);
    QCOMPARE(sheet.row(1), reshown);
}

void Mmc420TenantSheetsTest::kindChosen_data()
{
    QTest::addColumn<QString>("record"); // tenant 1's, after the port
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");  // the row once the cell's rules ran
    QTest::addColumn<QString>("stored"); // tenant 1's record once saved

    // The kind's number belongs to it: a number shown is cleared and
    // stores 0; one shown blank is left as it stood.
    QTest::newRow("a number shown: cleared, stored 0")
        << "0, 'A1', 1, 7, 'B2', 0, 5, 'C3'" << 2 << "DNIS"
        << "201|A1|DNIS||B2|DNIS|5|C3"
        << "20|0|A1|0|0|B2|0|5|C3";
    QTest::newRow("no number (Null): stays Null")
        << "0, 'A1', 1, NULL, 'B2', 0, 5, 'C3'" << 2 << "DNIS"
        << "201|A1|DNIS||B2|DNIS|5|C3"
        << "20|0|A1|0|<null>|B2|0|5|C3";
    QTest::newRow("no number (255) beside the second kind: stays 255")
        << "0, 'A1', 1, 7, 'B2', 0, 255, 'C3'" << 5 << "ANI"
        << "201|A1|ANI|7|B2|ANI||C3"
        << "20|0|A1|1|7|B2|1|255|C3";
    QTest::newRow("a kind that was none (Null) beside no number")
        << "0, 'A1', NULL, NULL, 'B2', 0, 5, 'C3'" << 2 << "DNIS"
        << "201|A1|DNIS||B2|DNIS|5|C3"
        << "20|0|A1|0|<null>|B2|0|5|C3";
}

// A kind chosen in its cell, its rules run as the sheet window runs them,
// and saved: the kind's field changes, and its number's only where the
// number showed a value the rules cleared.
void Mmc420TenantSheetsTest::kindChosen()
{
    QFETCH(QString, record);
    QFETCH(int, col);
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    Sheet420 sheet(recordRows(420, {"20, " + record}));
    sheet.show(420, 0);
    Grid& grid = sheet.grid();
    grid.Select(1, col);
    sheet.form.edit.gOldCellText = grid.TextMatrix(1, col);
    grid.setTextMatrix(1, col, kind);
    sheet.form.edit.gEditValid = true;
    SheetServices services;
    CheckAfterEditForEachMMC(*sheet.context, services, AfterEditRules::program(), 420, 1, col);
    QVERIFY(sheet.form.edit.gEditValid);
    QCOMPARE(sheet.row(1), shown);
    QVERIFY_RESULT(sheet.save(420, 0));
    QCOMPARE(sheet.stored(420), QStringList{stored});
}

void Mmc420TenantSheetsTest::tenantSettingsRefused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    const QString noStation = QStringLiteral("is no station number of this tenant");
    QTest::newRow("a number no port has") << 0 << "999" << noStation;
    QTest::newRow("a number of the other tenant only") << 0 << "2204" << noStation;
    QTest::newRow("a kind that is no word") << 2 << "CLI"
                                            << "is not one of the words";
    QTest::newRow("a number a byte does not hold") << 3 << "300"
                                                   << "(0 to 254)";
    QTest::newRow("no number") << 6 << "x1"
                               << "(0 to 254)";
}

void Mmc420TenantSheetsTest::tenantSettingsRefused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    Sheet420 sheet(kBothTenants);
    const QStringList before = sheet.stored(420);
    sheet.show(420, 0);
    sheet.grid().setTextMatrix(1, col, typed);
    verifyRefused(sheet, 420, 0, before, said);
    QCOMPARE(sheet.grid().TextMatrix(1, col), typed);
}

void Mmc420TenantSheetsTest::tenantSettingsPrint_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // A tenant without a record prints its row blank, as the sheet shows it.
    QTest::newRow("tenant 1 in four lines, tenant 2 without a record blank")
        << recordRows(420, {"20, 0, 'A1', 1, 7, 'B2', 0, 5, 'C3'"})
        << QStringList{"(Tenant 1) STATION : 201",
                       "          CODE 1 : A1         KIND 1 : ANI        DIGITS 1 : 7        ",
                       "          CODE 2 : B2         KIND 2 : DNIS       DIGITS 2 : 5        ",
                       "          CODE 3 : C3",
                       "(Tenant 2) STATION : ",
                       "          CODE 1 :            KIND 1 :            DIGITS 1 :          ",
                       "          CODE 2 :            KIND 2 :            DIGITS 2 :          ",
                       "          CODE 3 : "};
    QTest::newRow("the record of a blank station: None, the words of code 0, numbers 0")
        << recordRows(420, {"NULL, 1, '', 0, 0, '', 0, 0, ''"})
        << QStringList{"(Tenant 1) STATION : ",
                       "          CODE 1 :            KIND 1 :            DIGITS 1 :          ",
                       "          CODE 2 :            KIND 2 :            DIGITS 2 :          ",
                       "          CODE 3 : ",
                       "(Tenant 2) STATION : None",
                       "          CODE 1 :            KIND 1 : DNIS       DIGITS 1 : 0        ",
                       "          CODE 2 :            KIND 2 : DNIS       DIGITS 2 : 0        ",
                       "          CODE 3 : "};
    QTest::newRow("a station without a number in the tenant, or without a plan record")
        << recordRows(420, {"23, 0, 'A', 1, 2, 'B', 1, 3, 'C'", "99, 1, 'A', 1, 2, 'B', 1, 3, 'C'"})
        << QStringList{"(Tenant 1) No Data", "(Tenant 2) No Data"};
    QTest::newRow("no kind prints ANI, as the sheet shows it; no number nothing")
        << recordRows(420, {"21, 1, NULL, 255, 255, NULL, NULL, NULL, ' '"})
        << QStringList{"(Tenant 1) STATION : ",
                       "          CODE 1 :            KIND 1 :            DIGITS 1 :          ",
                       "          CODE 2 :            KIND 2 :            DIGITS 2 :          ",
                       "          CODE 3 : ",
                       "(Tenant 2) STATION : 2202",
                       "          CODE 1 :            KIND 1 : ANI        DIGITS 1 :          ",
                       "          CODE 2 :            KIND 2 : ANI        DIGITS 2 :          ",
                       "          CODE 3 : "};
}

void Mmc420TenantSheetsTest::tenantSettingsPrint()
{
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    Sheet420 sheet(records);
    QCOMPARE(printedLines(sheet, 420), lines);
}

void Mmc420TenantSheetsTest::destinations_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Edits>("edits"); // row of a station, typed text
    QTest::addColumn<QStringList>("stored");

    // Tenant 1: 201 -> 202, 202 none, 203 -> port 23 (no tenant-1 number),
    // the hybrid phones 301 and 302 without a record, and a record of port
    // 99, which the plan lacks and the sheet does not list; port 20 has a
    // second record the sheet does not show; tenant 2: 2201 -> port 22 (no
    // tenant-2 number).
    QTest::newRow("tenant 1: a blank destination stores 32767, a typed one its port; "
                  "301 and 302 left as shown get no record; an unlisted port and a port's "
                  "second record stay")
        << 0 << QStringList{"20|201|202", "21|202|", "22|203|", "30|301|", "31|302|"}
        << Edits{{0, ""}, {1, "203"}}
        << QStringList{"20|22|1", "20|24|0", "20|32767|0", "21|22|0", "22|23|0", "99|20|0"};
    QTest::newRow("tenant 2: its numbers, one left as shown that it cannot show; tenant 1's "
                  "records stay")
        << 1 << QStringList{"20|2201|", "21|2202|", "23|2204|"} << Edits{{2, "2202"}}
        << QStringList{"20|21|0", "20|22|1", "20|24|0", "21|32767|0",
                       "22|23|0", "23|21|1", "99|20|0"};
}

void Mmc420TenantSheetsTest::destinations()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);
    QFETCH(Edits, edits);
    QFETCH(QStringList, stored);

    Sheet420 sheet(recordRows(
        428, {"20, 21, 0", "21, 32767, 0", "22, 23, 0", "20, 22, 1", "99, 20, 0", "20, 24, 0"}));
    sheet.show(428, tenant);
    QCOMPARE(dataRows(sheet.grid()), shown);
    for (const auto& [row, typed] : edits)
        sheet.grid().setTextMatrix(sheet.grid().FixedRows() + row, kDestinationCol, typed);
    QVERIFY_RESULT(sheet.save(428, tenant));
    QCOMPARE(sorted(sheet.stored(428)), stored);
    // Saving what is shown again changes nothing.
    sheet.show(428, tenant);
    QVERIFY_RESULT(sheet.save(428, tenant));
    QCOMPARE(sorted(sheet.stored(428)), stored);
}

void Mmc420TenantSheetsTest::destinationsRefused_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("a number no port has") << "999";
    QTest::newRow("a number of the other tenant") << "2201";
}

void Mmc420TenantSheetsTest::destinationsRefused()
{
    QFETCH(QString, typed);

    Sheet420 sheet(recordRows(428, {"20, 21, 0", "20, 22, 1"}));
    const QStringList before = sheet.stored(428);
    sheet.show(428, 0);
    sheet.type("202", kDestinationCol, typed);
    verifyRefused(sheet, 428, 0, before, QStringLiteral("is no station number of this tenant"));
}

void Mmc420TenantSheetsTest::destinationsPrint()
{
    // Seven printable records of tenant 1 in table order, among them a
    // port without a number and one the plan lacks, then the port the sheet
    // lists without a record (302); tenant 2 has none: its listed ports
    // print without a destination.
    Sheet420 sheet(
        recordRows(428, {"20, 21, 0", "9, 20, 0", "21, 32767, 0", "3, 20, 0", "99, 20, 0",
                         "4, NULL, 0", "5, 9, 0", "22, 99, 0", "30, 3, 0"}));
    QCOMPARE(printedLines(sheet, 428),
             (QStringList{"(Tenant1)",
                          "( 201)202    ( 202)None   ( 701)201    ( 702)None   ( 703)None   ",
                          "( 203)None   ( 301)701    ( 302)None   ", "(Tenant2)",
                          "(2201)None   (2202)None   (2204)None   "}));

    // A saved port whose number is gone afterwards is not printed.
    // No destination standing for a stored value any more: each shown port
    // gets a record.
    Sheet420 saved;
    saved.show(428, 0);
    saved.grid().forgetStoredValues();
    QVERIFY_RESULT(saved.save(428, 0));
    QCOMPARE(saved.stored(428).size(), 5);
    QVERIFY(saved.state.gWorkDb.execute(
        QStringLiteral("UPDATE \"724\" SET tenant1_no = NULL WHERE port_no = 22")));
    QCOMPARE(printedLines(saved, 428),
             (QStringList{"(Tenant1)", "( 201)None   ( 202)None   ( 301)None   ( 302)None   ",
                          "(Tenant2)", "(2201)None   (2202)None   (2204)None   "}));
}

VARNIK_TEST_GUILESS_MAIN(Mmc420TenantSheetsTest)
} // namespace mmc420_tenant_sheets_test
#include "mmc420_tenant_sheets_test.moc"
