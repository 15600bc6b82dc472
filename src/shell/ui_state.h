#pragma once

#include <optional>

#include <QList>
#include <QString>

struct AppState;

/// The four states of the main window.
enum class UiState : quint8
{
    Started = 1,
    FileOpen = 2,
    Closed = 3,
    OnLine = 4
};

/// The menu items and toolbar buttons whose state depends on the window's
/// state and the user mode, by the names the commands know them by.
enum class UiControl
{
    mnuCard,           // mnuMain(3) Card Configuration
    mnuReport,         // mnuMain(6) Report
    FileNew,           // File_Menu(0)
    FileOpen,          // File_Menu(1)
    FileClose,         // File_Menu(2)
    FileSaveAs,        // File_Menu(3)
    FilePrint,         // File_Menu(5)
    LinkOnLine,        // Link_Menu(0)
    LinkOffLine,       // Link_Menu(1)
    LinkDownload,      // Link_Menu(2)
    LinkUpload,        // Link_Menu(3)
    LinkSetup,         // Link_Menu(5)
    LinkModemTest,     // Link_Menu(7)
    OptImport,         // Opt_Menu(0)
    OptFileUpload,     // Opt_Menu(1)
    OptConversion,     // Opt_Menu(2)
    OptLanguage,       // Opt_Menu(3)
    HelpConversionLog, // Help_Menu(3)
    RptDidTranslation, // Rpt_Menu2(1)
    tbNew,             // toolbar button 1
    tbOpen,            // 2
    tbClose,           // 3
    tbChange,          // 5
    tbOnline,          // 7
    tbOffline,         // 8
    tbUpload,          // 10
    tbDownload,        // 11
    tbCard,            // 13
    tbProgram,         // 15
    tbSetup,           // 16
    tbSeparator22,     // 22
    tbCustomer,        // 23
    picForm,           // the tree panel
};

enum class UiProperty
{
    Enabled,
    Visible
};

/// One setting SetUiState makes.
struct UiSetting
{
    UiControl control;
    UiProperty property;
    bool value;
    bool operator==(const UiSetting&) const = default;
};

/// What the conditional settings depend on, besides mode and state.
struct UiRuleInputs
{
    /// SUPER, on-line: whether the working database's card table holds a
    /// card of type 41 (asked only for system kinds 1 to 8).
    bool hasProgramCard = false;
};

/// The settings of the user mode alone, then those of the state (none for a
/// state outside 1 to 4), in the order SetUiState makes them. In ADMIN mode
/// the state never touches what the mode set.
QList<UiSetting> uiSettings(const AppState& state, UiState uiState, const UiRuleInputs& inputs);

/// Why a state greys a command the user may look for there (New, Open and
/// the language choice): the language text that says what to do first;
/// none while the command is on, or for another control.
std::optional<int> greyedReasonText(const AppState& state, UiState uiState, UiControl control);

/// The letter of a system kind in the status bar ("B", "E" ... "V").
QString systemLetter(int systemKind);
/// "  ( M3.03 )": the letter and the version (x 100) for the status bar.
QString SystemVersionTag(int systemKind, int version);

/// The texts of status bar panels 1 to 4 for a state; empty for a state
/// outside 1 to 4, whose panels stay as they are.
struct StatusTexts
{
    QString linkStatus;
    std::optional<QString> pathOrLink; // none: an unknown link kind leaves it

    QString country;
    QString system;
};
/// `siteName` is the name of the listed site of the link in use, if any.
std::optional<StatusTexts> statusTexts(const AppState& state, UiState uiState,
                                       const QString& countryName, const QString& systemName,
                                       const QString& siteName);
