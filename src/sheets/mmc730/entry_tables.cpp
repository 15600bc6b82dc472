// The entry tables of a tenant (732), one table at a time by the group
// selector: a code of four bytes, a target kind word and a target (a
// station number, a P number or the mark B, C or D) per row. The save
// closes the table up (rows without a code drop out; entries past the rows
// stay as stored) and an empty table keeps one record without a code; the
// print writes every table of both
// tenants under its heading, as the sheet shows it.

#include <QMap>
#include <QPair>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc730/list_targets.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

const QString kEntryTablesTableNo = QStringLiteral("table_no");
const QString kEntryTablesEntryNo = QStringLiteral("entry_no");
constexpr int kEntryTablesTenantField = 0;
constexpr int kEntryTablesTableField = 1;
constexpr int kEntryTablesEntryField = 2;
constexpr int kCodeField = 3;
constexpr int kKindField = 4;
constexpr int kTargetField = 5;
constexpr int kCodeCol = 1;
constexpr int kKindCol = 2;
constexpr int kTargetCol = 3;
constexpr int kCodeBytes = 4;
constexpr int kTables = 12;
constexpr int kEntryTablesPrintedTenants = 2;
constexpr int kCodeLabel = 1;
constexpr int kKindLabel = 2;
constexpr int kTargetLabel = 3;
constexpr int kTableLabel = 301;
constexpr int kTenantText = 8000;
constexpr int kEntryTablesKeyWidth = 3;
constexpr int kCodeWidth = 25;

// The kind word a row shows; blank for none.
QString kindWord(storedvalue::ItemWords& words, const QVariant& kind)
{
    return storedvalue::isEmptyByte(kind) ? QString() : words.text(kind.toInt());
}

dao::Criteria tableOf(int tenant, int table)
{
    return dao::Criteria().eq(tenantrecords::kTenantNo, tenant).eq(kEntryTablesTableNo, table);
}

} // namespace

Result<void> displayEntryTable(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row - grid.FixedRows() + 1));
    auto entries = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kEntryTablesEntryNo,
                                                tableOf(tenant, group));
    if (!entries)
        return entries.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const auto found = entries->constFind(row - grid.FixedRows());
        if (found == entries->cend()) {
            for (const int col : {kCodeCol, kKindCol, kTargetCol})
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
            continue;
        }
        const QVariant kind = found->value(kKindField);
        grid.setShownValue(row, kCodeCol, storedvalue::trimmedText(found->value(kCodeField)),
                           found->value(kCodeField));
        grid.setShownValue(row, kKindCol, kindWord(words, kind), kind);
        grid.setShownValue(
            row, kTargetCol,
            shownTarget(state, *plan, tenant, kind, found->value(kTargetField), Marks::Shown),
            found->value(kTargetField));
    }
    return {};
}

Result<void> saveEntryTable(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    auto entries = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kEntryTablesEntryNo,
                                                tableOf(tenant, group));
    if (!entries)
        return entries.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& items = storedvalue::itemsOf(context);
    // Entries left as shown: the table stays as stored, entries without a
    // code included.
    if (keptcells::allKept(grid, {kCodeCol, kKindCol, kTargetCol}))
        return {};

    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString code = grid.TextMatrix(row, kCodeCol);
        if (storedvalue::isBlank(code))
            continue;
        // A cell left as shown keeps its stored value.
        const auto keptKind = keptcells::keptValue(grid, row, kKindCol);
        QVariant kind = 0;
        if (keptKind) {
            kind = *keptKind;
        } else if (const QString word = grid.TextMatrix(row, kKindCol);
                   !storedvalue::isBlank(word)) {
            const std::optional<int> id = storedvalue::itemIdOf(state, items, word);
            if (!id)
                return saverefusal::refused(state, {mmc, grid, row, kKindCol},
                                            saverefusal::Reason::NotAWord);
            kind = *id;
        }
        // The record the row showed: its stored target stays while the cell
        // still shows it.
        const keyedrecords::Values shown = entries->value(row - grid.FixedRows());
        // A target means a port or a group by its kind: it is kept as is
        // with the kind it was shown under, and no target stays none under
        // any kind. Under another kind the target the cell still shows is
        // read anew (a station's port as a group from the base); one the
        // new kind cannot read, left untouched, keeps its stored number:
        // the kind word alone is what was changed.
        QVariant target;
        const auto kept = keptcells::keptValue(grid, row, kTargetCol);
        if (kept && (keptKind || storedvalue::isEmptyWord(*kept))) {
            target = *kept;
        } else {
            const int kindCode = storedvalue::isEmptyByte(kind) ? 0 : kind.toInt();
            auto typed =
                storedTarget(state, *plan, {mmc, grid, row, kTargetCol}, tenant, kindCode,
                             shown.value(kKindField), shown.value(kTargetField), Marks::Shown);
            if (typed)
                target = *typed;
            else if (kept)
                target = *kept;
            else
                return typed.error();
        }
        records.append(
            {{kEntryTablesTenantField, tenant},
             {kEntryTablesTableField, group},
             {kEntryTablesEntryField, int(records.size())},
             {kCodeField, keptcells::keptValue(grid, row, kCodeCol)
                              .value_or(storedvalue::textForField(state, code, kCodeBytes))},
             {kKindField, kind},
             {kTargetField, target}});
    }
    // A table keeps at least one record.
    if (records.isEmpty())
        records.append({{kEntryTablesTenantField, tenant},
                        {kEntryTablesTableField, group},
                        {kEntryTablesEntryField, 0},
                        {kCodeField, QVariant()},
                        {kKindField, 0},
                        {kTargetField, EmptyWord}});
    return keyedrecords::closeUpRecords(state.gWorkDb, mmc, tableOf(tenant, group),
                                        {kEntryTablesEntryField, grid.Rows() - grid.FixedRows()},
                                        records);
}

Result<void> printEntryTables(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    // The first record of each entry of each tenant and table, as the
    // sheet shows them, in entry order.
    auto table = context.state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    QMap<QPair<int, int>, QMap<int, keyedrecords::Values>> tables;
    for (; !table->isEOF(); table->moveNext()) {
        const QVariant tenant = table->value(tenantrecords::kTenantNo);
        const QVariant number = table->value(kEntryTablesTableNo);
        const QVariant entry = table->value(kEntryTablesEntryNo);
        // An entry of no number is none the sheet shows.
        if (tenant.isNull() || number.isNull() || storedvalue::isEmptyByte(entry) ||
            storedvalue::isEmptyWord(entry))
            continue;
        QMap<int, keyedrecords::Values>& entries = tables[{tenant.toInt(), number.toInt()}];
        if (entries.contains(entry.toInt()))
            continue;
        keyedrecords::Values values;
        for (int field = 0; field < table->fieldCount(); ++field)
            values.append(table->value(field));
        entries.insert(entry.toInt(), values);
    }

    const QString codeLabel = GetItemTextById(state, context.captions, kCodeLabel);
    const QString kindLabel = GetItemTextById(state, context.captions, kKindLabel);
    const QString targetLabel = GetItemTextById(state, context.captions, kTargetLabel);
    const QString tableLabel = GetItemTextById(state, context.captions, kTableLabel);
    storedvalue::ItemWords words(state, context.items);
    for (int tenant = 0; tenant < kEntryTablesPrintedTenants; ++tenant) {
        for (int number = 0; number < kTables; ++number) {
            const QString heading = u'(' + GetLangText(state, kTenantText) +
                                    QString::number(tenant + 1) + QStringLiteral("   ") +
                                    tableLabel + QStringLiteral(" : ") +
                                    clocktexts::twoDigits(number + 1) + QStringLiteral(" ) ");
            // A table without records shows its empty rows: its heading
            // stands alone.
            context.writeLine(heading);
            const QMap<int, keyedrecords::Values> records = tables.value({tenant, number});
            for (auto record = records.cbegin(); record != records.cend(); ++record) {
                context.writeLine(
                    u'(' +
                    printlines::fillRight(QString::number(record.key() + 1), kEntryTablesKeyWidth) +
                    QStringLiteral(") ") +
                    printlines::fillLeft(codeLabel + QStringLiteral(" : ") +
                                             storedvalue::trimmedText(record->value(kCodeField)),
                                         kCodeWidth) +
                    printlines::fillLeft(kindLabel + QStringLiteral(" : ") +
                                             kindWord(words, record->value(kKindField)),
                                         kCodeWidth) +
                    targetLabel + QStringLiteral(" : ") +
                    shownTarget(state, *plan, tenant, record->value(kKindField),
                                record->value(kTargetField), Marks::Shown));
            }
        }
    }
    return {};
}

} // namespace mmc730
