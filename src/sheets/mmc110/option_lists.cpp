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
constexpr int kNoValueIds120[] = {0, 10, 20, 31, 40};
const QString kNoValueNumber120 = QStringLiteral("1");
constexpr int kBlankCodes120[] = {0, 0, 0, 1, 0, 1};
constexpr int kOptionListsLastCode = 254;

// Country code 1 prints three options of 119 per line; the others one.
constexpr int kThreeOptionsCountry = 1;

int blockOf(int field)
{
    return kBlock * (field - 1);
}

Result<void> rowOf119(SheetContext& context, int row, const FieldName& field,
                      storedvalue::RowValues& values)
{
    const Grid& grid = context.form.grdForm;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        auto added = addField(values, field, col - 1, col, [&]() {
            const QString cell = grid.TextMatrix(row, col).trimmed();
            return cell.isEmpty() ? 0 : GetItemIdByText(context.state, itemsOf(context), cell);
        });
        if (!added)
            return added;
    }
    return {};
}

Result<void> rowOf120(SheetContext& context, int row, const FieldName& field,
                      storedvalue::RowValues& values)
{
    const Grid& grid = context.form.grdForm;
    for (int col = grid.FixedCols(); col < grid.Cols() && col - 1 <= kNumberField120; ++col) {
        const int k = col - 1;
        auto added = addField(values, field, k, col, [&]() -> Result<qint64> {
            const QString cell = grid.TextMatrix(row, col).trimmed();
            qint64 code = kBlankCodes120[k - 1];
            if (!cell.isEmpty() && k == kNumberField120) {
                code = leadingNumber(cell);
                if (code < 0 || code > kOptionListsLastCode)
                    return refusedCell(context, 120, row, col, saverefusal::Reason::OutOfRange, 0,
                                       kOptionListsLastCode);
            } else if (!cell.isEmpty()) {
                // A word of no block or of an earlier one has no code here.
                code = GetItemIdByText(context.state, itemsOf(context), cell) - blockOf(k);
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
    return fillStationRows(context, mmc, tenant, [&](int row, const QVariantList* record) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const int k = col - 1;
            const QVariant code = recordField(record, k);
            QString text;
            if (mmc == 119)
                text = GetItemTextById(context.state, items,
                                       storedvalue::isEmptyByte(code) ? 0 : code.toInt());
            else if (k == kNumberField120)
                text = storedvalue::isEmptyByte(code) ? kNoValueNumber120 : code.toString();
            else if (k < kNumberField120)
                text = GetItemTextById(context.state, items,
                                       storedvalue::isEmptyByte(code) ? kNoValueIds120[k - 1]
                                                                      : code.toInt() + blockOf(k));
            else
                continue;
            grid.setShownValue(row, col, text, storedvalue::shownFrom(record, k));
        }
    });
}

Result<void> saveOptionList(SheetContext& context, int mmc, int, int)
{
    return saveStationRows(context, mmc,
                           [&](int row, const FieldName& field, storedvalue::RowValues& values) {
                               return mmc == 119 ? rowOf119(context, row, field, values)
                                                 : rowOf120(context, row, field, values);
                           });
}

Result<void> printOptionList(PrintFileContext& context, int mmc)
{
    dao::Recordset& table = context.table;
    auto word = [&](int field, int offset) {
        const QVariant code = table.value(field);
        return textOf(context, context.items,
                      (storedvalue::isEmptyByte(code) ? 0 : code.toInt()) + offset);
    };
    auto caption = [&](int id) {
        return textOf(context, context.captions, id);
    };
    if (mmc == 119) {
        const int perLine = context.state.gCountryCode == kThreeOptionsCountry ? 3 : 1;
        return forEachPrintedStation(context, [&](const QString& number) {
            QString line = stationTag(number);
            for (int m = 1; m <= perLine; ++m)
                line = fillLeft(line + caption(m + 1).left(3) + QStringLiteral(": ") + word(m, 0),
                                m * 20 + 7);
            context.writeLine(line);
        });
    }
    return forEachPrintedStation(context, [&](const QString& number) {
        context.writeLine(stationTag(number) + caption(2) + QStringLiteral(" : ") + word(1, 0));
        QString line(7, u' ');
        for (int j = 1; j <= 2; ++j)
            line += fillLeft(caption(j + 2) + QStringLiteral(" : ") + word(j + 1, kBlock * j), 35);
        context.writeLine(line);
    });
}

Result<void> previewOptionList(PreviewContext& context, int)
{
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
