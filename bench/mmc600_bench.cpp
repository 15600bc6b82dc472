// Times the station group sheet 601 on a kind-34 file of 80 groups of 48
// members each, and the device group sheet 603 on the same file with every
// device-103 port numbered and each group holding 99 members: each sheet
// opened (layout, columns, words, station numbers) and saved, against a
// baseline: the sheet's table and 724 read into memory and the same cells
// written into a grid without a lookup. Last the speed-dial allocation 606,
// opened and saved on a kind-34 file of numbered telephones (its save also
// writes their 105 records and 705), against 606, 105 and 724 read into
// memory and as many records written in one transaction.

#include <functional>

#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "rig.h"
#include "sheets/mmc600/mmc600_family.h"
#include "shell/kind_ports.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kGroups = 80;
constexpr int kMembers = 48;
constexpr int kFirstMemberField = 7;
constexpr int kFirstMemberRow = 32;
constexpr int kRows = 80;
// 603: a group a device-103 port, members in rows 3 to 101 from field 2.
constexpr int kDeviceMembers = 99;
constexpr int kDeviceMemberField = 2;
constexpr int kDeviceMemberRow = 3;
constexpr int kDeviceRows = 102;

// Every device-103 port of the kind: from its base to its special ports.
int deviceGroups()
{
    return kindPorts(kKind).specialBase - kindPorts(kKind).keyGroupBase;
}

// Stations on the ports below the first group, numbered in tenant 1; 80
// group ports and a record each, 48 members drawn from the stations; every
// device-103 port and a record each, 99 members likewise.
void fillFile(dao::Database& db)
{
    const int base = kindPorts(kKind).groupBase;
    if (base < kMembers)
        fail(QStringLiteral("kind %1 has too few stations").arg(kKind));
    numberPorts(db, base, [](int) { return 1; });
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("601")), "empty 601");
    const auto columns = checked(db.fields(QStringLiteral("601")), "the fields of 601");
    for (int group = 0; group < kGroups; ++group) {
        numberPort(db, base + group, 102, 5000 + group);
        dao::FieldValues record{
            {columns.at(0).name, 0},     {columns.at(1).name, group},
            {columns.at(2).name, 0},     {columns.at(3).name, 0},
            {columns.at(4).name, 3},     {columns.at(5).name, 35},
            {columns.at(6).name, 32767}, {columns.at(55).name, QStringLiteral("G%1").arg(group)}};
        for (int member = 0; member < kMembers; ++member)
            record.append(
                {columns.at(kFirstMemberField + member).name, (group * kMembers + member) % base});
        checked(db.insertRow(QStringLiteral("601"), record), "add a group");
    }
    checked(db.deleteRows(QStringLiteral("603")), "empty 603");
    const auto deviceColumns = checked(db.fields(QStringLiteral("603")), "the fields of 603");
    for (int group = 0; group < deviceGroups(); ++group) {
        numberPort(db, kindPorts(kKind).keyGroupBase + group, 103, 6000 + group);
        dao::FieldValues record{{deviceColumns.at(0).name, 0},
                                {deviceColumns.at(1).name, group},
                                {deviceColumns.at(101).name, 1}};
        for (int member = 0; member < kDeviceMembers; ++member)
            record.append({deviceColumns.at(kDeviceMemberField + member).name,
                           (group * kDeviceMembers + member) % base});
        checked(db.insertRow(QStringLiteral("603"), record), "add a device group");
    }
    checked(tx.commit(), "commit");
}

// The baseline of a group sheet: its table and 724 read into memory, and a
// grid of the sheet's size filled from them: the group number in row 0,
// `heads` fields from row 2 and the members' numbers from `memberRow`.
void fillFromTables(dao::Database& db, const QString& table, int heads, int members,
                    int memberField, int memberRow, int rows)
{
    const QHash<int, QString> numbers = planNumbers(db);
    const QList<QVariantList> records = readAll(db, table);
    Grid grid;
    grid.setCols(int(records.size()) + 1);
    grid.setRows(rows);
    int col = 1;
    for (const QVariantList& record : records) {
        grid.setTextMatrix(0, col, record.value(1).toString());
        for (int row = 2; row < 2 + heads; ++row)
            grid.setTextMatrix(row, col, record.value(row - 1).toString());
        for (int member = 0; member < members; ++member)
            grid.setTextMatrix(memberRow + member, col,
                               numbers.value(record.value(memberField + member).toInt()));
        ++col;
    }
}

// Opens the sheet as its window does and saves it after a changed cell
// (row `editRow`), `columns` group columns expected.
void openAndSave(Bench& bench, SheetBench& window, int mmc, int columns, int editRow,
                 const std::function<QString(int)>& edited, const Work& baseline)
{
    Grid& grid = window.grid();
    const Timing open = timeAgainst({[&] {
                                        window.info.clear(); // as a sheet opened after the
                                                             // program started
                                        window.open(mmc);
                                    }},
                                    baseline);
    const int shown = grid.Cols() - grid.FixedCols();
    if (shown != columns)
        fail(QStringLiteral("%1 shows %2 groups, not %3").arg(mmc).arg(shown).arg(columns));
    int edit = 0;
    const Timing save =
        timeAgainst({[&] {
                        const int changed = edit++;
                        grid.setTextMatrix(editRow, 1 + changed % columns, edited(changed));
                        window.save(mmc);
                    }},
                    baseline);
    bench.figure(QStringLiteral("%1 open").arg(mmc), open);
    bench.figure(QStringLiteral("%1 save").arg(mmc), save);
}

void groupSheets(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("groups.wtq"), registerMmc600Family);
    dao::Database& db = window.db();
    fillFile(db);

    const Work baseline{[&] {
        fillFromTables(db, QStringLiteral("601"), 7, kMembers, kFirstMemberField, kFirstMemberRow,
                       kRows);
    }};
    const Work deviceBaseline{[&] {
        fillFromTables(db, QStringLiteral("603"), 1, kDeviceMembers, kDeviceMemberField,
                       kDeviceMemberRow, kDeviceRows);
    }};

    bench.line(QStringLiteral("Station groups (601), system kind %1, %2 groups of %3 members; the "
                              "baseline reads 601 and 724 and fills a grid")
                   .arg(kKind)
                   .arg(kGroups)
                   .arg(kMembers));
    openAndSave(
        bench, window, 601, kGroups, 5, [](int changed) { return QString::number(changed % 10); },
        baseline);
    bench.line(QStringLiteral("Device groups (603), system kind %1, %2 groups of %3 members; the "
                              "baseline reads 603 and 724 and fills a grid")
                   .arg(kKind)
                   .arg(deviceGroups())
                   .arg(kDeviceMembers));
    const QString words[] = {QStringLiteral("SEQUENTIAL"), QStringLiteral("DISTRIBUTE")};
    openAndSave(
        bench, window, 603, deviceGroups(), 2, [&words](int changed) { return words[changed % 2]; },
        deviceBaseline);
}

// 606 on its own file: every port below the first station group a
// telephone numbered in tenant 1 with its 606 record and two 105 records,
// and a system list of 20 entries.
constexpr int kSpeedRecordsPerStation = 2;
constexpr int kSystemEntries = 20;

int fillSpeedFile(dao::Database& db)
{
    const int stations = kindPorts(kKind).groupBase;
    numberPorts(db, stations, [](int) { return 1; });
    auto tx = checked(db.transaction(), "begin");
    for (const char* table : {"606", "105", "705"})
        checked(db.deleteRows(QString::fromLatin1(table)), "empty a table");
    for (int port = 0; port < stations; ++port) {
        checked(db.insertRow(QStringLiteral("606"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("spd_blocks"), 1}}),
                "allocate");
        for (int entry = 0; entry < kSpeedRecordsPerStation; ++entry)
            checked(db.insertRow(QStringLiteral("105"), {{QStringLiteral("port_no"), port},
                                                         {QStringLiteral("spd_count"), 10},
                                                         {QStringLiteral("spd_no"), entry}}),
                    "add a speed dial");
    }
    for (int entry = 0; entry < kSystemEntries; ++entry)
        checked(db.insertRow(QStringLiteral("705"), {{QStringLiteral("spd_total"), kSystemEntries},
                                                     {QStringLiteral("spd_no"), 500 + entry},
                                                     {QStringLiteral("dest_port"), 32767}}),
                "add a system speed dial");
    checked(tx.commit(), "commit");
    return stations;
}

void speedAllocation(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("speed.wtq"), registerMmc600Family);
    dao::Database& db = window.db();
    const int stations = fillSpeedFile(db);

    int edit = 0;
    const Work timed{[&] {
        window.open(606);
        window.expectRows(606, stations, "stations");
        const int changed = edit++;
        window.grid().setTextMatrix(window.grid().FixedRows() + changed % stations, 3,
                                    QString::number(changed % 5));
        window.form.cboGroup.setText(QStringLiteral("20"));
        window.save(606);
    }};
    // 724 is read like the others; the records written are those of 606,
    // 105 and 705, as many as the save writes.
    const Work baseline{[&] {
        (void)readAll(db, QStringLiteral("724"));
        QList<TableRecords> tables;
        for (const char* table : {"606", "105", "705"})
            tables.append({QString::fromLatin1(table), recordsOf(db, QString::fromLatin1(table))});
        rewrite(db, tables);
    }};

    bench.line(QStringLiteral("Speed-dial allocation (606), system kind %1, %2 stations with two "
                              "105 records each; the baseline reads 606, 105 and 724 and writes "
                              "their records")
                   .arg(kKind)
                   .arg(stations));
    bench.figure(QStringLiteral("606 open and save"), timeAgainst(timed, baseline));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, [](Bench& bench) {
        groupSheets(bench);
        speedAllocation(bench);
    });
}
