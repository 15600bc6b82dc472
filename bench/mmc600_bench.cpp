// Times the station group sheet 601 on a kind-34 file of 80 groups of 48
// members each: the sheet opened (layout, columns, words, station numbers)
// and saved. Each figure is printed as a ratio to a baseline measured in
// the same run: tables 601 and 724 read into memory and the same cells
// written into a grid without a lookup.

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

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run)
{
    return bench::medianMs(kRuns, run);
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
    checked(tx.commit(), "commit");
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

    FakeShellUi ui;
    SheetForm form;
    SheetData data;
    SheetFamilyRegistry registry;
    SheetHooks hooks;
    registerMmc600Family(registry);
    SheetInfoCache info(state.gSheetInfoDb);
    SheetContext context{state, ui, form, data, info, registry, hooks};
    dao::Database& db = state.gWorkDb;

    // Baseline: both tables read into memory, and the cells written into a
    // grid of the sheet's size straight from them.
    const double baseline = medianMs([&db] {
        QHash<int, QString> numbers;
        auto plan = checked(db.openTable(QStringLiteral("724")), "read 724");
        for (plan.moveFirst(); !plan.isEOF(); plan.moveNext())
            numbers.insert(plan.value(0).toInt(), plan.value(2).toString());
        QList<QVariantList> records;
        auto table = checked(db.openTable(QStringLiteral("601")), "read 601");
        for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
            QVariantList fields;
            for (int i = 0; i < table.fieldCount(); ++i)
                fields.append(table.value(i));
            records.append(fields);
        }
        Grid grid;
        grid.setCols(kGroups + 1);
        grid.setRows(kRows);
        int col = 1;
        for (const QVariantList& record : records) {
            grid.setTextMatrix(0, col, record.value(1).toString());
            for (int row = 2; row <= 8; ++row)
                grid.setTextMatrix(row, col, record.value(row - 1).toString());
            for (int member = 0; member < kMembers; ++member)
                grid.setTextMatrix(kFirstMemberRow + member, col,
                                   numbers.value(record.value(kFirstMemberField + member).toInt()));
            ++col;
        }
    });

    const double open = medianMs([&] {
        info.clear(); // as a sheet opened after the program started
        int mmc = 601;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 601"));
    });
    const int columns = form.grdForm.Cols() - form.grdForm.FixedCols();
    if (columns != kGroups)
        fail(QStringLiteral("601 shows %1 groups, not %2").arg(columns).arg(kGroups));
    int edit = 0;
    const double save = medianMs([&] {
        const int changed = edit++;
        form.grdForm.setTextMatrix(5, 1 + changed % columns, QString::number(changed % 10));
        int mmc = 601;
        checked(SaveSheetForEachMMC(context, mmc, 0, 0), "save");
    });

    std::printf("Station groups (601), system kind %d, %d groups of %d members, median of %d "
                "runs\n",
                kKind, kGroups, kMembers, kRuns);
    std::printf("baseline: read 601 and 724, fill a grid: %.2f ms\n", baseline);
    std::printf("mmc601 open: %.2f ms\nmmc601 save: %.2f ms\n", open, save);
    std::printf("mmc601 open: %.3f\nmmc601 save: %.3f\n", open / baseline, save / baseline);
    return 0;
}
