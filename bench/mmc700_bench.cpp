// Times the class-of-service sheet 701 on a kind-34 file whose 30 classes
// hold every feature: a page shown and saved on the all-classes entry,
// which writes the page into every class. The figure is a ratio to a
// baseline measured in the same run: reading table 701 and the page's
// item_info rows into memory and writing as many records as the save
// writes through dao::Database in one transaction.

#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/port_array.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheet_window.h"
#include "sheets/mmc700/mmc700_family.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"

namespace {

constexpr int kKind = 34;
constexpr int kClasses = 30;
constexpr int kRuns = 9;
// The page of features (0) and the all-classes entry after the classes.
constexpr int kPage = 0;
constexpr int kAllClasses = kClasses;
// Records the baseline writes are marked with this tenant and removed.
constexpr int kScratchTenant = 9;

using bench::checked;
using bench::fail;

const QString kTable = QStringLiteral("701");

// Every class holds every applicable feature, as a file the sheet saved.
void fillEveryClass(SheetContext& context)
{
    dao::Database& db = context.state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    for (const CosFeatureRow& row : defaultRowsOf701(context))
        checked(db.insertRow(kTable, {{QStringLiteral("tenant_no"), 0},
                                      {QStringLiteral("cos_no"), row.cos_no},
                                      {QStringLiteral("feat_no"), row.feat_no},
                                      {QStringLiteral("value"), row.value}}),
                "fill a class");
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
    bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("cos.wtq")));
    bench::SheetWindow window(state);
    registerMmc700Family(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;
    SheetInfoCache& info = window.info;
    fillEveryClass(context);

    int mmc = 701;
    int tenant = kAllClasses;
    int group = kPage;
    if (!DrawSheetForm(context, mmc, tenant, group))
        fail(QStringLiteral("no layout for 701"));
    Grid& grid = form.grdForm;
    const int rows = grid.Rows() - grid.FixedRows();
    if (rows <= 0)
        fail(QStringLiteral("701 shows no features"));

    int edit = 0;
    const double save = bench::medianMs(kRuns, [&] {
        SetSheetForEachMMC(context, mmc, tenant, group);
        const int row = grid.FixedRows() + edit++ % rows;
        grid.setTextMatrix(row, 2, edit % 2 == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
        int saved = mmc;
        checked(SaveSheetForEachMMC(context, saved, tenant, group), "save");
    });

    dao::Database& db = state.gWorkDb;
    const int written = rows * kClasses;
    const double baseline = bench::medianMs(
        kRuns,
        [&] {
            int read = 0;
            auto table = checked(db.openTable(kTable), "read 701");
            for (table.moveFirst(); !table.isEOF(); table.moveNext())
                read += table.value(3).toInt();
            dao::Recordset features = info.rows(QStringLiteral("item_info"),
                                                dao::Criteria().eq(QStringLiteral("mmc_no"), 701));
            for (features.moveFirst(); !features.isEOF(); features.moveNext())
                read += features.value(1).toInt();
            auto tx = checked(db.transaction(), "begin");
            for (int i = 0; i < written; ++i)
                checked(db.insertRow(kTable, {{QStringLiteral("tenant_no"), kScratchTenant},
                                              {QStringLiteral("cos_no"), i % kClasses},
                                              {QStringLiteral("feat_no"), read % 200},
                                              {QStringLiteral("value"), 1}}),
                        "write a record");
            checked(tx.commit(), "commit");
        },
        [&] {
            checked(db.deleteRows(kTable,
                                  dao::Criteria().eq(QStringLiteral("tenant_no"), kScratchTenant)),
                    "remove the baseline's records");
        });

    std::printf("701 on kind 34, %d classes of every feature, median of %d runs: the page of "
                "%d features shown and saved into every class (%d records) %.2f ms; baseline "
                "%.2f ms\n",
                kClasses, kRuns, rows, written, save, baseline);
    std::printf("701 show and all-classes save: %.2f\n", save / baseline);
    return 0;
}
