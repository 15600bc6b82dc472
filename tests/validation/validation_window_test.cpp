/*
 * Checks how a sheet window treats values entered into a range-checked column, both typed and
 * pasted. Each test builds its own sheet through a shared fixture, drives the grid or the window's
 * commands, then compares the cell texts, the edit state flags and the messages shown. The
 * data-driven typing test covers one cell at a time, while the paste test follows one refused
 * value through a five-row block.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_window.h"
#include "sheet/validation/validation_frame.h"
#include "sheet/window_harness.h"

namespace validation_window_test {

namespace {

using Side = SheetFamilyRegistry::Side;

// Sheet 103 (none of whose cells may be blanked) with 5 data rows whose
// column 2 takes 1 to 100, checked by the program's after-edit check.
struct RangeSheet
{
    WindowHarness h;
    SheetWindow* window = nullptr;

    RangeSheet()
        : h(layoutRow(103, 6, 4) +
            QStringLiteral("INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                           "\"param_2\") VALUES (103, 0, '002', '00010100');\n"))
    {
        installAfterEditValidation(h.services);
        h.registerFamily(SheetFamilyRegistry::familyOf(103, Side::Display));
        h.setList({mmcItem(103)});
        window = h.open(0);
        // Both results are dropped so that the exact message comparisons in the tests concern only
        // what happens after the window is open.
        h.take();
        h.messages();
    }

    Grid& grid() { return window->form().grdForm; }
    SheetEditState& edit() { return window->edit(); }

    QStringList column(int col)
    {
        QStringList texts;
        // Starts below the fixed rows, so index 0 of the result is the first data row.
        for (int r = grid().FixedRows(); r < grid().Rows(); ++r)
            texts << grid().TextMatrix(r, col);
        return texts;
    }
};

// The bounds written here must agree with the range set up in RangeSheet, since the tests compare
// the whole message.
const QString kRangeMessage = text(2025) + " 1 " + text(2026) + " 100" + text(2027);

} // namespace

class ValidationWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void typedValue_data();
    void typedValue();
    void pasteStopsAtRefusedValue();
};

void ValidationWindowTest::typedValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("inside the range") << "100"
                                      << "100" << true << QStringList{};
    QTest::newRow("outside the range") << "150"
                                       << "r2c2" << false << QStringList{kRangeMessage};
    // A blank differs from a refused number: the old text stays and no message appears, yet the
    // sheet still counts as changed.
    QTest::newRow("blanked") << ""
                             << "r2c2" << true << QStringList{};
}

void ValidationWindowTest::typedValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, changed);
    QFETCH(QStringList, shown);
    RangeSheet sheet;
    typeInto(sheet.grid(), 2, 2, typed);
    QCOMPARE(sheet.grid().TextMatrix(2, 2), cell);
    QCOMPARE(sheet.edit().gSheetChanged, changed);
    QCOMPARE(sheet.h.messages(), shown);
    // A title is expected only when a message is, so silent cases also prove that no titled box
    // was recorded.
    QCOMPARE(sheet.h.ui.scripted.titles, shown.isEmpty() ? QStringList() : QStringList{text(2028)});
}

void ValidationWindowTest::pasteStopsAtRefusedValue()
{
    RangeSheet sheet;
    const QStringList copied{"20", "", "150", "30", "40"};
    // Grid rows start at 1 and the list at 0, so "150" lands in row 3.
    for (int r = 1; r <= copied.size(); ++r)
        sheet.grid().setTextMatrix(r, 1, copied.at(r - 1));
    sheet.grid().Select(1, 1, 5, 1);
    sheet.window->ExcutetbrChildFunction(SheetWindow::Command::Copy);
    // Paste works on the current selection, so the target must be selected after Copy has run on
    // column 1.
    sheet.grid().Select(1, 2, 5, 2);
    sheet.window->ExcutetbrChildFunction(SheetWindow::Command::Paste);
    // The blanked cell silently keeps its text and the paste goes on; the
    // value out of range keeps its old text and ends the paste.
    QCOMPARE(sheet.column(2), (QStringList{"20", "r2c2", "r3c2", "r4c2", "r5c2"}));
    QCOMPARE(sheet.h.messages(), QStringList{kRangeMessage});
    QVERIFY(!sheet.edit().gEditValid);
}

VARNIK_TEST_GUILESS_MAIN(ValidationWindowTest)
} // namespace validation_window_test
#include "validation_window_test.moc"
