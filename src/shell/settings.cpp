/*
 * Moves settings between the registry store, where each is kept as text, and the typed fields of
 * AppState. All access goes through read and write, which put the section name under the settings
 * key. Numbers are taken from the leading digits of the text and clamped before they are narrowed.
 * A missing value and an empty one are treated alike, and several settings then get a default.
 * WriteDefaultSettings also stores APPRUN, which is what makes isFirstRun answer false from then
 * on.
 */
#include "shell/settings.h"

#include <limits>

#include "platform/text/conversions.h"
#include "shell/app_state.h"

namespace Settings {
namespace {

// One row of the first-run table; section refers to one of the header's section constants rather
// than holding a copy.
struct Default
{
    const QString& section;
    const char* name;
    QString text;
};

// Signed 32-bit colour from its stored decimal text (no value gives 0, black).
qint32 colorValue(const RegistryStore& store, const char* name)
{
    // Clamped before the cast: a stored 3000000000 gives 2147483647, where a plain cast would turn
    // it negative.
    const qint64 value = TextConv::leadingInteger(read(store, kOption, QString::fromLatin1(name)));
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

// A number setting: no value or empty gives the default, else its leading number.
qint64 numberOr(const RegistryStore& store, const char* name, qint64 whenEmpty)
{
    // An empty text and a stored zero differ: for BAUDRATE, "" gives 19200 but "0" gives 0.
    const QString text = read(store, kCommSetup, QString::fromLatin1(name));
    return text.isEmpty() ? whenEmpty : TextConv::leadingInteger(text);
}

} // namespace

QString read(const RegistryStore& store, const QString& section, const QString& name)
{
    return store.text(sectionKey(section), name);
}

void write(RegistryStore& store, const QString& section, const QString& name, const QString& text)
{
    store.SetRegistryValue(sectionKey(section), name, text);
}

bool isFirstRun(const RegistryStore& store)
{
    return read(store, kFormDef, QStringLiteral("APPRUN")).isEmpty();
}

void WriteDefaultSettings(RegistryStore& store)
{
    // The system colours are read once and stored as decimal numbers, so a later change of the
    // system's colours does not reach the sheets through these settings.
    const QString buttonFace = QString::number(TextConv::systemColor(15));
    const QString buttonText = QString::number(TextConv::systemColor(18));
    const QString window = QString::number(TextConv::systemColor(5));
    const QString windowText = QString::number(TextConv::systemColor(8));
    const Default defaults[] = {
        {kFormDef, "APPRUN", QStringLiteral("1")},
        {kFormDef, "MENUDISPLAY", QStringLiteral("0")},
        {kFormDef, "IMPORT_FILE_PATH", QString()},
        {kCommSetup, "BAUDRATE", QStringLiteral("19200")},
        {kCommSetup, "COMPORT", QStringLiteral("1")},
        {kCommSetup, "LINKKIND", QStringLiteral("0")},
        {kCommSetup, "IP_ADDR", QString()},
        {kCommSetup, "TCP_PORT", QString::number(kDefaultTcpPort)},
        {kCommSetup, "FILE_PORT", QString::number(kDefaultFilePort)},
        {kOption, "FIXEDBACK", buttonFace},
        {kOption, "FIXEDFONT", buttonText},
        {kOption, "FIELDBACK", window},
        {kOption, "FIELDFONT", windowText},
        {kOption, "ALTERCOLOR", window},
        {kOption, "ALTERNATE", QStringLiteral("0")},
        {kOption, "STNPASSCODE", kDefaultStationPasscode},
        {kOption, "TNTPASSCODE", kDefaultTenantPasscode},
        {kCommSetup, "SELECTMODEM", kDefaultModem},
    };
    // Names that are not in the table, such as RMTTELNO, keep what is stored.
    for (const Default& d : defaults)
        write(store, d.section, QString::fromLatin1(d.name), d.text);
}

void ReadDisplaySettings(const RegistryStore& store, AppState& state)
{
    // Only the exact text "1" turns the grouping on; a missing value or any other text leaves it
    // off.
    state.gFunctionalTree = read(store, kFormDef, QStringLiteral("MENUDISPLAY")) == u"1";
    state.gFixedBackColor = colorValue(store, "FIXEDBACK");
    state.gFixedFontColor = colorValue(store, "FIXEDFONT");
    state.gFieldBackColor = colorValue(store, "FIELDBACK");
    state.gFieldFontColor = colorValue(store, "FIELDFONT");
    state.gAlterBackColor = colorValue(store, "ALTERCOLOR");
    state.gUseAlterColor =
        TextConv::truthFromText(read(store, kOption, QStringLiteral("ALTERNATE")));
    // One left empty, or settings written before it existed, give the default.
    const QString passcode = read(store, kOption, QStringLiteral("STNPASSCODE")).trimmed();
    // The text is trimmed first, so a passcode of spaces also gives the default.
    state.gDefaultStationPasscode = passcode.isEmpty() ? kDefaultStationPasscode : passcode;
    const QString tenantPasscode = read(store, kOption, QStringLiteral("TNTPASSCODE")).trimmed();
    state.gDefaultTenantPasscode =
        tenantPasscode.isEmpty() ? kDefaultTenantPasscode : tenantPasscode;
}

void ReadCommSettings(const RegistryStore& store, AppState& state)
{
    // Values outside their type's range are brought into it rather than wrapped.
    state.gBaudRate = qint32(std::clamp<qint64>(numberOr(store, "BAUDRATE", 19200), 0,
                                                std::numeric_limits<qint32>::max()));
    state.gBaudRateShown = state.gBaudRate;
    // A stored 40000 becomes 32767, the largest qint16, a negative number becomes 0, and an empty
    // value gives port 1.
    state.gComPort = qint16(std::clamp<qint64>(numberOr(store, "COMPORT", 1), 0, 32767));
    state.gLinkKind = LinkKind(std::clamp<qint64>(numberOr(store, "LINKKIND", 0), 0, 255));
    state.gRemoteTelNo = read(store, kCommSetup, QStringLiteral("RMTTELNO"));
    const QString modem = read(store, kCommSetup, QStringLiteral("SELECTMODEM"));
    state.gSelectModem = modem.isEmpty() ? kDefaultModem : modem;
    // There is no default to fall back on: a missing address stays empty. The TCP and file ports
    // are not loaded here.
    state.gIpAddr = read(store, kCommSetup, QStringLiteral("IP_ADDR"));
}

} // namespace Settings
