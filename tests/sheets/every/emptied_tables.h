#pragma once

// Every sheet over a file of stored records with each table it reads and
// prints emptied in turn, one sheet and table at a time: first its own
// table, then each other table it read as the walk of the offered fill
// showed and printed it (a table of names, of options, one it joins by
// port, the table its rows come from). The cards and the numbering plan
// stay, so a sheet whose rows come from them shows its rows with nothing
// of its own stored. A table is put back as stored before the next one is
// emptied.

#include <optional>

#include "cards/card_table_names.h"
#include "platform/dao/database.h"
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

// Tables the pass never empties: the cards and the numbering plan give
// the sheets the ports they show rows for, and file_info holds the file's
// kind, country and version, read as it opens: without it the file is no
// file of its kind, which no sheet is to show.
inline bool staysWhole(const QString& table)
{
    return table == cardtables::kSlotTable || table == cardtables::kPortTable ||
           table == QLatin1String("724") || table.compare(QLatin1String("file_info"),
                                                          Qt::CaseInsensitive) == 0;
}

// The tables each sheet read, by kind and MMC, as a walk of the offered
// fill at the current version showed, printed and saved its pages; a kind
// is there once such a walk finished.
inline QHash<int, QHash<int, QStringList>>& readsOfSheets()
{
    static QHash<int, QHash<int, QStringList>> reads;
    return reads;
}

// Notes, over one walk of a kind's offered fill, the tables each sheet
// reads while it is open: a watch from before a sheet opens to before the
// next one does.
class SheetReads
{
public:
    // Notes nothing unless `learns`.
    SheetReads(Program& program, int kind, bool learns)
        : m_db(program.state.gWorkDb), m_kind(kind), m_learns(learns)
    {}
    ~SheetReads() { settle(); }
    SheetReads(const SheetReads&) = delete;
    SheetReads& operator=(const SheetReads&) = delete;

    void beforeOpen(int mmc)
    {
        if (!m_learns)
            return;
        settle();
        m_mmc = mmc;
        m_watch.emplace(m_db);
    }

    // The walk is over: its kind is known.
    void finish()
    {
        if (!m_learns)
            return;
        settle();
        readsOfSheets()[m_kind];
    }

private:
    void settle()
    {
        if (m_watch)
            readsOfSheets()[m_kind][m_mmc] = m_watch->tables();
        m_watch.reset();
    }

    dao::Database& m_db;
    int m_kind;
    bool m_learns;
    int m_mmc = 0;
    std::optional<dao::ReadWatch> m_watch;
};

// Learns what each sheet the run walks reads, for a kind no walk of this
// run learned it for: each sheet shown and printed, over the working file
// as it stands (the offered fill's).
inline void learnReads(Program& program, int kind)
{
    if (readsOfSheets().contains(kind))
        return;
    SheetReads reads(program, kind, true);
    QSet<int> printed;
    walkEverySheet(
        program,
        [&](SheetWindow& window, const SheetAt&) {
            const int shown = window.mmc();
            if (program.workspace->registry().printFileCase(shown) && !printed.contains(shown)) {
                printed.insert(shown);
                printedSection(program, shown, window.form().caption);
            }
        },
        [&](int mmc) {
            reads.beforeOpen(mmc);
            return true;
        });
    reads.finish();
}

inline void emptyTable(dao::Database& db, const QString& table)
{
    if (!db.execute(QStringLiteral("DELETE FROM main.%1").arg(dao::quoteIdentifier(table))))
        qFatal("table %s cannot be emptied", qPrintable(table));
}

inline bool holdsRecords(dao::Database& db, const QString& table)
{
    auto held = db.scalar(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.%1)").arg(dao::quoteIdentifier(table)));
    return held && held->toInt() != 0;
}

// The tables the pass empties for sheet `mmc` of `kind`, in turn: its own
// first, then each other it read. Those without a record are passed over:
// the fills walk the sheet so already.
inline QStringList tablesToEmpty(dao::Database& db, int kind, int mmc)
{
    QStringList tables;
    if (const QString own = tableOfSheet(db, mmc); !own.isEmpty())
        tables << own;
    for (const QString& read : readsOfSheets().value(kind).value(mmc))
        if (!tables.contains(read) && !staysWhole(read))
            tables << read;
    tables.removeIf([&](const QString& table) { return !holdsRecords(db, table); });
    return tables;
}

// What a pass over emptied tables reached.
struct EmptiedReach
{
    int sheets = 0;  // sheets walked with a table emptied
    int cases = 0;   // sheets and tables, each walked once
    int learned = 0; // sheets whose tables read are known
    int others = 0;  // cases of a table other than the sheet's own
};

// Walks every sheet `beforeOpen` takes once with each table tablesToEmpty
// gives emptied (`written` keeps the emptied table as the one before, and
// puts it back after), and calls `visit` with each page and the table.
inline EmptiedReach walkWithEachTableEmptied(
    Program& program, WrittenTables& written, int kind,
    const std::function<void(SheetWindow&, const SheetAt&, const QString& table)>& visit,
    const std::function<bool(int mmc)>& beforeOpen = {})
{
    dao::Database& db = program.state.gWorkDb;
    EmptiedReach reach;
    for (const auto& [position, mmc] : positionsOfRun(program)) {
        const QStringList tables = tablesToEmpty(db, kind, mmc);
        // EVERY_SHEET_TRACE set: what each sheet read, and what is emptied.
        if (qEnvironmentVariableIsSet("EVERY_SHEET_TRACE"))
            qInfo().noquote() << QStringLiteral("MMC %1 read %2; emptied in turn: %3")
                                     .arg(mmc)
                                     .arg(readsOfSheets().value(kind).value(mmc).join(u' '),
                                          tables.join(u' '));
        if (!tables.isEmpty())
            ++reach.sheets;
        if (!readsOfSheets().value(kind).value(mmc).isEmpty())
            ++reach.learned;
        for (const QString& table : tables) {
            if (beforeOpen && !beforeOpen(mmc))
                break;
            emptyTable(db, table);
            // The emptied table is what an untouched save must leave.
            written.take();
            written.takeHidden();
            written.keepAsBefore(table);
            ++reach.cases;
            if (table != tables.front())
                ++reach.others;
            walkSheetAt(program, position, mmc,
                        [&](SheetWindow& window, const SheetAt& at) { visit(window, at, table); });
            written.restore(table);
        }
    }
    return reach;
}

} // namespace everysheet
