#include "sheets/mmc720/mmc720_family.h"

#include "sheet/sheet_context.h"
#include "sheet/sheet_registry.h"
#include "sheets/mmc720/mmc720_cases.h"

namespace {

// SetSheetOfMmc_720: a number without a case shows its layout alone.
Result<void> displayOfMmc720(SheetContext& context, int& mmc, int&, int& group)
{
    switch (mmc) {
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
Result<void> saveOfMmc720(SheetContext& context, int& mmc, int&, int& group)
{
    switch (mmc) {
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
    switch (mmc) {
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
