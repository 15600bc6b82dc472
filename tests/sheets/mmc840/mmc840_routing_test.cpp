// What the family does with the numbers it has no case for yet: 842 to 844
// show and save nothing, and 842, 847 and 849 preview as a document of
// header and footer alone.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"
#include "print/print_preview.h"
#include "sheet/editable_cells.h"
#include "sheet/sheet_registry.h"

namespace mmc840_routing_test {

using mmc840test::ipStations;
using mmc840test::Mmc840Sheet;

// Every test opens the 840 sheet from the fixture first and then puts another number through the
// family, the preview or the cell editing rules. The `_data` slots supply rows to the slot of the
// same name; QFETCH reads a column by its name, so the names must match.
class Mmc840RoutingTest : public QObject
{
    Q_OBJECT

private slots:
    void numbersWithoutCase_data();
    void numbersWithoutCase();
    void previewWithoutCase_data();
    void previewWithoutCase();
    void valueColumnsEditable_data();
    void valueColumnsEditable();
};

void Mmc840RoutingTest::numbersWithoutCase_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("842") << 842;
    QTest::newRow("843") << 843;
    QTest::newRow("844") << 844;
}

void Mmc840RoutingTest::numbersWithoutCase()
{
    QFETCH(int, mmc);

    // The 840 sheet's grid and table stand in for whatever is open.
    Mmc840Sheet sheet(ipStations() + mmc840test::recordOf(840, 41, 10, {{1, "1"}}));
    // The grid and table are filled before the calls under test. Over an empty grid, a display
    // that wiped the cells would go unnoticed.
    sheet.show(840);
    const QStringList shown = dataRows(sheet.grid());
    const QStringList stored = sheet.stored(840);
    const SheetFamily* family = sheet.registry.family(SheetFamilyId::Mmc840);
    QVERIFY(family);
    // The calls get copies, so `mmc` still holds the row's number for the last check, whatever
    // becomes of `number`.
    int number = mmc;
    int tenant = 0;
    int group = 0;
    // Both calls must succeed: a number without a case is no error, it just leaves grid and table
    // alone.
    QVERIFY_RESULT(family->display(*sheet.context, number, tenant, group));
    QVERIFY_RESULT(family->save(*sheet.context, number, tenant, group));
    QCOMPARE(dataRows(sheet.grid()), shown);
    QCOMPARE(sheet.stored(840), stored);
    QVERIFY(!sheet.registry.printFileCase(mmc));
}

void Mmc840RoutingTest::previewWithoutCase_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("842") << 842;
    QTest::newRow("847") << 847;
    QTest::newRow("849") << 849;
}

void Mmc840RoutingTest::previewWithoutCase()
{
    QFETCH(int, mmc);

    Mmc840Sheet sheet(ipStations());
    sheet.show(840);
    sheet.form.txtMmc = QString::number(mmc);
    sheet.form.caption = QStringLiteral("%1 Sheet").arg(mmc);
    PrintPreview preview(sheet.state, *sheet.info, sheet.registry);
    // A fixed day keeps the footer constant: 2026-12-14 prints as 14-Dec-26.
    preview.today = [] {
        return QDate(2026, 12, 14);
    };
    QVERIFY_RESULT(preview.load(sheet.form));
    QVERIFY(preview.document().header().startsWith(QStringLiteral("%1 Sheet").arg(mmc)));
    QCOMPARE(preview.document().footer(), QStringLiteral("14-Dec-26|| Page %d "));
    QCOMPARE(preview.document().lines(), QStringList());
    // 840 itself has its lines.
    sheet.form.txtMmc = QStringLiteral("840");
    // Grid and record are the same as before and the number alone has changed, so the empty
    // document above came from the number and not from a lack of data.
    QVERIFY_RESULT(preview.load(sheet.form));
    QCOMPARE(preview.document().lines().size(), 3 * 7);
}

void Mmc840RoutingTest::valueColumnsEditable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("fixed"); // columns the sheet keeps

    QTest::newRow("840 to 2.05") << 840 << 205 << QList<int>{0, 1};
    // Version 206 stands for 2.06; from there on columns 12 and 13 are kept by the sheet besides 0
    // and 1.
    QTest::newRow("840 from 2.06") << 840 << 206 << QList<int>{0, 1, 12, 13};
    QTest::newRow("846") << 846 << 206 << QList<int>{0, 1};
}

void Mmc840RoutingTest::valueColumnsEditable()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QList<int>, fixed);

    // The word columns take their pick lists' words as the others take text.
    Mmc840Sheet sheet(ipStations(), version);
    sheet.show(mmc);
    for (int col = 0; col < sheet.grid().Cols(); ++col) {
        // The editing mode belongs to the whole grid, not to a cell, so it has to be read right
        // after the call for its column.
        SetEditableOfCell(*sheet.context, mmc, 1, col);
        const GridEditable expected =
            fixed.contains(col) ? GridEditable::None : GridEditable::KbdMouse;
        QVERIFY2(sheet.grid().Editable() == expected,
                 qPrintable(QStringLiteral("column %1").arg(col)));
    }
}

VARNIK_TEST_MAIN(Mmc840RoutingTest)

} // namespace mmc840_routing_test

#include "mmc840_routing_test.moc"
