#pragma once

#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "kept_sheet.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc830/mmc830_family.h"
#include "window_harness.h"

namespace mmc830test {

// Every text reads as its number ("#2342"), but the refusals of a save,
// which name the cell. Made once a run.
inline const LangTable& familyTexts()
{
    static const LangTable texts = [] {
        LangTable made = numberedTexts();
        const LangTable port = portTexts();
        for (const int number : {9422, 9423, 9424})
            made.insert(number, 0, port.text(number, 0));
        made.insert(9427, 0, QStringLiteral("is empty while the rest of its entry is filled."));
        made.insert(9560, 0, QStringLiteral("is not an IP address."));
        made.insert(9969, 0, QStringLiteral("#9969 %1"));
        return made;
    }();
    return texts;
}

// The family's sheet information as the data build writes it, with the card
// catalogue, read once a run.
inline const QString& familySheetInfo()
{
    static const QString rows = sheetInfoSource(QStringLiteral("mmc830.sql")) +
                                sheetInfoSource(QStringLiteral("cards.sql"));
    return rows;
}

// A sheet of the family with the program's own layouts and words on system
// kind `kind`, shown as its window shows it and saved as Save does.
struct Mmc830Sheet : FamilySheet
{
    explicit Mmc830Sheet(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(familySheetInfo(), workRows)
    {
        startState(kind);
        registerMmc830Family(registry);
    }
    // The same over the files already made (see KeptSheet).
    void startOver(const QString& workRows, int kind = 1)
    {
        ::startOver(*this, workRows);
        startState(kind);
    }

    QStringList rows() { return dataRows(grid()); }
    // Shown again on a grid of `rows` rows, the layout's fixed row among them.
    void showRows(int mmc, int rows)
    {
        show(mmc);
        grid().setRows(rows);
        SetSheetForEachMMC(*context, mmc, 0, 0);
    }
    // The messages shown since the last call.
    QStringList messages() { return std::exchange(ui.scripted.shown, {}); }

private:
    void startState(int kind)
    {
        state.gLangTexts = familyTexts();
        state.gSystemKind = quint8(kind);
    }
};

} // namespace mmc830test
