/*
 * Writes field values into the first record of a port, found by the port_no column, and adds no
 * record when there is none. Both entry points place a recordset on the record and hand it to
 * setFields, which runs edit, setValue and update in that order. One lets a criterion find its
 * port, the other scans the table and matches each record against a hash of edits.
 */
#include "sheets/common/port_edits.h"

#include "platform/dao/criteria.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace portedits {

namespace {

Result<void> setFields(dao::Recordset& rows, const FieldEdits& values)
{
    if (auto editing = rows.edit(); !editing)
        return editing.error();
    for (const auto& [field, value] : values)
        if (auto set = rows.setValue(field, value); !set)
            return set.error();
    return rows.update();
}

} // namespace

Result<bool> editFirstOfPort(dao::Database& work, const QString& table, int port,
                             const QList<std::pair<int, QVariant>>& values)
{
    auto rows = work.openTable(table, dao::Criteria().eq(QStringLiteral("port_no"), port));
    if (!rows)
        return rows.error();
    rows->moveFirst();
    if (rows->isEOF())
        return false;
    if (auto written = setFields(*rows, values); !written)
        return written.error();
    return true;
}

Result<QSet<int>> editFirstOfPorts(dao::Database& work, const QString& table,
                                   const QHash<int, FieldEdits>& editsByPort)
{
    QSet<int> edited;
    if (editsByPort.isEmpty())
        return edited;
    auto rows = work.openTable(table);
    if (!rows)
        return rows.error();
    const int portField = rows->fieldIndex(QStringLiteral("port_no"));
    if (portField < 0)
        return Error{dao::DaoErrc::FieldNotFound, table + QStringLiteral(".port_no")};
    // The scan ends as soon as each requested port has been edited; one port without a record
    // makes it run to the end of the table.
    for (rows->moveFirst(); !rows->isEOF() && edited.size() < editsByPort.size();
         rows->moveNext()) {
        const QVariant stored = rows->value(portField);
        // toInt would turn Null into 0 and match an edit meant for port 0.
        if (stored.isNull())
            continue;
        const int port = stored.toInt();
        const auto edits = editsByPort.constFind(port);
        // A port already in the set is passed over, so later records of the same port keep their
        // values.
        if (edits == editsByPort.cend() || edited.contains(port))
            continue;
        if (auto written = setFields(*rows, *edits); !written)
            return written.error();
        edited.insert(port);
    }
    return edited;
}

} // namespace portedits
