// Times the card tables of the largest kind (34: three cabinets, 960 port
// records) on a file whose card tables are empty: the layout read when the
// card layout sheet opens, and the completion its save runs first; then the
// whole save of the card layout 999 on a complete file. The baselines: one
// plain read of 999 and 9991 as completed, one insert of the same records
// in one transaction, or both; for the save the same writes as plain
// statements in one transaction.

#include <utility>

#include "cards/card_tables.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "rig.h"
#include "sheets/mmc850/mmc850_family.h"

namespace {

using namespace bench;

constexpr int kKind = 34;
constexpr int kCabinets = 3;
constexpr int kSlots = 12;
constexpr int kBasePorts = 600;

void emptyCardTables(dao::Database& db)
{
    checked(db.deleteRows(QStringLiteral("999")), "empty 999");
    checked(db.deleteRows(QStringLiteral("9991")), "empty 9991");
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

// The layout read and the tables completed, against the plain read and
// insert of the completed records.
void preparation(Bench& bench, SheetBench& window)
{
    dao::Database& db = window.db();
    SheetContext& context = window.context;

    // The completed tables, once, for the baseline and its row counts.
    emptyCardTables(db);
    LoadCardTables(context);
    complete(window.state, window.data);
    checked(db.execute(QStringLiteral("CREATE TABLE slot_copy AS SELECT * FROM \"999\"")),
            "scratch table");
    checked(db.execute(QStringLiteral("CREATE TABLE port_copy AS SELECT * FROM \"9991\"")),
            "scratch table");
    const QList<dao::FieldValues> slotRows = recordsOf(db, QStringLiteral("999"));
    const QList<dao::FieldValues> portRows = recordsOf(db, QStringLiteral("9991"));
    // The read takes the copies, which hold the completed records whatever
    // state the work in turn with it leaves the card tables in.
    const Work read{[&] {
        if (recordsOf(db, QStringLiteral("slot_copy")).size() != slotRows.size() ||
            recordsOf(db, QStringLiteral("port_copy")).size() != portRows.size())
            fail(QStringLiteral("the copies lack records"));
    }};
    const Work write{[&] {
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("slot_copy")), "empty the copy");
        checked(db.deleteRows(QStringLiteral("port_copy")), "empty the copy");
        for (const dao::FieldValues& row : slotRows)
            checked(db.insertRow(QStringLiteral("slot_copy"), row), "write a copy");
        for (const dao::FieldValues& row : portRows)
            checked(db.insertRow(QStringLiteral("port_copy"), row), "write a copy");
        checked(tx.commit(), "commit");
    }};

    // On the empty tables: the layout read at opening, then the completion;
    // then both; last the layout read again once the tables are complete.
    const auto empty = [&] {
        emptyCardTables(db);
    };
    const auto load = [&] {
        LoadCardTables(context);
    };
    const auto completeTables = [&] {
        complete(window.state, window.data);
    };
    const Timing prepare = timeAgainst({load, empty}, read);
    const Timing completion = timeAgainst({completeTables,
                                           [&] {
                                               empty();
                                               load();
                                           }},
                                          write);
    const Timing both = timeAgainst({[&] {
                                         load();
                                         completeTables();
                                     },
                                     empty},
                                    {[&] {
                                        read.run();
                                        write.run();
                                    }});
    const Timing prepareFull = timeAgainst({load}, read);

    bench.line(QStringLiteral("Card tables (999, 9991), system kind %1, %2 records; the "
                              "baselines read 999 and 9991 (%3 ms) and write the records (%4 ms)")
                   .arg(kKind)
                   .arg(slotRows.size() + portRows.size())
                   .arg(medianMs(read), 0, 'f', 2)
                   .arg(medianMs(write), 0, 'f', 2));
    // Reading the layout compares with the plain read, completing the
    // tables with the plain insert of the same records.
    bench.figure(QStringLiteral("cards prepare kind 34 empty file / read"), prepare);
    bench.figure(QStringLiteral("cards prepare kind 34 complete file / read"), prepareFull);
    bench.figure(QStringLiteral("cards complete kind 34 empty file / insert"), completion);
    bench.figure(QStringLiteral("cards prepare and complete kind 34 empty file / read and insert"),
                 both);
}

// The save of the card layout on the completed file through the dispatcher
// against the same writes as plain statements (the slots anew, each port's
// device in 9991 and 724 by its rowid) in one transaction.
void layoutSave(Bench& bench, SheetBench& window)
{
    dao::Database& db = window.db();
    {
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
        for (int port = 0; port < kBasePorts; ++port)
            numberPort(db, port, 255, QString::number(2000 + port));
        checked(tx.commit(), "commit");
    }
    window.open(999);

    // One count for both, so that each run writes the opposite of the run
    // before it, whichever of the two that was.
    int run = 0;
    const Work save{[&] { window.save(999); },
                    [&] {
                        changeLayout(window.data, ++run);
                    }};

    const QList<qint64> carded = rowsOfPorts(db, QStringLiteral("9991"));
    const QList<qint64> planned = rowsOfPorts(db, QStringLiteral("724"));
    const Work plain{[&] {
        ++run;
        const int card = run % 2 == 0 ? 23 : 26;
        const int device = run % 2 == 0 ? 0 : 25;
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(QStringLiteral("999")), "empty 999");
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
    }};

    bench.line(QStringLiteral("Card layout 999 save, system kind %1: %2 slots, %3 ports in 9991 "
                              "and 724; the baseline makes the same writes as plain statements in "
                              "one transaction")
                   .arg(kKind)
                   .arg(kCabinets * kSlots)
                   .arg(kBasePorts));
    bench.figure(QStringLiteral("999 save"), timeAgainst(save, plain));
}

void cardTables(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("cards.wtq"), registerMmc850Family);
    installCardTables(window.hooks);
    preparation(bench, window);
    layoutSave(bench, window);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, cardTables);
}
