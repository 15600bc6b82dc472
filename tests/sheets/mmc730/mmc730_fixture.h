#pragma once

#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "print/print_preview.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc720/mmc720_family.h"
#include "sheets/mmc730/mmc730_family.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace mmc730test {

// Every text reads as its number ("#2342"), but those the lines print and
// the refusals of a save, which name the cell.
inline LangTable familyTexts()
{
    LangTable texts = numberedTexts();
    texts.insert(9222, 0, QStringLiteral("DAY"));
    texts.insert(8342, 0, QStringLiteral("NIGHT"));
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9426, 0, QStringLiteral("is no station number of this tenant."));
    texts.insert(8000, 0, QStringLiteral("TENANT"));
    texts.insert(2247, 0, QStringLiteral("NO DATA"));
    texts.insert(227, 0, QStringLiteral("CAB"));
    texts.insert(228, 0, QStringLiteral("SLOT"));
    texts.insert(8481, 0, QStringLiteral("TABLE"));
    texts.insert(9227, 0, QStringLiteral("PLAN ITEMS"));
    texts.insert(9228, 0, QStringLiteral("TIMER"));
    texts.insert(9329, 0, QStringLiteral("NO"));
    return texts;
}

// A sheet of the family, with the program's own layouts, words and rules
// and the slots of the hardware families, shown as its window shows it,
// saved as Save does; the 720 family previews it.
struct Mmc730Sheet : FamilySheet
{
    explicit Mmc730Sheet(const QString& workRows, int kind = 1, int country = 1)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc730.sql")) +
                          sheetInfoSource(QStringLiteral("port_info_slots.sql")),
                      kOtherSheetTables + workRows, kind, country)
    {
        state.gLangTexts = familyTexts();
        registerMmc730Family(registry);
        registerMmc720Family(registry);
    }

    void open(int mmc, int tenant = 0, int group = 0)
    {
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveAs(int mmc, int tenant = 0, int group = 0)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, group);
    }
    QStringList shown() { return dataRows(grid()); }
    void type(int row, int col, const QString& text) { grid().setTextMatrix(row, col, text); }

    // The preview of the sheet as shown, from the copy the preview window makes.
    QStringList previewed(int mmc)
    {
        Grid copy;
        copyForPrint(grid(), copy);
        return previewedLines(*this, mmc, {}, &copy);
    }
};

} // namespace mmc730test
