// The five station groups 615: a group a column, its option word and up to
// 240 members stored as ports in records of 32; the save that writes the
// changed cells, each member at its position, with the option and count
// its records hold; the print of all 240 positions of five groups and the
// preview of the shown group columns.

#include <QtTest>

#include "support/test_main.h"

#include "mmc610_fixture.h"

namespace mmc610_station_groups_test {

using namespace mmc610test;

namespace {

constexpr int kMembers = 240;

// Stations 1000 to 1239 on ports 100 to 339: member position p's station
// is 999 + p.
QString memberPlan()
{
    QString rows;
    for (int p = 1; p <= kMembers; ++p)
        rows += planRow(99 + p, 1, QString::number(999 + p));
    return rows;
}

// A record of 615: group, seq_no, option, count and the member ports by
// field position from 4 (-1 for Null); the other member fields 32767.
QString groupRecord(int group, int seq, const QString& option, int count,
                    const QMap<int, int>& members)
{
    QStringList values{QString::number(group), QString::number(seq), option,
                       QString::number(count)};
    for (int field = 4; field < 36; ++field) {
        const int port = members.value(field, 32767);
        values << (port < 0 ? QStringLiteral("NULL") : QString::number(port));
    }
    return recordRows(615, {values.join(u", ")});
}

// Each stored record as "group|seq|option|count:" and its member ports
// other than 32767.
QStringList summary(const QStringList& stored)
{
    QStringList rows;
    for (const QString& row : stored) {
        const QStringList fields = row.split(u'|');
        QStringList ports;
        for (const QString& field : fields.mid(4))
            if (field != QStringLiteral("32767"))
                ports << field;
        rows << fields.mid(0, 4).join(u'|') + u':' + ports.join(u',');
    }
    return rows;
}

// The ports of member positions `first` to `last`, joined by ",".
QString ports(int first, int last)
{
    QStringList list;
    for (int p = first; p <= last; ++p)
        list << QString::number(99 + p);
    return list.join(u',');
}

QString item(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

} // namespace

class StationGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void shownFromTheRecords();
    void membersStoredByPosition_data();
    void membersStoredByPosition();
    void changedCellsWritten_data();
    void changedCellsWritten();
    void refusedCellsWriteNothing_data();
    void refusedCellsWriteNothing();
    void unnumberedMemberKept();
    void rowsOfNoSheetRecordKept();
    void printsEveryPositionOfFiveGroups_data();
    void printsEveryPositionOfFiveGroups();
    void previewOfTheShownGroups_data();
    void previewOfTheShownGroups();
};

void StationGroupsTest::shownFromTheRecords()
{
    // Group 0: 201, none, port 4 (no tenant-1 number), 202, and 203 as
    // member 33; group 1 lacks its first record; group 2 has none.
    Sheet sheet(groupRecord(0, 0, "1", 5, {{4, 1}, {6, 4}, {7, 2}}) +
                groupRecord(0, 1, "1", 5, {{4, 3}}) + groupRecord(1, 1, "1", 1, {{4, 5}}));
    sheet.show(615);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Rows(), 242);
    QStringList options;
    for (int col = 1; col < grid.Cols(); ++col)
        options << grid.TextMatrix(1, col);
    QCOMPARE(options, (QStringList{"ON", "OFF", "OFF", "OFF", "OFF"}));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("Member1"));
    QCOMPARE(grid.TextMatrix(241, 0), QStringLiteral("Member240"));
    QCOMPARE(sheet.column(1).section(u'|', 1, 4), QStringLiteral("201|||202"));
    QCOMPARE(grid.TextMatrix(34, 1), QStringLiteral("203"));
    QCOMPARE(sheet.column(2).count(u'|'), 240);
    QVERIFY(sheet.column(2).remove(u'|') == QStringLiteral("OFF"));
}

void StationGroupsTest::membersStoredByPosition_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("records");

    QList<int> all;
    for (int p = 1; p <= kMembers; ++p)
        all << p;
    // Group 4, emptied, keeps its record without members; group 1, given an
    // option alone, gets none.
    const QString emptied = QStringLiteral("4|0|0|0:");
    QStringList eight{emptied};
    for (int seq = 0; seq < 7; ++seq)
        eight << QStringLiteral("0|%1|1|240:").arg(seq) + ports(32 * seq + 1, 32 * seq + 32);
    eight << QStringLiteral("0|7|1|240:") + ports(225, 240);

    QTest::newRow("33 members") << all.mid(0, 33)
                                << QStringList{emptied, "0|0|1|33:" + ports(1, 32), "0|1|1|33:132"};
    // The count runs to the last member, past the gap.
    QTest::newRow("a gap stays") << QList<int>{1, 2, 3, 40}
                                 << QStringList{emptied, "0|0|1|40:100,101,102", "0|1|1|40:139"};
    QTest::newRow("all 240") << all << eight;
    QTest::newRow("empty") << QList<int>() << QStringList{emptied};
}

void StationGroupsTest::membersStoredByPosition()
{
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, records);

    // A stored group 4 that the sheet empties.
    Sheet sheet(memberPlan() + groupRecord(4, 0, "0", 1, {{4, 1}}));
    sheet.show(615);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("ON"));
    sheet.grid().setTextMatrix(1, 2, QStringLiteral("ON"));
    sheet.grid().setTextMatrix(2, 5, QString());
    for (const int p : positions)
        sheet.grid().setTextMatrix(p + 1, 1, QString::number(999 + p));
    QVERIFY_RESULT(sheet.save(615));
    QCOMPARE(summary(sheet.stored(615)), records);

    sheet.show(615);
    for (int p = 1; p <= kMembers; ++p)
        QCOMPARE(sheet.grid().TextMatrix(p + 1, 1),
                 positions.contains(p) ? QString::number(999 + p) : QString());
}

void StationGroupsTest::changedCellsWritten_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("records");

    // Group 0: block 0 with members 1 and 3 and a Null at 2, block 1
    // missing, block 2 with member 65; a count the sheet did not write.
    const QString block0 = QStringLiteral("0|0|1|7:100,<null>,102");
    const QString block2 = QStringLiteral("0|2|1|7:164");
    QTest::newRow("the option alone, in every record")
        << 1 << "OFF" << QStringList{"0|0|0|7:100,<null>,102", "0|2|0|7:164"};
    QTest::newRow("a member in a gap, the count kept")
        << 3 << "1001" << QStringList{"0|0|1|7:100,101,102", block2};
    QTest::newRow("a member where no record was: that block's record")
        << 41 << "1039" << QStringList{block0, block2, "0|1|1|7:139"};
    QTest::newRow("a member past the last: the count in every record")
        << 101 << "1099"
        << QStringList{"0|0|1|100:100,<null>,102", "0|2|1|100:164", "0|3|1|100:199"};
    QTest::newRow("the last member taken out: the count in every record")
        << 66 << "" << QStringList{"0|0|1|3:100,<null>,102", "0|2|1|3:"};
}

void StationGroupsTest::changedCellsWritten()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, records);

    Sheet sheet(memberPlan() + groupRecord(0, 0, "1", 7, {{4, 100}, {5, -1}, {6, 102}}) +
                groupRecord(0, 2, "1", 7, {{4, 164}}));
    sheet.show(615);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(615));
    QCOMPARE(summary(sheet.stored(615)), records);
}

void StationGroupsTest::refusedCellsWriteNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    QTest::newRow("station the plan lacks") << 6 << 2 << "2201";
    QTest::newRow("word of no item") << 1 << 1 << "MAYBE";
}

void StationGroupsTest::refusedCellsWriteNothing()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);

    Sheet sheet(groupRecord(0, 0, "1", 1, {{4, 1}}));
    sheet.show(615);
    const QStringList before = sheet.stored(615);
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("205"));
    sheet.grid().setTextMatrix(row, col, typed);
    const QString said = refusal(sheet.save(615));
    QVERIFY2(said.contains(u'"' + typed + u'"'), qPrintable(said));
    QCOMPARE(sheet.stored(615), before);
}

void StationGroupsTest::unnumberedMemberKept()
{
    // Member 1 is port 4, which has no tenant-1 number and shows blank;
    // member 2 is 201, blanked on the sheet: its position empties, the
    // members about it keep theirs.
    Sheet sheet(groupRecord(0, 0, "1", 3, {{4, 4}, {5, 1}, {6, 2}}));
    sheet.show(615);
    QCOMPARE(sheet.column(1).section(u'|', 1, 3), QStringLiteral("|201|202"));
    sheet.grid().setTextMatrix(3, 1, QString());
    QVERIFY_RESULT(sheet.save(615));
    QCOMPARE(summary(sheet.stored(615)), QStringList{"0|0|1|3:4,2"});
}

void StationGroupsTest::rowsOfNoSheetRecordKept()
{
    // A second record of group 0's first block and a row without a group
    // are not what the sheet shows: a save leaves them, and group 1, as
    // they are.
    Sheet sheet(groupRecord(0, 0, "1", 1, {{4, 1}}) + groupRecord(0, 0, "0", 1, {{4, 2}}) +
                recordRows(615, {"NULL, 0, 1, 1, 3" + QString(", 32767").repeated(31)}) +
                groupRecord(1, 0, "0", 1, {{4, 3}}));
    QStringList expected = sheet.stored(615);
    sheet.show(615);
    QCOMPARE(sheet.column(1).section(u'|', 0, 1), QStringLiteral("ON|201"));
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("202"));
    QVERIFY_RESULT(sheet.save(615));
    expected[0] = QStringLiteral("0|0|1|2|1|2") + QStringLiteral("|32767").repeated(30);
    QCOMPARE(sheet.stored(615), expected);
}

void StationGroupsTest::printsEveryPositionOfFiveGroups_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("label");

    // Each group is named as its column's header shows it, and its option
    // labelled as its row shows it: from version 2.00 on by the captions of
    // its column and row, by their own captions before.
    QTest::newRow("199") << 199 << QStringList{"LIST", "GROUP", "LIST 2"} << "POSITION GROUP";
    QTest::newRow("200") << 200 << QStringList{"GROUP LIST 1", "GROUP LIST 2", "GROUP LIST 5"}
                         << "OPTION";
}

void StationGroupsTest::printsEveryPositionOfFiveGroups()
{
    QFETCH(int, version);
    QFETCH(QStringList, titles);
    QFETCH(QString, label);

    // Group 0: 201, none, port 12 (a blank number), member 33 202.
    Sheet sheet(groupRecord(0, 0, "1", 4, {{4, 1}, {6, 12}}) + groupRecord(0, 1, "1", 4, {{4, 2}}));
    sheet.state.gDbVersion = version;
    const QStringList lines = printedSection(sheet, 615);
    QCOMPARE(lines.size(), 1 + 5 * 49 + 2);
    auto none = [](const char* position) {
        return item(QString::fromLatin1(position) + QStringLiteral("(None)"), 13);
    };
    QCOMPARE(lines.mid(0, 4),
             (QStringList{"[ TITLE ]", "(NAME : " + titles.at(0) + ") " + label + " : ON",
                          "MEMBER : " + item("001(201 )", 13) + none("002") + item("003(    )", 13) +
                              none("004") + none("005"),
                          "         " + none("006") + none("007") + none("008") + none("009") +
                              none("010")}));
    QCOMPARE(lines.at(8), "         " + none("031") + none("032") + item("033(202 )", 13) +
                              none("034") + none("035"));
    QCOMPARE(lines.at(49),
             "         " + none("236") + none("237") + none("238") + none("239") + none("240"));
    // A group without records prints word 0 and every position empty.
    QCOMPARE(lines.mid(50, 2),
             (QStringList{"(NAME : " + titles.at(1) + ") " + label + " : OFF",
                          "MEMBER : " + none("001") + none("002") + none("003") + none("004") +
                              none("005")}));
    QCOMPARE(lines.at(1 + 4 * 49), "(NAME : " + titles.at(2) + ") " + label + " : OFF");
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"", ""}));
}

void StationGroupsTest::previewOfTheShownGroups_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("third");

    QTest::newRow("199") << 199 << "(LIST   GROUP: ON         )"
                         << "(LIST 1   GROUP: OFF        )";
    QTest::newRow("200") << 200 << "(GROUP LIST 1   OPTION: ON         )"
                         << "(GROUP LIST 3   OPTION: OFF        )";
}

void StationGroupsTest::previewOfTheShownGroups()
{
    QFETCH(int, version);
    QFETCH(QString, first);
    QFETCH(QString, third);

    Sheet sheet(groupRecord(0, 0, "1", 2, {{4, 1}, {5, 2}}));
    sheet.state.gDbVersion = version;
    sheet.show(615);
    // The second group column left out by the range selection.
    sheet.grid().setColWidth(2, 0);
    const QStringList lines = previewedLines(sheet, 615);
    QCOMPARE(lines.size(), 4 * 49);
    QCOMPARE(lines.at(0), first);
    QCOMPARE(lines.at(1), item("Member1", 9) + ": " + item("201", 7) + item("Member2", 9) + ": " +
                              item("202", 7) + item("Member3", 9) + ": " + item("", 7) +
                              item("Member4", 9) + ": " + item("", 7) + item("Member5", 9) + ": " +
                              item("", 7));
    QCOMPARE(lines.at(48), item("Member236", 9) + ": " + item("", 7) + item("Member237", 9) + ": " +
                               item("", 7) + item("Member238", 9) + ": " + item("", 7) +
                               item("Member239", 9) + ": " + item("", 7) + item("Member240", 9) +
                               ": " + item("", 7));
    QCOMPARE(lines.at(49), third);
}

VARNIK_TEST_MAIN(StationGroupsTest)

} // namespace mmc610_station_groups_test

#include "mmc610_station_groups_test.moc"
