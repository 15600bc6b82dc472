// Times the five station groups 615 on a kind-34 file with all 5 x 240
// members filled: the sheet opened (layout, option words, station numbers)
// and saved, against a baseline: 615 and 724 read into memory and the same
// grid cells written from them without a lookup of the sheet's own.

#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc610/mmc610_family.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kSheet = 615;
constexpr int kGroups = 5;
constexpr int kMembers = 240;
constexpr int kBlock = 32;
constexpr int kFirstMemberField = 4;
constexpr int kFirstMemberRow = 2;
constexpr int kRows = 242;

// Stations numbered in tenant 1 on the ports below the first group; every
// group's 240 members drawn from them, in eight records of 32 (16 in the
// last).
void fillFile(dao::Database& db)
{
    const int stations = kindPorts(kKind).groupBase;
    numberPorts(db, stations, [](int) { return 1; });
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("615")), "empty 615");
    const auto columns = checked(db.fields(QStringLiteral("615")), "the fields of 615");
    for (int group = 0; group < kGroups; ++group)
        for (int seq = 0; seq * kBlock < kMembers; ++seq) {
            dao::FieldValues record{{columns.at(0).name, group},
                                    {columns.at(1).name, seq},
                                    {columns.at(2).name, 1},
                                    {columns.at(3).name, kMembers}};
            for (int i = 0; i < kBlock && seq * kBlock + i < kMembers; ++i)
                record.append({columns.at(kFirstMemberField + i).name,
                               (group * kMembers + seq * kBlock + i) % stations});
            checked(db.insertRow(QStringLiteral("615"), record), "add a record");
        }
    checked(tx.commit(), "commit");
}

// 615 and 724 read into memory, and a grid of the sheet's size filled from
// them: the option code in row 1 and the members' numbers below.
void fillFromTables(dao::Database& db)
{
    const QHash<int, QString> numbers = planNumbers(db);
    Grid grid;
    grid.setCols(kGroups + 1);
    grid.setRows(kRows);
    auto stored = checked(db.openTable(QStringLiteral("615")), "read 615");
    for (stored.moveFirst(); !stored.isEOF(); stored.moveNext()) {
        const int col = stored.value(0).toInt() + 1;
        const int seq = stored.value(1).toInt();
        grid.setTextMatrix(1, col, stored.value(2).toString());
        for (int i = 0; i < kBlock && seq * kBlock + i < kMembers; ++i)
            grid.setTextMatrix(kFirstMemberRow + seq * kBlock + i, col,
                               numbers.value(stored.value(kFirstMemberField + i).toInt()));
    }
}

void stationGroups(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("groups.wtq"), registerMmc610Family);
    fillFile(window.db());

    const Work baseline{[&] {
        fillFromTables(window.db());
    }};
    // The first sheet opened after the program started reads its sheet
    // information; any later one finds it read.
    const Work firstOpen{[&] {
        window.info.clear();
        window.open(kSheet);
    }};
    const Timing first = timeAgainst(firstOpen, baseline);
    const Timing opened = timeAgainst({[&] {
                                          window.open(kSheet);
                                      }},
                                      baseline);
    Grid& grid = window.grid();
    if (grid.Rows() != kRows || grid.TextMatrix(kRows - 1, kGroups).isEmpty())
        fail(QStringLiteral("615 does not show its last member"));
    int edit = 0;
    const Work save{[&] {
        // A member swapped for another station, so every save writes.
        const int changed = edit++;
        grid.setTextMatrix(kFirstMemberRow + changed % kMembers, 1 + changed % kGroups,
                           QString::number(2000 + changed % 50));
        window.save(kSheet);
    }};

    bench.line(QStringLiteral("Station groups (615), system kind %1, %2 groups of %3 members; the "
                              "baseline reads 615 and 724 and fills a grid; the first open after "
                              "the start reads the sheet information")
                   .arg(kKind)
                   .arg(kGroups)
                   .arg(kMembers));
    bench.figure(QStringLiteral("615 first open"), first);
    bench.figure(QStringLiteral("615 open"), opened);
    bench.figure(QStringLiteral("615 save"), timeAgainst(save, baseline));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, stationGroups);
}
