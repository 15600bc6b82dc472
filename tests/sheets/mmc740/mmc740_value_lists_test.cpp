// The value list 762 ("100" for none, every row of the layout saved, the
// seven entries printed on one line) and the text list 765 (texts packed
// into entries from 0, the first 50 only on kinds 9 to 16).

#include <QtTest>

#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_value_lists_test {

using mmc740test::Mmc740Sheet;

namespace {

const QStringList kDays{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

// 762's rows and records with the values of entries 0 to 6.
QStringList valueRows(const QStringList& values)
{
    QStringList rows;
    for (int entry = 0; entry < values.size(); ++entry)
        rows << QStringLiteral("%1|%2|%3").arg(entry).arg(kDays.at(entry), values.at(entry));
    return rows;
}

// 765's records of `texts` by entry.
QString textRecords(const QMap<int, QString>& texts)
{
    QStringList rows;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        rows << QStringLiteral("%1, %2, NULL, NULL").arg(it.key()).arg(sqlText(it.value()));
    return recordRows(765, rows);
}

} // namespace

class Mmc740ValueListsTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void valuesLines();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void textsLines();
};

void Mmc740ValueListsTest::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");

    const QStringList hundreds(7, QStringLiteral("100"));
    QTest::newRow("empty, unedited: nothing written")
        << QString() << valueRows(hundreds) << QStringList{} << QStringList{};
    // The cells changed alone are written: entry 3's cleared cell stores
    // 100, entry 4, which had no record, gets one; entry 9 has no row and
    // stays, entries 1 and 2, left as shown, keep their stored values, and
    // entries 5 and 6 get no record.
    QTest::newRow("a cleared cell")
        << recordRows(762, {"0, 3, 5", "1, 0, 32767", "2, 0, NULL", "3, 0, 20", "9, 0, 1"})
        << valueRows({"5", "100", "100", "20", "100", "100", "100"})
        << QStringList{"4:2: ", "5:2:7"}
        << QStringList{"0|3|5", "1|0|32767", "2|0|<null>", "3|0|100", "9|0|1", "4|0|7"};
}

void Mmc740ValueListsTest::valuesRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(records);
    sheet.show(762);
    QCOMPARE(sheet.shown(), shown);
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(762));
    QCOMPARE(sheet.stored(762), stored);
}

void Mmc740ValueListsTest::valuesLines()
{
    // Entry 2 is missing and entry 4 unset: "100" in the print, as on the
    // sheet.
    Mmc740Sheet sheet(
        recordRows(762, {"6, 0, 100", "0, 0, 5", "1, 0, 20", "3, 0, 0", "4, 0, 32767", "5, 0, 7"}));
    QCOMPARE(printedSection(sheet, 762),
             (QStringList{"[ TITLE ]",
                          "MON(  5)  TUE( 20)  WED(100)  THU(  0)  FRI(100)  SAT(  7)  SUN(100)  ",
                          "", ""}));
    sheet.show(762);
    QCOMPARE(sheet.previewedHiding(762, {1, 2}),
             (QStringList{"MON : 5", "THU : 0", "FRI : 100", "SAT : 7", "SUN : 100"}));
}

void Mmc740ValueListsTest::textsRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("texts in 0, 2 and 3 packed on a save with a text typed")
        << 1 << textRecords({{0, " FRONT "}, {1, "  "}, {2, "BACK"}, {3, "SIDE"}})
        << QStringList{"1:1:FORE"}
        << QStringList{"0|FORE|<null>|<null>", "1|BACK|<null>|<null>", "2|SIDE|<null>|<null>"};
    QTest::newRow("fields 2 and 3, which the sheet never writes, move with their entry")
        << 1 << recordRows(765, {"0, 'FRONT', 1, 2", "1, '  ', 3, 4", "2, 'BACK', 5, 6"})
        << QStringList{"1:1:FORE"} << QStringList{"0|FORE|1|2", "1|BACK|5|6"};
    QTest::newRow("all blank keeps one record")
        << 1 << textRecords({{0, "GONE"}}) << QStringList{"1:1: "}
        << QStringList{"0|<null>|<null>|<null>"};
    // Entry 50 stands in a hidden row: not shown, and kept as stored.
    QTest::newRow("kind 12, entry 50")
        << 12 << textRecords({{0, "A"}, {50, "HIDDEN"}}) << QStringList{"3:1:c"}
        << QStringList{"0|A|<null>|<null>", "50|HIDDEN|<null>|<null>", "1|c|<null>|<null>"};
    QTest::newRow("kind 8, entry 50 packed on a save with a text typed")
        << 8 << textRecords({{0, "A"}, {50, "SHOWN"}}) << QStringList{"1:1:B"}
        << QStringList{"0|B|<null>|<null>", "1|SHOWN|<null>|<null>"};
}

void Mmc740ValueListsTest::textsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(records, kind);
    sheet.show(765);
    QCOMPARE(sheet.grid().RowHeight(51) == 0, kind == 12);
    QCOMPARE(sheet.grid().RowHeight(50) == 0, false);
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(765));
    QCOMPARE(sheet.stored(765), stored);
    sheet.show(765);
    for (const QString& record : stored) {
        const int row = 1 + record.section(u'|', 0, 0).toInt();
        if (sheet.grid().RowHeight(row) != 0)
            QCOMPARE(sheet.grid().TextMatrix(row, 1),
                     record.section(u'|', 1, 1).replace(QStringLiteral("<null>"), QString()));
    }
}

void Mmc740ValueListsTest::textsLines()
{
    Mmc740Sheet sheet(textRecords({{0, "FRONT"}, {2, "BACK"}, {60, "LAST"}}));
    QCOMPARE(printedSection(sheet, 765), (QStringList{"[ TITLE ]", "", ""}));
    sheet.show(765);
    QCOMPARE(sheet.previewed(765),
             (QStringList{"(  1) TEXT : FRONT", "(  3) TEXT : BACK", "( 61) TEXT : LAST"}));
    QCOMPARE(sheet.previewedHiding(765, {0}),
             (QStringList{"(  3) TEXT : BACK", "( 61) TEXT : LAST"}));
}

VARNIK_TEST_MAIN(Mmc740ValueListsTest)

} // namespace mmc740_value_lists_test

#include "mmc740_value_lists_test.moc"
