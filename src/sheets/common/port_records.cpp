/*
 * Loads the table named after the MMC number into a hash from port to field values, which callers
 * then query without going back to the database. Whole-table and one-port reads share readWhere
 * and differ only in the criterion. PortTableSave::read adds the field list and the numbering
 * plan, and gives up at the first of the three reads that fails.
 */
#include "sheets/common/port_records.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheets/common/stored_values.h"
#include "shell/lookups.h"

Result<PortRecords> PortRecords::read(dao::Database& work, int mmc)
{
    return readWhere(work, mmc, {});
}

Result<PortRecords> PortRecords::readPort(dao::Database& work, int mmc, int port)
{
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    // Without a field 0 there is no column name to filter on, so the result is empty records and
    // not an error.
    if (fields->isEmpty())
        return PortRecords();
    return readWhere(work, mmc, dao::Criteria().eq(fields->first().name, port));
}

Result<PortRecords> PortRecords::readWhere(dao::Database& work, int mmc, const dao::Criteria& where)
{
    auto rows = work.openTable(QString::number(mmc), where);
    if (!rows)
        return rows.error();
    PortRecords records;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(0);
        // QHash::insert replaces an existing value, so without the contains test the last record
        // of a port would win instead of the first.
        if (port.isNull() || records.m_byPort.contains(port.toInt()))
            continue;
        records.m_byPort.insert(port.toInt(), rows->values());
    }
    return records;
}

const QVariantList* PortRecords::of(int port) const
{
    const auto found = m_byPort.constFind(port);
    // The pointer goes into the hash, so it may be used only while this PortRecords lives
    // unchanged.
    return found == m_byPort.cend() ? nullptr : &*found;
}

QVariant recordField(const QVariantList* record, int field)
{
    // A record of 5 values answers fields 0 to 4; field 5 gives an invalid QVariant.
    return record && field >= 0 && field < record->size() ? record->at(field) : QVariant();
}

std::optional<int> portOfRow(const Grid& grid, int row)
{
    return storedvalue::numberIn(grid.TextMatrix(row, 0), 0, EmptyWord);
}

Result<PortTableSave> PortTableSave::read(dao::Database& work, int mmc)
{
    auto stored = PortRecords::read(work, mmc);
    if (!stored)
        return stored.error();
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    return PortTableSave{std::move(stored.value()), std::move(fields.value()),
                         std::move(plan.value())};
}

QString PortTableSave::fieldName(int position) const
{
    return position >= 0 && position < fields.size() ? fields.at(position).name : QString();
}
