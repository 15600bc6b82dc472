#pragma once

#include <QDialog>
#include <QPointer>

#include "sheet/cell_selection.h"

class QListWidget;
struct AppState;

/// The pick-list pop-up's window: a small tool window filled by a list of
/// the model's entries in their order. It sees every key before the list,
/// hides itself when a value is chosen or the pop-up is left, and is
/// destroyed by its caller.
class CellSelectionView : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidthTwips = 2310;
    static constexpr int kHeightTwips = 2475;

    CellSelectionView(CellSelection& model, const AppState& state, QWidget* parent = nullptr);

    QListWidget* list() const { return m_lstCellItem; }

    /// Places the pop-up 100 twips right of the tree panel's inner area and
    /// 1500 twips below its top; `panelOnScreen` is that area in screen
    /// coordinates.
    void placeBeside(const QRect& panelOnScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void act(CellSelection::Outcome outcome);
    void showListIndex();

    CellSelection& m_model;
    QListWidget* m_lstCellItem = nullptr;
    bool m_wasActive = false;
};

/// The program's picker: the pop-up beside the main window's tree panel
/// (centred over `parent` when there is no panel).
class QtCellPicker : public CellPicker
{
public:
    QtCellPicker(const AppState& state, QWidget* treePanel, QWidget* parent);
    QString pick(CellSelection& popup) override;

private:
    const AppState& m_state;
    QPointer<QWidget> m_treePanel;
    QPointer<QWidget> m_parent;
};
