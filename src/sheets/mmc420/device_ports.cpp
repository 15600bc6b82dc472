// The device-port sheets 425 (device 24) and 4251 (device 32): a row per
// pair of ports numbered in the tenant, showing the second port's record
// (the first's when the second has none); the save writes a changed cell
// into the records of both ports of its row, and a port without a record
// gets one holding what the row shows. The print adds the pairs shown
// without a record.

#include <functional>

#include <QSet>

#include "platform/dao/criteria.h"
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
#include "sheets/common/port_records.h"
#include "sheets/common/preview_captions.h"
#include "sheets/mmc420/device_columns.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "sheets/mmc420/port_pairs.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kFirstSetting = 3;
constexpr int kDevicePortsSecondNumberCol = 2;
constexpr int kDevicePortsPrintIndent = 12;
constexpr int kDevicePortsPrintLabel = 15;
constexpr int kDevicePortsPreviewLabel = 14;

// The last column the print writes: the first three settings of 425 and
// the first of 4251 on kinds 17 and 18.
int lastPrinted(const AppState& state, int mmc)
{
    const bool small = state.gSystemKind == 17 || state.gSystemKind == 18;
    if (mmc == 425)
        return small ? 5 : 25;
    return small ? 3 : 23;
}

} // namespace

QString shownPairKey(const QString& first, const QString& second)
{
    return u'(' + fillRight(first, 4) + u'-' + fillRight(second, 4) + QStringLiteral(") ");
}

QString printedPairKey(const AppState& state, const QString& first, const QString& second)
{
    return u'(' + fillRight(first, 4) + u':' +
           (second.isEmpty() ? GetLangText(state, kNoValueText) : fillRight(second, 4)) +
           QStringLiteral(") ");
}

Result<void> displayDevicePorts(SheetContext& context, int mmc, int tenant, int)
{
    auto read = startDeviceDisplay(context, mmc);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    const PortRecords& stored = read->stored;
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const DeviceSheet& sheet = deviceSheet(mmc);
    dao::Recordset noDefaults;
    dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
    storedvalue::ItemWords words(state, *context.items);

    for (const int port : portPairs(plan, {{sheet.device}, tenant, false})) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, kStationCol, plan.number(port, tenant));
        grid.setTextMatrix(row, kDevicePortsSecondNumberCol, plan.number(port + 1, tenant));
        const QVariantList* record = stored.of(port + 1);
        fillDeviceRow(state, sheet, grid, row, words, defaults, record ? record : stored.of(port));
    }
    hideDeviceColumns(state, mmc, grid);
    return {};
}

Result<void> saveDevicePorts(SheetContext& context, int mmc, int, int)
{
    return saveDeviceRows(context, mmc, true);
}

// The pairs with a record, by their ports; then each pair the sheet shows
// in tenant 1 without a record, with the defaults it shows.
Result<void> printDevicePorts(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto read = readDevicePrint(state.gWorkDb, mmc);
    if (!read)
        return read.error();
    const DeviceSheet& sheet = deviceSheet(mmc);
    storedvalue::ItemWords words(state, context.items);
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const int last = lastPrinted(state, mmc);
    auto pair = [&](const QString& first, const QString& second,
                    const std::function<QString(const DeviceColumn& column)>& setting) {
        context.writeLine(printedPairKey(state, first, second));
        for (const DeviceColumn& column : sheet.columns) {
            if (column.col < kFirstSetting || column.col > last)
                continue;
            const QString label =
                caption(column.col) + u' ' + caption(column.col + sheet.captionOffset);
            context.writeLine(QString(kDevicePortsPrintIndent, u' ') +
                              fillLeft(label, kDevicePortsPrintLabel) + QStringLiteral(": ") +
                              setting(column));
        }
    };
    QSet<int> recorded;
    for (const QVariantList& record : read->records)
        recorded.insert(record.value(0).toInt());
    // The sheet shows the second port's record, the first's without one.
    forEachPrintedPair(read->records, read->plan,
                       [&](const QString& first, const QString& second,
                           const QVariantList* firstRecord, const QVariantList* secondRecord) {
                           const QVariantList& shown = secondRecord ? *secondRecord : *firstRecord;
                           pair(first, second, [&](const DeviceColumn& column) {
                               return printedSetting(column, words, shown);
                           });
                       });
    const PlanIndex& plan = read->plan;
    for (const int port : portPairs(plan, {{sheet.device}, 0, false}))
        if (!recorded.contains(port) && !recorded.contains(port + 1))
            pair(plan.printedNumber(port), plan.printedNumber(port + 1),
                 [&](const DeviceColumn& column) {
                     return unsetSetting(state, defaults, column.col);
                 });
    return {};
}

Result<void> previewDevicePorts(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    PreviewCaptions caption(context, mmc);
    const int offset = deviceSheet(mmc).captionOffset;
    const QString indent(kDevicePortsPrintIndent, u' ');
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(
            shownPairKey(gridprint::cell(grid, row, kStationCol),
                         gridprint::cell(grid, row, kDevicePortsSecondNumberCol)));
        // The caption index moves on over hidden columns too.
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols())) {
            const int n = kFirstSetting + col - grid.FixedCols();
            context.doc.addParagraph(
                indent +
                fillLeft(caption(n) + u' ' + caption(n + offset), kDevicePortsPreviewLabel) +
                QStringLiteral(": ") + gridprint::cell(grid, row, col));
        }
    }
    return {};
}

} // namespace mmc420
