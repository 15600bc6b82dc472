// Times the station option sheet 110 on a kind-8 file whose every port up
// to the first station group is a numbered station: the sheet opened
// (layout, rows, words) and saved. Both against a baseline: tables 110 and
// 724 read into memory and the same cells written into a grid without a
// lookup.

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc110/mmc110_family.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 8;
constexpr int kOptions = 18;

// Every port below the first station group a station numbered in tenant 1,
// with a record in 110.
int fillFile(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    numberPorts(db, ports, [](int) { return 1; });
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("110")), "empty 110");
    const auto columns = checked(db.fields(QStringLiteral("110")), "the fields of 110");
    for (int port = 0; port < ports; ++port) {
        dao::FieldValues record{{columns.at(0).name, port}};
        for (int field = 1; field <= kOptions; ++field)
            record.append({columns.at(field).name, 0});
        checked(db.insertRow(QStringLiteral("110"), record), "add a record");
    }
    checked(tx.commit(), "commit");
    return ports;
}

// Both tables read into memory, and the cells written into a grid of the
// sheet's size straight from them.
void fillFromTables(dao::Database& db, int ports)
{
    const QHash<int, QString> numbers = planNumbers(db);
    QHash<int, QVariantList> records;
    auto table = checked(db.openTable(QStringLiteral("110")), "read 110");
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        QVariantList fields;
        for (int i = 0; i < table.fieldCount(); ++i)
            fields.append(table.value(i));
        records.insert(table.value(0).toInt(), fields);
    }
    Grid grid;
    grid.setCols(kOptions + 2);
    grid.setRows(ports + 1);
    int row = 1;
    for (auto it = records.cbegin(); it != records.cend(); ++it, ++row) {
        grid.setTextMatrix(row, 0, QString::number(it.key()));
        grid.setTextMatrix(row, 1, numbers.value(it.key()));
        for (int col = 2; col < kOptions + 2; ++col)
            grid.setTextMatrix(row, col, it->value(col - 1).toString());
    }
}

void stationOptions(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("stations.wtq"), registerMmc110Family);
    const int ports = fillFile(window.db());
    window.state.gCountryCode = 0;

    const Work baseline{[&] {
        fillFromTables(window.db(), ports);
    }};
    const Timing open = timeAgainst({[&] {
                                        window.info.clear(); // as a sheet opened after the
                                                             // program started
                                        window.open(110);
                                    }},
                                    baseline);
    const int rows = window.rows();
    int edit = 0;
    const Work save{[&] {
        const int changed = edit++;
        window.grid().setTextMatrix(1 + changed % rows, 2,
                                    changed % 2 ? QStringLiteral("ON") : QStringLiteral("OFF"));
        window.save(110);
    }};

    bench.line(QStringLiteral("Station options (110), system kind %1, %2 stations; the baseline "
                              "reads 110 and 724 and fills a grid")
                   .arg(kKind)
                   .arg(rows));
    bench.figure(QStringLiteral("mmc110 open"), open);
    bench.figure(QStringLiteral("mmc110 save"), timeAgainst(save, baseline));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, stationOptions);
}
