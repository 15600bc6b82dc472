// The tenant sheet 428: per port of its line types in the tenant, a
// destination station of the same tenant (column 2), kept per port and
// tenant. A save writes each destination changed over its port's record
// in the tenant, 32767 for no destination, or adds the record; a cell left
// as shown keeps its value and a port without a record left as shown gets
// none; the records of ports it does not list and the other tenant's stay.
// A sheet left as shown writes nothing.

#include <system_error>
#include <utility>

#include <QHash>
#include <QList>
#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

constexpr int kDestinationField = 1;
constexpr int kTenantDestinationsNoDataText = 2247;

// A tenant's records: each port's first destination field.
struct Destinations
{
    QList<dao::FieldDef> fields;
    QHash<int, QVariant> byPort;

    QString tenantColumn() const { return tenantrecords::tenantColumn(fields); }
};

Result<Destinations> readDestinations(dao::Database& work, int mmc, int tenant)
{
    const QString table = QString::number(mmc);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    Destinations read{*fields, {}};
    auto rows = work.openTable(table, dao::Criteria().eq(read.tenantColumn(), tenant));
    if (!rows)
        return rows.error();
    for (; !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(0);
        if (!port.isNull() && !read.byPort.contains(port.toInt()))
            read.byPort.insert(port.toInt(), rows->value(kDestinationField));
    }
    return read;
}

// The destination's number in the tenant; "" for none or a port without one.
QString destinationNumber(const PlanIndex& plan, const QVariant& stored, int tenant)
{
    const std::optional<int> port = storedvalue::storedPort(stored);
    return port ? plan.number(*port, tenant) : QString();
}

} // namespace

Result<void> displayTenantDestinations(SheetContext& context, int mmc, int tenant, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto stored = readDestinations(work, mmc, tenant);
    auto plan = PlanIndex::read(work);
    SetPortRowsOfLineType(context, mmc, tenant);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const bool has = stored && port && stored->byPort.contains(*port);
        const QVariant destination = has ? stored->byPort.value(*port) : QVariant();
        grid.setShownValue(row, kValueCol,
                           plan ? destinationNumber(*plan, destination, tenant) : QString(),
                           has ? destination : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveTenantDestinations(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto stored = readDestinations(work, mmc, tenant);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const Grid& grid = context.form.grdForm;
    // Left as shown, every row keeps its record as it is (a destination the
    // sheet cannot show included): nothing is written.
    bool untouched = true;
    for (int row = grid.FixedRows(); row < grid.Rows() && untouched; ++row)
        untouched = !portOfRow(grid, row) || grid.storedValue(row, kValueCol).has_value();
    if (untouched)
        return {};
    const QString portColumn = stored->fields.value(0).name;
    const QString destinationColumn = stored->fields.value(kDestinationField).name;
    if (portColumn.isEmpty() || destinationColumn.isEmpty())
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC %1: the table has no port or destination field").arg(mmc)};
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // A cell left as shown keeps its destination; a port without a
        // record left as shown gets none.
        if (!port || grid.storedValue(row, kValueCol))
            continue;
        auto typed = saverefusal::stationReference(
            state, *plan, siteOf(context, mmc, row, kValueCol), tenant,
            storedvalue::storedPort(stored->byPort.value(*port)), QString(), EmptyWord);
        if (!typed)
            return typed.error();
        records.append({{tenant, *port}, {{destinationColumn, *typed}}, {}});
    }
    // The destination changed goes over the port's first record in the
    // tenant, the one shown, or makes one: the port's later records, its
    // other fields and the ports the sheet does not list stay as they are.
    return tablewrites::updateOrAdd(work, QString::number(mmc),
                                    QStringList{stored->tenantColumn(), portColumn}, records);
}

Result<void> printTenantDestinations(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& table = context.table;
    const int tenantField = table.fieldIndex(tenantrecords::tenantColumn(table.fields()));
    const QString noValue = GetLangText(state, kNoValueText);
    printlines::EntryLines entries(5, context.writeLine);
    for (const int tenant : {0, 1}) {
        const QString heading = QStringLiteral("(Tenant%1)").arg(tenant + 1);
        auto ofTenant = [&](const dao::Recordset& row) {
            const QVariant stored = row.value(tenantField);
            return !stored.isNull() && stored.toInt() == tenant;
        };
        // The ports the sheet lists in the tenant; those without a record
        // print after the records, with no destination, as the sheet shows
        // them.
        const QList<ListedPort> listed = listedPorts(context.state, context.info, 428, tenant);
        if (!table.findFirst(ofTenant) && listed.isEmpty()) {
            context.writeLine(heading + GetLangText(state, kTenantDestinationsNoDataText));
            continue;
        }
        context.writeLine(heading);
        entries.restartCount();
        auto add = [&](const QString& number, const QString& destination) {
            entries.add(u'(' + printlines::fillRight(number, 4) + u')' +
                        printlines::fillLeft(destination.isEmpty() ? noValue : destination, 7));
        };
        QSet<int> recorded;
        for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
            if (!ofTenant(table))
                continue;
            const QVariant port = table.value(0);
            if (port.isNull())
                continue;
            recorded.insert(port.toInt());
            const QString number = plan->number(port.toInt(), tenant);
            if (!number.isEmpty())
                add(number, destinationNumber(*plan, table.value(kDestinationField), tenant));
        }
        for (const ListedPort& port : listed) {
            const QString number = plan->number(port.port, tenant);
            if (!recorded.contains(port.port) && !number.isEmpty())
                add(number, QString());
        }
        entries.finish();
    }
    context.printItemCount = entries.count();
    return {};
}

} // namespace mmc420
