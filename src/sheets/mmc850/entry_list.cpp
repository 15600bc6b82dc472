// The system entry list 851 the system reports: a record per entry, the
// 0-based entry number first, then its values as stored. A record without
// an entry number (Null or 255) holds no entry. Shown only.

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kEntryListEntryCol = 0;
constexpr int kShortLabel = 4;
constexpr int kLongLabel = 10;
constexpr int kValueWidth = 14;
const QString kSixBlanks(6, u' ');

Result<dao::Recordset> entries(dao::Database& work)
{
    return work.openTable(QStringLiteral("851"), {}, {dao::OrderBy{QStringLiteral("entry_no")}});
}

// A field's value as stored; nothing for Null, blanks or a field the
// record lacks.
QString entryStoredText(const dao::Recordset& record, int field)
{
    if (field >= record.fieldCount())
        return QString();
    const QVariant stored = record.value(field);
    return storedvalue::isBlank(stored.toString()) ? QString() : stored.toString();
}

// "(  7) ": the 1-based entry number right-aligned in three.
QString entryTag(const QString& entry)
{
    return u'(' + fillRight(entry, 3) + QStringLiteral(") ");
}

} // namespace

// A row per record in entry order; the row of a record without an entry is
// hidden. No record leaves the layout as it is.
Result<void> displayEntryList(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    auto table = entries(context.state.gWorkDb);
    if (!table)
        return table.error();
    if (table->isEOF())
        return {};
    const int first = grid.FixedRows();
    grid.setRows(first + table->recordCount());
    int row = first;
    for (table->moveFirst(); !table->isEOF(); table->moveNext(), ++row) {
        const QVariant entry = table->value(0);
        if (storedvalue::isEmptyByte(entry)) {
            grid.setRowHeightMin(0);
            grid.setRowHeight(row, 0);
            for (int col = 0; col < grid.Cols(); ++col)
                grid.setTextMatrix(row, col, QString());
            continue;
        }
        grid.setTextMatrix(row, kEntryListEntryCol, QString::number(entry.toInt() + 1));
        for (int col = kEntryListEntryCol + 1; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, entryStoredText(*table, col));
    }
    return {};
}

// Two lines per entry: the entry with values 1, 4 and 5, then values 2 and
// 3 below.
Result<void> printEntryList(PrintFileContext& context, int)
{
    auto table = entries(context.state.gWorkDb);
    if (!table)
        return table.error();
    auto caption = [&context](int id) {
        return GetItemTextById(context.state, context.captions, id);
    };
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant entry = table->value(0);
        if (storedvalue::isEmptyByte(entry))
            continue;
        auto value = [&table](int field) {
            return entryStoredText(*table, field).trimmed();
        };
        context.writeLine(
            entryTag(QString::number(entry.toInt() + 1)) +
            fillLeft(fillLeft(caption(1), kShortLabel) + QStringLiteral(": ") + value(1), 19) +
            fillLeft(fillLeft(caption(4), kLongLabel) + QStringLiteral(": ") + value(4), 28) +
            caption(5) + QStringLiteral(": ") + value(5));
        context.writeLine(kSixBlanks + fillLeft(caption(2) + QStringLiteral(": ") + value(2), 19) +
                          fillLeft(caption(3), kLongLabel) + QStringLiteral(": ") + value(3));
    }
    return {};
}

// Two lines per shown row: the entry with columns 1 and 4, then every other
// column under its header.
Result<void> previewEntryList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(
            entryTag(gridprint::cell(grid, row, kEntryListEntryCol)) +
            fillLeft(gridprint::header(grid, 1), kShortLabel) + QStringLiteral(": ") +
            fillLeft(gridprint::cell(grid, row, 1), kValueWidth) + gridprint::header(grid, 4) +
            QStringLiteral(": ") + gridprint::cell(grid, row, 4));
        QString line = kSixBlanks;
        for (int col = 2; col < grid.Cols(); ++col) {
            if (col == 4)
                continue;
            const QString header = gridprint::header(grid, col);
            line += (col < 4 ? fillLeft(header, kShortLabel) : header) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), kValueWidth);
        }
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc850
