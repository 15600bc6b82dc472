// Times the workbook export of the station overview 108 on a kind-34 file
// whose every port below the first station group is a numbered station
// with its 108 record (the largest overview there is). The figure is a ratio
// to a baseline measured in the same run: the same title row and trimmed
// cells written as a CSV file through QTextStream.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "sheets/mmc100/mmc100_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "tools/workbook_export.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kSheet = 108;
constexpr int kStationDevice = 1;
constexpr int kFields = 35;
constexpr int kNameField = 6;

using bench::checked;
using bench::fail;

// Every port below the first station group a numbered station with a 108
// record whose every field holds a value.
int recordEveryStation(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kKind));
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"108\"")), "empty table 108");
    QStringList marks;
    for (int field = 0; field < kFields; ++field)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO \"108\" VALUES (%1)").arg(marks.join(u','));
    for (int port = 0; port < ports; ++port) {
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), kStationDevice},
                                                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a station");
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
    out << WorkbookExport::titlesOf(kSheet).join(u',') << '\n';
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("stations.wtq")));
    const int stations = recordEveryStation(state.gWorkDb);

    bench::SheetWindow window(state);
    registerMmc100Family(window.registry);
    int mmc = kSheet;
    int tenant = 0;
    int group = 0;
    if (!DrawSheetForm(window.context, mmc, tenant, group))
        fail(QStringLiteral("no layout for 108"));
    const Grid& grid = window.form.grdForm;
    if (grid.Rows() - grid.FixedRows() != stations)
        fail(QStringLiteral("108 shows %1 rows of %2 stations")
                 .arg(grid.Rows() - grid.FixedRows())
                 .arg(stations));

    const QString workbook = WorkbookExport::workbookPath(kSheet, dir.path());
    const double exported = bench::medianMs(kRuns, [&] {
        checked(WorkbookExport::writeWorkbook(grid, kSheet, workbook), "export 108");
    });
    const QString csv = dir.filePath(QStringLiteral("MMC108.csv"));
    const double baseline = bench::medianMs(kRuns, [&] { writeCsv(grid, csv); });

    std::printf("Workbook export of sheet 108 on a kind-34 file, a 108 record per numbered "
                "station, median of %d runs;\nthe baseline writes the same titles and trimmed "
                "cells as CSV through QTextStream\n",
                kRuns);
    std::printf("%d stations x %d columns: workbook %.2f ms (%lld bytes), CSV %.2f ms (%lld "
                "bytes)\n",
                stations, grid.Cols(), exported, QFile(workbook).size(), baseline,
                QFile(csv).size());
    std::printf("workbook export 108: %.3f\n", exported / baseline);
    return 0;
}
