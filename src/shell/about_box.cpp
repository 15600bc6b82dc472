/*
 * Builds a small fixed-size dialog from an icon, a version text and a notice, and keeps its entry
 * in the shared dialog table up to date. The constructor lays out the widgets, then sizes and
 * centres the window, and marks it open last; done() and the destructor both clear the mark. While
 * the mark stands, DialogTable::closeOpenDialogs() can close the box from outside.
 */
#include "shell/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"

namespace {

// A twip is 1/1440 inch, so at 96 dpi the box comes to 4485 x 96 / 1440 = 299 by 99 pixels.
constexpr int kAboutBoxWidthTwips = 4485;
constexpr int kAboutBoxHeightTwips = 1485;
constexpr int kPictureWidthTwips = 1440;
constexpr int kPictureHeightTwips = 465;

const QColor kBackground(0xC0, 0xC0, 0xC0);
const QColor kDisclaimerColour(0x40, 0x00, 0x00);

} // namespace

// The destructor still uses `ui`, so it must outlive the dialog.
AboutBox::AboutBox(AppState& state, ShellUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ui(ui)
{
    setObjectName(QStringLiteral("frmAbout"));
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    setAutoFillBackground(true);

    // The program's own icon stands for the picture; without one the place
    // stays blank.
    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    const QSize pictureSize(TextConv::twipsToPixels(kPictureWidthTwips, logicalDpiX()),
                            TextConv::twipsToPixels(kPictureHeightTwips, logicalDpiY()));
    m_image1->setFixedSize(pictureSize);
    // An icon may return a smaller pixmap than asked for; scaling stretches it over the whole
    // label.
    m_image1->setScaledContents(true);
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        m_image1->setPixmap(icon.pixmap(pictureSize));

    m_label1 = new QLabel(GetLangText(state, 132), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_lblMajor = new QLabel(QStringLiteral("V3.04  2005.11.29"), this);
    m_lblMajor->setObjectName(QStringLiteral("lblMajor"));

    auto* line = new QFrame(this);
    line->setFixedHeight(2);
    // Without the fill the white strip would not be painted and the grey behind it would show.
    line->setAutoFillBackground(true);
    QPalette white = line->palette();
    white.setColor(QPalette::Window, Qt::white);
    line->setPalette(white);

    m_lblDisclaimer = new QLabel(GetLangText(state, 131), this);
    m_lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_lblDisclaimer->setWordWrap(true);
    QPalette darkRed = m_lblDisclaimer->palette();
    darkRed.setColor(QPalette::WindowText, kDisclaimerColour);
    m_lblDisclaimer->setPalette(darkRed);

    auto* top = new QHBoxLayout;
    top->addWidget(m_image1);
    top->addStretch();
    top->addWidget(m_label1);
    top->addWidget(m_lblMajor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(m_lblDisclaimer, 1);

    setWindowTitle(GetLangText(state, 130));
    setFixedSize(TextConv::twipsToPixels(kAboutBoxWidthTwips, logicalDpiX()),
                 TextConv::twipsToPixels(kAboutBoxHeightTwips, logicalDpiY()));
    // Centring reads the window's width and height, so the size has to be fixed first.
    centreOnScreen(*this);

    m_ui.dialogs().markOpen(kDialogIndex, this);
}

AboutBox::~AboutBox()
{
    m_ui.dialogs().markClosed(kDialogIndex);
}

// Esc arrives here through reject(). The mark goes now because a finished dialog may live on
// hidden; clearing it again in the destructor only empties the slot once more.
void AboutBox::done(int result)
{
    m_ui.dialogs().markClosed(kDialogIndex);
    QDialog::done(result);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // No button: Esc is the way out, and no other key does anything.
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        event->accept();
}
