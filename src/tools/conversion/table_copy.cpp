/*
 * Copies a source file's tables into the new file field by field and then makes the numbering plan
 * agree with the cards. CopyEveryTable runs copyTableRows for each listed table in its own
 * transaction; copyRows empties the target, passes each value through carryValue and inserts the
 * kept rows together. Refused values go into the context's outcome and the run continues, while
 * other errors return at once. settlePlanPorts has to come after the tables, because
 * portsCardsGive reads the copied card port list; it drops and adds plan rows and reports them
 * through the check list. Key labels are carried last.
 */
#include "tools/conversion/table_copy.h"

#include <algorithm>
#include <optional>

#include <QHash>
#include <QSet>
#include <QStringList>

#include "cards/card_layouts.h"
#include "files/initial_numbering_plan.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/key_label_tables.h"

namespace {

// In this copy, plan rows of ports below this one stay even when they have no numbers.
constexpr int kFirstCleanedPort = 120;

// The refusals of one value that the copy gets past; any other error is the
// file's and ends the run.
std::optional<NotCarriedCause> valueRefusal(const Error& error)
{
    if (error.code == dao::DaoErrc::TextTooLong)
        return NotCarriedCause::TextTooLong;
    if (error.code == dao::DaoErrc::NumericOverflow)
        return NotCarriedCause::NumericOverflow;
    if (error.code == dao::DaoErrc::TypeMismatch)
        return NotCarriedCause::TypeMismatch;
    return std::nullopt;
}

// Ports ascending as "120-127, 130".
QString portListText(const QList<int>& ports)
{
    QStringList parts;
    // i jumps from run to run and j walks to the end of one: 120, 121, 122, 130 gives 120-122 and
    // then 130. A repeated port would break a run, so callers pass each port once.
    for (qsizetype i = 0; i < ports.size();) {
        qsizetype j = i;
        while (j + 1 < ports.size() && ports.at(j + 1) == ports.at(j) + 1)
            ++j;
        parts << (j == i ? QString::number(ports.at(i))
                         : QStringLiteral("%1-%2").arg(ports.at(i)).arg(ports.at(j)));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

Result<QSet<int>> portsCardsGive(dao::Database& target, int kind)
{
    // Stands for a port that is listed without a device. It stays in the map while the layout is
    // read, so the layout cannot give such a port a device; it is filtered out at the end.
    constexpr int kNoDevice = 255;
    QHash<int, int> devices;
    if (target.hasTable(QString::number(kCardPorts))) {
        auto records = target.openQuery(
            QStringLiteral("SELECT port_no, device_id FROM %1 WHERE port_no IS NOT NULL")
                .arg(dao::quoteIdentifier(QString::number(kCardPorts))));
        if (!records)
            return records.error();
        for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
            const int port = records->value(0).toInt();
            const QVariant device = records->value(1);
            // A port's first record is the one the card layout reads.
            if (!devices.contains(port))
                devices.insert(port, device.isNull() ? kNoDevice : device.toInt());
        }
    }
    // The layout only fills gaps: a port already in the list keeps what the list says, with a
    // device or without.
    if (const auto layout = kindCardLayout(kind))
        for (const CardPortRun& run : layout->ports)
            for (int port = run.first; port <= run.last; ++port)
                if (!devices.contains(port))
                    devices.insert(port, run.device);
    QSet<int> given;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        if (it.value() != kNoDevice)
            given.insert(it.key());
    return given;
}

namespace {

// Takes the rows from `fromPort` on whose two numbers are both the empty
// text and whose port is not `given`; names them in `entry`.
Result<void> removeUnnumberedPorts(dao::Database& target, const QSet<int>& given, int fromPort,
                                   CheckListEntry& entry)
{
    const QString table = dao::quoteIdentifier(QString::number(kNumberingPlan));
    // The order by port is relied on below, both to spot a port's further rows and to build the
    // port list.
    auto unnumbered =
        target.openQuery(QStringLiteral("SELECT rowid, port_no FROM %1 WHERE port_no >= ? AND "
                                        "tenant1_no = '' AND tenant2_no = '' ORDER BY port_no")
                             .arg(table),
                         {fromPort});
    if (!unnumbered)
        return unnumbered.error();
    QList<int> removed;
    for (unnumbered->moveFirst(); !unnumbered->isEOF(); unnumbered->moveNext()) {
        const int port = unnumbered->value(1).toInt();
        if (given.contains(port))
            continue;
        // Deleting by rowid takes just the row that was checked; another row of the same port that
        // has a number stays.
        auto deleted = target.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table),
                                      {unnumbered->value(0)});
        if (!deleted)
            return deleted.error();
        if (removed.isEmpty() || removed.last() != port)
            removed.append(port);
    }
    if (removed.isEmpty())
        return {};
    // The technician sees which ports the new file no longer numbers.
    entry.addRemark(QStringLiteral("- Removed the ports without station numbers that no card "
                                   "gives (%1):")
                        .arg(removed.size()));
    entry.addContinuation(portListText(removed));
    return {};
}

// Adds the new file's row of each `given` port without one; names them,
// and those left without their number, in `entry`.
Result<void> addPortsCardsGive(ConversionContext& context, const QSet<int>& given,
                               CheckListEntry& entry)
{
    dao::Database& target = context.ConvTargetDb;
    auto rows = target.openQuery(
        QStringLiteral("SELECT port_no, tenant1_no FROM %1 WHERE port_no IS NOT NULL")
            .arg(dao::quoteIdentifier(QString::number(kNumberingPlan))));
    if (!rows)
        return rows.error();
    // Starts as every given port and loses those that have a row, so what is left needs one.
    QSet<int> missing = given;
    QSet<QString> taken;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        missing.remove(rows->value(0).toInt());
        // Blank numbers are not collected, so ports without a number never count as clashing.
        if (const QString number = rows->value(1).toString().trimmed(); !number.isEmpty())
            taken.insert(number);
    }
    if (missing.isEmpty())
        return {};
    const int kind = context.request.TargetKind;
    auto newPlan =
        initialRangeRows(context.state.gSheetInfoDb, kind, context.request.SourceCountry);
    if (!newPlan)
        return newPlan.error();
    QList<int> added;
    QList<int> unnumbered;
    for (InitialPlanRow row : std::as_const(*newPlan)) {
        // remove is false for ports that need no row and for a second plan row of a port already
        // added. Ports still in the set after the loop have no plan row and get none.
        if (!missing.remove(row.port))
            continue;
        const QString number = row.tenant1.toString().trimmed();
        // If port 130 would get 230 and another row already holds 230, port 130 is added without
        // it. New numbers join the set, so two added rows cannot share one either.
        if (taken.contains(number)) {
            row.tenant1 = QStringLiteral("");
            unnumbered.append(row.port);
        } else if (!number.isEmpty()) {
            taken.insert(number);
        }
        if (auto stored = addInitialPlanRow(target, row); !stored)
            return stored;
        added.append(row.port);
    }
    if (added.isEmpty())
        return {};
    // portListText joins runs only in ascending lists, and the plan's order is not relied on.
    std::sort(added.begin(), added.end());
    std::sort(unnumbered.begin(), unnumbered.end());
    entry.addRemark(
        QStringLiteral("- Added the ports a card gives that had no row (%1):").arg(added.size()));
    entry.addContinuation(portListText(added));
    if (!unnumbered.isEmpty()) {
        entry.addRemark(QStringLiteral("- Left without a station number, as another port holds "
                                       "the one a new file gives them (%1):")
                            .arg(unnumbered.size()));
        entry.addContinuation(portListText(unnumbered));
    }
    return {};
}

} // namespace

Result<void> settlePlanPorts(ConversionContext& context, const ConvMmcEntry& plan, int fromPort)
{
    dao::Database& target = context.ConvTargetDb;
    if (!target.hasTable(QString::number(kNumberingPlan)))
        return {};
    auto given = portsCardsGive(target, context.request.TargetKind);
    if (!given)
        return given.error();
    auto transaction = target.transaction();
    if (!transaction)
        return transaction.error();
    CheckListEntry entry = CheckListEntry::of(context.state, plan);
    // Removal touches only ports that no card gives and adding only ports that one gives, so the
    // second step cannot bring back what the first took.
    if (auto removed = removeUnnumberedPorts(target, *given, fromPort, entry); !removed)
        return removed;
    if (auto added = addPortsCardsGive(context, *given, entry); !added)
        return added;
    if (auto committed = transaction->commit(); !committed)
        return committed;
    // The entry is appended after the commit, so the list never names changes that were not
    // stored.
    return context.ResultLogFile.append(entry);
}

Result<void> carryValue(ConversionContext& context, int mmc, int row,
                        const QList<dao::FieldDef>& targetFields, int k, const QString& sourceField,
                        const QVariant& value, dao::FieldValues& values)
{
    QList<NotCarried>& notCarried = context.outcome.notCarried;
    if (k >= targetFields.size()) {
        // A Null the target has no field for loses nothing.
        if (!value.isNull())
            notCarried.append({mmc, row, sourceField, value, NotCarriedCause::NoSuchField});
        return {};
    }
    const dao::FieldDef& field = targetFields.at(k);
    auto stored = dao::coerceToField(field, value);
    if (!stored) {
        const auto refusal = valueRefusal(stored.error());
        if (!refusal)
            return stored.error();
        notCarried.append({mmc, row, field.name, value, *refusal});
        return {};
    }
    // The coerced value is kept, not the source's own, and under the target's field name, since
    // fields match by position and their names may differ.
    values.append({field.name, stored.value()});
    return {};
}

Result<void> copyRows(ConversionContext& context, const QString& table, int mmc,
                      const RowAdjust& adjust)
{
    if (!context.ConvSourceDb.hasTable(table))
        return {};
    auto source = context.ConvSourceDb.openTable(table);
    if (!source)
        return source.error();
    // Returns before the delete below, so an empty source table leaves the template's rows in
    // place, and before the target's table check, so it is not reported as lost.
    if (source->isEOF())
        return {};
    QList<NotCarried>& notCarried = context.outcome.notCarried;
    if (!context.ConvTargetDb.hasTable(table)) {
        notCarried.append({mmc, 0, QString(), source->recordCount(), NotCarriedCause::NoSuchTable});
        return {};
    }
    auto targetFields = context.ConvTargetDb.fields(table);
    if (!targetFields)
        return targetFields.error();
    if (auto emptied = context.ConvTargetDb.deleteRows(table); !emptied)
        return emptied.error();

    const QList<dao::FieldDef>& sourceFields = source->fields();
    QList<dao::FieldValues> rows;
    rows.reserve(source->recordCount());
    int row = 0;
    for (source->moveFirst(); !source->isEOF(); source->moveNext()) {
        // Counted before adjust decides, so positions stay those of the source even when rows are
        // left out.
        ++row;
        dao::FieldValues values;
        // Target fields past the source's last one get no value and so take their defaults.
        for (int k = 0; k < sourceFields.size(); ++k)
            if (auto carried = carryValue(context, mmc, row, *targetFields, k,
                                          sourceFields.at(k).name, source->value(k), values);
                !carried)
                return carried;
        if (!adjust || adjust(row, values))
            rows.append(std::move(values));
    }
    return context.ConvTargetDb.insertRows(table, rows);
}

Result<void> copyTableRows(ConversionContext& context, int mmc)
{
    // The empty adjust means that every row is kept unchanged.
    return copyRows(context, QString::number(mmc), mmc, {});
}

Result<void> CopyEveryTable(ConversionContext& context)
{
    context.advance(0);
    int done = 0;
    // Stays empty when the list does not name the numbering plan, and then the plan is not
    // settled.
    std::optional<ConvMmcEntry> plan;
    for (const ConvMmcEntry& entry : context.ConvMmcList) {
        // A failed run drops the whole file, so one transaction per table
        // is for speed, not for undoing.
        auto transaction = context.ConvTargetDb.transaction();
        if (!transaction)
            return transaction.error();
        if (auto copied = copyTableRows(context, entry.mmc_no); !copied)
            return copied;
        // Only remembered here, because card tables may come later in the list.
        if (entry.mmc_no == kNumberingPlan)
            plan = entry;
        if (auto committed = transaction->commit(); !committed)
            return committed;
        context.advance(++done);
    }
    // Once the card tables are in, which tell the ports the cards give.
    if (plan)
        if (auto settled = settlePlanPorts(context, *plan, kFirstCleanedPort); !settled)
            return settled;
    // Ports keep their numbers within a family.
    return carryKeyLabels(context, [](int port) { return std::optional<int>(port); });
}
