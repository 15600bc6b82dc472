#pragma once

#include <QWidget>

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class RegistryStore;
struct AppState;

/// The tree panel beside the workspace: the tree's grouping as its title, a
/// close button and the tree of MMC numbers.
class MmcTreePanel : public QWidget
{
    Q_OBJECT

public:
    explicit MmcTreePanel(QWidget* parent = nullptr);

    QLabel* lblMode() const { return m_lblMode; }
    QTreeWidget* tvTreeView() const { return m_tvTreeView; }

    /// Rebuilds the tree's nodes from the main MMC list.
    void FillMmcTree(const AppState& state);
    /// The node with a key, or null.
    QTreeWidgetItem* nodeWithKey(const QString& key) const;

signals:
    /// An item node was clicked: its position in the main list.
    void itemClicked(int listPosition);
    /// An item node was double-clicked or Enter was pressed on it.
    void itemOpened(int listPosition);
    /// The panel's close button was pressed.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lblMode = nullptr;
    QToolButton* m_imgCancel = nullptr;
    QTreeWidget* m_tvTreeView = nullptr;
};

/// Titles the panel with the tree's grouping, rebuilds the tree, stores the
/// grouping as the next start's and shows the panel.
void ShowMmcTree(AppState& state, RegistryStore& store, MmcTreePanel& panel);
