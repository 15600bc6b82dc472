// Times sheet 422 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered CO or BRI line, each with its 422
// record (port_sheet_bench.h); then sheet 427 opened and saved on a kind-34
// file whose every such port is one of a pair of device 24 or 32, each
// port with its records of 427 and the card layout's port list; then the
// all-entry save of 4331, which writes 200 equal records.

#include <cstdio>

#include <QCoreApplication>

#include "port_sheet_bench.h"
#include "sheets/mmc420/mmc420_family.h"

namespace {

constexpr int kPairDevice = 24;
constexpr int kSingleDevice = 32;

int runPairKindsBench()
{
    using namespace bench;
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    AppState state;
    openTemplateCopy(state, kPortSheetKind, dir.filePath(QStringLiteral("pairs.wtq")));
    dao::Database& db = state.gWorkDb;
    const int ports = kindPorts(kPortSheetKind).groupBase / 2 * 2;
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kPortSheetKind));
    {
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
        checked(db.deleteRows(QStringLiteral("9991")), "empty the card ports");
        checked(db.deleteRows(QStringLiteral("427")), "empty 427");
        for (int port = 0; port < ports; ++port) {
            const bool single = (port / 2) % 2 == 1;
            checked(db.insertRow(QStringLiteral("724"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("device"), single ? kSingleDevice : kPairDevice},
                                  {QStringLiteral("tenant1_no"), 2000 + port}}),
                    "number a port");
            checked(db.insertRow(QStringLiteral("9991"), {{QStringLiteral("port_no"), port},
                                                          {QStringLiteral("device_id"),
                                                           single ? kSingleDevice : kPairDevice}}),
                    "add a card port");
            checked(db.insertRow(QStringLiteral("427"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("pair_kind"), single ? 0 : 1}}),
                    "add a kind");
        }
        checked(tx.commit(), "commit");
    }

    SheetWindow window(state);
    registerMmc420Family(window.registry);
    const int pairs = ports / 2;
    const double timed = medianMs(kPortSheetRuns, [&] {
        int mmc = 427;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(window.context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 427"));
        const Grid& grid = window.form.grdForm;
        if (grid.Rows() - grid.FixedRows() != pairs)
            fail(QStringLiteral("427 shows %1 rows of %2 pairs")
                     .arg(grid.Rows() - grid.FixedRows())
                     .arg(pairs));
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(window.context, mmc, tenant, group), "save");
        checked(tx.commit(), "commit");
    });

    const double baseline = medianMs(kPortSheetRuns, [&] {
        const QList<QVariantList> kinds = readAll(db, QStringLiteral("427"));
        const QList<QVariantList> plan = readAll(db, QStringLiteral("724"));
        const QList<QVariantList> cards = readAll(db, QStringLiteral("9991"));
        if (plan.size() < kinds.size() || cards.size() < kinds.size())
            fail(QStringLiteral("the plan lacks ports"));
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("427")), "empty 427");
        for (const QVariantList& kind : kinds) {
            checked(
                db.insertRow(QStringLiteral("427"), {{QStringLiteral("port_no"), kind.value(0)},
                                                     {QStringLiteral("pair_kind"), kind.value(1)}}),
                "insert a kind");
            const int device = kind.value(1).toInt() == 0 ? kSingleDevice : kPairDevice;
            checked(db.execute(QStringLiteral("UPDATE \"724\" SET device = ? WHERE port_no = ?"),
                               {device, kind.value(0)}),
                    "set a device");
            checked(
                db.execute(QStringLiteral("UPDATE \"9991\" SET device_id = ? WHERE port_no = ?"),
                           {device, kind.value(0)}),
                "set a card port's device");
        }
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet 427 on a kind-34 file, every port a device 24 or 32 pair, median of %d "
                "runs;\nthe baseline reads 427, 724 and 9991 and writes 427 and the devices of "
                "724 and 9991 in one transaction\n",
                kPortSheetRuns);
    std::printf("%d pairs: open and save %.2f ms, baseline %.2f ms\n", pairs, timed, baseline);
    std::printf("427 open and save: %.3f\n", timed / baseline);
    return 0;
}

// 4331 opened on its all entry and saved again and again with one cell
// changed each time; the baseline reads table 4331 into memory and writes
// the same 200 records through dao in one transaction.
int runFlagMatrixBench()
{
    using namespace bench;
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    AppState state;
    openTemplateCopy(state, kPortSheetKind, dir.filePath(QStringLiteral("matrix.wtq")));
    dao::Database& db = state.gWorkDb;
    SheetWindow window(state);
    registerMmc420Family(window.registry);
    SheetForm& form = window.form;

    int mmc = 4331;
    int tenant = 0;
    int group = 0;
    if (!DrawSheetForm(window.context, mmc, tenant, group))
        fail(QStringLiteral("no layout for 4331"));
    group = form.cboGroup.ListCount() - 1;
    form.cboGroup.setListIndex(group);
    SetSheetForEachMMC(window.context, mmc, tenant, group);
    const int rows = form.grdForm.Rows() - form.grdForm.FixedRows();
    if (rows != 200)
        fail(QStringLiteral("4331 shows %1 rows").arg(rows));

    int edit = 0;
    const double timed = medianMs(kPortSheetRuns, [&] {
        const int row = form.grdForm.FixedRows() + edit++ % rows;
        form.grdForm.setTextMatrix(row, 1, form.grdForm.TextMatrix(row, 1));
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(window.context, mmc, tenant, group), "save");
        checked(tx.commit(), "commit");
    });
    const int records = int(readAll(db, QStringLiteral("4331")).size());
    if (records != 200)
        fail(QStringLiteral("the all entry wrote %1 records").arg(records));

    const auto columns = checked(db.fields(QStringLiteral("4331")), "the fields of 4331");
    const double baseline = medianMs(kPortSheetRuns, [&] {
        const QList<QVariantList> stored = readAll(db, QStringLiteral("4331"));
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("4331")), "empty 4331");
        for (const QVariantList& fields : stored) {
            dao::FieldValues record;
            for (int i = 0; i < columns.size(); ++i)
                record.append({columns.at(i).name, fields.value(i)});
            checked(db.insertRow(QStringLiteral("4331"), record), "insert a record");
        }
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet 4331 on its all entry, median of %d runs; the baseline reads 4331 and "
                "writes its 200 records in one transaction\n",
                kPortSheetRuns);
    std::printf("save %.2f ms, baseline %.2f ms\n", timed, baseline);
    std::printf("4331 all-entry save: %.3f\n", timed / baseline);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (const int failed = bench::runPortSheetBench(
            {422, QStringLiteral("INSERT INTO \"422\" VALUES (?, 1, 0, 1, 0, 1, 0, 1, 0)"),
             registerMmc420Family}))
        return failed;
    if (const int failed = runPairKindsBench())
        return failed;
    return runFlagMatrixBench();
}
