/*
 * Shows the import dialog and drives it: the user picks a workbook, reads a cell range into the
 * file grid, types a column for each field of an MMC and starts the import. The form object keeps
 * what was chosen, and the window passes input to it and redraws from it. Create runs the import
 * inside its own click handler; a question from the import comes back to the window as the prompt,
 * which waits in a nested event loop until answer() or done() ends it.
 */
#include "tools/import_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "platform/grid/grid_view_geometry.h"
#include "platform/settings/program_paths.h"
#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/file_dialog_columns.h"
#include "shell/lookups.h"
#include "shell/settings.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"
#include "tools/import_fields.h"

namespace {

// The entry under which the dialog table records this dialog as open or closed; the numbers below
// it are language texts, given to setCaptionTag() or GetLangText().
constexpr int kDialogIndex = 8;
constexpr int kCaption = 280;
constexpr int kFileFrame = 281;
constexpr int kPathText = 282;
constexpr int kSheetText = 283;
constexpr int kStartText = 284;
constexpr int kEndText = 285;
constexpr int kImportText = 286;
constexpr int kCreateText = 287;
constexpr int kCloseText = 288;
constexpr int kFieldFrame = 289;
constexpr int kFieldHeader = 290;
constexpr int kAskText = 292;
constexpr int kAllText = 293;
constexpr int kPromptTitle = 296;
constexpr int kTenantText = 8000;
constexpr int kAllFiles = 2151;
constexpr int kExcelFiles = 9187;
// The prompt's buttons: texts of their own, as 294 and 295 are the sheets'
// ON and OFF words.
constexpr int kYesText = 2185;
constexpr int kNoText = 2186;

const QString kPathValue = QStringLiteral("IMPORT_FILE_PATH");

// Twips to pixels at the 96 dots per inch the dialogs are laid out for.
constexpr int pixels(int twips)
{
    // An inch has 1440 twips, so a pixel is 1440 / 96 = 15 of them. The division drops the rest:
    // 3075 gives 205, 100 gives 6.
    return twips / 15;
}

QLabel* taggedLabel(int text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    setCaptionTag(label, text);
    return label;
}

QPushButton* taggedButton(int text, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    setCaptionTag(button, text);
    return button;
}

} // namespace

// The form gets its texts, registry access and import as functions. They capture state and store
// by reference, so both must outlive the window.
ImportWindow::ImportWindow(AppState& state, ShellUi& ui, RegistryStore& store, QWidget* parent)
    : QDialog(parent), m_state(state), m_ui(ui),
      m_form(
          ImportFormServices{
              [&state](int number) { return GetLangText(state, number); },
              [&state](int mmc) { return importFieldTitles(state, mmc); },
              [&store] { return store.text(Settings::sectionKey(Settings::kFormDef), kPathValue); },
              [&store](const QString& path) {
                  store.SetRegistryValue(Settings::sectionKey(Settings::kFormDef), kPathValue,
                                         path);
              },
              [this](int mmc) {
                  // The run refers to this input instead of copying it, which holds because the
                  // import finishes within the call. The window passes itself as the prompt.
                  return ImportDataOfMmc(mmc, m_form.importInput(), m_state, *this);
              }},
          ui.messages())
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(GetLangText(state, kCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The file, sheet and corner cells, and the buttons.
    m_fileFrame = new QGroupBox(this);
    setCaptionTag(m_fileFrame, kFileFrame);
    m_lblFile = new QLabel(m_fileFrame);
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_lblFile->setAutoFillBackground(true);
    m_lblFile->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
    auto* cmdFile = new QPushButton(QStringLiteral("...."), m_fileFrame);
    cmdFile->setObjectName(QStringLiteral("cmdFile"));
    m_cboSheet = new QComboBox(m_fileFrame);
    m_cboSheet->setObjectName(QStringLiteral("cboSheet"));
    m_startCell = new QLineEdit(m_fileFrame);
    m_startCell->setObjectName(QStringLiteral("txtCell0"));
    m_endCell = new QLineEdit(m_fileFrame);
    m_endCell->setObjectName(QStringLiteral("txtCell1"));
    m_import = taggedButton(kImportText, m_fileFrame);
    m_create = taggedButton(kCreateText, m_fileFrame);
    auto* close = taggedButton(kCloseText, m_fileFrame);
    m_import->setEnabled(false);
    m_create->setEnabled(false);

    auto* fileLayout = new QGridLayout(m_fileFrame);
    fileLayout->addWidget(taggedLabel(kPathText, m_fileFrame), 0, 0);
    // The layout has eight columns: the path spans 1 to 6 beside the file button in 7, and the
    // three buttons share 6 and 7 below them.
    fileLayout->addWidget(m_lblFile, 0, 1, 1, 6);
    fileLayout->addWidget(cmdFile, 0, 7);
    fileLayout->addWidget(taggedLabel(kSheetText, m_fileFrame), 1, 0);
    fileLayout->addWidget(m_cboSheet, 1, 1);
    fileLayout->addWidget(taggedLabel(kStartText, m_fileFrame), 1, 2);
    fileLayout->addWidget(m_startCell, 1, 3);
    fileLayout->addWidget(taggedLabel(kEndText, m_fileFrame), 1, 4);
    fileLayout->addWidget(m_endCell, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_import);
    buttons->addWidget(m_create);
    buttons->addWidget(close);
    fileLayout->addLayout(buttons, 1, 6, 1, 2);
    fileLayout->setColumnStretch(1, 2);

    // The workbook grid: a header row of column numbers, nothing editable.
    m_fileGrid.setRows(1);
    m_fileGrid.setCols(1);
    m_fileGrid.setFixedRows(1);
    m_fileGrid.setFixedCols(0);
    m_fileView = new GridView(m_fileGrid, this);
    m_fileView->setObjectName(QStringLiteral("grdFile"));

    // The MMC, the tenant, the mapping grid and the prompt.
    auto* fieldFrame = new QGroupBox(this);
    setCaptionTag(fieldFrame, kFieldFrame);
    fieldFrame->setFixedWidth(pixels(3075));
    m_cboMmc = new QComboBox(fieldFrame);
    m_cboMmc->setObjectName(QStringLiteral("cboMmc"));
    // Filled before currentIndexChanged is connected, so the first item becoming current does not
    // call showMmc(); the constructor's own load() and showFieldGrid() fill the first view.
    m_cboMmc->addItems(ImportForm::mmcList());
    m_fraTenant = new QGroupBox(fieldFrame);
    setCaptionTag(m_fraTenant, kTenantText);
    m_tenant[0] = new QRadioButton(QStringLiteral("1"), m_fraTenant);
    m_tenant[1] = new QRadioButton(QStringLiteral("2"), m_fraTenant);
    m_tenant[0]->setChecked(true);
    auto* tenantLayout = new QHBoxLayout(m_fraTenant);
    tenantLayout->addWidget(m_tenant[0]);
    tenantLayout->addWidget(m_tenant[1]);

    m_fieldGrid.setCols(2);
    m_fieldGrid.setRows(1);
    m_fieldGrid.setFixedRows(1);
    m_fieldGrid.setFixedCols(1);
    m_fieldGrid.setColWidth(0, 1700);
    m_fieldGrid.setColWidth(1, 1100);
    m_fieldGrid.setColAlignment(1, GridAlign::CenterCenter);
    m_fieldGrid.setTextMatrix(0, 0, GetLangText(state, kFieldHeader));
    m_fieldGrid.setTextMatrix(0, 1, GetLangText(state, ImportForm::kColumnHeader));
    m_fieldGrid.Select(0, 0);
    m_fieldGrid.setCellAlignment(GridAlign::CenterCenter);
    m_fieldGrid.setEditable(GridEditable::KbdMouse);
    m_fieldView = new GridView(m_fieldGrid, fieldFrame);
    m_fieldView->setObjectName(QStringLiteral("grdDatabase"));

    m_fraMsg = new QFrame(fieldFrame);
    m_fraMsg->setObjectName(QStringLiteral("fraMsg"));
    // As wide as the frame lets it be, and taller when a long question (a
    // list's, that says what Yes and No do) wraps.
    m_fraMsg->setMinimumHeight(pixels(1425));
    // Without it Qt does not paint the panel colour set below for a child widget.
    m_fraMsg->setAutoFillBackground(true);
    QPalette panel = m_fraMsg->palette();
    panel.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    m_fraMsg->setPalette(panel);
    m_lblMsg = new QLabel(m_fraMsg);
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    m_lblMsg->setWordWrap(true);
    m_chkAll = new QCheckBox(m_fraMsg);
    setCaptionTag(m_chkAll, kAllText);
    m_cmdYes = taggedButton(kYesText, m_fraMsg);
    m_cmdNo = taggedButton(kNoText, m_fraMsg);
    auto* prompt = new QVBoxLayout(m_fraMsg);
    prompt->addWidget(taggedLabel(kPromptTitle, m_fraMsg));
    prompt->addWidget(m_lblMsg);
    prompt->addWidget(taggedLabel(kAskText, m_fraMsg));
    auto* promptButtons = new QHBoxLayout;
    promptButtons->addWidget(m_chkAll);
    promptButtons->addWidget(m_cmdYes);
    promptButtons->addWidget(m_cmdNo);
    prompt->addLayout(promptButtons);
    m_fraMsg->hide();

    auto* mmcRow = new QHBoxLayout;
    mmcRow->addWidget(new QLabel(QStringLiteral("MMC"), fieldFrame));
    mmcRow->addWidget(m_cboMmc, 1);
    auto* fieldLayout = new QVBoxLayout(fieldFrame);
    fieldLayout->addLayout(mmcRow);
    fieldLayout->addWidget(m_fraTenant);
    fieldLayout->addWidget(m_fieldView);
    // The panel lies 100 twips below the mapping grid.
    fieldLayout->addSpacing(pixels(100));
    fieldLayout->addWidget(m_fraMsg);
    fieldLayout->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(m_fileView, 1);
    lower->addWidget(fieldFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fileFrame);
    layout->addLayout(lower, 1);
    resize(pixels(10680), pixels(8220));
    centreOnScreen(*this);
    TranslateForm(state, this);

    m_fieldGrid.events().dblClick = [this] {
        if (m_fieldGrid.Editable() == GridEditable::KbdMouse)
            m_fieldGrid.EditCell();
    };
    m_fieldGrid.events().keyPressEdit = [this](int, int, int& key) {
        if (!ImportForm::acceptsKey(QChar(key), m_fieldGrid.EditText()))
            key = 0;
    };
    // Grid row 0 is the header, so an edit in row 3 sets field 2.
    m_fieldGrid.events().afterEdit = [this](int row, int col) {
        if (col == 1)
            m_form.setColumnText(row - 1, m_fieldGrid.TextMatrix(row, col));
    };

    connect(cmdFile, &QPushButton::clicked, this, &ImportWindow::chooseFile);
    connect(m_import, &QPushButton::clicked, this, &ImportWindow::importRange);
    connect(m_create, &QPushButton::clicked, this, &ImportWindow::create);
    // reject() ends in done(), as does the title bar's close, so a waiting prompt is released
    // either way.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cboMmc, &QComboBox::currentIndexChanged, this, &ImportWindow::showMmc);
    // A switch makes both buttons emit toggled, the old one with false; the test lets only the new
    // one set the tenant, so picking "2" passes index 1.
    for (int index = 0; index < 2; ++index)
        connect(m_tenant[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                m_form.setTenantIndex(index);
        });
    connect(m_cmdYes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(m_cmdNo, &QPushButton::clicked, this, [this] { answer(false); });

    askPath = [this, &state] {
        QFileDialog dialog(this, QString(), ProgramPaths::dataDir(),
                           GetLangText(state, kAllFiles) + QStringLiteral(" (*);;") +
                               GetLangText(state, kExcelFiles) + QStringLiteral(" (*.xls *.xlsx)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        fitFileDialogColumns(dialog);
        // A cancelled dialog gives an empty path, which chooseFile() takes as no change.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

    m_form.load();
    showFieldGrid();
    m_cboSheet->addItems(m_form.sheetNames());
    settle();
    m_ui.dialogs().markOpen(kDialogIndex, this);
}

ImportWindow::~ImportWindow()
{
    // done() marks the same thing, but a window destroyed without being closed through it gets
    // here alone.
    m_ui.dialogs().markClosed(kDialogIndex);
}

void ImportWindow::done(int result)
{
    // A prompt still waiting ends unanswered, and its import is undone.
    if (m_promptLoop) {
        // Set before quit(), because the wait loop starts again while there is neither an answer
        // nor this flag. The empty answer then makes the run abandon the import, and create()
        // leaves the widgets alone.
        m_closing = true;
        m_promptLoop->quit();
    }
    m_ui.dialogs().markClosed(kDialogIndex);
    QDialog::done(result);
}

// The form decides what is usable and the window only copies it, so this has to run after a step
// that changes the form's file, range or MMC.
void ImportWindow::settle()
{
    m_lblFile->setText(m_form.path());
    m_cboSheet->setEnabled(!m_form.sheetNames().isEmpty());
    m_import->setEnabled(m_form.importEnabled());
    m_create->setEnabled(m_form.createEnabled());
    m_fraTenant->setEnabled(m_form.tenantEnabled());
}

void ImportWindow::chooseFile()
{
    const QString path = askPath ? askPath() : QString();
    if (path.isEmpty())
        return;
    m_form.chooseFile(path);
    m_cboSheet->clear();
    m_cboSheet->addItems(m_form.sheetNames());
    settle();
}

void ImportWindow::importRange()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int mend =
        m_form.importRange(m_cboSheet->currentIndex(), m_startCell->text(), m_endCell->text());
    QApplication::restoreOverrideCursor();
    // A result of 0 or more is the corner box to enter again: it is emptied and given the focus.
    // The grid is redrawn in both cases.
    if (mend >= 0) {
        QLineEdit* box = cell(mend);
        box->clear();
        box->setFocus();
    }
    showFileGrid();
    settle();
}

void ImportWindow::showFileGrid()
{
    const workbook::CellRows& rows = m_form.fileRows();
    const int cols = std::max(1, m_form.fileColumnCount());
    m_fileGrid.setCols(cols);
    m_fileGrid.setRows(1 + int(rows.size()));
    for (int c = 0; c < m_form.fileColumnCount(); ++c)
        m_fileGrid.setTextMatrix(0, c, QString::number(c + 1));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            m_fileGrid.setTextMatrix(r + 1, c, rows.at(r).at(c));
    // The whole header row takes the alignment, not only its first cell.
    m_fileGrid.setFillStyle(1);
    m_fileGrid.Select(0, 0, 0, cols - 1);
    m_fileGrid.setCellAlignment(GridAlign::CenterCenter);
    m_fileGrid.setFillStyle(0);
    // Each column as wide as its widest cell: a number cut at its left
    // edge would read as another.
    const QFontMetrics metrics = m_fileView->fontMetrics();
    const int padding = metrics.averageCharWidth() * 2;
    for (int c = 0; c < cols; ++c) {
        int widest = 0;
        for (int r = 0; r < m_fileGrid.Rows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(m_fileGrid.TextMatrix(r, c)));
        // Measured pixels become twips at the view's own resolution, not the fixed 96 of pixels():
        // 90 wide plus 14 padding is 104 pixels, or 1560 twips at 96 dots per inch. The default
        // width is the lower limit.
        m_fileGrid.setColWidth(
            c, std::max(Grid::kDefaultColWidth,
                        grid_geometry::toTwips(widest + padding, m_fileView->logicalDpiX())));
    }
}

void ImportWindow::showMmc()
{
    m_form.selectMmc(m_cboMmc->currentText().toInt());
    showFieldGrid();
    settle();
}

void ImportWindow::showFieldGrid()
{
    const QStringList titles = m_form.fieldTitles();
    m_fieldGrid.setRows(1 + int(titles.size()));
    for (int k = 0; k < titles.size(); ++k) {
        m_fieldGrid.setTextMatrix(k + 1, 0, titles.at(k));
        m_fieldGrid.setTextMatrix(k + 1, 1, m_form.columnText(k));
    }
    // The view grows with its rows, 300 twips each and 100 over: five fields and the header make
    // 1900 twips, or 126 pixels.
    m_fieldView->setFixedHeight(pixels(m_fieldGrid.Rows() * 300 + 100));
}

void ImportWindow::create()
{
    // Ends an edit still open in a column cell, as the selection moves.
    m_fieldGrid.setRow(0);
    m_fieldGrid.setCol(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The whole import runs in this call, prompts included, so clicks on Yes and No are handled
    // while it is still on the stack.
    m_form.create();
    QApplication::restoreOverrideCursor();
    // done() has already closed the dialog here, so there is nothing to redraw or focus.
    if (m_closing)
        return;
    showFieldGrid();
    // A focus row of 0 or more names the field whose column cell gets the focus; the header shifts
    // it by one, so field 2 is row 3.
    if (m_form.focusRow() >= 0) {
        m_fieldGrid.setRow(m_form.focusRow() + 1);
        m_fieldGrid.setCol(1);
        m_fieldView->setFocus();
    }
}

std::optional<PromptAnswer> ImportWindow::ShowMessageAndWait(const QString& question,
                                                             bool allBoxEnabled)
{
    if (m_closing)
        return std::nullopt;
    // An answer left from the question before would end the wait at once.
    m_answer.reset();
    // A cleared box that is also disabled stays clear, so answer() can then give only plain Yes or
    // No.
    m_chkAll->setChecked(false);
    m_chkAll->setEnabled(allBoxEnabled);
    m_lblMsg->setText(question);
    // Only Yes, No or closing the dialog ends the wait: nothing else can
    // start another import or change the one that asks.
    const QList<QWidget*> rest{m_fileFrame, m_fileView, m_cboMmc, m_fraTenant, m_fieldView};
    // The field frame itself is left out because the prompt lies in it and would be disabled with
    // it. The Close button does go off with the file frame, which leaves the title bar and Esc.
    for (QWidget* widget : rest)
        widget->setEnabled(false);
    m_fraMsg->show();
    // The panel is as wide as the mapping grid; a wrapped question takes the
    // lines it needs there.
    const QMargins margins = m_fraMsg->layout()->contentsMargins();
    m_lblMsg->setMinimumHeight(
        m_lblMsg->heightForWidth(m_fieldView->width() - margins.left() - margins.right()));
    m_fraMsg->raise();
    // Lies on top of the wait cursor create() set; the matching restore brings that one back for
    // the rest of the import.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QEventLoop loop;
    // Points at a local loop so that answer() and done() can stop it; it is cleared before the
    // loop goes out of scope, and while it is null both know that no prompt waits.
    m_promptLoop = &loop;
    // Posted, not called, so that it runs inside the loop below.
    if (promptShown)
        QTimer::singleShot(0, this, promptShown);
    while (!m_answer && !m_closing)
        loop.exec();
    m_promptLoop = nullptr;
    QApplication::restoreOverrideCursor();
    m_fraMsg->hide();
    for (QWidget* widget : rest)
        widget->setEnabled(true);
    // All were switched on above, even those the form has off, such as the tenant frame; settle()
    // sets these back.
    settle();
    return m_answer;
}

void ImportWindow::answer(bool yes)
{
    const bool all = m_chkAll->isChecked();
    // The answer is stored before the loop quits, since the loop looks at it to decide whether to
    // go on.
    m_answer = yes ? (all ? PromptAnswer::YesForAll : PromptAnswer::Yes)
                   : (all ? PromptAnswer::NoForAll : PromptAnswer::No);
    if (m_promptLoop)
        m_promptLoop->quit();
}

void installImportDialog(ShellServices& services, AppState& state, ShellUi& ui,
                         RegistryStore& store, QWidget* parent)
{
    // The function runs later, so state, ui and store must outlive it.
    services.showImport = [&state, &ui, &store, parent] {
        ImportWindow dialog(state, ui, store, parent);
        // create() runs under this exec(), which therefore cannot return, nor the dialog be
        // destroyed, while a closed prompt's import is still unwinding.
        dialog.exec();
    };
}
