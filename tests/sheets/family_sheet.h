#pragma once

// The harness of a sheet family's tests: sheets laid out and shown as
// opening their window does, saved as the Save command does, and a
// station's row found by its number.

#include <QtTest>

#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_harness.h"

struct FamilySheet : SheetHarness
{
    using SheetHarness::SheetHarness;

    Grid& grid() { return form.grdForm; }

    void show(int mmc, int tenant = 0)
    {
        int group = 0;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> save(int mmc, int tenant = 0)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, 0);
    }

    // The row whose column 1 shows `station`.
    int rowOf(const QString& station)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 1) == station)
                return row;
        qFatal("no row of station %s", qPrintable(station));
    }

    // The value cells of a station's row, from column 2 on.
    QStringList cells(const QString& station)
    {
        QStringList shown;
        const int row = rowOf(station);
        for (int col = 2; col < grid().Cols(); ++col)
            shown << grid().TextMatrix(row, col);
        return shown;
    }
};
