/*
 * Serves sheet-information rows from memory, reading a table from the file at its first lookup.
 * rows() looks in its criteria for an MMC condition, lets table() find or read the matching
 * recordset, and filters that into the result handed out. Kept recordsets are shared by all later
 * lookups until clear(). The item and default lookups and firstApplicableRow build on rows(), so
 * they share its cache.
 */
#include "sheet/sheet_info_cache.h"

#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

#include "platform/dao/database.h"

namespace {

const QString kSheetInfoCacheMmcNo = QStringLiteral("mmc_no");

// The condition that picks one MMC's rows, when the criteria have one.
const dao::Condition* mmcCondition(const dao::Criteria& where)
{
    // The value must be held as an int: an mmc_no given as text is not recognized, and the lookup
    // then reads the whole table and filters it.
    for (const dao::Condition& condition : where.conditions())
        if (condition.op == dao::Op::Eq && condition.value.typeId() == QMetaType::Int &&
            condition.field.compare(kSheetInfoCacheMmcNo, Qt::CaseInsensitive) == 0)
            return &condition;
    return nullptr;
}

} // namespace

const dao::Recordset* SheetInfoCache::table(const QString& name, const dao::Condition* ofMmc)
{
    // The key is lower-cased so that two spellings of a table name share one entry.
    const QString key = name.toLower();
    if (m_missing.contains(key))
        return nullptr;
    const std::optional<int> mmc =
        ofMmc ? std::optional<int>(ofMmc->value.toInt()) : std::optional<int>();
    if (const auto found = m_tables.find({key, mmc}); found != m_tables.end())
        return &found->second;
    if (const auto whole = m_tables.find({key, std::nullopt}); whole != m_tables.end()) {
        if (!ofMmc)
            return &whole->second;
        // The MMC's rows of a table read whole, kept apart: a cell's editor
        // asks for them at every opening, and the whole table is long.
        dao::Recordset ofThisMmc =
            whole->second.filtered(dao::Criteria().eq(ofMmc->field, ofMmc->value));
        return &m_tables.emplace(std::pair{key, mmc}, std::move(ofThisMmc)).first->second;
    }
    auto read = m_db->openTable(name, ofMmc ? dao::Criteria().eq(ofMmc->field, ofMmc->value)
                                            : dao::Criteria());
    // A table without the MMC's column is read whole, as any other lookup.
    if (!read && ofMmc)
        return table(name);
    // Reached when the whole table was asked for, so a failed read of one MMC's rows does not by
    // itself mark the name as missing.
    if (!read) {
        m_missing.insert(key);
        return nullptr;
    }
    // Map entries stay in place when others are added, so the pointer holds until clear().
    return &m_tables.emplace(std::pair{key, mmc}, std::move(read.value())).first->second;
}

dao::Recordset SheetInfoCache::rows(const QString& name, const dao::Criteria& where)
{
    const dao::Condition* ofMmc = mmcCondition(where);
    const dao::Recordset* read = table(name, ofMmc);
    if (!read)
        return dao::Recordset();
    // An MMC's rows asked with no other condition are the rows kept for it.
    if (ofMmc && where.conditions().size() == 1) {
        // table() may have fallen back to the whole table; comparing addresses proves that `read`
        // holds this MMC's rows alone. Otherwise the criteria must still be applied below.
        const auto kept = m_tables.find({name.toLower(), ofMmc->value.toInt()});
        if (kept != m_tables.end() && &kept->second == read)
            return read->filtered(dao::Criteria());
    }
    return read->filtered(where);
}

bool SheetInfoCache::has(const QString& name)
{
    // Asks for the whole table, so later MMC lookups are cut from memory.
    return table(name) != nullptr;
}

dao::Recordset SheetInfoCache::ownOrEnglish(const QString& own, const QString& english, int mmc)
{
    const dao::Criteria ofMmc = dao::Criteria().eq(QStringLiteral("mmc_no"), mmc);
    dao::Recordset found = rows(own, ofMmc);
    // A table that cannot be read also counts zero rows, so it falls back to English too.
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
    // On success the cursor stays on the row found, and callers read their fields from there.
    return std::nullopt;
}
