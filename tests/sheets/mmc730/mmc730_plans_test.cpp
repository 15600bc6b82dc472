// The plans of a tenant (733): one table of columns shows and stores every
// field, a plan without a record shows its defaults and stores them once
// edited, a save writes the plans edited alone, the small systems hide four
// items and rename their headers, and the print writes eight lines a plan.

#include <QtTest>

#include "support/test_main.h"

#include "mmc730_fixture.h"

namespace mmc730_plans_test {

using mmc730test::Mmc730Sheet;

namespace {

// Station 201 (port 10), and the station group 503: group 3 on kind 5
// (base 928) and kind 17 (base 32).
QString plan()
{
    return planRow(10, 0, "201", "301") + planRow(931, 102, "503") + planRow(35, 102, "503");
}

// Plan 1 of tenant 1: a value in every kind of column, a destination of
// each kind and one without.
const QString kFullPlan = recordRows(733, {"0, 0, 4, 0, 1, 2, NULL, 255, 5, 7, "
                                           "0, 1, 10, 1, 2, 3, 2, 6, 11, 255, 0, 32767, "
                                           "9, 1, 3, 0, 255"});
const QString kFullRow =
    "1|5|1|2|3|||6|8|1|STATION|201|2|GROUP|503|3|P NUMBER|P12||||9|PRIORITY|4|0|";

} // namespace

class Mmc730PlansTest : public QObject
{
    Q_OBJECT

private slots:
    void planRoundTrips_data();
    void planRoundTrips();
    void planWithoutRecordStoresItsDefaults();
    void oneEditLeavesTheOtherRecords();
    void cellsRefused_data();
    void cellsRefused();
    void smallSystemsHideFourItems();
    void plansPrinted();
};

void Mmc730PlansTest::planRoundTrips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // A Null item left as shown stays Null.
    QTest::newRow("unchanged on kind 5")
        << 5 << 1 << "5"
        << "0|0|4|0|1|2|<null>|255|5|7|0|1|10|1|2|3|2|6|11|255|0|32767|9|1|3|0|255" << kFullRow;
    QTest::newRow("unchanged on kind 17")
        << 17 << 1 << "5"
        << "0|0|4|0|1|2|<null>|255|5|7|0|1|10|1|2|3|2|6|11|255|0|32767|9|1|3|0|255" << kFullRow;
    QTest::newRow("a blank option stores no value")
        << 5 << 22 << " "
        << "0|0|4|0|1|2|<null>|255|5|7|0|1|10|1|2|3|2|6|11|255|0|32767|9|255|3|0|255"
        << QString(kFullRow).replace("PRIORITY", "NORMAL");
    QTest::newRow("a number as typed")
        << 5 << 24 << "0"
        << "0|0|4|0|1|2|<null>|255|5|7|0|1|10|1|2|3|2|6|11|255|0|32767|9|1|3|0|255" << kFullRow;
    QTest::newRow("a new P number")
        << 5 << 17 << "P03"
        << "0|0|4|0|1|2|<null>|255|5|7|0|1|10|1|2|3|2|6|2|255|0|32767|9|1|3|0|255"
        << QString(kFullRow).replace("P12", "P03");
}

void Mmc730PlansTest::planRoundTrips()
{
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Mmc730Sheet sheet(plan() + kFullPlan, kind);
    sheet.open(733);
    QCOMPARE(sheet.shown().first(), kFullRow);
    sheet.type(2, col, typed);

    QVERIFY_RESULT(sheet.saveAs(733));

    QCOMPARE(sheet.stored(733), QStringList{stored});
    sheet.open(733);
    QCOMPARE(sheet.shown().first(), shown);
}

void Mmc730PlansTest::planWithoutRecordStoresItsDefaults()
{
    // Tenant 2's plan stays; tenant 1 has none and shows the option's default.
    Mmc730Sheet sheet(plan() + kFullPlan.section(u'(', 0, 0) +
                      "(1, 0, 4, 0, 1, 2, NULL, 255, 5, "
                      "7, 0, 1, 10, 1, 2, 3, 2, 6, 11, 255, 0, 32767, 9, 1, 3, 0, 255);\n");
    sheet.open(733);
    const QString blank = QString(21, u'|') + "NORMAL|||";
    QCOMPARE(sheet.shown().first(), "1|" + blank);
    QCOMPARE(sheet.shown().last(), "12|" + blank);
    // The plan edited gets a record of the defaults it shows beside the word
    // typed. The plans left as shown get none.
    sheet.type(2, 22, "PRIORITY");

    QVERIFY_RESULT(sheet.saveAs(733));

    const QStringList stored = sheet.stored(733);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(1),
             "0|0|255|255|255|255|255|255|255|255|255|0|32767|255|0|32767|255|0|32767|255|0|32767|"
             "255|1|255|255|255");
    sheet.open(733);
    QCOMPARE(sheet.shown().first(), "1|" + QString(blank).replace("NORMAL", "PRIORITY"));
}

// One cell changed: its plan's field alone changes. A plan left as shown
// keeps its record, and so do a second record of a plan and a plan past
// the rows; plans without a record get none.
void Mmc730PlansTest::oneEditLeavesTheOtherRecords()
{
    // The fields of kFullPlan after the plan's value.
    const QString rest = "0, 1, 2, NULL, 255, 5, 7, 0, 1, 10, 1, 2, 3, 2, 6, 11, 255, 0, 32767, 9, "
                         "1, 3, 0, 255";
    Mmc730Sheet sheet(
        plan() + kFullPlan +
            recordRows(733, {"0, 5, 250, " + rest, "0, 0, 1, " + rest, "0, 14, 3, " + rest}),
        5);
    const QStringList before = sheet.stored(733);
    sheet.open(733);
    sheet.type(2, 1, "6");

    QVERIFY_RESULT(sheet.saveAs(733));

    QStringList after = before;
    after[0] = "0|0|5" + after.at(0).mid(5);
    QCOMPARE(sheet.stored(733), after);
}

void Mmc730PlansTest::cellsRefused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("0 in a column from 1")
        << 3 << "0"
        << "MMC 733, row 1, column 2: \"0\" is not a number this field can hold (1 to 255).";
    QTest::newRow("no number as typed")
        << 21 << "x"
        << "MMC 733, row 1, column OTHER VALUE 1: \"x\" is not a number this field can "
           "hold (0 to 254).";
    QTest::newRow("no option word") << 22 << "FAST"
                                    << "MMC 733, row 1, column PLAN OPTION: \"FAST\" is not one of "
                                       "the words this column takes.";
    QTest::newRow("a kind word as an option") << 22 << "GROUP"
                                              << "MMC 733, row 1, column PLAN OPTION: \"GROUP\" is "
                                                 "not one of the words this column takes.";
    QTest::newRow("a station of no tenant")
        << 11 << "999"
        << "MMC 733, row 1, column TARGET: \"999\" is no station number of this "
           "tenant.";
}

void Mmc730PlansTest::cellsRefused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Mmc730Sheet sheet(plan() + kFullPlan, 5);
    sheet.open(733);
    sheet.type(2, col, typed);

    const Result<void> saved = sheet.saveAs(733);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    QCOMPARE(sheet.stored(733).size(), 1);
}

void Mmc730PlansTest::smallSystemsHideFourItems()
{
    Mmc730Sheet sheet(plan() + kFullPlan, 17);
    sheet.open(733);
    const Grid& grid = sheet.grid();

    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("PLAN ITEMS"));
    QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("PLAN ITEMS"));
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("DAY"));
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("NIGHT"));
    QCOMPARE(grid.TextMatrix(0, 23), QStringLiteral("TIMER"));
    for (int col = 1; col < grid.Cols(); ++col)
        QCOMPARE(grid.ColWidth(col) == 0,
                 (col >= 4 && col <= 7) || col == 10 || col == 13 || col == 16 || col == 19);

    // The preview leaves out what the sheet hides.
    const QStringList lines = sheet.previewed(733);
    QCOMPARE(lines.size(), 12 * 7);
    QCOMPARE(lines.mid(0, 7),
             (QStringList{
                 "(PLAN: 1    DIAL VALUE: 5)",
                 " PLAN ITEMS       : 1( 1)     2( 2)     3( 3)     4(  )     5(  )     6( 6)     ",
                 " LEAD VALUE       : 8         DEST 1 VALUE     : 1         DEST 1 TARGET    : "
                 "201       ",
                 " DEST 2 VALUE     : 2         DEST 2 TARGET    : 503       DEST 3 VALUE     : "
                 "3         ",
                 " DEST 3 TARGET    : P12       DEST 4 VALUE     :           DEST 4 TARGET    : "
                 "          ",
                 " OTHER VALUE 1    : 9         PLAN OPTION      : PRIORITY  OTHER EXTRA      : "
                 "4         ",
                 " OTHER VALUE 2    : 0         TAIL VALUE       :           "}));
}

void Mmc730PlansTest::plansPrinted()
{
    // Each plan prints as the sheet shows it: tenant 2 in its own numbers
    // (port 10 is 301 there), a target without a kind as its port, an
    // option without a value as its default word, and a plan without a
    // record as the sheet's defaults (the option's alone is not blank).
    Mmc730Sheet sheet(plan() + kFullPlan +
                          recordRows(733, {"1, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                           "NULL, NULL, NULL, 2, 1, 10, NULL, 0, 10, NULL, 2, "
                                           "32767, NULL, NULL, NULL, NULL, NULL"}),
                      5);

    const QStringList lines = printedSection(sheet, 733);
    QCOMPARE(lines.size(), 1 + 24 * 8 + 2);
    const QStringList unset{" PLAN ITEMS    : (1)     (2)     (3)     (4)     (5)     (6)     ",
                            " LEAD NO       :        TAIL NO :        OTHER VALUE 1: ",
                            " OTHER VALUE 2 :        PLAN OPTION: NORMAL    OTHER EXTRA: ",
                            " DEST 1 NO     :        TARGET  : ",
                            " DEST 2 NO     :        TARGET  : ",
                            " DEST 3 NO     :        TARGET  : ",
                            " DEST 4 NO     :        TARGET  : "};
    QCOMPARE(lines.mid(0, 17),
             (QStringList{
                  "[ TITLE ]", "(TENANT1   PLAN : 01 ) DIAL VALUE : 5",
                  " PLAN ITEMS    : (1)1    (2)2    (3)3    (4)     (5)     (6)6    ",
                  " LEAD NO       : 8      TAIL NO :        OTHER VALUE 1: 9",
                  " OTHER VALUE 2 : 0      PLAN OPTION: PRIORITY  OTHER EXTRA: 4",
                  " DEST 1 NO     : 1      TARGET  : 201", " DEST 2 NO     : 2      TARGET  : 503",
                  " DEST 3 NO     : 3      TARGET  : P12",
                  " DEST 4 NO     :        TARGET  : ", "(TENANT1   PLAN : 02 ) DIAL VALUE : "} +
              unset));
    QCOMPARE(lines.mid(lines.size() - 10),
             (QStringList{"(TENANT2   PLAN : 12 ) DIAL VALUE : ", unset.at(0), unset.at(1),
                          unset.at(2), unset.at(3), " DEST 2 NO     : 3      TARGET  : 301",
                          " DEST 3 NO     :        TARGET  : 301", unset.at(6), "", ""}));
}

VARNIK_TEST_MAIN(Mmc730PlansTest)
} // namespace mmc730_plans_test
#include "mmc730_plans_test.moc"
