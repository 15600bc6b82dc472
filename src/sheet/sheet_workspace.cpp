#include "sheet/sheet_workspace.h"

#include <algorithm>

#include <QScopeGuard>

#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "shell/app_state.h"
#include "shell/bitmap_rows.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

constexpr int kTooManyText = 2320;
constexpr int kTooManyTitle = 2321;
constexpr int kHotelText = 2322;
constexpr int kHotelMore = 2323;
constexpr int kHotelCategory = 7;
constexpr int kStaleSheetsText = 9017;
constexpr int kWorkspacePlanMmc = 724;

} // namespace

SheetWorkspace::SheetWorkspace(AppState& state, ShellUi& ui, ShellServices& shell,
                               SheetServices& sheets)
    : m_state(state), m_ui(ui), m_shell(shell), m_services(sheets), m_info(state.gSheetInfoDb)
{
    m_hooks.UnpackBitmapRow = [](SheetContext& context, int mmc, int port) {
        AppState& state = context.state;
        return ::UnpackBitmapRow(state.gWorkDb, state.gSystemKind, mmc, port,
                                 context.window.gBitArray);
    };
}

SheetWorkspace::~SheetWorkspace() = default;

SheetWindow* SheetWorkspace::windowOf(int mmc) const
{
    for (const auto& window : m_windows)
        if (window->mmc() == mmc)
            return window.get();
    return nullptr;
}

void SheetWorkspace::setActiveWindow(SheetWindow* window)
{
    if (!window)
        return;
    for (const auto& open : m_windows)
        if (open.get() == window)
            m_active = window;
}

void SheetWorkspace::OpenMmcSheet()
{
    open(Reopen::AskFirst, true);
}

void SheetWorkspace::openAfterMove()
{
    open(Reopen::AskFirst, false);
}

void SheetWorkspace::reload(SheetWindow& window)
{
    setActiveWindow(&window);
    open(Reopen::DropEdits, false);
}

void SheetWorkspace::open(Reopen reopen, bool askActive)
{
    // No closed window is on the stack any more; one whose widget is still
    // on its way out stays until the widget has gone.
    std::erase_if(m_closed, [](const auto& closed) { return !closed->isShown(); });
    const auto done = qScopeGuard([this] { m_state.gSelectedItem.clear(); });
    UserMessages& messages = m_ui.messages();
    bool known = false;
    const int position = m_state.gSelectedItem.trimmed().toInt(&known);
    if (!known || position < 0 || position >= m_state.gMmcList.size())
        return;
    const MmcItem item = m_state.gMmcList.at(position);
    const QString selected = m_state.gSelectedItem;
    const bool wasOnLine = m_state.gOnLine;
    // False when the user chose to save and the save failed: the edits are
    // still on the sheet, and only there.
    auto askToSave = [&](SheetWindow& window) {
        window.form().grdForm.Select(0, 0);
        window.form().grdToll.Select(0, 0);
        if (!window.edit().gSheetChanged)
            return true;
        // A No leaves the edits on screen and counted as unsaved: the window
        // stays open and its Close still asks.
        if (!window.askSaveQuestion())
            return true;
        window.ExcutetbrChildFunction(SheetWindow::Save);
        m_state.gSelectedItem = selected; // a save may have used it
        return !window.edit().gSheetChanged;
    };

    // The open window of the MMC makes way for a fresh one. Its edits are
    // offered for saving first, unless the user asked to reload it; a save
    // that failed keeps the window, as every other command does.
    if (SheetWindow* same = windowOf(item.mmc_no)) {
        setActiveWindow(same);
        const bool saved = reopen == Reopen::DropEdits || askToSave(*same);
        if (wasOnLine && !m_state.gOnLine)
            return; // the save ended the link and closed the sheets
        SheetWindow* still = windowOf(item.mmc_no);
        if (!saved && still)
            return;
        if (still)
            closeWindow(*still);
    }
    if (count() >= kMaxSheets) {
        messages.inform(GetLangText(m_state, kTooManyText), GetLangText(m_state, kTooManyTitle));
        return;
    }
    if (m_active && askActive)
        (void)askToSave(*m_active); // a failed save leaves its window open
    if (wasOnLine && !m_state.gOnLine)
        return;
    if (item.mmc_group == kHotelCategory && !m_state.gHotelMode) {
        messages.inform(GetLangText(m_state, kHotelText) + QStringLiteral("\r\n") +
                        GetLangText(m_state, kHotelMore));
        return;
    }
    const auto wayOut = qScopeGuard([this] {
        m_ui.waitIndicator().HideWaitMessage();
        if (m_state.gOnLine)
            m_shell.EnableLinkTimers(true);
    });
    if (m_state.gOnLine && !m_services.fetchMmcTables(item))
        return;

    auto window = std::make_unique<SheetWindow>(*this);
    SheetWindow& opened = *window;
    m_windows.push_back(std::move(window));
    m_active = &opened;
    opened.Initialize();
    m_state.gSheetCount = count();
    if (windowOpened)
        windowOpened(opened);
}

void SheetWorkspace::closeWindow(SheetWindow& window)
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                    [&window](const auto& w) { return w.get() == &window; });
    if (found == m_windows.end())
        return;
    if (windowClosing)
        windowClosing(window);
    window.m_unloaded = true;
    // Kept until the next opening: the window may be closing itself from
    // one of its own commands.
    m_closed.push_back(std::move(*found));
    m_windows.erase(found);
    if (m_active == &window)
        m_active = m_windows.empty() ? nullptr : m_windows.back().get();
    m_state.gSheetCount = std::max(0, count());
}

void SheetWorkspace::redrawAfterCardChange(SheetWindow& saved)
{
    QList<SheetWindow*> others;
    for (const auto& window : m_windows)
        if (window.get() != &saved)
            others.append(window.get());
    QStringList stale;
    for (SheetWindow* window : others) {
        if (window->edit().gSheetChanged && window->mmc() != kWorkspacePlanMmc) {
            stale << window->form().txtMmc.trimmed();
            window->m_showsOldCards = true;
        } else {
            window->redraw();
        }
    }
    if (!stale.isEmpty())
        m_ui.messages().inform(GetLangText(m_state, kStaleSheetsText) + QStringLiteral("\r\n") +
                               stale.join(QStringLiteral(", ")));
}

bool SheetWorkspace::offerToSaveAll()
{
    QList<SheetWindow*> open;
    for (const auto& window : m_windows)
        open.append(window.get());
    // Several sheets, and then other windows of the file, may ask in turn:
    // each question names its sheet.
    for (SheetWindow* window : open) {
        if (!window->offerToSave(true)) {
            setActiveWindow(window);
            return false;
        }
    }
    return true;
}

void SheetWorkspace::CloseAllSheets()
{
    while (!m_windows.empty())
        closeWindow(*m_windows.back());
    m_state.gSheetCount = 0;
}
