// The station groups 6011 of kinds 17 and 18: the columns of 601 on 16
// rows, group g at port g + 32 whatever the kind, members 1 to 8 in rows 8
// to 15 kept where they are typed. A port without a number in the tenant
// leaves an empty column at the right end, which the save passes over. The
// save writes the cells changed, so a sheet left as shown writes nothing.

#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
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
#include "shell/lookups.h"

namespace mmc600 {

namespace {

using printlines::fillLeft;

const QString kStationGroups6011Table = QStringLiteral("6011");
constexpr int kBase = 32;

constexpr int kStationGroups6011PortRow = 7; // field 6; rows 8 to 15 the members, field row - 1
constexpr int kStationGroups6011FirstMemberRow = 8;
constexpr int kStationGroups6011PortField = 6;
constexpr int kLastPortField = 14;

constexpr int kStationGroups6011TypeField = 2;
constexpr int kStationGroups6011OptionField = 3;
constexpr int kStationGroups6011NameField = 15;

constexpr int kGroupOfListedType = 3;
constexpr int kListedType = 4;

int fieldOfRow6011(int row)
{
    return row - 1;
}

// What a group's column shows in rows 2 to 6, a record or none; the
// print writes the same.
struct HeadTexts6011
{
    QString name;
    QString type;
    QString option;
    QString firstNumber;
    QString secondNumber;
};

HeadTexts6011 headTexts6011(const AppState& state, dao::Recordset& items, int group,
                            const QVariantList* record)
{
    auto word = [&](int id) {
        return GetItemTextById(state, items, id);
    };
    const QString noType = word(group == kGroupOfListedType ? kListedType : kFirstTypeItem);
    if (!record)
        return {QString(), noType, word(kFirstOptionItem), QStringLiteral("0"),
                QStringLiteral("35")};
    auto field = [record](int position) {
        return recordField(record, position);
    };
    return {storedvalue::trimmedText(field(kStationGroups6011NameField)),
            storedvalue::optionWord(state, items, field(kStationGroups6011TypeField), 0, noType),
            storedvalue::optionWord(state, items, field(kStationGroups6011OptionField),
                                    kFirstOptionItem, word(kFirstOptionItem)),
            byteText(field(4), QStringLiteral("0")), byteText(field(5), QStringLiteral("35"))};
}

// A record naming no group (255) leaves its column empty.
bool groupShown6011(const QVariantList* record)
{
    return !record || !storedvalue::isEmptyByte(recordField(record, kGroupField));
}

// Each cell of rows 2 to 15 remembers the field it shows, so the save
// writes only what was changed; a group without a record remembers none.
void showGroup(SheetContext& context, const PlanIndex& plan, int tenant, int col, int group,
               const QVariantList* record)
{
    Grid& grid = context.form.grdForm;
    const HeadTexts6011 head =
        headTexts6011(context.state, storedvalue::itemsOf(context), group, record);
    auto show = [&](int row, int field, const QString& text) {
        grid.setShownValue(row, col, text,
                           record ? recordField(record, field) : storedvalue::noRecord());
    };
    show(kGroupNameRow, kStationGroups6011NameField, head.name);
    show(kTypeRow, kStationGroups6011TypeField, head.type);
    show(kOptionRow, kStationGroups6011OptionField, head.option);
    show(kFirstNumberRow, kFirstNumberRow - 1, head.firstNumber);
    show(kSecondNumberRow, kSecondNumberRow - 1, head.secondNumber);
    for (int row = kStationGroups6011PortRow;
         row < grid.Rows() && fieldOfRow6011(row) <= kLastPortField; ++row) {
        const std::optional<int> port =
            storedvalue::storedPort(recordField(record, fieldOfRow6011(row)));
        show(row, fieldOfRow6011(row), port ? plan.number(*port, tenant) : QString());
    }
}

} // namespace

Result<void> displayStationGroups6011(SheetContext& context, int, int tenant, int)
{
    // Tables that cannot be read show no group.
    auto read = GroupTables::read(context.state.gWorkDb, kStationGroups6011Table, tenant);
    const GroupTables none;
    const GroupTables& tables = read ? *read : none;

    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    captionMembers(context, kStationGroups6011FirstMemberRow);
    const QList<GroupPort> ports = groupPorts(tables.plan, kGroupDevice, kBase, tenant);
    setGroupColumns(grid, int(ports.size()));
    int col = grid.FixedCols();
    for (const GroupPort& port : ports) {
        if (port.number.isEmpty())
            continue;
        const QVariantList* record = tables.records.of(port.group);
        if (groupShown6011(record)) {
            grid.setTextMatrix(kGroupNoRow, col, QString::number(port.group));
            grid.setTextMatrix(kGroupStationRow, col, port.number);
            showGroup(context, tables.plan, tenant, col, port.group, record);
        }
        ++col;
    }
    grid.setRowHeightMin(0);
    grid.setRowHeight(kGroupNoRow, 0);
    if (!read)
        return read.error();
    return {};
}

// The fields of the cells changed, each over its group's first record; a
// group without a record gets one, with what its column shows, only once
// one of its cells was changed.
Result<void> saveStationGroups6011(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    auto read = GroupTables::read(state.gWorkDb, kStationGroups6011Table, tenant);
    if (!read)
        return read.error();
    const GroupRecords& records = read->records;

    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> written;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const std::optional<int> group = groupOfColumn(grid, col);
        if (!group)
            continue;
        const QVariantList* record = records.of(*group);
        auto site = [&](int row) {
            return saverefusal::Site{mmc, grid, row, col};
        };
        ChangedFields fields(grid);
        Result<void> added = addHeadFields(fields, context, mmc, col, kStationGroups6011NameField);
        for (int row = kStationGroups6011PortRow;
             added && row < grid.Rows() && fieldOfRow6011(row) <= kLastPortField; ++row)
            added = fields.add(fieldOfRow6011(row), row, col, [&] {
                return saverefusal::stationReference(
                    state, read->plan, site(row), tenant,
                    storedvalue::storedPort(recordField(record, fieldOfRow6011(row))), QString(),
                    EmptyWord);
            });
        if (!added)
            return added.error();
        if (!fields.anyEdited())
            continue;
        written.append({QVariantList{tenant, *group}, namedFields(fields, records), {}});
    }
    return tablewrites::updateOrAdd(
        state.gWorkDb, kStationGroups6011Table,
        QStringList{records.fieldName(kTenantField), records.fieldName(kGroupField)}, written);
}

// Every group the sheet shows, a group without a record as its column
// shows it, over an empty table too.
Result<void> printStationGroups6011(PrintFileContext& context, int)
{
    AppState& state = context.state;
    const GroupLines print(context);
    const QString memberLabel = GetLangText(state, kMemberText);

    return printShownGroups(
        context, kStationGroups6011Table, kGroupDevice, kBase,
        [&](const GroupPort& group, const QVariantList* record, const PlanIndex& plan, int tenant) {
            if (!groupShown6011(record))
                return;
            auto station = [&](int position) {
                const std::optional<int> port =
                    storedvalue::storedPort(recordField(record, position));
                return port ? plan.number(*port, tenant) : QString();
            };
            const HeadTexts6011 head = headTexts6011(state, context.items, group.group, record);
            print.writeHead(group.number, head.name, head.type, head.firstNumber, head.option,
                            head.secondNumber);
            const QString port = station(kStationGroups6011PortField);
            print.writeFields(kStationGroups6011PortRow,
                              port.isEmpty() ? GetLangText(state, kNoStationText) : port);
            // Members 1 to 5 after the label, 6 to 8 under them.
            auto member = [&](int i) {
                return fillLeft(QString::number(i) +
                                    memberTag(context, station(kStationGroups6011PortField + i)),
                                11);
            };
            QString line = QString(7, u' ') + fillLeft(memberLabel, 11) + QStringLiteral(": ");
            for (int i = 1; i <= 5; ++i)
                line += member(i);
            context.writeLine(line);
            line = QString(20, u' ');
            for (int i = 6; i <= 8; ++i)
                line += member(i);
            context.writeLine(line);
        });
}

} // namespace mmc600
