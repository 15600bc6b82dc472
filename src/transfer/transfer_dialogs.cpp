/*
 * Takes the user through a transfer: choosing the items, watching the run and reading its results.
 * TransferDialogs shows a SelectItemDialog, copies its entries and hands them to `runner`, or to
 * uploadAndVerify for a verified upload, with a LoadWindow receiving the progress calls.
 * gTransferMode must be set before a dialog is made, since it decides direction and captions, and
 * while it is nonzero the LoadWindow refuses to close. gUserCancel carries the user's Cancel from
 * that window to the run.
 */
#include "transfer/transfer_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "files/config_files.h"
#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "platform/grid/grid_view.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/ui_state.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"
#include "transfer/table_compare.h"
#include "transfer/table_viewer_window.h"

namespace {

constexpr int kSelectCaption = 430;
constexpr int kGroupLabel = 431;
constexpr int kAllText = 432; // also the base of Up/Down: 433 upload, 434 download
constexpr int kCancelText = 435;
constexpr int kTickHeader = 437;
constexpr int kVerifyText = 438;
constexpr int kTitleHeader = 8338;
constexpr int kLoadCancelText = 340; // also the base of the caption line: 341, 342
constexpr int kWaitText = 343;
constexpr int kDownloadTitle = 37;
constexpr int kUploadTitle = 38;
constexpr int kNothingTickedText = 2264;
constexpr int kNoTableText = 9557;
constexpr int kNotComparableText = 9558;

// The item grid's columns: the item's position (hidden), the MMC number,
// the title, the tick.
constexpr int kPositionCol = 0;
// The columns' order matters to setFixedCols(2) in the dialog, which fixes the position and the
// MMC number and leaves the title and the tick as ordinary columns.
constexpr int kMmcCol = 1;
constexpr int kTitleCol = 2;
constexpr int kTickCol = 3;

// Any mode other than upload reads as download, so that the dialog can be built in each case.
// selectAndRun() therefore checks the mode itself before it starts a run.
TransferDirection directionOf(const AppState& state)
{
    return state.gTransferMode == quint8(TransferDirection::Upload) ? TransferDirection::Upload
                                                                    : TransferDirection::Download;
}

} // namespace

SelectItemDialog::SelectItemDialog(AppState& state, ShellUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state),
      m_ui(ui), m_selection(state, directionOf(state))
{
    setObjectName(QStringLiteral("frmSelectItem"));
    setWindowTitle(GetLangText(state, kSelectCaption));
    const bool upload = m_selection.direction() == TransferDirection::Upload;

    auto* lblKinds = new QLabel(GetLangText(state, kGroupLabel), this);
    lblKinds->setObjectName(QStringLiteral("lblKinds"));
    m_cboKinds = new QComboBox(this);
    m_cboKinds->setObjectName(QStringLiteral("cboKinds"));
    // Ticked when every item is: it follows the items' ticks.
    m_chkAll = new QCheckBox(GetLangText(state, kAllText), this);
    m_chkAll->setObjectName(QStringLiteral("chkAll"));
    m_chkUpload = new QCheckBox(GetLangText(state, kVerifyText), this);
    m_chkUpload->setObjectName(QStringLiteral("chkUpload"));
    // Verification sends the tables and reads them back, so it is offered for an upload alone.
    m_chkUpload->setEnabled(upload);

    m_grid.setCols(4);
    m_grid.setRows(1);
    m_grid.setFixedRows(1);
    m_grid.setFixedCols(2);
    m_grid.setRowHeight(0, 400);
    // Zero width hides the column, but its text is still needed: it carries the item's position,
    // which the tick handler gets back.
    m_grid.setColWidth(kPositionCol, 0);
    m_grid.setColWidth(kMmcCol, 800);
    m_grid.setColWidth(kTitleCol, 3700);
    m_grid.setColWidth(kTickCol, 800);
    m_grid.setColAlignment(kMmcCol, GridAlign::CenterCenter);
    m_grid.setColAlignment(kTitleCol, GridAlign::LeftCenter);
    m_grid.setColAlignment(kTickCol, GridAlign::CenterCenter);
    m_grid.setTextMatrix(0, kMmcCol, QStringLiteral("KMMC"));
    m_grid.setTextMatrix(0, kTitleCol, QStringLiteral("MMC ") + GetLangText(state, kTitleHeader));
    m_grid.setTextMatrix(0, kTickCol, GetLangText(state, kTickHeader));
    m_view = new GridView(m_grid, this);
    m_view->setObjectName(QStringLiteral("grdMMC"));

    m_upDown = new QPushButton(GetLangText(state, kAllText + int(m_selection.direction())), this);
    m_upDown->setObjectName(QStringLiteral("cmdButton0"));
    m_cancel = new QPushButton(GetLangText(state, kCancelText), this);
    m_cancel->setObjectName(QStringLiteral("cmdButton1"));

    auto* kindsRow = new QHBoxLayout;
    kindsRow->addWidget(lblKinds);
    kindsRow->addWidget(m_cboKinds);
    kindsRow->addStretch(1);
    kindsRow->addWidget(m_chkAll);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkUpload, 1);
    buttons->addWidget(m_upDown);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kindsRow);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(405, 380); // 6075 by 5700 twips
    centreOnScreen(*this);

    // The ticks live in the selection, so that they outlive a change of group.
    bindTickColumn(m_grid, kTickCol, kPositionCol, [this](int position, bool ticked) {
        m_selection.setTicked(position, ticked);
        // setChecked() does not emit clicked, so following the items' ticks here cannot set off
        // the handler that ticks or clears everything.
        m_chkAll->setChecked(m_selection.allTicked());
    });
    // This signal also fires for changes made by code, which is why load() blocks it while it
    // fills the box.
    connect(m_cboKinds, &QComboBox::currentIndexChanged, this, [this] { showGroup(); });
    connect(m_chkAll, &QCheckBox::clicked, this, [this](bool ticked) {
        // The selection changes first and the rows are then redrawn from it, because showGroup()
        // reads the ticks from there.
        m_selection.setAllTicked(ticked);
        showGroup();
    });
    // The clicked signal comes from the user alone, so load() has to reset m_verify itself along
    // with the box.
    connect(m_chkUpload, &QCheckBox::clicked, this, [this](bool ticked) { m_verify = ticked; });
    connect(m_upDown, &QPushButton::clicked, this, &SelectItemDialog::upDown);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a dialog destroyed without passing through done(). On the usual path the entry is thus
// marked closed twice.
SelectItemDialog::~SelectItemDialog()
{
    m_ui.dialogs().markClosed(kDialogIndex);
}

Result<void> SelectItemDialog::load()
{
    // On failure the dialog is not yet marked open and its controls are unfilled, so the caller
    // must not go on to exec() it.
    if (auto loaded = m_selection.load(); !loaded)
        return loaded;
    m_verify = false;
    m_chkUpload->setChecked(false);
    {
        // Clearing and refilling the box would otherwise emit currentIndexChanged and run
        // showGroup() on a half-filled list.
        const QSignalBlocker quiet(m_cboKinds);
        m_cboKinds->clear();
        for (const int group : m_selection.groups())
            m_cboKinds->addItem(QString::number(group));
    }
    m_cboKinds->setCurrentIndex(0);
    // Called directly, because the first item added to an empty combo box already becomes current;
    // setCurrentIndex(0) then changes nothing and sends no signal.
    showGroup();
    m_chkAll->setChecked(m_selection.allTicked());
    m_ui.dialogs().markOpen(kDialogIndex, this);
    return {};
}

void SelectItemDialog::upDown()
{
    // Nothing goes without a ticked item; the dialog stays for the choice.
    if (m_selection.takenCount() == 0) {
        m_ui.messages().inform(GetLangText(m_state, kNothingTickedText), windowTitle(),
                               UserMessages::Icon::Exclamation);
        return;
    }
    accept();
}

// Both accept() and reject() end here, so the dialog table is kept right whichever way the user
// leaves.
void SelectItemDialog::done(int result)
{
    m_ui.dialogs().markClosed(kDialogIndex);
    QDialog::done(result);
}

// Rebuilds the rows from the selection, which holds the ticks. An empty combo box text converts to
// group 0.
void SelectItemDialog::showGroup()
{
    m_selection.setGroup(m_cboKinds->currentText().toInt());
    const QList<TransferItemRow> rows = m_selection.rows();
    // Row 0 is the header, so a group without items leaves just that row and item i goes into row
    // i + 1.
    m_grid.setRows(1 + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        const TransferItemRow& item = rows.at(i);
        m_grid.setTextMatrix(row, kPositionCol, QString::number(item.position));
        m_grid.setTextMatrix(row, kMmcCol, QString::number(item.mmcNo));
        m_grid.setTextMatrix(row, kTitleCol, item.title);
        m_grid.setCellCheck(row, kTickCol, item.ticked ? GridCheck::Checked : GridCheck::Unchecked);
    }
}

const QColor LoadWindow::kNotSameColor(187, 187, 255);
const QColor LoadWindow::kNoDataColor(255, 170, 170);
const QColor LoadWindow::kNotCheckedColor(255, 255, 187);

// The plain layout has no ShellUi and builds neither the status grid's view nor the result grid's.
// Calls that need them, such as resultsShown(), belong to the verification layout.
LoadWindow::LoadWindow(AppState& state, QWidget* parent)
    : LoadWindow(state, nullptr, Layout::Plain, parent)
{}

LoadWindow::LoadWindow(AppState& state, ShellUi& ui, Layout layout, QWidget* parent)
    : LoadWindow(state, &ui, layout, parent)
{}

LoadWindow::LoadWindow(AppState& state, ShellUi* ui, Layout layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state),
      m_ui(ui), m_layout(layout)
{
    setObjectName(QStringLiteral("frmLoad"));
    // A title bar to move it by, and no close button: only Close ends it.
    setWindowTitle(GetLangText(state, state.gTransferMode == quint8(TransferDirection::Upload)
                                          ? kUploadTitle
                                          : kDownloadTitle)
                       .remove(u'&'));
    setSizeGripEnabled(true);
    // The controls share this one parent so that they can be disabled together while a viewer is
    // open, without disabling the window that owns the viewer.
    m_body = new QWidget(this);
    m_lstLoad = new QListWidget(m_body);
    m_lstLoad->setObjectName(QStringLiteral("lstLoad"));
    m_lstLoad->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    // The list is the first page and shows during the exchange. The verification layout adds the
    // result grid as a second page, which resultsShown() brings up.
    m_listOrResults = new QStackedWidget(m_body);
    m_listOrResults->addWidget(m_lstLoad);
    m_prgMmc = new QProgressBar(m_body);
    m_prgMmc->setObjectName(QStringLiteral("prgMmc"));
    m_prgMmc->setRange(0, int(TelephoneLink::kProgressMax));
    m_prgMmc->setTextVisible(false);
    m_prgAll = new QProgressBar(m_body);
    m_prgAll->setObjectName(QStringLiteral("prgAll"));
    // The overall bar counts in percent, worked out from the numbers passed to entryStarted() and
    // verifying(), while the bar above it uses the link's own scale.
    m_prgAll->setRange(0, 100);
    m_prgAll->setTextVisible(false);
    m_lblCount = new QLabel(m_body);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    m_lblCount->setAlignment(Qt::AlignCenter);
    // The caption depends on the mode at this moment: 340 plus the mode gives 341 for an upload
    // and 342 for a download.
    m_lblLoad = new QLabel(GetLangText(state, kLoadCancelText + int(state.gTransferMode)), m_body);
    m_lblLoad->setObjectName(QStringLiteral("lblLoad"));
    // How far a run cut short got takes more than one line.
    m_lblLoad->setWordWrap(true);
    m_label1 = new QLabel(GetLangText(state, kWaitText), m_body);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_cmdCancel = new QPushButton(GetLangText(state, kLoadCancelText), m_body);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* allRow = new QHBoxLayout;
    allRow->addWidget(m_prgAll, 1);
    allRow->addWidget(m_lblCount);
    auto* captions = new QVBoxLayout;
    captions->addWidget(m_lblLoad);
    captions->addWidget(m_label1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(captions, 1);
    bottom->addWidget(m_cmdCancel);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(m_listOrResults, 1);
    body->addWidget(m_prgMmc);
    body->addLayout(allRow);
    body->addLayout(bottom);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(4, 4, 4, 4);
    layoutBox->addWidget(m_body);
    // Has to follow the building of the body's layout, because layOutVerification() appends the
    // status grid to it.
    if (m_layout == Layout::Verification) {
        layOutVerification();
        resize(341, 391); // 5115 by 5865 twips
    } else {
        resize(341, 300); // 5115 by 4500 twips
    }
    centreOnScreen(*this);

    connect(m_cmdCancel, &QPushButton::clicked, this, &LoadWindow::cancel);
}

void LoadWindow::layOutVerification()
{
    m_grdStatus.setCols(3);
    m_grdStatus.setRows(4);
    m_grdStatus.setFixedRows(1);
    m_grdStatus.setFixedCols(0);
    const QStringList widths{QStringLiteral("500"), QStringLiteral("2880"), QStringLiteral("1470")};
    // stepStatus() uses the step's number as the row, so the three steps must stay in rows 1 to 3
    // in this order.
    const QList<QStringList> texts{
        {QStringLiteral("Step"), QStringLiteral("Description"), QStringLiteral("Status")},
        {QStringLiteral("1"), QStringLiteral("Uploading to the System"), QString()},
        {QStringLiteral("2"), QStringLiteral("Downloading from the System"), QString()},
        {QStringLiteral("3"), QStringLiteral("Verifying the Database"), QString()}};
    for (int col = 0; col < 3; ++col) {
        m_grdStatus.setColWidth(col, widths.at(col).toInt());
        m_grdStatus.setColAlignment(col, GridAlign::CenterCenter);
    }
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            m_grdStatus.setTextMatrix(row, col, texts.at(row).at(col));
            // Alignment is set on the current cell, so each cell is selected first. The selection
            // returns to the corner afterwards.
            m_grdStatus.Select(row, col);
            m_grdStatus.setCellAlignment(row > 0 && col == 1 ? GridAlign::LeftCenter
                                                             : GridAlign::CenterCenter);
        }
    m_grdStatus.Select(0, 0);
    auto* statusView = new GridView(m_grdStatus, m_body);
    statusView->setObjectName(QStringLiteral("grdStatus"));
    // Its four rows fit: no scroll bars.
    statusView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statusView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed after the rows are in place, so that the stretching page above takes whatever extra
    // height the window gets.
    statusView->setFixedHeight(statusView->sizeHint().height());
    // The cast holds because the constructor gave m_body a QVBoxLayout.
    static_cast<QVBoxLayout*>(m_body->layout())->addWidget(statusView);

    m_grdMMC.setCols(2);
    m_grdMMC.setRows(1);
    m_grdMMC.setFixedRows(1);
    m_grdMMC.setFixedCols(0);
    m_grdMMC.setColWidth(0, 3380);
    m_grdMMC.setColWidth(1, 1620);
    m_grdMMC.setTextMatrix(0, 0, QStringLiteral("MMC Name"));
    m_grdMMC.setTextMatrix(0, 1, QStringLiteral("Result"));
    for (int col = 0; col < 2; ++col) {
        m_grdMMC.Select(0, col);
        m_grdMMC.setCellAlignment(GridAlign::CenterCenter);
    }
    m_grdMMC.Select(0, 0);
    // The row is read when the double click comes, not when the handler is set.
    m_grdMMC.events().dblClick = [this] {
        resultDoubleClicked(m_grdMMC.Row());
    };
    m_resultView = new GridView(m_grdMMC, m_body);
    m_resultView->setObjectName(QStringLiteral("grdMMC"));
    m_listOrResults->addWidget(m_resultView);
}

void LoadWindow::setEntries(const TransferEntries& entries)
{
    // A copy is kept because a double click on a result needs the entry's message number long
    // after this call. Progress calls refer to entries by their index here, so this must run
    // before the transfer starts.
    m_entries = entries;
    m_lstLoad->clear();
    for (const TransferEntry& entry : entries)
        m_lstLoad->addItem(entry.line);
    if (m_layout != Layout::Verification)
        return;
    // Grid row r shows entry r - 1.
    m_grdMMC.setRows(1 + int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        m_grdMMC.setTextMatrix(i + 1, 0, entries.at(i).line);
}

void LoadWindow::entryStarted(int index, int table, int tables)
{
    m_prgMmc->setValue(0);
    m_lstLoad->setCurrentRow(index);
    // Whole percents, cut off: table 3 of 8 gives 300 / 8 = 37. The test keeps an empty run from
    // dividing by zero.
    m_prgAll->setValue(tables > 0 ? table * 100 / tables : 0);
    m_lblCount->setText(QStringLiteral("%1/%2").arg(table).arg(tables));
    // Cancel is taken between exchanges too.
    QCoreApplication::processEvents();
}

void LoadWindow::waitLife(const QString& life)
{
    // Built from the language text each time, so that successive calls replace the addition and do
    // not pile up.
    m_label1->setText(lineWithLife(GetLangText(m_state, kWaitText), life));
}

void LoadWindow::tableProgress(double value)
{
    // QProgressBar ignores a value outside its range, so one slightly too high would leave the bar
    // where it was; limiting it moves the bar to its end.
    m_prgMmc->setValue(int(qBound(0.0, value, TelephoneLink::kProgressMax)));
}

void LoadWindow::stepStatus(Step step, const QString& text)
{
    m_grdStatus.setTextMatrix(int(step), 2, text);
}

void LoadWindow::captionLine(const QString& text)
{
    m_lblLoad->setText(text);
}

void LoadWindow::resultsShown()
{
    m_listOrResults->setCurrentWidget(m_resultView);
    // Without entries there is no data row, and the range from row 1 to the last row would be
    // turned upside down.
    if (m_grdMMC.Rows() > 1) {
        m_grdMMC.setFillStyle(1);
        m_grdMMC.Select(1, 1, m_grdMMC.Rows() - 1, 1);
        m_grdMMC.setCellAlignment(GridAlign::CenterCenter);
        m_grdMMC.setFillStyle(0);
    }
    m_grdMMC.Select(0, 0);
    // Lets the switched page be painted now, since the caller goes on working without returning to
    // the event loop.
    QCoreApplication::processEvents();
}

void LoadWindow::verifying(int index, int count)
{
    // The index counts from 0, so one is added: index 2 of 8 shows 3/8 and 37 percent, and the
    // last entry reaches 100.
    m_prgAll->setValue(count > 0 ? (index + 1) * 100 / count : 0);
    m_lblCount->setText(QStringLiteral("%1/%2").arg(index + 1).arg(count));
    // Row index + 1 belongs to this entry; scrolling to it keeps the table being compared in view.
    m_grdMMC.ShowCell(index + 1, 1);
}

void LoadWindow::resultOf(int index, VerifyResult result, const QString&)
{
    const int row = index + 1;
    // The text matters beyond display: resultDoubleClicked() reads it back to decide what to do. A
    // result of Same gets its text and no colour.
    m_grdMMC.setTextMatrix(row, 1, resultText(result));
    if (result == VerifyResult::NotSame)
        paintResult(row, kNotSameColor);
    else if (result == VerifyResult::NoData)
        paintResult(row, kNoDataColor);
    else if (result == VerifyResult::NotChecked)
        paintResult(row, kNotCheckedColor);
}

// The back colour goes to the current cell, so the two columns are selected in turn. The selection
// then leaves the painted row.
void LoadWindow::paintResult(int row, const QColor& color)
{
    for (int col = 0; col < 2; ++col) {
        m_grdMMC.Select(row, col);
        m_grdMMC.setCellBackColor(color);
    }
    m_grdMMC.Select(0, 0);
}

void LoadWindow::verificationEnded()
{
    m_grdMMC.Select(0, 0);
    // Scrolls back to the first result. Without entries Rows() is 1, and the header row 0 is taken
    // instead.
    m_grdMMC.ShowCell(std::min(1, m_grdMMC.Rows() - 1), 0);
    m_label1->hide();
}

void LoadWindow::resultDoubleClicked(int row)
{
    // Results are recognised by their text, so this works as long as resultOf() writes them
    // through resultText() too. Same and NoData leave nothing to compare side by side.
    const QString result = m_grdMMC.TextMatrix(row, 1);
    if (result == resultText(VerifyResult::Same) || result == resultText(VerifyResult::NoData))
        return;
    // Row 0 is the header and has no entry behind it. The pointer check is for a window made
    // without a ShellUi.
    if (row < 1 || row > m_entries.size() || !m_ui)
        return;
    const TransferEntry& entry = m_entries.at(row - 1);
    // A table that was not checked has nothing to compare: why, in words.
    const bool noTable = GetMmcNoOfMsgId(m_state, entry.msgId) == 0;
    // An entry without a table gets its own message even if it is also marked as not checked.
    if (noTable || result == resultText(VerifyResult::NotChecked)) {
        m_ui->messages().inform(
            GetLangText(m_state, noTable ? kNoTableText : kNotComparableText).arg(entry.line),
            QString(), UserMessages::Icon::Information);
        return;
    }
    const quint8 msgId = entry.msgId;
    // One viewer at a time. Closing the earlier one emits closed(), which enables the body again,
    // so this has to come before the body is disabled for the new one.
    if (m_viewer)
        m_viewer->close();
    m_viewer = new TableViewerWindow(m_state, *m_ui, msgId, m_state.gUserFilePath,
                                     ProgramPaths::workDbPath(), this);
    // The viewer is a window of its own over this one; only this window's
    // contents are disabled while it is open.
    m_body->setEnabled(false);
    // The link back: whichever way the viewer closes, its signal gives the controls back to the
    // user.
    connect(m_viewer, &TableViewerWindow::closed, this, [this] { m_body->setEnabled(true); });
    m_viewer->show();
}

// The Escape key ends up here, so during a run it does nothing. QDialog's own close handling also
// goes through reject(), which is why it must pass once the mode is 0.
void LoadWindow::reject()
{
    if (m_state.gTransferMode == 0)
        QDialog::reject();
}

void LoadWindow::closeEvent(QCloseEvent* event)
{
    // A run sets gTransferMode for as long as it goes.
    if (m_state.gTransferMode != 0) {
        event->ignore();
        return;
    }
    // Reached when no run is going. An open viewer is closed first, as it is a child of this
    // window and could not outlast it.
    if (m_viewer)
        m_viewer->close();
    QDialog::closeEvent(event);
}

void LoadWindow::setFinished()
{
    // From here on cancel() closes the window and no longer asks the run to stop.
    m_finished = true;
    m_cmdCancel->setText(QStringLiteral("Close"));
    // A Cancel during the run disabled the button; it must work again, as the title bar offers no
    // other way to close.
    m_cmdCancel->setEnabled(true);
    // "Please wait..." no longer.
    m_label1->hide();
}

void LoadWindow::cancel()
{
    if (m_finished) {
        // Goes through closeEvent(), which still refuses while gTransferMode is nonzero, so the
        // run must have reset the mode by now.
        close();
        return;
    }
    // Taken after the current table.
    m_state.gUserCancel = true;
    // Stays disabled until setFinished(), which shows the user that the request was taken while
    // the current table is still being worked on.
    m_cmdCancel->setEnabled(false);
}

TransferDialogs::TransferDialogs(AppState& state, TelephoneLink& link, ShellUi& ui, QWidget* parent)
    : m_state(state), m_link(link), m_ui(ui), m_parent(parent)
{
    // Both steps are held as callables, so they can be replaced without touching the dialogs.
    // m_newFile is read when the run starts, not when the callable is made, so it has to be set
    // before selectAndRun().
    runner = [this](TransferDirection direction, const TransferEntries& entries,
                    TransferProgress& progress) {
        TransferRun run(m_state, m_link, m_ui, progress);
        run.setNewFile(m_newFile);
        return run.run(direction, entries);
    };
    uploadAndVerify = [this](const TransferEntries& entries, VerifyProgress& progress) {
        return VerifiedUpload(m_state, m_link, m_ui, progress).run(entries);
    };
}

// Serves uploads as well, whatever the name says: the direction comes from gTransferMode inside
// selectAndRun().
void TransferDialogs::showDownloadItems()
{
    (void)selectAndRun();
}

void TransferDialogs::showDownloadIntoNewFile()
{
    // A file made for an upload is the user's to keep.
    if (m_state.gTransferMode != quint8(TransferDirection::Download))
        return showDownloadItems();
    // Copied before the run, so that the file removed below is the one this call began with, even
    // if the state names another by then.
    const QString path = m_state.gUserFilePath;
    // Set just for the length of this call, so that a later showDownloadItems() does not pass its
    // file off as a new one.
    m_newFile = true;
    const bool finished = selectAndRun();
    m_newFile = false;
    if (finished)
        return;
    // The file held nothing but the template: the user chose a download.
    if (m_state.gWorkDb.isOpen() && isSameFile(m_state.gWorkDb.path(), path))
        m_state.gWorkDb.close();
    // The work database is closed beforehand if it is this file, because Windows does not normally
    // delete a file that is open. A file already gone is fine, and one that cannot be removed is
    // only logged.
    if (QFile::exists(path) && !QFile::remove(path))
        qWarning().noquote() << "the file made for a download stays:" << path;
}

// Returns true when a plain run ended as Done, and for a verified upload whatever its outcome,
// since the window reports that. A failed load, a dismissed dialog, an unknown mode and a run cut
// short give false, on which showDownloadIntoNewFile() removes its file.
bool TransferDialogs::selectAndRun()
{
    // Copied at the start, so that the direction stays the same for the whole call even if the
    // state changes while the dialog is open.
    const quint8 mode = m_state.gTransferMode;
    bool upDown = false;
    bool verify = false;
    TransferEntries entries;
    {
        // The block ends the dialog's life before the transfer window appears, so whatever is
        // needed later is copied out of it.
        SelectItemDialog dialog(m_state, m_ui, m_parent);
        if (auto loaded = dialog.load(); !loaded) {
            m_ui.messages().inform(loaded.error().message, QString(), UserMessages::Icon::Critical);
            restore();
            return false;
        }
        // exec() blocks until the user has chosen, so the hook has to be called before it.
        if (onShown)
            onShown(dialog);
        upDown = dialog.exec() == QDialog::Accepted;
        verify = dialog.verifyAfterUpload();
        entries = dialog.selection().entries();
    }
    const bool known =
        mode == quint8(TransferDirection::Upload) || mode == quint8(TransferDirection::Download);
    // Returning without a run means the state prepared for the transfer has to be put back here.
    if (!upDown || !known) {
        restore();
        return false;
    }
    const auto direction = TransferDirection(mode);

    if (direction == TransferDirection::Upload && verify) {
        runVerified(entries);
        return true;
    }
    auto* window = new LoadWindow(m_state, m_parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Only the transfer window takes input while the run goes.
    window->setWindowModality(Qt::ApplicationModal);
    window->setEntries(entries);
    window->show();
    if (onLoadShown)
        onLoadShown(*window);
    // The window deletes itself on close and handles events during the run, so a plain pointer
    // might be stale afterwards; this one turns null.
    const QPointer<LoadWindow> shown(window);
    // Cleared just before the run, so that a Cancel left over from an earlier transfer does not
    // stop this one.
    m_state.gUserCancel = false;
    const TransferOutcome outcome = runner(direction, entries, *window);
    const bool finished = outcome.kind == TransferOutcome::Kind::Done;
    // With the window gone there is nothing left to update, but the caller still needs the
    // outcome.
    if (!shown)
        return finished;
    // A run cut short stays with what it says of the tables until Close.
    if (outcome.kind == TransferOutcome::Kind::Cancelled || outcome.linkFailed)
        shown->setFinished();
    else
        shown->close();
    return finished;
}

// Uses the layout with the ShellUi, which lets a double click on a result open the viewer. The
// outcome is dropped because the window itself shows it, table by table.
void TransferDialogs::runVerified(const TransferEntries& entries)
{
    // The window stays with its results until the user closes it.
    auto* window = new LoadWindow(m_state, m_ui, LoadWindow::Layout::Verification, m_parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->setEntries(entries);
    window->show();
    if (onLoadShown)
        onLoadShown(*window);
    const QPointer<LoadWindow> shown(window);
    (void)uploadAndVerify(entries, *window);
    // Also after a lost line: it says how far the run got.
    if (shown)
        shown->setFinished();
}

void TransferDialogs::restore()
{
    restoreAfterTransfer(m_state, m_link, m_ui);
}

std::shared_ptr<TransferDialogs> installTransferDialogs(ShellServices& services, AppState& state,
                                                        TelephoneLink& link, ShellUi& ui,
                                                        QWidget* parent)
{
    auto dialogs = std::make_shared<TransferDialogs>(state, link, ui, parent);
    // Each callable holds a share of the object, so it lives as long as the services keep either
    // of them, even if the caller drops the returned pointer. That pointer gives access to hooks
    // such as onShown.
    services.showDownloadItems = [dialogs] {
        dialogs->showDownloadItems();
    };
    services.showDownloadIntoNewFile = [dialogs] {
        dialogs->showDownloadIntoNewFile();
    };
    return dialogs;
}
