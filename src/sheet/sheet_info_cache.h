#pragma once

#include <map>
#include <optional>

#include <QSet>
#include <QString>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"

namespace dao {
class Database;
}

/// The read-only sheet-information tables, read once from the file and then
/// looked up in memory. Every lookup gives its rows in table order, so "the
/// first applicable row" means what it always meant.
class SheetInfoCache
{
public:
    explicit SheetInfoCache(dao::Database& sheetInfo) : m_db(&sheetInfo) {}

    /// The rows of a table meeting the criteria; an empty result when the
    /// table cannot be read.
    dao::Recordset rows(const QString& table, const dao::Criteria& where = {});
    /// Whether the table exists and could be read.
    bool has(const QString& table);
    /// Forgets what was read (a different sheet-information file).
    void clear()
    {
        m_tables.clear();
        m_missing.clear();
    }

private:
    const dao::Recordset* table(const QString& name);

    dao::Database* m_db;
    std::map<QString, dao::Recordset> m_tables;
    QSet<QString> m_missing;
};

struct SheetContext;

/// The rows of a sheet-information table meeting `where`, positioned on the
/// first one whose masks admit the country, system kind and version; none
/// when no row does.
std::optional<dao::Recordset> firstApplicableRow(SheetContext& context, const QString& table,
                                                 const dao::Criteria& where);
