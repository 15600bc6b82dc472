// The page zones 604 (internal, zones 0 to 4) and 605 (external, zones 5
// to 8): a zone a column, a member a row, stored as ports. 604 writes its
// zone numbers into row 1; 605 takes them from row 1 as its layout wrote
// them. The save updates or adds one record a zone, its members packed.

#include <algorithm>
#include <optional>

#include <QHash>
#include <QList>
#include <QPair>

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
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc600/group_sheet.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace {

using printlines::fillLeft;

constexpr int kZoneRow = 1;
constexpr int kPageZonesFirstMemberField = 2;
constexpr int kExternalColumns = 4;

struct ZoneSheet
{
    QString table;
    int lastMemberField;
    bool external; // 605
};

const ZoneSheet k604{QStringLiteral("604"), 100, false};
const ZoneSheet k605{QStringLiteral("605"), 9, true};

const ZoneSheet& zoneSheetOf(int mmc)
{
    return mmc == 605 ? k605 : k604;
}

// A zone column and its zone number.
struct ZoneColumn
{
    int col;
    int zone;
};

// 604's zones are its columns from 0; 605's stand in row 1 of columns 1 to
// 4, as far as the grid has them.
QList<ZoneColumn> zoneColumns(const ZoneSheet& sheet, const Grid& grid)
{
    QList<ZoneColumn> columns;
    if (!sheet.external) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            columns.append({col, col - 1});
        return columns;
    }
    for (int col = 1; col <= kExternalColumns && col < grid.Cols(); ++col) {
        const QString cell = grid.TextMatrix(kZoneRow, col).trimmed();
        if (!cell.isEmpty())
            columns.append({col, int(TextConv::leadingInteger(cell))});
    }
    return columns;
}

int lastMemberRow(const ZoneSheet& sheet, const Grid& grid)
{
    return std::min(grid.Rows() - 1, sheet.lastMemberField);
}

} // namespace

Result<void> displayPageZones(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const ZoneSheet& sheet = zoneSheetOf(mmc);
    auto read = GroupTables::read(state.gWorkDb, sheet.table, tenant);
    const GroupTables none;
    const GroupTables& tables = read ? *read : none;

    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    const int kind = state.gSystemKind;
    if (!sheet.external) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const bool small = inKinds(kind, 17, 29);
            grid.setTextMatrix(kZoneRow, col,
                               !small                   ? QString::number(col - 1)
                               : col == grid.Cols() - 1 ? QStringLiteral("*")
                                                        : QString::number(col));
        }
    }
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row - 1));
    for (const ZoneColumn& zone : zoneColumns(sheet, grid)) {
        const QVariantList* record = tables.records.of(zone.zone);
        // 605's zone stands in row 1: a column whose zone is changed is
        // saved as that zone's, though its members are left as shown.
        if (sheet.external)
            grid.setShownValue(kZoneRow, zone.col, grid.TextMatrix(kZoneRow, zone.col), zone.zone);
        for (int row = grid.FixedRows(); row <= lastMemberRow(sheet, grid); ++row) {
            const QVariant stored = recordField(record, row);
            const std::optional<int> port = storedvalue::storedPort(stored);
            grid.setShownValue(row, zone.col, port ? tables.plan.number(*port, tenant) : QString(),
                               record ? stored : storedvalue::noRecord());
        }
    }
    if (sheet.external && inKinds(kind, 17, 29)) {
        grid.setRowHeightMin(0);
        grid.setRowHeight(0, 0);
    }
    if (!read)
        return read.error();
    return {};
}

Result<void> savePageZones(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const ZoneSheet& sheet = zoneSheetOf(mmc);
    auto read = GroupTables::read(state.gWorkDb, sheet.table, tenant);
    if (!read)
        return read.error();
    const GroupRecords& records = read->records;

    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> written;
    for (const ZoneColumn& zone : zoneColumns(sheet, grid)) {
        const QVariantList* record = records.of(zone.zone);
        // Members without gaps; a port without a number in this tenant, or
        // a member left as shown, keeps its place among them. A zone whose
        // members are all left as shown is not written.
        PackedMembers members(grid, zone.col);
        bool zoneKept = !sheet.external || grid.storedValue(kZoneRow, zone.col).has_value();
        // Row r shows member field r.
        const MemberRows rows{kPageZonesFirstMemberField, lastMemberRow(sheet, grid),
                              kPageZonesFirstMemberField};
        for (int row = rows.firstRow; row <= rows.lastRow; ++row) {
            const std::optional<QVariant> kept = grid.storedValue(row, zone.col);
            zoneKept = zoneKept && kept;
            if (kept && !storedvalue::isNoRecord(*kept)) {
                members.add(row, *kept);
                continue;
            }
            const auto member = saverefusal::stationReference(
                state, read->plan, saverefusal::Site{mmc, grid, row, zone.col}, tenant,
                storedvalue::storedPort(recordField(record, row)), QString(), EmptyWord);
            if (!member)
                return member.error();
            members.add(row, *member);
        }
        if (zoneKept)
            continue;
        written.append({QVariantList{tenant, zone.zone},
                        members.fields(record, records, rows,
                                       sheet.lastMemberField - kPageZonesFirstMemberField + 1),
                        {}});
    }
    return tablewrites::updateOrAdd(
        state.gWorkDb, sheet.table,
        QStringList{records.fieldName(kTenantField), records.fieldName(kGroupField)}, written);
}

Result<void> printPageZones(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const ZoneSheet& sheet = zoneSheetOf(mmc);
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();

    // The first record of each tenant and zone.
    QHash<QPair<int, int>, QVariantList> zones;
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant tenant = table.value(kTenantField);
        const QVariant zone = table.value(kGroupField);
        if (tenant.isNull() || zone.isNull() || zones.contains({tenant.toInt(), zone.toInt()}))
            continue;
        QVariantList record;
        for (int field = 0; field < table.fieldCount(); ++field)
            record << table.value(field);
        zones.insert({tenant.toInt(), zone.toInt()}, record);
    }

    const int kind = state.gSystemKind;
    const bool small = inKinds(kind, 17, 29);
    QList<int> printed;
    int members = 0;
    if (sheet.external) {
        printed = small ? QList<int>{5} : QList<int>{5, 6, 7, 8};
        members = small ? 2 : 8;
    } else {
        printed = {0, 1, 2, 3, 4};
        members = (kind == 17 || kind == 18) ? 4 : (small ? 12 : 99);
    }
    const QString caption = GetItemTextById(state, context.captions, 1);
    const QString memberLabel = GetLangText(state, kMemberText) + QStringLiteral(" : ");
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        for (const int zone : printed) {
            // A zone is headed as its column shows it: by its number, and on
            // kinds 17 to 29 by its column, the last as "*".
            QString number = QString::number(sheet.external || !small ? zone : zone + 1);
            if (!sheet.external && small && zone == 4)
                number = QStringLiteral("*");
            context.writeLine(tenantrecords::heading(state, tenant) + caption +
                              QStringLiteral(" : ") + number);
            // A zone without a record prints its members empty, as its
            // sheet shows them.
            const QVariantList noRecord;
            const auto found = zones.constFind({tenant, zone});
            const QVariantList& record = found == zones.cend() ? noRecord : *found;
            printlines::EntryLines lines(sheet.external ? 4 : 6, context.writeLine,
                                         QString(9, u' '), printlines::EndRule::notBlank());
            lines.startLine(memberLabel);
            for (int i = 1; i <= members; ++i) {
                const std::optional<int> port =
                    storedvalue::storedPort(record.value(kPageZonesFirstMemberField + i - 1));
                const QString label = sheet.external
                                          ? QString::number(i)
                                          : QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
                lines.add(fillLeft(
                    label + memberTag(context, port ? plan->number(*port, tenant) : QString()),
                    11));
            }
            lines.finish();
        }
    }
    return {};
}

Result<void> previewPageZones(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    const QString memberCaption = gridprint::cell(grid, 0, 0);
    for (const int col : gridprint::shownColumns(grid, grid.FixedCols())) {
        doc.addParagraph(QStringLiteral("( ") + gridprint::cell(grid, 0, 1) +
                         QStringLiteral(" : ") + gridprint::cell(grid, kZoneRow, col) +
                         QStringLiteral(" )"));
        // Blank cells are no members: the members print numbered from 1.
        printlines::EntryLines lines(5, [&doc](const QString& line) { doc.addParagraph(line); });
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            const QString member = gridprint::cell(grid, row, col);
            if (member.isEmpty())
                continue;
            lines.add(fillLeft(memberCaption + QString::number(lines.count()), 8) +
                      QStringLiteral(": ") + fillLeft(member, 7));
        }
        lines.finish();
    }
    return {};
}

} // namespace mmc600
