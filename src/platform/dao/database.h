#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/dao/criteria.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/field.h"
#include "platform/result.h"

namespace dao {

namespace detail {
struct Connection;
}

class Recordset;
class Transaction;
class WriteLock;

/// Field name and value pairs, in the order they are written.
using FieldValues = QList<std::pair<QString, QVariant>>;

enum class OpenMode
{
    ReadWrite,
    ReadOnly
};

/// Quotes a table or column name for SQL ("724" -> "\"724\""). Every name the
/// layer puts into SQL passes through here; values are always bound.
QString quoteIdentifier(const QString& name);

/// One open database file. Move-only; closing (or destroying) it closes the
/// file, after which its recordsets and transactions report NotOpen.
///
/// Values written through the layer are checked against the declared column
/// types (see FieldType) and refused when out of range or too long.
/// Table and column names compare without regard to case.
class Database
{
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens an existing file. A file that is not a database gives NotADatabase;
    /// a missing one FileNotFound. A write-protected file asked for ReadWrite
    /// opens for reading alone: isReadOnly() tells.
    static Result<Database> open(const QString& path, OpenMode mode = OpenMode::ReadWrite);
    /// Creates a new, empty database file; an existing file gives DatabaseExists.
    static Result<Database> create(const QString& path);
    /// Checks and compacts a file in place. NotADatabase for any other file.
    static Result<void> repair(const QString& path);
    /// Copies a whole database file with the engine's online backup, so the copy
    /// is consistent even while the source is open. The copy is written beside
    /// `destPath` and then renamed over it, so a failure leaves no half file.
    static Result<void> copyFile(const QString& sourcePath, const QString& destPath);

    bool isOpen() const;
    /// Opened for reading alone: asked so, or the file is write-protected.
    bool isReadOnly() const;
    QString path() const;
    void close();

    /// What tells whether data derived from the file is still good: the
    /// connection, the rollbacks that put its rows back, the rows it wrote,
    /// the file's version that other connections' commits move, and the
    /// versions of the main and the temporary schema. Each is compared on
    /// its own: a rollback takes a schema's version back. Equal marks mean
    /// the file holds what it held.
    struct ContentMark
    {
        quint64 connection = 0; // unique to each open; 0 when closed
        qint64 rollbacks = 0;
        qint64 rows = -1; // -1: unknown, derived data is not to be kept
        qint64 dataVersion = 0;
        qint64 mainSchema = 0;
        qint64 tempSchema = 0;
        bool known() const { return rows >= 0; }
        bool operator==(const ContentMark&) const = default;
    };
    ContentMark contentMark() const;
    /// The same for one table of the file (by name, in any of the
    /// connection's databases): it moves with every row this connection
    /// writes in it, and as the content mark does with every commit of
    /// another connection, change of the schema and rollback. Data derived
    /// from one table is kept while other tables are written.
    ContentMark tableMark(const QString& table) const;

    // --- statements -------------------------------------------------------

    /// Runs one statement with bound values (placeholders `?`); gives the number
    /// of rows changed. For SQL the program writes itself, never for user text.
    Result<int> execute(const QString& sql, const QVariantList& values = {});
    /// First column of the first row, or Null when there is none.
    Result<QVariant> scalar(const QString& sql, const QVariantList& values = {});
    /// One statement of a script, as it ran.
    struct ScriptStatement
    {
        int line = 0;         // where it starts in its source
        QString sql;          // its text
        int changes = 0;      // rows it inserted, updated or deleted
        qint64 lastRowId = 0; // the rowid of the last row it inserted
    };

    /// Runs a script of many statements (the program's own schema sources).
    /// Errors name `sourceName` and the line the failing statement starts on;
    /// `ran`, when given, hears of every statement that succeeded.
    Result<void> executeScript(const QString& script, const QString& sourceName,
                               const std::function<void(const ScriptStatement&)>& ran = {});

    /// A function the SQL of this connection may call, for the program's own
    /// sources: it gets the call's arguments and gives the value, or an
    /// error that fails the statement with its message.
    using SqlFunction = std::function<Result<QVariant>(const QVariantList& arguments)>;
    Result<void> defineFunction(const QString& name, int argumentCount, SqlFunction function);

    // --- recordsets -------------------------------------------------------

    /// An updatable recordset on a table: its rows meeting `where`, in `order`
    /// (rows in table order where the order leaves ties, or when none is given).
    Result<Recordset> openTable(const QString& table, const Criteria& where = {},
                                const QList<OrderBy>& order = {});
    /// A read-only recordset from a SELECT with bound values.
    Result<Recordset> openQuery(const QString& sql, const QVariantList& values = {});
    /// The rows of a table meeting `where`, in table order. On a database
    /// opened for reading alone the whole table is read at the first call and
    /// kept while the database is open (nothing can change it through this
    /// connection), so a lookup repeated for every message or cell does not
    /// ask the file again; the rows given are then read-only. On any other
    /// database it is openTable.
    Result<Recordset> keptRows(const QString& table, const Criteria& where = {});

    // --- rows -------------------------------------------------------------

    /// Inserts one row; gives its rowid. Unnamed fields take their defaults.
    Result<qint64> insertRow(const QString& table, const FieldValues& values);
    /// Inserts rows in their order as insertRow does, the table's fields
    /// read once; stops at the first row that fails.
    Result<void> insertRows(const QString& table, const QList<FieldValues>& rows);
    /// Updates the rows meeting `where` (all rows when empty); gives the count.
    Result<int> updateRows(const QString& table, const FieldValues& values,
                           const Criteria& where = {});
    /// Deletes the rows meeting `where` (all rows when empty); gives the count.
    Result<int> deleteRows(const QString& table, const Criteria& where = {});

    // --- table definitions ------------------------------------------------

    /// Names of the tables, in the case they were created with.
    Result<QStringList> tableNames() const;
    bool hasTable(const QString& table) const;
    /// Columns of a table in declared order; TableNotFound when it is missing.
    Result<QList<FieldDef>> fields(const QString& table) const;
    Result<void> createTable(const QString& table, const QList<FieldDef>& fields);
    Result<void> renameTable(const QString& from, const QString& to);
    Result<void> dropTable(const QString& table);
    /// Appends a column. Existing rows read the column's default (Null when none).
    Result<void> addField(const QString& table, const FieldDef& field);
    Result<void> dropField(const QString& table, const QString& field);
    /// Sets a column's default (Null removes it). Rows and their order are kept.
    Result<void> setFieldDefault(const QString& table, const QString& field,
                                 const QVariant& defaultValue);
    /// Copies `table` with its rows from the database file at `sourcePath` into
    /// this one, created from the source's own definition. TableExists when this
    /// database already has a table of that name.
    Result<void> copyTableFrom(const QString& sourcePath, const QString& table);
    /// Copies `table` with its rows from this database into the file at `destPath`.
    Result<void> copyTableTo(const QString& destPath, const QString& table);
    /// Replaces every row of `table` by the rows of the table of that name in
    /// the file at `sourcePath`, in their order, all or nothing: the columns
    /// both have are copied by name, a column the source lacks takes its
    /// default. TableNotFound when either side lacks the table.
    Result<void> replaceRowsFrom(const QString& sourcePath, const QString& table);
    /// The same for each of `tables`, the source read once: each table is
    /// replaced all or nothing on its own, and one that fails leaves the
    /// others replaced. Gives the tables that failed, each with its error;
    /// an error when the source cannot be read at all.
    Result<QList<std::pair<QString, Error>>> replaceRowsFrom(const QString& sourcePath,
                                                             const QStringList& tables);

    /// Full consistency check of the file; Corrupt with the engine's findings.
    Result<void> integrityCheck();

    /// Starts a transaction; nested calls make savepoints inside the outer one.
    Result<Transaction> transaction();

    /// Takes the file's write lock, waiting at most `waitMs` for another
    /// connection (of this or another program) to release it: Busy when it
    /// does not. While the lock lives others may read but not write.
    Result<WriteLock> lockForWriting(int waitMs);

private:
    friend class ReadWatch;
    explicit Database(std::shared_ptr<detail::Connection> connection);
    Result<void> rebuildTable(const QString& table, const QList<FieldDef>& newFields);
    /// Runs `work` with the file at `sourcePath` attached under the name it
    /// is given; detached again after. FileNotFound when there is no file.
    Result<void> withAttached(const QString& sourcePath,
                              const std::function<Result<void>(const QString& source)>& work);

    std::shared_ptr<detail::Connection> m_connection;
};

/// Collects, while it lives, the names of the tables of a database's main
/// file that its statements read: a table one of whose columns a statement
/// reads, or that it reads for its rows alone (count(*)), in the case the
/// table was made with; the engine's own schema tables left out. A table of
/// another database read for its rows alone counts where the main file has
/// one of its name: the engine does not tell which it reads. It changes
/// no statement and no result. A statement the connection kept ready from
/// before the watch is prepared again, once; a lookup a database opened for
/// reading alone answers from the table it keeps (keptRows) counts as read.
/// Watches may overlap: each collects what is read while it lives.
class ReadWatch
{
public:
    explicit ReadWatch(const Database& db);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    /// The tables read so far, sorted.
    QStringList tables() const;

private:
    std::weak_ptr<detail::Connection> m_connection;
    QSet<QString> m_tables;
};

} // namespace dao
