// Which procedures serve the numbers of 850 and above and the numbers no
// other family takes, and what the family does with a number it has no
// case for: the layout alone, no save, only the print frame's lines, and a
// preview of header and footer.

#include <QtTest>

#include "support/test_main.h"

#include "mmc850_fixture.h"
#include "print/print_preview.h"
#include "sheet/sheet_registry.h"

namespace mmc850_routing_test {

namespace m850 = mmc850test;

namespace {

using Family850 = SheetFamilyId;
using PrintProc850 = PrintFileProcId;
using PreviewProc850 = PreviewProcId;

} // namespace

// The routing test asks static registry functions and needs no sheet. The other tests each build a
// fresh m850::Sheet, so no stored record or shown message carries over from one data row to the
// next. Each _data slot fills the columns that the slot of the same name reads back with QFETCH,
// by column name and type. Q_OBJECT in a .cpp file is why the moc output is included at the end.
class Mmc850RoutingTest : public QObject
{
    Q_OBJECT

private slots:
    void routes_data();
    void routes();
    void numbersWithoutCase_data();
    void numbersWithoutCase();
    void saveOf1082();
    void printSections_data();
    void printSections();
    void previewOf8511();
};

// One row per sheet number with the answers expected for it. The four can differ: 3041 is shown
// and saved by Mmc300, printed to file by Mmc900 and previewed by Mmc300.
void Mmc850RoutingTest::routes_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<Family850>("display");
    QTest::addColumn<Family850>("save");
    QTest::addColumn<PrintProc850>("print");
    QTest::addColumn<PreviewProc850>("preview");

    using F = Family850;
    using P = PrintProc850;
    using V = PreviewProc850;
    // Display and save have the same type, so swapping them in a row still compiles; print and
    // preview have types of their own, and a slip there does not.
    struct Row
    {
        int mmc;
        F display;
        F save;
        P print;
        V preview;
    };
    // Every number below 100 belongs to all four "other" sets.
    const Row rows[] = {
        {0, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {99, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {850, F::Mmc850, F::Mmc850, P::Mmc850, V::Mmc850},
        {855, F::Mmc850, F::Mmc850, P::Mmc850, V::Mmc850},
        {899, F::Mmc850, F::Mmc850, P::Mmc850, V::Mmc850},
        {8511, F::Mmc850, F::Mmc850, P::Mmc850, V::Mmc850},
        {900, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {902, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {990, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {999, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {1020, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {1023, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        {9999, F::Mmc900, F::Mmc900, P::Mmc900, V::Mmc850},
        // Shown by the 100 family, saved and printed by the 900 one.
        {1081, F::Mmc100, F::Mmc900, P::Mmc900, V::Mmc850},
        {1082, F::Mmc100, F::Mmc900, P::Mmc900, V::Mmc850},
        // Shown by their family, printed to the file by the 900 procedure.
        {3041, F::Mmc300, F::Mmc300, P::Mmc900, V::Mmc300},
        {3121, F::Mmc310, F::Mmc310, P::Mmc900, V::Mmc850},
        {3141, F::Mmc310, F::Mmc310, P::Mmc900, V::Mmc850},
        {4331, F::Mmc430, F::Mmc430, P::Mmc900, V::Mmc850},
        {7511, F::Mmc750, F::Mmc750, P::Mmc900, V::Mmc850},
        {7531, F::Mmc750, F::Mmc750, P::Mmc900, V::Mmc850},
        {8370, F::Mmc830, F::Mmc830, P::Mmc900, V::Mmc850},
        {8375, F::Mmc830, F::Mmc830, P::Mmc900, V::Mmc850},
        {8450, F::Mmc840, F::Mmc840, P::Mmc900, V::Mmc850},
        {8451, F::Mmc840, F::Mmc840, P::Mmc900, V::Mmc850},
        // Families' own sub-sheets stay theirs everywhere.
        {1021, F::Mmc100, F::Mmc100, P::Mmc100, V::Mmc100},
        {2101, F::Mmc210, F::Mmc210, P::Mmc210, V::Mmc200},
        {7261, F::Mmc720, F::Mmc720, P::Mmc720, V::Mmc720},
        {8071, F::Mmc800, F::Mmc800, P::Mmc800, V::Mmc800},
        {8361, F::Mmc830, F::Mmc830, P::Mmc8311, V::Mmc830},
        {8480, F::Mmc840, F::Mmc840, P::Mmc840, V::Mmc830},
        {849, F::Mmc840, F::Mmc840, P::Mmc840, V::Mmc830},
    };
    // The number itself names the row, so a failure tells which sheet is routed wrongly. The
    // temporary string behind qPrintable lives until the end of the whole statement.
    for (const Row& row : rows)
        QTest::newRow(qPrintable(QString::number(row.mmc)))
            << row.mmc << row.display << row.save << row.print << row.preview;
}

void Mmc850RoutingTest::routes()
{
    QFETCH(int, mmc);
    QFETCH(Family850, display);
    QFETCH(Family850, save);
    QFETCH(PrintProc850, print);
    QFETCH(PreviewProc850, preview);

    using Side = SheetFamilyRegistry::Side;
    // One function answers for both sides, and Side is what tells them apart: 1081 must give
    // Mmc100 for Display but Mmc900 for Save.
    QCOMPARE(SheetFamilyRegistry::familyOf(mmc, Side::Display), display);
    QCOMPARE(SheetFamilyRegistry::familyOf(mmc, Side::Save), save);
    QCOMPARE(SheetFamilyRegistry::printFileProcOf(mmc), print);
    QCOMPARE(SheetFamilyRegistry::previewProcOf(mmc), preview);
}

// The expected rows follow from the fixture's layouts. For 855, two columns and three rows,
// captions A and B fill the header, C and D go to column 0 of the data rows, and column 1 stays
// blank, hence "C|" and "D|".
void Mmc850RoutingTest::numbersWithoutCase_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("855") << 855 << QStringList{"C|", "D|"} << none;
    // The layout of 861 has a single row and that one is fixed, so no data row is left and the "no
    // data" message comes up.
    QTest::newRow("861: no data row")
        << 861 << QStringList() << QStringList{"There is no data for this selection."};
    QTest::newRow("899") << 899 << QStringList{"I|"} << none;
}

void Mmc850RoutingTest::numbersWithoutCase()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, messages);

    // Whatever number is shown, the record goes into table 899. For 899 itself the stored 4 must
    // not reach the grid, whose only data row stays "I|".
    m850::Sheet sheet(QStringLiteral("INSERT INTO \"899\" (field_00) VALUES (4);\n"));
    sheet.show(mmc);
    QCOMPARE(dataRows(sheet.grid()), shown);
    QCOMPARE(sheet.ui.scripted.shown, messages);
    // The print button follows the message: disabled for 861, enabled for the two sheets that have
    // data rows.
    QCOMPARE(sheet.form.buttonEnabled(SheetForm::kPrintButton), messages.isEmpty());

    // A save with nothing to do still has to report success, even for 861 without a data row.
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(899).size(), 1);
    // Only the first two fields are compared: the inserted 4 and the Null beside it.
    QCOMPARE(sheet.stored(899).first().section(u'|', 0, 1), QStringLiteral("4|<null>"));
}

void Mmc850RoutingTest::saveOf1082()
{
    // Table 1081 is the one watched while sheet 1082 is saved. The snapshot before the save spares
    // the test from spelling out a record of default values.
    m850::Sheet sheet(QStringLiteral("INSERT INTO \"1081\" DEFAULT VALUES;\n"));
    const QStringList before = sheet.stored(1081);
    QVERIFY_RESULT(sheet.save(1082));
    QCOMPARE(sheet.stored(1081), before);
}

void Mmc850RoutingTest::printSections_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("withRecords");
    QTest::addColumn<QStringList>("section");

    // One number printed by the 850 procedure and three by the 900 one, each with and without
    // records, all expected to give the same lines.
    for (const int mmc : {8511, 990, 1081, 3041}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 with records").arg(mmc)))
            << mmc << true << QStringList{"[ TITLE ]", "", ""};
        // Both sections are three lines long: without records the message stands where the first
        // blank line was.
        QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(mmc)))
            << mmc << false << QStringList{"[ TITLE ]", "There is no data for this selection.", ""};
    }
}

void Mmc850RoutingTest::printSections()
{
    QFETCH(int, mmc);
    QFETCH(bool, withRecords);
    QFETCH(QStringList, section);

    // arg() replaces every %1 at once, so both inserts go to the table of the number under test.
    // Two records still print no line of their own.
    m850::Sheet sheet(withRecords ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES;\n"
                                                   "INSERT INTO \"%1\" DEFAULT VALUES;\n")
                                        .arg(mmc)
                                  : QString());
    QCOMPARE(printedSection(sheet, mmc), section);
}

void Mmc850RoutingTest::previewOf8511()
{
    m850::Sheet sheet;
    sheet.show(8511);
    // Number and caption are set by hand on the form; the header checked below has to start with
    // this caption.
    sheet.form.txtMmc = QStringLiteral("8511");
    sheet.form.caption = QStringLiteral("8511 Two-Row Choice");
    PrintPreview preview(sheet.state, *sheet.info, sheet.registry);
    // The clock is replaced before load() so that the footer's date, 14-Dec-26, does not depend on
    // the day the test runs.
    preview.today = [] {
        return QDate(2026, 12, 14);
    };
    QVERIFY_RESULT(preview.load(sheet.form));
    // The frame's header (the tenant part is the frame's own business).
    QVERIFY(preview.document().header().startsWith(QStringLiteral("8511 Two-Row Choice")));
    // The page number is still the placeholder %d in the document's footer.
    QCOMPARE(preview.document().footer(), QStringLiteral("14-Dec-26|| Page %d "));
    QCOMPARE(preview.document().lines(), QStringList());
    // Even with no lines the document counts one page, which carries the header and footer.
    QCOMPARE(preview.document().pageCount(), 1);
}

VARNIK_TEST_MAIN(Mmc850RoutingTest)
} // namespace mmc850_routing_test
#include "mmc850_routing_test.moc"
