// The tenant sheets, one record per tenant: 201 passcodes, 202 and 2021 one
// field per row, 203 the tenant's station and 206 the tenant's option. The
// save writes the tenant's record only; the print to file takes both tenants
// from the table, the preview the sheet's grid.

#include <climits>
#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using printlines::fillLeft;
using tenantrecords::kTenantNo;
using tenantrecords::TenantRecord;

// The value cell of 201, 203 and 206.
constexpr int kValueRow = 1;
constexpr int kTenantSheetsValueCol = 0;
// The value column of 202 and 2021, whose row r is field r.
constexpr int kFieldValueCol = 1;

// What 201 shows for a stored passcode, and what a cell still showing it
// means on save: keep the stored one.
const QString kPasscodeMask = QStringLiteral("****");
constexpr int kPasscodeBytes = 4;

// 2021 fills its first seven rows.
constexpr int kLastSubSheetRow = 7;

constexpr int kSmallKindLabelText = 8169;
const QString kDayNightLabel = QStringLiteral("Day/Night");

constexpr int kTenantSheetsNoValueText = 10000;
constexpr int kPasscodeCellText = 9480;
constexpr int kNoPasscodeToKeepText = 9481;
constexpr int kPasscodeTooLongText = 9482;

int tenantCount()
{
    return 2;
}

bool isSmallKind(int kind)
{
    return kind == 17 || kind == 18;
}

Error refusal(const QString& text)
{
    return Error{std::make_error_code(std::errc::invalid_argument), text};
}

QString fieldName(const TenantRecord& record, int field)
{
    return field < record.fields.size() ? record.fields.at(field).name : QString();
}

// --- 201 --------------------------------------------------------------------

QString storedPasscode(const TenantRecord& record)
{
    const QVariant stored = record.value(1);
    return stored.isNull() ? QString() : stored.toString().trimmed();
}

Result<void> displayPasscode(SheetContext& context, int tenant)
{
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows the tenant as having no passcode.
    auto record = tenantrecords::read(context.state.gWorkDb, 201, tenant);
    // A passcode being typed stays hidden, as in the passcode dialogs.
    grid.setCellSecret(kValueRow, kTenantSheetsValueCol, true);
    grid.setTextMatrix(kValueRow, kTenantSheetsValueCol,
                       record && !storedPasscode(*record).isEmpty() ? kPasscodeMask : QString());
    if (!record)
        return record.error();
    return {};
}

// The passcode is never quoted in a message: the refusal names the tenant.
Error refusedPasscode(const AppState& state, int tenant, int reasonText)
{
    QString why = GetLangText(state, reasonText);
    if (reasonText == kPasscodeTooLongText)
        why = why.arg(kPasscodeBytes);
    return refusal(GetLangText(state, kPasscodeCellText).arg(tenant + 1) + u' ' + why);
}

Result<void> savePasscode(SheetContext& context, int tenant)
{
    AppState& state = context.state;
    auto record = tenantrecords::read(state.gWorkDb, 201, tenant);
    if (!record)
        return record.error();
    const QString cell =
        context.form.grdForm.TextMatrix(kValueRow, kTenantSheetsValueCol).trimmed();
    if (cell == kPasscodeMask) {
        // A record without a passcode would let anyone log in as the
        // administrator: the mask keeps only a passcode that is there.
        if (storedPasscode(*record).isEmpty())
            return refusedPasscode(state, tenant, kNoPasscodeToKeepText);
        return {};
    }
    const QString passcode = cell.isEmpty() ? state.gDefaultTenantPasscode.trimmed() : cell;
    if (CutTextToBytes(passcode, kPasscodeBytes, state.gUseLang) != passcode)
        return refusedPasscode(state, tenant, kPasscodeTooLongText);
    return tablewrites::updateOrAdd(state.gWorkDb, QStringLiteral("201"), kTenantNo,
                                    {{tenant, {{fieldName(*record, 1), passcode}}, {}}});
}

// --- 202 and 2021 -------------------------------------------------------------

int lastFilledRow(const Grid& grid, int mmc)
{
    const int last = grid.Rows() - 1;
    return mmc == 2021 ? std::min(last, kLastSubSheetRow) : last;
}

void hideRow(Grid& grid, int row)
{
    if (row >= grid.Rows())
        return;
    grid.setRowHeightMin(0);
    grid.setRowHeight(row, 0);
}

// The rows that do not apply to the country, the system kind or the hotel
// option are hidden; kinds 17 and 18 hide none on 202.
void applyFieldRowRules(SheetContext& context, int mmc)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const int kind = state.gSystemKind;
    const bool mainCountry = state.gCountryCode == 0 || state.gCountryCode == 1;
    if (mmc == 2021) {
        if (mainCountry)
            hideRow(grid, 5);
        if (inKinds(kind, 17, 29)) {
            grid.setTextMatrix(1, 0, kDayNightLabel);
            hideRow(grid, 3);
        }
        return;
    }
    if (isSmallKind(kind)) {
        grid.setTextMatrix(1, 0, GetLangText(state, kSmallKindLabelText));
        return;
    }
    if (mainCountry)
        hideRow(grid, 5);
    if (!state.gHotelMode)
        hideRow(grid, 6);
    if (inKinds(kind, 19, 29)) {
        grid.setTextMatrix(1, 0, GetLangText(state, kSmallKindLabelText));
        hideRow(grid, 3);
    }
}

Result<void> displayFieldRows(SheetContext& context, int mmc, int tenant)
{
    if (!context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows the defaults.
    auto record = tenantrecords::read(context.state.gWorkDb, mmc, tenant);
    grid.clearScrollable();
    gridrows::alignLeft(grid);
    const int last = lastFilledRow(grid, mmc);
    for (int row = 1; row <= last; ++row) {
        if (!record || !record->exists()) {
            grid.setShownValue(row, kFieldValueCol,
                               GetDefaultValue(state, *context.defaults, row, 1, 1, false),
                               storedvalue::noRecord());
            continue;
        }
        const QVariant stored = record->value(row);
        grid.setShownValue(row, kFieldValueCol,
                           stored.isNull() || storedvalue::isBlank(stored.toString())
                               ? QString()
                               : stored.toString(),
                           stored);
    }
    applyFieldRowRules(context, mmc);
    if (!record)
        return record.error();
    return {};
}

// Every row is field r of the tenant's record, hidden rows too; a cell the
// field cannot take refuses the save, naming its row.
Result<void> saveFieldRows(SheetContext& context, int mmc, int tenant)
{
    AppState& state = context.state;
    auto record = tenantrecords::read(state.gWorkDb, mmc, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // Rows left as shown, hidden ones included, keep what their fields hold
    // (a blank text or Null alike); a sheet left as shown writes nothing.
    if (keptcells::allKept(grid, kFieldValueCol, kFieldValueCol))
        return {};
    dao::FieldValues values;
    for (int row = 1; row < grid.Rows() && row < record->fields.size(); ++row) {
        if (keptcells::keptValue(grid, row, kFieldValueCol))
            continue;
        const QString cell = grid.TextMatrix(row, kFieldValueCol).trimmed();
        const dao::FieldDef& field = record->fields.at(row);
        QVariant value;
        if (!cell.isEmpty()) {
            auto fitting = dao::coerceToField(field, cell);
            const bool tooLong = field.type == dao::FieldType::Text &&
                                 CutTextToBytes(cell, field.size, state.gUseLang) != cell;
            if (!fitting || tooLong) {
                const bool text =
                    field.type == dao::FieldType::Text || field.type == dao::FieldType::Memo;
                // A number is refused naming what its field holds.
                const auto range = dao::integerRange(field.type);
                return saverefusal::refused(
                    state, {mmc, grid, row, kFieldValueCol},
                    text ? saverefusal::Reason::TooLong : saverefusal::Reason::OutOfRange,
                    range ? int(std::max<qint64>(range->first, INT_MIN)) : 0,
                    range ? int(std::min<qint64>(range->second, INT_MAX)) : 0);
            }
            value = *fitting;
        }
        values.append({field.name, value});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(mmc), kTenantNo,
                                    {{tenant, values, {}}});
}

// --- 203 and 206 --------------------------------------------------------------

Result<void> displayStation(SheetContext& context, int tenant)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto record = tenantrecords::read(context.state.gWorkDb, 203, tenant);
    if (!record)
        return record.error();
    const QVariant port = record->value(0);
    grid.setShownValue(kValueRow, kTenantSheetsValueCol,
                       record->exists() && !storedvalue::isEmptyWord(port)
                           ? plan->number(port.toInt(), tenant)
                           : QString(),
                       record->exists() ? port : storedvalue::noRecord());
    return {};
}

// The one cell of 203 and 206 left as shown: the tenant's record, or its
// lack of one, stays as it is.
bool valueKept(const SheetContext& context)
{
    return context.form.grdForm.storedValue(kValueRow, kTenantSheetsValueCol).has_value();
}

Result<void> saveStation(SheetContext& context, int tenant)
{
    if (valueKept(context))
        return {};
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto record = tenantrecords::read(state.gWorkDb, 203, tenant);
    if (!record)
        return record.error();
    const QVariant stored = record->value(0);
    const std::optional<int> storedPort = record->exists() && !storedvalue::isEmptyWord(stored)
                                              ? std::optional<int>(stored.toInt())
                                              : std::nullopt;
    auto port = saverefusal::stationReference(
        state, *plan, {203, context.form.grdForm, kValueRow, kTenantSheetsValueCol}, tenant,
        storedPort, QString(), EmptyWord);
    if (!port)
        return port.error();
    return tablewrites::updateOrAdd(state.gWorkDb, QStringLiteral("203"), kTenantNo,
                                    {{tenant, {{fieldName(*record, 0), *port}}, {}}});
}

Result<void> displayOption(SheetContext& context, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(206);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    // A table that cannot be read shows the word of code 0.
    auto record = tenantrecords::read(state.gWorkDb, 206, tenant);
    const QVariant code = record ? record->value(1) : QVariant();
    grid.setShownValue(kValueRow, kTenantSheetsValueCol,
                       storedvalue::optionWord(state, *context.items, code, 0,
                                               GetItemTextById(state, *context.items, 0)),
                       record && record->exists() ? code : storedvalue::noRecord());
    if (!record)
        return record.error();
    return {};
}

Result<void> saveOption(SheetContext& context, int tenant)
{
    if (!context.items)
        return storedvalue::noLookups(206);
    if (valueKept(context))
        return {};
    AppState& state = context.state;
    auto record = tenantrecords::read(state.gWorkDb, 206, tenant);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(kValueRow, kTenantSheetsValueCol).trimmed();
    int code = 0;
    if (!cell.isEmpty()) {
        const std::optional<int> id = storedvalue::itemIdOf(state, *context.items, cell);
        if (!id)
            return saverefusal::refused(state, {206, grid, kValueRow, kTenantSheetsValueCol},
                                        saverefusal::Reason::NotAWord);
        code = *id;
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QStringLiteral("206"), kTenantNo,
                                    {{tenant, {{fieldName(*record, 1), code}}, {}}});
}

} // namespace

Result<void> displayTenantSheet(SheetContext& context, int mmc, int tenant, int)
{
    switch (mmc) {
    case 201:
        return displayPasscode(context, tenant);
    case 202:
    case 2021:
        return displayFieldRows(context, mmc, tenant);
    case 203:
        return displayStation(context, tenant);
    case 206:
        return displayOption(context, tenant);
    default:
        return {};
    }
}

Result<void> saveTenantSheet(SheetContext& context, int mmc, int tenant, int)
{
    switch (mmc) {
    case 201:
        return savePasscode(context, tenant);
    case 202:
    case 2021:
        return saveFieldRows(context, mmc, tenant);
    case 203:
        return saveStation(context, tenant);
    case 206:
        return saveOption(context, tenant);
    default:
        return {};
    }
}

// --- print to file ------------------------------------------------------------

namespace {

// Two fields a line after the tenant's heading, the lines after the first
// indented; kinds 17 and 18 have two fields. A tenant without a record
// prints the defaults its sheet shows.
void printFieldRows(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const int fieldCount = isSmallKind(state.gSystemKind) ? 2 : 7;
    const QString indent(10, u' ');
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    for (int tenant = 0; tenant < tenantCount(); ++tenant) {
        const QString heading = tenantrecords::heading(state, tenant);
        const TenantRecord record = tenantrecords::find(context.table, tenant);
        QString line = heading;
        for (int field = 1; field <= fieldCount; ++field) {
            if (field % 2 == 1 && field > 1)
                line = indent;
            const QVariant stored = record.value(field);
            const QString value =
                !record.exists()  ? GetDefaultValue(state, defaults, field, 1, 1, false).trimmed()
                : stored.isNull() ? QString()
                                  : stored.toString().trimmed();
            const QString entry =
                fillLeft(GetItemTextById(state, context.captions, field + 1), 12) +
                QStringLiteral(" : ") + value;
            line += fillLeft(entry, 35);
            if (field % 2 == 0) {
                context.writeLine(line);
                line.clear();
            }
        }
        if (!line.isEmpty())
            context.writeLine(line);
    }
}

// One line for both tenants, each by its own number.
Result<void> printStation(PrintFileContext& context)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    QString line;
    for (int tenant = 0; tenant < tenantCount(); ++tenant) {
        const TenantRecord record = tenantrecords::find(context.table, tenant);
        const QVariant port = record.value(0);
        QString number;
        if (record.exists() && !storedvalue::isEmptyWord(port))
            number = plan->number(port.toInt(), tenant);
        if (number.isEmpty())
            number = GetLangText(state, kTenantSheetsNoValueText);
        line += tenantrecords::heading(state, tenant) + fillLeft(number, 10);
    }
    context.writeLine(line);
    return {};
}

// A tenant without a record prints the word of code 0, as its sheet shows.
void printOption(PrintFileContext& context)
{
    AppState& state = context.state;
    QString line;
    for (int tenant = 0; tenant < tenantCount(); ++tenant) {
        const TenantRecord record = tenantrecords::find(context.table, tenant);
        const QString word = storedvalue::optionWord(state, context.items, record.value(1), 0,
                                                     GetItemTextById(state, context.items, 0));
        line += tenantrecords::heading(state, tenant) + fillLeft(word, 26);
    }
    context.writeLine(line);
}

} // namespace

Result<void> printTenantSheet(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    switch (mmc) {
    case 202:
    case 2021:
        printFieldRows(context, mmc);
        return {};
    case 203:
        return printStation(context);
    case 206:
        printOption(context);
        return {};
    default:
        return {};
    }
}

Result<void> previewTenantSheet(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    if (mmc == 203 || mmc == 206) {
        // The one cell, whatever the row heights.
        doc.addParagraph(gridprint::cell(grid, 0, 0) + QStringLiteral(" : ") +
                         gridprint::cell(grid, 1, 0));
        return {};
    }
    if (mmc != 202 && mmc != 2021)
        return {};
    printlines::EntryLines entries(3, [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(fillLeft(fillLeft(gridprint::cell(grid, row, 0), 13) + QStringLiteral(": ") +
                                 gridprint::cell(grid, row, 1),
                             24));
    entries.finish();
    return {};
}

} // namespace mmc200
