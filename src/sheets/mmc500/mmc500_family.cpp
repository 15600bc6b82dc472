/*
 * Ties sheet numbers from 500 to 515 to their display, save, print and preview functions, and
 * supplies helpers those functions share. Registration fills one table per family id and hands it
 * to the registry after its last entry is added. The record helpers turn a table into a map from
 * key to field values, so a sheet can look up an entry by number without moving through the
 * recordset itself.
 */
#include "sheets/mmc500/mmc500_family.h"

#include <system_error>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/family_table.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

constexpr int kMmc500FamilyTenantText = 8000;

} // namespace

dao::Recordset previewCaptions(PreviewContext& context, int mmc)
{
    // Callers keep the result in a named variable, because caption() takes its recordset by
    // non-const reference.
    return context.info.rows(QStringLiteral("mmc_text"),
                             dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
}

QString caption(const AppState& state, dao::Recordset& captions, int id)
{
    return GetItemTextById(state, captions, id);
}

QString tenantHeading(const AppState& state, int tenant)
{
    // Tenants are counted from 0 in the code and from 1 in the heading.
    return QStringLiteral("( ") + GetLangText(state, kMmc500FamilyTenantText) +
           QString::number(tenant + 1) + QStringLiteral(" ) ");
}

bool smallKind(const AppState& state)
{
    // The pair list also drops its tenant group on these kinds, so a change here reaches that
    // sheet's display, save and print.
    return state.gSystemKind == 17 || state.gSystemKind == 18;
}

FirstRecords firstRecords(dao::Recordset& table, int keyField, int tenant)
{
    // A negative index switches the owner test in the loop off.
    const int tenantField =
        tenant < 0 ? -1 : table.fieldIndex(tenantrecords::tenantColumn(table.fields()));
    FirstRecords records;
    // Each call starts again from the first record, so a print can call this once per tenant on
    // the same recordset. The recordset is left at its end.
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        if (tenantField >= 0) {
            const QVariant owner = table.value(tenantField);
            // Null is tested first because toInt() turns it into 0, which would hand the record to
            // tenant 0.
            if (owner.isNull() || owner.toInt() != tenant)
                continue;
        }
        const QVariant key = table.value(keyField);
        // A null key would likewise become key 0. Of two records with key 3, the one met first
        // stays and the later one is passed over.
        if (key.isNull() || records.contains(key.toInt()))
            continue;
        // The list position equals the field number, so callers can index it with their field
        // constants.
        QVariantList values;
        for (int field = 0; field < table.fieldCount(); ++field)
            values << table.value(field);
        records.insert(key.toInt(), values);
    }
    return records;
}

Result<FirstRecords> readFirstRecords(dao::Database& work, int mmc, int keyField, int tenant)
{
    auto table = work.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    return firstRecords(*table, keyField, tenant);
}

Result<QList<dao::FieldDef>> fieldsToWrite(dao::Database& work, int mmc, int lastField)
{
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    // Fields count from 0, so a lastField of 3 needs at least four fields.
    if (fields->size() <= lastField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC %1: the table has no field %2").arg(mmc).arg(lastField)};
    return fields;
}

} // namespace mmc500

using namespace mmc500;

void registerMmc500Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets500;
    // The order is display, save, print, preview. The first two share a signature, as do the last
    // two, so a swapped pair would still compile.
    sheets500.add(
        {500}, {displayTenantOptions, saveTenantOptions, printTenantOptions, previewTenantOptions});
    sheets500.add({501},
                  {displaySystemTimers, saveSystemTimers, printSystemTimers, previewSystemTimers});
    sheets500.add({502, 503},
                  {displayPortValues, savePortValues, printPortValues, previewPortValues});
    sheets500.add({504}, {displayDialling, saveDialling, printDialling, previewTwoValues});
    sheets500.add({505}, {displayDateTime, saveDateTime, printDateTime, previewDateTime});
    sheets500.add({506}, {displayCadences, saveCadences, printCadences, previewCadences});
    sheets500.add({507}, {displayWeekTable, saveWeekTable, printWeekTable, previewWeekTable});
    // Sheet 508 borrows the preview of 504, which reads the same two cells.
    sheets500.add({508},
                  {displayTenantValues, saveTenantValues, printTenantValues, previewTwoValues});
    sheets500.registerWith(registry, SheetFamilyId::Mmc500);

    FamilyTable sheets510;
    sheets510.add(
        {511}, {displaySystemSetting, saveSystemSetting, printSystemSetting, previewSystemSetting});
    // The cadence functions also serve 506, but 510 belongs to the other family and so needs its
    // own entry here.
    sheets510.add({510}, {displayCadences, saveCadences, printCadences, previewCadences});
    sheets510.add({512}, {displayPairList, savePairList, printPairList, previewPairList});
    sheets510.add({513}, {displayPairTimes, savePairTimes, printPairTimes, previewPairTimes});
    sheets510.add({514}, {displayTonePorts, saveTonePorts, printTonePorts, previewTonePorts});
    sheets510.add({515},
                  {displayDatedPeriods, saveDatedPeriods, printDatedPeriods, previewDatedPeriods});
    sheets510.registerWith(registry, SheetFamilyId::Mmc510);
}
