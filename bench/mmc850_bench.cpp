// Times the state list 853 on a kind-34 file whose every port below the
// first station group is numbered and holds a type-0 record: the sheet's
// display against reading 853 and 724 into a grid, and its save against
// writing the same records through dao::Database, in one transaction each.

#include "port_sheet_bench.h"
#include "sheets/mmc850/mmc850_family.h"

namespace {

using namespace bench;

constexpr int kSheet = 853;
constexpr int kPortType = 0;
const QString kTable = QStringLiteral("853");

// What the display stands against: the records of the type and the plan
// read, and a grid row written per record with its port, number and state.
void readIntoGrid(dao::Database& db, Grid& grid)
{
    const QHash<int, QString> numbers = planNumbers(db);
    const QList<QVariantList> records = readAll(db, kTable);
    grid.setRows(grid.FixedRows() + records.size());
    int row = grid.FixedRows();
    for (const QVariantList& record : records) {
        if (record.value(1).toInt() != kPortType)
            continue;
        const int port = record.value(0).toInt();
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, numbers.value(port));
        grid.setTextMatrix(row, 2, record.value(2).toString());
        ++row;
    }
}

void stateList(Bench& bench)
{
    SheetBench window(bench, kPortSheetKind, QStringLiteral("states.wtq"), registerMmc850Family);
    dao::Database& db = window.db();
    const int ports = numberEveryLine(
        db, {kSheet, QStringLiteral("INSERT INTO \"853\" VALUES (?, 0, 1)"), registerMmc850Family});

    auto display = [&] {
        window.open(kSheet, 0, kPortType);
        window.expectRows(kSheet, ports, "ports");
    };
    Grid plain;
    plain.setCols(3);
    plain.setFixedRows(1);
    const Timing shown = timeAgainst({display}, {[&] {
                                         readIntoGrid(db, plain);
                                     }});
    const QList<QVariantList> records = readAll(db, kTable);
    const Work write{[&] {
        QList<dao::FieldValues> rows;
        for (const QVariantList& record : records)
            rows.append({{QStringLiteral("port_no"), record.value(0)},
                         {QStringLiteral("type"), record.value(1)},
                         {QStringLiteral("state"), record.value(2)}});
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(kTable), "empty 853");
        checked(db.insertRows(kTable, rows), "write 853");
        checked(tx.commit(), "commit");
    }};
    const Timing saved = timeAgainst({[&] {
                                         window.save(kSheet, 0, kPortType);
                                     }},
                                     write);
    display(); // the save kept every record

    bench.line(QStringLiteral("Sheet 853 on a kind-34 file, %1 numbered ports each with a type-0 "
                              "record; the baselines read 853 and 724 into a grid, and write the "
                              "same 853 records in one transaction")
                   .arg(ports));
    bench.figure(QStringLiteral("853 display of a port type"), shown);
    bench.figure(QStringLiteral("853 save of a port type"), saved);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, stateList);
}
