#include "tools/conversion/table_copy.h"

#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/key_label_tables.h"

namespace {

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

} // namespace

Result<void> removeUnnumberedPorts(dao::Database& target, int fromPort)
{
    const QString table = QString::number(kNumberingPlan);
    if (!target.hasTable(table))
        return {};
    auto removed =
        target.deleteRows(table, dao::Criteria()
                                     .ge(QStringLiteral("port_no"), fromPort)
                                     .eq(QStringLiteral("tenant1_no"), QStringLiteral(""))
                                     .eq(QStringLiteral("tenant2_no"), QStringLiteral("")));
    if (!removed)
        return removed.error();
    return {};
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
        ++row;
        dao::FieldValues values;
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
    return copyRows(context, QString::number(mmc), mmc, {});
}

Result<void> CopyEveryTable(ConversionContext& context)
{
    context.advance(0);
    int done = 0;
    for (const ConvMmcEntry& entry : context.ConvMmcList) {
        // A failed run drops the whole file, so one transaction per table
        // is for speed, not for undoing.
        auto transaction = context.ConvTargetDb.transaction();
        if (!transaction)
            return transaction.error();
        if (auto copied = copyTableRows(context, entry.mmc_no); !copied)
            return copied;
        if (entry.mmc_no == kNumberingPlan)
            if (auto cleaned = removeUnnumberedPorts(context.ConvTargetDb, kFirstCleanedPort);
                !cleaned)
                return cleaned;
        if (auto committed = transaction->commit(); !committed)
            return committed;
        context.advance(++done);
    }
    // Ports keep their numbers within a family.
    return carryKeyLabels(context, [](int port) { return std::optional<int>(port); });
}
