// The entry list 826: each row an entry's two numbers from 1, the pair of
// its position when it has no record, "SELF" for an entry without numbers;
// the save writes the rows that were changed over their entries' records;
// the print, one line per entry in entry order.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_entry_pairs_test {

namespace m810 = mmc810test;

namespace {

constexpr int kEntries = 9;

// Rows or records by their index, over the ones of the positions.
using Changes = QMap<int, QString>;

// The rows an empty table shows: three entries to each first number.
QStringList positionRows()
{
    QStringList rows;
    for (int row = 1; row <= kEntries; ++row)
        rows << QStringLiteral("%1|%2|%3").arg(row).arg((row - 1) / 3 + 1).arg((row - 1) % 3 + 1);
    return rows;
}

} // namespace

class Mmc810EntryPairsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void print();
};

void Mmc810EntryPairsTest::roundTrip_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<Changes>("shown");     // row index -> row
    QTest::addColumn<QStringList>("typed"); // "row,col=text"
    QTest::addColumn<QStringList>("saved"); // the table after the save
    QTest::addColumn<Changes>("again");     // row index -> row

    // Entries without records left as shown get none.
    QTest::newRow("empty table left as shown: no records")
        << "" << Changes{} << QStringList{} << QStringList{} << Changes{};
    QTest::newRow("a SELF pair left as shown keeps its numbers")
        << recordRows(826, {"1, 3, 255"}) << Changes{{1, "2|SELF|SELF"}} << QStringList{}
        << QStringList{"1|3|255"} << Changes{{1, "2|SELF|SELF"}};
    QTest::newRow("SELF typed beside a number")
        << recordRows(826, {"0, 2, 4"}) << Changes{{0, "1|3|5"}}
        << QStringList{"1,1=SELF", "1,2= 7"} << QStringList{"0|255|6"}
        << Changes{{0, "1|SELF|SELF"}};
    // The entry past the rows, a second record of entry 8 and the Null of
    // entry 2 stay.
    QTest::newRow("blanks store no numbers; an entry past the rows stays")
        << recordRows(826, {"20, 1, 1", "8, 0, 0", "2, NULL, 4", "8, 5, 5"})
        << Changes{{2, "3|SELF|SELF"}, {8, "9|1|1"}} << QStringList{"9,1=", "9,2="}
        << QStringList{"20|1|1", "8|255|255", "2|<null>|4", "8|5|5"}
        << Changes{{2, "3|SELF|SELF"}, {8, "9|SELF|SELF"}};
    // An edit that writes "SELF" over a pair showing "SELF" (a number typed
    // and "SELF" typed back) writes its partner "SELF" too: the Null and the
    // number behind them stay, and a row given back its position's pair
    // gets no record.
    QTest::newRow("SELF and a position pair written again: nothing stored")
        << recordRows(826, {"0, NULL, 4", "1, 255, 0"})
        << Changes{{0, "1|SELF|SELF"}, {1, "2|SELF|SELF"}}
        << QStringList{"1,1=SELF", "1,2=SELF", "2,2=SELF", "2,1=SELF", "3,1=1", "3,2= 3"}
        << QStringList{"0|<null>|4", "1|255|0"} << Changes{{0, "1|SELF|SELF"}, {1, "2|SELF|SELF"}};
    QTest::newRow("the highest number, its entry's other number as shown")
        << "" << Changes{} << QStringList{"2,2=255"} << QStringList{"1|0|254"}
        << Changes{{1, "2|1|255"}};
}

void Mmc810EntryPairsTest::roundTrip()
{
    QFETCH(QString, rows);
    QFETCH(Changes, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, saved);
    QFETCH(Changes, again);

    auto expectedRows = [](const Changes& changed) {
        QStringList expected = positionRows();
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected[it.key()] = it.value();
        return expected;
    };
    m810::Sheet sheet(rows);
    sheet.show(826);
    QCOMPARE(dataRows(sheet.grid()), expectedRows(shown));
    for (const QString& edit : typed) {
        const QString place = edit.section(u'=', 0, 0);
        sheet.grid().setTextMatrix(place.section(u',', 0, 0).toInt(),
                                   place.section(u',', 1, 1).toInt(), edit.section(u'=', 1));
    }
    QVERIFY_RESULT(sheet.save(826));
    QCOMPARE(sheet.stored(826), saved);
    sheet.show(826);
    QCOMPARE(dataRows(sheet.grid()), expectedRows(again));
}

void Mmc810EntryPairsTest::refusals_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    const QString tail = QStringLiteral(" is not a number this field can hold (1 to 255).");
    QTest::newRow("300") << 1 << "300"
                         << "MMC 826, row 2, column CAB: \"300\"" + tail;
    QTest::newRow("abc") << 2 << "abc"
                         << "MMC 826, row 2, column SLOT: \"abc\"" + tail;
    QTest::newRow("0") << 2 << "0"
                       << "MMC 826, row 2, column SLOT: \"0\"" + tail;
    // Only "SELF" as the sheet writes it stands for no numbers.
    QTest::newRow("self") << 1 << "self"
                          << "MMC 826, row 2, column CAB: \"self\"" + tail;
}

void Mmc810EntryPairsTest::refusals()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    m810::Sheet sheet(recordRows(826, {"1, 0, 4"}));
    sheet.show(826);
    sheet.grid().setTextMatrix(2, col, typed);
    QCOMPARE(sheet.refusalOf(826), refusal);
    QCOMPARE(sheet.stored(826), QStringList{"1|0|4"});
}

void Mmc810EntryPairsTest::print()
{
    // Out of entry order on purpose; entry 255 is left out, an entry
    // without numbers prints as the sheet shows it, and so do the entries
    // the sheet shows without a record (nine rows): the pair of their place.
    m810::Sheet sheet(recordRows(826, {"1, 2, 9", "255, 1, 1", "0, 1, 8", "2, 255, 3"}));
    QCOMPARE(printedLines(sheet, 826),
             (QStringList{"ENTRY1 : CAB2-SLOT09", "ENTRY2 : CAB3-SLOT10", "ENTRY3 : SELF",
                          "ENTRY4 : CAB2-SLOT01", "ENTRY5 : CAB2-SLOT02", "ENTRY6 : CAB2-SLOT03",
                          "ENTRY7 : CAB3-SLOT01", "ENTRY8 : CAB3-SLOT02", "ENTRY9 : CAB3-SLOT03"}));
}

VARNIK_TEST_MAIN(Mmc810EntryPairsTest)

} // namespace mmc810_entry_pairs_test

#include "mmc810_entry_pairs_test.moc"
