// 832 and 8321: numbered VoIP tables, grid row r showing table r - 1 by its
// table_no. 832 holds one list: two texts of 8 bytes among five numbers and
// a word (a number up to 1.07), with defaults that differ for tables 0 to 9
// and 10 on. 8321 holds two lists, "Out" (in_out 0) and "In" (in_out 1), the
// group selector picking one: two texts, five numbers and a word. A save
// writes the rows that were changed, each over its table's record (a table
// without one gets one); records of tables the grid does not list, and the
// field 1 of 832 that the sheet does not show, stay as they are.

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <QList>
#include <QSet>

#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

const QString kVoipTablesTableNo = QStringLiteral("table_no");
const QString kInOut = QStringLiteral("in_out");
constexpr int kVoipTablesWordField = 9;
constexpr int kWordVersion = 107;  // above it the last column of 832 is a word
constexpr int kFirstBandRows = 10; // grid rows 1 to 10: tables 0 to 9
constexpr int kTextBytes832 = 8;
constexpr int kEmptyByte = 255;
constexpr int kIn = 1; // in_out of the "In" tables
constexpr int kLastCol8321 = 8;
constexpr int kShownWidth = 1100;
constexpr int kHiddenOnOut = 6;
constexpr int kFirstByDirection = 5;
constexpr int kVoipTablesLabelWidth = 11;
constexpr int kValueWidth = 15;

using keyedrecords::Values;

bool isTextField832(int field)
{
    return field == 2 || field == 5;
}

// The texts of 832 compare with 255 as the numbers do: "255" reads as empty.
bool isEmptyText(const QVariant& stored)
{
    const QString text = storedvalue::trimmedText(stored);
    return text.isEmpty() || text == QString::number(kEmptyByte);
}

// The cell of a grid position, "" outside the grid.
QString cellAt(const Grid& grid, int row, int col)
{
    return row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col).trimmed() : QString();
}

// A typed number, refused outside 0 to the highest its field holds. Every
// number field here keeps 255 for no value, which the sheet shows blank, so
// a typed 255 is refused too, also in a field of two bytes.
Result<QVariant> numberFor(const AppState& state, const saverefusal::Site& site,
                           const QString& cell, const dao::FieldDef& field)
{
    const auto range = dao::integerRange(field.type);
    const int high = range && range->second != kEmptyByte ? int(range->second) : kEmptyByte - 1;
    const auto value = storedvalue::startingNumberIn(cell, 0, high);
    if (!value)
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0, high);
    if (*value == kEmptyByte)
        return saverefusal::refused(state, site, saverefusal::Reason::NoValueCode);
    return QVariant(*value);
}

// The table number of column 0: the display's r - 1, blank 0.
Result<QVariant> tableNumberOf(const AppState& state, const saverefusal::Site& site,
                               const dao::FieldDef& field)
{
    const QString cell = cellAt(site.grid, site.row, 0);
    return cell.isEmpty() ? Result<QVariant>(QVariant(0)) : numberFor(state, site, cell, field);
}

// The word of a stored code, refused when it is no word of the sheet.
Result<QVariant> codeFor(SheetContext& context, const saverefusal::Site& site, const QString& cell)
{
    const auto id = storedvalue::itemIdOf(context.state, *context.items, cell);
    if (!id)
        return saverefusal::refused(context.state, site, saverefusal::Reason::NotAWord);
    return QVariant(*id);
}

// What a cell stores in its field, or the refusal of the cell.
using CellValue =
    std::function<Result<QVariant>(const saverefusal::Site& site, const dao::FieldDef& field)>;

// One record per data row that was changed: its table number from column
// 0, then for each (column, field) of `cells` what `value` stores, or the
// stored value of a cell left as shown; the first refused cell refuses the
// save. A row whose cells are all left as shown gives none.
Result<QList<keyedrecords::Positioned>> rowRecords(SheetContext& context, int mmc,
                                                   const QList<dao::FieldDef>& fields,
                                                   const QList<std::pair<int, int>>& cells,
                                                   const CellValue& value)
{
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (std::ranges::all_of(cells, [&](const auto& cell) {
                return grid.storedValue(r, cell.first).has_value();
            }))
            continue;
        auto key = tableNumberOf(context.state, {mmc, grid, r, 0}, fields.at(0));
        if (!key)
            return key.error();
        keyedrecords::Positioned record{{0, *key}};
        for (const auto& [col, field] : cells) {
            const std::optional<QVariant> kept = grid.storedValue(r, col);
            if (kept && !storedvalue::isNoRecord(*kept)) {
                record.append({field, *kept});
                continue;
            }
            auto stored = value({mmc, grid, r, col}, fields.at(field));
            if (!stored)
                return stored.error();
            record.append({field, *stored});
        }
        records << record;
    }
    return records;
}

QHash<int, Values> tablesOf(dao::Database& work, int mmc, const dao::Criteria& where = {})
{
    // A table that cannot be read shows every row's defaults.
    auto read = keyedrecords::firstRecordsBy(work, mmc, kVoipTablesTableNo, where);
    return read ? *read : QHash<int, Values>();
}

// Marks the shown cells from column `first` of a row without a record.
void markNoRecord(Grid& grid, int r, int first)
{
    for (int c = first; c < grid.Cols(); ++c)
        grid.setShownValue(r, c, grid.TextMatrix(r, c), storedvalue::noRecord());
}

// --- 832 --------------------------------------------------------------

void showMissing832(Grid& grid, int r, bool words, storedvalue::ItemWords& itemWords)
{
    const int last = grid.Cols() - 1;
    if (r <= kFirstBandRows) {
        const QStringList cells = {QString::number(r - 1), "1", "1", "", "0", "", "0"};
        for (int i = 0; i < cells.size() && 2 + i <= last; ++i)
            grid.setTextMatrix(r, 2 + i, cells.at(i));
        if (words && kVoipTablesWordField <= last)
            grid.setTextMatrix(r, kVoipTablesWordField, itemWords.text(0));
        return;
    }
    for (int c = 2; c <= last; ++c)
        grid.setTextMatrix(r, c,
                           c == 4               ? QStringLiteral("0")
                           : words && c == last ? itemWords.text(0)
                                                : QString());
}

QString shown832(int r, int c, int last, bool words, const QVariant& value,
                 storedvalue::ItemWords& itemWords)
{
    const bool empty = isTextField832(c) ? isEmptyText(value) : storedvalue::isEmptyByte(value);
    if (empty) {
        if ((c == 3 || c == 4) && r <= kFirstBandRows)
            return QStringLiteral("1");
        if (c == 4)
            return QStringLiteral("0");
        return words && c == last ? itemWords.text(0) : QString();
    }
    if (words && c == last)
        return itemWords.text(value.toInt());
    return isTextField832(c) ? storedvalue::trimmedText(value) : QString::number(value.toInt());
}

// The value a cell of 832 stores in field c; a blank cell the row's constant.
Result<QVariant> stored832(SheetContext& context, const saverefusal::Site& site,
                           const dao::FieldDef& field, bool words, int last)
{
    const int r = site.row;
    const int c = site.col;
    const QString cell = cellAt(site.grid, r, c);
    if (cell.isEmpty()) {
        if ((c == 3 || c == 4) && r <= kFirstBandRows)
            return QVariant(1);
        return c == 4 ? QVariant(0) : QVariant();
    }
    if (isTextField832(c))
        return QVariant(storedvalue::textForField(context.state, cell, kTextBytes832));
    if (words && c == last)
        return codeFor(context, site, cell);
    return numberFor(context.state, site, cell, field);
}

// --- 8321 -------------------------------------------------------------

void show8321(Grid& grid, int r, const Values* record, storedvalue::ItemWords& itemWords)
{
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        QString text;
        if (c == kLastCol8321) {
            const QVariant code = record ? record->value(kVoipTablesWordField) : QVariant();
            text = itemWords.text(storedvalue::isEmptyByte(code) ? 0 : code.toInt());
        } else if (record && c <= 2) {
            text = storedvalue::trimmedText(record->value(c + 1));
        } else if (record && c <= kLastCol8321) {
            const QVariant value = record->value(c + 1);
            text = storedvalue::isEmptyByte(value) ? QString() : QString::number(value.toInt());
        }
        grid.setShownValue(
            r, c, text, record ? storedvalue::shownFrom(record, c + 1) : storedvalue::noRecord());
    }
}

// "In" shows no column from 5 on; "Out" shows them but column 6.
void widthsByDirection(Grid& grid, int group)
{
    for (int c = kFirstByDirection; c <= kLastCol8321 && c < grid.Cols(); ++c)
        grid.setColWidth(c, group == kIn ? 0 : kShownWidth);
    if (kHiddenOnOut < grid.Cols())
        grid.setColWidth(kHiddenOnOut, 0);
}

Result<QVariant> stored8321(SheetContext& context, const saverefusal::Site& site,
                            const dao::FieldDef& field)
{
    const QString cell = cellAt(site.grid, site.row, site.col);
    if (site.col <= 2) {
        if (cell.isEmpty())
            return QVariant();
        // Written whole: a text its field cannot take is refused, not cut.
        if (storedvalue::textForField(context.state, cell, field.size) != cell)
            return saverefusal::refused(context.state, site, saverefusal::Reason::TooLong);
        return QVariant(cell);
    }
    if (site.col == kLastCol8321)
        return cell.isEmpty() ? Result<QVariant>(QVariant(0)) : codeFor(context, site, cell);
    return cell.isEmpty() ? Result<QVariant>(QVariant(kEmptyByte))
                          : numberFor(context.state, site, cell, field);
}

// --- print and preview --------------------------------------------------

// A record's block: its heading, four lines of two entries (the label in
// 11, ": ", the value in 15) for fields 2 to 9, and a line of one blank.
void writeTableBlock(PrintFileContext& context, const Values& record, const QString& heading,
                     const std::function<bool(int field)>& isText,
                     const std::function<int(int field)>& captionOf)
{
    auto value = [&](int field) {
        const QVariant stored = record.value(field);
        if (isText(field))
            return storedvalue::trimmedText(stored);
        if (field == kVoipTablesWordField)
            return GetItemTextById(context.state, context.items,
                                   storedvalue::isEmptyByte(stored) ? 0 : stored.toInt());
        return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
    };
    auto entry = [&](int field) {
        return printlines::fillLeft(
                   GetItemTextById(context.state, context.captions, captionOf(field)),
                   kVoipTablesLabelWidth) +
               QStringLiteral(": ") + printlines::fillLeft(value(field), kValueWidth);
    };
    context.writeLine(heading);
    for (int field = 2; field < kVoipTablesWordField; field += 2)
        context.writeLine(u' ' + entry(field) + entry(field + 1));
    context.writeLine(QStringLiteral(" "));
}

// The blocks of the records of `table` in order; a record without a table
// number prints nothing. A table the sheet lists without a record prints
// what the sheet shows for it, `missing` giving its fields, in its place;
// `asShown`, where given, gives a record's fields as the sheet shows them.
void writeTableBlocks(PrintFileContext& context, dao::Recordset& table, int tables,
                      const std::function<Values(int number)>& missing,
                      const std::function<QString(int number)>& heading,
                      const std::function<bool(int field)>& isText,
                      const std::function<int(int field)>& captionOf,
                      const std::function<Values(Values record)>& asShown = {})
{
    QList<Values> records;
    QSet<int> numbers;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const Values record = keyedrecords::valuesOf(table);
        if (storedvalue::isEmptyByte(record.value(0)))
            continue;
        numbers.insert(record.value(0).toInt());
        records << (asShown ? asShown(record) : record);
    }
    for (int number = 0; number < tables; ++number)
        if (!numbers.contains(number))
            records << missing(number);
    std::stable_sort(records.begin(), records.end(), [](const Values& a, const Values& b) {
        return a.value(0).toInt() < b.value(0).toInt();
    });
    for (const Values& record : std::as_const(records))
        writeTableBlock(context, record, heading(record.value(0).toInt() + 1), isText, captionOf);
}

// The fields that show as 832 shows a table without a record.
Values missing832(int number)
{
    Values record(kVoipTablesWordField + 1);
    record[0] = number;
    record[4] = number < kFirstBandRows ? 1 : 0;
    record[kVoipTablesWordField] = 0;
    if (number < kFirstBandRows) {
        record[2] = QString::number(number);
        record[3] = 1;
        record[6] = 0;
        record[8] = 0;
    }
    return record;
}

// A record of 832 as its row shows it: an empty field 3 or 4 shows 1 on
// the first band's tables, and field 4 shows 0 past them.
Values shown832Record(Values record)
{
    const bool firstBand = record.value(0).toInt() < kFirstBandRows;
    for (const int field : {3, 4})
        if (field < record.size() && storedvalue::isEmptyByte(record.value(field)) &&
            (firstBand || field == 4))
            record[field] = firstBand ? 1 : 0;
    return record;
}

// 8321 shows a table without a record blank but for its word.
Values missing8321(int number)
{
    Values record(kVoipTablesWordField + 1);
    record[0] = number;
    record[kVoipTablesWordField] = 0;
    return record;
}

// Each shown row: its key in 3, then each column's caption in `labelWidth`,
// ":" and its cell in `valueWidth`, `perLine` a line, the lines after the
// first indented by 6.
void previewTableRows(PreviewContext& context, const QList<int>& columns, int labelWidth,
                      int valueWidth, int perLine)
{
    const Grid& grid = context.grdPrint;
    const QString indent(6, u' ');
    printlines::EntryLines lines(
        perLine, [&context](const QString& line) { context.doc.addParagraph(line); }, indent,
        printlines::EndRule::longerThan(indent.size()));
    for (const int row : gridprint::shownRows(grid)) {
        lines.startLine(gridprint::key(gridprint::cell(grid, row, 0), 3));
        lines.restartCount();
        for (const int c : columns)
            lines.add(printlines::fillLeft(gridprint::header(grid, c), labelWidth) + u':' +
                      printlines::fillLeft(gridprint::cell(grid, row, c), valueWidth));
        lines.finish();
    }
}

} // namespace

Result<void> displayVoipTables(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    storedvalue::ItemWords itemWords(context.state, *context.items);
    const QHash<int, Values> tables = tablesOf(context.state.gWorkDb, mmc);
    const bool words = context.state.gDbVersion > kWordVersion;
    Grid& grid = context.form.grdForm;
    const int last = grid.Cols() - 1;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        grid.setTextMatrix(r, 0, QString::number(r - 1));
        const auto found = tables.constFind(r - 1);
        if (found == tables.constEnd()) {
            showMissing832(grid, r, words, itemWords);
            markNoRecord(grid, r, 2);
            continue;
        }
        for (int c = 2; c <= last; ++c)
            grid.setShownValue(r, c, shown832(r, c, last, words, found->value(c), itemWords),
                               storedvalue::shownFrom(&*found, c));
    }
    return {};
}

Result<void> saveVoipTables(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    const bool words = context.state.gDbVersion > kWordVersion;
    const int last = context.form.grdForm.Cols() - 1;
    // An older file's table lacks the last field: its cell has none to go to.
    QList<std::pair<int, int>> cells;
    for (int c = 2; c <= last && c < fields->size(); ++c)
        cells.append({c, c});
    auto records = rowRecords(context, mmc, *fields, cells,
                              [&](const saverefusal::Site& site, const dao::FieldDef& field) {
                                  return stored832(context, site, field, words, last);
                              });
    if (!records)
        return records.error();
    return keyedrecords::writeByKey(work, mmc, {0}, *records);
}

Result<void> printVoipTables(PrintFileContext& context, int mmc)
{
    auto table = context.state.gWorkDb.openTable(QString::number(mmc), {}, {{kVoipTablesTableNo}});
    if (!table)
        return table.error();
    const QString caption = GetItemTextById(context.state, context.captions, 0);
    writeTableBlocks(
        context, *table, layoutrows::dataRows(context.state, context.info, mmc), missing832,
        [&](int number) {
            return u'(' + caption + QStringLiteral(" : ") + QString::number(number) + u')';
        },
        isTextField832, [](int field) { return field; }, shown832Record);
    return {};
}

Result<void> previewVoipTables(PreviewContext& context, int)
{
    constexpr int kVoipTablesLabel = 12;
    constexpr int kPerLine = 3;
    const Grid& grid = context.grdPrint;
    previewTableRows(context, gridprint::shownColumns(grid, grid.FixedCols()), kVoipTablesLabel,
                     kValueWidth, kPerLine);
    return {};
}

Result<void> displayDirectionTables(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    storedvalue::ItemWords itemWords(context.state, *context.items);
    const QHash<int, Values> tables =
        tablesOf(context.state.gWorkDb, mmc, dao::Criteria().eq(kInOut, group));
    Grid& grid = context.form.grdForm;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        grid.setTextMatrix(r, 0, QString::number(r - 1));
        const auto found = tables.constFind(r - 1);
        show8321(grid, r, found == tables.constEnd() ? nullptr : &*found, itemWords);
    }
    widthsByDirection(grid, group);
    return {};
}

Result<void> saveDirectionTables(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    if (fields->size() <= kVoipTablesWordField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC %1 has no field %2").arg(mmc).arg(kVoipTablesWordField)};
    // Every column by number, the ones the direction hides too.
    QList<std::pair<int, int>> cells;
    for (int c = 1; c <= kLastCol8321; ++c)
        cells.append({c, c + 1});
    auto records = rowRecords(context, mmc, *fields, cells,
                              [&](const saverefusal::Site& site, const dao::FieldDef& field) {
                                  return stored8321(context, site, field);
                              });
    if (!records)
        return records.error();
    for (keyedrecords::Positioned& record : *records)
        record.append({1, group});
    return keyedrecords::writeByKey(work, mmc, {0, 1}, *records);
}

Result<void> printDirectionTables(PrintFileContext& context, int mmc)
{
    const QString label = GetItemTextById(context.state, context.captions, 301);
    const QString caption = GetItemTextById(context.state, context.captions, 0);
    const int tables = layoutrows::dataRows(context.state, context.info, mmc);
    for (const int direction : {0, kIn}) {
        auto table = context.state.gWorkDb.openTable(
            QString::number(mmc), dao::Criteria().eq(kInOut, direction), {{kVoipTablesTableNo}});
        if (!table)
            return table.error();
        const QString word =
            direction == kIn ? QStringLiteral("In  , ") : QStringLiteral("Out  , ");
        writeTableBlocks(
            context, *table, tables, missing8321,
            [&](int number) {
                return u'(' + label + QStringLiteral(" : ") + word + caption +
                       QStringLiteral(" : ") + QString::number(number) + u')';
            },
            [](int field) { return field == 2 || field == 3; },
            [](int field) { return field - 1; });
    }
    return {};
}

Result<void> previewDirectionTables(PreviewContext& context, int)
{
    constexpr int kVoipTablesLabel = 7;
    constexpr int kValue = 12;
    constexpr int kPerLine = 4;
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    // Every column, the ones the sheet hides too.
    QList<int> columns;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        columns << c;
    previewTableRows(context, columns, kVoipTablesLabel, kValue, kPerLine);
    return {};
}

} // namespace mmc830
