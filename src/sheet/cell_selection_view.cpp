/*
 * Shows the pick-list model as a tool window and feeds the user's input back into it. Keys reach
 * the event filter before the list: movement keys go on to the list widget, typed characters to
 * the model, whose outcome act() turns into a moved selection or a closed dialog. The selection is
 * mirrored both ways, so model and widget must hold the same entries in the same order.
 * QtCellPicker runs the dialog modally and reads the choice from the model.
 */
#include "sheet/cell_selection_view.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/grid/grid.h"
#include "platform/grid/grid_view.h"
#include "platform/text/conversions.h"
#include "shell/lookups.h"
#include "shell/title_width.h"

namespace {

constexpr int kGapRightTwips = 100;
constexpr int kBelowTopTwips = 1500;

// The character a key types, as the pop-up's key rules see it; 0 for keys
// that type none (Shift, F1 ...).
int typedCharacter(const QKeyEvent& event)
{
    // Enter and Escape are taken by their grid codes, so they do not depend on the text the key
    // event carries.
    const int code = gridKeyCode(event);
    if (code == GridKey::Enter || code == GridKey::Escape)
        return code;
    return event.text().isEmpty() ? 0 : int(event.text().at(0).unicode());
}

} // namespace

CellSelectionView::CellSelectionView(CellSelection& model, const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(model)
{
    setObjectName(QStringLiteral("frmCellSelection"));
    setWindowTitle(GetLangText(state, CellSelection::kCaptionText));
    // The width grows when the title needs more room than the standard size gives.
    setFixedSize(std::max(TextConv::twipsToPixels(kWidthTwips, logicalDpiX()), titleWidth(*this)),
                 TextConv::twipsToPixels(kHeightTwips, logicalDpiY()));
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);

    m_lstCellItem = new QListWidget(this);
    m_lstCellItem->setObjectName(QStringLiteral("lstCellItem"));
    m_lstCellItem->setSelectionMode(QAbstractItemView::SingleSelection);
    // Taken from the model after its sorting, so a row number here is also an index there.
    m_lstCellItem->addItems(model.lstCellItem.items());
    m_lstCellItem->installEventFilter(this);
    setFocusProxy(m_lstCellItem);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Why the list opened, above it; the window grows by its lines.
    if (!model.reason.isEmpty()) {
        auto* reason = new QLabel(model.reason, this);
        reason->setObjectName(QStringLiteral("lblReason"));
        reason->setWordWrap(true);
        reason->setBackgroundRole(QPalette::Window);
        reason->setAutoFillBackground(true);
        layout->addWidget(reason);
        // The label wraps, so its height depends on the window's width, which must be fixed before
        // this line.
        setFixedHeight(height() + reason->heightForWidth(width()) + layout->spacing());
    }
    layout->addWidget(m_lstCellItem);
    // Runs before the connections below, so showing the first state does not write back to the
    // model.
    showListIndex();

    // Arrow keys and clicks move only the widget; this carries the new row to the model, so that
    // Enter chooses the entry the user sees. No selection becomes -1.
    connect(m_lstCellItem, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_lstCellItem->selectedItems();
        m_model.lstCellItem.setListIndex(selected.isEmpty() ? -1
                                                            : m_lstCellItem->row(selected.first()));
    });
    connect(m_lstCellItem, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { act(m_model.dblClick(m_lstCellItem->row(item))); });
}

void CellSelectionView::placeBeside(const QRect& panelOnScreen)
{
    move(panelOnScreen.x() + panelOnScreen.width() +
             TextConv::twipsToPixels(kGapRightTwips, logicalDpiX()),
         panelOnScreen.y() + TextConv::twipsToPixels(kBelowTopTwips, logicalDpiY()));
}

bool CellSelectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_lstCellItem || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Returning false lets the list widget handle the key itself.
    if (CellSelection::isListKey(gridKeyCode(key)))
        return false;
    const int character = typedCharacter(key);
    // A bare Shift or function key types nothing; passed to the model as a character it would
    // close the pop-up.
    if (character == 0)
        return false;
    act(m_model.keyPress(character));
    // The key stops here, so neither the list's own type-ahead search nor the dialog's handling of
    // Enter and Escape acts on it as well.
    return true;
}

void CellSelectionView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Hiding the window also ends its activation; the visibility test keeps that from closing the
    // dialog a second time.
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    // Only a window that has been active can lose the focus, so an activation change while it is
    // still opening does not close it.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive)
        act(CellSelection::Outcome::Closed);
}

void CellSelectionView::act(CellSelection::Outcome outcome)
{
    switch (outcome) {
    case CellSelection::Outcome::Open:
        showListIndex();
        break;
    case CellSelection::Outcome::Chosen:
        accept();
        break;
    case CellSelection::Outcome::Closed:
        reject();
        break;
    }
}

void CellSelectionView::showListIndex()
{
    const int index = m_model.lstCellItem.ListIndex();
    // setCurrentRow() and scrollToItem() need an existing entry, so the case of no selection ends
    // here.
    if (index < 0) {
        m_lstCellItem->clearSelection();
        return;
    }
    m_lstCellItem->setCurrentRow(index);
    m_lstCellItem->scrollToItem(m_lstCellItem->currentItem());
}

QtCellPicker::QtCellPicker(const AppState& state, QWidget* treePanel, QWidget* parent)
    : m_state(state), m_treePanel(treePanel), m_parent(parent)
{}

QString QtCellPicker::pick(CellSelection& popup)
{
    CellSelectionView view(popup, m_state, m_parent);
    // Without a tree panel the position is left to Qt.
    if (m_treePanel) {
        // The panel's outer corner and its inner width.
        view.placeBeside(QRect(m_treePanel->mapToGlobal(QPoint(0, 0)),
                               QSize(m_treePanel->contentsRect().width(), m_treePanel->height())));
    }
    view.exec();
    // The dialog's result code is not needed: a pop-up closed without a choice leaves the model's
    // choice as it was, which is empty in the fresh model offerCellValues passes.
    return popup.choice();
}
