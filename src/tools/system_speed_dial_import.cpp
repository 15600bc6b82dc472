#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "tools/import_frame.h"
#include "tools/speed_dial_import.h"
#include "tools/speed_dial_rules.h"

namespace {

constexpr int kEntryField = 0;
constexpr int kShortField = 1;
constexpr int kDestinationField = 2;
constexpr int kLongField = 3;

constexpr int kEntryColumn = 1;
constexpr int kDestinationColumn = 2;
constexpr int kLongColumn = 3;
constexpr int kShortColumn = 4;

constexpr int kFirstEntry = 500;
// The block when the system has none set.
constexpr int kDefaultBlock = 200;
constexpr int kEmptyWord = 32767;

const QString kSpdNo = QStringLiteral("spd_no");

/// The entries of the system block: the common 606 record's value in
/// tens, 200 when it has none.
Result<int> systemBlock(ImportRun& run)
{
    const int kind = run.state().gSystemKind;
    const auto tens = blockTens(run, inKinds(kind, 30, 37) ? 9999 : 999);
    if (!tens)
        return tens.error();
    if (tens->isNull() || tens->toInt() == kEmptyWord)
        return kDefaultBlock;
    return tens->toInt() * 10;
}

} // namespace

Result<void> importSystemSpeedDial(ImportRun& run)
{
    const auto block = systemBlock(run);
    if (!block)
        return block.error();
    SpeedDialDestinations destinations(run);
    dao::Recordset& table = run.table();
    for (int row = 0; row < run.rowCount() && !run.abandoned(); ++row) {
        const QString entryText = run.text(row, kEntryField);
        if (entryText.isEmpty() || !isNumeric(entryText))
            continue;
        const qint64 entry = TextConv::leadingInteger(entryText);
        if (entry < kFirstEntry || entry >= kFirstEntry + *block)
            continue;

        const QString shortText = run.text(row, kShortField);
        const QString longText = run.text(row, kLongField);
        if (!table.findFirst(dao::Criteria().eq(kSpdNo, entry))) {
            if (auto added = table.addNew(); !added)
                return added;
            if (auto set = table.setValue(0, *block); !set)
                return set;
            if (auto set = table.setValue(kEntryColumn, entry); !set)
                return set;
        } else {
            const QString question = run.title(kEntryField) + QStringLiteral(" : ") + entryText;
            const auto edited = editExistingEntry(run, table, kLongColumn, longText, kShortColumn,
                                                  shortText, question);
            if (!edited)
                return edited.error();
            if (!*edited)
                continue;
        }
        if (auto written = writeSpeedDialEntry(
                table, {kShortColumn, kDestinationColumn, kLongColumn}, destinations, shortText,
                run.text(row, kDestinationField), longText);
            !written)
            return written;
    }
    return {};
}
