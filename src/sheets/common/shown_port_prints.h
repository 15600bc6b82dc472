#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"

struct PrintFileContext;
class PlanIndex;
namespace dao {
class Recordset;
}

/// The print of a per-port sheet over every port the sheet shows: the
/// records of the MMC's table as portsheet::forEachPrinted hands them, then
/// each port the sheet lists without a record, as the sheet shows it with
/// its defaults. The table may be empty: a port without a record never
/// reads it.
namespace portsheet {

/// The values a port prints from: the print table's current record, or
/// none for a port the sheet shows without one (every field Null).
class PrintedPort
{
public:
    PrintedPort(int port, const dao::Recordset* table) : m_port(port), m_table(table) {}
    int port() const { return m_port; }
    bool hasRecord() const { return m_table != nullptr; }
    /// The field at `position`; Null without a record or past the table's
    /// fields.
    QVariant value(int position) const;

private:
    int m_port;
    const dao::Recordset* m_table;
};

using ShownPortEntry =
    std::function<void(const QString& number, const PlanIndex& plan, const PrintedPort& port)>;

/// The ports the sheet of `mmc` lists in tenant 1 from its LineType row,
/// in its order.
QList<int> lineTypePorts(PrintFileContext& context, int mmc);

/// Hands `entry` each record whose port has a tenant-1 number, in table
/// order, then each port of `shown` that has no record and a tenant-1
/// number, once, in the order given.
Result<void> forEachShownPort(PrintFileContext& context, const QList<int>& shown,
                              const ShownPortEntry& entry);

/// What the print of a sheet that shows no row writes: the no-data text,
/// without a line end, as the print of an empty table puts it.
void printNoRows(PrintFileContext& context);

/// printValueEntries over the same ports.
Result<void> printShownValueEntries(
    PrintFileContext& context, const QList<int>& shown, int width, int perLine,
    const std::function<QString(const PlanIndex& plan, const PrintedPort& port)>& value);

} // namespace portsheet
