/*
 * Imports station speed-dial entries row by row into the run's table. A row must resolve to a port
 * and an entry number inside that station's block; it then either adds a record or, if the
 * overwrite rules allow, edits the stored one. Both paths end in writeSpeedDialEntry, which saves
 * the row. Unsuitable rows are passed over, while a database error ends the import.
 */
#include "platform/text/conversions.h"
#include "sheet/speed_dial_sizes.h"
#include "shell/app_state.h"
#include "tools/import_frame.h"
#include "tools/speed_dial_import.h"
#include "tools/speed_dial_rules.h"

namespace {

// Positions of the field rows in the workbook, counted from 0. The column constants below index
// the table's record instead, where column 0 is the port.
constexpr int kStationField = 0;
constexpr int kStationSpeedDialImportEntryField = 1;
constexpr int kStationSpeedDialImportShortField = 2;
constexpr int kStationSpeedDialImportDestinationField = 3;
constexpr int kStationSpeedDialImportLongField = 4;

constexpr int kBlockColumn = 1;
constexpr int kStationSpeedDialImportEntryColumn = 2;
constexpr int kStationSpeedDialImportShortColumn = 3;
constexpr int kStationSpeedDialImportDestinationColumn = 4;
constexpr int kStationSpeedDialImportLongColumn = 5;

const QString kStationSpeedDialImportPortNo = QStringLiteral("port_no");
const QString kStationSpeedDialImportSpdNo = QStringLiteral("spd_no");

/// The entries of the station's block, as 606 shows the station.
Result<int> blockOf(ImportRun& run, int port)
{
    const auto tens = blockTens(run, port);
    if (!tens)
        return tens.error();
    // The result is a number of entries, not of blocks: 2 blocks of 10 would give 20, so entries 0
    // to 19.
    return speeddial::stationBlocks(*tens, run.plan().device(port)) * speeddial::kEntriesPerBlock;
}

} // namespace

Result<void> importStationSpeedDial(ImportRun& run)
{
    const auto owners = run.lineTypeDevices(run.mmc());
    if (!owners)
        return owners.error();
    // Created outside the loop so that its device list is read once for the whole import.
    SpeedDialDestinations destinations(run);
    dao::Recordset& table = run.table();
    for (int row = 0; row < run.rowCount() && !run.abandoned(); ++row) {
        const QString station = run.text(row, kStationField);
        const std::optional<int> port = portOfRow(run, row, kStationField, *owners);
        if (!port)
            continue;
        const auto block = blockOf(run, *port);
        if (!block)
            return block.error();
        const QString entryText = run.text(row, kStationSpeedDialImportEntryField);
        const qint64 entry = TextConv::leadingInteger(entryText);
        // The block size is the first number outside: with 20 entries, 19 passes and 20 is
        // skipped. A block of 0 refuses every entry.
        if (entry < 0 || entry >= *block) {
            run.skipped(row, kStationSpeedDialImportEntryField, kOutsideBlock,
                        blockHolds(run.state(), 0, *block));
            continue;
        }

        const QString shortText = run.text(row, kStationSpeedDialImportShortField);
        const QString longText = run.text(row, kStationSpeedDialImportLongField);
        // A match becomes the current row, which editExistingEntry then reads. A station and entry
        // repeated in the workbook find the record added earlier and follow the overwrite rules.
        if (!table.findFirst(dao::Criteria()
                                 .eq(kStationSpeedDialImportPortNo, *port)
                                 .eq(kStationSpeedDialImportSpdNo, entry))) {
            if (auto added = table.addNew(); !added)
                return added;
            if (auto set = table.setValue(0, *port); !set)
                return set;
            // Port, block and entry number are set for a new record only; an overwritten one keeps
            // its stored block value.
            if (auto set = table.setValue(kBlockColumn, *block); !set)
                return set;
            if (auto set = table.setValue(kStationSpeedDialImportEntryColumn, entry); !set)
                return set;
        } else {
            const QString question = run.title(kStationField) + QStringLiteral(" : ") + station +
                                     run.title(kStationSpeedDialImportEntryField) +
                                     QStringLiteral(" : ") + entryText;
            const auto edited =
                editExistingEntry(run, table, kStationSpeedDialImportShortColumn, shortText,
                                  kStationSpeedDialImportLongColumn, longText, question);
            if (!edited)
                return edited.error();
            // A kept entry was never opened for editing, so the row has to end here, before
            // writeSpeedDialEntry.
            if (!*edited) {
                run.skipped(row, kStationSpeedDialImportEntryField, kEntryKept);
                continue;
            }
        }
        if (auto written = writeSpeedDialEntry(
                run, row, table,
                {kStationSpeedDialImportShortColumn, kStationSpeedDialImportDestinationColumn,
                 kStationSpeedDialImportLongColumn},
                destinations, shortText, kStationSpeedDialImportDestinationField, longText);
            !written)
            return written;
    }
    // Also reached when the run was abandoned, which ends the loop before the next row and is not
    // an error.
    return {};
}
