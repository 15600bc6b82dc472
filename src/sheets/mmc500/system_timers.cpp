// The system timers 501: one row per timer that item_info lists for the
// file's country, kind and version (its number, its name, its value), one
// record per tenant and timer. A timer without a value shows its own
// default. Saving sets the link's inactivity limit from timer 51, which
// must be a number of ticks: a blank or 0 would drop an idle link at once.

#include <optional>

#include <QHash>
#include <QList>
#include <QPair>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using printlines::fillLeft;

constexpr int kSystemTimersSheet = 501;
constexpr int kTimerCol = 0;
constexpr int kSystemTimersNameCol = 1;
constexpr int kSystemTimersValueCol = 2;
// Table 501 by position: tenant, timer, value, the version-up's mark (which
// a save leaves as it is).
constexpr int kTimerField = 1;
constexpr int kValueField = 2;

constexpr int kLockOutTimer = 51;
constexpr int kBlankValue = 1;
// The lock-out limit is a byte of ticks, at least one.
constexpr int kLowestLimit = 1;
constexpr int kHighestLimit = 255;

dao::Recordset itemInfoRows(SheetInfoCache& info)
{
    return info.rows(QStringLiteral("item_info"),
                     dao::Criteria().eq(QStringLiteral("mmc_no"), kSystemTimersSheet));
}

// The default of a timer: the item_data of the last item_info row of its
// number that applies; "" when none does.
QString defaultOf(const AppState& state, dao::Recordset& itemInfo, int timer)
{
    const int idField = itemInfo.fieldIndex(QStringLiteral("id"));
    const int dataField = itemInfo.fieldIndex(QStringLiteral("item_data"));
    QString found;
    for (itemInfo.moveFirst(); !itemInfo.isEOF(); itemInfo.moveNext()) {
        const QVariant id = itemInfo.value(idField);
        if (id.isNull() || id.toInt() != timer || !rowApplies(state, itemInfo))
            continue;
        found = storedvalue::trimmedText(itemInfo.value(dataField));
    }
    return found;
}

std::optional<int> timerOfRow(const Grid& grid, int row)
{
    return storedvalue::numberIn(grid.TextMatrix(row, kTimerCol), -32768, 32767);
}

// The value of the first record of each timer of one tenant.
Result<QHash<int, QVariant>> storedTimers(dao::Database& work, int tenant)
{
    const QString table = QString::number(kSystemTimersSheet);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    auto rows =
        work.openTable(table, dao::Criteria().eq(tenantrecords::tenantColumn(*fields), tenant));
    if (!rows)
        return rows.error();
    QHash<int, QVariant> timers;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant timer = rows->value(kTimerField);
        if (!timer.isNull() && !timers.contains(timer.toInt()))
            timers.insert(timer.toInt(), rows->value(kValueField));
    }
    return timers;
}

} // namespace

Result<void> displaySystemTimers(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    dao::Recordset itemInfo = itemInfoRows(context.info);
    // A table that cannot be read shows every timer's default.
    auto stored = storedTimers(state.gWorkDb, tenant);
    const QHash<int, QVariant> none;
    const QHash<int, QVariant>& timers = stored ? *stored : none;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int timer = timerOfRow(grid, row).value_or(0);
        grid.setTextMatrix(row, kTimerCol, QString::number(timer));
        const QVariant value = timers.value(timer);
        grid.setShownValue(row, kSystemTimersValueCol,
                           value.isNull() ? defaultOf(state, itemInfo, timer)
                                          : QString::number(value.toInt()),
                           timers.contains(timer) ? value : storedvalue::noRecord());
    }
    if (!stored)
        return stored.error();
    return {};
}

// The timers whose cell was changed, each in the first record of its
// tenant and number or a new one; every other record of the tenant stays as
// it is, timers the sheet does not list and the version-up's marks
// included.
Result<void> saveSystemTimers(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto fields = fieldsToWrite(work, kSystemTimersSheet, kValueField);
    if (!fields)
        return fields.error();

    const Grid& grid = context.form.grdForm;
    const QString tenantField = tenantrecords::tenantColumn(*fields);
    std::optional<int> lockOutLimit;
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> timer = timerOfRow(grid, row);
        if (!timer)
            return saverefusal::refused(state, {kSystemTimersSheet, grid, row, kTimerCol},
                                        saverefusal::Reason::OutOfRange, -32768, 32767);
        const bool lockOut = *timer == kLockOutTimer;
        storedvalue::RowValues values(grid, row);
        auto read =
            values.add(fields->at(kValueField).name, kSystemTimersValueCol, [&]() -> Result<int> {
                const QString cell = grid.TextMatrix(row, kSystemTimersValueCol);
                const int low = lockOut ? kLowestLimit : -32768;
                const int high = lockOut ? kHighestLimit : 32767;
                if (storedvalue::isBlank(cell) && !lockOut)
                    return kBlankValue;
                if (const auto value = storedvalue::startingNumberIn(cell, low, high))
                    return *value;
                return saverefusal::refused(state,
                                            {kSystemTimersSheet, grid, row, kSystemTimersValueCol},
                                            saverefusal::Reason::OutOfRange, low, high);
            });
        if (!read)
            return read;
        const QVariant value = values.fields().constFirst().second;
        if (lockOut && value.toInt() >= kLowestLimit && value.toInt() <= kHighestLimit)
            lockOutLimit = value.toInt();
        if (!values.allKept())
            records.append({{tenant, *timer}, values.fields(), {}});
    }
    auto written = tablewrites::updateOrAdd(work, QString::number(kSystemTimersSheet),
                                            {tenantField, fields->at(kTimerField).name}, records);
    if (written && lockOutLimit && context.hooks.setLockOutLimit)
        context.afterCommit.add(
            [set = context.hooks.setLockOutLimit, limit = *lockOutLimit] { set(limit); });
    return written;
}

// Per tenant its heading, then two timers a line; the count runs on from
// the first tenant into the second. A timer without a value prints its
// default, as the sheet shows it.
Result<void> printSystemTimers(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    QHash<QPair<int, int>, QVariant> values;
    dao::Recordset& table = context.table;
    const int tenantField = table.fieldIndex(tenantrecords::tenantColumn(table.fields()));
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant tenant = table.value(tenantField);
        const QVariant timer = table.value(kTimerField);
        const QPair<int, int> key{tenant.toInt(), timer.toInt()};
        if (!tenant.isNull() && !timer.isNull() && !values.contains(key))
            values.insert(key, table.value(kValueField));
    }
    dao::Recordset itemInfo = itemInfoRows(context.info);
    dao::Recordset defaults = itemInfoRows(context.info);
    printlines::EntryLines entries(2, context.writeLine, QStringLiteral(" "),
                                   printlines::EndRule::longerThan(1));
    entries.restartCount(context.printItemCount);
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        context.writeLine(tenantHeading(state, tenant));
        for (itemInfo.moveFirst(); !itemInfo.isEOF(); itemInfo.moveNext()) {
            if (!rowApplies(state, itemInfo))
                continue;
            const QVariant id = itemInfo.value(QStringLiteral("id"));
            const QVariant value = values.value({tenant, id.toInt()});
            entries.add(
                fillLeft(storedvalue::trimmedText(itemInfo.value(QStringLiteral("name"))), 28) +
                QStringLiteral(": ") +
                fillLeft(value.isNull() ? defaultOf(state, defaults, id.toInt())
                                        : QString::number(value.toInt()),
                         10));
        }
        entries.finish();
    }
    context.printItemCount = entries.count();
    return {};
}

// Two timers a line, each its name and value.
Result<void> previewSystemTimers(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    printlines::EntryLines entries(2, [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(fillLeft(fillLeft(gridprint::cell(grid, row, kSystemTimersNameCol), 29) +
                                 QStringLiteral(": ") +
                                 gridprint::cell(grid, row, kSystemTimersValueCol),
                             44));
    entries.finish();
    return {};
}

} // namespace mmc500
