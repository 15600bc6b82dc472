#pragma once

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc300/mmc300_family.h"

// The port sheets over their own sheet information (data/sheetinfo/
// mmc300.sql, its kinds() and versions() calls written out as the data
// build writes them) and a numbering plan of lines and stations.

inline QString portSheetInfo()
{
    return sheetInfoSource(QStringLiteral("mmc300.sql"));
}

// Lines 701 (port 3, 2701 in tenant 2), 702 (port 5, a BRI line) and 703
// (port 13, "7'3" in tenant 2); port 9 a line with a tenant-2 number only;
// stations 201 (port 11) and 202 (port 12, none in tenant 2).
inline QString portPlan()
{
    return planRow(3, 7, "701", "2701") + planRow(5, 24, "702") + planRow(9, 7, "", "2709") +
           planRow(11, 1, "201", "2201") + planRow(12, 1, "202") +
           planRow(13, 7, "703", "7''3"); // 7'3 in SQL
}

// A record of `mmc`: the values after the port.
inline QString portRecordOf(int mmc, int port, const QString& fields)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n").arg(mmc).arg(port).arg(fields);
}

// `moreInfo`: rows of sheet information the family's source leaves to
// other sources.
struct PortSheet : FamilySheet
{
    explicit PortSheet(const QString& workRows = QString(), int kind = 1, int country = 0,
                       const QString& moreInfo = QString())
        : FamilySheet(portSheetInfo() + moreInfo, portPlan() + workRows, kind, country)
    {
        state.gLangTexts = portTexts();
        state.gLangTexts.insert(
            9427, 0,
            QStringLiteral("is empty while the rest of its entry is filled: fill it in, or empty "
                           "the whole entry."));
        registerMmc300Family(registry);
    }
};
