// Times the station option sheet 110 on a kind-8 file whose every port up
// to the first station group is a numbered station: the sheet opened
// (layout, rows, words) and saved. Each figure is printed as a ratio to a
// baseline measured in the same run: tables 110 and 724 read into memory
// and the same cells written into a grid without a lookup.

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
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheet_window.h"
#include "sheets/mmc110/mmc110_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "support/shell_fakes.h"

namespace {

constexpr int kKind = 8;
constexpr int kRuns = 9;
constexpr int kOptions = 18;

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run)
{
    return bench::medianMs(kRuns, run);
}

// Every port below the first station group a station numbered in tenant 1,
// with a record in 110.
int makeFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
    const int ports = kindPorts(kKind).groupBase;
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kKind));
    dao::Database& db = state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"110\"")), "empty 110");
    const auto columns = checked(db.fields(QStringLiteral("110")), "the fields of 110");
    for (int port = 0; port < ports; ++port) {
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), 1},
                                                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a port");
        dao::FieldValues record{{columns.at(0).name, port}};
        for (int field = 1; field <= kOptions; ++field)
            record.append({columns.at(field).name, 0});
        checked(db.insertRow(QStringLiteral("110"), record), "add a record");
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
    const int ports = makeFile(state, dir.filePath(QStringLiteral("stations.wtq")));
    state.gCountryCode = 0;

    bench::SheetWindow window(state);
    registerMmc110Family(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;
    SheetInfoCache& info = window.info;
    dao::Database& db = state.gWorkDb;

    // Baseline: both tables read into memory, and the cells written into a
    // grid of the sheet's size straight from them.
    const double baseline = medianMs([&db, ports] {
        QHash<int, QString> numbers;
        auto plan = checked(db.openTable(QStringLiteral("724")), "read 724");
        for (plan.moveFirst(); !plan.isEOF(); plan.moveNext())
            numbers.insert(plan.value(0).toInt(), plan.value(2).toString());
        QHash<int, QVariantList> records;
        auto table = checked(db.openTable(QStringLiteral("110")), "read 110");
        for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
            QVariantList fields;
            for (int i = 0; i < table.fieldCount(); ++i)
                fields.append(table.value(i));
            records.insert(table.value(0).toInt(), fields);
        }
        Grid grid;
        grid.setCols(kOptions + 2);
        grid.setRows(ports + 1);
        int row = 1;
        for (auto it = records.cbegin(); it != records.cend(); ++it, ++row) {
            grid.setTextMatrix(row, 0, QString::number(it.key()));
            grid.setTextMatrix(row, 1, numbers.value(it.key()));
            for (int col = 2; col < kOptions + 2; ++col)
                grid.setTextMatrix(row, col, it->value(col - 1).toString());
        }
    });

    const double open = medianMs([&] {
        info.clear(); // as a sheet opened after the program started
        int mmc = 110;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 110"));
    });
    const int rows = form.grdForm.Rows() - form.grdForm.FixedRows();
    int edit = 0;
    const double save = medianMs([&] {
        const int changed = edit++;
        form.grdForm.setTextMatrix(1 + changed % rows, 2,
                                   changed % 2 ? QStringLiteral("ON") : QStringLiteral("OFF"));
        int mmc = 110;
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(context, mmc, 0, 0), "save");
        checked(tx.commit(), "commit");
    });

    std::printf("Station options (110), system kind %d, %d stations, median of %d runs\n", kKind,
                rows, kRuns);
    std::printf("baseline: read 110 and 724, fill a grid: %.2f ms\n", baseline);
    std::printf("mmc110 open: %.2f ms\nmmc110 save: %.2f ms\n", open, save);
    std::printf("mmc110 open: %.3f\nmmc110 save: %.3f\n", open / baseline, save / baseline);
    return 0;
}
