// The five station groups 615: a group a column, its option word in row 1
// and up to 240 members below, typed as tenant-1 station numbers and
// stored as ports in records of 32 members (the eighth holds 16), each
// record also holding the group's option and member count. A save writes
// the changed cells over their records, each member at its own position:
// gaps stay gaps, a changed option goes into every record of its group and
// the count (the positions up to the last member) where it changes; a
// group without members gets no record.

#include <algorithm>
#include <optional>
#include <system_error>

#include <QHash>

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
constexpr int kCountField = 3;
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

// The records of each group by seq_no, the first of each in table order.
using Blocks = QHash<int, QVariantList>;

struct Groups
{
    QList<dao::FieldDef> fields;
    QHash<int, Blocks> byGroup;

    Blocks value(int group) const { return byGroup.value(group); }
};

Groups readGroups(dao::Recordset& table)
{
    Groups groups;
    groups.fields = table.fields();
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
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

// The positions up to the last member of a list.
int countOf(const QList<QVariant>& members)
{
    for (int position = int(members.size()); position > 0; --position)
        if (storedvalue::storedPort(members.at(position - 1)))
            return position;
    return 0;
}

// What a save writes for the group of column `col`, whose cells were
// changed: its records (`stored`, shown from its first) by seq_no, each
// with the changed fields alone. A block without a record gets one once it
// holds a member.
Result<QList<tablewrites::MultiKeyedRecord>> groupChanges(SheetContext& context, int mmc,
                                                          const QList<dao::FieldDef>& fields,
                                                          const PlanIndex& plan,
                                                          const Blocks& stored, int col)
{
    const Grid& grid = context.form.grdForm;
    const int group = col - 1;
    const bool shown = stored.contains(0);
    // The members as shown, and as saved: a changed cell gives its port.
    QList<QVariant> before;
    QList<QVariant> after;
    QList<bool> changed;
    for (int position = 0; position < kMembers; ++position) {
        const int row = kFirstMemberRow + position;
        const QVariant was = shown ? memberField(stored, position) : QVariant();
        before.append(was);
        const bool edited = row < grid.Rows() && !grid.storedValue(row, col);
        if (!edited) {
            changed.append(false);
            after.append(was);
            continue;
        }
        auto port =
            saverefusal::stationReference(context.state, plan, {mmc, grid, row, col}, 0,
                                          storedvalue::storedPort(was), QString(), EmptyWord);
        if (!port)
            return port.error();
        // A cell still naming no member leaves its field as it is (Null too).
        const bool differs = storedvalue::storedPort(*port) != storedvalue::storedPort(was);
        changed.append(differs);
        after.append(differs ? QVariant(*port) : was);
    }
    auto option = optionOf(context, mmc, col);
    if (!option)
        return option.error();
    const bool optionChanged = !grid.storedValue(kOptionRow, col);
    const int count = countOf(after);
    const bool countChanged = count != countOf(before);
    // A new record of a group takes the count of its first when that stays.
    const QVariant storedCount = shown ? stored.value(0).value(kCountField) : QVariant();
    const QVariant newCount = countChanged || storedCount.isNull() ? QVariant(count) : storedCount;

    QList<tablewrites::MultiKeyedRecord> records;
    for (int seq = 0; seq * kBlock < kMembers; ++seq) {
        const int first = seq * kBlock;
        const int last = first + membersIn(seq);
        tablewrites::MultiKeyedRecord record{{group, seq}, {}, {}};
        auto put = [&record, &fields](int field, const QVariant& value) {
            record.values.append({fields.at(field).name, value});
        };
        if (stored.contains(seq)) {
            if (optionChanged)
                put(kOptionField, *option);
            if (countChanged)
                put(kCountField, count);
            for (int position = first; position < last; ++position)
                if (changed.at(position))
                    put(kFirstMemberField + position - first, after.at(position));
        } else {
            const bool anyMember =
                std::any_of(after.cbegin() + first, after.cbegin() + last,
                            [](const QVariant& v) { return storedvalue::storedPort(v); });
            if (!anyMember)
                continue;
            put(kOptionField, *option);
            put(kCountField, newCount);
            for (int position = first; position < last; ++position)
                put(kFirstMemberField + position - first,
                    storedvalue::storedPort(after.at(position)) ? after.at(position)
                                                                : QVariant(EmptyWord));
        }
        if (!record.values.isEmpty())
            records.append(record);
    }
    return records;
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
    QList<tablewrites::MultiKeyedRecord> records;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        // A group left as shown keeps its records as they are.
        if (groupLeftAsShown(grid, col))
            continue;
        auto changes = groupChanges(context, mmc, fields, *plan, groups->value(col - 1), col);
        if (!changes)
            return changes.error();
        records.append(*changes);
    }
    return tablewrites::updateOrAdd(
        work, kStationGroupsTable,
        QStringList{fields.at(kGroupField).name, fields.at(kSeqField).name}, records);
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
    // From the version of paired captions on, captions 0 to 11 head the
    // columns: the option is labelled as its row shows it.
    const QString label =
        (state.gDbVersion >= kPairedCaptionVersion ? caption(2 * (kPrintedGroups + 1))
                                                    : caption(0) + u' ' + caption(6)) +
        QStringLiteral(" : ");
    for (int group = 0; group < kPrintedGroups; ++group) {
        const Blocks blocks = groups.value(group);
        const QVariant option = optionCode(blocks);
        // A group is named as its column's header shows it: from the
        // version of paired captions on, by the two captions of its column.
        const QString title = state.gDbVersion >= kPairedCaptionVersion
                                  ? caption(2 * group + 2) + u' ' + caption(2 * group + 3)
                                  : caption(group + 1);
        context.writeLine(u'(' + GetLangText(state, kNameText) + QStringLiteral(" : ") + title +
                          QStringLiteral(") ") + label +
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
