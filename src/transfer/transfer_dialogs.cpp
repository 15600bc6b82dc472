#include "transfer/transfer_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/passcode_services.h"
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

// The item grid's columns: the item's position (hidden), the MMC number,
// the title, the tick.
constexpr int kPositionCol = 0;
constexpr int kMmcCol = 1;
constexpr int kTitleCol = 2;
constexpr int kTickCol = 3;

TransferDirection directionOf(const AppState& state)
{
    return state.gTransferMode == quint8(TransferDirection::Upload) ? TransferDirection::Upload
                                                                    : TransferDirection::Download;
}

} // namespace

SelectItemDialog::SelectItemDialog(AppState& state, ShellUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ui(ui),
      m_selection(state, directionOf(state))
{
    setObjectName(QStringLiteral("frmSelectItem"));
    setWindowTitle(GetLangText(state, kSelectCaption));
    const bool upload = m_selection.direction() == TransferDirection::Upload;

    auto* lblKinds = new QLabel(GetLangText(state, kGroupLabel), this);
    lblKinds->setObjectName(QStringLiteral("lblKinds"));
    m_cboKinds = new QComboBox(this);
    m_cboKinds->setObjectName(QStringLiteral("cboKinds"));
    // Ticked as designed while every item starts unticked: the first click
    // clears them all, the second ticks them all.
    m_chkAll = new QCheckBox(GetLangText(state, kAllText), this);
    m_chkAll->setObjectName(QStringLiteral("chkAll"));
    m_chkAll->setChecked(true);
    m_chkUpload = new QCheckBox(GetLangText(state, kVerifyText), this);
    m_chkUpload->setObjectName(QStringLiteral("chkUpload"));
    m_chkUpload->setEnabled(upload);

    m_grid.setCols(4);
    m_grid.setRows(1);
    m_grid.setFixedRows(1);
    m_grid.setFixedCols(2);
    m_grid.setRowHeight(0, 400);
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
    bindTickColumn(m_grid, kTickCol, kPositionCol,
                   [this](int position, bool ticked) { m_selection.setTicked(position, ticked); });
    connect(m_cboKinds, &QComboBox::currentIndexChanged, this, [this] { showGroup(); });
    connect(m_chkAll, &QCheckBox::clicked, this, [this](bool ticked) {
        m_selection.setAllTicked(ticked);
        showGroup();
    });
    connect(m_chkUpload, &QCheckBox::clicked, this, [this](bool ticked) { m_verify = ticked; });
    connect(m_upDown, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

SelectItemDialog::~SelectItemDialog()
{
    m_ui.dialogs().markClosed(kDialogIndex);
}

Result<void> SelectItemDialog::load()
{
    if (auto loaded = m_selection.load(); !loaded)
        return loaded;
    m_verify = false;
    m_chkUpload->setChecked(false);
    {
        const QSignalBlocker quiet(m_cboKinds);
        m_cboKinds->clear();
        for (const int group : m_selection.groups())
            m_cboKinds->addItem(QString::number(group));
    }
    m_cboKinds->setCurrentIndex(0);
    showGroup();
    m_ui.dialogs().markOpen(kDialogIndex, this);
    return {};
}

void SelectItemDialog::done(int result)
{
    m_ui.dialogs().markClosed(kDialogIndex);
    QDialog::done(result);
}

void SelectItemDialog::showGroup()
{
    m_selection.setGroup(m_cboKinds->currentText().toInt());
    const QList<TransferItemRow> rows = m_selection.rows();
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

LoadWindow::LoadWindow(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_state(state)
{
    setObjectName(QStringLiteral("frmLoad"));
    m_lstLoad = new QListWidget(this);
    m_lstLoad->setObjectName(QStringLiteral("lstLoad"));
    m_lstLoad->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    m_prgMmc = new QProgressBar(this);
    m_prgMmc->setObjectName(QStringLiteral("prgMmc"));
    m_prgMmc->setRange(0, int(TelephoneLink::kProgressMax));
    m_prgMmc->setTextVisible(false);
    m_prgAll = new QProgressBar(this);
    m_prgAll->setObjectName(QStringLiteral("prgAll"));
    m_prgAll->setRange(0, 100);
    m_prgAll->setTextVisible(false);
    m_lblCount = new QLabel(this);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    m_lblCount->setAlignment(Qt::AlignCenter);
    m_lblLoad = new QLabel(GetLangText(state, kLoadCancelText + int(state.gTransferMode)), this);
    m_lblLoad->setObjectName(QStringLiteral("lblLoad"));
    auto* label1 = new QLabel(GetLangText(state, kWaitText), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_cmdCancel = new QPushButton(GetLangText(state, kLoadCancelText), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* allRow = new QHBoxLayout;
    allRow->addWidget(m_prgAll, 1);
    allRow->addWidget(m_lblCount);
    auto* captions = new QVBoxLayout;
    captions->addWidget(m_lblLoad);
    captions->addWidget(label1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(captions, 1);
    bottom->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lstLoad, 1);
    layout->addWidget(m_prgMmc);
    layout->addLayout(allRow);
    layout->addLayout(bottom);
    resize(341, 300); // 5115 by 4500 twips
    centreOnScreen(*this);

    connect(m_cmdCancel, &QPushButton::clicked, this, &LoadWindow::cancel);
}

void LoadWindow::setEntries(const TransferEntries& entries)
{
    m_lstLoad->clear();
    for (const TransferEntry& entry : entries)
        m_lstLoad->addItem(entry.line);
}

void LoadWindow::entryStarted(int index, int count)
{
    m_prgMmc->setValue(0);
    m_lstLoad->setCurrentRow(index);
    m_prgAll->setValue(count > 0 ? (index + 1) * 100 / count : 0);
    m_lblCount->setText(QStringLiteral("%1/%2").arg(index + 1).arg(count));
    // Cancel is taken between exchanges too.
    QCoreApplication::processEvents();
}

void LoadWindow::tableProgress(double value)
{
    m_prgMmc->setValue(int(qBound(0.0, value, TelephoneLink::kProgressMax)));
}

void LoadWindow::setFinished()
{
    m_finished = true;
    m_cmdCancel->setText(QStringLiteral("Close"));
    m_cmdCancel->setEnabled(true);
}

void LoadWindow::cancel()
{
    if (m_finished) {
        close();
        return;
    }
    // Taken after the current table.
    m_state.gUserCancel = true;
    m_cmdCancel->setEnabled(false);
}

TransferDialogs::TransferDialogs(AppState& state, TelephoneLink& link, ShellUi& ui, QWidget* parent)
    : m_state(state), m_link(link), m_ui(ui), m_parent(parent)
{
    runner = [this](TransferDirection direction, const TransferEntries& entries,
                    TransferProgress& progress) {
        return TransferRun(m_state, m_link, m_ui, progress).run(direction, entries);
    };
    uploadAndVerify = [this](LoadWindow& window) {
        m_ui.messages().inform(QStringLiteral(
            "The verification after uploading is not available in this version of Varnik."));
        window.close();
        restore();
    };
}

void TransferDialogs::showDownloadItems()
{
    const quint8 mode = m_state.gTransferMode;
    bool upDown = false;
    bool verify = false;
    TransferEntries entries;
    {
        SelectItemDialog dialog(m_state, m_ui, m_parent);
        if (auto loaded = dialog.load(); !loaded) {
            m_ui.messages().inform(loaded.error().message, QString(), UserMessages::Icon::Critical);
            restore();
            return;
        }
        if (onShown)
            onShown(dialog);
        upDown = dialog.exec() == QDialog::Accepted;
        verify = dialog.verifyAfterUpload();
        entries = dialog.selection().entries();
    }
    const bool known =
        mode == quint8(TransferDirection::Upload) || mode == quint8(TransferDirection::Download);
    if (!upDown || !known) {
        restore();
        return;
    }
    const auto direction = TransferDirection(mode);

    LoadWindow window(m_state, m_parent);
    // Only the transfer window takes input while the run goes.
    window.setWindowModality(Qt::ApplicationModal);
    if (direction == TransferDirection::Upload && verify) {
        window.show();
        uploadAndVerify(window);
        return;
    }
    window.setEntries(entries);
    window.show();
    if (onLoadShown)
        onLoadShown(window);
    m_state.gUserCancel = false;
    (void)runner(direction, entries, window);
    window.close();
}

void TransferDialogs::restore()
{
    restoreAfterTransfer(m_state, m_link, m_ui);
}

std::shared_ptr<TransferDialogs> installTransferDialogs(ShellServices& services,
                                                        PasscodeServices& passcode, AppState& state,
                                                        TelephoneLink& link, ShellUi& ui,
                                                        QWidget* parent)
{
    auto dialogs = std::make_shared<TransferDialogs>(state, link, ui, parent);
    services.showDownloadItems = [dialogs] {
        dialogs->showDownloadItems();
    };
    // Until the card comparison lands, an upload takes the path it takes when
    // both its grids are empty: straight to the item selection.
    passcode.showCardCompare = [dialogs] {
        dialogs->showDownloadItems();
    };
    return dialogs;
}
