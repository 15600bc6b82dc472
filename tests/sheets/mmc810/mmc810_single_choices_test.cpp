// The single-choice sheets 811 and 812 (one word in cell (1, 0), written
// over the first record, a later one kept) and the numbers of the range without a case of their
// own: their layout alone, no save, only the print frame's title.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_single_choices_test {

namespace m810 = mmc810test;

// Checks how a one-cell sheet turns a word into a stored code, and that sheets with no handling of
// their own leave their data alone. The choice cases share one path: load records, show,
// optionally type into the cell, save, then compare message and table. Sheet 811 acts as a
// command, opening on NONE and storing even when untouched, while 812 is a setting that is written
// only when its text changes. The remaining tests use tables they create themselves, holding a
// value that must neither change nor be printed.
class Mmc810SingleChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
    void numberWithoutCase();
    void printsTitleOnly_data();
    void printsTitleOnly();
};

// Words are matched without regard to case: restart stores 1 in 811, and uk stores 3 in 812.
void Mmc810SingleChoicesTest::choices_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // null: saved as shown
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    // A null text means nothing is typed, which differs from an empty text that blanks the cell.
    const QString none;
    const QString three = recordRows(811, {"3"});
    // The stored 3 is not shown, and saving the untouched sheet replaces it with 0, the code of
    // NONE.
    QTest::newRow("811 opens on word 0 whatever it holds")
        << 811 << three << "NONE" << none << QStringList{"0"} << "";
    QTest::newRow("811 the first of two records takes the command, the later kept")
        << 811 << recordRows(811, {"2", "3"}) << "NONE"
        << "restart" << QStringList{"1", "3"} << "";
    // Blanks count as NONE here, and the empty table gains a record holding 0.
    QTest::newRow("811 empty, blanked: word 0") << 811 << ""
                                                << "NONE"
                                                << "  " << QStringList{"0"} << "";
    QTest::newRow("811 no word of the sheet")
        << 811 << three << "NONE"
        << "REBOOT" << QStringList{"3"}
        << "MMC 811, row 1, column COMMAND: \"REBOOT\" is not one of the words this column takes.";

    // 812 left as shown keeps its table, a value no word says included.
    QTest::newRow("812 empty shows word 1, left as shown adds no record")
        << 812 << ""
        << "USA" << none << QStringList{} << "";
    // Typing the word already shown is no change, so the default USA is not turned into a stored
    // 1.
    QTest::newRow("812 empty shows word 1, its own word typed adds no record")
        << 812 << ""
        << "USA"
        << "USA" << QStringList{} << "";
    QTest::newRow("812 empty shows word 1, another word typed stores it")
        << 812 << ""
        << "USA"
        << "uk" << QStringList{"3"} << "";
    QTest::newRow("812 Null shows word 1, left as shown stays Null")
        << 812 << recordRows(812, {"NULL"}) << "USA" << none << QStringList{"<null>"} << "";
    // 255 is an empty field, like Null, and shows the same default; a different word replaces it
    // with a real code.
    QTest::newRow("812 255 shows word 1") << 812 << recordRows(812, {"255"}) << "USA"
                                          << "uk" << QStringList{"3"} << "";
    QTest::newRow("812 3 left as shown, both records kept")
        << 812 << recordRows(812, {"3", "0"}) << "UK" << none << QStringList{"3", "0"} << "";
    QTest::newRow("812 3 typed over, the later record kept")
        << 812 << recordRows(812, {"3", "0"}) << "UK"
        << "USA" << QStringList{"1", "0"} << "";
    // Code 54 has no word, so the cell is blank. The blank was shown and not typed, so the save
    // must not turn it into 255.
    QTest::newRow("812 a code without a word shows blank, left as shown is kept")
        << 812 << recordRows(812, {"54"}) << "" << none << QStringList{"54"} << "";
    // A blank is no country, never country code 0.
    QTest::newRow("812 blank stores no country") << 812 << recordRows(812, {"3"}) << "UK"
                                                 << "" << QStringList{"255"} << "";
    QTest::newRow("812 no word of the sheet") << 812 << recordRows(812, {"3"}) << "UK"
                                              << "Atlantis" << QStringList{"3"}
                                              << "MMC 812, row 1, column COUNTRY: \"Atlantis\" is "
                                                 "not one of the words this column takes.";
}

// The order matters: the shown text is compared before the edit, and the table only after the
// save.
void Mmc810SingleChoicesTest::choices()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    m810::Sheet sheet(rows);
    sheet.show(mmc);
    QCOMPARE(dataRows(sheet.grid()), QStringList{shown});
    // isNull and not isEmpty, because the case that blanks the country types an empty text and
    // must still reach the cell.
    if (!typed.isNull())
        sheet.grid().setTextMatrix(1, 0, typed);
    // This call performs the save as well as returning its message, which is empty on success.
    QCOMPARE(sheet.refusalOf(mmc), refusal);
    // A refusal leaves the table as it was.
    QCOMPARE(sheet.stored(mmc), stored);
}

// The one data row shown comes from the layout, with nothing of the stored 7 in it. The save must
// still report success and leave the 7 as it was.
void Mmc810SingleChoicesTest::numberWithoutCase()
{
    m810::Sheet sheet(QStringLiteral("CREATE TABLE \"813\" (\"field_00\" BYTE);\n") +
                      recordRows(813, {"7"}));
    sheet.show(813);
    QCOMPARE(dataRows(sheet.grid()), QStringList{"C|"});
    QVERIFY_RESULT(sheet.save(813));
    QCOMPARE(sheet.stored(813), QStringList{"7"});
}

// The number serves as the case's tag, so a failure names its sheet.
void Mmc810SingleChoicesTest::printsTitleOnly_data()
{
    QTest::addColumn<int>("mmc");
    for (const int mmc : {822, 827, 828})
        QTest::newRow(qPrintable(QString::number(mmc))) << mmc;
}

// The table holds a record, so the two empty lines after the title show that its value is not
// printed.
void Mmc810SingleChoicesTest::printsTitleOnly()
{
    QFETCH(int, mmc);
    // One arg call replaces both %1 marks with the same number, and IF NOT EXISTS lets the script
    // run whether or not the table is already there.
    m810::Sheet sheet(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"field_00\" SHORT);\n"
                                     "INSERT INTO \"%1\" (\"field_00\") VALUES (1);\n")
                          .arg(mmc));
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
}

VARNIK_TEST_MAIN(Mmc810SingleChoicesTest)

} // namespace mmc810_single_choices_test

#include "mmc810_single_choices_test.moc"
