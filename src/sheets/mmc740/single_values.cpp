// The one-cell sheets: 740 a choice kept as the presence of a record
// holding 1, 745 one station kept as its port and shown as its tenant-1
// number. Both show their value at (1, 0) under a caption row.

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kSingleValuesValueRow = 1;
constexpr int kSingleValuesValueCol = 0;
constexpr int kChosen = 1; // the word and the stored flag of the choice
constexpr int kStationTenant = 0;
constexpr int kSingleValuesNoneText = 10000;
const QString kSingleValuesValueField = QStringLiteral("field_00");

// The stored record of a station sheet and the plan its number comes from.
struct StoredStation
{
    singlerecord::Record record;
    PlanIndex plan;

    static Result<StoredStation> read(dao::Database& work, int mmc)
    {
        auto record = singlerecord::read(work, mmc);
        if (!record)
            return record.error();
        auto plan = PlanIndex::read(work);
        if (!plan)
            return plan.error();
        return StoredStation{*record, *plan};
    }
};

} // namespace

Result<void> displayChoice(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    if (!record)
        return record.error();
    // An empty table shows the other word, so that it can be set again.
    const int shown = record->value(0).toInt() == kChosen ? kChosen : 0;
    context.form.grdForm.setShownValue(kSingleValuesValueRow, kSingleValuesValueCol,
                                       GetItemTextById(context.state, *context.items, shown),
                                       record->exists() ? record->value(0)
                                                        : storedvalue::noRecord());
    return {};
}

Result<void> saveChoice(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const Grid& grid = context.form.grdForm;
    // The choice left as shown keeps the table as it is, whatever it holds.
    if (grid.storedValue(kSingleValuesValueRow, kSingleValuesValueCol))
        return {};
    const std::optional<int> id =
        storedvalue::itemIdOf(context.state, *context.items,
                              grid.TextMatrix(kSingleValuesValueRow, kSingleValuesValueCol));
    if (!id)
        return saverefusal::refused(context.state,
                                    {mmc, grid, kSingleValuesValueRow, kSingleValuesValueCol},
                                    saverefusal::Reason::NotAWord);
    // The record shown stands for the choice: chosen, it holds the flag (a
    // new one when the table has none); the other word takes it away. Any
    // later record stays as it is.
    const QString table = QString::number(mmc);
    if (*id == kChosen)
        return tablewrites::writeFirstRecord(context.state.gWorkDb, table, dao::Criteria(),
                                             {{kSingleValuesValueField, kChosen}});
    return tablewrites::deleteFirstRecord(context.state.gWorkDb, table, dao::Criteria());
}

Result<void> displayStation(SheetContext& context, int mmc, int, int)
{
    auto stored = StoredStation::read(context.state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    const PlanIndex& plan = stored->plan;
    const std::optional<int> port = storedvalue::storedPort(stored->record.value(0));
    context.form.grdForm.setShownValue(kSingleValuesValueRow, kSingleValuesValueCol,
                                       port ? plan.number(*port, kStationTenant) : QString(),
                                       stored->record.exists() ? stored->record.value(0)
                                                               : storedvalue::noRecord());
    return {};
}

Result<void> saveStation(SheetContext& context, int mmc, int, int)
{
    auto stored = StoredStation::read(context.state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    const PlanIndex& plan = stored->plan;
    // The station left as shown keeps the table as it is.
    if (context.form.grdForm.storedValue(kSingleValuesValueRow, kSingleValuesValueCol))
        return {};
    // The station is one of tenant 1 whatever the sheet's selectors show.
    auto port = saverefusal::stationReference(
        context.state, plan,
        {mmc, context.form.grdForm, kSingleValuesValueRow, kSingleValuesValueCol}, kStationTenant,
        storedvalue::storedPort(stored->record.value(0)), QString(), EmptyWord);
    if (!port)
        return port.error();
    return singlerecord::write(context.state.gWorkDb, mmc, stored->record, {{0, *port}});
}

Result<void> printStation(PrintFileContext& context, int)
{
    const singlerecord::Record record = singlerecord::first(context.table);
    QString line = GetItemTextById(context.state, context.captions, 0) + QStringLiteral(" : ");
    const std::optional<int> port = storedvalue::storedPort(record.value(0));
    if (!port) {
        line += GetLangText(context.state, kSingleValuesNoneText);
    } else {
        auto plan = PlanIndex::read(context.state.gWorkDb);
        if (!plan)
            return plan.error();
        line += plan->number(*port, kStationTenant);
    }
    // The print frame's closing line ends follow the line.
    context.writeText(line);
    return {};
}

Result<void> previewSingleValue(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::cell(grid, 0, kSingleValuesValueCol) +
                             QStringLiteral(" : ") +
                             gridprint::cell(grid, kSingleValuesValueRow, kSingleValuesValueCol));
    return {};
}

} // namespace mmc740
