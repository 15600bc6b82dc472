#include "tools/conversion/port_renumbering.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "sheet/key_extension.h"
#include "shell/app_state.h"
#include "tools/conversion/conversion_context.h"

namespace {

const QString kConvDb = QStringLiteral("conv_db");

// The station group tables keep their members in fixed fields.
constexpr FixedPortFields kFixedPortFields[] = {{601, 6, 54}, {603, 2, 100}, {604, 2, 100}};

// A programmable key's extension is a port only for the functions that name
// a station; for the others it is a number or an item, whose value stays.
struct KeyExtensionField
{
    int mmc;
    int extension;
    int function;
};
constexpr KeyExtensionField kKeyExtensionFields[] = {{722, 3, 2}, {723, 2, 3}};

// The field that says whether field `i` of `mmc` holds a port in a row, or -1
// when it always does.
int functionFieldOf(int mmc, int i)
{
    for (const KeyExtensionField& key : kKeyExtensionFields)
        if (key.mmc == mmc && key.extension == i)
            return key.function;
    return -1;
}

Error doesNotFit(int mmc, const QString& what)
{
    return makeError(ConversionErrc::PortFieldsDoNotFit,
                     QStringLiteral("Table %1: %2.").arg(mmc).arg(what));
}

// The table's conv_db row, or none.
Result<std::optional<ConvDbRow>> convDbRow(dao::Database& sheetInfo, int mmc)
{
    auto rows = sheetInfo.keptRows(kConvDb, dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    if (!rows)
        return rows.error();
    if (rows->isEOF())
        return std::optional<ConvDbRow>();
    // Read by position, as the table's columns are documented.
    return std::optional<ConvDbRow>(
        ConvDbRow{rows->value(1).toInt(), rows->value(2).toInt(), rows->value(3).toString()});
}

} // namespace

std::span<const FixedPortFields> fixedPortFields()
{
    return kFixedPortFields;
}

std::optional<int> renumberedPort(PortRanges ranges, int port, int newFirstPort, bool movedCard)
{
    int renumbered = port;
    for (const PortRange& range : ranges) {
        if (range.source_last <= 0)
            continue;
        const int offset = port - range.source_first;
        if (offset < 0 || offset > range.source_last)
            continue;
        // A group that shrinks has no target port for its last source ports.
        if (offset > range.target_last)
            return std::nullopt;
        // The tables' order and disjoint ranges leave no later group that
        // could hold the moved number (their properties are tested).
        renumbered = range.target_first + offset;
        break;
    }
    const int cardOffset = renumbered - kMovedCardFirstPort;
    if (movedCard && cardOffset >= 0 && cardOffset < kMovedCardPortCount) {
        if (newFirstPort == kCardNotCarried)
            return std::nullopt;
        return newFirstPort + cardOffset;
    }
    return renumbered;
}

QList<int> portFieldIndexes(int mmc, const ConvDbRow& row)
{
    QList<int> indexes;
    for (const FixedPortFields& fixed : kFixedPortFields)
        if (fixed.mmc == mmc) {
            for (int i = fixed.first; i <= fixed.last; ++i)
                indexes.append(i);
            return indexes;
        }
    const QString& flags = row.port_field_flags;
    for (int i = std::max(row.first_field, 0); i <= row.last_field && i < flags.size(); ++i)
        if (flags.at(i) == u'1')
            indexes.append(i);
    return indexes;
}

Result<void> checkPortFields(int mmc, const QList<int>& portFields,
                             const QList<dao::FieldDef>& fields)
{
    for (int i : portFields) {
        if (i >= fields.size())
            return doesNotFit(mmc, QStringLiteral("port field %1 is beyond its last field %2")
                                       .arg(i)
                                       .arg(fields.size() - 1));
        const dao::FieldDef& field = fields.at(i);
        if (field.type != dao::FieldType::Short && field.type != dao::FieldType::Long)
            return doesNotFit(
                mmc, QStringLiteral("port field %1 (%2) cannot hold ports").arg(i).arg(field.name));
    }
    return {};
}

Result<void> RenumberPortFields(ConversionContext& context, int mmc, int newFirstPort,
                                bool movedCard)
{
    auto row = convDbRow(context.state.gSheetInfoDb, mmc);
    if (!row)
        return row.error();
    const QString table = QString::number(mmc);
    // A table the new file lacks was reported by the copy that found it
    // missing; there is nothing in it to renumber.
    if (!row->has_value() || !context.ConvTargetDb.hasTable(table))
        return {};
    auto records = context.ConvTargetDb.openTable(table);
    if (!records)
        return records.error();
    if (records->isEOF())
        return {};
    const QList<int> portFields = portFieldIndexes(mmc, **row);
    if (auto fits = checkPortFields(mmc, portFields, records->fields()); !fits)
        return fits;
    if (portFields.isEmpty())
        return {};

    // All or nothing: a failure leaves the table as the copy made it.
    auto transaction = context.ConvTargetDb.transaction();
    if (!transaction)
        return transaction.error();
    QList<std::pair<int, QVariant>> changes;
    for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
        changes.clear();
        bool ownRecordGone = false;
        for (int i : portFields) {
            const QVariant stored = records->value(i);
            if (stored.isNull())
                continue;
            if (const int function = functionFieldOf(mmc, i);
                function >= 0 && !KeyExtensions::holdsPort(records->value(function).toInt(),
                                                           context.request.SourceKind))
                continue;
            const int port = stored.toInt();
            const std::optional<int> renumbered =
                renumberedPort(context.portRanges, port, newFirstPort, movedCard);
            if (!renumbered && i == 0) {
                ownRecordGone = true;
                break;
            }
            if (!renumbered)
                changes.append({i, QVariant()});
            else if (*renumbered != port)
                changes.append({i, *renumbered});
        }
        if (ownRecordGone) {
            if (auto removed = records->remove(); !removed)
                return removed;
            continue;
        }
        if (changes.isEmpty())
            continue;
        if (auto edited = records->edit(); !edited)
            return edited;
        for (const auto& [i, value] : changes)
            if (auto set = records->setValue(i, value); !set) {
                records->cancelUpdate();
                return doesNotFit(
                    mmc, QStringLiteral("field %1 cannot hold port %2: %3")
                             .arg(records->fields().at(i).name,
                                  value.isNull() ? QStringLiteral("Null") : value.toString(),
                                  set.error().message));
            }
        if (auto updated = records->update(); !updated)
            return Error{updated.error().code,
                         QStringLiteral("Table %1: %2").arg(mmc).arg(updated.error().message)};
    }
    return transaction->commit();
}
