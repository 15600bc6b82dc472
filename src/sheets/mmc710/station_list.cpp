// The station entry list of a tenant (718): per entry a port, shown and
// typed as its station number in the sheet's tenant, and a text. The save
// writes the entries whose cells were changed: an empty row stays without
// a record, and entries the sheet does not show stay as they are; the
// print shows each tenant's stations in its own numbers, as its sheet does.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_prints.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kStationListMmc = 718;
constexpr int kStationListStationCol = 1;
constexpr int kStationListTextCol = 2;
constexpr int kStationListPortField = 1;
constexpr int kStationListTextField = 2;
const QString kStationListPort = QStringLiteral("entry_port");
const QString kStationListText = QStringLiteral("entry_text");
constexpr int kStationListTextBytes = 12;
constexpr int kStationListNoNumberText = 10000;
constexpr int kStationListPrintLabelWidth = 3;
constexpr int kPrintStationWidth = 18;
constexpr int kStationListPrintTextWidth = 15;
constexpr int kPreviewStationWidth = 9;
constexpr int kStationListPreviewTextWidth = 12;
constexpr int kStationListPerLine = 2;
constexpr int kPreviewRestAfter = 2;

// The plan and the first record of each of a tenant's entries.
struct StoredList
{
    PlanIndex plan;
    QHash<int, keyedrecords::Values> entries;
};

Result<StoredList> readStored(AppState& state, int tenant)
{
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto entries =
        keyedrecords::firstRecordsBy(state.gWorkDb, kStationListMmc, kEntryNo,
                                     dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    if (!entries)
        return entries.error();
    return StoredList{std::move(*plan), std::move(*entries)};
}

} // namespace

Result<void> displayStationList(SheetContext& context, int, int tenant, int)
{
    auto stored = readStored(context.state, tenant);
    if (!stored)
        return stored.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const auto found = stored->entries.constFind(row - grid.FixedRows());
        if (found == stored->entries.cend()) {
            grid.setShownValue(row, kStationListStationCol, QString(), storedvalue::noRecord());
            grid.setShownValue(row, kStationListTextCol, QString(), storedvalue::noRecord());
            continue;
        }
        grid.setShownValue(row, kStationListStationCol,
                           stationOf(stored->plan, found->value(kStationListPortField), tenant),
                           found->value(kStationListPortField));
        grid.setShownValue(row, kStationListTextCol,
                           storedvalue::trimmedText(found->value(kStationListTextField)),
                           found->value(kStationListTextField));
    }
    return {};
}

Result<void> saveStationList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored, without records for empty rows.
    if (keptcells::allKept(grid, kStationListStationCol, kStationListTextCol))
        return {};
    auto stored = readStored(state, tenant);
    if (!stored)
        return stored.error();
    // Only the changed cells are written, so that entries the rows do not
    // reach, later records of an entry and the fields the sheet never
    // writes stay as they are.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        const auto found = stored->entries.constFind(entry);
        const bool hasRecord = found != stored->entries.cend();
        const std::optional<int> storedPort =
            hasRecord ? storedvalue::storedPort(found->value(kStationListPortField)) : std::nullopt;
        ChangedFields changed(grid);
        if (auto port = changed.add(kStationListPortField, row, kStationListStationCol,
                                    [&] {
                                        return saverefusal::stationReference(
                                            state, stored->plan,
                                            {kStationListMmc, grid, row, kStationListStationCol},
                                            tenant, storedPort, QString(), EmptyWord);
                                    });
            !port)
            return port;
        if (auto text = changed.add(kStationListTextField, row, kStationListTextCol,
                                    [&] {
                                        const QString cell =
                                            grid.TextMatrix(row, kStationListTextCol);
                                        return storedvalue::isBlank(cell)
                                                   ? QVariant()
                                                   : QVariant(storedvalue::textForField(
                                                         state, cell, kStationListTextBytes));
                                    });
            !text)
            return text;
        const auto values = writtenFields(
            changed, hasRecord,
            {{kStationListPortField, kStationListPort}, {kStationListTextField, kStationListText}},
            {{kStationListPortField, EmptyWord}, {kStationListTextField, QVariant()}});
        if (values)
            records.append({QVariantList{tenant, entry}, *values, {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(kStationListMmc),
                                    QStringList{tenantrecords::kTenantNo, kEntryNo}, records);
}

// Two entries a line: "(n  ) ", the station in the tenant's numbers (text
// 10000 for none) in 18, the text in 15. Every entry the sheet shows
// prints, one without a record blank.
Result<void> printStationList(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    const QString separator = QStringLiteral(" : ");
    const QString stationCaption =
        GetItemTextById(state, context.captions, kStationListStationCol) + separator;
    const QString textCaption =
        GetItemTextById(state, context.captions, kStationListTextCol) + separator;
    printlines::EntryLines lines(kStationListPerLine, context.writeLine);
    auto entry = [&](int key, const QString& station, const QString& text) {
        lines.add(u'(' + printlines::fillLeft(QString::number(key + 1), kStationListPrintLabelWidth) +
                  QStringLiteral(") ") +
                  printlines::fillLeft(stationCaption + station, kPrintStationWidth) +
                  // A text as wide as its place keeps blanks before the next entry.
                  printlines::fillLeft(textCaption + text + QStringLiteral("  "),
                                       kStationListPrintTextWidth));
    };
    return tenantprints::printTenants(
        context, kStationListMmc,
        {kEntryNo, EmptyWord, false, false,
         layoutrows::dataRows(state, context.info, kStationListMmc),
         [&](int key, int) { entry(key, QString(), QString()); }},
        [&](const dao::Recordset& record, int tenant) {
            QString station = stationOf(*plan, record.value(kStationListPortField), tenant);
            if (station.isEmpty())
                station = GetLangText(state, kStationListNoNumberText);
            entry(record.value(kEntryNo).toInt(), station,
                  storedvalue::trimmedText(record.value(kStationListTextField)));
        },
        [&] {
            lines.finish();
            lines.restartCount();
        });
}

// Two shown entries a line, blank ones too: the label, then "<header>: "
// and the station in 9, "<header>: " and the text in 12.
Result<void> previewStationList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    printlines::EntryLines lines(
        kStationListPerLine, [&](const QString& line) { context.doc.addParagraph(line); },
        QString(), printlines::EndRule::longerThan(kPreviewRestAfter));
    const QString stationCaption =
        gridprint::header(grid, kStationListStationCol) + QStringLiteral(": ");
    const QString textCaption = gridprint::header(grid, kStationListTextCol) + QStringLiteral(": ");
    for (const int row : gridprint::shownRows(grid))
        lines.add(previewLabel(grid, row) + stationCaption +
                  printlines::fillLeft(gridprint::cell(grid, row, kStationListStationCol),
                                       kPreviewStationWidth) +
                  textCaption +
                  printlines::fillLeft(gridprint::cell(grid, row, kStationListTextCol),
                                       kStationListPreviewTextWidth));
    lines.finish();
    return {};
}

} // namespace mmc710
