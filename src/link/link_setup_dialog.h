#pragma once

#include <array>

#include <QDialog>

#include "link/site_directory.h"

class GridView;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct ShellServices;

/// The link setup dialog (frmLink) on screen: the link kind, the port, speed
/// and modem model, the current site, the site list with Apply, Find, Update
/// and Delete, and the entry row with Add. Everything it does is its form's;
/// the window shows the form after every command.
class LinkSetupDialog : public QDialog
{
    Q_OBJECT

public:
    LinkSetupDialog(AppState& state, RegistryStore& store, UserMessages& messages,
                    QWidget* parent = nullptr);

    LinkSetupForm& form() { return m_form; }
    QRadioButton* kindButton(LinkKind kind) const { return m_optLink.at(int(kind)); }
    QComboBox* portBox() const { return m_cboPort; }
    QComboBox* deviceBox() const { return m_cboDevice; }
    QSpinBox* tcpPortBox() const { return m_tcpPort; }
    QSpinBox* filePortBox() const { return m_filePort; }
    QComboBox* speedBox() const { return m_cboRate; }
    QComboBox* modemBox() const { return m_cboSelectModem; }
    QLabel* siteNameLabel() const { return m_lblAddr; }
    QLabel* siteNumberLabel() const { return m_lblTel; }
    GridView* siteList() const { return m_grdModem; }
    GridView* entryRow() const { return m_grdLan; }
    QPushButton* applyButton() const { return m_cmdSelect; }
    QPushButton* findButton() const { return m_cmdFind; }
    QPushButton* updateButton() const { return m_cmdUpdate; }
    QPushButton* deleteButton() const { return m_cmdDelete; }

    /// Close, Escape and the window's close box: the form's Close.
    void reject() override;

private:
    void refresh();
    void deviceTyped();

    LinkSetupForm m_form;
    std::array<QRadioButton*, 3> m_optLink{};
    QGroupBox* m_fraTel = nullptr;
    QGroupBox* m_fraLan = nullptr;
    QLabel* m_lblPort = nullptr;
    QComboBox* m_cboPort = nullptr;
    QLabel* m_lblDevice = nullptr;
    QComboBox* m_cboDevice = nullptr;
    QLabel* m_lblTcpPort = nullptr;
    QSpinBox* m_tcpPort = nullptr;
    QLabel* m_lblFilePort = nullptr;
    QSpinBox* m_filePort = nullptr;
    QLabel* m_lblRate = nullptr;
    QComboBox* m_cboRate = nullptr;
    QLabel* m_lblBps = nullptr;
    QLabel* m_lblSelectModem = nullptr;
    QComboBox* m_cboSelectModem = nullptr;
    QLabel* m_lblAddr = nullptr;
    QLabel* m_lblTelCaption = nullptr;
    QLabel* m_lblTel = nullptr;
    GridView* m_grdModem = nullptr;
    GridView* m_grdLan = nullptr;
    QPushButton* m_cmdSelect = nullptr;
    QPushButton* m_cmdFind = nullptr;
    QPushButton* m_cmdUpdate = nullptr;
    QPushButton* m_cmdDelete = nullptr;
};

/// Fills the main window's entry point of the link setup (Link menu
/// "CommSetup" and its toolbar button): the dialog, modal over `parent`.
void installLinkSetup(ShellServices& services, AppState& state, RegistryStore& store,
                      QWidget* parent);
