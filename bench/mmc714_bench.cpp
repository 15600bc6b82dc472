// Times the DID translation table 714 on a kind-5 file holding all its 999
// entries, each with six destinations of every kind and an extra port:
// the table displayed (the plan, the kind words and the group bases looked
// up per cell) and saved (every destination checked against the plan and
// the table rewritten), against a baseline: 714 and 724 read into memory
// and the same grid cells written from them without a lookup of the
// sheet's own.

#include <utility>

#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc710/mmc710_family.h"
#include "shell/kind_ports.h"

namespace {

constexpr int kKind = 5;
constexpr int kEntries = 999;
constexpr int kCols = 20;

// The destination kinds the entries cycle through and the device of the
// ports each stands for.
constexpr int kStationKind = 1;
constexpr int kStationGroupKind = 2;
constexpr int kTrunkGroupKind = 3;
constexpr int kPagingKind = 5;
constexpr int kDevice101Kind = 9;
constexpr int kDevice100Kind = 10;
constexpr int kGroups = 50;

// Fields of 714 by position.
constexpr int kValueField = 2;
constexpr int kDigitsField = 3;
constexpr int kExtraField = 4;
constexpr int kOptionField = 17;
constexpr int kNameField = 18;
constexpr int kCountField = 19;
constexpr int kPriorityField = 20;

// Columns of the sheet.
constexpr int kDigitsCol = 1;
constexpr int kNameCol = 14;
constexpr int kOptionCol = 15;
constexpr int kExtraCol = 16;
constexpr int kValueCol = 17;
constexpr int kCountCol = 18;
constexpr int kPriorityCol = 19;

using namespace bench;

int stationGroupBase()
{
    return kindPorts(kKind).groupBase;
}

int trunkGroupBase()
{
    return kindPorts(kKind).keyGroupBase;
}

// The special ports after the trunk groups: a device-100 port, a
// device-101 port and two paging ports.
int specialPort(int offset)
{
    return kindPorts(kKind).specialBase + offset;
}

int stationNumber(int port)
{
    return 2000 + port;
}

// Every station port, station group, trunk group and special port numbered
// in tenant 1; 714 filled with every entry of tenant 1.
void fillFile(dao::Database& db)
{
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"714\"")), "empty 714");
    QList<std::pair<int, int>> ports; // port, device
    for (int port = 0; port < stationGroupBase(); ++port)
        ports.append({port, 0});
    for (int group = 0; group < kGroups; ++group) {
        ports.append({stationGroupBase() + group, 102});
        ports.append({trunkGroupBase() + group, 103});
    }
    int offset = 0;
    for (const int device : {100, 101, 104, 105})
        ports.append({specialPort(offset++), device});
    for (const auto& [port, device] : ports)
        numberPort(db, port, device, QString::number(stationNumber(port)));

    const QString insert =
        QStringLiteral("INSERT INTO \"714\" VALUES (?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, %1, %2, %3, "
                       "%4, %5, %6, ?, ?, 10, 1)")
            .arg(kStationKind)
            .arg(kStationGroupKind)
            .arg(kTrunkGroupKind)
            .arg(kDevice100Kind)
            .arg(kDevice101Kind)
            .arg(kPagingKind);
    const int stations = stationGroupBase();
    for (int entry = 0; entry < kEntries; ++entry)
        checked(db.execute(insert, {entry, QString::number(100000 + entry), (entry * 3) % stations,
                                    entry % stations, entry % kGroups, (entry + 1) % kGroups,
                                    specialPort(0), specialPort(1), specialPort(2 + entry % 2),
                                    entry % 4, QStringLiteral("DID %1").arg(entry)}),
                "add an entry");
    checked(tx.commit(), "commit");
}

// The port a stored destination stands for: its value counted from its
// kind's group base.
int portOf(int kind, int value)
{
    if (kind == kStationGroupKind)
        return value + stationGroupBase();
    if (kind == kTrunkGroupKind)
        return value + trunkGroupBase();
    return value;
}

// The baseline: 714 and 724 read into memory, and a grid of the sheet's
// size filled from them: every cell the display writes, the destinations
// as the plan's numbers and the words as their codes.
void fillFromTables(dao::Database& db)
{
    const QHash<int, QString> numbers = planNumbers(db);
    Grid grid;
    grid.setCols(kCols);
    grid.setRows(kEntries + 1);
    int row = 1;
    for (const QVariantList& record : readAll(db, QStringLiteral("714"))) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, kDigitsCol, record.value(kDigitsField).toString());
        for (int n = 1; n <= 6; ++n) {
            const int kind = record.value(10 + n).toInt();
            grid.setTextMatrix(row, 2 * n, QString::number(kind));
            grid.setTextMatrix(row, 2 * n + 1,
                               numbers.value(portOf(kind, record.value(4 + n).toInt())));
        }
        grid.setTextMatrix(row, kNameCol, record.value(kNameField).toString());
        grid.setTextMatrix(row, kOptionCol, QString::number(record.value(kOptionField).toInt()));
        grid.setTextMatrix(row, kExtraCol, numbers.value(record.value(kExtraField).toInt()));
        grid.setTextMatrix(row, kValueCol, record.value(kValueField).toString());
        grid.setTextMatrix(row, kCountCol, record.value(kCountField).toString());
        grid.setTextMatrix(row, kPriorityCol, record.value(kPriorityField).toString());
        ++row;
    }
}

// The display shows the last entry with each destination's number.
void checkShown(const Grid& grid)
{
    const int row = kEntries;
    const int entry = kEntries - 1;
    const QStringList expected{
        QString::number(stationNumber(entry % stationGroupBase())),
        QString::number(stationNumber(stationGroupBase() + entry % kGroups)),
        QString::number(stationNumber(trunkGroupBase() + (entry + 1) % kGroups)),
        QString::number(stationNumber(specialPort(0))),
        QString::number(stationNumber(specialPort(1))),
        QString::number(stationNumber(specialPort(2 + entry % 2)))};
    QStringList shown;
    for (int n = 1; n <= 6; ++n)
        shown.append(grid.TextMatrix(row, 2 * n + 1));
    if (grid.Rows() != kEntries + 1 || shown != expected ||
        grid.TextMatrix(row, kDigitsCol) != QString::number(100000 + entry))
        fail(QStringLiteral("714 does not show entry %1: %2").arg(entry).arg(shown.join(u' ')));
}

void didTable(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("did.wtq"), registerMmc710Family);
    fillFile(window.db());

    const Work baseline{[&] {
        fillFromTables(window.db());
    }};
    Grid& grid = window.grid();
    const Timing display = timeAgainst({[&] {
                                           window.open(714);
                                       }},
                                       baseline);
    checkShown(grid);
    int edit = 0;
    const Timing save = timeAgainst({[&] {
                                        // A name changed, so every save writes something new.
                                        const int changed = edit++;
                                        grid.setTextMatrix(1 + changed % kEntries, kNameCol,
                                                           QStringLiteral("NEW %1").arg(changed));
                                        window.save(714);
                                    }},
                                    baseline);
    // What was saved displays as before.
    window.open(714);
    checkShown(grid);

    bench.line(QStringLiteral("DID translation table (714), system kind %1, %2 entries of six "
                              "destinations and a port; the baseline reads 714 and 724 and fills "
                              "a grid")
                   .arg(kKind)
                   .arg(kEntries));
    bench.figure(QStringLiteral("714 DID table display"), display);
    bench.figure(QStringLiteral("714 DID table save"), save);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, didTable);
}
