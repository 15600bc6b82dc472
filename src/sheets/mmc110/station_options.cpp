// The station option sheets 110 and 1101: one option per column, column c
// holding field c - 1 as a word of the sheet's items, field 3 offset by 5;
// columns hidden by country, system kind and database version.

#include <QList>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc110/mmc110_cases.h"
#include "sheets/mmc110/port_sheet.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc110 {

namespace {

// Field 3 (column 4) keeps its code 5 below the word's id.
constexpr int kOffsetField = 3;
// A stored code 2 in field 3 is shown as word 7, and word 7 is saved as code 2 again. Display,
// save and print must all apply the same shift, or the column changes its value on each round
// trip.
constexpr int kOffset = 5;

constexpr int kShown = 1100;
constexpr int kHidden = 0;

// Takes a field number, not a column: callers working by column pass col - 1, so column 4 is the
// one shifted.
int offsetOfField(int field)
{
    return field == kOffsetField ? kOffset : 0;
}

bool evenKindUpTo16(int kind)
{
    return kind <= 16 && kind % 2 == 0;
}

// A column shown or hidden on a sheet when its condition holds, in this
// order; a column no rule touches keeps its layout width.
struct HideRule
{
    // Sheet number the rule belongs to, 110 or 1101; both sheets share the one list.
    int sheet;
    bool (*holds)(const AppState& state);
    int col;
    int width;
};

// Order matters, since a later rule that holds overwrites the width set by an earlier one. On
// sheet 110 with kind 30 and version 208, column 18 is first hidden by the kind > 16 rule and then
// shown again by the rule for kinds from 30. Moving that rule up would leave the column hidden.
const QList<HideRule>& hideRules()
{
    static const QList<HideRule> rules = {
        {110, [](const AppState& s) { return s.gCountryCode == 1 && s.gSystemKind == 21; }, 16,
         kShown},
        {110, [](const AppState& s) { return s.gSystemKind > 16; }, 18, kHidden},
        {110, [](const AppState& s) { return s.gSystemKind > 16; }, 19, kHidden},
        {110,
         [](const AppState& s) {
             // Together with the rule before it, this leaves column 19 at its layout width just
             // for kinds up to 16 with version 200 or later and country code 0.
             return s.gSystemKind <= 16 && (s.gDbVersion < 200 || s.gCountryCode != 0);
         },
         19, kHidden},
        {110,
         [](const AppState& s) {
             // Kinds 17 to 29 are already hidden above, so what this adds is the odd kinds below
             // 16: with version 206, kind 7 loses column 18 and kind 8 keeps it.
             return s.gDbVersion > 205 && s.gSystemKind < 30 && !evenKindUpTo16(s.gSystemKind);
         },
         18, kHidden},
        {110, [](const AppState& s) { return s.gDbVersion > 207 && s.gSystemKind >= 30; }, 18,
         kShown},
        {1101, [](const AppState& s) { return s.gCountryCode == 1; }, 12, kHidden},
    };
    return rules;
}

void applyHideRules(const AppState& state, Grid& grid, int mmc)
{
    // The column check skips rules for columns the grid does not have.
    for (const HideRule& rule : hideRules())
        if (rule.sheet == mmc && rule.col < grid.Cols() && rule.holds(state))
            grid.setColWidth(rule.col, rule.width);
}

} // namespace

Result<void> displayStationOptions(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    storedvalue::ItemWords words(context.state, itemsOf(context));
    // A column's default, looked up once: every station without a value
    // shows it.
    QHash<int, QString> defaults;
    const auto defaultOf = [&](int col) {
        auto found = defaults.constFind(col);
        if (found == defaults.cend())
            found = defaults.insert(col, defaultText(context, col));
        // Returned as a copy, so a later insert that rearranges the hash cannot disturb a text
        // already handed out.
        return *found;
    };
    const Result<void> filled =
        fillStationRows(context, mmc, tenant, [&](int row, const QVariantList* record) {
            // Hidden columns are filled too, because the save reads every column past the fixed
            // ones whatever its width.
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                const int field = col - 1;
                const QVariant code = recordField(record, field);
                grid.setShownValue(row, col,
                                   storedvalue::isEmptyByte(code)
                                       ? defaultOf(col)
                                       : words.text(code.toInt() + offsetOfField(field)),
                                   storedvalue::shownFrom(record, field));
            }
        });
    // Runs even when filling failed, so the column widths fit the system either way; the filling
    // error is still returned afterwards.
    applyHideRules(context.state, grid, mmc);
    return filled;
}

// Turns each cell's word back into its code, the reverse of the display. In column 4, word id 7
// gives code 2, while id 3 would give -2 and is refused.
Result<void> saveStationOptions(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    storedvalue::ItemWords words(context.state, itemsOf(context));
    return saveStationRows(
        context, mmc,
        [&](int row, const FieldName& field, storedvalue::RowValues& values) -> Result<void> {
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                auto added = addField(values, field, col - 1, col, [&]() -> Result<int> {
                    const QString cell = grid.TextMatrix(row, col).trimmed();
                    const int id = cell.isEmpty() ? 0 : words.id(cell);
                    const int code = id - offsetOfField(col - 1);
                    // Below the offset column's first word there is no code to store.
                    if (code < 0)
                        return refusedCell(context, mmc, row, col, saverefusal::Reason::NotAWord);
                    return code;
                });
                // The first refused cell ends the row, and its error goes back to saveStationRows.
                if (!added)
                    return added;
            }
            return {};
        });
}

// Works from the stored records instead of the grid, so the hide rules do not apply and hidden
// columns' fields are printed as well. Each field k has two captions, 2k + 2 and 2k + 3: field 1
// takes 4 and 5, field 3 takes 8 and 9.
Result<void> printStationOptions(PrintFileContext& context, int mmc)
{
    dao::Recordset defaults = context.info.defaultRows(context.state, mmc);
    const int fieldCount = context.table.fieldCount();
    return forEachShownStation(
        context, mmc, [&](const QString& number, const PrintedPort& record) {
            context.writeLine(stationlines::stationTag(number));
            QList<stationlines::PrintedField> fields;
            for (int k = 1; k < fieldCount; ++k) {
                // A field without a value prints the default the sheet shows for it.
                const QVariant code = record.value(k);
                // Defaults are looked up by column, hence k + 1, while the offset goes by field,
                // hence plain k.
                fields.append(
                    {textOf(context, context.captions, 2 * k + 2),
                     textOf(context, context.captions, 2 * k + 3),
                     storedvalue::isEmptyByte(code)
                         ? GetDefaultValue(context.state, defaults, k + 1, 1, 1, false)
                         : textOf(context, context.items, code.toInt() + offsetOfField(k))});
            }
            stationlines::writeFieldPairs(fields, context.writeLine);
        });
}

// Prints the cell texts as the grid holds them, so defaults and the offset of column 4 are already
// worked in.
Result<void> previewStationOptions(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    dao::Recordset captions = previewCaptions(context, mmc);
    auto caption = [&](int id) {
        return GetItemTextById(context.state, captions, id);
    };
    for (const int row : gridprint::shownRows(grid)) {
        QList<stationlines::ShownField> fields;
        // With two fixed columns, column 2 takes captions 4 and 5 and column 4 takes 8 and 9, even
        // if column 3 is hidden. Counting just the shown columns would put the wrong captions on
        // everything after a hidden one.
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols())) {
            // The captions run on by column, hidden ones included.
            const int id = 4 + 2 * (col - grid.FixedCols());
            fields.append({caption(id), caption(id + 1), gridprint::cell(grid, row, col)});
        }
        stationlines::writeFieldRows(
            stationlines::stationTag(gridprint::cell(grid, row, kStationCol)), fields,
            [&context](const QString& line) { context.doc.addParagraph(line); });
    }
    return {};
}

} // namespace mmc110
