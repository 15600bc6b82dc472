// The event log 997: the system's restart log (item 0) and software
// exception log (item 1), one shown at a time by the group selector. Only
// the clear mark of an entry is shown and written back; on-line the sheet
// window then sends the shown log's marked entries. An entry without an
// `index` is no entry of its log: it gets no row and is not printed.

#include <optional>

#include <QHash>
#include <QList>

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
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kEventLogSheet = 997;
constexpr int kLogs = 2;
// Entry numbers are `index` + 1 of a byte.
constexpr int kEventLogHighestEntry = 256;

// Fields by position (0 the log, 1 the clear mark).
constexpr int kIndexField = 3;
constexpr int kSecondField = 4;
constexpr int kMinuteField = 5;
constexpr int kHourField = 6;
constexpr int kDayField = 7;
constexpr int kMonthField = 8;
constexpr int kYearField = 9;
constexpr int kEventField = 10;
constexpr int kValueField = 11;
constexpr int kFirstDataField = 12;
constexpr int kDataBytes = 128;
constexpr int kBytesPerGroup = 8;

// Columns of the sheet.
constexpr int kEventLogEntryCol = 0;
constexpr int kClearCol = 1;
constexpr int kDateCol = 2;
constexpr int kTimeCol = 3;
constexpr int kEventCol = 4;
constexpr int kEventLogValueCol = 5;
constexpr int kFirstDataCol = 6;

// Item words: the word that keeps an entry, the one that marks it for
// clearing, and the event words from code + 10.
constexpr int kKeepWord = 0;
constexpr int kClearWord = 1;
constexpr int kEventWordOffset = 10;
constexpr int kHighestTextId = 32767;

constexpr int kMissingValueText = 10000;
constexpr int kNoDataText = 2247;

const QString kNameKey = QStringLiteral("item");
const QString kIndexKey = QStringLiteral("index");
const QString kClearKey = QStringLiteral("clear");

// The entries of one log in `index` order, a Null index first.
Result<dao::Recordset> logEntries(dao::Database& work, int log)
{
    return work.openTable(QString::number(kEventLogSheet), dao::Criteria().eq(kNameKey, log),
                          {dao::OrderBy{kIndexKey}});
}

// "??" + `after` for an empty byte, else the number in two digits or more.
QString stampPart(const QVariant& stored, const QString& after)
{
    if (storedvalue::isEmptyByte(stored))
        return QStringLiteral("??") + after;
    return QStringLiteral("%1").arg(stored.toInt(), 2, 10, QLatin1Char('0')) + after;
}

// "2005-03-07"; every empty part in question marks ("????-??-??").
QString dateText(const dao::Recordset& entry)
{
    const QVariant year = entry.value(kYearField);
    const QString yearPart = storedvalue::isEmptyByte(year)
                                 ? QString(4, u'?') + u'-'
                                 : QString::number(2000 + year.toInt()) + u'-';
    return yearPart + stampPart(entry.value(kMonthField), QStringLiteral("-")) +
           stampPart(entry.value(kDayField), QString());
}

// "09:05:03"; every empty part in question marks.
QString timeText(const dao::Recordset& entry)
{
    return stampPart(entry.value(kHourField), QStringLiteral(":")) +
           stampPart(entry.value(kMinuteField), QStringLiteral(":")) +
           stampPart(entry.value(kSecondField), QString());
}

// One data byte as its two four-bit values, each "0" + an upper-case hex
// digit and followed by `gap`: "030A" on the sheet, "03 0A " in the file.
// A Null byte reads as two zeros.
QString byteText(const QVariant& stored, const QString& gap)
{
    const int value = stored.isNull() ? 0 : stored.toInt();
    auto digit = [](int nibble) {
        return QString::number(nibble & 0xF, 16).toUpper();
    };
    return u'0' + digit(value >> 4) + gap + u'0' + digit(value) + gap;
}

// Data bytes `group` * 8 to `group` * 8 + 7.
QString dataText(const dao::Recordset& entry, int group, const QString& gap)
{
    QString text;
    const int first = kFirstDataField + group * kBytesPerGroup;
    for (int field = first; field < first + kBytesPerGroup && field < entry.fieldCount(); ++field)
        text += byteText(entry.value(field), gap);
    return text;
}

// The event word of an entry: none for an empty code, or for a code whose
// word id would pass the largest text id (or fall below the event words).
std::optional<int> eventWordId(const QVariant& stored)
{
    if (storedvalue::isEmptyWord(stored))
        return std::nullopt;
    const int code = stored.toInt();
    if (code < 0 || code > kHighestTextId - kEventWordOffset)
        return std::nullopt;
    return code + kEventWordOffset;
}

QString eventWord(const AppState& state, dao::Recordset& items, const QVariant& stored)
{
    const std::optional<int> id = eventWordId(stored);
    return id ? GetItemTextById(state, items, *id) : QString();
}

// What the save writes: the clear mark of an entry, by its index.
using Marks = QHash<int, int>;

// The mark a row's clear word stands for: a blank cell keeps nothing
// marked; any word but the two of the column refuses the save.
Result<int> markOfRow(SheetContext& context, int row)
{
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(row, kClearCol);
    if (storedvalue::isBlank(cell))
        return kKeepWord;
    const std::optional<int> id = storedvalue::itemIdIn(
        context.state, storedvalue::itemsOf(context), cell, kKeepWord, kClearWord);
    if (!id)
        return saverefusal::refused(context.state, {kEventLogSheet, grid, row, kClearCol},
                                    saverefusal::Reason::NotAWord);
    return *id;
}

} // namespace

// A row per entry of the shown log in `index` order; no entry leaves the
// header rows alone.
Result<void> displayEventLog(SheetContext& context, int, int, int group)
{
    Grid& grid = context.form.grdForm;
    auto entries = logEntries(context.state.gWorkDb, group);
    if (!entries)
        return entries.error();
    int count = 0;
    for (entries->moveFirst(); !entries->isEOF(); entries->moveNext())
        if (!entries->value(kIndexField).isNull())
            ++count;
    const int first = grid.FixedRows();
    grid.setRows(first + count);
    if (count == 0)
        return {};
    storedvalue::ItemWords words(context.state, storedvalue::itemsOf(context));
    const QString keepWord = words.text(kKeepWord);
    const QString clearWord = words.text(kClearWord);
    const QString missingValue = GetLangText(context.state, kMissingValueText);
    int row = first;
    for (entries->moveFirst(); !entries->isEOF(); entries->moveNext()) {
        const dao::Recordset& entry = *entries;
        const QVariant index = entry.value(kIndexField);
        if (index.isNull())
            continue;
        // The entry cell keeps the index it shows: the save finds the entry
        // by it, one past what a byte holds included.
        grid.setShownValue(row, kEventLogEntryCol, QString::number(index.toInt() + 1), index);
        // The mark shows as stored, so that an entry marked before (sent on
        // every save on-line while marked) can be seen and kept back; one
        // left as shown keeps its mark.
        const QVariant mark = entry.value(kClearKey);
        const bool marked = !mark.isNull() && mark.toInt() == kClearWord;
        grid.setShownValue(row, kClearCol, marked ? clearWord : keepWord, mark);
        grid.setTextMatrix(row, kDateCol, dateText(entry));
        grid.setTextMatrix(row, kTimeCol, timeText(entry));
        const std::optional<int> eventId = eventWordId(entry.value(kEventField));
        grid.setTextMatrix(row, kEventCol, eventId ? words.text(*eventId) : QString());
        const QVariant value = entry.value(kValueField);
        grid.setTextMatrix(row, kEventLogValueCol,
                           storedvalue::isEmptyByte(value) ? missingValue
                                                           : QString::number(value.toInt()));
        for (int col = kFirstDataCol; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, dataText(entry, col - kFirstDataCol, QString()));
        ++row;
    }
    return {};
}

// The clear words of the rows changed into `clear` of the shown log's
// entries, the row's entry found by the index its column 0 shows: the keep
// word over a mark takes it back. Every mark is read before one is written,
// so a refused word leaves the table as it was.
Result<void> saveEventLog(SheetContext& context, int, int, int group)
{
    const Grid& grid = context.form.grdForm;
    Marks marks;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.storedValue(row, kClearCol))
            continue;
        std::optional<int> index;
        if (const std::optional<QVariant> shown = grid.storedValue(row, kEventLogEntryCol);
            shown && !shown->isNull())
            index = shown->toInt();
        else if (const std::optional<int> entry = storedvalue::numberIn(
                     grid.TextMatrix(row, kEventLogEntryCol), 1, kEventLogHighestEntry))
            index = *entry - 1;
        const Result<int> mark = markOfRow(context, row);
        if (!mark)
            return mark.error();
        if (index && !marks.contains(*index))
            marks.insert(*index, *mark);
    }
    dao::Database& work = context.state.gWorkDb;
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        auto updated = work.updateRows(QString::number(kEventLogSheet), {{kClearKey, it.value()}},
                                       dao::Criteria().eq(kNameKey, group).eq(kIndexKey, it.key()));
        if (!updated)
            return updated.error();
    }
    return {};
}

// Both logs, each under its heading: a log without entries is its heading
// and the no-data text on one line; otherwise 18 lines per entry.
Result<void> printEventLog(PrintFileContext& context, int)
{
    static const QString headings[kLogs] = {QStringLiteral("( Restart ) "),
                                            QStringLiteral("( S/W Exception ) ")};
    auto caption = [&context](int id) {
        return GetItemTextById(context.state, context.captions, id);
    };
    const QString dateCaption = caption(4);
    const QString timeCaption = caption(6);
    const QString eventCaption = caption(8);
    const QString valueCaption = caption(10);
    const QString dataCaption = caption(12);
    const QString dataIndent(26, u' ');
    const QString sixBlanks(6, u' ');
    for (int log = 0; log < kLogs; ++log) {
        auto entries = logEntries(context.state.gWorkDb, log);
        if (!entries)
            return entries.error();
        if (entries->isEOF()) {
            context.writeLine(headings[log] + GetLangText(context.state, kNoDataText));
            continue;
        }
        context.writeLine(headings[log]);
        for (entries->moveFirst(); !entries->isEOF(); entries->moveNext()) {
            const dao::Recordset& entry = *entries;
            const QVariant index = entry.value(kIndexField);
            if (storedvalue::isEmptyByte(index))
                continue;
            const QVariant value = entry.value(kValueField);
            // A date or time wider than its field keeps a blank before the
            // next label.
            context.writeLine(
                fillLeft(u'(' + fillRight(QString::number(index.toInt() + 1), 3) +
                             QStringLiteral(") ") + dateCaption,
                         12) +
                QStringLiteral(": ") + fillLeft(dateText(entry) + u' ', 15) + timeCaption +
                QStringLiteral(": ") + fillLeft(timeText(entry) + u' ', 15) + valueCaption +
                QStringLiteral(": ") +
                (storedvalue::isEmptyWord(value) ? QString() : QString::number(value.toInt() + 1)));
            context.writeLine(sixBlanks + fillLeft(eventCaption, 6) + QStringLiteral(": ") +
                              eventWord(context.state, context.items, entry.value(kEventField)));
            const int groups = kDataBytes / kBytesPerGroup;
            for (int group = 0; group < groups; ++group)
                context.writeLine(
                    (group == 0 ? sixBlanks + dataCaption + QStringLiteral(": ") : dataIndent) +
                    dataText(entry, group, QStringLiteral(" ")));
        }
    }
    return {};
}

// The shown log: the group line, then per shown row its stamp, event and
// value, and the data columns two to a line.
Result<void> previewEventLog(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    auto header = [&grid](int col) {
        return gridprint::header(grid, col);
    };
    for (const int row : gridprint::shownRows(grid)) {
        auto cell = [&grid, row](int col) {
            return gridprint::cell(grid, row, col);
        };
        context.doc.addParagraph(
            gridprint::key(cell(kEventLogEntryCol), 3) + header(kDateCol) + QStringLiteral(": ") +
            cell(kDateCol) + QStringLiteral("  ") + cell(kTimeCol) + QStringLiteral("     ") +
            header(kEventCol) + QStringLiteral(": ") + fillLeft(cell(kEventCol), 30) +
            header(kEventLogValueCol) + QStringLiteral(": ") + cell(kEventLogValueCol));
        for (int col = kFirstDataCol; col < grid.Cols(); col += 2) {
            const QString prefix =
                col == kFirstDataCol
                    ? QStringLiteral("    ") + header(kFirstDataCol) + QStringLiteral(": ")
                    : QString(24, u' ');
            const QString second = col + 1 < grid.Cols() ? cell(col + 1) : QString();
            context.doc.addParagraph(prefix + cell(col) + u' ' + second);
        }
    }
    return {};
}

} // namespace mmc850
