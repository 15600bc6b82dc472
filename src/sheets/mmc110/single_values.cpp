// The single-value sheets 121 (a word) and 122 (a number), printed and
// previewed several stations to a line.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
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

using printlines::fillLeft;
using stationlines::stationTag;

constexpr int kValueField = 1;
// 255 marks an empty field, so the highest number accepted is one below it.
constexpr int kSingleValuesLastCode = 254;

// 121: a station without a record shows word 8 in country code 18, else
// word 1, as does a record without a value; a blank cell stores 0.
constexpr int kNoRecordCountry = 18;
constexpr int kNoRecordId18 = 8;
constexpr int kNoValueId = 1;
// 122: no value shows and stores 3.
constexpr int kNoValue122 = 3;

bool isWordSheet(int mmc)
{
    return mmc == 121;
}

// The word a 121 station without a record shows.
int noRecordWordId(const AppState& state)
{
    // Country code 18 gives word 8, any other code word 1. Display and print both ask here, so a
    // station without a record reads the same on each.
    return state.gCountryCode == kNoRecordCountry ? kNoRecordId18 : kNoValueId;
}

// 121 compares the field's text trimmed with 255.
bool isEmpty121(const QVariant& code)
{
    // Trimming makes a stored text such as " 255" count as no value too.
    return code.isNull() || code.toString().trimmed() == QString::number(EmptyByte);
}

} // namespace

Result<void> displaySingleValue(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    dao::Recordset& items = itemsOf(context);
    return fillStationRows(context, mmc, tenant, [&](int row, const QVariantList* record) {
        const QVariant code = recordField(record, kValueField);
        QString text;
        if (isWordSheet(mmc)) {
            // Word 1 stands unless a branch below replaces it. A record whose field is empty
            // therefore shows word 1 even in country code 18, where a station with no record shows
            // word 8.
            int id = kNoValueId;
            if (!record)
                id = noRecordWordId(context.state);
            else if (!isEmpty121(code))
                id = code.toInt();
            text = GetItemTextById(context.state, items, id);
        } else {
            // The number is shown as stored; the leading zero is added by the print alone.
            text = storedvalue::isEmptyByte(code) ? QString::number(kNoValue122) : code.toString();
        }
        grid.setShownValue(row, kFirstValueCol, text, storedvalue::shownFrom(record, kValueField));
    });
}

Result<void> saveSingleValue(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    return saveStationRows(
        context, mmc, [&](int row, const FieldName& field, storedvalue::RowValues& values) {
            return addField(values, field, kValueField, kFirstValueCol, [&]() -> Result<qint64> {
                const QString cell = grid.TextMatrix(row, kFirstValueCol).trimmed();
                // Remains 0 for a blank cell of 121, although a station with no value shows word
                // 1: a cleared cell and an empty field are different things there.
                qint64 code = 0;
                if (isWordSheet(mmc)) {
                    if (!cell.isEmpty())
                        code = GetItemIdByText(context.state, itemsOf(context), cell);
                } else {
                    // A blank cell of 122 becomes 3, the number an empty field shows. Text that
                    // does not begin with a number becomes 0 and passes the range check.
                    code = cell.isEmpty() ? kNoValue122 : leadingNumber(cell);
                    // So 254 is stored, while 255 and -1 are refused. The error goes back through
                    // addField to saveStationRows, which returns it before writing unless the row
                    // was left as shown.
                    if (code < 0 || code > kSingleValuesLastCode)
                        return refusedCell(context, mmc, row, kFirstValueCol,
                                           saverefusal::Reason::OutOfRange, 0,
                                           kSingleValuesLastCode);
                }
                return code;
            });
        });
}

Result<void> printSingleValue(PrintFileContext& context, int mmc)
{
    const bool words = isWordSheet(mmc);
    // Words take 17 characters after the tag and numbers 5, so three stations fit a line of 121
    // and six a line of 122.
    printlines::EntryLines entries(words ? 3 : 6, context.writeLine);
    // The count is taken from the context here and handed back after the last entry, so it runs on
    // from one print to the next. Keep the two steps paired.
    entries.restartCount(context.printItemCount);
    // A station the sheet shows without a record prints what it shows.
    const Result<void> printed =
        forEachShownStation(context, mmc, [&](const QString& number, const PrintedPort& record) {
            const QVariant code = record.value(kValueField);
            QString value;
            if (words) {
                int id = kNoValueId;
                // Has to be asked before the value: a missing record and a record with an empty
                // field both lack a code, but in country code 18 they print different words.
                if (!record.hasRecord())
                    id = noRecordWordId(context.state);
                else if (!storedvalue::isEmptyByte(code))
                    id = code.toInt();
                value = fillLeft(textOf(context, context.items, id), 17);
            } else {
                // At least two digits.
                const int shown = storedvalue::isEmptyByte(code) ? kNoValue122 : code.toInt();
                // 7 prints as "07", 12 as "12", and an empty field as "03".
                value = fillLeft(
                    shown < 10 ? u'0' + QString::number(shown) : QString::number(shown), 5);
            }
            entries.add(stationTag(number) + value);
        });
    // Runs whether or not the walk over the stations succeeded, and before the count is read; the
    // walk's error is returned last.
    entries.finish();
    context.printItemCount = entries.count();
    return printed;
}

Result<void> previewSingleValue(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    const bool words = isWordSheet(mmc);
    // The preview has its own layout, four words or eight numbers a paragraph, with narrower
    // values than the print. It copies the grid's texts, so numbers appear here without the
    // leading zero the print adds.
    printlines::EntryLines entries(
        words ? 4 : 8, [&context](const QString& line) { context.doc.addParagraph(line); });
    // Column widths are not looked at: the value prints even when hidden.
    for (const int row : gridprint::shownRows(grid))
        entries.add(stationTag(gridprint::cell(grid, row, kStationCol)) +
                    fillLeft(gridprint::cell(grid, row, kFirstValueCol), words ? 15 : 4));
    // Closes the line under way: with ten stations of 122 at eight a line, two are left for it.
    entries.finish();
    return {};
}

} // namespace mmc110
