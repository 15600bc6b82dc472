// Times the save of the station type sheet 822 on a kind-34 file whose
// every port of the sheet's range has a station number, a record of the
// numbering plan and of the card layout's port list, and a type; each run
// changes every row's type, so that every record is written. The baseline
// writes the same 822, 724 and 9991 rows in one transaction.

#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc810/mmc810_family.h"
#include "shell/lookups.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kSheet = 822;
constexpr int kFirstPort = 602;
constexpr int kLastPort = 719;
constexpr int kTypeCol = 3;
// Two types and their devices, swapped from run to run.
constexpr int kTypes[2] = {3, 4};
constexpr int kDevices[2] = {25, 47};

void fillFile(dao::Database& db)
{
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
    checked(db.deleteRows(QStringLiteral("9991")), "empty the card ports");
    checked(db.deleteRows(QStringLiteral("822")), "empty 822");
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        numberPort(db, port, kDevices[0], port);
        checked(db.insertRow(QStringLiteral("9991"), {{QStringLiteral("port_no"), port},
                                                      {QStringLiteral("device_id"), kDevices[0]}}),
                "add a card port");
        checked(db.insertRow(QStringLiteral("822"), {{QStringLiteral("field_00"), port},
                                                     {QStringLiteral("field_01"), kTypes[0]}}),
                "add a type");
    }
    checked(tx.commit(), "commit");
}

void stationTypes(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("types.wtq"), registerMmc810Family);
    window.state.gMmc822Codes = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54};
    dao::Database& db = window.db();
    fillFile(db);
    window.open(kSheet);
    const int ports = window.rows();
    if (ports != kLastPort - kFirstPort + 1)
        fail(QStringLiteral("822 shows %1 ports").arg(ports));

    Grid& grid = window.grid();
    // One turn for both, so that each run writes the other type than the
    // run before it, whichever of the two that was.
    int turn = 0;
    auto items = window.info.itemRows(window.state, kSheet);
    const QString words[2] = {GetItemTextById(window.state, items, kTypes[0]),
                              GetItemTextById(window.state, items, kTypes[1])};
    const Work timed{[&] { window.save(kSheet); },
                     [&] {
                         turn = 1 - turn;
                         for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
                             grid.setTextMatrix(row, kTypeCol, words[turn]);
                     }};

    const Work baseline{[&] {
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
    }};

    bench.line(QStringLiteral("Sheet 822 on a kind-34 file, %1 station ports, every row's type "
                              "changed; the baseline writes the same 822, 724 and 9991 rows in "
                              "one transaction")
                   .arg(ports));
    bench.figure(QStringLiteral("822 save of a kind-34 range"), timeAgainst(timed, baseline));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, stationTypes);
}
