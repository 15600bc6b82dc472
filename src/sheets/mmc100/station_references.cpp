// The station reference sheets: 102 (call forward, kinds 1 to 29), 1021
// (its external forwards on kinds 30 to 37) and 1022. One row per station
// of the tenant; destinations are other ports, shown as their station
// numbers in the same tenant, beside digit texts and one option word.

#include "sheets/mmc100/station_references.h"

#include <optional>

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "sheets/mmc100/station_records.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc100 {

namespace references {

QString stationOf(const PlanIndex& plan, const QVariant& stored, int tenant)
{
    return storedvalue::isEmptyWord(stored) ? QString() : plan.number(stored.toInt(), tenant);
}

} // namespace references

namespace {

using namespace references;

// 102: the pairs after the first exist on the larger variants of each
// family only; field 4 (column 6) is not used any more. On country 0 field 5
// (column 7) is the DND forward.
constexpr int kFirstExtraPairCol = 10;
constexpr int kLastExtraPairCol = 15;
constexpr int kUnusedCol = 6;
constexpr int kDndCol = 7;
constexpr int kDndCaptionText = 8112;
constexpr int kDndItem = 5;
// 1022's fourth destination (column 6) is country 1's own.
constexpr int kNightCountry = 1;

bool hasAllPairs(int systemKind)
{
    switch (systemKind) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 14:
    case 16:
    case 31:
    case 33:
    case 35:
    case 37:
        return true;
    default:
        return false;
    }
}

// What a digits cell shows: blanks show nothing; 1021 trims, 102 and 1022
// show the text as stored.
QString digitsText(int mmc, const QVariant& stored)
{
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (storedvalue::isBlank(text))
        return QString();
    return mmc == 1021 ? text.trimmed() : text;
}

// Hidden columns are still filled and saved; only their width is 0.
void hideAndCaption(SheetContext& context, int mmc, dao::Recordset& items)
{
    const AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    if (mmc == 102) {
        if (!hasAllPairs(state.gSystemKind))
            for (int col = kFirstExtraPairCol; col <= kLastExtraPairCol; ++col)
                grid.setColWidth(col, 0);
        if (state.gCountryCode == 0) {
            grid.setTextMatrix(0, kDndCol, GetLangText(state, kDndCaptionText));
            if (grid.FixedRows() > 1)
                grid.setTextMatrix(1, kDndCol, GetItemTextById(state, items, kDndItem));
        }
        grid.setColWidth(kUnusedCol, 0);
    } else if (mmc == 1022 && state.gCountryCode != kNightCountry) {
        grid.setColWidth(kUnusedCol, 0);
    }
}

// The port a destination cell stores (32767 for none).
Result<int> destinationOf(const AppState& state, const PlanIndex& plan,
                          const saverefusal::Site& site, int tenant, const QVariant& stored)
{
    const std::optional<int> storedPort =
        storedvalue::isEmptyWord(stored) ? std::nullopt : std::optional<int>(stored.toInt());
    return saverefusal::stationReference(state, plan, site, tenant, storedPort, QString(),
                                         EmptyWord);
}

// The option code of a row: 0 for a blank cell, else the id of its word.
Result<int> optionOf(const AppState& state, dao::Recordset& items, const saverefusal::Site& site)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    if (storedvalue::isBlank(cell))
        return 0;
    if (const std::optional<int> id = storedvalue::itemIdOf(state, items, cell))
        return *id;
    return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
}

} // namespace

Result<void> displayReferences(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    // A table or plan that cannot be read leaves its cells empty.
    const Result<StationRecords> records = StationRecords::read(state.gWorkDb, mmc);
    const Result<PlanIndex> plan = PlanIndex::read(state.gWorkDb);
    const StationRecords noRecords;
    const PlanIndex noPlan;
    const StationRecords& stored = records ? *records : noRecords;
    const PlanIndex& numbers = plan ? *plan : noPlan;

    SetPortRowsOfLineType(context, mmc, tenant);
    dao::Recordset noItems;
    dao::Recordset& items = context.items ? *context.items : noItems;
    const QString noOption = GetItemTextById(state, items, 0);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const QVariantList* record = port ? stored.of(*port) : nullptr;
        grid.setTextMatrix(
            row, kOptionCol,
            storedvalue::optionWord(state, items, fieldOf(record, optionField(mmc)), 0, noOption));
        for (int field = kFirstField; field <= lastField(mmc); ++field) {
            const QVariant value = fieldOf(record, field);
            grid.setTextMatrix(row, columnOf(field),
                               isDigitsField(mmc, field) ? digitsText(mmc, value)
                                                         : stationOf(numbers, value, tenant));
        }
    }
    hideAndCaption(context, mmc, items);
    if (!records)
        return records.error();
    if (!plan)
        return plan.error();
    return {};
}

Result<void> saveReferences(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Result<StationRecords> records = StationRecords::read(work, mmc);
    if (!records)
        return records.error();
    const Result<PlanIndex> plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const QString table = QString::number(mmc);
    QStringList fieldNames; // by position
    for (int field = kPortField; field <= optionField(mmc); ++field)
        fieldNames << columnAt(work, table, field);

    dao::Recordset noItems;
    dao::Recordset& items = context.items ? *context.items : noItems;
    const Grid& grid = context.form.grdForm;
    // Every row first: a cell that cannot be stored writes nothing at all.
    QList<tablewrites::KeyedRecord> written;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        const QVariantList* record = records->of(*port);
        dao::FieldValues values;
        const Result<int> option = optionOf(state, items, {mmc, grid, row, kOptionCol});
        if (!option)
            return option.error();
        values.append({fieldNames.at(optionField(mmc)), *option});
        for (int field = kFirstField; field <= lastField(mmc); ++field) {
            const int col = columnOf(field);
            if (isDigitsField(mmc, field)) {
                values.append(
                    {fieldNames.at(field),
                     storedvalue::textForField(state, grid.TextMatrix(row, col), kDigitsBytes)});
                continue;
            }
            const Result<int> destination =
                destinationOf(state, *plan, {mmc, grid, row, col}, tenant, fieldOf(record, field));
            if (!destination)
                return destination.error();
            values.append({fieldNames.at(field), *destination});
        }
        written.append({*port, values, {}});
    }
    return tablewrites::updateOrAdd(work, table, kPortNo, written);
}

} // namespace mmc100
