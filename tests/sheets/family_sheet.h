#pragma once

// The harness of a sheet family's tests: sheets laid out and shown as
// opening their window does, saved as the Save command does, a station's
// row found by its number and typed into, and the records a save wrote.

#include <QtTest>

#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_harness.h"

// The texts the per-port sheets show and refuse with.
inline LangTable portTexts()
{
    LangTable texts;
    texts.insert(10000, 0, QStringLiteral("None"));
    texts.insert(10001, 0, QStringLiteral("All"));
    texts.insert(9222, 0, QStringLiteral("DAY"));
    texts.insert(8342, 0, QStringLiteral("NIGHT"));
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9426, 0, QStringLiteral("is no station number of this tenant."));
    return texts;
}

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

    // Types into a cell of a station's row.
    void type(const QString& station, int col, const QString& typed)
    {
        grid().setTextMatrix(rowOf(station), col, typed);
    }

    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
    // The record of one port, its fields joined by "|"; "" for none.
    QString storedOf(int mmc, int port)
    {
        for (const QString& row : stored(mmc))
            if (row.section(u'|', 0, 0) == QString::number(port))
                return row;
        return QString();
    }

    // The rows the sheet shows, as "port|station".
    QStringList portRows()
    {
        QStringList rows;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            rows << grid().TextMatrix(row, 0) + u'|' + grid().TextMatrix(row, 1);
        return rows;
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
