// 8361, the gatekeeper options: an item sheet of one record, one setting a
// row, two addresses among them. Its fields past the last row are filled by
// the telephone system and keep what they hold.

#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/item_rows.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

using itemrows::Blank;
using itemrows::Empty;
using itemrows::Kind;
using itemrows::Row;

constexpr int kNoPort = 999;
constexpr int kNoTimer = 30;

// A code whose blank cell stores its row's default as it stands.
constexpr Row code(int row, int field, int offset, int words, int caption)
{
    return {.row = row, .field = field, .offset = offset, .words = words, .caption = caption};
}

constexpr Row text(int row, int field, int caption)
{
    return {
        .row = row, .field = field, .kind = Kind::Text, .blank = Blank::Null, .caption = caption};
}

// A blank cell stores four Nulls and shows blank again; a Null octet among
// others shows 255.
constexpr Row address(int row, int field, int caption)
{
    return {.row = row, .field = field, .kind = Kind::Address, .caption = caption};
}

constexpr Row kRows[] = {
    code(1, 0, 0, 2, 2),
    code(2, 1, 5, 2, 0),
    code(3, 2, 10, 2, 0),
    code(4, 3, 0, 2, 5),
    address(5, 4, 6),
    text(6, 8, 7),
    address(7, 9, 8),
    text(8, 13, 9),
    text(9, 14, 10),
    {.row = 10,
     .field = 15,
     .kind = Kind::Number,
     .empty = Empty::Literal,
     .emptyWord = kNoPort,
     .blank = Blank::Value,
     .blankValue = EmptyWord,
     .high = EmptyWord - 1,
     .none = EmptyWord,
     .caption = 11},
    code(11, 16, 15, 2, 12),
    code(12, 17, 20, 2, 13),
    code(13, 18, 25, 2, 0),
    code(14, 19, 30, 3, 15),
    {.row = 15,
     .field = 20,
     .kind = Kind::Number,
     .empty = Empty::Literal,
     .emptyWord = kNoTimer,
     .blank = Blank::Value,
     .blankValue = EmptyByte,
     .high = EmptyByte,
     .caption = 16},
    code(16, 21, 30, 3, 17),
};

constexpr int kGatekeeperOptionsHidden[] = {2, 3, 13};
constexpr int kGatekeeperOptionsLabel = 26;

} // namespace

Result<void> displayGatekeeperOptions(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    const singlerecord::Record record = singlerecord::readOrEmpty(context.state.gWorkDb, mmc);
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults, nullptr, tenant};
    itemrows::showRows(context, kRows, record, lookups, nullptr);
    grid.setRowHeightMin(0);
    for (const int row : kGatekeeperOptionsHidden)
        if (row < grid.Rows())
            grid.setRowHeight(row, 0);
    return {};
}

Result<void> saveGatekeeperOptions(SheetContext& context, int mmc, int tenant, int)
{
    return itemrows::saveRecord(context, mmc, kRows, tenant);
}

Result<void> printGatekeeperOptions(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    storedvalue::ItemWords words(state, context.items);
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    // A field without a value prints as the sheet shows it: no port is 999.
    itemrows::Lookups lookups{state, words, context.items, &defaults, nullptr, 0, true};
    for (const Row& row : kRows) {
        if (row.caption == 0)
            continue;
        const QString label =
            QStringLiteral(" ") + GetItemTextById(state, context.captions, row.caption);
        context.writeLine(printlines::fillLeft(label, kGatekeeperOptionsLabel) +
                          QStringLiteral(": ") + itemrows::printed(row, record, lookups));
    }
    return {};
}

Result<void> previewGatekeeperOptions(PreviewContext& context, int)
{
    itemrows::previewRows(context, kGatekeeperOptionsLabel);
    return {};
}

} // namespace mmc830
