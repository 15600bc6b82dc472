// The five station groups 615: a group a column, its option word in row 1
// and up to 240 members below, typed as tenant-1 station numbers and
// stored as ports in records of 32 members (the eighth holds 16). The save
// closes the gaps of a list and stores its count in every record of the
// group; a group without members stores nothing.

#include <algorithm>
#include <optional>
#include <system_error>

#include <QHash>
#include <QPair>
#include <QSet>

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
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc610/mmc610_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc610 {

namespace {

using printlines::fillLeft;

const QString kStationGroupsTable = QStringLiteral("615");
constexpr int kGroupField = 0;
constexpr int kSeqField = 1;
constexpr int kOptionField = 2;
constexpr int kFirstMemberField = 4;

constexpr int kOptionRow = 1;
constexpr int kFirstMemberRow = 2;
constexpr int kMembers = 240;
constexpr int kBlock = 32;
constexpr int kLastCode = 254; // a byte's 255 is no option

constexpr int kPrintedGroups = 5;
constexpr int kNameText = 8257;
constexpr int kMemberText = 8004;
constexpr int kNoStationText = 10000;
constexpr int kPrintItem = 13;
constexpr int kStationGroupsPrintPerLine = 5;
constexpr int kPrintStation = 4;

constexpr int kPairedCaptionVersion = 200;
constexpr int kPreviewOption = 11;
constexpr int kPreviewLabel = 9;
constexpr int kPreviewMember = 7;
constexpr int kStationGroupsPreviewPerLine = 5;

// The records of each group by seq_no, the first of each in table order,
// and how many rows the table has.
using Blocks = QHash<int, QVariantList>;

struct Groups
{
    QList<dao::FieldDef> fields;
    QHash<int, Blocks> byGroup;
    int rows = 0;

    Blocks value(int group) const { return byGroup.value(group); }
    // Whether every row has a key of its own, so that a key names one row.
    bool keyed() const
    {
        int keys = 0;
        for (const Blocks& blocks : byGroup)
            keys += int(blocks.size());
        return keys == rows;
    }
};

Groups readGroups(dao::Recordset& table)
{
    Groups groups;
    groups.fields = table.fields();
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        ++groups.rows;
        if (table.value(kGroupField).isNull() || table.value(kSeqField).isNull())
            continue;
        QVariantList record;
        for (int field = 0; field < table.fieldCount(); ++field)
            record << table.value(field);
        Blocks& blocks = groups.byGroup[record.value(kGroupField).toInt()];
        const int seq = record.value(kSeqField).toInt();
        if (!blocks.contains(seq))
            blocks.insert(seq, record);
    }
    return groups;
}

Result<Groups> readGroups(dao::Database& work)
{
    auto table = work.openTable(kStationGroupsTable);
    if (!table)
        return table.error();
    return readGroups(*table);
}

// A record the save writes: its values by field position from 0.
using Written = QVariantList;

bool holds(const QVariantList& stored, const Written& record)
{
    for (int field = 0; field < record.size(); ++field)
        if (stored.value(field).isNull() || stored.value(field).toInt() != record.at(field).toInt())
            return false;
    return true;
}

dao::FieldValues named(const QList<dao::FieldDef>& fields, const Written& record)
{
    dao::FieldValues values;
    for (int field = 0; field < record.size(); ++field)
        values.append({fields.at(field).name, record.at(field)});
    return values;
}

// Writes the save's records over the stored ones: a record already holding
// its values is left alone, a changed one updated, a new one added and a
// stored one the save no longer has deleted. A table whose rows are not one
// a key (a key twice, a row without one) is rewritten whole.
Result<void> writeGroups(dao::Database& work, const QList<dao::FieldDef>& fields,
                         const Groups& stored, const QList<Written>& records)
{
    if (!stored.keyed()) {
        QList<dao::FieldValues> rows;
        for (const Written& record : records)
            rows.append(named(fields, record));
        return tablewrites::replaceRows(work, kStationGroupsTable, dao::Criteria(), rows);
    }
    const QString groupField = fields.at(kGroupField).name;
    const QString seqField = fields.at(kSeqField).name;
    auto keyOf = [&](int group, int seq) {
        return dao::Criteria().eq(groupField, group).eq(seqField, seq);
    };
    QSet<QPair<int, int>> written;
    QList<dao::FieldValues> added;
    for (const Written& record : records) {
        const int group = record.at(kGroupField).toInt();
        const int seq = record.at(kSeqField).toInt();
        written.insert({group, seq});
        const auto blocks = stored.byGroup.constFind(group);
        const auto found =
            blocks == stored.byGroup.cend() ? Blocks::const_iterator() : blocks->constFind(seq);
        if (blocks == stored.byGroup.cend() || found == blocks->cend()) {
            added.append(named(fields, record));
            continue;
        }
        if (holds(*found, record))
            continue;
        if (auto updated =
                work.updateRows(kStationGroupsTable, named(fields, record), keyOf(group, seq));
            !updated)
            return updated.error();
    }
    for (auto group = stored.byGroup.cbegin(); group != stored.byGroup.cend(); ++group)
        for (auto seq = group->cbegin(); seq != group->cend(); ++seq)
            if (!written.contains({group.key(), seq.key()}))
                if (auto removed =
                        work.deleteRows(kStationGroupsTable, keyOf(group.key(), seq.key()));
                    !removed)
                    return removed.error();
    return work.insertRows(kStationGroupsTable, added);
}

// The stored port of member position `position` (from 0): Null when its
// record is missing.
QVariant memberField(const Blocks& blocks, int position)
{
    const auto found = blocks.constFind(position / kBlock);
    if (found == blocks.cend())
        return QVariant();
    return found->value(kFirstMemberField + position % kBlock);
}

// How many member fields record `seq` has: 32, and 16 in the last.
int membersIn(int seq)
{
    return std::min(kBlock, kMembers - seq * kBlock);
}

QVariant optionCode(const Blocks& blocks)
{
    const auto first = blocks.constFind(0);
    return first == blocks.cend() ? QVariant() : first->value(kOptionField);
}

// A group's members as the save stores them: every non-blank cell (and a
// blank one still standing for a stored port without a number) in list
// order, gaps closed.
Result<QList<int>> membersOf(SheetContext& context, int mmc, const PlanIndex& plan,
                             const Blocks* stored, int col)
{
    const Grid& grid = context.form.grdForm;
    QList<int> members;
    for (int row = kFirstMemberRow; row < grid.Rows() && row - kFirstMemberRow < kMembers; ++row) {
        const std::optional<int> storedPort =
            stored ? storedvalue::storedPort(memberField(*stored, row - kFirstMemberRow))
                   : std::nullopt;
        auto port = saverefusal::stationReference(context.state, plan, {mmc, grid, row, col}, 0,
                                                  storedPort, QString(), EmptyWord);
        if (!port)
            return port.error();
        if (*port != EmptyWord)
            members.append(*port);
    }
    return members;
}

// Every cell of a group's column still holds what the display put there.
bool groupLeftAsShown(const Grid& grid, int col)
{
    for (int row = kOptionRow; row < grid.Rows() && row - kFirstMemberRow < kMembers; ++row)
        if (!grid.storedValue(row, col))
            return false;
    return true;
}

Result<int> optionOf(SheetContext& context, int mmc, int col)
{
    const Grid& grid = context.form.grdForm;
    if (const auto kept = grid.storedValue(kOptionRow, col);
        kept && !storedvalue::isNoRecord(*kept) && !kept->isNull())
        return kept->toInt();
    const QString word = grid.TextMatrix(kOptionRow, col).trimmed();
    if (word.isEmpty())
        return 0;
    const std::optional<int> id =
        storedvalue::itemIdOf(context.state, storedvalue::itemsOf(context), word);
    if (!id || *id < 0 || *id > kLastCode)
        return saverefusal::refused(context.state, {mmc, grid, kOptionRow, col},
                                    saverefusal::Reason::NotAWord);
    return *id;
}

// The station a member prints: its tenant-1 number in four, or the
// no-station word for an empty position or a port the plan lacks.
QString printedMember(const AppState& state, const PlanIndex& plan, const QVariant& stored)
{
    if (storedvalue::isEmptyWord(stored) || !plan.hasRecord(stored.toInt()))
        return GetLangText(state, kNoStationText);
    return fillLeft(plan.number(stored.toInt(), 0), kPrintStation);
}

} // namespace

Result<void> displayStationGroups(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    for (int row = kFirstMemberRow; row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, QStringLiteral("Member") + QString::number(row - 1));
    auto groups = readGroups(state.gWorkDb);
    if (!groups)
        return groups.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const Blocks blocks = groups->value(col - 1);
        const QVariant option = optionCode(blocks);
        // A group is shown from its first record; without it the list is empty.
        const bool shown = blocks.contains(0);
        grid.setShownValue(kOptionRow, col,
                           words.text(storedvalue::isEmptyByte(option) ? 0 : option.toInt()),
                           shown ? option : storedvalue::noRecord());
        for (int row = kFirstMemberRow; row < grid.Rows(); ++row) {
            const QVariant stored = shown ? memberField(blocks, row - kFirstMemberRow) : QVariant();
            grid.setShownValue(row, col,
                               storedvalue::isEmptyWord(stored) ? QString()
                                                                : plan->number(stored.toInt(), 0),
                               shown ? stored : storedvalue::noRecord());
        }
    }
    return {};
}

Result<void> saveStationGroups(SheetContext& context, int mmc, int, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto groups = readGroups(work);
    if (!groups)
        return groups.error();
    const QList<dao::FieldDef>& fields = groups->fields;
    if (fields.size() < kFirstMemberField + kBlock)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table 615 has %1 fields.").arg(fields.size())};
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();

    const Grid& grid = context.form.grdForm;
    QList<Written> records;
    bool anyEdited = false;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const int group = col - 1;
        const auto stored = groups->byGroup.constFind(group);
        const bool shown = stored != groups->byGroup.cend() && stored->contains(0);
        // A group left as shown keeps its records as they are.
        if (groupLeftAsShown(grid, col)) {
            if (stored != groups->byGroup.cend())
                for (const QVariantList& block : *stored)
                    records.append(block);
            continue;
        }
        anyEdited = true;
        auto members = membersOf(context, mmc, *plan, shown ? &*stored : nullptr, col);
        if (!members)
            return members.error();
        const int count = int(members->size());
        if (count == 0)
            continue;
        auto option = optionOf(context, mmc, col);
        if (!option)
            return option.error();
        for (int seq = 0; seq * kBlock < count; ++seq) {
            Written record{group, seq, *option, count}; // fields 0 to 3
            for (int i = 0; i < membersIn(seq); ++i) {
                const int position = seq * kBlock + i;
                record.append(position < count ? members->at(position) : EmptyWord);
            }
            records.append(record);
        }
    }
    if (!anyEdited)
        return {};
    return writeGroups(work, fields, *groups, records);
}

Result<void> printStationGroups(PrintFileContext& context, int)
{
    AppState& state = context.state;
    const Groups groups = readGroups(context.table);
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const QString label = caption(0) + u' ' + caption(6) + QStringLiteral(" : ");
    for (int group = 0; group < kPrintedGroups; ++group) {
        const Blocks blocks = groups.value(group);
        const QVariant option = optionCode(blocks);
        context.writeLine(u'(' + GetLangText(state, kNameText) + QStringLiteral(" : ") +
                          caption(group + 1) + QStringLiteral(") ") + label +
                          words.text(storedvalue::isEmptyByte(option) ? 0 : option.toInt()));
        printlines::EntryLines entries(kStationGroupsPrintPerLine, context.writeLine,
                                       QString(9, u' '), printlines::EndRule::notBlank());
        entries.startLine(GetLangText(state, kMemberText) + QStringLiteral(" : "));
        for (int position = 0; position < kMembers; ++position)
            entries.add(
                fillLeft(QStringLiteral("%1(%2)")
                             .arg(position + 1, 3, 10, QLatin1Char('0'))
                             .arg(printedMember(state, *plan, memberField(blocks, position))),
                         kPrintItem));
        entries.finish();
    }
    return {};
}

Result<void> previewStationGroups(PreviewContext& context, int mmc)
{
    const AppState& state = context.state;
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    dao::Recordset captions = context.info.rows(QStringLiteral("mmc_text"),
                                                dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    const QString optionLabel = gridprint::cell(grid, kOptionRow, 0);
    // Column c's captions are 2c and 2c + 1, whether its column is shown or not.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        if (grid.ColWidth(col) == 0)
            continue;
        const QString title = state.gDbVersion >= kPairedCaptionVersion
                                  ? u'(' + GetItemTextById(state, captions, 2 * col) + u' ' +
                                        GetItemTextById(state, captions, 2 * col + 1)
                                  : u'(' + gridprint::header(grid, col);
        doc.addParagraph(title + QStringLiteral("   ") + optionLabel + QStringLiteral(": ") +
                         fillLeft(gridprint::cell(grid, kOptionRow, col), kPreviewOption) + u')');
        printlines::EntryLines entries(kStationGroupsPreviewPerLine,
                                       [&doc](const QString& line) { doc.addParagraph(line); });
        for (int row = kFirstMemberRow; row < grid.Rows(); ++row)
            entries.add(fillLeft(gridprint::cell(grid, row, 0), kPreviewLabel) +
                        QStringLiteral(": ") +
                        fillLeft(gridprint::cell(grid, row, col), kPreviewMember));
        entries.finish();
    }
    return {};
}

} // namespace mmc610
