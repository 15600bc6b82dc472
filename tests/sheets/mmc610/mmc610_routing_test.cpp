// The numbers of 610 to 699 that have no sheet (613, 617 to 699): they
// belong to the family, which shows, saves, prints and previews nothing for
// them; the print frame writes their title alone.

#include <QtTest>

#include "support/test_main.h"

#include "mmc610_fixture.h"
#include "sheet/sheet_registry.h"

namespace mmc610_routing_test {

using namespace mmc610test;

namespace {

// Tables of the numbers without a sheet, each with a record, beside one of
// 610's.
QString otherTables()
{
    // The table names are all digits, so the SQL has to quote them. Both tables are made for
    // either data row, and each holds a record so that a save that cleared or rewrote it would
    // show.
    return QStringLiteral("CREATE TABLE \"613\" (\"field_00\" SHORT);\n"
                          "INSERT INTO \"613\" VALUES (4);\n"
                          "CREATE TABLE \"650\" (\"field_00\" SHORT);\n"
                          "INSERT INTO \"650\" VALUES (5);\n") +
           recordRows(610, {"0, 0, 'KEEP', 1"});
}

} // namespace

class RoutingTest : public QObject
{
    Q_OBJECT

private slots:
    void routedToTheFamily_data();
    void routedToTheFamily();
    void numbersWithoutSheetDoNothing_data();
    void numbersWithoutSheetDoNothing();
};

void RoutingTest::routedToTheFamily_data()
{
    QTest::addColumn<int>("mmc");
    // 610 and 699 are the ends of the range; 613, 650 and 699 have no sheet yet must route like
    // 610 and 616.
    for (const int mmc : {610, 613, 616, 650, 699})
        QTest::newRow(qPrintable(QString::number(mmc))) << mmc;
}

void RoutingTest::routedToTheFamily()
{
    QFETCH(int, mmc);

    using Side = SheetFamilyRegistry::Side;
    QCOMPARE(SheetFamilyRegistry::familyOf(mmc, Side::Display), SheetFamilyId::Mmc610);
    QCOMPARE(SheetFamilyRegistry::familyOf(mmc, Side::Save), SheetFamilyId::Mmc610);
    QCOMPARE(SheetFamilyRegistry::printFileProcOf(mmc), PrintFileProcId::Mmc610);
    // The preview alone is looked up under the Mmc600 id; display, save and print file use Mmc610.
    QCOMPARE(SheetFamilyRegistry::previewProcOf(mmc), PreviewProcId::Mmc600);
}

void RoutingTest::numbersWithoutSheetDoNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("613") << 613;
    QTest::newRow("650") << 650;
}

void RoutingTest::numbersWithoutSheetDoNothing()
{
    QFETCH(int, mmc);

    Sheet sheet(otherTables());
    const SheetFamily* family = sheet.registry.family(SheetFamilyId::Mmc610);
    // A failed check leaves the test here, before the pointer is used below.
    QVERIFY(family);
    // No sheet is laid out for these numbers, so the grid is filled by hand; a display that
    // cleared or redrew it would lose the marked cell.
    sheet.grid().setRows(3);
    sheet.grid().setCols(2);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("as it was"));
    const QStringList before = dataRows(sheet.grid());
    // 610's records are compared too, so a save that fell through to that sheet's table is caught.
    const QStringList tables = sheet.stored(mmc) + sheet.stored(610);

    int number = mmc;
    int tenant = 0;
    int group = 0;
    // Called on the family itself, not through DrawSheetForm as showGroup does, so the result is
    // the family's own.
    QVERIFY_RESULT(family->display(*sheet.context, number, tenant, group));
    QCOMPARE(dataRows(sheet.grid()), before);
    QVERIFY_RESULT(family->save(*sheet.context, number, tenant, group));
    QCOMPARE(sheet.stored(mmc) + sheet.stored(610), tables);

    // The two empty strings also end the printed sections of numbers that have a sheet.
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
    QCOMPARE(previewedLines(sheet, mmc), QStringList());
}

VARNIK_TEST_MAIN(RoutingTest)

} // namespace mmc610_routing_test

#include "mmc610_routing_test.moc"
