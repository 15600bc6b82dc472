/*
 * Shows the nodes from buildMmcTree in a tree widget and reports the user's choices as positions
 * in the main list. Each widget item carries its node key as data; on a click, a double-click or
 * Enter the key is turned back into a position and sent out as a signal. The panel opens and
 * closes nothing itself, so its owner has to act on the signals. ShowMmcTree is the entry that
 * brings title, nodes and stored setting into line.
 */
#include "shell/mmc_tree_panel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "shell/settings.h"

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kFunctionalModeText = 6000;
constexpr int kNumericModeText = 6001;

} // namespace

MmcTreePanel::MmcTreePanel(QWidget* parent) : QWidget(parent)
{
    m_lblMode = new QLabel(QStringLiteral("Functional  Mode"), this);
    m_lblMode->setAlignment(Qt::AlignCenter);
    QFont bold = m_lblMode->font();
    bold.setBold(true);
    m_lblMode->setFont(bold);
    m_imgCancel = new QToolButton(this);
    m_imgCancel->setAutoRaise(true);
    m_imgCancel->setText(QStringLiteral("×"));
    m_tvTreeView = new QTreeWidget(this);
    m_tvTreeView->setHeaderHidden(true);
    m_tvTreeView->setRootIsDecorated(true);
    m_tvTreeView->installEventFilter(this);

    auto* title = new QHBoxLayout;
    title->addWidget(m_imgCancel);
    title->addWidget(m_lblMode, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(title);
    layout->addWidget(m_tvTreeView, 1);
    // At 15 twips to the pixel, 3015 / 15 = 201; the height stays as it is.
    resize(201, height()); // 3015 twips

    // Gives -1 for no node and for a group node, so the handlers below then emit nothing. Position
    // 0 is a real one, the first entry, hence their test for >= 0.
    auto positionOf = [](QTreeWidgetItem* node) {
        return node ? listPositionOfKey(node->data(0, kKeyRole).toString()) : -1;
    };
    connect(m_tvTreeView, &QTreeWidget::itemClicked, this,
            [this, positionOf](QTreeWidgetItem* node) {
                if (const int position = positionOf(node); position >= 0)
                    emit itemClicked(position);
            });
    connect(m_tvTreeView, &QTreeWidget::itemDoubleClicked, this,
            [this, positionOf](QTreeWidgetItem* node) {
                if (const int position = positionOf(node); position >= 0)
                    emit itemOpened(position);
            });
    connect(m_imgCancel, &QToolButton::clicked, this, &MmcTreePanel::closeRequested);
}

bool MmcTreePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tvTreeView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QTreeWidgetItem* node = m_tvTreeView->currentItem()) {
                const int position = listPositionOfKey(node->data(0, kKeyRole).toString());
                if (position >= 0)
                    emit itemOpened(position);
            }
            // Enter ends here even on a group or without a current node, so the tree widget itself
            // does not act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MmcTreePanel::FillMmcTree(const AppState& state)
{
    // This deletes the old items, so pointers obtained from nodeWithKey before a refill must not
    // be used after it.
    m_tvTreeView->clear();
    for (const MmcTreeNode& group : buildMmcTree(state)) {
        auto* groupItem = new QTreeWidgetItem(m_tvTreeView, {group.text});
        groupItem->setData(0, kKeyRole, group.key);
        for (const MmcTreeNode& node : group.children) {
            auto* item = new QTreeWidgetItem(groupItem, {node.text});
            item->setData(0, kKeyRole, node.key);
        }
    }
}

QTreeWidgetItem* MmcTreePanel::nodeWithKey(const QString& key) const
{
    // An item key holds a list position, so after the main list is rebuilt the same key may find
    // another MMC.
    for (QTreeWidgetItemIterator it(m_tvTreeView); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key)
            return *it;
    return nullptr;
}

void ShowMmcTree(AppState& state, RegistryStore& store, MmcTreePanel& panel)
{
    // Title, nodes and stored setting all follow gFunctionalTree, so a change of grouping has to
    // be made before this call.
    panel.lblMode()->setText(
        GetLangText(state, state.gFunctionalTree ? kFunctionalModeText : kNumericModeText));
    panel.FillMmcTree(state);
    Settings::write(store, Settings::kFormDef, QStringLiteral("MENUDISPLAY"),
                    state.gFunctionalTree ? QStringLiteral("1") : QStringLiteral("0"));
    if (panel.isHidden())
        panel.show();
}
