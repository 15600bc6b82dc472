/*
 * Shows one sheet model as an MDI sub-window and sends the user's input back to it. The
 * constructor builds the widgets over the model's form and installs callbacks through which the
 * model reaches the widgets. Toolbar clicks, Ctrl+letter keys and size changes call the model;
 * after a command or an input event a refresh is queued, which copies the form's state onto the
 * widgets. Closing runs through the model: the title bar only issues the Close command, and the
 * widget goes when closeForModel is called. From then on m_closingForModel stops input from
 * reaching the model.
 */
#include "sheet/sheet_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "platform/grid/selector_view.h"
#include "platform/text/conversions.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"

namespace {

// Both directions of the conversion use this fixed value, so sizes handed to the model and sizes
// taken from it share one scale whatever the real screen is.
constexpr double kScreenDpi = 96.0;

// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips: 11400 twips give 760 pixels
// and 4845 give 323.
int pixels(int twips)
{
    return TextConv::twipsToPixels(twips, kScreenDpi);
}

// Standard pictures for the toolbar positions; none for separators.
QStyle::StandardPixmap pictureOf(int position)
{
    switch (position) {
    case SheetWindow::Save:
        return QStyle::SP_DialogSaveButton;
    case SheetWindow::Print:
        return QStyle::SP_FileDialogDetailedView;
    case SheetWindow::Cut:
        return QStyle::SP_DialogDiscardButton;
    case SheetWindow::Copy:
        return QStyle::SP_FileDialogNewFolder;
    case SheetWindow::Paste:
        return QStyle::SP_DialogApplyButton;
    case SheetWindow::Find:
        return QStyle::SP_FileDialogContentsView;
    case SheetWindow::Previous:
        return QStyle::SP_ArrowBack;
    case SheetWindow::Next:
        return QStyle::SP_ArrowForward;
    case SheetWindow::Help:
        return QStyle::SP_DialogHelpButton;
    case SheetWindow::Close:
        return QStyle::SP_DialogCloseButton;
    case SheetWindow::Reload:
        return QStyle::SP_BrowserReload;
    case SheetWindow::Repeat:
        return QStyle::SP_ArrowDown;
    default:
        // Stands for "no picture"; buildToolbar compares against it to recognise a separator.
        return QStyle::SP_CustomBase;
    }
}

// The control characters of the window's own keys (Ctrl+C is 3 ...).
int controlCharacter(const QKeyEvent& event)
{
    // Only the Control bit is tested, so Ctrl+Shift+C counts as Ctrl+C. 0 means the key is not one
    // of these, which is free to use because the letters give 1 to 26.
    if (!(event.modifiers() & Qt::ControlModifier) || event.key() < Qt::Key_A ||
        event.key() > Qt::Key_Z)
        return 0;
    // Key_A to Key_Z are consecutive: V is the 22nd letter and gives 22, X gives 24.
    return event.key() - Qt::Key_A + 1;
}

} // namespace

SheetWindowView::SheetWindowView(SheetWorkspace& workspace, SheetWindow& model, QWidget* parent)
    : QMdiSubWindow(parent), m_workspace(workspace), m_model(model)
{
    setObjectName(QStringLiteral("frmChild"));
    // Closing must not delete the widget: its lifetime is decided by closeForModel or by whoever
    // deletes it directly.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildToolbar();
    layout->addWidget(m_toolbar);

    SheetForm& form = m_model.form();
    auto* selectorBar = new QWidget(body);
    selectorBar->setObjectName(QStringLiteral("Picture1"));
    auto* bar = new QHBoxLayout(selectorBar);
    m_lblTenant = new QLabel(selectorBar);
    m_lblTenant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cboTenant = new SelectorView(form.cboTenant, selectorBar);
    m_cboTenant->setObjectName(QStringLiteral("cboTenant"));
    m_lblGroup = new QLabel(selectorBar);
    m_lblGroup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cboGroup = new SelectorView(form.cboGroup, selectorBar);
    m_cboGroup->setObjectName(QStringLiteral("cboGroup"));
    m_cboGroup->setMinimumWidth(pixels(2130));
    m_lblTitle = new QLabel(selectorBar);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setStyleSheet(QStringLiteral(
        "QLabel { color: red; background: rgb(0, 255, 255); font-weight: bold; padding: 2px; }"));
    for (QWidget* w : {static_cast<QWidget*>(m_lblTenant), static_cast<QWidget*>(m_cboTenant),
                       static_cast<QWidget*>(m_lblGroup), static_cast<QWidget*>(m_cboGroup),
                       static_cast<QWidget*>(m_lblTitle)})
        bar->addWidget(w);
    bar->addStretch();
    layout->addWidget(selectorBar);

    auto* bottom = new QWidget(body);
    bottom->setObjectName(QStringLiteral("picBottom"));
    bottom->setAutoFillBackground(true);
    QPalette grey = bottom->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    bottom->setPalette(grey);
    auto* grids = new QVBoxLayout(bottom);
    m_lblInfo = new QLabel(bottom);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    // Reuses the title's style, so m_lblTitle has to be built before this label.
    m_lblInfo->setStyleSheet(m_lblTitle->styleSheet());
    grids->addWidget(m_lblInfo, 0, Qt::AlignLeft);
    auto* gridRow = new QHBoxLayout();
    m_grdForm = new GridView(form.grdForm, bottom);
    m_grdForm->setObjectName(QStringLiteral("grdForm"));
    m_grdToll = new GridView(form.grdToll, bottom);
    m_grdToll->setObjectName(QStringLiteral("grdToll"));
    m_grdToll->setFixedWidth(pixels(4845));
    // The grids do not scroll with the wheel by themselves: the window's
    // wheel forwarding moves the sheet grid.
    m_grdForm->setWheelPassesOn(true);
    m_grdToll->setWheelPassesOn(true);
    gridRow->addWidget(m_grdForm, 1);
    gridRow->addWidget(m_grdToll);
    grids->addLayout(gridRow, 1);
    layout->addWidget(bottom, 1);
    setWidget(body);

    m_model.view().shown = true;
    // These callbacks capture this view, so the destructor has to take them back before the model
    // can outlive it.
    m_model.view().focusGroupSelector = [this] {
        m_cboGroup->setFocus();
    };
    // The second grid counts as active only while it has the focus; in every other case, such as
    // focus in a selector, the sheet grid is the answer. The pointer is to the form's grid, not to
    // the widget.
    m_model.view().activeGrid = [this]() -> Grid* {
        if (m_grdToll->hasFocus())
            return &m_model.form().grdToll;
        return &m_model.form().grdForm;
    };
    // Adding the toolbar to the layout made it a child of body, so the recursive search covers it
    // too. Widgets created under body after this loop are not watched unless watchInput is called
    // for them.
    for (QWidget* child : body->findChildren<QWidget*>())
        watchInput(child);
    resize(pixels(11400), pixels(7980));
    refresh();
}

SheetWindowView::~SheetWindowView()
{
    // Replaces the callbacks that capture this view with empty defaults, as the model may live on
    // after the widget.
    m_model.view() = SheetWindow::ViewHooks();
    if (!m_closingForModel) {
        // Set before closeWindow, because the workspace's windowClosing callback can lead back to
        // closeForModel, which must return at once for a widget already being destroyed.
        m_closingForModel = true;
        m_workspace.closeWindow(m_model); // deleted without its model closing it
    }
}

// Positions count from 1 and are also the command numbers given to the model. A position with
// neither tooltip nor picture becomes a separator, and its entry in m_buttons stays null, which
// refresh relies on to skip it.
void SheetWindowView::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tbrChild"));
    for (int position = 1; position <= SheetForm::kToolbarButtons; ++position) {
        const QString tip = m_model.toolbarTooltip(position);
        if (tip.isEmpty() && pictureOf(position) == QStyle::SP_CustomBase) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* action = m_toolbar->addAction(style()->standardIcon(pictureOf(position)), tip);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, position] {
            if (m_closingForModel)
                return;
            // The command may close the window (going off-line closes every
            // sheet): the window is then deleted later, never in here.
            m_model.ExcutetbrChildFunction(position);
            // If the command closed the window, closeForModel has already set the flag and this
            // call does nothing.
            scheduleRefresh();
        });
        m_buttons[size_t(position)] = action;
    }
}

void SheetWindowView::watchInput(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool SheetWindowView::eventFilter(QObject* watched, QEvent* event)
{
    // The model has been closed by now, so the event gets only the default handling.
    if (m_closingForModel)
        return QMdiSubWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The window sees its keys before the control does; the key goes on.
        const int character = controlCharacter(*static_cast<QKeyEvent*>(event));
        if (character != 0) {
            m_model.KeyPress(character);
            scheduleRefresh();
            // Ctrl+C, Ctrl+V and Ctrl+X stop here; passed on, the focused control could carry out
            // the same clipboard action a second time. Other Ctrl+letter keys continue to the
            // control.
            if (character == 3 || character == 22 || character == 24)
                return true; // the commands did the clipboard's work
        }
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        // The filter runs before the control has handled the event. Queuing the refresh lets the
        // control act first, so the toolbar and captions reflect the result.
        scheduleRefresh();
        break;
    default:
        break;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// Merges requests: however many arrive before the event loop runs again, one refresh is queued.
// Having this as the timer's context drops the call if the view is destroyed first.
void SheetWindowView::scheduleRefresh()
{
    if (m_refreshPending || m_closingForModel)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before refreshing, so that a request made during the refresh queues another one
        // instead of being lost.
        m_refreshPending = false;
        refresh();
    });
}

// Copies one way, from form to widgets, and can be repeated at any time once the constructor has
// built the widgets.
void SheetWindowView::refresh()
{
    const SheetForm& form = m_model.form();
    setWindowTitle(form.caption);
    m_lblTitle->setText(form.caption);
    m_lblTenant->setText(form.lblTenant.caption);
    m_lblTenant->setVisible(form.lblTenant.visible);
    m_lblGroup->setText(form.lblGroup.caption);
    m_lblGroup->setVisible(form.lblGroup.visible);
    m_lblInfo->setText(form.lblInfo.caption);
    m_lblInfo->setVisible(form.lblInfo.visible);
    m_grdForm->setVisible(form.grdFormVisible);
    m_grdToll->setVisible(form.grdTollVisible);
    // The form keeps these limits in twips; the layout may make the grid smaller but not larger.
    m_grdForm->setMaximumSize(pixels(form.gridWidth), pixels(form.gridHeight));
    for (int position = 1; position <= SheetForm::kToolbarButtons; ++position)
        if (QAction* action = m_buttons[size_t(position)])
            action->setEnabled(form.buttonEnabled(position));
}

void SheetWindowView::closeForModel()
{
    if (m_closingForModel)
        return;
    // Set before the window leaves the area, so that events raised by the removal no longer reach
    // the model. It also tells the destructor that the model needs no closing.
    m_closingForModel = true;
    // Deleted later, once no handler runs any more (events::HandlerDepth):
    // the closing may come from inside one of this window's own commands,
    // from a box or a wait it has up. Out of the area it is hidden until
    // then.
    if (QMdiArea* area = mdiArea())
        area->removeSubWindow(this);
    deleteLater();
}

void SheetWindowView::closeEvent(QCloseEvent* event)
{
    // The title bar's close is the Close command: it offers to save.
    event->ignore();
    // The command is put off until the close event has returned, since it may ask questions and
    // close this window.
    if (!m_closingForModel)
        QTimer::singleShot(0, this, [this] {
            // Checked again because the model may have been closed between the event and this
            // call.
            if (!m_closingForModel)
                m_model.ExcutetbrChildFunction(SheetWindow::Close);
        });
}

void SheetWindowView::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (m_closingForModel)
        return;
    // The model works in twips, so a window 760 pixels wide is reported as 11400. The refresh
    // comes after it so that the grid limits are read once the model has seen the new size.
    m_model.Resize(TextConv::pixelsToTwips(width(), kScreenDpi),
                   TextConv::pixelsToTwips(height(), kScreenDpi));
    refresh();
}
