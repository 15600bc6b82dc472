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
#include "sheets/mmc740/mmc740_family.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace mmc740test {

// Every text reads as its number ("#2342"), but those the lines print and
// the refusals of a save, which name the cell.
inline LangTable familyTexts()
{
    LangTable texts = numberedTexts();
    const LangTable port = portTexts();
    for (const int number : {10000, 9422, 9423, 9424, 9426})
        texts.insert(number, 0, port.text(number, 0));
    texts.insert(8000, 0, QStringLiteral("TENANT"));
    texts.insert(294, 0, QStringLiteral("ON"));
    texts.insert(2247, 0, QStringLiteral("NO DATA"));
    return texts;
}

// A sheet of the family with the program's own layouts and words, shown as
// its window shows it and saved as Save does.
struct Mmc740Sheet : FamilySheet
{
    explicit Mmc740Sheet(const QString& workRows, int kind = 1)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc740.sql")), kOtherSheetTables + workRows,
                      kind)
    {
        state.gLangTexts = familyTexts();
        registerMmc740Family(registry);
    }

    QStringList shown() { return dataRows(grid()); }
    using FamilySheet::type;
    void type(int row, int col, const QString& text) { grid().setTextMatrix(row, col, text); }
    QStringList previewed(int mmc) { return previewedLines(*this, mmc); }
    // The preview of what the sheet shows with data rows `hidden` (from 0)
    // left out, as the print range does.
    QStringList previewedHiding(int mmc, const QList<int>& hidden)
    {
        Grid copy;
        copyForPrint(grid(), copy);
        for (const int row : hidden)
            copy.setRowHeight(copy.FixedRows() + row, 0);
        return previewedLines(*this, mmc, {}, &copy);
    }
    // Types "row:col:text" edits.
    void typeAll(const QStringList& edits)
    {
        for (const QString& edit : edits)
            type(edit.section(u':', 0, 0).toInt(), edit.section(u':', 1, 1).toInt(),
                 edit.section(u':', 2));
    }
};

} // namespace mmc740test
