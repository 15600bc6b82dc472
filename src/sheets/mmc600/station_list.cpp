// The station list 600: six stations a tenant (two on kinds 17 and 18, a
// day and a night one), stored as ports. The save writes the stations
// changed over the record shown; a record it adds names the tenant in
// group3 too, which is what kinds 17 and 18 find the record by.

#include <optional>
#include <system_error>
#include <utility>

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
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc600/group_sheet.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace {

const QString kStationListTable = QStringLiteral("600");
const QString kGroup3 = QStringLiteral("group3");
constexpr int kEntries = 6;
constexpr int kListTenantField = 6;
constexpr int kDayText = 9222;
constexpr int kNightText = 8342;

bool dayNightKind(int kind)
{
    return kind == 17 || kind == 18;
}

int shownEntries(int kind)
{
    return dayNightKind(kind) ? 2 : kEntries;
}

// The record the sheet shows for a tenant: on kinds 17 and 18 the one whose
// group3 names the tenant, else the tenant's own.
Result<tenantrecords::TenantRecord> shownRecord(AppState& state, int tenant)
{
    if (!dayNightKind(state.gSystemKind))
        return tenantrecords::read(state.gWorkDb, kStationListTable.toInt(), tenant);
    auto rows = state.gWorkDb.openTable(kStationListTable, dao::Criteria().eq(kGroup3, tenant));
    if (!rows)
        return rows.error();
    singlerecord::Record first = singlerecord::first(*rows);
    return tenantrecords::TenantRecord{std::move(first.fields), std::move(first.values)};
}

// What the display and the save read first.
struct ListTables
{
    tenantrecords::TenantRecord record;
    PlanIndex plan;
};

Result<ListTables> readList(AppState& state, int tenant)
{
    auto record = shownRecord(state, tenant);
    if (!record)
        return record.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    return ListTables{std::move(*record), std::move(*plan)};
}

} // namespace

Result<void> displayStationList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    const int kind = state.gSystemKind;
    const int entries = shownEntries(kind);
    if (dayNightKind(kind))
        grid.setRows(entries + 1);
    for (int row = 1; row <= entries && row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
    if (dayNightKind(kind)) {
        grid.setTextMatrix(1, 0, GetLangText(state, kDayText));
        grid.setTextMatrix(2, 0, GetLangText(state, kNightText));
    }
    auto read = readList(state, tenant);
    if (!read)
        return read.error();
    for (int row = 1; row <= entries && row < grid.Rows(); ++row) {
        const QVariant stored = read->record.value(row - 1);
        const std::optional<int> port = storedvalue::storedPort(stored);
        grid.setShownValue(row, 1, port ? read->plan.number(*port, tenant) : QString(),
                           read->record.exists() ? stored : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    auto read = readList(state, tenant);
    if (!read)
        return read.error();
    const tenantrecords::TenantRecord& record = read->record;
    const QList<dao::FieldDef>& fields = record.fields;
    if (fields.size() <= kListTenantField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table 600 has %1 fields.").arg(fields.size())};

    const Grid& grid = context.form.grdForm;
    const QString tenantField = fields.at(kListTenantField).name;
    // The stations changed go over the record shown; a station left as shown
    // keeps its stored port, and so does every field the sheet does not
    // show. A record added holds what each row shows, no station in the
    // rows a kind does not show, and names the tenant in group3 too, which
    // kinds 17 and 18 find it by.
    dao::FieldValues changed;
    dao::FieldValues whenAdded{{tenantField, tenant}, {kGroup3, tenant}};
    for (int row = 1; row <= kEntries; ++row) {
        const QString field = fields.at(row - 1).name;
        const std::optional<QVariant> kept = grid.storedValue(row, 1);
        if (kept && !storedvalue::isNoRecord(*kept))
            continue;
        if (row >= grid.Rows() || grid.Cols() <= 1 || row > shownEntries(state.gSystemKind)) {
            whenAdded.append({field, EmptyWord});
            continue;
        }
        const auto typed = saverefusal::stationReference(
            state, read->plan, saverefusal::Site{mmc, grid, row, 1}, tenant,
            storedvalue::storedPort(record.value(row - 1)), QString(), EmptyWord);
        if (!typed)
            return typed.error();
        // A row of a tenant without a record left as shown only fills the
        // record its other rows' edits make.
        (kept ? whenAdded : changed).append({field, *typed});
    }
    if (changed.isEmpty())
        return {};
    // Kinds 17 and 18 show the first record whose group3 names the tenant
    // (a file from the system holds 0 there in every record), the others
    // the tenant's own.
    const dao::Criteria shown = dayNightKind(state.gSystemKind)
                                    ? dao::Criteria().eq(kGroup3, tenant)
                                    : dao::Criteria().eq(tenantField, tenant);
    return tablewrites::writeFirstRecord(state.gWorkDb, kStationListTable, shown, changed,
                                         whenAdded);
}

Result<void> printStationList(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const int entries = shownEntries(state.gSystemKind);
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        // A tenant without a record prints its entries empty, as its sheet
        // shows them.
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        QString line = tenantrecords::heading(state, tenant);
        for (int entry = 1; entry <= entries; ++entry) {
            line += QString::number(entry) + u'(';
            const std::optional<int> port = storedvalue::storedPort(record.value(entry - 1));
            if (!port)
                line += GetLangText(state, kNoStationText) + QStringLiteral("   )");
            else
                line +=
                    printlines::fillLeft(plan->number(*port, tenant), 4) + QStringLiteral(")   ");
        }
        context.writeLine(line);
    }
    return {};
}

Result<void> previewStationList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    QString line;
    for (const int row : gridprint::shownRows(grid))
        line += u'(' + gridprint::cell(grid, row, 0) + QStringLiteral(") ") +
                printlines::fillLeft(gridprint::cell(grid, row, 1), 10);
    context.doc.addParagraph(line);
    return {};
}

} // namespace mmc600
