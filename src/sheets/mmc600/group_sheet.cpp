/*
 * Turns a group table and the numbering plan into sheet columns, and the columns back into stored
 * values, for sheets that show one group per column. A display matches the plan's ports to records
 * by group number, which is the port less a base; a save finds the group again from the column's
 * top row. Edited cells are gathered by field position and gain their table names only in
 * columnValues, which hands back values to write or none. Printing repeats the reading for each of
 * two tenants and leaves the lines of a group to a function passed in. The preview reads no table
 * and works from the grid's texts alone.
 */
#include "sheets/mmc600/group_sheet.h"

#include <algorithm>
#include <array>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kCentred = 4;

const QString kGroupNo = QStringLiteral("grp_no");

// The preview's layout of each sheet: a field's caption and cell widths, and
// the fields to a line.
struct ColumnLayout
{
    int mmc;
    int captionWidth;
    int cellWidth;
    int perLine;
};

// One entry is the caption, ": " and the cell, so 13 + 2 + 15 = 30 characters for 601 and 6011,
// and 8 + 2 + 7 = 17 for 603 and 6031. A sheet without a row here gets an empty preview and no
// error.
constexpr std::array<ColumnLayout, 4> kColumnLayouts = {{
    {601, 13, 15, 3},
    {6011, 13, 15, 3},
    {603, 8, 7, 5},
    {6031, 8, 7, 5},
}};

} // namespace

// With base 48, port 50 stands for group 2, while port 47 (-1) and port 304 (256) are left out.
// Ports without a number in the tenant stay in the list with an empty one, so a caller that wants
// them gone has to filter.
QList<GroupPort> groupPorts(const PlanIndex& plan, int device, int base, int tenant)
{
    QList<GroupPort> ports;
    // Without this check a base of 0 would let raw port numbers up to 255 pass as groups.
    if (base <= 0)
        return ports;
    for (const PlanIndex::Record& record : plan.records()) {
        if (record.device != device)
            continue;
        const int group = record.port - base;
        if (group < 0 || group > kLastGroup)
            continue;
        ports.append({record.port, group, tenant == 0 ? record.tenant1_no : record.tenant2_no});
    }
    return ports;
}

// The field list is read before the rows because the tenant criterion needs the name of the tenant
// field, which is known here only by position.
Result<GroupRecords> GroupRecords::read(dao::Database& work, const QString& table, int tenant)
{
    GroupRecords records;
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    records.m_fields = *fields;
    // A table too short to have a group field cannot be filtered or keyed. It yields no records,
    // yet its field names stay available.
    if (records.m_fields.size() <= kGroupField)
        return records;
    auto rows =
        work.openTable(table, dao::Criteria().eq(records.m_fields.at(kTenantField).name, tenant));
    if (!rows)
        return rows.error();
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant group = rows->value(kGroupField);
        // A Null group would convert to 0 and pass for group 0. Of several records with one group
        // number the first one read wins, which is also the one a save writes over.
        if (group.isNull() || records.m_byGroup.contains(group.toInt()))
            continue;
        QVariantList record;
        for (int field = 0; field < rows->fieldCount(); ++field)
            record << rows->value(field);
        records.m_byGroup.insert(group.toInt(), record);
    }
    return records;
}

// The pointer leads into the hash, so it is good only while this object lives and its records are
// unchanged. Group 7 without a record gives null, which callers pass on as "no record".
const QVariantList* GroupRecords::of(int group) const
{
    const auto found = m_byGroup.constFind(group);
    return found == m_byGroup.cend() ? nullptr : &found.value();
}

// Only the upper end is checked; a position must not be negative.
QString GroupRecords::fieldName(int position) const
{
    return position < m_fields.size() ? m_fields.at(position).name : QString();
}

Result<GroupTables> GroupTables::read(dao::Database& work, const QString& table, int tenant)
{
    auto records = GroupRecords::read(work, table, tenant);
    if (!records)
        return records.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    return GroupTables{std::move(*records), std::move(*plan)};
}

// The fields are added in row order and each step runs only while the one before succeeded, so the
// first refused cell decides the error returned. The blank values 0 and 35 are the same ones
// writeHead prints for an empty field.
Result<void> addHeadFields(ChangedFields& fields, SheetContext& context, int mmc, int col,
                           int nameField)
{
    const Grid& grid = context.form.grdForm;
    auto site = [&](int row) {
        return saverefusal::Site{mmc, grid, row, col};
    };
    Result<void> added = fields.add(nameField, kGroupNameRow, col, [&] {
        return storedvalue::textForField(context.state, grid.TextMatrix(kGroupNameRow, col),
                                         kGroupNameBytes);
    });
    if (added)
        added = fields.add(2, kTypeRow, col, [&] {
            return wordCode(context, site(kTypeRow), kFirstTypeItem, kLastTypeItem);
        });
    if (added)
        added = fields.add(3, kOptionRow, col, [&] {
            return wordCode(context, site(kOptionRow), kFirstOptionItem, kLastOptionItem);
        });
    if (added)
        added = fields.add(4, kFirstNumberRow, col, [&] {
            return numberCode(context, site(kFirstNumberRow), 0, 0, kLastByte);
        });
    if (added)
        added = fields.add(5, kSecondNumberRow, col, [&] {
            return numberCode(context, site(kSecondNumberRow), 35, 0, kLastByte);
        });
    return added;
}

Result<std::optional<dao::FieldValues>>
columnValues(const ChangedFields& fields, const AppState& state, const PlanIndex& plan,
             const saverefusal::Site& column, int tenant, const QVariantList* record,
             const GroupRecords& records, const MemberRows& rows, int count)
{
    // A cell for which the grid holds no stored value counts as edited. One such cell is enough to
    // have the whole member list written again, since closing a gap shifts the members below it.
    bool membersEdited = false;
    for (int row = rows.firstRow; row <= rows.lastRow; ++row)
        membersEdited = membersEdited || !column.grid.storedValue(row, column.col);
    // An empty optional tells the caller to skip the group, which is not the same as an empty list
    // of values.
    if (!fields.anyEdited() && !membersEdited)
        return std::optional<dao::FieldValues>();
    dao::FieldValues values = namedFields(fields, records);
    // An existing record keeps its members when only other fields changed. A new record goes on,
    // so that it gets its member fields as well.
    if (!membersEdited && record)
        return std::optional<dao::FieldValues>(values);
    PackedMembers members(column.grid, column.col);
    for (int row = rows.firstRow; row <= rows.lastRow; ++row) {
        // With first row 3 and first field 2, row 5 belongs to field 4. The field read here is the
        // one the cell was shown from; packing may put its member into a lower one.
        const int field = row - rows.firstRow + rows.firstField;
        const auto member = saverefusal::stationReference(
            state, plan, saverefusal::Site{column.mmc, column.grid, row, column.col}, tenant,
            storedvalue::storedPort(recordField(record, field)), QString(), EmptyWord);
        if (!member)
            return member.error();
        members.add(row, *member);
    }
    values.append(members.fields(record, records, rows, count));
    return std::optional<dao::FieldValues>(values);
}

// Rows must come in order, as members keep the order they arrive in. Changed cells giving 12,
// blank, 15 put 12 and 15 in the members and one EmptyWord in the blanks, so fields() stores 12,
// 15, EmptyWord.
void PackedMembers::add(int row, const QVariant& member)
{
    if (!member.isNull() && member.toInt() != EmptyWord) {
        m_members.append(member);
        return;
    }
    // A blank cell left as shown over a Null keeps it: closing the list up
    // moves it below the members, it does not fill it.
    const std::optional<QVariant> kept = m_grid.storedValue(row, m_col);
    m_blanks.append(kept && kept->isNull() ? QVariant() : QVariant(EmptyWord));
}

dao::FieldValues PackedMembers::fields(const QVariantList* record, const GroupRecords& records,
                                       const MemberRows& rows, int count) const
{
    // Each row added lands in exactly one of the two lists, so the joined length is the number of
    // rows and an index beyond it marks a field no row shows. With 47 rows and a count of 99 from
    // field 2, fields 2 to 48 come from the cells and fields 49 to 100 from the record.
    const QVariantList shown = m_members + m_blanks;
    dao::FieldValues values;
    for (int i = 0; i < count; ++i) {
        const int field = rows.firstField + i;
        const QString name = records.fieldName(field);
        // Names run out only at the end of the table, so no later field can have one either.
        if (name.isEmpty())
            break;
        // A field no row shows is not the save's to change.
        const QVariant past = record ? recordField(record, field) : QVariant(EmptyWord);
        values.append({name, i < shown.size() ? shown.at(i) : past});
    }
    return values;
}

// The keys of the changed fields are positions in the table. A position the table does not have is
// dropped without an error.
dao::FieldValues namedFields(const ChangedFields& fields, const GroupRecords& records)
{
    dao::FieldValues values;
    for (auto it = fields.changed().cbegin(); it != fields.changed().cend(); ++it)
        if (const QString name = records.fieldName(it.key()); !name.isEmpty())
            values.append({name, it.value()});
    return values;
}

void setGroupColumns(Grid& grid, int count, int width)
{
    grid.setCols(grid.FixedCols() + count);
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        grid.setColAlignment(col, GridAlign(kCentred));
        grid.setColWidth(col, width);
        // The group rows are fixed, so clearing the sheet keeps them: a
        // column left empty must not name the group an earlier display put
        // there, or the save would write it.
        for (int row = 0; row < grid.FixedRows(); ++row)
            grid.setTextMatrix(row, col, QString());
    }
}

// An empty result keeps an unused column apart from group 0, which is a valid group.
std::optional<int> groupOfColumn(const Grid& grid, int col)
{
    const QString cell = grid.TextMatrix(kGroupNoRow, col).trimmed();
    if (cell.isEmpty())
        return std::nullopt;
    return int(TextConv::leadingInteger(cell));
}

// Numbering starts at the first member row: with first row 3, row 5 gets number 3. It runs to the
// grid's last row.
void captionMembers(SheetContext& context, int firstRow)
{
    Grid& grid = context.form.grdForm;
    const QString caption = GetLangText(context.state, kMemberText);
    for (int row = firstRow; row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, caption + QString::number(row - firstRow + 1));
}

// An option word with id 13 and first 10 gives code 3, and GroupLines::word adds the 10 back when
// printing. A blank cell gives 0, the code of the word at `first`.
Result<int> wordCode(SheetContext& context, const saverefusal::Site& site, int first, int last)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    if (cell.isEmpty())
        return 0;
    const std::optional<int> id =
        storedvalue::itemIdOf(context.state, storedvalue::itemsOf(context), cell);
    // The range matters even for a known word: one with id 12 is refused in a type cell, which
    // takes 0 to 9.
    if (!id || *id < first || *id > last)
        return saverefusal::refused(context.state, site, saverefusal::Reason::NotAWord);
    return *id - first;
}

// The blank value is returned without a range check, so the caller must pass one that may be
// stored. With 0 to 254 and blank 35, an empty cell gives 35 and 255 is refused.
Result<int> numberCode(SheetContext& context, const saverefusal::Site& site, int blank, int low,
                       int high)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    if (storedvalue::isBlank(cell))
        return blank;
    if (const std::optional<int> number = storedvalue::numberIn(cell, low, high))
        return *number;
    return saverefusal::refused(context.state, site, saverefusal::Reason::OutOfRange, low, high);
}

QString byteText(const QVariant& stored, const QString& whenEmpty)
{
    return storedvalue::isEmptyByte(stored) ? whenEmpty : QString::number(stored.toInt());
}

QString GroupLines::caption(int id, int width) const
{
    return fillLeft(GetItemTextById(m_context.state, m_context.captions, id), width) +
           QStringLiteral(": ");
}

// No code and code 0 print the same word, the item at `offset`.
QString GroupLines::word(const QVariant& code, int offset) const
{
    const int id = storedvalue::isEmptyByte(code) ? offset : code.toInt() + offset;
    return GetItemTextById(m_context.state, m_context.items, id);
}

// QList::value gives an invalid QVariant past the end, so a record shorter than six fields prints
// its missing ones as empty instead of failing.
void GroupLines::writeHead(const QString& number, const QVariantList& record, int nameField) const
{
    writeHead(number, storedvalue::trimmedText(record.value(nameField)), word(record.value(2), 0),
              byteText(record.value(4), QStringLiteral("0")), word(record.value(3), 10),
              byteText(record.value(5), QStringLiteral("35")));
}

void GroupLines::writeHead(const QString& number, const QString& name, const QString& type,
                           const QString& firstNumber, const QString& option,
                           const QString& secondNumber) const
{
    m_context.writeLine(u'(' + fillLeft(number, 4) + QStringLiteral(") ") + caption(2, 11) + name);
    writeFields(3, type, 5, firstNumber);
    writeFields(4, option, 6, secondNumber);
}

void GroupLines::writeFields(int first, const QString& value, int second,
                             const QString& secondValue) const
{
    QString line = QString(7, u' ') + caption(first, 11) + fillLeft(value, 22);
    if (second > 0)
        line += caption(second, 15) + secondValue;
    m_context.writeLine(line);
}

QString memberTag(const PrintFileContext& context, const QString& number)
{
    return number.isEmpty() ? u'(' + GetLangText(context.state, kNoStationText) + u')'
                            : u'(' + fillLeft(number, 4) + u')';
}

// Tenants 0 and 1 are headed 1 and 2. An error while reading the second tenant leaves the lines of
// the first already written.
Result<void> printShownGroups(PrintFileContext& context, const QString& table, int device, int base,
                              const ShownGroupPrinter& group)
{
    dao::Database& work = context.state.gWorkDb;
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        auto read = GroupTables::read(work, table, tenant);
        if (!read)
            return read.error();
        // The sheet shows its rows even without a group: the heading stands
        // alone then.
        context.writeLine(u'(' + GetLangText(context.state, kTenantText) +
                          QString::number(tenant + 1) + u')');
        // The port is a copy because its number is replaced by the plan's own answer for that
        // port. The record passed on may be null, and the printer has to cope with that.
        for (GroupPort port : groupPorts(read->plan, device, base, tenant)) {
            port.number = read->plan.number(port.port, tenant);
            if (!port.number.isEmpty())
                group(port, read->records.of(port.group), read->plan, tenant);
        }
    }
    return {};
}

Result<void> previewGroupColumns(PreviewContext& context, int mmc)
{
    const auto layout = std::find_if(kColumnLayouts.cbegin(), kColumnLayouts.cend(),
                                     [mmc](const ColumnLayout& l) { return l.mmc == mmc; });
    if (layout == kColumnLayouts.cend())
        return {};
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    // The heading takes its text from row 2 whatever the sheet keeps there; in 603 and 6031 that
    // is the option word, and the members follow from row 3.
    const QString nameCaption = gridprint::cell(grid, kGroupNameRow, 0);
    for (const int col : gridprint::shownColumns(grid, grid.FixedCols())) {
        doc.addParagraph(u'(' + fillRight(gridprint::cell(grid, kGroupStationRow, col), 4) +
                         QString(3, u' ') + nameCaption + QStringLiteral(": ") +
                         fillLeft(gridprint::cell(grid, kGroupNameRow, col), 11) + u')');
        // 601 and 603 hide the rows of fields the system lacks (their range
        // choice hides columns): those are no fields of the group. 6011 and
        // 6031 print every row; their range choice does not narrow them.
        const bool skipsHiddenRows = mmc == 601 || mmc == 603;
        // A new set of lines for each column keeps the entries of one group from running on into
        // the next.
        printlines::EntryLines lines(layout->perLine,
                                     [&doc](const QString& line) { doc.addParagraph(line); });
        for (int row = kGroupNameRow + 1; row < grid.Rows(); ++row) {
            if (skipsHiddenRows && grid.RowHeight(row) == 0)
                continue;
            lines.add(fillLeft(gridprint::cell(grid, row, 0), layout->captionWidth) +
                      QStringLiteral(": ") +
                      fillLeft(gridprint::cell(grid, row, col), layout->cellWidth));
        }
        lines.finish();
    }
    return {};
}

} // namespace mmc600
