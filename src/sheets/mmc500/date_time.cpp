// The date and time sheet 505: one record of year (less 2000), month, day,
// weekday (0 Sunday to 6 Saturday, shown as the MMC's item word), hour and
// minute. A file without a record shows the PC's clock, and a blank cell
// saves the clock's part.

#include <QDateTime>
#include <QMap>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

constexpr int kDateTimeSheet = 505;
constexpr int kDateTimeDataRow = 1;
constexpr int kYear = 0;
constexpr int kWeekday = 3;
constexpr int kDateTimeFields = 6;
constexpr int kDateTimeYearBase = 2000;
constexpr int kDateTimeLastValue = 254; // 255 is no value
constexpr int kSunday = 7;              // Qt counts Monday 1 to Sunday 7

const QString kSundayWord = QStringLiteral("SUN");

QDateTime clockOf(const SheetContext& context)
{
    return context.hooks.now ? context.hooks.now() : QDateTime::currentDateTime();
}

// The weekday as stored: 0 Sunday, 1 Monday to 6 Saturday.
int storedWeekday(const QDate& date)
{
    const int day = date.dayOfWeek();
    return day == kSunday ? 0 : day;
}

// The clock's part of field `field`, as stored.
int clockPart(const QDateTime& now, int field)
{
    switch (field) {
    case 0:
        return now.date().year() - kDateTimeYearBase;
    case 1:
        return now.date().month();
    case 2:
        return now.date().day();
    case 3:
        return storedWeekday(now.date());
    case 4:
        return now.time().hour();
    default:
        return now.time().minute();
    }
}

// What a file without a record shows of the clock, a text a column: the
// year in full, the weekday's word, the others of two digits.
QStringList clockParts(const AppState& state, dao::Recordset& items, const QDateTime& now)
{
    return {QString::number(now.date().year()),
            clocktexts::twoDigits(now.date().month()),
            clocktexts::twoDigits(now.date().day()),
            now.date().dayOfWeek() == kSunday
                ? kSundayWord
                : GetItemTextById(state, items, storedWeekday(now.date())),
            clocktexts::twoDigits(now.time().hour()),
            clocktexts::twoDigits(now.time().minute())};
}

int shownColumns(const Grid& grid)
{
    return std::min(grid.Cols(), kDateTimeFields);
}

} // namespace

Result<void> displayDateTime(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    dao::Recordset& items = storedvalue::itemsOf(context);
    // A table that cannot be read shows the clock.
    auto record = singlerecord::read(state.gWorkDb, kDateTimeSheet);
    if (grid.Rows() <= kDateTimeDataRow)
        return record ? Result<void>() : Result<void>(record.error());
    if (!record || !record->exists()) {
        const QStringList parts = clockParts(state, items, clockOf(context));
        for (int col = 0; col < shownColumns(grid); ++col)
            grid.setShownValue(kDateTimeDataRow, col, parts.at(col), storedvalue::noRecord());
    } else {
        for (int col = 0; col < shownColumns(grid); ++col) {
            const QVariant value = record->value(col);
            QString shown;
            if (storedvalue::isEmptyByte(value))
                shown = QString();
            else if (col == kYear)
                shown = QString::number(value.toInt() + kDateTimeYearBase);
            else if (col == kWeekday)
                shown = GetItemTextById(state, items, value.toInt());
            else
                shown = QString::number(value.toInt());
            grid.setShownValue(kDateTimeDataRow, col, shown, value);
        }
    }
    if (!record)
        return record.error();
    return {};
}

Result<void> saveDateTime(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, kDateTimeSheet);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    const QDateTime now = clockOf(context);
    ChangedFields fields(grid);
    for (int col = 0; col < shownColumns(grid); ++col) {
        auto read = fields.add(col, kDateTimeDataRow, col, [&]() -> Result<int> {
            const QString cell = grid.TextMatrix(kDateTimeDataRow, col).trimmed();
            const saverefusal::Site site{kDateTimeSheet, grid, kDateTimeDataRow, col};
            if (cell.isEmpty())
                return clockPart(now, col);
            if (col == kWeekday) {
                const auto id = storedvalue::itemIdOf(state, storedvalue::itemsOf(context), cell);
                if (!id || *id < 0 || *id > kDateTimeLastValue)
                    return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
                return *id;
            }
            const int base = col == kYear ? kDateTimeYearBase : 0;
            const auto typed = storedvalue::startingNumberIn(cell, base, base + kDateTimeLastValue);
            if (!typed)
                return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, base,
                                            base + kDateTimeLastValue);
            return *typed - base;
        });
        if (!read)
            return read;
    }
    if (!fields.anyEdited())
        return {};
    return singlerecord::write(state.gWorkDb, kDateTimeSheet, *record, fields.changed());
}

// "2005-11-29-TUE-09-05": the year in full, the weekday's word, the others
// of two digits; a field with no value is blanks of its width. A file
// without a record prints the PC's clock, as the sheet shows it. The
// frame's closing line ends finish the line.
Result<void> printDateTime(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    QStringList parts;
    if (!record.exists())
        parts = clockParts(state, context.items, context.now());
    for (int field = 0; record.exists() && field < kDateTimeFields; ++field) {
        const QVariant value = record.value(field);
        if (storedvalue::isEmptyByte(value))
            parts << QString(field == kYear ? 4 : field == kWeekday ? 3 : 2, u' ');
        else if (field == kYear)
            parts << QString::number(value.toInt() + kDateTimeYearBase);
        else if (field == kWeekday)
            parts << GetItemTextById(state, context.items, value.toInt());
        else
            parts << clocktexts::twoDigits(value.toInt());
    }
    const QString text = parts.join(u'-');
    if (context.writeText)
        context.writeText(text);
    else
        context.writeLine(text);
    return {};
}

// "2005-11-29  TUE  9:5", the cells as the sheet shows them.
Result<void> previewDateTime(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    if (grid.Rows() <= kDateTimeDataRow || grid.Cols() < kDateTimeFields)
        return {};
    auto cell = [&grid](int col) {
        return gridprint::cell(grid, kDateTimeDataRow, col);
    };
    context.doc.addParagraph(cell(0) + u'-' + cell(1) + u'-' + cell(2) + QStringLiteral("  ") +
                             cell(3) + QStringLiteral("  ") + cell(4) + u':' + cell(5));
    return {};
}

} // namespace mmc500
