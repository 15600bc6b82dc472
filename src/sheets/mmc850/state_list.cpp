// The state list 853: for each of nine types its ports (types 0 to 3 and 8)
// or 0-based entries (4 to 7) with a state. The sheet shows one type, the
// one chosen in the group selector, and only the states 0 and 1; its save
// writes just the records it showed, by port.

#include <algorithm>
#include <optional>
#include <utility>

#include <QHash>
#include <QPair>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;

constexpr int kStateListSheet = 853;
const QString kStateListTable = QStringLiteral("853");
const QString kTypeField = QStringLiteral("type");
constexpr int kPortCol = 0;
constexpr int kNumberCol = 1;
constexpr int kStateCol = 2;
constexpr int kStateField = 2;
constexpr int kLastType = 8;
constexpr int kStateWords = 10;
// The column offers the two states it shows; state 2 is the system's.
constexpr int kLastStateWord = 11;
constexpr int kStationHeader = 8351;
constexpr int kEntryHeader = 8277;
constexpr int kNoData = 2247;
constexpr int kTypeCaption = 301;
constexpr int kHighestPort = 32766;

bool isPortType(int type)
{
    return type < 4 || type == 8;
}

Result<dao::Recordset> recordsOf(dao::Database& work, int type,
                                 const QList<dao::OrderBy>& order = {})
{
    return work.openTable(kStateListTable, dao::Criteria().eq(kTypeField, type), order);
}

// What the sheet shows for a record of the type: its number (the station of
// either tenant, or the 1-based entry) and its state; none for a record
// the sheet leaves out: a state other than 0 and 1, no port, or a port
// without a station number.
struct Listed
{
    int port = 0;
    QString number;
    int state = 0;
};

std::optional<Listed> listed(const dao::Recordset& record, int type, const PlanIndex& plan)
{
    const QVariant state = record.value(kStateField);
    if (state.isNull() || (state.toInt() != 0 && state.toInt() != 1))
        return std::nullopt;
    const std::optional<int> port = storedvalue::storedPort(record.value(0));
    if (!port)
        return std::nullopt;
    const QString number = isPortType(type) ? saverefusal::eitherTenantNumber(plan, *port)
                                            : QString::number(*port + 1);
    if (number.isEmpty())
        return std::nullopt;
    return Listed{*port, number, state.toInt()};
}

// What the sheet shows of the records of the type, in table order.
QList<Listed> listedOf(dao::Recordset& table, int type, const PlanIndex& plan)
{
    QList<Listed> rows;
    for (table.moveFirst(); !table.isEOF(); table.moveNext())
        if (const auto shown = listed(table, type, plan))
            rows.append(*shown);
    return rows;
}

// The printed number of a record: a port's tenant-1 number, an entry from
// 1; "" for a record that prints nothing.
QString printedNumber(const dao::Recordset& record, int type, const PlanIndex& plan)
{
    const std::optional<int> port = storedvalue::storedPort(record.value(0));
    if (!port)
        return QString();
    return isPortType(type) ? plan.number(*port, 0) : QString::number(*port + 1);
}

// The lines of entries, `perLine` to a line.
class EntryLines
{
public:
    explicit EntryLines(int perLine) : m_perLine(perLine) {}

    // Gives a full line to write, else "".
    QString add(const QString& number, const QString& word)
    {
        m_line += gridprint::key(number, 4) + fillLeft(word, 8);
        if (++m_count % m_perLine != 0)
            return QString();
        return std::exchange(m_line, QString());
    }
    QString rest() const { return m_line; }

private:
    int m_perLine;
    int m_count = 0;
    QString m_line;
};

} // namespace

// The records of the type in query order; the frame then sorts them by
// column 1.
Result<void> displayStateList(SheetContext& context, int, int, int type)
{
    if (!context.items)
        return storedvalue::noLookups(kStateListSheet);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.setTextMatrix(0, kNumberCol,
                       GetLangText(state, isPortType(type) ? kStationHeader : kEntryHeader));
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto table = recordsOf(state.gWorkDb, type);
    if (!table)
        return table.error();
    const QList<Listed> rows = listedOf(*table, type, *plan);
    const int first = grid.FixedRows();
    grid.setRows(first + rows.size());
    storedvalue::ItemWords words(state, *context.items);
    for (int index = 0; index < rows.size(); ++index) {
        const Listed& row = rows.at(index);
        grid.setTextMatrix(first + index, kPortCol, QString::number(row.port));
        grid.setTextMatrix(first + index, kNumberCol, row.number);
        grid.setTextMatrix(first + index, kStateCol, words.text(row.state + kStateWords));
    }
    return {};
}

// Each record the display listed takes the state of its port's row; one
// whose row is gone goes, and a row of no listed record adds one. Every
// other record stays (states other than 0 and 1, no port, a port without a
// number, and the other types), and rows that say what the listed records
// say write nothing.
Result<void> saveStateList(SheetContext& context, int, int, int type)
{
    if (!context.items)
        return storedvalue::noLookups(kStateListSheet);
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    QList<QPair<int, int>> saved; // port and state of each row
    // The column holds a few words over many rows: each looked up once.
    QHash<QString, std::optional<int>> wordIds;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port =
            storedvalue::startingNumberIn(grid.TextMatrix(row, kPortCol), 0, kHighestPort);
        if (!port)
            return saverefusal::refused(state, {kStateListSheet, grid, row, kPortCol},
                                        saverefusal::Reason::OutOfRange, 0, kHighestPort);
        const QString typed = grid.TextMatrix(row, kStateCol);
        auto known = wordIds.constFind(typed);
        if (known == wordIds.cend())
            known = wordIds.insert(typed, storedvalue::itemIdIn(state, *context.items, typed,
                                                                kStateWords, kLastStateWord));
        const std::optional<int> word = *known;
        if (!word)
            return saverefusal::refused(state, {kStateListSheet, grid, row, kStateCol},
                                        saverefusal::Reason::NotAWord);
        saved.append({*port, *word - kStateWords});
    }
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto table = recordsOf(work, type);
    if (!table)
        return table.error();
    const QList<Listed> shown = listedOf(*table, type, *plan);
    // Each listed record takes a row of its port that no other took, one
    // that says its state first: rows left as shown write nothing, however
    // the grid sorted them.
    QHash<int, QList<qsizetype>> rowsOfPort;
    for (qsizetype i = 0; i < saved.size(); ++i)
        rowsOfPort[saved.at(i).first].append(i);
    QList<bool> taken(saved.size(), false);
    QList<std::optional<qsizetype>> rowOf(shown.size());
    for (const bool sameState : {true, false})
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (rowOf.at(i))
                continue;
            for (const qsizetype row : rowsOfPort.value(shown.at(i).port))
                if (!taken.at(row) && (!sameState || saved.at(row).second == shown.at(i).state)) {
                    rowOf[i] = row;
                    taken[row] = true;
                    break;
                }
        }
    qsizetype next = 0;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        if (!listed(*table, type, *plan))
            continue;
        const qsizetype i = next++;
        // A listed record whose row is gone goes with it.
        if (!rowOf.at(i)) {
            if (auto removed = table->remove(); !removed)
                return removed.error();
            continue;
        }
        const int newState = saved.at(*rowOf.at(i)).second;
        if (newState == shown.at(i).state)
            continue;
        if (auto editing = table->edit(); !editing)
            return editing.error();
        if (auto set = table->setValue(kStateField, newState); !set)
            return set.error();
        if (auto updated = table->update(); !updated)
            return updated.error();
    }
    // A row that no listed record took is a record of its own.
    QList<dao::FieldValues> added;
    for (qsizetype i = 0; i < saved.size(); ++i)
        if (!taken.at(i))
            added.append({{QStringLiteral("port_no"), saved.at(i).first},
                          {kTypeField, type},
                          {QStringLiteral("state"), saved.at(i).second}});
    if (added.isEmpty())
        return {};
    return work.insertRows(kStateListTable, added);
}

// Every type in port order, each under its heading: every state, a port
// by its tenant-1 number only, five entries to a line.
Result<void> printStateList(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    storedvalue::ItemWords words(state, context.items);
    const QString caption = GetItemTextById(state, context.captions, kTypeCaption);
    for (int type = 0; type <= kLastType; ++type) {
        const QString heading =
            u'(' + caption + QStringLiteral(" : ") + words.text(type) + QStringLiteral(") ");
        auto table = recordsOf(state.gWorkDb, type, {dao::OrderBy{QStringLiteral("port_no")}});
        if (!table)
            return table.error();
        if (table->isEOF()) {
            context.writeLine(heading + GetLangText(state, kNoData));
            continue;
        }
        context.writeLine(heading);
        EntryLines lines(5);
        for (; !table->isEOF(); table->moveNext()) {
            const QString number = printedNumber(*table, type, *plan);
            if (number.isEmpty())
                continue;
            const QVariant stored = table->value(2);
            const int word =
                storedvalue::isEmptyByte(stored) ? kStateWords : stored.toInt() + kStateWords;
            if (const QString full = lines.add(number, words.text(word)); !full.isEmpty())
                context.writeLine(full);
        }
        if (!lines.rest().isEmpty())
            context.writeLine(lines.rest());
    }
    return {};
}

// The group line, then the shown rows six to a line.
Result<void> previewStateList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    EntryLines lines(6);
    for (const int row : gridprint::shownRows(grid))
        if (const QString full = lines.add(gridprint::cell(grid, row, kNumberCol),
                                           gridprint::cell(grid, row, kStateCol));
            !full.isEmpty())
            context.doc.addParagraph(full);
    if (!lines.rest().isEmpty())
        context.doc.addParagraph(lines.rest());
    return {};
}

} // namespace mmc850
