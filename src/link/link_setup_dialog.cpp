/*
 * Builds the link setup window around a LinkSetupForm, which holds the choices and carries out the
 * commands. Control signals call the form; when the form calls its changed callback, refresh()
 * copies its state back into the widgets. Signals are blocked during that copy wherever a value is
 * set, so that showing a state is not taken for a new choice. OK and Close each tell the form
 * before the dialog ends. installLinkSetup() makes a new dialog for each opening.
 */
#include "link/link_setup_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/comm/serial_transport.h"
#include "platform/grid/grid_view.h"
#include "shell/centre_on_screen.h"
#include "shell/qt_user_messages.h"
#include "shell/shell_services.h"
#include "shell/translate_form.h"

namespace {

// Caption texts of the controls.
constexpr int kOkText = 191;
constexpr int kCloseText = 192;
// Indexed by the LinkKind value, because the constructor and refresh() use the same number for the
// button and the kind. A reordering of either must be matched in the other.
constexpr int kKindTexts[] = {193, 194, 195};
constexpr int kPortText = 196;
constexpr int kRateText = 197;
constexpr int kPauseLine1Text = 198;
constexpr int kSiteText = 199;
constexpr int kPauseLine2Text = 207;
constexpr int kModemText = 208;
constexpr int kApplyText = 211;
constexpr int kFindText = 212;
constexpr int kUpdateText = 213;
constexpr int kDeleteText = 214;
constexpr int kAddText = 215;
constexpr int kDeviceText = 217;
constexpr int kTcpPortText = 218;
constexpr int kFilePortText = 219;

QPushButton* commandButton(QWidget* parent, const char* name, int caption)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    setCaptionTag(button, caption);
    // Enter belongs to the grids (Apply in the list, Add in the entry row).
    button->setAutoDefault(false);
    return button;
}

QLabel* captionLabel(QWidget* parent, int caption)
{
    auto* label = new QLabel(parent);
    setCaptionTag(label, caption);
    return label;
}

// The minimum width keeps the field visible while its text is empty.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(140);
    return label;
}

// The same range portSetting() accepts. QSpinBox clamps whatever it is given, so the box can never
// show 0.
QSpinBox* portNumberBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, 65535);
    return box;
}

// A box that offers only its entries but shows a stored value outside them
// until another entry is chosen.
void showChoice(QComboBox& box, int index, const QString& text)
{
    // QComboBox draws the placeholder only while the index is -1; with a valid index the chosen
    // entry is seen and the text stays hidden.
    const QSignalBlocker block(&box);
    box.setPlaceholderText(text);
    box.setCurrentIndex(index);
}

} // namespace

LinkSetupDialog::LinkSetupDialog(AppState& state, RegistryStore& store, UserMessages& messages,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_form(state, store, messages)
{
    setObjectName(QStringLiteral("frmLink"));
    setWindowTitle(m_form.caption());

    auto* fraLink = new QGroupBox(this);
    fraLink->setObjectName(QStringLiteral("fraLink"));
    auto* kinds = new QHBoxLayout(fraLink);
    for (int k = 0; k < 3; ++k) {
        auto* button = new QRadioButton(fraLink);
        button->setObjectName(QStringLiteral("optLink%1").arg(k));
        setCaptionTag(button, kKindTexts[k]);
        kinds->addWidget(button);
        m_optLink.at(std::size_t(k)) = button;
        // The clicked signal comes from the user's action, not from setChecked(), so refresh() can
        // move the mark without choosing a kind again.
        connect(button, &QRadioButton::clicked, this,
                [this, k] { m_form.optLink_Click(LinkKind(k)); });
    }

    m_lblPort = captionLabel(this, kPortText);
    m_cboPort = new QComboBox(this);
    m_cboPort->setObjectName(QStringLiteral("cboPort"));
    m_cboPort->addItems(LinkSetupForm::portEntries());
    m_lblDevice = captionLabel(this, kDeviceText);
    m_cboDevice = new QComboBox(this);
    m_cboDevice->setObjectName(QStringLiteral("cboDevice"));
    m_cboDevice->setEditable(true);
    // A typed path must not become an entry: it would carry no item data, and deviceTyped() would
    // then find it and hand the form an empty device.
    m_cboDevice->setInsertPolicy(QComboBox::NoInsert);
    // The machine's ports by device path, with what the platform says they are.
    for (const comm::MachineSerialPort& port : comm::machineSerialPorts())
        m_cboDevice->addItem(port.description.isEmpty()
                                 ? port.device
                                 : port.device + QStringLiteral("  (") + port.description + u')',
                             port.device);
    // The item data is passed on because the visible text may have the description after the path.
    connect(m_cboDevice, &QComboBox::activated, this,
            [this](int i) { m_form.chooseDevice(m_cboDevice->itemData(i).toString()); });
    // Comes on Enter and also when the box loses focus, so a typed device counts without a
    // confirming key.
    connect(m_cboDevice->lineEdit(), &QLineEdit::editingFinished, this,
            &LinkSetupDialog::deviceTyped);
    m_lblTcpPort = captionLabel(this, kTcpPortText);
    m_tcpPort = portNumberBox(this, "txtTcpPort");
    // Unlike activated or clicked, valueChanged also follows setValue(), which is why refresh()
    // blocks it. It also comes while typing: entering 5060 reports 5, 50, 506 and 5060.
    connect(m_tcpPort, &QSpinBox::valueChanged, this,
            [this](int port) { m_form.chooseTcpPort(port); });
    m_lblFilePort = captionLabel(this, kFilePortText);
    m_filePort = portNumberBox(this, "txtFilePort");
    connect(m_filePort, &QSpinBox::valueChanged, this,
            [this](int port) { m_form.chooseFilePort(port); });
    m_lblRate = captionLabel(this, kRateText);
    m_cboRate = new QComboBox(this);
    m_cboRate->setObjectName(QStringLiteral("cboRate"));
    m_cboRate->addItems(LinkSetupForm::speedEntries());
    m_lblBps = new QLabel(QStringLiteral("bps"), this);
    m_lblSelectModem = captionLabel(this, kModemText);
    m_cboSelectModem = new QComboBox(this);
    m_cboSelectModem->setObjectName(QStringLiteral("cboSelectModem"));
    m_cboSelectModem->addItems(LinkSetupForm::modemEntries());
    connect(m_cboPort, &QComboBox::activated, this, [this](int i) { m_form.choosePort(i); });
    connect(m_cboRate, &QComboBox::activated, this, [this](int i) { m_form.chooseSpeed(i); });
    connect(m_cboSelectModem, &QComboBox::activated, this,
            [this](int i) { m_form.chooseModem(i); });

    m_lblAddr = valueLabel(this, "lblAddr");
    m_lblTelCaption = new QLabel(this);
    m_lblTel = valueLabel(this, "lblTel");

    auto* cmdOk = commandButton(this, "cmdOk", kOkText);
    auto* cmdClose = commandButton(this, "cmdClose", kCloseText);
    // accept() does not pass through reject(), so the form's Close command does not run after OK.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_form.cmdOk_Click();
        accept();
    });
    connect(cmdClose, &QPushButton::clicked, this, &LinkSetupDialog::reject);

    m_fraTel = new QGroupBox(this);
    m_fraTel->setObjectName(QStringLiteral("fraTel"));
    // Both grid views work on grid objects that belong to the form, so refresh() has no rows to
    // copy. The form is a member and therefore exists before the views are made.
    m_grdModem = new GridView(m_form.grdModem, m_fraTel);
    m_grdModem->setObjectName(QStringLiteral("grdModem"));
    m_cmdSelect = commandButton(m_fraTel, "cmdSelect", kApplyText);
    m_cmdFind = commandButton(m_fraTel, "cmdFind", kFindText);
    m_cmdUpdate = commandButton(m_fraTel, "cmdUpdate", kUpdateText);
    m_cmdDelete = commandButton(m_fraTel, "cmdDelete", kDeleteText);
    connect(m_cmdSelect, &QPushButton::clicked, this, [this] { m_form.cmdSelect_Click(); });
    connect(m_cmdFind, &QPushButton::clicked, this, [this] { m_form.cmdFind_Click(); });
    connect(m_cmdUpdate, &QPushButton::clicked, this, [this] { m_form.cmdUpdate_Click(); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { m_form.cmdDelete_Click(); });
    auto* listButtons = new QVBoxLayout;
    for (QPushButton* button : {m_cmdSelect, m_cmdFind, m_cmdUpdate, m_cmdDelete})
        listButtons->addWidget(button);
    listButtons->addStretch(1);
    auto* listLayout = new QHBoxLayout(m_fraTel);
    listLayout->addWidget(m_grdModem, 1);
    listLayout->addLayout(listButtons);

    m_fraLan = new QGroupBox(this);
    m_fraLan->setObjectName(QStringLiteral("fraLan"));
    m_grdLan = new GridView(m_form.grdLan, m_fraLan);
    m_grdLan->setObjectName(QStringLiteral("grdLan"));
    // The entry row stays at its natural height; spare height goes to the site list, whose group
    // box has the stretch in the outer layout.
    m_grdLan->setFixedHeight(m_grdLan->sizeHint().height());
    auto* cmdAdd = commandButton(m_fraLan, "cmdAdd", kAddText);
    // This button is not kept in a member: it is enabled and disabled only along with its group
    // box.
    connect(cmdAdd, &QPushButton::clicked, this, [this] { m_form.cmdAdd_Click(); });
    auto* entryLayout = new QGridLayout(m_fraLan);
    entryLayout->addWidget(m_grdLan, 0, 0);
    entryLayout->addWidget(cmdAdd, 0, 1, Qt::AlignTop);
    entryLayout->addWidget(captionLabel(m_fraLan, kPauseLine1Text), 1, 0, 1, 2);
    entryLayout->addWidget(captionLabel(m_fraLan, kPauseLine2Text), 2, 0, 1, 2);

    auto* settings = new QGridLayout;
    settings->addWidget(m_lblPort, 0, 0);
    settings->addWidget(m_cboPort, 0, 1);
    settings->addWidget(m_lblRate, 0, 2);
    settings->addWidget(m_cboRate, 0, 3);
    settings->addWidget(m_lblBps, 0, 4);
    settings->addWidget(cmdOk, 0, 6);
    settings->addWidget(m_lblDevice, 1, 0);
    settings->addWidget(m_cboDevice, 1, 1, 1, 4);
    settings->addWidget(m_lblSelectModem, 2, 0);
    settings->addWidget(m_cboSelectModem, 2, 1, 1, 4);
    settings->addWidget(m_lblTcpPort, 3, 0);
    settings->addWidget(m_tcpPort, 3, 1);
    settings->addWidget(m_lblFilePort, 3, 2);
    settings->addWidget(m_filePort, 3, 3, 1, 2);
    settings->addWidget(captionLabel(this, kSiteText), 4, 0);
    settings->addWidget(m_lblAddr, 4, 1);
    settings->addWidget(m_lblTelCaption, 4, 2);
    settings->addWidget(m_lblTel, 4, 3, 1, 2);
    settings->addWidget(cmdClose, 4, 6);
    // Column 5 holds nothing and takes the spare width, which pushes OK and Close in column 6 to
    // the right edge.
    settings->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraLink);
    layout->addLayout(settings);
    layout->addWidget(m_fraTel, 1);
    layout->addWidget(m_fraLan);

    // Gets only the dialog to work from, so each control with a caption number must already be a
    // child somewhere below it.
    TranslateForm(state, this);
    m_form.changed = [this] {
        refresh();
    };
    // getText() returns a null string on Cancel, so for the form a cancelled question looks like
    // an empty answer if it tests only for emptiness.
    m_form.inputBox = [this](const QString& prompt, const QString& title) {
        return QInputDialog::getText(this, title, prompt);
    };
    // Comes after both callbacks are set and the controls exist, so that a change reported during
    // loading can already be shown.
    m_form.Form_Load();
    // Never below what the controls need, whatever the font.
    resize(sizeHint().expandedTo(QSize(560, 520)));
    centreOnScreen(*this);
}

// The form's Close runs first, while the dialog is still open; the base call then ends exec().
void LinkSetupDialog::reject()
{
    m_form.cmdClose_Click();
    QDialog::reject();
}

// A device typed into the box, or one of its entries as it shows it.
void LinkSetupDialog::deviceTyped()
{
    const QString text = m_cboDevice->currentText().trimmed();
    // An exact match on the visible text, such as "/dev/ttyS0  (Serial)", yields that entry's path
    // "/dev/ttyS0". Text that matches no entry gives -1 and is taken as the path itself.
    const int entry = m_cboDevice->findText(text);
    m_form.chooseDevice(entry >= 0 ? m_cboDevice->itemData(entry).toString() : text);
}

// Rewrites the state of the controls from the form on each call, so it can run after any command
// without knowing what changed.
void LinkSetupDialog::refresh()
{
    for (int k = 0; k < 3; ++k) {
        const QSignalBlocker block(m_optLink.at(std::size_t(k)));
        // Qt does not let the checked button of an exclusive group be unchecked directly. Going
        // from kind 0 to 2, button 0 ignores the false and is cleared when button 2 gets its true.
        m_optLink.at(std::size_t(k))->setChecked(int(m_form.kind()) == k);
    }
    // A disabled group box keeps its children disabled, whatever the button lines at the end of
    // this method set.
    m_fraTel->setEnabled(m_form.sitesEnabled());
    m_fraLan->setEnabled(m_form.sitesEnabled());
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_lblPort, m_cboPort, m_lblRate, m_cboRate, m_lblBps})
        control->setEnabled(m_form.portAndSpeedEnabled());
    // The device needs both a kind that uses port and speed and a device name to show.
    const bool deviceShown = m_form.portAndSpeedEnabled() && !m_form.device().isEmpty();
    m_lblDevice->setEnabled(deviceShown);
    m_cboDevice->setEnabled(deviceShown);
    {
        const QSignalBlocker block(m_cboDevice);
        // The order matters: setCurrentIndex() replaces the edit text, with the entry's full
        // caption or, for -1, with nothing. setEditText() then puts the bare path there.
        m_cboDevice->setCurrentIndex(m_cboDevice->findData(m_form.device()));
        m_cboDevice->setEditText(m_form.device());
    }
    const bool lan = m_form.kind() == LinkKind::Lan;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_lblTcpPort, m_tcpPort, m_lblFilePort, m_filePort})
        control->setEnabled(lan);
    for (auto [box, port] :
         {std::pair{m_tcpPort, m_form.tcpPort()}, std::pair{m_filePort, m_form.filePort()}}) {
        // Without the blocker, setValue() would call the form's choose method from inside the
        // refresh. The values are set for every kind, even while the boxes are disabled.
        const QSignalBlocker block(box);
        box->setValue(port);
    }
    m_lblSelectModem->setEnabled(m_form.modemModelEnabled());
    m_cboSelectModem->setEnabled(m_form.modemModelEnabled());

    showChoice(*m_cboPort, m_form.portIndex(), m_form.portText());
    showChoice(*m_cboRate, m_form.speedIndex(), m_form.speedText());
    showChoice(*m_cboSelectModem, m_form.modemIndex(), m_form.modemText());

    m_lblAddr->setText(m_form.siteName());
    m_lblTel->setText(m_form.siteNumber());
    m_lblTelCaption->setText(m_form.numberCaption());
    m_cmdSelect->setEnabled(m_form.applyEnabled());
    m_cmdUpdate->setEnabled(m_form.updateEnabled());
    m_cmdDelete->setEnabled(m_form.deleteEnabled());
    m_cmdFind->setEnabled(m_form.findEnabled());
}

// The callback keeps references to the state and the store, so both must live as long as it can be
// called.
void installLinkSetup(ShellServices& services, AppState& state, RegistryStore& store,
                      QWidget* parent)
{
    services.showLinkSetup = [&state, &store, parent] {
        // Declared before the dialog, so it is destroyed after it. The dialog's constructor needs
        // it, hence its parent can only be set afterwards.
        QtUserMessages messages;
        LinkSetupDialog dialog(state, store, messages, parent);
        // Its questions stand over the dialog, not the main window.
        messages.setParent(&dialog);
        // The result is not used, since the form has already handled OK or Close by the time
        // exec() returns.
        dialog.exec();
    };
}
