#include "sheets/mmc720/mmc720_family.h"

#include "sheet/sheet_context.h"
#include "sheet/sheet_registry.h"
#include "sheets/mmc720/mmc720_cases.h"

namespace {

// SetSheetOfMmc_720: a number without a case shows its layout alone.
Result<void> displayOfMmc720(SheetContext& context, int& mmc, int& tenant, int& group)
{
    switch (mmc) {
    case 725:
    case 726:
    case 7261:
        return mmc720::displayTenantOptions(context, mmc, tenant, group);
    case 727:
        return mmc720::displayVersions(context, tenant, group);
    case 728:
    case 729:
        return mmc720::displayEntryList(context, mmc, tenant, group);
    case 722:
    case 723:
        return mmc720::displayKeys(context, mmc, group);
    case 724:
        return mmc720::displayNumberingPlan(context, group);
    default:
        return {};
    }
}

// SaveSheetOfMmc_720: a number without a case writes nothing.
Result<void> saveOfMmc720(SheetContext& context, int& mmc, int& tenant, int& group)
{
    switch (mmc) {
    case 725:
    case 726:
    case 7261:
        return mmc720::saveTenantOptions(context, mmc, tenant, group);
    case 728:
    case 729:
        return mmc720::saveEntryList(context, mmc, tenant, group);
    case 722:
    case 723:
        return mmc720::saveKeys(context, mmc, group);
    case 724:
        return mmc720::saveNumberingPlan(context);
    default:
        return {};
    }
}

// PrintFileOfMmc_720
Result<void> printFileOfMmc720(PrintFileContext& context, int mmc)
{
    switch (mmc) {
    case 725:
    case 726:
    case 7261:
        return mmc720::printTenantOptions(context, mmc);
    case 727:
        return mmc720::printVersions(context);
    case 728:
    case 729:
        return mmc720::printEntryList(context, mmc);
    case 722:
    case 723:
        return mmc720::printKeys(context, mmc);
    case 724:
        return mmc720::printNumberingPlan(context);
    default:
        return {};
    }
}

// PrintDataOfMmc_720
Result<void> previewOfMmc720(PreviewContext& context, int mmc)
{
    if (mmc >= 730 && mmc <= 739)
        return mmc720::previewListSheet(context, mmc);
    switch (mmc) {
    case 725:
    case 726:
    case 7261:
        return mmc720::previewTenantOptions(context, mmc);
    case 727:
        return mmc720::previewVersions(context);
    case 728:
    case 729:
        return mmc720::previewEntryList(context, mmc);
    case 722:
    case 723:
        return mmc720::previewKeys(context, mmc);
    case 724:
        return mmc720::previewNumberingPlan(context);
    default:
        return {};
    }
}

} // namespace

void registerMmc720Family(SheetFamilyRegistry& registry)
{
    registry.registerFamily(SheetFamilyId::Mmc720, {displayOfMmc720, saveOfMmc720});
    registry.registerPrintFile(PrintFileProcId::Mmc720, 720, 729, printFileOfMmc720);
    registry.registerPrintFile(PrintFileProcId::Mmc720, 7261, 7261, printFileOfMmc720);
    // The family's preview also serves the list and port setting sheets 730-739.
    registry.registerPreview(PreviewProcId::Mmc720, 720, 739, previewOfMmc720);
    registry.registerPreview(PreviewProcId::Mmc720, 7261, 7261, previewOfMmc720);
}
