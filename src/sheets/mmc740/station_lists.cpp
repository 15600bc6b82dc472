// The station lists: a row per station of the sheet's line types in the
// tenant. 741 keeps one option per station and tenant and writes the rows
// changed over their records; 743 (two station references and an option), 748 (a
// number) and 749 (an option) keep one record per port that the save
// updates or adds, so ports without a row keep theirs. The prints list the
// stations by their tenant-1 numbers (741 by each tenant's own).

#include <algorithm>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

using portsheet::kValueCol;

const QString kPortNo = QStringLiteral("port_no");
const QString kPortOption = QStringLiteral("port_option");
constexpr int kOptionField = 2;
// 741 shows and prints an unset option as word 1, whose code a save of
// the row stores.
constexpr int kListedUnsetWord = 1;
constexpr int kStationListsNoDataText = 2247;
constexpr int kStationListsHighestNumber = 254;
constexpr int kReferencesMmc = 743;
constexpr int kNumbersMmc = 748;

// 741's print: six stations a line, each option padded to 5.
constexpr int kStationsPerLine = 6;
constexpr int kListWidth = 5;
// The previews of 741 and 748, and the print of 748 and 749.
constexpr portsheet::ValueLayout kListPreview{6, 6};
constexpr portsheet::ValueLayout kNumbersPrint{5, 6};
constexpr portsheet::ValueLayout kOptionPrint{9, 4};
constexpr portsheet::ValueLayout kOptionPreview{9, 5};
// 743: each reference of the print is padded to 20, the preview's cells to 8.
constexpr int kReferenceWidth = 20;
constexpr int kReferencePreviewWidth = 8;

bool isUnsetOption(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) || storedvalue::isEmptyWord(stored);
}

QString optionWord(const AppState& state, dao::Recordset& items, const QVariant& stored, int unset)
{
    return GetItemTextById(state, items, isUnsetOption(stored) ? unset : stored.toInt());
}

// The code of an option cell: 0 for a blank one; a refusal for a word that
// is no item word of the sheet.
Result<int> optionCode(SheetContext& context, int mmc, int row, int col)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col);
    if (storedvalue::isBlank(cell))
        return 0;
    const auto id = storedvalue::itemIdOf(context.state, storedvalue::itemsOf(context), cell);
    if (!id)
        return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, col),
                                    saverefusal::Reason::NotAWord);
    return *id;
}

} // namespace

Result<void> displayTenantList(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    SetPortRowsOfLineType(context, mmc, tenant);
    auto options = keyedrecords::firstRecordsBy(
        context.state.gWorkDb, mmc, kPortNo, dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    if (!options)
        return options.error();
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const auto found = port ? options->constFind(*port) : options->cend();
        const QVariant stored =
            found != options->cend() ? found->value(kOptionField) : storedvalue::noRecord();
        grid.setShownValue(row, kValueCol,
                           optionWord(context.state, *context.items,
                                      storedvalue::isNoRecord(stored) ? QVariant() : stored,
                                      kListedUnsetWord),
                           stored);
    }
    return {};
}

Result<void> saveTenantList(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const Grid& grid = context.form.grdForm;
    // An option left as shown stays as stored: only the rows changed are
    // written, each over its port's record of the tenant, so records of
    // ports the sheet does not list stay too.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port || grid.storedValue(row, kValueCol))
            continue;
        auto code = optionCode(context, mmc, row, kValueCol);
        if (!code)
            return code.error();
        records.append({{*port, tenant}, {{kPortOption, *code}}, {}});
    }
    return tablewrites::updateOrAdd(context.state.gWorkDb, QString::number(mmc),
                                    {kPortNo, tenantrecords::kTenantNo}, records);
}

// Each tenant's stations as its sheet shows them, in port order: a station
// without a record with the word it shows, which its save stores.
Result<void> printTenantList(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    printlines::EntryLines lines(kStationsPerLine, context.writeLine);
    for (const int tenant : {0, 1}) {
        auto options = keyedrecords::firstRecordsBy(
            state.gWorkDb, mmc, kPortNo, dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
        if (!options)
            return options.error();
        QList<ListedPort> ports = listedPorts(state, context.info, mmc, tenant);
        std::stable_sort(ports.begin(), ports.end(),
                         [](const ListedPort& a, const ListedPort& b) { return a.port < b.port; });
        const QString heading = tenantrecords::heading(state, tenant);
        if (ports.isEmpty()) {
            context.writeLine(heading + GetLangText(state, kStationListsNoDataText));
            continue;
        }
        context.writeLine(heading);
        for (const ListedPort& port : std::as_const(ports)) {
            const auto found = options->constFind(port.port);
            lines.add(
                portsheet::entryStart(port.station.trimmed()) +
                printlines::fillLeft(
                    optionWord(state, context.items,
                               found != options->cend() ? found->value(kOptionField) : QVariant(),
                               kListedUnsetWord),
                    kListWidth));
        }
        lines.finish();
        lines.restartCount();
    }
    context.printItemCount = lines.count();
    return {};
}

Result<void> previewStationValues(PreviewContext& context, int)
{
    portsheet::previewValueColumn(context, kListPreview);
    return {};
}

Result<void> displayStationList(SheetContext& context, int mmc, int tenant, int)
{
    if (mmc != kNumbersMmc && !context.items)
        return storedvalue::noLookups(mmc);
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    const AppState& state = context.state;
    portsheet::displayPortRows(
        context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
            if (mmc == kNumbersMmc) {
                const QVariant stored = recordField(record, 1);
                grid.setShownValue(
                    row, kValueCol,
                    storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt()),
                    storedvalue::shownFrom(record, 1));
                return;
            }
            const int last = grid.Cols() - 1;
            for (int col = grid.FixedCols(); col < last; ++col) {
                const auto port = storedvalue::storedPort(recordField(record, col - 1));
                grid.setShownValue(row, col, port ? plan->number(*port, tenant) : QString(),
                                   storedvalue::shownFrom(record, col - 1));
            }
            grid.setShownValue(row, last,
                               optionWord(state, *context.items, recordField(record, last - 1), 0),
                               storedvalue::shownFrom(record, last - 1));
        });
    return {};
}

Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int)
{
    if (mmc != kNumbersMmc && !context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const Grid& grid = context.form.grdForm;
    // A cell left as shown keeps its stored value; a port without a record
    // whose cells are all left as shown gets none.
    return portsheet::savePortRows(
        context, mmc,
        [&](const portsheet::TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& rowValues) -> Result<void> {
            storedvalue::RowValues values(grid, row);
            if (mmc == kNumbersMmc) {
                auto read = fields.add(values, 1, kValueCol, [&]() -> Result<int> {
                    const QString cell = grid.TextMatrix(row, kValueCol);
                    if (storedvalue::isBlank(cell))
                        return EmptyByte;
                    const auto typed =
                        storedvalue::startingNumberIn(cell, 0, kStationListsHighestNumber);
                    if (!typed)
                        return saverefusal::refused(
                            context.state, portsheet::siteOf(context, mmc, row, kValueCol),
                            saverefusal::Reason::OutOfRange, 0, kStationListsHighestNumber);
                    return *typed;
                });
                if (!read)
                    return read;
            } else {
                const int last = grid.Cols() - 1;
                // References are stations of the sheet's tenant.
                for (int col = grid.FixedCols(); col < last; ++col) {
                    auto read = fields.add(values, col - 1, col, [&] {
                        return saverefusal::stationReference(
                            context.state, *plan, portsheet::siteOf(context, mmc, row, col), tenant,
                            storedvalue::storedPort(recordField(record, col - 1)), QString(),
                            EmptyWord);
                    });
                    if (!read)
                        return read;
                }
                auto read = fields.add(values, last - 1, last,
                                       [&] { return optionCode(context, mmc, row, last); });
                if (!read)
                    return read;
            }
            portsheet::putRow(record, values, rowValues);
            return {};
        });
}

// Each station the sheet lists, one without a record with the values its
// sheet shows for it.
Result<void> printStationList(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    using portsheet::PrintedPort;
    const QList<int> shown = portsheet::lineTypePorts(context, mmc);
    if (mmc == kNumbersMmc)
        return portsheet::printShownValueEntries(context, shown, kNumbersPrint.width,
                                                 kNumbersPrint.perLine,
                                                 [](const PlanIndex&, const PrintedPort& row) {
                                                     const QVariant stored = row.value(1);
                                                     return storedvalue::isEmptyByte(stored)
                                                                ? QString()
                                                                : QString::number(stored.toInt());
                                                 });
    if (mmc != kReferencesMmc)
        return portsheet::printShownValueEntries(
            context, shown, kOptionPrint.width, kOptionPrint.perLine,
            [&](const PlanIndex&, const PrintedPort& row) {
                return optionWord(state, context.items, row.value(1), 0);
            });
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    return portsheet::forEachShownPort(
        context, shown, [&](const QString& number, const PlanIndex& plan, const PrintedPort& row) {
            QString line = portsheet::entryStart(number);
            for (int field = 1; field <= 2; ++field)
                line += printlines::fillLeft(caption(field + 1) + QStringLiteral(": ") +
                                                 portsheet::tenant1Number(plan, row.value(field)),
                                             kReferenceWidth);
            context.writeLine(line + caption(4) + QStringLiteral(": ") +
                              optionWord(state, context.items, row.value(3), 0));
        });
}

Result<void> previewStationList(PreviewContext& context, int mmc)
{
    if (mmc == kReferencesMmc)
        portsheet::previewHeadedLines(context, 0, kReferencePreviewWidth,
                                      portsheet::HeadedColumns::All);
    else
        portsheet::previewValueColumn(context, kOptionPreview);
    return {};
}

} // namespace mmc740
