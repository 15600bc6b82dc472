/*
 * Reads, shows and prints lists whose records are found by tenant and entry number. entriesOf
 * narrows a table to one tenant, and displayTenantTexts lays the result over the grid rows.
 * Printing runs through printTenants, which hands records and empty entries to its caller's
 * callbacks; printTenantItems is such a caller and turns both into numbered items. Entries count
 * from 0 in the records and from 1 on the sheet and in print.
 */
#include "sheets/mmc700/entry_lists.h"

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_prints.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc700 {

namespace {

constexpr int kItemsPerLine = 3;
constexpr int kEntryListsNumberWidth = 3;
constexpr int kTextWidth = 17;
// The text of 708 and 709-7092: field 2, shown in column 1.
constexpr int kEntryListsTextField = 2;
constexpr int kEntryListsTextCol = 1;

} // namespace

// The entry number alone can serve as the key because the criterion admits one tenant's records
// only.
Result<QHash<int, Values>> entriesOf(dao::Database& work, int mmc, int tenant)
{
    return firstRecordsBy(work, mmc, kEntryNo, dao::Criteria().eq(kTenantNo, tenant));
}

Result<void> displayTenantTexts(SheetContext& context, int mmc, int tenant)
{
    auto entries = entriesOf(context.state.gWorkDb, mmc, tenant);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        const auto found = entries->constFind(entry);
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        // A missing entry shows blank like a record with an empty text; the null record pointer is
        // what keeps the two apart.
        grid.setShownValue(
            row, kEntryListsTextCol,
            storedvalue::trimmedText(entries->value(entry).value(kEntryListsTextField)),
            storedvalue::shownFrom(found == entries->cend() ? nullptr : &*found,
                                   kEntryListsTextField));
    }
    return {};
}

// The callbacks are wrapped by reference and lose their second argument on the way.
Result<void> printTenants(PrintFileContext& context, int mmc,
                          const std::function<void(const dao::Recordset& record)>& record,
                          const std::function<void(int entry)>& noRecord,
                          const std::function<void()>& tenantDone)
{
    // A tenant without records shows its empty rows, and prints them.
    return tenantprints::printTenants(
        context, mmc,
        {kEntryNo, EmptyWord, true, false,
         layoutrows::dataRows(context.state, context.info, mmc),
         [&noRecord](int entry, int) { noRecord(entry); }},
        [&record](const dao::Recordset& row, int) { record(row); }, tenantDone);
}

Result<void> printTenantItems(PrintFileContext& context, int mmc, int textField)
{
    printlines::EntryLines lines(kItemsPerLine, context.writeLine);
    // Takes up the count left in the print context, so the items carry on from where earlier
    // printing stopped.
    lines.restartCount(context.printItemCount);
    // Entry 4 prints as number 5; number and text are filled to fixed widths so that the three
    // items of a line stand in columns.
    auto item = [&lines](int entry, const QString& text) {
        lines.add(u'(' + printlines::fillLeft(QString::number(entry + 1), kEntryListsNumberWidth) +
                  QStringLiteral(") ") + printlines::fillLeft(text, kTextWidth));
    };
    // Records and empty entries share one formatter, and finishing the lines after each tenant
    // keeps its last items ahead of the next heading.
    auto result = printTenants(
        context, mmc,
        [&item, textField](const dao::Recordset& record) {
            item(record.value(kEntryNo).toInt(), storedvalue::trimmedText(record.value(textField)));
        },
        [&item](int entry) { item(entry, QString()); }, [&lines] { lines.finish(); });
    // Handed back before the result is returned, so the count is kept even when printing ended in
    // an error.
    context.printItemCount = lines.count();
    return result;
}

} // namespace mmc700
