// The programmed messages 115 and 1151: a station's message number, its
// text from the tenant's message list (715), and five time or date entries,
// each a group of three columns (mark, first part, second part). 1151 keeps
// the texts of a station's own messages in its own record on kinds 30 to 37.

#include <QHash>
#include <QPair>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/spanned_cells.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc110/mmc110_cases.h"
#include "sheets/mmc110/port_sheet.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc110 {

namespace {

using printlines::fillLeft;
using stationlines::stationTag;

constexpr int kMessageField = 1;
constexpr int kFirstEntryField = 2;
constexpr int kEntryCount = 5;
constexpr int kEntryLength = 6;
constexpr int kLastMessage = 254; // the byte's 255 reads back as no message
constexpr int kFirstOwnTextField = 8;

constexpr int kMessageCol = 2;
constexpr int kTextCol = 3;
constexpr int kFirstEntryCol = 4;
constexpr int kEntryWidth = 3;

const QString kCancelled = QStringLiteral("Cancel PGM MSG");
const QString kDateMark = QStringLiteral("/");
const QString kTimeSeparator = QStringLiteral(":");
const QString kEntriesLabel = QStringLiteral("Time/Date: ");

constexpr int kMessageListMmc = 715;
const QString kMessageList = QStringLiteral("715");
constexpr int kListTextField = 2;

constexpr int kNoValueText = 10000;
constexpr int kMessageLabel = 8676;
constexpr int kTextLabel = 8317;

constexpr int kMessagesIndent = 7;
constexpr int kPreviewNumberWidth = 7;
constexpr int kPreviewValueWidth = 12;
constexpr int kPreviewEntriesPerLine = 3;

int markColOf(int entry)
{
    return kFirstEntryCol + kEntryWidth * entry;
}

bool blankValue(const QVariant& value)
{
    return value.isNull() || storedvalue::isBlank(value.toString());
}

// A cell of the layout; a layout ending before it takes no writes.

// --- the station's own messages of 1151 -------------------------------------

// The field of 1151 that holds the own text of message n on this kind; none
// for a message of the tenant's list. Any number from the first own one on
// is taken by its offset, whether the table has that field or not.
std::optional<int> ownTextField(int mmc, int kind, int number)
{
    if (mmc != 1151)
        return std::nullopt;
    if (inKinds(kind, 30, 33) && number >= 16)
        return number - 8;
    if (inKinds(kind, 34, 37) && number >= 26)
        return number - 18;
    return std::nullopt;
}

// The highest message number a station can keep: on the kinds with own
// texts a number needs its own field in the table, or its text is lost.
int lastMessage(int mmc, int kind, qsizetype fieldCount)
{
    const std::optional<int> own = ownTextField(mmc, kind, kLastMessage);
    if (!own || *own < fieldCount)
        return kLastMessage;
    const int offset = kLastMessage - *own;
    return offset + std::max(int(fieldCount), kFirstOwnTextField) - 1;
}

// --- the tenant's message list ------------------------------------------------

// The texts of table 715 by tenant and msg_no, the first record of each.
class MessageList
{
public:
    static Result<MessageList> read(dao::Database& work)
    {
        auto rows = work.openTable(kMessageList);
        if (!rows)
            return rows.error();
        MessageList list;
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            const QVariant tenant = rows->value(0);
            const QVariant number = rows->value(1);
            if (tenant.isNull() || number.isNull())
                continue;
            const QPair<int, int> key{tenant.toInt(), number.toInt()};
            if (!list.m_texts.contains(key))
                list.m_texts.insert(key, rows->value(kListTextField));
        }
        return list;
    }

    /// Whether the tenant's list holds message n (kept under n - 1), and
    /// its text as stored.
    std::optional<QVariant> text(int tenant, int number) const
    {
        const auto found = m_texts.constFind({tenant, number - 1});
        if (found == m_texts.cend())
            return std::nullopt;
        return *found;
    }

private:
    QHash<QPair<int, int>, QVariant> m_texts;
};

// The preset text of message n where the tenant's list has none: the first
// default row of 715 under n that applies to this system.
QString presetText(const AppState& state, dao::Recordset& presets, int number)
{
    const dao::Criteria criteria = dao::Criteria().eq(QStringLiteral("mmc_field_index"), number);
    for (bool found = presets.findFirst(criteria); found; found = presets.findNext(criteria))
        if (rowApplies(state, presets))
            return presets.value(QStringLiteral("default_text")).toString();
    return QString();
}

// --- time and date entries ------------------------------------------------------

struct EntryCells
{
    QString mark;
    QString first;
    QString second;
};

// A stored entry in its three cells: "Jan/04" a date, "09:30A" a time,
// "9:30A" the short time written by older files.
EntryCells entryCells(const QVariant& stored)
{
    if (blankValue(stored))
        return {};
    const QString f = stored.toString();
    if (!f.at(0).isDigit())
        return {f.mid(3, 1), f.left(3), f.mid(4, 2)};
    const int clockLength = f.size() == kEntryLength ? 5 : 4;
    const clocktexts::HourMinute time =
        clocktexts::splitHourMinute(f.left(clockLength), kTimeSeparator);
    return {f.mid(clockLength, 1), time.hour, time.minute};
}

// The hour of a time and the day of a date, as the cells' own checks take them.
constexpr int kFirstHour = 1;
constexpr int kLastHour = 12;
constexpr int kFirstDay = 1;
constexpr int kLastDay = 31;
constexpr int kDateWordLength = 3;

// One cell of an entry: the part it stands for, and whether it was typed.
struct EntryPart
{
    int col;
    QString text;
    bool typed;
    int width; // the characters its place in the stored text holds
};

// A cell left as shown stands for the part of the stored entry it showed,
// untrimmed, so that an entry the cells cannot say is written back whole
// around what was typed; a typed cell for its trimmed text.
EntryPart entryPart(const Grid& grid, int row, int col, QString EntryCells::*part, int width)
{
    const std::optional<QVariant> stored = grid.storedValue(row, col);
    if (stored && !storedvalue::isNoRecord(*stored))
        return {col, entryCells(*stored).*part, false, width};
    return {col, gridprint::cell(grid, row, col), true, width};
}

// The stored text of an entry's cells; Null for an entry left incomplete or
// marked as none. A typed hour or day outside its range, or a text longer
// than the entry holds, refuses the cell at fault: a typed one before one
// left as shown.
Result<QVariant> entryText(SheetContext& context, int mmc, int row, int markCol,
                           const QString& noneMark)
{
    const Grid& grid = context.form.grdForm;
    const EntryPart mark = entryPart(grid, row, markCol, &EntryCells::mark, 1);
    const QString markWord = mark.text.trimmed();
    const bool date = markWord == kDateMark;
    const EntryPart first =
        entryPart(grid, row, markCol + 1, &EntryCells::first, date ? kDateWordLength : 2);
    const EntryPart second = entryPart(grid, row, markCol + 2, &EntryCells::second, 2);
    if (markWord.isEmpty() || markWord == noneMark || storedvalue::isBlank(first.text) ||
        storedvalue::isBlank(second.text))
        return QVariant();

    const auto outOfRange = [&](const EntryPart& cell, int low, int high) {
        return cell.typed && !storedvalue::startingNumberIn(cell.text, low, high);
    };
    if (!date && outOfRange(first, kFirstHour, kLastHour))
        return refusedCell(context, mmc, row, first.col, saverefusal::Reason::OutOfRange,
                           kFirstHour, kLastHour);
    if (date && outOfRange(second, kFirstDay, kLastDay))
        return refusedCell(context, mmc, row, second.col, saverefusal::Reason::OutOfRange,
                           kFirstDay, kLastDay);

    const QString text =
        date ? first.text + kDateMark + clocktexts::twoCharacters(second.text)
             : *clocktexts::joinHourMinute(first.text, second.text, kTimeSeparator) + mark.text;
    // Cut to six characters it would read back as another entry.
    if (text.size() <= kEntryLength)
        return QVariant(text);
    const EntryPart* atFault = nullptr;
    for (const bool typed : {true, false})
        for (const EntryPart* cell : {&mark, &first, &second})
            if (!atFault && cell->typed == typed && cell->text.size() > cell->width)
                atFault = cell;
    // Within their places the parts make six characters at most.
    return refusedCell(context, mmc, row, atFault ? atFault->col : mark.col,
                       saverefusal::Reason::TooLong);
}

// 115 shows only the entries the system kind keeps; 1151 all of them.
void emptyByKind(Grid& grid, int kind)
{
    int first = grid.Cols();
    if (inKinds(kind, 17, 29))
        first = kFirstEntryCol;
    else if (inKinds(kind, 1, 4) || inKinds(kind, 9, 16) || inKinds(kind, 30, 33))
        first = markColOf(1);
    // Shown empty, the entries the kind does not keep stay as stored.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (int col = first; col < grid.Cols(); ++col)
            grid.setShownValue(row, col, QString(),
                               grid.storedValue(row, col).value_or(storedvalue::noRecord()));
}

} // namespace

Result<void> displayMessages(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A list that cannot be read leaves the texts to the presets.
    auto list = MessageList::read(state.gWorkDb);
    const MessageList none;
    const MessageList& messages = list ? *list : none;
    dao::Recordset presets = context.info.defaultRows(state, kMessageListMmc);

    auto filled = fillStationRows(context, mmc, tenant, [&](int row, const QVariantList* record) {
        if (!record) {
            for (int col = kMessageCol; col < grid.Cols(); ++col)
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
            return;
        }
        const QVariant stored = recordField(record, kMessageField);
        QString number;
        QString text;
        std::optional<int> textField;
        if (!storedvalue::isEmptyByte(stored)) {
            const int n = stored.toInt();
            number = QString::number(n);
            if (n == 0) {
                text = kCancelled;
            } else if (const auto field = ownTextField(mmc, state.gSystemKind, n)) {
                textField = field;
                const QVariant own = recordField(record, *field);
                text = blankValue(own) ? QString() : own.toString().trimmed();
            } else if (const auto listed = messages.text(tenant, n)) {
                text = blankValue(*listed) ? QString() : listed->toString();
            } else {
                text = presetText(state, presets, n);
            }
        }
        grid.setShownValue(row, kMessageCol, number, stored);
        // A text of the tenant's list is not the station's to keep.
        if (textField)
            grid.setShownValue(row, kTextCol, text, recordField(record, *textField));
        else
            grid.setTextMatrix(row, kTextCol, text);
        for (int entry = 0; entry < kEntryCount; ++entry) {
            const QVariant entryValue = recordField(record, kFirstEntryField + entry);
            const EntryCells cells = entryCells(entryValue);
            const int col = markColOf(entry);
            grid.setShownValue(row, col, cells.mark, entryValue);
            grid.setShownValue(row, col + 1, cells.first, entryValue);
            grid.setShownValue(row, col + 2, cells.second, entryValue);
        }
    });
    if (mmc == 115)
        emptyByKind(grid, state.gSystemKind);
    if (!filled)
        return filled;
    if (!list)
        return list.error();
    return {};
}

Result<void> saveMessages(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    const auto fields = state.gWorkDb.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    const QString noneMark = GetLangText(state, kNoValueText).trimmed();
    const Grid& grid = context.form.grdForm;
    const int last = lastMessage(mmc, state.gSystemKind, fields->size());

    return saveStationRows(
        context, mmc,
        [&](int row, const FieldName& field, storedvalue::RowValues& values) -> Result<void> {
            const QString number = gridprint::cell(grid, row, kMessageCol);
            const qint64 n = number.isEmpty() ? 0 : leadingNumber(number);
            auto added =
                addField(values, field, kMessageField, kMessageCol, [&]() -> Result<qint64> {
                    if (n < 0 || n > last)
                        return refusedCell(context, mmc, row, kMessageCol,
                                           saverefusal::Reason::OutOfRange, 0, last);
                    return n;
                });
            if (!added)
                return added;

            // A number kept as stored may lie past the own fields the table has.
            const auto own = ownTextField(mmc, state.gSystemKind, int(n));
            if (own && *own < fields->size()) {
                added = addField(values, field, *own, kTextCol, [&]() -> Result<QVariant> {
                    const QString text = gridprint::cell(grid, row, kTextCol);
                    const dao::FieldDef& def = fields->at(*own);
                    if (def.type == dao::FieldType::Text &&
                        CutTextToBytes(text, def.size, state.gUseLang) != text)
                        return refusedCell(context, mmc, row, kTextCol,
                                           saverefusal::Reason::TooLong);
                    return text.isEmpty() ? QVariant() : QVariant(text);
                });
                if (!added)
                    return added;
            }

            for (int entry = 0; entry < kEntryCount; ++entry) {
                const QString name = field(kFirstEntryField + entry);
                if (name.isEmpty())
                    continue;
                const int col = markColOf(entry);
                added = storedvalue::addSpanned(
                    values, grid, row, name, {col, col + 1, col + 2},
                    [&]() { return entryText(context, mmc, row, col, noneMark); });
                if (!added)
                    return added;
            }
            return {};
        });
}

Result<void> printMessages(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto list = MessageList::read(state.gWorkDb);
    if (!list)
        return list.error();
    dao::Recordset presets = context.info.defaultRows(state, kMessageListMmc);
    const QString none = GetLangText(state, kNoValueText);
    const QString messageLabel = GetLangText(state, kMessageLabel);
    const QString textLabel = GetLangText(state, kTextLabel);

    return forEachShownStation(
        context, mmc, [&](const QString& number, const PrintedPort& record) {
            const QVariant stored = record.value(kMessageField);
            QString message = none;
            if (!storedvalue::isEmptyByte(stored)) {
                // The text the sheet shows for the message.
                const int n = stored.toInt();
                QString text = kCancelled;
                if (n != 0) {
                    QVariant found;
                    if (const auto field = ownTextField(mmc, state.gSystemKind, n))
                        found = record.value(*field);
                    else
                        found = list->text(0, n).value_or(presetText(state, presets, n));
                    text = blankValue(found) ? none : found.toString().trimmed();
                }
                message = clocktexts::twoDigits(n) + QStringLiteral("  ") + textLabel +
                          QStringLiteral(" : ") + text;
            }
            context.writeLine(stationTag(number) + messageLabel + QStringLiteral(": ") + message);

            QString entries = QString(kMessagesIndent, u' ') + kEntriesLabel;
            for (int entry = 0; entry < kEntryCount; ++entry) {
                const QVariant text = record.value(kFirstEntryField + entry);
                entries += u'(' + QString::number(entry + 1) + u')' +
                           (blankValue(text) ? QString(kEntryLength, u' ') : text.toString()) +
                           u' ';
            }
            context.writeLine(entries);
        });
}

Result<void> previewMessages(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    const QString indent(kMessagesIndent, u' ');
    for (const int row : gridprint::shownRows(grid)) {
        write(stationTag(gridprint::cell(grid, row, kStationCol)) +
              gridprint::cell(grid, 1, kMessageCol) + QStringLiteral(": ") +
              fillLeft(gridprint::cell(grid, row, kMessageCol), kPreviewNumberWidth) +
              gridprint::cell(grid, 1, kTextCol) + QStringLiteral(": ") +
              gridprint::cell(grid, row, kTextCol));

        QString line = indent;
        int shown = 1;
        for (int entry = 0; entry < kEntryCount; ++entry) {
            const int col = markColOf(entry);
            // A hidden group is left out and not counted.
            if (col >= grid.Cols() || grid.ColWidth(col) == 0)
                continue;
            const QString mark = gridprint::cell(grid, row, col);
            const QString first = gridprint::cell(grid, row, col + 1);
            const QString second = gridprint::cell(grid, row, col + 2);
            QString value;
            if (!mark.isEmpty() && !first.isEmpty() && !second.isEmpty())
                value = mark == kDateMark ? first + kDateMark + second
                                          : clocktexts::twoCharacters(first) + kTimeSeparator +
                                                clocktexts::twoCharacters(second) + u')' + mark;
            line += gridprint::cell(grid, 0, col) + QStringLiteral(": ") +
                    fillLeft(value, kPreviewValueWidth);
            if (shown % kPreviewEntriesPerLine == 0) {
                write(line);
                line = indent;
            }
            ++shown;
        }
        if (line.size() > indent.size())
            write(line);
    }
    return {};
}

} // namespace mmc110
