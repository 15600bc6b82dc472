#pragma once

// The figure of a per-port sheet: the sheet opened and saved on a kind-34
// file whose every port below the first station group is a numbered CO or
// BRI line, each with a record of the sheet's table, as a ratio to a
// baseline: the table and 724 read into memory and as many records written
// back in one transaction.

#include <algorithm>
#include <functional>

#include <QList>
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "shell/kind_ports.h"

namespace bench {

constexpr int kPortSheetKind = 34;

/// What the benchmark of one sheet needs: its number, the SQL that adds a
/// port's record (the port bound as its one value), its family, the
/// devices its rows list (CO and BRI lines unless it lists others), how
/// many ports it numbers (all below the first station group when 0), and
/// the column each run edits with the text of another (one the edited
/// column takes).
struct PortSheet
{
    int mmc;
    QString recordSql;
    SheetBench::RegisterFamily registerFamily;
    QList<int> devices{7, 24};
    int lines = 0;
    int editedCol = 2;
    int typedFrom = 3;
};

/// Every port below the first station group numbered in tenant 1 as one of
/// the sheet's devices in turn, each with its record; the number of ports.
inline int numberEveryLine(dao::Database& db, const PortSheet& sheet)
{
    const int below = kindPorts(kPortSheetKind).groupBase;
    const int ports = sheet.lines > 0 ? std::min(sheet.lines, below) : below;
    numberPorts(db, ports, [&](int port) { return sheet.devices.at(port % sheet.devices.size()); });
    const QString table = QString::number(sheet.mmc);
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(table), "empty the sheet's table");
    for (int port = 0; port < ports; ++port)
        checked(db.execute(sheet.recordSql, {port}), "add a record");
    checked(tx.commit(), "commit");
    return ports;
}

/// Times the sheet opened and saved, one cell edited each run, against its
/// baseline.
inline void portSheetFigure(Bench& bench, const PortSheet& sheet)
{
    SheetBench window(bench, kPortSheetKind, QStringLiteral("lines%1.wtq").arg(sheet.mmc),
                      sheet.registerFamily);
    dao::Database& db = window.db();
    const int lines = numberEveryLine(db, sheet);

    int edit = 0;
    const Work timed{[&] {
        window.open(sheet.mmc);
        window.expectRows(sheet.mmc, lines, "lines");
        Grid& grid = window.grid();
        const int row = grid.FixedRows() + edit++ % lines;
        grid.setTextMatrix(row, sheet.editedCol, grid.TextMatrix(row, sheet.typedFrom));
        window.save(sheet.mmc);
    }};

    const QString table = QString::number(sheet.mmc);
    const Work baseline{[&] {
        const QList<dao::FieldValues> records = recordsOf(db, table);
        if (readAll(db, QStringLiteral("724")).size() < records.size())
            fail(QStringLiteral("the plan lacks lines"));
        rewrite(db, {{table, records}});
    }};

    bench.line(QStringLiteral("Sheet %1 on a kind-34 file, %2 lines, each with its record: "
                              "opened and saved; the baseline reads %1 and 724 and writes the "
                              "records back in one transaction")
                   .arg(sheet.mmc)
                   .arg(lines));
    bench.figure(QStringLiteral("%1 open and save").arg(sheet.mmc), timeAgainst(timed, baseline));
}

} // namespace bench
