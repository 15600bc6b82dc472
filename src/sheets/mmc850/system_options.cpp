// The system options 860: one record, an option per row (row r field r - 1,
// rows 26 and 27 fields 26 and 27; field 25 has no row and travels through
// gMmc860Field25). Field 5 is the hotel mode of the whole program, which
// follows a save once it has committed.

#include <algorithm>
#include <optional>

#include <QMap>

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

constexpr int kSystemOptionsSheet = 860;
constexpr int kSystemOptionsValueCol = 1;
constexpr int kLastRow = 27;
constexpr int kHotelRow = 6;
constexpr int kHotelField = 5;
constexpr int kHotelOffWord = 15;
constexpr int kField25 = 25;
constexpr int kLastPrintedField = 7;
// An option row takes the words of ids offset to offset + 4.
constexpr int kWordsPerRow = 5;
constexpr int kHighestNumber = 255;

// What a row shows: an item word (id = code + offset) or a plain number.
struct RowRule
{
    int field;
    bool number;
    int offset;
};

// Rows 1 to 27.
RowRule ruleOf(int row)
{
    switch (row) {
    case 3:
        return {2, false, 10};
    case 4:
    case kHotelRow:
        return {row - 1, false, 15};
    case 5:
        return {4, false, 5};
    case 7:
    case 8:
        return {row - 1, true, 0};
    case 25:
        return {24, false, 15};
    case 26:
    case 27:
        return {row, false, 15};
    default:
        return {row - 1, false, 0};
    }
}

// Neither Null, 0 nor 255.
bool isSet(const QVariant& stored)
{
    return !storedvalue::isEmptyByte(stored) && stored.toInt() != 0;
}

// Field 25 is the sheet's from kind 30 and database version 2.06 on.
bool field25Gate(const AppState& state)
{
    return state.gSystemKind >= 30 && state.gDbVersion >= 206;
}

bool showsHotelMode(int kind)
{
    static const QList<int> kinds{3, 4, 7, 8, 11, 12, 15, 16, 32, 33, 36, 37};
    return kinds.contains(kind);
}

// The rows the display hides: by system kind, and every row named exactly
// "Reserved".
bool isHidden(const Grid& grid, int kind, int row)
{
    if (kind >= 9 && kind <= 29 && (row == 2 || row == 7 || row == 8))
        return true;
    if (row == kHotelRow && !showsHotelMode(kind))
        return true;
    return grid.TextMatrix(row, 0).trimmed() == u"Reserved";
}

int lastRow(const Grid& grid)
{
    return std::min(grid.Rows() - 1, kLastRow);
}

QString shownValue(const AppState& state, dao::Recordset& items, const RowRule& rule,
                   const QVariant& stored)
{
    if (rule.number)
        return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
    return storedvalue::optionWord(state, items, stored, rule.offset,
                                   GetItemTextById(state, items, rule.offset));
}

// The code a shown row saves: a blank cell (a code without a word shows
// blank) keeps `kept`; a number row refuses what does not begin with a
// number a byte holds; a word row refuses a word that is not one of its own.
Result<QVariant> codeOfRow(SheetContext& context, const RowRule& rule, int row,
                           const QVariant& kept)
{
    const Grid& grid = context.form.grdForm;
    const saverefusal::Site site{kSystemOptionsSheet, grid, row, kSystemOptionsValueCol};
    const QString cell = grid.TextMatrix(row, kSystemOptionsValueCol);
    if (rule.number) {
        if (storedvalue::isBlank(cell))
            return QVariant(EmptyByte);
        const std::optional<int> number = storedvalue::startingNumberIn(cell, 0, kHighestNumber);
        if (!number)
            return saverefusal::refused(context.state, site, saverefusal::Reason::OutOfRange, 0,
                                        kHighestNumber);
        return QVariant(*number);
    }
    if (storedvalue::isBlank(cell))
        return kept;
    const std::optional<int> id = storedvalue::itemIdOf(context.state, *context.items, cell);
    if (!id || *id < rule.offset || *id >= rule.offset + kWordsPerRow)
        return saverefusal::refused(context.state, site, saverefusal::Reason::NotAWord);
    if (row == kHotelRow)
        return QVariant(*id == kHotelOffWord ? 0 : 1);
    return QVariant(*id - rule.offset);
}

} // namespace

Result<void> displaySystemOptions(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(kSystemOptionsSheet);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto record = singlerecord::read(state.gWorkDb, kSystemOptionsSheet);
    gridrows::alignLeft(grid);
    if (!record)
        return record.error();
    for (int row = std::max(grid.FixedRows(), 1); row <= lastRow(grid); ++row) {
        const RowRule rule = ruleOf(row);
        const QString text = shownValue(state, *context.items, rule, record->value(rule.field));
        grid.setShownValue(row, kSystemOptionsValueCol, text,
                           record->exists() ? record->value(rule.field) : storedvalue::noRecord());
    }
    grid.setRowHeightMin(0);
    for (int row = std::max(grid.FixedRows(), 1); row < grid.Rows(); ++row)
        if (isHidden(grid, state.gSystemKind, row))
            grid.setRowHeight(row, 0);
    state.gMmc860Field25 = field25Gate(state) && isSet(record->value(kField25));
    return {};
}

// The record anew from the shown rows; a hidden row, which the user can
// neither see nor change, and every field without a row keep what they hold.
// A table without a record stays without one until a row is changed.
Result<void> saveSystemOptions(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(kSystemOptionsSheet);
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, kSystemOptionsSheet);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> changed;
    // Without a record, the options shown save only along with a changed one.
    bool edited = false;
    for (int row = std::max(grid.FixedRows(), 1); row <= lastRow(grid); ++row) {
        const RowRule rule = ruleOf(row);
        if (rule.field >= record->fields.size())
            continue;
        // What the row's no-value word stands for, for a table without a record.
        const QVariant noValue = rule.number ? EmptyByte : 0;
        const QVariant kept = record->exists() ? record->value(rule.field) : noValue;
        if (isHidden(grid, state.gSystemKind, row)) {
            changed.insert(rule.field, kept);
            continue;
        }
        // A cell left as shown keeps its stored value.
        const auto shownFrom = grid.storedValue(row, kSystemOptionsValueCol);
        if (shownFrom && !storedvalue::isNoRecord(*shownFrom)) {
            changed.insert(rule.field, *shownFrom);
            continue;
        }
        edited = edited || !shownFrom;
        auto code = codeOfRow(context, rule, row, kept);
        if (!code)
            return code.error();
        changed.insert(rule.field, *code);
    }
    // A stored value that already says what the flag says stays as it is.
    if (field25Gate(state) && kField25 < record->fields.size() &&
        (!record->exists() || state.gMmc860Field25 != isSet(record->value(kField25))))
        changed.insert(kField25, state.gMmc860Field25 ? 1 : 0);
    if (record->exists() || edited)
        if (auto written =
                singlerecord::write(state.gWorkDb, kSystemOptionsSheet, *record, changed);
            !written)
            return written;
    const bool hotelMode = isSet(changed.value(kHotelField, record->value(kHotelField)));
    context.afterCommit.add([&state, hotelMode] { state.gHotelMode = hotelMode; });
    return {};
}

// Fields 0 to 7 on every kind, whatever the sheet hides: " " + caption,
// filled to 38, ": ", the word or number; a table without a record prints
// what the sheet shows for it.
Result<void> printSystemOptions(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    for (int field = 0; field <= kLastPrintedField; ++field) {
        const RowRule rule = ruleOf(field + 1);
        const QString caption = GetItemTextById(state, context.captions, field + 2);
        context.writeLine(fillLeft(QStringLiteral(" ") + caption, 38) + QStringLiteral(": ") +
                          shownValue(state, context.items, rule, record.value(field)));
    }
    return {};
}

// The shown rows: the option's name filled to 50, ": ", its value.
Result<void> previewSystemOptions(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(fillLeft(gridprint::cell(grid, row, 0), 50) +
                                 QStringLiteral(": ") +
                                 gridprint::cell(grid, row, kSystemOptionsValueCol));
    return {};
}

} // namespace mmc850
