// The read-only sheets: 754's codes as item words, and 755's flag text as
// three rows of eight flags (one on kinds 9 to 16), printed as blocks of
// three lines and previewed as pairs of lines; neither saves.

#include <QtTest>

#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_flag_grid_test {

using mmc740test::Mmc740Sheet;

namespace {

// The eight flag cells of a row with no flag set. The row number in front is not part of it, so
// each expected row puts its own "1|", "2|" or "3|" before it.
const QString kClearRow = QStringLiteral("None|None|None|None|None|None|None|None");

// Flags 1 and 10 set, the text blank-padded.
const QString kTwoFlags = QStringLiteral(" 1000000001 ");

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot named like it
// with _data added.
class Mmc740FlagGridTest : public QObject
{
    Q_OBJECT

private slots:
    void codeList();
    void flagGridShown_data();
    void flagGridShown();
    void flagGridPrint_data();
    void flagGridPrint();
    void flagGridPreview();
};

void Mmc740FlagGridTest::codeList()
{
    // The second column shows both 255 and 0 as NONE, the first shows Null as NONE, and 9, which
    // has no word, shows as a blank cell.
    Mmc740Sheet sheet(recordRows(754, {"1, 255", "NULL, 2", "9, 0"}));
    sheet.show(754);
    QCOMPARE(sheet.shown(), (QStringList{"BASIC|NONE", "NONE|EXTENDED", "|NONE"}));
    QVERIFY_RESULT(sheet.save(754));
    // The save succeeds and the Null, the 255 and the wordless 9 all stay, so what a cell shows is
    // not written back over its code.
    QCOMPARE(sheet.stored(754), (QStringList{"1|255", "<null>|2", "9|0"}));

    // The braces are needed: with round brackets this line would declare a function named empty
    // instead of a sheet.
    Mmc740Sheet empty{QString()};
    empty.show(754);
    QCOMPARE(empty.shown(), QStringList{});
}

void Mmc740FlagGridTest::flagGridShown_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("hidden");

    // Unlike 754, a table without a record still shows its three rows, all 24 flags clear.
    QTest::newRow("empty table") << QString() << 8
                                 << QStringList{"1|" + kClearRow, "2|" + kClearRow,
                                                "3|" + kClearRow}
                                 << false;
    // The padding is dropped before positions are counted, so the last 1 is character 10. Eight
    // flags fill row 1, which puts flag 10 in row 2 under flag 2 (10 - 8).
    QTest::newRow("flags 1 and 10, kind 8")
        << recordRows(755, {"'" + kTwoFlags + "'"}) << 8
        << QStringList{"1|ON|None|None|None|None|None|None|None",
                       "2|None|ON|None|None|None|None|None|None", "3|" + kClearRow}
        << false;
    // The x reads as a clear flag but still takes position 1, so the 1 after it sets flag 2. Rows
    // 2 and 3 are expected here although they are hidden, because shown() lists hidden rows too.
    QTest::newRow("other characters clear, kind 12")
        << recordRows(755, {"'x1'"}) << 12
        << QStringList{"1|None|ON|None|None|None|None|None|None", "2|" + kClearRow,
                       "3|" + kClearRow}
        << true;
}

void Mmc740FlagGridTest::flagGridShown()
{
    QFETCH(QString, records);
    QFETCH(int, kind);
    QFETCH(QStringList, shown);
    QFETCH(bool, hidden);

    Mmc740Sheet sheet(records, kind);
    sheet.show(755);
    QCOMPARE(sheet.shown(), shown);
    // Grid rows 2 to 4 hold the three data rows, and a height of 0 is what hides one. On kind 12
    // only row 2 keeps its height.
    QCOMPARE(sheet.grid().RowHeight(3) == 0, hidden);
    QCOMPARE(sheet.grid().RowHeight(4) == 0, hidden);
    QCOMPARE(sheet.grid().RowHeight(2) == 0, false);

    // Edits are never written.
    const QStringList before = sheet.stored(755);
    // Flag 3 of the first row is clear in every case above, so this edit does change the cell.
    sheet.type(2, 3, "ON");
    QVERIFY_RESULT(sheet.save(755));
    QCOMPARE(sheet.stored(755), before);
}

void Mmc740FlagGridTest::flagGridPrint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    const QString clearFirst = QStringLiteral("FLAG: 1(None)   2(None)   3(None)   4(None)   ");
    const QString clearSecond =
        QStringLiteral("            5(None)   6(None)   7(None)   8(None)   ");
    // Flag 10 is set in the record here as well, but it belongs to block 2, which this kind does
    // not print.
    QTest::newRow("kind 12: one block")
        << 12
        << QStringList{"(BLOCK 1 )", "FLAG: 1(ON  )   2(None)   3(None)   4(None)   ", clearSecond};
    QTest::newRow("kind 8: three blocks")
        << 8
        << QStringList{"(BLOCK 1 )",
                       "FLAG: 1(ON  )   2(None)   3(None)   4(None)   ",
                       clearSecond,
                       "(BLOCK 2 )",
                       "FLAG: 1(None)   2(ON  )   3(None)   4(None)   ",
                       clearSecond,
                       "(BLOCK 3 )",
                       clearFirst,
                       clearSecond};
}

void Mmc740FlagGridTest::flagGridPrint()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    Mmc740Sheet sheet(recordRows(755, {"'" + kTwoFlags + "'"}), kind);
    QCOMPARE(printedSection(sheet, 755), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc740FlagGridTest::flagGridPreview()
{
    // The print range leaves out the second data row.
    Mmc740Sheet sheet(recordRows(755, {"'" + kTwoFlags + "'"}), 8);
    sheet.show(755);
    const QString clear = QStringLiteral(
        "  1: None   2: None   3: None   4: None   5: None   6: None   7: None   8: None   ");
    QCOMPARE(sheet.previewedHiding(755, {1}),
             (QStringList{"( BLOCK : 1 )",
                          "  1: ON     2: None   3: None   4: None   5: None   6: None   7: None   "
                          "8: None   ",
                          "( BLOCK : 3 )", clear}));
}

VARNIK_TEST_MAIN(Mmc740FlagGridTest)

} // namespace mmc740_flag_grid_test

#include "mmc740_flag_grid_test.moc"
