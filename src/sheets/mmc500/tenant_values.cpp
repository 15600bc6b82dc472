// The tenant values 508: one data row of two numbers per tenant, column 0
// field 2 (a word, 32767 no value) and column 1 field 1 (a byte, 255 no
// value), both 100 when they have none. The tenant is field 0 of the
// record, read by position; the save rewrites the tenant's record and
// keeps its other fields.

#include <QMap>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

constexpr int kTenantValuesSheet = 508;
constexpr int kTenantValuesDataRow = 1;
constexpr int kByteField = 1;
constexpr int kWordField = 2;
constexpr int kWordCol = 0;
constexpr int kByteCol = 1;
constexpr int kNoValue = 100;
constexpr int kTenantValuesTenantCaption = 300;

QString wordText(const QVariant& value)
{
    return QString::number(storedvalue::isEmptyWord(value) ? kNoValue : value.toInt());
}

QString byteText(const QVariant& value)
{
    return QString::number(storedvalue::isEmptyByte(value) ? kNoValue : value.toInt());
}

// The number to store for a cell: 100 for a blank cell, else a number the
// field holds besides its no-value mark.
Result<int> valueOf(SheetContext& context, int col, int highest)
{
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(kTenantValuesDataRow, col);
    if (storedvalue::isBlank(cell))
        return kNoValue;
    if (const auto value = storedvalue::startingNumberIn(cell, 0, highest))
        return *value;
    return saverefusal::refused(context.state,
                                {kTenantValuesSheet, grid, kTenantValuesDataRow, col},
                                saverefusal::Reason::OutOfRange, 0, highest);
}

} // namespace

Result<void> displayTenantValues(SheetContext& context, int, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows 100 and 100.
    auto record = tenantrecords::read(context.state.gWorkDb, kTenantValuesSheet, tenant);
    const bool stored = record && record->exists();
    if (grid.Rows() <= kTenantValuesDataRow || grid.Cols() <= kByteCol)
        return {};
    grid.setShownValue(kTenantValuesDataRow, kWordCol,
                       stored ? wordText(record->value(kWordField)) : QString::number(kNoValue),
                       stored ? record->value(kWordField) : storedvalue::noRecord());
    grid.setShownValue(kTenantValuesDataRow, kByteCol,
                       stored ? byteText(record->value(kByteField)) : QString::number(kNoValue),
                       stored ? record->value(kByteField) : storedvalue::noRecord());
    if (!record)
        return record.error();
    return {};
}

Result<void> saveTenantValues(SheetContext& context, int, int tenant, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto record = tenantrecords::read(work, kTenantValuesSheet, tenant);
    if (!record)
        return record.error();
    ChangedFields fields(context.form.grdForm);
    auto byteValue = fields.add(kByteField, kTenantValuesDataRow, kByteCol,
                                [&]() { return valueOf(context, kByteCol, EmptyByte - 1); });
    if (!byteValue)
        return byteValue;
    auto wordValue = fields.add(kWordField, kTenantValuesDataRow, kWordCol,
                                [&]() { return valueOf(context, kWordCol, EmptyWord - 1); });
    if (!wordValue)
        return wordValue;
    if (!fields.anyEdited())
        return {};
    return tenantrecords::write(work, kTenantValuesSheet, *record, tenant, fields.changed());
}

// Per tenant: "(TENANT1) " and both values under their column captions.
Result<void> printTenantValues(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        const QString heading = u'(' +
                                caption(state, context.captions, kTenantValuesTenantCaption) +
                                QString::number(tenant + 1) + QStringLiteral(") ");
        // A tenant without a record prints 100 and 100, as the sheet shows it.
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        context.writeLine(heading +
                          printlines::fillLeft(caption(state, context.captions, 0) +
                                                   QStringLiteral(" : ") +
                                                   wordText(record.value(kWordField)),
                                               25) +
                          caption(state, context.captions, 1) + QStringLiteral(" : ") +
                          byteText(record.value(kByteField)));
    }
    return {};
}

} // namespace mmc500
