// Times the card tables of the largest kind (34: three cabinets, 960 port
// records) on a file whose card tables are empty: the layout read when the
// card layout sheet opens, and the completion its save runs first; then the
// whole save of the card layout 999 on a complete file. Each figure is
// printed as a ratio to a baseline measured in the same run (one plain read
// of 999 and 9991 as completed, one insert of the same records in one
// transaction, or both; for the save the same writes as plain statements in
// one transaction), so that figures from different machines compare.

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench_support.h"
#include "cards/card_tables.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheet_window.h"
#include "sheets/mmc850/mmc850_family.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"

namespace {

constexpr int kKind = 34;
constexpr int kRuns = 9;
constexpr int kCabinets = 3;
constexpr int kSlots = 12;
constexpr int kBasePorts = 600;

using bench::checked;
using bench::fail;

double medianMs(const std::function<void()>& run, const std::function<void()>& prepare = {})
{
    return bench::medianMs(kRuns, run, prepare);
}

void emptyCardTables(dao::Database& db)
{
    checked(db.execute(QStringLiteral("DELETE FROM \"999\"")), "empty 999");
    checked(db.execute(QStringLiteral("DELETE FROM \"9991\"")), "empty 9991");
}

void complete(AppState& state, const SheetData& data)
{
    auto tx = checked(state.gWorkDb.transaction(), "begin");
    checked(completeCardTables(state, data), "complete the card tables");
    checked(tx.commit(), "commit");
}

// The rowid of the first record of each port of a table.
QList<qint64> rowsOfPorts(dao::Database& db, const QString& table)
{
    QList<qint64> rows(kBasePorts, -1);
    auto rs = checked(db.openTable(table), "read the port records");
    for (rs.moveFirst(); !rs.isEOF(); rs.moveNext()) {
        const int port = rs.value(QStringLiteral("port_no")).toInt();
        if (port >= 0 && port < kBasePorts && rows[port] < 0)
            rows[port] = rs.rowId();
    }
    return rows;
}

// The card layout in memory for run `run`: every slot and base port changed
// from the run before, so that each save writes every record.
void changeLayout(SheetData& data, int run)
{
    data.gCardOfSlot.fill(quint8(run % 2 == 0 ? 23 : 26));
    for (int port = 0; port < kBasePorts; ++port)
        data.gCardPortType[size_t(port)] = quint8(run % 2 == 0 ? 0 : 25);
}

// The figure of the card layout's save on the completed kind-34 file: the
// save through the dispatcher against the same writes as plain statements
// (the slots anew, each port's device in 9991 and 724 by its rowid) in one
// transaction.
void benchSave(SheetContext& context)
{
    AppState& state = context.state;
    dao::Database& db = state.gWorkDb;
    {
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
        for (int port = 0; port < kBasePorts; ++port)
            checked(db.insertRow(QStringLiteral("724"),
                                 {{QStringLiteral("port_no"), port},
                                  {QStringLiteral("device"), 255},
                                  {QStringLiteral("tenant1_no"), QString::number(2000 + port)}}),
                    "number a port");
        checked(tx.commit(), "commit");
    }
    int mmc = 999;
    int tenant = 0;
    int group = 0;
    if (!DrawSheetForm(context, mmc, tenant, group))
        fail(QStringLiteral("the card layout sheet has no layout"));

    int run = 0;
    const double save = medianMs(
        [&] {
            int number = 999;
            checked(SaveSheetForEachMMC(context, number, 0, 0), "save the card layout");
        },
        [&] { changeLayout(context.data, ++run); });

    const QList<qint64> carded = rowsOfPorts(db, QStringLiteral("9991"));
    const QList<qint64> planned = rowsOfPorts(db, QStringLiteral("724"));
    const double plain = medianMs([&] {
        ++run;
        const int card = run % 2 == 0 ? 23 : 26;
        const int device = run % 2 == 0 ? 0 : 25;
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM \"999\"")), "empty 999");
        for (int cabinet = 0; cabinet < kCabinets; ++cabinet)
            for (int slot = 0; slot < kSlots; ++slot)
                checked(db.execute(QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, "
                                                  "card_id, slot_flag) VALUES (?, ?, ?, 0)"),
                                   {cabinet, slot, card}),
                        "add a slot");
        for (int port = 0; port < kBasePorts; ++port) {
            checked(db.execute(QStringLiteral("UPDATE \"9991\" SET device_id = ? WHERE rowid = ?"),
                               {device, carded.at(port)}),
                    "write a port");
            checked(db.execute(QStringLiteral("UPDATE \"724\" SET device = ? WHERE rowid = ?"),
                               {device, planned.at(port)}),
                    "write a plan record");
        }
        checked(tx.commit(), "commit");
    });

    std::printf("Card layout 999 save, system kind %d: %d slots, %d ports in 9991 and 724\n", kKind,
                kCabinets * kSlots, kBasePorts);
    std::printf("baseline: the same writes as plain statements in one transaction %.2f ms\n",
                plain);
    std::printf("999 save: %.2f ms\n", save);
    std::printf("999 save: %.3f\n", save / plain);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("cards.wtq")));
    dao::Database& db = state.gWorkDb;

    bench::SheetWindow window(state);
    installCardTables(window.hooks);
    registerMmc850Family(window.registry);
    SheetContext& context = window.context;
    SheetData& data = window.data;

    // The completed tables, once, for the baseline and its row counts.
    emptyCardTables(db);
    LoadCardTables(context);
    complete(state, data);
    checked(db.execute(QStringLiteral("CREATE TABLE slot_copy AS SELECT * FROM \"999\" WHERE 0")),
            "scratch table");
    checked(db.execute(QStringLiteral("CREATE TABLE port_copy AS SELECT * FROM \"9991\" WHERE 0")),
            "scratch table");
    QList<dao::FieldValues> slotRows;
    QList<dao::FieldValues> portRows;
    int records = 0;
    const double read = medianMs([&] {
        slotRows.clear();
        portRows.clear();
        for (auto [table, rows] : {std::pair{QStringLiteral("999"), &slotRows},
                                   std::pair{QStringLiteral("9991"), &portRows}}) {
            auto rs = checked(db.openTable(table), "read a card table");
            for (rs.moveFirst(); !rs.isEOF(); rs.moveNext()) {
                dao::FieldValues row;
                for (int i = 0; i < rs.fieldCount(); ++i)
                    row.append({rs.fields().at(i).name, rs.value(i)});
                rows->append(row);
            }
        }
        records = int(slotRows.size() + portRows.size());
    });
    const double write = medianMs([&] {
        auto tx = checked(db.transaction(), "begin");
        checked(db.execute(QStringLiteral("DELETE FROM slot_copy")), "empty the copy");
        checked(db.execute(QStringLiteral("DELETE FROM port_copy")), "empty the copy");
        for (const dao::FieldValues& row : slotRows)
            checked(db.insertRow(QStringLiteral("slot_copy"), row), "write a copy");
        for (const dao::FieldValues& row : portRows)
            checked(db.insertRow(QStringLiteral("port_copy"), row), "write a copy");
        checked(tx.commit(), "commit");
    });
    const double baseline = read + write;

    // On the empty tables: the layout read at opening, then the completion.
    const double prepare = medianMs([&] { LoadCardTables(context); }, [&] { emptyCardTables(db); });
    const double completion = medianMs([&] { complete(state, data); },
                                       [&] {
                                           emptyCardTables(db);
                                           LoadCardTables(context);
                                       });
    // The layout read again once the tables are complete.
    const double prepareFull = medianMs([&] { LoadCardTables(context); });

    std::printf("Card tables (999, 9991), system kind %d, %d records, median of %d runs\n", kKind,
                records, kRuns);
    std::printf("baseline: read 999 and 9991 %.2f ms + write %d records %.2f ms = %.2f ms\n", read,
                records, write, baseline);
    // Reading the layout compares with the plain read, completing the
    // tables with the plain insert of the same records.
    struct Figure
    {
        QString name;
        double ms;
        double baseline;
    };
    const QList<Figure> figures{
        {QStringLiteral("cards prepare kind 34 empty file / read"), prepare, read},
        {QStringLiteral("cards prepare kind 34 complete file / read"), prepareFull, read},
        {QStringLiteral("cards complete kind 34 empty file / insert"), completion, write},
        {QStringLiteral("cards prepare and complete kind 34 empty file / read and insert"),
         prepare + completion, baseline},
    };
    for (const Figure& figure : figures)
        std::printf("%s: %.2f ms\n", qPrintable(figure.name), figure.ms);
    for (const Figure& figure : figures)
        std::printf("%s: %.3f\n", qPrintable(figure.name), figure.ms / figure.baseline);

    benchSave(context);
    return 0;
}
