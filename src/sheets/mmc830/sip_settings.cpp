// 837, the SIP settings: the SIP option record (item 0) and the server
// record (item 2) of table 837 on one grid, a setting a row. Fields the
// sheet has no row for keep what they hold.

#include <optional>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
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

constexpr int kOption = 0;
constexpr int kServer = 2;
// Fields a text row spans, one character code each: row 1 takes fields 2 to 15 and row 6 fields 20
// to 37, so the rows after them begin at 16 and 38.
constexpr int kSpanRow1 = 14;
constexpr int kSpanRow6 = 18;

// The print's captions follow their rows.
constexpr int sipCaptionOf(int row)
{
    // Caption 0 marks a row the print leaves out, so only printed rows use this: row 5 prints
    // under caption 6.
    return row + 1;
}

// count is both the number of fields the text fills and the longest text a save takes; storeSpan
// pads a shorter one with 32.
constexpr Row sipSpan(int row, int field, int count, int caption = 0)
{
    return {.row = row, .field = field, .kind = Kind::Text, .textBytes = count, .caption = caption};
}

constexpr Row sipCode(int row, int field, int offset, int words, int blank, int caption = 0)
{
    return {.row = row,
            .field = field,
            .offset = offset,
            .words = words,
            .blank = Blank::Value,
            .blankValue = blank,
            .caption = caption};
}

// Two words: the first stores 0, the second 1.
constexpr Row twoWords(int row, int field, int offset, int caption = 0)
{
    // offset is passed as zeroWord too, which ties 0 to the first word: row 21 stores 0 for word
    // 35 and 1 for word 36.
    return {.row = row,
            .field = field,
            .kind = Kind::TwoValued,
            .offset = offset,
            .blank = Blank::Value,
            .zeroWord = offset,
            .caption = caption};
}

// The caption comes from the row, so a number row that must not print, such as 16, is written out
// in full instead.
constexpr Row sipNumber(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Number, .caption = sipCaptionOf(row)};
}

// field holds the high byte and field + 1 the low one, so neighbouring pairs lie two fields apart:
// 1 and 44 in fields 38 and 39 show 300.
constexpr Row sipPair(int row, int field, int caption = 0)
{
    return {.row = row, .field = field, .kind = Kind::Pair, .caption = caption};
}

constexpr Row sipAddress(int row, int field, int caption = 0)
{
    return {.row = row, .field = field, .kind = Kind::Address, .caption = caption};
}

// Record 0 in the order the print writes it.
constexpr Row kSipSettingsOptionRows[] = {
    sipSpan(1, 2, kSpanRow1),
    sipCode(2, 16, 0, 2, 0),
    sipCode(3, 17, 10, 2, 0),
    // Item word 21 stores 1, item word 20 stores 0.
    {.row = 4,
     .field = 18,
     .kind = Kind::TwoValued,
     .offset = 20,
     .blank = Blank::Value,
     .zeroWord = 20},
    // Item word 25 stores 0 like its code.
    {.row = 5,
     .field = 19,
     .offset = 25,
     .words = 3,
     .blank = Blank::Value,
     .zeroWord = 25,
     .caption = sipCaptionOf(5)},
    sipSpan(6, 20, kSpanRow6, sipCaptionOf(6)),
    sipPair(7, 38, sipCaptionOf(7)),
    sipPair(8, 40, sipCaptionOf(8)),
    sipNumber(9, 42),
    sipNumber(10, 43),
    sipNumber(11, 52),
    sipPair(12, 44, sipCaptionOf(12)),
    sipPair(13, 46, sipCaptionOf(13)),
    sipPair(14, 48, sipCaptionOf(14)),
    sipPair(15, 50, sipCaptionOf(15)),
    {.row = 16, .field = 53, .kind = Kind::Number},
    sipPair(17, 54, sipCaptionOf(17)),
    sipPair(18, 56),
    {.row = 19,
     .field = 58,
     .kind = Kind::OneBased,
     .empty = Empty::Blank,
     .blank = Blank::Value,
     .blankValue = EmptyByte,
     .low = 1,
     .high = 256,
     .caption = sipCaptionOf(19)},
    sipCode(20, 59, 30, 2, 1, sipCaptionOf(20)),
    sipCode(28, 64, 55, 2, 1),
};

// Grid rows 21 to 27 belong to record 2, while row 28 below them is again a field of record 0.
// Field numbers start over here, so the same number in both tables means two different values.
constexpr Row kSipSettingsServerRows[] = {
    twoWords(21, 2, 35, sipCaptionOf(21)),
    twoWords(22, 3, 40),
    sipAddress(23, 4, sipCaptionOf(23)),
    sipAddress(24, 8),
    sipCode(25, 12, 45, 2, 0),
    sipCode(26, 13, 50, 2, 0),
    sipAddress(27, 14),
};

// Rows given no height. They have no caption either, so they do not print; row 28 has no caption
// but stays visible. Hidden rows are still filled and saved with the others.
constexpr int kSipSettingsHidden[] = {1, 2, 3, 4, 16, 18, 22, 24, 25, 26, 27};
constexpr int kSipSettingsLabel = 26;

// A missing record prints its rows' defaults, as the sheet shows them.
QString printedValue(const Row& row, const singlerecord::Record& record, itemrows::Lookups& lookups)
{
    if (!record.exists())
        return itemrows::rowDefault(lookups, row.row);
    switch (row.kind) {
    case Kind::Text:
        // Untrimmed, so the 32s that pad a stored text print as trailing blanks, where the sheet
        // trims them.
        return sipvalues::spanText(lookups.state, record, row.field, row.textBytes);
    case Kind::Pair: {
        // Two Null bytes print blank, as the sheet shows them.
        const int value = itemrows::pairValue(record, row.field);
        return value == 0 ? QString() : sipvalues::pairText(record, row.field);
    }
    default:
        return itemrows::printed(row, record, lookups);
    }
}

} // namespace

Result<void> displaySipSettings(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(sipvalues::kTable);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults};
    // Each record falls back by itself: with item 0 stored and item 2 absent, the option rows show
    // their values and the server rows their defaults.
    sipvalues::showRows(context, kSipSettingsOptionRows,
                        sipvalues::readItemOrEmpty(state.gWorkDb, kOption), lookups);
    sipvalues::showRows(context, kSipSettingsServerRows,
                        sipvalues::readItemOrEmpty(state.gWorkDb, kServer), lookups);
    // The minimum is lowered first, so that it does not hold the hidden rows open.
    grid.setRowHeightMin(0);
    for (const int row : kSipSettingsHidden)
        if (row < grid.Rows())
            grid.setRowHeight(row, 0);
    return {};
}

// Both records are read from the grid before either is written, so a
// refused cell leaves the table as it was.
Result<void> saveSipSettings(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    // This is readItem and not readItemOrEmpty because a failed read has to end the save; taken
    // for an absent record, it could lead to one being added.
    auto option = sipvalues::readItem(state.gWorkDb, kOption);
    if (!option)
        return option.error();
    auto server = sipvalues::readItem(state.gWorkDb, kServer);
    if (!server)
        return server.error();
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults};
    // The map comes back empty when there is no record and every row still shows its default;
    // writeItem then writes nothing.
    auto optionFields =
        sipvalues::storedFields(context, mmc, kSipSettingsOptionRows, *option, lookups);
    if (!optionFields)
        return optionFields.error();
    auto serverFields =
        sipvalues::storedFields(context, mmc, kSipSettingsServerRows, *server, lookups);
    if (!serverFields)
        return serverFields.error();
    // The record as read goes along because writeItem leaves out fields whose value is unchanged.
    // An error here returns before the server record is written.
    if (auto done = sipvalues::writeItem(state.gWorkDb, kOption, *option, *optionFields); !done)
        return done;
    return sipvalues::writeItem(state.gWorkDb, kServer, *server, *serverFields);
}

Result<void> printSipSettings(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    storedvalue::ItemWords words(state, context.items);
    // The lookups take a pointer to this recordset, so it has to live until the last row is
    // printed.
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    itemrows::Lookups lookups{state, words, context.items, &defaults, nullptr, 0, true};
    // The two tables differ in length; itemrows::Rows gives both pairs the single type the list
    // needs. Their order is that of the output, so row 20 is followed by 21 and 23.
    for (const auto& [item, rows] : {std::pair{kOption, itemrows::Rows(kSipSettingsOptionRows)},
                                     std::pair{kServer, itemrows::Rows(kSipSettingsServerRows)}}) {
        const singlerecord::Record record = sipvalues::readItemOrEmpty(state.gWorkDb, item);
        for (const Row& row : rows)
            if (row.caption != 0)
                context.writeLine(
                    printlines::fillLeft(QStringLiteral(" ") +
                                             GetItemTextById(state, context.captions, row.caption),
                                         kSipSettingsLabel) +
                    QStringLiteral(": ") + printedValue(row, record, lookups));
    }
    return {};
}

// Works from the grid's cells alone and reads neither records nor captions: column 0 gives the
// label and kValueCol the value.
Result<void> previewSipSettings(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(
            printlines::fillLeft(gridprint::cell(grid, row, 0), kSipSettingsLabel) +
            QStringLiteral(": ") + gridprint::cell(grid, row, itemrows::kValueCol));
    return {};
}

} // namespace mmc830
