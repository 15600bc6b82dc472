// Times the key programming report on a full kind-34 file (the 500LP
// family): every numbered station port with 44 programmed keys. The figure
// is a ratio to a baseline measured in the same run: tables 722 and 724
// read into memory.

#include <cstdio>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "files/initial_numbering_plan.h"
#include "platform/dao/transaction.h"
#include "print/report_frame.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kKeys = 44;
// Functions the keys cycle through: a plain number, a station's port, an
// extension name, a digit, one without extension.
constexpr int kFunctions[] = {1, 17, 11, 27, 5};

using bench::checked;
using bench::fail;

int makeFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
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
    checked(db.execute(QStringLiteral("DELETE FROM \"722\"")), "empty 722");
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

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    qputenv("VARNIK_DATA_DIR", dir.path().toUtf8());

    AppState state;
    const int stations = makeFile(state, dir.filePath(QStringLiteral("keys.wtq")));
    dao::Database& db = state.gWorkDb;
    SheetInfoCache info(state.gSheetInfoDb);
    ReportFrame frame(state, info);

    const double baseline = bench::medianMs(kRuns, [&db] {
        (void)bench::readAll(db, QStringLiteral("722"));
        (void)bench::readAll(db, QStringLiteral("724"));
    });
    const double report = bench::medianMs(
        kRuns, [&frame] { checked(frame.ReportForEachMMC(722, 0, 2), "the report"); });
    // A heading and 15 key lines per station.
    const qsizetype lines = frame.document().lines().size();
    if (lines != qsizetype(stations) * (1 + (kKeys + 2) / 3))
        fail(QStringLiteral("the report has %1 lines for %2 stations").arg(lines).arg(stations));

    std::printf("Key programming report (722), system kind %d, %d stations of %d keys, median of "
                "%d runs\n",
                kKind, stations, kKeys, kRuns);
    std::printf("baseline: read 722 and 724: %.2f ms\n", baseline);
    std::printf("report 722: %.2f ms\n", report);
    std::printf("report 722: %.3f\n", report / baseline);
    return 0;
}
