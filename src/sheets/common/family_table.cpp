/*
 * Keeps a map from sheet number to procedures and registers it with the sheet registry. Display
 * and save look the number up when called, while print and preview are registered sheet by sheet,
 * so sheets must be added before registerWith runs.
 */
#include "sheets/common/family_table.h"

void FamilyTable::add(std::initializer_list<int> mmcs, const SheetCase& sheet)
{
    // A number added again replaces its earlier case.
    for (const int mmc : mmcs)
        m_cases->insert(mmc, sheet);
}

void FamilyTable::registerWith(SheetFamilyRegistry& registry, SheetFamilyId family) const
{
    // The handlers hold their own shared pointer, so the map outlives this FamilyTable.
    const auto cases = m_cases;
    auto byNumber = [cases](SheetCase::Proc SheetCase::*proc) {
        return [cases, proc](SheetContext& context, int& mmc, int& tenant, int& group) {
            const auto found = cases->constFind(mmc);
            // An unknown number or an empty procedure counts as success.
            if (found == cases->cend() || !((*found).*proc))
                return Result<void>();
            return ((*found).*proc)(context, mmc, tenant, group);
        };
    };
    registry.registerFamily(family, {byNumber(&SheetCase::display), byNumber(&SheetCase::save)});
    for (auto it = cases->cbegin(); it != cases->cend(); ++it) {
        const int mmc = it.key();
        if (it->print)
            registry.registerPrintFile(SheetFamilyRegistry::printFileProcOf(mmc), mmc, mmc,
                                       it->print, it->emptyTable);
        if (it->preview)
            registry.registerPreview(SheetFamilyRegistry::previewProcOf(mmc), mmc, mmc,
                                     it->preview);
    }
}
