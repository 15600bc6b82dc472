/*
 * Shows a TableViewer model as two grids side by side, each with a file name, four arrows and two
 * search options. The constructor loads the model first, since the grid views and check boxes are
 * built from its state. After that the check boxes write into the model and the arrows ask it to
 * move the current cell. Positions come from design constants in twips, and placeControls() works
 * them out again at each resize.
 */
#include "transfer/table_viewer_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

#include "platform/grid/grid_view.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

// The window is laid out in twips, at 15 twips a pixel.
constexpr int kTableViewerWindowTwipsPerPixel = 15;

// Integer division drops any remainder: 4695 twips give 313 pixels.
constexpr int px(int twips)
{
    return twips / kTableViewerWindowTwipsPerPixel;
}

// Design geometry in twips.
constexpr int kFileTop = 120;
constexpr int kFileHeight = 270;
constexpr int kGridTop = 480;
constexpr int kGridWidth = 4695;
// Indexed by side. The left grid ends at 2280 + 4695 = 6975 twips, which leaves a gap of 105
// twips, or 7 pixels, before the right one.
constexpr int kGridLeft[2] = {2280, 7080};
// What the window's height leaves the grids short of.
constexpr int kGridHeightShort = 975;
constexpr int kArrowSize = 255;
constexpr int kSearchTop = 1080;
constexpr int kSearchLeft[2] = {120, 11880};
constexpr int kSearchWidth = 2055;
constexpr int kSearchHeight = 1335;
constexpr int kBoxLeft = 240;
constexpr int kBoxWidth = 1095;
constexpr int kBoxHeight = 495;
constexpr int kAddedTop = 240;
constexpr int kModifiedTop = 720;
constexpr int kSampleLeft = 1440;
constexpr int kSampleOffset = 120; // the sample sits this far below its box's top

struct ArrowPlace
{
    TableViewer::Arrow arrow;
    const char* name;
    Qt::ArrowType type;
    // Indexed by side, for the window at its design width; placeControls() adds the extra width to
    // the right side's values.
    int left[2];
    int top;
};

// A cross of arrows per side: up, left, right and down.
constexpr ArrowPlace kArrows[] = {
    {TableViewer::Arrow::Right, "picRight", Qt::RightArrow, {1920, 12360}, 360},
    {TableViewer::Arrow::Left, "picLeft", Qt::LeftArrow, {1440, 11880}, 360},
    {TableViewer::Arrow::Down, "picDown", Qt::DownArrow, {1680, 12120}, 600},
    {TableViewer::Arrow::Up, "picUp", Qt::UpArrow, {1680, 12120}, 120},
};

// Gives both sides' controls distinct object names, such as gridData0 and gridData1.
QString indexed(const char* name, int side)
{
    return QLatin1String(name) + QString::number(side);
}

QFrame* colourSample(const QColor& colour, const QString& name, QWidget* parent)
{
    auto* sample = new QFrame(parent);
    sample->setObjectName(name);
    sample->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its palette's Window colour and the sample would show
    // its parent's background.
    sample->setAutoFillBackground(true);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, colour);
    sample->setPalette(palette);
    sample->setGeometry(0, 0, px(kArrowSize), px(kArrowSize));
    return sample;
}

} // namespace

TableViewerWindow::TableViewerWindow(AppState& state, ShellUi& ui, quint8 msgId,
                                     const QString& userFile, const QString& workFile,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(ui), m_model(TableViewer::forMessage(state, msgId))
{
    setObjectName(QStringLiteral("frmData"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before buildSide(), which reads the check box states from the model, and before
    // the title, which needs the MMC number.
    m_model.load(state, userFile, workFile);
    setWindowTitle(m_model.caption());

    buildSide(TableViewer::kUserSide, userFile);
    buildSide(TableViewer::kWorkSide, workFile);

    // The size is set once both sides exist, because a resize leads to placeControls(), which uses
    // the controls of both.
    setMinimumSize(px(kMinWidthTwips), px(kMinHeightTwips));
    resize(minimumSize());
}

void TableViewerWindow::buildSide(int side, const QString& file)
{
    Side& s = m_sides.at(side);
    s.fileName = new QLineEdit(file, this);
    s.fileName->setObjectName(side == TableViewer::kUserSide ? QStringLiteral("txtFileName")
                                                             : QStringLiteral("txtFileName2"));
    s.fileName->setReadOnly(true);

    s.grid = new GridView(m_model.grid(side), this);
    s.grid->setObjectName(indexed("gridData", side));

    for (const ArrowPlace& place : kArrows) {
        auto* button = new QToolButton(this);
        button->setObjectName(indexed(place.name, side));
        button->setArrowType(place.type);
        button->setAutoRaise(true);
        // The grid keeps the focus, so the keys still move its cell.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, side, arrow = place.arrow] { arrowClicked(side, arrow); });
        // Stored by the enum's value and not by the place in kArrows, so arrowButton() finds the
        // right one whatever the order of that table.
        s.arrows.at(std::size_t(place.arrow)) = button;
    }

    s.search = new QGroupBox(QStringLiteral("< Search Option >"), this);
    s.search->setObjectName(indexed("frmSearch", side));
    s.added = new QCheckBox(QStringLiteral("Added"), s.search);
    s.added->setObjectName(indexed("chkAdd", side));
    // Measured from the group box, which is the parent, so these boxes move along with it and
    // placeControls() need not touch them.
    s.added->setGeometry(px(kBoxLeft), px(kAddedTop), px(kBoxWidth), px(kBoxHeight));
    s.added->setChecked(m_model.addedChecked(side));
    s.modified = new QCheckBox(QStringLiteral("Modified"), s.search);
    s.modified->setObjectName(indexed("chkModify", side));
    s.modified->setGeometry(px(kBoxLeft), px(kModifiedTop), px(kBoxWidth), px(kBoxHeight));
    s.modified->setChecked(m_model.modifiedChecked(side));
    colourSample(TableViewer::kAddedColor, indexed("picRed", side), s.search)
        ->move(px(kSampleLeft), px(kAddedTop + kSampleOffset));
    colourSample(TableViewer::kModifiedColor, indexed("picBlue", side), s.search)
        ->move(px(kSampleLeft), px(kModifiedTop + kSampleOffset));

    // Connected after the initial setChecked() calls, so that building the boxes does not write
    // back to the model.
    connect(s.added, &QCheckBox::toggled, this,
            [this, side](bool checked) { m_model.setAddedChecked(side, checked); });
    connect(s.modified, &QCheckBox::toggled, this,
            [this, side](bool checked) { m_model.setModifiedChecked(side, checked); });
}

QToolButton* TableViewerWindow::arrowButton(int side, TableViewer::Arrow arrow) const
{
    return m_sides.at(side).arrows.at(std::size_t(arrow));
}

void TableViewerWindow::arrowClicked(int side, TableViewer::Arrow arrow)
{
    // The model selects the found cell and scrolls it into the grid's view.
    const QString message = TableViewer::messageOf(m_model.arrow(side, arrow));
    // A successful move has an empty message, as has a side without data rows, so neither
    // interrupts the user.
    if (!message.isEmpty())
        m_ui.messages().inform(message, QString(), UserMessages::Icon::None);
}

void TableViewerWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Sent only when the close really goes through. Deletion on close follows after this handler,
    // so receivers still find the window alive.
    if (event->isAccepted())
        emit closed();
}

void TableViewerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

// The left side stays where it is, the right side keeps its distance to the
// right edge, and the two grids share the extra width and take the height.
void TableViewerWindow::placeControls()
{
    // At a width of 1000 pixels, against a design width of 942, extra is 58 and share is 29. Each
    // grid becomes 342 wide; the left one runs from 152 to 494 and the right one from 501 to 843,
    // so the gap of 7 stays. The right side's arrows and options move by the full 58.
    const int extra = std::max(0, width() - px(kMinWidthTwips));
    const int share = extra / 2;
    // The 65 pixels held back are the 32 above the grid and 33 below it. At the minimum height of
    // 386 the grid is 321 high.
    const int gridHeight = std::max(0, height() - px(kGridHeightShort));
    for (int side = 0; side < 2; ++side) {
        Side& s = m_sides.at(side);
        const int gridLeft = px(kGridLeft[side]) + side * share;
        const int gridWidth = px(kGridWidth) + share;
        s.fileName->setGeometry(gridLeft, px(kFileTop), gridWidth, px(kFileHeight));
        s.grid->setGeometry(gridLeft, px(kGridTop), gridWidth, gridHeight);
        const int shift = side * extra;
        for (const ArrowPlace& place : kArrows)
            s.arrows.at(std::size_t(place.arrow))
                ->setGeometry(px(place.left[side]) + shift, px(place.top), px(kArrowSize),
                              px(kArrowSize));
        s.search->setGeometry(px(kSearchLeft[side]) + shift, px(kSearchTop), px(kSearchWidth),
                              px(kSearchHeight));
    }
}
