/*
 * Builds the print-to-file window and passes its input on to PrintFileForm, which holds the list,
 * the ticks and the path and does the printing. The constructor lays out and connects the widgets,
 * loads the form and then fills the combo box and the grid from it. A new hundred or a click on
 * All redraws the grid from the form, while a tick in the grid is stored straight in the form.
 * During a run the window is disabled and follows the form's progress reports. installPrintFile
 * hooks the dialog into the shell services.
 */
#include "print/print_file_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/file_dialog_columns.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"

namespace {

constexpr int kPrintFileDialogCaption = 370;
constexpr int kAllText = 371;
constexpr int kPrintFileDialogPrintText = 372;
constexpr int kPrintFileDialogCancelText = 373;
constexpr int kTitleHeader = 8338;
constexpr int kPathTitle = 9190;
constexpr int kAllFiles = 2212;
constexpr int kTextFiles = 2213;

// The grid's columns: the item's position (hidden), the title, the tick.
constexpr int kPositionCol = 0;
constexpr int kTitleCol = 1;
constexpr int kTickCol = 2;

} // namespace

PrintFileDialog::PrintFileDialog(AppState& state, ShellUi& ui, SheetInfoCache& info,
                                 const SheetFamilyRegistry& registry, QWidget* parent)
    : QDialog(parent), m_ui(ui), m_form(state, info, registry, ui.messages())
{
    setObjectName(QStringLiteral("frmPrintFile"));
    setWindowTitle(GetLangText(state, kPrintFileDialogCaption));

    m_lblPath = new QLabel(this);
    m_lblPath->setObjectName(QStringLiteral("lblPath"));
    auto* cmdPath = new QPushButton(QStringLiteral("...."), this);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    auto* lblKinds = new QLabel(QStringLiteral("MMC"), this);
    m_cboKinds = new QComboBox(this);
    m_cboKinds->setObjectName(QStringLiteral("cboKinds"));
    m_chkAll = new QCheckBox(GetLangText(state, kAllText), this);
    m_chkAll->setObjectName(QStringLiteral("chkAll"));

    m_grid.setCols(3);
    m_grid.setRows(1);
    m_grid.setFixedRows(1);
    // Position and title are fixed, which leaves the tick column as the only one that is not.
    m_grid.setFixedCols(2);
    // Width 0 hides the position, but its text is still there for bindTickColumn, which uses this
    // column to find the list position of a ticked row.
    m_grid.setColWidth(kPositionCol, 0);
    m_grid.setColWidth(kTitleCol, 4400);
    m_grid.setColWidth(kTickCol, 900);
    m_grid.setColAlignment(kTitleCol, GridAlign::LeftCenter);
    m_grid.setTextMatrix(0, kTitleCol, QStringLiteral("MMC ") + GetLangText(state, kTitleHeader));
    m_grid.setTextMatrix(0, kTickCol, GetLangText(state, kPrintFileDialogPrintText));
    m_view = new GridView(m_grid, this);
    m_view->setObjectName(QStringLiteral("grdMMC"));

    m_print = new QPushButton(GetLangText(state, kPrintFileDialogPrintText), this);
    m_cancel = new QPushButton(GetLangText(state, kPrintFileDialogCancelText), this);
    m_lblMmc = new QLabel(this);
    m_lblMmc->setStyleSheet(QStringLiteral("color: blue;"));
    m_lblCount = new QLabel(this);
    m_prgTotal = new QProgressBar(this);
    m_prgTotal->setObjectName(QStringLiteral("prgTotal"));
    m_prgTotal->hide();

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_lblPath, 1);
    pathRow->addWidget(cmdPath);
    auto* kindsRow = new QHBoxLayout;
    kindsRow->addWidget(lblKinds);
    kindsRow->addWidget(m_cboKinds);
    kindsRow->addStretch(1);
    kindsRow->addWidget(m_chkAll);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_lblCount, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addLayout(kindsRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_lblMmc);
    layout->addWidget(m_prgTotal);
    layout->addLayout(buttons);
    // At 15 twips to the pixel, 6105 / 15 = 407 and 5910 / 15 = 394.
    resize(407, 394); // 6105 by 5910 twips
    centreOnScreen(*this);
    TranslateForm(state, this);

    // The ticks live in the list, so that they outlive a change of hundred.
    bindTickColumn(m_grid, kTickCol, kPositionCol,
                   [this](int position, bool ticked) { m_form.setTicked(position, ticked); });
    connect(m_cboKinds, &QComboBox::currentIndexChanged, this, [this] { showHundred(); });
    // clicked is sent for a user's click and not for setChecked, so setting the box from code
    // leaves the ticks alone.
    connect(m_chkAll, &QCheckBox::clicked, this, [this](bool ticked) {
        m_form.tickAll(ticked);
        showHundred();
    });
    connect(cmdPath, &QPushButton::clicked, this, &PrintFileDialog::choosePath);
    connect(m_print, &QPushButton::clicked, this, &PrintFileDialog::print);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    askPath = [this, &state] {
        QFileDialog dialog(this, GetLangText(state, kPathTitle), ProgramPaths::dataDir(),
                           GetLangText(state, kTextFiles) + QStringLiteral(" (*.txt);;") +
                               GetLangText(state, kAllFiles) + QStringLiteral(" (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The question about replacing a file is left to PrintFileForm::choosePath; without this
        // option the user would be asked twice.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        fitFileDialogColumns(dialog);
        // A cancelled dialog gives an empty string, which choosePath refuses, so the path in force
        // stays.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

    // The form is loaded before the combo box is filled: adding items to an empty box selects the
    // first one, and that signal already runs showHundred, which reads the form's list.
    m_form.load();
    m_lblPath->setText(m_form.path());
    m_cboKinds->addItems(m_form.hundreds());
    showHundred();
    m_ui.dialogs().markOpen(PrintFileForm::kDialogIndex, this);
}

PrintFileDialog::~PrintFileDialog()
{
    // Covers a dialog destroyed without passing through done.
    m_ui.dialogs().markClosed(PrintFileForm::kDialogIndex);
}

void PrintFileDialog::done(int result)
{
    // accept and reject both end in done, so the entry is cleared as soon as the dialog closes,
    // even if the object lives on.
    m_ui.dialogs().markClosed(PrintFileForm::kDialogIndex);
    QDialog::done(result);
}

void PrintFileDialog::showHundred()
{
    const QList<PrintFileForm::Row> rows = m_form.rowsOf(m_cboKinds->currentText().toInt());
    // Row 0 is the header, so MMC i of the hundred sits in row i + 1; a hundred without MMCs
    // leaves the header alone.
    m_grid.setRows(1 + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        // This is the position in the whole list, not within the hundred, because setTicked
        // indexes the whole list.
        m_grid.setTextMatrix(row, kPositionCol, QString::number(rows.at(i).position));
        m_grid.setTextMatrix(row, kTitleCol, rows.at(i).title);
        m_grid.setCellCheck(row, kTickCol,
                            rows.at(i).ticked ? GridCheck::Checked : GridCheck::Unchecked);
    }
}

void PrintFileDialog::choosePath()
{
    if (askPath && m_form.choosePath(askPath()))
        m_lblPath->setText(m_form.path());
}

void PrintFileDialog::print()
{
    // The progress callback below runs the event loop, so the window is disabled to keep a second
    // run or a changed tick from getting in while the form walks its list.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool finished = m_form.print([this](const PrintFileForm::Progress& progress) {
        m_prgTotal->show();
        // The maximum is set before the value because QProgressBar ignores a value outside its
        // range: with 120 MMCs, 110 would be dropped under the default maximum of 100.
        m_prgTotal->setMaximum(progress.maximum);
        m_prgTotal->setValue(progress.value);
        // The closing report has an empty line here, so the last MMC's title stays on show.
        if (!progress.mmcLine.isEmpty())
            m_lblMmc->setText(progress.mmcLine);
        m_lblCount->setText(progress.count);
        // The run occupies this thread, so pending events are handled here to repaint the window.
        // User input is held back until the normal event loop takes over again.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    // After a failure or a refusal the dialog stays open with its ticks, and the user can try
    // again.
    if (finished)
        accept();
}

void installPrintFile(ShellServices& services, AppState& state, ShellUi& ui, SheetInfoCache& info,
                      const SheetFamilyRegistry& registry, QWidget* parent)
{
    // The lambda keeps references and the parent pointer, so these must outlive its last call. The
    // dialog is local to the call, so each opening loads the list afresh with nothing ticked.
    services.showPrintFile = [&state, &ui, &info, &registry, parent] {
        PrintFileDialog dialog(state, ui, info, registry, parent);
        dialog.exec();
    };
}
