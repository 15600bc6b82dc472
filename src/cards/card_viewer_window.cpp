/*
 * Builds a modal dialog of fixed size around its own CardViewer and copies the model's captions,
 * colours and lines into widgets. The constructor creates the widgets for all three cabinets,
 * translates them, loads the model and only then hides what the kind does not use. A click goes to
 * the model first, after which the port lines alone are refreshed, since the buttons do not change
 * after loading. The dialog table hears of the window at the end of construction and again when it
 * is finished or destroyed.
 */
#include "cards/card_viewer_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"

namespace {

// The window is laid out in twips, at 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

// Whole-number division drops the remainder: 8820 twips are 588 pixels, while 2450 are 163.
constexpr int px(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr int kSlotWord = 228;
// The headings of the three cabinets.
constexpr int kCabinetHeadings[CardViewer::kCabinets] = {8655, 8656, 8657};

// Design geometry in twips.
constexpr int kCardViewerWindowWidth = 8820;
constexpr int kCardViewerWindowHeight = 4575;
constexpr int kNumberColumnWidth = 735;
constexpr int kCabinetLeft[CardViewer::kCabinets] = {750, 2250, 3750};
constexpr int kCabinetWidth = 1485;
constexpr int kPortListLeft = 5250;
// The same left edge as the second cabinet, whose place the port list takes when that cabinet is
// hidden.
constexpr int kPortListLeftAlone = 2250; // with the first cabinet only
constexpr int kPortListWidth = 3555;
constexpr int kPortListInnerWidth = 3495;
// Added to the inner width of the port list for the narrow window: 3495 + 2450 = 5945 twips, or
// 396 pixels.
constexpr int kNarrowedExtra = 2450;
constexpr int kHeadingHeight = 300;
constexpr int kSlotTop = 330;
// With buttons 375 high, a pitch of 420 leaves 45 twips, or 3 pixels, between rows, and addRules()
// draws in that gap. The tenth row ends at 330 + 9 x 420 + 375 = 4485, inside the window's 4575.
constexpr int kSlotPitch = 420;
constexpr int kSlotWidth = 1425;
constexpr int kSlotHeight = 375;
constexpr int kLineTop = 240;
constexpr int kLinePitch = 270;
constexpr int kLineWidth = 1635;
constexpr int kLineHeight = 225;
constexpr int kLineLeft[2] = {60, 1800};

QWidget* picture(const QString& name, int left, int width, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(px(left), 0, px(width), px(kCardViewerWindowHeight));
    return frame;
}

// The label gets a text number but no text of its own, so headings have to exist before the
// constructor calls TranslateForm().
QLabel* heading(const QString& name, int textNumber, int width, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, 0, px(width), px(kHeadingHeight));
    setCaptionTag(label, textNumber);
    return label;
}

// The rules between the slot rows.
void addRules(QWidget* column, int width)
{
    for (int row = 1; row < CardViewer::kSlotRows; ++row) {
        auto* rule = new QFrame(column);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        // For row 1 this is 750 / 15 - 3 = 47, where the button above ends; the next begins at 50,
        // so the 2-pixel rule touches neither.
        rule->setGeometry(0, px(kSlotTop + row * kSlotPitch) - 3, px(width), 2);
    }
}

} // namespace

// The model keeps a reference to the context, which must therefore outlive the window.
CardViewerWindow::CardViewerWindow(SheetContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_model(context), m_ui(context.ui)
{
    setObjectName(QStringLiteral("frmCard"));
    setModal(true);

    // The slot-number column: "1" to "10", one a slot row.
    QWidget* numbers = picture(QStringLiteral("picCabinet4"), 0, kNumberColumnWidth, this);
    // Element 3 of m_cabinets is never set, so cabinet(3) returns null.
    m_cabinets[4] = numbers;
    heading(QStringLiteral("Label2_2"), kSlotWord, kNumberColumnWidth, numbers);
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < CardViewer::kSlotRows; ++row) {
        auto* number = new QLabel(QString::number(row + 1), numbers);
        number->setObjectName(QStringLiteral("Label3_%1").arg(row));
        number->setFont(bold);
        number->setAlignment(Qt::AlignCenter);
        number->setGeometry(0, px(kSlotTop + row * kSlotPitch), px(kNumberColumnWidth),
                            px(kSlotHeight));
    }
    addRules(numbers, kNumberColumnWidth);

    // Label2(3), (0) and (1) head the three cabinets.
    static constexpr int kHeadingNames[CardViewer::kCabinets] = {3, 0, 1};
    for (int cabinet = 0; cabinet < CardViewer::kCabinets; ++cabinet) {
        QWidget* column = picture(QStringLiteral("picCabinet%1").arg(cabinet),
                                  kCabinetLeft[cabinet], kCabinetWidth, this);
        m_cabinets.at(std::size_t(cabinet)) = column;
        heading(QStringLiteral("Label2_%1").arg(kHeadingNames[cabinet]), kCabinetHeadings[cabinet],
                kCabinetWidth, column);
        addRules(column, kCabinetWidth);
        for (int slot = 0; slot < CardViewer::kSlotRows; ++slot) {
            const int index = cabinet * CardViewer::kSlotRows + slot;
            auto* button = new QPushButton(column);
            button->setObjectName(QStringLiteral("cmdSlot%1").arg(index));
            // Push buttons in a dialog are auto-default unless told otherwise, and Enter would
            // then press one of the slots.
            button->setAutoDefault(false);
            button->setGeometry(px(kCabinetWidth - kSlotWidth) / 2,
                                px(kSlotTop + slot * kSlotPitch), px(kSlotWidth), px(kSlotHeight));
            // The index is captured by value, because the loop variable is gone by the time a
            // click arrives.
            connect(button, &QPushButton::clicked, this, [this, index] { slotClicked(index); });
            m_slots.at(std::size_t(index)) = button;
        }
    }

    m_portList = picture(QStringLiteral("picPort"), kPortListLeft, kPortListWidth, this);
    // The selector names the frame itself, so the rule does not apply to the labels inside it.
    m_portList->setStyleSheet(QStringLiteral("#picPort { background-color: white; }"));
    m_portList->setAttribute(Qt::WA_StyledBackground);
    QFont small = font();
    small.setPointSizeF(8.25);
    const int half = CardViewer::kPortLines / 2;
    for (int line = 0; line < CardViewer::kPortLines; ++line) {
        auto* label = new QLabel(m_portList);
        label->setObjectName(QStringLiteral("lblPort%1").arg(line));
        label->setFont(small);
        label->setGeometry(px(kLineLeft[line / half]), px(kLineTop + (line % half) * kLinePitch),
                           px(kLineWidth), px(kLineHeight));
        m_ports.at(std::size_t(line)) = label;
    }

    // caption() needs only the application state, so it can be asked before load().
    setWindowTitle(m_model.caption());
    TranslateForm(context.state, this);

    m_model.load();
    int width = kCardViewerWindowWidth;
    // Hidden columns keep their buttons, so showButtons() can still run over all thirty.
    if (m_model.cabinetsShown() == 1) {
        m_cabinets[1]->hide();
        m_cabinets[2]->hide();
        m_portList->move(px(kPortListLeftAlone), 0);
        width = kPortListInnerWidth + kNarrowedExtra;
    }
    // The size depends on the cabinets shown, so it is settled after load() and before the window
    // is centred.
    setFixedSize(px(width), px(kCardViewerWindowHeight));
    centreOnScreen(*this);
    showButtons();
    showPorts();
    m_ui.dialogs().markOpen(CardViewer::kDialogIndex, this);
}

CardViewerWindow::~CardViewerWindow()
{
    // Covers a window destroyed without passing through done(); after done() it marks the same
    // entry closed a second time.
    m_ui.dialogs().markClosed(CardViewer::kDialogIndex);
}

void CardViewerWindow::done(int result)
{
    // accept() and reject() both end in done(), so Escape and the close button come through here.
    // The entry is cleared before QDialog::done() emits its signals.
    m_ui.dialogs().markClosed(CardViewer::kDialogIndex);
    QDialog::done(result);
}

void CardViewerWindow::slotClicked(int index)
{
    m_model.slotClicked(index);
    showPorts();
}

void CardViewerWindow::showButtons()
{
    for (int index = 0; index < CardViewer::kSlotButtons; ++index) {
        const CardViewer::SlotButton& shown = m_model.slotButton(index);
        QPushButton* button = m_slots.at(std::size_t(index));
        button->setText(shown.caption);
        button->setEnabled(shown.enabled);
        // An empty style sheet removes an earlier colour and brings back the normal button face.
        button->setStyleSheet(
            shown.color.isValid()
                ? QStringLiteral("QPushButton { background-color: %1; }").arg(shown.color.name())
                : QString());
    }
}

void CardViewerWindow::showPorts()
{
    const QStringList lines = m_model.portLines();
    for (int line = 0; line < CardViewer::kPortLines; ++line)
        m_ports.at(std::size_t(line))->setText(lines.value(line));
}
