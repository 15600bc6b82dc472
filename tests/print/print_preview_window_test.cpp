// The print preview and its range selection on screen: the document at
// 98 %, Select Range with two pages, a Print of the same sheet that only
// shows the window again and one of another sheet that reloads it, and the
// moves of the range selection's lists.

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "print/print_preview_window.h"
#include "print/select_range_dialog.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"

namespace print_preview_window_test {

namespace {

// A station sheet of `stations` rows: port in column 0, station in column 1.
void fillStations(SheetForm& form, int mmc, int stations)
{
    form.txtMmc = QString::number(mmc);
    form.caption = QStringLiteral("Sheet %1").arg(mmc);
    form.cboTenant.setEnabled(false);
    Grid& grid = form.grdForm;
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(stations + 1);
    grid.setCols(2);
    for (int row = 1; row <= stations; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, QString::number(200 + row));
    }
}

} // namespace

class PrintPreviewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensAtItsZoomAndOffersSelectRange();
    void printOfTheSameSheetOnlyShowsItAgain();
    void selectRangeRebuildsTheDocument();
    void rangeDialogMovesWithButtonsAndDoubleClicks();

private:
    AppState m_state;
    dao::Database m_noDatabase;
    std::unique_ptr<SheetInfoCache> m_info;
    SheetFamilyRegistry m_registry;
    FakeShellUi m_ui;
};

void PrintPreviewWindowTest::init()
{
    m_info = std::make_unique<SheetInfoCache>(m_noDatabase);
    m_registry = SheetFamilyRegistry();
    // One line per shown row of the copy: its station number.
    m_registry.registerPreview(PreviewProcId::Mmc100, 100, 109,
                               [](PreviewContext& context, int) -> Result<void> {
                                   const Grid& grid = context.grdPrint;
                                   for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
                                       if (grid.RowHeight(row) != 0)
                                           context.doc.addParagraph(grid.TextMatrix(row, 1));
                                   return {};
                               });
}

void PrintPreviewWindowTest::opensAtItsZoomAndOffersSelectRange()
{
    SheetForm small;
    fillStations(small, 100, 3);
    SheetForm large;
    fillStations(large, 101, 300);
    PrintPreviewWindow window(m_state, m_ui, *m_info, m_registry);
    window.showFor(small);
    QVERIFY(window.isVisible());
    QCOMPARE(window.previewWidget()->view()->zoom(), 98.0);
    QVERIFY(!window.selectRangeAction()->isEnabled());
    QVERIFY(m_ui.table.isOpen(PrintPreview::kDialogIndex));
    // It shows the open file's sheet: it closes with the file.
    QVERIFY(m_ui.table.isOnFile(&window));
    window.showFor(large);
    QVERIFY(window.model().document().pageCount() > 1);
    QVERIFY(window.selectRangeAction()->isEnabled());
    m_ui.table.closeFileWindows();
    QVERIFY(!window.isVisible());
    QVERIFY(!m_ui.table.isOpen(PrintPreview::kDialogIndex));
    QVERIFY(!m_ui.table.isOnFile(&window));
}

void PrintPreviewWindowTest::printOfTheSameSheetOnlyShowsItAgain()
{
    SheetForm sheet;
    fillStations(sheet, 100, 3);
    PrintPreviewWindow window(m_state, m_ui, *m_info, m_registry);
    window.showFor(sheet);
    QCOMPARE(window.model().document().lines(), (QStringList{"201", "202", "203"}));
    sheet.grdForm.setTextMatrix(1, 1, QStringLiteral("299"));
    window.showFor(sheet); // the same sheet: shown again as it was
    QCOMPARE(window.model().document().lines().first(), QStringLiteral("201"));
    SheetForm other;
    fillStations(other, 102, 2);
    window.showFor(other); // another sheet: loaded for it
    QCOMPARE(window.model().document().header(), QStringLiteral("Sheet 102"));
    QCOMPARE(window.model().document().lines(), (QStringList{"201", "202"}));
    window.close();
    window.showFor(sheet); // closed: the next Print loads afresh
    QCOMPARE(window.model().document().lines().first(), QStringLiteral("299"));
}

void PrintPreviewWindowTest::selectRangeRebuildsTheDocument()
{
    SheetForm sheet;
    fillStations(sheet, 100, 300);
    PrintPreviewWindow window(m_state, m_ui, *m_info, m_registry);
    window.runSelectRange = [](SelectRange& range) {
        range.add({1, 3}); // stations 202 and 204
        return true;
    };
    window.showFor(sheet);
    window.selectRangeAction()->trigger();
    QCOMPARE(window.model().document().lines(), (QStringList{"202", "204"}));
    QCOMPARE(window.model().grdPrint().RowHeight(2), SelectRange::kRowHeight);
    QVERIFY(window.selectRangeAction()->isEnabled()); // stays on one page
}

void PrintPreviewWindowTest::rangeDialogMovesWithButtonsAndDoubleClicks()
{
    SheetForm sheet;
    fillStations(sheet, 100, 3);
    SelectRange range(100, sheet.grdForm);
    SelectRangeDialog dialog(m_state, m_ui, range);
    QVERIFY(m_ui.table.isOpen(SelectRange::kDialogIndex));
    QCOMPARE(dialog.candidates()->count(), 3);
    emit dialog.candidates()->itemDoubleClicked(dialog.candidates()->item(1));
    QCOMPARE(range.chosen(), QStringList{}); // nothing selected: nothing moved
    dialog.candidates()->item(1)->setSelected(true);
    emit dialog.candidates()->itemDoubleClicked(dialog.candidates()->item(1));
    QCOMPARE(range.chosen(), QStringList{"202"});
    QCOMPARE(dialog.chosen()->count(), 1);
    QCOMPARE(dialog.candidates()->count(), 2);
}

VARNIK_TEST_MAIN(PrintPreviewWindowTest)
} // namespace print_preview_window_test
#include "print_preview_window_test.moc"
