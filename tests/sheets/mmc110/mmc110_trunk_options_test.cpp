// The trunk port options 125: the ports of table 303 numbered in the
// sheet's tenant, two words (the second from id 20) and two texts; the save
// updates or adds by port, refuses a word of no list and cuts texts to their
// field; the print file takes the table and the listed ports without a
// record, the preview the shown rows.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "mmc110_fixture.h"

namespace mmc110_trunk_options_test {

using namespace mmc110test;

namespace {

// The ports table 303 lists, in the given order.
QString listed(const QList<int>& ports)
{
    QString sql;
    for (const int port : ports)
        sql += QStringLiteral("INSERT INTO \"303\" (\"port_no\") VALUES (%1);\n").arg(port);
    return sql;
}

QString options(const QStringList& records)
{
    QString sql;
    for (const QString& record : records)
        sql += QStringLiteral("INSERT INTO \"125\" VALUES (%1);\n").arg(record);
    return sql;
}

// Ports 3 (203, 2203 in tenant 2), 5 (21) and 11 (1002) in tenant 1; 9 has
// a number in tenant 2 only, 7 none at all.
struct TrunkSheet : StationSheet
{
    explicit TrunkSheet(const QString& workRows) : StationSheet(workRows)
    {
        state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
        state.gLangTexts.insert(9423, 0,
                                QStringLiteral("is not one of the words this column takes."));
    }
};

using Typed = QList<QPair<QString, QPair<int, QString>>>; // station, column, text

} // namespace

class Mmc110TrunkOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void noRows_data();
    void noRows();
    void refusals_data();
    void refusals();
    void printFile_data();
    void printFile();
    void preview();
};

void Mmc110TrunkOptionsTest::roundTrip_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("after");

    const QString rows =
        listed({11, 3, 7, 9, 5}) + options({"3, 1, 1, ' Front ', NULL", "5, 255, 255, NULL, '  '"});
    // Ports 7 and 9 have no row; a row without a record shows the words of
    // ids 0 and 20 and, left as shown, gets no record; the rows follow the
    // numbers.
    QTest::newRow("tenant 1: numbered ports only, left as stored")
        << rows << 0
        << QStringList{"5|21|NORMAL|MANUAL||", "3|203|DELAYED|AUTO|Front|",
                       "11|1002|NORMAL|MANUAL||"}
        << Typed{} << QStringList{"3|1|1| Front |<null>", "5|255|255|<null>|  "}
        << QStringList{"5|21|NORMAL|MANUAL||", "3|203|DELAYED|AUTO|Front|",
                       "11|1002|NORMAL|MANUAL||"};
    // Port 5 is not shown in tenant 2 and keeps its record as it was.
    QTest::newRow("tenant 2: its own ports; texts cut to their field")
        << rows << 1 << QStringList{"3|2203|DELAYED|AUTO|Front|", "9|2209|NORMAL|MANUAL||"}
        << Typed{{"2209", {2, "IMMEDIATE"}},
                 {"2209", {3, " auto "}},
                 {"2209", {4, "  A text longer than twelve "}},
                 {"2209", {5, "Dock"}},
                 {"2203", {4, ""}}}
        << QStringList{"3|1|1|<null>|<null>", "5|255|255|<null>|  ", "9|2|1|A text longe|Dock"}
        << QStringList{"3|2203|DELAYED|AUTO||", "9|2209|IMMEDIATE|AUTO|A text longe|Dock"};
    // A file whose table has not been widened keeps its three fields.
    QTest::newRow("a table of three fields")
        << QStringLiteral("DROP TABLE \"125\";\nCREATE TABLE \"125\" (\"field_00\" SHORT, "
                          "\"field_01\" SHORT, \"exec_answer_mode\" BYTE DEFAULT 0);\n") +
               listed({3}) + options({"3, 2, NULL"})
        << 0 << QStringList{"3|203|IMMEDIATE|MANUAL||"} << Typed{{"203", {3, "AUTO"}}}
        << QStringList{"3|2|1"} << QStringList{"3|203|IMMEDIATE|AUTO||"};
}

void Mmc110TrunkOptionsTest::roundTrip()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);
    QFETCH(Typed, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, after);

    TrunkSheet sheet(rows);
    sheet.show(125, tenant);
    QCOMPARE(dataRows(sheet.grid()), shown);

    for (const auto& [station, cell] : typed)
        sheet.grid().setTextMatrix(sheet.rowOf(station), cell.first, cell.second);
    QVERIFY_RESULT(sheet.save(125, tenant));
    QCOMPARE(sheet.stored(125), stored);

    sheet.show(125, tenant);
    QCOMPARE(dataRows(sheet.grid()), after);
    // A second save finds every port's record again.
    QVERIFY_RESULT(sheet.save(125, tenant));
    QCOMPARE(sheet.stored(125), stored);
}

void Mmc110TrunkOptionsTest::noRows_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tenant");

    QTest::newRow("no port listed") << options({"3, 1, 1, NULL, NULL"}) << 0;
    QTest::newRow("no listed port numbered in the tenant") << listed({5, 7, 11}) << 1;
}

void Mmc110TrunkOptionsTest::noRows()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);

    TrunkSheet sheet(rows);
    sheet.show(125, tenant);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
}

void Mmc110TrunkOptionsTest::refusals_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    QTest::newRow("first word of no list") << 2 << "BOGUS";
    QTest::newRow("second word of no list") << 3 << "BOGUS";
    // Its code would be stored 20 below 0.
    QTest::newRow("second word from the first list") << 3 << "DELAYED";
}

// A word the save cannot turn into a code refuses the save, naming the
// cell, and nothing is written, not even the rows before it.
void Mmc110TrunkOptionsTest::refusals()
{
    QFETCH(int, col);
    QFETCH(QString, typed);

    TrunkSheet sheet(listed({3, 11}) + options({"3, 1, 1, 'Front', NULL"}));
    sheet.show(125);
    const QStringList before = sheet.stored(125);
    sheet.grid().setTextMatrix(sheet.rowOf(QStringLiteral("203")), 4, QStringLiteral("Changed"));
    sheet.grid().setTextMatrix(sheet.rowOf(QStringLiteral("1002")), col, typed);
    const Result<void> saved = sheet.save(125);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(125), before);
}

void Mmc110TrunkOptionsTest::printFile_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // A port without a record: the words of ids 0 and 20.
    auto untouched = [](const QString& station) {
        return "(" + station.rightJustified(4) + ") RING MODE : NORMAL                 " +
               "ANSWER MODE : MANUAL";
    };
    const QString untouched203 = untouched("203");
    const QString untouched21 = untouched("21");
    const QString untouched1002 = untouched("1002");
    const QString noTexts =
        QStringLiteral("       TEXT 1 :                       TEXT 2 :                       ");
    // Ports without a tenant-1 number (9) or without a numbering-plan
    // record (7) are left out, and a port 303 does not list still prints.
    QTest::newRow("the table in its own order")
        << listed({3}) + options({"11, 2, 1, 'Lobby', 'Back door'", "9, 1, 0, 'X', NULL",
                                  "3, 255, NULL, NULL, '  '", "5, 0, 255, '  Front  ', NULL",
                                  "7, 0, 0, 'Gone', NULL"})
        << QStringList{"(1002) RING MODE : IMMEDIATE              ANSWER MODE : AUTO",
                       "       TEXT 1 : Lobby                 TEXT 2 : Back door             ",
                       untouched203,
                       noTexts,
                       untouched21,
                       "       TEXT 1 : Front                 TEXT 2 :                       "};
    QTest::newRow("an empty table: every listed port numbered in tenant 1, as the sheet shows it")
        << listed({11, 3, 7, 9, 5})
        << QStringList{untouched203, noTexts, untouched21, noTexts, untouched1002, noTexts};
    QTest::newRow("one record, then the listed ports without one in port order")
        << listed({11, 3, 5}) + options({"5, 2, 1, 'Front', NULL"})
        << QStringList{"(  21) RING MODE : IMMEDIATE              ANSWER MODE : AUTO",
                       "       TEXT 1 : Front                 TEXT 2 :                       ",
                       untouched203,
                       noTexts,
                       untouched1002,
                       noTexts};
}

// The records in table order, then each port the sheet lists without one,
// through the print frame.
void Mmc110TrunkOptionsTest::printFile()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    TrunkSheet sheet(rows);
    QCOMPARE(printedSection(sheet, 125), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

// Two columns a line behind the number and 7 blanks; a hidden row is left
// out, a hidden column is not.
void Mmc110TrunkOptionsTest::preview()
{
    TrunkSheet sheet(listed({3, 5, 11}) +
                     options({"11, 2, 1, 'Lobby', 'Back door'", "5, 0, 255, 'Front', NULL"}));
    sheet.show(125);
    sheet.grid().setRowHeight(sheet.rowOf(QStringLiteral("203")), 0);
    sheet.grid().setColWidth(5, 0);
    QCOMPARE(
        previewedLines(sheet, 125),
        (QStringList{
            "(  21) RING MODE: NORMAL               ANSWER MODE     : MANUAL               ",
            "       TEXT 1   : Front                TEXT 2          :                      ",
            "(1002) RING MODE: IMMEDIATE            ANSWER MODE     : AUTO                 ",
            "       TEXT 1   : Lobby                TEXT 2          : Back door            "}));
}

VARNIK_TEST_MAIN(Mmc110TrunkOptionsTest)
} // namespace mmc110_trunk_options_test
#include "mmc110_trunk_options_test.moc"
