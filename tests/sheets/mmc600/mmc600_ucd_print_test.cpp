// The print file and the preview of the UCD group sheet 607: nine lines a
// numbered group by group number, the time pairs in their four forms; in
// the preview five fixed lines a group, then the columns from 20 four to a
// line.

#include <QtTest>

#include "support/test_main.h"

#include "ucd_fixture.h"

namespace mmc600_ucd_print_test {

using namespace mmc600test;

namespace {

const QString kGap(5, u' ');

// A 607 grid as the preview copies it: headers "T<col>" over "L<col>",
// one group row with its station 501 and "v<col>" in the other cells.
Grid previewGrid(int cols, const QMap<int, QString>& cells)
{
    Grid grid;
    grid.setRows(3);
    grid.setCols(cols);
    grid.setFixedRows(2);
    grid.setFixedCols(2);
    for (int col = 0; col < cols; ++col) {
        grid.setColWidth(col, 1000);
        grid.setTextMatrix(0, col, QStringLiteral("T%1").arg(col));
        grid.setTextMatrix(1, col, QStringLiteral("L%1").arg(col));
        grid.setTextMatrix(2, col, cells.value(col, QStringLiteral("v%1").arg(col)));
    }
    grid.setTextMatrix(2, 1, QStringLiteral("501"));
    return grid;
}

} // namespace

class UcdPrintTest : public QObject
{
    Q_OBJECT

    KeptSheet<UcdSheet> m_sheet;

private slots:
    void groupsPrinted();
    void shownGroupsWithoutRecordsPrinted();
    void shownGroupsOfAnEmptyTablePrinted();
    void previewFixedLines();
    void previewGroupWithoutNumber();
    void previewTime_data();
    void previewTime();
    void previewFurtherColumns();
};

void UcdPrintTest::groupsPrinted()
{
    // Group 9 is added first but prints after group 1; group 5 has no
    // number in tenant 1 and tenant 2 has no record.
    UcdSheet& sheet = m_sheet(
        5,
        ucdPlan(GroupPortBase(5)) +
            ucdRecord(0, 9, ucdFields("7=2,6=3,13=3,14=0,15=255,16=5,17=1,18=7,19=255,20=1,21=0")) +
            ucdRecord(0, 5, ucdFields("2=1")) +
            ucdRecord(0, 1,
                      ucdFields("2=0,3=4,4=7,5=10,7=6,6=0,8=3,9=4,10=5,11=1,12=255,13=2000,"
                                "14=1,15=7,16=30,17=255,18=255,19=255,20=255,21=1")));
    const QStringList lines = printedLines(sheet, 607);
    QCOMPARE(lines.size(), 19);
    QCOMPARE(
        lines.mid(0, 9),
        (QStringList{
            "(TENANT1) 501",
            "  " + filled("RING TIME      : 1", 30) + kGap + filled("WRAP TIME      : 5", 30),
            "  " + filled("RECALL         : 7", 30) + kGap + filled("EXIT KEY       : 10", 30),
            "  " + filled("OVERFLOW DEST  : P01", 30) + kGap + "MAX WAIT       : 3",
            "  " + filled("MAX TIME       : 4", 30) + kGap + filled("RETRY          : 5", 30),
            // Empty options (fields 12 and 17) print the word the sheet shows.
            "  " + filled("AUTO LOGOUT    : ON", 30) + kGap + filled("AGENT ALERT    : ON", 30),
            "  NIGHT DEST     : All",
            "  MSG1 START     : ON    (07:30)" + kGap + "MSG2 START     : ON    (  :  )",
            "  " + filled("UCD AGENT      : OFF", 30) + kGap + filled("BUSY NEXT      : ON", 30),
        }));
    QCOMPARE(lines.at(9), QStringLiteral("(TENANT1) 509"));
    // Empty fields 2 and 3 print as the sheet shows them.
    QCOMPARE(lines.at(10),
             "  " + filled("RING TIME      : 61", 30) + kGap + filled("WRAP TIME      : 62", 30));
    QCOMPARE(lines.at(12), "  " + filled("OVERFLOW DEST  : 531", 30) + kGap + "MAX WAIT       : ");
    QCOMPARE(lines.at(15), QStringLiteral("  NIGHT DEST     : 203"));
    QCOMPARE(lines.at(16),
             "  MSG1 START     : OFF   (  :05)" + kGap + "MSG2 START     : ON    (07:  )");
    QCOMPARE(lines.at(18), QStringLiteral("(TENANT2) No data"));
}

// The groups the sheet shows print as it shows them: tenant 2's group 5
// has no record and prints its default texts; tenant 1's group 5 has no
// number there but a row on the sheet, so it prints with its record, named
// by its group number as its row is.
void UcdPrintTest::shownGroupsWithoutRecordsPrinted()
{
    UcdSheet& sheet = m_sheet(5, ucdPlan(GroupPortBase(5)) + ucdGroup(5, 0, 5) + ucdGroup(5, 1, 5) +
                                     ucdRecord(0, 5, ucdFields("2=1,4=9")));
    const QStringList lines = printedLines(sheet, 607);
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines.at(0), QStringLiteral("(TENANT1) (GROUP 5)"));
    QCOMPARE(lines.at(1).left(32), "  " + filled("RING TIME      : 2", 30));
    QCOMPARE(lines.at(2).left(32), "  " + filled("RECALL         : 9", 30));
    QCOMPARE(
        lines.mid(9, 3),
        (QStringList{
            "(TENANT2) 2505",
            "  " + filled("RING TIME      : 61", 30) + kGap + filled("WRAP TIME      : 62", 30),
            "  " + filled("RECALL         : 99", 30) + kGap + filled("EXIT KEY       : ", 30),
        }));
    QCOMPARE(lines.at(14).left(32), "  " + filled("AUTO LOGOUT    : ON", 30));
    QCOMPARE(lines.at(17),
             "  " + filled("UCD AGENT      : OFF", 30) + kGap + filled("BUSY NEXT      : OFF", 30));
}

// Over an empty table too the groups the sheet shows print with their
// default texts; a tenant without one says there is no data.
void UcdPrintTest::shownGroupsOfAnEmptyTablePrinted()
{
    UcdSheet& sheet = m_sheet(5, ucdPlan(GroupPortBase(5)) + ucdGroup(5, 1, 5));
    const QStringList lines = printedSection(sheet, 607);
    QCOMPARE(lines.size(), 1 + 1 + 9 + 2);
    QCOMPARE(lines.at(1), QStringLiteral("(TENANT1) No data"));
    QCOMPARE(lines.at(2), QStringLiteral("(TENANT2) 2505"));
    QCOMPARE(lines.at(3),
             "  " + filled("RING TIME      : 61", 30) + kGap + filled("WRAP TIME      : 62", 30));
}

void UcdPrintTest::previewFixedLines()
{
    const Grid grid = previewGrid(23, {{15, ""}, {16, ""}, {18, "7"}, {19, "5"}});
    UcdSheet& sheet = m_sheet(5, QString());
    const QStringList lines = previewedLines(sheet, 607, {}, &grid);
    QCOMPARE(lines.mid(0, 5),
             (QStringList{
                 "( 501)",
                 "L2 T2          : v2     L3 T3          : v3     T4         : v4     "
                 "T5         : v5     ",
                 "T7 L7          : v7     L8 T8          : v8     L9 T9      : v9     "
                 "L10 T10    : v10    ",
                 "T11 L11        : v11    T12 L12        : v12    T13        : v13    ",
                 // The empty first time keeps its 24 blanks.
                 "L14 T14        : v14    " + QString(24, u' ') + "L17 T17    : v17    07:05",
             }));
}

// A group without a station number in the tenant is named by its number,
// as its row is.
void UcdPrintTest::previewGroupWithoutNumber()
{
    Grid grid = previewGrid(23, {{0, "5"}});
    grid.setTextMatrix(2, 1, QString());
    UcdSheet& sheet = m_sheet(5, QString());
    QCOMPARE(previewedLines(sheet, 607, {}, &grid).at(0), QStringLiteral("(T0 5)"));
}

void UcdPrintTest::previewTime_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("time");

    QTest::newRow("7 and 5") << "7"
                             << "5"
                             << "07:05";
    QTest::newRow("12 and 30") << "12"
                               << "30"
                               << "12:30";
    QTest::newRow("no hour, 5") << ""
                                << "5"
                                << "05";
    QTest::newRow("no hour, 45") << ""
                                 << "45"
                                 << "45";
    QTest::newRow("no minute") << "7"
                               << ""
                               << "";
}

void UcdPrintTest::previewTime()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, time);

    const Grid grid = previewGrid(23, {{18, hour}, {19, minute}});
    UcdSheet& sheet = m_sheet(5, QString());
    const QString fifth = previewedLines(sheet, 607, {}, &grid).at(4);
    QCOMPARE(fifth.mid(68), time);
}

void UcdPrintTest::previewFurtherColumns()
{
    Grid grid = previewGrid(27, {});
    grid.setColWidth(26, 0);
    UcdSheet& sheet = m_sheet(5, QString());
    const QStringList lines = previewedLines(sheet, 607, {}, &grid);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(5), QStringLiteral("T20            : v20    T21 L21        : v21    "
                                         "T22 L22    : v22    T23 L23    : v23    "));
    QCOMPARE(lines.at(6), QStringLiteral("T24 L24        : v24    T25 L25        : v25    "));
}

VARNIK_TEST_MAIN(UcdPrintTest)

} // namespace mmc600_ucd_print_test

#include "mmc600_ucd_print_test.moc"
