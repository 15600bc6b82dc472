#include "sheets/common/port_edits.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace portedits {

Result<bool> editFirstOfPort(dao::Database& work, const QString& table, int port,
                             const QList<std::pair<int, QVariant>>& values)
{
    auto rows = work.openTable(table, dao::Criteria().eq(QStringLiteral("port_no"), port));
    if (!rows)
        return rows.error();
    rows->moveFirst();
    if (rows->isEOF())
        return false;
    if (auto editing = rows->edit(); !editing)
        return editing.error();
    for (const auto& [field, value] : values)
        if (auto set = rows->setValue(field, value); !set)
            return set.error();
    if (auto updated = rows->update(); !updated)
        return updated.error();
    return true;
}

} // namespace portedits
