#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QMainWindow>

#include "shell/command_line.h"
#include "shell/dialog_table.h"
#include "shell/shell_ui.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QToolBar;
class MmcTreePanel;
class RegistryStore;
class WaitWindow;
struct AppState;
struct ShellServices;

/// The program's one top-level window: the tree panel beside the workspace
/// of sheet windows, the menus and toolbar, the status bar. It puts itself
/// into the four user-interface states and is what the rest of the program
/// knows as ShellUi.
class MainWindow : public QMainWindow, public ShellUi
{
    Q_OBJECT

public:
    /// The menus whose items are captioned by a base text number plus the
    /// item's index, in the order of the top menus.
    enum class Menu
    {
        File,
        Link,
        Option,
        Card,
        Window,
        Help,
        Report
    };

    MainWindow(AppState& state, RegistryStore& store, ShellServices& services,
               UserMessages& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The window's start: the link state, the started state, the captions
    /// from the language table, then what the command line asks for.
    void Load(const CommandLine& commandLine);

    // ShellUi
    void SetUiState(UiState state) override;
    void CloseAllSheets() override;
    void ShowMmcTree() override;
    void showStatus(const QString& text) override;
    WaitIndicator& waitIndicator() override;
    UserMessages& messages() override { return m_messages; }
    DialogTable& dialogs() override { return m_dialogs; }

    MmcTreePanel* treePanel() const { return m_picForm; }
    QMdiArea* workspace() const { return m_workspace; }
    /// The menu item or toolbar button a state setting names.
    QAction* control(UiControl control) const { return m_controls.value(control); }
    /// Item `index` of a menu (separators included), as the commands number them.
    QAction* menuItem(Menu menu, int index) const;
    QAction* topMenu(Menu menu) const;
    QList<QAction*> languageItems() const { return m_languageItems; }
    /// Toolbar button 1 to 23.
    QAction* toolbarButton(int index) const;
    QString statusPanel(int index) const;

    /// Where the external customer utility is looked for.
    static QString customerUtilityPath();

    // The commands, by menu and item index.
    void fileCommand(int index);
    void linkCommand(int index);
    void optionCommand(int index);
    void languageCommand(int index);
    void cardCommand(int index);
    void windowCommand(int index);
    void helpCommand(int index);
    void reportCommand(int mmc, int group, int item);
    void changeTreeGrouping();
    void startCustomerUtility();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void captionFromLanguageTable();
    void applyControlSettings(UiState state);
    void explainGreyedCommands(UiState state);
    /// `tip` followed by the action's status tip, the reason it is greyed.
    static QString withStatusTip(const QString& tip, const QAction& action);
    /// False when the work ended in another state instead.
    bool doStateWork(UiState state);
    /// Widens the tree panel to its widest title, within its limits.
    void fitTreePanel();
    /// The working database opened again on the file just converted; false,
    /// the user told and the file closed, when it cannot be written.
    bool reopenWorkDb();
    void writeStatusBar(UiState state);
    /// Before a command that may change the file: the edits of the sheets
    /// and of the other windows on the file are offered for it, and those
    /// windows close. False when a save the user asked for failed: the
    /// command stops.
    bool leaveTheFile();
    void openTreeItem();
    QAction* addItem(QMenu* menu, Menu which, int index, const QString& caption,
                     const QKeySequence& shortcut = {});

    AppState& m_state;
    RegistryStore& m_store;
    ShellServices& m_services;
    UserMessages& m_messages;
    DialogTable m_dialogs;
    std::unique_ptr<WaitWindow> m_wait;

    QSplitter* m_splitter = nullptr;
    MmcTreePanel* m_picForm = nullptr;
    QMdiArea* m_workspace = nullptr;
    QToolBar* m_tbrMmc = nullptr;
    QList<QLabel*> m_panels;

    QHash<UiControl, QAction*> m_controls;
    QHash<Menu, QList<QAction*>> m_menuItems;
    QHash<Menu, QAction*> m_topMenus;
    QList<QAction*> m_languageItems;
    QList<QAction*> m_toolbarButtons; // index 0 is button 1
    bool m_ending = false;
};
