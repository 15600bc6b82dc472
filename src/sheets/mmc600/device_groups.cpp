// The device groups 603 and 6031: a group a column, one per port of device
// 103 (603 counts its groups from TrunkGroupBase, 6031 from port 48 on every
// kind), an option word and the members, stored packed. 603 leaves out the
// ports without a number in the tenant; 6031 leaves their columns empty at
// the right end and hides the group row. The save writes the cells changed
// over their group's record, or into a new one holding what its column
// showed; the members together, packed, once one of them was changed.

#include <algorithm>
#include <optional>

#include <QList>

#include "platform/dao/criteria.h"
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

constexpr int kDevice = 103;
constexpr int kOptionRowOfGroup = 2;
constexpr int kFirstMemberRowOfGroup = 3;
constexpr int kDeviceGroupsFirstMemberField = 2;

// What tells the two sheets apart.
struct DeviceSheet
{
    QString table;
    int optionField;
    int lastMemberField;
    int columnWidth;
    bool small; // 6031: base 48, its group row hidden, empty columns kept
};

const DeviceSheet k603{QStringLiteral("603"), 101, 100, 1200, false};
const DeviceSheet k6031{QStringLiteral("6031"), 6, 5, 1600, true};

const DeviceSheet& sheetOf(int mmc)
{
    return mmc == 6031 ? k6031 : k603;
}

int baseOf(const DeviceSheet& sheet, int kind)
{
    return sheet.small ? 48 : TrunkGroupBase(kind);
}

// The field a member row shows.
int fieldOfRow(int row)
{
    return row - 1;
}

int lastMemberRow(const DeviceSheet& sheet, const Grid& grid)
{
    return std::min(grid.Rows() - 1, sheet.lastMemberField + 1);
}

} // namespace

Result<void> displayDeviceGroups(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const DeviceSheet& sheet = sheetOf(mmc);
    // Tables that cannot be read show no group.
    auto read = GroupTables::read(state.gWorkDb, sheet.table, tenant);
    const GroupTables none;
    const GroupTables& tables = read ? *read : none;

    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    captionMembers(context, kFirstMemberRowOfGroup);
    QList<GroupPort> ports =
        groupPorts(tables.plan, kDevice, baseOf(sheet, state.gSystemKind), tenant);
    // A record naming no group (255) leaves its port without a column.
    auto shown = [&tables](const GroupPort& port) {
        const QVariantList* record = tables.records.of(port.group);
        return !port.number.isEmpty() &&
               (!record || !storedvalue::isEmptyByte(recordField(record, kGroupField)));
    };
    if (!sheet.small)
        ports.removeIf([&](const GroupPort& port) { return !shown(port); });
    setGroupColumns(grid, int(ports.size()), sheet.columnWidth);

    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString noOption = GetItemTextById(state, items, 0);
    int col = grid.FixedCols();
    for (const GroupPort& port : ports) {
        if (!shown(port))
            continue;
        const QVariantList* record = tables.records.of(port.group);
        grid.setTextMatrix(kGroupNoRow, col, QString::number(port.group));
        grid.setTextMatrix(kGroupStationRow, col, port.number);
        // Each cell remembers the field it shows, so the save writes only
        // what was changed; a group without a record remembers none.
        grid.setShownValue(kOptionRowOfGroup, col,
                           storedvalue::optionWord(
                               state, items, recordField(record, sheet.optionField), 0, noOption),
                           storedvalue::shownFrom(record, sheet.optionField));
        for (int row = kFirstMemberRowOfGroup; row <= lastMemberRow(sheet, grid); ++row) {
            const std::optional<int> member =
                storedvalue::storedPort(recordField(record, fieldOfRow(row)));
            grid.setShownValue(row, col, member ? tables.plan.number(*member, tenant) : QString(),
                               storedvalue::shownFrom(record, fieldOfRow(row)));
        }
        ++col;
    }
    if (sheet.small) {
        grid.setRowHeightMin(0);
        grid.setRowHeight(kGroupNoRow, 0);
    } else {
        grid.setColWidth(0, 1400);
    }
    if (!read)
        return read.error();
    return {};
}

Result<void> saveDeviceGroups(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const DeviceSheet& sheet = sheetOf(mmc);
    auto read = GroupTables::read(state.gWorkDb, sheet.table, tenant);
    if (!read)
        return read.error();
    const GroupRecords& records = read->records;
    auto name = [&records](int position) {
        return records.fieldName(position);
    };

    // Every column first: a cell that cannot be stored writes nothing at all.
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> rows;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        // 6031's columns of ports without a number are empty.
        const std::optional<int> group = groupOfColumn(grid, col);
        if (!group)
            continue;
        const QVariantList* record = records.of(*group);
        auto site = [&](int row) {
            return saverefusal::Site{mmc, grid, row, col};
        };
        ChangedFields fields(grid);
        const Result<void> added = fields.add(sheet.optionField, kOptionRowOfGroup, col, [&] {
            return wordCode(context, site(kOptionRowOfGroup), 0, kLastByte);
        });
        if (!added)
            return added.error();
        // Members without gaps, written together once one was changed; a
        // column left as shown writes nothing, and a group without a record
        // gets none.
        const MemberRows members{kFirstMemberRowOfGroup, lastMemberRow(sheet, grid),
                                 kDeviceGroupsFirstMemberField};
        auto values = columnValues(fields, state, read->plan, site(kFirstMemberRowOfGroup), tenant,
                                   record, records, members,
                                   sheet.lastMemberField - kDeviceGroupsFirstMemberField + 1);
        if (!values)
            return values.error();
        if (*values)
            rows.append({{tenant, *group}, **values, {}});
    }
    // Only the groups shown are written, each over its first record: a
    // group whose port has no number in this tenant has no column, and
    // keeps its record.
    return tablewrites::updateOrAdd(state.gWorkDb, sheet.table,
                                    QStringList{name(kTenantField), name(kGroupField)}, rows);
}

Result<void> printDeviceGroups(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const DeviceSheet& sheet = sheetOf(mmc);
    const int kind = state.gSystemKind;
    const int base = baseOf(sheet, kind);
    const int members = sheet.small ? 4 : (inKinds(kind, 17, 29) ? 6 : 99);
    const QString optionCaption = fillLeft(GetItemTextById(state, context.captions, 2), 11);
    const QString noOption = GetItemTextById(state, context.items, 0);
    const QString memberLabel =
        QString(7, u' ') + fillLeft(GetLangText(state, kMemberText), 11) + QStringLiteral(": ");

    // A group without a record prints as its column shows it: no option and
    // no members.
    return printShownGroups(
        context, sheet.table, kDevice, base,
        [&](const GroupPort& group, const QVariantList* record, const PlanIndex& plan, int tenant) {
            context.writeLine(u'(' + fillLeft(group.number, 4) + QStringLiteral(") ") +
                              optionCaption + QStringLiteral(": ") +
                              storedvalue::optionWord(state, context.items,
                                                      recordField(record, sheet.optionField), 0,
                                                      noOption));
            auto entry = [&](int i, int digits) {
                const std::optional<int> port = storedvalue::storedPort(
                    recordField(record, kDeviceGroupsFirstMemberField + i - 1));
                return fillLeft(
                    QStringLiteral("%1").arg(i, digits, 10, QChar(u'0')) +
                        memberTag(context, port ? plan.number(*port, tenant) : QString()),
                    11);
            };
            printlines::EntryLines lines(sheet.small ? members : 5, context.writeLine,
                                         QString(20, u' '), printlines::EndRule::notBlank());
            lines.startLine(memberLabel);
            for (int i = 1; i <= members; ++i)
                lines.add(entry(i, sheet.small ? 1 : 2));
            lines.finish();
        });
}

} // namespace mmc600
