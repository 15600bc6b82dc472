// The station alarms 112: three alarms a station, each a block of four
// columns from column 4a + 2 (option word, hour, minute, text), kept one
// record per port and alarm.

#include <optional>

#include <QHash>
#include <QMap>

#include "platform/dao/criteria.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc110/mmc110_cases.h"
#include "sheets/mmc110/port_sheet.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc110 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

const QString kTable = QStringLiteral("112");
constexpr int kPrintedAlarms = 3;
constexpr int kBlockWidth = 4;
constexpr int kOptionField = 2;
constexpr int kHourField = 3;
constexpr int kMinuteField = 4;
constexpr int kAlarmsTextField = 5;
constexpr int kTextBytes = 16;
constexpr int kLastNumber = 254;

constexpr int kAlarmLabel = 8125; // + the alarm number
constexpr int kTimeLabel = 8490;
constexpr int kOptionCaption = 13;
constexpr int kTextCaption = 11;
constexpr int kOptionHeaderCol = 2;
constexpr int kTextHeaderCol = 5;

int firstColOf(int alarm)
{
    return kBlockWidth * alarm + kFirstValueCol;
}

// Kinds 17 to 29 keep two alarms a station; the others three.
int handledAlarms(const AppState& state)
{
    const int kind = state.gSystemKind;
    return kind <= 16 || (kind >= 30 && kind <= 37) ? 3 : 2;
}

using Alarms = QHash<int, QVariantList>;

// The records of table 112 by port and alarm, the first of each pair.
Result<QMap<int, Alarms>> readAlarms(dao::Recordset& table)
{
    QMap<int, Alarms> byPort;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        const QVariant alarm = table.value(1);
        if (port.isNull() || alarm.isNull())
            continue;
        Alarms& alarms = byPort[port.toInt()];
        if (alarms.contains(alarm.toInt()))
            continue;
        QVariantList record;
        for (int field = 0; field <= kAlarmsTextField; ++field)
            record << table.value(field);
        alarms.insert(alarm.toInt(), record);
    }
    return byPort;
}

QString numberText(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
}

int optionId(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? 0 : stored.toInt();
}

} // namespace

Result<void> displayAlarms(SheetContext& context, int mmc, int tenant, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto table = work.openTable(kTable);
    QMap<int, Alarms> stored;
    if (table) {
        auto read = readAlarms(*table);
        if (read)
            stored = *read;
    }

    SetPortRowsOfLineType(context, mmc, tenant);
    Grid& grid = context.form.grdForm;
    const QString noWord = GetItemTextById(context.state, itemsOf(context), 0);
    const int alarms = handledAlarms(context.state);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const auto found = port ? stored.constFind(*port) : stored.constEnd();
        if (found == stored.constEnd()) {
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
                grid.setShownValue(row, col,
                                   (col - kFirstValueCol) % kBlockWidth == 0 ? noWord : QString(),
                                   storedvalue::noRecord());
            continue;
        }
        for (int alarm = 0; alarm < alarms; ++alarm) {
            const int first = firstColOf(alarm);
            const QVariantList* record =
                found->contains(alarm) ? &found->find(alarm).value() : nullptr;
            auto shown = [record](int field) {
                return storedvalue::shownFrom(record, field);
            };
            grid.setShownValue(row, first,
                               GetItemTextById(context.state, itemsOf(context),
                                               optionId(recordField(record, kOptionField))),
                               shown(kOptionField));
            grid.setShownValue(row, first + 1, numberText(recordField(record, kHourField)),
                               shown(kHourField));
            grid.setShownValue(row, first + 2, numberText(recordField(record, kMinuteField)),
                               shown(kMinuteField));
            const QVariant text = recordField(record, kAlarmsTextField);
            grid.setShownValue(row, first + 3, text.isNull() ? QString() : text.toString(),
                               shown(kAlarmsTextField));
        }
    }
    if (!table)
        return table.error();
    return {};
}

Result<void> saveAlarms(SheetContext& context, int mmc, int, int)
{
    dao::Database& work = context.state.gWorkDb;
    const auto fields = work.fields(kTable);
    if (!fields)
        return fields.error();
    if (fields->size() <= kAlarmsTextField)
        return makeError(dao::DaoErrc::FieldNotFound,
                         QStringLiteral("Table %1 lacks the alarm fields.").arg(kTable));
    auto name = [&fields](int position) {
        return fields->at(position).name;
    };

    // Every cell is read before anything is written, so a refused cell
    // leaves the table as it was.
    struct Write
    {
        int port;
        int alarm;
        dao::FieldValues values;
    };
    QList<Write> writes;
    const Grid& grid = context.form.grdForm;
    const int alarms = handledAlarms(context.state);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        for (int alarm = 0; alarm < alarms; ++alarm) {
            const int first = firstColOf(alarm);
            storedvalue::RowValues values(grid, row);
            Result<void> read = values.add(name(kOptionField), first, [&]() -> Result<int> {
                // A blank word stores 0, which shows as word 0 again; a word of
                // no item is a typing error, not "no alarm".
                const QString word = gridprint::cell(grid, row, first);
                std::optional<int> option = 0;
                if (!word.isEmpty())
                    option = storedvalue::itemIdOf(context.state, itemsOf(context), word);
                if (!option)
                    return refusedCell(context, mmc, row, first, saverefusal::Reason::NotAWord);
                return *option;
            });
            for (const int col : {first + 1, first + 2}) {
                if (!read)
                    break;
                read = values.add(name(col - first + kOptionField), col, [&]() -> Result<QVariant> {
                    const QString cell = gridprint::cell(grid, row, col);
                    if (cell.isEmpty())
                        return QVariant();
                    const qint64 number = leadingNumber(cell);
                    // 255 would read back as no value; more does not fit.
                    if (number < 0 || number > kLastNumber)
                        return refusedCell(context, mmc, row, col, saverefusal::Reason::OutOfRange,
                                           0, kLastNumber);
                    return QVariant(number);
                });
            }
            if (read)
                read = values.add(name(kAlarmsTextField), first + 3, [&]() {
                    const QString text = gridprint::cell(grid, row, first + 3);
                    return text.isEmpty() ? QVariant()
                                          : QVariant(storedvalue::textForField(context.state, text,
                                                                               kTextBytes));
                });
            if (!read)
                return read;
            // An alarm left as shown stays as it is, with or without a record.
            if (values.allKept())
                continue;
            writes.append({*port, alarm, values.fields()});
        }
    }

    // Each over its port's first record of the alarm, the one the sheet
    // showed: a later record of the same alarm stays as stored.
    for (const Write& write : writes) {
        const dao::Criteria key = dao::Criteria().eq(name(0), write.port).eq(name(1), write.alarm);
        if (auto written = tablewrites::writeFirstRecord(
                work, kTable, key, write.values, {{name(0), write.port}, {name(1), write.alarm}});
            !written)
            return written;
    }
    return {};
}

Result<void> printAlarms(PrintFileContext& context, int mmc)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto stored = readAlarms(context.table);
    if (!stored)
        return stored.error();
    // A station the sheet shows without a record prints as having no alarm.
    for (const int port : portsheet::lineTypePorts(context, mmc))
        if (!stored->contains(port))
            stored->insert(port, Alarms());
    const QString optionCaption = textOf(context, context.captions, kOptionCaption);
    const QString textCaption = textOf(context, context.captions, kTextCaption);
    const QString timeLabel = GetLangText(context.state, kTimeLabel);
    auto part = [](const QVariant& value) {
        return storedvalue::isEmptyByte(value) ? QStringLiteral("  ")
                                               : clocktexts::twoDigits(value.toInt());
    };

    for (auto port = stored->constBegin(); port != stored->constEnd(); ++port) {
        const QString number = plan->number(port.key(), 0).trimmed();
        if (number.isEmpty())
            continue;
        QString lead = u'(' + fillRight(number, 4) + QStringLiteral(") ");
        for (int alarm = 0; alarm < kPrintedAlarms; ++alarm) {
            const QVariantList* record =
                port->contains(alarm) ? &port->find(alarm).value() : nullptr;
            const QString word =
                textOf(context, context.items, optionId(recordField(record, kOptionField)));
            const QVariant text = recordField(record, kAlarmsTextField);
            const QString line =
                lead + GetLangText(context.state, kAlarmLabel + alarm) + QStringLiteral(" : ") +
                fillLeft(optionCaption + u'(' + word + u')', 15) + timeLabel + u'(' +
                part(recordField(record, kHourField)) + u':' +
                part(recordField(record, kMinuteField)) + u')' + QString(5, u' ') + textCaption +
                u'(' + fillLeft(text.isNull() ? QString() : text.toString().trimmed(), 16) + u')';
            context.writeLine(line);
            lead = QString(7, u' ');
        }
    }
    return {};
}

Result<void> previewAlarms(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString timeLabel = GetLangText(context.state, kTimeLabel);
    auto header = [&grid](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    auto part = [](const QString& text) {
        return leadingNumber(text) < 10 ? u'0' + text : text;
    };
    for (const int row : gridprint::shownRows(grid)) {
        QString lead =
            u'(' + fillRight(gridprint::cell(grid, row, kStationCol), 4) + QStringLiteral(") ");
        for (int alarm = 0; alarm < kPrintedAlarms; ++alarm) {
            const int c = firstColOf(alarm);
            const QString hour = gridprint::cell(grid, row, c + 1);
            const QString minute = gridprint::cell(grid, row, c + 2);
            const QString time = !hour.isEmpty() && !minute.isEmpty()
                                     ? part(hour) + u':' + part(minute) + u')'
                                     : QStringLiteral("  :  )");
            const QString line =
                lead + header(0, c) + QStringLiteral(" : ") + header(1, kOptionHeaderCol) + u'(' +
                fillLeft(gridprint::cell(grid, row, c), 5) + u')' + QString(5, u' ') + timeLabel +
                u'(' + time + QString(5, u' ') + header(1, kTextHeaderCol) + u'(' +
                fillLeft(gridprint::cell(grid, row, c + 3), 16) + u')';
            context.doc.addParagraph(line);
            lead = QString(7, u' ');
        }
    }
    return {};
}

} // namespace mmc110
