#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/grid/grid.h"
#include "platform/result.h"
#include "shell/app_state.h"

class RegistryStore;
class UserMessages;

/// One site of the directory: its name, and its telephone number (modem) or
/// IP address (LAN).
struct Site
{
    QString name;
    QString number;
};

/// The site directory, table comm_info of the link database. It numbers its
/// kinds the other way round from LinkKind (1 LAN, 2 modem) and has no key:
/// two sites may share a name or a number. Sites are stored trimmed, a blank
/// name or number as Null; every value is bound, so a name may hold a quote.
class SiteDirectory
{
public:
    explicit SiteDirectory(dao::Database& db) : m_db(db) {}

    /// The sites of a link kind in table order, Null read as ""; none for
    /// the direct line.
    Result<QList<Site>> sites(LinkKind kind) const;
    Result<void> add(LinkKind kind, const Site& site);
    /// Removes one site of the kind: the first whose trimmed name and number
    /// are these. False when there is none.
    Result<bool> remove(LinkKind kind, const Site& site);
    /// Replaces every site of the kind by `sites`, in their order. All or
    /// nothing.
    Result<void> replace(LinkKind kind, const QList<Site>& sites);

private:
    dao::Database& m_db;
};

/// What the link setup dialog (frmLink) does, apart from its window: the
/// link kind, port, speed and modem model that OK stores, the current site
/// of the modem and LAN kinds, the site list (grdModem) that shows and edits
/// the chosen kind's sites, and the entry row (grdLan) that adds one.
///
/// The selected site is the list row under the cursor. Add, Update and
/// Delete change the directory at once; the settings wait for OK, except
/// where the dialog empties or sets the current site at once (a kind without
/// sites, Add's "make it current", Delete of the saved current site).
class LinkSetupForm
{
public:
    static constexpr int kCaptionText = 190;
    /// Columns of the site list.
    static constexpr int kRowNumberCol = 0;
    static constexpr int kNameCol = 1;
    static constexpr int kNumberCol = 2;
    /// Rows of the entry row; its column 0 holds their captions.
    static constexpr int kEntryNameRow = 0;
    static constexpr int kEntryNumberRow = 1;
    static constexpr int kEntryValueCol = 1;
    static inline const QString kAddressMask = QStringLiteral("###.###.###.###");

    LinkSetupForm(AppState& state, RegistryStore& store, UserMessages& messages);
    LinkSetupForm(const LinkSetupForm&) = delete;
    LinkSetupForm& operator=(const LinkSetupForm&) = delete;

    Grid grdModem;
    Grid grdLan;

    /// Called after a command changed what the window shows beside the grids.
    std::function<void()> changed;
    /// The input box of Find: what was typed, "" for Cancel.
    std::function<QString(const QString& prompt, const QString& title)> inputBox;

    /// The opening: the settings as the shared state holds them, the list of
    /// the state's link kind and its current site.
    void Form_Load();
    QString caption() const;

    LinkKind kind() const { return m_kind; }
    /// A kind button: what it enables, and the list of its sites.
    void optLink_Click(LinkKind kind);
    /// The site list and the entry row (fraTel, fraLan).
    bool sitesEnabled() const { return m_kind != LinkKind::DirectSerial; }
    bool portAndSpeedEnabled() const { return m_kind != LinkKind::Lan; }
    bool modemModelEnabled() const { return m_kind == LinkKind::Modem; }

    /// "COM 1" to "COM 16"; the chosen entry, -1 for none. A stored port
    /// outside the list is shown as its text and kept by OK.
    static QStringList portEntries();
    int portIndex() const;
    QString portText() const;
    void choosePort(int index);
    /// The device of the chosen COM port (COMDEVICE and the port number,
    /// /dev/ttyS and the number less one when that is empty); "" when no
    /// port is chosen. Another device, such as a USB adapter of the
    /// machine's list, is kept for that port until OK stores it.
    QString device() const;
    void chooseDevice(const QString& device);
    /// The telephone system's TCP port and its program store's port, which
    /// a LAN link uses.
    quint16 tcpPort() const { return m_tcpPort; }
    quint16 filePort() const { return m_filePort; }
    void chooseTcpPort(int port);
    void chooseFilePort(int port);
    /// The line speeds; a stored speed outside the list is shown and kept.
    static QStringList speedEntries();
    int speedIndex() const { return int(speedEntries().indexOf(m_speedText)); }
    QString speedText() const { return m_speedText; }
    void chooseSpeed(int index);
    /// The modem models; only stored, nothing acts on them.
    static QStringList modemEntries();
    int modemIndex() const { return int(modemEntries().indexOf(m_modemText)); }
    QString modemText() const { return m_modemText; }
    void chooseModem(int index);

    /// The current site shown (lblAddr, lblTel) and the caption of its number.
    QString siteName() const { return m_lblAddr; }
    QString siteNumber() const { return m_lblTel; }
    QString numberCaption() const { return m_numberCaption; }

    bool applyEnabled() const { return m_siteCommands; }
    bool updateEnabled() const { return m_siteCommands; }
    bool deleteEnabled() const { return m_siteCommands; }
    bool findEnabled() const { return m_findEnabled; }

    /// Fills the site list with the chosen kind's sites, sorted by name, and
    /// resolves the current site by its number.
    void DispSiteListIntoGrid();

    /// Apply: the row under the cursor becomes the current site.
    void cmdSelect_Click();
    void cmdFind_Click();
    /// Update: the list, as edited, becomes the kind's sites.
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdAdd_Click();
    /// OK: the settings into the shared state and COMMSETUP. The dialog closes.
    void cmdOk_Click();
    /// Close: asks whether to store changed settings first. The dialog closes.
    void cmdClose_Click();

private:
    QString text(int number) const;
    void notifyChanged();
    void failed(const Error& error);
    /// The current site the settings hold for the chosen kind (gRemoteTelNo
    /// or gIpAddr); none for the direct line.
    QString* savedSite();
    std::optional<int> cursorSiteRow() const;
    Site listSite(int row) const;
    void setSiteCommands(bool enabled);
    void setNumberCaption(int textNumber);
    bool settingsChanged() const;
    /// The COM ports whose chosen device is not the stored one.
    QList<int> portsWithNewDevice() const;
    bool lanPortsChanged() const;

    void listKeyDown(int keyCode);
    void listKeyPress(int col, int& key);
    void listAfterEdit(int row, int col);
    void entryKeyPress(int row, int& key);
    void entryAfterEdit(int row);
    /// The entry row's address as stored, in dotted decimal without leading
    /// zeros ("192.168.1.10"), however its groups were typed into the mask;
    /// none after the cell was refused and cleared.
    std::optional<QString> entryAddress();

    AppState& m_state;
    RegistryStore& m_store;
    UserMessages& m_messages;
    SiteDirectory m_directory;

    LinkKind m_kind = LinkKind::DirectSerial;
    /// mSiteAddr: the current site's number per kind, by LinkKind.
    std::array<QString, 3> m_siteAddr;
    QString m_lblAddr;
    QString m_lblTel;
    QString m_numberCaption;
    /// mOldCellText: the list cell's text when its edit began.
    QString m_oldCellText;
    /// mEntryValid: false after the entry row refused an address, until it
    /// is edited again.
    bool m_entryValid = true;
    int m_comPort = 0;
    /// Devices chosen for COM ports in this dialog, by port number.
    QHash<int, QString> m_devices;
    quint16 m_tcpPort = 0;
    quint16 m_filePort = 0;
    QString m_speedText;
    QString m_modemText;
    bool m_siteCommands = false;
    bool m_findEnabled = false;
};
