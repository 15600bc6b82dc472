// Times sheet 422 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered CO or BRI line, each with its 422
// record (port_sheet_bench.h); then sheet 427 opened and saved on a kind-34
// file whose every such port is one of a pair of device 24 or 32, each
// port with its records of 427 and the card layout's port list; then the
// all-entry save of 4331, which writes 200 equal records.

#include "port_sheet_bench.h"
#include "sheets/mmc420/mmc420_family.h"

namespace {

using namespace bench;

constexpr int kPairDevice = 24;
constexpr int kSingleDevice = 32;

// 427 opened and saved; the baseline reads 427, 724 and 9991 and writes 427
// and the devices of 724 and 9991 in one transaction.
void pairKinds(Bench& bench)
{
    SheetBench window(bench, kPortSheetKind, QStringLiteral("pairs.wtq"), registerMmc420Family);
    dao::Database& db = window.db();
    const int ports = kindPorts(kPortSheetKind).groupBase / 2 * 2;
    auto single = [](int port) {
        return (port / 2) % 2 == 1;
    };
    numberPorts(db, ports, [&](int port) { return single(port) ? kSingleDevice : kPairDevice; });
    {
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("9991")), "empty the card ports");
        checked(db.deleteRows(QStringLiteral("427")), "empty 427");
        for (int port = 0; port < ports; ++port) {
            checked(db.insertRow(QStringLiteral("9991"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("device_id"),
                                   single(port) ? kSingleDevice : kPairDevice}}),
                    "add a card port");
            checked(db.insertRow(QStringLiteral("427"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("pair_kind"), single(port) ? 0 : 1}}),
                    "add a kind");
        }
        checked(tx.commit(), "commit");
    }

    const int pairs = ports / 2;
    const Work timed{[&] {
        window.open(427);
        window.expectRows(427, pairs, "pairs");
        window.save(427);
    }};

    const Work baseline{[&] {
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
    }};

    bench.line(QStringLiteral("Sheet 427 on a kind-34 file, %1 pairs of device 24 or 32: opened "
                              "and saved; the baseline reads 427, 724 and 9991 and writes 427 and "
                              "the devices of 724 and 9991 in one transaction")
                   .arg(pairs));
    bench.figure(QStringLiteral("427 open and save"), timeAgainst(timed, baseline));
}

// 4331 opened on its all entry over a table without records and saved with
// one flag set off, which writes it off for all 200 numbers; the baseline
// reads table 4331 and writes the same 200 records back in one transaction.
void flagMatrix(Bench& bench)
{
    SheetBench window(bench, kPortSheetKind, QStringLiteral("matrix.wtq"), registerMmc420Family);
    dao::Database& db = window.db();
    Grid& grid = window.grid();
    const int mmc = 4331;
    window.open(mmc);
    // The off word, as number 301 (record 300) shows a record of flags all
    // off.
    dao::FieldValues allOff;
    for (const dao::FieldDef& field : checked(db.fields(QStringLiteral("4331")), "fields"))
        allOff.append({field.name, allOff.isEmpty() ? 300 : 0});
    checked(db.insertRow(QStringLiteral("4331"), allOff), "flags all off");
    window.show(mmc, 0, 0);
    const QString off = grid.TextMatrix(grid.FixedRows(), 1);
    checked(db.deleteRows(QStringLiteral("4331")), "empty 4331");
    const int group = window.form.cboGroup.ListCount() - 1;
    window.form.cboGroup.setListIndex(group);
    window.show(mmc, 0, group);
    window.expectRows(mmc, 200, "entries");
    if (off == grid.TextMatrix(grid.FixedRows(), 1))
        fail(QStringLiteral("4331 shows no off word"));

    // An all entry left as shown writes nothing: each run sets a flag off.
    int edit = 0;
    const Work timed{[&] {
                         const int row = grid.FixedRows() + edit++ % window.rows();
                         grid.setTextMatrix(row, 1, off);
                         window.save(mmc, 0, group);
                     },
                     [&] {
                         checked(db.deleteRows(QStringLiteral("4331")), "empty 4331");
                         window.show(mmc, 0, group);
                     }};
    const Work baseline{[&] {
        rewrite(db, {{QStringLiteral("4331"), recordsOf(db, QStringLiteral("4331"))}});
    }};
    const Timing timing = timeAgainst(timed, baseline);
    const int records = int(readAll(db, QStringLiteral("4331")).size());
    if (records != 200)
        fail(QStringLiteral("the all entry wrote %1 records").arg(records));

    bench.line(QStringLiteral("Sheet 4331 on its all entry: saved; the baseline reads 4331 and "
                              "writes its 200 records back in one transaction"));
    bench.figure(QStringLiteral("4331 all-entry save"), timing);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, [](Bench& bench) {
        portSheetFigure(
            bench, {422, QStringLiteral("INSERT INTO \"422\" VALUES (?, 1, 0, 1, 0, 1, 0, 1, 0)"),
                    registerMmc420Family});
        pairKinds(bench);
        flagMatrix(bench);
    });
}
