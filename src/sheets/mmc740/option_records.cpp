// The option records: 756 one option, 757 ten numbered options, each
// table one record of item codes that a save writes in place, any later
// record left as it is. 757 shows and prints item word 1 for an unset
// option: a save stores that word's code.

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

// This number decides the layout throughout: it has one value cell and no number column, while any
// other number passed here gets the numbered list.
constexpr int kSingleMmc = 756;
constexpr int kOptionRecordsValueRow = 1;
constexpr int kNumberCol = 0;
constexpr int kListCol = 1;
// Item word an empty byte in the list stands for; the single option falls back to word 0 instead.
constexpr int kListUnsetWord = 1;
constexpr int kListEntries = 10;
constexpr int kEntriesPerLine = 5;
constexpr int kOptionRecordsPrintWidth = 3;
constexpr int kOptionRecordsPreviewWidth = 10;

// The single option's value sits in column 0, where the list keeps its option numbers, so display
// and save must both take the column from here.
int valueCol(int mmc)
{
    return mmc == kSingleMmc ? 0 : kListCol;
}

// Only an empty byte takes the unset word. A stored 0 stays item word 0, so in the list an unset
// option and a stored 0 read differently.
QString wordOf(const AppState& state, dao::Recordset& items, const QVariant& stored, int unset)
{
    return GetItemTextById(state, items, storedvalue::isEmptyByte(stored) ? unset : stored.toInt());
}

} // namespace

Result<void> displayOptionRecord(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    if (!record)
        return record.error();
    Grid& grid = context.form.grdForm;
    const int unset = mmc == kSingleMmc ? 0 : kListUnsetWord;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (mmc != kSingleMmc)
            grid.setTextMatrix(row, kNumberCol, QString::number(row));
        // Grid row 1 holds field 0, so option 10 in row 10 comes from field 9.
        const int field = row - kOptionRecordsValueRow;
        // The stored value goes in beside the word, so a cell showing the fallback word still
        // carries what the record holds, or the no-record mark if the table is empty.
        grid.setShownValue(row, valueCol(mmc),
                           wordOf(context.state, *context.items, record->value(field), unset),
                           record->exists() ? record->value(field) : storedvalue::noRecord());
    }
    return {};
}

// Collects every changed code before the single write at the end, so a refused word in a late row
// leaves the earlier rows unwritten too.
Result<void> saveOptionRecord(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    const int col = valueCol(mmc);
    // Options left as shown keep their stored codes; none changed, nothing
    // is written.
    if (keptcells::allKept(grid, {col}))
        return {};
    QMap<int, QVariant> changed;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (keptcells::keptValue(grid, row, col))
            continue;
        const QString cell = grid.TextMatrix(row, col);
        // A blank cell stores code 0, as the first word does.
        const std::optional<int> code =
            storedvalue::isBlank(cell) ? 0
                                       : storedvalue::itemIdOf(context.state, *context.items, cell);
        if (!code)
            return saverefusal::refused(context.state, {mmc, grid, row, col},
                                        saverefusal::Reason::NotAWord);
        // Keyed by field position, not row: a change in row 3 alone gives one pair with key 2.
        changed.insert(row - kOptionRecordsValueRow, *code);
    }
    return singlerecord::write(context.state.gWorkDb, mmc, *record, changed);
}

// Works from the table's first record, not from the grid, so edits not yet saved do not appear in
// the print.
Result<void> printOptionRecord(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    const QString caption = GetItemTextById(state, context.captions, 0);
    if (mmc == kSingleMmc) {
        context.writeLine(caption + QStringLiteral(" : ") +
                          wordOf(state, context.items, record.value(0), 0));
        return {};
    }
    printlines::EntryLines lines(kEntriesPerLine, context.writeLine);
    // Entries count from 1 and fields from 0. Ten entries at five a line fill two lines.
    for (int entry = 1; entry <= kListEntries; ++entry)
        lines.add(caption + QString::number(entry) + u'(' +
                  printlines::fillLeft(
                      wordOf(state, context.items, record.value(entry - 1), kListUnsetWord),
                      kOptionRecordsPrintWidth) +
                  QStringLiteral(")  "));
    lines.finish();
    return {};
}

// Unlike the print, takes its text from the grid, so it needs a filled grid and looks up no item
// words.
Result<void> previewOptionList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    printlines::EntryLines lines(
        kEntriesPerLine, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        const QString number = gridprint::cell(grid, row, kNumberCol);
        // Pads the number to two digits: 7 becomes 07 and 10 stays as it is. Text that is no
        // number converts to 0 and also gets the leading zero.
        lines.add(
            (number.toInt() < 10 ? u'0' + number : number) + QStringLiteral(": ") +
            printlines::fillLeft(gridprint::cell(grid, row, kListCol), kOptionRecordsPreviewWidth));
    }
    // The shown rows need not be a multiple of five, so the last line can still be partly filled
    // here.
    lines.finish();
    return {};
}

} // namespace mmc740
