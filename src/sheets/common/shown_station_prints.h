#pragma once

#include <functional>

#include <QList>
#include <QVariant>

#include "platform/dao/recordset.h"
#include "platform/result.h"

struct PrintFileContext;

/// The print of a per-station sheet that lists every station its sheet
/// shows: the stations with a record from the print's table, then the
/// stations the sheet shows without one, which print what the sheet shows
/// for them. The table may be empty.
namespace shownstations {

/// The record a station prints from: the print table's current record, or
/// none for a station the sheet shows without one (every field Null).
class PrintedRecord
{
public:
    explicit PrintedRecord(const dao::Recordset* table) : m_table(table) {}
    bool exists() const { return m_table != nullptr; }
    QVariant value(int field) const
    {
        return m_table && field < m_table->fieldCount() ? m_table->value(field) : QVariant();
    }

private:
    const dao::Recordset* m_table;
};

using PortPrint = std::function<void(int port, const PrintedRecord& record)>;

/// Each record of the print's table with a port, in table order, then each
/// port the sheet of `mmc` shows in tenant 1 without a record, in the
/// sheet's order, once.
Result<void> forEachShownPort(PrintFileContext& context, int mmc, const PortPrint& print);

/// The ports the sheet of `mmc` shows as its rows in tenant 1, in its order.
Result<QList<int>> shownStationPorts(PrintFileContext& context, int mmc);

} // namespace shownstations
