// Times the save of the station type sheet 822 on a kind-34 file whose
// every port of the sheet's range has a station number, a record of the
// numbering plan and of the card layout's port list, and a type; each run
// changes every row's type, so that every record is written.

#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "port_sheet_bench.h"
#include "sheet_window.h"
#include "sheets/mmc810/mmc810_family.h"
#include "shell/lookups.h"

namespace {

constexpr int kFirstPort = 602;
constexpr int kLastPort = 719;
constexpr int kTypeCol = 3;
// Two types and their devices, swapped from run to run.
constexpr int kTypes[2] = {3, 4};
constexpr int kDevices[2] = {25, 47};

int runStationTypeBench()
{
    using namespace bench;
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    AppState state;
    openTemplateCopy(state, kPortSheetKind, dir.filePath(QStringLiteral("types.wtq")));
    state.gMmc822Codes = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54};
    dao::Database& db = state.gWorkDb;
    {
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
        checked(db.deleteRows(QStringLiteral("9991")), "empty the card ports");
        checked(db.deleteRows(QStringLiteral("822")), "empty 822");
        for (int port = kFirstPort; port <= kLastPort; ++port) {
            checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                         {QStringLiteral("device"), kDevices[0]},
                                                         {QStringLiteral("tenant1_no"), port}}),
                    "number a port");
            checked(
                db.insertRow(QStringLiteral("9991"), {{QStringLiteral("port_no"), port},
                                                      {QStringLiteral("device_id"), kDevices[0]}}),
                "add a card port");
            checked(db.insertRow(QStringLiteral("822"), {{QStringLiteral("field_00"), port},
                                                         {QStringLiteral("field_01"), kTypes[0]}}),
                    "add a type");
        }
        checked(tx.commit(), "commit");
    }

    SheetWindow window(state);
    registerMmc810Family(window.registry);
    int mmc = 822;
    int tenant = 0;
    int group = 0;
    if (!DrawSheetForm(window.context, mmc, tenant, group))
        fail(QStringLiteral("no layout for 822"));
    Grid& grid = window.form.grdForm;
    const int ports = grid.Rows() - grid.FixedRows();
    if (ports != kLastPort - kFirstPort + 1)
        fail(QStringLiteral("822 shows %1 ports").arg(ports));

    int turn = 0;
    auto items = window.info.itemRows(state, mmc);
    const QString words[2] = {GetItemTextById(state, items, kTypes[0]),
                              GetItemTextById(state, items, kTypes[1])};
    const double timed = medianMs(
        kPortSheetRuns,
        [&] {
            auto tx = checked(db.transaction(), "begin");
            checked(SaveSheetForEachMMC(window.context, mmc, tenant, group), "save");
            checked(tx.commit(), "commit");
        },
        [&] {
            turn = 1 - turn;
            for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
                grid.setTextMatrix(row, kTypeCol, words[turn]);
        });

    const double baseline = medianMs(kPortSheetRuns, [&] {
        turn = 1 - turn;
        auto tx = checked(db.transaction(), "begin");
        for (int port = kFirstPort; port <= kLastPort; ++port) {
            checked(db.execute(QStringLiteral("UPDATE \"822\" SET field_01 = ? WHERE field_00 = ?"),
                               {kTypes[turn], port}),
                    "set a type");
            checked(db.execute(QStringLiteral("UPDATE \"724\" SET device = ? WHERE port_no = ?"),
                               {kDevices[turn], port}),
                    "set a device");
            checked(
                db.execute(QStringLiteral("UPDATE \"9991\" SET device_id = ? WHERE port_no = ?"),
                           {kDevices[turn], port}),
                "set a card port's device");
        }
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet 822 on a kind-34 file, %d station ports, every row's type changed, "
                "median of %d runs;\nthe baseline writes the same 822, 724 and 9991 rows in one "
                "transaction\n",
                ports, kPortSheetRuns);
    std::printf("save %.2f ms, baseline %.2f ms\n", timed, baseline);
    std::printf("822 save of a kind-34 range: %.3f\n", timed / baseline);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return runStationTypeBench();
}
