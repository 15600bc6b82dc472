/*
 * Decides whether a stored speed-dial entry may be overwritten, turns a typed number into a
 * destination port, and writes the entry. An existing entry goes through editExistingEntry first
 * and a new one through addNew; writeSpeedDialEntry then fills the open row and saves it. One
 * SpeedDialDestinations can serve many rows, as it keeps the device list after the first read.
 */
#include "tools/speed_dial_rules.h"

#include "platform/dao/database.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "tools/import_frame.h"

namespace {

constexpr int kShortLength = 11;
constexpr int kLongLength = 24;

// The devices whose ports may be dialled from a speed-dial entry.
constexpr int kDestinationDevices = 9;
// The kind's extra destination is its third special port.
constexpr int kExtraSpecialPort = 2;

constexpr int kBlockHoldsText = 9971;
constexpr int kEmptyBlockText = 9972;

} // namespace

QString blockHolds(const AppState& state, int first, int count)
{
    // Both ends are inclusive: first 500 with count 40 reads 500 to 539.
    return count > 0 ? GetLangText(state, kBlockHoldsText).arg(first).arg(first + count - 1)
                     : GetLangText(state, kEmptyBlockText);
}

QVariant fitText(const QString& text, int length)
{
    return text.isEmpty() ? QVariant() : QVariant(text.left(length));
}

SpeedDialDestinations::SpeedDialDestinations(ImportRun& run) : m_run(run) {}

Result<std::optional<int>> SpeedDialDestinations::lookup(const QString& typed)
{
    // A number without a port gives kNoDestination, which is stored as a value. An empty optional
    // means something else: the caller leaves the destination field alone.
    const std::optional<int> port = m_run.plan().portOf(typed, m_run.tenantIndex());
    if (!port)
        return std::optional<int>(kNoDestination);
    // Read when a typed number first resolves to a port, then kept. A failed read is not kept, so
    // the next lookup tries again.
    if (!m_devices) {
        auto devices = m_run.lineTypeDevices(kDestinationDevices);
        if (!devices)
            return devices.error();
        m_devices = std::move(*devices);
    }
    if (const std::optional<int> device = m_run.plan().device(*port);
        device && m_devices->contains(*device))
        return port;
    const KindPorts ports = kindPorts(m_run.state().gSystemKind);
    if (ports.specialBase < 0)
        return std::optional<int>();
    // With a specialBase of 100, only port 102 is accepted here; other ports give kNoDestination.
    return std::optional<int>(*port == ports.specialBase + kExtraSpecialPort ? *port
                                                                             : kNoDestination);
}

namespace {

bool overwrites(ImportRun& run, const QVariant& storedFirst, const QString& typedFirst,
                const QVariant& storedSecond, const QString& typedSecond, const QString& question)
{
    if (const std::optional<bool> forAll = run.answerForAll())
        return *forAll;
    const QString first = storedFirst.toString().trimmed();
    // A blank first text is enough to overwrite without asking, even if the second text is filled.
    if (first.isEmpty())
        return true;
    if (typedFirst != first)
        return run.overwrite(question);
    const QString second = storedSecond.toString().trimmed();
    // Two equal texts also return true, so the row is still written and its destination can change
    // without a question.
    if (second.isEmpty() || typedSecond == second)
        return true;
    return run.overwrite(question);
}

} // namespace

Result<bool> editExistingEntry(ImportRun& run, dao::Recordset& table, int firstColumn,
                               const QString& typedFirst, int secondColumn,
                               const QString& typedSecond, const QString& question)
{
    if (!overwrites(run, table.value(firstColumn), typedFirst, table.value(secondColumn),
                    typedSecond, question))
        return false;
    // The row is opened only after the decision, so a false result leaves it closed and the caller
    // must not write to it.
    if (auto edited = table.edit(); !edited)
        return edited.error();
    return true;
}

Result<QVariant> blockTens(ImportRun& run, int port)
{
    auto blocks = run.state().gWorkDb.openTable(
        QStringLiteral("606"), dao::Criteria().eq(QStringLiteral("port_no"), port));
    if (!blocks)
        return blocks.error();
    blocks->moveFirst();
    return blocks->isEOF() ? QVariant() : blocks->value(1);
}

Result<void> writeSpeedDialEntry(ImportRun& run, int row, dao::Recordset& table,
                                 SpeedDialColumns columns, SpeedDialDestinations& destinations,
                                 const QString& shortText, int destinationField,
                                 const QString& longText)
{
    if (auto set = table.setValue(columns.shortText, fitText(shortText, kShortLength)); !set)
        return set;
    const QString destination = run.text(row, destinationField);
    // An empty destination cell keeps this start value, so it replaces a stored destination with
    // kNoDestination.
    std::optional<int> port = kNoDestination;
    if (!destination.isEmpty()) {
        const auto found = destinations.lookup(destination);
        if (!found)
            return found.error();
        port = *found;
    }
    if (port)
        if (auto set = table.setValue(columns.destination, *port); !set)
            return set;
    if (auto set = table.setValue(columns.longText, fitText(longText, kLongLength)); !set)
        return set;
    if (auto updated = table.update(); !updated)
        return updated;
    // Noted after update() has saved the row, which still counts as stored below. An empty
    // optional does not equal kNoDestination, so a destination left alone is not reported.
    if (!destination.isEmpty() && port == kNoDestination)
        run.storedInPart(row, destinationField, kNotDialable);
    run.stored();
    return {};
}
