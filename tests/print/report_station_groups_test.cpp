// Station Groups (601, and 6011 on kinds 17 and 18): each tenant's groups
// numbered by the kind's group ports, with settings and members in that
// tenant's numbers.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_station_groups_test {

namespace {

// Captions and words for both menus, so that one fixture text serves all the rows below.
QString info()
{
    QString rows;
    const QStringList captions = {"GROUP", "TYPE",  "OPTION", "VAL4", "VAL5",
                                  "PORT",  "VAL56", "OPT57",  "OPT58"};
    // Ids 2 to 10 map onto the nine captions, hence the index id - 2. Adding a caption means
    // moving the upper bound with it.
    for (const int mmc : {601, 6011})
        for (int id = 2; id <= 10; ++id)
            rows += QStringLiteral("INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") "
                                   "VALUES (%1, %2, '%3');\n")
                        .arg(mmc)
                        .arg(id)
                        .arg(captions.at(id - 2));
    // The words name their own id, which makes the lookup visible: types use 0 and 1, options 10
    // and 11, and the last two settings 20 and 21. The second arg() fills both places marked %2.
    for (const int mmc : {601, 6011})
        for (const int id : {0, 1, 10, 11, 20, 21})
            rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", "
                                   "\"text\") VALUES (%1, %2, 'W%2');\n")
                        .arg(mmc)
                        .arg(id);
    return rows;
}

// Group ports 296 (kind 1), 928 to 930 (kind 5), 32 (6011) and 39 (kind
// 19); stations 201 (2201 in tenant 2) and 2001 on ports 1 and 2.
QString plan()
{
    // Kind 5 has three groups, so a group index adds to 928: index 2 is port 930. Port 929 has no
    // tenant-2 number on purpose, as one row below needs a group that cannot be headed.
    return planRow(296, 1, QStringLiteral("500")) + planRow(928, 1, QStringLiteral("510")) +
           planRow(929, 1, QStringLiteral("511")) +
           planRow(930, 1, QStringLiteral("5002"), QStringLiteral("6002")) +
           planRow(32, 1, QStringLiteral("300")) + planRow(39, 1, QStringLiteral("390")) +
           planRow(1, 1, QStringLiteral("201"), QStringLiteral("2201")) +
           planRow(2, 1, QStringLiteral("2001"));
}

// A 601 record: the first six fields, the port, the members from 1, the
// text and fields 56 to 58.
QString group601(const QString& head, const QString& port, const QStringList& members,
                 const QString& text, const QString& tail)
{
    // The record holds 48 members whatever the kind, and the report decides how many to print.
    // Unused places get 32767, which prints as None. Text and tail are SQL literals, so the caller
    // supplies the quotes.
    QStringList fields = members;
    while (fields.size() < 48)
        fields.append(QStringLiteral("32767"));
    return recordOf(601, head + u',' + port + u',' + fields.join(u',') + u',' + text + u',' + tail +
                             QStringLiteral(", 0, 0"));
}

QString group6011(const QString& head, const QString& port, const QStringList& members,
                  const QString& text)
{
    // Filled with NULL here instead of the 32767 used for 601, so the rows cover both ways of
    // storing an empty member.
    QStringList fields = members;
    while (fields.size() < 8)
        fields.append(QStringLiteral("NULL"));
    return kTable6011 + recordOf(6011, head + u',' + port + u',' + fields.join(u',') + u',' + text);
}

const QString kIndent = QStringLiteral("       ");

// The left half of a settings line, 7 + 11 + 2 + 22 = 42 characters, so right() starts in the same
// column on each line. Its blanks remain even when nothing follows, as on the PORT line of 6011.
QString setting(const QString& caption, const QString& value)
{
    return kIndent + caption.leftJustified(11) + QStringLiteral(": ") + value.leftJustified(22);
}

QString right(const QString& caption, const QString& value)
{
    return caption.leftJustified(15) + QStringLiteral(": ") + value;
}

// The member lines of `count` members, the first ones as given, the rest
// without a number.
QStringList members(int count, const QStringList& first, bool twoDigits)
{
    // The first line opens with 7 + 13 = 20 characters, the same as the blank start of the later
    // lines, so the members stand in columns. Values are not padded inside the brackets: a
    // three-digit number must be passed as "201 ".
    QStringList lines;
    QString line = kIndent + QStringLiteral("MEMBER     : ");
    for (int k = 1; k <= count; ++k) {
        const QString label =
            twoDigits ? QString::number(k).rightJustified(2, u'0') : QString::number(k);
        const QString value = k <= first.size() ? first.at(k - 1) : QStringLiteral("None");
        line += (label + u'(' + value + u')').leftJustified(11);
        if (k % 5 == 0) {
            lines.append(line);
            line = QString(20, u' ');
        }
    }
    // With a multiple of five the last full line is already stored and the current one is just
    // indentation. For 32 members this adds the seventh line with two members.
    if (count % 5 != 0)
        lines.append(line);
    return lines;
}

} // namespace

class ReportStationGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void stationGroups_data();
    void stationGroups();
};

void ReportStationGroupsTest::stationGroups_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Everything empty but members 1 and 2; member 3 Null.
    const QString empty =
        group601(QStringLiteral("0, 0, NULL, NULL, NULL, NULL"), QStringLiteral("NULL"),
                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("NULL")},
                 QStringLiteral("'   '"), QStringLiteral("NULL, NULL, NULL"));
    // The values printed for a record of NULLs: W0, W10 and W20 are the words for 0, VAL5 falls
    // back to 35, and a text of blanks leaves GROUP empty. Kinds 1 and 19 differ only in the group
    // number and the member count.
    const auto emptyLines = [](const QString& number, int count) {
        return QStringList{QStringLiteral("(TENANT1)"),
                           u'(' + number.leftJustified(4) + QStringLiteral(") GROUP      : "),
                           setting("TYPE", "W0") + right("VAL4", "0"),
                           setting("OPTION", "W10") + right("VAL5", "35"),
                           setting("PORT", "None") + right("VAL56", "0"),
                           setting("OPT57", "W20") + right("OPT58", "W20")} +
               members(count, {QStringLiteral("201 "), QStringLiteral("2001")}, true) +
               QStringList{QStringLiteral("(TENANT2)No data.")};
    };
    QTest::newRow("kind 1: port 296, 32 members on 7 lines, empty values, groups in tenant 1 only")
        << 601 << 1 << empty << emptyLines(QStringLiteral("500"), 32);
    QTest::newRow("kind 19: port 39, 16 members on 4 lines")
        << 601 << 19 << empty << emptyLines(QStringLiteral("390"), 16);
    // Tenant 1 has a record, so it gets its heading without "No data.", although no group can be
    // printed under it.
    QTest::newRow("a kind without group ports: the headings alone")
        << 601 << 25 << empty
        << QStringList{QStringLiteral("(TENANT1)"), QStringLiteral("(TENANT2)No data.")};

    // Index 2 leads to port 930 and its tenant-2 number 6002, while index 1 leads to 929 and is
    // dropped. The blanks around SALES are trimmed. Member 2 is stored but prints None, since port
    // 2 has no tenant-2 number.
    QTest::newRow(
        "kind 5, tenant 2: its own numbers, 48 members, a group without a number left out")
        << 601 << 5
        << group601(QStringLiteral("1, 2, 1, 1, 3, 7"), QStringLiteral("1"),
                    {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("' SALES '"),
                    QStringLiteral("4, 1, 0")) +
               group601(QStringLiteral("1, 1, 1, 1, 3, 7"), QStringLiteral("1"), {},
                        QStringLiteral("'X'"), QStringLiteral("4, 1, 0"))
        << QStringList{QStringLiteral("(TENANT1)No data."),
                       QStringLiteral("(TENANT2)"),
                       QStringLiteral("(6002) GROUP      : SALES"),
                       setting("TYPE", "W1") + right("VAL4", "3"),
                       setting("OPTION", "W11") + right("VAL5", "7"),
                       setting("PORT", "2201") + right("VAL56", "4"),
                       setting("OPT57", "W21") + right("OPT58", "W20")} +
               members(48, {QStringLiteral("2201"), QStringLiteral("None")}, true);

    // A stored 255 acts like NULL: option W10, VAL4 0 and VAL5 35. The empty first member keeps
    // its place, so port 1 stays member 2.
    QTest::newRow("6011 on kind 17: port 32, 8 members, no fifth line")
        << 6011 << 17
        << group6011(QStringLiteral("0, 0, 1, 255, 255, 255"), QStringLiteral("2"),
                     {QStringLiteral("32767"), QStringLiteral("1")}, QStringLiteral("'DESK'"))
        << QStringList{QStringLiteral("(TENANT1)"), QStringLiteral("(300 ) GROUP      : DESK"),
                       setting("TYPE", "W1") + right("VAL4", "0"),
                       setting("OPTION", "W10") + right("VAL5", "35"), setting("PORT", "2001")} +
               members(8, {QStringLiteral("None"), QStringLiteral("201 ")}, false) +
               QStringList{QStringLiteral("(TENANT2)No data.")};
}

void ReportStationGroupsTest::stationGroups()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows, kind, info());
    // Set before report() runs, because the tenant headings and the member label are taken from
    // these texts.
    fixture.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    fixture.state.gLangTexts.insert(8004, 0, QStringLiteral("MEMBER"));
    QCOMPARE(fixture.report(mmc, 2, 6), lines);
}

VARNIK_TEST_MAIN(ReportStationGroupsTest)
} // namespace report_station_groups_test
#include "report_station_groups_test.moc"
