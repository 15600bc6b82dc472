/*
 * Turns the mapped workbook rows into entries of one tenant's list. Rows are first filtered by
 * their digits, then the list is opened and its keys planned, and only then does the row loop edit
 * or add one entry after another. DestinationRules translates typed station numbers into ports and
 * types. A byte out of range ends the import, while a destination that cannot be dialled is stored
 * as empty and noted on the run. Renumbering comes last, over the finished list.
 */
#include "tools/did_import.h"

#include <QVariant>

#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "tools/import_frame.h"
#include "tools/list_import.h"

namespace {

// Field rows of the mapping grid.
constexpr int kDigitsField = 0;
// Six field rows in sequence, 1 to 6, reached by adding 0 to 5; the name follows at 7.
constexpr int kFirstDestinationField = 1;
constexpr int kDestinations = 6;
constexpr int kDidImportNameField = 7;
constexpr int kOptionField = 8;
constexpr int kExtraField = 9;
constexpr int kValueField = 10;
constexpr int kCallCountField = 11;

// Columns of table 714.
constexpr int kDidImportTenantColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kDigitsColumn = 3;
constexpr int kExtraColumn = 4;
// Destination n (from 0) keeps its port in column 5 + n and its type in column 11 + n, so the
// third one uses columns 7 and 13.
constexpr int kFirstDestinationColumn = 5;
constexpr int kFirstTypeColumn = 11;
constexpr int kOptionColumn = 17;
constexpr int kNameColumn = 18;
constexpr int kCallCountColumn = 19;

constexpr int kDigitsLength = 16;
constexpr int kDidImportNameBytes = 11;
constexpr int kPriorityColumn = 20;
// What an entry made on the sheet holds where the workbook gives nothing.
constexpr int kDidImportDefaultCount = 10;
constexpr int kDidImportDefaultPriority = 1;
// Written as the port wherever there is none to store; for the extra destination it is also the
// sign that nothing was found.
constexpr int kDidImportEmptyWord = 32767;
constexpr int kByteHigh = 255;

// Destination types.
constexpr int kDidImportNoDestination = 0;
constexpr int kListedDevice = 1;
constexpr int kStationGroup = 2;
constexpr int kTrunkGroup = 3;
// A typed B has no port, so this type alone tells it from an empty destination.
constexpr int kBusy = 4;
constexpr int kPlainDevice = 9;

// Devices the plan gives special destinations.
constexpr int kPlainDestinationDevice = 101;
constexpr int kStationGroupDevice = 102;
constexpr int kTrunkGroupDevice = 103;
constexpr int kExtraDevice = 15;
// The extra destination typed as language text 10001.
constexpr int kAllText = 10001;
constexpr int kAllDestination = 2000;

const QString kIncomDigit = QStringLiteral("incom_digit");

bool isDidKey(const QString& key)
{
    // Without this test an empty key would pass, as the loop finds nothing to refuse. "*12#"
    // passes, "12-3" does not.
    if (key.isEmpty())
        return false;
    for (const QChar c : key)
        if (!((c >= u'0' && c <= u'9') || c == u'*' || c == u'#'))
            return false;
    return true;
}

// The defaults describe an empty destination, so Destination{} can be returned wherever nothing
// usable was typed.
struct Destination
{
    int port = kDidImportEmptyWord;
    int type = kDidImportNoDestination;
};

/// Turns typed station numbers into destinations; the device list of 714
/// is read at the first number that needs it.
class DestinationRules
{
public:
    // The run is held by reference and must outlive the rules.
    explicit DestinationRules(ImportRun& run)
        : m_run(run), m_ports(kindPorts(run.state().gSystemKind))
    {}

    // Group ports are stored relative to the base of their kind: if groupBase were 500, port 503
    // would become 3. An error can come only from reading the device list; text that cannot be
    // used gives an empty destination instead.
    Result<Destination> destination(const QString& typed)
    {
        if (typed.isEmpty())
            return Destination{};
        // The plan is asked first, so B means busy only when it finds no port for that text.
        const std::optional<int> port = m_run.plan().portOf(typed, m_run.tenantIndex());
        if (!port)
            return Destination{kDidImportEmptyWord,
                               typed.toUpper() == u"B" ? kBusy : kDidImportNoDestination};
        // A port without a device gets -1, which matches no special case and goes on to the list
        // lookup.
        const int device = m_run.plan().device(*port).value_or(-1);
        // A kind without group ports has no group to point at.
        const bool groups = m_ports.family != 0;
        switch (device) {
        case kPlainDestinationDevice:
            return Destination{*port, kPlainDevice};
        case kStationGroupDevice:
            return groups ? Destination{*port - m_ports.groupBase, kStationGroup} : Destination{};
        case kTrunkGroupDevice:
            return groups ? Destination{*port - m_ports.keyGroupBase, kTrunkGroup} : Destination{};
        default:
            break;
        }
        if (!m_devices) {
            auto devices = m_run.lineTypeDevices(m_run.mmc());
            if (!devices)
                return devices.error();
            m_devices = std::move(*devices);
        }
        return m_devices->contains(device) ? Destination{*port, kListedDevice} : Destination{};
    }

    // The language text is compared before the plan is asked, and without regard to case, so it
    // wins over a station number spelled the same way.
    int extraDestination(const QString& typed) const
    {
        if (typed.isEmpty())
            return kDidImportEmptyWord;
        if (typed.toUpper() == GetLangText(m_run.state(), kAllText).toUpper())
            return kAllDestination;
        const std::optional<int> port = m_run.plan().portOf(typed, m_run.tenantIndex());
        return port && m_run.plan().device(*port) == kExtraDevice ? *port : kDidImportEmptyWord;
    }

private:
    ImportRun& m_run;
    KindPorts m_ports;
    // An optional, so that a list read and found empty is not read again.
    std::optional<QList<int>> m_devices;
};

/// A byte typed in field row `field`, `blank` when the cell is empty; a
/// number outside a byte refuses the import.
Result<int> byteOf(const ImportRun& run, int row, int field, int blank)
{
    const QString text = run.text(row, field);
    if (text.isEmpty())
        return blank;
    const std::optional<qint64> value = TextConv::leadingIntegerWithin(text, 0, kByteHigh);
    if (!value)
        return run.cellError(row, field);
    return int(*value);
}

} // namespace

Result<void> importDidTranslation(ImportRun& run)
{
    // Both filters run before the list is opened, so the size handed on counts only rows that will
    // be imported.
    const QList<int> usable = withoutLongKeys(
        run, rowsWithKey(run, kDigitsField, kNotDigits, isDidKey), kDigitsField, kDigitsLength);
    auto opened = openListForImport(run, run.tenantIndex(), usable.size());
    if (!opened)
        return opened.error();
    // No recordset without an error is a regular end: nothing is stored and the import succeeds.
    if (!*opened)
        return {};
    dao::Recordset& list = **opened;
    ListKeys keys(list, kIncomDigit);
    keys.planEntries(run, usable, kDigitsField);
    DestinationRules rules(run);

    for (const int row : usable) {
        const QString digits = run.text(row, kDigitsField);
        // Both bytes are checked before editOrAdd(), so a number out of range stops the import
        // before this row's entry is begun. An empty cell gives 0 here and 10 for the call count.
        const auto value = byteOf(run, row, kValueField, 0);
        if (!value)
            return value.error();
        const auto callCount = byteOf(run, row, kCallCountField, kDidImportDefaultCount);
        if (!callCount)
            return callCount.error();

        const auto added = keys.editOrAdd(digits);
        if (!added)
            return added.error();
        QList<std::pair<int, QVariant>> values;
        // Only a new entry is given its tenant and priority; for an existing one these columns are
        // not written.
        if (*added) {
            values.append({kDidImportTenantColumn, run.tenantIndex()});
            // A new entry gets the priority a row made on the sheet gets,
            // where the sheet has the column (kinds below 30, from 2.06).
            const AppState& state = run.state();
            if (state.gSystemKind < 30 && state.gDbVersion >= 206)
                values.append({kPriorityColumn, kDidImportDefaultPriority});
        }
        values.append({kDigitsColumn, digits});
        for (int n = 0; n < kDestinations; ++n) {
            const QString typed = run.text(row, kFirstDestinationField + n);
            const auto destination = rules.destination(typed);
            if (!destination)
                return destination.error();
            // An empty cell and a typed B pass without a note: the first is meant to be empty, the
            // second has the busy type.
            if (!typed.isEmpty() && destination->type == kDidImportNoDestination)
                run.storedInPart(row, kFirstDestinationField + n, kNotDialable);
            values.append({kFirstDestinationColumn + n, destination->port});
            values.append({kFirstTypeColumn + n, destination->type});
        }
        // A name the file cannot hold leaves the stored one (a new entry
        // has none); the rest of the row is stored.
        if (const std::optional<QVariant> name =
                run.textForField(row, kDidImportNameField, kDidImportNameBytes))
            values.append({kNameColumn, *name});
        // Anything but Y or y stores 0, so an empty cell also switches off the option of an
        // existing entry.
        values.append({kOptionColumn, run.text(row, kOptionField).toUpper() == u"Y" ? 1 : 0});
        const int extra = rules.extraDestination(run.text(row, kExtraField));
        // The empty word comes back for an empty cell too, so the typed text decides whether a
        // note is due.
        if (!run.text(row, kExtraField).isEmpty() && extra == kDidImportEmptyWord)
            run.storedInPart(row, kExtraField, kNotDialable);
        values.append({kExtraColumn, extra});
        values.append({kValueColumn, *value});
        values.append({kCallCountColumn, *callCount});
        // Set only once the whole row is worked out, then stored by a single update().
        for (const auto& [column, stored] : values)
            if (auto set = list.setValue(column, stored); !set)
                return set;
        if (auto updated = list.update(); !updated)
            return updated;
        run.stored();
    }
    // The loop sets no position itself, so the order by digits is made here, after the last entry
    // is in.
    return renumberList(run, run.tenantIndex(), kIncomDigit,
                        kindListLimit(run.state().gSystemKind, 400, 999, 500, 200));
}
