// The pair kinds (427): every pair of ports of device 24 or 32, whatever
// the tenant, with the word of its kind. The save writes the pairs whose
// kind was changed: both ports' records, and their device (the word of code
// 0 is device 32, any other 24) in the numbering plan, the card layout's
// port list and, once committed, gPortArray; the other pairs stay as they
// are. The print adds the pairs shown without a record.

#include <algorithm>

#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_edits.h"
#include "sheets/common/port_records.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc420/device_columns.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "sheets/mmc420/port_pairs.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

const QString kPlanTable = QStringLiteral("724");
const QString kCardPortTable = QStringLiteral("9991");

constexpr int kKindField = 1;
constexpr int kDeviceField = 1; // of 724 and 9991
constexpr int kDevicePairsSecondNumberCol = 2;
constexpr int kKindCol = 3;
constexpr int kDevicePairsPairDevice = 24;
constexpr int kDevicePairsSingleDevice = 32;
constexpr int kCodeOfSingle = 0;
constexpr int kCodeWithoutRecord = 1;
constexpr int kKindWidth = 15;
constexpr int kEntriesPerLine = 2;

int deviceOf(int code)
{
    return code == kCodeOfSingle ? kDevicePairsSingleDevice : kDevicePairsPairDevice;
}

int shownCode(const QVariantList* record)
{
    const QVariant code = recordField(record, kKindField);
    return !record || storedvalue::isEmptyByte(code) ? kCodeWithoutRecord : code.toInt();
}

} // namespace

Result<void> displayDevicePairs(SheetContext& context, int mmc, int tenant, int)
{
    auto read = startDeviceDisplay(context, mmc);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    const PortRecords& stored = read->stored;
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    storedvalue::ItemWords words(state, *context.items);
    auto number = [&](int port) {
        const QString shown = plan.number(port, tenant);
        return shown.isEmpty() ? GetLangText(state, kNoValueText) : shown;
    };

    QList<int> pairs =
        portPairs(plan, {{kDevicePairsPairDevice, kDevicePairsSingleDevice}, std::nullopt, true});
    std::sort(pairs.begin(), pairs.end());
    for (const int port : pairs) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, kStationCol, number(port));
        grid.setTextMatrix(row, kDevicePairsSecondNumberCol, number(port + 1));
        const QVariantList* record = stored.of(port);
        grid.setShownValue(row, kKindCol, words.text(shownCode(record)),
                           storedvalue::shownFrom(record, kKindField));
    }
    return {};
}

Result<void> saveDevicePairs(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    const Grid& grid = context.form.grdForm;

    QList<std::pair<int, int>> ports; // port, device
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // A kind left as shown keeps the pair's records and devices.
        if (!port || grid.storedValue(row, kKindCol))
            continue;
        // A blank cell, or a word that is none of the kinds, is code 0.
        const int code =
            storedvalue::itemIdOf(state, *context.items, grid.TextMatrix(row, kKindCol).trimmed())
                .value_or(kCodeOfSingle);
        for (const int each : {*port, *port + 1}) {
            dao::FieldValues values;
            fields->put(values, kKindField, code);
            records.append({each, values, {}});
            ports.append({each, deviceOf(code)});
        }
    }
    if (auto written =
            tablewrites::updateOrAdd(work, QString::number(mmc), fields->name(0), records);
        !written)
        return written;

    QHash<int, portedits::FieldEdits> devices;
    for (const auto& [port, device] : ports)
        devices.insert(port, {{kDeviceField, device}});
    if (auto carded = portedits::editFirstOfPorts(work, kCardPortTable, devices); !carded)
        return carded.error();
    auto inPlan = portedits::editFirstOfPorts(work, kPlanTable, devices);
    if (!inPlan)
        return inPlan.error();
    QList<std::pair<int, int>> planned;
    for (const auto& [port, device] : ports)
        if (inPlan->contains(port))
            planned.append({port, device});
    // The plan in memory follows once every write went through.
    context.afterCommit.add([&data = context.data, planned] {
        QList<PortEntry>& inMemory = data.gPortArray;
        for (const auto& [port, device] : planned)
            if (port >= 0 && port < inMemory.size())
                inMemory[port].device = quint8(device);
    });
    return {};
}

// The pairs with a record, by their ports, with the first port's record as
// the sheet shows it; then each pair the sheet shows without a record.
Result<void> printDevicePairs(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto read = readDevicePrint(state.gWorkDb, mmc);
    if (!read)
        return read.error();
    storedvalue::ItemWords words(state, context.items);
    printlines::EntryLines lines(kEntriesPerLine, context.writeLine);
    auto entry = [&](const QString& first, const QString& second, const QVariantList* shown) {
        lines.add(printedPairKey(state, first, second) +
                  printlines::fillLeft(words.text(shownCode(shown)), kKindWidth));
    };
    QSet<int> recorded;
    for (const QVariantList& record : read->records)
        recorded.insert(record.value(0).toInt());
    // The sheet shows the first port's record: the second's alone counts
    // for nothing.
    forEachPrintedPair(read->records, read->plan,
                       [&](const QString& first, const QString& second,
                           const QVariantList* firstRecord,
                           const QVariantList*) { entry(first, second, firstRecord); });
    const PlanIndex& plan = read->plan;
    QList<int> pairs =
        portPairs(plan, {{kDevicePairsPairDevice, kDevicePairsSingleDevice}, std::nullopt, true});
    std::sort(pairs.begin(), pairs.end());
    for (const int port : pairs)
        if (!recorded.contains(port) && !recorded.contains(port + 1) &&
            !plan.printedNumber(port).isEmpty())
            entry(plan.printedNumber(port), plan.printedNumber(port + 1), nullptr);
    lines.finish();
    return {};
}

Result<void> previewDevicePairs(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(
            shownPairKey(gridprint::cell(grid, row, kStationCol),
                         gridprint::cell(grid, row, kDevicePairsSecondNumberCol)) +
            gridprint::cell(grid, row, kKindCol));
    return {};
}

} // namespace mmc420
