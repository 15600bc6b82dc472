// Times the five station groups 615 on a kind-34 file with all 5 x 240
// members filled: the sheet opened (layout, option words, station numbers)
// and saved. Each figure is printed as a ratio to a baseline measured in
// the same run: 615 and 724 read into memory and the same grid cells
// written from them without a lookup of the sheet's own.

#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "sheets/mmc610/mmc610_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kGroups = 5;
constexpr int kMembers = 240;
constexpr int kBlock = 32;
constexpr int kFirstMemberField = 4;
constexpr int kFirstMemberRow = 2;
constexpr int kRows = 242;

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run)
{
    return bench::medianMs(kRuns, run);
}

// Stations numbered in tenant 1 on the ports below the first group; every
// group's 240 members drawn from them, in eight records of 32 (16 in the
// last).
void makeFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
    const int stations = kindPorts(kKind).groupBase;
    dao::Database& db = state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"615\"")), "empty 615");
    const auto columns = checked(db.fields(QStringLiteral("615")), "the fields of 615");
    for (int port = 0; port < stations; ++port)
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), 1},
                                                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a station");
    for (int group = 0; group < kGroups; ++group)
        for (int seq = 0; seq * kBlock < kMembers; ++seq) {
            dao::FieldValues record{{columns.at(0).name, group},
                                    {columns.at(1).name, seq},
                                    {columns.at(2).name, 1},
                                    {columns.at(3).name, kMembers}};
            for (int i = 0; i < kBlock && seq * kBlock + i < kMembers; ++i)
                record.append({columns.at(kFirstMemberField + i).name,
                               (group * kMembers + seq * kBlock + i) % stations});
            checked(db.insertRow(QStringLiteral("615"), record), "add a record");
        }
    checked(tx.commit(), "commit");
}

// The baseline: 615 and 724 read into memory, and a grid of the sheet's
// size filled from them: the option code in row 1 and the members' numbers
// below.
void fillFromTables(dao::Database& db)
{
    QHash<int, QString> numbers;
    auto plan = checked(db.openTable(QStringLiteral("724")), "read 724");
    for (plan.moveFirst(); !plan.isEOF(); plan.moveNext())
        numbers.insert(plan.value(0).toInt(), plan.value(2).toString());
    Grid grid;
    grid.setCols(kGroups + 1);
    grid.setRows(kRows);
    auto stored = checked(db.openTable(QStringLiteral("615")), "read 615");
    for (stored.moveFirst(); !stored.isEOF(); stored.moveNext()) {
        const int col = stored.value(0).toInt() + 1;
        const int seq = stored.value(1).toInt();
        grid.setTextMatrix(1, col, stored.value(2).toString());
        for (int i = 0; i < kBlock && seq * kBlock + i < kMembers; ++i)
            grid.setTextMatrix(kFirstMemberRow + seq * kBlock + i, col,
                               numbers.value(stored.value(kFirstMemberField + i).toInt()));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    makeFile(state, dir.filePath(QStringLiteral("groups.wtq")));

    bench::SheetWindow window(state);
    registerMmc610Family(window.registry);
    SheetContext& context = window.context;
    dao::Database& db = state.gWorkDb;

    const double baseline = medianMs([&db] { fillFromTables(db); });

    Grid& grid = context.form.grdForm;
    auto draw = [&context] {
        int mmc = 615;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 615"));
    };
    // The first sheet opened after the program started reads the sheet
    // information of every sheet; any later one finds it read.
    const double firstOpen = medianMs([&] {
        context.info.clear();
        draw();
    });
    const double open = medianMs(draw);
    if (grid.Rows() != kRows || grid.TextMatrix(kRows - 1, kGroups).isEmpty())
        fail(QStringLiteral("615 does not show its last member"));
    int edit = 0;
    const double save = medianMs([&] {
        // A member swapped for another station, so every save writes.
        const int changed = edit++;
        grid.setTextMatrix(kFirstMemberRow + changed % kMembers, 1 + changed % kGroups,
                           QString::number(2000 + changed % 50));
        int mmc = 615;
        checked(SaveSheetForEachMMC(context, mmc, 0, 0), "save");
    });

    std::printf("Station groups (615), system kind %d, %d groups of %d members, median of %d "
                "runs\n",
                kKind, kGroups, kMembers, kRuns);
    std::printf("baseline: read 615 and 724, fill a grid: %.2f ms\n", baseline);
    std::printf("615 first open after start (all sheet information read): %.2f ms\n", firstOpen);
    std::printf("615 open: %.2f ms\n615 save: %.2f ms\n", open, save);
    std::printf("615 first open: %.3f\n", firstOpen / baseline);
    std::printf("615 open: %.3f\n615 save: %.3f\n", open / baseline, save / baseline);
    return 0;
}
