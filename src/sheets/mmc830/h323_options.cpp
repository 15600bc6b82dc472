// 834, the H.323 options, and its option list 8341: item sheets of one
// record each, one option a row. 834 holds a station by its port, shown in
// the sheet's tenant; its fields past the tunnelling option belong to the
// record codec and keep what they hold.

#include <optional>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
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

// The number that picks the rows, the hidden rows and the layouts of 834; any other number gets
// the 8341 treatment.
constexpr int kOptions = 834;

// Each printed row's caption follows its row.
constexpr int h323CaptionOf(int row)
{
    return row + 1;
}

// 834 rows 1 to 9: a code that a blank cell leaves as it is.
constexpr Row keptCode(int row, int offset, int words, int printEmpty = -1)
{
    // The words from offset on stand for the stored values from 0. Row 7 sits in field 6 with
    // words 11 to 14, so a stored 2 shows word 13.
    return {.row = row,
            .field = row - 1,
            .offset = offset,
            .words = words,
            .blank = Blank::Kept,
            .caption = h323CaptionOf(row),
            .printEmpty = printEmpty};
}

// 834 rows 12 to 15: a 16-bit number, blank when empty.
constexpr Row wordNumber(int row, bool padded = true)
{
    // EmptyWord is both the upper limit and the no-value code. number() therefore lowers the limit
    // by one and refuses a typed EmptyWord; clearing the cell is the way to store it.
    return {.row = row,
            .field = row + 2,
            .kind = Kind::Number,
            .empty = Empty::Blank,
            .blank = Blank::Value,
            .blankValue = EmptyWord,
            .high = EmptyWord,
            .none = EmptyWord,
            .caption = h323CaptionOf(row),
            .printPadded = padded};
}

// 834 rows 16 to 21: a code of two words the version-ups added, a fixed
// word when empty and a fixed value when blank.
constexpr Row addedCode(int row, int offset, int emptyWord, int blankValue)
{
    // The empty word and the blank value have to agree, or a cleared cell would come back with the
    // other word. Row 16 shows word 21 when empty and stores 1 when blank, and 20 + 1 is word 21
    // again.
    return {.row = row,
            .field = row + 2,
            .offset = offset,
            .words = 2,
            .empty = Empty::Word,
            .emptyWord = emptyWord,
            .blank = Blank::Value,
            .blankValue = blankValue,
            .caption = h323CaptionOf(row)};
}

// 8341 rows 2 to 20: a code whose blank cell stores its row's default.
constexpr Row listCode(int row, int field, int offset, int printEmpty = -1)
{
    // Row 20 gets caption 0, which makes printH323Options pass over it; the other rows get a real
    // caption id.
    return {.row = row,
            .field = field,
            .offset = offset,
            .words = 5,
            .caption = row < 20 ? h323CaptionOf(row) : 0,
            .printEmpty = printEmpty};
}

// The field is passed in because it does not keep one distance from the row: the pairs in rows 15
// and 16 take two fields each, so row 10 sits in field 9 but row 17 in field 18. A blank cell
// stores EmptyByte, not the row's default.
constexpr Row listNumber(int row, int field)
{
    return {.row = row,
            .field = field,
            .kind = Kind::Number,
            .blank = Blank::Value,
            .blankValue = EmptyByte,
            .caption = h323CaptionOf(row)};
}

// With bytes above 0 the text is fitted to that many bytes and stored without a refusal. With 0
// the size of the record's own field decides, and a text that does not fit is refused.
constexpr Row text(int row, int field, Blank blank, int bytes = 0)
{
    return {.row = row,
            .field = field,
            .kind = Kind::Text,
            .blank = blank,
            .textBytes = bytes,
            .caption = h323CaptionOf(row)};
}

// The order matters for printing, which sets two neighbouring entries on one line. Up to row 11
// the field is row - 1; the address of row 11 fills fields 10 to 13, so from row 12 on the field
// is row + 2.
constexpr Row kH323OptionsOptionRows[] = {
    keptCode(1, 0, 2),
    keptCode(2, 2, 2),
    text(3, 2, Blank::EmptyText, 4),
    keptCode(4, 4, 2, 5),
    keptCode(5, 6, 3, 7),
    keptCode(6, 9, 2),
    keptCode(7, 11, 4, 13),
    keptCode(8, 15, 5),
    keptCode(9, 2, 2),
    text(10, 9, Blank::EmptyText, 16),
    {.row = 11, .field = 10, .kind = Kind::Address, .caption = h323CaptionOf(11)},
    wordNumber(12, false),
    wordNumber(13),
    wordNumber(14),
    wordNumber(15),
    addedCode(16, 20, 21, 1),
    // A cell showing item word 2 stores 0, whatever list the word is in.
    {.row = 17,
     .field = 19,
     .offset = 25,
     .words = 2,
     .empty = Empty::Word,
     .emptyWord = 25,
     .blank = Blank::Value,
     .zeroWord = 2,
     .caption = h323CaptionOf(17)},
    {.row = 18,
     .field = 20,
     .kind = Kind::Number,
     .empty = Empty::Literal,
     .emptyWord = 90,
     .blank = Blank::Value,
     .blankValue = 90,
     .caption = h323CaptionOf(18)},
    addedCode(19, 30, 30, 0),
    // Shown with the words from 35, read back against word 30 and printed
    // with the words from 30.
    {.row = 20,
     .field = 22,
     .kind = Kind::TwoValued,
     .offset = 35,
     .empty = Empty::Word,
     .emptyWord = 35,
     .blank = Blank::Value,
     .zeroWord = 30,
     .caption = h323CaptionOf(20),
     .printOffset = 30},
    addedCode(21, 20, 20, 0),
    {.row = 22,
     .field = 24,
     .kind = Kind::Station,
     .empty = Empty::Blank,
     .blank = Blank::Value,
     .blankValue = EmptyWord,
     .none = EmptyWord,
     .caption = h323CaptionOf(22)},
    {.row = 23,
     .field = 25,
     .offset = 2,
     .words = 2,
     .empty = Empty::NoTest,
     .blank = Blank::Kept,
     .caption = h323CaptionOf(23)},
};

// 8341: blank codes store their row's default; the two-byte numbers have
// no empty test.
constexpr Row kH323OptionsListRows[] = {
    text(1, 0, Blank::Null),
    listCode(2, 1, 0),
    listCode(3, 2, 5, 6),
    listCode(4, 3, 10, 12),
    listCode(5, 4, 20),
    listCode(6, 5, 25),
    listCode(7, 6, 0),
    text(8, 7, Blank::Null),
    {.row = 9,
     .field = 8,
     .kind = Kind::TwoValued,
     .offset = 35,
     .zeroWord = 0,
     .caption = h323CaptionOf(9)},
    listNumber(10, 9),
    {.row = 11,
     .field = 10,
     .offset = 40,
     .words = 5,
     .zeroWord = 40,
     .caption = h323CaptionOf(11)},
    listCode(12, 11, 30),
    listCode(13, 12, 30),
    listCode(14, 13, 30),
    {.row = 15, .field = 14, .kind = Kind::Pair, .caption = h323CaptionOf(15)},
    {.row = 16, .field = 16, .kind = Kind::Pair, .caption = h323CaptionOf(16)},
    listNumber(17, 18),
    {.row = 18,
     .field = 19,
     .kind = Kind::OneBased,
     .low = 1,
     .high = 256,
     .caption = h323CaptionOf(18)},
    listCode(19, 20, 45),
    listCode(20, 21, 30),
};

// Hiding only takes a row's height away. Saving still goes over these rows, and printing does not
// look at these lists.
constexpr int kOptionsHidden[] = {1, 11};
// Rows 1 and 11 are hidden for versions above this one; version 120 itself still shows them.
constexpr int kOptionsShowAll = 120;
constexpr int kListHidden[] = {5, 6, 11, 13, 16, 17};
constexpr int kListLastRow = 20;
// The first version that shows row 20 of 8341; 199 still hides it.
constexpr int kListLastRowFrom = 200;
// A grid row 834 does not list shows field row + 2; 8341 counts row - 1.
constexpr int kOptionsOtherField = 2;
constexpr int kListOtherField = -1;

// One printed 834 entry is 15 + 2 + 19 = 36 characters wide when its texts fit, which lines up the
// second entry of each line.
constexpr int kOptionsLabel = 15;
constexpr int kOptionsValue = 19;
constexpr int kListLabel = 22;
// The preview's captions are one character wider than the printed ones, 16 against 15 and 23
// against 22.
constexpr int kOptionsPreview = 16;
constexpr int kListPreview = 23;

itemrows::Rows rowsOf(int mmc)
{
    if (mmc == kOptions)
        return kH323OptionsOptionRows;
    return kH323OptionsListRows;
}

// A grid with fewer rows than the list expects is left alone.
void hide(Grid& grid, int row)
{
    if (row < grid.Rows())
        grid.setRowHeight(row, 0);
}

void hideRows(const AppState& state, Grid& grid, int mmc)
{
    // The minimum has to go first, as it would hold a row open that is set to height 0.
    grid.setRowHeightMin(0);
    if (mmc == kOptions) {
        if (state.gDbVersion > kOptionsShowAll)
            for (const int row : kOptionsHidden)
                hide(grid, row);
        return;
    }
    for (const int row : kListHidden)
        hide(grid, row);
    if (state.gDbVersion < kListLastRowFrom)
        hide(grid, kListLastRow);
}

// Gives showRows the text of grid rows that have no Row entry. The returned function holds
// references to the record and the lookups, so both must outlive it; displayH323Options keeps them
// as locals until the rows are shown.
itemrows::OtherRow otherRow(const singlerecord::Record& record, itemrows::Lookups& lookups, int mmc)
{
    if (mmc == kOptions)
        return [&record](int row) -> std::optional<QString> {
            // Grid row 24, the first after the listed ones, shows field 26 as a plain number, and
            // an empty word shows as blank.
            const QVariant value = record.value(row + kOptionsOtherField);
            return storedvalue::isEmptyWord(value) ? QString() : QString::number(value.toInt());
        };
    return [&record, &lookups](int row) -> std::optional<QString> {
        // No text leaves the cell as it stands; an empty byte brings in the row's default instead.
        if (!storedvalue::isEmptyByte(record.value(row + kListOtherField)))
            return std::nullopt;
        return itemrows::rowDefault(lookups, row);
    };
}

QString optionsEntry(const QString& caption, const QString& value, bool padded)
{
    return printlines::fillLeft(caption, kOptionsLabel) + QStringLiteral(": ") +
           (padded ? printlines::fillLeft(value, kOptionsValue) : value);
}

} // namespace

// Fills the grid from the one record, then hides the rows the version does not show. A missing
// record is no error here: showRows then puts each row's default in its cell.
Result<void> displayH323Options(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    const singlerecord::Record record = singlerecord::readOrEmpty(context.state.gWorkDb, mmc);
    storedvalue::ItemWords words(state, *context.items);
    // Without the plan the station shows blank.
    auto plan = PlanIndex::read(state.gWorkDb);
    itemrows::Lookups lookups{
        state, words, *context.items, context.defaults, plan ? &*plan : nullptr, tenant};
    itemrows::showRows(context, rowsOf(mmc), record, lookups, otherRow(record, lookups, mmc));
    hideRows(state, grid, mmc);
    return {};
}

Result<void> saveH323Options(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    // Only 834 has a station row, so 8341 saves without a plan. For 834 an unreadable plan ends
    // the save before anything is written, while the display merely leaves the station blank.
    std::optional<PlanIndex> plan;
    if (mmc == kOptions) {
        auto read = PlanIndex::read(context.state.gWorkDb);
        if (!read)
            return read.error();
        plan = std::move(*read);
    }
    return itemrows::saveRecord(context, mmc, rowsOf(mmc), tenant, plan ? &*plan : nullptr);
}

// Prints from the table's first record, not from the grid, so changes not yet saved do not appear.
// Unlike the display, it gives up when the plan cannot be read.
Result<void> printH323Options(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    storedvalue::ItemWords words(state, context.items);
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    // The closing true is noValueAsShown: a single-value row without a value then prints the same
    // text the sheet shows for it. The tenant is 0 because the printout belongs to no single
    // tenant's sheet.
    itemrows::Lookups lookups{state, words, context.items, &defaults, &*plan, 0, true};
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    QString line;
    bool second = false;
    for (const Row& row : rowsOf(mmc)) {
        // Caption 0 marks a row that is not printed, here row 20 of 8341.
        if (row.caption == 0)
            continue;
        const QString value = itemrows::printed(row, record, lookups);
        if (mmc != kOptions) {
            context.writeLine(printlines::fillLeft(caption(row.caption), kListLabel) +
                              QStringLiteral(": ") + value);
            continue;
        }
        line += optionsEntry(caption(row.caption), value, row.printPadded);
        // 834 collects two entries before it writes. The exchange hands the line over and leaves
        // it empty for the next pair.
        if (second)
            context.writeLine(std::exchange(line, QString()));
        second = !second;
    }
    // The 23 rows of 834 make eleven full lines, and row 23 is left over for this one.
    if (!line.isEmpty())
        context.writeLine(line);
    return {};
}

// Takes captions and values from the print grid as text, one paragraph a row, so no record, word
// or plan is looked up again.
Result<void> previewH323Options(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    const int width = mmc == kOptions ? kOptionsPreview : kListPreview;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(printlines::fillLeft(gridprint::cell(grid, row, 0), width) +
                                 QStringLiteral(": ") +
                                 gridprint::cell(grid, row, itemrows::kValueCol));
    return {};
}

} // namespace mmc830
