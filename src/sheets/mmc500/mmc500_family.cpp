#include "sheets/mmc500/mmc500_family.h"

#include "platform/dao/criteria.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

constexpr int kTenantText = 8000;

} // namespace

dao::Recordset previewCaptions(PreviewContext& context, int mmc)
{
    return context.info.rows(QStringLiteral("mmc_text"),
                             dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
}

QString caption(const AppState& state, dao::Recordset& captions, int id)
{
    return GetItemTextById(state, captions, id);
}

QString tenantHeading(const AppState& state, int tenant)
{
    return QStringLiteral("( ") + GetLangText(state, kTenantText) + QString::number(tenant + 1) +
           QStringLiteral(" ) ");
}

bool smallKind(const AppState& state)
{
    return state.gSystemKind == 17 || state.gSystemKind == 18;
}

} // namespace mmc500

using namespace mmc500;

void registerMmc500Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets500;
    sheets500.add(
        {500}, {displayTenantOptions, saveTenantOptions, printTenantOptions, previewTenantOptions});
    sheets500.add({501},
                  {displaySystemTimers, saveSystemTimers, printSystemTimers, previewSystemTimers});
    sheets500.add({502, 503},
                  {displayPortValues, savePortValues, printPortValues, previewPortValues});
    sheets500.add({504}, {displayDialling, saveDialling, printDialling, previewTwoValues});
    sheets500.add({505}, {displayDateTime, saveDateTime, printDateTime, previewDateTime});
    sheets500.add({508},
                  {displayTenantValues, saveTenantValues, printTenantValues, previewTwoValues});
    sheets500.registerWith(registry, SheetFamilyId::Mmc500);

    FamilyTable sheets510;
    sheets510.add(
        {511}, {displaySystemSetting, saveSystemSetting, printSystemSetting, previewSystemSetting});
    sheets510.registerWith(registry, SheetFamilyId::Mmc510);
}
