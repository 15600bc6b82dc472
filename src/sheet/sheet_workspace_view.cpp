/*
 * Ties the sheet workspace to the Qt main window. The constructor fills in the services sheets
 * need from the screen, the shell's commands for sheets, and the workspace's callbacks for opened
 * and closing windows. For each model opened, a view is created and kept in m_views; on closing it
 * moves to m_closing, where it waits for its delayed deletion. Activation runs the other way: the
 * MDI area reports the sub-window in front, and the workspace makes its model the active one.
 */
#include "sheet/sheet_workspace_view.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMdiArea>

#include "sheet/cell_selection_view.h"
#include "sheet/duplicate_list_view.h"
#include "sheet/find_dialog_view.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_window_view.h"
#include "sheet/sheet_workspace.h"
#include "shell/main_window.h"
#include "shell/mmc_tree_panel.h"
#include "shell/mouse_wheel_hook.h"
#include "shell/shell_services.h"

namespace {

// Holds no text itself; each call goes to the system clipboard, so sheets see what other programs
// put there.
class SystemClipboard : public SheetClipboard
{
public:
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void clear() override { QGuiApplication::clipboard()->clear(); }
};

} // namespace

SheetWorkspaceView::SheetWorkspaceView(SheetWorkspace& workspace, MainWindow& window,
                                       ShellServices& shell, SheetServices& sheets)
    : QObject(&window), m_workspace(workspace), m_window(window)
{
    m_clipboard = std::make_unique<SystemClipboard>();
    // The services receive plain pointers while this object keeps ownership, so they are usable
    // only as long as it lives. The same holds for the lister and the picker below.
    sheets.clipboard = m_clipboard.get();
    m_duplicates = std::make_unique<QtDuplicateLister>(workspace.state(), &window);
    sheets.duplicateLister = m_duplicates.get();
    m_picker = std::make_unique<QtCellPicker>(workspace.state(), window.treePanel(), &window);
    sheets.cellPicker = m_picker.get();
    sheets.showFind = [this](SheetWindow& sheet) {
        showFindDialog(sheet.form(), m_workspace.state(), m_window.messages(), &m_window);
    };
    sheets.inputBox = [this](const QString& prompt,
                             const QString& title) -> std::optional<QString> {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(&m_window, title, prompt, QLineEdit::Normal, QString(), &ok);
        // Cancel gives no value, while OK on an empty field gives an empty string, so the caller
        // can tell them apart.
        return ok ? std::optional<QString>(answer) : std::nullopt;
    };
    // Qt stacks override cursors, so each call with true needs a matching call with false before
    // the normal pointer returns.
    sheets.setBusyPointer = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    shell.OpenMmcSheet = [this] {
        m_workspace.OpenMmcSheet();
    };
    shell.offerToSaveSheets = [this] {
        return m_workspace.offerToSaveAll();
    };
    shell.closeSheetWindows = [this] {
        m_workspace.CloseAllSheets();
    };

    m_wheel = new MouseWheelHook(
        [this](int keyState, int delta, int x, int y) {
            if (SheetWindow* active = m_workspace.activeWindow())
                active->MouseWheel(keyState, delta, x, y);
        },
        this);

    workspace.windowOpened = [this](SheetWindow& model) {
        opened(model);
    };
    workspace.windowClosing = [this](SheetWindow& model) {
        closing(model);
    };
    connect(window.workspace(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // The signal also comes with null when no sub-window is active; the cast then fails and
        // the workspace keeps its last active sheet.
        if (auto* view = qobject_cast<SheetWindowView*>(sub))
            m_workspace.setActiveWindow(&view->model());
    });
}

SheetWorkspaceView::~SheetWorkspaceView()
{
    // The callbacks capture this object, so they are cleared before anything is torn down;
    // closing() could otherwise also change m_views during the loop below.
    m_workspace.windowOpened = nullptr;
    m_workspace.windowClosing = nullptr;
    // The windows go with the workspace they show, before the main window;
    // those already closed too, should the event loop not have run since.
    for (SheetWindowView* view : std::as_const(m_views)) {
        // Marks the view as closed first, so its destructor does not ask the workspace to close
        // the model. The direct delete then replaces the deletion just queued.
        view->closeForModel();
        delete view;
    }
    // A view the event loop has already deleted reads as null here, and deleting null does
    // nothing.
    for (const QPointer<SheetWindowView>& view : std::as_const(m_closing))
        delete view.data();
}

void SheetWorkspaceView::opened(SheetWindow& model)
{
    auto* view = new SheetWindowView(m_workspace, model);
    // Registered under its model's address, by which closing() finds the view again.
    m_views.insert(&model, view);
    if (m_wheelForwarding)
        m_wheel->HookMouseWheel(view);
    QMdiArea* area = m_window.workspace();
    area->addSubWindow(view);
    view->showMaximized();
    area->setActiveSubWindow(view);
    // The wait window keeps the main window disabled while the sheet is
    // built, and a disabled sub-window refuses to become active; the area
    // would bring the previous sheet back in front of this one on its next
    // activation. Once the main window takes input again, this one is made
    // active.
    QMetaObject::invokeMethod(
        view, [area, view] { area->setActiveSubWindow(view); }, Qt::QueuedConnection);
}

void SheetWorkspaceView::closing(SheetWindow& model)
{
    // Taking the entry out makes a second call for the same model do nothing.
    if (SheetWindowView* view = m_views.take(&model)) {
        m_wheel->UnhookMouseWheel(view);
        view->closeForModel();
        // Drops entries whose views have since been deleted, so the list does not grow with every
        // sheet closed.
        m_closing.removeAll(nullptr);
        m_closing.append(view);
    }
}
