// Times the key programming report on a full kind-34 file (the 500LP
// family): every numbered station port with 44 programmed keys, against a
// baseline: tables 722 and 724 read into memory.

#include <iterator>

#include "files/initial_numbering_plan.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "print/report_frame.h"
#include "rig.h"
#include "sheet/sheet_info_cache.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kKeys = 44;
// Functions the keys cycle through: a plain number, a station's port, an
// extension name, a digit, one without extension.
constexpr int kFunctions[] = {1, 17, 11, 27, 5};

int fillFile(AppState& state)
{
    checked(InitialDialNumberPlan(state), "number the ports");
    dao::Database& db = state.gWorkDb;
    // Full: every port below the station groups a numbered station, as a
    // file with every slot carded is.
    checked(db.execute(QStringLiteral("UPDATE \"724\" SET device = 1, tenant1_no = port_no + 1000 "
                                      "WHERE port_no < ? AND trim(coalesce(tenant1_no, '')) = ''"),
                       {kindPorts(kKind).groupBase}),
            "number the stations");
    auto ports =
        checked(db.openQuery(QStringLiteral("SELECT port_no FROM \"724\" WHERE device <> 255 AND "
                                            "trim(tenant1_no) <> '' ORDER BY port_no")),
                "list the stations");
    QList<int> stations;
    for (ports.moveFirst(); !ports.isEOF(); ports.moveNext())
        stations.append(ports.value(0).toInt());
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("722")), "empty 722");
    for (const int port : stations)
        for (int key = 0; key < kKeys; ++key) {
            const int function = kFunctions[key % std::size(kFunctions)];
            const int extension = function == 17 ? stations.at(key % stations.size()) : key % 10;
            checked(db.execute(QStringLiteral("INSERT INTO \"722\" VALUES (?, ?, ?, ?)"),
                               {port, key, function, extension}),
                    "add a key");
        }
    checked(tx.commit(), "commit");
    return int(stations.size());
}

void keyReport(Bench& bench)
{
    KindFile file(bench, kKind, QStringLiteral("keys.wtq"));
    const int stations = fillFile(file.state);
    dao::Database& db = file.db();
    SheetInfoCache info(file.state.gSheetInfoDb);
    ReportFrame frame(file.state, info);

    const Work baseline{[&db] {
        (void)readAll(db, QStringLiteral("722"));
        (void)readAll(db, QStringLiteral("724"));
    }};
    const Timing report = timeAgainst({[&frame] {
                                          checked(frame.ReportForEachMMC(722, 0, 2), "the report");
                                      }},
                                      baseline);
    // A heading and 15 key lines per station.
    const qsizetype lines = frame.document().lines().size();
    if (lines != qsizetype(stations) * (1 + (kKeys + 2) / 3))
        fail(QStringLiteral("the report has %1 lines for %2 stations").arg(lines).arg(stations));

    bench.line(QStringLiteral("Key programming report (722), system kind %1, %2 stations of %3 "
                              "keys; the baseline reads 722 and 724")
                   .arg(kKind)
                   .arg(stations)
                   .arg(kKeys));
    bench.figure(QStringLiteral("report 722"), report);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, keyReport, App::Gui);
}
