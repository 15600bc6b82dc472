// The number option sheets 111 (one number) and 114 (six): numbers kept
// from 0 and shown from 1.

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

// Columns lie one past their fields, so the six values of 114, fields 1 to 6, fill columns 2 to 7.
constexpr int kLastCol114 = 7;
// 111 shows "5" for no value; a blank cell stores the code of 5 there, and
// in 114's first three columns; the last three store 13 (shown 14).
const QString kNoValue111 = QStringLiteral("5");
constexpr int kBlankCode = 4;
constexpr int kBlankCodeHigh = 13;
constexpr int kFirstHighCol = 5;
// A byte; 255 is no value.
constexpr int kNumberOptionsLastCode = 254;

QString shownNumber(const QVariant& code)
{
    // Callers test for an empty byte first; a null QVariant converts to 0 and would show as 1, the
    // same as a stored 0.
    return QString::number(code.toInt() + 1);
}

// What a cell without a value shows: 111's "5", 114's column default.
QString noValueText(int mmc, const AppState& state, dao::Recordset* defaults, int col)
{
    if (mmc == 111)
        return kNoValue111;
    // With no defaults at hand 114 shows an empty cell, which codeOf takes as the column's blank
    // code.
    return defaults ? defaultText(state, *defaults, col) : QString();
}

// The code of a number cell: the number shown minus 1. One that is no number
// from 1 to 255 has no code to store.
Result<int> codeOf(SheetContext& context, int mmc, int row, int col, int blankCode)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col).trimmed();
    if (cell.isEmpty())
        return blankCode;
    // The range is tested in 64 bits, before the cast to int, so a very long number cannot wrap
    // into it. "1" gives 0 and "255" gives 254; "0" gives -1 and "256" gives 255, and both are
    // refused. The refusal names the limits as shown, 1 to 255, not as stored.
    const qint64 code = leadingNumber(cell) - 1;
    if (code < 0 || code > kNumberOptionsLastCode)
        return refusedCell(context, mmc, row, col, saverefusal::Reason::OutOfRange, 1,
                           kNumberOptionsLastCode + 1);
    return int(code);
}

int lastCol(int mmc, const Grid& grid)
{
    // A 114 grid with fewer columns ends the loops of display and save at its last one.
    return mmc == 111 ? kFirstValueCol : std::min(kLastCol114, grid.Cols() - 1);
}

} // namespace

Result<void> displayNumberOptions(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    const int last = lastCol(mmc, grid);
    return fillStationRows(context, mmc, tenant, [&](int row, const QVariantList* record) {
        for (int col = kFirstValueCol; col <= last; ++col) {
            const QVariant code = recordField(record, col - 1);
            // The cell gets a value from the record beside its text, because the text alone is
            // ambiguous: in 111 a stored 4 and an empty field both show 5.
            grid.setShownValue(row, col,
                               !storedvalue::isEmptyByte(code)
                                   ? shownNumber(code)
                                   : noValueText(mmc, context.state, context.defaults, col),
                               storedvalue::shownFrom(record, col - 1));
        }
    });
}

Result<void> saveNumberOptions(SheetContext& context, int mmc, int, int)
{
    const int last = lastCol(mmc, context.form.grdForm);
    return saveStationRows(
        context, mmc,
        [&](int row, const FieldName& field, storedvalue::RowValues& values) -> Result<void> {
            for (int col = kFirstValueCol; col <= last; ++col) {
                auto added = addField(values, field, col - 1, col, [&]() {
                    // Column 4 left blank gives 4, which shows again as 5; column 5 gives 13,
                    // which shows as 14. The single column of 111 lies below 5 and so gets 4.
                    return codeOf(context, mmc, row, col,
                                  col < kFirstHighCol ? kBlankCode : kBlankCodeHigh);
                });
                // The first refused cell ends the row with its error, and the columns after it are
                // not looked at.
                if (!added)
                    return added;
            }
            return {};
        });
}

// A field without a value, in a record or without one, prints what the
// sheet shows for it.
Result<void> printNumberOptions(PrintFileContext& context, int mmc)
{
    dao::Recordset defaults = context.info.defaultRows(context.state, mmc);
    auto printed = [&](const PrintedPort& record, int field) {
        const QVariant code = record.value(field);
        if (!storedvalue::isEmptyByte(code))
            return shownNumber(code);
        // Defaults go by column, so field 1 asks for the default of column 2.
        return noValueText(mmc, context.state, &defaults, field + 1);
    };
    if (mmc == 111) {
        printlines::EntryLines entries(7, context.writeLine);
        // The running count lives in the context between calls: it is put in before the first
        // entry and taken back after the last, so a later call goes on from there.
        entries.restartCount(context.printItemCount);
        const Result<void> walked = forEachShownStation(
            context, mmc, [&](const QString& number, const PrintedPort& record) {
                entries.add(stationTag(number) + fillLeft(printed(record, 1), 4));
            });
        // The walk's result is held back until the end, so a failed walk still finishes its lines
        // and returns its count.
        entries.finish();
        context.printItemCount = entries.count();
        return walked;
    }
    return forEachShownStation(context, mmc, [&](const QString& number, const PrintedPort& record) {
        context.writeLine(stationTag(number) + textOf(context, context.captions, 4));
        QString line(7, u' ');
        for (int k = 1; k <= 6; ++k) {
            // A stored code is padded by hand to three characters: code 8 prints "9" and two
            // spaces, code 9 prints "10" and one. From code 99 on, "100" and its space take four.
            const QVariant code = record.value(k);
            const QString value =
                storedvalue::isEmptyByte(code)
                    ? fillLeft(printed(record, k), 3)
                    : shownNumber(code) +
                          (code.toInt() > 8 ? QStringLiteral(" ") : QStringLiteral("  "));
            // The captions of the six values sit at every second index, 5 for the first and 15 for
            // the sixth.
            line += textOf(context, context.captions, 2 * k + 3) + u':' + value;
        }
        context.writeLine(line);
    });
}

Result<void> previewNumberOptions(PreviewContext& context, int mmc)
{
    // The texts come from the grid as already shown, so no code is converted here and no default
    // looked up.
    const Grid& grid = context.grdPrint;
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    if (mmc == 111) {
        printlines::EntryLines entries(9, write);
        // Tag and value are padded together as one piece, while print pads only the value.
        for (const int row : gridprint::shownRows(grid))
            entries.add(fillLeft(stationTag(gridprint::cell(grid, row, kStationCol)) +
                                     gridprint::cell(grid, row, kFirstValueCol),
                                 10));
        entries.finish();
        return {};
    }
    for (const int row : gridprint::shownRows(grid)) {
        QString line = stationTag(gridprint::cell(grid, row, kStationCol));
        // Row 1 of the grid supplies the labels, so a column left out by shownColumns loses its
        // label along with its value.
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
            line += gridprint::cell(grid, 1, col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), 5);
        write(line);
    }
    return {};
}

} // namespace mmc110
