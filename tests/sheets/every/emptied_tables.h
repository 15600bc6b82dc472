#pragma once

// Every sheet over a file of stored records with the table it reads and
// prints emptied, one sheet at a time: the cards, the numbering plan and
// the tables other sheets keep stay, so a sheet whose rows come from them
// (ports a plan numbers, ports another table marks) shows its rows with
// nothing of its own stored. A table is put back as stored before the next
// sheet opens.

#include "sheet_walk.h"
#include "written_tables.h"

namespace everysheet {

// The kinds the pass walks: of the run's kinds, those of the first and the
// three-cabinet family that stand for the rest.
inline QList<int> emptiedTableKinds()
{
    QList<int> kinds;
    for (const int kind : kindsOfRun())
        if (kind == 1 || kind == 5)
            kinds << kind;
    return kinds;
}

// The rows of a check over emptied tables: each kind of the pass in this
// run over the offered fill, where the run takes it. A run that takes
// neither gets a row of kind 0, which the check skips.
inline void addEmptiedTableRows()
{
    QTest::addColumn<int>("kind");
    const QList<int> kinds = emptiedTableKinds();
    const bool offered = fillsOfRun(everyBuiltFill()).contains(Fill::Offered);
    for (const int kind : kinds)
        if (offered)
            QTest::addRow("kind %d, offered, table emptied", kind) << kind;
    if (kinds.isEmpty() || !offered)
        QTest::addRow("no kind of the pass in this run") << 0;
}

// The table sheet `mmc` reads its records from and prints: its own number,
// or for a second view of a sheet's table (1082 of 108, 8451 of 845) the
// number it is a view of; empty when the file has neither.
inline QString tableOfSheet(const dao::Database& db, int mmc)
{
    const QString own = QString::number(mmc);
    if (db.hasTable(own))
        return own;
    const QString viewed = QString::number(mmc / 10);
    return mmc >= 1000 && db.hasTable(viewed) ? viewed : QString();
}

inline void emptyTable(dao::Database& db, const QString& table)
{
    if (!db.execute(QStringLiteral("DELETE FROM main.%1").arg(dao::quoteIdentifier(table))))
        qFatal("table %s cannot be emptied", qPrintable(table));
}

// Walks every sheet `beforeOpen` takes, each with its own table emptied
// (`written` keeps the emptied table as the one before, and puts it back
// after the sheet), and calls `visit` with each page. Sheets whose table
// holds no record are passed over: the fills walk them so already.
// Returns the number of sheets walked with a table emptied.
inline int walkWithOwnTableEmptied(
    Program& program, WrittenTables& written,
    const std::function<void(SheetWindow&, const SheetAt&, const QString& table)>& visit,
    const std::function<bool(int mmc)>& beforeOpen = {})
{
    dao::Database& db = program.state.gWorkDb;
    QString emptied;
    int sheets = 0;
    auto putBack = [&]() {
        if (emptied.isEmpty())
            return;
        written.restore(emptied);
        emptied.clear();
    };
    walkEverySheet(
        program, [&](SheetWindow& window, const SheetAt& at) { visit(window, at, emptied); },
        [&](int mmc) {
            putBack();
            if (beforeOpen && !beforeOpen(mmc))
                return false;
            const QString table = tableOfSheet(db, mmc);
            if (table.isEmpty())
                return false;
            auto held = db.scalar(
                QStringLiteral("SELECT count(*) FROM main.%1").arg(dao::quoteIdentifier(table)));
            if (!held || held->toInt() == 0)
                return false;
            emptyTable(db, table);
            // The emptied table is what an untouched save must leave.
            written.take();
            written.takeHidden();
            written.keepAsBefore(table);
            emptied = table;
            ++sheets;
            return true;
        });
    putBack();
    return sheets;
}

} // namespace everysheet
