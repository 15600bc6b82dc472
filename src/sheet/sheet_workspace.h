#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"

struct AppState;
class ShellUi;
struct ShellServices;
struct SheetServices;
class SheetWindow;

/// The open sheet windows (at most ten) and what they share: the program's
/// state, the sheet-information tables, the sheet families, the in-memory
/// numbering plan and the services of other parts. It opens sheets from the
/// MMC list, keeps track of the active one and closes them; the widget
/// layer shows a window for each model it opens.
class SheetWorkspace
{
public:
    static constexpr int kMaxSheets = 10;

    SheetWorkspace(AppState& state, ShellUi& ui, ShellServices& shell, SheetServices& sheets);
    ~SheetWorkspace();
    SheetWorkspace(const SheetWorkspace&) = delete;
    SheetWorkspace& operator=(const SheetWorkspace&) = delete;

    AppState& state() { return m_state; }
    ShellUi& ui() { return m_ui; }
    ShellServices& shell() { return m_shell; }
    SheetServices& services() { return m_services; }
    SheetInfoCache& info() { return m_info; }
    SheetFamilyRegistry& registry() { return m_registry; }
    SheetHooks& hooks() { return m_hooks; }
    SheetData& data() { return m_data; }

    /// Opens the sheet of the MMC list position in gSelectedItem: an open
    /// window of the same MMC is closed first, the limit of ten windows and
    /// hotel mode are kept, a pending edit of the active sheet is offered
    /// for saving, on-line the tables are fetched first. gSelectedItem is
    /// empty afterwards on every path.
    void OpenMmcSheet();
    /// The same from the previous and next commands, which have asked about
    /// the window's edits themselves.
    void openAfterMove();
    /// Opens the MMC again, dropping the edits of its open window.
    void reload(SheetWindow& window);

    SheetWindow* activeWindow() const { return m_active; }
    void setActiveWindow(SheetWindow* window);
    int count() const { return int(m_windows.size()); }
    SheetWindow* window(int index) const { return m_windows.at(size_t(index)).get(); }
    /// The open window of an MMC, or null.
    SheetWindow* windowOf(int mmc) const;

    /// After `saved` changed the card layout: every other open sheet is shown
    /// again from the file, but one with edits not yet saved, which stays
    /// as it is and is named to the user (the numbering plan, whose edits
    /// are kept in memory, is shown again all the same).
    void redrawAfterCardChange(SheetWindow& saved);

    /// Closes a window without asking (its unload).
    void closeWindow(SheetWindow& window);
    void CloseAllSheets();
    /// Offers every sheet with unsaved edits for saving, as its own Close
    /// does, before a command closes them all; false when a save the user
    /// asked for failed, and that command should not go on.
    bool offerToSaveAll();

    /// The widget layer: a window was opened and should be shown active; a
    /// window is about to be closed.
    std::function<void(SheetWindow& window)> windowOpened;
    std::function<void(SheetWindow& window)> windowClosing;

private:
    enum class Reopen
    {
        AskFirst,
        DropEdits
    };
    void open(Reopen reopen, bool askActive);

    AppState& m_state;
    ShellUi& m_ui;
    ShellServices& m_shell;
    SheetServices& m_services;
    SheetInfoCache m_info;
    SheetFamilyRegistry m_registry;
    SheetHooks m_hooks;
    SheetData m_data;
    std::vector<std::unique_ptr<SheetWindow>> m_windows;
    /// Closed windows, kept while a command of theirs may still run or their
    /// widget still shows them.
    std::vector<std::unique_ptr<SheetWindow>> m_closed;
    SheetWindow* m_active = nullptr;
};
