#pragma once

#include <QMainWindow>

class QMdiArea;
class QSplitter;
class MmcTreePanel;
class RegistryStore;
struct AppState;

/// The program's one top-level window: the tree panel beside the workspace
/// of sheet windows.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(AppState& state, RegistryStore& store, QWidget* parent = nullptr);

    MmcTreePanel* treePanel() const { return m_picForm; }
    QMdiArea* workspace() const { return m_workspace; }

private:
    AppState& m_state;
    RegistryStore& m_store;
    QSplitter* m_splitter = nullptr;
    MmcTreePanel* m_picForm = nullptr;
    QMdiArea* m_workspace = nullptr;
};
