// Times the workbook export of the station overview 108 on a kind-34 file
// whose every port below the first station group is a numbered station
// with its 108 record (the largest overview there is), against a baseline:
// the same title row and trimmed cells written as a CSV file through
// QTextStream.

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc100/mmc100_family.h"
#include "shell/kind_ports.h"
#include "tools/workbook_export.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kSheet = 108;
constexpr int kStationDevice = 1;
constexpr int kFields = 35;
constexpr int kNameField = 6;

// Every port below the first station group a numbered station with a 108
// record whose every field holds a value.
int recordEveryStation(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    numberPorts(db, ports, [](int) { return kStationDevice; });
    QStringList marks;
    for (int field = 0; field < kFields; ++field)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO \"108\" VALUES (%1)").arg(marks.join(u','));
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("108")), "empty table 108");
    for (int port = 0; port < ports; ++port) {
        QVariantList values{port};
        for (int field = 1; field < kFields; ++field)
            values << (field == kNameField ? QVariant(QStringLiteral("STATION %1").arg(port))
                                           : QVariant((port + field) % 4));
        checked(db.execute(insert, values), "add a 108 record");
    }
    checked(tx.commit(), "commit");
    return ports;
}

// The title row and the trimmed data cells as comma-separated lines.
void writeCsv(const Grid& grid, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(path));
    QTextStream out(&file);
    out << WorkbookExport::titlesOf(kSheet, grid).join(u',') << '\n';
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            if (col > 0)
                out << ',';
            out << grid.TextMatrix(row, col).trimmed();
        }
        out << '\n';
    }
    out.flush();
    if (out.status() != QTextStream::Ok)
        fail(QStringLiteral("the CSV file was not written whole"));
}

void stationOverviewExport(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("stations.wtq"), registerMmc100Family);
    const int stations = recordEveryStation(window.db());
    window.open(kSheet);
    window.expectRows(kSheet, stations, "stations");
    const Grid& grid = window.grid();

    const QString workbook = WorkbookExport::workbookPath(kSheet, bench.folder());
    const QString csv = bench.path(QStringLiteral("MMC108.csv"));
    const Timing timing = timeAgainst(
        {[&] {
            checked(WorkbookExport::writeWorkbook(grid, kSheet, workbook), "export 108");
        }},
        {[&] {
            writeCsv(grid, csv);
        }});

    bench.line(QStringLiteral("Workbook export of sheet 108 on a kind-34 file, %1 stations x %2 "
                              "columns: workbook of %3 bytes; the baseline writes the same titles "
                              "and trimmed cells as CSV through QTextStream (%4 bytes)")
                   .arg(stations)
                   .arg(grid.Cols())
                   .arg(QFile(workbook).size())
                   .arg(QFile(csv).size()));
    bench.figure(QStringLiteral("workbook export 108"), timing);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, stationOverviewExport);
}
