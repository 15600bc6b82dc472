#pragma once

#include <array>

#include <QString>

#include "platform/dao/database.h"
#include "shell/lang_table.h"
#include "shell/mmc_item.h"
#include "shell/settings.h"

/// The current database version times 100 (3.03).
constexpr int kCurrentDbVersion = 303;

/// User modes: the technician's full access and the administrator's
/// access limited to the MMCs the file opens to it.
enum class UserMode : quint8
{
    Super = 0,
    Admin = 1
};

/// Link kinds of the link settings.
enum class LinkKind : quint8
{
    DirectSerial = 0,
    Modem = 1,
    Lan = 2
};

/// The state the program's parts share, with the names they know it by.
/// One instance lives for the program (appState()); tests build their own
/// and pass it in.
struct AppState
{
    // Display settings.
    bool gFunctionalTree = false;
    qint32 gFixedBackColor = 0;
    qint32 gFixedFontColor = 0;
    qint32 gFieldBackColor = 0;
    qint32 gFieldFontColor = 0;
    qint32 gAlterBackColor = 0;
    bool gUseAlterColor = false;
    /// What a cleared station passcode cell stores (OPTION STNPASSCODE).
    QString gDefaultStationPasscode = Settings::kDefaultStationPasscode;
    /// What an empty tenant passcode cell stores (OPTION TNTPASSCODE).
    QString gDefaultTenantPasscode = Settings::kDefaultTenantPasscode;

    // Link settings.
    qint32 gBaudRate = 19200;
    qint32 gBaudRateShown = 19200;
    qint16 gComPort = 1;
    /// The device behind the COM port of the serial line last opened.
    QString gSerialDevice;
    LinkKind gLinkKind = LinkKind::DirectSerial;
    QString gRemoteTelNo;
    QString gSelectModem;
    QString gIpAddr;

    // Set up by the start dialog.
    quint8 gUseLang = 0;
    UserMode gUserMode = UserMode::Super;
    std::array<quint8, 12> gMmc822Codes{};
    dao::Database gSheetInfoDb;
    dao::Database gLangDb;
    dao::Database gLinkInfoDb;
    LangTable gLangTexts;
    QString gItemTable = QStringLiteral("item_english");
    QString gDefaultTable = QStringLiteral("default_english");

    // The configuration file or system at hand.
    dao::Database gWorkDb;
    QString gUserFilePath;
    /// Versions x 100: of the open file, and of the connected system.
    int gSoftwareVersion = 0;
    int gSystemVersion = 0;
    quint8 gCountryCode = 0;
    quint8 gSystemKind = 0;
    /// Starts at the current version, so that lists built before a file or
    /// system sets it are not filtered against version 0.
    int gDbVersion = kCurrentDbVersion;
    bool gOnLine = false;
    bool gHotelMode = false;

    /// Open sheet windows.
    int gSheetCount = 0;
    /// The last save of the network sheet makes the system drop the link.
    bool gDropLinkAfterSave = false;
    /// 0 no transfer, 1 an upload pending or running, 2 a download.
    quint8 gTransferMode = 0;
    bool gVersionUpRunning = false;
    /// Set by a Cancel of the wait or transfer window; the link clears it.
    bool gUserCancel = false;
    bool gFileStoreAvailable = false;

    // Link state the main window sets up at start.
    bool gDetectVariant = true;
    bool gCommLogOn = true;
    bool gNibbleVariant = false;
    bool gMmc860Field25 = false;

    MmcList gMmcList;
    MmcList gTransferList;
    /// Position in gMmcList, as decimal text, of the item the next sheet
    /// opening opens.
    QString gSelectedItem;
};

/// The program's one state; only the top-level wiring reaches for it.
AppState& appState();
