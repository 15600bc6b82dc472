#pragma once

#include <array>

#include <QMdiSubWindow>

#include "sheet/sheet_form.h"

class GridView;
class QAction;
class QLabel;
class QToolBar;
class SelectorView;
class SheetWindow;
class SheetWorkspace;

/// The sheet window on screen: the toolbar of sheet commands, the selector
/// bar with the title, the sheet grid, the second grid and the hint line,
/// drawn from the window's model; input goes to the model. The window's own
/// keys (Ctrl+S and the others) are seen before the control that has the
/// focus.
class SheetWindowView : public QMdiSubWindow
{
    Q_OBJECT

public:
    SheetWindowView(SheetWorkspace& workspace, SheetWindow& model, QWidget* parent = nullptr);
    ~SheetWindowView() override;

    SheetWindow& model() const { return m_model; }
    /// Closes the window because its model has been closed.
    void closeForModel();
    /// Shows the model's state: captions, enabled buttons, what is visible.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    void watchInput(QWidget* widget);
    void scheduleRefresh();

    SheetWorkspace& m_workspace;
    SheetWindow& m_model;
    QToolBar* m_toolbar = nullptr;
    std::array<QAction*, SheetForm::kToolbarButtons + 1> m_buttons{};
    QLabel* m_lblTenant = nullptr;
    SelectorView* m_cboTenant = nullptr;
    QLabel* m_lblGroup = nullptr;
    SelectorView* m_cboGroup = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblInfo = nullptr;
    GridView* m_grdForm = nullptr;
    GridView* m_grdToll = nullptr;
    bool m_refreshPending = false;
    bool m_closingForModel = false;
};
