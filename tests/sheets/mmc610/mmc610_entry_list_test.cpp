// The tenant entry list 610: the tenant's entries by row, a save that
// writes the changed cells over their entries' records, the print of fifty
// entries of both tenants and the preview of two entries a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc610_fixture.h"

namespace mmc610_entry_list_test {

using namespace mmc610test;

namespace {

// Tenant 1: entry 0 " ab " 5, entry 1 blanks and no number, entry 8 with
// the number 0, entry 9 a number without a text, entry 60 beyond the grid;
// tenant 2: entry 0.
QString entries()
{
    return recordRows(610, {"0, 0, ' ab ', 5", "0, 1, '   ', 255", "0, 8, 'NINE', 0",
                            "0, 9, NULL, 7", "0, 60, 'FAR', 1", "1, 0, 'OTHER', 3"});
}

// The first half of a print line, filled to 35.
QString half(const QString& text)
{
    return text.leftJustified(35, u' ');
}

} // namespace

class EntryListTest : public QObject
{
    Q_OBJECT

private slots:
    void shownByEntry_data();
    void shownByEntry();
    void saveWritesTheChangedEntries();
    void refusedNumberWritesNothing_data();
    void refusedNumberWritesNothing();
    void printsFiftyEntriesOfBothTenants();
    void previewSkipsHiddenRows();
};

void EntryListTest::shownByEntry_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");

    QTest::newRow("text trimmed") << 0 << 1 << "1|ab|5";
    QTest::newRow("blanks and 255") << 0 << 2 << "2||";
    QTest::newRow("no record") << 0 << 3 << "3||";
    QTest::newRow("number 0") << 0 << 9 << "9|NINE|0";
    QTest::newRow("number alone") << 0 << 10 << "10||7";
    QTest::newRow("last row") << 0 << 50 << "50||";
    QTest::newRow("tenant 2") << 1 << 1 << "1|OTHER|3";
}

void EntryListTest::shownByEntry()
{
    QFETCH(int, tenant);
    QFETCH(int, row);
    QFETCH(QString, shown);

    Sheet sheet(entries());
    sheet.show(610, tenant);
    QCOMPARE(sheet.grid().Rows(), 51);
    QCOMPARE(dataRows(sheet.grid()).at(row - 1), shown);
}

void EntryListTest::saveWritesTheChangedEntries()
{
    // Entry 1 has a later record besides its first.
    Sheet sheet(entries() + recordRows(610, {"0, 1, 'LATER', 9"}));
    sheet.show(610);
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("  new  "));
    sheet.grid().setTextMatrix(3, 2, QStringLiteral("12"));
    // A text longer than the field is cut to its 16 characters.
    sheet.grid().setTextMatrix(4, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    sheet.grid().setTextMatrix(9, 1, QString());
    QVERIFY_RESULT(sheet.save(610));

    // Entry 8 loses its text alone; entries 2 and 3, which had no record,
    // get one each; the untouched rows' records, blanks and Null included,
    // the later record of entry 1, entry 60 past the grid and tenant 2 stay
    // as they were, and the rows left blank get no record.
    QCOMPARE(sheet.stored(610),
             (QStringList{"0|0| ab |5", "0|1|   |255", "0|8|<null>|0", "0|9|<null>|7", "0|60|FAR|1",
                          "1|0|OTHER|3", "0|1|LATER|9", "0|2|new|12", "0|3|ABCDEFGHIJKLMNOP|255"}));

    sheet.show(610);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 4),
             (QStringList{"1|ab|5", "2||", "3|new|12", "4|ABCDEFGHIJKLMNOP|"}));
    QCOMPARE(dataRows(sheet.grid()).at(8), QStringLiteral("9||0"));
}

void EntryListTest::refusedNumberWritesNothing_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("past a byte") << "255";
    QTest::newRow("negative") << "-1";
}

void EntryListTest::refusedNumberWritesNothing()
{
    QFETCH(QString, typed);

    Sheet sheet(entries());
    sheet.show(610);
    const QStringList before = sheet.stored(610);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("kept"));
    sheet.grid().setTextMatrix(5, 2, typed);
    const QString said = refusal(sheet.save(610));
    QVERIFY2(said.contains(u'"' + typed + u'"') && said.contains(QStringLiteral("row 5")),
             qPrintable(said));
    QCOMPARE(sheet.stored(610), before);
    QCOMPARE(sheet.grid().TextMatrix(5, 2), typed);
}

void EntryListTest::printsFiftyEntriesOfBothTenants()
{
    // A caption long enough that four blanks after it pass the first half.
    Sheet sheet(entries(), 1,
                QStringLiteral("UPDATE mmc_text SET text = 'DESCRIPTION OF ENTRY' WHERE mmc_no = "
                               "610 AND text_id = 1;\n"));
    const QStringList lines = printedSection(sheet, 610);
    QCOMPARE(lines.size(), 1 + 2 * 51 + 2);
    QCOMPARE(lines.mid(0, 5),
             (QStringList{"[ TITLE ]", "(TENANT1)",
                          half("(NO : 01) DESCRIPTION OF ENTRY : ab") + "NUMBER : 5",
                          // An entry with no text fills up to 35 ...
                          half("(NO : 02) DESCRIPTION OF ENTRY : ") + "NUMBER : ",
                          // ... a missing one puts its four blanks past it.
                          "(NO : 03) DESCRIPTION OF ENTRY :     NUMBER : "}));
    QCOMPARE(lines.at(10), half("(NO : 09) DESCRIPTION OF ENTRY : NINE") + "NUMBER : 0");
    QCOMPARE(lines.at(11), half("(NO : 10) DESCRIPTION OF ENTRY : ") + "NUMBER : 7");
    QCOMPARE(lines.at(51), "(NO : 50) DESCRIPTION OF ENTRY :     NUMBER : ");
    QCOMPARE(lines.mid(52, 2), (QStringList{"(TENANT2)", half("(NO : 01) DESCRIPTION OF "
                                                              "ENTRY : OTHER") +
                                                             "NUMBER : 3"}));
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"", ""}));
}

void EntryListTest::previewSkipsHiddenRows()
{
    Sheet sheet(entries());
    sheet.show(610);
    sheet.grid().setRowHeight(2, 0);
    sheet.grid().setTextMatrix(5, 1, QStringLiteral("SIXTEEN CHARS AB"));
    const QStringList lines = previewedLines(sheet, 610);
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines.first(), QStringLiteral("(  1) TEXT: ab       NUMBER: 5        "
                                           "(  3) TEXT:          NUMBER:          "));
    // A text wider than its cell is not run into the next caption.
    QCOMPARE(lines.at(1), QStringLiteral("(  4) TEXT:          NUMBER:          "
                                         "(  5) TEXT: SIXTEEN CHARS AB NUMBER:          "));
    QCOMPARE(lines.at(3), QStringLiteral("(  8) TEXT:          NUMBER:          "
                                         "(  9) TEXT: NINE     NUMBER: 0        "));
    QCOMPARE(lines.last(), QStringLiteral("( 50) TEXT:          NUMBER:          "));
}

VARNIK_TEST_MAIN(EntryListTest)

} // namespace mmc610_entry_list_test

#include "mmc610_entry_list_test.moc"
