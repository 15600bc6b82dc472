// The entry list of a tenant (730): closed up on save, one record kept for
// an empty list, a setting that cannot be stored refused, two entries a
// print line counted across tenants, and the preview of what it shows.

#include <QtTest>

#include "support/test_main.h"

#include "mmc730_fixture.h"

namespace mmc730_entry_list_test {

using mmc730test::Mmc730Sheet;

class Mmc730EntryListTest : public QObject
{
    Q_OBJECT

private slots:
    void listClosesUp_data();
    void listClosesUp();
    void settingRefused_data();
    void settingRefused();
    void entriesPrintTwoALineAcrossTenants();
    void previewOfTheShownList();
};

void Mmc730EntryListTest::listClosesUp_data()
{
    QTest::addColumn<QStringList>("typed"); // row|text|setting
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown"); // the first three rows again

    // Tenant 2's entry stays whatever tenant 1's save does; the entries
    // take the records of the rows they close up into.
    QTest::newRow("rows 1 and 3") << QStringList{"1|123|2", "2| |5", "3|4567| "}
                                  << QStringList{"0|0|123|1", "1|0|4567|255", "0|1|99|0"}
                                  << QStringList{"1|123|2", "2|4567|", "3||"};
    QTest::newRow("all blank: one record without a text")
        << QStringList{"1||3"} << QStringList{"0|0|<null>|255", "0|1|99|0"}
        << QStringList{"1||", "2||", "3||"};
    QTest::newRow("a text cut to 10 bytes")
        << QStringList{"1| 123456789012 |"} << QStringList{"0|0|1234567890|255", "0|1|99|0"}
        << QStringList{"1|1234567890|", "2||", "3||"};
}

void Mmc730EntryListTest::listClosesUp()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    Mmc730Sheet sheet(recordRows(730, {"0, 0, 'OLD', 4", "2, 0, NULL, 1", "0, 1, '99', 0"}));
    sheet.open(730);
    // An entry without a text shows nothing of its setting.
    QCOMPARE(sheet.shown().mid(0, 3), (QStringList{"1|OLD|5", "2||", "3||"}));
    for (const QString& cells : typed) {
        const QStringList cell = cells.split(u'|');
        sheet.type(cell.at(0).toInt(), 1, cell.at(1));
        sheet.type(cell.at(0).toInt(), 2, cell.at(2));
    }

    QVERIFY_RESULT(sheet.saveAs(730));

    QCOMPARE(sheet.stored(730), stored);
    sheet.open(730);
    QCOMPARE(sheet.shown().mid(0, 3), shown);
}

void Mmc730EntryListTest::settingRefused_data()
{
    QTest::addColumn<QString>("setting");

    QTest::newRow("0 is no setting from 1") << "0";
    QTest::newRow("no number") << "x";
    QTest::newRow("past the byte") << "256";
}

void Mmc730EntryListTest::settingRefused()
{
    QFETCH(QString, setting);
    Mmc730Sheet sheet(recordRows(730, {"0, 0, 'OLD', 4"}));
    sheet.open(730);
    sheet.type(2, 1, "55");
    sheet.type(2, 2, setting);

    const Result<void> saved = sheet.saveAs(730);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, "MMC 730, row 2, column CLASS: \"" + setting +
                                        "\" is not a number this field can hold (1 to 255).");
    QCOMPARE(sheet.stored(730), QStringList{"0|0|OLD|4"});
    QCOMPARE(sheet.grid().TextMatrix(2, 2), setting);
}

void Mmc730EntryListTest::entriesPrintTwoALineAcrossTenants()
{
    // Every one of the 20 entries each tenant's sheet shows prints, those
    // without a record blank, two a line, the count running on into
    // tenant 2.
    Mmc730Sheet sheet(
        recordRows(730, {"1, 0, ' 12 ', NULL", "0, 0, '11', 1", "2, 0, NULL, 255",
                         "32767, 0, 'X', 0", "0, 1, '21', 0", "1, 1, '22', 8", "2, 1, '23', 9"}));
    auto entry = [](int number, const QString& digits = {}, const QString& setting = {}) {
        return u'(' + QString::number(number).rightJustified(3) + QStringLiteral(") ") +
               ("DIGITS:" + digits).leftJustified(20) + ("CLASS:" + setting).leftJustified(13);
    };
    QStringList blanks;
    for (int number = 5; number <= 20; number += 2)
        blanks << entry(number) + entry(number + 1);

    QCOMPARE(printedSection(sheet, 730),
             (QStringList{"[ TITLE ]", "(TENANT1) ", entry(1, "11", "2") + entry(2, "12"),
                          entry(3) + entry(4)} +
              blanks +
              QStringList{"(TENANT2) ", entry(1, "21", "1") + entry(2, "22", "9"),
                          entry(3, "23", "10") + entry(4)} +
              blanks + QStringList{"", ""}));
}

void Mmc730EntryListTest::previewOfTheShownList()
{
    Mmc730Sheet sheet(recordRows(730, {"0, 0, '123', 1", "1, 0, '4567', NULL", "2, 0, '89', 0"}));
    sheet.open(730);

    QCOMPARE(sheet.previewed(730),
             (QStringList{"(   1) DIGITS: 123          CLASS: 2      (   2) DIGITS: 4567         "
                          "CLASS:        ",
                          "(   3) DIGITS: 89           CLASS: 1      "}));
}

VARNIK_TEST_MAIN(Mmc730EntryListTest)
} // namespace mmc730_entry_list_test
#include "mmc730_entry_list_test.moc"
