/*
 * Shows the splash with a choice of user mode and carries out the start-up set-up when it is
 * confirmed. The OK button and a one-second timer started on showing both lead to confirm, so the
 * program starts without any input. confirm sets the language index, opens the databases, which
 * depend on it, and only then stores the language and mode and accepts. A failed set-up closes the
 * dialog as rejected, like Cancel, but leaves its message in m_failure.
 */
#include "shell/start_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/settings/registry_store.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/program_databases.h"
#include "shell/settings.h"

namespace {

QLabel* splashCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The caption font, where the machine has it: a missing font is
    // replaced by whatever the font system finds, symbols included.
    QFont font(QStringLiteral("Impact"));
    // QFontInfo describes the font really used, so a differing family means that Impact is not
    // installed.
    if (QFontInfo(font).family() != font.family()) {
        font = QApplication::font();
        font.setBold(true);
    }
    font.setPointSizeF(15.75);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #00008b;"));
    return label;
}

} // namespace

// The window flags give a title bar without a close button. The store is read here for the initial
// mode and model caption, and again in confirm.
StartDialog::StartDialog(AppState& state, RegistryStore& store, const CommandLine& commandLine,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state),
      m_store(store)
{
    setWindowTitle(QStringLiteral("Varnik"));
    setStyleSheet(QStringLiteral("StartDialog { background: white; }"));

    auto* splash = new QWidget(this);
    auto* splashLayout = new QVBoxLayout(splash);
    splashLayout->addWidget(splashCaption(QStringLiteral("V3.04  2005.11.29"), splash));
    m_modelCaption = splashCaption(QStringLiteral("Kelt 500"), splash);
    splashLayout->addWidget(m_modelCaption);
    splashLayout->addStretch();

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(QStringLiteral("User Mode"), this));
    m_cboUser = new QComboBox(this);
    m_cboUser->setEditable(true);
    m_cboUser->addItems({QStringLiteral("SUPER"), QStringLiteral("ADMIN")});
    modeRow->addWidget(m_cboUser, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    modeRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splash, 1);
    layout->addLayout(modeRow);
    resize(483, 314); // 7245 by 4710 twips

    // The mode: the command line's, else the stored one.
    int mode = 0;
    // Being set and being true are separate questions: an unset adminMode leaves the choice to the
    // stored mode, while false selects SUPER even when ADMIN is stored.
    if (commandLine.adminMode)
        mode = *commandLine.adminMode ? 1 : 0;
    else
        mode = int(TextConv::leadingInteger(
            Settings::read(store, Settings::kFormDef, QStringLiteral("USER_MODE"))));
    // A stored 7 gives -1, which leaves the box blank; confirm then takes the mode as SUPER.
    m_cboUser->setCurrentIndex(mode >= 0 && mode < m_cboUser->count() ? mode : -1);

    if (store.text(RegistryStore::kCountryKey, RegistryStore::kCountryValue) == u"USA")
        m_modelCaption->setText(QStringLiteral("Kelt500 R1"));

    m_tmrWait = new QTimer(this);
    m_tmrWait->setSingleShot(true);
    m_tmrWait->setInterval(1000);
    connect(m_tmrWait, &QTimer::timeout, this, &StartDialog::confirm);
    connect(buttons, &QDialogButtonBox::accepted, this, &StartDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

// showEvent starts the timer with the interval set by then, so call this before the dialog is
// shown.
void StartDialog::setConfirmDelay(int milliseconds)
{
    m_tmrWait->setInterval(milliseconds);
}

QString StartDialog::modelCaption() const
{
    return m_modelCaption->text();
}

void StartDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Started here and not in the constructor, so the delay counts from the moment the dialog
    // appears.
    m_tmrWait->start();
}

void StartDialog::confirm()
{
    // A click and the timer may both arrive; the set-up runs once.
    if (m_done)
        return;
    // Set before the set-up and not cleared on failure, so the same dialog cannot be confirmed a
    // second time.
    m_done = true;
    m_tmrWait->stop();

    const QString language =
        Settings::read(m_store, Settings::kFormDef, QStringLiteral("USE_LANG"));
    // Clamped to a byte: -1 becomes 0, and 300 becomes 255, for which chooseItemTables uses the
    // English tables.
    m_state.gUseLang = quint8(std::clamp<qint64>(TextConv::leadingInteger(language), 0, 255));
    if (auto opened = openProgramDatabases(m_state); !opened) {
        m_failure = opened.error().message;
        reject();
        return;
    }
    // Written only after the databases have opened, and in cleaned form: a stored 300 is replaced
    // by 255.
    Settings::write(m_store, Settings::kFormDef, QStringLiteral("USE_LANG"),
                    QString::number(m_state.gUseLang));

    // Typed text that is none of the items counts as SUPER.
    const int index = m_cboUser->findText(m_cboUser->currentText(), Qt::MatchExactly);
    // Index 1 is ADMIN by the order in which the constructor adds the items. The match is
    // case-sensitive, so the text "admin" is not found and gives -1.
    m_state.gUserMode = index == 1 ? UserMode::Admin : UserMode::Super;
    // The constructor reads this number back as an index into the combo box, so the values of
    // UserMode and the order of the items must agree.
    Settings::write(m_store, Settings::kFormDef, QStringLiteral("USER_MODE"),
                    QString::number(int(m_state.gUserMode)));
    accept();
}
