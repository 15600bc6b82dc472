// The authorisation codes of a tenant (707): a code and its number per
// row. The save closes the list up (blank rows drop out, the codes below
// them move up) and an empty list keeps one record without a code.

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc700/entry_lists.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc700 {

namespace {

constexpr int kAuthorisationCodesMmc = 707;
constexpr int kAuthorisationCodesCodeCol = 1;
constexpr int kNumberCol = 2;
constexpr int kAuthorisationCodesEntryField = 0;
constexpr int kAuthorisationCodesTenantField = 1;
constexpr int kAuthorisationCodesCodeField = 2;
constexpr int kAuthorisationCodesNumberField = 3;
constexpr int kAuthorisationCodesCodeBytes = 10;
// The number is stored less one in a byte whose 255 means no value.
constexpr int kLowestNumber = 1;
// The highest number that can be typed is stored as one less than the no-value mark, so a typed
// number never turns into that mark.
constexpr int kHighestNumber = EmptyByte;
constexpr int kCodeLabel = 1;
constexpr int kNumberLabel = 2;
constexpr int kPrintCodeWidth = 15;

// The number as the sheet and the print show it: from 1, no value as 1.
QString shownNumber(const QVariant& stored)
{
    // A stored 0 and a missing value both read as 1, and a stored 41 reads as 42. The text alone
    // therefore can't tell the first two apart, which is why the save asks for the kept value
    // before it reads the cell.
    return storedvalue::isEmptyByte(stored) ? QStringLiteral("1")
                                            : QString::number(stored.toInt() + 1);
}

} // namespace

Result<void> displayAuthorisationCodes(SheetContext& context, int, int tenant, int)
{
    auto entries = entriesOf(context.state.gWorkDb, kAuthorisationCodesMmc, tenant);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        const auto found = entries->constFind(entry);
        // The pointer stays null when the entry has no record, so that shownFrom can tell this
        // from a record whose field is empty. The copy in values is simply empty then, and its
        // lookups give null.
        const Values* record = found == entries->cend() ? nullptr : &*found;
        const Values values = entries->value(entry);
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        const QVariant code = values.value(kAuthorisationCodesCodeField);
        // The code decides for both cells: a record without one, such as the single record of an
        // empty list, shows a blank row although it holds a number.
        const bool shown = !storedvalue::trimmedText(code).isEmpty();
        grid.setShownValue(row, kAuthorisationCodesCodeCol, shown ? code.toString() : QString(),
                           storedvalue::shownFrom(record, kAuthorisationCodesCodeField));
        // The stored number is attached even where the text is blank, so an untouched cell still
        // counts as kept.
        grid.setShownValue(row, kNumberCol,
                           shown ? shownNumber(values.value(kAuthorisationCodesNumberField))
                                 : QString(),
                           storedvalue::shownFrom(record, kAuthorisationCodesNumberField));
    }
    return {};
}

Result<void> saveAuthorisationCodes(SheetContext& context, int, int tenant, int)
{
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid, kAuthorisationCodesCodeCol, kNumberCol))
        return {};
    // Nothing is written while the rows are read, so a refused number further down leaves the
    // whole list as it was stored.
    QList<Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString code = grid.TextMatrix(row, kAuthorisationCodesCodeCol);
        // A row counts by its code alone; a number beside a blank code is dropped with the row and
        // never reaches the range check.
        if (storedvalue::isBlank(code))
            continue;
        // A blank number cell beside a code stores 0, which the sheet then shows as 1.
        QVariant number = 0;
        const QString typed = grid.TextMatrix(row, kNumberCol);
        // A kept value goes back exactly as stored. Reading the text instead would turn a missing
        // value, shown as 1, into a stored 0.
        if (const std::optional<QVariant> kept = keptcells::keptValue(grid, row, kNumberCol)) {
            number = *kept;
        } else if (!storedvalue::isBlank(typed)) {
            const std::optional<int> value =
                storedvalue::numberIn(typed, kLowestNumber, kHighestNumber);
            if (!value)
                return saverefusal::refused(state, {kAuthorisationCodesMmc, grid, row, kNumberCol},
                                            saverefusal::Reason::OutOfRange, kLowestNumber,
                                            kHighestNumber);
            // Undoes the shift made by shownNumber: a typed 20 is stored as 19.
            number = *value - 1;
        }
        // The entry number is the count of records collected so far, which closes the gaps: codes
        // in the first, third and fourth rows become entries 0, 1 and 2. An untouched code keeps
        // its stored value, while an edited one is fitted to the field's byte limit.
        records.append(
            {{kAuthorisationCodesEntryField, int(records.size())},
             {kAuthorisationCodesTenantField, tenant},
             {kAuthorisationCodesCodeField,
              keptcells::keptValue(grid, row, kAuthorisationCodesCodeCol)
                  .value_or(storedvalue::textForField(state, code, kAuthorisationCodesCodeBytes))},
             {kAuthorisationCodesNumberField, number}});
    }
    // With every code blank, entry 0 is still written for the tenant. It carries no code field, so
    // the display shows it as an empty row.
    if (records.isEmpty())
        records.append({{kAuthorisationCodesEntryField, 0},
                        {kAuthorisationCodesTenantField, tenant},
                        {kAuthorisationCodesNumberField, 0}});
    // The criterion limits the rewrite to this tenant, because other tenants number their entries
    // from 0 as well.
    return closeUpRecords(context.state.gWorkDb, kAuthorisationCodesMmc,
                          dao::Criteria().eq(kTenantNo, tenant),
                          {kAuthorisationCodesEntryField, grid.Rows() - grid.FixedRows()}, records);
}

Result<void> printAuthorisationCodes(PrintFileContext& context, int)
{
    const QString codeLabel = GetItemTextById(context.state, context.captions, kCodeLabel);
    const QString numberLabel = GetItemTextById(context.state, context.captions, kNumberLabel);
    // Both callbacks below print through this one layout, so entries with and without a record
    // line up. Entries count from 0 in the table and from 1 on paper.
    auto line = [&](int entry, const QString& code, const QString& number) {
        context.writeLine(u'(' + printlines::fillLeft(QString::number(entry + 1), 3) +
                          QStringLiteral(") ") + codeLabel + QStringLiteral(" : ") +
                          printlines::fillLeft(code, kPrintCodeWidth) + numberLabel +
                          QStringLiteral(" : ") + number);
    };
    // An entry without a record prints blank, as the sheet shows it.
    return printTenants(
        context, kAuthorisationCodesMmc,
        [&](const dao::Recordset& record) {
            // The entry number is read from the record itself, and a record without a number
            // prints 1, whereas an entry without a record leaves the number blank.
            line(record.value(kEntryNo).toInt(),
                 storedvalue::trimmedText(record.value(kAuthorisationCodesCodeField)),
                 shownNumber(record.value(kAuthorisationCodesNumberField)));
        },
        [&](int entry) { line(entry, QString(), QString()); });
}

} // namespace mmc700
