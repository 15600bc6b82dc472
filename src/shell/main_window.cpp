#include "shell/main_window.h"

#include <algorithm>
#include <numeric>

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/dao/recordset.h"
#include "platform/settings/registry_store.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/error_words.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "shell/mmc_tree_panel.h"
#include "shell/shell_services.h"
#include "shell/user_messages.h"
#include "shell/wait_window.h"

namespace {

constexpr int kExitQuestion = 2275;
constexpr int kExitTitle = 2276;
// The tree panel is kept between these widths, in twips.
constexpr int kPanelMin = 1800;
constexpr int kPanelMax = 4800;
// How long a status word stays.
constexpr int kStatusMessageMs = 5000;
constexpr int kPanelDesigned = 3015;

int twips(const QWidget* widget, int value)
{
    return TextConv::twipsToPixels(value, widget->logicalDpiX());
}

} // namespace

MainWindow::MainWindow(AppState& state, RegistryStore& store, ShellServices& services,
                       UserMessages& messages, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_store(store), m_services(services),
      m_messages(messages)
{
    setObjectName(QStringLiteral("mdiVarnik"));
    setWindowTitle(QStringLiteral("Quillon Manager ( Kelt 500 )"));
    m_wait = std::make_unique<WaitWindow>(state, this);

    m_splitter = new QSplitter(this);
    m_picForm = new MmcTreePanel(m_splitter);
    m_picForm->setMinimumWidth(twips(this, kPanelMin));
    m_picForm->setMaximumWidth(twips(this, kPanelMax));
    m_workspace = new QMdiArea(m_splitter);
    m_workspace->setBackground(QColor(0x00, 0x80, 0x80));
    m_splitter->addWidget(m_picForm);
    m_splitter->addWidget(m_workspace);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({twips(this, kPanelDesigned), 1000});
    setCentralWidget(m_splitter);
    resize(787, 546); // 11805 by 8190 twips when restored

    buildMenus();
    buildToolbar();
    buildStatusBar();

    connect(m_picForm, &MmcTreePanel::itemClicked, this,
            [this](int position) { m_state.gSelectedItem = QString::number(position); });
    connect(m_picForm, &MmcTreePanel::itemOpened, this, [this](int position) {
        m_state.gSelectedItem = QString::number(position);
        openTreeItem();
    });
    // Closing the panel turns the grouping over; the Change button turns it
    // back as it shows the panel, so the panel returns as it was.
    connect(m_picForm, &MmcTreePanel::closeRequested, this, [this] {
        m_picForm->hide();
        m_state.gFunctionalTree = !m_state.gFunctionalTree;
    });
    connect(m_workspace, &QMdiArea::subWindowActivated, this,
            [this] { m_state.gSheetCount = int(m_workspace->subWindowList().size()); });
}

MainWindow::~MainWindow()
{
    // The workspace goes with the window's children, after this destructor:
    // the sheets it closes then must not reach back into a window that is gone.
    m_workspace->disconnect(this);
}

WaitIndicator& MainWindow::waitIndicator()
{
    return *m_wait;
}

void MainWindow::Load(const CommandLine& commandLine)
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    m_state.gTransferMode = 0;
    m_state.gDetectVariant = true;
    m_state.gCommLogOn = true;
    m_state.gSystemKind = 1;
    m_state.gCountryCode = 1;
    m_state.gMmc860Field25 = false;
    m_state.gVersionUpRunning = false;
    m_state.gNibbleVariant = false;

    SetUiState(UiState::Started);
    captionFromLanguageTable();
    showMaximized();

    if (commandLine.goOnLine)
        linkCommand(0);
    else if (commandLine.openFileDialog)
        fileCommand(1);
    else if (m_store.text(RegistryStore::kCountryKey, RegistryStore::kCountryValue) == u"USA")
        setWindowTitle(QStringLiteral("Quillon Manager ( Kelt500 R1 )"));
}

void MainWindow::openTreeItem()
{
    bool ok = false;
    const int position = m_state.gSelectedItem.toInt(&ok);
    if (!m_state.gSelectedItem.isEmpty() && m_state.gSelectedItem.size() <= 3 && ok &&
        position >= 0 && position < kMaxMmcListEntries)
        m_services.OpenMmcSheet();
}

// --- states -------------------------------------------------------------------

void MainWindow::CloseAllSheets()
{
    // Often called from inside a sheet's own command (its save goes
    // off-line): no window may be deleted while it runs.
    if (m_services.closeSheetWindows)
        m_services.closeSheetWindows();
    for (QMdiSubWindow* sheet : m_workspace->subWindowList()) {
        m_workspace->removeSubWindow(sheet);
        sheet->deleteLater();
    }
    m_state.gSheetCount = 0;
}

void MainWindow::ShowMmcTree()
{
    ::ShowMmcTree(m_state, m_store, *m_picForm);
    fitTreePanel();
}

void MainWindow::showStatus(const QString& text)
{
    statusBar()->showMessage(text, kStatusMessageMs);
}

void MainWindow::fitTreePanel()
{
    const QTreeWidget* tree = m_picForm->tvTreeView();
    const QFontMetrics metrics(tree->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 1;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest,
                          metrics.horizontalAdvance((*it)->text(0)) + depth * tree->indentation());
    }
    if (widest == 0)
        return;
    // Frame, scroll bar and a little air beside the text.
    widest += 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
              metrics.averageCharWidth() * 2;
    const int width = std::clamp(widest, m_picForm->minimumWidth(), m_picForm->maximumWidth());
    const QList<int> sizes = m_splitter->sizes();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    m_splitter->setSizes({width, std::max(total - width, 0)});
}

bool MainWindow::leaveTheFile()
{
    if (!m_services.offerToSaveSheets() || !m_dialogs.offerFileWindowEdits())
        return false;
    m_dialogs.closeFileWindows();
    return true;
}

void MainWindow::SetUiState(UiState state)
{
    m_state.gSheetCount = int(m_workspace->subWindowList().size());
    if (m_state.gSheetCount > 0)
        CloseAllSheets();
    // Whatever else shows the file goes with it.
    m_dialogs.closeFileWindows();
    applyControlSettings(state);
    // The work of a state may end in another one, which has shown itself.
    if (doStateWork(state))
        writeStatusBar(state);
}

void MainWindow::applyControlSettings(UiState state)
{
    UiRuleInputs inputs;
    if (state == UiState::OnLine && m_state.gUserMode == UserMode::Super &&
        m_state.gSystemKind >= 1 && m_state.gSystemKind <= 8) {
        auto cards = m_state.gWorkDb.openTable(QStringLiteral("999"));
        inputs.hasProgramCard =
            cards && cards->findFirst(dao::Criteria().eq(QStringLiteral("card_id"), 41));
    }
    for (const UiSetting& setting : uiSettings(m_state, state, inputs)) {
        if (setting.control == UiControl::picForm) {
            m_picForm->setEnabled(setting.value);
        } else if (QAction* action = control(setting.control)) {
            if (setting.property == UiProperty::Visible)
                action->setVisible(setting.value);
            else if (QMenu* menu = action->menu())
                // A menu gives its action its own state whenever the window
                // is enabled again (after any dialog): the menu must hold it.
                menu->setEnabled(setting.value);
            else
                action->setEnabled(setting.value);
        }
    }
    if (state == UiState::Started || state == UiState::Closed)
        for (int i = 0; i < m_languageItems.size(); ++i)
            m_languageItems.at(i)->setChecked(i == m_state.gUseLang);
    explainGreyedCommands(state);
}

QString MainWindow::withStatusTip(const QString& tip, const QAction& action)
{
    const QString why = action.statusTip();
    if (why.isEmpty() || tip.isEmpty())
        return why.isEmpty() ? tip : why;
    return tip + u'\n' + why;
}

// A greyed command the user looks for says what to do first: in the status
// bar as the pointer rests on it, and in its tip.
void MainWindow::explainGreyedCommands(UiState state)
{
    for (UiControl which : {UiControl::FileNew, UiControl::FileOpen, UiControl::OptLanguage,
                            UiControl::tbNew, UiControl::tbOpen}) {
        QAction* action = control(which);
        if (!action)
            continue;
        const std::optional<int> reason = greyedReasonText(m_state, state, which);
        action->setStatusTip(reason ? GetLangText(m_state, *reason) : QString());
        // A toolbar button keeps its own tip first (its text number is its
        // data); a menu item's tip is its caption unless there is a reason.
        const QVariant own = action->data();
        action->setToolTip(
            withStatusTip(own.isValid() ? GetLangText(m_state, own.toInt()) : QString(), *action));
    }
}

bool MainWindow::doStateWork(UiState state)
{
    switch (state) {
    case UiState::Started:
    case UiState::Closed:
        m_picForm->tvTreeView()->clear();
        m_state.gOnLine = false;
        m_state.gSelectedItem.clear();
        m_services.EnableLinkTimers(false);
        if (state == UiState::Closed)
            m_state.gWorkDb.close();
        break;
    case UiState::FileOpen: {
        m_state.gOnLine = false;
        const bool super = m_state.gUserMode == UserMode::Super;
        if (super)
            m_state.gWorkDb.close();
        m_state.gDbVersion = m_state.gSoftwareVersion;
        if (m_state.gDbVersion < 200) {
            m_services.VersionUpToV201(m_state.gDbVersion);
            m_services.VersionUpToFinal(m_state.gDbVersion);
        } else if (m_state.gDbVersion < kCurrentDbVersion) {
            m_services.VersionUpToFinal(m_state.gDbVersion);
        }
        // A conversion that did not finish has said why; the file is not
        // edited at a version the sheets no longer know.
        if (m_state.gDbVersion < kCurrentDbVersion) {
            SetUiState(UiState::Closed);
            return false;
        }
        if (super && !reopenWorkDb())
            return false;
        break;
    }
    case UiState::OnLine:
        m_state.gOnLine = true;
        m_services.MapSystemVersion();
        break;
    }
    return true;
}

bool MainWindow::reopenWorkDb()
{
    auto reopened = dao::Database::open(m_state.gUserFilePath);
    if (reopened && !reopened->isReadOnly()) {
        m_state.gWorkDb = std::move(reopened.value());
        return true;
    }
    // Carrying on would show an open file with no database behind it, or
    // one whose saves would all fail.
    const QString why = reopened ? GetLangText(m_state, 9404) : errorInWords(reopened.error());
    m_messages.inform(GetLangText(m_state, 9416) + QStringLiteral("\n\n") + m_state.gUserFilePath +
                          QStringLiteral("\n") + why,
                      QString(), UserMessages::Icon::Critical);
    SetUiState(UiState::Closed);
    return false;
}

void MainWindow::writeStatusBar(UiState state)
{
    auto itemWord = [this](int mmc, int id) {
        auto items = openItemRows(m_state, mmc);
        return items ? GetItemTextById(m_state, *items, id) : QString();
    };
    QString siteName;
    if (state == UiState::OnLine && m_state.gLinkKind != LinkKind::DirectSerial) {
        // The site directory numbers its kinds the other way round: 2 modem, 1 LAN.
        const bool modem = m_state.gLinkKind == LinkKind::Modem;
        auto sites = m_state.gLinkInfoDb.openTable(
            QStringLiteral("comm_info"),
            dao::Criteria()
                .eq(QStringLiteral("kind"), modem ? 2 : 1)
                .eq(QStringLiteral("port"), modem ? m_state.gRemoteTelNo : m_state.gIpAddr));
        if (sites && !sites->isEOF())
            siteName = sites->value(QStringLiteral("address")).toString();
    }
    const auto texts = statusTexts(m_state, state, itemWord(812, m_state.gCountryCode),
                                   itemWord(1000, m_state.gSystemKind), siteName);
    if (!texts)
        return;
    m_panels[0]->setText(texts->linkStatus);
    if (texts->pathOrLink)
        m_panels[1]->setText(*texts->pathOrLink);
    m_panels[2]->setText(texts->country);
    m_panels[3]->setText(texts->system);
}

// --- status bar ----------------------------------------------------------------

void MainWindow::buildStatusBar()
{
    const struct
    {
        const char* key;
        const char* text;
        int width;
    } panels[] = {{"Link Status", "None", 800}, {"Path or Link Kind", "No  Selected", 5100},
                  {"Country", "None", 1000},    {"System", "None", 1900},
                  {"Date", "", 1100},           {"Time", "", 1000}};
    for (const auto& panel : panels) {
        auto* label = new QLabel(QString::fromLatin1(panel.text), this);
        label->setObjectName(QString::fromLatin1(panel.key));
        label->setMinimumWidth(twips(this, panel.width));
        label->setFrameShape(QFrame::StyledPanel);
        statusBar()->addWidget(label, panel.width >= 5100 ? 1 : 0);
        m_panels.append(label);
    }
    auto* clock = new QTimer(this);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        m_panels[4]->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        m_panels[5]->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, tick);
    tick();
    clock->start(1000);
}

QString MainWindow::statusPanel(int index) const
{
    return index >= 1 && index <= m_panels.size() ? m_panels.at(index - 1)->text() : QString();
}

// --- the end ---------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    if (!m_messages.askYesNo(GetLangText(m_state, kExitQuestion),
                             GetLangText(m_state, kExitTitle))) {
        event->ignore();
        return;
    }
    // Unsaved edits are offered for saving first; a save that fails keeps
    // the program open with them.
    if (!leaveTheFile()) {
        event->ignore();
        return;
    }
    if (m_state.gOnLine)
        m_services.GoOffLine();
    CloseAllSheets();
    m_state.gSheetInfoDb.close();
    m_state.gLangDb.close();
    m_services.CloseLink();
    m_ending = true;
    event->accept();
}
