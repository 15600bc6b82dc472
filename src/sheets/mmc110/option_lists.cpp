// The option list sheets 119 (every column one list of words) and 120
// (five columns, each with its own block of ten word ids, and a number).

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

// 120: field k (1 to 5) holds a code of the words from 10 (k - 1); field 6
// a number. What a field without a value shows, and what a blank cell
// stores, by field.
constexpr int kBlock = 10;
constexpr int kNumberField120 = 6;
// These are full item ids with the block already in them, so no offset is added when they are
// used: field 4 without a value shows word 31, the second word of its block 30 to 39.
constexpr int kNoValueIds120[] = {0, 10, 20, 31, 40};
const QString kNoValueNumber120 = QStringLiteral("1");
// Unlike the ids above, these count from the start of the field's block. Field 4's 1 means word 30
// + 1 = 31 and field 6's 1 is the number shown for no value, so a blank cell that is stored comes
// back as the text an empty field shows. Change the two tables and kNoValueNumber120 together.
constexpr int kBlankCodes120[] = {0, 0, 0, 1, 0, 1};
// Stops one short of 255, the empty byte, so that a typed number cannot be stored as what the
// display takes for no value.
constexpr int kOptionListsLastCode = 254;

// Country code 1 prints three options of 119 per line; the others one.
constexpr int kThreeOptionsCountry = 1;

int blockOf(int field)
{
    // Gives 0 for field 1, 20 for field 3 and 40 for field 5. Showing a code adds this offset and
    // saving a word subtracts it, so both directions must use the same one.
    return kBlock * (field - 1);
}

// What column k of 120 shows for a stored code.
QString shownOf120(const AppState& state, dao::Recordset& items, int k, const QVariant& code)
{
    // The number field has to leave here: kNoValueIds120 has five entries, and k = 6 would read
    // past its end.
    if (k == kNumberField120)
        return storedvalue::isEmptyByte(code) ? kNoValueNumber120 : code.toString();
    // Code 4 in field 3 shows word 4 + 20 = 24; an empty field 3 shows word 20 straight from the
    // table.
    return GetItemTextById(state, items,
                           storedvalue::isEmptyByte(code) ? kNoValueIds120[k - 1]
                                                          : code.toInt() + blockOf(k));
}

Result<void> rowOf119(SheetContext& context, int row, const FieldName& field,
                      storedvalue::RowValues& values)
{
    const Grid& grid = context.form.grdForm;
    // Column 2 holds field 1, hence col - 1; field 0 is the port, which saveStationRows supplies
    // as the key.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        auto added = addField(values, field, col - 1, col, [&]() {
            const QString cell = grid.TextMatrix(row, col).trimmed();
            // The word's id is itself the stored code, with no block to subtract. A blank cell
            // gives 0, the id that display and print also use for an empty field.
            return cell.isEmpty() ? 0 : GetItemIdByText(context.state, itemsOf(context), cell);
        });
        // The row ends at its first failing cell; saveStationRows then decides whether the error
        // counts or the row was left as shown.
        if (!added)
            return added;
    }
    return {};
}

Result<void> rowOf120(SheetContext& context, int row, const FieldName& field,
                      storedvalue::RowValues& values)
{
    const Grid& grid = context.form.grdForm;
    // The second bound keeps k - 1 inside kBlankCodes120, whose last entry belongs to field 6.
    // Columns past that field are not saved, just as displayOptionList does not fill them.
    for (int col = grid.FixedCols(); col < grid.Cols() && col - 1 <= kNumberField120; ++col) {
        const int k = col - 1;
        auto added = addField(values, field, k, col, [&]() -> Result<qint64> {
            const QString cell = grid.TextMatrix(row, col).trimmed();
            qint64 code = kBlankCodes120[k - 1];
            if (!cell.isEmpty() && k == kNumberField120) {
                // A text that does not begin with a number gives 0, which is in range and is
                // stored as 0.
                code = leadingNumber(cell);
                if (code < 0 || code > kOptionListsLastCode)
                    return refusedCell(context, 120, row, col, saverefusal::Reason::OutOfRange, 0,
                                       kOptionListsLastCode);
            } else if (!cell.isEmpty()) {
                // A word of no block or of an earlier one has no code here.
                code = GetItemIdByText(context.state, itemsOf(context), cell) - blockOf(k);
                // In field 3 word 24 gives code 24 - 20 = 4, while word 14 gives -6 and is
                // refused.
                if (code < 0)
                    return refusedCell(context, 120, row, col, saverefusal::Reason::NotAWord);
            }
            return code;
        });
        if (!added)
            return added;
    }
    return {};
}

} // namespace

Result<void> displayOptionList(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    dao::Recordset& items = itemsOf(context);
    // fillStationRows has laid out the rows by the time it calls this, so the column count is read
    // inside the callback. It passes a null record for a station that has none.
    return fillStationRows(context, mmc, tenant, [&](int row, const QVariantList* record) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const int k = col - 1;
            const QVariant code = recordField(record, k);
            QString text;
            if (mmc == 119)
                text = GetItemTextById(context.state, items,
                                       storedvalue::isEmptyByte(code) ? 0 : code.toInt());
            else if (k <= kNumberField120)
                text = shownOf120(context.state, items, k, code);
            else
                continue;
            // The stored value goes in beside the text: saving relies on it to tell a cell left as
            // shown from an edited one.
            grid.setShownValue(row, col, text, storedvalue::shownFrom(record, k));
        }
    });
}

Result<void> saveOptionList(SheetContext& context, int mmc, int, int)
{
    // The tenant and group are not needed, because the ports come from the grid rows as they were
    // last laid out. Any sheet but 119 is read by the rules of 120.
    return saveStationRows(context, mmc,
                           [&](int row, const FieldName& field, storedvalue::RowValues& values) {
                               return mmc == 119 ? rowOf119(context, row, field, values)
                                                 : rowOf120(context, row, field, values);
                           });
}

Result<void> printOptionList(PrintFileContext& context, int mmc)
{
    auto caption = [&](int id) {
        return textOf(context, context.captions, id);
    };
    // Every station the sheet shows prints, each field in the word the sheet
    // shows for it.
    if (mmc == 119) {
        // One or three options a line, the first line the station's; the
        // options past them follow on lines of their own.
        const int perLine = context.state.gCountryCode == kThreeOptionsCountry ? 3 : 1;
        // Positions count from 0 and field 0 is the port, so a table of 11 fields prints options 1
        // to 10.
        const int lastField = context.table.fieldCount() - 1;
        return forEachShownStation(
            context, mmc, [&](const QString& number, const PrintedPort& record) {
                QString line = stationTag(number);
                for (int m = 1; m <= lastField; ++m) {
                    // With three options a line, fields 1, 2, 3 take slots 1, 2, 3 and field 4 is
                    // back at slot 1, which writes the finished line first. With one a line the
                    // slot stays 1, so each field after the first starts a new line.
                    const int slot = (m - 1) % perLine + 1;
                    if (slot == 1 && m > 1) {
                        context.writeLine(line);
                        line = QString(7, u' ');
                    }
                    const QVariant code = record.value(m);
                    // The whole line so far is padded, not just the new entry, so the slots end at
                    // widths 27, 47 and 67. The caption id is m + 1 because captions go by grid
                    // column and field m sits in column m + 1.
                    line = fillLeft(line + caption(m + 1).left(3) + QStringLiteral(": ") +
                                        textOf(context, context.items,
                                               storedvalue::isEmptyByte(code) ? 0 : code.toInt()),
                                    slot * 20 + 7);
                }
                // The loop writes a line when the next one starts, so the last one is still
                // pending here.
                context.writeLine(line);
            });
    }
    auto entry = [&](const PrintedPort& record, int k) {
        return fillLeft(caption(k + 1) + QStringLiteral(" : ") +
                            shownOf120(context.state, context.items, k, record.value(k)),
                        35);
    };
    // Three lines a station: field 1 beside the tag, fields 2 and 3 below it, then 4, 5 and the
    // number. Empty fields go through shownOf120 as on the sheet, so both show the same words.
    return forEachShownStation(
        context, mmc, [&](const QString& number, const PrintedPort& record) {
            context.writeLine(stationTag(number) + caption(2) + QStringLiteral(" : ") +
                              shownOf120(context.state, context.items, 1, record.value(1)));
            const QString indent(7, u' ');
            context.writeLine(indent + entry(record, 2) + entry(record, 3));
            context.writeLine(indent + entry(record, 4) + entry(record, 5) +
                              entry(record, kNumberField120));
        });
}

Result<void> previewOptionList(PreviewContext& context, int)
{
    // Works from the texts of the print grid, without a table or word lookup, which is why 119 and
    // 120 can share it and the sheet number is ignored.
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = stationTag(gridprint::cell(grid, row, kStationCol));
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
            line +=
                gridprint::header(grid, col) + u':' + fillLeft(gridprint::cell(grid, row, col), 15);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc110
