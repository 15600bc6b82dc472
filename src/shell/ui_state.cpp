/*
 * Turns the user mode and the window state into a list of enable and show settings, and words the
 * status bar to match. The settings come from one constant table: a column is chosen for the mode
 * and another for the state, and the cells that are not blank become settings. The reason for a
 * greyed command is found by running the same table again, so the two cannot disagree. Nothing
 * here changes a control or the program state; the results are returned for the caller to apply.
 */
#include "shell/ui_state.h"

#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

// A cell of the control table: not touched, a fixed value, or a rule.
enum class V : quint8
{
    // Being first, this is the value 0, so a table row written with fewer cells than columns
    // leaves the rest untouched.
    Untouched,
    On,
    Off,
    RuleA,
    RuleB,
    RuleC
};
constexpr V _ = V::Untouched;
constexpr V On = V::On;
constexpr V Off = V::Off;

// Which column of the table a mode and state read.
enum Column
{
    // The order must match the cells of the table rows, which are filled by position. The last
    // name, Columns, is the count that sizes them.
    SuperMode,
    Super13,
    Super2,
    Super4,
    AdminMode,
    Admin13,
    Admin2,
    Admin4,
    Columns
};

struct Row
{
    UiControl control;
    UiProperty property;
    V cells[Columns];
};

using C = UiControl;
constexpr UiProperty E = UiProperty::Enabled;
constexpr UiProperty S = UiProperty::Visible;

// The controls by mode and state. "Mode" columns hold in every state of
// that mode; states 1 and 3 set the same. On/Off mean shown/hidden for
// visibility rows.
//            control               prop  SUPER: mode  1,3  2    4         ADMIN: mode 1,3  2 4
const Row kTable[] = {
    {C::mnuCard, E, {_, Off, On, On, Off, _, _, _}},
    {C::mnuReport, S, {Off, _, _, _, On, _, _, _}},
    {C::mnuReport, E, {_, _, _, _, _, Off, On, Off}},
    {C::FileNew, E, {_, On, Off, Off, Off, _, _, _}},
    {C::FileOpen, E, {_, On, Off, Off, _, On, Off, Off}},
    {C::FileClose, E, {_, Off, On, Off, _, Off, On, Off}},
    {C::FileSaveAs, E, {_, Off, On, Off, _, Off, On, Off}},
    {C::FilePrint, E, {_, Off, On, Off, _, Off, On, Off}},
    {C::LinkOnLine, S, {_, On, On, Off, _, On, On, Off}},
    {C::LinkOffLine, S, {_, Off, Off, On, _, Off, Off, On}},
    {C::LinkDownload, E, {_, Off, Off, On, _, Off, Off, On}},
    {C::LinkUpload, E, {_, Off, Off, On, _, Off, Off, On}},
    {C::LinkSetup, E, {_, On, On, Off, _, On, On, Off}},
    {C::LinkModemTest, E, {_, On, On, Off, _, On, On, Off}},
    {C::OptImport, E, {_, Off, On, Off, _, Off, On, Off}},
    {C::OptFileUpload, E, {_, On, On, V::RuleA, Off, _, _, _}},
    {C::OptConversion, E, {_, On, Off, Off, Off, _, _, _}},
    {C::OptLanguage, E, {_, On, Off, Off, _, On, Off, Off}},
    {C::HelpConversionLog, E, {_, Off, On, Off, Off, _, _, _}},
    {C::RptDidTranslation, E, {_, _, _, _, _, _, V::RuleC, _}},
    {C::tbNew, E, {_, On, Off, Off, Off, _, _, _}},
    {C::tbOpen, E, {_, On, Off, Off, _, On, Off, Off}},
    {C::tbClose, E, {_, Off, On, Off, _, Off, On, Off}},
    {C::tbChange, E, {_, Off, On, On, _, Off, On, On}},
    {C::tbOnline, E, {_, On, On, Off, _, On, On, Off}},
    {C::tbOffline, E, {_, Off, Off, On, _, Off, Off, On}},
    {C::tbUpload, E, {_, Off, Off, On, _, Off, Off, On}},
    {C::tbDownload, E, {_, Off, Off, On, _, Off, Off, On}},
    {C::tbCard, E, {_, Off, On, On, Off, _, _, _}},
    {C::tbProgram, E, {_, On, On, V::RuleA, Off, _, _, _}},
    {C::tbSetup, E, {_, On, On, Off, _, On, On, Off}},
    {C::tbSeparator22, S, {Off, _, _, _, On, _, _, _}},
    {C::tbCustomer, S, {Off, _, _, _, On, _, _, _}},
    {C::tbCustomer, E, {_, _, _, _, _, Off, V::RuleB, V::RuleB}},
    {C::picForm, E, {_, Off, On, On, _, Off, On, On}},
};

// Any mode other than Super reads the ADMIN columns.
bool isAdmin(const AppState& state)
{
    return state.gUserMode != UserMode::Super;
}

// Program file upload, SUPER on-line, by system kind.
bool ruleA(const AppState& state, const UiRuleInputs& inputs)
{
    // Kinds 1 to 8 need the card, kinds 13 to 16 any link but a modem, and kinds 30 to 37 need
    // nothing more. The kinds between these ranges, such as 9 or 20, get false.
    const int kind = state.gSystemKind;
    if (kind >= 1 && kind <= 8)
        return inputs.hasProgramCard;
    if (kind >= 13 && kind <= 16)
        return state.gLinkKind != LinkKind::Modem;
    return kind >= 30 && kind <= 37;
}

// Off falls to the default and gives false. Untouched would do the same, so the caller has to skip
// those cells before it asks.
bool valueOf(V cell, const AppState& state, const UiRuleInputs& inputs)
{
    switch (cell) {
    case V::On:
        return true;
    case V::RuleA:
        return ruleA(state, inputs);
    case V::RuleB:
        return state.gCountryCode == 23;
    case V::RuleC:
        return state.gSystemKind != 17;
    default:
        return false;
    }
}

std::optional<Column> stateColumn(bool admin, UiState uiState)
{
    switch (uiState) {
    case UiState::Started:
    case UiState::Closed:
        return admin ? Admin13 : Super13;
    case UiState::FileOpen:
        return admin ? Admin2 : Super2;
    case UiState::OnLine:
        return admin ? Admin4 : Super4;
    }
    // Reached only by a number cast to UiState that is none of the four; the caller then applies
    // the mode settings alone.
    return std::nullopt;
}

} // namespace

QList<UiSetting> uiSettings(const AppState& state, UiState uiState, const UiRuleInputs& inputs)
{
    // Two passes over the table, each in row order: first the mode column, then the state column.
    // For SUPER with a file open, the first pass hides mnuReport, tbSeparator22 and tbCustomer,
    // and the second enables FileClose and disables FileNew. No row has a value in both its mode
    // column and a state column of that mode, so the second pass does not undo the first.
    const bool admin = isAdmin(state);
    QList<UiSetting> settings;
    auto apply = [&](Column column) {
        for (const Row& row : kTable)
            if (row.cells[column] != V::Untouched)
                settings.append(
                    {row.control, row.property, valueOf(row.cells[column], state, inputs)});
    };
    apply(admin ? AdminMode : SuperMode);
    if (const auto column = stateColumn(admin, uiState))
        apply(*column);
    return settings;
}

std::optional<int> greyedReasonText(const AppState& state, UiState uiState, UiControl control)
{
    constexpr int kCloseTheFileFirst = 9966;
    constexpr int kGoOffLineFirst = 9967;
    constexpr int kNewFilesNeedSuper = 9968;
    const bool newFile = control == UiControl::FileNew || control == UiControl::tbNew;
    // Other controls get no reason, even when they are greyed.
    if (!newFile && control != UiControl::FileOpen && control != UiControl::tbOpen &&
        control != UiControl::OptLanguage)
        return std::nullopt;
    bool enabled = false;
    // Default rule inputs are enough, because the rows of these five controls hold only fixed
    // values. A rule cell added to one of them would need the real inputs here.
    for (const UiSetting& setting : uiSettings(state, uiState, {}))
        if (setting.control == control && setting.property == UiProperty::Enabled)
            enabled = setting.value;
    if (enabled)
        return std::nullopt;
    // Asked before the state, because the ADMIN mode column greys New in every state: closing the
    // file or going off-line would not bring it back.
    if (newFile && isAdmin(state))
        return kNewFilesNeedSuper;
    if (uiState == UiState::OnLine)
        return kGoOffLineFirst;
    if (uiState == UiState::FileOpen)
        return kCloseTheFileFirst;
    // In SUPER and ADMIN alike, Open and the language choice are on in states 1 and 3, so only a
    // state outside the four ends here.
    return std::nullopt;
}

QString systemLetter(int systemKind)
{
    switch (systemKind) {
    case 1:
    case 9:
        return QStringLiteral("B");
    case 2:
    case 6:
    case 10:
    case 14:
        return QStringLiteral("E");
    case 3:
    case 7:
    case 11:
    case 15:
        return QStringLiteral("H");
    case 4:
        return QStringLiteral("M");
    case 5:
    case 13:
        return QStringLiteral("S");
    case 8:
        return QStringLiteral("L");
    case 12:
        return QStringLiteral("R");
    case 16:
        return QStringLiteral("F");
    // Kinds 17 and up, as well as 0 and negative ones, share this letter.
    default:
        return QStringLiteral("V");
    }
}

QString SystemVersionTag(int systemKind, int version)
{
    // Version 303 splits into 3 and 3, and the second part is padded to two digits to give 3.03;
    // unpadded, it would look like 3.3. The leading blanks set the tag off from the text it is
    // appended to.
    return QStringLiteral("  ( %1%2.%3 )")
        .arg(systemLetter(systemKind))
        .arg(version / 100)
        .arg(version % 100, 2, 10, QLatin1Char('0'));
}

std::optional<StatusTexts> statusTexts(const AppState& state, UiState uiState,
                                       const QString& countryName, const QString& systemName,
                                       const QString& siteName)
{
    // The choice follows gOnLine and not the uiState argument, so gOnLine must be up to date
    // before the texts are asked for.
    const int version = state.gOnLine ? state.gSystemVersion : state.gDbVersion;
    const QString tag = SystemVersionTag(state.gSystemKind, version);
    switch (uiState) {
    case UiState::Started:
    case UiState::Closed: {
        const QString none = GetLangText(state, 6040);
        return StatusTexts{none, GetLangText(state, 6041), none, none};
    }
    case UiState::FileOpen:
        return StatusTexts{GetLangText(state, 6042), state.gUserFilePath + tag, countryName,
                           systemName};
    case UiState::OnLine: {
        // Stays empty when the link kind is none of those below, which tells the caller to leave
        // that panel as it is.
        std::optional<QString> link;
        switch (state.gLinkKind) {
        // With port 3, device ttyS0 and 9600 baud, the text after the caption is " : COM 3 (ttyS0)
        // - 9600.8.None.1", then the version tag. An empty device name drops the brackets.
        case LinkKind::DirectSerial:
            // The COM number means little on this machine: the device says
            // which line is in use.
            link = GetLangText(state, 6044) + QStringLiteral(" : COM %1").arg(state.gComPort) +
                   (state.gSerialDevice.isEmpty()
                        ? QString()
                        : QStringLiteral(" (") + state.gSerialDevice + u')') +
                   QStringLiteral(" - %1.8.None.1").arg(state.gBaudRate) + tag;
            break;
        case LinkKind::Modem:
        case LinkKind::Lan: {
            // Both kinds build the same line: a modem shows text 6045 and the telephone number, a
            // LAN link text 6046 and the IP address.
            const bool modem = state.gLinkKind == LinkKind::Modem;
            link = GetLangText(state, modem ? 6045 : 6046) + QStringLiteral(" : ") +
                   (modem ? state.gRemoteTelNo : state.gIpAddr) + tag;
            if (!siteName.isEmpty())
                *link += QStringLiteral(" : ") + siteName;
            break;
        }
        }
        return StatusTexts{GetLangText(state, 6043), link, countryName, systemName};
    }
    }
    return std::nullopt;
}
