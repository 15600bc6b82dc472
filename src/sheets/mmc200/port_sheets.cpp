// The port sheets 204 to 209: one row per port of the sheet's devices that
// has a station number in the tenant, its values from column 2 on. The save
// writes the cells that were changed over their port's record, or adds one
// for a port without (209's option then code 0, as its row shows it); rows
// left as shown write nothing, and the records of ports the sheet does not
// list, and a port's later records, stay. The print to file takes the table
// (ports with a tenant-1 number) and the listed ports without a record
// (portsheet::forEachShownPort), the preview the sheet's grid.

#include <optional>

#include <QHash>
#include <QList>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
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

constexpr int kPortSheetsStationCol = 1;
constexpr int kPortSheetsValueCol = 2;
constexpr int kOptionCol209 = 3;

constexpr int kNoOptionText = 295; // 209's word for an option without a code
constexpr int kPortSheetsNoValueText = 10000;

// The field holding a sheet's option code.
int optionField(int mmc)
{
    return mmc == 208 || mmc == 209 ? 2 : 1;
}

// The code of an option cell: 0 for a blank cell, else the id of its word;
// a word the sheet does not have refuses the save. `noValueWord` is what the
// display wrote for a port without a code: when no item has that word it
// stores 0 as a blank cell does.
Result<int> optionCodeOf(SheetContext& context, int mmc, int row, int col,
                         const QString& noValueWord = QString())
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(row, col).trimmed();
    if (cell.isEmpty())
        return 0;
    if (const std::optional<int> id = storedvalue::itemIdOf(state, *context.items, cell))
        return *id;
    if (!noValueWord.isEmpty() && cell == noValueWord.trimmed())
        return 0;
    return saverefusal::refused(state, {mmc, grid, row, col}, saverefusal::Reason::NotAWord);
}

} // namespace

Result<void> displayPortSheet(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    // A table that cannot be read shows every port as having no record.
    auto records = PortRecords::read(context.state.gWorkDb, mmc);
    const PortRecords none;
    const PortRecords& stored = records ? *records : none;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    const PlanIndex noPlan;
    const PlanIndex& numbers = plan ? *plan : noPlan;

    SetPortRowsOfLineType(context, mmc, tenant);
    Grid& grid = context.form.grdForm;
    dao::Recordset& items = *context.items;
    const QString noCodeWord = GetItemTextById(state, items, 0);
    auto stationOf = [&numbers, tenant](const QVariant& reference) {
        const std::optional<int> port = storedvalue::storedPort(reference);
        return port ? numbers.number(*port, tenant) : QString();
    };
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const QVariantList* record = port ? stored.of(*port) : nullptr;
        const bool has = record != nullptr;
        auto field = [record](int position) {
            return recordField(record, position);
        };
        auto shown = [record](int position) {
            return storedvalue::shownFrom(record, position);
        };
        switch (mmc) {
        case 204:
        case 207:
        case 208: {
            grid.setShownValue(
                row, kPortSheetsValueCol,
                storedvalue::optionWord(state, items, field(optionField(mmc)), 0, noCodeWord),
                shown(optionField(mmc)));
            break;
        }
        case 205:
            grid.setShownValue(row, kPortSheetsValueCol, stationOf(field(1)), shown(1));
            break;
        case 209:
            grid.setShownValue(row, kPortSheetsValueCol, has ? stationOf(field(1)) : QString(),
                               shown(1));
            // A port without a record shows the option its record gets
            // once another cell gives it one: code 0, as a blank cell saves.
            grid.setShownValue(row, kOptionCol209,
                               has ? storedvalue::optionWord(state, items, field(2), 0,
                                                             GetLangText(state, kNoOptionText))
                                   : noCodeWord,
                               shown(2));
            break;
        default:
            break;
        }
    }
    if (!records)
        return records.error();
    if (!plan)
        return plan.error();
    return {};
}

Result<void> savePortSheet(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    auto read = PortTableSave::read(work, mmc);
    if (!read)
        return read.error();
    const PortRecords& stored = read->stored;
    const PlanIndex& plan = read->plan;
    auto name = [&read](int position) {
        return read->fieldName(position);
    };

    const Grid& grid = context.form.grdForm;
    auto reference = [&](int row, int port) {
        return saverefusal::stationReference(
            state, plan, {mmc, grid, row, kPortSheetsValueCol}, tenant,
            storedvalue::storedPort(recordField(stored.of(port), 1)), QString(), EmptyWord);
    };
    // Every row first: a cell that cannot be stored writes nothing at all.
    QList<int> ports;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port || ports.contains(*port))
            continue;
        // A cell left as shown keeps its stored value; a port without a
        // record whose cells are all left as shown gets none.
        storedvalue::RowValues values(grid, row);
        Result<void> read;
        switch (mmc) {
        case 204:
        case 207:
        case 208:
            read = values.add(name(optionField(mmc)), kPortSheetsValueCol, [&]() {
                return optionCodeOf(context, mmc, row, kPortSheetsValueCol);
            });
            break;
        case 205:
            read =
                values.add(name(1), kPortSheetsValueCol, [&]() { return reference(row, *port); });
            break;
        case 209:
            read =
                values.add(name(1), kPortSheetsValueCol, [&]() { return reference(row, *port); });
            if (read)
                read = values.add(name(2), kOptionCol209, [&]() {
                    return optionCodeOf(context, mmc, row, kOptionCol209,
                                        GetLangText(state, kNoOptionText));
                });
            break;
        default:
            break;
        }
        if (!read)
            return read.error();
        if (!stored.of(*port) && values.allKept())
            continue;
        ports.append(*port);
        records.append({*port, values.fields(), {}});
    }
    // The port is field 0 whatever the table calls it.
    return tablewrites::updateOrAdd(work, table, name(0), records);
}

// --- print to file ------------------------------------------------------------

namespace {

int printedPerLine(int mmc)
{
    switch (mmc) {
    case 204:
        return 3;
    case 205:
        return 5;
    case 207:
    case 208:
        return 4;
    default:
        return 2;
    }
}

} // namespace

Result<void> printPortSheet(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    const QString noCodeWord = GetItemTextById(state, context.items, 0);
    const QString optionCaption = GetItemTextById(state, context.captions, 3);

    printlines::EntryLines entries(printedPerLine(mmc), context.writeLine);
    auto walked = portsheet::forEachShownPort(
        context, portsheet::lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex& plan, const portsheet::PrintedPort& printed) {
            auto word = [&](int position) {
                return storedvalue::optionWord(state, context.items, printed.value(position), 0,
                                               noCodeWord);
            };
            // A station by its tenant-1 number, the word of no value for none.
            auto station = [&](const QVariant& reference) {
                const std::optional<int> port = storedvalue::storedPort(reference);
                const QString linked = port ? plan.number(*port, 0) : QString();
                return linked.isEmpty() ? GetLangText(state, kPortSheetsNoValueText) : linked;
            };
            QString value;
            switch (mmc) {
            case 204:
                value = fillLeft(word(1), 18);
                break;
            case 205:
                value = fillLeft(station(printed.value(1)), 8);
                break;
            case 207:
                value = fillLeft(word(1), 10);
                break;
            case 208:
                value = fillLeft(word(2), 10);
                break;
            case 209:
                value = fillLeft(station(printed.value(1)), 8) +
                        fillLeft(optionCaption + QStringLiteral(" : ") + word(2), 18);
                break;
            default:
                return;
            }
            entries.add(stationTag(number) + value);
        });
    entries.finish();
    context.printItemCount = entries.count();
    return walked;
}

// --- preview ------------------------------------------------------------------

namespace {

// The width of a port's value and the entries on a line, by sheet.
struct ValueBlock
{
    int width;
    int perLine;
};

const QHash<int, ValueBlock>& valueBlocks()
{
    static const QHash<int, ValueBlock> blocks = {
        {204, {14, 4}}, {208, {14, 4}}, {205, {8, 6}},  {217, {8, 6}},  {222, {8, 6}},
        {207, {10, 5}}, {223, {10, 5}}, {218, {18, 3}}, {221, {21, 3}},
    };
    return blocks;
}

} // namespace

Result<void> previewPortValues(PreviewContext& context, int mmc)
{
    const auto block = valueBlocks().constFind(mmc);
    if (block == valueBlocks().cend())
        return {};
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    printlines::EntryLines entries(block->perLine,
                                   [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(stationTag(gridprint::cell(grid, row, kPortSheetsStationCol)) +
                    fillLeft(gridprint::cell(grid, row, kPortSheetsValueCol), block->width));
    entries.finish();
    return {};
}

Result<void> previewPortSheet(PreviewContext& context, int mmc)
{
    if (mmc != 209)
        return previewPortValues(context, mmc);
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(stationTag(gridprint::cell(grid, row, kPortSheetsStationCol)) +
                                 gridprint::header(grid, kPortSheetsValueCol) +
                                 QStringLiteral(": ") +
                                 gridprint::cell(grid, row, kPortSheetsValueCol) +
                                 QString(5, u' ') + gridprint::header(grid, kOptionCol209) +
                                 QStringLiteral(": ") + gridprint::cell(grid, row, kOptionCol209));
    return {};
}

} // namespace mmc200
