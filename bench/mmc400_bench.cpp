// Times sheet 400 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered CO or BRI line, each with its 400
// record. The figure is a ratio to a baseline measured in the same run:
// tables 400 and 724 read into memory and as many 400 records written
// through dao::Database in one transaction.

#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "sheets/mmc400/mmc400_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kSheet = 400;

using bench::checked;
using bench::fail;
using bench::readAll;

constexpr int kCoLineDevice = 7;
constexpr int kBriLineDevice = 24;

// Every port below the first station group a line numbered in tenant 1
// (CO and BRI lines in turn), each with a 400 record of its options.
int numberEveryLine(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kKind));
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"400\"")), "empty table 400");
    for (int port = 0; port < ports; ++port) {
        checked(db.insertRow(
                    QStringLiteral("724"),
                    {{QStringLiteral("port_no"), port},
                     {QStringLiteral("device"), port % 2 == 0 ? kCoLineDevice : kBriLineDevice},
                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a line");
        checked(db.execute(QStringLiteral("INSERT INTO \"400\" VALUES (?, 1, 0, 1, 0, 1, 0, 1, 0)"),
                           {port}),
                "add a 400 record");
    }
    checked(tx.commit(), "commit");
    return ports;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("lines.wtq")));
    dao::Database& db = state.gWorkDb;
    const int lines = numberEveryLine(db);

    bench::SheetWindow window(state);
    registerMmc400Family(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;

    int edit = 0;
    const double sheet = bench::medianMs(kRuns, [&] {
        int mmc = kSheet;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 400"));
        Grid& grid = form.grdForm;
        if (grid.Rows() - grid.FixedRows() != lines)
            fail(QStringLiteral("400 shows %1 rows of %2 lines")
                     .arg(grid.Rows() - grid.FixedRows())
                     .arg(lines));
        const int row = grid.FixedRows() + edit++ % lines;
        grid.setTextMatrix(row, 2, grid.TextMatrix(row, 3));
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(context, mmc, tenant, group), "save");
        checked(tx.commit(), "commit");
    });

    const auto columns = checked(db.fields(QStringLiteral("400")), "the fields of 400");
    const double baseline = bench::medianMs(kRuns, [&] {
        const QList<QVariantList> records = readAll(db, QStringLiteral("400"));
        const QList<QVariantList> plan = readAll(db, QStringLiteral("724"));
        if (plan.size() < records.size())
            fail(QStringLiteral("the plan lacks lines"));
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM \"400\"")), "empty the table");
        for (const QVariantList& record : records) {
            dao::FieldValues values;
            for (int i = 0; i < columns.size(); ++i)
                values.append({columns.at(i).name, record.value(i)});
            checked(db.insertRow(QStringLiteral("400"), values), "insert a record");
        }
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet 400 on a kind-34 file, every CO and BRI line numbered, median of %d runs;\n"
                "the baseline reads 400 and 724 and writes the 400 records in one transaction\n",
                kRuns);
    std::printf("%d lines: open and save %.2f ms, baseline %.2f ms\n", lines, sheet, baseline);
    std::printf("400 open and save: %.3f\n", sheet / baseline);
    return 0;
}
