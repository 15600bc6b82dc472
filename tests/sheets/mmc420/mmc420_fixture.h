#pragma once

// The sheets of 420 to 499 over their own sheet information
// (data/sheetinfo/mmc420.sql, with the card slots' ports and the devices)
// and a numbering plan of lines and telephones numbered in tenant 1, in
// both tenants, in one tenant alone, or in neither.

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet_fixture.h"
#include "sheet_sources.h"
#include "sheets/mmc420/mmc420_family.h"

namespace mmc420test {

// Lines: 701 (port 3, 2701 in tenant 2), 702 (port 4, tenant 1 only), 703
// (port 5, a BRI line, 2703), port 9 a line with no number. Telephones: 201
// (port 20, 2201), 202 (port 21, 2202), 203 (port 22, tenant 1 only), port
// 23 numbered 2204 in tenant 2 alone. Hybrid phones of the expansion card:
// 301 (port 30), 302 (port 31).
inline QString plan420()
{
    return planRow(3, 7, "701", "2701") + planRow(4, 7, "702") + planRow(5, 24, "703", "2703") +
           planRow(9, 7, "", "") + planRow(20, 0, "201", "2201") + planRow(21, 0, "202", "2202") +
           planRow(22, 1, "203") + planRow(23, 0, "", "2204") + planRow(30, 39, "301") +
           planRow(31, 39, "302");
}

// A record of `mmc`: the values after the port.
inline QString portRecord(int mmc, int port, const QString& fields)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n").arg(mmc).arg(port).arg(fields);
}

struct Sheet420 : FamilySheet
{
    explicit Sheet420(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc420.sql")) +
                          sheetInfoSource(QStringLiteral("port_info_slots.sql")) +
                          sheetInfoSource(QStringLiteral("devices.sql")),
                      plan420() + workRows, kind, 0)
    {
        state.gLangTexts = portTexts();
        state.gLangTexts.insert(2247, 0, QStringLiteral("No Data"));
        state.gLangTexts.insert(8000, 0, QStringLiteral("Tenant "));
        registerMmc420Family(registry);
    }

    // The data row of 420 (or a station's row), cells joined by "|".
    QString row(int row) { return dataRows(grid()).value(row - grid().FixedRows()); }
};

// Saves a sheet holding a cell it cannot store: the save is refused with a
// message saying `said`, and the table is as it was (`before`).
inline void verifyRefused(Sheet420& sheet, int mmc, int tenant, const QStringList& before,
                          const QString& said)
{
    const Result<void> saved = sheet.save(mmc, tenant);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(said), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

} // namespace mmc420test
