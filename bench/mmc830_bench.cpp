// Times the address tables 833 on a kind-30 file whose 63 tables are full:
// the section of 833 in the print to file against reading the same records
// in one query ordered by table and entry; and the save of one full table
// against replacing its rows through tablewrites::replaceRows directly.

#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "print/print_file.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_window.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc830/mmc830_family.h"

namespace {

constexpr int kKind = 30;
constexpr int kTables = 63;
constexpr int kRuns = 9;
constexpr int kSavedTable = 40;
const QString kTable = QStringLiteral("833");

dao::FieldValues entryRow(int table, int entry)
{
    return {{QStringLiteral("table_no"), table}, {QStringLiteral("entry_no"), entry},
            {QStringLiteral("ip_1"), 10},        {QStringLiteral("ip_2"), table},
            {QStringLiteral("ip_3"), entry},     {QStringLiteral("ip_4"), 1}};
}

int runAddressTablesBench()
{
    using namespace bench;
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    AppState state;
    openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("tables.wtq")));
    dao::Database& db = state.gWorkDb;

    SheetWindow window(state);
    registerMmc830Family(window.registry);
    int mmc = 833;
    int tenant = 0;
    int group = kSavedTable;
    if (!DrawSheetForm(window.context, mmc, tenant, group))
        fail(QStringLiteral("no layout for 833"));
    Grid& grid = window.form.grdForm;
    const int entries = grid.Rows() - grid.FixedRows();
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
    SetSheetForEachMMC(window.context, mmc, tenant, group);

    // The section alone: the file's header is written before each run.
    PrintFile print(state, window.info, window.registry);
    const QString path = dir.filePath(QStringLiteral("Database.txt"));
    const double printed = medianMs(
        kRuns, [&] { checked(print.PrintFileForEachMMC(mmc, QStringLiteral("833")), "print 833"); },
        [&] {
            print.abandon();
            checked(print.OpenPrintFile(path), "open the print file");
        });
    checked(print.ClosePrintFile(), "close the print file");
    int read = 0;
    const double reading = medianMs(kRuns, [&] {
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
    });

    const double saved = medianMs(kRuns, [&] {
        auto tx = checked(db.transaction(), "begin");
        checked(SaveSheetForEachMMC(window.context, mmc, tenant, group), "save");
        checked(tx.commit(), "commit");
    });
    QList<dao::FieldValues> rows;
    for (int entry = 0; entry < entries; ++entry)
        rows << entryRow(kSavedTable, entry);
    const double replaced = medianMs(kRuns, [&] {
        auto tx = checked(db.transaction(), "begin");
        checked(tablewrites::replaceRows(
                    db, kTable, dao::Criteria().eq(QStringLiteral("table_no"), kSavedTable), rows),
                "replace the rows");
        checked(tx.commit(), "commit");
    });

    std::printf("Sheet 833 on a kind-30 file, %d tables of %d entries (%d records), median of "
                "%d runs;\nthe print's baseline reads every record in one query ordered by table "
                "and entry, the save's replaces table %d's rows directly\n",
                kTables, entries, read, kRuns, kSavedTable);
    std::printf("print %.2f ms, read %.2f ms; save %.2f ms, replace %.2f ms\n", printed, reading,
                saved, replaced);
    std::printf("833 print to file of 63 full tables: %.3f\n", printed / reading);
    std::printf("833 save of one full table: %.3f\n", saved / replaced);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return runAddressTablesBench();
}
