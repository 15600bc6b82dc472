// The tenant time schedule 219, one record per tenant shown in one row: the
// schedule word, a time of day, a two-digit value and three time ranges,
// each time kept as "hhmm" and shown as an hour and a minute cell.

#include <algorithm>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/spanned_cells.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using printlines::fillLeft;
using tenantrecords::kTenantNo;
using tenantrecords::TenantRecord;

constexpr int kMmc = 219;
const QString kSplitCodesTable = QStringLiteral("219");
const QString kCards = QStringLiteral("999");
constexpr int kCardWithSchedule = 41;

constexpr int kSplitCodesCodeField = 1;
constexpr int kTimeField = 2;
constexpr int kSplitCodesValueField = 3;
constexpr int kFirstRangeField = 4;
constexpr int kLastField = 9;
constexpr int kRangeCount = 3;

constexpr int kCodeCol = 0;
constexpr int kTimeCol = 1;
constexpr int kSplitCodesValueCol = 3;
constexpr int kColCount = 16;
// The preview reads the row below the three caption rows.
constexpr int kPreviewRow = 3;

constexpr int kSplitCodesTenants = 2;
constexpr int kSplitCodesNoValueText = 10000;
constexpr int kSplitCodesNoDataText = 2247;
constexpr int kScheduleLabel = 9320;
constexpr int kTimeLabel = 9321;
constexpr int kValueLabel = 9322;
constexpr int kEmptyRangeLabel = 8490;
const QString kRangeLabel = QStringLiteral("Time");
const QString kUnknownTime = QStringLiteral("??:??");

// A save refuses an hour, a minute or a value that is not digits.
constexpr int kNotDigitsText = 9710;

constexpr int kWordWidth = 18;
constexpr int kRangesIndent = 10;
constexpr int kRangeWidth = 23;
constexpr int kPreviewLabelWidth = 17;
constexpr int kPreviewTimeWidth = 5;

// Kinds 9 to 12 keep no schedule.
bool keepsNoSchedule(int kind)
{
    return inKinds(kind, 9, 12);
}

// The column of the hour of field k (2, 4 to 9); the minute is next to it.
int hourColOf(int field)
{
    return field == kTimeField ? kTimeCol : 2 * field - 4;
}

// A tenant without a record still gets a row of defaults where the card
// layout shows the system has what the schedule runs on: any slot on kinds
// 13 to 16 and 30 to 37, a card 41 on kinds 1 to 8.
Result<bool> defaultsShown(dao::Database& work, int kind)
{
    dao::Criteria cards;
    if (inKinds(kind, 1, 8))
        cards.eq(QStringLiteral("card_id"), kCardWithSchedule);
    else if (!inKinds(kind, 13, 16) && !inKinds(kind, 30, 37))
        return false;
    auto rows = work.openTable(kCards, cards);
    if (!rows)
        return rows.error();
    rows->moveFirst();
    return !rows->isEOF();
}

// Whether a cell's text (trimmed) is digits alone: the cell rules read "A"
// as 0, and the save would keep it as typed beside a "0".
bool isDigits(const QString& cell)
{
    const QString text = cell.trimmed();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                          [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// A stored time in its two cells; a text of fewer than three characters
// shows none.
clocktexts::HourMinute timeCells(const QVariant& stored)
{
    const QString time = storedvalue::trimmedText(stored);
    if (time.size() < 3)
        return {};
    return clocktexts::splitHourMinute(time);
}

// A time as the print file shows it: "hh:mm" from the stored text's first
// and last two characters, the no-value text when there is none.
QString printedTime(const QVariant& stored, const QString& none)
{
    const QString time = storedvalue::trimmedText(stored);
    return time.isEmpty() ? none : time.left(2) + u':' + time.right(2);
}

// A time as the preview shows it from its cells.
QString previewedTime(const Grid& grid, int row, int hourCol)
{
    const QString hour = gridprint::cell(grid, row, hourCol);
    const QString minute = gridprint::cell(grid, row, hourCol + 1);
    if (hour.isEmpty() || minute.isEmpty())
        return kUnknownTime;
    return clocktexts::twoDigits(int(TextConv::leadingInteger(hour))) + u':' +
           clocktexts::twoDigits(int(TextConv::leadingInteger(minute)));
}

} // namespace

Result<void> displaySplitCodes(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const int row = grid.FixedRows();
    const int kind = state.gSystemKind;
    // No data row: the sheet shows it has no data and cannot be saved over
    // the tenant's record.
    if (keepsNoSchedule(kind)) {
        grid.setRows(row);
        return {};
    }
    auto record = tenantrecords::read(state.gWorkDb, kMmc, tenant);
    if (!record)
        return record.error();
    grid.clearScrollable();
    if (!record->exists()) {
        auto shown = defaultsShown(state.gWorkDb, kind);
        if (!shown)
            return shown.error();
        if (!*shown) {
            grid.setRows(row);
            return {};
        }
    }
    if (grid.Rows() <= row)
        grid.setRows(row + 1);

    dao::Recordset none;
    dao::Recordset& items = context.items ? *context.items : none;
    auto shown = [&record](int field) {
        return record->exists() ? record->value(field) : storedvalue::noRecord();
    };
    grid.setShownValue(row, kCodeCol,
                       storedvalue::optionWord(state, items, record->value(kSplitCodesCodeField), 0,
                                               GetItemTextById(state, items, 0)),
                       shown(kSplitCodesCodeField));
    for (int field = kTimeField; field <= kLastField; ++field) {
        if (field == kSplitCodesValueField) {
            grid.setShownValue(row, kSplitCodesValueCol,
                               storedvalue::trimmedText(record->value(field)), shown(field));
            continue;
        }
        const clocktexts::HourMinute time = timeCells(record->value(field));
        grid.setShownValue(row, hourColOf(field), time.hour, shown(field));
        grid.setShownValue(row, hourColOf(field) + 1, time.minute, shown(field));
    }
    return {};
}

Result<void> saveSplitCodes(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const int row = grid.FixedRows();
    // A sheet without its row (kinds 9 to 12, or no record and no card)
    // has nothing to write; the tenant's record stays.
    if (keepsNoSchedule(state.gSystemKind) || row >= grid.Rows())
        return {};
    const auto fields = state.gWorkDb.fields(kSplitCodesTable);
    if (!fields)
        return fields.error();
    if (fields->size() <= kLastField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table %1 lacks the schedule fields.").arg(kSplitCodesTable)};
    auto refused = [&](int col) {
        return saverefusal::refused(state, {kMmc, grid, row, col}, saverefusal::Reason::TooLong);
    };
    auto notDigits = [&](int col) {
        return saverefusal::refused(state, {kMmc, grid, row, col},
                                    GetLangText(state, kNotDigitsText));
    };
    auto fits = [&](int field, const QString& text) {
        const dao::FieldDef& def = fields->at(field);
        return def.type != dao::FieldType::Text ||
               CutTextToBytes(text, def.size, state.gUseLang) == text;
    };

    dao::Recordset none;
    dao::Recordset& items = context.items ? *context.items : none;
    storedvalue::RowValues values(grid, row);
    Result<void> added = values.add(fields->at(kSplitCodesCodeField).name, kCodeCol, [&]() {
        const QString word = gridprint::cell(grid, row, kCodeCol);
        return word.isEmpty() ? 0 : GetItemIdByText(state, items, word);
    });
    for (int field = kTimeField; added && field <= kLastField; ++field) {
        const QString& name = fields->at(field).name;
        if (field == kSplitCodesValueField) {
            added = values.add(name, kSplitCodesValueCol, [&]() -> Result<QVariant> {
                const QString text = gridprint::cell(grid, row, kSplitCodesValueCol);
                if (text.isEmpty())
                    return QVariant();
                if (!isDigits(text))
                    return notDigits(kSplitCodesValueCol);
                const QString value = clocktexts::twoCharacters(text);
                if (!fits(field, value))
                    return refused(kSplitCodesValueCol);
                return QVariant(value);
            });
            continue;
        }
        const int col = hourColOf(field);
        added = storedvalue::addSpanned(
            values, grid, row, name, {col, col + 1}, [&]() -> Result<QVariant> {
                const QString hour = gridprint::cell(grid, row, col);
                const QString minute = gridprint::cell(grid, row, col + 1);
                const auto time = clocktexts::joinHourMinute(hour, minute);
                // An hour without its minute (or a minute without its hour)
                // is no time: refused, never dropped.
                if (!time && hour.trimmed().isEmpty() != minute.trimmed().isEmpty())
                    return saverefusal::refused(
                        state, {kMmc, grid, row, hour.trimmed().isEmpty() ? col : col + 1},
                        saverefusal::Reason::Incomplete);
                if (!time)
                    return QVariant();
                // A text the file held beside a typed partner is refused
                // too: joined, it would stand for no time.
                if (!isDigits(hour))
                    return notDigits(col);
                if (!isDigits(minute))
                    return notDigits(col + 1);
                if (!fits(field, *time))
                    return refused(col);
                return QVariant(*time);
            });
    }
    if (!added)
        return added;
    // Cells left as shown keep the tenant's record, or its lack of one.
    if (values.allKept())
        return {};
    // Over the tenant's first record: the fields past the schedule, and a
    // later record of the tenant, keep what they hold.
    const QString& tenantField = fields->at(0).name;
    return tablewrites::writeFirstRecord(state.gWorkDb, kSplitCodesTable,
                                         dao::Criteria().eq(tenantField, tenant), values.fields(),
                                         {{tenantField, tenant}});
}

Result<void> printSplitCodes(PrintFileContext& context, int)
{
    AppState& state = context.state;
    // An empty table prints the rows of defaults only where the sheet shows
    // them.
    context.table.moveFirst();
    if (context.table.isEOF()) {
        auto shown = defaultsShown(state.gWorkDb, state.gSystemKind);
        if (!shown)
            return shown.error();
        if (keepsNoSchedule(state.gSystemKind) || !*shown) {
            // As the print of any empty table puts it: no line end of its own.
            const QString noData = GetLangText(state, kSplitCodesNoDataText);
            if (context.writeText)
                context.writeText(noData);
            else
                context.writeLine(noData);
            return {};
        }
    }
    const QString none = GetLangText(state, kSplitCodesNoValueText);
    const QString scheduleLabel = GetLangText(state, kScheduleLabel);
    const QString timeLabel = GetLangText(state, kTimeLabel);
    const QString valueLabel = GetLangText(state, kValueLabel);
    const QString emptyRangeLabel = GetLangText(state, kEmptyRangeLabel);
    auto scheduleOf = [&](const QString& word) {
        return scheduleLabel + u'(' + word + u')' +
               QString(std::max(0, kWordWidth - int(word.size())), u' ');
    };
    const QString noTime = timeLabel + u'(' + none + u')' + QString(3, u' ');

    for (int tenant = 0; tenant < kSplitCodesTenants; ++tenant) {
        const QString heading = tenantrecords::heading(state, tenant);
        const TenantRecord record = tenantrecords::find(context.table, tenant);
        QString first = heading;
        QString ranges(kRangesIndent, u' ');
        if (record.exists()) {
            const QVariant time = record.value(kTimeField);
            const QString value =
                storedvalue::trimmedText(record.value(kSplitCodesValueField)).isEmpty()
                    ? none
                    : record.value(kSplitCodesValueField).toString();
            first += scheduleOf(storedvalue::optionWord(state, context.items,
                                                        record.value(kSplitCodesCodeField), 0,
                                                        GetItemTextById(state, context.items, 0)));
            first += storedvalue::trimmedText(time).isEmpty()
                         ? noTime
                         : timeLabel + u'(' + printedTime(time, none) + u')' + QString(2, u' ');
            first += valueLabel + u'(' + value + u')';
            for (int j = 1; j <= kRangeCount; ++j) {
                const int start = kFirstRangeField + 2 * (j - 1);
                ranges = fillLeft(ranges + kRangeLabel + QString::number(j) + u'(' +
                                      printedTime(record.value(start), none) + u'-' +
                                      printedTime(record.value(start + 1), none) + u')',
                                  j * kRangeWidth + kRangesIndent);
            }
        } else {
            first += scheduleOf(GetItemTextById(state, context.items, 0)) + noTime + valueLabel +
                     u'(' + none + u')';
            for (int j = 1; j <= kRangeCount; ++j)
                ranges = fillLeft(ranges + emptyRangeLabel + QString::number(j) + u'(' + none +
                                      u'-' + none + u')',
                                  j * kRangeWidth + kRangesIndent);
        }
        context.writeLine(first);
        context.writeLine(ranges);
    }
    return {};
}

Result<void> previewSplitCodes(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    // A sheet without its row has nothing to show.
    if (grid.Rows() <= kPreviewRow || grid.Cols() < kColCount)
        return {};
    const int row = kPreviewRow;
    dao::Recordset items = context.info.itemRows(context.state, kMmc);
    auto lead = [](const QString& label) {
        return fillLeft(label, kPreviewLabelWidth) + QStringLiteral(" : ");
    };
    auto label = [&](int code) {
        return GetItemTextById(context.state, items, code);
    };

    context.doc.addParagraph(lead(gridprint::cell(grid, 0, kCodeCol)) +
                             gridprint::cell(grid, row, kCodeCol));
    const QString hour = gridprint::cell(grid, row, kTimeCol);
    const QString minute = gridprint::cell(grid, row, kTimeCol + 1);
    context.doc.addParagraph(
        lead(label(1)) + (hour.isEmpty() || minute.isEmpty() ? QString() : hour + u':' + minute));
    context.doc.addParagraph(lead(label(2)) + gridprint::cell(grid, row, kSplitCodesValueCol));
    QString ranges = lead(label(3));
    for (int g = 1; g <= kRangeCount; ++g) {
        const int c = 4 * g;
        ranges += QString::number(g) + u'(' +
                  fillLeft(previewedTime(grid, row, c), kPreviewTimeWidth) + QStringLiteral(" - ") +
                  fillLeft(previewedTime(grid, row, c + 2), kPreviewTimeWidth) + u')' +
                  QString(4, u' ');
    }
    context.doc.addParagraph(ranges);
    return {};
}

} // namespace mmc200
