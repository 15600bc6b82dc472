#pragma once

// The sheets of 500 to 599, one file per sheet or per group of sheets of
// one shape, holding their display, save, print to file and preview side by
// side; mmc500_family.cpp is the table from MMC number to them.

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/dao/field.h"

#include "platform/dao/recordset.h"
#include "platform/result.h"

struct AppState;
namespace dao {
class Database;
}
struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc500 {

// 500 tenant options, field k in row k (tenant_options.cpp)
Result<void> displayTenantOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantOptions(PrintFileContext& context, int mmc);
Result<void> previewTenantOptions(PreviewContext& context, int mmc);

// 501 system timers per tenant (system_timers.cpp)
Result<void> displaySystemTimers(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSystemTimers(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSystemTimers(PrintFileContext& context, int mmc);
Result<void> previewSystemTimers(PreviewContext& context, int mmc);

// 502 and 503 per-port values (port_values.cpp)
Result<void> displayPortValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortValues(PrintFileContext& context, int mmc);
Result<void> previewPortValues(PreviewContext& context, int mmc);

// 506 tone and 510 ring cadences (cadences.cpp)
Result<void> displayCadences(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCadences(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCadences(PrintFileContext& context, int mmc);
Result<void> previewCadences(PreviewContext& context, int mmc);

// 507 week table (week_table.cpp)
Result<void> displayWeekTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveWeekTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> printWeekTable(PrintFileContext& context, int mmc);
Result<void> previewWeekTable(PreviewContext& context, int mmc);

// 508 tenant values (tenant_values.cpp)
Result<void> displayTenantValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantValues(PrintFileContext& context, int mmc);

// 504 dialling, and the preview of one data row under two captions that
// 504 and 508 share (dialling.cpp)
Result<void> displayDialling(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDialling(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDialling(PrintFileContext& context, int mmc);
Result<void> previewTwoValues(PreviewContext& context, int mmc);

// 505 date and time (date_time.cpp)
Result<void> displayDateTime(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDateTime(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDateTime(PrintFileContext& context, int mmc);
Result<void> previewDateTime(PreviewContext& context, int mmc);

// 511 system setting (system_setting.cpp)
Result<void> displaySystemSetting(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSystemSetting(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSystemSetting(PrintFileContext& context, int mmc);
Result<void> previewSystemSetting(PreviewContext& context, int mmc);

// 512 pair list and 513 pair times per tenant (pair_lists.cpp)
Result<void> displayPairList(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePairList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPairList(PrintFileContext& context, int mmc);
Result<void> previewPairList(PreviewContext& context, int mmc);
Result<void> displayPairTimes(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePairTimes(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPairTimes(PrintFileContext& context, int mmc);
Result<void> previewPairTimes(PreviewContext& context, int mmc);

// 514 tone ports (tone_ports.cpp)
Result<void> displayTonePorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTonePorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTonePorts(PrintFileContext& context, int mmc);
Result<void> previewTonePorts(PreviewContext& context, int mmc);

// 515 dated periods (dated_periods.cpp)
Result<void> displayDatedPeriods(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDatedPeriods(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDatedPeriods(PrintFileContext& context, int mmc);
Result<void> previewDatedPeriods(PreviewContext& context, int mmc);

// What the cases share (mmc500_family.cpp).

// The captions of an MMC (its mmc_text rows), for a preview.
dao::Recordset previewCaptions(PreviewContext& context, int mmc);
// Caption `id` among the caption rows.
QString caption(const AppState& state, dao::Recordset& captions, int id);
// The heading of a tenant's block in the print: "( TENANT1 ) ".
QString tenantHeading(const AppState& state, int tenant);
// Whether the system is one of kinds 17 and 18.
bool smallKind(const AppState& state);

// The first record of each key (the value of field `keyField`), its fields
// by position, among the records of tenant `tenant` (its tenant column), or
// among all records for a tenant below 0.
using FirstRecords = QHash<int, QVariantList>;
FirstRecords firstRecords(dao::Recordset& table, int keyField, int tenant = -1);
// The same read from table `mmc` of the working database.
Result<FirstRecords> readFirstRecords(dao::Database& work, int mmc, int keyField, int tenant = -1);

// The fields of table `mmc` for a save that writes fields up to `lastField`:
// an error when the table has fewer.
Result<QList<dao::FieldDef>> fieldsToWrite(dao::Database& work, int mmc, int lastField);

// The tenants a per-tenant print writes, by index.
constexpr int kTenants = 2;
// The language text of a tenant without data.
constexpr int kNoDataText = 2247;

} // namespace mmc500
