// The print file and the preview of the station list 600, the settings of
// group 0 (6000), the device groups 603 and 6031 and the page zones 604 and
// 605: a heading per tenant (per zone), the members so many to a line.

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_lists_print_test {

using namespace mmc600test;

namespace {

const QString kIndent9(9, u' ');
const QString kIndent20(20, u' ');
const QString kIndent22(22, u' ');

// "01(None)   " … : the entries `first` to `last` with no member, each filled
// to 11, labelled with `digits` digits.
QString noneEntries(int first, int last, int digits = 2)
{
    QString entries;
    for (int i = first; i <= last; ++i)
        entries += filled(QStringLiteral("%1(None)").arg(i, digits, 10, QChar(u'0')), 11);
    return entries;
}

QString listRecord(const QString& entries, int tenant)
{
    return QStringLiteral("INSERT INTO \"600\" VALUES (%1, %2, 0);\n").arg(entries).arg(tenant);
}

} // namespace

class ListsPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void print600_data();
    void print600();
    void print6000();
    void print603_data();
    void print603();
    void print6031();
    void print604_data();
    void print604();
    void print605_data();
    void print605();

    void preview600();
    void preview6000EveryRow();
    void preview603();
    void previewZoneMembersNumbered();
};

void ListsPrintTest::print600_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tenant1");
    QTest::addColumn<QString>("tenant2");

    // 201, none, port 4 (no number in tenant 1), Null, 202, 203.
    QTest::newRow("kind 5") << 5
                            << "(TENANT1) 1(201 )   2(None   )3(    )   4(None   )5(202 )   "
                               "6(203 )   "
                            << "(TENANT2) 1(None   )2(None   )3(None   )4(None   )5(None   )"
                               "6(None   )";
    QTest::newRow("kind 17: two entries") << 17 << "(TENANT1) 1(201 )   2(None   )"
                                          << "(TENANT2) 1(None   )2(None   )";
}

void ListsPrintTest::print600()
{
    QFETCH(int, kind);
    QFETCH(QString, tenant1);
    QFETCH(QString, tenant2);

    // Tenant 2 has no record: its entries print empty, as its sheet shows them.
    GroupSheet sheet(kind, stationPlan() + listRecord("1, 32767, 4, NULL, 2, 3", 0));
    QCOMPARE(printedLines(sheet, 600), (QStringList{tenant1, tenant2}));
}

void ListsPrintTest::print6000()
{
    // Tenant 1: member 5 empty; tenant 2: member 5 at port 3, which has no
    // number there.
    GroupSheet sheet(
        5, groupPlan(928) +
               groupRecord(6000, 0, 0, {{3, "1"}, {4, "3"}, {5, "255"}, {7, "1"}, {8, "2"}}) +
               groupRecord(6000, 1, 0, {{3, "255"}, {6, "2"}, {7, "1"}, {11, "3"}}));
    const QStringList lines = printedLines(sheet, 6000);
    const QString blanks(10, u' ');
    QCOMPARE(lines.mid(0, 7), (QStringList{
                                  "(TENANT1) GROUP  : 500 ",
                                  blanks + filled("OPTION    : NEXT", 30) + "RING COUNT     : 3",
                                  blanks + filled("OVERFLOW  : None", 30) + "NEXT TIME      : 35",
                                  blanks + "MEMBER    : 01(201 )   02(202 )   " + noneEntries(3, 4),
                                  kIndent22 + noneEntries(5, 8),
                                  kIndent22 + noneEntries(9, 12),
                                  kIndent22 + noneEntries(13, 16),
                              }));
    QCOMPARE(lines.mid(7), (QStringList{
                               "(TENANT2) GROUP  : 2500",
                               blanks + filled("OPTION    : NO", 30) + "RING COUNT     : 0",
                               blanks + filled("OVERFLOW  : 2202", 30) + "NEXT TIME      : 35",
                               blanks + "MEMBER    : 01(2201)   " + noneEntries(2, 4),
                               kIndent22 + filled("05", 11) + noneEntries(6, 8),
                               kIndent22 + noneEntries(9, 12),
                               kIndent22 + noneEntries(13, 16),
                           }));
}

void ListsPrintTest::print603_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("memberLines");
    QTest::addColumn<QString>("last");

    QTest::newRow("kind 1: 99 members") << 1 << 326 << 20 << kIndent20 + noneEntries(96, 99);
    QTest::newRow("kind 17: 6 members") << 17 << 48 << 2 << kIndent20 + noneEntries(6, 6);
}

void ListsPrintTest::print603()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(int, memberLines);
    QFETCH(QString, last);

    // Group 1: 201, none, port 4 (no number in tenant 1); group 2's port has
    // no number in tenant 1 and is left out; group 3's option 255 shows the
    // word of 0. Group 0 and tenant 2's groups 0 and 2 have no record: they
    // print as their columns show them, the word of 0 and no members.
    GroupSheet sheet(kind, stationPlan() + devicePlan(base) +
                               groupRecord(603, 0, 3, {{101, "255"}}) +
                               groupRecord(603, 0, 2, {{2, "1"}}) +
                               groupRecord(603, 0, 1, {{2, "1"}, {4, "4"}, {101, "1"}}));
    const QStringList lines = printedLines(sheet, 603);
    const int group = 1 + memberLines;
    QCOMPARE(lines.size(), 2 + 5 * group);
    QCOMPARE(lines.at(0), QStringLiteral("(TENANT1)"));
    QCOMPARE(lines.at(1), QStringLiteral("(600 ) OPTION     : SEQUENTIAL"));
    QCOMPARE(lines.at(2), "       MEMBER     : " + noneEntries(1, 5));
    QCOMPARE(lines.at(1 + group), QStringLiteral("(601 ) OPTION     : DISTRIBUTE"));
    QCOMPARE(lines.at(2 + group), "       MEMBER     : 01(201 )   " + noneEntries(2, 5));
    QCOMPARE(lines.at(2 * group), last);
    QCOMPARE(lines.at(1 + 2 * group), QStringLiteral("(603 ) OPTION     : SEQUENTIAL"));
    QCOMPARE(lines.at(1 + 3 * group), QStringLiteral("(TENANT2)"));
    QCOMPARE(lines.at(2 + 3 * group), QStringLiteral("(2600) OPTION     : SEQUENTIAL"));
    QCOMPARE(lines.at(2 + 4 * group), QStringLiteral("(2602) OPTION     : SEQUENTIAL"));
    QCOMPARE(lines.last(), last);
}

void ListsPrintTest::print6031()
{
    GroupSheet sheet(5, stationPlan() + devicePlan(48) +
                            groupRecord(6031, 1, 0, {{2, "2"}, {5, "5"}, {6, "1"}}));
    // Every group with a number in the tenant prints, one without a record
    // as its column shows it.
    const QString noMembers = "       MEMBER     : " + noneEntries(1, 4, 1);
    QCOMPARE(
        printedLines(sheet, 6031),
        (QStringList{"(TENANT1)", "(600 ) OPTION     : SEQUENTIAL", noMembers,
                     "(601 ) OPTION     : SEQUENTIAL", noMembers, "(603 ) OPTION     : SEQUENTIAL",
                     noMembers, "(TENANT2)", "(2600) OPTION     : DISTRIBUTE",
                     "       MEMBER     : 1(2202)    " + noneEntries(2, 4, 1),
                     "(2602) OPTION     : SEQUENTIAL", noMembers}));
}

void ListsPrintTest::print604_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("memberLines");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("zones");

    // Each zone is headed as its column shows it: by its number, on kinds
    // 17 to 29 by its column, the last as "*".
    const QString six = "MEMBER : 01(201 )   " + noneEntries(2, 6);
    QTest::newRow("kind 5: 99 members") << 5 << 17 << six << kIndent9 + noneEntries(97, 99)
                                        << QStringList{"0", "1", "2", "3", "4"};
    QTest::newRow("kind 20: 12 members") << 20 << 2 << six << kIndent9 + noneEntries(7, 12)
                                         << QStringList{"1", "2", "3", "4", "*"};
    const QString four = "MEMBER : 01(201 )   " + noneEntries(2, 4);
    QTest::newRow("kind 17: 4 members")
        << 17 << 1 << four << four << QStringList{"1", "2", "3", "4", "*"};
}

void ListsPrintTest::print604()
{
    QFETCH(int, kind);
    QFETCH(int, memberLines);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QStringList, zones);

    GroupSheet sheet(kind, stationPlan() + groupRecord(604, 0, 0, {{2, "1"}}));
    sheet.show(604);
    QStringList shown;
    for (int col = sheet.grid().FixedCols(); col < sheet.grid().Cols(); ++col)
        shown << sheet.grid().TextMatrix(1, col);
    QCOMPARE(shown, zones);
    const QStringList lines = printedLines(sheet, 604);
    QCOMPARE(lines.at(0), "(TENANT1) ZONE : " + zones.at(0));
    QCOMPARE(lines.at(1), first);
    QCOMPARE(lines.at(memberLines), last);
    // The zones without a record print their members empty, as the sheet
    // shows them, in both tenants.
    const QString empty = "MEMBER : " + noneEntries(1, kind == 17 ? 4 : 6);
    QCOMPARE(lines.at(memberLines + 1), "(TENANT1) ZONE : " + zones.at(1));
    QCOMPARE(lines.at(memberLines + 2), empty);
    const int zoneLines = 1 + memberLines;
    QCOMPARE(lines.at(4 * zoneLines), "(TENANT1) ZONE : " + zones.at(4));
    QCOMPARE(lines.at(4 * zoneLines + memberLines), memberLines == 1 ? empty : last);
    QCOMPARE(lines.at(5 * zoneLines), "(TENANT2) ZONE : " + zones.at(0));
    QCOMPARE(lines.at(5 * zoneLines + 1), empty);
    QVERIFY(!lines.contains(QStringLiteral("No data")));
    QCOMPARE(lines.size(), 10 * zoneLines);
}

void ListsPrintTest::print605_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // The zones without a record print their members empty, as the sheet
    // shows them.
    const QString emptyTwo = "MEMBER : " + noneEntries(1, 2, 1);
    QTest::newRow("kind 18: zone 5, two members")
        << 18
        << QStringList{"(TENANT1) ZONE : 5", "MEMBER : 1(201 )    2(None)    ",
                       "(TENANT2) ZONE : 5", emptyTwo};
    QStringList lines{"(TENANT1) ZONE : 5", "MEMBER : 1(201 )    " + noneEntries(2, 4, 1),
                      kIndent9 + noneEntries(5, 8, 1)};
    for (const QString& zone :
         {"(TENANT1) ZONE : 6", "(TENANT1) ZONE : 7", "(TENANT1) ZONE : 8", "(TENANT2) ZONE : 5",
          "(TENANT2) ZONE : 6", "(TENANT2) ZONE : 7", "(TENANT2) ZONE : 8"})
        lines << zone << "MEMBER : " + noneEntries(1, 4, 1) << kIndent9 + noneEntries(5, 8, 1);
    QTest::newRow("kind 5: zones 5 to 8") << 5 << lines;
}

void ListsPrintTest::print605()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);

    GroupSheet sheet(kind, stationPlan() + groupRecord(605, 0, 5, {{2, "1"}}));
    QCOMPARE(printedLines(sheet, 605), lines);
}

void ListsPrintTest::preview600()
{
    GroupSheet sheet(5, stationPlan() + listRecord("1, 2, 32767, 32767, 32767, 32767", 0));
    sheet.show(600);
    QString members = QStringLiteral("(1) 201       (2) 202       ");
    for (int row = 3; row <= 6; ++row)
        members += QStringLiteral("(%1) ").arg(row) + QString(10, u' ');
    QCOMPARE(previewedLines(sheet, 600), QStringList{members});
}

void ListsPrintTest::preview6000EveryRow()
{
    GroupSheet sheet(5, groupPlan(928) + groupRecord(6000, 0, 0, {{3, "2"}, {7, "1"}}));
    sheet.show(6000);
    Grid copy(sheet.grid());
    copy.setRowHeight(2, 0); // left out by the range choice

    auto field = [](const QString& caption, const QString& cell) {
        return filled(caption, 13) + QStringLiteral(": ") + filled(cell, 15);
    };
    const QStringList lines = previewedLines(sheet, 6000, {}, &copy);
    // The title, then 20 settings three to a line: the row left out too.
    QCOMPARE(lines.size(), 1 + 7);
    QCOMPARE(lines.at(0), QStringLiteral("(  500 )"));
    QCOMPARE(lines.at(1),
             field("OPTION", "OVERFLOW") + field("RING COUNT", "0") + field("NEXT TIME", "35"));
    QCOMPARE(lines.at(2), field("OVERFLOW", "") + field("MEMBER1", "201") + field("MEMBER2", ""));
    QCOMPARE(lines.at(7), field("MEMBER15", "") + field("MEMBER16", ""));
}

void ListsPrintTest::preview603()
{
    GroupSheet sheet(1, stationPlan() + devicePlan(326) +
                            groupRecord(603, 0, 1, {{2, "1"}, {3, "5"}, {101, "1"}}));
    sheet.show(603);
    auto field = [](const QString& caption, const QString& cell) {
        return filled(caption, 8) + QStringLiteral(": ") + filled(cell, 7);
    };
    const QStringList lines = previewedLines(sheet, 603);
    // Three groups, each its line and 99 members five to a line.
    QCOMPARE(lines.size(), 3 * (1 + 20));
    QCOMPARE(lines.at(0), QStringLiteral("( 600   OPTION: SEQUENTIAL )"));
    QCOMPARE(lines.at(21), QStringLiteral("( 601   OPTION: DISTRIBUTE )"));
    QCOMPARE(lines.at(22), field("MEMBER1", "201") + field("MEMBER2", "2005") +
                               field("MEMBER3", "") + field("MEMBER4", "") + field("MEMBER5", ""));
    QCOMPARE(lines.at(41), field("MEMBER96", "") + field("MEMBER97", "") + field("MEMBER98", "") +
                               field("MEMBER99", ""));
}

void ListsPrintTest::previewZoneMembersNumbered()
{
    // Zone 2's members stand in rows 2, 5 and 9.
    GroupSheet sheet(5, stationPlan() + groupRecord(604, 0, 2, {{2, "1"}, {5, "2"}, {9, "5"}}));
    sheet.show(604);
    QCOMPARE(previewedLines(sheet, 604),
             (QStringList{"( ZONE : 0 )", "( ZONE : 1 )", "( ZONE : 2 )",
                          "MEMBER1 : 201    MEMBER2 : 202    MEMBER3 : 2005   ", "( ZONE : 3 )",
                          "( ZONE : 4 )"}));
}

VARNIK_TEST_MAIN(ListsPrintTest)

} // namespace mmc600_lists_print_test

#include "mmc600_lists_print_test.moc"
