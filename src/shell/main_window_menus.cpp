// The main window's menus and toolbar, and the commands behind them.

#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStyle>
#include <QToolBar>

#include "platform/help/help.h"
#include "platform/settings/program_paths.h"
#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_tree_panel.h"
#include "shell/settings.h"
#include "shell/shell_services.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

using Menu = MainWindow::Menu;

// Caption text numbers: a top menu by its index, an item by its menu's base
// plus its index.
int menuBase(Menu menu)
{
    // Base and index add up to the text number: Exit is item 7 of the File menu, so its caption is
    // text 27. Separators use up an index too, so moving an item or a separator shifts the numbers
    // of all the items after it.
    switch (menu) {
    case Menu::File:
        return 20;
    case Menu::Link:
        return 35;
    case Menu::Option:
        return 50;
    case Menu::Card:
        return 60;
    case Menu::Window:
        return 70;
    case Menu::Help:
        return 85;
    case Menu::Report:
        return 90;
    }
    // Reached only by a value outside the enum. Texts from 0 up are the top menus' own captions.
    return 0;
}

// One line of the Report menu. The group and item numbers pass unchanged to reportCommand, while
// the MMC may be one of the negative markers below, which stand for a choice between two MMCs.
struct ReportItem
{
    // Null in the unused cells of a row, which is how buildMenus finds the row's end.
    const char* caption;
    int mmc;
    int group;
    int item;
};

// A report whose MMC depends on the system kind is resolved when it runs.
constexpr int kDidTranslation = -714;
// Negative, so that it cannot be mistaken for one of the table's real MMC numbers.
constexpr int kStationGroups = -601;

// One row for each submenu, in the order of the reportMenus captions in buildMenus; the two arrays
// must change together. The group number equals the row, and the item number runs on from 0 to 13
// across the rows. Cells left out are zero-filled, so their caption is null. The last row fills
// all five cells, and a sixth report needs a larger bound.
const ReportItem kReports[4][5] = {
    {{"Extension &List", 104, 0, 0},
     {"Extension &Details", 100, 0, 1},
     {"&Key Programming", 722, 0, 2}},
    {{"Trunk &List", 404, 1, 3}, {"&DID Translation", kDidTranslation, 1, 4}},
    {{"&Pickup Groups", 302, 2, 5},
     {"&Station Groups", kStationGroups, 2, 6},
     {"&Internal Page Zones", 604, 2, 7},
     {"&External Page Zones", 605, 2, 8}},
    {{"&Holiday Schedule", 512, 3, 9},
     {"&System Speed Dial", 606, 3, 10},
     {"&Authorisation Codes", 707, 3, 11},
     {"Account &Codes", 708, 3, 12},
     {"CLIP &Translation", 728, 3, 13}},
};

// A toolbar button and its fixed place. The key serves as its text only until
// captionFromLanguageTable clears it; the tip is a text number, not a text.
struct Button
{
    // Place on the toolbar from 1 to 23, separators counted.
    int index;
    const char* key;
    int tip;
    QStyle::StandardPixmap icon;
};

// The numbers missing here (4, 6, 9, 12, 14, 17, 19 and 22) become separators in buildToolbar. The
// wiring and the control table there refer to buttons by these numbers, so a renumbered button
// must be changed in all three places.
const Button kButtons[] = {
    {1, "New", 100, QStyle::SP_FileIcon},
    {2, "Open", 101, QStyle::SP_DialogOpenButton},
    {3, "Close", 102, QStyle::SP_DialogCloseButton},
    {5, "Change", 103, QStyle::SP_FileDialogListView},
    {7, "Online", 104, QStyle::SP_DriveNetIcon},
    {8, "Offline", 105, QStyle::SP_BrowserStop},
    {10, "Upload", 106, QStyle::SP_ArrowUp},
    {11, "Download", 107, QStyle::SP_ArrowDown},
    {13, "Card", 108, QStyle::SP_ComputerIcon},
    {15, "Program", 109, QStyle::SP_DriveHDIcon},
    {16, "Setup", 110, QStyle::SP_FileDialogDetailedView},
    {18, "Exit", 111, QStyle::SP_TitleBarCloseButton},
    {20, "Varnik", 112, QStyle::SP_MessageBoxInformation},
    {21, "Help", 113, QStyle::SP_DialogHelpButton},
    {23, "Customer", 114, QStyle::SP_DesktopIcon},
};

} // namespace

// Items of a menu must be added in rising index order. Each gap in the numbering becomes a
// separator: with items 0 to 3 present, adding item 5 first puts a separator at 4. An index lower
// than the list's length would not insert, only append, and the item would then answer to the
// wrong number.
QAction* MainWindow::addItem(QMenu* menu, Menu which, int index, const QString& caption,
                             const QKeySequence& shortcut)
{
    QList<QAction*>& items = m_menuItems[which];
    while (items.size() < index) // the separators before this item
        items.append(menu->addSeparator());
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    items.append(action);
    return action;
}

// A menu without a list and an index out of range both give null. The action returned may be a
// separator.
QAction* MainWindow::menuItem(Menu menu, int index) const
{
    const QList<QAction*> items = m_menuItems.value(menu);
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QAction* MainWindow::topMenu(Menu menu) const
{
    return m_topMenus.value(menu);
}

// Buttons count from 1 and the list from 0. A separator's number gives its action; a number
// outside the list gives null.
QAction* MainWindow::toolbarButton(int index) const
{
    return index >= 1 && index <= m_toolbarButtons.size() ? m_toolbarButtons.at(index - 1)
                                                          : nullptr;
}

// Builds the menus with English captions, which stand until Load calls captionFromLanguageTable.
// That method finds items by their place in m_menuItems, so the order of the calls here decides
// which text each one receives. Actions that a user-interface state shows, hides or greys are also
// entered in m_controls.
void MainWindow::buildMenus()
{
    // The menu bar shows the menus in the order of these calls. What is kept is the menu's action,
    // since the caption is set through it.
    auto top = [this](Menu which, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        m_topMenus.insert(which, menu->menuAction());
        return menu;
    };
    // Binds an action to a command method and its index, and hands the action back so that one
    // expression can create it, connect it and register it as a control.
    auto wire = [this](QAction* action, void (MainWindow::*command)(int), int index) {
        connect(action, &QAction::triggered, this,
                [this, command, index] { (this->*command)(index); });
        return action;
    };

    QMenu* file = top(Menu::File, QStringLiteral("&File"));
    // A greyed item's tip says why it is greyed.
    file->setToolTipsVisible(true);
    m_controls[UiControl::FileNew] = wire(addItem(file, Menu::File, 0, QStringLiteral("&New..."),
                                                  QKeySequence(QStringLiteral("Ctrl+N"))),
                                          &MainWindow::fileCommand, 0);
    m_controls[UiControl::FileOpen] = wire(addItem(file, Menu::File, 1, QStringLiteral("&Open..."),
                                                   QKeySequence(QStringLiteral("Ctrl+O"))),
                                           &MainWindow::fileCommand, 1);
    m_controls[UiControl::FileClose] =
        wire(addItem(file, Menu::File, 2, QStringLiteral("&Close")), &MainWindow::fileCommand, 2);
    m_controls[UiControl::FileSaveAs] =
        wire(addItem(file, Menu::File, 3, QStringLiteral("&Save As"),
                     QKeySequence(QStringLiteral("Ctrl+S"))),
             &MainWindow::fileCommand, 3);
    // Hidden but still in the list, so the items after it keep their indices and text numbers.
    m_controls[UiControl::FileSaveAs]->setVisible(false);
    // Indices 4 and 6 are skipped on purpose: addItem puts the separators before Print and Exit
    // there.
    m_controls[UiControl::FilePrint] =
        wire(addItem(file, Menu::File, 5, QStringLiteral("&Print..."),
                     QKeySequence(QStringLiteral("Ctrl+P"))),
             &MainWindow::fileCommand, 5);
    wire(addItem(file, Menu::File, 7, QStringLiteral("&Exit"),
                 QKeySequence(QStringLiteral("Ctrl+E"))),
         &MainWindow::fileCommand, 7);

    QMenu* link = top(Menu::Link, QStringLiteral("&Link"));
    m_controls[UiControl::LinkOnLine] =
        wire(addItem(link, Menu::Link, 0, QStringLiteral("&Mode : On-Line")),
             &MainWindow::linkCommand, 0);
    m_controls[UiControl::LinkOffLine] =
        wire(addItem(link, Menu::Link, 1, QStringLiteral("&Mode : Off-Line")),
             &MainWindow::linkCommand, 1);
    m_controls[UiControl::LinkDownload] =
        wire(addItem(link, Menu::Link, 2, QStringLiteral("&Download from System")),
             &MainWindow::linkCommand, 2);
    m_controls[UiControl::LinkUpload] =
        wire(addItem(link, Menu::Link, 3, QStringLiteral("&Upload to System")),
             &MainWindow::linkCommand, 3);
    m_controls[UiControl::LinkSetup] = wire(
        addItem(link, Menu::Link, 5, QStringLiteral("Comm&Setup")), &MainWindow::linkCommand, 5);
    m_controls[UiControl::LinkModemTest] = wire(
        addItem(link, Menu::Link, 7, QStringLiteral("MODEM &Test")), &MainWindow::linkCommand, 7);
    // Item 6 is the separator that addItem placed before the modem test, so it is hidden together
    // with it.
    menuItem(Menu::Link, 6)->setVisible(false);
    m_controls[UiControl::LinkModemTest]->setVisible(false);

    QMenu* option = top(Menu::Option, QStringLiteral("&Option"));
    option->setToolTipsVisible(true);
    m_controls[UiControl::OptImport] =
        wire(addItem(option, Menu::Option, 0, QStringLiteral("File &Import ")),
             &MainWindow::optionCommand, 0);
    m_controls[UiControl::OptFileUpload] =
        wire(addItem(option, Menu::Option, 1, QStringLiteral("File &Upload")),
             &MainWindow::optionCommand, 1);
    m_controls[UiControl::OptConversion] =
        wire(addItem(option, Menu::Option, 2, QStringLiteral("&Database Conversion")),
             &MainWindow::optionCommand, 2);
    // A submenu does not go through addItem, so it is appended to the list by hand. It has to
    // follow the three items above to become item 3, captioned by text 53. It has no optionCommand
    // of its own.
    QMenu* languages = option->addMenu(QStringLiteral("Select &Langusge"));
    m_menuItems[Menu::Option].append(languages->menuAction());
    m_controls[UiControl::OptLanguage] = languages->menuAction();
    const char* const languageNames[] = {"English", "Korean", "German",  "Portugal", "Norsk",
                                         "Danish",  "Dutch",  "Italian", "Spanish",  "Swedish"};
    // The position in languageNames is the language number that languageCommand stores and
    // compares with gUseLang, so names may be added at the end but not reordered.
    for (int i = 0; i < 10; ++i) {
        QAction* item = wire(languages->addAction(QString::fromLatin1(languageNames[i])),
                             &MainWindow::languageCommand, i);
        item->setCheckable(true);
        // Numbers 2, 3 and 4 are listed but cannot be chosen; the others can.
        item->setEnabled(i < 2 || i > 4);
        m_languageItems.append(item);
    }

    QMenu* card = top(Menu::Card, QStringLiteral("&Card Configuration"));
    // The menu as a whole is the control here, so a state setting acts on both of its items at
    // once.
    m_controls[UiControl::mnuCard] = card->menuAction();
    wire(addItem(card, Menu::Card, 0, QStringLiteral("&Set Card Configuration")),
         &MainWindow::cardCommand, 0);
    wire(addItem(card, Menu::Card, 1, QStringLiteral("&View Card Configuration")),
         &MainWindow::cardCommand, 1);

    QMenu* window = top(Menu::Window, QStringLiteral("&Window"));
    wire(addItem(window, Menu::Window, 0, QStringLiteral("&Display Setup")),
         &MainWindow::windowCommand, 0);
    wire(addItem(window, Menu::Window, 2, QStringLiteral("&Cascade")), &MainWindow::windowCommand,
         2);
    wire(addItem(window, Menu::Window, 3, QStringLiteral("Tile &Horizontally")),
         &MainWindow::windowCommand, 3);
    wire(addItem(window, Menu::Window, 4, QStringLiteral("Tile &Vertically")),
         &MainWindow::windowCommand, 4);
    wire(addItem(window, Menu::Window, 5, QStringLiteral("&Arrange Icons")),
         &MainWindow::windowCommand, 5);
    wire(addItem(window, Menu::Window, 7, QStringLiteral("Close A&ll")), &MainWindow::windowCommand,
         7);
    // The open sheet windows are listed at the end of the menu.
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // The fixed items, separators included, are those addItem recorded. Whatever else the menu
        // holds was added at an earlier opening and is cleared first, or the sheets would be
        // listed again each time.
        const QList<QAction*> fixed = m_menuItems.value(Menu::Window);
        for (QAction* action : window->actions()) {
            if (!fixed.contains(action)) {
                window->removeAction(action);
                // Removing an action from the menu does not delete it, and the menu that created
                // it would keep it until its own end.
                action->deleteLater();
            }
        }
        const auto sheets = m_workspace->subWindowList();
        if (!sheets.isEmpty())
            window->addSeparator();
        // The sheet on top is the one the user sees: a sheet opened while a
        // message box held the focus is shown without the workspace taking
        // it for the active one.
        const auto stacked = m_workspace->subWindowList(QMdiArea::StackingOrder);
        // The stacking order runs from the bottom to the top, so the last sheet is the one in
        // front.
        const QMdiSubWindow* shown = stacked.isEmpty() ? nullptr : stacked.last();
        for (QMdiSubWindow* sheet : sheets) {
            QAction* entry = window->addAction(sheet->windowTitle());
            entry->setCheckable(true);
            entry->setChecked(sheet == shown);
            connect(entry, &QAction::triggered, m_workspace,
                    [this, sheet] { m_workspace->setActiveSubWindow(sheet); });
        }
    });

    QMenu* help = top(Menu::Help, QStringLiteral("&Help"));
    wire(addItem(help, Menu::Help, 0, QStringLiteral("&Contents/Index"), QKeySequence(Qt::Key_F1)),
         &MainWindow::helpCommand, 0);
    wire(addItem(help, Menu::Help, 1, QStringLiteral("&About  Varnik"),
                 QKeySequence(QStringLiteral("Ctrl+A"))),
         &MainWindow::helpCommand, 1);
    wire(addItem(help, Menu::Help, 2, QStringLiteral("About  Varnik &History")),
         &MainWindow::helpCommand, 2);
    m_controls[UiControl::HelpConversionLog] =
        wire(addItem(help, Menu::Help, 3, QStringLiteral("&Database Conversion Informations")),
             &MainWindow::helpCommand, 3);

    QMenu* report = top(Menu::Report, QStringLiteral("&Report"));
    m_controls[UiControl::mnuReport] = report->menuAction();
    const char* const reportMenus[] = {"&Extension Reports", "&Trunk Reports", "&Group Reports",
                                       "Tables"};
    // The same number picks the caption and the row of kReports.
    for (int m = 0; m < 4; ++m) {
        QMenu* sub = report->addMenu(QString::fromLatin1(reportMenus[m]));
        // Only the submenu goes into the list, so the language table captions the four submenus
        // (texts 90 to 93), while the reports inside them keep the captions of kReports.
        m_menuItems[Menu::Report].append(sub->menuAction());
        for (const ReportItem& entry : kReports[m]) {
            if (!entry.caption)
                break;
            QAction* action = sub->addAction(QString::fromLatin1(entry.caption));
            // The lambda holds its own copy of the entry, with a negative marker still unresolved:
            // reportCommand settles it at the click, by the system kind of that moment.
            connect(action, &QAction::triggered, this,
                    [this, entry] { reportCommand(entry.mmc, entry.group, entry.item); });
            if (entry.mmc == kDidTranslation)
                m_controls[UiControl::RptDidTranslation] = action;
        }
    }
}

// Creates all 23 places first and only then wires them, because toolbarButton looks in the list
// that the loop fills. Separators are appended too, which keeps button n at position n - 1.
void MainWindow::buildToolbar()
{
    m_tbrMmc = addToolBar(QStringLiteral("tbrMmc"));
    m_tbrMmc->setObjectName(QStringLiteral("tbrMmc"));
    m_tbrMmc->setMovable(false);
    for (int index = 1; index <= 23; ++index) {
        // Stays null when the table has no button of this number, and the place then becomes a
        // separator.
        const Button* button = nullptr;
        for (const Button& candidate : kButtons)
            if (candidate.index == index)
                button = &candidate;
        QAction* action = button ? m_tbrMmc->addAction(style()->standardIcon(button->icon),
                                                       QString::fromLatin1(button->key))
                                 : m_tbrMmc->addSeparator();
        // The tip's text number travels with the action; captionFromLanguageTable and
        // explainGreyedCommands read it back. Menu items carry no such data, which is how the
        // latter tells the two apart.
        if (button)
            action->setData(button->tip);
        m_toolbarButtons.append(action);
    }
    auto run = [this](int index, auto command) {
        connect(toolbarButton(index), &QAction::triggered, this, command);
    };
    run(1, [this] { fileCommand(0); });
    run(2, [this] { fileCommand(1); });
    run(3, [this] { fileCommand(2); });
    run(5, [this] { changeTreeGrouping(); });
    run(7, [this] { linkCommand(0); });
    run(8, [this] { linkCommand(1); });
    // The toolbar has Upload before Download and the Link menu has them the other way round, so
    // button 10 runs item 3 and button 11 runs item 2.
    run(10, [this] { linkCommand(3); });
    run(11, [this] { linkCommand(2); });
    run(13, [this] { cardCommand(0); });
    // The button keyed "Program" runs the Option menu's file upload.
    run(15, [this] { optionCommand(1); });
    run(16, [this] { linkCommand(5); });
    run(18, [this] { fileCommand(7); });
    run(20, [this] { helpCommand(1); });
    run(21, [this] { helpCommand(0); });
    run(23, [this] { startCustomerUtility(); });

    // Makes these places reachable for the state settings. Separator 22 is among them, so it can
    // be shown or hidden with the customer button after it. Buttons 18, 20 and 21 are left out, so
    // applyControlSettings does not touch them.
    const std::pair<UiControl, int> controls[] = {
        {UiControl::tbNew, 1},      {UiControl::tbOpen, 2},      {UiControl::tbClose, 3},
        {UiControl::tbChange, 5},   {UiControl::tbOnline, 7},    {UiControl::tbOffline, 8},
        {UiControl::tbUpload, 10},  {UiControl::tbDownload, 11}, {UiControl::tbCard, 13},
        {UiControl::tbProgram, 15}, {UiControl::tbSetup, 16},    {UiControl::tbSeparator22, 22},
        {UiControl::tbCustomer, 23}};
    for (const auto& [control, index] : controls)
        m_controls[control] = toolbarButton(index);
}

// Replaces the captions given at building time. Load calls it after the started state is set, when
// greyed commands already have their reasons as status tips, so the tips written here must take
// those reasons in.
void MainWindow::captionFromLanguageTable()
{
    // The position in this array is the text number of the top menu's caption, 0 to 6.
    const Menu menus[] = {Menu::File,   Menu::Link, Menu::Option, Menu::Card,
                          Menu::Window, Menu::Help, Menu::Report};
    for (int i = 0; i < 7; ++i) {
        m_topMenus.value(menus[i])->setText(GetLangText(m_state, i));
        const QList<QAction*> items = m_menuItems.value(menus[i]);
        // Separators get no text but still count: File item 5 takes text 25 although item 4 is a
        // separator.
        for (int index = 0; index < items.size(); ++index)
            if (!items.at(index)->isSeparator())
                items.at(index)->setText(GetLangText(m_state, menuBase(menus[i]) + index));
    }
    for (QAction* button : m_toolbarButtons) {
        if (button->isSeparator())
            continue;
        // The button shows its icon alone; its words move to the tip.
        button->setText(QString());
        button->setToolTip(withStatusTip(GetLangText(m_state, button->data().toInt()), *button));
    }
}

// --- commands ------------------------------------------------------------------

void MainWindow::fileCommand(int index)
{
    // New, Open and Save As share one path, and SelectUserFile tells them apart by the index.
    // Nothing is chosen or closed unless leaveTheFile agrees, so a failed save leaves the present
    // file in place. Print alone goes ahead without asking about unsaved edits.
    switch (index) {
    case 0:
    case 1:
    case 3:
        if (!leaveTheFile())
            break;
        // Keeps the user from starting another command in this window while the file is being
        // chosen and opened.
        setEnabled(false);
        m_services.SelectUserFile(index);
        setEnabled(true);
        break;
    case 2:
        if (leaveTheFile())
            SetUiState(UiState::Closed);
        break;
    case 5:
        m_services.showPrintFile();
        break;
    case 7:
        // Goes through closeEvent, which asks the exit question and offers the edits for saving,
        // so neither is done here.
        close();
        break;
    default:
        break;
    }
}

// Each link command, the setup and the modem test included, first leaves the file and closes the
// sheets. Download and upload then run fileCommand, whose own leaveTheFile meets a workspace
// already emptied.
void MainWindow::linkCommand(int index)
{
    if (!leaveTheFile())
        return;
    if (!m_workspace->subWindowList().isEmpty())
        CloseAllSheets();
    // A mode left from an earlier transfer must not carry over; only download (2) and upload (1)
    // set it again below.
    m_state.gTransferMode = 0;
    switch (index) {
    case 0: {
        m_state.gDetectVariant = true;
        // The file the window shows stays the working database until the
        // system has answered: a log-in that fails or is cancelled gives it
        // back, so that nothing is saved into the working copy by mistake.
        dao::Database shown = std::move(m_state.gWorkDb);
        // Needed on each way out before the log-in has succeeded, since gWorkDb was emptied by the
        // move above.
        auto giveBack = [this, &shown] {
            m_state.gWorkDb = std::move(shown);
        };
        if (!m_services.CopyTemplateDatabase(ProgramPaths::workDbPath()))
            return giveBack();
        if (m_state.gCommLogOn)
            m_services.OpenCommLog();
        // Only a modem link has to dial first; the other kinds go straight to the log-in.
        if (m_state.gLinkKind == LinkKind::Modem && !m_services.DialModem(false))
            return giveBack();
        if (!m_services.LoginToSystem())
            return giveBack();
        // From here on the earlier database is not given back: it is released when this case is
        // left, whether or not the system's identity is accepted.
        m_state.gOnLine = true;
        // An accepted system leads on to the passcode dialog. Any other is reported and logged off
        // again.
        if (m_services.CheckSystemId()) {
            m_services.showPasscodeDialog();
            return;
        }
        m_messages.inform(GetLangText(m_state, 9334), QString(), UserMessages::Icon::Critical);
        m_services.GoOffLine();
        break;
    }
    case 1:
        m_services.GoOffLine();
        break;
    case 2: {
        // Set before the file commands below, so that it already holds while SelectUserFile runs.
        m_state.gTransferMode = 2;
        const QString question = GetLangText(m_state, 9192) + QStringLiteral("\r\n") +
                                 GetLangText(m_state, 9193) + QStringLiteral("\r\n") +
                                 GetLangText(m_state, 9194);
        // Yes receives the data into a new file, No into an existing one.
        switch (m_messages.show(question, GetLangText(m_state, 2274), UserMessages::Icon::Question,
                                UserMessages::Buttons::YesNoCancel)) {
        case UserMessages::Answer::Yes:
            fileCommand(0);
            break;
        case UserMessages::Answer::No:
            fileCommand(1);
            break;
        default:
            // Cancelled, so no transfer is pending any more.
            m_state.gTransferMode = 0;
            break;
        }
        break;
    }
    case 3:
        m_state.gTransferMode = 1;
        fileCommand(1);
        break;
    case 5:
        m_services.showLinkSetup();
        break;
    case 7:
        m_services.showModemTest();
        break;
    default:
        break;
    }
}

// Leaves the file and closes the sheets before any of the three tools opens. Item 3 of the menu is
// the language submenu, whose entries run languageCommand instead.
void MainWindow::optionCommand(int index)
{
    if (!leaveTheFile())
        return;
    if (!m_workspace->subWindowList().isEmpty())
        CloseAllSheets();
    switch (index) {
    case 0:
        m_services.showImport();
        break;
    case 1:
        // Refused only when both hold: no system on-line and a link kind other than LAN. Off-line
        // with LAN goes on, and so does an on-line modem link.
        if (!m_state.gOnLine && m_state.gLinkKind != LinkKind::Lan) {
            m_messages.inform(GetLangText(m_state, 2281));
            return;
        }
        // Set before the request for the connection, which runs under the wait message. Both
        // outcomes take that message down before they do anything else.
        m_state.gFileStoreAvailable = true;
        waitIndicator().ShowWaitMessage(GetLangText(m_state, 9197), GetLangText(m_state, 343));
        if (m_services.RequestFileUploadConnect()) {
            waitIndicator().HideWaitMessage();
            m_services.showFileUpload();
        } else {
            // Whatever kept the connection from coming has been said; nothing
            // waits for it any more.
            waitIndicator().HideWaitMessage();
            m_services.closeFileUpload();
        }
        break;
    case 2:
        m_services.showConversion();
        break;
    default:
        break;
    }
}

void MainWindow::languageCommand(int index)
{
    // The check mark stays where the language in use is until the program ends.
    for (int i = 0; i < m_languageItems.size(); ++i)
        m_languageItems.at(i)->setChecked(i == m_state.gUseLang);
    // The loop above runs even for the language in use, because a click on a checkable item has
    // already flipped its tick.
    if (index == m_state.gUseLang)
        return;
    if (!m_messages.askYesNo(GetLangText(m_state, 9195)))
        return;
    // The program ends: the sheets' unsaved edits are offered for saving
    // first, as Exit offers them, and a save that fails keeps the program
    // and its language.
    if (!leaveTheFile())
        return;
    // The choice is recorded only after the user has agreed and the edits are dealt with. The
    // stored number is the item's position in the submenu.
    m_state.gUseLang = quint8(index);
    Settings::write(m_store, Settings::kFormDef, QStringLiteral("USE_LANG"),
                    QString::number(index));
    m_messages.inform(GetLangText(m_state, 9196), QString(), UserMessages::Icon::None);
    // Ends at once, but a link is not left hanging: a system on-line is logged off.
    if (m_state.gOnLine)
        m_services.GoOffLine();
    // With this set, closeEvent accepts at once, so a close that still arrives does not ask the
    // exit question. What closeEvent would have seen to, the edits and the link, has been handled
    // above.
    m_ending = true;
    QApplication::exit(0);
}

// Index 1 opens the viewer. Setting the configuration is done in the sheet of MMC 999, found
// through the MMC list; if the list has no such entry, nothing happens.
void MainWindow::cardCommand(int index)
{
    if (index == 1) {
        m_services.showCardViewer();
        return;
    }
    for (const MmcItem& item : m_state.gMmcList) {
        if (item.mmc_no == 999) {
            // The selection is the entry's position in the list, not its MMC number, and is set
            // first because OpenMmcSheet takes no argument.
            m_state.gSelectedItem = QString::number(item.list_index);
            m_services.OpenMmcSheet();
            return;
        }
    }
}

void MainWindow::windowCommand(int index)
{
    // Taken once, so arranging, raising and activating sheets below does not change the order
    // being walked.
    const auto sheets = m_workspace->subWindowList();
    // Minimised and maximised sheets are arranged at their own size, with
    // their title bars. They are restored one by one: meanwhile a sheet still
    // maximised must not make the workspace maximise the one restored, which
    // would stay so, without its frame.
    auto restoreMinimised = [this, &sheets] {
        m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
        for (QMdiSubWindow* sheet : sheets)
            if (sheet->isMinimized() || sheet->isMaximized())
                sheet->showNormal();
        m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false);
    };
    switch (index) {
    case 0:
        m_services.showDisplayOptions();
        break;
    case 2: {
        restoreMinimised();
        // Each sheet keeps the size its layout gave it, one title bar lower
        // and to the right of the one before, so every title bar shows.
        QPoint at(0, 0);
        for (QMdiSubWindow* sheet : sheets) {
            // Title bar height plus frame width: with a step of 24 the first three sheets stand at
            // 0, 24 and 48, both across and down.
            const int step =
                sheet->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sheet) +
                sheet->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sheet);
            sheet->move(at);
            // Raised in the same order as they are moved, so each sheet lies over the one before
            // and covers all but its title bar and left edge.
            sheet->raise();
            at += QPoint(step, step);
        }
        if (!sheets.isEmpty())
            m_workspace->setActiveSubWindow(sheets.last());
        break;
    }
    case 3:
    case 4: {
        restoreMinimised();
        // Tiled one above the other, or side by side.
        const QRect area = m_workspace->viewport()->rect();
        const int count = int(sheets.size());
        // Multiplying before dividing spreads the rounding: a height of 200 for three sheets gives
        // tops at 0, 66 and 133, each 66 high, so tiles never overlap and the last ends within a
        // pixel of the edge. With no sheets the loop does not run, and nothing is divided by zero.
        for (int i = 0; i < count; ++i) {
            QRect slot =
                index == 3
                    ? QRect(0, area.height() * i / count, area.width(), area.height() / count)
                    : QRect(area.width() * i / count, 0, area.width() / count, area.height());
            sheets.at(i)->setGeometry(slot);
        }
        break;
    }
    case 5:
        for (QMdiSubWindow* sheet : sheets)
            sheet->showMinimized();
        break;
    case 7:
        // Offers only the sheets' edits, not those of the other windows on the file, which stay
        // open. A failed save keeps all the sheets.
        if (!sheets.isEmpty() && m_services.offerToSaveSheets())
            CloseAllSheets();
        break;
    default:
        break;
    }
}

void MainWindow::helpCommand(int index)
{
    switch (index) {
    case 0:
        if (!Help::showContents(m_state.gUseLang))
            m_messages.inform(Help::notInstalledMessage());
        break;
    case 1:
        m_services.showAbout();
        break;
    case 2:
        m_services.showHistory();
        break;
    case 3:
        // The log is looked for at the moment of asking; without one the user gets a message
        // instead of an empty window.
        if (QFileInfo::exists(ProgramPaths::dataDir() + QStringLiteral("/conversion.log")))
            m_services.showConversionLog();
        else
            m_messages.inform(GetLangText(m_state, 9330));
        break;
    default:
        break;
    }
}

void MainWindow::reportCommand(int mmc, int group, int item)
{
    // Settles the markers of kReports by the system kind. Kind 18 turns them into 7141 and 6011,
    // kind 17 into 714 and 6011, the others into 714 and 601. A plain MMC number passes through
    // unchanged.
    if (mmc == kDidTranslation)
        mmc = m_state.gSystemKind == 18 ? 7141 : 714;
    else if (mmc == kStationGroups)
        mmc = m_state.gSystemKind == 17 || m_state.gSystemKind == 18 ? 6011 : 601;
    m_services.ReportForEachMMC(mmc, group, item);
}

// The flag is turned over before the tree is filled again, since the filling works from the state.
// Each override cursor must be matched by one restore, or the wait cursor would stay.
void MainWindow::changeTreeGrouping()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_state.gFunctionalTree = !m_state.gFunctionalTree;
    ShowMmcTree();
    QApplication::restoreOverrideCursor();
}

QString MainWindow::customerUtilityPath()
{
    return ProgramPaths::resourceDir() + QStringLiteral("/customer/customer");
}

// Starts the utility as a process of its own, which goes on when this program ends. A file that is
// missing, not executable or fails to start leads to the same message, with the path that was
// tried.
void MainWindow::startCustomerUtility()
{
    const QString path = customerUtilityPath();
    if (!QFileInfo(path).isExecutable() || !QProcess::startDetached(path, {})) {
        m_messages.inform(GetLangText(m_state, 9333) + QStringLiteral("\r\n") + path);
    }
}
