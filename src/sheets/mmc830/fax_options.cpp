// 835, the voice-over-IP and fax options: an item sheet of one record, one
// option a row. The choice rows share one word list, whose words start at
// 4 in files up to 1.07 and at 10 after; display, save and print all use
// the file's own start. Row 19 is a byte of eight flags shown as digits.

#include <vector>

#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/address_texts.h"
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

// Shows, saves and prints one record through a table of rows built for the file's version.
// Display, save and print each take that table from rowsFor, so a cell is read back with the same
// word offset and limits that showed it. Row 19 stands outside the table: maskShown makes its
// text, and maskStored turns the cell back into a value. Display also attaches the stored byte to
// that cell, which lets a later save tell an untouched cell from an edited one.
constexpr int kOldWordsUpTo = 107;
constexpr int kOldWords = 4;
constexpr int kFaxOptionsWords = 10;
constexpr int kFixedEmptyFrom = 206;
constexpr int kShowAllUpTo = 120;
constexpr int kHiddenRow = 10;
constexpr int kMaskRow = 19;
constexpr int kMaskField = 18;
constexpr int kRetryRow = 20;
// The top value of each size marks an empty field, so the highest number a row accepts is one
// below it.
constexpr int kShortHigh = EmptyWord - 1;
constexpr int kByteHigh = EmptyByte - 1;
constexpr int kFirstBlank = 2;
constexpr int kFaxOptionsFirstWords = 3;
constexpr int kFaxOptionsLabel = 23;
constexpr int kCaptionAfterRow = 1;

bool isCodeRow(int row)
{
    return (row >= 2 && row <= 5) || row == kHiddenRow || row == 17 || row == 18;
}

// The rows but the flag byte; field r - 1 for row r.
std::vector<Row> rowsFor(int version)
{
    // Version 107 still gets 4, so codes 0 and 1 are words 4 and 5; version 108 gets 10, so the
    // same codes are words 10 and 11.
    const int offset = version > kOldWordsUpTo ? kFaxOptionsWords : kOldWords;
    std::vector<Row> rows;
    // Row 1 has three words of its own and takes no version offset. A blank cell stores 2, and an
    // empty field prints as 2 as well.
    rows.push_back({.row = 1,
                    .field = 0,
                    .words = kFaxOptionsFirstWords,
                    .blank = Blank::Value,
                    .blankValue = kFirstBlank,
                    .anyEmpty = true,
                    .caption = 1 + kCaptionAfterRow,
                    .printEmpty = kFirstBlank});
    for (int r = 2; r < kMaskRow; ++r) {
        // Row 5 takes caption 6, for example. Row 10 gets 0, which makes the print skip it in
        // every version, while it stays in the table for display and save.
        const int caption = r == kHiddenRow ? 0 : r + kCaptionAfterRow;
        if (isCodeRow(r))
            rows.push_back({.row = r,
                            .field = r - 1,
                            .offset = offset,
                            .words = 2,
                            .anyEmpty = true,
                            .caption = caption});
        else
            rows.push_back({.row = r,
                            .field = r - 1,
                            .kind = Kind::Number,
                            .high = kShortHigh,
                            .anyEmpty = true,
                            .caption = caption});
    }
    // The same limit as in maskShown, so rows 19 and 20 change their handling of empty fields at
    // the same version.
    const bool fixedEmpty = version >= kFixedEmptyFrom;
    rows.push_back({.row = kRetryRow,
                    .field = kRetryRow - 1,
                    .kind = Kind::Number,
                    .empty = fixedEmpty ? Empty::Literal : Empty::RowDefault,
                    .high = kByteHigh,
                    .anyEmpty = true});
    return rows;
}

// Both markers count, so a word-sized empty value in the flag field is not turned into digits as
// if it were flags.
bool isEmptyValue(const QVariant& value)
{
    return storedvalue::isEmptyByte(value) || storedvalue::isEmptyWord(value);
}

// From 2.06 an empty flag byte shows its own digits, 255 as all flags set;
// older files show the row's default.
QString maskShown(const singlerecord::Record& record, itemrows::Lookups& lookups)
{
    const QVariant value = record.value(kMaskField);
    if (!isEmptyValue(value))
        return addresstexts::bits(value);
    if (lookups.state.gDbVersion < kFixedEmptyFrom)
        return itemrows::rowDefault(lookups, kMaskRow);
    // The word marker does not fit eight flags, so either marker is shown as the byte one, while
    // Null is passed on as Null.
    return value.isNull() ? addresstexts::bits(QVariant()) : addresstexts::bits(EmptyByte);
}

// A blank flag cell stores its row's default read as flags; none without
// one. Left as shown, it keeps the stored byte.
Result<QVariant> maskStored(SheetContext& context, int mmc, itemrows::Lookups& lookups)
{
    const saverefusal::Site site{mmc, context.form.grdForm, kMaskRow, itemrows::kValueCol};
    // A grid too short for row 19 gives Null, and saveFaxOptions still enters that for field 18.
    if (kMaskRow >= site.grid.Rows())
        return QVariant();
    // This must come before the text is read: a cell may show a default or 11111111 for an empty
    // field, and reading those digits back would replace the stored marker.
    if (const auto kept = site.grid.storedValue(kMaskRow, itemrows::kValueCol))
        return *kept;
    if (!storedvalue::isBlank(site.grid.TextMatrix(kMaskRow, itemrows::kValueCol))) {
        auto value = addresstexts::storedBits(lookups.state, site);
        if (!value)
            return value.error();
        return QVariant(*value);
    }
    // A default that cannot be read as flags gives Null rather than an error, so the save goes on.
    const auto fallback = addresstexts::bitsValue(itemrows::rowDefault(lookups, kMaskRow));
    return fallback ? QVariant(*fallback) : QVariant();
}

} // namespace

Result<void> displayFaxOptions(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    const singlerecord::Record record = singlerecord::readOrEmpty(context.state.gWorkDb, mmc);
    storedvalue::ItemWords words(state, *context.items);
    itemrows::Lookups lookups{state, words, *context.items, context.defaults, nullptr, tenant};
    const std::vector<Row> rows = rowsFor(state.gDbVersion);
    // Only row 19 gets its text here; no value leaves the row to the table.
    itemrows::showRows(context, rows, record, lookups, [&](int row) -> std::optional<QString> {
        if (row == kMaskRow)
            return maskShown(record, lookups);
        return std::nullopt;
    });
    // Runs after showRows because it reads back the text just shown. Without a record nothing is
    // attached here.
    if (record.exists() && kMaskRow < grid.Rows())
        grid.setShownValue(kMaskRow, itemrows::kValueCol,
                           grid.TextMatrix(kMaskRow, itemrows::kValueCol),
                           record.value(kMaskField));
    // The row is only flattened, not removed, so the later rows keep their numbers and fields. The
    // minimum height goes first so that it cannot hold the row open.
    if (state.gDbVersion > kShowAllUpTo && kHiddenRow < grid.Rows()) {
        grid.setRowHeightMin(0);
        grid.setRowHeight(kHiddenRow, 0);
    }
    return {};
}

Result<void> saveFaxOptions(SheetContext& context, int mmc, int tenant, int)
{
    return itemrows::saveRecord(
        context, mmc, rowsFor(context.state.gDbVersion), tenant, nullptr,
        [&](itemrows::Lookups& lookups, QMap<int, QVariant>& fields) -> Result<void> {
            // The flag byte joins the table's fields in the same save; a refused cell returns its
            // error before field 18 is entered.
            auto mask = maskStored(context, mmc, lookups);
            if (!mask)
                return mask.error();
            fields.insert(kMaskField, *mask);
            return {};
        });
}

Result<void> printFaxOptions(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    storedvalue::ItemWords words(state, context.items);
    // The lookups keep a pointer to this recordset, so it must outlive the loop below.
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    itemrows::Lookups lookups{state, words, context.items, &defaults, nullptr, 0, true};
    // The table has no row 19, so the flags are not printed.
    for (const Row& row : rowsFor(state.gDbVersion)) {
        if (row.caption == 0)
            continue;
        context.writeLine(
            printlines::fillLeft(GetItemTextById(state, context.captions, row.caption),
                                 kFaxOptionsLabel) +
            QStringLiteral(": ") + itemrows::printed(row, record, lookups));
    }
    return {};
}

Result<void> previewFaxOptions(PreviewContext& context, int)
{
    itemrows::previewRows(context, kFaxOptionsLabel);
    return {};
}

} // namespace mmc830
