#pragma once

#include <map>
#include <optional>
#include <utility>

#include <QSet>
#include <QString>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"

namespace dao {
class Database;
}
struct AppState;

/// The read-only sheet-information tables, read once from the file and then
/// looked up in memory. Every lookup gives its rows in table order, so "the
/// first applicable row" means what it always meant. A lookup of one MMC
/// reads that MMC's rows alone until the whole table is wanted: opening a
/// sheet then reads a few rows of each table, not every sheet's.
class SheetInfoCache
{
public:
    explicit SheetInfoCache(dao::Database& sheetInfo) : m_db(&sheetInfo) {}

    /// The rows of a table meeting the criteria; an empty result when the
    /// table cannot be read.
    dao::Recordset rows(const QString& table, const dao::Criteria& where = {});
    /// Whether the table exists and could be read.
    bool has(const QString& table);
    /// One MMC's option words in the user's language (gItemTable), or the
    /// English ones where it has none for the MMC.
    dao::Recordset itemRows(const AppState& state, int mmc);
    /// One MMC's default texts (gDefaultTable), likewise.
    dao::Recordset defaultRows(const AppState& state, int mmc);
    /// Whether the user's item table, or the English one, can be read.
    bool hasItems(const AppState& state);
    /// Forgets what was read (a different sheet-information file).
    void clear()
    {
        m_tables.clear();
        m_missing.clear();
    }

private:
    /// The rows of a table read so far: the whole table, or the rows of
    /// the MMC `ofMmc` picks while the whole table has not been read.
    const dao::Recordset* table(const QString& name, const dao::Condition* ofMmc = nullptr);
    /// An MMC's rows of `own`, or of `english` when `own` has none.
    dao::Recordset ownOrEnglish(const QString& own, const QString& english, int mmc);

    dao::Database* m_db;
    // By lower-case table name and MMC; no MMC for the whole table.
    std::map<std::pair<QString, std::optional<int>>, dao::Recordset> m_tables;
    QSet<QString> m_missing;
};

struct SheetContext;

/// The rows of a sheet-information table meeting `where`, positioned on the
/// first one whose masks admit the country, system kind and version; none
/// when no row does.
std::optional<dao::Recordset> firstApplicableRow(SheetContext& context, const QString& table,
                                                 const dao::Criteria& where);
/// The same outside a sheet window (a print to file).
std::optional<dao::Recordset> firstApplicableRow(const AppState& state, SheetInfoCache& info,
                                                 const QString& table, const dao::Criteria& where);
