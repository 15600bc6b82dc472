/*
 * Puts the modem test on screen as a thin window over its model, which does the work. Button
 * clicks go to the model, and its signals come back to fill the list, switch Start on and off, and
 * hide or show the window. Closing passes through reject, which stops the test before the dialog
 * finishes and so ends the loop in run.
 */
#include "link/modem_test_dialog.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"

ModemTestDialog::ModemTestDialog(AppState& state, ShellUi& ui, const RegistryStore& store,
                                 TelephoneLink& link, ModemTestForm::Timings timings,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_model(state, link, ui.messages(), store, timings)
{
    setObjectName(QStringLiteral("frmModem"));
    setWindowTitle(QStringLiteral("MODEM Test"));

    auto* label = new QLabel(QStringLiteral("Remote MODEM"), this);
    label->setObjectName(QStringLiteral("Label1"));
    // Starts with the stored number; what is typed here goes to Start and is not written back to
    // the state.
    m_txtRemote = new QLineEdit(state.gRemoteTelNo, this);
    m_txtRemote->setObjectName(QStringLiteral("txtRemote"));
    label->setBuddy(m_txtRemote);
    m_lstResult = new QListWidget(this);
    m_lstResult->setObjectName(QStringLiteral("lstResult"));
    m_lstResult->setMinimumSize(420, 160);
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps Enter in the number field from pressing a button, as QDialog would otherwise do
        // with an auto-default one.
        b->setAutoDefault(false);
        return b;
    };
    m_cmdStart = button("cmdStart", "Start");
    m_cmdStop = button("cmdStop", "Stop");
    m_cmdClear = button("cmdClear", "Clear");
    m_cmdExit = button("cmdExit", "Exit");

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_txtRemote, 0, 1, 1, 3);
    layout->addWidget(m_lstResult, 1, 0, 1, 4);
    layout->addWidget(m_cmdStart, 2, 0);
    layout->addWidget(m_cmdStop, 2, 1);
    layout->addWidget(m_cmdClear, 2, 2);
    layout->addWidget(m_cmdExit, 2, 3);

    connect(m_cmdStart, &QPushButton::clicked, this,
            [this] { m_model.Start(m_txtRemote->text()); });
    connect(m_cmdStop, &QPushButton::clicked, &m_model, &ModemTestForm::Stop);
    connect(m_cmdClear, &QPushButton::clicked, &m_model, &ModemTestForm::Clear);
    connect(m_cmdExit, &QPushButton::clicked, this, &ModemTestDialog::reject);
    connect(&m_model, &ModemTestForm::lineAdded, this, [this](const QString& line) {
        m_lstResult->addItem(line);
        m_lstResult->scrollToBottom();
    });
    connect(&m_model, &ModemTestForm::cleared, m_lstResult, &QListWidget::clear);
    // Only Start follows the running state; Stop and Exit must stay usable to cut a test short.
    connect(&m_model, &ModemTestForm::runningChanged, this,
            [this](bool running) { m_cmdStart->setEnabled(!running); });
    connect(&m_model, &ModemTestForm::windowWanted, this, &ModemTestDialog::setVisible);
}

ModemTestDialog::~ModemTestDialog() = default;

// The loop quits on finished, which hiding the dialog does not send, so windowWanted(false) leaves
// it running. The modality is set before show because it has no effect on a window already
// visible.
void ModemTestDialog::run()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

// Runs at each show, so the dialog is centred again when it returns after the remote steps.
void ModemTestDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

// The model is told first, so that a wait in progress ends and Start is not enabled again on a
// closing window.
void ModemTestDialog::reject()
{
    m_model.Exit();
    QDialog::reject();
}

// The handler keeps references and the parent pointer, and builds a new dialog for each call, so
// the result list starts empty.
void installModemTest(ShellServices& services, AppState& state, ShellUi& ui,
                      const RegistryStore& store, TelephoneLink& link, QWidget* parent)
{
    services.showModemTest = [&state, &ui, &store, &link, parent] {
        ModemTestDialog dialog(state, ui, store, link, {}, parent);
        dialog.run();
    };
}
