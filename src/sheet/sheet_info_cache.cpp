#include "sheet/sheet_info_cache.h"

#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

#include "platform/dao/database.h"

const dao::Recordset* SheetInfoCache::table(const QString& name)
{
    const QString key = name.toLower();
    if (const auto found = m_tables.find(key); found != m_tables.end())
        return &found->second;
    if (m_missing.contains(key))
        return nullptr;
    auto read = m_db->openTable(name);
    if (!read) {
        m_missing.insert(key);
        return nullptr;
    }
    return &m_tables.emplace(key, std::move(read.value())).first->second;
}

dao::Recordset SheetInfoCache::rows(const QString& name, const dao::Criteria& where)
{
    const dao::Recordset* all = table(name);
    return all ? all->filtered(where) : dao::Recordset();
}

bool SheetInfoCache::has(const QString& name)
{
    return table(name) != nullptr;
}

dao::Recordset SheetInfoCache::ownOrEnglish(const QString& own, const QString& english, int mmc)
{
    const dao::Criteria ofMmc = dao::Criteria().eq(QStringLiteral("mmc_no"), mmc);
    dao::Recordset found = rows(own, ofMmc);
    if (found.recordCount() > 0)
        return found;
    return rows(english, ofMmc);
}

dao::Recordset SheetInfoCache::itemRows(const AppState& state, int mmc)
{
    return ownOrEnglish(state.gItemTable, kEnglishItemTable, mmc);
}

dao::Recordset SheetInfoCache::defaultRows(const AppState& state, int mmc)
{
    return ownOrEnglish(state.gDefaultTable, kEnglishDefaultTable, mmc);
}

bool SheetInfoCache::hasItems(const AppState& state)
{
    return has(state.gItemTable) || has(kEnglishItemTable);
}

std::optional<dao::Recordset> firstApplicableRow(SheetContext& context, const QString& table,
                                                 const dao::Criteria& where)
{
    return firstApplicableRow(context.state, context.info, table, where);
}

std::optional<dao::Recordset> firstApplicableRow(const AppState& state, SheetInfoCache& info,
                                                 const QString& table, const dao::Criteria& where)
{
    dao::Recordset rows = info.rows(table, where);
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (rowApplies(state, rows))
            return std::optional<dao::Recordset>(std::move(rows));
    return std::nullopt;
}
