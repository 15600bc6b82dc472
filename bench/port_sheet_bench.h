#pragma once

// The figure of a per-port sheet: the sheet opened and saved on a kind-34
// file whose every port below the first station group is a numbered CO or
// BRI line, each with a record of the sheet's table, as a ratio to a
// baseline measured in the same run: the table and 724 read into memory
// and as many records written through dao::Database in one transaction.

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QList>
#include <QTemporaryDir>
#include <QVariantList>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace bench {

constexpr int kPortSheetKind = 34;
constexpr int kPortSheetRuns = 9;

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
    std::function<void(SheetFamilyRegistry& registry)> registerFamily;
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
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kPortSheetKind));
    const QString table = QString::number(sheet.mmc);
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.deleteRows(table), "empty the sheet's table");
    for (int port = 0; port < ports; ++port) {
        checked(
            db.insertRow(QStringLiteral("724"),
                         {{QStringLiteral("port_no"), port},
                          {QStringLiteral("device"), sheet.devices.at(port % sheet.devices.size())},
                          {QStringLiteral("tenant1_no"), 2000 + port}}),
            "number a line");
        checked(db.execute(sheet.recordSql, {port}), "add a record");
    }
    checked(tx.commit(), "commit");
    return ports;
}

/// Times the sheet and its baseline and prints both with their ratio.
inline int runPortSheetBench(const PortSheet& sheet)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    openTemplateCopy(state, kPortSheetKind, dir.filePath(QStringLiteral("lines.wtq")));
    dao::Database& db = state.gWorkDb;
    const int lines = numberEveryLine(db, sheet);

    SheetWindow window(state);
    sheet.registerFamily(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;

    int edit = 0;
    const double timed = medianMs(kPortSheetRuns, [&] {
        int mmc = sheet.mmc;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for %1").arg(sheet.mmc));
        Grid& grid = form.grdForm;
        if (grid.Rows() - grid.FixedRows() != lines)
            fail(QStringLiteral("%1 shows %2 rows of %3 lines")
                     .arg(sheet.mmc)
                     .arg(grid.Rows() - grid.FixedRows())
                     .arg(lines));
        const int row = grid.FixedRows() + edit++ % lines;
        grid.setTextMatrix(row, sheet.editedCol, grid.TextMatrix(row, sheet.typedFrom));
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(context, mmc, tenant, group), "save");
        checked(tx.commit(), "commit");
    });

    const QString table = QString::number(sheet.mmc);
    const auto columns = checked(db.fields(table), "the fields of the table");
    const double baseline = medianMs(kPortSheetRuns, [&] {
        const QList<QVariantList> records = readAll(db, table);
        const QList<QVariantList> plan = readAll(db, QStringLiteral("724"));
        if (plan.size() < records.size())
            fail(QStringLiteral("the plan lacks lines"));
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(table), "empty the table");
        for (const QVariantList& record : records) {
            dao::FieldValues values;
            for (int i = 0; i < columns.size(); ++i)
                values.append({columns.at(i).name, record.value(i)});
            checked(db.insertRow(table, values), "insert a record");
        }
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet %d on a kind-34 file, every port of its rows numbered, median of %d runs;\n"
                "the baseline reads %d and 724 and writes the %d records in one transaction\n",
                sheet.mmc, kPortSheetRuns, sheet.mmc, sheet.mmc);
    std::printf("%d lines: open and save %.2f ms, baseline %.2f ms\n", lines, timed, baseline);
    std::printf("%d open and save: %.3f\n", sheet.mmc, timed / baseline);
    return 0;
}

} // namespace bench
