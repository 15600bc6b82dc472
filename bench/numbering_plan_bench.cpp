// Times the numbering plan sheet on the largest file there is: system kind
// 34 with all 1,773 ports numbered. Each figure is printed as a ratio to a
// baseline measured in the same run on the same file (reading table 724
// whole and writing as many records in one transaction), so that figures
// from different machines compare.

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheet_window.h"
#include "sheets/mmc720/mmc720_family.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"

namespace {

constexpr int kKind = 34;
constexpr int kPorts = 1773;
constexpr int kRuns = 9;

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run)
{
    return bench::medianMs(kRuns, run);
}

// A kind-34 file made from the template, with every port holding a device
// and a number in both tenants.
void makeFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
    dao::Database& db = state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    for (int port = 0; port < kPorts; ++port)
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), 1},
                                                     {QStringLiteral("tenant1_no"), 2000 + port},
                                                     {QStringLiteral("tenant2_no"), 6000 + port}}),
                "number a port");
    checked(tx.commit(), "commit");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    makeFile(state, dir.filePath(QStringLiteral("large.wtq")));

    bench::SheetWindow window(state);
    registerMmc720Family(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;
    SheetInfoCache& info = window.info;
    SheetData& data = window.data;

    // Baseline: the table read whole, and as many records written in one
    // transaction, through the same database layer.
    dao::Database& db = state.gWorkDb;
    checked(db.execute(QStringLiteral("CREATE TABLE bench_copy AS SELECT * FROM \"724\" WHERE 0")),
            "scratch table");
    const double read = medianMs([&db] {
        auto rows = checked(db.openTable(QStringLiteral("724")), "read the plan");
        int sum = 0;
        for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
            sum += rows.value(2).toString().size();
        if (sum == 0)
            fail(QStringLiteral("empty plan"));
    });
    const double write = medianMs([&db] {
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM bench_copy")), "empty the copy");
        for (int port = 0; port < kPorts; ++port)
            checked(db.insertRow(QStringLiteral("bench_copy"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("device"), 1},
                                  {QStringLiteral("tenant1_no"), 2000 + port},
                                  {QStringLiteral("tenant2_no"), 6000 + port}}),
                    "write a copy");
        checked(tx.commit(), "commit");
    });
    const double baseline = read + write;

    // The sheet opened on its largest group: layout, group list, plan, rows.
    int largest = 0;
    const double open = medianMs([&] {
        info.clear(); // as a sheet opened after the program started
        int mmc = 724;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 724"));
        int most = -1;
        for (int i = 0; i < form.cboGroup.ListCount(); ++i) {
            SetSheetForEachMMC(context, 724, 0, i);
            if (form.grdForm.Rows() > most) {
                most = form.grdForm.Rows();
                largest = i;
            }
        }
        SetSheetForEachMMC(context, 724, 0, largest);
    });
    // The open above shows every group once to find the largest; this shows
    // each group again on the open sheet.
    const double everyGroup = medianMs([&] {
        for (int i = 0; i < form.cboGroup.ListCount(); ++i)
            SetSheetForEachMMC(context, 724, 0, i);
    });
    const int largestRows = [&] {
        SetSheetForEachMMC(context, 724, 0, largest);
        return form.grdForm.Rows() - form.grdForm.FixedRows();
    }();
    const double largestGroup = medianMs([&] { SetSheetForEachMMC(context, 724, 0, largest); });
    int edit = 0;
    const double save = medianMs([&] {
        data.gPortArray[0].tenant1_no = QString::number(9000 + edit++ % 900);
        int mmc = 724;
        checked(SaveSheetForEachMMC(context, mmc, 0, largest), "save");
    });

    // The times behind the figures, then one line per figure: its ratio to
    // the baseline of this run.
    std::printf("Numbering plan (724), system kind %d, %d ports numbered, median of %d runs\n",
                kKind, kPorts, kRuns);
    std::printf("baseline: read 724 %.2f ms + write %d records %.2f ms = %.2f ms\n", read, kPorts,
                write, baseline);
    const QList<std::pair<QString, double>> figures{
        {QStringLiteral("mmc724 open"), open},
        {QStringLiteral("mmc724 show largest group"), largestGroup},
        {QStringLiteral("mmc724 show every group"), everyGroup},
        {QStringLiteral("mmc724 save"), save},
    };
    std::printf("open: layout, plan, every group shown once, then the largest (%d rows)\n",
                largestRows);
    for (const auto& [name, ms] : figures)
        std::printf("%s: %.2f ms\n", qPrintable(name), ms);
    for (const auto& [name, ms] : figures)
        std::printf("%s: %.3f\n", qPrintable(name), ms / baseline);
    return 0;
}
