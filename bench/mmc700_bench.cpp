// Times the class-of-service sheet 701 on a kind-34 file whose 30 classes
// hold every feature: a page shown and saved on the all-classes entry,
// which writes the page into every class. The baseline reads table 701 and
// the page's item_info rows into memory and writes as many records as the
// save writes through dao::Database in one transaction.

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheet/port_array.h"
#include "sheets/mmc700/mmc700_family.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kClasses = 30;
// The page of features (0) and the all-classes entry after the classes.
constexpr int kPage = 0;
constexpr int kAllClasses = kClasses;
// Records the baseline writes are marked with this tenant and removed.
constexpr int kScratchTenant = 9;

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

void classesOfService(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("cos.wtq"), registerMmc700Family);
    fillEveryClass(window.context);
    const int mmc = 701;
    window.open(mmc, kAllClasses, kPage);
    Grid& grid = window.grid();
    const int rows = window.rows();
    if (rows <= 0)
        fail(QStringLiteral("701 shows no features"));

    int edit = 0;
    const Work save{[&] {
        window.show(mmc, kAllClasses, kPage);
        const int row = grid.FixedRows() + edit++ % rows;
        grid.setTextMatrix(row, 2, edit % 2 == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
        window.save(mmc, kAllClasses, kPage);
    }};

    dao::Database& db = window.db();
    const int written = rows * kClasses;
    const Work baseline{
        [&] {
            int read = 0;
            auto table = checked(db.openTable(kTable), "read 701");
            for (table.moveFirst(); !table.isEOF(); table.moveNext())
                read += table.value(3).toInt();
            dao::Recordset features = window.info.rows(
                QStringLiteral("item_info"), dao::Criteria().eq(QStringLiteral("mmc_no"), 701));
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
        }};

    bench.line(QStringLiteral("701 on kind 34, %1 classes of every feature: the page of %2 "
                              "features shown and saved into every class (%3 records)")
                   .arg(kClasses)
                   .arg(rows)
                   .arg(written));
    bench.figure(QStringLiteral("701 show and all-classes save"), timeAgainst(save, baseline));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, classesOfService);
}
