/*
 * Walks the rows of an import into the system speed-dial entries, which begin at 500. The block
 * size is worked out once, before the first row. Each row's entry number is then checked against
 * it, its record is found or added, and writeSpeedDialEntry fills in the rest. A row that fails a
 * check is reported as skipped and the loop goes on, while a table error ends the import at once.
 */
#include "platform/text/conversions.h"
#include "sheet/speed_dial_sizes.h"
#include "shell/app_state.h"
#include "tools/import_frame.h"
#include "tools/speed_dial_import.h"
#include "tools/speed_dial_rules.h"

namespace {

// Positions in the imported row. They differ from the table columns below: the short text is field
// 1 but column 4, so the two sets must not be mixed.
constexpr int kSystemSpeedDialImportEntryField = 0;
constexpr int kSystemSpeedDialImportShortField = 1;
constexpr int kSystemSpeedDialImportDestinationField = 2;
constexpr int kSystemSpeedDialImportLongField = 3;

constexpr int kSystemSpeedDialImportEntryColumn = 1;
constexpr int kSystemSpeedDialImportDestinationColumn = 2;
constexpr int kSystemSpeedDialImportLongColumn = 3;
constexpr int kSystemSpeedDialImportShortColumn = 4;

constexpr int kFirstEntry = 500;

const QString kSystemSpeedDialImportSpdNo = QStringLiteral("spd_no");

/// The entries of the system block, as 606 shows its common record.
Result<int> systemBlock(ImportRun& run)
{
    const auto tens = blockTens(run, speeddial::commonPort(run.state().gSystemKind));
    if (!tens)
        return tens.error();
    return speeddial::systemEntries(*tens);
}

} // namespace

Result<void> importSystemSpeedDial(ImportRun& run)
{
    const auto block = systemBlock(run);
    if (!block)
        return block.error();
    // One object serves every row of the run.
    SpeedDialDestinations destinations(run);
    dao::Recordset& table = run.table();
    // Abandoning is tested between rows, so a row once begun is carried through.
    for (int row = 0; row < run.rowCount() && !run.abandoned(); ++row) {
        const QString entryText = run.text(row, kSystemSpeedDialImportEntryField);
        if (entryText.isEmpty() || !isNumeric(entryText)) {
            run.skipped(row, kSystemSpeedDialImportEntryField, kNotANumber);
            continue;
        }
        const qint64 entry = TextConv::leadingInteger(entryText);
        // The upper bound is exclusive: with a block of 100, entries 500 to 599 pass and 600 is
        // skipped.
        if (entry < kFirstEntry || entry >= kFirstEntry + *block) {
            run.skipped(row, kSystemSpeedDialImportEntryField, kOutsideBlock,
                        blockHolds(run.state(), kFirstEntry, *block));
            continue;
        }

        const QString shortText = run.text(row, kSystemSpeedDialImportShortField);
        const QString longText = run.text(row, kSystemSpeedDialImportLongField);
        if (!table.findFirst(dao::Criteria().eq(kSystemSpeedDialImportSpdNo, entry))) {
            if (auto added = table.addNew(); !added)
                return added;
            // Column 0 of a new record takes the block size, not the entry number, which goes into
            // column 1.
            if (auto set = table.setValue(0, *block); !set)
                return set;
            if (auto set = table.setValue(kSystemSpeedDialImportEntryColumn, entry); !set)
                return set;
        } else {
            const QString question =
                run.title(kSystemSpeedDialImportEntryField) + QStringLiteral(" : ") + entryText;
            const auto edited =
                editExistingEntry(run, table, kSystemSpeedDialImportLongColumn, longText,
                                  kSystemSpeedDialImportShortColumn, shortText, question);
            if (!edited)
                return edited.error();
            // A false answer is no error: the existing entry stays as it was and the row counts as
            // skipped.
            if (!*edited) {
                run.skipped(row, kSystemSpeedDialImportEntryField, kEntryKept);
                continue;
            }
        }
        // The short and long texts go in as read, but the destination goes in as a field number
        // along with the row.
        if (auto written = writeSpeedDialEntry(
                run, row, table,
                {kSystemSpeedDialImportShortColumn, kSystemSpeedDialImportDestinationColumn,
                 kSystemSpeedDialImportLongColumn},
                destinations, shortText, kSystemSpeedDialImportDestinationField, longText);
            !written)
            return written;
    }
    return {};
}
