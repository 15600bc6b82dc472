// The route table of a tenant (712): the group selector is the route, each
// data row a zone of eight classes, and each class a destination (a port
// shown and typed as its station number in the sheet's tenant) and a value
// shown from 1. The save writes the classes whose cells were changed, and
// leaves every other record of the route as it stands; the print lists
// every route of both tenants in tenant-1 numbers.

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kRouteTableMmc = 712;
constexpr int kClasses = 8;
constexpr int kSmallKindClasses = 4;
constexpr int kPrintZones = 4;
constexpr int kZoneField = 2;
constexpr int kClassField = 3;
constexpr int kRouteTablePortField = 4;
constexpr int kRouteTableValueField = 5;
// A byte whose 255 means no value holds 0 to 254.
constexpr int kRouteTableHighestByte = 254;
constexpr int kGroupCaption = 301;
constexpr int kPortCaption = 35;
constexpr int kRouteTableValueCaption = 36;
constexpr int kZoneText = 8558;
constexpr int kRouteTableNoNumberText = 10000;
constexpr int kPrintPortWidth = 16;
constexpr int kPrintValueWidth = 13;
constexpr int kRouteTablePerLine = 2;
constexpr int kPreviewZoneWidth = 2;
constexpr int kPreviewPortWidth = 6;
constexpr int kRouteTablePreviewValueWidth = 3;
const QString kRouteNo = QStringLiteral("route_no");
const QStringList kRouteTableKey{tenantrecords::kTenantNo, kRouteNo, QStringLiteral("zone_no"),
                                 QStringLiteral("lcr_class")};
const QString kDestPort = QStringLiteral("dest_port");
const QString kDestValue = QStringLiteral("dest_value");

int portCol(int lcrClass)
{
    return lcrClass * 2 + 1;
}

int key(int zone, int lcrClass)
{
    return zone * kClasses + lcrClass;
}

dao::Criteria routeOf(int tenant, int route)
{
    return dao::Criteria().eq(tenantrecords::kTenantNo, tenant).eq(kRouteNo, route);
}

// The first record of each zone and class of a tenant's route. A record of
// a class outside 0 to 7, or of a zone below 0, has no cell on the sheet:
// it is neither shown nor written.
Result<QHash<int, keyedrecords::Values>> routeRecords(dao::Database& work, int tenant, int route)
{
    auto table = work.openTable(QString::number(kRouteTableMmc), routeOf(tenant, route));
    if (!table)
        return table.error();
    QHash<int, keyedrecords::Values> records;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant zone = table->value(kZoneField);
        const QVariant lcrClass = table->value(kClassField);
        if (zone.isNull() || lcrClass.isNull() || zone.toInt() < 0 || lcrClass.toInt() < 0 ||
            lcrClass.toInt() >= kClasses || records.contains(key(zone.toInt(), lcrClass.toInt())))
            continue;
        records.insert(key(zone.toInt(), lcrClass.toInt()), keyedrecords::valuesOf(*table));
    }
    return records;
}

// The plan and the first record of each zone and class of a route.
struct Stored
{
    PlanIndex plan;
    QHash<int, keyedrecords::Values> records;
};

Result<Stored> readStored(dao::Database& work, int tenant, int route)
{
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto records = routeRecords(work, tenant, route);
    if (!records)
        return records.error();
    return Stored{std::move(*plan), std::move(*records)};
}

// Kinds 5 to 8 and 30 to 37 have 32 routes, the others 16.
int routeCount(const AppState& state)
{
    const int kind = state.gSystemKind;
    return (kind >= 5 && kind <= 8) || (kind >= 30 && kind <= 37) ? 32 : 16;
}

int printedClasses(const AppState& state)
{
    return state.gSystemKind == 17 || state.gSystemKind == 18 ? kSmallKindClasses : kClasses;
}

} // namespace

Result<void> displayRouteTable(SheetContext& context, int, int tenant, int route)
{
    auto stored = readStored(context.state.gWorkDb, tenant, route);
    if (!stored)
        return stored.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int zone = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(zone + 1));
        for (int lcrClass = 0; lcrClass < kClasses && portCol(lcrClass) + 1 < grid.Cols();
             ++lcrClass) {
            const auto found = stored->records.constFind(key(zone, lcrClass));
            if (found == stored->records.cend()) {
                grid.setShownValue(row, portCol(lcrClass), QString(), storedvalue::noRecord());
                grid.setShownValue(row, portCol(lcrClass) + 1, QString(), storedvalue::noRecord());
                continue;
            }
            grid.setShownValue(row, portCol(lcrClass),
                               stationOf(stored->plan, found->value(kRouteTablePortField), tenant),
                               found->value(kRouteTablePortField));
            grid.setShownValue(row, portCol(lcrClass) + 1,
                               shownByte(found->value(kRouteTableValueField), 1),
                               found->value(kRouteTableValueField));
        }
    }
    return {};
}

Result<void> saveRouteTable(SheetContext& context, int, int tenant, int route)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A route left as shown is left as stored.
    if (keptcells::allKept(grid, portCol(0), grid.Cols() - 1))
        return {};
    auto stored = readStored(state.gWorkDb, tenant, route);
    if (!stored)
        return stored.error();
    // Only the classes whose cells were changed are written; a class
    // without a record gets one only when it is given a destination or a
    // value.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int zone = row - grid.FixedRows();
        for (int lcrClass = 0; lcrClass < kClasses && portCol(lcrClass) + 1 < grid.Cols();
             ++lcrClass) {
            const auto found = stored->records.constFind(key(zone, lcrClass));
            const bool hasRecord = found != stored->records.cend();
            const auto storedPort =
                hasRecord ? storedvalue::storedPort(found->value(kRouteTablePortField))
                          : std::nullopt;
            ChangedFields changed(grid);
            if (auto port = changed.add(kRouteTablePortField, row, portCol(lcrClass),
                                        [&] {
                                            return saverefusal::stationReference(
                                                state, stored->plan,
                                                {kRouteTableMmc, grid, row, portCol(lcrClass)},
                                                tenant, storedPort, QString(), EmptyWord);
                                        });
                !port)
                return port;
            if (auto value = changed.add(
                    kRouteTableValueField, row, portCol(lcrClass) + 1,
                    [&] {
                        return storedByte(state, {kRouteTableMmc, grid, row, portCol(lcrClass) + 1},
                                          1, kRouteTableHighestByte + 1, 1);
                    });
                !value)
                return value;
            const auto values = writtenFields(
                changed, hasRecord,
                {{kRouteTablePortField, kDestPort}, {kRouteTableValueField, kDestValue}},
                {{kRouteTablePortField, EmptyWord}, {kRouteTableValueField, EmptyByte}});
            if (values)
                records.append({QVariantList{tenant, route, zone, lcrClass}, *values, {}});
        }
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(kRouteTableMmc), kRouteTableKey,
                                    records);
}

// Per tenant and route a heading line with the route in two digits, then
// per zone its classes two a line, a class without a record printed empty
// as the sheet shows it.
Result<void> printRouteTable(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const QString groupCaption = GetItemTextById(state, context.captions, kGroupCaption);
    const QString portCaption = GetItemTextById(state, context.captions, kPortCaption) + u':';
    const QString valueCaption =
        GetItemTextById(state, context.captions, kRouteTableValueCaption) + u':';
    const QString noNumber = GetLangText(state, kRouteTableNoNumberText);
    const int classes = printedClasses(state);
    for (int tenant = 0; tenant < 2; ++tenant) {
        for (int route = 0; route < routeCount(state); ++route) {
            auto records = routeRecords(state.gWorkDb, tenant, route);
            if (!records)
                return records.error();
            const QString heading = tenantrecords::heading(state, tenant) + groupCaption +
                                    QStringLiteral(" : ") + clocktexts::twoDigits(route + 1) +
                                    QString(4, u' ');
            context.writeLine(heading);
            for (int zone = 0; zone < kPrintZones; ++zone) {
                printlines::EntryLines lines(kRouteTablePerLine, context.writeLine,
                                             QString(7, u' '));
                lines.startLine(GetLangText(state, kZoneText) + QString::number(zone + 1) +
                                QStringLiteral(": "));
                for (int lcrClass = 0; lcrClass < classes; ++lcrClass) {
                    const auto found = records->constFind(key(zone, lcrClass));
                    QString station;
                    QString value;
                    if (found != records->cend()) {
                        station = stationOf(*plan, found->value(kRouteTablePortField), 0);
                        value = shownByte(found->value(kRouteTableValueField), 1);
                    }
                    lines.add(
                        QString::number(lcrClass + 1) + u'(' +
                        printlines::fillLeft(portCaption + (station.isEmpty() ? noNumber : station),
                                             kPrintPortWidth) +
                        printlines::fillLeft(valueCaption + value, kPrintValueWidth) +
                        QStringLiteral(")   "));
                }
            }
        }
    }
    return {};
}

// The route the preview was taken of, then per shown zone its shown pairs
// two a line, numbered as printed.
Result<void> previewRouteTable(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    constexpr int kCaptionRow = 2;
    for (const int row : gridprint::shownRows(grid)) {
        printlines::EntryLines lines(
            kRouteTablePerLine, [&](const QString& line) { context.doc.addParagraph(line); },
            QString(5, u' '), printlines::EndRule::longerThan(5));
        lines.startLine(u'(' +
                        printlines::fillRight(gridprint::cell(grid, row, 0), kPreviewZoneWidth) +
                        QStringLiteral(") "));
        for (int col = 1; col + 1 < grid.Cols(); col += 2) {
            if (grid.ColWidth(col) == 0)
                continue;
            lines.add(QString::number(lines.count()) + u'(' +
                      gridprint::cell(grid, kCaptionRow, col) + QStringLiteral(": ") +
                      printlines::fillLeft(gridprint::cell(grid, row, col), kPreviewPortWidth) +
                      gridprint::cell(grid, kCaptionRow, col + 1) + QStringLiteral(": ") +
                      printlines::fillLeft(gridprint::cell(grid, row, col + 1),
                                           kRouteTablePreviewValueWidth) +
                      QStringLiteral(")      "));
        }
        lines.finish();
    }
    return {};
}

} // namespace mmc710
