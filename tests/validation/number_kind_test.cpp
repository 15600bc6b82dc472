/*
 * Checks whether a typed number belongs to the kind a sheet's rule asks for, and which numbers are
 * offered when it does not. A KindSheet puts line types, a numbering plan and a scripted picker
 * under the check; enter() imitates the edit of one cell and returns the text the rule would go on
 * with. The tests compare the offered list, the cell, the valid flag and the messages. Tenant,
 * picker answer and neighbouring cells have to be set before enter(), which runs the check at
 * once.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/validation/number_kind.h"
#include "support/grid_fixture.h"

namespace number_kind_test {

using namespace Qt::StringLiterals;

namespace {

// Line types: 10 lists devices 0, 25 and 53, 714 devices 0 and 25, 607 and
// 732 device 0; 20 has a first row for kinds 2 to 37 alone; 2139 lists 39
// and 53, 2140 lists 39 alone.
const QString kLineTypes = uR"sql(
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3") VALUES (10, 3, 0, 25, 53);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (714, 2, 0, 25);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (607, 1, 0);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (732, 1, 0);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "System") VALUES (20, 1, 7, '0111111111111111111111111111111111111');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (20, 1, 0);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (2139, 2, 39, 53);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (2140, 1, 39);
)sql"_s;

// The numbering plan of a kind-1 system (group ports from 296, the extra
// special port 339) and of a kind-17 one (groups from 32, in table 6011):
// stations 201 to 203 and 1000 of tenant 1, 501 of tenant 2 on port 0; a
// CO line 701; a port without a number; groups 500, "501 " (stored with a
// blank), 502 and 600; the extra port 509; the 207 marks of ports 0, 1 and
// 9 (which has no plan record), and a group 5 without one either.
const QString kPlan = uR"sql(
INSERT INTO "724" VALUES (0, 0, '201', '501');
INSERT INTO "724" VALUES (1, 25, '202', NULL);
INSERT INTO "724" VALUES (2, 39, '1000', NULL);
INSERT INTO "724" VALUES (3, 7, '701', NULL);
INSERT INTO "724" VALUES (4, 53, '203', NULL);
INSERT INTO "724" VALUES (5, 25, '', NULL);
INSERT INTO "724" VALUES (32, 102, '600', NULL);
INSERT INTO "724" VALUES (296, 102, '500', NULL);
INSERT INTO "724" VALUES (297, 102, '501 ', NULL);
INSERT INTO "724" VALUES (298, 102, '502', NULL);
INSERT INTO "724" VALUES (339, 104, '509', NULL);
INSERT INTO "601" ("tenant_no", "grp_no", "type") VALUES (0, 0, 4), (0, 1, 1), (0, 2, 2), (0, 5, 4), (1, 2, 4);
CREATE TABLE "6011" ("tenant_no" BYTE, "grp_no" BYTE, "type" BYTE);
INSERT INTO "6011" VALUES (0, 0, 4);
INSERT INTO "207" VALUES (9, 1), (1, 1), (2, 0), (0, 1);
)sql"_s;

// Kinds 607 and 732 are expected to offer these after their other entries, in this order.
const QStringList kPCodes = {u"P01"_s, u"P02"_s, u"P03"_s, u"P04"_s, u"P05"_s, u"P06"_s,
                             u"P07"_s, u"P08"_s, u"P09"_s, u"P10"_s, u"P11"_s, u"P12"_s};

// A sheet with the check of number kinds over the fixture above.
struct KindSheet : SheetHarness
{
    SheetServices services;
    ScriptedPicker picker;

    // The system kind decides which line type rows apply and where the groups are found, so it is
    // fixed when the sheet is built.
    explicit KindSheet(int systemKind = 1) : SheetHarness(kLineTypes, kPlan, systemKind)
    {
        // Each text is its own number, so an expected message shows at once which entry was used.
        state.gLangTexts.insert(2023, 0, u"#2023"_s);
        state.gLangTexts.insert(2024, 0, u"#2024"_s);
        // This one keeps its four places because the picker's reason is built from it. The row
        // appears as the grid counts it but the column one higher: grid row 2, column 3 reads "row
        // 2, column 4".
        state.gLangTexts.insert(9422, 0, u"MMC %1, row %2, column %3: \"%4\""_s);
        state.gLangTexts.insert(9592, 0, u"#9592"_s);
        // Fifteen bars separate sixteen empty cells, enough for column 9, the highest one edited.
        QStringList rows(6, QString(15, u'|'));
        form.grdForm = gridOf(rows, 1, 0);
        // The position in the selector, not its text, matches tenant_no in the plan: entry "1" has
        // index 0 and stands for tenant_no 0.
        form.cboTenant.AddItem(u"1"_s);
        form.cboTenant.AddItem(u"2"_s);
        form.cboTenant.setListIndex(0);
        services.cellPicker = &picker;
        installNumberKindCheck(services);
    }

    // The user has typed `typed` into the cell (row, col) of sheet `mmc`,
    // which read "old" when it became current; the sheet's rule asks for a
    // number of `kind`. Gives the text the rule goes on with.
    QString enter(int mmc, int row, int col, int kind, const QString& typed)
    {
        // The check takes its sheet number from this field and its cell from the grid's selection,
        // so both are set before it is called.
        form.txtMmc = QString::number(mmc);
        Grid& grid = form.grdForm;
        grid.Select(row, col);
        // Needed for the way back: a refusal restores this text to the cell.
        form.edit.gOldCellText = u"old"_s;
        grid.setTextMatrix(row, col, typed);
        // Starts as true, so that a false afterwards can only come from the check.
        form.edit.gEditValid = true;
        // A copy, because the check may replace the text, for instance "b" by "B", while `typed`
        // has to stay what the user entered.
        QString text = typed;
        services.CheckNumberOfKind(*context, kind, text);
        return text;
    }
};

} // namespace

class NumberKindTest : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void usedNumbersOn303_data();
    void usedNumbersOn303();
    void withoutPickerNothingIsChosen();
};

void NumberKindTest::check_data()
{
    QTest::addColumn<int>("systemKind");
    QTest::addColumn<int>("tenant"); // -1: the selector shows nothing
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer"); // the entry chosen; "" closes the list
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // Kind 10 covers devices 0, 25 and 53, which gives ports 0, 1 and 4. Port 5 has device 25 too
    // but no number, so it adds no entry.
    const QStringList stations10{u"201"_s, u"202"_s, u"203"_s};
    QTest::newRow("a station of the kind is taken as typed")
        << 1 << 0 << 102 << 3 << 10 << "203"
        << "" << false << none << "203" << true << none;
    // 701 exists in the plan, but its port has device 7, which kind 10 does not list. Being a
    // number of the system is not enough.
    QTest::newRow("a station of another device offers the kind's")
        << 1 << 0 << 102 << 3 << 10 << "701"
        << "202" << true << stations10 << "202" << true << none;
    QTest::newRow("closing the list puts the old text back")
        << 1 << 0 << 102 << 3 << 10 << "701"
        << "" << true << stations10 << "old" << false << none;
    // No line type row exists for 999, so there is nothing to list. Here a message explains the
    // refusal, whereas closing a list gives none.
    QTest::newRow("no candidate: the message, the old text back")
        << 1 << 0 << 102 << 3 << 999 << "701"
        << "" << false << none << "old" << false << QStringList{"#2023"};
    QTest::newRow("an apostrophe matches nothing and breaks nothing")
        << 1 << 0 << 102 << 3 << 10 << "20'1"
        << "" << true << stations10 << "old" << false << none;
    // The first row for 20 names device 7, the device of 701, and would accept the entry. It is
    // meant for kinds 2 to 37, so on kind 1 the second row counts: device 0, which has 201.
    QTest::newRow("a row for other system kinds is passed over")
        << 1 << 0 << 102 << 3 << 20 << "701"
        << "" << true << QStringList{"201"} << "old" << false << none;
    // The selector index 1 switches to the last column of the plan, where port 0 alone has a
    // number, 501.
    QTest::newRow("tenant 2 takes the second numbers")
        << 1 << 1 << 102 << 3 << 10 << "501"
        << "" << false << none << "501" << true << none;
    QTest::newRow("tenant 2 offers the second numbers alone")
        << 1 << 1 << 102 << 3 << 10 << "201"
        << "" << true << QStringList{"501"} << "old" << false << none;
    QTest::newRow("an empty tenant selector is tenant 1")
        << 1 << -1 << 102 << 3 << 10 << "202"
        << "" << false << none << "202" << true << none;
    // On kind 21 device 53 stands for device 39: port 2 with 1000 is offered, and 203, which
    // really is on device 53, is not accepted.
    QTest::newRow("kind 21: 53 lists the ports of 39")
        << 21 << 0 << 102 << 3 << 2139 << "203"
        << "" << true << QStringList{"1000"} << "old" << false << none;
    // Device 39 named directly gives nothing on kind 21, so even 1000, the number of such a port,
    // is refused.
    QTest::newRow("kind 21: 39 alone lists nothing")
        << 21 << 0 << 102 << 3 << 2140 << "1000"
        << "" << false << none << "old" << false << QStringList{"#2023"};
    QTest::newRow("714: b is the letter B") << 1 << 0 << 714 << 3 << 714 << "b"
                                            << "" << false << none << "B" << true << none;
    QTest::newRow("714: d is the letter D") << 1 << 0 << 714 << 3 << 714 << "d"
                                            << "" << false << none << "D" << true << none;
    // Devices 0 and 25 give 201 and 202, the extra port 339 adds 509, and the letter comes last. D
    // is accepted when typed, as the row above shows, but is not among the entries offered.
    QTest::newRow("714: the stations, the extra port and B")
        << 1 << 0 << 714 << 3 << 714 << "9"
        << "B" << true << QStringList{"201", "202", "509", "B"} << "B" << true << none;
    QTest::newRow("714: the extra port's number is taken")
        << 1 << 0 << 714 << 3 << 714 << "509"
        << "" << false << none << "509" << true << none;
    // The same kind 714 asked from another sheet has other extras. Group 0 of type 4 leads to port
    // 296 and thus 500; group 5 would be port 301, which has no plan record, and adds nothing.
    QTest::newRow("743 column 3: type-4 groups, not the extra port or B")
        << 1 << 0 << 743 << 3 << 714 << "9"
        << "500" << true << QStringList{"201", "202", "500"} << "500" << true << none;
    QTest::newRow("607: the P codes beside the stations")
        << 1 << 0 << 607 << 7 << 607 << "9"
        << "P12" << true << QStringList{"201"} + kPCodes << "P12" << true << none;
    QTest::newRow("732: B, C, D and the P codes")
        << 1 << 0 << 732 << 3 << 732 << "9"
        << "C" << true << QStringList{"201", "B", "C", "D"} + kPCodes << "C" << true << none;
    // On sheet 102 the column matters: in column 8 kind 10 also accepts 509, which is not among
    // the entries offered for column 3.
    QTest::newRow("102 external column: the extra port too")
        << 1 << 0 << 102 << 8 << 10 << "509"
        << "" << false << none << "509" << true << none;
    // Groups 0 and 1 are found at ports 296 and 297. The second number is stored as "501 " and
    // compared as it stands, so "501" does not match and the list opens.
    QTest::newRow("groups of types 1 and 4; a stored blank is not typed")
        << 1 << 0 << 722 << 2 << 55 << "501"
        << "" << true << QStringList{"500", "501 "} << "old" << false << none;
    QTest::newRow("a group number is taken as stored")
        << 1 << 0 << 722 << 2 << 55 << "500"
        << "" << false << none << "500" << true << none;
    // Kind 74 takes groups of type 2: group 2 of tenant_no 0, port 298, number 502. Group 2 of
    // tenant_no 1 has type 4 and belongs to the other tenant.
    QTest::newRow("UCD groups of the tenant")
        << 1 << 0 << 722 << 2 << 74 << "500"
        << "" << true << QStringList{"502"} << "old" << false << none;
    // Here group 0 starts at port 32 instead of 296, so its number is 600, and 500 is no longer a
    // group number.
    QTest::newRow("groups of kinds 17 and 18 are in 6011")
        << 17 << 0 << 722 << 2 << 55 << "500"
        << "600" << true << QStringList{"600"} << "600" << true << none;
    QTest::newRow("ports marked on 207") << 1 << 0 << 6011 << 9 << 6011 << "202"
                                         << "" << false << none << "202" << true << none;
    // The marks are stored for ports 9, 1, 2 and 0, but the list runs by number. Port 2 is marked
    // 0 and port 9 has no plan record, so 201 and 202 remain.
    QTest::newRow("ports marked on 207 are offered in order")
        << 1 << 0 << 6011 << 9 << 6011 << "203"
        << "" << true << QStringList{"201", "202"} << "old" << false << none;
    // No line type row exists for 17 in the fixture, so 500 can be accepted only through group 0
    // at port 296.
    QTest::newRow("kind 17 adds the tenant's type-4 groups")
        << 1 << 0 << 722 << 2 << 17 << "500"
        << "" << false << none << "500" << true << none;
}

void NumberKindTest::check()
{
    QFETCH(int, systemKind);
    QFETCH(int, tenant);
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, shown);
    QFETCH(QStringList, offered);
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    KindSheet sheet(systemKind);
    if (tenant < 0)
        sheet.form.cboTenant.setListIndex(-1);
    else
        sheet.form.cboTenant.setListIndex(tenant);
    sheet.picker.answer = answer;
    const QString text = sheet.enter(mmc, 2, col, kind, typed);

    // Whether the list opened is compared on its own, because an empty offered list alone would
    // not tell a list never shown from one shown empty.
    QCOMPARE(sheet.picker.shown, shown);
    QCOMPARE(sheet.picker.offered, offered);
    // A list that opens says why: the text typed, in its cell, is none of
    // its entries.
    if (shown)
        QCOMPARE(sheet.picker.reason,
                 u"MMC %1, row 2, column %2: \"%3\" #9592"_s.arg(mmc).arg(col + 1).arg(typed));
    QCOMPARE(sheet.form.grdForm.TextMatrix(2, col), cell);
    QCOMPARE(sheet.form.edit.gEditValid, valid);
    QCOMPARE(sheet.ui.scripted.shown, messages);
    // first() needs an entry, and a title is recorded only with a message, hence the condition.
    if (!messages.isEmpty())
        QCOMPARE(sheet.ui.scripted.titles.first(), u"#2024"_s);
    // After a refusal the rule does not go on, so the returned text is compared only for a valid
    // edit.
    if (valid)
        QCOMPARE(text, cell); // the rule goes on with what the cell holds
}

// Sheet 303 leaves numbers it already uses out of the list. All rows ask for kind 10, whose full
// list is 201, 202 and 203, so a missing entry is one that counted as used.
void NumberKindTest::usedNumbersOn303_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("cells"); // "row,col,text"
    QTest::addColumn<QStringList>("offered");

    // The edited cell is in row 2. A 201 in column 0 of row 1 is left out, while in column 1 of
    // that same row, as the next case has it, it stays.
    QTest::newRow("column 0 of another row")
        << 2 << QStringList{"1,0,201"} << QStringList{"202", "203"};
    QTest::newRow("another column of a row above stays offered")
        << 2 << QStringList{"1,1,201"} << QStringList{"201", "202", "203"};
    // Both places count: 201 in the edited row itself and 202 two rows below, which leaves 203.
    QTest::newRow("another column of the row or below")
        << 2 << QStringList{"2,1,201", "4,3,202"} << QStringList{"203"};
    // Seen from column 0 the rows above count as well, but only up to column 4: 203 in column 4 is
    // left out, 202 in column 5 is still offered.
    QTest::newRow("column 0: columns 1 to 4 of any row")
        << 0 << QStringList{"1,4,203", "1,5,202"} << QStringList{"201", "202"};
}

void NumberKindTest::usedNumbersOn303()
{
    QFETCH(int, col);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, offered);

    KindSheet sheet;
    for (const QString& cell : cells) {
        const QStringList parts = cell.split(u',');
        sheet.form.grdForm.setTextMatrix(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2));
    }
    // 701 is on device 7 and no number of kind 10, so the list is sure to open and can be
    // compared.
    sheet.enter(303, 2, col, 10, u"701"_s);
    QCOMPARE(sheet.picker.offered, offered);
}

void NumberKindTest::withoutPickerNothingIsChosen()
{
    KindSheet sheet;
    // The constructor has already connected the scripted picker. It is taken away here so that
    // fillMissing() finds the place empty.
    sheet.services.cellPicker = nullptr;
    sheet.services.fillMissing(sheet.ui.scripted);
    sheet.enter(102, 2, 3, 10, u"701"_s);
    // Without a picker the outcome is that of a closed list: the old text returns and the edit is
    // invalid.
    QCOMPARE(sheet.form.grdForm.TextMatrix(2, 3), u"old"_s);
    QVERIFY(!sheet.form.edit.gEditValid);
    QVERIFY(!sheet.picker.shown);
}

VARNIK_TEST_GUILESS_MAIN(NumberKindTest)
} // namespace number_kind_test
#include "number_kind_test.moc"
