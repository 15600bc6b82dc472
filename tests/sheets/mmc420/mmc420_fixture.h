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

// Device ports in pairs: 4 (201) and 5 (no number) of device 24, 6 and 7
// (203, 204) of device 32, 10 and 11 (210, 211) and 20 and 21 (220, 221)
// of device 24; 13 (213) and 15 (215) of device 24 with partners of other
// devices (12 and 14, lines); 16 (216) of device 32 beside 17 of device
// 24 (217). Device 30: 40 (401), 41 numbered in tenant 2 alone (2402), 42
// (402).
inline QString devicePlan()
{
    return planRow(4, 24, "201") + planRow(5, 24, "") + planRow(6, 32, "203") +
           planRow(7, 32, "204") + planRow(10, 24, "210") + planRow(11, 24, "211") +
           planRow(12, 7, "212") + planRow(13, 24, "213") + planRow(14, 7, "214") +
           planRow(15, 24, "215") + planRow(16, 32, "216") + planRow(17, 24, "217") +
           planRow(20, 24, "220") + planRow(21, 24, "221") + planRow(40, 30, "401") +
           planRow(41, 30, "", "2402") + planRow(42, 30, "402");
}

// A record of `mmc`: the values after the port.
inline QString portRecord(int mmc, int port, const QString& fields)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n").arg(mmc).arg(port).arg(fields);
}

struct Sheet420 : FamilySheet
{
    explicit Sheet420(const QString& workRows = QString(), int kind = 1,
                      const QString& plan = plan420())
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc420.sql")) +
                          sheetInfoSource(QStringLiteral("port_info_slots.sql")) +
                          sheetInfoSource(QStringLiteral("devices.sql")),
                      plan + workRows, kind, 0)
    {
        state.gLangTexts = portTexts();
        state.gLangTexts.insert(2247, 0, QStringLiteral("No Data"));
        state.gLangTexts.insert(8000, 0, QStringLiteral("Tenant "));
        registerMmc420Family(registry);
    }

    // The data row of 420 (or a station's row), cells joined by "|".
    QString row(int row) { return dataRows(grid()).value(row - grid().FixedRows()); }
};

// Byte values joined for a record; -1 is Null.
inline QString byteFields(const QList<int>& values)
{
    QStringList fields;
    for (const int value : values)
        fields << (value < 0 ? QStringLiteral("NULL") : QString::number(value));
    return fields.join(QStringLiteral(", "));
}

// The cells of the row of a port (column 0), from `firstCol` on, joined by
// "|"; "" when no row holds the port.
inline QString portCells(Sheet420& sheet, int port, int firstCol)
{
    Grid& grid = sheet.grid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, 0) != QString::number(port))
            continue;
        QStringList cells;
        for (int col = firstCol; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(row, col);
        return cells.join(u'|');
    }
    return QString();
}

// Types into a cell of a port's row.
inline void typeAtPort(Sheet420& sheet, int port, int col, const QString& typed)
{
    Grid& grid = sheet.grid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == QString::number(port))
            grid.setTextMatrix(row, col, typed);
}

// Saves a sheet holding a cell it cannot store: the save is refused with a
// message saying `said`, and the table is as it was (`before`).
inline void verifyRefused(FamilySheet& sheet, int mmc, int tenant, const QStringList& before,
                          const QString& said)
{
    const Result<void> saved = sheet.save(mmc, tenant);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(said), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

} // namespace mmc420test
