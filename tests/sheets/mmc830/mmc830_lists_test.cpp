// 838 and 839, the numbered lists: rows matched by their key, not by record
// order; both edited in place, entries past the grid and later records of
// a key kept; 839 with the defaults of a missing table; refused cells; 838's
// print section holds the title alone, 839's every table its sheet shows;
// the 838 preview three entries a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"
#include "sheet/editable_cells.h"

namespace mmc830_lists_test {

using mmc830test::Mmc830Sheet;

class Mmc830ListsTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesByKey();
    void entriesPastGridKept();
    void entryRefused();
    void tablesRoundTrip();
    void tableRefused_data();
    void tableRefused();
    void titlesOnly_data();
    void titlesOnly();
    void tablesPrinted_data();
    void tablesPrinted();
    void entriesPreview();
    void tableCellsEditable();
};

// Entries 0 and 5 only, stored out of order, a Null octet showing 255 as the
// link carries it; field 1 is kept, a cleared address keeps its record with
// Null octets, and a row without a record left as shown gets none.
void Mmc830ListsTest::entriesByKey()
{
    Mmc830Sheet sheet(recordRows(838, {"5, 9, 10, 0, 0, 1", "0, 8, 192, 168, NULL, 1"}));
    sheet.showRows(838, 8);
    QCOMPARE(sheet.rows(),
             (QStringList{"1|192.168.255.1", "2|", "3|", "4|", "5|", "6|10.0.0.1", "7|"}));
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("1.2.3.4"));
    sheet.grid().setTextMatrix(6, 1, QString());
    QVERIFY_RESULT(sheet.save(838));
    QStringList stored = sheet.stored(838);
    QCOMPARE(stored, (QStringList{"5|9|<null>|<null>|<null>|<null>", "0|8|1|2|3|4"}));
    sheet.show(838);
    QCOMPARE(sheet.rows().at(0), QStringLiteral("1|1.2.3.4"));
}

void Mmc830ListsTest::entriesPastGridKept()
{
    Mmc830Sheet sheet(recordRows(838, {"0, 0, 1, 1, 1, 1", "3, 0, 2, 2, 2, 2"}));
    sheet.showRows(838, 3);
    QVERIFY_RESULT(sheet.save(838));
    QVERIFY(sheet.stored(838).contains(QStringLiteral("3|0|2|2|2|2")));
}

void Mmc830ListsTest::entryRefused()
{
    Mmc830Sheet sheet(recordRows(838, {"0, 0, 1, 1, 1, 1"}));
    sheet.show(838);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("10.20"));
    const Result<void> saved = sheet.save(838);
    QVERIFY(!saved);
    QVERIFY(saved.error().message.contains(QStringLiteral("row 2")));
    QCOMPARE(sheet.stored(838), QStringList{"0|0|1|1|1|1"});
}

// Blank rows, a blank number and the second list's word; an untouched
// table without a record gets none (its 3600 is written once typed over),
// a cell left as shown keeps what it holds (255 under DISABLE); the record
// past the grid and the second record of table 0 stay, an untouched save
// and an edit alike, and the edited record keeps its field 1.
void Mmc830ListsTest::tablesRoundTrip()
{
    const QStringList stored = {"1|7| WEST |<null>|32767|1|1", "0|6|EAST|EAST.LAN|60|255|2",
                                "9|0|X|<null>|1|0|0", "0|5|DUP|<null>|1|0|0"};
    Mmc830Sheet sheet(recordRows(839, {"1, 7, ' WEST ', NULL, 32767, 1, 1",
                                       "0, 6, 'EAST', 'EAST.LAN', 60, 255, 2",
                                       "9, 0, 'X', NULL, 1, 0, 0", "0, 5, 'DUP', NULL, 1, 0, 0"}));
    sheet.showRows(839, 4);
    QCOMPARE(sheet.rows(), (QStringList{"1|EAST|EAST.LAN|60|DISABLE|", "2|WEST|||ENABLE|TCP",
                                        "3|||3600|DISABLE|UDP"}));
    QVERIFY_RESULT(sheet.save(839));
    QCOMPARE(sheet.stored(839), stored);

    sheet.grid().setTextMatrix(1, 5, QStringLiteral("tcp"));
    QVERIFY_RESULT(sheet.save(839));
    QStringList edited = stored;
    edited[1] = QStringLiteral("0|6|EAST|EAST.LAN|60|255|1");
    QCOMPARE(sheet.stored(839), edited);
    sheet.showRows(839, 4);
    QCOMPARE(sheet.rows(), (QStringList{"1|EAST|EAST.LAN|60|DISABLE|TCP", "2|WEST|||ENABLE|TCP",
                                        "3|||3600|DISABLE|UDP"}));
    for (int col = 1; col <= 5; ++col)
        sheet.grid().setTextMatrix(3, col, QString());
    QVERIFY_RESULT(sheet.save(839));
    QCOMPARE(sheet.stored(839),
             edited + QStringList{QStringLiteral("2|<null>|<null>|<null>|32767|0|0")});
}

void Mmc830ListsTest::tableRefused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::newRow("text too long") << 1 << "ABCDEFGHIJKLMNOPQ";
    QTest::newRow("number too large") << 3 << "40000";
    QTest::newRow("number of letters") << 3 << "abc";
    QTest::newRow("word of the other list") << 4 << "TCP";
}

void Mmc830ListsTest::tableRefused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    Mmc830Sheet sheet(recordRows(839, {"0, 0, 'EAST', NULL, 60, 0, 0"}));
    sheet.show(839);
    sheet.grid().setTextMatrix(1, col, typed);
    const Result<void> saved = sheet.save(839);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(839), QStringList{"0|0|EAST|<null>|60|0|0"});
}

void Mmc830ListsTest::titlesOnly_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record");
    QTest::newRow("838") << 838 << recordRows(838, {"0, 0, 1, 2, 3, 4"});
}

void Mmc830ListsTest::titlesOnly()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    Mmc830Sheet sheet(record);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
}

namespace {

QString printedTable(int number, const QStringList& texts)
{
    static const QStringList captions{"NAME", "DOMAIN", "TIMER", "USE", "PROTOCOL"};
    static const QList<int> widths{17, 17, 6, 8, 4};
    QString line = "(" + QStringLiteral("TABLE%1").arg(number).leftJustified(8) + ") ";
    for (int k = 0; k < captions.size(); ++k)
        line += captions.at(k) + " : " + texts.at(k).leftJustified(widths.at(k));
    return line;
}

const QStringList kUnsetTable{"", "", "3600", "DISABLE", "UDP"};

} // namespace

void Mmc830ListsTest::tablesPrinted_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    QStringList unset;
    for (int number = 1; number <= 16; ++number)
        unset << printedTable(number, kUnsetTable);
    QTest::newRow("an empty table: the sixteen tables as shown, not the no-data text")
        << QString() << unset;

    // A later record of a table and the field the sheet does not show are
    // not printed; a table past the rows follows them.
    QStringList stored = unset;
    stored[0] = printedTable(1, {"EAST", "EAST.LAN", "60", "DISABLE", ""});
    stored[1] = printedTable(2, {"WEST", "", "", "ENABLE", "TCP"});
    stored << printedTable(21, {"FAR", "", "5", "DISABLE", "UDP"});
    QTest::newRow("records, defaults and a table past the rows")
        << recordRows(839, {"1, 7, ' WEST ', NULL, 32767, 1, 1", "20, 0, 'FAR', NULL, 5, 0, 0",
                            "0, 6, 'EAST', 'EAST.LAN', 60, 255, 2", "0, 5, 'DUP', NULL, 1, 0, 0"})
        << stored;

    // A timer that fills its width stands apart from the caption after it.
    QStringList full = unset;
    full[3] = printedTable(4, {"", "", "-32768  ", "DISABLE", "UDP"});
    QTest::newRow("a value filling its width")
        << recordRows(839, {"3, 0, NULL, NULL, -32768, 0, 0"}) << full;
}

// Every table the sheet shows, in the words it shows.
void Mmc830ListsTest::tablesPrinted()
{
    QFETCH(QString, records);
    QFETCH(QStringList, lines);
    Mmc830Sheet sheet(records);
    QCOMPARE(printedSection(sheet, 839), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

// Keys 7 and 12: a "0" before a key below 10, entries padded to 25 and
// three a line, the count running on across rows.
void Mmc830ListsTest::entriesPreview()
{
    Mmc830Sheet sheet(recordRows(838, {"6, 0, 10, 0, 0, 7", "11, 0, 10, 0, 0, 12"}));
    sheet.showRows(838, 13);
    const QStringList lines = previewedLines(sheet, 838);
    QCOMPARE(lines.size(), 4);
    auto entries = [](const QStringList& three) {
        QString line;
        for (const QString& entry : three)
            line += entry.leftJustified(25);
        return line;
    };
    QCOMPARE(lines.at(2), entries({"07: 10.0.0.7", "08: ", "09: "}));
    QCOMPARE(lines.at(3), entries({"10: ", "11: ", "12: 10.0.0.12"}));
}

void Mmc830ListsTest::tableCellsEditable()
{
    // Every column but the table's number takes the technician's entry,
    // the word columns through their pick lists.
    Mmc830Sheet sheet(QString{});
    sheet.show(839);
    for (int col = 1; col < sheet.grid().Cols(); ++col) {
        SetEditableOfCell(*sheet.context, 839, 1, col);
        QVERIFY2(sheet.grid().Editable() == GridEditable::KbdMouse,
                 qPrintable(QStringLiteral("column %1").arg(col)));
    }
}

VARNIK_TEST_MAIN(Mmc830ListsTest)

} // namespace mmc830_lists_test

#include "mmc830_lists_test.moc"
