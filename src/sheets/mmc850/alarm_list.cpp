// The alarm list 852: a record per entry, the 0-based entry number, two
// codes that are item ids of the sheet (no offset) and two texts. The sheet
// shows the table order; the print to file follows alarm_ring (field 1).

#include <optional>

#include "platform/dao/database.h"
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
#include "sheets/common/table_writes.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kAlarmListSheet = 852;
const QString kAlarmListTable = QStringLiteral("852");
constexpr int kAlarmListEntryCol = 0;
constexpr int kFirstCodeCol = 1;
constexpr int kLastCodeCol = 2;
constexpr int kLastCol = 4;
constexpr int kLeftTextCol = 4;
// Entry numbers are shown from 1, so the cells run to 256 (a stored 255,
// no entry, shows as 256 and is kept).
constexpr int kAlarmListHighestEntry = 256;

// The word of a code: a code of no value shows word 0.
QString codeWord(storedvalue::ItemWords& words, const QVariant& stored)
{
    return words.text(storedvalue::isEmptyByte(stored) ? 0 : stored.toInt());
}

// A stored text as the sheet shows it: blanks kept, nothing for one that
// is blank.
QString shownText(const QVariant& stored)
{
    return storedvalue::isBlank(stored.toString()) ? QString() : stored.toString();
}

// "(  5) ": the entry right-aligned in three.
QString alarmEntryTag(const QString& entry)
{
    return u'(' + fillRight(entry, 3) + QStringLiteral(") ");
}

QString labelled(const QString& caption, const QString& value)
{
    return fillLeft(caption, 12) + QStringLiteral(": ") + value;
}

} // namespace

// A row per record in table order; no record leaves the layout.
Result<void> displayAlarmList(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(kAlarmListSheet);
    Grid& grid = context.form.grdForm;
    auto table = context.state.gWorkDb.openTable(kAlarmListTable);
    if (!table)
        return table.error();
    if (table->isEOF()) {
        // The rows the layout gave stand for no record: left as shown, they
        // add none.
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            for (int col = kAlarmListEntryCol; col <= kLastCol; ++col)
                grid.setShownValue(row, col, grid.TextMatrix(row, col), storedvalue::noRecord());
        return {};
    }
    const int first = grid.FixedRows();
    grid.setRows(first + table->recordCount());
    const int fillStyle = grid.FillStyle();
    grid.Select(first, kLeftTextCol, grid.Rows() - 1, kLeftTextCol);
    grid.setFillStyle(1);
    grid.setCellAlignment(GridAlign::LeftCenter);
    grid.setFillStyle(fillStyle);
    grid.Select(0, 0);
    storedvalue::ItemWords words(context.state, *context.items);
    int row = first;
    for (table->moveFirst(); !table->isEOF(); table->moveNext(), ++row) {
        const QVariant entry = table->value(0);
        grid.setShownValue(row, kAlarmListEntryCol,
                           entry.isNull() ? QString() : QString::number(entry.toInt() + 1), entry);
        for (int col = kFirstCodeCol; col <= kLastCodeCol; ++col)
            grid.setShownValue(row, col, codeWord(words, table->value(col)), table->value(col));
        for (int col = kLastCodeCol + 1; col <= kLastCol; ++col)
            grid.setShownValue(row, col, shownText(table->value(col)), table->value(col));
    }
    return {};
}

// The rows written over the records they show, in place. An entry number that no byte holds, a
// word that is no item word and a text longer than its field refuse; a
// blank entry cell stores no entry and a blank word no code (the row the
// layout gives over an empty table has both).
Result<void> saveAlarmList(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(kAlarmListSheet);
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(kAlarmListTable);
    if (!fields)
        return fields.error();
    const Grid& grid = context.form.grdForm;
    QList<dao::FieldValues> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A row that stands for no record, left as shown, adds none.
        const std::optional<QVariant> entry = grid.storedValue(row, kAlarmListEntryCol);
        if (entry && storedvalue::isNoRecord(*entry) &&
            keptcells::allKept(grid, row, row + 1, kAlarmListEntryCol, kLastCol + 1))
            continue;
        // A cell left as shown keeps its stored value.
        storedvalue::RowValues record(grid, row);
        Result<void> read = record.add(
            fields->at(kAlarmListEntryCol).name, kAlarmListEntryCol, [&]() -> Result<QVariant> {
                // A blank entry cell (a row the layout gave) holds no entry.
                const QString cell = grid.TextMatrix(row, kAlarmListEntryCol);
                if (storedvalue::isBlank(cell))
                    return QVariant();
                const std::optional<int> entry =
                    storedvalue::startingNumberIn(cell, 1, kAlarmListHighestEntry);
                if (!entry)
                    return saverefusal::refused(
                        context.state, {kAlarmListSheet, grid, row, kAlarmListEntryCol},
                        saverefusal::Reason::OutOfRange, 1, kAlarmListHighestEntry);
                return QVariant(*entry - 1);
            });
        for (int col = kFirstCodeCol; read && col <= kLastCodeCol; ++col)
            read = record.add(fields->at(col).name, col, [&]() -> Result<int> {
                if (storedvalue::isBlank(grid.TextMatrix(row, col)))
                    return EmptyByte;
                const std::optional<int> id =
                    storedvalue::itemIdOf(context.state, *context.items, grid.TextMatrix(row, col));
                if (!id)
                    return saverefusal::refused(context.state, {kAlarmListSheet, grid, row, col},
                                                saverefusal::Reason::NotAWord);
                return *id;
            });
        for (int col = kLastCodeCol + 1; read && col <= kLastCol; ++col)
            read = record.add(fields->at(col).name, col, [&]() -> Result<QString> {
                const QString text = grid.TextMatrix(row, col).trimmed();
                const dao::FieldDef& field = fields->at(col);
                if (field.size > 0 && !storedvalue::fitsBytes(context.state, text, field.size))
                    return saverefusal::refused(context.state, {kAlarmListSheet, grid, row, col},
                                                saverefusal::Reason::TooLong);
                return text;
            });
        if (!read)
            return read;
        rows.append(record.fields());
    }
    // A row per record in table order: each row writes what changed over
    // its own record, and a record the grid does not reach stays.
    return tablewrites::writeInPlace(work, kAlarmListTable, rows);
}

// Two lines per entry in alarm_ring order: the entry with the texts, then
// the codes below. A record without an entry is left out.
Result<void> printAlarmList(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto table =
        state.gWorkDb.openTable(kAlarmListTable, {}, {dao::OrderBy{QStringLiteral("alarm_ring")}});
    if (!table)
        return table.error();
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant entry = table->value(0);
        if (storedvalue::isEmptyByte(entry))
            continue;
        context.writeLine(
            alarmEntryTag(QString::number(entry.toInt() + 1)) +
            fillLeft(labelled(caption(3), storedvalue::trimmedText(table->value(3))), 27) +
            labelled(caption(4), storedvalue::trimmedText(table->value(4))));
        context.writeLine(QString(6, u' ') +
                          fillLeft(labelled(caption(1), codeWord(words, table->value(1))), 27) +
                          labelled(caption(2), codeWord(words, table->value(2))));
    }
    return {};
}

// One item counter over every row and column: an odd item is filled to
// 15, an even one ends its line and starts one of six blanks.
Result<void> previewAlarmList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString sixBlanks(6, u' ');
    int item = 1;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = alarmEntryTag(gridprint::cell(grid, row, kAlarmListEntryCol));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col, ++item) {
            const QString cell = gridprint::cell(grid, row, col);
            line += fillLeft(gridprint::header(grid, col), 12) + QStringLiteral(": ") +
                    (item % 2 == 1 ? fillLeft(cell, 15) : cell);
            if (item % 2 == 0) {
                context.doc.addParagraph(line);
                line = sixBlanks;
            }
        }
        if (line.size() > sixBlanks.size())
            context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc850
