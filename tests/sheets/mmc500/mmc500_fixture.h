#pragma once

// The sheets of 500 to 515 over their own sheet information
// (data/sheetinfo/mmc500.sql), a numbering plan of lines, a clock stopped
// on a Sunday morning and a link whose inactivity limit the test reads.

#include <QDateTime>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet_fixture.h"
#include "sheet_sources.h"
#include "sheets/mmc500/mmc500_family.h"

namespace mmc500test {

// Sunday 13 December 2026, 09:05.
inline QDateTime sundayMorning()
{
    return QDateTime(QDate(2026, 12, 13), QTime(9, 5));
}

// Lines: 701 (port 3, CO, 2701 in tenant 2), 702 (port 4, ISDN device 9),
// 703 (port 5, BRI), port 6 a CO line numbered in tenant 2 alone, port 9
// a CO line without a number.
inline QString linePlan()
{
    return planRow(3, 7, "701", "2701") + planRow(4, 9, "702") + planRow(5, 24, "703") +
           planRow(6, 7, "", "2706") + planRow(9, 7, "", "");
}

struct Mmc500Sheet : FamilySheet
{
    explicit Mmc500Sheet(const QString& workRows = QString(), int kind = 1, int country = 0,
                         int version = kCurrentDbVersion)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc500.sql")), linePlan() + workRows, kind,
                      country)
    {
        state.gDbVersion = version;
        state.gLangTexts = portTexts();
        state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
        state.gLangTexts.insert(2247, 0, QStringLiteral("NO DATA"));
        state.gLangTexts.insert(8616, 0, QStringLiteral("First"));
        state.gLangTexts.insert(8617, 0, QStringLiteral("Second"));
        state.gLangTexts.insert(9225, 0, QStringLiteral("OFFICE"));
        state.gLangTexts.insert(9427, 0, QStringLiteral("is half of its entry."));
        hooks.now = [] {
            return sundayMorning();
        };
        hooks.setLockOutLimit = [this](int limit) {
            lockOutLimit = limit;
        };
        registerMmc500Family(registry);
    }

    // The data row `row` of the grid, its cells joined by "|".
    QString rowText(int row)
    {
        QStringList cells;
        for (int col = 0; col < grid().Cols(); ++col)
            cells << grid().TextMatrix(row, col);
        return cells.join(u'|');
    }

    int lockOutLimit = -1; // not set by the sheet
};

} // namespace mmc500test
