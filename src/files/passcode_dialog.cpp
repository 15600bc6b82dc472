/*
 * Shows the passcode window and leaves the decisions to a PasscodeForm. The dialog passes the
 * entry or the cancel on to the form and sets the focus by its answer; the form hides or closes
 * the window through two callbacks. A flag holds back every rejection until the form or the
 * program itself closes the dialog. The install function at the end fills empty service hooks with
 * stand-by behaviour and registers how the dialog is opened.
 */
#include "files/passcode_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/passcode_services.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/title_width.h"
#include "shell/translate_form.h"

namespace {

constexpr int kEntryCaption = 382;
constexpr int kOkCaption = 383;
constexpr int kCancelCaption = 384;
// 2790 x 1140 twips.
constexpr int kWidth = 186;
// At 15 twips to the pixel (96 dpi), 2790 / 15 = 186 and 1140 / 15 = 76.
constexpr int kHeight = 76;

} // namespace

PasscodeDialog::PasscodeDialog(AppState& state, ShellUi& ui, ShellServices& services,
                               PasscodeServices& passcode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ui(ui),
      m_form(state, ui, services, passcode)
{
    setObjectName(QStringLiteral("frmPW"));
    auto* label = new QLabel(this);
    setCaptionTag(label, kEntryCaption);
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setMaxLength(PasscodeForm::kMaxEntryLength);
    m_txtPassword->installEventFilter(this);
    m_cmdOk = new QPushButton(this);
    m_cmdCancel = new QPushButton(this);
    setCaptionTag(m_cmdOk, kOkCaption);
    setCaptionTag(m_cmdCancel, kCancelCaption);
    // Keeps Enter from pressing a button; the event filter sends it to ok() instead.
    m_cmdOk->setAutoDefault(false);
    m_cmdCancel->setAutoDefault(false);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(label);
    entryRow->addWidget(m_txtPassword, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entryRow);
    layout->addLayout(buttons);
    setMinimumSize(kWidth, kHeight);
    // Ties the window to the size its layout asks for, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The title has to be set before titleWidth measures the window for the spacer below, which
    // has width but no height.
    setWindowTitle(GetLangText(state, m_form.captionText()));
    // The window takes its size from its layout, which makes room for the title.
    layout->addSpacerItem(
        new QSpacerItem(titleWidth(*this), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    TranslateForm(state, this);
    connect(m_cmdOk, &QPushButton::clicked, this, &PasscodeDialog::ok);
    connect(m_cmdCancel, &QPushButton::clicked, this, &PasscodeDialog::cancel);

    // Both callbacks are in place before load() runs, so the form can rely on them from the start.
    m_form.hideDialog = [this] {
        hide();
    };
    m_form.closeDialog = [this] {
        // Set before done(), so that a rejection during closing is no longer held back.
        m_mayClose = true;
        done(QDialog::Accepted);
    };
    m_form.load();
}

PasscodeDialog::~PasscodeDialog()
{
    m_ui.dialogs().markClosed(PasscodeForm::kDialogIndex);
}

void PasscodeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_txtPassword->setFocus();
    m_ui.dialogs().markOpen(PasscodeForm::kDialogIndex, this);
}

void PasscodeDialog::closeEvent(QCloseEvent* event)
{
    // Going off-line closes the open dialogs; the window's own close button
    // does not get past the passcode.
    if (!event->spontaneous())
        m_mayClose = true;
    // QDialog answers a close event by calling reject(), so the override there decides. While the
    // flag is unset, the dialog stays visible and the event is ignored.
    QDialog::closeEvent(event);
}

void PasscodeDialog::reject()
{
    // Escape arrives here too and has no effect until closing is allowed.
    if (m_mayClose)
        QDialog::reject();
}

bool PasscodeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ok();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PasscodeDialog::ok()
{
    switch (m_form.ok(m_txtPassword->text())) {
    // A wrong entry is cleared for a new try, while an empty one only gets the focus back.
    case PasscodeForm::OkResult::WrongEntry:
        m_txtPassword->clear();
        m_txtPassword->setFocus();
        break;
    case PasscodeForm::OkResult::EmptyEntry:
        m_txtPassword->setFocus();
        break;
    // Nothing is left to do here, since hiding and closing run through the form's callbacks.
    case PasscodeForm::OkResult::Finished:
        break;
    }
}

void PasscodeDialog::cancel()
{
    // When the form turns the cancel down, the window stays and typing can go on.
    if (!m_form.cancel())
        m_txtPassword->setFocus();
}

void installPasscodeDialog(ShellServices& services, PasscodeServices& passcode, AppState& state,
                           ShellUi& ui, QWidget* parent)
{
    // This hook and the three after it are set only where still empty, so handlers assigned before
    // this call are kept.
    if (!passcode.endProgram)
        passcode.endProgram = [] {
            // This only asks the event loop to end; the code that called the hook still runs on.
            QCoreApplication::exit(0);
        };
    // Parts not wired in: the log-in cannot fetch its tables, and an upload
    // says that the card comparison is missing.
    if (!passcode.downloadLogInTables)
        passcode.downloadLogInTables = [] {
            return LogInDownloadOutcome::Failed;
        };
    if (!passcode.setLockOutLimit)
        passcode.setLockOutLimit = [](int) {
        };
    if (!passcode.showCardCompare)
        passcode.showCardCompare = [&ui] {
            ui.messages().inform(
                QStringLiteral("The card comparison is not available in this version of Varnik."));
        };
    // Assigned without a test, so it replaces an earlier handler.
    passcode.backToWorkingCopy = [&state, &ui, &services] {
        backToWorkingCopy(state, ui, services);
    };
    // The lambda keeps references to the services, passcode hooks, state and UI, which must
    // outlive it. Each call builds a new dialog on the stack and waits in exec(), so no entry
    // carries over from one call to the next.
    services.showPasscodeDialog = [&services, &passcode, &state, &ui, parent] {
        PasscodeDialog dialog(state, ui, services, passcode, parent);
        dialog.exec();
    };
}
