// The station groups 601 (every kind but 17 and 18): a group a column, one
// per port of device 102 numbered in the tenant, from GroupPortBase; a field
// a row, the members in rows 32 to 79. The save writes the cells changed
// into the tenant's record of their column, or a new one, the members
// packed; the print to file writes the table, the preview the grid.

#include <algorithm>
#include <array>
#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc600/group_sheet.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace {

using printlines::fillLeft;

const QString kStationGroupsTable = QStringLiteral("601");

// Rows of the sheet and the fields they show.
constexpr int kStationGroupsPortRow = 7; // field 6
constexpr int kNumber56Row = 8;          // field 56
constexpr int kBusyRow = 9;              // field 57
constexpr int kCampRow = 10;             // field 58
constexpr int kAnswerRow = 11;           // field 59, or 58 on kinds 30 to 37
constexpr int kStationGroupsFirstMemberRow = 32;

constexpr int kStationGroupsTypeField = 2;
constexpr int kStationGroupsOptionField = 3;
constexpr int kStationGroupsPortField = 6;
constexpr int kStationGroupsFirstMemberField = 7;
constexpr int kMemberFields = 48;
constexpr int kStationGroupsNameField = 55;
constexpr int kNumber56Field = 56;
constexpr int kBusyField = 57;
constexpr int kCampField = 58;
constexpr int kAnswerField = 59;

constexpr int kFirstCode = 20;
constexpr int kLastCode = 29;
// The type of a voice mail group, the default of the groups listed below.
constexpr int kListedGroupType = 4;
// The option group 0 shows without a value.
constexpr int kGroupZeroOption = 12;

// The member field shown in a member row.
int memberRowField(int row)
{
    return row - kStationGroupsFirstMemberRow + kStationGroupsFirstMemberField;
}

// Groups whose type is item word 4 while they have none, by kind.
struct ListedGroups
{
    int firstKind;
    int lastKind;
    QList<int> groups;
};

const std::array<ListedGroups, 7> kListedGroups = {{
    {1, 4, {29}},
    {5, 8, {49}},
    {9, 16, {19}},
    {17, 18, {9}},
    {19, 21, {9}},
    {30, 33, {9, 29}},
    {34, 37, {9, 49}},
}};

bool listedGroup(int kind, int group)
{
    return std::any_of(kListedGroups.cbegin(), kListedGroups.cend(), [=](const ListedGroups& l) {
        return inKinds(kind, l.firstKind, l.lastKind) && l.groups.contains(group);
    });
}

// Rows the sheet hides on a band of kinds from a database version on, or
// below one; a kind or version outside the band leaves them shown.
struct HiddenRows
{
    int firstKind;
    int lastKind;
    int fromVersion;
    int toVersion;
    int firstRow;
    int lastRow; // -1: to the last row
};

constexpr int kAnyVersion = 99999;

const std::array<HiddenRows, 11> kHiddenRows = {{
    {1, 37, 0, kAnyVersion, 12, 31},     // no field
    {1, 37, 0, 105, kBusyRow, kBusyRow}, // field 57 came with 1.06
    {1, 37, 0, 121, kCampRow, kCampRow}, // field 58 with 1.22
    {17, 37, 0, kAnyVersion, kCampRow, kCampRow},
    {1, 37, 0, 205, kAnswerRow, kAnswerRow}, // field 59 with 2.06
    {17, 29, 0, kAnyVersion, kAnswerRow, kAnswerRow},
    {9, 16, 210, kAnyVersion, kNumber56Row, kNumber56Row},
    {17, 29, 0, kAnyVersion, 48, -1}, // 16 members
    {1, 4, 0, kAnyVersion, 64, -1},   // 32 members
    {9, 16, 0, kAnyVersion, 64, -1},
    {30, 33, 0, kAnyVersion, 64, -1},
}};

bool hides(const HiddenRows& rule, int kind, int version, int row, int lastRow)
{
    const int last = rule.lastRow < 0 ? lastRow : rule.lastRow;
    return inKinds(kind, rule.firstKind, rule.lastKind) && version >= rule.fromVersion &&
           version <= rule.toVersion && row >= rule.firstRow && row <= last;
}

bool hiddenRow(int kind, int version, int row, int lastRow)
{
    return std::any_of(kHiddenRows.cbegin(), kHiddenRows.cend(), [&](const HiddenRows& rule) {
        return hides(rule, kind, version, row, lastRow);
    });
}

// Where each code of rows 9 to 11 is kept for a kind and version: the field
// of each row, none where the row has no field.
struct CodeRow
{
    int row;
    int field;
};

QList<CodeRow> codeRows(int kind, int version)
{
    QList<CodeRow> rows;
    if (version >= 106)
        rows.append({kBusyRow, kBusyField});
    if (version >= 122 && kind <= 16)
        rows.append({kCampRow, kCampField});
    if (version >= 206 && kind <= 16)
        rows.append({kAnswerRow, kAnswerField});
    if (version >= 206 && kind >= 30)
        rows.append({kAnswerRow, kCampField});
    return rows;
}

// Members shown on a kind, and printed.
int memberCount(int kind)
{
    if (inKinds(kind, 5, 8) || inKinds(kind, 34, 37))
        return 48;
    if (inKinds(kind, 1, 4) || inKinds(kind, 9, 16) || inKinds(kind, 30, 33))
        return 32;
    return 16;
}

// Field 56 is a number of the whole byte: only Null is no value, and the
// print writes what the sheet shows (255 as 255).
QString number56Text(const QVariant& stored)
{
    return stored.isNull() ? QStringLiteral("0") : QString::number(stored.toInt());
}

// What the cells of a group show where the group has no value.
struct GroupDefaults
{
    const AppState& state;
    dao::Recordset& items;
    dao::Recordset& defaults;

    QString word(int id) const { return GetItemTextById(state, items, id); }
    QString ofRow(int row) const { return GetDefaultValue(state, defaults, row, 1, 1, false); }
    QString type(int group) const
    {
        return listedGroup(state.gSystemKind, group) ? word(kListedGroupType) : ofRow(kTypeRow);
    }
    QString option(int group) const
    {
        return group == 0 ? word(kGroupZeroOption) : ofRow(kOptionRow);
    }
};

// Each cell of a field remembers the value it shows, so the save writes
// only what was changed; a group without a record remembers none.
void showGroup(Grid& grid, int col, const GroupDefaults& defaults, const PlanIndex& plan,
               int tenant, int group, const QVariantList* record)
{
    const AppState& state = defaults.state;
    const int lastMemberRow = std::min(grid.Rows(), kStationGroupsFirstMemberRow + kMemberFields);
    if (!record) {
        auto show = [&](int row, const QString& text) {
            grid.setShownValue(row, col, text, storedvalue::noRecord());
        };
        show(kGroupNameRow, QString());
        show(kTypeRow, defaults.type(group));
        show(kOptionRow, defaults.option(group));
        show(kFirstNumberRow, defaults.ofRow(kFirstNumberRow));
        show(kSecondNumberRow, defaults.ofRow(kSecondNumberRow));
        show(kStationGroupsPortRow, QString());
        show(kNumber56Row, QStringLiteral("0"));
        // A code row the kind and version keep no field for stays blank, as
        // it does over a record: it is hidden, and a save gives it nothing.
        for (const CodeRow& code : codeRows(state.gSystemKind, state.gDbVersion))
            show(code.row, defaults.word(kFirstCode));
        for (int row = kStationGroupsFirstMemberRow; row < lastMemberRow; ++row)
            show(row, QString());
        return;
    }
    auto field = [record](int position) {
        return recordField(record, position);
    };
    auto show = [&](int row, int position, const QString& text) {
        grid.setShownValue(row, col, text, field(position));
    };
    auto station = [&](int position) {
        const std::optional<int> port = storedvalue::storedPort(field(position));
        return port ? plan.number(*port, tenant) : QString();
    };
    show(kGroupNameRow, kStationGroupsNameField,
         storedvalue::trimmedText(field(kStationGroupsNameField)));
    // A record's empty type or option shows its row's default, as the print
    // words it; only a group without a record shows the group's own.
    const QVariant type = field(kStationGroupsTypeField);
    show(kTypeRow, kStationGroupsTypeField,
         storedvalue::isEmptyByte(type) ? defaults.ofRow(kTypeRow) : defaults.word(type.toInt()));
    const QVariant option = field(kStationGroupsOptionField);
    show(kOptionRow, kStationGroupsOptionField,
         storedvalue::isEmptyByte(option) ? defaults.ofRow(kOptionRow)
                                          : defaults.word(option.toInt() + kFirstOptionItem));
    for (const int row : {kFirstNumberRow, kSecondNumberRow})
        show(row, row - 1, byteText(field(row - 1), defaults.ofRow(row)));
    show(kStationGroupsPortRow, kStationGroupsPortField, station(kStationGroupsPortField));
    show(kNumber56Row, kNumber56Field, number56Text(field(kNumber56Field)));
    for (int row = kStationGroupsFirstMemberRow; row < lastMemberRow; ++row)
        show(row, memberRowField(row), station(memberRowField(row)));
    for (const CodeRow& code : codeRows(state.gSystemKind, state.gDbVersion))
        show(code.row, code.field,
             storedvalue::optionWord(state, defaults.items, field(code.field), kFirstCode,
                                     defaults.word(kFirstCode)));
}

// Group 0 is not offered on kinds 17 to 29: its column is hidden, and
// neither saved nor printed.
bool groupZeroHidden(int kind, int group)
{
    return group == 0 && inKinds(kind, 17, 29);
}

void hideRowsAndGroupZero(Grid& grid, int kind, int version)
{
    grid.setRowHeightMin(0);
    if (groupZeroHidden(kind, 0)) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (groupOfColumn(grid, col) == 0) {
                grid.setColWidth(col, 0);
                break;
            }
        }
    }
    for (int row = kGroupNameRow; row < grid.Rows(); ++row)
        if (hiddenRow(kind, version, row, grid.Rows() - 1))
            grid.setRowHeight(row, 0);
}

} // namespace

Result<void> displayStationGroups(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    // Tables that cannot be read show no group.
    auto read = GroupTables::read(state.gWorkDb, kStationGroupsTable, tenant);
    const GroupTables none;
    const GroupTables& tables = read ? *read : none;
    dao::Recordset noDefaults;
    const GroupDefaults defaults{state, storedvalue::itemsOf(context),
                                 context.defaults ? *context.defaults : noDefaults};

    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    captionMembers(context, kStationGroupsFirstMemberRow);
    const int kind = state.gSystemKind;
    QList<GroupPort> ports = groupPorts(tables.plan, kGroupDevice, GroupPortBase(kind), tenant);
    ports.removeIf([](const GroupPort& port) { return port.number.isEmpty(); });
    setGroupColumns(grid, int(ports.size()));
    int col = grid.FixedCols();
    for (const GroupPort& port : ports) {
        grid.setTextMatrix(kGroupNoRow, col, QString::number(port.group));
        grid.setTextMatrix(kGroupStationRow, col, port.number);
        showGroup(grid, col, defaults, tables.plan, tenant, port.group,
                  tables.records.of(port.group));
        ++col;
    }
    hideRowsAndGroupZero(grid, kind, state.gDbVersion);
    if (!read)
        return read.error();
    return {};
}

// The fields of the cells changed, each over its group's first record; a
// group without a record gets one, with what its column shows, only once
// one of its cells was changed. Members are written together, packed, once
// one of them was changed.
Result<void> saveStationGroups(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    auto read = GroupTables::read(state.gWorkDb, kStationGroupsTable, tenant);
    if (!read)
        return read.error();
    const GroupRecords& records = read->records;
    auto name = [&records](int position) {
        return records.fieldName(position);
    };
    const int kind = state.gSystemKind;
    const QList<CodeRow> codes = codeRows(kind, state.gDbVersion);

    // Every column first: a cell that cannot be stored writes nothing at all.
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> written;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const std::optional<int> group = groupOfColumn(grid, col);
        if (!group || groupZeroHidden(kind, *group))
            continue;
        const QVariantList* record = records.of(*group);
        auto site = [&](int row) {
            return saverefusal::Site{mmc, grid, row, col};
        };
        auto stationAt = [&](int row, int field) {
            return saverefusal::stationReference(
                state, read->plan, site(row), tenant,
                storedvalue::storedPort(recordField(record, field)), QString(), EmptyWord);
        };
        ChangedFields fields(grid);
        Result<void> added = addHeadFields(fields, context, mmc, col, kStationGroupsNameField);
        if (added)
            added = fields.add(kStationGroupsPortField, kStationGroupsPortRow, col, [&] {
                return stationAt(kStationGroupsPortRow, kStationGroupsPortField);
            });
        if (added)
            added = fields.add(kNumber56Field, kNumber56Row, col, [&] {
                return numberCode(context, site(kNumber56Row), 0, 0, EmptyByte);
            });
        for (auto code = codes.cbegin(); added && code != codes.cend(); ++code)
            if (!name(code->field).isEmpty())
                added = fields.add(code->field, code->row, col, [&] {
                    return wordCode(context, site(code->row), kFirstCode, kLastCode);
                });
        if (!added)
            return added.error();

        // Members without gaps, written together once one was changed.
        const MemberRows members{
            kStationGroupsFirstMemberRow,
            std::min(grid.Rows(), kStationGroupsFirstMemberRow + kMemberFields) - 1,
            kStationGroupsFirstMemberField};
        auto values = columnValues(fields, state, read->plan, site(kStationGroupsFirstMemberRow),
                                   tenant, record, records, members, kMemberFields);
        if (!values)
            return values.error();
        if (*values)
            written.append({QVariantList{tenant, *group}, **values, {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, kStationGroupsTable,
                                    QStringList{name(kTenantField), name(kGroupField)}, written);
}

Result<void> printStationGroups(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const int members = memberCount(state.gSystemKind);
    const GroupLines print(context);
    const QString memberLabel = GetLangText(state, kMemberText);
    dao::Recordset defaultRows = context.info.defaultRows(state, mmc);
    const GroupDefaults defaults{state, context.items, defaultRows};

    return printShownGroups(
        context, kStationGroupsTable, kGroupDevice, GroupPortBase(state.gSystemKind),
        [&](const GroupPort& group, const QVariantList* record, const PlanIndex& plan, int tenant) {
            auto station = [&](int position) {
                const std::optional<int> port =
                    storedvalue::storedPort(recordField(record, position));
                return port ? plan.number(*port, tenant) : QString();
            };
            if (groupZeroHidden(state.gSystemKind, group.group))
                return;
            // A group without a record prints what its column shows.
            if (record)
                print.writeHead(group.number, *record, kStationGroupsNameField);
            else
                print.writeHead(group.number, QString(), defaults.type(group.group),
                                defaults.ofRow(kFirstNumberRow), defaults.option(group.group),
                                defaults.ofRow(kSecondNumberRow));
            const QString port = station(kStationGroupsPortField);
            print.writeFields(kStationGroupsPortRow,
                              port.isEmpty() ? GetLangText(state, kNoStationText) : port,
                              kNumber56Row, number56Text(recordField(record, kNumber56Field)));
            print.writeFields(kBusyRow, print.word(recordField(record, kBusyField), kFirstCode),
                              kCampRow, print.word(recordField(record, kCampField), kFirstCode));
            // The last code row, where the kind and version show it, prints
            // the field it shows.
            for (const CodeRow& code : codeRows(state.gSystemKind, state.gDbVersion))
                if (code.row == kAnswerRow)
                    print.writeFields(kAnswerRow,
                                      print.word(recordField(record, code.field), kFirstCode));

            printlines::EntryLines lines(5, context.writeLine, QString(20, u' '));
            lines.startLine(QString(7, u' ') + fillLeft(memberLabel, 11) + QStringLiteral(": "));
            for (int i = 1; i <= members; ++i)
                lines.add(fillLeft(
                    QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')) +
                        memberTag(context, station(kStationGroupsFirstMemberField + i - 1)),
                    11));
            lines.finish();
        });
}

} // namespace mmc600
