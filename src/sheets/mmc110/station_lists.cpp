// The per-station lists 117 (text messages) and 118 (conference groups):
// the group selector names the station, the grid holds its list, one entry
// a row, and a record per entry is kept under the station's port.

#include <algorithm>
#include <system_error>
#include <utility>

#include <QMap>
#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc110/mmc110_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace mmc110 {

namespace {

using printlines::EndRule;
using printlines::EntryLines;
using printlines::fillLeft;
using printlines::fillRight;

constexpr int kMessages = 117;

// Field positions of both tables: the station's port, the entry number,
// field 2 no cell shows, and from 3 on the entry (117 its text; 118 the
// name, then port and text of each of four members).
constexpr int kPortField = 0;
constexpr int kEntryField = 1;
constexpr int kStationListsTextField = 3;
constexpr int kLastMemberField = 11;

constexpr int kMessageBytes = 16;
constexpr int kNameBytes = 16;
constexpr int kMemberTextBytes = 18;
constexpr int kMembers = 4;
constexpr int kPrintedGroups = 5;

constexpr int kNameCol = 1;
constexpr int kFirstMemberCol = 2;
constexpr int kLastMemberCol = 9;

constexpr int kStationListsIndent = 7;
constexpr int kMessageEntryWidth = 25;
constexpr int kPreviewMessageWidth = 20;
constexpr int kMemberEntryWidth = 35;
constexpr int kPreviewMemberWidth = 30;
constexpr int kPreviewMemberIndent = 6;

constexpr int kNameLabel = 8257;
constexpr int kGroupLabel = 8258;
constexpr int kMemberLabel = 8004;
constexpr int kNoneText = 10000;
constexpr int kStationGoneText = 9433;

bool isMessages(int mmc)
{
    return mmc == kMessages;
}

int lastField(int mmc)
{
    return isMessages(mmc) ? kStationListsTextField : kLastMemberField;
}

// The grid column of a field of 118: column c holds field c + 2.
int fieldOfCol(int col)
{
    return col + 2;
}

// The entry a data row holds: the first data row is entry 0.
int entryOfRow(const Grid& grid, int row)
{
    return row - grid.FixedRows();
}

using Record = QVariantList;
using Entries = QMap<int, Record>; // by entry number, the first record of each

// The current record's fields up to `last`.
Record currentRecord(const dao::Recordset& rows, int last)
{
    Record record;
    for (int field = 0; field <= last; ++field)
        record << rows.value(field);
    return record;
}

// A station's records by entry; records without an entry number are left out.
Entries entriesOf(dao::Recordset& rows, int fields)
{
    Entries entries;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const QVariant entry = rows.value(kEntryField);
        if (!entry.isNull() && !entries.contains(entry.toInt()))
            entries.insert(entry.toInt(), currentRecord(rows, fields));
    }
    return entries;
}

// Every record of each station by entry number, the records of an entry
// in table order: the first is the one the sheet shows.
using AllEntries = QMap<int, QList<Record>>;
QMap<int, AllEntries> allRecordsOf(dao::Recordset& rows, int fields)
{
    QMap<int, AllEntries> stations;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const QVariant port = rows.value(kPortField);
        const QVariant entry = rows.value(kEntryField);
        if (!port.isNull() && !entry.isNull())
            stations[port.toInt()][entry.toInt()].append(currentRecord(rows, fields));
    }
    return stations;
}

// The station the group selector names and its port in the plan; no port
// when the plan no longer has the number (changed in another window since
// the selector was filled).
struct ChosenStation
{
    QString number;
    std::optional<int> port;
};

ChosenStation chosenStation(const SheetContext& context, const PlanIndex& plan, int tenant,
                            int group)
{
    const QString number = context.form.cboGroup.List(group).trimmed();
    return {number, plan.portOf(number, tenant)};
}

QString stationGone(const AppState& state, const QString& number)
{
    return GetLangText(state, kStationGoneText).arg(number);
}

// The data rows the layout gives the sheet: a display that found no
// station leaves none, and the next one must have them back.
void restoreLayoutRows(SheetContext& context, int mmc)
{
    Grid& grid = context.form.grdForm;
    const auto layout = firstApplicableRow(context, QStringLiteral("sheet_draw"),
                                           dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    if (!layout)
        return;
    const QVariant rows = layout->value(QStringLiteral("row_count"));
    if (!rows.isNull() && rows.toInt() > grid.Rows())
        grid.setRows(rows.toInt());
}

void showMessage(Grid& grid, int row, const Record* record)
{
    grid.setShownValue(
        row, kNameCol,
        record ? storedvalue::trimmedText(recordField(record, kStationListsTextField)) : QString(),
        storedvalue::shownFrom(record, kStationListsTextField));
}

void showGroup(Grid& grid, int row, const Record* record, const PlanIndex& plan, int tenant)
{
    if (!record) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setShownValue(row, col, QString(), storedvalue::noRecord());
        return;
    }
    grid.setShownValue(row, kNameCol,
                       storedvalue::trimmedText(recordField(record, kStationListsTextField)),
                       recordField(record, kStationListsTextField));
    for (int col = kFirstMemberCol; col <= kLastMemberCol; ++col) {
        const QVariant stored = recordField(record, fieldOfCol(col));
        if (col % 2 == 1) {
            grid.setShownValue(row, col, storedvalue::trimmedText(stored), stored);
            continue;
        }
        // A member without a number in this tenant shows blank.
        grid.setShownValue(row, col,
                           storedvalue::isEmptyWord(stored) ? QString()
                                                            : plan.number(stored.toInt(), tenant),
                           stored);
    }
}

// The ports whose lists the sheet shows in tenant 1: the stations of its
// line types that 611 (117) or 612 (118) marks as assigned, by the first
// mark of each port.
Result<QList<int>> listedStations(PrintFileContext& context, int mmc)
{
    auto marks = context.state.gWorkDb.openTable(isMessages(mmc) ? QStringLiteral("611")
                                                                 : QStringLiteral("612"));
    if (!marks)
        return marks.error();
    QHash<int, bool> assigned;
    for (marks->moveFirst(); !marks->isEOF(); marks->moveNext()) {
        const QVariant port = marks->value(0);
        if (!port.isNull() && !assigned.contains(port.toInt()))
            assigned.insert(port.toInt(),
                            !marks->value(1).isNull() && marks->value(1).toInt() == 1);
    }
    QList<int> ports;
    for (const int port : portsheet::lineTypePorts(context, mmc))
        if (assigned.value(port))
            ports << port;
    return ports;
}

// The entries the sheet shows a row for: its layout's data rows.
int shownEntries(PrintFileContext& context, int mmc)
{
    const auto layout =
        firstApplicableRow(context.state, context.info, QStringLiteral("sheet_draw"),
                           dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    if (!layout)
        return 0;
    return std::max(0, layout->value(QStringLiteral("row_count")).toInt() -
                           layout->value(QStringLiteral("fixed_rows")).toInt());
}

} // namespace

Result<void> displayStationList(SheetContext& context, int mmc, int tenant, int group)
{
    Grid& grid = context.form.grdForm;
    if (context.form.cboGroup.ListCount() == 0) {
        grid.setRows(grid.FixedRows());
        return {};
    }
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan) {
        grid.setRows(grid.FixedRows());
        return plan.error();
    }
    const ChosenStation station = chosenStation(context, *plan, tenant, group);
    if (!station.port) {
        grid.setRows(grid.FixedRows());
        context.ui.messages().inform(stationGone(context.state, station.number));
        return {};
    }
    restoreLayoutRows(context, mmc);

    const QString table = QString::number(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(table);
    Entries entries;
    Result<void> outcome;
    if (!fields) {
        outcome = fields.error();
    } else if (!fields->isEmpty()) {
        auto rows = work.openTable(table, dao::Criteria().eq(fields->first().name, *station.port));
        if (rows)
            entries = entriesOf(*rows, lastField(mmc));
        else
            outcome = rows.error();
    }

    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = entryOfRow(grid, row);
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        const auto found = entries.constFind(entry);
        const Record* record = found == entries.cend() ? nullptr : &*found;
        if (isMessages(mmc))
            showMessage(grid, row, record);
        else
            showGroup(grid, row, record, *plan, tenant);
    }
    return outcome;
}

Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    const auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    if (fields->size() <= lastField(mmc))
        return makeError(dao::DaoErrc::FieldNotFound,
                         QStringLiteral("Table %1 lacks the fields of its list.").arg(table));
    auto name = [&fields](int position) {
        return fields->at(position).name;
    };
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const ChosenStation station = chosenStation(context, *plan, tenant, group);
    if (!station.port)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     stationGone(state, station.number)};
    const int port = *station.port;

    const dao::Criteria ofStation = dao::Criteria().eq(name(kPortField), port);
    auto stored = work.openTable(table, ofStation);
    if (!stored)
        return stored.error();
    const Entries before = entriesOf(*stored, lastField(mmc));

    // Every row is read before anything is written, so a refused cell
    // leaves the station's list as it was.
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = entryOfRow(grid, row);
        const auto found = before.constFind(entry);
        const Record* record = found == before.cend() ? nullptr : &*found;
        storedvalue::RowValues values(grid, row);
        Result<void> read = values.add(name(kStationListsTextField), kNameCol, [&]() {
            return storedvalue::textForField(state, gridprint::cell(grid, row, kNameCol),
                                             isMessages(mmc) ? kMessageBytes : kNameBytes);
        });
        for (int col = kFirstMemberCol; read && !isMessages(mmc) && col <= kLastMemberCol; ++col) {
            const int field = fieldOfCol(col);
            if (col % 2 == 1) {
                read = values.add(name(field), col, [&]() {
                    return storedvalue::textForField(state, gridprint::cell(grid, row, col),
                                                     kMemberTextBytes);
                });
                continue;
            }
            read = values.add(name(field), col, [&]() -> Result<int> {
                const QVariant storedPort = recordField(record, field);
                const std::optional<int> kept = storedvalue::isEmptyWord(storedPort)
                                                    ? std::nullopt
                                                    : std::optional<int>(storedPort.toInt());
                return col < grid.Cols()
                           ? saverefusal::stationReference(state, *plan, {mmc, grid, row, col},
                                                           tenant, kept, QString(), EmptyWord)
                           : Result<int>(EmptyWord);
            });
        }
        if (!read)
            return read;
        // An entry left as shown stays as it is, with or without a record.
        if (values.allKept())
            continue;
        records.append({{port, entry}, values.fields(), {}});
    }

    // Each entry over its first record: the field no cell shows, a later
    // record of an entry and the entries the layout has no row for stay
    // as they are.
    return tablewrites::updateOrAdd(work, table, {name(kPortField), name(kEntryField)}, records);
}

Result<void> printStationList(PrintFileContext& context, int mmc)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    const AppState& state = context.state;
    const QString none = GetLangText(state, kNoneText);
    const QString indent(kStationListsIndent, u' ');
    // Messages print every record of an entry, groups its first. Every
    // station the sheet lists prints the entries its rows show, those
    // without a record blank; the stations and entries of records the sheet
    // does not show print as well.
    QMap<int, AllEntries> stations = allRecordsOf(context.table, lastField(mmc));
    auto listed = listedStations(context, mmc);
    if (!listed)
        return listed.error();
    for (const int port : *listed)
        stations[port];
    const QSet<int> shownStations(listed->cbegin(), listed->cend());
    const int rows = shownEntries(context, mmc);
    bool printed = false;

    for (auto station = stations.cbegin(); station != stations.cend(); ++station) {
        const QString number = plan->number(station.key(), 0);
        if (number.isEmpty())
            continue;
        printed = true;
        context.writeLine(stationlines::stationTag(number));
        const AllEntries& entries = station.value();
        // The entries the sheet shows a row for, where it lists the station.
        const int shown = shownStations.contains(station.key()) ? rows : 0;

        if (isMessages(mmc)) {
            EntryLines lines(3, context.writeLine, indent,
                             EndRule::longerThan(kStationListsIndent));
            lines.startLine(indent);
            QList<int> printedEntries = entries.keys();
            for (int entry = 0; entry < shown; ++entry)
                if (!entries.contains(entry))
                    printedEntries << entry;
            std::sort(printedEntries.begin(), printedEntries.end());
            for (const int entry : printedEntries) {
                if (entry == EmptyByte)
                    continue;
                const QList<Record> records = entries.value(entry, {Record()});
                for (const Record& record : records) {
                    const QString text =
                        storedvalue::trimmedText(recordField(&record, kStationListsTextField));
                    lines.add(fillLeft(clocktexts::twoDigits(entry + 1) + QStringLiteral(" : ") +
                                           (text.isEmpty() ? none : text),
                                       kMessageEntryWidth));
                }
            }
            lines.finish();
            continue;
        }

        for (int group = 0; group < kPrintedGroups; ++group) {
            const auto found = entries.constFind(group);
            if (found == entries.cend() && group >= shown)
                continue;
            const Record record = found == entries.cend() ? Record() : found->constFirst();
            const QString groupName =
                storedvalue::trimmedText(recordField(&record, kStationListsTextField));
            context.writeLine(indent + GetLangText(state, kGroupLabel) + QStringLiteral(" : ") +
                              QString::number(group + 1) + QString(3, u' ') +
                              GetLangText(state, kNameLabel) + QStringLiteral(" : ") +
                              (groupName.isEmpty() ? none : groupName));
            QString line = indent;
            for (int member = 1; member <= kMembers; ++member) {
                const int portField = kStationListsTextField + 2 * member - 1;
                const QVariant memberPort = recordField(&record, portField);
                const QString text = storedvalue::trimmedText(recordField(&record, portField + 1));
                QString value;
                if (storedvalue::isEmptyWord(memberPort))
                    value = text.isEmpty() ? none : text;
                else
                    value = plan->number(memberPort.toInt(), 0) +
                            (text.isEmpty() ? QString() : u'-' + text);
                line += fillLeft(GetLangText(state, kMemberLabel) + QString::number(member) +
                                     QStringLiteral(" : ") + value,
                                 kMemberEntryWidth);
                if (member % 2 == 0) {
                    context.writeLine(line);
                    line = indent;
                }
            }
        }
    }
    // A sheet that lists no station shows no row.
    if (!printed)
        portsheet::printNoRows(context);
    return {};
}

Result<void> previewStationList(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    const QString tag = stationlines::stationTag(context.sheet.groupText.trimmed());
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };

    if (isMessages(mmc)) {
        const QString indent(kStationListsIndent, u' ');
        EntryLines lines(3, write, indent, EndRule::longerThan(kStationListsIndent));
        lines.startLine(tag);
        for (const int row : gridprint::shownRows(grid))
            lines.add(u'(' + fillRight(gridprint::cell(grid, row, 0), 2) + QStringLiteral(") ") +
                      fillLeft(gridprint::cell(grid, row, kNameCol), kPreviewMessageWidth));
        lines.finish();
        return {};
    }

    write(tag);
    const QString indent(kPreviewMemberIndent, u' ');
    QList<int> memberCols;
    for (int col = kFirstMemberCol; col <= kLastMemberCol && col < grid.Cols(); col += 2)
        if (grid.ColWidth(col) != 0)
            memberCols << col;
    for (const int row : gridprint::shownRows(grid)) {
        write(QStringLiteral(" (") + fillRight(gridprint::cell(grid, row, 0), 2) +
              QStringLiteral(") ") + gridprint::header(grid, kNameCol) + QStringLiteral(": ") +
              gridprint::cell(grid, row, kNameCol));
        EntryLines lines(2, write, indent, EndRule::longerThan(kPreviewMemberIndent));
        lines.startLine(indent);
        for (const int col : memberCols) {
            const QString station = gridprint::cell(grid, row, col);
            const QString text = gridprint::cell(grid, row, col + 1);
            QString value = station.isEmpty() ? text : station;
            if (!station.isEmpty() && !text.isEmpty())
                value = station + u'-' + text;
            lines.add(gridprint::header(grid, col) + QStringLiteral(": ") +
                      fillLeft(value, kPreviewMemberWidth));
        }
        lines.finish();
    }
    return {};
}

} // namespace mmc110
