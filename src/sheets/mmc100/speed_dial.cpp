// The speed dial of one station (105): the station the group selector
// shows, one row per entry number. A station has as many entries as the
// system reported with its records when on-line; otherwise ten per block
// that the speed-dial allocation (606) shows it (ten for a station without
// a value there, none for a service device). Records
// are matched by entry number alone, so a record beyond the rows is not
// shown, and a save writes the rows that were changed over their entries.

#include <algorithm>
#include <iterator>
#include <optional>

#include <QHash>
#include <QSet>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/speed_dial_sizes.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc100 {

namespace {

using printlines::appendFilledLeft;
using printlines::fillLeft;
using printlines::fillRight;
using stationlines::stationTag;

constexpr int kMmc = 105;
const QString kTable = QStringLiteral("105");
const QString kAllocationTable = QStringLiteral("606");
const QString kPlanTable = QStringLiteral("724");
const QString kSpeedDialPortNo = QStringLiteral("port_no");
const QString kSpdNo = QStringLiteral("spd_no");

// Fields of table 105 by position: the station's port, its number of
// entries, the entry number, the name, the port dialled and the digits.
constexpr int kSpeedDialPortField = 0;
constexpr int kCountField = 1;
constexpr int kSpdNoField = 2;
constexpr int kSpeedDialNameField = 3;
constexpr int kDestField = 4;
constexpr int kDigitsField = 5;
// Field 1 of table 606: the station's blocks of ten entries.
constexpr int kBlocksField = 1;

constexpr int kSpdNoCol = 0;
constexpr int kNameCol = 1;
constexpr int kDestCol = 2;
constexpr int kDigitsCol = 3;
constexpr int kShownCols[] = {kSpdNoCol, kNameCol, kDestCol, kDigitsCol};

constexpr int kNameBytes = 11;
constexpr int kSpeedDialDigitsBytes = 24;
// An entry number is a byte; 255 is none.
constexpr int kLastSpdNo = 254;

QVariant fieldOf(const QVariantList& record, int field)
{
    return field < record.size() ? record.at(field) : QVariant();
}

// A station's records: the first of each entry number, and the number of
// entries its first record gives.
class StationEntries
{
public:
    static Result<StationEntries> read(dao::Database& work, int port)
    {
        auto rows = work.openTable(kTable, dao::Criteria().eq(kSpeedDialPortNo, port));
        if (!rows)
            return rows.error();
        StationEntries entries;
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            QVariantList fields;
            for (int i = 0; i < rows->fieldCount(); ++i)
                fields.append(rows->value(i));
            if (!entries.m_any)
                entries.m_count = fieldOf(fields, kCountField);
            entries.m_any = true;
            const QVariant spdNo = fieldOf(fields, kSpdNoField);
            if (!spdNo.isNull() && !entries.m_bySpdNo.contains(spdNo.toInt()))
                entries.m_bySpdNo.insert(spdNo.toInt(), fields);
        }
        return entries;
    }

    bool any() const { return m_any; }
    const QVariant& count() const { return m_count; }
    const QVariantList* of(int spdNo) const
    {
        const auto found = m_bySpdNo.constFind(spdNo);
        return found == m_bySpdNo.cend() ? nullptr : &*found;
    }
    // The port an entry dials; none when it has no record or dials none.
    std::optional<int> destinationOf(int spdNo) const
    {
        const QVariantList* record = of(spdNo);
        if (!record || storedvalue::isEmptyWord(fieldOf(*record, kDestField)))
            return std::nullopt;
        return fieldOf(*record, kDestField).toInt();
    }

private:
    bool m_any = false;
    QVariant m_count;
    QHash<int, QVariantList> m_bySpdNo;
};

// The station's blocks of ten entries in the allocation; Null when it has
// no record there.
Result<QVariant> allocatedBlocks(dao::Database& work, int port)
{
    auto rows = work.openTable(kAllocationTable, dao::Criteria().eq(kSpeedDialPortNo, port));
    if (!rows)
        return rows.error();
    rows->moveFirst();
    return rows->isEOF() ? QVariant() : rows->value(kBlocksField);
}

// How many entry rows the station gets. An on-line count without a value
// falls back to the allocation, as a station without records does; the
// allocation as 606 shows the station. No more rows than entry numbers a
// byte can store: a row past them could not be saved.
int entryCount(const AppState& state, const QVariant& storedCount, const QVariant& blocks,
               std::optional<int> device)
{
    int count = speeddial::stationBlocks(blocks, device) * speeddial::kEntriesPerBlock;
    if (state.gOnLine && !storedvalue::isEmptyByte(storedCount))
        count = storedCount.toInt();
    return std::clamp(count, 0, kLastSpdNo + 1);
}

// A field of the first record of each port of a table.
Result<QHash<int, QVariant>> firstByPort(dao::Database& work, const QString& table,
                                         const QString& field)
{
    auto rows = work.openTable(table);
    if (!rows)
        return rows.error();
    QHash<int, QVariant> values;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(kSpeedDialPortNo);
        if (!port.isNull() && !values.contains(port.toInt()))
            values.insert(port.toInt(), rows->value(field));
    }
    return values;
}

// The port of the station the group selector lists at `group`; none for
// an empty list or a number the plan lacks in the tenant.
std::optional<int> stationAt(const SheetForm& form, const PlanIndex& plan, int tenant, int group)
{
    const Selector& stations = form.cboGroup;
    if (group < 0 || group >= stations.ListCount())
        return std::nullopt;
    return plan.portOf(stations.List(group).trimmed(), tenant);
}

void showEntry(Grid& grid, int row, int spdNo, const QVariantList* record, const PlanIndex& plan,
               int tenant)
{
    if (!record) {
        grid.setShownValue(row, kSpdNoCol, QString::number(spdNo), storedvalue::noRecord());
        for (const int col : {kNameCol, kDestCol, kDigitsCol})
            grid.setShownValue(row, col, QString(), storedvalue::noRecord());
        return;
    }
    const QVariant dest = fieldOf(*record, kDestField);
    grid.setShownValue(row, kSpdNoCol, fieldOf(*record, kSpdNoField).toString(),
                       fieldOf(*record, kSpdNoField));
    grid.setShownValue(row, kNameCol,
                       storedvalue::trimmedText(fieldOf(*record, kSpeedDialNameField)),
                       fieldOf(*record, kSpeedDialNameField));
    grid.setShownValue(
        row, kDestCol,
        storedvalue::isEmptyWord(dest) ? QString() : plan.number(dest.toInt(), tenant), dest);
    grid.setShownValue(row, kDigitsCol, storedvalue::trimmedText(fieldOf(*record, kDigitsField)),
                       fieldOf(*record, kDigitsField));
}

// An entry number of at least two digits: "00", "07", "12".
QString entryNumber(int spdNo)
{
    return QString::number(spdNo).rightJustified(2, u'0');
}

} // namespace

Result<void> displaySpeedDial(SheetContext& context, int tenant, int group)
{
    Grid& grid = context.form.grdForm;
    dao::Database& work = context.state.gWorkDb;
    auto plan = PlanIndex::read(work);
    const std::optional<int> port =
        plan ? stationAt(context.form, *plan, tenant, group) : std::nullopt;
    if (!port) {
        // No station to show: the header alone, as laid out.
        grid.setRows(grid.FixedRows());
        return plan ? Result<void>() : plan.error();
    }

    // Tables that cannot be read show the station as having no entries.
    auto entries = StationEntries::read(work, *port);
    auto blocks = allocatedBlocks(work, *port);
    const StationEntries none;
    const StationEntries& stored = entries ? *entries : none;

    grid.clearScrollable();
    grid.setRows(grid.FixedRows() + entryCount(context.state,
                                               stored.any() ? stored.count() : QVariant(),
                                               blocks ? *blocks : QVariant(), plan->device(*port)));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int spdNo = row - grid.FixedRows();
        showEntry(grid, row, spdNo, stored.of(spdNo), *plan, tenant);
    }
    if (!entries)
        return entries.error();
    if (!blocks)
        return blocks.error();
    return {};
}

// Each row with a changed cell over its entry's record, or in a new one
// that counts the station's entries as its records do (as the rows do for
// a station without any); rows left as shown, entries past the rows and
// the later records of an entry stay as they are.
Result<void> saveSpeedDial(SheetContext& context, int tenant, int group)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const Selector& stations = context.form.cboGroup;
    if (group < 0 || group >= stations.ListCount())
        return {}; // no station listed: the sheet shows no entries to keep
    // The station left the plan since it was listed: its entries on the
    // sheet have nowhere to go, and the user must hear that.
    const std::optional<int> port = stationAt(context.form, *plan, tenant, group);
    if (!port)
        return saverefusal::stationGone(state, stations.List(group).trimmed());
    auto stored = StationEntries::read(work, *port);
    if (!stored)
        return stored.error();
    const auto fields = work.fields(kTable);
    if (!fields)
        return fields.error();
    auto fieldName = [&fields](int position) {
        return position < fields->size() ? fields->at(position).name : QString();
    };

    // Every changed row first: a cell that cannot be stored writes nothing.
    const Grid& grid = context.form.grdForm;
    const QVariant count =
        stored->any() ? stored->count() : QVariant(grid.Rows() - grid.FixedRows());
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (std::all_of(std::begin(kShownCols), std::end(kShownCols),
                        [&](int col) { return grid.storedValue(row, col).has_value(); }))
            continue;
        int spdNo = 0;
        if (const std::optional<QVariant> kept = grid.storedValue(row, kSpdNoCol);
            kept && !storedvalue::isNoRecord(*kept)) {
            spdNo = kept->toInt();
        } else if (const std::optional<int> typed =
                       storedvalue::numberIn(grid.TextMatrix(row, kSpdNoCol), 0, kLastSpdNo)) {
            spdNo = *typed;
        } else {
            return saverefusal::refused(state, {kMmc, grid, row, kSpdNoCol},
                                        saverefusal::Reason::OutOfRange, 0, kLastSpdNo);
        }
        storedvalue::RowValues values(grid, row);
        Result<void> read = values.add(fieldName(kSpeedDialNameField), kNameCol, [&]() {
            return storedvalue::textForField(state, grid.TextMatrix(row, kNameCol), kNameBytes);
        });
        if (read)
            // A cell still showing the number of its entry's port keeps that
            // port, also when another port has the same number.
            read = values.add(fieldName(kDestField), kDestCol, [&]() {
                return saverefusal::stationReference(state, *plan, {kMmc, grid, row, kDestCol},
                                                     tenant, stored->destinationOf(spdNo),
                                                     QString(), EmptyWord);
            });
        if (read)
            read = values.add(fieldName(kDigitsField), kDigitsCol, [&]() {
                return storedvalue::textForField(state, grid.TextMatrix(row, kDigitsCol),
                                                 kSpeedDialDigitsBytes);
            });
        if (!read)
            return read;
        records.append({{*port, spdNo}, values.fields(), {{fieldName(kCountField), count}}});
    }
    return tablewrites::updateOrAdd(
        work, kTable, {fieldName(kSpeedDialPortField), fieldName(kSpdNoField)}, records);
}

Result<void> printSpeedDial(PrintFileContext& context)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    // The tenant-1 numbers as stored, blanks kept: a destination prints so.
    auto numbers = firstByPort(work, kPlanTable, QStringLiteral("tenant1_no"));
    if (!numbers)
        return numbers.error();
    auto blocks =
        firstByPort(work, kAllocationTable, columnAt(work, kAllocationTable, kBlocksField));
    if (!blocks)
        return blocks.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto rows = work.openTable(kTable, {}, {{kSpeedDialPortNo}, {kSpdNo}});
    if (!rows)
        return rows.error();

    const QString caption3 = GetItemTextById(state, context.captions, 3);
    const QString continuation(7, u' ');
    QString prefix;
    // One buffer for every line: the entries of every station make many.
    QString line;
    auto writeEntry = [&](int spdNo, const QString& name, const QString& destination) {
        line.resize(0);
        line.append(prefix).append(entryNumber(spdNo)).append(u" : (");
        appendFilledLeft(line, name, kNameBytes);
        line.append(u")    ").append(caption3).append(u'(');
        appendFilledLeft(line, destination, 29);
        line.append(u')');
        context.writeLine(line);
        prefix = continuation;
    };
    // The entry rows the sheet shows without a record print as empty
    // entries between the stored ones.
    int nextEmpty = 0;
    int shownEntries = 0;
    auto writeEmptyUpTo = [&](int end) {
        for (; nextEmpty < std::min(end, shownEntries); ++nextEmpty)
            writeEntry(nextEmpty, QString(), QString());
    };

    // A station the sheet lists without a record prints its empty entries,
    // in port order among the others.
    const QList<int> shown = portsheet::lineTypePorts(context, kMmc);
    QSet<int> recorded;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        if (const QVariant port = rows->value(kSpeedDialPortField); !port.isNull())
            recorded.insert(port.toInt());
    QList<int> unrecorded;
    for (const int port : shown)
        if (!recorded.contains(port))
            unrecorded.append(port);
    std::sort(unrecorded.begin(), unrecorded.end());
    unrecorded.erase(std::unique(unrecorded.begin(), unrecorded.end()), unrecorded.end());
    auto nextUnrecorded = unrecorded.cbegin();
    auto writeUnrecordedBelow = [&](std::optional<int> end) {
        for (; nextUnrecorded != unrecorded.cend() && (!end || *nextUnrecorded < *end);
             ++nextUnrecorded) {
            const int port = *nextUnrecorded;
            const QString stationNumber = numbers->value(port).toString().trimmed();
            if (stationNumber.isEmpty())
                continue;
            prefix = stationTag(stationNumber);
            const int count =
                entryCount(state, QVariant(), blocks->value(port), plan->device(port));
            for (int spdNo = 0; spdNo < count; ++spdNo)
                writeEntry(spdNo, QString(), QString());
        }
    };

    std::optional<int> station; // the port whose entries are being written
    QString number;             // its tenant-1 number, trimmed
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(kSpeedDialPortField);
        if (port.isNull())
            continue;
        if (port.toInt() != station) {
            if (!number.isEmpty())
                writeEmptyUpTo(shownEntries);
            writeUnrecordedBelow(port.toInt());
            station = port.toInt();
            number = numbers->value(*station).toString().trimmed();
            prefix = stationTag(number);
            nextEmpty = 0;
            shownEntries = entryCount(state, rows->value(kCountField), blocks->value(*station),
                                      plan->device(*station));
        }
        const QVariant spdNo = rows->value(kSpdNoField);
        if (number.isEmpty() || storedvalue::isEmptyByte(spdNo))
            continue;

        writeEmptyUpTo(spdNo.toInt());
        nextEmpty = std::max(nextEmpty, spdNo.toInt() + 1);
        const QString digits = storedvalue::trimmedText(rows->value(kDigitsField));
        const QVariant dest = rows->value(kDestField);
        const QString destination =
            storedvalue::isEmptyWord(dest)
                ? digits
                : stationlines::dialled(numbers->value(dest.toInt()).toString(), digits);
        writeEntry(spdNo.toInt(), storedvalue::trimmedText(rows->value(kSpeedDialNameField)),
                   destination);
    }
    if (!number.isEmpty())
        writeEmptyUpTo(shownEntries);
    writeUnrecordedBelow(std::nullopt);
    return {};
}

Result<void> previewSpeedDial(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    auto cell = [&grid](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    // The station whose entries the sheet showed when the preview opened.
    doc.addParagraph(stationTag(context.sheet.groupText.trimmed()));
    const QString nameLabel = gridprint::header(grid, kNameCol) + QStringLiteral(" : ");
    const QString numberLabel = gridprint::header(grid, kDigitsCol) + QStringLiteral(" : ");
    for (const int row : gridprint::shownRows(grid))
        doc.addParagraph(u'(' + fillRight(cell(row, kSpdNoCol), 2) + QStringLiteral(") ") +
                         nameLabel + fillLeft(cell(row, kNameCol), 18) + numberLabel +
                         stationlines::dialled(cell(row, kDestCol), cell(row, kDigitsCol)));
    return {};
}

} // namespace mmc100
