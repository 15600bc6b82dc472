// 8370 to 8375, the SIP pages: one record of table 837 a page, chosen by
// the group selector (0 the SIP options, 2 the server options, 1, 3, 4 and
// 5 a URI). The option pages map record 0 from field 42 on otherwise than
// sheet 837; each reads back what it writes. Fields a page has no row for
// keep what they hold.

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/item_rows.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "sheets/mmc830/sip_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

using itemrows::Blank;
using itemrows::Empty;
using itemrows::Kind;
using itemrows::Row;

constexpr int kOptionPage = 0;
constexpr int kServerPage = 2;
constexpr int kWords = 5;

constexpr Row span(int row, int field, int count)
{
    return {.row = row, .field = field, .kind = Kind::Text, .textBytes = count};
}

constexpr Row code(int row, int field, int offset, int blank = 0)
{
    return {.row = row,
            .field = field,
            .offset = offset,
            .words = kWords,
            .blank = Blank::Value,
            .blankValue = blank};
}

constexpr Row number(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Number};
}

constexpr Row pair(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Pair};
}

constexpr Row address(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Address};
}

constexpr Row kOptionRows[] = {
    span(1, 2, 14),
    code(2, 16, 0),
    code(3, 17, 10),
    code(4, 18, 20),
    code(5, 19, 25),
    span(6, 20, 18),
    pair(7, 38),
    pair(8, 40),
    number(9, 42),
    number(10, 43),
    number(11, 44),
    number(12, 45),
    pair(13, 46),
    pair(14, 48),
    number(15, 50),
    number(16, 51),
    pair(17, 52),
    pair(18, 54),
    {.row = 19,
     .field = 56,
     .kind = Kind::Number,
     .empty = Empty::Blank,
     .blank = Blank::Value,
     .blankValue = EmptyByte},
    code(20, 57, 30, 1),
};

constexpr Row kServerRows[] = {
    code(1, 2, 0),   code(2, 3, 5),   address(3, 4),  address(4, 8),
    code(5, 12, 10), code(6, 13, 15), address(7, 14),
};

constexpr Row kUriRows[] = {span(1, 2, 64)};

enum class Page
{
    None,
    Option,
    Server,
    Uri,
};

Page pageOf(int group)
{
    switch (group) {
    case kOptionPage:
        return Page::Option;
    case kServerPage:
        return Page::Server;
    case 1:
    case 3:
    case 4:
    case 5:
        return Page::Uri;
    default:
        return Page::None;
    }
}

itemrows::Rows rowsOf(Page page)
{
    switch (page) {
    case Page::Option:
        return kOptionRows;
    case Page::Server:
        return kServerRows;
    case Page::Uri:
        return kUriRows;
    default:
        return {};
    }
}

} // namespace

Result<void> displaySipPage(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    grid.clearScrollable();
    const Page page = pageOf(group);
    if (page == Page::None)
        return {};
    // A table that cannot be read shows like one without the record.
    const singlerecord::Record record = sipvalues::readItemOrEmpty(state.gWorkDb, group);
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults};
    if (page == Page::Uri) {
        // A URI has no default.
        if (record.exists())
            sipvalues::showRows(context, kUriRows, record, lookups);
        return {};
    }
    if (record.exists()) {
        sipvalues::showRows(context, rowsOf(page), record, lookups);
        return {};
    }
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.setTextMatrix(row, itemrows::kValueCol, itemrows::rowDefault(lookups, row));
    return {};
}

Result<void> saveSipPage(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const Page page = pageOf(group);
    if (page == Page::None)
        return {};
    AppState& state = context.state;
    auto stored = sipvalues::readItem(state.gWorkDb, group);
    if (!stored)
        return stored.error();
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults};
    auto fields = sipvalues::storedFields(context, mmc, rowsOf(page), *stored, lookups);
    if (!fields)
        return fields.error();
    return sipvalues::writeItem(state.gWorkDb, group, *stored, *fields);
}

} // namespace mmc830
