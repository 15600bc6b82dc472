// 839: a numbered list of tables, grid row r showing table r - 1 with two
// texts, a number and two choices; a table without a record shows 3600 and
// the first word of each list. The save writes the rows that were changed,
// each over its table's record (a table without one gets one), and nothing
// else: records of tables past the grid, later records of a table and the
// field the sheet does not show stay as they are. The print writes every
// row the sheet shows, and the tables past it.

#include <algorithm>
#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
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
constexpr int kTableListLabelWidth = 8;
// Each column's text in the print, its caption before it.
constexpr int kTableListPrintWidths[] = {17, 17, 6, 8, 4};

QString tableListChoice(const AppState& state, dao::Recordset& items, const QVariant& stored, int k)
{
    const int value = storedvalue::isEmptyByte(stored) ? 0 : stored.toInt();
    return GetItemTextById(state, items, value + kListSize * k);
}

// What columns 1 to 5 show of a table's record, or of a table without one.
QStringList tableListTexts(const AppState& state, dao::Recordset& items,
                           const keyedrecords::Values* record)
{
    QStringList texts;
    for (int k = 0; k < kTextCount; ++k)
        texts << (record ? storedvalue::trimmedText(record->value(kTableListFirstTextField + k))
                         : QString());
    const QVariant number = record ? record->value(kTableListNumberField) : QVariant(kUnsetNumber);
    texts << (storedvalue::isEmptyWord(number) ? QString() : QString::number(number.toInt()));
    for (int k = 0; k < kChoiceCount; ++k)
        texts << tableListChoice(
            state, items, record ? record->value(kTableListFirstChoiceField + k) : QVariant(), k);
    return texts;
}

// The field each of columns 1 to 5 shows.
constexpr int kTableListShownFields[] = {kTableListFirstTextField, kTableListFirstTextField + 1,
                                         kTableListNumberField, kTableListFirstChoiceField,
                                         kTableListFirstChoiceField + 1};

void showRow(SheetContext& context, int r, const keyedrecords::Values* record)
{
    Grid& grid = context.form.grdForm;
    grid.setTextMatrix(r, 0, QString::number(r));
    const QStringList texts = tableListTexts(context.state, *context.items, record);
    for (int col = 1; col <= texts.size(); ++col)
        grid.setShownValue(r, col, texts.at(col - 1),
                           storedvalue::shownFrom(record, kTableListShownFields[col - 1]));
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

// A line per table the sheet shows, as its row shows it (the defaults of a
// table without a record too), then the records of tables past the rows.
Result<void> printTableList(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    auto tables = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kKeyField);
    if (!tables)
        return tables.error();
    const int shownTables = layoutrows::dataRows(state, context.info, mmc);
    QList<int> printed;
    for (int table = 0; table < shownTables; ++table)
        printed << table;
    QList<int> past;
    for (auto it = tables->cbegin(); it != tables->cend(); ++it)
        if (it.key() >= shownTables)
            past << it.key();
    std::sort(past.begin(), past.end());
    printed += past;

    for (const int table : printed) {
        const auto found = tables->constFind(table);
        const QStringList texts =
            tableListTexts(state, context.items, found == tables->cend() ? nullptr : &*found);
        QString line = u'(' +
                       printlines::fillLeft(GetItemTextById(state, context.captions, 0) +
                                                QString::number(table + 1),
                                            kTableListLabelWidth) +
                       QStringLiteral(") ");
        for (int col = 1; col <= texts.size(); ++col)
            line += GetItemTextById(state, context.captions, col) + QStringLiteral(" : ") +
                    printlines::fillApart(texts.at(col - 1), kTableListPrintWidths[col - 1]);
        context.writeLine(line);
    }
    return {};
}

} // namespace mmc830
