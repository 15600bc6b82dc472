#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class CellPicker;
class DuplicateLister;
class MainWindow;
class MouseWheelHook;
class SheetClipboard;
class SheetWindow;
class SheetWindowView;
class SheetWorkspace;
struct ShellServices;
struct SheetServices;

/// Shows the workspace's sheet windows in the main window's workspace area
/// and keeps the active one in step; fills the entry points the sheets need
/// of the desktop (the search dialog, an input box, the busy pointer, the
/// system clipboard, the duplicate-number list, the pick-list pop-up) and the
/// main window's sheet opening.
class SheetWorkspaceView : public QObject
{
    Q_OBJECT

public:
    SheetWorkspaceView(SheetWorkspace& workspace, MainWindow& window, ShellServices& shell,
                       SheetServices& sheets);
    ~SheetWorkspaceView() override;

    /// Whether the mouse wheel over a sheet window moves the active sheet
    /// (off for MOUSE_NO); applies to the windows opened afterwards.
    void setMouseWheelForwarding(bool on) { m_wheelForwarding = on; }

private:
    void opened(SheetWindow& model);
    void closing(SheetWindow& model);

    SheetWorkspace& m_workspace;
    MainWindow& m_window;
    QHash<SheetWindow*, SheetWindowView*> m_views;
    /// Windows closed and not yet deleted.
    QList<QPointer<SheetWindowView>> m_closing;
    std::unique_ptr<SheetClipboard> m_clipboard;
    std::unique_ptr<DuplicateLister> m_duplicates;
    std::unique_ptr<CellPicker> m_picker;
    MouseWheelHook* m_wheel = nullptr;
    bool m_wheelForwarding = true;
};
