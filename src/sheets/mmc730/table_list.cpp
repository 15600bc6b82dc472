// The table list of a tenant (734): a row per table, its five members as
// numbers from 1. The save writes the members changed over their tables'
// records, so a table without a record stays so until a member of it is
// typed; the print joins a table's members by "+",
// three tables to a line.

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
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_prints.h"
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

// Column c shows field c + 1.
int listFieldOf(int col)
{
    return col + 1;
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
        // A table without a record shows no members.
        const auto found = tables->constFind(number);
        const QVariantList* record = found == tables->cend() ? nullptr : &*found;
        for (int col = std::max(grid.FixedCols(), 1); col < grid.Cols(); ++col) {
            const QVariant member = recordField(record, listFieldOf(col));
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
    // record gets one, its other members blank as its row shows them.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        tablewrites::MultiKeyedRecord record{{tenant, row - grid.FixedRows()}, {}, {}};
        for (int col = std::max(grid.FixedCols(), 1); col < grid.Cols(); ++col) {
            if (grid.storedValue(row, col)) {
                fields->put(record.whenAdded, listFieldOf(col), EmptyByte);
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

// A tenant without tables shows their rows without members: its heading
// stands alone.
Result<void> printTableList(PrintFileContext& context, int mmc)
{
    const QString label = GetLangText(context.state, kLabelText);
    printlines::EntryLines lines(kTablesPerLine, context.writeLine);
    auto table = [&](const dao::Recordset& record, int) {
        QStringList members;
        for (int field = kFirstMember; field <= kLastMember; ++field)
            if (const QVariant member = record.value(field); !storedvalue::isEmptyByte(member))
                members << QString::number(member.toInt() + 1);
        lines.add(
            u'(' +
            printlines::fillLeft(
                label + QString::number(record.value(kTableListTableNo).toInt() + 1), kLabelWidth) +
            QStringLiteral(") ") + printlines::fillLeft(members.join(u'+'), kMembersWidth));
    };
    auto result =
        tenantprints::printTenants(context, mmc, {kTableListTableNo, EmptyByte, true, false}, table,
                                   [&lines] { lines.finish(); });
    context.printItemCount = lines.count();
    return result;
}

} // namespace mmc730
