// The port sheets of option words: 305 and 317 to 319 (one option each),
// and 312 (two options, and on kinds 17 and 18 a third whose words start
// at id 10). A code is its word's id; a word of no item is refused.

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc300/kept_port_rows.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using printlines::fillLeft;
using storedvalue::isBlank;
using storedvalue::isEmptyByte;

// 312's third option: words from id 10, shown on kinds 17 and 18 only.
constexpr int kThirdCol = 4;
// The third option's record field, one below its column 4. The first two options keep the same
// step, columns 2 and 3 holding fields 1 and 2.
constexpr int kThirdField = 3;
// The distance between a stored third-option code and its word's id: code 0 is word 10, code 2 is
// word 12. Display and print add it and save subtracts it, so all three must use the same value.
constexpr int kThirdOffset = 10;

// Display, save, print and preview of 312 all ask this one test, so that the third option is
// shown, stored and printed for the same kinds.
bool hasThirdOption(int kind)
{
    return kind == 17 || kind == 18;
}

// The word of a stored code, or of `noValueId` when it has none.
QString wordOf(const AppState& state, dao::Recordset& items, const QVariant& code, int noValueId,
               int offset = 0)
{
    // The offset is added to a stored code only; `noValueId` is taken as a finished word id. A
    // caller with an offset therefore passes an id that already includes it, as the third option
    // does with 10 for both.
    return GetItemTextById(state, items, isEmptyByte(code) ? noValueId : code.toInt() + offset);
}

// What a blank cell stores, and the word of no value: 312's first two
// options default to 1, every other option to 0.
int noValueIdOf(int mmc)
{
    return mmc == 312 ? 1 : 0;
}

} // namespace

// Fills columns 2 up to the last option column of each port row with words, handing the grid the
// stored value beside each word. Column 4 is written only for 312 on the kinds with a third
// option.
Result<void> displayPortWords(SheetContext& context, int mmc, int tenant, int)
{
    const AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    const bool third = mmc == 312 && hasThirdOption(state.gSystemKind);
    const int lastCol = mmc == 312 ? 3 : 2;
    displayPortRows(context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
        for (int col = kValueCol; col <= lastCol; ++col)
            grid.setShownValue(row, col,
                               wordOf(state, items, recordField(record, col - 1), noValueIdOf(mmc)),
                               storedvalue::shownFrom(record, col - 1));
        if (third)
            grid.setShownValue(
                row, kThirdCol,
                wordOf(state, items, recordField(record, kThirdField), kThirdOffset, kThirdOffset),
                storedvalue::shownFrom(record, kThirdField));
    });
    return {};
}

// Turns the words in the grid back into codes, one callback per cell, each giving the code to
// store or a refusal that names its row and column. A blank cell stores the code whose word the
// display shows for no value, so the two must change together.
Result<void> savePortWords(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    const Grid& grid = context.form.grdForm;
    const bool third = mmc == 312 && hasThirdOption(state.gSystemKind);
    const int lastCol = mmc == 312 ? 3 : 2;
    return saveKeptPortRows(
        context, mmc, [&](int row, const QVariantList*, KeptRow& values) -> Result<void> {
            for (int col = kValueCol; col <= lastCol; ++col) {
                auto added = values.add(col - 1, col, [&]() -> Result<int> {
                    // Trimmed first, so a cell of spaces alone counts as blank and is not looked
                    // up as a word.
                    const QString cell = grid.TextMatrix(row, col).trimmed();
                    if (cell.isEmpty())
                        return noValueIdOf(mmc);
                    // 312's words from id 10 are its third option's only.
                    const std::optional<int> id = storedvalue::itemIdOf(state, items, cell);
                    if (!id || (mmc == 312 && *id >= kThirdOffset))
                        return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                                    saverefusal::Reason::NotAWord);
                    // These options have no offset: the word's id is stored as it is, and the
                    // display looks it up unchanged.
                    return *id;
                });
                // A refused cell ends the row here, before its later options are read.
                if (!added)
                    return added;
            }
            if (!third)
                return {}; // the third option of another kind stays as stored
            return values.add(kThirdField, kThirdCol, [&]() -> Result<int> {
                const QString cell = grid.TextMatrix(row, kThirdCol).trimmed();
                // Code 0 is shown as word 10, the same word an empty third option gets.
                if (cell.isEmpty())
                    return 0;
                // Only the words from id 10 are third options: any other word
                // would give a code below 0.
                const std::optional<int> id = storedvalue::itemIdOf(state, items, cell);
                if (!id || *id < kThirdOffset)
                    return saverefusal::refused(state, siteOf(context, mmc, row, kThirdCol),
                                                saverefusal::Reason::NotAWord);
                // The reverse of the display: word 12 is stored as 2 and shown again as 2 + 10.
                return *id - kThirdOffset;
            });
        });
}

Result<void> printPortWords(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    context.printItemCount = 1;
    // A port without a record prints the words its row shows for none.
    auto word = [&](const PrintedPort& record, int field) {
        const QVariant code = record.value(field);
        // Field 3 is asked for only by the layouts of 312 that print a third option, so the other
        // sheets always take the second branch.
        return field == kThirdField ? wordOf(state, context.items, code, kThirdOffset, kThirdOffset)
                                    : wordOf(state, context.items, code, noValueIdOf(mmc));
    };
    // Captions are looked up in a recordset of their own, apart from the option words. An option's
    // caption id is its column number: 2, 3 and 4 for options 1, 2 and 3.
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    auto firstWord = [&](const PlanIndex&, const PrintedPort& record) {
        return word(record, 1);
    };
    switch (mmc) {
    case 305:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 18, 3, firstWord);
    case 317:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 8, 5, firstWord);
    case 318:
    case 319:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 16, 3, firstWord);
    case 312:
        // The country is tested before the kind, so kinds 17 and 18 in country 1 take this layout
        // too, with three options in 60 columns instead of two in 40.
        if (state.gCountryCode == 1) {
            // Every option the sheet shows, each in the layout's 20 columns.
            const int options = hasThirdOption(state.gSystemKind) ? 3 : 2;
            return printShownValueEntries(
                context, lineTypePorts(context, mmc), 20 * options, 3,
                [&](const PlanIndex&, const PrintedPort& record) {
                    QString entry;
                    for (int option = 1; option <= options; ++option)
                        entry += fillLeft(
                            caption(option + 1) + QStringLiteral(" : ") + word(record, option), 20);
                    return entry;
                });
        }
        // Reached only outside country 1. With a third option each port gets a line to itself, so
        // the last option needs no padding.
        if (hasThirdOption(state.gSystemKind))
            return forEachShownPort(
                context, lineTypePorts(context, mmc),
                [&](const QString& number, const PlanIndex&, const PrintedPort& record) {
                    context.writeLine(
                        entryStart(number) +
                        fillLeft(caption(2) + QStringLiteral(": ") + word(record, 1), 15) +
                        fillLeft(caption(3) + QStringLiteral(": ") + word(record, 2), 15) +
                        caption(4) + QStringLiteral(": ") + word(record, 3));
                });
        // The second padding is the entry's own: the entries pad to 30.
        return printShownValueEntries(
            context, lineTypePorts(context, mmc), 30, 2,
            [&](const PlanIndex&, const PrintedPort& record) {
                return fillLeft(caption(2) + QStringLiteral(": ") + word(record, 1), 15) +
                       caption(3) + QStringLiteral(": ") + word(record, 2);
            });
    default:
        return {};
    }
}

Result<void> previewPortWords(PreviewContext& context, int mmc)
{
    const AppState& state = context.state;
    const Grid& grid = context.grdPrint;
    auto valueCell = [](const Grid& shown, int row) {
        return gridprint::cell(shown, row, kValueCol);
    };
    switch (mmc) {
    case 305:
        previewValueEntries(context, 22, 3, valueCell);
        return {};
    case 312: {
        // As in the print, the country comes first: country 1 puts 4 entries on a line whatever
        // the kind, and elsewhere a kind with a third option has 1 and the others 2.
        const int perLine =
            state.gCountryCode == 1 ? 4 : (hasThirdOption(state.gSystemKind) ? 1 : 2);
        preview::PreviewDoc& doc = context.doc;
        printlines::EntryLines entries(perLine,
                                       [&doc](const QString& line) { doc.addParagraph(line); });
        for (const int row : gridprint::shownRows(grid)) {
            QString entry = entryStart(gridprint::cell(grid, row, kStationCol));
            // Goes by the columns the grid shows after its fixed ones, so the third option needs
            // no test of the kind here.
            for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
                entry += fillLeft(gridprint::header(grid, col) + QStringLiteral(": ") +
                                      gridprint::cell(grid, row, col),
                                  18);
            entries.add(entry);
        }
        // Passes on the last line when it holds fewer than `perLine` entries, such as the fifth
        // entry at 2 to a line.
        entries.finish();
        return {};
    }
    // 317 to 319 add nothing here; their widths and entries per line are in the table of
    // previewValueBlock.
    default:
        return {};
    }
}

} // namespace mmc300
