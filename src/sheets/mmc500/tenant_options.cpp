// The tenant options 500: the tenant's record on its side, field k in data
// row k under the caption of text id k + 1. A field with no value shows an
// empty row, so rows and fields stay aligned; empty rows at the end are
// cut. A blank cell stores 255; a cell left as shown keeps its field.

#include <QMap>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using printlines::fillLeft;

constexpr int kTenantOptionsSheet = 500;
constexpr int kTenantOptionsValueCol = 1;
constexpr int kTenantOptionsLastValue = 254; // 255 is no value
constexpr int kSmallKindFields = 5;
constexpr int kTenantOptionsFields = 9;

// The text of row `row` for a tenant without a record: its default.
QString defaultOfRow(const AppState& state, dao::Recordset& defaults, int row)
{
    return GetDefaultValue(state, defaults, row, 1, 0, false);
}

} // namespace

Result<void> displayTenantOptions(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    dao::Recordset noDefaults;
    dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
    // A table that cannot be read shows the defaults.
    auto record = tenantrecords::read(state.gWorkDb, kTenantOptionsSheet, tenant);
    const bool stored = record && record->exists();
    gridrows::alignLeft(grid);
    int lastShown = 0;
    for (int row = 1; row < grid.Rows(); ++row) {
        QString shown;
        if (!stored) {
            shown = defaultOfRow(state, defaults, row);
        } else if (const QVariant value = record->value(row); !storedvalue::isEmptyByte(value)) {
            shown = QString::number(value.toInt());
        }
        grid.setShownValue(row, kTenantOptionsValueCol, shown,
                           stored ? record->value(row) : storedvalue::noRecord());
        if (!shown.isEmpty())
            lastShown = row;
    }
    grid.setRows(std::max(lastShown + 1, grid.FixedRows()));
    if (!record)
        return record.error();
    return {};
}

Result<void> saveTenantOptions(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto record = tenantrecords::read(work, kTenantOptionsSheet, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    ChangedFields fields(grid);
    for (int row = 1; row < grid.Rows() && row < int(record->fields.size()); ++row) {
        auto read = fields.add(row, row, kTenantOptionsValueCol, [&]() -> Result<int> {
            const QString cell = grid.TextMatrix(row, kTenantOptionsValueCol);
            if (storedvalue::isBlank(cell))
                return EmptyByte;
            const auto value = storedvalue::startingNumberIn(cell, 0, kTenantOptionsLastValue);
            if (!value)
                return saverefusal::refused(
                    state, {kTenantOptionsSheet, grid, row, kTenantOptionsValueCol},
                    saverefusal::Reason::OutOfRange, 0, kTenantOptionsLastValue);
            return *value;
        });
        if (!read)
            return read;
    }
    if (!fields.anyEdited())
        return {};
    return tenantrecords::write(work, kTenantOptionsSheet, *record, tenant, fields.changed());
}

// Per tenant its heading, then one line per field under its caption; five
// fields on kinds 17 and 18, nine on the others. A tenant without a record
// prints the defaults the sheet shows for it.
Result<void> printTenantOptions(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const int fields = smallKind(state) ? kSmallKindFields : kTenantOptionsFields;
    dao::Recordset defaults = context.info.defaultRows(context.state, mmc);
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        context.writeLine(tenantHeading(state, tenant));
        for (int field = 1; field <= fields; ++field) {
            const QVariant value = record.value(field);
            QString shown;
            if (!record.exists())
                shown = defaultOfRow(state, defaults, field);
            else if (!storedvalue::isEmptyByte(value))
                shown = QString::number(value.toInt());
            context.writeLine(u' ' + fillLeft(caption(state, context.captions, field + 1), 16) +
                              QStringLiteral(": ") + shown);
        }
    }
    return {};
}

Result<void> previewTenantOptions(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(fillLeft(gridprint::cell(grid, row, 0), 14) +
                                 QStringLiteral(": ") +
                                 gridprint::cell(grid, row, kTenantOptionsValueCol));
    return {};
}

} // namespace mmc500
