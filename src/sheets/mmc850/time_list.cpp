// The time list 854: a record per layout row by position, no key; field 0
// the hour, field 1 the minute, 255 (or Null) in either for no time.

#include <limits>
#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;

constexpr int kTimeListSheet = 854;
const QString kTimeListTable = QStringLiteral("854");
constexpr int kHourCol = 1;
constexpr int kMinuteCol = 2;
constexpr int kTimeListFirstCaption = 3;
// 255 is the stored mark of no time, so the largest value a time keeps.
constexpr int kHighest = 254;
constexpr int kNoTime = 255;

QString timeText(int hour, int minute)
{
    return clocktexts::twoDigits(hour) + u':' + clocktexts::twoDigits(minute);
}

// The number a preview cell begins with; 0 when it begins with none.
int timeLeadingNumber(const QString& cell)
{
    return storedvalue::startingNumberIn(cell, 0, std::numeric_limits<int>::max()).value_or(0);
}

} // namespace

// One record per data row in order. No record empties every data cell; the
// rows past the last record keep what the layout put there.
Result<void> displayTimeList(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    auto table = context.state.gWorkDb.openTable(kTimeListTable);
    if (!table)
        return table.error();
    const int firstRow = grid.FixedRows();
    const int firstCol = grid.FixedCols();
    if (table->isEOF()) {
        for (int row = firstRow; row < grid.Rows(); ++row)
            for (int col = firstCol; col < grid.Cols(); ++col)
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
        return {};
    }
    int row = firstRow;
    for (; row < grid.Rows() && !table->isEOF(); ++row, table->moveNext()) {
        for (int col = firstCol; col < grid.Cols(); ++col) {
            const QVariant stored =
                col - 1 < table->fieldCount() ? table->value(col - 1) : QVariant();
            grid.setShownValue(row, col,
                               storedvalue::isEmptyByte(stored) ? QString()
                                                                : QString::number(stored.toInt()),
                               stored);
        }
    }
    for (; row < grid.Rows(); ++row)
        for (int col = firstCol; col < grid.Cols(); ++col)
            grid.setShownValue(row, col, grid.TextMatrix(row, col), storedvalue::noRecord());
    return {};
}

// A record per data row, in place; the records past the layout's last row
// stay as they are. A blank hour and minute store no time, an hour alone minute
// 0; a minute without its hour refuses the save. A cell left as shown keeps its
// stored value, and the rows after the last record left as shown get none.
Result<void> saveTimeList(SheetContext& context, int, int, int)
{
    dao::Database& work = context.state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    QList<dao::FieldValues> rows;
    qsizetype typedRows = 0;
    auto kept = [&grid](int row, int col) -> std::optional<QVariant> {
        const auto shownFrom = grid.storedValue(row, col);
        if (!shownFrom || storedvalue::isNoRecord(*shownFrom))
            return std::nullopt;
        return shownFrom;
    };
    auto keptWithoutRecord = [&grid](int row, int col) {
        const auto shownFrom = grid.storedValue(row, col);
        return shownFrom && storedvalue::isNoRecord(*shownFrom);
    };
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (!keptWithoutRecord(row, kHourCol) || !keptWithoutRecord(row, kMinuteCol))
            typedRows = rows.size() + 1;
        const auto keptHour = kept(row, kHourCol);
        const auto keptMinute = kept(row, kMinuteCol);
        if (keptHour && keptMinute) {
            rows.append(
                {{QStringLiteral("hour"), *keptHour}, {QStringLiteral("minute"), *keptMinute}});
            continue;
        }
        const QString hour = grid.TextMatrix(row, kHourCol);
        const QString minute = grid.TextMatrix(row, kMinuteCol);
        const bool noHour = storedvalue::isBlank(hour);
        const bool noMinute = storedvalue::isBlank(minute);
        // No time: a cell left as shown keeps what it stood for (a Null
        // and 255 both say no time), so emptying one cell writes that field
        // alone.
        if (noHour && noMinute) {
            rows.append({{QStringLiteral("hour"), keptHour.value_or(QVariant(kNoTime))},
                         {QStringLiteral("minute"), keptMinute.value_or(QVariant(kNoTime))}});
            continue;
        }
        // A typed number is checked before the blank of its row, so the
        // refusal names the cell that was typed.
        dao::FieldValues record;
        for (const auto& [col, field] : {std::pair{kHourCol, QStringLiteral("hour")},
                                         {kMinuteCol, QStringLiteral("minute")}}) {
            const QString cell = grid.TextMatrix(row, col);
            // An hour alone is that hour sharp, as typing an hour shows.
            if (col == kMinuteCol && !noHour && storedvalue::isBlank(cell)) {
                record.append({field, 0});
                continue;
            }
            if (const auto stored = kept(row, col)) {
                record.append({field, *stored});
                continue;
            }
            if (storedvalue::isBlank(cell))
                continue;
            const std::optional<int> number = storedvalue::startingNumberIn(cell, 0, kHighest);
            if (!number)
                return saverefusal::refused(context.state, {kTimeListSheet, grid, row, col},
                                            saverefusal::Reason::OutOfRange, 0, kHighest);
            record.append({field, *number});
        }
        // A minute without its hour would be stored as no time and lost.
        if (noHour)
            return saverefusal::refused(context.state, {kTimeListSheet, grid, row, kHourCol},
                                        saverefusal::Reason::Incomplete);
        rows.append(record);
    }
    rows.resize(typedRows);
    // By place: a row's record is the one at its place, and the records
    // past the rows stay as stored.
    return tablewrites::writeInPlace(work, kTimeListTable, rows);
}

// One line: for each record its caption, "(", the time (nothing for no
// time) filled to 5, ") ".
Result<void> printTimeList(PrintFileContext& context, int)
{
    dao::Recordset& table = context.table;
    QString line;
    int caption = kTimeListFirstCaption;
    for (table.moveFirst(); !table.isEOF(); table.moveNext(), ++caption) {
        const QVariant hour = table.value(0);
        const QVariant minute = table.fieldCount() > 1 ? table.value(1) : QVariant();
        const bool hasTime = !storedvalue::isEmptyByte(hour) && !storedvalue::isEmptyByte(minute);
        line += GetItemTextById(context.state, context.captions, caption) + u'(' +
                fillLeft(hasTime ? timeText(hour.toInt(), minute.toInt()) : QString(), 5) +
                QStringLiteral(") ");
    }
    context.writeLine(line);
    return {};
}

// A line per shown row: "( label ) " and the time when both cells hold one.
Result<void> previewTimeList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line =
            QStringLiteral("( ") + gridprint::cell(grid, row, 0).trimmed() + QStringLiteral(" ) ");
        const QString hour = grid.TextMatrix(row, kHourCol);
        const QString minute = grid.TextMatrix(row, kMinuteCol);
        if (!storedvalue::isBlank(hour) && !storedvalue::isBlank(minute))
            line += timeText(timeLeadingNumber(hour), timeLeadingNumber(minute));
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc850
