#pragma once

#include "platform/dao/database.h"

/// Gives the SQL sources of the program databases functions for the
/// applicability masks of their rows, so that a row says which system kinds,
/// countries and database versions it applies to instead of spelling the
/// mask out:
///   kinds('1-8,30-37')    the system-kind mask, one 0/1 per kind 1 to 37
///   countries('0,1,13')   the country mask, one 0/1 per country code 0 to 46
///   versions('300-303')   the version range, two five-digit bounds
///                         ('300-' up to the last, '-202' from the first,
///                         '300' that one alone)
///   all_kinds(), all_countries(), all_versions()   applies everywhere
/// A list that is malformed or names something out of range fails the
/// statement, and with it the build, at its file and line.
Result<void> defineSourceFunctions(dao::Database& db);

/// Runs the source files `paths` on `db` in their order, in one
/// transaction, with the functions above, and records in built_from where
/// every row they insert came from (making built_from when `db` has none).
/// A failing statement fails the whole, naming its file and line. The
/// build runs every source on a new database; a test runs one source more
/// on a copy of a built one.
Result<void> loadSources(dao::Database& db, const QStringList& paths);

/// Records which source file and line every inserted row came from, in the
/// table built_from of the database, so that the checks of the built
/// databases can name them. Call before the sources run; `source` is the
/// file being run.
class RowOrigins
{
public:
    explicit RowOrigins(dao::Database& db) : m_db(db) {}
    Result<void> createTable();
    /// What executeScript tells of each statement of `source`.
    void note(const QString& source, const dao::Database::ScriptStatement& statement);
    /// Writes what was noted.
    Result<void> write();

private:
    struct Origin
    {
        QString table;
        qint64 firstRowId;
        qint64 lastRowId;
        QString source;
        int line;
    };
    dao::Database& m_db;
    QList<Origin> m_origins;
};
