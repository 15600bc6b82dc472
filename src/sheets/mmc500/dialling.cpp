// The dialling sheet 504: one record of a number (33 when it has none) and
// a dialling kind shown as the MMC's item word ("10 pps" when it has
// none). The preview of its one data row under two captions is 508's too.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

// Shows, saves, prints and previews a sheet of two values that sit side by side in grid row 1.
// Display gives each cell its text together with the stored value behind it, or a no-record mark.
// Save reads the record again, gathers both cells in one ChangedFields, and writes only once both
// have been accepted and at least one was edited. Print to file works from the table's first
// record, while the preview works from the grid's text alone.
constexpr int kDiallingSheet = 504;
constexpr int kDiallingDataRow = 1;
constexpr int kNumberField = 0;
constexpr int kKindField = 1;
constexpr int kDiallingNumberCol = 0;
constexpr int kDiallingKindCol = 1;
constexpr int kDiallingNoNumber = 33;
constexpr int kDiallingLastValue = 254; // 255 is no value

const QString kNoKindWord = QStringLiteral("10 pps");

} // namespace

// The sheet keeps a single record, so the MMC, tenant and group arguments of the shared signature
// go unused.
Result<void> displayDialling(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows the defaults.
    auto record = singlerecord::read(state.gWorkDb, kDiallingSheet);
    const QVariant number = record ? record->value(kNumberField) : QVariant();
    const QVariant kind = record ? record->value(kKindField) : QVariant();
    // False for a failed read as well as for a missing record, so both cells are then marked as
    // having no record behind them.
    const bool stored = record && record->exists();
    // The kind column is the rightmost one used, so this one test covers both cells.
    if (grid.Rows() > kDiallingDataRow && grid.Cols() > kDiallingKindCol) {
        // Text and stored value can differ: a record holding 255 shows 33, yet the grid is handed
        // 255, so the default on screen does not pass for stored data.
        grid.setShownValue(
            kDiallingDataRow, kDiallingNumberCol,
            QString::number(storedvalue::isEmptyByte(number) ? kDiallingNoNumber : number.toInt()),
            stored ? number : storedvalue::noRecord());
        grid.setShownValue(
            kDiallingDataRow, kDiallingKindCol,
            storedvalue::isEmptyByte(kind)
                ? kNoKindWord
                : GetItemTextById(state, storedvalue::itemsOf(context), kind.toInt()),
            stored ? kind : storedvalue::noRecord());
    }
    // The error is returned only now, after the defaults have reached the grid.
    if (!record)
        return record.error();
    return {};
}

Result<void> saveDialling(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, kDiallingSheet);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    ChangedFields fields(grid);
    // The number is checked before the kind, so when both cells are bad the refusal names the
    // number. Nothing has been written at that point.
    auto number =
        fields.add(kNumberField, kDiallingDataRow, kDiallingNumberCol, [&]() -> Result<int> {
            const QString numberCell = grid.TextMatrix(kDiallingDataRow, kDiallingNumberCol);
            // An emptied cell stores 33 itself, not the no-value mark.
            if (storedvalue::isBlank(numberCell))
                return kDiallingNoNumber;
            // 254 is accepted and 255 is refused, because a stored 255 would read back as no
            // value.
            const auto typed = storedvalue::startingNumberIn(numberCell, 0, kDiallingLastValue);
            if (!typed)
                return saverefusal::refused(
                    state, {kDiallingSheet, grid, kDiallingDataRow, kDiallingNumberCol},
                    saverefusal::Reason::OutOfRange, 0, kDiallingLastValue);
            return *typed;
        });
    if (!number)
        return number;
    auto kind = fields.add(kKindField, kDiallingDataRow, kDiallingKindCol, [&]() -> Result<int> {
        const QString kindCell = grid.TextMatrix(kDiallingDataRow, kDiallingKindCol).trimmed();
        // A blank kind is stored as item 0, the same id the print looks up for a missing kind.
        if (kindCell.isEmpty())
            return 0;
        const auto id = storedvalue::itemIdOf(state, storedvalue::itemsOf(context), kindCell);
        // A known word is still refused when its id lies outside 0 to 254, since the field could
        // not hold it as a value.
        if (!id || *id < 0 || *id > kDiallingLastValue)
            return saverefusal::refused(state,
                                        {kDiallingSheet, grid, kDiallingDataRow, kDiallingKindCol},
                                        saverefusal::Reason::NotAWord);
        return *id;
    });
    if (!kind)
        return kind;
    // Saving an untouched sheet writes nothing, so merely viewing the defaults does not create a
    // record.
    if (!fields.anyEdited())
        return {};
    return singlerecord::write(state.gWorkDb, kDiallingSheet, *record, fields.changed());
}

Result<void> printDialling(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    const QVariant number = record.value(kNumberField);
    const QVariant kind = record.value(kKindField);
    // The number part is filled to a width of 30 before the kind is appended, which keeps both
    // values on one line.
    context.writeLine(
        printlines::fillLeft(caption(state, context.captions, 0) + QStringLiteral(" : ") +
                                 QString::number(storedvalue::isEmptyByte(number)
                                                     ? kDiallingNoNumber
                                                     : number.toInt()),
                             30) +
        caption(state, context.captions, 1) + QStringLiteral(" : ") +
        GetItemTextById(state, context.items, storedvalue::isEmptyByte(kind) ? 0 : kind.toInt()));
    return {};
}

// One line: each caption of row 0 as it stands, then its value.
Result<void> previewTwoValues(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    // A grid too small for both values adds no paragraph and still counts as success.
    if (grid.Rows() <= kDiallingDataRow || grid.Cols() <= kDiallingKindCol)
        return {};
    // Captions A and B over 33 and 10 pps give "A: 33     B: 10 pps", with five blanks between the
    // halves.
    context.doc.addParagraph(grid.TextMatrix(0, 0) + QStringLiteral(": ") +
                             grid.TextMatrix(kDiallingDataRow, 0).trimmed() + QString(5, u' ') +
                             grid.TextMatrix(0, 1) + QStringLiteral(": ") +
                             grid.TextMatrix(kDiallingDataRow, 1).trimmed());
    return {};
}

} // namespace mmc500
