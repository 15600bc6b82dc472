// Times the state list 853 on a kind-34 file whose every port below the
// first station group is numbered and holds a type-0 record: the sheet's
// display against reading 853 and 724 into a grid, and its save against
// writing the same records through dao::Database, in one transaction each.

#include <QCoreApplication>
#include <QHash>

#include "port_sheet_bench.h"
#include "sheets/mmc850/mmc850_family.h"

namespace {

constexpr int kSheet = 853;
constexpr int kPortType = 0;

// What the display stands against: the records of the type and the plan
// read, and a grid row written per record with its port, number and state.
void readIntoGrid(dao::Database& db, Grid& grid)
{
    QHash<int, QString> numbers;
    for (const QVariantList& entry : bench::readAll(db, QStringLiteral("724")))
        numbers.insert(entry.value(0).toInt(), entry.value(2).toString());
    const QList<QVariantList> records = bench::readAll(db, QString::number(kSheet));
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    using namespace bench;

    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    AppState state;
    openTemplateCopy(state, kPortSheetKind, dir.filePath(QStringLiteral("states.wtq")));
    dao::Database& db = state.gWorkDb;
    const PortSheet sheet{kSheet, QStringLiteral("INSERT INTO \"853\" VALUES (?, 0, 1)"),
                          registerMmc850Family};
    const int ports = numberEveryLine(db, sheet);

    SheetWindow window(state);
    registerMmc850Family(window.registry);
    SheetContext& context = window.context;
    Grid& grid = window.form.grdForm;

    auto display = [&] {
        int mmc = kSheet;
        int tenant = 0;
        int type = kPortType;
        if (!DrawSheetForm(context, mmc, tenant, type))
            fail(QStringLiteral("no layout for 853"));
        if (grid.Rows() - grid.FixedRows() != ports)
            fail(QStringLiteral("853 shows %1 of %2 ports")
                     .arg(grid.Rows() - grid.FixedRows())
                     .arg(ports));
    };
    const double shown = medianMs(kPortSheetRuns, display);
    const double save = medianMs(kPortSheetRuns, [&] {
        int mmc = kSheet;
        int tenant = 0;
        int type = kPortType;
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(context, mmc, tenant, type), "save");
        checked(tx.commit(), "commit");
    });
    display(); // the save kept every record

    Grid plain;
    plain.setCols(3);
    plain.setFixedRows(1);
    const double read = medianMs(kPortSheetRuns, [&] { readIntoGrid(db, plain); });
    const QList<QVariantList> records = readAll(db, QString::number(kSheet));
    const double write = medianMs(kPortSheetRuns, [&] {
        QList<dao::FieldValues> rows;
        for (const QVariantList& record : records)
            rows.append({{QStringLiteral("port_no"), record.value(0)},
                         {QStringLiteral("type"), record.value(1)},
                         {QStringLiteral("state"), record.value(2)}});
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QString::number(kSheet)), "empty 853");
        checked(db.insertRows(QString::number(kSheet), rows), "write 853");
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet 853 on a kind-34 file, %d numbered ports each with a type-0 record, "
                "median of %d runs;\nthe baselines read 853 and 724 into a grid, and write the "
                "same 853 records in one transaction\n",
                ports, kPortSheetRuns);
    std::printf("display %.2f ms, baseline %.2f ms\n", shown, read);
    std::printf("853 display of a port type: %.3f\n", shown / read);
    std::printf("save %.2f ms, baseline %.2f ms\n", save, write);
    std::printf("853 save of a port type: %.3f\n", save / write);
    return 0;
}
