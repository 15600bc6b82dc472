// Times the station group sheet 601 on a kind-34 file of 80 groups of 48
// members each, and the device group sheet 603 on the same file with every
// device-103 port numbered and each group holding 99 members: each sheet
// opened (layout, columns, words, station numbers) and saved. Each figure
// is printed as a ratio to a baseline measured in the same run: the
// sheet's table and 724 read into memory and the same cells written into a
// grid without a lookup. Last the speed-dial allocation 606, opened and
// saved on a kind-34 file of numbered telephones (its save also writes
// their 105 records and 705), against 606, 105 and 724 read into memory
// and as many records written in one transaction.

#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheet_window.h"
#include "sheets/mmc600/mmc600_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "support/shell_fakes.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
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

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run)
{
    return bench::medianMs(kRuns, run);
}

// Every device-103 port of the kind: from its base to its special ports.
int deviceGroups()
{
    return kindPorts(kKind).specialBase - kindPorts(kKind).keyGroupBase;
}

// Stations on the ports below the first group, numbered in tenant 1; 80
// group ports and a record each, 48 members drawn from the stations.
void makeFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
    const int base = kindPorts(kKind).groupBase;
    if (base < kMembers)
        fail(QStringLiteral("kind %1 has too few stations").arg(kKind));
    dao::Database& db = state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"601\"")), "empty 601");
    const auto columns = checked(db.fields(QStringLiteral("601")), "the fields of 601");
    for (int port = 0; port < base; ++port)
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), 1},
                                                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a station");
    for (int group = 0; group < kGroups; ++group) {
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), base + group},
                                                     {QStringLiteral("device"), 102},
                                                     {QStringLiteral("tenant1_no"), 5000 + group}}),
                "number a group");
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
    checked(db.execute(QStringLiteral("DELETE FROM \"603\"")), "empty 603");
    const auto deviceColumns = checked(db.fields(QStringLiteral("603")), "the fields of 603");
    for (int group = 0; group < deviceGroups(); ++group) {
        checked(db.insertRow(QStringLiteral("724"),
                             {{QStringLiteral("port_no"), kindPorts(kKind).keyGroupBase + group},
                              {QStringLiteral("device"), 103},
                              {QStringLiteral("tenant1_no"), 6000 + group}}),
                "number a device group");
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
    QHash<int, QString> numbers;
    auto plan = checked(db.openTable(QStringLiteral("724")), "read 724");
    for (plan.moveFirst(); !plan.isEOF(); plan.moveNext())
        numbers.insert(plan.value(0).toInt(), plan.value(2).toString());
    QList<QVariantList> records;
    auto stored = checked(db.openTable(table), "read the group table");
    for (stored.moveFirst(); !stored.isEOF(); stored.moveNext()) {
        QVariantList fields;
        for (int i = 0; i < stored.fieldCount(); ++i)
            fields.append(stored.value(i));
        records.append(fields);
    }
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

struct Figures
{
    double open;
    double save;
};

// Opens the sheet as its window does and saves it after a changed cell
// (row `editRow`), `columns` group columns expected.
Figures openAndSave(SheetContext& context, int mmc, int columns, int editRow,
                    const std::function<QString(int)>& edited)
{
    Grid& grid = context.form.grdForm;
    const double open = medianMs([&] {
        context.info.clear(); // as a sheet opened after the program started
        int number = mmc;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, number, tenant, group))
            fail(QStringLiteral("no layout for %1").arg(mmc));
    });
    const int shown = grid.Cols() - grid.FixedCols();
    if (shown != columns)
        fail(QStringLiteral("%1 shows %2 groups, not %3").arg(mmc).arg(shown).arg(columns));
    int edit = 0;
    const double save = medianMs([&] {
        const int changed = edit++;
        grid.setTextMatrix(editRow, 1 + changed % columns, edited(changed));
        int number = mmc;
        checked(SaveSheetForEachMMC(context, number, 0, 0), "save");
    });
    return {open, save};
}

// 606 on its own file: every port below the first station group a
// telephone numbered in tenant 1 with its 606 record and two 105 records,
// and a system list of 20 entries.
constexpr int kSpeedRecordsPerStation = 2;
constexpr int kSystemEntries = 20;

int makeSpeedFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
    const int stations = kindPorts(kKind).groupBase;
    dao::Database& db = state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    for (const char* table : {"724", "606", "105", "705"})
        checked(db.deleteRows(QString::fromLatin1(table)), "empty a table");
    for (int port = 0; port < stations; ++port) {
        checked(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), port},
                                                     {QStringLiteral("device"), 1},
                                                     {QStringLiteral("tenant1_no"), 2000 + port}}),
                "number a station");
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

// Tables read whole and written back as they were, in one transaction.
void rewriteTables(dao::Database& db, const QStringList& tables)
{
    QList<QList<QVariantList>> contents;
    for (const QString& table : tables)
        contents.append(bench::readAll(db, table));
    auto tx = checked(db.transaction(), "begin");
    for (int t = 0; t < tables.size(); ++t) {
        const auto columns = checked(db.fields(tables.at(t)), "the fields of a table");
        checked(db.deleteRows(tables.at(t)), "empty a table");
        for (const QVariantList& record : contents.at(t)) {
            dao::FieldValues values;
            for (int i = 0; i < columns.size(); ++i)
                values.append({columns.at(i).name, record.value(i)});
            checked(db.insertRow(tables.at(t), values), "insert a record");
        }
    }
    checked(tx.commit(), "commit");
}

struct SpeedFigures
{
    int stations;
    double timed;
    double baseline;
};

SpeedFigures speedAllocation(const QString& path)
{
    AppState state;
    const int stations = makeSpeedFile(state, path);
    bench::SheetWindow window(state);
    registerMmc600Family(window.registry);
    SheetContext& context = window.context;
    Grid& grid = window.form.grdForm;
    dao::Database& db = state.gWorkDb;

    int edit = 0;
    const double timed = medianMs([&] {
        int mmc = 606;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 606"));
        if (grid.Rows() - grid.FixedRows() != stations)
            fail(QStringLiteral("606 shows %1 rows of %2 stations")
                     .arg(grid.Rows() - grid.FixedRows())
                     .arg(stations));
        const int changed = edit++;
        grid.setTextMatrix(grid.FixedRows() + changed % stations, 3, QString::number(changed % 5));
        window.form.cboGroup.setText(QStringLiteral("20"));
        checked(SaveSheetForEachMMC(context, mmc, tenant, group), "save 606");
    });
    // 724 is read like the others; the records written are those of 606,
    // 105 and 705, as many as the save writes.
    const double baseline = medianMs([&db] {
        (void)bench::readAll(db, QStringLiteral("724"));
        rewriteTables(db, {QStringLiteral("606"), QStringLiteral("105"), QStringLiteral("705")});
    });
    return {stations, timed, baseline};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    makeFile(state, dir.filePath(QStringLiteral("groups.wtq")));

    bench::SheetWindow window(state);
    registerMmc600Family(window.registry);
    SheetContext& context = window.context;
    dao::Database& db = state.gWorkDb;

    // Baselines: both tables read into memory, and the cells written into a
    // grid of the sheet's size straight from them.
    const double baseline = medianMs([&db] {
        fillFromTables(db, QStringLiteral("601"), 7, kMembers, kFirstMemberField, kFirstMemberRow,
                       kRows);
    });
    const double deviceBaseline = medianMs([&db] {
        fillFromTables(db, QStringLiteral("603"), 1, kDeviceMembers, kDeviceMemberField,
                       kDeviceMemberRow, kDeviceRows);
    });

    const Figures groups = openAndSave(context, 601, kGroups, 5,
                                       [](int changed) { return QString::number(changed % 10); });
    const QString words[] = {QStringLiteral("SEQUENTIAL"), QStringLiteral("DISTRIBUTE")};
    const Figures devices = openAndSave(context, 603, deviceGroups(), 2,
                                        [&words](int changed) { return words[changed % 2]; });

    std::printf("Station groups (601), system kind %d, %d groups of %d members, median of %d "
                "runs\n",
                kKind, kGroups, kMembers, kRuns);
    std::printf("baseline: read 601 and 724, fill a grid: %.2f ms\n", baseline);
    std::printf("601 open: %.2f ms\n601 save: %.2f ms\n", groups.open, groups.save);
    std::printf("Device groups (603), system kind %d, %d groups of %d members\n", kKind,
                deviceGroups(), kDeviceMembers);
    std::printf("baseline: read 603 and 724, fill a grid: %.2f ms\n", deviceBaseline);
    std::printf("603 open: %.2f ms\n603 save: %.2f ms\n", devices.open, devices.save);
    std::printf("601 open: %.3f\n601 save: %.3f\n", groups.open / baseline, groups.save / baseline);
    std::printf("603 open: %.3f\n603 save: %.3f\n", devices.open / deviceBaseline,
                devices.save / deviceBaseline);

    const SpeedFigures speed = speedAllocation(dir.filePath(QStringLiteral("speed.wtq")));
    std::printf("Speed-dial allocation (606), system kind %d, %d stations with two 105 records "
                "each\n",
                kKind, speed.stations);
    std::printf("baseline: read 606, 105 and 724, write their records: %.2f ms\n", speed.baseline);
    std::printf("606 open and save: %.2f ms\n", speed.timed);
    std::printf("606 open and save: %.3f\n", speed.timed / speed.baseline);
    return 0;
}
