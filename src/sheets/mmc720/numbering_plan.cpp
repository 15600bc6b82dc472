// The numbering plan sheet (724): every port's device and its station
// numbers in the two tenants, one port group at a time. While the sheet is
// open the plan lives in gPortArray; the save writes back the numbers that
// differ from the table's, of every group.

#include <algorithm>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_array.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc720 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kPlanMmc = 724;
const QString kPortNo = QStringLiteral("port_no");
constexpr int kTenant1Field = 2;
constexpr int kTenant2Field = 3;
constexpr int kFirstGroupCabinet = 200;
constexpr int kNoSlot = 255;
constexpr int kNoDevice = 255;
constexpr int kFirstSpecialCode = 100;
constexpr int kLastSpecialCode = 150;
constexpr int kSpecialPort = 104;
constexpr int kInternalMoh = 107;
constexpr int kInternalModem = 108;
constexpr int kSlotGroup = 200;

constexpr int kRunningNumberHeader = 8277;
constexpr int kPortInSlotHeader = 9226;
constexpr int kNumberingPlanNoDataText = 2247;
constexpr int kNumberingPlanTenantText = 8000;
constexpr int kNoneText = 10000;
constexpr int kNumberKeptText = 9014;

// Grid columns.
constexpr int kPortCol = 0;
constexpr int kDeviceCol = 1;
constexpr int kNumberingPlanSlotCol = 2;
constexpr int kPortInSlotCol = 3;
constexpr int kNumberingPlanNameCol = 4;
constexpr int kTenant1Col = 5;
constexpr int kTenant2Col = 6;

const QString kPortInfo = QStringLiteral("port_info");

// One row of port_info as the plan reads it.
struct PortInfoRow
{
    int cabinet = 0;
    std::optional<int> slot;
    std::optional<int> type;
    int start = 0;
    int end = -1;
    QString name; // trimmed
};

std::optional<int> numberOf(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// The port_info rows of the kind's hardware family, in table order; none
// for a kind without one.
QList<PortInfoRow> familyRows(const AppState& state, SheetInfoCache& info)
{
    QList<PortInfoRow> rows;
    const int family = kindPorts(state.gSystemKind).family;
    if (family == 0)
        return rows;
    dao::Recordset table =
        info.rows(kPortInfo, dao::Criteria().eq(QStringLiteral("syskind"), family));
    for (table.moveFirst(); !table.isEOF(); table.moveNext())
        rows.append({table.value(1).toInt(), numberOf(table.value(2)), numberOf(table.value(3)),
                     table.value(4).toInt(), table.value(5).toInt(),
                     table.value(7).toString().trimmed()});
    return rows;
}

// The slot row that covers a port: the first row with a slot other than 255.
const PortInfoRow* slotOf(const QList<PortInfoRow>& rows, int port)
{
    for (const PortInfoRow& row : rows)
        if (row.slot && *row.slot != kNoSlot && row.start <= port && row.end >= port)
            return &row;
    return nullptr;
}

// The group rows of the family (cabinet 200 and up), by cabinet.
QList<PortInfoRow> groupRows(const AppState& state, SheetInfoCache& info)
{
    QList<PortInfoRow> groups;
    for (const PortInfoRow& row : familyRows(state, info))
        if (row.cabinet >= kFirstGroupCabinet)
            groups.append(row);
    std::stable_sort(groups.begin(), groups.end(), [](const PortInfoRow& a, const PortInfoRow& b) {
        return a.cabinet < b.cabinet;
    });
    return groups;
}

// The names of the device codes (device_define): of the rows of a code,
// the first that applies.
class DeviceNames
{
public:
    DeviceNames(const AppState& state, SheetInfoCache& info)
    {
        dao::Recordset rows = info.rows(QStringLiteral("device_define"));
        for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
            const int id = rows.value(0).toInt();
            if (m_names.contains(id) || !rowApplies(state, rows))
                continue;
            m_names.insert(id, rows.value(1).toString().trimmed());
        }
    }
    QString of(int device) const { return m_names.value(device); }

private:
    QHash<int, QString> m_names;
};

// The special ports' names on the sheet: of the applicable item rows with
// the port's id, the last one counts; a blank name or none is "Reserved".
QString specialPortName(const AppState& state, SheetInfoCache& info, int port)
{
    const int id = port - kindPorts(state.gSystemKind).specialBase;
    QString name = QStringLiteral("Reserved");
    dao::Recordset items = info.rows(
        QStringLiteral("item_info"),
        dao::Criteria().eq(QStringLiteral("mmc_no"), kPlanMmc).eq(QStringLiteral("id"), id));
    for (items.moveFirst(); !items.isEOF(); items.moveNext()) {
        if (!rowApplies(state, items))
            continue;
        const QString item = items.value(2).toString().trimmed();
        name = item.isEmpty() ? QStringLiteral("Reserved") : item;
    }
    return name;
}

// A port's name as the sheet shows it, and the print with it.
QString portName(const AppState& state, SheetInfoCache& info, const DeviceNames& devices, int port,
                 int device, const QString& groupText)
{
    switch (device) {
    case kSpecialPort:
        return specialPortName(state, info, port);
    case kInternalMoh:
        return QStringLiteral("Internal MOH");
    case kInternalModem:
        return QStringLiteral("Internal MODEM");
    default:
        return device < kFirstSpecialCode || device > kLastSpecialCode ? devices.of(device)
                                                                       : groupText;
    }
}

// The group row of the chosen group entry: the first row of the family
// whose name is the entry's text.
std::optional<PortInfoRow> groupRow(const QList<PortInfoRow>& rows, const QString& entry)
{
    const QString name = entry.trimmed();
    for (const PortInfoRow& row : rows)
        if (QString::compare(row.name, name, Qt::CaseInsensitive) == 0)
            return row;
    return std::nullopt;
}

void addPortRow(SheetContext& context, const QList<PortInfoRow>& rows, const DeviceNames& devices,
                const PortInfoRow& group, int port)
{
    Grid& grid = context.form.grdForm;
    const PortEntry& entry = context.data.gPortArray.at(port);
    const int device = entry.device;
    const int row = grid.Rows();
    grid.setRows(row + 1);
    grid.setTextMatrix(row, kPortCol, QString::number(port));
    grid.setTextMatrix(row, kDeviceCol, QString::number(device));
    if (device < kFirstSpecialCode || device > kLastSpecialCode) {
        // A port no slot row covers shows no slot.
        if (const PortInfoRow* slot = slotOf(rows, port)) {
            grid.setTextMatrix(row, kNumberingPlanSlotCol, QString::number(*slot->slot + 1));
            grid.setTextMatrix(row, kPortInSlotCol, QString::number(port - slot->start + 1));
        }
    }
    grid.setTextMatrix(row, kNumberingPlanNameCol,
                       device == kNoDevice ? GetLangText(context.state, kNumberKeptText)
                                           : portName(context.state, context.info, devices, port,
                                                      device, group.name));
    grid.setTextMatrix(row, kTenant1Col, entry.tenant1_no);
    grid.setTextMatrix(row, kTenant2Col, entry.tenant2_no);
}

void shapeForGroup(SheetContext& context, int type)
{
    Grid& grid = context.form.grdForm;
    const AppState& state = context.state;
    const int first = grid.FixedRows();
    const int last = grid.Rows() - 1;
    if (type == kSpecialPort && last >= first) {
        // Special ports are listed by name.
        grid.setColSort(kNumberingPlanNameCol, GridColSort::GenericAscending);
        grid.Select(first, kNumberingPlanNameCol, last, kNumberingPlanNameCol);
        grid.sortSelectionByColSort();
        grid.Select(first, kNumberingPlanNameCol, last, kNumberingPlanNameCol);
        grid.setFillStyle(1);
        grid.setCellAlignment(GridAlign::LeftCenter);
        grid.setFillStyle(0);
        grid.Select(0, 0);
    }
    if (type < kSlotGroup) {
        grid.setColWidthMin(0);
        grid.setColWidth(kNumberingPlanSlotCol, 0);
        grid.setColWidth(kPortInSlotCol, 600);
        grid.setTextMatrix(0, kPortInSlotCol, GetLangText(state, kRunningNumberHeader));
        for (int row = first; row <= last; ++row)
            grid.setTextMatrix(row, kPortInSlotCol, QString::number(row - first + 1));
        if (type == kSpecialPort)
            grid.setColWidth(kPortInSlotCol, 0);
    } else {
        grid.setColWidth(kNumberingPlanSlotCol, 1100);
        grid.setColWidth(kPortInSlotCol, 1300);
        grid.setTextMatrix(0, kPortInSlotCol, GetLangText(state, kPortInSlotHeader));
    }
}

} // namespace

Result<void> displayNumberingPlan(SheetContext& context, int group)
{
    Grid& grid = context.form.grdForm;
    grid.setRows(grid.FixedRows());
    const Selector& groups = context.form.cboGroup;
    if (group < 0 || group >= groups.ListCount())
        return {};
    const QList<PortInfoRow> rows = familyRows(context.state, context.info);
    const std::optional<PortInfoRow> chosen = groupRow(rows, groups.List(group));
    if (!chosen)
        return {};
    const PortInfoRow& groupOnSheet = *chosen;
    const DeviceNames devices(context.state, context.info);
    const QList<PortEntry>& plan = context.data.gPortArray;
    for (int port = std::max(groupOnSheet.start, 0); port <= groupOnSheet.end && port < plan.size();
         ++port) {
        const PortEntry& entry = plan.at(port);
        // A port without a device is shown only while it keeps a number of
        // the card taken from it, so that the number can be seen and cleared.
        const bool keepsNumber =
            !entry.tenant1_no.trimmed().isEmpty() || !entry.tenant2_no.trimmed().isEmpty();
        if ((entry.device == kNoDevice && !keepsNumber) || !entry.in_plan)
            continue;
        addPortRow(context, rows, devices, groupOnSheet, port);
    }
    shapeForGroup(context, groupOnSheet.type.value_or(0));
    return {};
}

Result<void> saveNumberingPlan(SheetContext& context)
{
    // A kind without port groups shows no ports; what gPortArray holds then
    // belongs to no sheet of this file.
    if (numberPlanRanges(context).isEmpty())
        return {};
    // The plan in memory is what is written, never the rows on screen: the
    // cell rules store every accepted number into it, and the saves of other
    // sheets that change the plan bring it up to date after their commit,
    // while this window may still show their ports' old numbers.
    const QList<PortEntry>& plan = context.data.gPortArray;
    dao::Database& work = context.state.gWorkDb;
    auto stored = keyedrecords::firstRecordsBy(work, kPlanMmc, kPortNo);
    if (!stored)
        return stored.error();
    QList<tablewrites::KeyedRecord> records;
    records.reserve(plan.size());
    auto storedNumber = [](const QString& number) {
        const QString trimmed = number.trimmed();
        return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
    };
    for (int port = 0; port < plan.size(); ++port) {
        const PortEntry& entry = plan.at(port);
        const auto found = stored->constFind(port);
        // A number the plan holds as stored keeps its stored form (blanks,
        // an empty text instead of none).
        dao::FieldValues changed;
        auto add = [&](const QString& field, int position, const QString& number) {
            if (found == stored->cend() ||
                storedvalue::trimmedText(found->value(position)) != number.trimmed())
                changed.append({field, storedNumber(number)});
        };
        add(QStringLiteral("tenant1_no"), kTenant1Field, entry.tenant1_no);
        add(QStringLiteral("tenant2_no"), kTenant2Field, entry.tenant2_no);
        // A port without a record that was given no number stays without
        // one: every reader takes a missing record as a port without
        // numbers, so writing one would change nothing but the file.
        if (found == stored->cend() && entry.tenant1_no.trimmed().isEmpty() &&
            entry.tenant2_no.trimmed().isEmpty())
            continue;
        if (found != stored->cend() && changed.isEmpty())
            continue;
        records.append({port, changed, {{QStringLiteral("device"), int(entry.device)}}});
    }
    return tablewrites::updateOrAdd(work, QStringLiteral("724"), QStringLiteral("port_no"),
                                    records);
}

// Each group's ports as the sheet shows them: the stored records, and a
// port the number ranges place without a record (an internal port of a
// new file) by its range's device, without numbers.
Result<void> printNumberingPlan(PrintFileContext& context)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    QList<PlanIndex::Record> records = plan->records();
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.port < b.port; });
    const QList<PortEntry> ranges = rangePlan(state, context.info);

    const DeviceNames devices(state, context.info);
    const QString tenant = GetLangText(state, kNumberingPlanTenantText);
    const QString none = GetLangText(state, kNoneText);
    auto numberText = [&none](const QString& number) {
        return number.isEmpty() ? none : number;
    };

    for (const PortInfoRow& group : groupRows(state, context.info)) {
        const QString heading = u'(' + group.name + u')';
        const auto first = std::lower_bound(
            records.cbegin(), records.cend(), group.start,
            [](const PlanIndex::Record& record, int port) { return record.port < port; });
        const auto end = std::find_if(first, records.cend(), [&group](const auto& record) {
            return record.port > group.end;
        });
        QList<PlanIndex::Record> ports(first, end);
        QSet<int> stored;
        for (const PlanIndex::Record& record : ports)
            stored.insert(record.port);
        for (int port = std::max(group.start, 0); port <= group.end && port < ranges.size(); ++port)
            if (ranges.at(port).in_plan && ranges.at(port).device != kNoDevice &&
                !stored.contains(port)) {
                PlanIndex::Record placed;
                placed.port = port;
                placed.device = int(ranges.at(port).device);
                ports.append(placed);
            }
        std::stable_sort(ports.begin(), ports.end(),
                         [](const auto& a, const auto& b) { return a.port < b.port; });
        if (ports.isEmpty()) {
            context.writeLine(heading + GetLangText(state, kNumberingPlanNoDataText));
            continue;
        }
        context.writeLine(heading);
        for (const PlanIndex::Record& record : std::as_const(ports)) {
            // A port without a card prints, as the sheet shows it, only while
            // it keeps a number.
            const bool kept = record.device == kNoDevice &&
                              (!record.tenant1_no.isEmpty() || !record.tenant2_no.isEmpty());
            if (!record.device || (*record.device == kNoDevice && !kept))
                continue;
            const QString name = kept ? GetLangText(state, kNumberKeptText)
                                      : portName(state, context.info, devices, record.port,
                                                 *record.device, group.name);
            context.writeLine(
                QStringLiteral(" (") + fillLeft(QString::number(record.port), 4) + u')' +
                fillLeft(name, 17) +
                fillLeft(tenant + QStringLiteral("1 : ") + numberText(record.tenant1_no), 20) +
                tenant + QStringLiteral("2 : ") + numberText(record.tenant2_no));
        }
    }
    return {};
}

Result<void> previewNumberingPlan(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    const std::optional<PortInfoRow> group =
        groupRow(groupRows(context.state, context.info), context.sheet.groupText);
    const int type = group && group->type ? *group->type : 0;

    // The width a cell is filled to, by group type and column.
    auto widthOf = [type](int col) {
        if (type >= kSlotGroup)
            return col == kNumberingPlanSlotCol || col == kPortInSlotCol ? 3
                   : col == kNumberingPlanNameCol                        ? 14
                                                                         : 6;
        if (type == kSpecialPort)
            return col == kNumberingPlanNameCol ? 13 : 7;
        return col == kNumberingPlanNameCol ? 15 : 7;
    };
    const QList<int> columns = gridprint::shownColumns(grid, kDeviceCol);
    for (const int row : gridprint::shownRows(grid)) {
        QString line =
            u'(' + fillRight(gridprint::cell(grid, row, kPortCol), 4) + QStringLiteral(") ");
        for (const int col : columns) {
            const QString label = type == kSpecialPort && col == kNumberingPlanNameCol
                                      ? QStringLiteral("Feature: ")
                                      : gridprint::header(grid, col) + u':';
            line += label + fillLeft(gridprint::cell(grid, row, col), widthOf(col));
        }
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc720
