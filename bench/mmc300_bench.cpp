// Times the all-entry saves of the port bit sheets: 304 on a kind-8 file
// whose every port below the first station group is a numbered station or
// line, and 3041 on a file of version 132 (400 records). Each against a
// baseline: the records the save wrote, deleted and inserted again through
// dao::Database in one transaction.

#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc300/mmc300_family.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 8;
constexpr int kOlderVersion = 132;
constexpr int kStationDevice = 1;
constexpr int kCoLineDevice = 7;
// 304's lines: every fourth port of the ports its masks reach.
constexpr int kHighestMaskedPort = 599;

// A line (304's rows) every fourth port of those the masks reach, else a
// station (304's records).
int deviceOf(int port)
{
    return port <= kHighestMaskedPort && port % 4 == 3 ? kCoLineDevice : kStationDevice;
}

// The sheet opened on its all entry (the last one of the group selector),
// then saved again and again with one cell changed each time.
void allEntrySave(Bench& bench, int mmc, int version, const QString& name, const QString& what)
{
    SheetBench window(bench, kKind, name, registerMmc300Family);
    window.state.gDbVersion = version;
    dao::Database& db = window.db();
    numberPorts(db, kindPorts(kKind).groupBase, deviceOf);

    window.open(mmc);
    const int group = window.form.cboGroup.ListCount() - 1;
    window.form.cboGroup.setListIndex(group);
    window.show(mmc, 0, group);
    const int rows = window.rows();
    if (rows <= 0)
        fail(QStringLiteral("%1 shows no rows").arg(mmc));

    Grid& grid = window.grid();
    // The first save writes the all entry's records; the baseline writes
    // them again.
    window.save(mmc, 0, group);
    const QString table = QString::number(mmc);
    const QList<dao::FieldValues> records = recordsOf(db, table);
    int edit = 0;
    const Timing timing = timeAgainst({[&] {
                                          const int row = grid.FixedRows() + edit++ % rows;
                                          const int col = grid.Cols() - 1;
                                          grid.setTextMatrix(row, col, grid.TextMatrix(row, col));
                                          window.save(mmc, 0, group);
                                      }},
                                      {[&] {
                                          rewrite(db, {{table, records}});
                                      }});

    bench.line(QStringLiteral("%1: %2 records saved on the all entry; the baseline inserts them "
                              "in one transaction")
                   .arg(what)
                   .arg(records.size()));
    bench.figure(QStringLiteral("%1 all-entry save").arg(mmc), timing);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, [](Bench& bench) {
        allEntrySave(bench, 304, kCurrentDbVersion, QStringLiteral("masks.wtq"),
                     QStringLiteral("304, kind 8, every station and line"));
        allEntrySave(bench, 3041, kOlderVersion, QStringLiteral("flags.wtq"),
                     QStringLiteral("3041, version 132"));
    });
}
