// The tenant option sheets, every value an item word of the sheet: 210 one
// row per system option item (laid out from item_info, the item's number in
// column 0), 2101 the tenant's record on its side (field r in row r). The
// 210 save writes the items whose word was changed, the 2101 save the
// tenant's record; the print to file takes both tenants from the table, the
// preview the sheet's grid.

#include <algorithm>
#include <optional>

#include <QHash>
#include <QMap>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kItemSheet = 210;
constexpr int kOptionRowsSheet = 2101;

// 210: the item's number, its name and its word.
constexpr int kItemCol = 0;
constexpr int kNameCol = 1;
constexpr int kItemWordCol = 2;
// Table 210 by position: tenant, item number, code.
constexpr int kItemField = 1;
constexpr int kSystemOptionsCodeField = 2;

// 2101: the field's caption and its word.
constexpr int kRowWordCol = 1;

constexpr int kOnText = 294;
constexpr int kOffText = 295;

const QString kItemInfo = QStringLiteral("item_info");
const QString kMmcNo = QStringLiteral("mmc_no");

int systemTenantCount()
{
    return 2;
}

// The word a value cell saves as: its code; a blank cell (a code without a
// word shows blank) keeps `kept`; any other text is refused.
Result<QVariant> codeOfCell(SheetContext& context, const saverefusal::Site& site,
                            const QVariant& kept)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    if (cell.isEmpty())
        return kept;
    const std::optional<int> id = storedvalue::itemIdOf(context.state, *context.items, cell);
    if (!id)
        return saverefusal::refused(context.state, site, saverefusal::Reason::NotAWord);
    return QVariant(*id);
}

// --- 210 ----------------------------------------------------------------------

// The item_info rows of 210, in table order.
dao::Recordset itemInfoRows(SheetInfoCache& info)
{
    return info.rows(kItemInfo, dao::Criteria().eq(kMmcNo, kItemSheet));
}

// The default code of an item in the file's country: the digit at the
// country's place in the first item_info row of its number that applies; 0
// when none applies or that place holds no digit.
int defaultCode(const AppState& state, dao::Recordset& itemInfo, int item)
{
    const int idField = itemInfo.fieldIndex(QStringLiteral("id"));
    const int dataField = itemInfo.fieldIndex(QStringLiteral("item_data"));
    for (itemInfo.moveFirst(); !itemInfo.isEOF(); itemInfo.moveNext()) {
        const QVariant id = itemInfo.value(idField);
        if (id.isNull() || id.toInt() != item || !rowApplies(state, itemInfo))
            continue;
        const QVariant data = itemInfo.value(dataField);
        const QString digits = data.isNull() ? QString() : data.toString();
        const int at = state.gCountryCode;
        if (at < 0 || at >= digits.size())
            return 0;
        const QChar digit = digits.at(at);
        return digit >= u'0' && digit <= u'9' ? digit.digitValue() : 0;
    }
    return 0;
}

// The item number a row holds in column 0 (0 for a cell without a number).
std::optional<int> itemOfRow(const Grid& grid, int row)
{
    return storedvalue::numberIn(grid.TextMatrix(row, kItemCol), -32768, 32767);
}

// The codes of one tenant's records in table 210 by item number, the first
// record of an item counting.
Result<QHash<int, QVariant>> storedCodes(dao::Database& work, int tenant)
{
    const QString table = QString::number(kItemSheet);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    auto rows =
        work.openTable(table, dao::Criteria().eq(tenantrecords::tenantColumn(*fields), tenant));
    if (!rows)
        return rows.error();
    QHash<int, QVariant> codes;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant item = rows->value(kItemField);
        if (!item.isNull() && !codes.contains(item.toInt()))
            codes.insert(item.toInt(), rows->value(kSystemOptionsCodeField));
    }
    return codes;
}

Result<void> displayItems(SheetContext& context, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(kItemSheet);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    dao::Recordset itemInfo = itemInfoRows(context.info);
    // A table that cannot be read shows every item's default.
    auto stored = storedCodes(state.gWorkDb, tenant);
    const QHash<int, QVariant> none;
    const QHash<int, QVariant>& codes = stored ? *stored : none;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int item = itemOfRow(grid, row).value_or(0);
        const QVariant code = codes.value(item);
        const int shown =
            storedvalue::isEmptyByte(code) ? defaultCode(state, itemInfo, item) : code.toInt();
        grid.setShownValue(row, kItemWordCol, GetItemTextById(state, *context.items, shown),
                           codes.contains(item) ? code : storedvalue::noRecord());
    }
    if (!stored)
        return stored.error();
    return {};
}

// The items whose word was changed, each over the first record of its
// tenant and number, or in a new one; every other record stays as it is,
// items the sheet does not list and the other tenant's included.
Result<void> saveItems(SheetContext& context, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(kItemSheet);
    dao::Database& work = context.state.gWorkDb;
    const QString table = QString::number(kItemSheet);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    if (fields->size() <= kSystemOptionsCodeField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC 210: the table has no field for the codes")};
    auto stored = storedCodes(work, tenant);
    if (!stored)
        return stored.error();

    const Grid& grid = context.form.grdForm;
    const QString tenantField = tenantrecords::tenantColumn(*fields);
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> item = itemOfRow(grid, row);
        if (!item)
            return saverefusal::refused(context.state, {kItemSheet, grid, row, kItemCol},
                                        saverefusal::Reason::OutOfRange, -32768, 32767);
        storedvalue::RowValues values(grid, row);
        auto code = values.add(fields->at(kSystemOptionsCodeField).name, kItemWordCol, [&]() {
            // A blank cell keeps the item's code, or its default without a record.
            const QVariant kept =
                stored->contains(*item) ? stored->value(*item) : QVariant(EmptyByte);
            return codeOfCell(context, {kItemSheet, grid, row, kItemWordCol}, kept);
        });
        if (!code)
            return code;
        if (!values.allKept())
            records.append({{tenant, *item}, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(work, table, {tenantField, fields->at(kItemField).name},
                                    records);
}

// --- 2101 -----------------------------------------------------------------------

// The rows whose empty field means code 1; every other row's means 0.
bool defaultsToOne(int row)
{
    return row == 1 || row == 5 || row == 14;
}

// The code a row shows for its field's `code`: an empty field shows the
// row's default.
int shownOptionCode(int row, const QVariant& code)
{
    return storedvalue::isEmptyByte(code) ? (defaultsToOne(row) ? 1 : 0) : code.toInt();
}

// Rows the sheet never shows, whatever the system.
const QList<int>& hiddenRows()
{
    static const QList<int> rows{3, 4, 9, 10, 11, 12, 15, 16, 18, 19, 20};
    return rows;
}

Result<void> displayOptionRows(SheetContext& context, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(kOptionRowsSheet);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows the defaults.
    auto record = tenantrecords::read(state.gWorkDb, kOptionRowsSheet, tenant);
    gridrows::alignLeft(grid);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A row past the record's fields shows its default too.
        const QVariant code = record ? record->value(row) : QVariant();
        grid.setShownValue(row, kRowWordCol,
                           GetItemTextById(state, *context.items, shownOptionCode(row, code)),
                           record && record->exists() ? code : storedvalue::noRecord());
    }
    grid.setRowHeightMin(0);
    for (const int row : hiddenRows())
        if (row < grid.Rows())
            grid.setRowHeight(row, 0);
    if (!record)
        return record.error();
    return {};
}

// The tenant's record, field r from row r, hidden rows too, written over
// its first record: fields without a row, and its other records, keep
// what they hold.
Result<void> saveOptionRows(SheetContext& context, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(kOptionRowsSheet);
    dao::Database& work = context.state.gWorkDb;
    auto record = tenantrecords::read(work, kOptionRowsSheet, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // Rows left as shown, hidden ones included, keep what their fields
    // hold; a sheet left as shown writes nothing.
    if (keptcells::allKept(grid, kRowWordCol, kRowWordCol))
        return {};
    QMap<int, QVariant> changed;
    for (int row = std::max(grid.FixedRows(), 1);
         row < grid.Rows() && row < int(record->fields.size()); ++row) {
        if (keptcells::keptValue(grid, row, kRowWordCol))
            continue;
        auto code =
            codeOfCell(context, {kOptionRowsSheet, grid, row, kRowWordCol}, record->value(row));
        if (!code)
            return code.error();
        changed.insert(row, *code);
    }
    return tenantrecords::write(work, kOptionRowsSheet, *record, tenant, changed);
}

// --- print to file ----------------------------------------------------------------

// An item as on/off for each tenant: on for a code other than 0 or empty,
// or, without a record, for a default other than 0; the items listed are
// those the sheet shows in the file's country, system and version.
void printItems(PrintFileContext& context)
{
    AppState& state = context.state;
    // The first record of each tenant and item.
    QHash<QPair<int, int>, QVariant> codes;
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant tenant = table.value(0);
        const QVariant item = table.value(kItemField);
        if (tenant.isNull() || item.isNull())
            continue;
        const QPair<int, int> key{tenant.toInt(), item.toInt()};
        if (!codes.contains(key))
            codes.insert(key, table.value(kSystemOptionsCodeField));
    }
    const QString on = GetLangText(state, kOnText);
    const QString off = GetLangText(state, kOffText);
    dao::Recordset itemInfo = itemInfoRows(context.info);
    // Walked apart from the items, for the defaults of the items without a record.
    dao::Recordset defaults = itemInfoRows(context.info);
    for (itemInfo.moveFirst(); !itemInfo.isEOF(); itemInfo.moveNext()) {
        if (!rowApplies(state, itemInfo))
            continue;
        const QVariant id = itemInfo.value(QStringLiteral("id"));
        const QVariant name = itemInfo.value(QStringLiteral("name"));
        QString line = fillRight(id.toString(), 2) + QStringLiteral(": ") +
                       fillLeft(name.isNull() ? QString() : name.toString(), 20);
        for (int tenant = 0; tenant < systemTenantCount(); ++tenant) {
            const QPair<int, int> key{tenant, id.toInt()};
            // The word the sheet shows: an empty code shows the item's default.
            const QVariant code = codes.value(key);
            const bool set = codes.contains(key) && !storedvalue::isEmptyByte(code)
                                 ? code.toInt() != 0
                                 : defaultCode(state, defaults, id.toInt()) != 0;
            line = fillLeft(line + tenantrecords::heading(state, tenant) + (set ? on : off),
                            (tenant + 1) * 13 + 32);
        }
        context.writeLine(line);
    }
}

// Each tenant's heading and the fields of the rows its sheet shows, two
// to a line, in the words its sheet shows: an empty field, a field past
// the record's, or a tenant without a record, the row's default.
void printOptionRows(PrintFileContext& context)
{
    AppState& state = context.state;
    // The rows the layout gives the sheet; the record's fields without one.
    const int shownRows = layoutrows::dataRows(state, context.info, kOptionRowsSheet);
    for (int tenant = 0; tenant < systemTenantCount(); ++tenant) {
        const QString heading = tenantrecords::heading(state, tenant);
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        context.writeLine(heading);
        printlines::EntryLines entries(2, context.writeLine);
        const int last = shownRows > 0 ? shownRows : int(record.fields.size()) - 1;
        for (int position = 1; position <= last; ++position) {
            if (hiddenRows().contains(position))
                continue;
            // The word the sheet shows: an empty field shows the row's default.
            const int shown = shownOptionCode(position, record.value(position));
            entries.add(fillLeft(GetItemTextById(state, context.captions, position + 1), 16) +
                        QStringLiteral(": ") +
                        fillLeft(GetItemTextById(state, context.items, shown), 10));
        }
        entries.finish();
    }
}

} // namespace

Result<void> displaySystemOptions(SheetContext& context, int mmc, int tenant, int)
{
    switch (mmc) {
    case kItemSheet:
        return displayItems(context, tenant);
    case kOptionRowsSheet:
        return displayOptionRows(context, tenant);
    default:
        return {};
    }
}

Result<void> saveSystemOptions(SheetContext& context, int mmc, int tenant, int)
{
    switch (mmc) {
    case kItemSheet:
        return saveItems(context, tenant);
    case kOptionRowsSheet:
        return saveOptionRows(context, tenant);
    default:
        return {};
    }
}

Result<void> printSystemOptions(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    if (mmc == kItemSheet)
        printItems(context);
    else if (mmc == kOptionRowsSheet)
        printOptionRows(context);
    return {};
}

// The shown rows, three entries to a line: the caption (210: the item's
// name) and the word.
Result<void> previewSystemOptions(PreviewContext& context, int mmc)
{
    if (mmc != kItemSheet && mmc != kOptionRowsSheet)
        return {};
    const Grid& grid = context.grdPrint;
    const int labelCol = mmc == kItemSheet ? kNameCol : 0;
    preview::PreviewDoc& doc = context.doc;
    printlines::EntryLines entries(3, [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(fillLeft(gridprint::cell(grid, row, labelCol), 16) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, labelCol + 1), 10));
    entries.finish();
    return {};
}

} // namespace mmc200
