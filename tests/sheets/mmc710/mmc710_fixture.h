#pragma once

#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "kept_sheet.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc710/mmc710_family.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace mmc710test {

// Every text reads as its number ("#2342"), but those the lines print and
// the refusals of a save, which name the cell. Made once a run.
inline const LangTable& familyTexts()
{
    static const LangTable texts = [] {
        LangTable made = numberedTexts();
        made.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
        made.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
        made.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
        made.insert(9425, 0, QStringLiteral("is longer than this field can hold."));
        made.insert(9426, 0, QStringLiteral("is no station number of this tenant."));
        made.insert(10000, 0, QStringLiteral("NONE"));
        made.insert(8000, 0, QStringLiteral("TENANT"));
        made.insert(2247, 0, QStringLiteral("NO DATA"));
        return made;
    }();
    return texts;
}

// The family's sheet information as the data build writes it, read once a run.
inline const QString& familySheetInfo()
{
    static const QString rows = sheetInfoSource(QStringLiteral("mmc710.sql"));
    return rows;
}

// `text` with blanks after it up to `width`, as the lines fill their items.
inline QString pad(const QString& text, int width)
{
    return text.leftJustified(width);
}

// A sheet of the family with its own layouts, captions and defaults of
// data/sheetinfo/mmc710.sql, shown as its window shows it and saved as Save
// does.
struct Mmc710Sheet : FamilySheet
{
    explicit Mmc710Sheet(const QString& workRows = QString(), int kind = 1, int country = 1)
        : FamilySheet(familySheetInfo(), workRows, kind, country)
    {
        state.gLangTexts = familyTexts();
        registerMmc710Family(registry);
    }
    // The same over the files already made (see KeptSheet).
    void startOver(const QString& workRows, int kind = 1, int country = 1)
    {
        ::startOver(*this, workRows, kind, country);
        state.gLangTexts = familyTexts();
    }

    QStringList shown() { return dataRows(grid()); }
    void type(int row, int col, const QString& text) { grid().setTextMatrix(row, col, text); }
    // Every data cell of the sheet emptied, as a user clearing it would.
    void clearAll()
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            for (int col = grid().FixedCols(); col < grid().Cols(); ++col)
                type(row, col, QString());
    }
};

} // namespace mmc710test
