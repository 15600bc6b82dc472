// The port value sheets 502 (five numbers a port, columns 2 to 6) and 503
// (thirteen, columns 2 to 14): one record per port whatever the tenant,
// column c showing field c - 1. On kinds 17 and 18, 503 shows fields 11 and
// 12 in columns 13 and 14 and hides column 12 (and column 10 in country 1);
// field 13 is left alone there. A number with no value shows its column's
// default, and a blank cell stores the default it would show: from 3.01
// the default of 503's column 4 depends on the port's device.

#include <functional>

#include <QList>
#include <QSet>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using printlines::fillLeft;

constexpr int kFiveValues = 502;
constexpr int kFirstValueCol = 2;
constexpr int kPortValuesLastValue = 254; // 255 is no value
constexpr int kIndent = 7;

// 503 on kinds 17 and 18.
constexpr int kSmallKindHiddenCol = 12;
constexpr int kCountryOneHiddenCol = 10;
constexpr int kFirstShiftedCol = 13;
// 503's column whose default follows the port's device from 3.01.
constexpr int kDeviceDefaultCol = 4;
constexpr int kDeviceDefaultsFrom = 301;

bool deviceTakesSecondDefault(int device)
{
    static const QSet<int> devices{7, 9, 10, 11, 23, 36, 48};
    return devices.contains(device);
}

// 503's column 4 from 3.01: option 2's default for the ports of the listed
// devices, option 1's for the others, the column's default for a port the
// plan does not hold.
portcolumns::EmptyText deviceDefault()
{
    return [](portcolumns::Lookups& lookups, int col) {
        if (lookups.plan.hasRecord(lookups.port)) {
            const std::optional<int> device = lookups.plan.device(lookups.port);
            const int option = device && deviceTakesSecondDefault(*device) ? 2 : 1;
            return GetDefaultValue(lookups.state, lookups.defaults, col, 1, option, true);
        }
        return GetDefaultValue(lookups.state, lookups.defaults, col, 1, 0, false);
    };
}

bool shiftsLastColumns(const AppState& state, int mmc)
{
    return mmc != kFiveValues && smallKind(state);
}

// The columns up to `last`; `saving` leaves out the column that only shows
// a field another column writes.
QList<portcolumns::Column> columnsOf(const AppState& state, int mmc, int last, bool saving)
{
    QList<portcolumns::Column> columns;
    for (int col = kFirstValueCol; col <= last; ++col) {
        portcolumns::EmptyText empty = portcolumns::columnDefault();
        bool usesPlan = false;
        if (mmc != kFiveValues && col == kDeviceDefaultCol &&
            state.gDbVersion >= kDeviceDefaultsFrom) {
            empty = deviceDefault();
            usesPlan = true;
        }
        portcolumns::Converter convert = portcolumns::number(0, kPortValuesLastValue, empty);
        convert.usesPlan = usesPlan;
        const bool shifted = shiftsLastColumns(state, mmc) && col >= kFirstShiftedCol;
        if (saving && shiftsLastColumns(state, mmc) && col == kSmallKindHiddenCol)
            continue;
        columns.append({col, shifted ? col - 2 : col - 1, convert, empty, {}});
    }
    if (mmc != kFiveValues) {
        portcolumns::hide(columns, kSmallKindHiddenCol, smallKind);
        portcolumns::hide(columns, kCountryOneHiddenCol, [](const AppState& state) {
            return smallKind(state) && state.gCountryCode == 1;
        });
    }
    return columns;
}

// The columns the grid has.
QList<portcolumns::Column> columnsOf(const SheetContext& context, int mmc, bool saving)
{
    return columnsOf(context.state, mmc, context.form.grdForm.Cols() - 1, saving);
}

QString storedText(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toInt());
}

// The text of field `field` of a printed port: what the sheet shows for
// it, the stored value where it holds one, else the default of the shown
// column of the field (a port without a record, a stored 255 or Null).
using PrintedValue = std::function<QString(int field)>;

PrintedValue printedValue(PrintFileContext& context, const QList<portcolumns::Column>& columns,
                          const portsheet::PrintedPort& port, const PlanIndex& plan,
                          dao::Recordset& defaults)
{
    return [&context, &columns, &plan, &defaults, port](int field) {
        const QVariant stored = port.value(field);
        if (!stored.isNull() && stored.toInt() >= 0 && stored.toInt() <= kPortValuesLastValue)
            return storedText(stored);
        portcolumns::Lookups lookups{context.state, context.items, defaults, plan, port.port()};
        for (const portcolumns::Column& column : columns)
            if (column.field == field && !(column.hidden && column.hidden(context.state)))
                return column.empty(lookups, column.col);
        return port.hasRecord() ? storedText(stored) : QString();
    };
}

// 502: fields 1 and 2 on the key's line, then two a line under seven
// blanks; fields 1 to 3 on kinds 17 and 18.
void printFiveValues(PrintFileContext& context, const QString& number, const PrintedValue& value)
{
    const AppState& state = context.state;
    const int last = smallKind(state) ? 4 : 6;
    QString line = portsheet::entryStart(number);
    for (int k = 2; k <= last; ++k) {
        const QString label =
            caption(state, context.captions, k) + u' ' + caption(state, context.captions, k + 7);
        const bool even = k % 2 == 0;
        QString entry = fillLeft(label, even ? 28 : 23) + QStringLiteral(": ") + value(k - 1);
        if (even) {
            line += fillLeft(entry, 37);
        } else {
            context.writeLine(line + entry);
            line = QString(kIndent, u' ');
        }
    }
    if (!line.isEmpty())
        context.writeLine(line);
}

// 503: two entries a line, the hidden fields left out.
void printThirteenValues(PrintFileContext& context, const QString& number,
                         const PrintedValue& value)
{
    const AppState& state = context.state;
    const bool small = smallKind(state);
    printlines::EntryLines entries(2, context.writeLine, QString(kIndent, u' '),
                                   printlines::EndRule::longerThan(kIndent));
    entries.startLine(portsheet::entryStart(number));
    for (int k = 1; k <= 13; ++k) {
        if ((k == 9 && small && state.gCountryCode == 1) || (k == 11 && small))
            continue;
        const int field = small && k >= 12 ? k - 1 : k;
        const QString label = caption(state, context.captions, 2 * k + 2) + u' ' +
                              caption(state, context.captions, 2 * k + 3);
        entries.add(fillLeft(label, 21) + QStringLiteral(": ") + fillLeft(value(field), 10));
    }
    entries.finish();
}

} // namespace

Result<void> displayPortValues(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, columnsOf(context, mmc, false));
    return {};
}

Result<void> savePortValues(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, columnsOf(context, mmc, true));
}

// The ports with a record, then the ports the sheet lists without one.
Result<void> printPortValues(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    dao::Recordset defaults = context.info.defaultRows(context.state, mmc);
    const int lastCol = kFirstValueCol + (mmc == kFiveValues ? 5 : 13) - 1;
    const QList<portcolumns::Column> columns = columnsOf(context.state, mmc, lastCol, false);
    return portsheet::forEachShownPort(
        context, portsheet::lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex& plan, const portsheet::PrintedPort& port) {
            const PrintedValue value = printedValue(context, columns, port, plan, defaults);
            if (mmc == kFiveValues)
                printFiveValues(context, number, value);
            else
                printThirteenValues(context, number, value);
        });
}

// A line per shown row: each shown column under its two captions, two to a
// line.
Result<void> previewPortValues(PreviewContext& context, int mmc)
{
    const AppState& state = context.state;
    const Grid& grid = context.grdPrint;
    dao::Recordset captions = previewCaptions(context, mmc);
    const bool five = mmc == kFiveValues;
    preview::PreviewDoc& doc = context.doc;
    for (const int row : gridprint::shownRows(grid)) {
        printlines::EntryLines entries(
            2, [&doc](const QString& line) { doc.addParagraph(line); }, QString(kIndent, u' '),
            printlines::EndRule::longerThan(kIndent));
        entries.startLine(
            portsheet::entryStart(gridprint::cell(grid, row, portsheet::kStationCol)));
        int id = five ? 2 : 4;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col, id += five ? 1 : 2) {
            if (grid.ColWidth(col) == 0)
                continue;
            const QString label =
                caption(state, captions, id) + u' ' + caption(state, captions, id + (five ? 7 : 1));
            entries.add(fillLeft(
                fillLeft(label, 27) + QStringLiteral(": ") + gridprint::cell(grid, row, col), 38));
        }
        entries.finish();
    }
    return {};
}

} // namespace mmc500
