// The tenant settings: 744 six options in one row, 746 one option, 747 one
// number. Each tenant has one record; the save writes the changed fields
// over it, so a field no cell shows keeps its value.

#include <QMap>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kTenants = 2;
constexpr int kTenantSettingsValueRow = 1;
constexpr int kTenantSettingsValueCol = 0;
constexpr int kTenantSettingsValueField = 1;
constexpr int kTenantText = 8000;

// 744: the print always writes six options, each padded to 8.
constexpr int kOptionFields = 6;
constexpr int kTenantSettingsPrintWidth = 8;
constexpr int kTenantSettingsPreviewWidth = 10;
constexpr int kCaptionRow = 1;

// 747: what an unset number shows, and what a blank cell stores.
const QString kUnsetNumber = QStringLiteral("80");
constexpr int kBlankNumber = 99;
constexpr int kTenantSettingsHighestNumber = 254;

// The option word of a stored code: item word 0 when unset.
QString optionText(const AppState& state, dao::Recordset& items, const QVariant& stored)
{
    return GetItemTextById(state, items, storedvalue::isEmptyByte(stored) ? 0 : stored.toInt());
}

// The code of an option cell: 0 for a blank one; none for a word that is no
// item word of the sheet.
std::optional<int> optionOf(const AppState& state, dao::Recordset& items, const QString& cell)
{
    if (storedvalue::isBlank(cell))
        return 0;
    return storedvalue::itemIdOf(state, items, cell);
}

// The tenant's record of a sheet of option words.
Result<tenantrecords::TenantRecord> readWithWords(SheetContext& context, int mmc, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    return tenantrecords::read(context.state.gWorkDb, mmc, tenant);
}

} // namespace

Result<void> displayOptions(SheetContext& context, int mmc, int tenant, int)
{
    auto record = readWithWords(context, mmc, tenant);
    if (!record)
        return record.error();
    Grid& grid = context.form.grdForm;
    const int row = grid.FixedRows();
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const int field = col - grid.FixedCols() + kTenantSettingsValueField;
        grid.setShownValue(row, col,
                           optionText(context.state, *context.items, record->value(field)),
                           record->exists() ? record->value(field) : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveOptions(SheetContext& context, int mmc, int tenant, int)
{
    auto record = readWithWords(context, mmc, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    const int row = grid.FixedRows();
    // Options left as shown keep their stored codes; none changed, nothing
    // is written.
    if (keptcells::allKeptFrom(grid, grid.FixedCols()))
        return {};
    QMap<int, QVariant> changed;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        if (keptcells::keptValue(grid, row, col))
            continue;
        const auto code = optionOf(context.state, *context.items, grid.TextMatrix(row, col));
        if (!code)
            return saverefusal::refused(context.state, {mmc, grid, row, col},
                                        saverefusal::Reason::NotAWord);
        changed.insert(col - grid.FixedCols() + kTenantSettingsValueField, *code);
    }
    return tenantrecords::write(context.state.gWorkDb, mmc, *record, tenant, changed);
}

Result<void> printOptions(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        const QString heading = tenantrecords::heading(state, tenant);
        // A tenant without a record prints the words its sheet shows.
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        context.writeLine(heading);
        QString line;
        for (int field = kTenantSettingsValueField; field <= kOptionFields; ++field)
            line += QStringLiteral("(%1) ").arg(field) +
                    printlines::fillLeft(optionText(state, context.items, record.value(field)),
                                         kTenantSettingsPrintWidth);
        context.writeLine(line);
    }
    return {};
}

Result<void> previewOptions(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    QString line;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        line += gridprint::cell(grid, kCaptionRow, col) + QStringLiteral(": ") +
                printlines::fillLeft(gridprint::cell(grid, kCaptionRow + 1, col),
                                     kTenantSettingsPreviewWidth);
    context.doc.addParagraph(line);
    return {};
}

Result<void> displayOption(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    // A tenant without a record (or a table that cannot be read) has no
    // cell: the sheet says there is no data, and Save writes nothing.
    const tenantrecords::TenantRecord record =
        tenantrecords::read(context.state.gWorkDb, mmc, tenant).valueOr({});
    Grid& grid = context.form.grdForm;
    grid.setRows(record.exists() ? kTenantSettingsValueRow + 1 : grid.FixedRows());
    if (record.exists())
        grid.setShownValue(
            kTenantSettingsValueRow, kTenantSettingsValueCol,
            optionText(context.state, *context.items, record.value(kTenantSettingsValueField)),
            record.value(kTenantSettingsValueField));
    return {};
}

Result<void> saveOption(SheetContext& context, int mmc, int tenant, int)
{
    auto record = readWithWords(context, mmc, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    if (!record->exists() || grid.Rows() <= kTenantSettingsValueRow ||
        grid.storedValue(kTenantSettingsValueRow, kTenantSettingsValueCol))
        return {};
    const auto code = optionOf(context.state, *context.items,
                               grid.TextMatrix(kTenantSettingsValueRow, kTenantSettingsValueCol));
    if (!code)
        return saverefusal::refused(context.state,
                                    {mmc, grid, kTenantSettingsValueRow, kTenantSettingsValueCol},
                                    saverefusal::Reason::NotAWord);
    return tenantrecords::write(context.state.gWorkDb, mmc, *record, tenant,
                                {{kTenantSettingsValueField, *code}});
}

Result<void> displayNumber(SheetContext& context, int mmc, int tenant, int)
{
    auto record = tenantrecords::read(context.state.gWorkDb, mmc, tenant);
    if (!record)
        return record.error();
    const QVariant stored = record->value(kTenantSettingsValueField);
    context.form.grdForm.setShownValue(
        kTenantSettingsValueRow, kTenantSettingsValueCol,
        storedvalue::isEmptyByte(stored) ? kUnsetNumber : QString::number(stored.toInt()),
        record->exists() ? stored : storedvalue::noRecord());
    return {};
}

Result<void> saveNumber(SheetContext& context, int mmc, int tenant, int)
{
    auto record = tenantrecords::read(context.state.gWorkDb, mmc, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // The number left as shown: the record, or its absence, stays.
    if (grid.storedValue(kTenantSettingsValueRow, kTenantSettingsValueCol))
        return {};
    const QString cell = grid.TextMatrix(kTenantSettingsValueRow, kTenantSettingsValueCol);
    int number = kBlankNumber;
    if (!storedvalue::isBlank(cell)) {
        const auto typed = storedvalue::startingNumberIn(cell, 0, kTenantSettingsHighestNumber);
        if (!typed)
            return saverefusal::refused(
                context.state, {mmc, grid, kTenantSettingsValueRow, kTenantSettingsValueCol},
                saverefusal::Reason::OutOfRange, 0, kTenantSettingsHighestNumber);
        number = *typed;
    }
    return tenantrecords::write(context.state.gWorkDb, mmc, *record, tenant,
                                {{kTenantSettingsValueField, number}});
}

Result<void> printNumber(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    QString line = GetItemTextById(state, context.captions, 0) + QStringLiteral(" : ");
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        // As the sheet shows it: "80" for a tenant without a number.
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        const QVariant stored = record.value(kTenantSettingsValueField);
        const QString value =
            storedvalue::isEmptyByte(stored) ? kUnsetNumber : QString::number(stored.toInt());
        line += GetLangText(state, kTenantText) + QString::number(tenant + 1) + u'(' + value + u')';
        if (tenant == 0)
            line += QString(5, u' ');
    }
    context.writeLine(line);
    return {};
}

} // namespace mmc740
