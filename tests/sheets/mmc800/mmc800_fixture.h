#pragma once

#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc800/mmc800_family.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace mmc800test {

// Every text reads as its number ("#2342"), but those the lines print and
// the refusals of a save, which name the sheet or the cell.
inline LangTable familyTexts()
{
    LangTable texts = numberedTexts();
    const LangTable port = portTexts();
    for (const int number : {10000, 9422, 9423, 9424})
        texts.insert(number, 0, port.text(number, 0));
    texts.insert(227, 0, QStringLiteral("C"));
    texts.insert(228, 0, QStringLiteral("S"));
    texts.insert(8000, 0, QStringLiteral("TN"));
    texts.insert(2247, 0, QStringLiteral("NO DATA"));
    texts.insert(9801, 0, QStringLiteral("MMC 801:"));
    texts.insert(9802, 0, QStringLiteral("no system passcode is stored to keep."));
    texts.insert(9803, 0, QStringLiteral("the passcode is longer than %1 characters."));
    return texts;
}

// A sheet of the family with the program's own layouts, words, card
// catalogue and log-in tables (801, 802, 812), shown as its window shows it and saved as Save does.
struct Mmc800Sheet : FamilySheet
{
    explicit Mmc800Sheet(const QString& workRows, int kind = 1)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc800.sql")) +
                          sheetInfoSource(QStringLiteral("cards.sql")) +
                          sheetInfoSource(QStringLiteral("items_shell.sql")),
                      templateSource(QStringLiteral("login_tables.sql")) + kOtherSheetTables +
                          workRows,
                      kind)
    {
        state.gLangTexts = familyTexts();
        registerMmc800Family(registry);
    }

    QStringList shown() { return dataRows(grid()); }
    using FamilySheet::type;
    void type(int row, int col, const QString& text) { grid().setTextMatrix(row, col, text); }
    QStringList previewed(int mmc) { return previewedLines(*this, mmc); }

    // The sheet laid out and shown for a tenant and group, as its window
    // opens it on them.
    void showView(int mmc, int tenant, int group)
    {
        int shownMmc = mmc;
        int shownTenant = tenant;
        int shownGroup = group;
        QVERIFY(DrawSheetForm(*context, shownMmc, shownTenant, shownGroup));
        // The slot selector shows 803 by the slot, not the list position.
        if (mmc == 803)
            SetSheetForEachMMC(*context, mmc, tenant, group);
    }
    Result<void> saveView(int mmc, int tenant, int group)
    {
        int saved = mmc;
        return SaveSheetForEachMMC(*context, saved, tenant, group);
    }
};

// The lines of the family's preview of a grid copy, with the group
// selector's label and entry as the sheet showed them.
inline QStringList previewedWithGroup(SheetHarness& sheet, int mmc, const QString& label,
                                      const QString& entry, const Grid* copy = nullptr)
{
    PreviewSheet shown;
    shown.groupLabel = label;
    shown.groupText = entry;
    return previewedLines(sheet, mmc, shown, copy);
}

} // namespace mmc800test
