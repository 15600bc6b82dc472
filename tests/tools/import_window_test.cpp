/*
 * Works the import dialog through its own widgets, over a temporary working file and a saved
 * workbook. One test reads a range into the file grid, types columns into the mapping grid and
 * checks what is refused or cleared; the other runs an import into its prompt and answers it, or
 * closes the dialog, from the promptShown hook. Both start from WindowFixture, which must store
 * the texts and the workbook path before it builds the window.
 */
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/test_main.h"

#include "import_scripts.h"
#include "platform/grid/grid_input.h"
#include "platform/grid/grid_view.h"
#include "platform/grid/grid_view_geometry.h"
#include "platform/settings/registry_store.h"
#include "shell/settings.h"
#include "support/shell_fakes.h"
#include "tools/import_form.h"
#include "tools/import_window.h"

namespace import_window_test {

namespace {

// The dialog over a working file, with the LibreOffice workbook stored as
// the last one read.
struct WindowFixture
{
    // The order of the members matters: store uses the directory in files, and window, handed
    // files.state, ui and store, is declared last so that it is destroyed before them.
    ImportFiles files{kPlan + kNames};
    RegistryStore store{files.dir.path()};
    FakeShellUi ui;
    std::unique_ptr<ImportWindow> window;

    WindowFixture()
    {
        files.state.gLangTexts.insert(ImportForm::kDone, 0, QStringLiteral("done, %1 stored"));
        files.state.gLangTexts.insert(ImportForm::kNotesHead, 0, QStringLiteral("not stored:"));
        store.SetRegistryValue(Settings::sectionKey(Settings::kFormDef),
                               QStringLiteral("IMPORT_FILE_PATH"),
                               QStringLiteral(VARNIK_SAVED_WORKBOOKS "/calc_names.xlsx"));
        // Built here rather than as an initialised member, since the test expects the stored
        // workbook's two sheets to be listed as soon as the window exists.
        window = std::make_unique<ImportWindow>(files.state, ui, store);
    }

    // Types into a column cell of the mapping grid as the user would.
    void typeColumn(int fieldRow, const QString& keys)
    {
        GridInput input(window->fieldGrid());
        // Row 1 is the first field; column 1 takes the number of its workbook column, counted from
        // 1 within the range read.
        input.click(fieldRow, 1);
        input.typeText(keys);
        input.enter();
    }
};

} // namespace

class ImportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void importsTheRangeAndMapsColumns();
    void promptWaitsForItsAnswer_data();
    void promptWaitsForItsAnswer();
};

void ImportWindowTest::importsTheRangeAndMapsColumns()
{
    WindowFixture f;
    ImportWindow& w = *f.window;
    QCOMPARE(w.sheetList()->count(), 2);
    QVERIFY(w.importButton()->isEnabled());
    QVERIFY(!w.createButton()->isEnabled());
    QVERIFY(f.ui.dialogs().isOpen(8));

    w.sheetList()->setCurrentIndex(1);
    // The corners come in reverse order and partly in lower case, and still mean A2:B6.
    w.cell(0)->setText(QStringLiteral("b6"));
    w.cell(1)->setText(QStringLiteral("A2"));
    w.importButton()->click();
    QVERIFY(w.createButton()->isEnabled());
    Grid& file = w.fileGrid();
    // Five sheet rows under a heading row of column numbers, so grid row 4 is sheet row 5.
    QCOMPARE(file.Rows(), 6);
    QCOMPARE(file.Cols(), 2);
    QCOMPARE(file.TextMatrix(0, 1), QStringLiteral("2"));
    QCOMPARE(file.TextMatrix(1, 0), QStringLiteral("201"));
    QCOMPARE(file.TextMatrix(4, 1), QStringLiteral("Carol Christie"));
    // Each column shows its widest cell whole.
    for (int r = 0; r < file.Rows(); ++r)
        for (int c = 0; c < file.Cols(); ++c)
            QVERIFY2(w.fileView()->fontMetrics().horizontalAdvance(file.TextMatrix(r, c)) <
                         grid_geometry::toPixels(file.ColWidth(c), w.fileView()->logicalDpiX()),
                     qPrintable(file.TextMatrix(r, c)));

    // A column cell takes two digits; a letter is dropped.
    f.typeColumn(1, QStringLiteral("1x"));
    f.typeColumn(2, QStringLiteral("203"));
    QCOMPARE(w.fieldGrid().TextMatrix(1, 1), QStringLiteral("1"));
    QCOMPARE(w.fieldGrid().TextMatrix(2, 1), QStringLiteral("20"));
    // Column 20 of two: told, emptied, and the cell is current to type again.
    w.createButton()->click();
    QCOMPARE(f.ui.scripted.shown.size(), 1);
    QCOMPARE(w.fieldGrid().TextMatrix(2, 1), QString());
    QCOMPARE(w.fieldGrid().Row(), 2);
    QCOMPARE(w.fieldGrid().Col(), 1);

    // Another MMC clears what was typed; the tenant option follows it.
    w.mmcList()->setCurrentText(QStringLiteral("705"));
    QVERIFY(!w.tenantOption(0)->parentWidget()->isEnabled());
    QCOMPARE(w.fieldGrid().Rows(), 5);
    w.mmcList()->setCurrentText(QStringLiteral("104"));
    // Row 1 still held its 1 when the MMC changed, as just row 2 had been emptied, so the blank
    // found on the way back to 104 shows the clearing.
    QCOMPARE(w.fieldGrid().TextMatrix(1, 1), QString());
}

void ImportWindowTest::promptWaitsForItsAnswer_data()
{
    QTest::addColumn<bool>("close");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");

    // Alice is new and Carol replaces a blank name, both without a question; the record for port
    // 10 is added last, so it stands last. The 3 counts the cut name too.
    QTest::newRow("Yes writes and the import completes")
        << false << QStringList{"11|Robert", "12|Carol Chris", "10|Alice"}
        << QStringList{"done, 3 stored\r\n\r\nnot stored:\r\n4|A4||0203|skipped|no such "
                       "number\r\n5|B5||Carol Christie|stored in part|cut\r\n6|A6||701|"
                       "skipped|not this MMC"};
    QTest::newRow("closing the dialog undoes the import")
        << true << QStringList{"11|BOB", "12|  "} << QStringList();
}

void ImportWindowTest::promptWaitsForItsAnswer()
{
    QFETCH(bool, close);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    WindowFixture f;
    ImportWindow& w = *f.window;
    w.show();
    w.sheetList()->setCurrentIndex(1);
    w.cell(0)->setText(QStringLiteral("A2"));
    w.cell(1)->setText(QStringLiteral("B6"));
    w.importButton()->click();
    f.typeColumn(1, QStringLiteral("1"));
    f.typeColumn(2, QStringLiteral("2"));
    const QByteArray before = f.files.bytes();

    int prompts = 0;
    // The click on createButton returns when the import has ended, so the answer must be given
    // from inside this hook, set beforehand.
    w.promptShown = [&] {
        ++prompts;
        // Only the panel is usable while it waits.
        QVERIFY(w.promptPanel()->isVisible());
        QVERIFY(!w.createButton()->isEnabled());
        QVERIFY(!w.mmcList()->isEnabled());
        QVERIFY(w.yesButton()->isEnabled());
        QVERIFY(!w.allBox()->isChecked());
        if (close)
            w.reject();
        else
            w.yesButton()->click();
    };
    w.createButton()->click();

    QCOMPARE(prompts, 1);
    QVERIFY(!w.promptPanel()->isVisible());
    QCOMPARE(f.ui.scripted.shown, shown);
    QCOMPARE(tableRows(f.files.state.gWorkDb, QStringLiteral("104")), stored);
    QCOMPARE(w.isVisible(), !close);
    QCOMPARE(f.ui.dialogs().isOpen(8), !close);
    // Equal rows could also come from a file written and then put back; equal bytes show that the
    // working file itself is as before.
    if (close)
        QCOMPARE(f.files.bytes(), before);
}

VARNIK_TEST_MAIN(ImportWindowTest)
} // namespace import_window_test

#include "import_window_test.moc"
