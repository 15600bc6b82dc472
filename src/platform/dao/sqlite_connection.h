#pragma once

// Private to the database layer: the only header that includes sqlite3.h.

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The engine declares its pre-update hook only where it is asked for; the
// Debian library is built with it (see Connection::rowsWrittenIn).
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK
#endif
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/result.h"

namespace dao {
class Recordset;
}

namespace dao::detail {

/// How long a statement waits for another connection's lock before Busy.
constexpr int kBusyTimeoutMs = 2000;

/// One open SQLite handle, shared by a Database and its recordsets and
/// transactions so that they can tell when the database has been closed.
struct Connection : std::enable_shared_from_this<Connection>
{
    sqlite3* handle = nullptr;
    /// Unique to this open, so that a later connection given the same
    /// handle address is never taken for this one.
    quint64 serial = nextSerial();
    QString path;
    bool readOnly = false;
    int savepointCounter = 0;
    /// Whole tables of a read-only connection, by lower-case name, read once
    /// (see Database::keptRows). They hold no connection of their own.
    std::map<QString, std::shared_ptr<const Recordset>> keptTables;
    /// The rows of kept tables each lookup found, by table and criteria.
    std::map<QString, std::shared_ptr<const Recordset>> keptLookups;
    /// The columns of tables of the main database that no temporary table
    /// hides, by lower-case name, as they were at `fieldsMark`.
    std::map<QString, QList<FieldDef>> fieldsByTable;
    qint64 fieldsMark = -1;
    /// Read the schema versions of the main and the temporary database
    /// (see schemaMark), kept prepared.
    sqlite3_stmt* schemaVersionStatements[2] = {nullptr, nullptr};
    /// Reads the versions of the file's data and schema (see
    /// contentVersions), kept prepared.
    sqlite3_stmt* fileVersionsStatement = nullptr;

    /// A statement finished with and ready to run again, with the tables
    /// of the main database it reads where it was prepared while a read
    /// watch was alive (none otherwise: it was prepared unwatched).
    struct KeptStatement
    {
        QString sql;
        sqlite3_stmt* statement = nullptr;
        std::optional<QStringList> reads;
    };
    /// Statements that read or write rows, finished with and ready to run
    /// again, by their text, the one used last first: a sheet runs the same
    /// few statements for every row and page, and parsing them again took a
    /// tenth of its time. The engine prepares a kept statement again by
    /// itself after a change of the schema.
    using KeptStatements = std::list<KeptStatement>;
    static constexpr std::size_t kKeptStatements = 128;
    mutable KeptStatements keptStatements;
    mutable std::unordered_map<QString, KeptStatements::iterator> keptStatementOf;

    /// The tables each read watch alive on this connection collected
    /// (Database::ReadWatch). The engine tells the tables a statement reads
    /// only while it prepares it, through the authorizer, which is set only
    /// while a watch is alive.
    mutable std::vector<QSet<QString>*> readWatches;
    /// The tables of the main database the statement being prepared reads,
    /// and those the engine told of that are not placed yet (placeReads).
    mutable QStringList preparedReads;
    mutable QStringList unplacedReads;

    /// Rows this connection inserted, updated or deleted in each table, by
    /// lower-case name, whatever database holds it (a count may say too
    /// much, never too little), counted by the engine's pre-update hook,
    /// which sees every row a statement, a trigger or a conflict changes
    /// and keeps the engine from emptying a table without telling.
    std::unordered_map<std::string, qint64> rowsWritten;
    /// The rows counted since the last commit, which a rollback would put
    /// back.
    qint64 rowsSinceCommit = 0;
    /// Grows with every rollback that may put rows back: it does so without
    /// a count.
    qint64 rollbacks = 0;

    ~Connection() { close(); }
    static quint64 nextSerial();
    void close();
    /// Forgets the kept columns of every table: after a rollback, whose
    /// undone schema change takes its version back.
    void forgetKeptFields();
    /// After a rollback, of the whole transaction or of a savepoint in it:
    /// forgets the kept columns and counts it where rows were written since
    /// the last commit.
    void noteRollback(bool whole);
    /// The rows counted as written in `table` (see rowsWritten).
    qint64 rowsWrittenIn(const QString& table) const;
    /// A number that grows with every change to the schema of the main or
    /// the temporary database, whoever makes it; -1 when it cannot be read.
    qint64 schemaMark();
    /// The mark of the file's content (see Database::ContentMark) with
    /// `rows` as the rows written; unknown when a version cannot be read.
    Database::ContentMark contentMark(qint64 rows);
    /// The number a statement of one number gives (a pragma), the statement
    /// kept prepared in `statement`; -1 when it cannot be read.
    qint64 keptPragmaValue(sqlite3_stmt*& statement, const char* pragma);
    /// The kept statement of `sql`, taken out of the keeping; null if none.
    /// While a read watch is alive, a statement prepared unwatched is not
    /// given (it is finalized): its tables are known only from preparing
    /// it again.
    std::optional<KeptStatement> takeKeptStatement(const QString& sql) const;
    /// Keeps `statement`, reset and without values, for its text, with the
    /// tables it reads where they are known; false when it is not kept and
    /// the caller must finalize it.
    bool keepStatement(const QString& sql, sqlite3_stmt* statement,
                       const std::optional<QStringList>& reads) const;
    /// Starts and ends a read watch collecting into `tables`.
    void startReadWatch(QSet<QString>* tables) const;
    void endReadWatch(QSet<QString>* tables) const;
    /// Tells every read watch alive that `tables` are read.
    void noteReads(const QStringList& tables) const;
    /// Tells the watches each table told of that the main database stores;
    /// one read for its rows alone, whose database the engine does not
    /// tell, counts where the main file has a table of its name (one of the
    /// same name elsewhere counts too: a watch may say too much, never too
    /// little). Never while the engine prepares a statement, as it asks the
    /// schema.
    void placeReads() const;
};

using ConnectionPtr = std::shared_ptr<Connection>;

/// The error of the last failing call on `handle`, mapped to the layer's codes.
Error lastError(sqlite3* handle, int resultCode, const QString& context = QString());

/// A prepared statement, finalised when it goes out of scope.
class Statement
{
public:
    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// Prepares exactly one statement; trailing statements are refused.
    static Result<Statement> prepare(const Connection& connection, const QString& sql);

    /// Prepares one statement and binds `values` to its placeholders.
    static Result<Statement> prepareBound(const Connection& connection, const QString& sql,
                                          const QVariantList& values);

    Result<void> bindAll(const QVariantList& values);
    /// Ready to run again: back before its first step, no values bound.
    void reset();
    /// Steps through to the end, for statements that give no rows.
    Result<void> run();
    /// Steps through to the end, calling `onRow` for every row.
    Result<void> forEachRow(const std::function<void(const Statement&)>& onRow);
    /// Advances: true when a row is ready, false when done.
    Result<bool> step();

    /// Times the engine has prepared the statement again since it was
    /// made, as it does after a change of the schema.
    int timesRemade() const;

    int columnCount() const;
    QVariant column(int index) const;
    QString columnName(int index) const;
    QString columnDeclaredType(int index) const;

private:
    int bindOne(int at, const QVariant& value);
    /// Gives the statement to its connection to keep, or finalizes it.
    void release();

    sqlite3_stmt* m_stmt = nullptr;
    sqlite3* m_handle = nullptr;
    QString m_sql;
    /// The tables it reads, where it was prepared while a read watch was
    /// alive.
    std::optional<QStringList> m_reads;
    /// The connection that keeps the statement once it is finished with.
    std::weak_ptr<const Connection> m_keeper;
};

/// What a text column gives back for `text` bound to a statement: the same
/// conversions both ways, without asking the file.
QVariant textAsStored(const QString& text);

/// Opens a handle with the layer's collation and functions registered, and
/// checks that the file really is a database.
Result<ConnectionPtr> openConnection(const QString& path, int flags);

} // namespace dao::detail
