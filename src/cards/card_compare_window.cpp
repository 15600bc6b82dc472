/*
 * Shows the result of a comparison and turns each way of leaving the dialog into going on with the
 * upload or dropping it. showCardCompare runs the comparison first and makes a window only if
 * there is something to show; otherwise it moves straight on to the item selection. The buttons,
 * Escape and a close event all pass through unload, and m_unloaded keeps the leaving from being
 * handled twice. The shell's table of open dialogs is shared state: closeEvent reads from it
 * whether the user or the program is closing the window.
 */
#include "cards/card_compare_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"

namespace {

constexpr int kOkText = 205;
constexpr int kCloseText = 206;
constexpr int kFirstWarning = 201;

// The design size, 4920 by 7950 twips.
constexpr int kCardCompareWindowWidth = 328;
// At 15 twips to the pixel, 4920 / 15 = 328 and 7950 / 15 = 530.
constexpr int kCardCompareWindowHeight = 530;

} // namespace

// Expects a model whose load has already run, because the warning and the state of OK are taken
// from it once, here. The window hints leave a title bar without a close button.
CardCompareWindow::CardCompareWindow(std::unique_ptr<CardCompare> model, SheetContext& context,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_model(std::move(model)), m_state(context.state), m_ui(context.ui)
{
    setObjectName(QStringLiteral("frmCompare"));
    // The window deletes itself when closed, so it has to be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    m_cardView = new GridView(m_model->cardGrid(), this);
    m_cardView->setObjectName(QStringLiteral("grdCard"));
    m_portView = new GridView(m_model->portGrid(), this);
    m_portView->setObjectName(QStringLiteral("grdPort"));

    auto* warning = new QWidget(this);
    warning->setObjectName(QStringLiteral("fraWarning"));
    warning->setStyleSheet(
        QStringLiteral("#fraWarning, #fraWarning QLabel { background-color: rgb(255, 255, 192); }"
                       "#fraWarning QLabel { color: rgb(255, 0, 0); }"));
    warning->setAttribute(Qt::WA_StyledBackground);
    auto* image = new QLabel(warning);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    image->setAlignment(Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    for (int line = 0; line < CardCompare::kWarningLines; ++line) {
        auto* label = new QLabel(warning);
        label->setObjectName(QStringLiteral("Label1_%1").arg(line));
        label->setWordWrap(true);
        setCaptionTag(label, kFirstWarning + line);
        lines->addWidget(label);
        // Kept so that the model's own text can be put in after the translation below.
        m_lines.at(std::size_t(line)) = label;
    }
    auto* warningLayout = new QHBoxLayout(warning);
    warningLayout->addWidget(image);
    warningLayout->addLayout(lines, 1);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdButton0"));
    setCaptionTag(m_ok, kOkText);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdButton1"));
    setCaptionTag(m_close, kCloseText);
    // Enter must not start an upload by itself.
    m_ok->setAutoDefault(false);
    m_close->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(3);
    buttons->addWidget(m_close);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 6);
    layout->addWidget(m_cardView, 2);
    layout->addWidget(m_portView, 4);
    layout->addWidget(warning);
    layout->addLayout(buttons);

    // Has to come before the warning is filled in. The labels carry the tags of the standard
    // texts, and translating later could put those over the reason for a failed read.
    TranslateForm(m_state, this);
    setWindowTitle(m_model->caption());
    // What the comparison found: the warning, and OK only where it can go on.
    const QStringList warningText = m_model->warningLines();
    // value() gives an empty string past the end of the list, so a shorter warning would leave
    // labels blank.
    for (int line = 0; line < CardCompare::kWarningLines; ++line)
        m_lines.at(std::size_t(line))->setText(warningText.value(line));
    m_ok->setEnabled(m_model->okEnabled());

    resize(kCardCompareWindowWidth, kCardCompareWindowHeight);
    centreOnScreen(*this);

    connect(m_ok, &QPushButton::clicked, this, &CardCompareWindow::okClicked);
    connect(m_close, &QPushButton::clicked, this, &CardCompareWindow::closeClicked);
}

CardCompareWindow::~CardCompareWindow()
{
    // The views observe the model's grids, which go with the model first.
    delete m_cardView;
    delete m_portView;
    // Reached without unload when the window is deleted directly, for instance by its parent. Only
    // the table entry is cleared then; the model is not told.
    if (!m_unloaded)
        m_ui.dialogs().markClosed(CardCompare::kDialogIndex);
}

void CardCompareWindow::unload()
{
    if (m_unloaded)
        return;
    // Set before anything else, so that a call arriving while the steps below run returns at once.
    // Telling the model and deleting the window are left to the caller.
    m_unloaded = true;
    m_ui.dialogs().markClosed(CardCompare::kDialogIndex);
    m_ui.dialogs().markOffFile(this);
    hide();
}

void CardCompareWindow::okClicked()
{
    if (m_unloaded || !m_model->okEnabled())
        return;
    // The window leaves the table and the screen before ok brings up the item selection.
    unload();
    m_model->ok();
    // unload only hides the window, which does not set off deletion on close, so it is asked for
    // here. It is put off because this runs inside the button's own signal.
    deleteLater();
}

void CardCompareWindow::closeClicked()
{
    // Unlike OK, this does not ask okEnabled: it is the way out when a side could not be read.
    if (m_unloaded)
        return;
    unload();
    m_model->close();
    deleteLater();
}

void CardCompareWindow::reject()
{
    // QDialog sends Escape here. Its own version would only hide the dialog, and the pending
    // upload would not be dropped.
    closeClicked();
}

void CardCompareWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        // Going off-line takes the window out of the table before closing it.
        const bool byUser = m_ui.dialogs().isOpen(CardCompare::kDialogIndex);
        // Must follow the table lookup above, because unload clears that very entry and each close
        // would then look like going off-line.
        unload();
        if (byUser)
            m_model->close(); // some other way than its buttons: as Close
        else
            m_state.gTransferMode = 0; // off-line, no upload can follow
    }
    // By now the window is hidden and m_unloaded is set, so should the base class call reject,
    // nothing happens a second time.
    QDialog::closeEvent(event);
}

// Returns null when the sides agree and no window was needed. Otherwise the window owns itself and
// the model, so the caller must not delete it. An unreadable side gets a window too, to show the
// reason.
CardCompareWindow* showCardCompare(SheetContext& context, ShellServices& services,
                                   const QString& systemPath,
                                   std::function<void()> backToWorkingCopy, QWidget* parent)
{
    auto model =
        std::make_unique<CardCompare>(context, services, systemPath, std::move(backToWorkingCopy));
    if (model->load() == CardCompare::Outcome::Same) {
        // The model is finished with, so its grids are released before the item selection opens.
        model.reset();
        services.showDownloadItems();
        return nullptr;
    }
    auto* window = new CardCompareWindow(std::move(model), context, parent);
    window->show();
    // These two entries are the ones unload takes out again; without the first, closeEvent would
    // take a close by the user for going off-line.
    context.ui.dialogs().markOpen(CardCompare::kDialogIndex, window);
    context.ui.dialogs().markOnFile(window, *window);
    return window;
}
