// The renumbering of port fields: the port groups of each pair of kinds, the
// value each stored port becomes, and whole tables renumbered by their
// conv_db rows, with the moved or dropped card of slot 8.

#include <algorithm>
#include <climits>

#include <QtTest>

#include "support/test_main.h"

#include "context_fixture.h"
#include "tools/conversion/port_renumbering.h"

namespace renumbering_test {

namespace {

// A pair of kinds with the port groups its conversion moves. Test rows carry only the name, and
// rangesOf() finds the groups again from it.
struct Member
{
    // Serves as lookup key, row tag and part of longer tags, so two members must not share a name.
    const char* name;
    PortRanges ranges;
};

// An entry added here gets its order check, the rows for both ends of its groups and the rows for
// ports outside them without further work. The hand-written rows in storedPorts_data() and
// tables_data() have to be added separately.
const Member kMembers[] = {
    {"500M to 500L", kPortRanges500MTo500L},   {"500MP to 500LP", kPortRanges500MPTo500LP},
    {"500M to 500LP", kPortRanges500MTo500LP}, {"500M to 500MP", kPortRanges500MTo500MP},
    {"500L to 500LP", kPortRanges500LTo500LP},
};

// Looks the groups up by exact, case-sensitive name, because the data rows hand the member over as
// text.
PortRanges rangesOf(const QString& name)
{
    for (const Member& member : kMembers)
        if (name == QLatin1String(member.name))
            return member.ranges;
    // A misspelt member in a data row ends the run here. Going on with empty groups would leave
    // each port unchanged and let the rows that expect just that pass.
    qFatal("no member %s", qPrintable(name));
    return {};
}

// What a port becomes, as text: the number, or "gone".
QString mapped(std::optional<int> port)
{
    // Asks whether there is a value, not whether it is nonzero: port 0 becomes "0", and only an
    // empty result becomes "gone". Text lets one result column hold both outcomes.
    return port ? QString::number(*port) : QStringLiteral("gone");
}

// Fields 0 and 3 are the port fields here. key_no and key_feat between them hold small numbers
// that must come through a renumbering unchanged.
const QString kKeys = QStringLiteral(
    "CREATE TABLE \"722\" (port_no SHORT, key_no SHORT, key_feat BYTE, key_ext SHORT);");

// A station group table of tenant, group, type, three bytes and the members
// in fields 6 to 54; `members` fill its first member fields.
QString groups(const QList<QStringList>& rows)
{
    // Fields 0 to 5 come first, so that the member columns m6 to m54 carry their own field index
    // as their name.
    QString script = QStringLiteral("CREATE TABLE \"601\" (tenant_no BYTE, grp_no BYTE, type BYTE, "
                                    "f3 BYTE, f4 BYTE, f5 BYTE");
    for (int i = 6; i <= 54; ++i)
        script += QStringLiteral(", m%1 SHORT").arg(i);
    // Field 55 directly follows the last member and is text, so the member fields end at 54 and
    // not at the end of the table.
    script += QStringLiteral(", name TEXT(11));");
    // Each entry must hold exactly three SQL values, "NULL" included, to match m6, m7 and m8. The
    // rows differ in nothing else, and the columns not named stay Null.
    for (const QStringList& members : rows)
        script += QStringLiteral("INSERT INTO \"601\" (tenant_no, grp_no, type, m6, m7, m8) "
                                 "VALUES (0, 1, 1, %1);")
                      .arg(members.join(u','));
    return script;
}

} // namespace

// Three data-driven tests, from the inside out: the shape of the group constants, the new number
// of a single port, then whole tables. Qt Test runs each _data slot before the slot it is named
// after. The tests share no state, and tables() builds fresh files for each row.
class RenumberingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyMembersGroupsKeepToTheirOrder_data();
    void everyMembersGroupsKeepToTheirOrder();
    void storedPorts_data();
    void storedPorts();
    void tables_data();
    void tables();
};

void RenumberingTest::everyMembersGroupsKeepToTheirOrder_data()
{
    QTest::addColumn<QString>("member");
    for (const Member& member : kMembers)
        QTest::newRow(member.name) << QString::fromLatin1(member.name);
}

// The renumbering matches each port against one group alone: that is only
// the same as trying every group in turn because of these properties.
void RenumberingTest::everyMembersGroupsKeepToTheirOrder()
{
    QFETCH(QString, member);
    const PortRanges ranges = rangesOf(member);
    // Starts above any port, so the first used group passes the order check whatever its range.
    int lastFirst = INT_MAX;
    for (const PortRange& range : ranges) {
        // An unused slot must hold exactly 0, so a negative length fails instead of being skipped.
        // The slot takes no part in the order check, and lastFirst stays at the last used group.
        if (range.source_last <= 0) {
            QCOMPARE(range.source_last, 0); // unused slots are empty
            continue;
        }
        // source_last is an offset from source_first, not a port number, so the sum is the last
        // port that still belongs to the group.
        const int sourceEnd = range.source_first + range.source_last;
        // Descending and disjoint: each group ends below the one before.
        QVERIFY2(sourceEnd < lastFirst, qPrintable(QString::number(range.source_first)));
        lastFirst = range.source_first;
        // A group stays where it is or moves wholly above its own source ports, so a new number
        // cannot be mistaken for an old one of the same group. It may still fall into another
        // group's source, as the row for port 223 below has it, so a stored port must be
        // renumbered just once.
        QVERIFY(range.target_first == range.source_first || range.target_first > sourceEnd);
        // The card of slot 8 is neither moved by a group nor moved onto.
        QVERIFY(sourceEnd < kMovedCardFirstPort || range.source_first >= 192);
        QVERIFY(range.target_first >= 192);
    }
}

void RenumberingTest::storedPorts_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("port");
    // Where the first port of the slot 8 card goes, or kCardNotCarried when the card is dropped.
    // It counts only when movedCard is true: the "card not treated" rows pass kCardNotCarried and
    // still expect the port unchanged.
    QTest::addColumn<int>("newFirstPort");
    QTest::addColumn<bool>("movedCard");
    QTest::addColumn<QString>("result");

    // Both ends of every group: the group's first and last target ports, or
    // nothing where the group shrinks below its last source ports.
    for (const Member& member : kMembers)
        for (const PortRange& range : member.ranges) {
            // An unused slot has no ports, so neither of its ends may become a row.
            if (range.source_last <= 0)
                continue;
            const int last = range.source_first + range.source_last;
            QTest::addRow("%s: first %d", member.name, range.source_first)
                << member.name << range.source_first << 0 << false
                << QString::number(range.target_first);
            // A port keeps its offset within the group and is lost when the target group has no
            // such offset. Take the 500L to 500LP trunk groups: 1000 becomes 1614, so 1007 at
            // offset 7 becomes 1621, while 1008 at offset 8 has no place and is gone.
            QTest::addRow("%s: last %d", member.name, last)
                << member.name << last << 0 << false
                << (range.source_last <= range.target_last
                        ? QString::number(range.target_first + range.source_last)
                        : QStringLiteral("gone"));
        }

    // Numbers outside every group stay: 0, the empty word, and the numbers
    // just below and just above the ports the groups cover.
    for (const Member& member : kMembers) {
        // Both bounds come from the used groups alone; the zeros of an unused slot would otherwise
        // pull the lowest port down to 0.
        int lowest = INT_MAX;
        int highest = 0;
        for (const PortRange& range : member.ranges)
            if (range.source_last > 0) {
                lowest = std::min(lowest, range.source_first);
                highest = std::max(highest, range.source_first + range.source_last);
            }
        // movedCard is false in these rows, so a neighbour that happens to be a port of the slot 8
        // card has to stay as well.
        for (int port : {0, lowest - 1, highest + 1, 32767})
            QTest::addRow("%s: outside %d", member.name, port)
                << member.name << port << 0 << false << QString::number(port);
    }

    // A row with its expected number written out. The loops above compute theirs from the same
    // constants the renumbering reads, so a wrong constant would shift both sides alike; these
    // rows would still notice it.
    struct Row
    {
        const char* tag;
        const char* member;
        int port;
        int newFirstPort;
        bool movedCard;
        const char* result;
    };
    // The numbers can be followed by offset: in 500M to 500MP port 216 becomes 432, so 255, which
    // is 39 further on, becomes 471. For the moved card, 180 is the fifth of its ports 176 to 191,
    // so a new first port of 176 gives 180 again, while 175 and 192 lie just outside the card.
    const Row rows[] = {
        {"a group's edge inside the next", "500M to 500MP", 215, 0, false, "215"},
        {"a group's edge inside the next", "500M to 500MP", 216, 0, false, "432"},
        {"the empty word, card dropped", "500M to 500LP", 32767, kCardNotCarried, true, "32767"},
        {"the byte marker is a port", "500M to 500L", 255, 0, false, "711"},
        {"the byte marker is a port", "500MP to 500LP", 255, 0, false, "671"},
        {"the byte marker is a port", "500M to 500MP", 255, 0, false, "471"},
        {"a trunk group port kept", "500L to 500LP", 1000, 0, false, "1614"},
        {"the last trunk group port kept", "500L to 500LP", 1007, 0, false, "1621"},
        {"the first trunk group port lost", "500L to 500LP", 1008, 0, false, "gone"},
        {"a trunk group port lost", "500L to 500LP", 1010, 0, false, "gone"},
        {"the last BRI port kept", "500L to 500LP", 911, 0, false, "1247"},
        {"the first BRI port lost", "500L to 500LP", 912, 0, false, "gone"},
        {"a port moved onto another group's source", "500MP to 500LP", 223, 0, false, "623"},
        {"card moved: below the card", "500M to 500LP", 175, 296, true, "175"},
        {"card moved: above the card", "500M to 500LP", 192, 296, true, "192"},
        {"card moved with its ranges", "500M to 500LP", 200, 296, true, "600"},
        {"card moved onto itself", "500M to 500LP", 180, 176, true, "180"},
    };
    // The port is part of the tag because several rows share the same words.
    for (const Row& row : rows)
        QTest::addRow("%s: %s %d", row.member, row.tag, row.port)
            << row.member << row.port << row.newFirstPort << row.movedCard << row.result;

    // Each of the card's sixteen ports: re-based, dropped, or left.
    for (int j = 0; j < kMovedCardPortCount; ++j) {
        // With a new first port of 296, port 176 becomes 296, 180 becomes 300 and 191 becomes 311:
        // the position on the card is kept.
        const int port = kMovedCardFirstPort + j;
        QTest::addRow("card moved: %d", port)
            << "500M to 500LP" << port << 296 << true << QString::number(296 + j);
        QTest::addRow("card dropped: %d", port)
            << "500M to 500LP" << port << kCardNotCarried << true << "gone";
        QTest::addRow("card not treated: %d", port)
            << "500M to 500MP" << port << kCardNotCarried << false << QString::number(port);
    }
}

void RenumberingTest::storedPorts()
{
    QFETCH(QString, member);
    QFETCH(int, port);
    QFETCH(int, newFirstPort);
    QFETCH(bool, movedCard);
    QFETCH(QString, result);
    // The groups are looked up again by name, and an empty result is compared as "gone".
    QCOMPARE(mapped(renumberedPort(rangesOf(member), port, newFirstPort, movedCard)), result);
}

void RenumberingTest::tables_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("table");  // the new file's table and rows
    QTest::addColumn<QString>("convDb"); // conv_db rows
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("newFirstPort");
    QTest::addColumn<bool>("movedCard");
    // -1 compares whole rows. The group tables use 9, which ends at m8 and spares the expected
    // text the empty members after it.
    QTest::addColumn<int>("columns");      // how many of the table's columns to compare
    QTest::addColumn<QStringList>("rows"); // the table after, or as it was when it fails
    // A failing row still lists the table's rows, as they were before: a renumbering that fails
    // must leave no part of its work behind.
    QTest::addColumn<bool>("fails");

    // Together the rows hold a card port as key, as reference and as both, next to port 5, which
    // no group moves, and port 200, which becomes 600.
    const QString keyRows = kKeys +
                            "INSERT INTO \"722\" VALUES (180, 1, 5, NULL), (180, 2, 7, 181),"
                            "(5, 1, 7, 180), (180, 3, 7, 200), (200, 1, 7, 180);";
    // The table, its first and last field, and one flag per field: '1001' marks port_no and
    // key_ext.
    const QString keyFlags = QStringLiteral("(722, 0, 3, '1001')");
    QTest::newRow("card moved: every row of its ports re-based")
        << "500M to 500LP" << keyRows << keyFlags << 722 << 296 << true << -1
        << QStringList{"300|1|5|<null>", "300|2|7|301", "5|1|7|300", "300|3|7|600", "600|1|7|300"}
        << false;
    // A lost port in the first field takes its row along; in a later field it only becomes Null.
    // So the three rows of 180 go, and the rows of 5 and 200 stay with an empty key_ext.
    QTest::newRow("card dropped: its own rows go, references to it are cleared")
        << "500M to 500LP" << keyRows << keyFlags << 722 << kCardNotCarried << true << -1
        << QStringList{"5|1|7|<null>", "600|1|7|<null>"} << false;
    QTest::newRow("card not treated: its ports stay")
        << "500M to 500MP" << keyRows << keyFlags << 722 << kCardNotCarried << false << -1
        << QStringList{"180|1|5|<null>", "180|2|7|181", "5|1|7|180", "180|3|7|200", "200|1|7|180"}
        << false;

    // The group's own columns say nothing: its member fields are fixed.
    QTest::newRow("card dropped: a group keeps its other members")
        << "500M to 500LP" << groups({{"180", "200", "NULL"}, {"181", "176", "191"}})
        << "(601, 0, 2, '111')" << 601 << kCardNotCarried << true << 9
        << QStringList{"0|1|1|<null>|<null>|<null>|<null>|600|<null>",
                       "0|1|1|<null>|<null>|<null>|<null>|<null>|<null>"}
        << false;

    // Of these rows, 1010 in the first field loses its row and 1010 in the second is cleared. 1000
    // becomes 1614, 700 becomes 1036, 1263 becomes 1879 and 600 keeps its number. The level is not
    // flagged and stays.
    const QString trunks = QStringLiteral(
        "CREATE TABLE \"410\" (port_no SHORT, dest SHORT, level BYTE);"
        "INSERT INTO \"410\" VALUES (1000, 1010, 1), (1010, 1000, 2), (600, 1263, 3),"
        "(700, NULL, 4);");
    QTest::newRow("a shrunk group's lost ports go like a dropped card's")
        << "500L to 500LP" << trunks << "(410, 0, 2, '110')" << 410 << 0 << false << -1
        << QStringList{"1614|<null>|1", "600|1879|3", "1036|<null>|4"} << false;

    // 201 becomes 601 in this pair of kinds, so an unchanged second field means that the
    // renumbering left it alone.
    const QString plain = QStringLiteral("CREATE TABLE \"500\" (a SHORT, b SHORT, c SHORT);"
                                         "INSERT INTO \"500\" VALUES (200, 201, 202);");
    const QStringList untouched{"200|201|202"};
    QTest::newRow("no conv_db row: nothing changes")
        << "500M to 500L" << plain << "(501, 0, 2, '111')" << 500 << 0 << false << -1 << untouched
        << false;
    QTest::newRow("no conv_db row for a group table either")
        << "500M to 500L" << groups({{"200", "201", "202"}}) << QString() << 601 << 0 << false << 9
        << QStringList{"0|1|1|<null>|<null>|<null>|200|201|202"} << false;
    QTest::newRow("first field above the last: nothing changes")
        << "500M to 500L" << plain << "(500, 2, 1, '111')" << 500 << 0 << false << -1 << untouched
        << false;
    QTest::newRow("only the fields from first to last")
        << "500M to 500L" << plain << "(500, 1, 1, '111')" << 500 << 0 << false << -1
        << QStringList{"200|601|202"} << false;
    // The text '01' is shorter than the range 0 to 2: field 0 is unmarked, field 1 is marked, and
    // field 2 has no flag and counts as unmarked.
    QTest::newRow("a short flag text marks no further field")
        << "500M to 500L" << plain << "(500, 0, 2, '01')" << 500 << 0 << false << -1
        << QStringList{"200|601|202"} << false;
    // Ten flagged fields against a single BYTE column would be a misfit, but without rows there is
    // no port to renumber, and the call succeeds.
    QTest::newRow("an empty table with a row that does not fit it")
        << "500M to 500L" << QStringLiteral("CREATE TABLE \"500\" (a BYTE);")
        << "(500, 0, 9, '1111111111')" << 500 << 0 << false << -1 << QStringList() << false;
    QTest::newRow("a table the new file lacks")
        << "500M to 500L" << QString() << "(500, 0, 0, '1')" << 500 << 0 << false << -1
        << QStringList() << false;

    // Field 0 is flagged and exists, field 5 does not. The values must stay as they are although
    // part of the range fits.
    QTest::newRow("a port field beyond the table fails, nothing changed")
        << "500M to 500L" << plain << "(500, 0, 5, '100001')" << 500 << 0 << false << -1
        << untouched << true;
    // The column type decides, not the value: 5 would keep its number, but a byte ends at 255 and
    // could not take a new port such as 601.
    QTest::newRow("a port field that is a byte fails, nothing changed")
        << "500M to 500L"
        << QStringLiteral("CREATE TABLE \"500\" (a SHORT, b BYTE);"
                          "INSERT INTO \"500\" VALUES (200, 5);")
        << "(500, 0, 1, '11')" << 500 << 0 << false << -1 << QStringList{"200|5"} << true;
    // The first row alone could be converted, 1000 becoming 1614. The second has to clear 1010 in
    // a NOT NULL column, so its failure must also leave the first row as it was.
    QTest::newRow("a port that cannot be cleared fails, nothing changed")
        << "500L to 500LP"
        << QStringLiteral("CREATE TABLE \"500\" (a SHORT, b SHORT NOT NULL);"
                          "INSERT INTO \"500\" VALUES (600, 1000), (601, 1010);")
        << "(500, 0, 1, '11')" << 500 << 0 << false << -1 << QStringList{"600|1000", "601|1010"}
        << true;
}

void RenumberingTest::tables()
{
    QFETCH(QString, member);
    QFETCH(QString, table);
    QFETCH(QString, convDb);
    QFETCH(int, mmc);
    QFETCH(int, newFirstPort);
    QFETCH(bool, movedCard);
    QFETCH(int, columns);
    QFETCH(QStringList, rows);
    QFETCH(bool, fails);

    ContextFixture files;
    // The source file stays empty, as the renumbering works on the new file's table and its
    // conv_db rows.
    files.make(QString(), table, convDb);
    ConversionContext context = files.context(rangesOf(member));

    const Result<void> renumbered = RenumberPortFields(context, mmc, newFirstPort, movedCard);
    QCOMPARE(!renumbered.ok(), fails);
    // Runs for failed calls too, which is how "nothing changed" is checked. Only the row whose new
    // file lacks the table has nothing to compare.
    if (files.target.hasTable(QString::number(mmc)))
        QCOMPARE(tableRows(files.target, QString::number(mmc), u'|', columns), rows);
}

VARNIK_TEST_GUILESS_MAIN(RenumberingTest)
} // namespace renumbering_test
#include "renumbering_test.moc"
