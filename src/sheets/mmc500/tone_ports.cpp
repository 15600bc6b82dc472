// The tone ports 514: per tenant the port that gives each of seven tones
// (tone_no 0 to 6 in grid rows 1 to 7), shown as the port's station number
// in the tenant; 2000 is no port, shown as text 10001. A cell still showing
// what the display wrote for its stored port keeps that port, so a port
// without a number in the tenant survives a save; a typed number the
// tenant's plan lacks refuses the save. Country 13 hides tone 3, which is
// still saved and printed.

#include <optional>

#include <QHash>
#include <QList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using printlines::fillLeft;

constexpr int kTonePortsSheet = 514;
constexpr int kToneField = 1;
constexpr int kPortField = 2;
constexpr int kStationCol = 1;
constexpr int kTones = 7;
constexpr int kNoPort = 2000;
constexpr int kNoPortText = 10001;
constexpr int kTonePortsTenantCaption = 300;
constexpr int kFirstToneCaption = 2;
constexpr int kHiddenToneRow = 4;
constexpr int kHidingCountry = 13;

// A port the record names: none for Null, 32767 and 2000.
std::optional<int> portIn(const QVariant& stored)
{
    const std::optional<int> port = storedvalue::storedPort(stored);
    if (!port || *port == kNoPort)
        return std::nullopt;
    return port;
}

// What the sheet shows for a stored port: its number in the tenant, else
// the no-port word.
QString shownFor(const PlanIndex& plan, const std::optional<int>& port, int tenant,
                 const QString& noPort)
{
    const QString number = port ? plan.number(*port, tenant) : QString();
    return number.isEmpty() ? noPort : number;
}

} // namespace

Result<void> displayTonePorts(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto ports = readFirstRecords(state.gWorkDb, kTonePortsSheet, kToneField, tenant);
    auto plan = PlanIndex::read(state.gWorkDb);
    const FirstRecords noPorts;
    const PlanIndex noPlan;
    const QString noPort = GetLangText(state, kNoPortText);
    gridrows::alignLeft(grid);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const auto record = (ports ? *ports : noPorts).find(row - grid.FixedRows());
        const bool found = ports && record != ports->end();
        const QVariant stored = found ? record->value(kPortField) : QVariant();
        grid.setShownValue(row, kStationCol,
                           shownFor(plan ? *plan : noPlan, portIn(stored), tenant, noPort),
                           found ? stored : storedvalue::noRecord());
    }
    if (state.gCountryCode == kHidingCountry && grid.Rows() > kHiddenToneRow) {
        grid.setRowHeightMin(0);
        grid.setRowHeight(kHiddenToneRow, 0);
    }
    if (!ports)
        return ports.error();
    if (!plan)
        return plan.error();
    return {};
}

// The changed rows, hidden ones too, each over its tone's first record (a
// tone without one gets one): rows left as shown, a tone's later records
// and tones past the grid stay as they are.
Result<void> saveTonePorts(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto fields = fieldsToWrite(work, kTonePortsSheet, kPortField);
    if (!fields)
        return fields.error();
    auto ports = readFirstRecords(work, kTonePortsSheet, kToneField, tenant);
    if (!ports)
        return ports.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const QString noPort = GetLangText(state, kNoPortText);
    const Grid& grid = context.form.grdForm;
    const QString tenantField = tenantrecords::tenantColumn(*fields);
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int tone = row - grid.FixedRows();
        const std::optional<int> stored = portIn(ports->value(tone).value(kPortField));
        storedvalue::RowValues values(grid, row);
        auto read = values.add(fields->at(kPortField).name, kStationCol, [&]() -> Result<int> {
            const QString cell = grid.TextMatrix(row, kStationCol).trimmed();
            if (stored && shownFor(*plan, stored, tenant, noPort).trimmed() == cell)
                return *stored;
            return saverefusal::stationReference(state, *plan,
                                                 {kTonePortsSheet, grid, row, kStationCol}, tenant,
                                                 std::nullopt, noPort, kNoPort);
        });
        if (!read)
            return read;
        if (!values.allKept())
            records.append({{tenant, tone}, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(work, QString::number(kTonePortsSheet),
                                    {tenantField, fields->at(kToneField).name}, records);
}

// Per tenant its heading and the seven tones, two a line.
Result<void> printTonePorts(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const QString indent(10, u' ');
    const QString noPort = GetLangText(state, kNoPortText);
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        const QString heading = u'(' + caption(state, context.captions, kTonePortsTenantCaption) +
                                QString::number(tenant + 1) + u')';
        // Every tone as the sheet shows it, a tenant without records too.
        context.writeLine(heading);
        const FirstRecords ports = firstRecords(context.table, kToneField, tenant);
        QString line = indent;
        for (int tone = 0; tone < kTones; ++tone) {
            const QString value =
                shownFor(*plan, portIn(ports.value(tone).value(kPortField)), tenant, noPort);
            line +=
                fillLeft(fillLeft(caption(state, context.captions, kFirstToneCaption + tone), 19) +
                             QStringLiteral(": ") + value,
                         35);
            if (tone % 2 == 1) {
                context.writeLine(line);
                line = indent;
            }
        }
        context.writeLine(line);
    }
    return {};
}

// Three tones a line, the rows hidden or left out skipped.
Result<void> previewTonePorts(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    printlines::EntryLines entries(3, [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(fillLeft(gridprint::cell(grid, row, 0), 14) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, kStationCol), 11));
    entries.finish();
    return {};
}

} // namespace mmc500
