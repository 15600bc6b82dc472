// The number and text lists of a tenant (713, and 7131 on its own table):
// every row kept under its entry number whatever the kind, texts cut by
// country, the print and preview lines; and the family's routing, where a
// number without a case does nothing.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_number_text_lists_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

QString entry(int mmc, int tenant, int entry, const QString& number, const QString& first,
              const QString& second)
{
    return recordRows(mmc, {QStringLiteral("%1, %2, %3, %4, %5")
                                .arg(entry)
                                .arg(tenant)
                                .arg(number, sqlText(first), sqlText(second))});
}

} // namespace

class Mmc710NumberTextListsTest : public QObject
{
    Q_OBJECT

private slots:
    void editedRowsWrittenOnEveryKind_data();
    void editedRowsWrittenOnEveryKind();
    void textsCutByCountry_data();
    void textsCutByCountry();
    void entriesPrinted();
    void emptyRowStillPreviewed();
    void sheet7131KeepsToItsTable();
    void numbersWithoutACaseDoNothing_data();
    void numbersWithoutACaseDoNothing();
};

void Mmc710NumberTextListsTest::editedRowsWrittenOnEveryKind_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("kind 1") << 1;
    QTest::newRow("kind 17: the tenant travels first, the file keeps its order") << 17;
}

void Mmc710NumberTextListsTest::editedRowsWrittenOnEveryKind()
{
    QFETCH(int, kind);
    Mmc710Sheet sheet(entry(713, 1, 0, "9", "OTHER", "") + entry(713, 0, 6, "1", "OLD", "") +
                          entry(713, 0, 25, "3", "FAR", ""),
                      kind);
    sheet.show(713);
    QCOMPARE(sheet.shown().at(6), QStringLiteral("7|1|OLD|"));
    sheet.clearAll();
    sheet.type(1, 1, "5");
    sheet.type(1, 2, "  AB ");
    sheet.type(1, 3, "CD");
    sheet.type(3, 1, "0");
    sheet.type(3, 3, "X");

    QVERIFY_RESULT(sheet.save(713));

    // The rows whose cells changed alone are written, each under its own
    // entry: the cleared entry 7 keeps its record, empty rows stay without
    // one and the entry past the rows stays.
    QCOMPARE(sheet.stored(713),
             (QStringList{"0|1|9|OTHER|", "6|0|255||", "25|0|3|FAR|", "0|0|5|AB|CD", "2|0|0||X"}));
    sheet.show(713);
    QCOMPARE(sheet.shown().mid(0, 4), (QStringList{"1|5|AB|CD", "2|||", "3|0||X", "4|||"}));
}

void Mmc710NumberTextListsTest::textsCutByCountry_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("stored");

    QTest::newRow("country 13 keeps 20 characters") << 13 << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("country 1 keeps 14") << 1 << "ABCDEFGHIJKLMN";
}

void Mmc710NumberTextListsTest::textsCutByCountry()
{
    QFETCH(int, country);
    QFETCH(QString, stored);
    Mmc710Sheet sheet(QString(), 1, country);
    sheet.show(713, 1);
    sheet.type(1, 2, "ABCDEFGHIJKLMNOPQRST");
    sheet.type(1, 3, "ABCDEFGHIJKLMNOPQRST");

    QVERIFY_RESULT(sheet.save(713, 1));

    QCOMPARE(sheet.stored(713).first(), "0|1|255|" + stored + u'|' + stored);
}

void Mmc710NumberTextListsTest::entriesPrinted()
{
    Mmc710Sheet sheet(entry(713, 0, 99, "255", "LAST", "") + entry(713, 0, 0, "5", "", "  ") +
                      entry(713, 0, 9, "NULL", "123", "NAME") + entry(713, 1, 32767, "1", "", ""));

    // Every one of the 20 entries the sheet shows, those without a record
    // blank, then the entry stored past them.
    auto blanks = [](int first, int last) {
        QStringList lines;
        for (int entry = first; entry <= last; ++entry)
            lines << u'(' + QString::number(entry).leftJustified(3) + u')' + pad("D:", 6) +
                         pad("I:", 33) + "A:";
        return lines;
    };
    QCOMPARE(printedLines(sheet, 713),
             (QStringList{"(TENANT1)", "(1  )D:5   I:" + QString(31, u' ') + "A:"} +
              blanks(2, 9) + QStringList{"(10 )D:    " + pad("I:123", 33) + "A:NAME"} +
              blanks(11, 20) +
              QStringList{"(100)D:    " + pad("I:LAST", 33) + "A:", "(TENANT2)"} +
              blanks(1, 20)));
}

// Three lines a row, the texts indented; an empty row gives them too.
void Mmc710NumberTextListsTest::emptyRowStillPreviewed()
{
    Mmc710Sheet sheet(entry(713, 0, 1, "7", " AB ", "C"));
    sheet.show(713);
    sheet.grid().setRowHeight(3, 0);

    const QStringList lines = previewedLines(sheet, 713);

    QCOMPARE(lines.size(), 3 * 19);
    QCOMPARE(lines.mid(0, 7),
             (QStringList{
                 "(   1) D NUMBER: ", "       I TEXT: ", "       A TEXT: ", "(   2) D NUMBER: 7",
                 "       I TEXT: AB", "       A TEXT: C", "(   4) D NUMBER: "}));
}

void Mmc710NumberTextListsTest::sheet7131KeepsToItsTable()
{
    Mmc710Sheet sheet(entry(713, 0, 0, "1", "SHEET 713", "") +
                      entry(7131, 0, 0, "2", "SHEET 7131", ""));
    sheet.show(7131);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|2|SHEET 7131|"));
    sheet.type(1, 2, "CHANGED");

    QVERIFY_RESULT(sheet.save(7131));

    QCOMPARE(sheet.stored(7131).first(), QStringLiteral("0|0|2|CHANGED|"));
    QCOMPARE(sheet.stored(713), QStringList{"0|0|1|SHEET 713|"});
    QCOMPARE(printedLines(sheet, 7131).at(1), "(1  )D:2   " + pad("I:CHANGED", 33) + "A:");
}

void Mmc710NumberTextListsTest::numbersWithoutACaseDoNothing_data()
{
    QTest::addColumn<int>("mmc");

    QTest::newRow("709") << 709;
    QTest::newRow("720") << 720;
    QTest::newRow("7132") << 7132;
}

// The family's procedures called with the number leave the shown sheet and
// the file as they were, and it has no print or preview case.
void Mmc710NumberTextListsTest::numbersWithoutACaseDoNothing()
{
    QFETCH(int, mmc);
    Mmc710Sheet sheet(entry(713, 0, 0, "1", "KEEP", ""));
    sheet.show(713);
    sheet.type(2, 2, "TYPED");
    const QStringList shown = sheet.shown();
    const SheetFamily* family = sheet.registry.family(SheetFamilyId::Mmc710);
    QVERIFY(family);
    int tenant = 0;
    int group = 0;

    QVERIFY_RESULT(family->display(*sheet.context, mmc, tenant, group));
    QVERIFY_RESULT(family->save(*sheet.context, mmc, tenant, group));

    QCOMPARE(sheet.shown(), shown);
    QCOMPARE(sheet.stored(713), QStringList{"0|0|1|KEEP|"});
    QVERIFY(!sheet.registry.printFileCase(mmc));
    QVERIFY(!sheet.registry.previewCase(mmc));
}

VARNIK_TEST_MAIN(Mmc710NumberTextListsTest)

} // namespace mmc710_number_text_lists_test

#include "mmc710_number_text_lists_test.moc"
