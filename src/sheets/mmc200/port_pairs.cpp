// The sheets of one value per port: 217 and 222 link a port to another
// port, shown and typed as a station number of the sheet's tenant; 221 and
// 223 give a port a code shown as its item word. 217, 221 and 223 list the
// ports of their line type; 222 lists, off-line, the ports that 221 gives
// type 1 or 2 and, on-line, the ports of its own records as fetched from
// the system. The saves update or add the listed ports' records and leave
// the others alone; the print to file takes the table (ports with a
// tenant-1 number) and the listed ports without a record; the preview the
// grid (previewPortValues).

#include <algorithm>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariantList>

#include "platform/dao/database.h"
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
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using printlines::fillLeft;
using stationlines::stationTag;

const QString kPortPairsPortNo = QStringLiteral("port_no");
constexpr int kPortCol = 0;
constexpr int kPortPairsStationCol = 1;
constexpr int kPortPairsValueCol = 2;
constexpr int kPortPairsValueField = 1;

constexpr int kPortTypes = 221;
constexpr int kPortPairsNoValueText = 10000;

bool linksPorts(int mmc)
{
    return mmc == 217 || mmc == 222;
}

// The ports 222 lists, ascending: on-line those of its own records, off-line
// those whose record in 221 has type 1 or 2. A port's first record is its
// record, as on every per-port sheet.
Result<QList<int>> pairingPorts(AppState& state)
{
    const bool own = state.gOnLine;
    auto rows = state.gWorkDb.openTable(QString::number(own ? 222 : kPortTypes));
    if (!rows)
        return rows.error();
    QList<int> ports;
    QSet<int> seen;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(0);
        if (port.isNull() || seen.contains(port.toInt()))
            continue;
        seen.insert(port.toInt());
        if (!own) {
            const QVariant type = rows->value(kPortPairsValueField);
            if (type.isNull() || (type.toInt() != 1 && type.toInt() != 2))
                continue;
        }
        ports.append(port.toInt());
    }
    std::sort(ports.begin(), ports.end());
    return ports;
}

// 222's rows: the listed ports that have a number in the tenant.
Result<void> setPairingRows(SheetContext& context, const PlanIndex& plan, int tenant)
{
    Grid& grid = context.form.grdForm;
    grid.setRows(grid.FixedRows());
    auto ports = pairingPorts(context.state);
    if (!ports)
        return ports.error();
    for (const int port : *ports) {
        const QString number = plan.number(port, tenant);
        if (number.isEmpty())
            continue;
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, kPortCol, QString::number(port));
        grid.setTextMatrix(row, kPortPairsStationCol, number);
    }
    return {};
}

// The code of an option cell: 0 for a blank cell, else the id of its word;
// a word the sheet does not have refuses the save rather than storing 0.
Result<int> optionCodeOf(SheetContext& context, int mmc, int row)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(row, kPortPairsValueCol).trimmed();
    if (cell.isEmpty())
        return 0;
    if (const std::optional<int> id = storedvalue::itemIdOf(state, *context.items, cell))
        return *id;
    return saverefusal::refused(state, {mmc, grid, row, kPortPairsValueCol},
                                saverefusal::Reason::NotAWord);
}

} // namespace

Result<void> displayPortValueSheet(SheetContext& context, int mmc, int tenant, int)
{
    if (!linksPorts(mmc) && !context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    // A table that cannot be read shows every port as having no record.
    auto records = PortRecords::read(state.gWorkDb, mmc);
    const PortRecords none;
    const PortRecords& stored = records ? *records : none;
    auto plan = PlanIndex::read(state.gWorkDb);
    const PlanIndex noPlan;
    const PlanIndex& numbers = plan ? *plan : noPlan;

    Result<void> rows;
    if (mmc == 222)
        rows = setPairingRows(context, numbers, tenant);
    else
        SetPortRowsOfLineType(context, mmc, tenant);

    Grid& grid = context.form.grdForm;
    const QString noCodeWord =
        linksPorts(mmc) ? QString() : GetItemTextById(state, *context.items, 0);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const QVariantList* record = port ? stored.of(*port) : nullptr;
        const QVariant value = recordField(record, kPortPairsValueField);
        QString text;
        if (linksPorts(mmc)) {
            const std::optional<int> linked = storedvalue::storedPort(value);
            text = linked ? numbers.number(*linked, tenant) : QString();
        } else {
            text = storedvalue::optionWord(state, *context.items, value, 0, noCodeWord);
        }
        grid.setShownValue(row, kPortPairsValueCol, text,
                           storedvalue::shownFrom(record, kPortPairsValueField));
    }
    if (!rows)
        return rows.error();
    if (!records)
        return records.error();
    if (!plan)
        return plan.error();
    return {};
}

Result<void> savePortValueSheet(SheetContext& context, int mmc, int tenant, int)
{
    if (!linksPorts(mmc) && !context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto read = PortTableSave::read(state.gWorkDb, mmc);
    if (!read)
        return read.error();
    const PortRecords& stored = read->stored;
    const PlanIndex& plan = read->plan;

    const Grid& grid = context.form.grdForm;
    // Every row first: a cell that cannot be stored writes nothing at all.
    QList<int> ports;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port || ports.contains(*port))
            continue;
        // A cell left as shown keeps its port's record, or its lack of one.
        storedvalue::RowValues values(grid, row);
        auto value = values.add(read->fieldName(kPortPairsValueField), kPortPairsValueCol, [&]() {
            return linksPorts(mmc) ? saverefusal::stationReference(
                                         state, plan, {mmc, grid, row, kPortPairsValueCol}, tenant,
                                         storedvalue::storedPort(
                                             recordField(stored.of(*port), kPortPairsValueField)),
                                         QString(), EmptyWord)
                                   : optionCodeOf(context, mmc, row);
        });
        if (!value)
            return value;
        if (values.allKept())
            continue;
        ports.append(*port);
        records.append({*port, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(mmc), kPortPairsPortNo, records);
}

// --- print to file ------------------------------------------------------------

namespace {

// How a sheet's entries print: the width the value, or the whole entry,
// is padded to, and the entries on a line.
struct PrintedBlock
{
    int width;
    bool wholeEntry;
    int perLine;
};

const QHash<int, PrintedBlock>& printedBlocks()
{
    static const QHash<int, PrintedBlock> blocks = {
        {217, {8, false, 5}},
        {222, {14, true, 5}},
        {221, {25, true, 3}},
        {223, {12, false, 4}},
    };
    return blocks;
}

} // namespace

Result<void> printPortValueSheet(PrintFileContext& context, int mmc)
{
    const auto block = printedBlocks().constFind(mmc);
    if (block == printedBlocks().cend())
        return {};
    context.printItemCount = 1;
    AppState& state = context.state;
    const QString noValue = GetLangText(state, kPortPairsNoValueText);
    const QString noCodeWord = GetItemTextById(state, context.items, 0);

    // Every sheet prints tenant-1 numbers, whatever the tenant it was shown in.
    printlines::EntryLines entries(block->perLine, context.writeLine);
    // 222's rows are not those of its LineType row but the ports it pairs.
    QList<int> shown;
    if (mmc == 222) {
        auto ports = pairingPorts(state);
        if (!ports)
            return ports.error();
        shown = *ports;
    } else {
        shown = portsheet::lineTypePorts(context, mmc);
    }
    auto walked = portsheet::forEachShownPort(
        context, shown,
        [&](const QString& number, const PlanIndex& plan, const portsheet::PrintedPort& printed) {
            const QVariant value = printed.value(kPortPairsValueField);
            const std::optional<int> linked = storedvalue::storedPort(value);
            QString rest;
            switch (mmc) {
            case 217:
                rest = linked ? plan.number(*linked, 0) : QString();
                if (rest.isEmpty())
                    rest = noValue;
                break;
            case 222:
                // A linked port without a tenant-1 number prints the prefix alone.
                rest = linked ? plan.number(*linked, 0) : noValue;
                break;
            default:
                rest = storedvalue::optionWord(state, context.items, value, 0, noCodeWord);
                break;
            }
            entries.add(block->wholeEntry ? fillLeft(stationTag(number) + rest, block->width)
                                          : stationTag(number) + fillLeft(rest, block->width));
        });
    entries.finish();
    context.printItemCount = entries.count();
    return walked;
}

} // namespace mmc200
