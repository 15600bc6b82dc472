// The entry list of a tenant (730): a text and a setting number per row,
// the row's number being the entry's number from 1. The save closes the
// list up (blank texts drop out) and an empty list keeps one record
// without a text; entries past the rows stay as stored. The print puts two
// entries on a line.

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
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_prints.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

// Shows, saves and prints one tenant's numbered list of texts, each with an optional setting
// number. The display hands the grid both the shown text and the stored value of a cell, and the
// save asks for that value back, so an untouched cell is written as it was stored. Entry numbers
// and settings are stored from 0 but shown from 1. The save collects its records in row order
// before its single write, while the print takes its records straight from the table and not from
// the grid.
const QString kEntryListEntryNo = QStringLiteral("entry_no");
const QString kEntryText = QStringLiteral("entry_text");
const QString kEntrySetting = QStringLiteral("entry_setting");
// These positions index the values of a record as read and also place the values written back, so
// they must match the field order of the table. The print reads by field name instead.
constexpr int kEntryListEntryField = 0;
constexpr int kEntryListTenantField = 1;
constexpr int kTextField = 2;
constexpr int kEntryListSettingField = 3;
constexpr int kTextCol = 1;
constexpr int kEntryListSettingCol = 2;
constexpr int kTextBytes = 10;
constexpr int kEntriesPerLine = 2;
constexpr int kEntryListKeyWidth = 3;
constexpr int kTextWidth = 20;
constexpr int kEntryListSettingWidth = 13;

// A stored 0 shows as "1" and a stored 4 as "5"; the empty byte means no setting and shows blank.
QString shownSetting(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + 1);
}

} // namespace

// A failed read is reported only after the loop, so the rows are numbered and blanked even then
// and no earlier tenant's entries stay on the sheet.
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    auto entries =
        keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kEntryListEntryNo,
                                     dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // An entry without a text is not listed: its row saves only what is
        // typed into it.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setShownValue(row, col, QString(), storedvalue::noRecord());
        if (!entries)
            continue;
        // Row 1 shows entry 0. Looking up by number leaves a gap in the stored entries as a blank
        // row.
        const auto found = entries->constFind(row - 1);
        if (found == entries->cend() ||
            storedvalue::trimmedText(found->value(kTextField)).isEmpty())
            continue;
        grid.setShownValue(row, kTextCol, found->value(kTextField).toString(),
                           found->value(kTextField));
        grid.setShownValue(row, kEntryListSettingCol,
                           shownSetting(found->value(kEntryListSettingField)),
                           found->value(kEntryListSettingField));
    }
    if (!entries)
        return entries.error();
    return {};
}

// The return on a setting that cannot be read comes before the write, so a refused save leaves the
// stored list untouched.
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    // Entries left as shown: the list stays as stored, entries without a
    // text included.
    if (keptcells::allKept(grid, {kTextCol, kEntryListSettingCol}))
        return {};
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString text = grid.TextMatrix(row, kTextCol);
        // A setting beside a blank text is dropped with its row and is not even checked.
        if (storedvalue::isBlank(text))
            continue;
        QVariant setting = EmptyByte;
        // The kept value is asked for first, so only a changed cell is read as a number. A changed
        // cell that is now blank leaves the empty byte.
        if (const auto kept = keptcells::keptValue(grid, row, kEntryListSettingCol)) {
            setting = *kept;
        } else if (!storedvalue::isBlank(grid.TextMatrix(row, kEntryListSettingCol))) {
            auto number =
                portsheet::numberFromOne(context, mmc, row, kEntryListSettingCol, EmptyByte);
            if (!number)
                return number.error();
            setting = *number;
        }
        // The count of records so far is the new entry number: texts in rows 1 and 3 become
        // entries 0 and 1.
        records.append({{kEntryListEntryField, int(records.size())},
                        {kEntryListTenantField, tenant},
                        {kTextField,
                         keptcells::keptValue(grid, row, kTextCol)
                             .value_or(storedvalue::textForField(context.state, text, kTextBytes))},
                        {kEntryListSettingField, setting}});
    }
    // A tenant keeps at least one record.
    if (records.isEmpty())
        records.append({{kEntryListEntryField, 0},
                        {kEntryListTenantField, tenant},
                        {kTextField, QVariant()},
                        {kEntryListSettingField, EmptyByte}});
    // The criteria confine the write to this tenant. The bound is the number of data rows: 21 rows
    // with 1 fixed give 20, for entries 0 to 19.
    return keyedrecords::closeUpRecords(
        context.state.gWorkDb, mmc, dao::Criteria().eq(tenantrecords::kTenantNo, tenant),
        {kEntryListEntryField, grid.Rows() - grid.FixedRows()}, records);
}

// Every entry the sheet shows prints, one without a record blank.
Result<void> printEntryList(PrintFileContext& context, int mmc)
{
    const QString textLabel = GetItemTextById(context.state, context.captions, 1) + u':';
    const QString settingLabel = GetItemTextById(context.state, context.captions, 2) + u':';
    printlines::EntryLines lines(kEntriesPerLine, context.writeLine);
    // Stored records and blank fillers both go through here, which keeps the columns aligned. Each
    // width covers the label and its value together.
    auto add = [&](int entry, const QString& text, const QString& setting) {
        lines.add(u'(' + printlines::fillRight(QString::number(entry + 1), kEntryListKeyWidth) +
                  QStringLiteral(") ") + printlines::fillLeft(textLabel + text, kTextWidth) +
                  printlines::fillLeft(settingLabel + setting, kEntryListSettingWidth));
    };
    auto entry = [&](const dao::Recordset& record, int) {
        add(record.value(kEntryListEntryNo).toInt(),
            storedvalue::trimmedText(record.value(kEntryText)),
            shownSetting(record.value(kEntrySetting)));
    };
    // The callback given with the row count prints a number that has no record, with its labels
    // but no values.
    auto result = tenantprints::printTenants(
        context, mmc,
        {kEntryListEntryNo, EmptyWord, true, false,
         layoutrows::dataRows(context.state, context.info, mmc),
         [&](int key, int) { add(key, QString(), QString()); }},
        entry, [&lines] { lines.finish(); });
    // Read after the printing has returned, so that it covers everything added; it is set even
    // when the result is an error.
    context.printItemCount = lines.count();
    return result;
}

} // namespace mmc730
