// The reports of the trunk, group and table menus on paper: each written to
// a PDF and read back with pdftotext, its title, its lines with their
// columns, and the dated footer.

#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/document_output.h"
#include "platform/preview/preview_fixture.h"
#include "report_fixture.h"

namespace report_paper_test {

namespace {

// Stations 201 (2201 in tenant 2) and 2002 on ports 20 and 21; the first
// station-group ports of kinds 5 (928), 17 (32) and 19 (39).
QString plan()
{
    // Ports 20 and 32 alone have a tenant-2 number. The rows below rely on that gap: port 21 is
    // 2002 in tenant 1 but prints as None in a tenant-2 group or zone.
    return planRow(20, 1, QStringLiteral("201"), QStringLiteral("2201")) +
           planRow(21, 1, QStringLiteral("2002")) + planRow(928, 1, QStringLiteral("500")) +
           planRow(32, 1, QStringLiteral("300"), QStringLiteral("2300")) +
           planRow(39, 1, QStringLiteral("390"));
}

// Gives the texts consecutive ids from firstId, so their order in the list decides which caption
// each one becomes. Menu 714 needs two calls because its ids have a gap: DGT is 1, while NAME to
// CNT are 14 to 18.
QString captions(int mmc, const QStringList& texts, int firstId = 1)
{
    QString rows;
    for (int i = 0; i < texts.size(); ++i)
        rows += captionRow(mmc, firstId + i, texts.at(i));
    return rows;
}

// Each word carries its own id, so an expected line shows which id the report looked up: W11 for a
// stored option 1 means that the lookup added 10.
QString words(int mmc, const QList<int>& ids)
{
    QString rows;
    for (const int id : ids)
        rows += itemWordRow(mmc, id, QStringLiteral("W%1").arg(id));
    return rows;
}

// The lines between the title and the footer as pdftotext lays them out:
// blank lines dropped, the page margin and trailing blanks taken off.
QStringList bodyLines(const QString& page, const QString& title)
{
    // Works on the text of one page. The title and the footer date mark the ends of the body, and
    // both are searched from the top, so the first line containing each one counts.
    QStringList lines = page.split(u'\n');
    const auto top = std::find_if(lines.cbegin(), lines.cend(),
                                  [&](const QString& line) { return line.contains(title); });
    const auto bottom = std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.contains(QStringLiteral("05-Mar-05"));
    });
    // With a marker missing there is no range to walk, and the loop below would run past the end
    // of the list. The returned text differs from any expected list here, and the whole page goes
    // with it so that the failed comparison shows what was read.
    if (top == lines.cend() || bottom == lines.cend() || bottom < top)
        return {QStringLiteral("title or footer missing:"), page};
    QStringList body;
    for (auto line = top + 1; line != bottom; ++line)
        if (!line->trimmed().isEmpty())
            body.append(*line);
    // The margin is the smallest indent among the body lines. The trimmed text is first found just
    // after the leading blanks, so indexOf() yields the indent. Removing the common part keeps
    // relative columns: indents of 4 and 10 become 0 and 6. An empty body leaves the maximum in
    // place, but then no line is cut.
    qsizetype margin = std::numeric_limits<qsizetype>::max();
    for (const QString& line : body)
        margin = std::min(margin, line.indexOf(line.trimmed()));
    for (QString& line : body) {
        // Padding at the end of a line is lost for comparison, which is why the expected lines
        // below end at their last visible character, as in "NAME:" with an empty name.
        while (line.endsWith(u' '))
            line.chop(1);
        line.remove(0, margin);
    }
    return body;
}

} // namespace

class ReportPaperTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name without "_data" and then calls that test
    // once per row added here.
    void reportReadBack_data();
    void reportReadBack();
};

// The values of a row are streamed in the order of these columns and with their exact types. A
// bare string literal would not match a QString column, hence the QStringLiteral() and QString()
// wrappers.
void ReportPaperTest::reportReadBack_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("lines");

    // The six values 20, 0, 0, 0, 0, 0 pair with the six kinds 1, 2, 4, 0, 0, 0. Kind 1 with 20 is
    // station port 20 (201), kind 2 with 0 is the first station group (500), kind 4 is B, and kind
    // 0 prints None. The 2000 ahead of them becomes EXT: OWN, whose word is the language text
    // 10001 set in reportReadBack().
    QTest::newRow("714: a station, a station group, B, the extra destination 2000")
        << 714 << 1 << 4 << 5
        << recordOf(714, QStringLiteral("0, 0, 5, '123', 2000, 20, 0, 0, 0, 0, 0, "
                                        "1, 2, 4, 0, 0, 0, 1, 'HOTEL', 2, 0"))
        << captions(714, {"DGT"}) + captions(714, {"NAME", "OPT", "EXT", "VAL", "CNT"}, 14) +
               itemWordRow(714, 20, QStringLiteral("SPECIAL"))
        << QStringList{
               QStringLiteral("(TENANT1)"),
               QStringLiteral("(1  ) DGT : 123                            NAME : HOTEL"),
               QStringLiteral("      VAL: 5           EXT: OWN         OPT: SPECIAL     CNT: 2"),
               QStringLiteral("      D1(201 )      D2(500 )      D3(B   )"),
               QStringLiteral("      D4(None)      D5(None)      D6(None)"),
               QStringLiteral("(TENANT2)No data.")};

    // P1 holds 137 and prints B, while P2 holds port 20 and prints 201. Layout details differ from
    // 714 and must stay so: the entry number is right-aligned in its brackets, and a blank stands
    // before "No data.".
    QTest::newRow("7141: B and a station, an empty tenant")
        << 7141 << 1 << 4 << 18
        << recordOf(7141, QStringLiteral("0, 0, 3, '55', 137, 20, 1, 'DAY'"))
        << captions(7141, {"DGT", "P1", "P2", "NAME", "OPT", "VAL"}) +
               itemWordRow(7141, 1, QStringLiteral("ON"))
        << QStringList{QStringLiteral("(TENANT1)"),
                       QStringLiteral("(  1) DGT: 55                              NAME: DAY"),
                       QStringLiteral("      P1: B          P2: 201        VAL: 3         OPT: ON"),
                       QStringLiteral("(TENANT2) No data.")};

    // Shared by 601 and 6011, with ids starting at 2. Menu 6011 takes the first six, up to PORT,
    // because its report has no line for the last three.
    const QString groupCaptions =
        QStringLiteral("GROUP,TYPE,OPTION,VAL4,VAL5,PORT,VAL56,OPT57,OPT58");
    // Columns not named in the INSERT are NULL, so members 3 to 16 print None. The NULLs named
    // here show the fallbacks: VAL5 becomes 35, VAL56 becomes 0 and OPT58 becomes W20. A stored
    // group_busy of 1 gives W21. Sixteen members at five a line make three full lines and one with
    // a single member.
    QTest::newRow("601 on kind 19: group port 39, 16 members")
        << 601 << 2 << 6 << 19
        << QStringLiteral("INSERT INTO \"601\" (tenant_no, grp_no, type, field_03, field_04, "
                          "field_05, field_06, field_07, field_08, field_55, field_56, "
                          "group_busy, group_camp) "
                          "VALUES (0, 0, 1, 1, 3, NULL, 20, 20, 21, 'SALES', NULL, 1, NULL);\n")
        << captions(601, groupCaptions.split(u','), 2) + words(601, {1, 11, 20, 21})
        << QStringList{
               QStringLiteral("(TENANT1)"),
               QStringLiteral("(390 ) GROUP      : SALES"),
               QStringLiteral("       TYPE       : W1                    VAL4           : 3"),
               QStringLiteral("       OPTION     : W11                   VAL5           : 35"),
               QStringLiteral("       PORT       : 201                   VAL56          : 0"),
               QStringLiteral("       OPT57      : W21                   OPT58          : W20"),
               QStringLiteral(
                   "       MEMBER     : 01(201 )   02(2002)   03(None)   04(None)   05(None)"),
               QStringLiteral(
                   "                    06(None)   07(None)   08(None)   09(None)   10(None)"),
               QStringLiteral(
                   "                    11(None)   12(None)   13(None)   14(None)   15(None)"),
               QStringLiteral("                    16(None)"),
               QStringLiteral("(TENANT2)No data.")};

    // The heading number 2300 is the tenant-2 number of port 32. A NULL type falls back to W0, and
    // option 2 gives W12. Members 2 and 3 both print None for different reasons: 32767 stands for
    // no member, while port 21 has no number in this tenant. The gap is kept, so later members do
    // not move up.
    QTest::newRow("6011 on kind 17: tenant 2's numbers, eight members")
        << 6011 << 2 << 6 << 17
        << kTable6011 +
               recordOf(6011, QStringLiteral("1, 0, NULL, 2, 4, 9, NULL, 20, 32767, 21, NULL, "
                                             "NULL, NULL, NULL, NULL, NULL"))
        << captions(6011, groupCaptions.split(u',').mid(0, 6), 2) + words(6011, {0, 12})
        << QStringList{
               QStringLiteral("(TENANT1)No data."),
               QStringLiteral("(TENANT2)"),
               QStringLiteral("(2300) GROUP      :"),
               QStringLiteral("       TYPE       : W0                    VAL4           : 4"),
               QStringLiteral("       OPTION     : W12                   VAL5           : 9"),
               QStringLiteral("       PORT       : None"),
               QStringLiteral(
                   "       MEMBER     : 1(2201)    2(None)    3(None)    4(None)    5(None)"),
               QStringLiteral("                    6(None)    7(None)    8(None)")};

    // The stored zone_no counts from 0, so record 0 appears under ZONE : 1, and the zone shown as
    // * is the one stored as 4. Zones without a record still get a heading. NULL and 32767 both
    // print as None.
    QTest::newRow("604 on kind 17: five zones a tenant, zone 4 shown as *")
        << 604 << 2 << 7 << 17
        << QStringLiteral("INSERT INTO \"604\" (tenant_no, zone_no, field_02, field_03, field_04, "
                          "field_05) VALUES (0, 0, 20, 21, NULL, 32767);\n")
        << captionRow(604, 1, QStringLiteral("ZONE"))
        << QStringList{QStringLiteral("(TENANT1) ZONE : 1"),
                       QStringLiteral("MEMBER : 01(201 )   02(2002)   03(None)   04(None)"),
                       QStringLiteral("(TENANT1) ZONE : 2"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT1) ZONE : 3"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT1) ZONE : 4"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT1) ZONE : *"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 1"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 2"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 3"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 4"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : *"),
                       QStringLiteral("No data.")};

    // Here zone_no is printed as stored, unlike in 604: 6 appears under ZONE : 6. Port 21 has no
    // tenant-2 number, so member 2 prints None just like the members left NULL.
    QTest::newRow("605 on kind 5: zones 5 to 8, four members a line")
        << 605 << 2 << 8 << 5
        << QStringLiteral("INSERT INTO \"605\" (tenant_no, zone_no, field_02, field_03) "
                          "VALUES (1, 6, 20, 21);\n")
        << captionRow(605, 1, QStringLiteral("ZONE"))
        << QStringList{QStringLiteral("(TENANT1) ZONE : 5"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT1) ZONE : 6"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT1) ZONE : 7"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT1) ZONE : 8"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 5"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 6"),
                       QStringLiteral("MEMBER : 1(2201)    2(None)    3(None)    4(None)"),
                       QStringLiteral("         5(None)    6(None)    7(None)    8(None)"),
                       QStringLiteral("(TENANT2) ZONE : 7"),
                       QStringLiteral("No data."),
                       QStringLiteral("(TENANT2) ZONE : 8"),
                       QStringLiteral("No data.")};

    // The record with index 200 is the setting, and its 0 prints as GROUP : 1. The others are
    // entries counted from 0: index 11 with 12 and 5 becomes "12: 12-05". Entries without a record
    // keep their label and their place, seven to a line, so 20 entries give lines of 7, 7 and 6.
    QTest::newRow("512 on kind 1: the setting and 20 entries, an empty tenant")
        << 512 << 3 << 9 << 1
        << recordOf(512, QStringLiteral("0, 200, 0, NULL")) +
               recordOf(512, QStringLiteral("0, 0, 1, 1")) +
               recordOf(512, QStringLiteral("0, 11, 12, 5"))
        << captionRow(512, 301, QStringLiteral("GROUP"))
        << QStringList{QStringLiteral("(TENANT1) GROUP : 1"),
                       QStringLiteral("01: 01-01   02:         03:         04:         05:       "
                                      "  06:         07:"),
                       QStringLiteral("08:         09:         10:         11:         12: 12-05 "
                                      "  13:         14:"),
                       QStringLiteral("15:         16:         17:         18:         19:       "
                                      "  20:"),
                       QStringLiteral("(TENANT2) No data.")};

    // Port 999 carries the common value and gets a line of its own. Values print times ten, so 5
    // is 50 and 2 is 20, but NULL prints 10 rather than 0. Port 22 is not in plan() and is left
    // out.
    QTest::newRow("606 on kind 5: the common value, an empty value, a port without a number")
        << 606 << 3 << 10 << 5
        << recordOf(606, QStringLiteral("999, 5")) + recordOf(606, QStringLiteral("20, 2")) +
               recordOf(606, QStringLiteral("21, NULL")) + recordOf(606, QStringLiteral("22, 3"))
        << captionRow(606, 301, QStringLiteral("SPEED"))
        << QStringList{QStringLiteral("SPEED = 50"), QStringLiteral("( 201) 20   (2002) 10")};

    // Entries are stored from 0 and printed from 1, so 99 becomes 100. A NULL code keeps its line
    // with the code blank, and a NULL class prints 1, the same as a stored 0.
    QTest::newRow("707: entries 0 and 99, a code without number or code")
        << 707 << 3 << 11 << 5
        << recordOf(707, QStringLiteral("0, 0, '1234', 0")) +
               recordOf(707, QStringLiteral("99, 0, NULL, NULL"))
        << captions(707, {"CODE", "CLASS"})
        << QStringList{QStringLiteral("(TENANT1)"),
                       QStringLiteral("(1  ) CODE : 1234           CLASS : 1"),
                       QStringLiteral("(100) CODE :                CLASS : 1"),
                       QStringLiteral("(TENANT2) No data.")};

    // Entry 0 holds A1, entry 1 holds A2 and so on, so the text matches the number printed in
    // front of it.
    QString accounts;
    for (int entry = 0; entry < 6; ++entry)
        accounts += recordOf(708, QStringLiteral("%1, 0, 'A%2'").arg(entry).arg(entry + 1));
    // The blank code of entry 6 takes no cell. Tenant 2 starts a fresh line although the tenant-1
    // line still has room, and its entry 9 prints as 10. The info column is empty because this
    // report shows no captions.
    QTest::newRow("708: six codes on 4 + 2, a blank code, tenant 2 on a line of its own")
        << 708 << 3 << 12 << 5
        << accounts + recordOf(708, QStringLiteral("6, 0, '  '")) +
               recordOf(708, QStringLiteral("9, 1, 'B'"))
        << QString()
        << QStringList{QStringLiteral("(TENANT1)"),
                       QStringLiteral("(1  ) A1               (2  ) A2               (3  ) A3    "
                                      "           (4  ) A4"),
                       QStringLiteral("(5  ) A5               (6  ) A6"),
                       QStringLiteral("(TENANT2)"), QStringLiteral("(10 ) B")};

    // Unlike in 707 and 708, the entry number is printed as stored, so 0 stays 0 and 99 stays 99.
    // A blank number drops the entry, while a NULL name only leaves its text empty.
    QTest::newRow("728: entries as stored, one without text, a blank number skipped")
        << 728 << 3 << 13 << 5
        << recordOf(728, QStringLiteral("0, '0123456', 'HOME'")) +
               recordOf(728, QStringLiteral("99, '5', NULL")) +
               recordOf(728, QStringLiteral("5, '  ', 'X'"))
        << captions(728, {"NUMBER", "NAME"})
        << QStringList{QStringLiteral("(0   ) NUMBER: 0123456                 NAME: HOME"),
                       QStringLiteral("(99  ) NUMBER: 5                       NAME:")};
}

void ReportPaperTest::reportReadBack()
{
    QFETCH(int, mmc);
    QFETCH(int, group);
    QFETCH(int, item);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QString, info);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows, kind, info);
    // These texts must be in place before the report is built, since it takes its fixed words from
    // them: 8177 is the D of D1(201 ), 10001 the OWN of menu 714.
    fixture.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    fixture.state.gLangTexts.insert(8004, 0, QStringLiteral("MEMBER"));
    fixture.state.gLangTexts.insert(8177, 0, QStringLiteral("D"));
    fixture.state.gLangTexts.insert(10001, 0, QStringLiteral("OWN"));
    QVERIFY_RESULT(fixture.frame->ReportForEachMMC(mmc, group, item));

    // The document filled by ReportForEachMMC() is exported and read back, so the comparison
    // covers what reaches the paper and not just the lines handed to the document.
    const QString path = fixture.dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY_RESULT(preview::writePdf(fixture.frame->document(), path));
    const QStringList pages = pdfPages(path, fixedPitchLayout());
    // QCOMPARE leaves the test on failure, so the calls to first() below run on a list with
    // exactly one page.
    QCOMPARE(pages.size(), 1);
    // Built from the same group and item as the report, for example "Group 1 -> Item 4". It serves
    // as the upper marker in bodyLines(), so a wrong title fails the test too.
    const QString title = QStringLiteral("Group %1 -> Item %2").arg(group).arg(item);
    QCOMPARE(bodyLines(pages.first(), title), lines);
    // Checked on the whole page, because bodyLines() stops at the dated footer line.
    QVERIFY2(pages.first().contains(QStringLiteral("Page 1")), qPrintable(pages.first()));
}

VARNIK_TEST_MAIN(ReportPaperTest)
} // namespace report_paper_test
#include "report_paper_test.moc"
