// Times the trunk overview 409 opened on a kind-34 file whose every port
// below the first station group is a numbered CO line with its 409 record
// (device, place, options, name, ring destinations, music port, DISA and
// trunk groups), against a baseline: tables 409 and 724 read into memory
// and the same cells written into a Grid from the stored values, without
// looking anything up.

#include <QStringList>

#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc400/mmc400_family.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kSheet = 409;
constexpr int kCoLineDevice = 7;
constexpr int kFields = 38;
constexpr int kCols = 80;

// Every port below the first station group a numbered CO line with a 409
// record whose every field holds a value.
int recordEveryTrunk(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    numberPorts(db, ports, [](int) { return kCoLineDevice; });
    QStringList marks;
    for (int field = 0; field < kFields; ++field)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO \"409\" VALUES (%1)").arg(marks.join(u','));
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("409")), "empty table 409");
    for (int port = 0; port < ports; ++port) {
        QVariantList values{port, kCoLineDevice, port / 200, port % 200 / 16, port % 16, 0};
        for (int field = 6; field <= 13; ++field)
            values << field % 3;
        values << QStringLiteral("TRUNK %1").arg(port) << QStringLiteral("555%1").arg(port) << 1;
        for (int field = 17; field <= 23; ++field)
            values << (port + field) % ports;
        for (int field = 24; field <= 29; ++field)
            values << field % 4;
        for (int field = 30; field <= 37; ++field)
            values << (port * field) % 256;
        checked(db.execute(insert, values), "add a 409 record");
    }
    checked(tx.commit(), "commit");
    return ports;
}

void trunkOverview(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("trunks.wtq"), registerMmc400Family);
    dao::Database& db = window.db();
    const int trunks = recordEveryTrunk(db);

    Grid plain;
    const auto baseline = [&] {
        const QList<QVariantList> records = readAll(db, QStringLiteral("409"));
        const QList<QVariantList> plan = readAll(db, QStringLiteral("724"));
        if (plan.size() < records.size())
            fail(QStringLiteral("the plan lacks trunks"));
        plain.setCols(kCols);
        plain.setFixedRows(0);
        plain.setRows(0);
        plain.setRows(int(records.size()));
        for (int row = 0; row < records.size(); ++row) {
            const QVariantList& record = records.at(row);
            for (int col = 0; col < kCols; ++col)
                plain.setTextMatrix(row, col, record.value(col % kFields).toString());
        }
    };
    const Timing timing = timeAgainst({[&] {
                                          window.open(kSheet);
                                          window.expectRows(kSheet, trunks, "trunks");
                                      }},
                                      {baseline});

    bench.line(QStringLiteral("Sheet 409 on a kind-34 file, a 409 record per numbered CO line, "
                              "%1 trunks; the baseline reads 409 and 724 and writes as many cells "
                              "into a grid without lookups")
                   .arg(trunks));
    bench.figure(QStringLiteral("409 open"), timing);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, trunkOverview);
}
