// The device-port sheet 430: a row per port of device 30 numbered in the
// tenant, with the settings of its record in table 430; the print adds the
// ports shown without a record.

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
#include "sheets/common/station_lines.h"
#include "sheets/mmc420/device_columns.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

// Used by the print file and by the preview, so the setting lines of both are indented alike.
constexpr int kDeviceSettingsPrintIndent = 7;
constexpr int kDeviceSettingsPrintLabel = 15;

} // namespace

// Rows follow the order of the plan's records. startDeviceDisplay has to come first: it clears the
// old rows and sees to the item words, which the dereference of context.items below relies on.
Result<void> displayDeviceSettings(SheetContext& context, int mmc, int tenant, int)
{
    auto read = startDeviceDisplay(context, mmc);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    const PortRecords& stored = read->stored;
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const DeviceSheet& sheet = deviceSheet(mmc);
    // The empty recordset stands in when the sheet has no defaults; it is declared outside the
    // loop because the reference below stays bound to it while the rows are filled.
    dao::Recordset noDefaults;
    dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
    storedvalue::ItemWords words(state, *context.items);

    // A port met again in the plan's records is passed over, so no two rows stand for one port.
    QSet<int> listed;
    for (const PlanIndex::Record& record : plan.records()) {
        const int port = record.port;
        // The device comes from the plan's lookup by port, not from the record in hand. A port for
        // which the plan has no device differs from sheet.device and is left out.
        if (listed.contains(port) || plan.device(port) != sheet.device ||
            plan.number(port, tenant).isEmpty())
            continue;
        listed.insert(port);
        const int row = grid.Rows();
        grid.setRows(row + 1);
        // Column 0 keeps the port itself, since the number in the station column depends on the
        // tenant.
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, kStationCol, plan.number(port, tenant));
        fillDeviceRow(state, sheet, grid, row, words, defaults, stored.of(port));
    }
    hideDeviceColumns(state, mmc, grid);
    return {};
}

Result<void> saveDeviceSettings(SheetContext& context, int mmc, int, int)
{
    // False because a row here is one port: with true, the save would also write the row's
    // settings into the record of the next port.
    return saveDeviceRows(context, mmc, false);
}

// The records in port order; then each port the sheet shows in tenant 1
// without a record, with the defaults it shows.
Result<void> printDeviceSettings(PrintFileContext& context, int mmc)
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
    // Writes one port: a line with its number, then a line per column of the table. The caller
    // passes where a setting's text comes from, a record or the defaults. Columns that
    // hideDeviceColumns hides in the grid are not left out, as the loop goes by the table.
    auto port = [&](const QString& number,
                    const std::function<QString(const DeviceColumn& column)>& setting) {
        context.writeLine(u'(' + printlines::fillRight(number, 4) + QStringLiteral(") "));
        for (const DeviceColumn& column : sheet.columns) {
            const QString label =
                caption(column.col) + u' ' + caption(column.col + sheet.captionOffset);
            context.writeLine(QString(kDeviceSettingsPrintIndent, u' ') +
                              printlines::fillLeft(label, kDeviceSettingsPrintLabel) +
                              QStringLiteral(": ") + setting(column));
        }
    };
    const PlanIndex& plan = read->plan;
    QSet<int> printed;
    for (const QVariantList& record : read->records) {
        // Marked before the number is tested, so the second loop passes over a port with a record
        // even when nothing is printed for it here. The device is not tested: a stored record
        // prints whatever device the plan gives its port.
        printed.insert(record.value(0).toInt());
        const QString number = tenant1Number(plan, record.value(0));
        if (!number.isEmpty())
            port(number,
                 [&](const DeviceColumn& column) { return printedSetting(column, words, record); });
    }
    // The conditions are those of the display with tenant index 0, which is tenant 1. A port
    // printed here joins the set too, in case the plan's records repeat it.
    for (const PlanIndex::Record& record : plan.records()) {
        const int shown = record.port;
        const QString number = plan.number(shown, 0);
        if (printed.contains(shown) || plan.device(shown) != sheet.device || number.isEmpty())
            continue;
        printed.insert(shown);
        port(number,
             [&](const DeviceColumn& column) { return unsetSetting(state, defaults, column.col); });
    }
    return {};
}

Result<void> previewDeviceSettings(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    PreviewCaptions caption(context, mmc);
    const int offset = deviceSheet(mmc).captionOffset;
    stationlines::LabelLayout layout;
    layout.printIndent = kDeviceSettingsPrintIndent;
    layout.previewLabel = 14;
    layout.previewEntry = 26;
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    for (const int row : gridprint::shownRows(grid)) {
        write(u'(' + printlines::fillRight(gridprint::cell(grid, row, kStationCol), 4) + u')');
        // Column c has the captions c and c + 27, hidden or not.
        QList<stationlines::ShownField> fields;
        // The caption goes by the column's own number, so a hidden column drops its field without
        // shifting the captions after it: column 4 takes captions 4 and 31.
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
            fields.append({caption(col), caption(col + offset), gridprint::cell(grid, row, col)});
        stationlines::writeFieldRows(QString(kDeviceSettingsPrintIndent, u' '), fields, write,
                                     layout);
    }
    return {};
}

} // namespace mmc420
