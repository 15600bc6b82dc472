/*
 * Lets the user choose country, system kind and passcode, checks the passcode and has
 * NewFile::create make the file. On-line both lists hold just the connected system's values and
 * are locked; off-line the kinds follow the chosen country. Enter moves from the passcode to the
 * confirmation and from there to ok(), which closes the dialog once creation has been tried,
 * whether it worked or not. Only a refused passcode keeps it open.
 */
#include "files/new_file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/config_file_checks.h"
#include "files/new_file.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"
#include "shell/user_messages.h"

namespace {

constexpr int kNewFileDialogDialogIndex = 10;
constexpr int kTitleText = 350;
constexpr int kErrorTitle = 2024;

QLabel* taggedLabel(int textNumber, QWidget* parent)
{
    // The label gets only its text number here, so it has to exist before the constructor calls
    // TranslateForm.
    auto* label = new QLabel(parent);
    setCaptionTag(label, textNumber);
    return label;
}

} // namespace

NewFileDialog::NewFileDialog(AppState& state, ShellUi& ui, std::function<void()> afterOnLineCreate,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state),
      m_ui(ui), m_afterOnLineCreate(std::move(afterOnLineCreate))
{
    setObjectName(QStringLiteral("frmNewPW"));
    m_cboCountry = new QComboBox(this);
    m_cboSystem = new QComboBox(this);
    m_txtPassword = new QLineEdit(this);
    m_txtConfirm = new QLineEdit(this);
    // Four characters is also the length that passcodeProblem demands. The event filter lets the
    // dialog handle Enter in both boxes.
    for (QLineEdit* box : {m_txtPassword, m_txtConfirm}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(4);
        box->installEventFilter(this);
    }
    auto* okButton = new QPushButton(this);
    auto* cancelButton = new QPushButton(this);
    setCaptionTag(okButton, 355);
    setCaptionTag(cancelButton, 356);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(taggedLabel(351, this), m_cboCountry);
    form->addRow(taggedLabel(352, this), m_cboSystem);
    form->addRow(taggedLabel(353, this), m_txtPassword);
    form->addRow(taggedLabel(354, this), m_txtConfirm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    setWindowTitle(GetLangText(state, kTitleText));
    TranslateForm(state, this);
    connect(okButton, &QPushButton::clicked, this, &NewFileDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &NewFileDialog::cancel);

    if (state.gOnLine) {
        // The connected system decides country and kind.
        auto names = NewFile::countries(state);
        const auto country = std::find_if(names.begin(), names.end(), [&](const NewFile::Entry& e) {
            return e.code == state.gCountryCode;
        });
        // If the name isn't found, the entry is blank but still carries the code, and ok() reads
        // the code.
        m_cboCountry->addItem(country != names.end() ? country->name : QString(),
                              state.gCountryCode);
        const auto kinds = NewFile::systems(state, state.gCountryCode);
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const NewFile::Entry& e) {
            return e.code == state.gSystemKind;
        });
        // systemsForCountry offers only a few kinds, so a connected system of kind 17 shows an
        // empty text here while the data stays 17.
        m_cboSystem->addItem(kind != kinds.end() ? kind->name : QString(), state.gSystemKind);
        m_cboCountry->setEnabled(false);
        m_cboSystem->setEnabled(false);
    } else {
        for (const NewFile::Entry& entry : NewFile::countries(state))
            m_cboCountry->addItem(entry.name, entry.code);
        // Code 1 is preselected wherever the sorting put it; without it the first entry is taken.
        const int first = m_cboCountry->findData(1);
        m_cboCountry->setCurrentIndex(first >= 0 ? first : 0);
        fillSystems(m_cboCountry->currentData().toInt());
        // The signal reports choices made by the user, not setCurrentIndex, so the first list of
        // kinds has to be filled by the direct call above.
        connect(m_cboCountry, &QComboBox::activated, this, [this] {
            if (m_loading)
                return;
            // The country goes into the state as soon as it is picked; the kind is only stored
            // when create runs.
            m_state.gCountryCode = quint8(m_cboCountry->currentData().toInt());
            fillSystems(m_state.gCountryCode);
        });
    }
    m_loading = false;
}

NewFileDialog::~NewFileDialog()
{
    m_ui.dialogs().markClosed(kNewFileDialogDialogIndex);
}

void NewFileDialog::fillSystems(int countryCode)
{
    // The kinds depend on the country: code 1 offers 1, 5, 6 and 7, code 5 offers 4 and 8. An
    // earlier choice is therefore not kept, and the first kind is selected.
    m_cboSystem->clear();
    for (const NewFile::Entry& entry : NewFile::systems(m_state, countryCode))
        m_cboSystem->addItem(entry.name, entry.code);
    m_cboSystem->setCurrentIndex(0);
}

void NewFileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_txtPassword->setFocus();
    // Marked open when shown but closed only in the destructor, so the dialog still counts as open
    // while ok() has it hidden.
    m_ui.dialogs().markOpen(kNewFileDialogDialogIndex, this);
}

bool NewFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_txtPassword)
                m_txtConfirm->setFocus();
            else if (watched == m_txtConfirm)
                ok();
            // Enter ends here in both boxes, so QDialog doesn't act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewFileDialog::ok()
{
    UserMessages& messages = m_ui.messages();
    switch (NewFile::passcodeProblem(m_txtPassword->text(), m_txtConfirm->text())) {
    // With a wrong length both boxes are emptied; with a mismatch, below, only the confirmation
    // has to be typed again.
    case 2202:
        messages.inform(GetLangText(m_state, 2202), GetLangText(m_state, kErrorTitle));
        m_txtPassword->clear();
        m_txtConfirm->clear();
        m_txtPassword->setFocus();
        return;
    case 2204:
        messages.inform(GetLangText(m_state, 2204), GetLangText(m_state, kErrorTitle),
                        UserMessages::Icon::Critical);
        m_txtConfirm->clear();
        m_txtConfirm->setFocus();
        return;
    default:
        break;
    }
    // Hiding a QDialog also ends its exec() loop, but exec() returns only after this slot does,
    // and by then done() has set the result.
    hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto created = NewFile::create(m_state, m_ui, m_cboCountry->currentData().toInt(),
                                   m_cboCountry->currentText(), m_cboSystem->currentData().toInt(),
                                   m_txtPassword->text());
    // Restored before the outcome is looked at, so that neither an error message nor the follow-up
    // step runs under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!created)
        messages.inform(fileProblemText(m_state, created.error()), QString(),
                        UserMessages::Icon::Critical);
    else if (m_state.gOnLine && m_afterOnLineCreate)
        m_afterOnLineCreate();
    // A failed creation closes the dialog as rejected, after its message was shown; the user isn't
    // taken back to the entries.
    done(created ? QDialog::Accepted : QDialog::Rejected);
}

void NewFileDialog::cancel()
{
    // Any answer but yes leaves the dialog open with its entries.
    if (m_ui.messages().askYesNo(GetLangText(m_state, 2200), GetLangText(m_state, 2201))) {
        QDialog::reject();
    }
}

void NewFileDialog::reject()
{
    // Escape and going off-line close it too; only the dialog's own Cancel asks.
    QDialog::reject();
}
