#pragma once

#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_sources.h"
#include "sheets/mmc610/mmc610_family.h"

// The sheets of 610 to 616 over the program's own rows of
// data/sheetinfo/mmc610.sql and a numbering plan of stations and trunks.
namespace mmc610test {

inline LangTable sheetTexts()
{
    LangTable texts = portTexts();
    texts.insert(2247, 0, QStringLiteral("No data"));
    texts.insert(8000, 0, QStringLiteral("TENANT"));
    texts.insert(8003, 0, QStringLiteral("NO"));
    texts.insert(8004, 0, QStringLiteral("MEMBER"));
    texts.insert(8257, 0, QStringLiteral("NAME"));
    texts.insert(9000, 0, QStringLiteral("Station"));
    texts.insert(8516, 0, QStringLiteral("Trunk"));
    return texts;
}

// Stations 201 to 209 on ports 1 to 9 (201 and 202 are 2201 and 2202 in
// tenant 2, port 4 has only 2204 there, port 3 only 203), port 12 a
// telephone without a number; trunks 701 (port 20, 2701), 702 (port 21, a
// BRI line) and port 22 (2703 in tenant 2 only).
inline QString stationPlan()
{
    QString rows = planRow(1, 1, "201", "2201") + planRow(2, 1, "202", "2202") +
                   planRow(3, 1, "203") + planRow(4, 1, "", "2204");
    for (int port = 5; port <= 9; ++port)
        rows += planRow(port, 1, QString::number(200 + port));
    return rows + planRow(12, 1, "") + planRow(20, 7, "701", "2701") + planRow(21, 24, "702") +
           planRow(22, 7, "", "2703");
}

struct Sheet : FamilySheet
{
    explicit Sheet(const QString& workRows = QString(), int kind = 1,
                   const QString& moreSheetInfo = QString())
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc610.sql")) + moreSheetInfo,
                      stationPlan() + workRows, kind)
    {
        state.gLangTexts = sheetTexts();
        registerMmc610Family(registry);
    }

    // The sheet laid out and shown for a tenant and a group selector entry.
    void showGroup(int mmc, int tenant, int group)
    {
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveGroup(int mmc, int tenant, int group)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, group);
    }
    // Column `col` of the data rows, joined by "|".
    QString column(int col)
    {
        QStringList cells;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            cells << grid().TextMatrix(row, col);
        return cells.join(u'|');
    }
};

// What a refused save says; "saved" when it was not refused.
inline QString refusal(const Result<void>& saved)
{
    return saved ? QStringLiteral("saved") : saved.error().message;
}

} // namespace mmc610test
