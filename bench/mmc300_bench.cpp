// Times the all-entry saves of the port bit sheets: 304 on a kind-8 file
// whose every port below the first station group is a numbered station or
// line, and 3041 on a file of version 132 (400 records). Each figure is
// printed as a ratio to a baseline measured in the same run: the records the
// save wrote, deleted and inserted again through dao::Database in one
// transaction.

#include <cstdio>

#include <QCoreApplication>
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
#include "sheets/mmc300/mmc300_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "support/shell_fakes.h"

namespace {

constexpr int kKind = 8;
constexpr int kRuns = 9;
constexpr int kOlderVersion = 132;

using bench::checked;
using bench::fail;

constexpr int kStationDevice = 1;
constexpr int kCoLineDevice = 7;
// 304's lines: every fourth port of the ports its masks reach.
constexpr int kHighestMaskedPort = 599;

bool isLine(int port)
{
    return port <= kHighestMaskedPort && port % 4 == 3;
}

// Every port below the first station group numbered in tenant 1: a line
// (304's rows) every fourth port of those the masks reach, else a station
// (304's records).
void numberEveryPort(dao::Database& db)
{
    const int ports = kindPorts(kKind).groupBase;
    if (ports <= 0)
        fail(QStringLiteral("kind %1 has no ports").arg(kKind));
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    for (int port = 0; port < ports; ++port)
        checked(
            db.insertRow(QStringLiteral("724"),
                         {{QStringLiteral("port_no"), port},
                          {QStringLiteral("device"), isLine(port) ? kCoLineDevice : kStationDevice},
                          {QStringLiteral("tenant1_no"), 2000 + port}}),
            "number a port");
    checked(tx.commit(), "commit");
}

QList<dao::FieldValues> recordsOf(dao::Database& db, const QString& table)
{
    const auto columns = checked(db.fields(table), "the fields of the table");
    QList<dao::FieldValues> records;
    auto rows = checked(db.openTable(table), "read the table");
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        dao::FieldValues record;
        for (int i = 0; i < columns.size(); ++i)
            record.append({columns.at(i).name, rows.value(i)});
        records.append(record);
    }
    return records;
}

struct Figures
{
    int records = 0;
    double save = 0;
    double baseline = 0;
};

// The sheet opened on its all entry (the last one of the group selector),
// then saved again and again with one cell changed each time.
Figures timeAllEntrySave(AppState& state, int mmc)
{
    bench::SheetWindow window(state);
    registerMmc300Family(window.registry);
    SheetContext& context = window.context;
    SheetForm& form = window.form;
    dao::Database& db = state.gWorkDb;

    int shown = mmc;
    int tenant = 0;
    int group = 0;
    if (!DrawSheetForm(context, shown, tenant, group))
        fail(QStringLiteral("no layout for %1").arg(mmc));
    group = form.cboGroup.ListCount() - 1;
    form.cboGroup.setListIndex(group);
    SetSheetForEachMMC(context, mmc, tenant, group);
    const int rows = form.grdForm.Rows() - form.grdForm.FixedRows();
    if (rows <= 0)
        fail(QStringLiteral("%1 shows no rows").arg(mmc));

    int edit = 0;
    Figures figures;
    figures.save = bench::medianMs(kRuns, [&] {
        const int changed = edit++;
        const int row = form.grdForm.FixedRows() + changed % rows;
        const int col = form.grdForm.Cols() - 1;
        form.grdForm.setTextMatrix(row, col, form.grdForm.TextMatrix(row, col));
        int saved = mmc;
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(context, saved, tenant, group), "save");
        checked(tx.commit(), "commit");
    });

    const QString table = QString::number(mmc);
    const QList<dao::FieldValues> records = recordsOf(db, table);
    figures.records = int(records.size());
    figures.baseline = bench::medianMs(kRuns, [&] {
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM ") + dao::quoteIdentifier(table)),
                "empty the table");
        for (const auto& record : records)
            checked(db.insertRow(table, record), "insert a record");
        checked(tx.commit(), "commit");
    });
    return figures;
}

void report(const char* what, const Figures& figures)
{
    std::printf("%s: %d records, save %.2f ms, baseline %.2f ms, ratio %.3f\n", what,
                figures.records, figures.save, figures.baseline, figures.save / figures.baseline);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    std::printf("All-entry saves of the port bit sheets, median of %d runs; the baseline\n"
                "inserts the records the save wrote in one transaction\n",
                kRuns);
    {
        AppState state;
        bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("masks.wtq")));
        numberEveryPort(state.gWorkDb);
        report("304, kind 8, every station and line", timeAllEntrySave(state, 304));
    }
    {
        AppState state;
        bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("flags.wtq")));
        state.gDbVersion = kOlderVersion;
        numberEveryPort(state.gWorkDb);
        report("3041, version 132", timeAllEntrySave(state, 3041));
    }
    return 0;
}
