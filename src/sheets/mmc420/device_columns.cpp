/*
 * Holds the column tables of the device sheets 425, 4251 and 430 and the code that shows, saves
 * and prints by them. Each column ties a grid column to a record field and a kind, which decides
 * how the stored byte becomes text and back. Filling a row leaves the stored value behind each
 * listed cell, or a no-record marker; the save asks the grid for that value to tell cells left as
 * shown from changed ones. The save therefore relies on rows filled here. Printing reads the table
 * afresh and uses the empty texts and words of the column tables instead of the default records.
 */
#include "sheets/mmc420/device_columns.h"

#include <optional>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

// A code cell reading this is saved as code 0, as a blank one is, without a search of the words.
const QString kUnknown = QStringLiteral("UNKNOWN");
// The code stored for a cell that holds the sheet's fixed word, whichever half of the byte the
// cell stands for.
constexpr int kFixedCode = 6;
constexpr int kCodeBits = 4;
constexpr int kLastCode = 15;
constexpr int kLastByte = 254; // 255 is no value

// The stored value is the word's id less `offset`, while `emptyCode` is a word id with the offset
// already in it. Column 4 of 425 has offset 2, last 8 and empty code 5: a stored 3 shows word 5,
// and an empty field prints word 5 too.
DeviceColumn word(int col, int field, int offset, int last, int emptyCode)
{
    return {col, field, Setting::Word, offset, last, emptyCode, {}};
}

DeviceColumn number(int col, int field, const char* empty = "", Setting kind = Setting::Number)
{
    return {col, field, kind, 0, 0, 0, QString::fromLatin1(empty)};
}

// Two of these share one field, Low for bits 0 to 3 and High for bits 4 to 7. The run covers all
// 16 codes a half can hold, so a sheet whose next run starts sooner must cut `last` short.
DeviceColumn code(int col, int field, Setting kind, int offset, int emptyCode)
{
    return {col, field, kind, offset, offset + kLastCode, emptyCode, {}};
}

// The numbers that print a text when empty; the others print nothing.
QList<DeviceColumn> numbers(int firstCol, int fieldLessCol, const QList<const char*>& empties)
{
    QList<DeviceColumn> columns;
    // The field follows the column at a fixed distance. With first column 7 and distance 2, the 16
    // texts of 425 give columns 7 to 22 on fields 5 to 20, so adding or dropping a text moves the
    // end of the run.
    for (int i = 0; i < empties.size(); ++i)
        columns.append(number(firstCol + i, firstCol + i - fieldLessCol, empties[i]));
    return columns;
}

DeviceSheet sheet425()
{
    DeviceSheet sheet{425, 24, 26, QStringLiteral("EXTEN"), {}};
    sheet.columns = {word(3, 1, 0, 1, 0), word(4, 2, 2, 8, 5), word(5, 3, 9, 18, 10),
                     word(6, 4, 19, 29, 24)};
    sheet.columns += numbers(
        7, 2, {"10", "", "20", "30", "100", "", "", "40", "20", "4", "", "", "", "", "", ""});
    sheet.columns += {number(23, 21, "", Setting::FromOne), code(24, 22, Setting::Low, 30, 32),
                      code(25, 22, Setting::High, 40, 41)};
    // The low half is the last column but one. Its run would reach 30 + 15 = 45 and take in the
    // high half's words from 40 on, so that word 41 typed there would be found as code 11.
    sheet.columns[sheet.columns.size() - 2].last = 39;
    return sheet;
}

DeviceSheet sheet4251()
{
    DeviceSheet sheet{4251, 32, 24, QStringLiteral("EXTERN"), {}};
    sheet.columns = {word(3, 1, 0, 9, 0), word(4, 2, 0, 9, 0), word(5, 3, 10, 19, 15)};
    sheet.columns += numbers(
        6, 2, {"10", "", "20", "30", "100", "", "", "40", "20", "4", "", "", "", "", "", ""});
    sheet.columns += {code(22, 20, Setting::Low, 20, 21), code(23, 20, Setting::High, 30, 31)};
    // Cut from 35 to 29, because the high half's words begin at 30.
    sheet.columns[sheet.columns.size() - 2].last = 29;
    return sheet;
}

DeviceSheet sheet430()
{
    DeviceSheet sheet{430, 30, 27, QStringLiteral("EXTEN"), {}};
    sheet.columns = {word(2, 1, 0, 4, 0), word(3, 2, 5, 9, 6), word(4, 3, 10, 14, 11),
                     word(5, 4, 15, 24, 20), number(6, 5, "23", Setting::Raw)};
    sheet.columns += numbers(
        7, 1, {"10", "", "20", "30", "100", "", "", "40", "20", "4", "", "", "", "", "", ""});
    sheet.columns += {number(23, 22, "", Setting::FromOne), word(24, 23, 25, 29, 26),
                      code(25, 24, Setting::Low, 30, 32), code(26, 24, Setting::High, 40, 41)};
    // This relies on the two code columns being appended last, low before high; a column added
    // after them would have its neighbour cut instead.
    sheet.columns[sheet.columns.size() - 2].last = 39;
    return sheet;
}

bool isCode(Setting kind)
{
    return kind == Setting::Low || kind == Setting::High;
}

// A byte of 0x62 gives 2 for Low and 6 for High.
int codeOf(Setting kind, int byte)
{
    return kind == Setting::Low ? byte & 0x0F : (byte & 0xF0) >> kCodeBits;
}

// The text of a stored value that is not empty.
QString shownValue(const DeviceColumn& column, storedvalue::ItemWords& words, int value)
{
    switch (column.kind) {
    case Setting::Word:
        return words.text(value + column.offset);
    case Setting::FromOne:
        return QString::number(value + 1);
    case Setting::Low:
    case Setting::High:
        return words.text(codeOf(column.kind, value) + column.offset);
    default:
        return QString::number(value);
    }
}

// The code of a trimmed word among the column's run, case aside.
std::optional<int> codeInRun(const DeviceColumn& column, storedvalue::ItemWords& words,
                             const QString& word)
{
    // Blank words are passed over, and of two equal words the lower id wins. In a run from 2 to 8,
    // a match on word 5 returns 3, the value to store.
    for (int id = column.offset; id <= column.last; ++id)
        if (const QString text = words.text(id);
            !text.isEmpty() && text.compare(word, Qt::CaseInsensitive) == 0)
            return id - column.offset;
    return std::nullopt;
}

} // namespace

// The tables are built on first use and live until the program ends, so callers may keep the
// reference. A number other than 4251 and 430 gets the table of 425.
const DeviceSheet& deviceSheet(int mmc)
{
    static const DeviceSheet s425 = sheet425();
    static const DeviceSheet s4251 = sheet4251();
    static const DeviceSheet s430 = sheet430();
    return mmc == 4251 ? s4251 : mmc == 430 ? s430 : s425;
}

// A default of 255 means no value and is shown as a blank cell.
QString unsetSetting(const AppState& state, dao::Recordset& defaults, int col)
{
    const QString shown = GetDefaultValue(state, defaults, col, 1, 0, false);
    return shown == QStringLiteral("255") ? QString() : shown;
}

// A null `record` means the port has none: the cells show defaults and carry the no-record marker.
// The marker lets an untouched row stay without a record, yet once one cell is changed the shown
// defaults are written along with it.
void fillDeviceRow(const AppState& state, const DeviceSheet& sheet, Grid& grid, int row,
                   storedvalue::ItemWords& words, dao::Recordset& defaults,
                   const QVariantList* record)
{
    auto columnOf = [&sheet](int col) -> const DeviceColumn* {
        for (const DeviceColumn& column : sheet.columns)
            if (column.col == col)
                return &column;
        return nullptr;
    };
    // A cell stands for its field (a code byte for both its halves), so a
    // value it cannot show survives a save of another cell.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const DeviceColumn* column = columnOf(col);
        if (!record || !column) {
            const QString shown = unsetSetting(state, defaults, col);
            if (column)
                grid.setShownValue(row, col, shown, storedvalue::noRecord());
            else if (!record)
                grid.setTextMatrix(row, col, shown);
            continue;
        }
        // Raw shows 255 as a number, where the other kinds take it as empty. An empty word or code
        // shows the default, an empty number stays blank; either way the stored value goes with
        // the cell, so showing a default does not count as a change.
        const QVariant stored = recordField(record, column->field);
        QString shown;
        if (column->kind == Setting::Raw)
            shown = stored.isNull() ? QString() : QString::number(stored.toInt());
        else if (!storedvalue::isEmptyByte(stored))
            shown = shownValue(*column, words, stored.toInt());
        else if (column->kind == Setting::Word || isCode(column->kind))
            shown = GetDefaultValue(state, defaults, col, 1, 0,
                                    false); // a code of no value shows the default
        grid.setShownValue(row, col, shown, stored);
    }
}

// The no-record marker counts as a stored value here, so a port without a record is also kept
// while its cells are untouched. Listed columns beyond the grid's width are ignored.
bool deviceRowKept(const DeviceSheet& sheet, const Grid& grid, int row)
{
    for (const DeviceColumn& column : sheet.columns)
        if (column.col < grid.Cols() && !grid.storedValue(row, column.col))
            return false;
    return true;
}

// Sorts the row's fields into `kept`, with their stored values, and `changed`, with values read
// from the cells. The first cell that cannot be read ends the row with a refusal naming its place.
Result<DeviceRowValues> deviceRowValues(SheetContext& context, const DeviceSheet& sheet,
                                        const portsheet::TableFields& fields,
                                        storedvalue::ItemWords& words, int row)
{
    const Grid& grid = context.form.grdForm;
    DeviceRowValues values;
    int low = 0; // the code byte's low bits
    bool lowKept = false;
    for (const DeviceColumn& column : sheet.columns) {
        if (column.col >= grid.Cols())
            continue;
        // A cell left as shown keeps its field; a code byte is kept whole
        // while both its halves are.
        const std::optional<QVariant> kept = grid.storedValue(row, column.col);
        // A cell with the no-record marker has nothing stored to keep, so its shown text is read
        // and written like a changed one.
        const bool keeps = kept && !storedvalue::isNoRecord(*kept);
        if (column.kind == Setting::Low)
            lowKept = keeps;
        // Low never finishes here: its bits must first be worked out for High, which comes later
        // in the list and puts the whole byte. If either half changed, High goes on to build the
        // byte anew.
        if (keeps && (column.kind != Setting::High || lowKept) && column.kind != Setting::Low) {
            fields.put(values.kept, column.field, *kept);
            continue;
        }
        const QString cell = grid.TextMatrix(row, column.col).trimmed();
        const saverefusal::Site site{sheet.mmc, grid, row, column.col};
        int value = EmptyByte;
        if (isCode(column.kind)) {
            // A half left as shown keeps its stored bits, a code without a
            // word too; one of an empty byte is written as its cell reads.
            const int shift = column.kind == Setting::Low ? 0 : kCodeBits;
            std::optional<int> bits =
                keeps ? storedvalue::keptBits(*kept, kLastCode << shift) : std::nullopt;
            if (!bits) {
                int code = 0;
                // The fixed word is compared exactly and before the run is searched, so it gives
                // code 6 even if the run holds the same word under another id.
                if (cell == sheet.fixedWord)
                    code = kFixedCode;
                else if (!cell.isEmpty() && cell != kUnknown) {
                    const std::optional<int> found = codeInRun(column, words, cell);
                    if (!found)
                        return saverefusal::refused(context.state, site,
                                                    saverefusal::Reason::NotAWord);
                    code = *found;
                }
                bits = code << shift;
            }
            if (column.kind == Setting::Low) {
                low = *bits;
                continue;
            }
            // With 0x62 stored and only the high half changed to code 3, low stays 2 and the byte
            // becomes 0x30 | 0x02 = 0x32.
            value = *bits | low;
        } else if (cell.isEmpty()) {
            value = EmptyByte;
        } else if (column.kind == Setting::Word) {
            const std::optional<int> found = codeInRun(column, words, cell);
            if (!found)
                return saverefusal::refused(context.state, site, saverefusal::Reason::NotAWord);
            value = *found;
        } else if (column.kind == Setting::FromOne) {
            // The cell counts from 1 and the field from 0, so the limit is one above the highest
            // byte that is a value.
            auto counted =
                portsheet::numberFromOne(context, sheet.mmc, row, column.col, kLastByte + 1);
            if (!counted)
                return counted.error();
            value = *counted;
        } else {
            // Raw cells show a stored 255 as a number, so 255 must be accepted back; for other
            // numbers it would mean no value.
            const int highest = column.kind == Setting::Raw ? EmptyByte : kLastByte;
            const std::optional<int> number = storedvalue::startingNumberIn(cell, 0, highest);
            if (!number)
                return saverefusal::refused(context.state, site, saverefusal::Reason::OutOfRange, 0,
                                            highest);
            value = *number;
        }
        fields.put(values.changed, column.field, value);
    }
    return values;
}

QString printedSetting(const DeviceColumn& column, storedvalue::ItemWords& words,
                       const QVariantList& record)
{
    const QVariant stored = recordField(&record, column.field);
    // Printed as the sheet shows it: 255 too.
    if (column.kind == Setting::Raw)
        return stored.isNull() ? QString() : QString::number(stored.toInt());
    if (!storedvalue::isEmptyByte(stored))
        return shownValue(column, words, stored.toInt());
    // `emptyCode` is a word id already, so no offset is added, unlike for a stored value.
    if (column.kind == Setting::Word || isCode(column.kind))
        return words.text(column.emptyCode);
    return column.emptyText;
}

// Only sets widths to 0. Hidden cells keep their text and stored values and still take part in a
// save. Columns are counted from the right, so the choices hold only while the grid has the
// sheet's full number of columns.
void hideDeviceColumns(const AppState& state, int mmc, Grid& grid)
{
    const int cols = grid.Cols();
    const int country = quint8(state.gCountryCode);
    const int kind = quint8(state.gSystemKind);
    const int version = qint16(state.gDbVersion);
    auto hideCol = [&grid, cols](int col) {
        if (col >= 0 && col < cols)
            grid.setColWidth(col, 0);
    };
    if (country == 1) {
        hideCol(cols - 1);
        if (mmc == 430) {
            hideCol(cols - 3);
            hideCol(cols - 2);
        }
    } else {
        if (mmc == 425) {
            hideCol(cols - 5);
            hideCol(cols - 4);
        } else if (mmc == 4251) {
            hideCol(cols - 3);
        } else {
            hideCol(cols - 6);
            hideCol(cols - 5);
        }
        // For example, country 13 at version 206 keeps the last column on kind 16 but loses it on
        // kind 20, while kind 31 keeps it for every country here but 0.
        const bool newer = version >= 206;
        const bool keepsLast =
            (kind <= 16 && newer && (country == 13 || country == 21 || country == 23)) ||
            (kind >= 31 && newer && country != 0);
        if (!keepsLast)
            hideCol(cols - 1);
    }
    // On these two kinds 425 loses its last three columns and 4251 everything from column 4 on.
    if (mmc != 430 && (kind == 17 || kind == 18))
        for (int col = mmc == 425 ? cols - 3 : 4; col < cols; ++col)
            hideCol(col);
}

Result<DeviceDisplay> startDeviceDisplay(SheetContext& context, int mmc)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    Grid& grid = context.form.grdForm;
    // Old rows go before anything is read, so a failed read leaves no stale rows on the sheet.
    grid.setRows(grid.FixedRows());
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    // Unlike the plan, a device table that cannot be read is no error: the display goes on with an
    // empty set of records.
    auto stored = PortRecords::read(context.state.gWorkDb, mmc);
    return DeviceDisplay{std::move(plan.value()),
                         stored ? std::move(stored.value()) : PortRecords()};
}

// With `pairs`, a row stands for its port and the next one, and both get the same changes. All
// rows are read before the single write at the end, so a refused cell leaves the table as it was.
Result<void> saveDeviceRows(SheetContext& context, int mmc, bool pairs)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto fields = portsheet::tableFields(work, mmc);
    if (!fields)
        return fields.error();
    storedvalue::ItemWords words(context.state, *context.items);
    const Grid& grid = context.form.grdForm;
    const DeviceSheet& sheet = deviceSheet(mmc);
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // A row left as shown keeps its records, or its lack of one.
        if (!port || deviceRowKept(sheet, grid, row))
            continue;
        auto values = deviceRowValues(context, sheet, *fields, words, row);
        if (!values)
            return values.error();
        // A port keeps the fields of the cells left as shown, so the
        // record of the pair's port the row does not show (it may hold
        // other values) changes in the changed cells alone.
        records.append({*port, values->changed, values->kept});
        if (pairs)
            records.append({*port + 1, values->changed, values->kept});
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), fields->name(0), records);
}

// Records come in port order, each with all its fields by position, which is how printedSetting
// looks them up. Here an unreadable table is an error, not an empty print.
Result<DevicePrint> readDevicePrint(dao::Database& work, int mmc)
{
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto table =
        work.openTable(QString::number(mmc), dao::Criteria(), {{QStringLiteral("port_no")}});
    if (!table)
        return table.error();
    DevicePrint read{std::move(plan.value()), {}};
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        QVariantList record;
        for (int field = 0; field < table->fieldCount(); ++field)
            record.append(table->value(field));
        read.records.append(record);
    }
    return read;
}

} // namespace mmc420
