// The time settings 902: nine times in seconds in one record, row r field
// r - 1. An empty field counts 0, the status check time of row 9 5, for
// the sheet and the print alike.

#include <algorithm>
#include <optional>

#include <QMap>

#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;

constexpr int kTimeSettingsSheet = 902;
constexpr int kTimeSettingsValueCol = 1;
constexpr int kStatusCheckRow = 9;
constexpr int kTimeSettingsFirstCaption = 2;
constexpr int kLastCaption = 10;

int emptyValueOf(int row)
{
    return row == kStatusCheckRow ? 5 : 0;
}

// What row `row` shows: its field, the row's empty value for Null or no
// record.
QString shownTime(const singlerecord::Record& record, int row)
{
    const QVariant stored = record.value(row - 1);
    return QString::number(stored.isNull() ? emptyValueOf(row) : stored.toInt());
}

// The largest number a field holds: the times are never negative.
int highestOf(const dao::FieldDef& field)
{
    return field.type == dao::FieldType::Byte ? 255 : 32767;
}

} // namespace

Result<void> displayTimeSettings(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    auto record = singlerecord::read(context.state.gWorkDb, kTimeSettingsSheet);
    gridrows::alignLeft(grid);
    if (!record)
        return record.error();
    for (int row = std::max(grid.FixedRows(), 1); row < grid.Rows(); ++row) {
        grid.setShownValue(row, kTimeSettingsValueCol, shownTime(*record, row),
                           record->exists() ? record->value(row - 1) : storedvalue::noRecord());
    }
    return {};
}

// One record from the rows: a cell left as shown keeps its stored value, a
// blank cell stores the row's empty value, a number its field cannot hold
// (or no number) refuses the save.
Result<void> saveTimeSettings(SheetContext& context, int, int, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto record = singlerecord::read(work, kTimeSettingsSheet);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> changed;
    // Without a record, the times shown save only along with a changed one.
    bool edited = false;
    for (int row = std::max(grid.FixedRows(), 1);
         row < grid.Rows() && row - 1 < record->fields.size(); ++row) {
        const auto kept = grid.storedValue(row, kTimeSettingsValueCol);
        if (kept && !storedvalue::isNoRecord(*kept)) {
            changed.insert(row - 1, *kept);
            continue;
        }
        edited = edited || !kept;
        const QString cell = grid.TextMatrix(row, kTimeSettingsValueCol);
        if (storedvalue::isBlank(cell)) {
            changed.insert(row - 1, emptyValueOf(row));
            continue;
        }
        const int highest = highestOf(record->fields.at(row - 1));
        const std::optional<int> number = storedvalue::startingNumberIn(cell, 0, highest);
        if (!number)
            return saverefusal::refused(context.state,
                                        {kTimeSettingsSheet, grid, row, kTimeSettingsValueCol},
                                        saverefusal::Reason::OutOfRange, 0, highest);
        changed.insert(row - 1, *number);
    }
    if (!record->exists() && !edited)
        return {};
    return singlerecord::write(work, kTimeSettingsSheet, *record, changed);
}

// Nine lines: caption + "(sec)" filled to 30, ": ", the value as the sheet
// shows it: an empty field, or a table without a record, prints the row's
// empty value.
Result<void> printTimeSettings(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const singlerecord::Record record = singlerecord::first(context.table);
    for (int caption = kTimeSettingsFirstCaption; caption <= kLastCaption; ++caption) {
        // Caption i labels field i - 2, which row i - 1 shows.
        const int row = caption - kTimeSettingsFirstCaption + 1;
        const QString value = shownTime(record, row);
        const QString label =
            GetItemTextById(context.state, context.captions, caption) + QStringLiteral("(sec)");
        context.writeLine(fillLeft(label, 30) + QStringLiteral(": ") + value);
    }
    return {};
}

// The shown rows: label filled to 21, ": ", value filled to 4, " (sec)".
Result<void> previewTimeSettings(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(fillLeft(gridprint::cell(grid, row, 0), 21) +
                                 QStringLiteral(": ") +
                                 fillLeft(gridprint::cell(grid, row, kTimeSettingsValueCol), 4) +
                                 QStringLiteral(" (sec)"));
    return {};
}

} // namespace mmc850
