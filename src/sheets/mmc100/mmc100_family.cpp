#include "sheets/mmc100/mmc100_family.h"

#include "sheet/sheet_context.h"
#include "sheet/sheet_registry.h"
#include "sheets/mmc100/mmc100_cases.h"

namespace {

bool isReferenceSheet(int mmc)
{
    return mmc == 102 || mmc == 1021 || mmc == 1022;
}

bool isStationSheet(int mmc)
{
    switch (mmc) {
    case 100:
    case 101:
    case 103:
    case 104:
    case 109:
    case 1031:
        return true;
    default:
        return false;
    }
}

// SetSheetOfMmc_100: a number without a case shows its layout alone.
Result<void> displayOfMmc100(SheetContext& context, int& mmc, int& tenant, int& group)
{
    if (isStationSheet(mmc))
        return mmc100::displayStationSheet(context, mmc, tenant, group);
    if (isReferenceSheet(mmc))
        return mmc100::displayReferences(context, mmc, tenant, group);
    if (mmc == 105)
        return mmc100::displaySpeedDial(context, tenant, group);
    if (mmc == 108 || mmc == 1081 || mmc == 1082)
        return mmc100::displayOverview(context, mmc, tenant, group);
    return {};
}

// SaveSheetOfMmc_100: the overview and its views write nothing.
Result<void> saveOfMmc100(SheetContext& context, int& mmc, int& tenant, int& group)
{
    if (isStationSheet(mmc))
        return mmc100::saveStationSheet(context, mmc, tenant, group);
    if (isReferenceSheet(mmc))
        return mmc100::saveReferences(context, mmc, tenant, group);
    if (mmc == 105)
        return mmc100::saveSpeedDial(context, tenant, group);
    return {};
}

// PrintFileOfMmc_100
Result<void> printFileOfMmc100(PrintFileContext& context, int mmc)
{
    if (isReferenceSheet(mmc))
        return mmc100::printReferences(context, mmc);
    if (mmc == 105)
        return mmc100::printSpeedDial(context);
    return isStationSheet(mmc) ? mmc100::printStationSheet(context, mmc) : Result<void>();
}

// PrintDataOfMmc_100
Result<void> previewOfMmc100(PreviewContext& context, int mmc)
{
    if (isReferenceSheet(mmc))
        return mmc100::previewReferences(context, mmc);
    if (mmc == 105)
        return mmc100::previewSpeedDial(context);
    return isStationSheet(mmc) ? mmc100::previewStationSheet(context, mmc) : Result<void>();
}

} // namespace

void registerMmc100Family(SheetFamilyRegistry& registry)
{
    registry.registerFamily(SheetFamilyId::Mmc100, {displayOfMmc100, saveOfMmc100});
    for (const auto& [first, last] :
         {std::pair{100, 109}, std::pair{1021, 1022}, std::pair{1031, 1031}}) {
        registry.registerPrintFile(PrintFileProcId::Mmc100, first, last, printFileOfMmc100);
        registry.registerPreview(PreviewProcId::Mmc100, first, last, previewOfMmc100);
    }
}
