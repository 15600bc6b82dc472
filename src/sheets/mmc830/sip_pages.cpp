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
constexpr int kSipPagesWords = 5;

constexpr Row pageSpan(int row, int field, int count)
{
    return {.row = row, .field = field, .kind = Kind::Text, .textBytes = count};
}

constexpr Row pageCode(int row, int field, int offset, int blank = 0)
{
    return {.row = row,
            .field = field,
            .offset = offset,
            .words = kSipPagesWords,
            .blank = Blank::Value,
            .blankValue = blank};
}

constexpr Row pageNumber(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Number};
}

constexpr Row pagePair(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Pair};
}

constexpr Row pageAddress(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Address};
}

constexpr Row kSipPagesOptionRows[] = {
    pageSpan(1, 2, 14),
    pageCode(2, 16, 0),
    pageCode(3, 17, 10),
    pageCode(4, 18, 20),
    pageCode(5, 19, 25),
    pageSpan(6, 20, 18),
    pagePair(7, 38),
    pagePair(8, 40),
    pageNumber(9, 42),
    pageNumber(10, 43),
    pageNumber(11, 44),
    pageNumber(12, 45),
    pagePair(13, 46),
    pagePair(14, 48),
    pageNumber(15, 50),
    pageNumber(16, 51),
    pagePair(17, 52),
    pagePair(18, 54),
    {.row = 19,
     .field = 56,
     .kind = Kind::Number,
     .empty = Empty::Blank,
     .blank = Blank::Value,
     .blankValue = EmptyByte},
    pageCode(20, 57, 30, 1),
};

constexpr Row kSipPagesServerRows[] = {
    pageCode(1, 2, 0),   pageCode(2, 3, 5),   pageAddress(3, 4),  pageAddress(4, 8),
    pageCode(5, 12, 10), pageCode(6, 13, 15), pageAddress(7, 14),
};

constexpr Row kUriRows[] = {pageSpan(1, 2, 64)};

enum class SipPage
{
    None,
    Option,
    Server,
    Uri,
};

SipPage pageOf(int group)
{
    switch (group) {
    case kOptionPage:
        return SipPage::Option;
    case kServerPage:
        return SipPage::Server;
    case 1:
    case 3:
    case 4:
    case 5:
        return SipPage::Uri;
    default:
        return SipPage::None;
    }
}

itemrows::Rows rowsOf(SipPage page)
{
    switch (page) {
    case SipPage::Option:
        return kSipPagesOptionRows;
    case SipPage::Server:
        return kSipPagesServerRows;
    case SipPage::Uri:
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
    const SipPage page = pageOf(group);
    if (page == SipPage::None)
        return {};
    // A table that cannot be read shows like one without the record.
    const singlerecord::Record record = sipvalues::readItemOrEmpty(state.gWorkDb, group);
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults};
    if (page == SipPage::Uri) {
        // A URI has no default: without the record its rows stay as laid
        // out, marked so that an untouched save adds none.
        if (record.exists()) {
            sipvalues::showRows(context, kUriRows, record, lookups);
            return {};
        }
        sipvalues::markTextCells(context, kUriRows);
        for (const itemrows::Row& row : kUriRows)
            if (row.row < grid.Rows())
                grid.setShownValue(row.row, itemrows::kValueCol,
                                   grid.TextMatrix(row.row, itemrows::kValueCol),
                                   storedvalue::noRecord());
        return {};
    }
    // Without the record the page's own rows show their defaults, marked
    // so that an untouched save adds no record. The rows past the page's
    // (the server page has seven) stay blank, as they do once the record
    // exists: a default there would go when a cell of the page is saved.
    sipvalues::showRows(context, rowsOf(page), record, lookups);
    return {};
}

Result<void> saveSipPage(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const SipPage page = pageOf(group);
    if (page == SipPage::None)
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
