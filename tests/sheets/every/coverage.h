#pragma once

// Which sheets of a kind a check reached: a sheet counts once one of its
// pages (tenant and group) showed a row built from a stored record or from
// a card. A check that passes a sheet which showed nothing proves nothing,
// so a sheet the check walked over a fill of stored records that never
// showed such a row fails it, unless listed below with its reason.
//
// The measure, cheap enough to run beside every check: the walk notes each
// page's texts as the check first sees it. After the fill's walk, each
// sheet not reached yet is opened again over the same file with its own
// tables emptied (the table of its number, else that of its number without
// the last digit: 6011's 601): a page that shows otherwise showed a stored
// record. A sheet still not reached is opened once more with the card
// tables emptied as well (no card in any slot, no device on a card port or
// in the numbering plan): a page that shows otherwise than with its own
// tables alone emptied showed a card. A page that shows no text past its
// fixed rows and columns reached nothing and is not opened again. A sheet
// reached in one fill is not opened again in the fills after it.

#include <algorithm>
#include <map>
#include <optional>

#include "sheet_walk.h"
#include "working_copy.h"

namespace everysheet {

// Sheets that show no row built from a stored record or a card on any file,
// and why.
inline const QList<ListedSheet>& showsNoStoredRow()
{
    static const QList<ListedSheet> sheets = {
        {811, "a one-shot choice: the sheet never reads its table and always offers the word "
              "of id 0"},
        {8511, "a two-row command: the sheet never reads its table and always opens on the word "
               "of id 1 in both rows"},
    };
    return sheets;
}

// Sheets that show no row on some kinds whatever the file holds, the kinds
// and why.
struct ListedOnKinds
{
    int mmc;
    QList<int> kinds;
    const char* reason;
};

inline const QList<ListedOnKinds>& showsNoRowOnKinds()
{
    static const QList<int> firstFamily{1, 2, 3, 4, 5, 6, 7, 8, 30, 31, 32, 33, 34, 35, 36, 37};
    static const QList<int> midKinds{9, 10, 11, 12};
    static const QList<ListedOnKinds> sheets = {
        {830, midKinds,
         "these kinds have no card list for the LAN addresses: the sheet only says it has no "
         "data, whatever its table holds"},
        {218, firstFamily,
         "lists its three ports only while the card layout holds a card of type 3, which the "
         "card list of these kinds has not"},
        {219, midKinds,
         "shows its row on kinds 13 to 16 and 30 to 37 by any card, on kinds 1 to 8 by a card "
         "41, and nothing on these kinds"},
        {609, midKinds,
         "has data on kinds 1 to 8, 13 to 16 and 30 to 37 alone: on these it says so and shows "
         "no row"},
        {324,
         {9, 10, 11, 12, 13, 14, 15, 16},
         "lists the slots that hold a card 53, which the card list of these kinds has not"},
        {6031, firstFamily,
         "a group is its port less 48 within a byte, and these kinds' trunk-group ports stand "
         "from 326, 978, 712 or 1592 on"},
    };
    return sheets;
}

inline bool showsNoRowOnKind(int mmc, int kind)
{
    return std::any_of(
        showsNoRowOnKinds().begin(), showsNoRowOnKinds().end(),
        [&](const ListedOnKinds& sheet) { return sheet.mmc == mmc && sheet.kinds.contains(kind); });
}

// Sheets whose record of Null fields shows as the sheet shows without a
// record, each with the reason: the sparse fill stores such records, so a
// kind is held to these sheets only where a fill of offered records was
// walked.
inline const QList<ListedSheet>& showsNullRecordAsNone()
{
    static const QList<ListedSheet> sheets = {
        {825, "without its one record each choice shows the word of an empty field and the "
              "station and text show blank, as a record of Null fields shows them"},
    };
    return sheets;
}

// Sheets whose opening page shows no stored row in the fills, each with
// the reason: the checks that look at the page a sheet opens on alone
// pass them.
inline const QList<ListedSheet>& opensOnNoStoredRow()
{
    static const QList<ListedSheet> sheets = {
        {810, "opens on the system view, which shows a record only while the system is halted, "
              "and a halted system locks the other views: the fills hold the halts of the cards "
              "view"},
        {803, "opens on the first card of the first cabinet, and on the three-cabinet kinds 5, 8, "
              "34, 35 and 37 the fills put only cards without ports there, which show no row"},
    };
    return sheets;
}

// Sheets listed as not reached yet, for one reason: the fills do not give
// them what their rows are built from.
inline QList<ListedSheet> notReachedYet(std::initializer_list<int> mmcs)
{
    QList<ListedSheet> sheets;
    for (const int mmc : mmcs)
        sheets.append({mmc, "no page showed a row from the fills' records or cards yet"});
    return sheets;
}

// The texts of a page as shown, kept as a number: every cell of the main
// and the second grid, with their shapes. Hashed cell by cell, as a page of
// a few thousand cells is seen for every tenant and group.
inline size_t pageTexts(SheetForm& form)
{
    size_t hash = 0;
    for (const Grid* grid : {&form.grdForm, &form.grdToll}) {
        hash = qHashMulti(hash, grid->Rows(), grid->Cols());
        for (int row = 0; row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                hash = qHashMulti(hash, grid->TextMatrix(row, col));
    }
    return hash;
}

// Whether a page shows any text past the fixed rows and columns of its
// grids: a page that shows none reached nothing.
inline bool showsAnyRow(SheetForm& form)
{
    for (const Grid* grid : {&form.grdForm, &form.grdToll})
        for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
            for (int col = grid->FixedCols(); col < grid->Cols(); ++col)
                if (!grid->TextMatrix(row, col).trimmed().isEmpty())
                    return true;
    return false;
}

// The tables a sheet keeps its own records in.
inline QStringList ownTables(const dao::Database& db, int mmc)
{
    const QString own = QString::number(mmc);
    if (db.hasTable(own))
        return {own};
    const QString parent = QString::number(mmc / 10);
    if (mmc >= 1000 && db.hasTable(parent))
        return {parent};
    return {};
}

class Coverage
{
public:
    enum class Reach
    {
        Record,
        Card,
    };

    static Coverage& instance()
    {
        static Coverage coverage;
        return coverage;
    }

    // The walk of a fill starts: its kind, and whether the fill stores
    // records the sheets show beside the cards. The sheets the check lists
    // as not reached pass whether they are or not: they are not opened
    // again to measure it, unless the lists are checked.
    void startFill(int kind, Fill fill,
                   std::initializer_list<const QList<ListedSheet>*> notMeasured = {})
    {
        m_kind = kind;
        m_pending.clear();
        m_notMeasured.clear();
        if (!reachListsChecked()) {
            for (const QList<ListedSheet>* list : notMeasured)
                for (const ListedSheet& sheet : *list)
                    m_notMeasured.insert(sheet.mmc);
            for (const ListedSheet& sheet : showsNoStoredRow())
                m_notMeasured.insert(sheet.mmc);
        }
        Kind& counted = m_kinds[kind];
        // The outside fill holds what the sheets do not show: a sheet may
        // show its records as it shows none.
        if (fill == Fill::Offered || fill == Fill::Sparse)
            counted.storedFills++;
        if (fill == Fill::Offered)
            counted.offeredFills++;
        counted.fills++;
    }

    // The page a sheet opens at, as the check first sees it.
    void sawOpened(SheetWindow& window, int mmc)
    {
        const SheetForm& form = window.form();
        saw(window, {mmc, std::max(form.cboTenant.ListIndex(), 0),
                     std::max(form.cboGroup.ListIndex(), 0), QString(), QString()});
    }

    // A page as the check first sees it.
    void saw(SheetWindow& window, const SheetAt& at)
    {
        Kind& counted = m_kinds[m_kind];
        counted.walked.insert(at.mmc);
        if (counted.reached.contains(at.mmc) || m_notMeasured.contains(at.mmc))
            return;
        SheetForm& form = window.form();
        if (!showsAnyRow(form))
            return;
        m_pending[at.mmc][{at.tenant, at.group}] = pageTexts(form);
    }

    // Opens again the sheets this fill's walk saw that are not reached yet,
    // over the file at `full` that the walk started from, as the measure
    // above says. The working file is left holding the full file's records.
    void settle(Program& program, const QString& full)
    {
        if (m_pending.isEmpty())
            return;
        dao::Database& db = program.state.gWorkDb;
        program.workspace->CloseAllSheets();
        loadInto(db, full);
        program.useOpenFile(m_kind, program.state.gDbVersion);
        // The tables a sheet's pages were opened without are filled again
        // from the full file, attached beside: loading the whole file again
        // would make the engine read its schema again for every sheet.
        QVERIFY_RESULT(
            db.execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(kSettledFrom), {full}));
        Kind& counted = m_kinds[m_kind];
        for (auto sheet = m_pending.cbegin(); sheet != m_pending.cend(); ++sheet) {
            const int mmc = sheet.key();
            const int position = program.positionOf(mmc);
            if (position < 0)
                continue;
            const QStringList own = ownTables(db, mmc);
            Pages base = sheet.value();
            if (holdsRecords(db, own)) {
                empty(db, own);
                const Pages without = pagesOf(program, position, sheet.value());
                if (const int differ = differing(sheet.value(), without)) {
                    counted.reached.insert(mmc, Reach::Record);
                    counted.pages += differ;
                    refill(db, own);
                    continue;
                }
                base = without;
            }
            empty(db, own);
            QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"999\" SET card_id = 255")));
            QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"9991\" SET device_id = 255")));
            QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"724\" SET device = 255")));
            const Pages noCards = pagesOf(program, position, sheet.value());
            if (const int differ = differing(base, noCards)) {
                counted.reached.insert(mmc, Reach::Card);
                counted.pages += differ;
            }
            refill(db, own + QStringList{QStringLiteral("999"), QStringLiteral("9991"),
                                         QStringLiteral("724")});
        }
        m_pending.clear();
        program.workspace->CloseAllSheets();
        QVERIFY_RESULT(db.execute(QStringLiteral("DETACH DATABASE %1").arg(kSettledFrom)));
        program.useOpenFile(m_kind, program.state.gDbVersion);
    }

    // The sheets of each kind walked over a fill of stored records that
    // never showed a row built from a record or a card, but those
    // `listed` names; said per kind with what was reached.
    QStringList unreached(std::initializer_list<const QList<ListedSheet>*> listed) const
    {
        QStringList missed;
        for (const auto& [kind, counted] : m_kinds) {
            int byCard = 0;
            for (const Reach reach : counted.reached)
                byCard += reach == Reach::Card ? 1 : 0;
            qInfo().noquote()
                << QStringLiteral(
                       "kind %1: %2 of %3 sheets walked showed stored rows (%4 "
                       "by their cards), %5 pages, over %6 fills (%7 of offered records)")
                       .arg(kind)
                       .arg(counted.reached.size())
                       .arg(counted.walked.size())
                       .arg(byCard)
                       .arg(counted.pages)
                       .arg(counted.fills)
                       .arg(counted.storedFills);
            // Over the new file and the cards alone few sheets have a row
            // to show: a kind is held to every sheet only where a fill of
            // offered records was walked.
            if (counted.storedFills == 0)
                continue;
            QList<int> sheets(counted.walked.begin(), counted.walked.end());
            std::sort(sheets.begin(), sheets.end());
            for (const int mmc : sheets)
                if (!counted.reached.contains(mmc) &&
                    (reachListsChecked() ||
                     (!isListed({&showsNoStoredRow()}, mmc) && !showsNoRowOnKind(mmc, kind) &&
                      !(counted.offeredFills == 0 && isListed({&showsNullRecordAsNone()}, mmc)) &&
                      !isListed(listed, mmc))))
                    missed << QStringLiteral("kind %1 MMC %2").arg(kind).arg(mmc);
        }
        return missed;
    }

    // What was counted, forgotten: a test of the measure starts afresh.
    void clear()
    {
        m_kinds.clear();
        m_pending.clear();
    }

    // How a sheet of a kind was reached; none when it was not.
    std::optional<Reach> reachOf(int kind, int mmc) const
    {
        const auto counted = m_kinds.find(kind);
        if (counted == m_kinds.end() || !counted->second.reached.contains(mmc))
            return std::nullopt;
        return counted->second.reached.value(mmc);
    }

private:
    // A page's texts by its tenant and group places.
    using Pages = QMap<QPair<int, int>, size_t>;

    struct Kind
    {
        QSet<int> walked;
        QHash<int, Reach> reached;
        int pages = 0;
        int fills = 0;
        int storedFills = 0;
        int offeredFills = 0;
    };

    static void empty(dao::Database& db, const QStringList& tables)
    {
        for (const QString& table : tables)
            QVERIFY_RESULT(
                db.execute(QStringLiteral("DELETE FROM %1").arg(dao::quoteIdentifier(table))));
    }

    // The same pages of a sheet, opened again over the working file.
    static Pages pagesOf(Program& program, int position, const Pages& seen)
    {
        Pages pages;
        program.takeMessages();
        SheetWindow* window = program.open(position);
        for (auto page = seen.cbegin(); window && page != seen.cend(); ++page) {
            SheetForm& form = window->form();
            const auto [tenant, group] = page.key();
            if (offersChoice(form.cboTenant) && form.cboTenant.ListIndex() >= 0 &&
                form.cboTenant.ListIndex() != tenant && tenant < form.cboTenant.ListCount())
                form.cboTenant.userPick(tenant);
            if (offersChoice(form.cboGroup) && form.cboGroup.ListIndex() >= 0 &&
                form.cboGroup.ListIndex() != group && group < form.cboGroup.ListCount())
                form.cboGroup.userPick(group);
            if (program.workspace->activeWindow() != window)
                break;
            pages.insert(page.key(), pageTexts(form));
        }
        program.workspace->CloseAllSheets();
        program.takeMessages();
        return pages;
    }

    // Puts back the records of the full file that settle() attached.
    static void refill(dao::Database& db, const QStringList& tables)
    {
        for (const QString& table : tables) {
            const QString quoted = dao::quoteIdentifier(table);
            QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM main.%1").arg(quoted)));
            QVERIFY_RESULT(db.execute(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1")
                                          .arg(quoted, kSettledFrom)));
        }
    }

    static bool holdsRecords(dao::Database& db, const QStringList& tables)
    {
        for (const QString& table : tables) {
            auto count = db.scalar(
                QStringLiteral("SELECT count(*) FROM %1").arg(dao::quoteIdentifier(table)));
            if (count && count->toInt() > 0)
                return true;
        }
        return false;
    }

    static int differing(const Pages& seen, const Pages& again)
    {
        int differ = 0;
        for (auto page = seen.cbegin(); page != seen.cend(); ++page)
            differ += again.contains(page.key()) && again.value(page.key()) != page.value() ? 1 : 0;
        return differ;
    }

    static constexpr QLatin1StringView kSettledFrom{"settled_from"};

    int m_kind = 0;
    QHash<int, Pages> m_pending;
    QSet<int> m_notMeasured;
    std::map<int, Kind> m_kinds;
};

// Fails on each sheet of the run's kinds that the check walked over a fill
// of stored records and that never showed a stored row, but those listed.
inline void verifyEverySheetReached(std::initializer_list<const QList<ListedSheet>*> listed)
{
    const QStringList missed = Coverage::instance().unreached(listed);
    for (const QString& sheet : missed)
        qWarning().noquote() << sheet + QStringLiteral(
                                            ": no page showed a row built from a stored record "
                                            "or a card in any fill");
    QVERIFY2(missed.isEmpty(),
             qPrintable(QStringLiteral("%1 sheets never showed a stored row").arg(missed.size())));
}

} // namespace everysheet
