// 832, the VoIP tables: the defaults of tables 0 to 9 and of 10 on, with
// and without a record and for fields holding 255; the last column a word
// above 1.07 and a number up to it; a round trip that writes the rows
// changed, blank ones with their constants, and keeps field 1, tables past
// the grid and a table's later records; texts cut to 8 bytes; refused
// cells; the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_table_fixture.h"

namespace mmc830_voip_tables_test {

using mmc830test::storedAs;
using mmc830test::TableSheet;

namespace {

constexpr int kMmc = 832;
// Tables 4 (grid row 5) and 11 (grid row 12): one of each band.
const QString kSet4 = "4, 9, 'AB', 2, 3, 'CD', 4, 5, 6, 1";
const QString kEmpty4 = "4, 9, '255', 255, 255, NULL, 255, NULL, 255, 255";
const QString kEmpty11 = "11, 7, '  ', 255, NULL, '255', NULL, 255, NULL, NULL";
// Table 20, past the grid's 16 rows, and a second record of table 4.
const QString kPast20 = "20, 1, 'FAR', 1, 1, NULL, 0, NULL, 0, 0";
const QString kSecond4 = "4, 8, 'EF', 1, 1, 'GH', 1, 1, 1, 0";

} // namespace

class Mmc830VoipTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void roundTrip_data();
    void roundTrip();
    void blankRowsStoreTheirConstants();
    void textCutToEightBytes();
    void refused_data();
    void refused();
    void printed();
    void preview_data();
    void preview();
};

void Mmc830VoipTablesTest::shown_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cells");
    QTest::newRow("row 5 without a record") << 108 << QString() << 5 << "4||4|1|1||0||0|DISABLE";
    // Column 9 is not written: the layout's blank stays.
    QTest::newRow("row 5 without a record, 1.07") << 107 << QString() << 5 << "4||4|1|1||0||0|";
    QTest::newRow("row 12 without a record") << 108 << QString() << 12 << "11||||0|||||DISABLE";
    QTest::newRow("row 12 without a record, 1.07") << 107 << QString() << 12 << "11||||0|||||";
    QTest::newRow("row 5 of 255s") << 108 << kEmpty4 << 5 << "4|||1|1|||||DISABLE";
    QTest::newRow("row 5 of 255s, 1.07") << 107 << kEmpty4 << 5 << "4|||1|1|||||";
    QTest::newRow("row 12 of 255s") << 108 << kEmpty11 << 12 << "11||||0|||||DISABLE";
    QTest::newRow("row 5 set") << 108 << kSet4 << 5 << "4||AB|2|3|CD|4|5|6|ENABLE";
    QTest::newRow("row 5 set, 1.07") << 107 << kSet4 << 5 << "4||AB|2|3|CD|4|5|6|1";
}

void Mmc830VoipTablesTest::shown()
{
    QFETCH(int, version);
    QFETCH(QString, record);
    QFETCH(int, row);
    QFETCH(QString, cells);
    TableSheet sheet(kMmc, record.isEmpty() ? QStringList() : QStringList{record}, 1, version);
    sheet.show(kMmc);
    QCOMPARE(sheet.grid().Rows(), 17);
    QCOMPARE(sheet.row(row), cells);
}

void Mmc830VoipTablesTest::roundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("typedWord");
    QTest::addColumn<QString>("storedWord");
    QTest::newRow("1.08: a word") << 108 << "disable"
                                  << "0";
    QTest::newRow("1.07: a number") << 107 << "7"
                                    << "7";
}

// Tables 4 and 11 with records, the others without: saved untouched, the
// records stay as stored (255s, Nulls and blank texts too), the tables
// without one get none, and table 20 past the grid and the second record
// of table 4 stay; every row comes back as it was shown. A typed word
// follows the version's rule and changes the first record of table 4
// alone.
void Mmc830VoipTablesTest::roundTrip()
{
    QFETCH(int, version);
    QFETCH(QString, typedWord);
    QFETCH(QString, storedWord);
    TableSheet sheet(kMmc, {kEmpty11, kSet4, kPast20, kSecond4}, 1, version);
    const QStringList stored = sheet.stored();
    sheet.show(kMmc);
    const QStringList shown = sheet.rows();
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(), stored);
    sheet.show(kMmc);
    QCOMPARE(sheet.rows(), shown);

    sheet.grid().setTextMatrix(5, 9, typedWord);
    QVERIFY_RESULT(sheet.save(kMmc));
    QStringList edited = stored;
    edited[1] = storedAs(kSet4).section(u'|', 0, 8) + u'|' + storedWord;
    QCOMPARE(sheet.stored(), edited);
}

// A row typed blank is still a record: 1 and 1 in fields 3 and 4 on rows
// up to 10, 0 in field 4 after; the rest Null, but for cells typed blank over
// the blank they showed, which keep what they hold; field 1 kept. Rows
// without a record left as shown get none.
void Mmc830VoipTablesTest::blankRowsStoreTheirConstants()
{
    TableSheet sheet(kMmc, {kSet4, kEmpty11}, 1, 108);
    sheet.show(kMmc);
    sheet.clearRow(5);
    sheet.clearRow(12);
    QVERIFY_RESULT(sheet.save(kMmc));
    QStringList stored = sheet.stored();
    stored.sort();
    QCOMPARE(stored, (QStringList{"11|7|  |255|0|255|<null>|255|<null>|<null>",
                                  "4|9|<null>|1|1|<null>|<null>|<null>|<null>|<null>"}));
}

void Mmc830VoipTablesTest::textCutToEightBytes()
{
    TableSheet sheet(kMmc, {}, 1, 108);
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(1, 2, QStringLiteral(" ABCDEFGHIJ "));
    sheet.grid().setTextMatrix(1, 5, QStringLiteral("12345678"));
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored().at(0).section(u'|', 2, 5), QStringLiteral("ABCDEFGH|1|1|12345678"));
}

void Mmc830VoipTablesTest::refused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::newRow("number over its field") << 108 << 3 << "40000";
    QTest::newRow("255, the code for no value") << 108 << 3 << "255";
    QTest::newRow("number of letters") << 108 << 6 << "abc";
    QTest::newRow("word of no list") << 108 << 9 << "MAYBE";
    QTest::newRow("1.07: number over the byte") << 107 << 9 << "256";
}

void Mmc830VoipTablesTest::refused()
{
    QFETCH(int, version);
    QFETCH(int, col);
    QFETCH(QString, typed);
    TableSheet sheet(kMmc, {kSet4}, 1, version);
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(12, col, typed);
    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(), QStringList{storedAs(kSet4)});
}

// In table order; a record without a table number and one of 255 print
// nothing; each block ends with a line of one blank. A table the sheet
// lists without a record prints the defaults the sheet shows for it, and
// an empty count or length of a stored table the number its row shows.
void Mmc830VoipTablesTest::printed()
{
    TableSheet sheet(kMmc, {"1, 0, NULL, NULL, NULL, 'X', NULL, NULL, NULL, NULL",
                            "NULL, 0, 'NOKEY', 1, 1, NULL, 1, 1, 1, 1",
                            "0, 5, ' AB ', 2, 255, NULL, 4, NULL, 6, 1",
                            "255, 0, 'NONE', 1, 1, NULL, 1, 1, 1, 1",
                            "12, 0, 'Z', NULL, 255, NULL, NULL, NULL, NULL, NULL"});
    auto entries = [](const char* a, const QString& first, const char* b, const QString& second) {
        return u' ' + QString::fromLatin1(a).leftJustified(11) + QStringLiteral(": ") +
               first.leftJustified(15) + QString::fromLatin1(b).leftJustified(11) +
               QStringLiteral(": ") + second.leftJustified(15);
    };
    auto block = [&](int table, const QStringList& values) {
        return QStringList{QStringLiteral("(TABLE : %1)").arg(table),
                           entries("PREFIX", values.at(0), "DELETE CNT", values.at(1)),
                           entries("MIN LENGTH", values.at(2), "INSERT", values.at(3)),
                           entries("MAX LENGTH", values.at(4), "TIMEOUT", values.at(5)),
                           entries("ROUTE", values.at(6), "GK USE", values.at(7)),
                           QStringLiteral(" ")};
    };
    QStringList expected{"[ TITLE ]"};
    expected << block(1, {"AB", "2", "1", "", "4", "", "6", "ENABLE"});
    expected << block(2, {"", "1", "1", "X", "", "", "", "DISABLE"});
    // The sheet's sixteen tables: the first ten with their own defaults.
    for (int table = 2; table < 16; ++table)
        expected << (table < 10 ? block(table + 1, {QString::number(table), "1", "1", "", "0", "",
                                                    "0", "DISABLE"})
                     : table == 12 ? block(table + 1, {"Z", "", "0", "", "", "", "", "DISABLE"})
                                   : block(table + 1, {"", "", "0", "", "", "", "", "DISABLE"}));
    expected << QString() << QString();
    QCOMPARE(printedSection(sheet, kMmc), expected);
}

void Mmc830VoipTablesTest::preview_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QStringList>("lines");
    auto item = [](const char* caption, const char* cell) {
        return QString::fromLatin1(caption).leftJustified(12) + u':' +
               QString::fromLatin1(cell).leftJustified(15);
    };
    const QString indent(6, u' ');
    QTest::newRow("eight columns")
        << QList<int>{}
        << QStringList{
               "(  4) " + item("PREFIX", "AB") + item("DELETE CNT", "2") + item("MIN LENGTH", "3"),
               indent + item("INSERT", "CD") + item("MAX LENGTH", "4") + item("TIMEOUT", "5"),
               indent + item("ROUTE", "6") + item("GK USE", "ENABLE")};
    // Three columns fill one line: no line of blanks after it.
    QTest::newRow("three columns") << QList<int>{2, 5, 6, 7, 9}
                                   << QStringList{"(  4) " + item("DELETE CNT", "2") +
                                                  item("MIN LENGTH", "3") + item("ROUTE", "6")};
}

void Mmc830VoipTablesTest::preview()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QStringList, lines);
    TableSheet sheet(kMmc, {kSet4}, 1, 108);
    sheet.show(kMmc);
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        if (row != 5)
            sheet.grid().setRowHeight(row, 0);
    for (const int col : hidden)
        sheet.grid().setColWidth(col, 0);
    QCOMPARE(previewedLines(sheet, kMmc), lines);
}

VARNIK_TEST_MAIN(Mmc830VoipTablesTest)

} // namespace mmc830_voip_tables_test

#include "mmc830_voip_tables_test.moc"
