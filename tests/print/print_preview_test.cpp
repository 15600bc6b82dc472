// The print preview's model: the grid copy it makes at its load (the second
// grid of 807 and 8071 shown as their second group), the header and footer
// of its document, Select Range, and rebuilds from what was taken at load.

#include <QtTest>

#include "support/test_main.h"

#include "print/print_preview.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"

namespace print_preview_test {

namespace {

// A sheet window's form with a main grid of three data rows (the second
// hidden) and a second grid of its own.
void fillSheet(SheetForm& form, int mmc, bool tenantShown)
{
    form.txtMmc = QString::number(mmc);
    form.caption = QStringLiteral("Sheet %1").arg(mmc);
    form.lblTenant.caption = QStringLiteral(" Tenant ");
    form.cboTenant.AddItem(QStringLiteral("1"));
    form.cboTenant.AddItem(QStringLiteral("2"));
    form.cboTenant.setListIndex(1);
    form.cboTenant.setEnabled(tenantShown);
    form.cboGroup.AddItem(QStringLiteral("first"));
    form.cboGroup.AddItem(QStringLiteral("second"));
    form.cboGroup.setListIndex(0);
    for (Grid* grid : {&form.grdForm, &form.grdToll}) {
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setRows(4);
        grid->setCols(2);
    }
    for (int row = 0; row < 4; ++row) {
        form.grdForm.setTextMatrix(row, 1, QStringLiteral("main %1").arg(row));
        form.grdToll.setTextMatrix(row, 1, QStringLiteral("second %1").arg(row));
    }
    form.grdForm.setRowHeight(2, 0);
    form.grdForm.setColWidth(1, 1234);
}

} // namespace

class PrintPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headerAndFooter_data();
    void headerAndFooter();
    void theGridItCopies_data();
    void theGridItCopies();
    void copyKeepsMoreFixedRowsAndColumnsThanANewGridHas();
    void selectRangeOnceThereAreTwoPages();
    void rebuildsFromTheSheetTakenAtLoad();

private:
    /// A preview method for `mmc` that writes the copied texts of the rows
    /// not hidden, and `extraLines` empty lines.
    void registerMethod(int mmc, int extraLines = 0);

    AppState m_state;
    std::unique_ptr<SheetInfoCache> m_info;
    SheetFamilyRegistry m_registry;
    dao::Database m_noDatabase;
};

void PrintPreviewTest::init()
{
    m_state = AppState();
    m_info = std::make_unique<SheetInfoCache>(m_noDatabase);
    m_registry = SheetFamilyRegistry();
}

void PrintPreviewTest::registerMethod(int mmc, int extraLines)
{
    m_registry.registerPreview(SheetFamilyRegistry::previewProcOf(mmc), mmc, mmc,
                               [extraLines](PreviewContext& context, int) -> Result<void> {
                                   const Grid& grid = context.grdPrint;
                                   for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
                                       if (grid.RowHeight(row) != 0)
                                           context.doc.addParagraph(grid.TextMatrix(row, 1));
                                   for (int i = 0; i < extraLines; ++i)
                                       context.doc.addParagraph(QString());
                                   return {};
                               });
}

void PrintPreviewTest::headerAndFooter_data()
{
    QTest::addColumn<bool>("tenantShown");
    QTest::addColumn<QString>("header");
    QTest::newRow("with the tenant selector") << true << "Sheet 101|| Tenant2";
    QTest::newRow("without it") << false << "Sheet 101";
}

void PrintPreviewTest::headerAndFooter()
{
    QFETCH(bool, tenantShown);
    QFETCH(QString, header);
    SheetForm form;
    fillSheet(form, 101, tenantShown);
    PrintPreview preview(m_state, *m_info, m_registry);
    preview.today = [] {
        return QDate(2024, 3, 5);
    };
    QVERIFY(preview.load(form).ok());
    QCOMPARE(preview.document().header(), header);
    QCOMPARE(preview.document().footer(), QStringLiteral("05-Mar-24|| Page %d "));
    // No case for 101: header and footer on one empty page.
    QCOMPARE(preview.document().pageCount(), 1);
    QCOMPARE(preview.document().pageFooter(0).right, QStringLiteral(" Page 1 "));
}

void PrintPreviewTest::theGridItCopies_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("lines");
    const QStringList main{"main 1", "main 3"};
    const QStringList second{"second 1", "second 2", "second 3"};
    QTest::newRow("807, first group") << 807 << 0 << main;
    QTest::newRow("807, second group") << 807 << 1 << second;
    QTest::newRow("8071, second group") << 8071 << 1 << second;
    QTest::newRow("another sheet, second group") << 615 << 1 << main;
}

void PrintPreviewTest::theGridItCopies()
{
    QFETCH(int, mmc);
    QFETCH(int, group);
    QFETCH(QStringList, lines);
    SheetForm form;
    fillSheet(form, mmc, false);
    form.cboGroup.setListIndex(group);
    registerMethod(mmc);
    PrintPreview preview(m_state, *m_info, m_registry);
    QVERIFY(preview.load(form).ok());
    QCOMPARE(preview.document().lines(), lines);
    // A hidden row keeps its height of 0; widths come along.
    if (lines == QStringList{"main 1", "main 3"}) {
        QCOMPARE(preview.grdPrint().RowHeight(2), 0);
        QCOMPARE(preview.grdPrint().ColWidth(1), 1234);
    }
}

void PrintPreviewTest::copyKeepsMoreFixedRowsAndColumnsThanANewGridHas()
{
    Grid sheet;
    sheet.setRows(10);
    sheet.setCols(25);
    sheet.setFixedRows(3);
    sheet.setFixedCols(3);
    Grid copy;
    copyForPrint(sheet, copy);
    QCOMPARE(copy.FixedRows(), 3);
    QCOMPARE(copy.FixedCols(), 3);
    QCOMPARE(copy.Rows(), 10);
    QCOMPARE(copy.Cols(), 25);
}

void PrintPreviewTest::selectRangeOnceThereAreTwoPages()
{
    SheetForm form;
    fillSheet(form, 101, false);
    registerMethod(101, 200);
    PrintPreview preview(m_state, *m_info, m_registry);
    QVERIFY(preview.load(form).ok());
    QVERIFY(preview.document().pageCount() > 1);
    QVERIFY(preview.selectRangeEnabled());
    // Every row left out: a rebuild on one page keeps Select Range.
    m_registry = SheetFamilyRegistry();
    QVERIFY(preview.PrintForEachMMC().ok());
    QCOMPARE(preview.document().pageCount(), 1);
    QVERIFY(preview.selectRangeEnabled());

    PrintPreview shortOne(m_state, *m_info, m_registry);
    QVERIFY(shortOne.load(form).ok());
    QVERIFY(!shortOne.selectRangeEnabled());
}

void PrintPreviewTest::rebuildsFromTheSheetTakenAtLoad()
{
    SheetForm form;
    fillSheet(form, 807, true);
    form.cboGroup.setListIndex(1);
    registerMethod(807);
    registerMethod(101);
    PrintPreview preview(m_state, *m_info, m_registry);
    QVERIFY(preview.load(form).ok());
    // The user works on in another sheet meanwhile.
    SheetForm other;
    fillSheet(other, 101, false);
    form = SheetForm();
    fillSheet(form, 101, false);
    preview.grdPrint().setRowHeight(1, 0); // the range selection left row 1 out
    QVERIFY(preview.PrintForEachMMC().ok());
    QCOMPARE(preview.document().header(), QStringLiteral("Sheet 807|| Tenant2"));
    QCOMPARE(preview.document().lines(), (QStringList{"second 2", "second 3"}));
}

VARNIK_TEST_MAIN(PrintPreviewTest)
} // namespace print_preview_test
#include "print_preview_test.moc"
