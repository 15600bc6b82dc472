/*
 * Maps each sheet number from 400 to 419 to the functions that display, save, print and preview
 * it. Two tables are filled, one per family, and each is handed to the registry once its rows are
 * complete. Sheets with the same behaviour share a row, and the handlers receive the sheet number
 * to tell them apart where they differ.
 */
#include "sheets/mmc400/mmc400_family.h"

#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc400/mmc400_cases.h"

namespace mmc400 {

Result<void> previewHeadedRows(PreviewContext& context, int mmc)
{
    // 403, 406 and 410 share the second branch; only 411 previews all its columns.
    if (mmc == 411)
        previewHeadedLines(context, 0, 20, HeadedColumns::All);
    else
        previewHeadedLines(context, 1, 8, HeadedColumns::Shown);
    return {};
}

} // namespace mmc400

using namespace mmc400;

void registerMmc400Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets400;
    // The four slots are display, save, print and preview, in that order; empty braces leave a
    // slot without a handler.
    sheets400.add({400},
                  {displayOptionWords, saveOptionWords, printOptionWords, previewOptionWords});
    // previewOptionWords adds lines for 400 and 413 alone, so the other option word sheets take a
    // different preview.
    sheets400.add({401, 402},
                  {displayOptionWords, saveOptionWords, printOptionWords, previewValueRows});
    sheets400.add({403},
                  {displayOptionWords, saveOptionWords, printOptionWords, previewHeadedRows});
    sheets400.add({404, 405}, {displayPortNames, savePortNames, printPortNames, previewValueRows});
    sheets400.add(
        {406}, {displayPortReferences, savePortReferences, printPortReferences, previewHeadedRows});
    // No print or preview lines.
    sheets400.add({407}, {displayPortList, savePortList, {}, {}});
    // Shown and saved by the port sheets of 300; printed and previewed here.
    sheets400.add({408}, {{}, {}, printReferencedPorts, previewValueRows});
    // Shown only: its Print goes to the workbook.
    sheets400.add({409}, {displayTrunkOverview, {}, {}, {}});
    sheets400.registerWith(registry, SheetFamilyId::Mmc400);

    FamilyTable sheets410;
    sheets410.add({410},
                  {displayPackedOptions, savePackedOptions, printPackedOptions, previewHeadedRows});
    sheets410.add({411},
                  {displayLineOptions, saveLineOptions, printLineOptions, previewHeadedRows});
    // printOptionWords switches on the number: one added here without a case there prints nothing
    // and still reports success.
    sheets410.add({412, 414, 415},
                  {displayOptionWords, saveOptionWords, printOptionWords, previewValueRows});
    sheets410.add({413},
                  {displayOptionWords, saveOptionWords, printOptionWords, previewOptionWords});
    sheets410.add({416}, {displayCardPorts, saveCardPorts, printCardPorts, previewCardPorts});
    sheets410.add({417, 418, 419},
                  {displayOptionPairs, saveOptionPairs, printOptionPairs, previewOptionPairs});
    sheets410.registerWith(registry, SheetFamilyId::Mmc410);
}
