/*
 * Opens SQLite files and runs statements on them, turning result codes into the layer's errors.
 * Statement::prepare() first looks for a kept statement with the same text, and a released
 * Statement goes back to its connection, if that is still open and accepts it, instead of being
 * finalized. Hooks set by openConnection() note written rows, commits and rollbacks on the
 * Connection; contentMark() joins the rollback count and a caller's row count with SQLite's own
 * versions, so that two marks can be compared. While a read watch is open, the tables that
 * statements read are gathered through SQLite's authorizer.
 */
#include "platform/dao/sqlite_connection.h"

#include <atomic>
#include <cctype>
#include <string>

#include <QFileInfo>

#include "platform/dao/criteria.h"
#include "platform/dao/field.h"

namespace dao::detail {
namespace {

QString utf8ToString(const void* data, int bytes)
{
    // The length is passed on because the texts SQLite hands to a collation need not end in a zero
    // byte.
    return QString::fromUtf8(static_cast<const char*>(data), bytes);
}

// Texts compare without regard to case, Unicode-aware, as the criteria do.
int collateNoCase(void*, int len1, const void* s1, int len2, const void* s2)
{
    return compareText(utf8ToString(s1, len1), utf8ToString(s2, len2));
}

void startsWithNoCase(sqlite3_context* context, int, sqlite3_value** argv)
{
    // Null on either side gives Null, as SQL's own comparisons do, and a WHERE then leaves the row
    // out.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is asked for before its length: asking may convert the value, and the length is
    // then that of the converted form.
    const auto* text = sqlite3_value_text(argv[0]);
    const int textBytes = sqlite3_value_bytes(argv[0]);
    const auto* prefix = sqlite3_value_text(argv[1]);
    const int prefixBytes = sqlite3_value_bytes(argv[1]);
    const bool match = utf8ToString(text, textBytes)
                           .startsWith(utf8ToString(prefix, prefixBytes), Qt::CaseInsensitive);
    sqlite3_result_int(context, match ? 1 : 0);
}

DaoErrc codeFor(int resultCode, const QString& message)
{
    // The low byte is the primary code: the extended busy code 517 is 2 * 256 + 5 and gives 5,
    // SQLITE_BUSY.
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
        return DaoErrc::NotADatabase;
    case SQLITE_READONLY:
        return DaoErrc::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DaoErrc::Busy;
    case SQLITE_CORRUPT:
        return DaoErrc::Corrupt;
    case SQLITE_CANTOPEN:
        return DaoErrc::FileNotFound;
    default:
        break;
    }
    // SQLite reports these under one general code, so only the message tells them apart. What
    // matches nothing here, a broken constraint among them, ends as SqlError.
    if (message.startsWith(u"no such table"))
        return DaoErrc::TableNotFound;
    if (message.startsWith(u"no such column") || message.contains(u"has no column named"))
        return DaoErrc::FieldNotFound;
    if (message.contains(u"already exists"))
        return DaoErrc::TableExists;
    return DaoErrc::SqlError;
}

void noteWholeRollback(void* connection)
{
    // SQLite calls this hook when the whole transaction is rolled back, not for a rollback to a
    // savepoint.
    static_cast<Connection*>(connection)->noteRollback(true);
}

int noteCommit(void* connection)
{
    // Committed rows cannot be rolled back any more, so the count begins again. A result other
    // than 0 would turn the commit into a rollback.
    static_cast<Connection*>(connection)->rowsSinceCommit = 0;
    return 0; // the commit goes on
}

// Only statements of rows are kept: a definition, a savepoint or a pragma
// runs once.
bool readsOrWritesRows(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* verb : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "REPLACE"})
        if (text.startsWith(QLatin1String(verb), Qt::CaseInsensitive))
            return true;
    return false;
}

// Notes each table a statement being prepared reads (a column of it, or
// the table alone as count(*) reads it) that may be the main database's:
// placeReads() keeps those that are. It allows every action: a watch
// changes no statement.
int noteRead(void* connection, int action, const char* table, const char*, const char* database,
             const char*)
{
    // A table read for its rows alone comes without its database.
    if (action != SQLITE_READ || !table || (database && qstrcmp(database, "main") != 0))
        return SQLITE_OK;
    const auto* const watched = static_cast<const Connection*>(connection);
    const QString name = QString::fromUtf8(table);
    // The authorizer is called for each column read, so a table would otherwise be noted many
    // times.
    if (!watched->unplacedReads.contains(name))
        watched->unplacedReads.append(name);
    return SQLITE_OK;
}

// Counts each row written by its table's lower-case name.
void countRowWritten(void* connection, sqlite3*, int, const char*, const char* table, sqlite3_int64,
                     sqlite3_int64)
{
    std::string name(table ? table : "");
    // std::tolower expects the value of an unsigned char; a negative char would be undefined
    // behaviour.
    for (char& letter : name)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    auto* const counting = static_cast<Connection*>(connection);
    // A rollback does not lower this count; noteRollback() raises rollbacks instead.
    ++counting->rowsWritten[name];
    ++counting->rowsSinceCommit;
}

} // namespace

void Connection::forgetKeptFields()
{
    fieldsByTable.clear();
    fieldsMark = -1;
}

void Connection::noteRollback(bool whole)
{
    forgetKeptFields();
    // Only rows put back change what a mark stands for: a schema change
    // undone takes its version back by itself.
    if (rowsSinceCommit > 0)
        ++rollbacks;
    // After a rollback to a savepoint earlier rows may still be uncommitted, so the count stays
    // and a later full rollback is noted as well.
    if (whole)
        rowsSinceCommit = 0;
}

qint64 Connection::rowsWrittenIn(const QString& table) const
{
    const auto found = rowsWritten.find(table.toLower().toStdString());
    return found == rowsWritten.end() ? 0 : found->second;
}

quint64 Connection::nextSerial()
{
    static std::atomic<quint64> last{0};
    // Numbers start at 1 and are not given twice within a process, even with several threads
    // asking.
    return ++last;
}

void Connection::close()
{
    for (const KeptStatement& kept : keptStatements)
        sqlite3_finalize(kept.statement);
    keptStatements.clear();
    keptStatementOf.clear();
    // Goes through the addresses so that the members themselves become null and a second close()
    // finalizes nothing twice.
    for (sqlite3_stmt** statement : {&schemaVersionStatements[0], &schemaVersionStatements[1],
                                     &fileVersionsStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (handle) {
        // sqlite3_close_v2 waits for statements still held by Statement objects. With the handle
        // null, release() finalizes those instead of keeping them.
        sqlite3_close_v2(handle);
        handle = nullptr;
    }
    keptTables.clear();
    keptLookups.clear();
    forgetKeptFields();
}

qint64 Connection::keptPragmaValue(sqlite3_stmt*& statement, const char* pragma)
{
    if (!handle)
        return -1;
    // Prepared at the first call and left in the caller's variable for the next ones; the
    // persistent flag tells SQLite it will be used for long.
    if (!statement && sqlite3_prepare_v3(handle, pragma, -1, SQLITE_PREPARE_PERSISTENT,
                                         &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
        return -1;
    }
    const bool read = sqlite3_step(statement) == SQLITE_ROW;
    const qint64 value = read ? sqlite3_column_int64(statement, 0) : -1;
    // The value is copied out first, since the reset ends the row; the reset also gives up the
    // read lock.
    sqlite3_reset(statement);
    return value;
}

qint64 Connection::schemaMark()
{
    // Each version only grows, so their sum grows whenever one does.
    const qint64 main = keptPragmaValue(schemaVersionStatements[0], "PRAGMA main.schema_version");
    const qint64 temp = keptPragmaValue(schemaVersionStatements[1], "PRAGMA temp.schema_version");
    // Versions 7 and 2 give the mark 9, and a change to either schema raises it. If either cannot
    // be read the result is -1.
    return main < 0 || temp < 0 ? -1 : main + temp;
}

Database::ContentMark Connection::contentMark(qint64 rows)
{
    // SQLite's data_version changes when another connection commits and not for this connection's
    // own writes, which the caller's row count and the rollbacks cover. The serial is there
    // because the version has meaning within one connection only.
    Database::ContentMark mark{serial, rollbacks, rows};
    // The file's two versions in one statement: one read of the file, where
    // a statement each took a lock of it each.
    sqlite3_stmt*& file = fileVersionsStatement;
    if (!file && sqlite3_prepare_v3(handle,
                                    "SELECT data.data_version, layout.schema_version FROM "
                                    "pragma_data_version AS data, pragma_schema_version AS layout",
                                    -1, SQLITE_PREPARE_PERSISTENT, &file, nullptr) != SQLITE_OK) {
        sqlite3_finalize(file);
        file = nullptr;
        // Rows of -1 marks the reading as failed.
        mark.rows = -1;
        return mark;
    }
    if (sqlite3_step(file) == SQLITE_ROW) {
        mark.dataVersion = sqlite3_column_int64(file, 0);
        mark.mainSchema = sqlite3_column_int64(file, 1);
    } else {
        mark.rows = -1;
    }
    sqlite3_reset(file);
    mark.tempSchema = keptPragmaValue(schemaVersionStatements[1], "PRAGMA temp.schema_version");
    if (mark.tempSchema < 0)
        mark.rows = -1;
    return mark;
}

std::optional<Connection::KeptStatement> Connection::takeKeptStatement(const QString& sql) const
{
    const auto found = keptStatementOf.find(sql);
    if (found == keptStatementOf.end())
        return std::nullopt;
    // The statement leaves the keep while it is in use, so two Statements with the same text do
    // not step the same sqlite3_stmt.
    KeptStatement kept = std::move(*found->second);
    keptStatements.erase(found->second);
    keptStatementOf.erase(found);
    // This one was prepared with no watch open, so its tables are unknown; dropping it makes
    // prepare() compile the text again under the authorizer.
    if (!readWatches.empty() && !kept.reads) {
        sqlite3_finalize(kept.statement);
        return std::nullopt;
    }
    return kept;
}

bool Connection::keepStatement(const QString& sql, sqlite3_stmt* statement,
                               const std::optional<QStringList>& reads) const
{
    // On false the statement remains the caller's to finalize. Two Statements with the same text
    // may have been in use at once; the second to come back is refused here.
    if (!handle || sqlite3_db_handle(statement) != handle || keptStatementOf.contains(sql) ||
        !readsOrWritesRows(sql))
        return false;
    // A reset statement holds no lock and no values of its last run.
    (void)sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    keptStatements.push_front(KeptStatement{sql, statement, reads});
    keptStatementOf.emplace(sql, keptStatements.begin());
    // New ones enter at the front, so the back is the one returned longest ago. Its text is needed
    // for the map before the entry is popped.
    if (keptStatements.size() > kKeptStatements) {
        sqlite3_finalize(keptStatements.back().statement);
        keptStatementOf.erase(keptStatements.back().sql);
        keptStatements.pop_back();
    }
    return true;
}

void Connection::startReadWatch(QSet<QString>* tables) const
{
    // One authorizer serves nested watches: set with the first, removed when the last ends. The
    // set belongs to the caller and must live until endReadWatch().
    if (readWatches.empty() && handle)
        sqlite3_set_authorizer(handle, noteRead, const_cast<Connection*>(this));
    readWatches.push_back(tables);
}

void Connection::endReadWatch(QSet<QString>* tables) const
{
    std::erase(readWatches, tables);
    if (readWatches.empty() && handle)
        sqlite3_set_authorizer(handle, nullptr, nullptr);
}

void Connection::placeReads() const
{
    // Only a table the main file stores counts: not the engine's schema,
    // nor a table-valued function (pragma_table_info), which the schema
    // lookup does not find.
    for (const QString& table : std::as_const(unplacedReads))
        if (handle && !table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) &&
            sqlite3_table_column_metadata(handle, "main", table.toUtf8().constData(), nullptr,
                                          nullptr, nullptr, nullptr, nullptr,
                                          nullptr) == SQLITE_OK) {
            // This list goes with the statement being prepared, so a later use from the keep can
            // report its tables without compiling.
            if (!preparedReads.contains(table))
                preparedReads.append(table);
            noteReads({table});
        }
    unplacedReads.clear();
}

void Connection::noteReads(const QStringList& tables) const
{
    for (QSet<QString>* watch : readWatches)
        for (const QString& table : tables)
            watch->insert(table);
}

Error lastError(sqlite3* handle, int resultCode, const QString& context)
{
    // The handle's message describes its latest call, so this has to run before anything else uses
    // the handle.
    const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                   : QString::fromUtf8(sqlite3_errstr(resultCode));
    return makeError(codeFor(resultCode, message),
                     context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

// The source is left without a statement, so its destructor releases nothing.
Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_handle(other.m_handle),
      m_sql(std::move(other.m_sql)), m_reads(std::move(other.m_reads)),
      m_keeper(std::move(other.m_keeper))
{}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        release();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_handle = other.m_handle;
        m_sql = std::move(other.m_sql);
        m_reads = std::move(other.m_reads);
        m_keeper = std::move(other.m_keeper);
    }
    return *this;
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (!m_stmt)
        return;
    const auto keeper = m_keeper.lock();
    // The connection may be gone, closed, or refuse the statement, and then it is finalized here.
    // The keeper is a weak pointer so that a Statement does not prolong the connection's life.
    if (!keeper || keeper->handle != m_handle || !keeper->keepStatement(m_sql, m_stmt, m_reads))
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

Result<Statement> Statement::prepare(const Connection& connection, const QString& sql)
{
    if (!connection.handle)
        return makeError(DaoErrc::NotOpen, QStringLiteral("database is not open"));
    Statement statement;
    statement.m_handle = connection.handle;
    statement.m_sql = sql;
    if (auto kept = connection.takeKeptStatement(sql)) {
        statement.m_stmt = kept->statement;
        statement.m_reads = std::move(kept->reads);
        // A kept statement is not compiled, so the authorizer is not called; the tables noted when
        // it was are passed on instead.
        if (statement.m_reads)
            connection.noteReads(*statement.m_reads);
        statement.m_keeper = connection.weak_from_this();
        return statement;
    }
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    // What a statement prepared again as it ran read is placed first.
    if (!connection.readWatches.empty())
        connection.placeReads();
    // Tables of a statement remade while running have gone to the watches above but must not count
    // as this statement's reads.
    connection.preparedReads.clear();
    const int rc = sqlite3_prepare_v2(connection.handle, utf8.constData(), int(utf8.size()),
                                      &statement.m_stmt, &tail);
    if (rc != SQLITE_OK) {
        connection.unplacedReads.clear();
        return lastError(connection.handle, rc, sql);
    }
    if (!connection.readWatches.empty()) {
        connection.placeReads();
        statement.m_reads = connection.preparedReads;
    }
    // A closing semicolon leaves an empty tail, but "SELECT 1; SELECT 2" leaves a second statement
    // and is refused. The keeper is not set yet, so the statement is finalized on return.
    if (tail && QByteArray(tail).trimmed().size() > 0)
        return makeError(DaoErrc::SqlError, QStringLiteral("one statement expected: ") + sql);
    // SQLite reports success and gives no statement for a text of blanks or comments alone.
    if (!statement.m_stmt)
        return makeError(DaoErrc::SqlError, QStringLiteral("empty statement"));
    // Only a statement that passed the checks above is kept for its text.
    statement.m_keeper = connection.weak_from_this();
    return statement;
}

int Statement::bindOne(int at, const QVariant& v)
{
    if (v.isNull())
        return sqlite3_bind_null(m_stmt, at);
    if (v.typeId() == QMetaType::Bool)
        return sqlite3_bind_int(m_stmt, at, v.toBool() ? 1 : 0);
    if (holdsInteger(v))
        return sqlite3_bind_int64(m_stmt, at, v.toLongLong());
    if (holdsNumber(v))
        return sqlite3_bind_double(m_stmt, at, v.toDouble());
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local array ends with this call.
        return sqlite3_bind_blob(m_stmt, at, bytes.constData(), int(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    const QByteArray text = v.toString().toUtf8();
    return sqlite3_bind_text(m_stmt, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

QVariant textAsStored(const QString& text)
{
    // A text of whole letters comes back as it went.
    if (!text.isEmpty() && text.isValidUtf16())
        return QVariant(text);
    // Else as bindOne binds it (no bytes at all bind as Null) and column
    // reads it.
    const QByteArray bytes = text.toUtf8();
    if (!bytes.constData())
        return QVariant();
    // Half a surrogate pair does not survive the way through UTF-8, so the changed text is
    // returned, as a read of the file would give it.
    return QVariant(utf8ToString(bytes.constData(), int(bytes.size())));
}

Result<void> Statement::bindAll(const QVariantList& values)
{
    // SQLite takes an unbound parameter as Null without an error, so a count that differs is
    // stopped here. The SQL goes into the message last, so a %1 inside it is not filled in.
    if (values.size() != sqlite3_bind_parameter_count(m_stmt))
        return makeError(DaoErrc::SqlError, QStringLiteral("%1 values for %2 parameters: %3")
                                                .arg(values.size())
                                                .arg(sqlite3_bind_parameter_count(m_stmt))
                                                .arg(m_sql));
    for (int i = 0; i < values.size(); ++i)
        if (const int rc = bindOne(i + 1, values.at(i)); rc != SQLITE_OK)
            return lastError(m_handle, rc, m_sql);
    return {};
}

void Statement::reset()
{
    // A failed last step has been reported already; reset repeats its code.
    (void)sqlite3_reset(m_stmt);
    // Needed besides the reset, which leaves the bound values in place.
    sqlite3_clear_bindings(m_stmt);
}

Result<Statement> Statement::prepareBound(const Connection& connection, const QString& sql,
                                          const QVariantList& values)
{
    auto statement = prepare(connection, sql);
    if (!statement)
        return statement;
    if (auto bound = statement->bindAll(values); !bound)
        return bound.error();
    return statement;
}

Result<void> Statement::run()
{
    return forEachRow([](const Statement&) {});
}

Result<void> Statement::forEachRow(const std::function<void(const Statement&)>& onRow)
{
    for (;;) {
        auto stepped = step();
        if (!stepped)
            return stepped.error();
        if (!stepped.value())
            return {};
        // Columns belong to the current row and last until the next step, so onRow has to copy
        // what it keeps.
        onRow(*this);
    }
}

Result<bool> Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    return lastError(m_handle, rc, m_sql);
}

int Statement::timesRemade() const
{
    // The last argument, 0, leaves the counter running, so callers compare two readings.
    return sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant Statement::column(int index) const
{
    // Goes by the value's own storage class, not the column's declared type: one column may give
    // an integer in one row and a text in the next.
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT:
        return QVariant(
            utf8ToString(sqlite3_column_text(m_stmt, index), sqlite3_column_bytes(m_stmt, index)));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, index)));
    }
    default:
        return QVariant();
    }
}

QString Statement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
}

QString Statement::columnDeclaredType(int index) const
{
    // Null for a column that is an expression, such as count(*).
    const char* declared = sqlite3_column_decltype(m_stmt, index);
    return declared ? QString::fromUtf8(declared) : QString();
}

Result<ConnectionPtr> openConnection(const QString& path, int flags)
{
    auto connection = std::make_shared<Connection>();
    connection->path = path;
    connection->readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    const QByteArray encodedPath = QFileInfo(path).absoluteFilePath().toUtf8();
    const int rc = sqlite3_open_v2(encodedPath.constData(), &connection->handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message is taken before close(), since SQLite usually gives a handle even for a
        // failed open and that handle holds it.
        Error error = lastError(connection->handle, rc, path);
        connection->close();
        return error;
    }
    sqlite3_extended_result_codes(connection->handle, 0);
    sqlite3_busy_timeout(connection->handle, kBusyTimeoutMs);
    // The name has to be the one the SQL builder writes after COLLATE.
    sqlite3_create_collation_v2(connection->handle, "UNICODE_NOCASE", SQLITE_UTF8, nullptr,
                                collateNoCase, nullptr);
    sqlite3_create_function_v2(connection->handle, "starts_with_nocase", 2,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, startsWithNoCase,
                               nullptr, nullptr, nullptr);
    // A rolled back schema change takes its version back with it, so a later
    // change may give the same version again: the kept columns go with it.
    sqlite3_rollback_hook(connection->handle, noteWholeRollback, connection.get());
    sqlite3_commit_hook(connection->handle, noteCommit, connection.get());
    sqlite3_preupdate_hook(connection->handle, countRowWritten, connection.get());

    // Opening is lazy; reading the schema is what tells a database from any other file.
    auto probe =
        Statement::prepare(*connection, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // A file that is no database can fail here or at the first step below, and codeFor() turns
    // that code into NotADatabase.
    if (!probe)
        return probe.error();
    if (auto stepped = probe->step(); !stepped)
        return stepped.error();
    // Asked for writing, the engine falls back to reading alone when the
    // file is write-protected; the caller must know.
    if (sqlite3_db_readonly(connection->handle, "main") == 1)
        connection->readOnly = true;
    return connection;
}

} // namespace dao::detail
