// 833, the IP address tables: the selector lists 31 tables, 63 on kinds 30
// to 37; a table shows its entries by number; a save writes the rows
// changed under their own entry numbers, so gaps, entries past the grid,
// later records of an entry and the other tables stay; rows filled in part
// and cells that are no octet are refused; the print of every table's
// shown entries three a line; the preview.

#include <algorithm>

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_table_fixture.h"

namespace mmc830_address_tables_test {

using mmc830test::TableSheet;

namespace {

constexpr int kMmc = 833;

const QStringList kTable2 = {"2, 3, 1, 1, 1, 1", "0, 0, 9, 9, 9, 9", "2, 0, 10, 20, 30, 40",
                             "2, 1, 192, NULL, 0, 255", "2, 4, NULL, NULL, NULL, NULL"};

// Entries 0 to count - 1 of `table`, addresses 10.<table>.0.<entry>.
QStringList entries(int table, int count)
{
    QStringList records;
    for (int entry = 0; entry < count; ++entry)
        records << QStringLiteral("%1, %2, 10, %1, 0, %2").arg(table).arg(entry);
    return records;
}

constexpr int kShownEntries = 16;

// The print's block of a table: its heading and every entry the sheet
// shows, three a line, each "(<entry>) <address>" in 24; `addresses` by
// entry, "" for an entry without a record.
QStringList tableBlock(int table, QStringList addresses = {})
{
    addresses.resize(std::max<qsizetype>(addresses.size(), kShownEntries));
    QStringList lines{QStringLiteral("(TABLE : %1)").arg(table)};
    QString line = QStringLiteral(" ");
    for (int entry = 0; entry < addresses.size(); ++entry) {
        line += (QStringLiteral("(%1) ").arg(entry, 2) + addresses.at(entry)).leftJustified(24);
        if (entry % 3 == 2) {
            lines << line;
            line = QStringLiteral(" ");
        }
    }
    return lines << line;
}

// The blocks of tables `first` to `last` without a record.
QStringList blankTables(int first, int last)
{
    QStringList lines;
    for (int table = first; table <= last; ++table)
        lines << tableBlock(table);
    return lines;
}

} // namespace

class Mmc830AddressTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesListed_data();
    void tablesListed();
    void shownByEntry();
    void savedByEntry_data();
    void savedByEntry();
    void otherTablesKept();
    void refused_data();
    void refused();
    void printed_data();
    void printed();
    void preview();
};

void Mmc830AddressTablesTest::tablesListed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tables");
    QTest::newRow("kind 1") << 1 << 31;
    QTest::newRow("kind 30") << 30 << 63;
}

void Mmc830AddressTablesTest::tablesListed()
{
    QFETCH(int, kind);
    QFETCH(int, tables);
    TableSheet sheet(kMmc, {}, kind);
    sheet.show(kMmc);
    QCOMPARE(sheet.form.cboGroup.ListCount(), tables);
    QCOMPARE(sheet.form.cboGroup.List(tables - 1), QString::number(tables - 1));
}

// Table 2 by entry number, whatever the record order; a Null octet shows
// 255, as the link carries it; table 0 shows its own entry.
void Mmc830AddressTablesTest::shownByEntry()
{
    TableSheet sheet(kMmc, kTable2);
    sheet.showGroup(2);
    QCOMPARE(sheet.rows().mid(0, 5), (QStringList{"0|10|20|30|40", "1|192|255|0|255", "2||||",
                                                  "3|1|1|1|1", "4|255|255|255|255"}));
    sheet.showGroup(0);
    QCOMPARE(sheet.rows().mid(0, 2), (QStringList{"0|9|9|9|9", "1||||"}));
}

void Mmc830AddressTablesTest::savedByEntry_data()
{
    QTest::addColumn<QStringList>("records");
    // "row,col,text" types into a cell; "row" clears the row, "all" every row.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown"); // rows 1 to 5 of table 2 shown again

    // Entries 0, 1 and 3 of table 2 (a gap at 2) and one of table 0.
    const QStringList gap = {"2, 0, 10, 20, 30, 40", "0, 0, 9, 9, 9, 9", "2, 1, 1, 1, 1, 1",
                             "2, 3, 3, 3, 3, 3"};
    const QStringList gapStored = {"2|0|10|20|30|40", "0|0|9|9|9|9", "2|1|1|1|1|1", "2|3|3|3|3|3"};
    const QStringList gapShown = {"0|10|20|30|40", "1|1|1|1|1", "2||||", "3|3|3|3|3", "4||||"};
    QTest::newRow("untouched: the gap stays") << gap << QStringList() << gapStored << gapShown;
    QTest::newRow("entry 1 cleared: entry 3 stays on its row")
        << gap << QStringList{"2"} << QStringList{"2|0|10|20|30|40", "0|0|9|9|9|9", "2|3|3|3|3|3"}
        << QStringList{"0|10|20|30|40", "1||||", "2||||", "3|3|3|3|3", "4||||"};
    QTest::newRow("the gap filled")
        << gap << QStringList{"3,1,7", "3,2,7", "3,3,7", "3,4,7"}
        << gapStored + QStringList{"2|2|7|7|7|7"}
        << QStringList{"0|10|20|30|40", "1|1|1|1|1", "2|7|7|7|7", "3|3|3|3|3", "4||||"};
    QTest::newRow("one octet of entry 3")
        << gap << QStringList{"4,3,8"}
        << QStringList{"2|0|10|20|30|40", "0|0|9|9|9|9", "2|1|1|1|1|1", "2|3|3|3|8|3"}
        << QStringList{"0|10|20|30|40", "1|1|1|1|1", "2||||", "3|3|3|8|3", "4||||"};

    // Entry 40 lies past the grid's 16 rows.
    const QStringList past = {"2, 0, 10, 20, 30, 40", "2, 40, 4, 4, 4, 4"};
    const QStringList pastShown = {"0|10|20|30|40", "1||||", "2||||", "3||||", "4||||"};
    QTest::newRow("untouched: the entry past the grid stays")
        << past << QStringList() << QStringList{"2|0|10|20|30|40", "2|40|4|4|4|4"} << pastShown;
    QTest::newRow("an edit: the entry past the grid stays")
        << past << QStringList{"1,1,11"} << QStringList{"2|0|11|20|30|40", "2|40|4|4|4|4"}
        << QStringList{"0|11|20|30|40", "1||||", "2||||", "3||||", "4||||"};
    QTest::newRow("every row cleared: the entry past the grid stays")
        << past << QStringList{"all"} << QStringList{"2|40|4|4|4|4"}
        << QStringList{"0||||", "1||||", "2||||", "3||||", "4||||"};

    // A transfer can leave two records of an entry: the first is shown and
    // edited, the second stays.
    const QStringList twice = {"2, 1, 5, 5, 5, 5", "2, 1, 6, 6, 6, 6"};
    QTest::newRow("untouched: both records of entry 1 stay")
        << twice << QStringList() << QStringList{"2|1|5|5|5|5", "2|1|6|6|6|6"}
        << QStringList{"0||||", "1|5|5|5|5", "2||||", "3||||", "4||||"};
    QTest::newRow("entry 1 edited: its first record changes")
        << twice << QStringList{"2,4,1"} << QStringList{"2|1|5|5|5|1", "2|1|6|6|6|6"}
        << QStringList{"0||||", "1|5|5|5|1", "2||||", "3||||", "4||||"};
    QTest::newRow("entry 1 cleared: its first record goes, the second stays and shows")
        << twice << QStringList{"2"} << QStringList{"2|1|6|6|6|6"}
        << QStringList{"0||||", "1|6|6|6|6", "2||||", "3||||", "4||||"};
}

void Mmc830AddressTablesTest::savedByEntry()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    TableSheet sheet(kMmc, records);
    sheet.showGroup(2);
    for (const QString& edit : std::as_const(edits)) {
        const QStringList parts = edit.split(u',');
        if (edit == QStringLiteral("all")) {
            for (int row = 1; row < sheet.grid().Rows(); ++row)
                sheet.clearRow(row);
        } else if (parts.size() == 1) {
            sheet.clearRow(parts.at(0).toInt());
        } else {
            sheet.grid().setTextMatrix(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2));
        }
    }
    QVERIFY_RESULT(sheet.saveGroup(2));
    QCOMPARE(sheet.stored(), stored);
    sheet.showGroup(2);
    QCOMPARE(sheet.rows().mid(0, 5), shown);
}

void Mmc830AddressTablesTest::otherTablesKept()
{
    TableSheet sheet(kMmc, {"3, 0, 3, 3, 3, 3", "5, 0, 5, 5, 5, 5"});
    sheet.showGroup(4);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("4"));
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("4"));
    sheet.grid().setTextMatrix(2, 3, QStringLiteral("4"));
    sheet.grid().setTextMatrix(2, 4, QStringLiteral(" 004 "));
    QVERIFY_RESULT(sheet.saveGroup(4));
    QCOMPARE(sheet.stored(), (QStringList{"3|0|3|3|3|3", "5|0|5|5|5|5", "4|1|4|4|4|4"}));
}

void Mmc830AddressTablesTest::refused_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");
    QTest::newRow("one octet of four") << QStringList{"10", "", "", ""} << 2 << "";
    QTest::newRow("three octets of four") << QStringList{"10", "20", "", "40"} << 3 << "";
    QTest::newRow("256") << QStringList{"10", "256", "30", "40"} << 2 << "256";
    QTest::newRow("digit and letter") << QStringList{"10", "20", "3a", "40"} << 3 << "3a";
    QTest::newRow("negative") << QStringList{"-1", "20", "30", "40"} << 1 << "-1";
}

// The row's old entry is not lost, nor any other: the table stays as it was.
void Mmc830AddressTablesTest::refused()
{
    QFETCH(QStringList, typed);
    QFETCH(int, col);
    QFETCH(QString, cell);
    TableSheet sheet(kMmc, kTable2);
    const QStringList before = sheet.stored();
    sheet.showGroup(2);
    for (int i = 0; i < typed.size(); ++i)
        sheet.grid().setTextMatrix(2, 1 + i, typed.at(i));
    const Result<void> saved = sheet.saveGroup(2);
    QVERIFY(!saved);
    const QString message = saved.error().message;
    QVERIFY2(message.contains(QStringLiteral("row 2")) && message.contains(u'"' + cell + u'"'),
             qPrintable(message));
    QVERIFY2(message.contains(sheet.grid().TextMatrix(0, col)), qPrintable(message));
    QCOMPARE(sheet.stored(), before);
}

void Mmc830AddressTablesTest::printed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QStringList>("lines");
    QStringList table0 = {"10.0.0.0", "10.0.0.1", "10.0.0.2", "10.255.0.3",
                          "10.0.0.4", "10.0.0.5", "10.0.0.6"};
    const QStringList tables0And1 =
        tableBlock(0, table0) +
        tableBlock(1, {"10.1.0.0", "10.1.0.1", "10.1.0.2", "10.1.0.3", "10.1.0.4", "10.1.0.5"});
    QStringList table40(14);
    table40[12] = QStringLiteral("1.2.3.4");
    table40[13] = QStringLiteral("255.255.255.255");
    QTest::newRow("kind 1: tables 0 to 30")
        << 1 << true
        << QStringList{"[ TITLE ]"} + tables0And1 + blankTables(2, 30) + QStringList{"", ""};
    QTest::newRow("kind 30: tables 0 to 62")
        << 30 << true
        << QStringList{"[ TITLE ]"} + tables0And1 + blankTables(2, 39) + tableBlock(40, table40) +
               blankTables(41, 62) + QStringList{"", ""};
    // As the sheet shows every table's entries without records.
    QTest::newRow("kind 1, no record")
        << 1 << false << QStringList{"[ TITLE ]"} + blankTables(0, 30) + QStringList{"", ""};
}

// Every table the selector offers with every entry its sheet shows, an
// entry without a record by its number alone: 16 entries as 3 + 3 + 3 + 3
// + 3 + 1; a Null octet prints 255, as the sheet shows it; table 40 only on
// the large kinds, table 70 on none.
void Mmc830AddressTablesTest::printed()
{
    QFETCH(int, kind);
    QFETCH(bool, held);
    QFETCH(QStringList, lines);
    QStringList records = entries(1, 6) + entries(0, 7);
    records[6 + 3] = QStringLiteral("0, 3, 10, NULL, 0, 3");
    records << "40, 12, 1, 2, 3, 4"
            << "40, 13, NULL, NULL, NULL, NULL"
            << "70, 0, 7, 7, 7, 7";
    TableSheet sheet(kMmc, held ? records : QStringList(), kind);
    const QStringList section = printedSection(sheet, kMmc);
    QCOMPARE(section, lines);
    // The first table written out, as a check on the blocks above.
    if (held)
        QCOMPARE(section.mid(1, 7),
                 (QStringList{
                     "(TABLE : 0)",
                     " ( 0) 10.0.0.0           ( 1) 10.0.0.1           ( 2) 10.0.0.2           ",
                     " ( 3) 10.255.0.3         ( 4) 10.0.0.4           ( 5) 10.0.0.5           ",
                     " ( 6) 10.0.0.6           ( 7)                    ( 8)                    ",
                     " ( 9)                    (10)                    (11)                    ",
                     " (12)                    (13)                    (14)                    ",
                     " (15)                    "}));
}

// Seven shown entries as 3 + 3 + 1 after the group heading, as the sheet
// shows them, a Null octet as 255.
void Mmc830AddressTablesTest::preview()
{
    QStringList records = entries(2, 7);
    records[1] = QStringLiteral("2, 1, 10, 2, NULL, 1");
    records[4] = QStringLiteral("2, 4, NULL, NULL, NULL, NULL");
    TableSheet sheet(kMmc, records);
    sheet.showGroup(2);
    for (int row = 8; row < sheet.grid().Rows(); ++row)
        sheet.grid().setRowHeight(row, 0);
    auto entry = [](const char* key, const char* address) {
        return QStringLiteral("(%1) ").arg(QLatin1String(key), 2) +
               QString::fromLatin1(address).leftJustified(20);
    };
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("TABLE");
    shown.groupText = QStringLiteral("2");
    QCOMPARE(previewedLines(sheet, kMmc, shown),
             (QStringList{
                 "( TABLE : 2 )",
                 entry("0", "10.2.0.0") + entry("1", "10.2.255.1") + entry("2", "10.2.0.2"),
                 entry("3", "10.2.0.3") + entry("4", "255.255.255.255") + entry("5", "10.2.0.5"),
                 entry("6", "10.2.0.6")}));
}

VARNIK_TEST_MAIN(Mmc830AddressTablesTest)

} // namespace mmc830_address_tables_test

#include "mmc830_address_tables_test.moc"
