// The system setting 511: one record of an option (an item word, the word
// of code 0 when it has none) and two numbers (10 when they have none),
// one data row under two caption rows.

#include <QMap>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using printlines::fillLeft;

constexpr int kSystemSettingSheet = 511;
constexpr int kSystemSettingDataRow = 2;
constexpr int kOptionField = 0;
// Each number serves as both the table field and the grid column, and display and save pass it for
// both, so a change to the order of either the table or the grid breaks that pairing.
constexpr int kNumberFields[] = {1, 2}; // in grid columns 1 and 2
// Display and print show this number for a field without a value, and save stores it for a blank
// cell, so a blank cell reads back as 10.
constexpr int kSystemSettingNoNumber = 10;
// Upper bound for the option's code as well as the two numbers, so no save can write the 255 that
// stands for no value.
constexpr int kSystemSettingLastValue = 254; // 255 is no value

// A number as the sheet and the print show it: 10 when it has none.
QString numberText(const QVariant& value)
{
    return QString::number(storedvalue::isEmptyByte(value) ? kSystemSettingNoNumber
                                                           : value.toInt());
}

} // namespace

// Fills the row even when the read fails and returns the error only afterwards, so the caller
// learns of the failure while the sheet already shows its defaults.
Result<void> displaySystemSetting(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows the defaults.
    auto record = singlerecord::read(state.gWorkDb, kSystemSettingSheet);
    const QVariant option = record ? record->value(kOptionField) : QVariant();
    // A read can succeed and still find no record, so this is stricter than testing `record`
    // alone.
    const bool stored = record && record->exists();
    // Hands the grid the raw stored value beside the shown text: a field without a value shows 10,
    // yet its source stays the stored value or the no-record mark, not 10.
    auto shownFrom = [&](int field) {
        return stored ? record->value(field) : storedvalue::noRecord();
    };
    // Columns 0 to 2 of row 2 are written below, so a smaller grid is left untouched and only the
    // result of the read is returned.
    if (grid.Rows() > kSystemSettingDataRow && grid.Cols() > 2) {
        grid.setShownValue(kSystemSettingDataRow, 0,
                           GetItemTextById(state, storedvalue::itemsOf(context),
                                           storedvalue::isEmptyByte(option) ? 0 : option.toInt()),
                           shownFrom(kOptionField));
        for (const int field : kNumberFields) {
            const QVariant value = record ? record->value(field) : QVariant();
            grid.setShownValue(kSystemSettingDataRow, field, numberText(value), shownFrom(field));
        }
    }
    if (!record)
        return record.error();
    return {};
}

// Converts all three cells before the one write at the end, so a refused cell returns early and
// leaves the record as it was.
Result<void> saveSystemSetting(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, kSystemSettingSheet);
    // Unlike display, save cannot go on without the record, because the write needs it.
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    ChangedFields fields(grid);
    auto option = fields.add(kOptionField, kSystemSettingDataRow, 0, [&]() -> Result<int> {
        const QString word = grid.TextMatrix(kSystemSettingDataRow, 0).trimmed();
        // A blank option becomes code 0, whose word display shows for an option without a value.
        if (word.isEmpty())
            return 0;
        const auto id = storedvalue::itemIdOf(state, storedvalue::itemsOf(context), word);
        // A word whose id lies outside 0 to 254 is refused like an unknown one: an id of 255 would
        // read back as no value.
        if (!id || *id < 0 || *id > kSystemSettingLastValue)
            return saverefusal::refused(state,
                                        {kSystemSettingSheet, grid, kSystemSettingDataRow, 0},
                                        saverefusal::Reason::NotAWord);
        return *id;
    });
    if (!option)
        return option;
    for (const int field : kNumberFields) {
        auto number = fields.add(field, kSystemSettingDataRow, field, [&]() -> Result<int> {
            const QString cell = grid.TextMatrix(kSystemSettingDataRow, field);
            // Tested before the range, so a blank cell gives 10 while a typed 0 stays 0 and a
            // typed 255 is refused.
            if (storedvalue::isBlank(cell))
                return kSystemSettingNoNumber;
            const auto typed = storedvalue::startingNumberIn(cell, 0, kSystemSettingLastValue);
            if (!typed)
                return saverefusal::refused(
                    state, {kSystemSettingSheet, grid, kSystemSettingDataRow, field},
                    saverefusal::Reason::OutOfRange, 0, kSystemSettingLastValue);
            return *typed;
        });
        if (!number)
            return number;
    }
    // Without an edit nothing is written, so showing defaults does not by itself put them in the
    // table.
    if (!fields.anyEdited())
        return {};
    return singlerecord::write(state.gWorkDb, kSystemSettingSheet, *record, fields.changed());
}

// One line: the option under caption 0 in 23 characters, the first number
// under captions 1 and 4 up to 50, then the second under 1 and 5.
Result<void> printSystemSetting(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    auto captionOf = [&](int id) {
        return caption(state, context.captions, id);
    };
    const QVariant option = record.value(kOptionField);
    QString line =
        fillLeft(captionOf(0) + QStringLiteral(": ") +
                     GetItemTextById(state, context.items,
                                     storedvalue::isEmptyByte(option) ? 0 : option.toInt()),
                 23);
    // The width covers the whole line so far, not just this entry: after a first part of 23
    // characters, 27 are left for the captions and the number.
    line = fillLeft(line + captionOf(1) + u' ' + captionOf(4) + QStringLiteral(": ") +
                        numberText(record.value(1)),
                    50);
    line += captionOf(1) + u' ' + captionOf(5) + QStringLiteral(": ") + numberText(record.value(2));
    context.writeLine(line);
    return {};
}

// Takes captions and values from the grid's text, not from the table, so it substitutes no
// defaults of its own.
Result<void> previewSystemSetting(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    // A grid without the data row or the third column adds no paragraph and still counts as
    // success.
    if (grid.Rows() <= kSystemSettingDataRow || grid.Cols() <= 2)
        return {};
    auto cell = [&grid](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    const QString gap(5, u' ');
    // The option has its caption in row 0 alone, while each number joins the captions of rows 0
    // and 1 in its column.
    context.doc.addParagraph(cell(0, 0) + QStringLiteral(": ") + cell(kSystemSettingDataRow, 0) +
                             gap + cell(0, 1) + u' ' + cell(1, 1) + QStringLiteral(": ") +
                             cell(kSystemSettingDataRow, 1) + gap + cell(0, 2) + u' ' + cell(1, 2) +
                             QStringLiteral(": ") + cell(kSystemSettingDataRow, 2));
    return {};
}

} // namespace mmc500
