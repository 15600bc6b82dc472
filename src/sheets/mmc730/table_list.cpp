// The table list of a tenant (734): a row per table, its five members as
// numbers from 1; a table without a record shows itself as its first
// member. The save writes the members changed over their tables' records,
// so a table without a record stays so until a member of it is typed; the
// print joins a table's members by "+", three tables to a line.

#include <algorithm>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

const QString kTableListTableNo = QStringLiteral("table_no");
constexpr int kFirstMember = 2;
constexpr int kLastMember = 6;
constexpr int kTablesPerLine = 3;
constexpr int kLabelText = 8481;
constexpr int kLabelWidth = 7;
constexpr int kMembersWidth = 15;
constexpr int kPrintedTenants = 2;

// Column c shows field c + 1.
int listFieldOf(int col)
{
    return col + 1;
}

// A table without a record has itself as its first member.
int defaultMember(int table, int col)
{
    return listFieldOf(col) == kFirstMember ? table : EmptyByte;
}

QStringList membersOf(const QVariantList& record)
{
    QStringList members;
    for (int field = kFirstMember; field <= kLastMember; ++field)
        if (const QVariant member = record.value(field); !storedvalue::isEmptyByte(member))
            members << QString::number(member.toInt() + 1);
    return members;
}

} // namespace

Result<void> displayTableList(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    auto tables =
        keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kTableListTableNo,
                                     dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int number = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(number + 1));
        if (!tables)
            continue;
        const auto found = tables->constFind(number);
        const QVariantList* record = found == tables->cend() ? nullptr : &*found;
        for (int col = std::max(grid.FixedCols(), 1); col < grid.Cols(); ++col) {
            const QVariant member = record ? recordField(record, listFieldOf(col))
                                           : QVariant(defaultMember(number, col));
            grid.setShownValue(
                row, col,
                storedvalue::isEmptyByte(member) ? QString() : QString::number(member.toInt() + 1),
                storedvalue::shownFrom(record, listFieldOf(col)));
        }
    }
    if (!tables)
        return tables.error();
    return {};
}

Result<void> saveTableList(SheetContext& context, int mmc, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    auto fields = portsheet::tableFields(context.state.gWorkDb, mmc);
    if (!fields)
        return fields.error();
    // The members changed, each over its table's record: members left as
    // shown and tables past the rows stay as stored. A table without a
    // record gets one, its other members as its row shows them.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int number = row - grid.FixedRows();
        tablewrites::MultiKeyedRecord record{{tenant, number}, {}, {}};
        for (int col = std::max(grid.FixedCols(), 1); col < grid.Cols(); ++col) {
            if (grid.storedValue(row, col)) {
                fields->put(record.whenAdded, listFieldOf(col), defaultMember(number, col));
                continue;
            }
            QVariant member = EmptyByte;
            if (!storedvalue::isBlank(grid.TextMatrix(row, col))) {
                auto number = portsheet::numberFromOne(context, mmc, row, col, EmptyByte);
                if (!number)
                    return number.error();
                member = *number;
            }
            fields->put(record.values, listFieldOf(col), member);
        }
        if (!record.values.isEmpty())
            records.append(record);
    }
    return tablewrites::updateOrAdd(context.state.gWorkDb, QString::number(mmc),
                                    {tenantrecords::kTenantNo, kTableListTableNo}, records);
}

// Each tenant's tables as its sheet shows them, a table without a record
// with its default member, then the records of tables past the rows; the
// count runs on from one tenant to the next.
Result<void> printTableList(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const QString label = GetLangText(state, kLabelText);
    const int shownTables = layoutrows::dataRows(state, context.info, mmc);
    printlines::EntryLines lines(kTablesPerLine, context.writeLine);
    // Members wider than their field keep a blank before the next table.
    auto add = [&](int number, const QStringList& members) {
        lines.add(u'(' + printlines::fillLeft(label + QString::number(number + 1), kLabelWidth) +
                  QStringLiteral(") ") +
                  printlines::fillLeft(members.join(u'+') + u' ', kMembersWidth));
    };
    for (int tenant = 0; tenant < kPrintedTenants; ++tenant) {
        const dao::Criteria ofTenant = dao::Criteria().eq(tenantrecords::kTenantNo, tenant);
        auto tables = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kTableListTableNo, ofTenant);
        if (!tables)
            return tables.error();
        auto past = state.gWorkDb.openTable(
            QString::number(mmc), dao::Criteria(ofTenant).ge(kTableListTableNo, shownTables),
            {{kTableListTableNo}});
        if (!past)
            return past.error();
        context.writeLine(tenantrecords::heading(state, tenant));
        for (int number = 0; number < shownTables; ++number) {
            const auto found = tables->constFind(number);
            add(number, found == tables->cend() ? QStringList{QString::number(number + 1)}
                                                : membersOf(*found));
        }
        for (past->moveFirst(); !past->isEOF(); past->moveNext())
            if (const QVariant number = past->value(kTableListTableNo);
                !storedvalue::isEmptyByte(number))
                add(number.toInt(), membersOf(keyedrecords::valuesOf(*past)));
        lines.finish();
    }
    context.printItemCount = lines.count();
    return {};
}

} // namespace mmc730
