// Times the numbering plan sheet on the largest file there is: system kind
// 34 with all 1,773 ports numbered, against a baseline on the same file:
// table 724 read whole and as many records written in one transaction.

#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc720/mmc720_family.h"

namespace {

using namespace bench;

// Numbers every port, then times four uses of the sheet, each against the same baseline of one
// read of the plan and one write of a scratch copy. The open has to be timed first, because it
// finds the group with the most rows, which the later steps show and save. The save works on
// whatever the sheet holds at that moment, so the largest group must be the last one shown before
// it.
constexpr int kKind = 34;
constexpr int kPorts = 1773;
constexpr int kSheet = 724;

// Every port holding a device and a number in both tenants.
void fillFile(dao::Database& db)
{
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
    // The two tenants' numbers cannot meet: port 1772, the last, gets 3772 and 7772, so the ranges
    // are 2000 to 3772 and 6000 to 7772.
    for (int port = 0; port < kPorts; ++port)
        numberPort(db, port, 1, 2000 + port, 6000 + port);
    checked(tx.commit(), "commit");
}

void numberingPlan(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("large.wtq"), registerMmc720Family);
    dao::Database& db = window.db();
    fillFile(db);

    // The condition is false for every row, so the copy takes the columns of 724 and no records.
    // Writing there leaves the plan that the sheet works on untouched by the baseline.
    checked(db.execute(QStringLiteral("CREATE TABLE bench_copy AS SELECT * FROM \"724\" WHERE 0")),
            "scratch table");
    const Work read{[&db] {
        auto rows = checked(db.openTable(QStringLiteral("724")), "read the plan");
        // Adding up the text lengths makes the loop fetch a value from each record, and a sum of 0
        // shows that the plan held no numbers.
        int sum = 0;
        for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
            sum += rows.value(2).toString().size();
        if (sum == 0)
            fail(QStringLiteral("empty plan"));
    }};
    const Work write{[&db] {
        auto tx = checked(db.transaction(), "begin");
        // The records of the previous run go first, so each run writes the same number of records
        // into an emptied table and the copy does not grow.
        checked(db.execute(QStringLiteral("DELETE FROM bench_copy")), "empty the copy");
        for (int port = 0; port < kPorts; ++port)
            checked(db.insertRow(QStringLiteral("bench_copy"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("device"), 1},
                                  {QStringLiteral("tenant1_no"), 2000 + port},
                                  {QStringLiteral("tenant2_no"), 6000 + port}}),
                    "write a copy");
        checked(tx.commit(), "commit");
    }};
    const Work baseline{[&] {
        read.run();
        write.run();
    }};
    // These two medians go into the report line alone; the ratios are taken against the combined
    // baseline.
    const double readMs = medianMs(read);
    const double writeMs = medianMs(write);

    // The sheet opened on its largest group: layout, group list, plan, rows.
    SheetForm& form = window.form;
    // Set from inside the timed open and read by the steps after it.
    int largest = 0;
    const Timing open =
        timeAgainst({[&] {
                        window.info.clear(); // as a sheet opened after the program started
                        window.open(kSheet);
                        // Starting below zero lets the first group count even with no rows. A
                        // later group must have more rows to replace it, so counts of 5, 9 and 9
                        // pick index 1.
                        int most = -1;
                        for (int i = 0; i < form.cboGroup.ListCount(); ++i) {
                            window.show(kSheet, 0, i);
                            if (form.grdForm.Rows() > most) {
                                most = form.grdForm.Rows();
                                largest = i;
                            }
                        }
                        window.show(kSheet, 0, largest);
                    }},
                    baseline);
    // The open above shows every group once to find the largest; this shows
    // each group again on the open sheet.
    const Timing everyGroup = timeAgainst({[&] {
                                              for (int i = 0; i < form.cboGroup.ListCount(); ++i)
                                                  window.show(kSheet, 0, i);
                                          }},
                                          baseline);
    // The run over every group leaves the last one on the sheet, so the largest is shown again
    // before its rows are counted.
    window.show(kSheet, 0, largest);
    const int largestRows = window.rows();
    const Timing largestGroup = timeAgainst({[&] {
                                                window.show(kSheet, 0, largest);
                                            }},
                                            baseline);
    // Gives each save a number unlike the one before: 9000, 9001 and so on to 9899, then 9000
    // again. All of these lie above the numbers the fill gave out, so the edit does not repeat
    // another port's number.
    int edit = 0;
    const Timing save = timeAgainst({[&] {
                                        window.data.gPortArray[0].tenant1_no =
                                            QString::number(9000 + edit++ % 900);
                                        window.save(kSheet, 0, largest);
                                    }},
                                    baseline);

    bench.line(QStringLiteral("Numbering plan (724), system kind %1, %2 ports numbered; the "
                              "baseline reads 724 (%3 ms) and writes %2 records (%4 ms)")
                   .arg(kKind)
                   .arg(kPorts)
                   .arg(readMs, 0, 'f', 2)
                   .arg(writeMs, 0, 'f', 2));
    bench.line(QStringLiteral("open: layout, plan, every group shown once, then the largest (%1 "
                              "rows)")
                   .arg(largestRows));
    bench.figure(QStringLiteral("mmc724 open"), open);
    bench.figure(QStringLiteral("mmc724 show largest group"), largestGroup);
    bench.figure(QStringLiteral("mmc724 show every group"), everyGroup);
    bench.figure(QStringLiteral("mmc724 save"), save);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, numberingPlan);
}
