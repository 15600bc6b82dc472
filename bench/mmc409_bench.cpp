// Times the trunk overview 409 opened on a kind-34 file whose every port
// below the first station group is a numbered CO line with its 409 record
// (device, place, options, name, ring destinations, music port, DISA and
// trunk groups). The figure is a ratio to a baseline measured in the same
// run: tables 409 and 724 read into memory and the same cells written into
// a Grid from the stored values, without looking anything up.

#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "sheets/mmc400/mmc400_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kSheet = 409;
constexpr int kCoLineDevice = 7;
constexpr int kFields = 38;
constexpr int kCols = 80;

using bench::checked;
using bench::fail;
using bench::readAll;

// Every port below the first station group a numbered CO line with a 409
// record whose every field holds a value.
int recordEveryTrunk(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kKind));
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"409\"")), "empty table 409");
    for (int port = 0; port < ports; ++port) {
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), kCoLineDevice},
                                                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a line");
        QVariantList values{port, kCoLineDevice, port / 200, port % 200 / 16, port % 16, 0};
        for (int field = 6; field <= 13; ++field)
            values << field % 3;
        values << QStringLiteral("TRUNK %1").arg(port) << QStringLiteral("555%1").arg(port) << 1;
        for (int field = 17; field <= 23; ++field)
            values << (port + field) % ports;
        for (int field = 24; field <= 29; ++field)
            values << field % 4;
        for (int field = 30; field <= 37; ++field)
            values << (port * field) % 256;
        QStringList marks;
        for (int field = 0; field < kFields; ++field)
            marks << QStringLiteral("?");
        checked(db.execute(QStringLiteral("INSERT INTO \"409\" VALUES (%1)").arg(marks.join(u',')),
                           values),
                "add a 409 record");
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
    bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("trunks.wtq")));
    dao::Database& db = state.gWorkDb;
    const int trunks = recordEveryTrunk(db);

    bench::SheetWindow window(state);
    registerMmc400Family(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;

    const double sheet = bench::medianMs(kRuns, [&] {
        int mmc = kSheet;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 409"));
        const Grid& grid = form.grdForm;
        if (grid.Rows() - grid.FixedRows() != trunks)
            fail(QStringLiteral("409 shows %1 rows of %2 trunks")
                     .arg(grid.Rows() - grid.FixedRows())
                     .arg(trunks));
    });

    Grid plain;
    const double baseline = bench::medianMs(kRuns, [&] {
        const QList<QVariantList> records = readAll(db, QStringLiteral("409"));
        const QList<QVariantList> plan = readAll(db, QStringLiteral("724"));
        if (plan.size() < records.size())
            fail(QStringLiteral("the plan lacks trunks"));
        plain.setCols(kCols);
        plain.setFixedRows(0);
        plain.setRows(0);
        plain.setRows(int(records.size()));
        for (int row = 0; row < records.size(); ++row) {
            const QVariantList& record = records.at(row);
            for (int col = 0; col < kCols; ++col)
                plain.setTextMatrix(row, col, record.value(col % kFields).toString());
        }
    });

    std::printf("Sheet 409 on a kind-34 file, a 409 record per numbered CO line, median of %d "
                "runs;\nthe baseline reads 409 and 724 and writes as many cells into a grid "
                "without lookups\n",
                kRuns);
    std::printf("%d trunks: open %.2f ms, baseline %.2f ms\n", trunks, sheet, baseline);
    std::printf("409 open: %.3f\n", sheet / baseline);
    return 0;
}
