// Times the address tables 833 on a kind-30 file whose 63 tables are full:
// the section of 833 in the print to file against reading the same records
// in one query ordered by table and entry; and the save of one full table
// against deleting its rows and adding them again directly.

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "print/print_file.h"
#include "rig.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc830/mmc830_family.h"

namespace {

using namespace bench;

// Fills table 833 with one generated record per table and entry, then times two pairs of work on
// that one database. The number of entries per table is read from the open sheet, so the sheet is
// opened before the rows are made. The print pair runs first, since its reading half also yields
// the record count that the report line prints. The save pair runs last, with both halves writing
// the same table.
constexpr int kKind = 30;
constexpr int kSheet = 833;
constexpr int kTables = 63;
constexpr int kSavedTable = 40;
const QString kTable = QStringLiteral("833");

// Both the fill and the direct baseline build their rows here, so the baseline puts back what the
// fill wrote. Table and entry go into the address, which makes each record distinct: table 40,
// entry 5 gives 10.40.5.1.
dao::FieldValues entryRow(int table, int entry)
{
    return {{QStringLiteral("table_no"), table}, {QStringLiteral("entry_no"), entry},
            {QStringLiteral("ip_1"), 10},        {QStringLiteral("ip_2"), table},
            {QStringLiteral("ip_3"), entry},     {QStringLiteral("ip_4"), 1}};
}

void addressTables(Bench& bench)
{
    SheetBench window(bench, kKind, QStringLiteral("tables.wtq"), registerMmc830Family);
    dao::Database& db = window.db();
    window.open(kSheet, 0, kSavedTable);
    const int entries = window.rows();
    {
        auto tx = checked(db.transaction(), "begin");
        checked(db.deleteRows(kTable), "empty 833");
        for (int table = 0; table < kTables; ++table)
            for (int entry = 0; entry < entries; ++entry)
                checked(db.insertRow(kTable, entryRow(table, entry)), "add an entry");
        // The print file's header is made from the row in force.
        checked(db.execute(QStringLiteral("INSERT INTO file_info (use) VALUES (1)")),
                "mark a file information row");
        checked(tx.commit(), "commit");
    }
    // The grid was loaded before the rows were written, so the table is shown again; the timed
    // save does not open or show it itself.
    window.show(kSheet, 0, kSavedTable);

    // The section alone: the file's header is written before each run.
    PrintFile print(window.state, window.info, window.registry);
    const QString path = bench.path(QStringLiteral("Database.txt"));
    const Work printed{
        [&] { checked(print.PrintFileForEachMMC(kSheet, QStringLiteral("833")), "print 833"); },
        [&] {
            // A run leaves its print open, so that one is dropped before the file is opened anew;
            // the last one is closed after the timing.
            print.abandon();
            checked(print.OpenPrintFile(path), "open the print file");
        }};
    // Set back to 0 in each run, so it ends as the count of one run, not the sum of all: 63 times
    // the entries per table.
    int read = 0;
    const Work reading{[&] {
        read = 0;
        auto records = checked(
            db.openTable(kTable, {}, {{QStringLiteral("table_no")}, {QStringLiteral("entry_no")}}),
            "read 833");
        read = 0;
        for (records.moveFirst(); !records.isEOF(); records.moveNext()) {
            QVariantList fields;
            for (int i = 0; i < records.fieldCount(); ++i)
                fields.append(records.value(i));
            ++read;
        }
    }};
    const Timing print833 = timeAgainst(printed, reading);
    checked(print.ClosePrintFile(), "close the print file");

    const Work saved{[&] {
        window.save(kSheet, 0, kSavedTable);
    }};
    // Built once outside the timed work, so the baseline pays for the database writes and not for
    // making the rows.
    QList<dao::FieldValues> rows;
    for (int entry = 0; entry < entries; ++entry)
        rows << entryRow(kSavedTable, entry);
    const Work replaced{[&] {
        auto tx = checked(db.transaction(), "begin");
        const dao::Criteria savedTable = dao::Criteria().eq(QStringLiteral("table_no"), kSavedTable);
        // The delete is limited to the saved table and comes before the insert, so the other 62
        // tables stay and each run ends with the table full again.
        checked(db.deleteRows(kTable, savedTable), "delete the rows");
        checked(db.insertRows(kTable, rows), "add the rows");
        checked(tx.commit(), "commit");
    }};

    bench.line(QStringLiteral("Sheet 833 on a kind-30 file, %1 tables of %2 entries (%3 records); "
                              "the print's baseline reads every record in one query ordered by "
                              "table and entry, the save's replaces table %4's rows directly")
                   .arg(kTables)
                   .arg(entries)
                   .arg(read)
                   .arg(kSavedTable));
    bench.figure(QStringLiteral("833 print to file of 63 full tables"), print833);
    bench.figure(QStringLiteral("833 save of one full table"), timeAgainst(saved, replaced));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, addressTables);
}
