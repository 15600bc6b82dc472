// The print file of the station groups 601 and 6011 (a heading per tenant,
// five or four field lines per group and its members, the groups in number
// order), and their preview from the sheet grid: a group line and the
// fields three to a line, the rows and columns left out not printed.

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_group_print_test {

using namespace mmc600test;

namespace {

// A field line of the print: the indent, the first caption and value, the
// second caption and value.
QString fieldLine(const QString& caption, const QString& value, const QString& second,
                  const QString& secondValue)
{
    return QString(7, u' ') + filled(caption, 11) + QStringLiteral(": ") + filled(value, 22) +
           filled(second, 15) + QStringLiteral(": ") + secondValue;
}

// Group 1 (port base + 1, 501): a UCD group, its station 202, members 201,
// none, port 4 (no number in tenant 1) and 2005.
QString frontDesk(int mmc)
{
    if (mmc == 601)
        return groupRecord(601, 0, 1,
                           {{2, "2"},
                            {3, "1"},
                            {4, "3"},
                            {5, "40"},
                            {6, "2"},
                            {7, "1"},
                            {9, "4"},
                            {10, "5"},
                            {55, "'Front'"},
                            {56, "7"},
                            {57, "1"},
                            {58, "0"}});
    return groupRecord(
        6011, 0, 1, {{2, "1"}, {3, "2"}, {4, "5"}, {6, "2"}, {7, "1"}, {9, "5"}, {15, "'Desk'"}});
}

const QString kIndent20(20, u' ');

// The line of the last code row, where the kind shows it (2.06 on).
QString answerLine(const QString& word)
{
    return QString(7, u' ') + QStringLiteral("AUTO ANSWER: ") + filled(word, 22);
}

// A group without a record as its column shows it: no name, station or
// members, and the sheet's defaults for the rest; the last code row on
// the kinds that show it (all but 17 to 29).
QStringList unrecordedGroup(const QString& number, const QString& type, const QString& option,
                            int members)
{
    QStringList lines{u'(' + filled(number, 4) + QStringLiteral(") NAME       : "),
                      fieldLine("TYPE", type, "RING COUNT", "0"),
                      fieldLine("OPTION", option, "NEXT TIME", "35"),
                      fieldLine("OVERFLOW", "None", "PRIORITY", "0"),
                      fieldLine("GROUP BUSY", "OFF", "GROUP CAMP", "OFF")};
    if (members != 16)
        lines << answerLine("OFF");
    QString line = QStringLiteral("       MEMBER     : ");
    for (int member = 1; member <= members; ++member) {
        line += QStringLiteral("%1(None)   ").arg(member, 2, 10, QChar(u'0'));
        if (member % 5 == 0 || member == members) {
            lines << line;
            line = kIndent20;
        }
    }
    return lines;
}

// A group of 6011 without a record as its column shows it.
QStringList unrecorded6011(const QString& number,
                           const QString& type = QStringLiteral("SEQUENTIAL"))
{
    return {u'(' + filled(number, 4) + QStringLiteral(") NAME       : "),
            fieldLine("TYPE", type, "RING COUNT", "0"),
            fieldLine("OPTION", "NO", "NEXT TIME", "35"),
            "       OVERFLOW   : None                  ",
            "       MEMBER     : 1(None)    2(None)    3(None)    4(None)    5(None)    ",
            kIndent20 + "6(None)    7(None)    8(None)    "};
}

} // namespace

class GroupPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void print601Kind17();
    void print601MemberLinesByKind_data();
    void print601MemberLinesByKind();
    void print601EmptyValuesAndOtherTenant();
    void print601RecordWithoutTypeOrOption_data();
    void print601RecordWithoutTypeOrOption();
    void print601NumberAsShown_data();
    void print601NumberAsShown();
    void print601LastCodeRowAsShown_data();
    void print601LastCodeRowAsShown();
    void print6011_data();
    void print6011();
    void preview601HiddenColumnsAndRows();
    void preview6011EveryRow();
};

void GroupPrintTest::print601Kind17()
{
    // Every column the sheet shows prints, a group without a record with
    // its defaults (group 9 is a voice mail group on kind 17); group 0 is
    // not offered on kind 17, neither shown nor printed.
    GroupSheet sheet(17, groupPlan(32) + frontDesk(601));
    QStringList unrecorded =
        unrecordedGroup("502", "SEQUENTIAL", "NO", 16) + unrecordedGroup("509", "VM/AA", "NO", 16);
    for (const QString number : {"519", "529", "549"})
        unrecorded += unrecordedGroup(number, "SEQUENTIAL", "NO", 16);
    const QStringList front{
        "(501 ) NAME       : Front",
        fieldLine("TYPE", "UCD", "RING COUNT", "3"),
        fieldLine("OPTION", "NEXT", "NEXT TIME", "40"),
        fieldLine("OVERFLOW", "202", "PRIORITY", "7"),
        fieldLine("GROUP BUSY", "ON", "GROUP CAMP", "OFF"),
        "       MEMBER     : 01(201 )   02(None)   03(None)   04(2005)   05(None)   ",
        kIndent20 + "06(None)   07(None)   08(None)   09(None)   10(None)   ",
        kIndent20 + "11(None)   12(None)   13(None)   14(None)   15(None)   ",
        kIndent20 + "16(None)   ",
    };
    QCOMPARE(printedLines(sheet, 601), QStringList("(TENANT1)") + front + unrecorded +
                                           QStringList("(TENANT2)") +
                                           unrecordedGroup("2501", "SEQUENTIAL", "NO", 16) +
                                           unrecordedGroup("2503", "SEQUENTIAL", "NO", 16));
}

void GroupPrintTest::print601MemberLinesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("memberLines");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("fieldLines");

    // Ten groups have a number (seven in tenant 1, three in tenant 2); kind
    // 19 does not offer group 0, nor shows the last code row.
    QTest::newRow("kind 5: 48 members")
        << 5 << 928 << 10 << kIndent20 + "46(None)   47(None)   48(None)   " << 10 << 6;
    QTest::newRow("kind 12: 32 members")
        << 12 << 182 << 7 << kIndent20 + "31(None)   32(None)   " << 10 << 6;
    QTest::newRow("kind 19: 16 members") << 19 << 39 << 4 << kIndent20 + "16(None)   " << 8 << 5;
}

void GroupPrintTest::print601MemberLinesByKind()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(int, memberLines);
    QFETCH(QString, last);
    QFETCH(int, groups);
    QFETCH(int, fieldLines);

    GroupSheet sheet(kind, groupPlan(base) + frontDesk(601));
    const QStringList lines = printedLines(sheet, 601);
    // Each group its field lines and its members, under two headings.
    QCOMPARE(lines.size(), 2 + groups * (fieldLines + memberLines));
    const qsizetype front = lines.indexOf(QStringLiteral("(501 ) NAME       : Front"));
    QVERIFY(front > 0);
    QVERIFY(lines.at(front + fieldLines).startsWith(u"       MEMBER     : 01(201 )   "));
    QCOMPARE(lines.at(front + fieldLines - 1 + memberLines), last);
}

void GroupPrintTest::print601EmptyValuesAndOtherTenant()
{
    // Group 2: every value empty (255), but for the number of field 56,
    // which prints as stored. Group 3 has a number in tenant 2 only, so
    // its tenant-1 record is not printed; group 9 follows in number order.
    // The groups without a record print their columns' defaults: group 0
    // its own option, group 49 the voice mail type on kind 5.
    QMap<int, QString> empty{{2, "255"},  {3, "255"},  {4, "255"}, {5, "255"},
                             {56, "255"}, {57, "255"}, {58, "255"}};
    GroupSheet sheet(5, groupPlan(928) + groupRecord(601, 0, 9, {{55, "'Nine'"}}) +
                            groupRecord(601, 0, 2, empty) + groupRecord(601, 0, 3, {}) +
                            groupRecord(601, 1, 3, {{55, "'Three'"}}));
    const QStringList lines = printedLines(sheet, 601);
    const int group = 6 + 10;
    QCOMPARE(lines.mid(0, 1 + group),
             QStringList("(TENANT1)") + unrecordedGroup("500", "SEQUENTIAL", "OVERFLOW", 48));
    QCOMPARE(lines.mid(1 + group, group), unrecordedGroup("501", "SEQUENTIAL", "NO", 48));
    QCOMPARE(lines.mid(1 + 2 * group, 6), (QStringList{
                                              "(502 ) NAME       : ",
                                              fieldLine("TYPE", "SEQUENTIAL", "RING COUNT", "0"),
                                              fieldLine("OPTION", "NO", "NEXT TIME", "35"),
                                              fieldLine("OVERFLOW", "None", "PRIORITY", "255"),
                                              fieldLine("GROUP BUSY", "OFF", "GROUP CAMP", "OFF"),
                                              answerLine("OFF"),
                                          }));
    QCOMPARE(lines.at(1 + 3 * group), QStringLiteral("(509 ) NAME       : Nine"));
    QCOMPARE(lines.mid(1 + 6 * group, group), unrecordedGroup("549", "VM/AA", "NO", 48));
    QCOMPARE(lines.at(1 + 7 * group), QStringLiteral("(TENANT2)"));
    QCOMPARE(lines.at(2 + 7 * group), QStringLiteral("(2500) NAME       : "));
    QCOMPARE(lines.at(2 + 9 * group), QStringLiteral("(2503) NAME       : Three"));
    QCOMPARE(lines.size(), 2 + 10 * group);
}

void GroupPrintTest::print601RecordWithoutTypeOrOption_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("option");

    // The groups whose column without a record shows a type or option of
    // their own: a record holding none words it as every other group does.
    QTest::newRow("kind 5: voice mail group 49, no type")
        << 5 << 928 << groupRecord(601, 0, 49, {{2, "255"}, {3, "1"}}) << "549"
        << "SEQUENTIAL"
        << "NEXT";
    QTest::newRow("kind 31: voice mail group 9, type Null")
        << 31 << 672 << groupRecord(601, 0, 9, {{2, "NULL"}, {3, "1"}}) << "509"
        << "SEQUENTIAL"
        << "NEXT";
    QTest::newRow("kind 5: group 0, no option")
        << 5 << 928 << groupRecord(601, 0, 0, {{2, "1"}, {3, "255"}}) << "500"
        << "DISTRIBUTE"
        << "NO";
}

void GroupPrintTest::print601RecordWithoutTypeOrOption()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(QString, record);
    QFETCH(QString, station);
    QFETCH(QString, type);
    QFETCH(QString, option);

    GroupSheet sheet(kind, groupPlan(base) + record);
    const QStringList lines = printedLines(sheet, 601);
    const qsizetype head =
        lines.indexOf(u'(' + filled(station, 4) + QStringLiteral(") NAME       : "));
    QVERIFY(head > 0);
    QCOMPARE(lines.mid(head + 1, 2), (QStringList{fieldLine("TYPE", type, "RING COUNT", "0"),
                                                  fieldLine("OPTION", option, "NEXT TIME", "35")}));
    sheet.show(601);
    QCOMPARE(sheet.column(station, 3, 4), type + u'|' + option);
}

void GroupPrintTest::print601NumberAsShown_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("shown");

    // Field 56 (row 8) is a number of the whole byte: 255 is a value the
    // save takes, not the empty byte, and prints as the sheet shows it.
    QTest::newRow("255") << groupRecord(601, 0, 2, {{56, "255"}}) << "255";
    QTest::newRow("Null") << groupRecord(601, 0, 2, {{56, "NULL"}}) << "0";
    QTest::newRow("a number") << groupRecord(601, 0, 2, {{56, "9"}}) << "9";
    QTest::newRow("no record") << QString() << "0";
}

void GroupPrintTest::print601NumberAsShown()
{
    QFETCH(QString, record);
    QFETCH(QString, shown);

    GroupSheet sheet(5, groupPlan(928) + record);
    sheet.show(601);
    QCOMPARE(sheet.column("502", 8, 8), shown);
    const QStringList lines = printedLines(sheet, 601);
    const qsizetype head = lines.indexOf(QStringLiteral("(502 ) NAME       : "));
    QVERIFY(head > 0);
    QCOMPARE(lines.at(head + 3), fieldLine("OVERFLOW", "None", "PRIORITY", shown));
}

void GroupPrintTest::print601LastCodeRowAsShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("shown");

    // Row 11 shows field 59 on kinds up to 16 and field 58 from 30 on, from
    // 2.06 on; it prints as it shows, and not where it is hidden.
    QTest::newRow("kind 5: field 59") << 5 << 928 << 303 << "OFF";
    QTest::newRow("kind 31: field 58") << 31 << 672 << 303 << "ON";
    QTest::newRow("kind 5 at 2.05: hidden") << 5 << 928 << 205 << QString();
    QTest::newRow("kind 19: hidden") << 19 << 39 << 303 << QString();
}

void GroupPrintTest::print601LastCodeRowAsShown()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(int, version);
    QFETCH(QString, shown);

    GroupSheet sheet(kind, groupPlan(base) + groupRecord(601, 0, 2, {{58, "1"}, {59, "0"}}),
                     version);
    const QStringList lines = printedLines(sheet, 601);
    const qsizetype head = lines.indexOf(QStringLiteral("(502 ) NAME       : "));
    QVERIFY(head > 0);
    if (shown.isEmpty()) {
        QVERIFY(lines.at(head + 5).startsWith(u"       MEMBER     : "));
        return;
    }
    sheet.show(601);
    QCOMPARE(sheet.column("502", 11, 11), shown);
    // Under the row's own caption.
    QCOMPARE(lines.at(head + 5), QString(7, u' ') + filled(sheet.grid().TextMatrix(11, 0), 11) +
                                     QStringLiteral(": ") + filled(shown, 22));
}

void GroupPrintTest::print6011_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("tenant1");
    QTest::addColumn<QStringList>("tenant2");

    // Every column the sheet shows prints, in the plan's order: a group
    // without a record with its column's defaults (group 3 the type its
    // column shows, VM/AA), over an empty table too.
    const QStringList others = unrecorded6011("502") + unrecorded6011("509") +
                               unrecorded6011("519") + unrecorded6011("529") +
                               unrecorded6011("549");
    const QStringList desk{
        "(501 ) NAME       : Desk",
        fieldLine("TYPE", "DISTRIBUTE", "RING COUNT", "5"),
        fieldLine("OPTION", "OVERFLOW", "NEXT TIME", "35"),
        "       OVERFLOW   : 202                   ",
        "       MEMBER     : 1(201 )    2(None)    3(2005)    4(None)    5(None)    ",
        kIndent20 + "6(None)    7(None)    8(None)    ",
    };
    QTest::newRow("records, and groups without one")
        << frontDesk(6011) + groupRecord(6011, 1, 3, {{2, "255"}, {3, "NULL"}})
        << unrecorded6011("500") + desk + others
        << unrecorded6011("2500") + unrecorded6011("2501") + unrecorded6011("2503", "VM/AA");
    QTest::newRow("an empty table")
        << QString() << unrecorded6011("500") + unrecorded6011("501") + others
        << unrecorded6011("2500") + unrecorded6011("2501") + unrecorded6011("2503", "VM/AA");
}

void GroupPrintTest::print6011()
{
    QFETCH(QString, records);
    QFETCH(QStringList, tenant1);
    QFETCH(QStringList, tenant2);

    GroupSheet sheet(17, groupPlan(32) + records);
    const QStringList expected =
        QStringList("(TENANT1)") + tenant1 + QStringList("(TENANT2)") + tenant2;
    QCOMPARE(printedLines(sheet, 6011), expected);
    // The print file writes them, an empty table not said to have no data.
    const QStringList section = printedSection(sheet, 6011);
    QCOMPARE(section.mid(1, expected.size()), expected);
    // The sheet shows each group's column as printed.
    sheet.show(6011);
    QCOMPARE(sheet.column("502", 3, 6), QStringLiteral("SEQUENTIAL|NO|0|35"));
    sheet.show(6011, 1);
    QCOMPARE(sheet.column("2503", 3, 4), QStringLiteral("VM/AA|NO"));
}

void GroupPrintTest::preview601HiddenColumnsAndRows()
{
    // Kind 1 at 1.05: rows 9 to 31 and 64 to 79 hidden, groups 0, 1 and 2.
    const QString plan = planRow(1, 1, "201") + planRow(296, 102, "20") + planRow(297, 102, "501") +
                         planRow(298, 102, "2001");
    GroupSheet sheet(1, plan + groupRecord(601, 0, 1, {{2, "2"}, {7, "1"}, {55, "'Front'"}}), 105);
    sheet.show(601);
    Grid copy(sheet.grid());
    copy.setColWidth(sheet.colOf("2001"), 0); // left out by the range choice

    auto field = [](const QString& caption, const QString& cell) {
        return filled(caption, 13) + QStringLiteral(": ") + filled(cell, 15);
    };
    const QStringList lines = previewedLines(sheet, 601, {}, &copy);
    // Each group: its line, rows 3 to 8 and 32 members, three to a line.
    QCOMPARE(lines.size(), 2 * (1 + 13));
    QCOMPARE(lines.at(0), QStringLiteral("(  20   NAME:            )"));
    QCOMPARE(lines.at(1),
             field("TYPE", "SEQUENTIAL") + field("OPTION", "OVERFLOW") + field("RING COUNT", "0"));
    QCOMPARE(lines.at(14), QStringLiteral("( 501   NAME: Front      )"));
    QCOMPARE(lines.at(15), field("TYPE", "UCD") + field("OPTION", "NO") + field("RING COUNT", "0"));
    QCOMPARE(lines.at(16),
             field("NEXT TIME", "35") + field("OVERFLOW", "") + field("PRIORITY", "0"));
    QCOMPARE(lines.at(17), field("MEMBER1", "201") + field("MEMBER2", "") + field("MEMBER3", ""));
    QCOMPARE(lines.at(27), field("MEMBER31", "") + field("MEMBER32", ""));
}

void GroupPrintTest::preview6011EveryRow()
{
    const QString plan = planRow(1, 1, "201") + planRow(2, 1, "202") + planRow(33, 102, "501");
    GroupSheet sheet(17, plan + frontDesk(6011));
    sheet.show(6011);
    Grid copy(sheet.grid());
    // The range choice keeps TYPE, OPTION, OVERFLOW and MEMBER1.
    for (int row = 2; row < copy.Rows(); ++row)
        copy.setRowHeight(row, QList<int>{3, 4, 7, 8}.contains(row) ? 300 : 0);

    auto field = [](const QString& caption, const QString& cell) {
        return filled(caption, 13) + QStringLiteral(": ") + filled(cell, 15);
    };
    // The range choice does not narrow 6011: every row is previewed.
    QCOMPARE(
        previewedLines(sheet, 6011, {}, &copy),
        (QStringList{"( 501   NAME: Desk       )",
                     field("TYPE", "DISTRIBUTE") + field("OPTION", "OVERFLOW") +
                         field("RING COUNT", "5"),
                     field("NEXT TIME", "35") + field("OVERFLOW", "202") + field("MEMBER1", "201"),
                     field("MEMBER2", "") + field("MEMBER3", "") + field("MEMBER4", ""),
                     field("MEMBER5", "") + field("MEMBER6", "") + field("MEMBER7", ""),
                     field("MEMBER8", "")}));
}

VARNIK_TEST_MAIN(GroupPrintTest)
} // namespace mmc600_group_print_test
#include "mmc600_group_print_test.moc"
