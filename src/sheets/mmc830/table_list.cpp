// 839: a numbered list of tables, grid row r showing table r - 1 with two
// texts, a number and two choices; a table without a record shows 3600 and
// the first word of each list. The save writes the rows that were changed,
// each over its table's record (a table without one gets one), and nothing
// else: records of tables past the grid, later records of a table and the
// field the sheet does not show stay as they are.

#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

const QString kKeyField = QStringLiteral("table");
constexpr int kTextCount = 2;
constexpr int kTableListFirstTextField = 2;
constexpr int kTableListTextBytes = 16;
constexpr int kTableListNumberCol = 3;
constexpr int kTableListNumberField = 4;
constexpr int kUnsetNumber = 3600;
constexpr int kTableListEmptyWord = 32767;
constexpr int kChoiceCount = 2;
constexpr int kTableListFirstChoiceCol = 4;
constexpr int kTableListFirstChoiceField = 5;
constexpr int kListSize = 10;

QString choiceWord(SheetContext& context, const QVariant& stored, int k)
{
    const int value = storedvalue::isEmptyByte(stored) ? 0 : stored.toInt();
    return GetItemTextById(context.state, *context.items, value + kListSize * k);
}

void showRow(SheetContext& context, int r, const keyedrecords::Values* record)
{
    Grid& grid = context.form.grdForm;
    auto show = [&](int col, int field, const QString& text) {
        grid.setShownValue(r, col, text, storedvalue::shownFrom(record, field));
    };
    grid.setTextMatrix(r, 0, QString::number(r));
    for (int k = 0; k < kTextCount; ++k)
        show(1 + k, kTableListFirstTextField + k,
             record ? storedvalue::trimmedText(record->value(kTableListFirstTextField + k))
                    : QString());
    const QVariant number = record ? record->value(kTableListNumberField) : QVariant(kUnsetNumber);
    show(kTableListNumberCol, kTableListNumberField,
         storedvalue::isEmptyWord(number) ? QString() : QString::number(number.toInt()));
    for (int k = 0; k < kChoiceCount; ++k)
        show(kTableListFirstChoiceCol + k, kTableListFirstChoiceField + k,
             choiceWord(context,
                        record ? record->value(kTableListFirstChoiceField + k) : QVariant(), k));
}

// The stored values of one row, or the refusal of its first cell that
// cannot be stored; none for a row left as shown. A cell left as shown keeps
// its stored value.
Result<std::optional<keyedrecords::Positioned>> rowValues(SheetContext& context, int mmc, int r)
{
    const Grid& grid = context.form.grdForm;
    if (keptcells::allKept(grid, r, r + 1, grid.FixedCols(), grid.Cols()))
        return std::optional<keyedrecords::Positioned>();
    keyedrecords::Positioned values{{0, r - 1}};
    // Whether the cell keeps its stored value, appended to the row's.
    auto kept = [&](int col, int field) {
        const std::optional<QVariant> shownFrom = grid.storedValue(r, col);
        if (!shownFrom || storedvalue::isNoRecord(*shownFrom))
            return false;
        values.append({field, *shownFrom});
        return true;
    };
    for (int k = 0; k < kTextCount; ++k) {
        if (kept(1 + k, kTableListFirstTextField + k))
            continue;
        const QString cell = grid.TextMatrix(r, 1 + k).trimmed();
        // A text its field cannot hold is refused rather than lost.
        if (storedvalue::textForField(context.state, cell, kTableListTextBytes) != cell)
            return saverefusal::refused(context.state, {mmc, grid, r, 1 + k},
                                        saverefusal::Reason::TooLong);
        values.append({kTableListFirstTextField + k, cell.isEmpty() ? QVariant() : QVariant(cell)});
    }
    const QString number = grid.TextMatrix(r, kTableListNumberCol);
    if (!kept(kTableListNumberCol, kTableListNumberField)) {
        // 32767 is the no-value a blank cell stores, shown blank: no number
        // a cell may type.
        const auto typed = storedvalue::isBlank(number)
                               ? std::optional(kTableListEmptyWord)
                               : storedvalue::startingNumberIn(number, 0, kTableListEmptyWord - 1);
        if (!typed)
            return saverefusal::refused(context.state, {mmc, grid, r, kTableListNumberCol},
                                        saverefusal::Reason::OutOfRange, 0,
                                        kTableListEmptyWord - 1);
        values.append({kTableListNumberField, *typed});
    }
    for (int k = 0; k < kChoiceCount; ++k) {
        const int col = kTableListFirstChoiceCol + k;
        if (kept(col, kTableListFirstChoiceField + k))
            continue;
        const QString cell = grid.TextMatrix(r, col);
        if (storedvalue::isBlank(cell)) {
            values.append({kTableListFirstChoiceField + k, 0});
            continue;
        }
        const int offset = kListSize * k;
        const auto id = storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context), cell,
                                              offset, offset + kListSize - 1);
        if (!id)
            return saverefusal::refused(context.state, {mmc, grid, r, col},
                                        saverefusal::Reason::NotAWord);
        values.append({kTableListFirstChoiceField + k, *id - offset});
    }
    return std::optional(values);
}

} // namespace

Result<void> displayTableList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    // A table that cannot be read shows every row's defaults.
    QHash<int, keyedrecords::Values> tables;
    if (auto read = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kKeyField))
        tables = *read;
    const Grid& grid = context.form.grdForm;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const auto found = tables.constFind(r - 1);
        showRow(context, r, found == tables.constEnd() ? nullptr : &*found);
    }
    return {};
}

Result<void> saveTableList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        auto values = rowValues(context, mmc, r);
        if (!values)
            return values.error();
        if (*values)
            records << **values;
    }
    return keyedrecords::writeByKey(context.state.gWorkDb, mmc, {0}, records);
}

} // namespace mmc830
