#pragma once

// The per-port sheets of 400 to 419 over their own sheet information
// (data/sheetinfo/mmc400.sql, with the LineType row of 400 that
// line_types.sql shares with other sheets) and a numbering plan of lines
// numbered in tenant 1, in both tenants, or in tenant 2 alone.

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet_fixture.h"
#include "sheet_sources.h"
#include "sheets/mmc400/mmc400_family.h"

namespace mmc400test {

// Lines: 701 (port 3, 2701 in tenant 2), 702 (port 4, tenant 1 only), 703
// (port 5, a BRI line, 2703), port 6 numbered 702 in tenant 2 alone (port
// 4's tenant-1 number), port 9 a line with no number; station 201 (port
// 8, 2201).
inline QString linePlan()
{
    return planRow(3, 7, "701", "2701") + planRow(4, 7, "702") + planRow(5, 24, "703", "2703") +
           planRow(6, 7, "", "702") + planRow(8, 1, "201", "2201") + planRow(9, 7, "", "");
}

// A record of `mmc`: the values after the port.
inline QString lineRecord(int mmc, int port, const QString& fields)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n").arg(mmc).arg(port).arg(fields);
}

struct LineSheet : FamilySheet
{
    explicit LineSheet(const QString& workRows = QString(), int kind = 1, int country = 0,
                       int version = kCurrentDbVersion, const QString& moreInfo = QString())
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc400.sql")) + lineTypeRow(400, {7, 24}) +
                          moreInfo,
                      linePlan() + workRows, kind, country)
    {
        state.gDbVersion = version;
        state.gLangTexts = portTexts();
        registerMmc400Family(registry);
    }
};

// Saves a sheet holding a cell it cannot store: the save is refused with
// a message saying `said`, and the table is as it was (`before`).
inline void verifyRefused(LineSheet& sheet, int mmc, const QStringList& before, const QString& said)
{
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(said), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

// A sheet that also reads the hardware: the card slots' ports and the
// device names.
struct HardwareSheet : LineSheet
{
    explicit HardwareSheet(const QString& workRows = QString(), int kind = 1, int country = 0)
        : LineSheet(workRows, kind, country, kCurrentDbVersion,
                    sheetInfoSource(QStringLiteral("port_info_slots.sql")) +
                        sheetInfoSource(QStringLiteral("devices.sql")))
    {}
};

} // namespace mmc400test
