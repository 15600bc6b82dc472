// Times the station PIN page of 716 on a kind-34 file with every station
// numbered and given a PIN: the page opened (its rows built from the plan,
// the PINs looked up, the rows sorted by number) and saved, against a
// baseline: 716 and 724 read into memory and the same grid cells written
// from them without a lookup of the sheet's own.

#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc710/mmc710_family.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kPinPage = 3;
constexpr int kPins = 4;

// Every station port a telephone numbered in tenant 1 (numbers running
// against the port order, so the page has to sort), each with a PIN.
int fillFile(dao::Database& db)
{
    const int stations = kindPorts(kKind).groupBase;
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
    checked(db.deleteRows(QStringLiteral("716")), "empty 716");
    for (int port = 0; port < stations; ++port) {
        numberPort(db, port, 0, 2000 + (port * 7) % stations);
        checked(db.insertRow(QStringLiteral("716"), {{QStringLiteral("tenant_no"), 0},
                                                     {QStringLiteral("item_no"), kPinPage},
                                                     {QStringLiteral("port_no"), port},
                                                     {QStringLiteral("entry_data"), port % kPins},
                                                     {QStringLiteral("pin_use"), 255}}),
                "give a PIN");
    }
    checked(tx.commit(), "commit");
    return stations;
}

// 716 and 724 read into memory, and a grid of the page's size filled from
// them: port, station number and PIN per row.
void fillFromTables(dao::Database& db, int stations)
{
    const QHash<int, QString> numbers = planNumbers(db);
    Grid grid;
    grid.setCols(3);
    grid.setRows(stations + 1);
    int row = 1;
    for (const QVariantList& record : readAll(db, QStringLiteral("716"))) {
        const int port = record.value(2).toInt();
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, numbers.value(port));
        grid.setTextMatrix(row, 2, QString::number(record.value(3).toInt() + 1));
        ++row;
    }
}

void pinPage(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("pins.wtq"), registerMmc710Family);
    const int stations = fillFile(window.db());

    const Work baseline{[&] {
        fillFromTables(window.db(), stations);
    }};
    Grid& grid = window.grid();
    const Timing open = timeAgainst({[&] {
                                        window.open(716, 0, kPinPage);
                                    }},
                                    baseline);
    if (grid.Rows() != stations + 1 || grid.TextMatrix(1, 1) != QStringLiteral("2000") ||
        grid.TextMatrix(stations, 2).isEmpty())
        fail(QStringLiteral("716 does not show every station sorted with its PIN"));
    int edit = 0;
    const Work save{[&] {
        // A PIN changed, so every save writes.
        const int changed = edit++;
        grid.setTextMatrix(1 + changed % stations, 2, QString::number(1 + changed % kPins));
        window.save(716, 0, kPinPage);
    }};

    bench.line(QStringLiteral("Station PIN page (716), system kind %1, %2 stations; the baseline "
                              "reads 716 and 724 and fills a grid")
                   .arg(kKind)
                   .arg(stations));
    bench.figure(QStringLiteral("716 PIN page open"), open);
    bench.figure(QStringLiteral("716 PIN page save"), timeAgainst(save, baseline));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, pinPage);
}
