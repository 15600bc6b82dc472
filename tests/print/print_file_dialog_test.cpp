// The print-to-file dialog on screen: ticks made with the mouse reach the
// list and outlive a change of hundred; All ticks what no hundred shows.

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid_view.h"
#include "print/print_file_dialog.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/program_databases.h"
#include "support/config_file_fixture.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace print_file_dialog_test {

// Drives a real dialog window with clicks and combo-box changes, then reads the outcome from both
// the grid cell on screen and the form that keeps the ticks. The databases, the identity and the
// work file must be in place before the dialog is built on them, and the window must be exposed
// before clicks go to cell coordinates. Each step starts from the ticks the step before it left.
class PrintFileDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksWithTheMouse();
};

void PrintFileDialogTest::ticksWithTheMouse()
{
    QTemporaryDir dir;
    qputenv("VARNIK_DATA_DIR", dir.path().toUtf8());
    AppState state;
    QVERIFY_RESULT(openProgramDatabases(state));
    setIdentity(state, 1, 1);
    openConfigFileAsWorkDb(state, dir.filePath(QStringLiteral("site.wtq")));
    SheetInfoCache info(state.gSheetInfoDb);
    SheetFamilyRegistry registry;
    FakeShellUi ui;
    PrintFileDialog dialog(state, ui, info, registry);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(ui.table.isOpen(PrintFileForm::kDialogIndex));
    QCOMPARE(dialog.hundreds()->currentText(), QStringLiteral("100"));
    QVERIFY(dialog.grid().Rows() > 2);
    QCOMPARE(dialog.grid().cellCheck(1, 2), GridCheck::Unchecked);

    // A click on the tick of the first row.
    const QRect tick = dialog.gridView()->cellRect(1, 2);
    // An empty rectangle has no usable centre, so the click below would miss the cell and fail for
    // the wrong reason.
    QVERIFY(!tick.isEmpty());
    QTest::mouseClick(dialog.gridView()->viewport(), Qt::LeftButton, {}, tick.center());
    QCOMPARE(dialog.grid().cellCheck(1, 2), GridCheck::Checked);
    QCOMPARE(dialog.form().tickedCount(), 1);
    // A click on the title ticks nothing.
    QTest::mouseClick(dialog.gridView()->viewport(), Qt::LeftButton, {},
                      dialog.gridView()->cellRect(2, 1).center());
    QCOMPARE(dialog.form().tickedCount(), 1);

    // Index 0 is the hundred shown at the start, so this leaves 100 and comes back to it.
    dialog.hundreds()->setCurrentIndex(1);
    dialog.hundreds()->setCurrentIndex(0);
    QCOMPARE(dialog.grid().cellCheck(1, 2), GridCheck::Checked);

    dialog.allBox()->click();
    // The count is held against the whole list, not the rows of the hundred on screen.
    QCOMPARE(dialog.form().tickedCount(), int(dialog.form().list().size()));
    dialog.allBox()->click();
    QCOMPARE(dialog.form().tickedCount(), 0);
    QCOMPARE(dialog.grid().cellCheck(1, 2), GridCheck::Unchecked);
}

VARNIK_TEST_MAIN(PrintFileDialogTest)
} // namespace print_file_dialog_test
#include "print_file_dialog_test.moc"
