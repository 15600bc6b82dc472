// Times the station PIN page of 716 on a kind-34 file with every station
// numbered and given a PIN: the page opened (its rows built from the plan,
// the PINs looked up, the rows sorted by number) and saved. Each figure is
// printed as a ratio to a baseline measured in the same run: 716 and 724
// read into memory and the same grid cells written from them without a
// lookup of the sheet's own.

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
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "sheets/mmc710/mmc710_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kPinPage = 3;
constexpr int kPins = 4;

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run)
{
    return bench::medianMs(kRuns, run);
}

// Every station port a telephone numbered in tenant 1 (numbers running
// against the port order, so the page has to sort), each with a PIN.
int makeFile(AppState& state, const QString& path)
{
    bench::openTemplateCopy(state, kKind, path);
    const int stations = kindPorts(kKind).groupBase;
    dao::Database& db = state.gWorkDb;
    auto tx = checked(db.transaction(), "begin");
    checked(db.execute(QStringLiteral("DELETE FROM \"724\"")), "empty the plan");
    checked(db.execute(QStringLiteral("DELETE FROM \"716\"")), "empty 716");
    for (int port = 0; port < stations; ++port) {
        checked(db.insertRow(QStringLiteral("724"),
                             {{QStringLiteral("port_no"), port},
                              {QStringLiteral("device"), 0},
                              {QStringLiteral("tenant1_no"), 2000 + (port * 7) % stations}}),
                "number a station");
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

// The baseline: 716 and 724 read into memory, and a grid of the page's size
// filled from them: port, station number and PIN per row.
void fillFromTables(dao::Database& db, int stations)
{
    QHash<int, QString> numbers;
    for (const QVariantList& record : bench::readAll(db, QStringLiteral("724")))
        numbers.insert(record.value(0).toInt(), record.value(2).toString());
    Grid grid;
    grid.setCols(3);
    grid.setRows(stations + 1);
    int row = 1;
    for (const QVariantList& record : bench::readAll(db, QStringLiteral("716"))) {
        const int port = record.value(2).toInt();
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, numbers.value(port));
        grid.setTextMatrix(row, 2, QString::number(record.value(3).toInt() + 1));
        ++row;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    const int stations = makeFile(state, dir.filePath(QStringLiteral("pins.wtq")));

    bench::SheetWindow window(state);
    registerMmc710Family(window.registry);
    SheetContext& context = window.context;
    dao::Database& db = state.gWorkDb;

    const double baseline = medianMs([&] { fillFromTables(db, stations); });

    Grid& grid = context.form.grdForm;
    auto draw = [&context] {
        int mmc = 716;
        int tenant = 0;
        int group = kPinPage;
        if (!DrawSheetForm(context, mmc, tenant, group))
            fail(QStringLiteral("no layout for 716"));
    };
    const double open = medianMs(draw);
    if (grid.Rows() != stations + 1 || grid.TextMatrix(1, 1) != QStringLiteral("2000") ||
        grid.TextMatrix(stations, 2).isEmpty())
        fail(QStringLiteral("716 does not show every station sorted with its PIN"));
    int edit = 0;
    const double save = medianMs([&] {
        // A PIN changed, so every save writes.
        const int changed = edit++;
        grid.setTextMatrix(1 + changed % stations, 2, QString::number(1 + changed % kPins));
        int mmc = 716;
        checked(SaveSheetForEachMMC(context, mmc, 0, kPinPage), "save");
    });

    std::printf("Station PIN page (716), system kind %d, %d stations, median of %d runs\n", kKind,
                stations, kRuns);
    std::printf("baseline: read 716 and 724, fill a grid: %.2f ms\n", baseline);
    std::printf("716 PIN page open: %.2f ms\n716 PIN page save: %.2f ms\n", open, save);
    std::printf("716 PIN page open: %.3f\n716 PIN page save: %.3f\n", open / baseline,
                save / baseline);
    return 0;
}
