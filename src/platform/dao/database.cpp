/*
 * Carries out the work of a database handle on SQLite: opening and copying files, running
 * statements and scripts, reading rows into recordsets in memory, writing rows and changing table
 * definitions. A Database passes its one connection on to the recordsets, transactions and locks
 * it hands out. Row methods ask fields() for the columns first, build SQL from quoted names and
 * bind the values as parameters. Changes made of several statements run between transaction() and
 * commit(), and failures come back as Result errors.
 */
#include "platform/dao/database.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <QFile>
#include <QFileInfo>

#include "platform/dao/recordset.h"
#include "platform/dao/sql_builder.h"
#include "platform/dao/sqlite_connection.h"
#include "platform/dao/transaction.h"

namespace dao {

using detail::Connection;
using detail::ConnectionPtr;
using detail::Statement;

// Doubling a quote inside the name keeps it from ending the identifier early: a"b becomes "a""b".
// Pass the bare name, since a quoted one would be quoted again.
QString quoteIdentifier(const QString& name)
{
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

namespace {

// A statement ready to run on an open database, with its values bound.
Result<Statement> prepareOn(const std::shared_ptr<Connection>& connection, const QString& sql,
                            const QVariantList& values)
{
    if (!connection || !connection->handle)
        return makeError(DaoErrc::NotOpen, sql);
    return Statement::prepareBound(*connection, sql, values);
}

// Runs `statements` in one transaction: all of them or none.
Result<void> runInTransaction(Database& db, const QStringList& statements)
{
    // The statements go through the same connection and so fall inside the savepoint opened here.
    // A failure returns before commit(), and tx goes out of scope uncommitted.
    auto tx = db.transaction();
    if (!tx)
        return tx.error();
    for (const QString& statement : statements)
        if (auto done = db.execute(statement); !done)
            return done.error();
    return tx->commit();
}

} // namespace

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

Database::Database(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

Result<Database> Database::open(const QString& path, OpenMode mode)
{
    if (!QFileInfo::exists(path))
        return makeError(DaoErrc::FileNotFound, path);
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    auto connection = detail::openConnection(path, flags);
    if (!connection)
        return connection.error();
    return Database(std::move(connection.value()));
}

Result<Database> Database::create(const QString& path)
{
    // SQLITE_OPEN_CREATE opens a file that is already there without complaint, so this test is
    // what refuses an existing one.
    if (QFileInfo::exists(path))
        return makeError(DaoErrc::DatabaseExists, path);
    auto connection = detail::openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!connection)
        return connection.error();
    return Database(std::move(connection.value()));
}

// VACUUM rebuilds the file from its content, and the integrity check then judges the result.
// VACUUM cannot run inside a transaction, and the connection opened here has none.
Result<void> Database::repair(const QString& path)
{
    auto db = open(path);
    if (!db)
        return db.error();
    if (auto vacuum = db->execute(QStringLiteral("VACUUM")); !vacuum)
        return vacuum.error();
    return db->integrityCheck();
}

// Copies through the engine's backup interface, which gives a consistent copy of the source. The
// copy is built beside the destination, out.db.partial for out.db, and renamed once complete, so a
// failed copy leaves what stood at destPath as it was.
Result<void> Database::copyFile(const QString& sourcePath, const QString& destPath)
{
    if (!QFileInfo::exists(sourcePath))
        return makeError(DaoErrc::FileNotFound, sourcePath);
    auto source = detail::openConnection(sourcePath, SQLITE_OPEN_READONLY);
    if (!source)
        return source.error();

    const QString partial = destPath + QStringLiteral(".partial");
    QFile::remove(partial);
    Result<void> outcome;
    {
        // The block ends the life of dest before the rename, so this connection no longer holds
        // the file then.
        auto dest = detail::openConnection(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!dest)
            return dest.error();
        sqlite3_backup* backup =
            sqlite3_backup_init(dest.value()->handle, "main", source.value()->handle, "main");
        if (!backup) {
            outcome = detail::lastError(dest.value()->handle, sqlite3_errcode(dest.value()->handle),
                                        destPath);
        } else {
            // A page count of -1 copies all pages in one call, so success is SQLITE_DONE and not
            // SQLITE_OK. The finish call comes whatever the step gave, because it releases the
            // backup object. When both fail, the step's code is reported.
            const int stepped = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE || finished != SQLITE_OK)
                outcome = detail::lastError(dest.value()->handle,
                                            stepped != SQLITE_DONE ? stepped : finished, destPath);
        }
    }
    if (outcome) {
        std::error_code fsError;
        std::filesystem::rename(partial.toStdString(), destPath.toStdString(), fsError);
        if (fsError)
            outcome = makeError(DaoErrc::SqlError, destPath + QStringLiteral(": ") +
                                                       QString::fromStdString(fsError.message()));
    }
    if (!outcome)
        QFile::remove(partial);
    return outcome;
}

bool Database::isOpen() const
{
    return m_connection && m_connection->handle;
}

Database::ContentMark Database::contentMark() const
{
    if (!isOpen())
        return {};
    return m_connection->contentMark(sqlite3_total_changes64(m_connection->handle));
}

Database::ContentMark Database::tableMark(const QString& table) const
{
    if (!isOpen())
        return {};
    return m_connection->contentMark(m_connection->rowsWrittenIn(table));
}

bool Database::isReadOnly() const
{
    return m_connection && m_connection->readOnly;
}

QString Database::path() const
{
    return m_connection ? m_connection->path : QString();
}

// Ends the connection itself, not just this object's share of it, so whatever else holds it loses
// the handle too. A second call finds the pointer null and does nothing.
void Database::close()
{
    if (m_connection)
        m_connection->close();
    m_connection.reset();
}

// --- statements -------------------------------------------------------------

Result<int> Database::execute(const QString& sql, const QVariantList& values)
{
    auto statement = prepareOn(m_connection, sql, values);
    if (!statement)
        return statement.error();
    if (auto done = statement->run(); !done)
        return done.error();
    // sqlite3_changes tells of the latest INSERT, UPDATE or DELETE, so the number has meaning
    // after one of these. After a CREATE it is still the count of an earlier statement.
    return sqlite3_changes(m_connection->handle);
}

// Steps once and leaves later rows unread. A null QVariant stands both for no row and for a stored
// NULL; openQuery() can tell the two apart.
Result<QVariant> Database::scalar(const QString& sql, const QVariantList& values)
{
    auto statement = prepareOn(m_connection, sql, values);
    if (!statement)
        return statement.error();
    auto stepped = statement->step();
    if (!stepped)
        return stepped.error();
    return stepped.value() ? statement->column(0) : QVariant();
}

// Lets the engine find where each statement ends, steps it to completion and goes on at the tail.
// There is no transaction around the script: statements before a failing one stay done unless the
// script or the caller opened one.
Result<void> Database::executeScript(const QString& script, const QString& sourceName,
                                     const std::function<void(const ScriptStatement&)>& ran)
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, sourceName);
    const QByteArray utf8 = script.toUtf8();
    const char* const begin = utf8.constData();
    const char* const end = begin + utf8.size();
    const char* cursor = begin;
    // Lines are counted as the cursor moves on, not from the start each time.
    const char* counted = begin;
    int line = 1;

    auto skipBlanksAndComments = [&](const char* p) {
        for (;;) {
            while (p < end && QChar::isSpace(uchar(*p)))
                ++p;
            if (p + 1 < end && p[0] == '-' && p[1] == '-') {
                while (p < end && *p != '\n')
                    ++p;
                continue;
            }
            return p;
        }
    };

    while ((cursor = skipBlanksAndComments(cursor)) < end) {
        line += int(std::count(counted, cursor, '\n'));
        counted = cursor;
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // The length counts the terminating NUL the byte array keeps: SQLite
        // would otherwise copy the rest of the script for every statement.
        int rc =
            sqlite3_prepare_v2(m_connection->handle, cursor, int(end - cursor) + 1, &raw, &tail);
        if (rc == SQLITE_OK && raw) {
            // Rows are discarded, but stepping must go on to the end for the statement's work to
            // be complete.
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            // The message belongs to the connection and later calls may replace it, so it is
            // copied out before the finalize.
            const Error error = detail::lastError(m_connection->handle, rc);
            sqlite3_finalize(raw);
            return Error{error.code,
                         QStringLiteral("%1:%2: %3").arg(sourceName).arg(line).arg(error.message)};
        }
        // raw is null when the text held nothing but a block comment, and then nothing is
        // reported. The change count and row id are the connection's latest, which a CREATE TABLE
        // leaves as they were.
        if (raw && ran) {
            const char* const statementEnd = tail && tail > cursor ? tail : end;
            ran(ScriptStatement{line,
                                QString::fromUtf8(cursor, int(statementEnd - cursor)).trimmed(),
                                sqlite3_changes(m_connection->handle),
                                sqlite3_last_insert_rowid(m_connection->handle)});
        }
        sqlite3_finalize(raw);
        if (!tail || tail <= cursor)
            break;
        cursor = tail;
    }
    return {};
}

namespace {

// The bridge between the engine's calls of a defined function and the
// function itself.
void callSqlFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    const auto& function = *static_cast<Database::SqlFunction*>(sqlite3_user_data(context));
    QVariantList arguments;
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_value_type(values[i])) {
        case SQLITE_NULL:
            arguments << QVariant();
            break;
        case SQLITE_INTEGER:
            arguments << QVariant(qint64(sqlite3_value_int64(values[i])));
            break;
        case SQLITE_FLOAT:
            arguments << QVariant(sqlite3_value_double(values[i]));
            break;
        default:
            arguments << QVariant(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values[i])),
                                  sqlite3_value_bytes(values[i])));
        }
    }
    const Result<QVariant> result = function(arguments);
    if (!result) {
        const QByteArray message = result.error().message.toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
        return;
    }
    const QVariant& value = result.value();
    if (value.isNull()) {
        sqlite3_result_null(context);
    } else if (holdsInteger(value)) {
        sqlite3_result_int64(context, value.toLongLong());
    } else {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes the engine take its own copy, since text is destroyed when this
        // block ends.
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

} // namespace

// The connection owns the heap copy of the function: the engine calls the last argument to delete
// it when the function is replaced, when the connection closes and also when this registration
// fails. SQLITE_DETERMINISTIC lets the engine reuse results, so the function must answer the same
// for the same arguments.
Result<void> Database::defineFunction(const QString& name, int argumentCount, SqlFunction function)
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, name);
    const int rc = sqlite3_create_function_v2(
        m_connection->handle, name.toUtf8().constData(), argumentCount,
        SQLITE_UTF8 | SQLITE_DETERMINISTIC, new SqlFunction(std::move(function)), callSqlFunction,
        nullptr, nullptr, [](void* held) { delete static_cast<SqlFunction*>(held); });
    if (rc != SQLITE_OK)
        return detail::lastError(m_connection->handle, rc, name);
    return {};
}

// --- recordsets -------------------------------------------------------------

Result<Recordset> Database::openTable(const QString& table, const Criteria& where,
                                      const QList<OrderBy>& order)
{
    auto columns = fields(table);
    if (!columns)
        return columns.error();
    QVariantList values;
    auto whereSql = detail::whereClause(columns.value(), where, values);
    if (!whereSql)
        return whereSql.error();
    auto orderSql = detail::orderClause(columns.value(), order);
    if (!orderSql)
        return orderSql.error();

    // rowid goes first, ahead of the table's own columns, and the true given to rowFrom goes with
    // it. The rest must follow the order of m_fields, which fields() sorts by cid.
    const QString sql = QStringLiteral("SELECT rowid, * FROM ") + quoteIdentifier(table) +
                        whereSql.value() + orderSql.value();
    auto statement = prepareOn(m_connection, sql, values);
    if (!statement)
        return statement.error();

    Recordset rs;
    rs.m_connection = m_connection;
    rs.m_table = table;
    rs.m_fields = columns.value();
    auto read = statement->forEachRow([&](const Statement& current) {
        rs.m_rows.append(Recordset::rowFrom(current, rs.m_fields, true));
    });
    if (!read)
        return read.error();
    rs.m_liveCount = int(rs.m_rows.size());
    rs.m_position = 0;
    return rs;
}

Result<Recordset> Database::openQuery(const QString& sql, const QVariantList& values)
{
    auto statement = prepareOn(m_connection, sql, values);
    if (!statement)
        return statement.error();

    Recordset rs;
    rs.m_connection = m_connection;
    // The columns are read once the statement has run: one prepared before
    // a change of the schema, here or by another connection, is prepared
    // again as it runs and names the columns of then.
    auto stepped = statement->step();
    if (!stepped)
        return stepped.error();
    for (int i = 0; i < statement->columnCount(); ++i) {
        FieldDef field;
        field.name = statement->columnName(i);
        const QString declared = statement->columnDeclaredType(i);
        parseDeclaredType(declared, field.type, field.size);
        field.otherType = declared;
        rs.m_fields.append(field);
    }
    // The step above already fetched the first row, so it is taken before stepping again. Without
    // rows the recordset still has its fields.
    while (*stepped) {
        rs.m_rows.append(Recordset::rowFrom(*statement, rs.m_fields, false));
        stepped = statement->step();
        if (!stepped)
            return stepped.error();
    }
    rs.m_liveCount = int(rs.m_rows.size());
    return rs;
}

namespace {

// What tells one lookup of a kept table from another: the table and every
// condition with its value's type.
QString lookupKey(const QString& table, const Criteria& where)
{
    QString key = table.toLower();
    for (const Condition& condition : where.conditions())
        key += QStringLiteral("\n%1 %2 %3 %4 %5")
                   .arg(condition.field.toLower(), QString::number(int(condition.op)),
                        QString::number(condition.value.typeId()),
                        QString::number(int(condition.value.isNull())), condition.value.toString());
    return key;
}

} // namespace

Result<Recordset> Database::keptRows(const QString& table, const Criteria& where)
{
    // A writable connection could change the rows, so it reads afresh; a closed one gets its
    // NotOpen from openTable().
    if (!isOpen() || !isReadOnly())
        return openTable(table, where);
    // The same lookup, asked again for every message or cell, finds the
    // same rows: the whole table is searched only the first time.
    if (!m_connection->readWatches.empty())
        m_connection->noteReads({table});
    // A lookup answered from memory runs no SQL, so the watches are told of the table above.
    // Below, keptLookups holds the rows of one key, and keptTables the whole table from which new
    // lookups are filtered.
    const QString key = lookupKey(table, where);
    auto found = m_connection->keptLookups.find(key);
    if (found == m_connection->keptLookups.end()) {
        auto& kept = m_connection->keptTables[table.toLower()];
        if (!kept) {
            auto read = openTable(table);
            if (!read)
                return read.error();
            // A kept table holding its connection would keep it open for ever.
            read->m_connection.reset();
            read->m_table.clear();
            kept = std::make_shared<const Recordset>(std::move(read.value()));
        }
        found = m_connection->keptLookups
                    .emplace(key, std::make_shared<const Recordset>(kept->filtered(where)))
                    .first;
    }
    // The caller gets a recordset of its own, so moving through it cannot disturb the kept one.
    return found->second->filtered({});
}

// --- rows -------------------------------------------------------------------

Result<qint64> Database::insertRow(const QString& table, const FieldValues& values)
{
    // A list of one row is never empty, so success means insertRows() found the connection open
    // and the handle below can be used.
    if (auto inserted = insertRows(table, {values}); !inserted)
        return inserted.error();
    return qint64(sqlite3_last_insert_rowid(m_connection->handle));
}

// Opens no transaction, and checks values row by row: when the third row is refused, the first two
// stay written unless the caller holds a transaction around the call.
Result<void> Database::insertRows(const QString& table, const QList<FieldValues>& rows)
{
    if (rows.isEmpty())
        return {};
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, table);
    auto columns = fields(table);
    if (!columns)
        return columns.error();
    // Rows that name the same fields run one prepared statement again.
    Statement statement;
    // Starts as no list at all, which differs even from an empty one, so the first row always
    // prepares. Rows naming a, b, then a, b, then a prepare, reuse and prepare again.
    std::optional<QStringList> preparedNames;
    for (const FieldValues& row : rows) {
        auto assignments = detail::checkedAssignments(*columns, row);
        if (!assignments)
            return assignments.error();
        QStringList names;
        QVariantList bound;
        for (const auto& [name, value] : assignments.value()) {
            names.append(name);
            bound.append(value);
        }
        if (names != preparedNames) {
            auto prepared = Statement::prepare(*m_connection, detail::insertSql(table, names));
            if (!prepared)
                return prepared.error();
            statement = std::move(prepared.value());
            preparedNames = names;
        } else {
            statement.reset();
        }
        if (auto boundAll = statement.bindAll(bound); !boundAll)
            return boundAll;
        if (auto done = statement.run(); !done)
            return done;
    }
    return {};
}

Result<int> Database::updateRows(const QString& table, const FieldValues& values,
                                 const Criteria& where)
{
    auto columns = fields(table);
    if (!columns)
        return columns.error();
    auto assignments = detail::checkedAssignments(columns.value(), values);
    if (!assignments)
        return assignments.error();
    // An UPDATE needs something to set, so no assignments means zero rows changed, and the
    // criteria are not looked at.
    if (assignments->isEmpty())
        return 0;

    QStringList names;
    QVariantList bound;
    for (const auto& [name, value] : assignments.value()) {
        names.append(name);
        bound.append(value);
    }
    // The condition values are added after those of SET, as their placeholders stand in the text:
    // SET a = ?, b = ? WHERE c = ? needs the order a, b, c.
    auto whereSql = detail::whereClause(columns.value(), where, bound);
    if (!whereSql)
        return whereSql.error();
    return execute(detail::updateSql(table, names) + whereSql.value(), bound);
}

Result<int> Database::deleteRows(const QString& table, const Criteria& where)
{
    auto columns = fields(table);
    if (!columns)
        return columns.error();
    QVariantList bound;
    auto whereSql = detail::whereClause(columns.value(), where, bound);
    if (!whereSql)
        return whereSql.error();
    return execute(QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + whereSql.value(),
                   bound);
}

// --- table definitions ------------------------------------------------------

Result<QStringList> Database::tableNames() const
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, QStringLiteral("table list"));
    // The underscore is a LIKE wildcard and is escaped, so that what is left out are the names
    // beginning with sqlite_, which the engine reserves.
    auto statement = Statement::prepare(
        *m_connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    if (!statement)
        return statement.error();
    QStringList names;
    auto read = statement->forEachRow(
        [&](const Statement& current) { names.append(current.column(0).toString()); });
    if (!read)
        return read.error();
    return names;
}

bool Database::hasTable(const QString& table) const
{
    if (!isOpen())
        return false;
    // Looks in the main database alone, so temporary and attached tables do not count. A query
    // that fails also answers false, so false does not prove the table absent.
    auto statement = Statement::prepareBound(
        *m_connection,
        QStringLiteral(
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {table});
    if (!statement)
        return false;
    auto stepped = statement->step();
    return stepped && stepped.value();
}

Result<QList<FieldDef>> Database::fields(const QString& table) const
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, table);
    // Every read and write of a table asks for its columns: they are read
    // from the schema once and kept while it stays as it was.
    Connection& connection = *m_connection;
    // The mark is taken before the columns are read, so they are filed under the schema state they
    // were asked for. With a negative mark nothing is kept: the store is emptied here and not
    // filled below.
    const qint64 mark = connection.schemaMark();
    if (mark != connection.fieldsMark || mark < 0) {
        connection.fieldsByTable.clear();
        connection.fieldsMark = mark;
    }
    const QString key = table.toLower();
    if (const auto kept = connection.fieldsByTable.find(key);
        kept != connection.fieldsByTable.end())
        return kept->second;

    auto statement = Statement::prepareBound(
        connection,
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) "
                       "ORDER BY cid"),
        {table});
    if (!statement)
        return statement.error();
    QList<FieldDef> result;
    auto read = statement->forEachRow([&](const Statement& current) {
        FieldDef field;
        field.name = current.column(0).toString();
        const QString declared = current.column(1).toString();
        parseDeclaredType(declared, field.type, field.size);
        if (field.type == FieldType::Other)
            field.otherType = declared;
        field.required = current.column(2).toInt() != 0;
        // The schema gives a default as SQL source, so a text default arrives with its quotes, as
        // in 'new', and is parsed before it is converted for the field.
        const QVariant literal = current.column(3);
        field.defaultValue =
            literal.isNull() ? QVariant() : fromStorage(field, parseSqlLiteral(literal.toString()));
        result.append(field);
    });
    if (!read)
        return read.error();
    if (result.isEmpty())
        return makeError(DaoErrc::TableNotFound, table);
    // Kept only for a table of the main database that no temporary table
    // hides: the mark follows the schemas of those two alone, and a table
    // of an attached database may be another one after the next attach.
    auto inMainOnly = Statement::prepareBound(
        connection,
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.sqlite_schema WHERE type IN "
                       "('table', 'view') AND name = ?1 COLLATE NOCASE) AND NOT EXISTS (SELECT "
                       "1 FROM temp.sqlite_schema WHERE name = ?1 COLLATE NOCASE)"),
        {table});
    if (inMainOnly && mark >= 0) {
        auto stepped = inMainOnly->step();
        if (stepped && *stepped && inMainOnly->column(0).toInt() != 0)
            connection.fieldsByTable.emplace(key, result);
    }
    return result;
}

Result<void> Database::createTable(const QString& table, const QList<FieldDef>& fields)
{
    if (auto done = execute(detail::createTableSql(table, fields)); !done)
        return done.error();
    return {};
}

Result<void> Database::renameTable(const QString& from, const QString& to)
{
    // Gives a missing table its own error code in place of the engine's general failure.
    if (!hasTable(from))
        return makeError(DaoErrc::TableNotFound, from);
    if (auto done = execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                .arg(quoteIdentifier(from), quoteIdentifier(to)));
        !done)
        return done.error();
    return {};
}

Result<void> Database::dropTable(const QString& table)
{
    if (auto done = execute(QStringLiteral("DROP TABLE ") + quoteIdentifier(table)); !done)
        return done.error();
    return {};
}

// The engine puts the column at the end, and rows already there read its default. It refuses a NOT
// NULL column without one.
Result<void> Database::addField(const QString& table, const FieldDef& field)
{
    if (auto done = execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                .arg(quoteIdentifier(table), detail::columnSql(field)));
        !done)
        return done.error();
    return {};
}

Result<void> Database::dropField(const QString& table, const QString& field)
{
    auto columns = fields(table);
    if (!columns)
        return columns.error();
    if (detail::indexOfField(columns.value(), field) < 0)
        return makeError(DaoErrc::FieldNotFound, table + u'.' + field);
    if (auto done = execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                .arg(quoteIdentifier(table), quoteIdentifier(field)));
        !done)
        return done.error();
    return {};
}

Result<void> Database::setFieldDefault(const QString& table, const QString& field,
                                       const QVariant& defaultValue)
{
    auto columns = fields(table);
    if (!columns)
        return columns.error();
    const int index = detail::indexOfField(columns.value(), field);
    if (index < 0)
        return makeError(DaoErrc::FieldNotFound, table + u'.' + field);
    // The whole field list is copied in its old order, because rebuildTable() makes the new table
    // from it. A null removes the default; another value is coerced before the table is touched.
    QList<FieldDef> changed = columns.value();
    FieldDef& target = changed[index];
    if (defaultValue.isNull()) {
        target.defaultValue = QVariant();
    } else {
        auto checked = coerceToField(target, defaultValue);
        if (!checked)
            return checked.error();
        target.defaultValue = checked.value();
    }
    return rebuildTable(table, changed);
}

// The engine cannot change a column in place: the table is made anew beside the
// old one, the rows are copied with their rowids (so their order is kept), and
// the new table takes the old one's place, all in one transaction.
Result<void> Database::rebuildTable(const QString& table, const QList<FieldDef>& newFields)
{
    auto tx = transaction();
    if (!tx)
        return tx.error();
    const QString scratch = QStringLiteral("varnik_rebuild_") + table;
    QStringList names;
    // One name list serves both sides of the copy, so newFields needs at least one column and may
    // name only columns the old table has. For Id and Name the copy lists rowid, "Id", "Name" in
    // the INSERT and again in the SELECT.
    for (const FieldDef& field : newFields)
        names.append(quoteIdentifier(field.name));
    const QString columnList = names.join(u", ");

    if (auto done = execute(detail::createTableSql(scratch, newFields)); !done)
        return done.error();
    if (auto done = execute(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3")
                                .arg(quoteIdentifier(scratch), columnList, quoteIdentifier(table)));
        !done)
        return done.error();
    // The old table must go before the rename, which needs its name; the rows are in the scratch
    // table by then.
    if (auto done = dropTable(table); !done)
        return done.error();
    if (auto done = renameTable(scratch, table); !done)
        return done.error();
    return tx->commit();
}

Result<void> Database::copyTableFrom(const QString& sourcePath, const QString& table)
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, table);
    if (hasTable(table))
        return makeError(DaoErrc::TableExists, table);

    QString createSql;
    {
        // This connection serves just to read the definition and ends with the block, before the
        // same file is attached. A null means the source has no such table.
        auto source = open(sourcePath, OpenMode::ReadOnly);
        if (!source)
            return source.error();
        auto stored = source->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE "
                                                    "type = 'table' AND name = ? COLLATE NOCASE"),
                                     {table});
        if (!stored)
            return stored.error();
        if (stored->isNull())
            return makeError(DaoErrc::TableNotFound, sourcePath + u':' + table);
        createSql = stored->toString();
    }
    // The stored text is executed here, so a definition of another kind is refused, such as one
    // beginning with CREATE VIRTUAL TABLE.
    if (!createSql.trimmed().startsWith(u"CREATE TABLE", Qt::CaseInsensitive))
        return makeError(DaoErrc::SqlError, QStringLiteral("unexpected definition of ") + table);

    // Running the source's own CREATE text gives both tables the same columns in the same order,
    // which SELECT * relies on. Its unqualified name makes the table in main. Reading by rowid
    // keeps the row order, though rowids may be numbered afresh.
    return withAttached(sourcePath, [&](const QString& source) {
        return runInTransaction(*this, {createSql, QStringLiteral("INSERT INTO main.%1 SELECT * "
                                                                  "FROM %2.%1 ORDER BY rowid")
                                                       .arg(quoteIdentifier(table), source)});
    });
}

Result<void> Database::replaceRowsFrom(const QString& sourcePath, const QString& table)
{
    auto failures = replaceRowsFrom(sourcePath, QStringList{table});
    if (!failures)
        return failures.error();
    if (!failures->isEmpty())
        return failures->constFirst().second;
    return {};
}

Result<QList<std::pair<QString, Error>>> Database::replaceRowsFrom(const QString& sourcePath,
                                                                   const QStringList& tables)
{
    // Trouble with one table goes into this list and the others carry on, while a source that
    // cannot be attached fails the whole call. A successful result can thus still hold failures.
    QList<std::pair<QString, Error>> failures;
    // Our columns before the source is attached: a table we lack must not
    // be found in it.
    QList<std::optional<QList<FieldDef>>> ours;
    for (const QString& table : tables) {
        auto fieldsHere = fields(table);
        if (fieldsHere) {
            ours.append(std::move(*fieldsHere));
        } else {
            // The gap keeps ours in step with tables by index. With A missing here and B present,
            // ours holds nothing and then B's fields, failures names A, and B is still replaced.
            ours.append(std::nullopt);
            failures.append({table, fieldsHere.error()});
        }
    }
    // An empty table list ends here too, without the source being attached.
    if (std::none_of(ours.cbegin(), ours.cend(), [](const auto& here) { return here; }))
        return failures;

    // The columns both have, copied by name; TableNotFound where the source
    // lacks the table.
    auto replace = [&](const QString& source, const QString& table,
                       const QList<FieldDef>& ourFields) -> Result<void> {
        // The second argument limits the lookup to the attached source; without it our own table
        // could be found.
        auto theirs = openQuery(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"),
                                {table, source});
        if (!theirs)
            return theirs.error();
        if (theirs->isEOF())
            return makeError(DaoErrc::TableNotFound, sourcePath + u':' + table);
        QStringList theirNames;
        for (; !theirs->isEOF(); theirs->moveNext())
            theirNames.append(theirs->value(0).toString());
        // Where ours are Id, Name and Note and theirs ID and NAME, shared becomes Id and Name, and
        // Note takes its default in the new rows. With no column in common the table just ends up
        // empty.
        QStringList shared;
        for (const FieldDef& field : ourFields)
            if (theirNames.contains(field.name, Qt::CaseInsensitive))
                shared.append(quoteIdentifier(field.name));
        const QString quoted = quoteIdentifier(table);
        QStringList statements{QStringLiteral("DELETE FROM main.") + quoted};
        if (!shared.isEmpty())
            statements << QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 "
                                         "ORDER BY rowid")
                              .arg(quoted, shared.join(u", "), source);
        return runInTransaction(*this, statements);
    };
    // The source is read once for all the tables; each table is still
    // replaced all or nothing, on its own.
    auto attached = withAttached(sourcePath, [&](const QString& source) -> Result<void> {
        for (int i = 0; i < tables.size(); ++i)
            if (ours.at(i))
                if (auto replaced = replace(source, tables.at(i), *ours.at(i)); !replaced)
                    failures.append({tables.at(i), replaced.error()});
        return {};
    });
    if (!attached)
        return attached.error();
    return failures;
}

// The attached database gets a fixed name, so calls cannot nest: a second ATTACH under a name in
// use fails. The path is bound as a value and needs no quoting.
Result<void> Database::withAttached(const QString& sourcePath,
                                   const std::function<Result<void>(const QString& source)>& work)
{
    static const QString alias = QStringLiteral("varnik_copy_source");
    // An attach would make a file that is not there.
    if (!QFileInfo::exists(sourcePath))
        return makeError(DaoErrc::FileNotFound, sourcePath);
    if (auto attached = execute(QStringLiteral("ATTACH DATABASE ? AS ") + alias, {sourcePath});
        !attached)
        return attached.error();
    // work must have ended its transaction by the time it returns, as a database still in use
    // cannot be detached.
    Result<void> outcome = work(alias);
    (void)execute(QStringLiteral("DETACH DATABASE ") + alias);
    return outcome;
}

Result<void> Database::copyTableTo(const QString& destPath, const QString& table)
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, table);
    if (!hasTable(table))
        return makeError(DaoErrc::TableNotFound, table);
    // The copy is turned round: the destination pulls the table from this file. Being another
    // connection, it sees what is committed here and not the changes of a transaction still open.
    auto dest = open(destPath);
    if (!dest)
        return dest.error();
    return dest->copyTableFrom(path(), table);
}

Result<void> Database::integrityCheck()
{
    // A sound database answers with the single row ok; otherwise scalar() takes the first problem
    // listed as the error's detail.
    auto verdict = scalar(QStringLiteral("PRAGMA integrity_check"));
    if (!verdict)
        return verdict.error();
    if (verdict->toString() != u"ok")
        return makeError(DaoErrc::Corrupt, path() + QStringLiteral(": ") + verdict->toString());
    return {};
}

Result<Transaction> Database::transaction()
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, QStringLiteral("transaction"));
    // The counter gives nested savepoints names of their own, varnik_sp_1 and then varnik_sp_2, so
    // that ending one cannot hit another.
    const QString name = QStringLiteral("varnik_sp_%1").arg(++m_connection->savepointCounter);
    // Read before the SAVEPOINT, which itself switches autocommit off when no transaction is open;
    // read afterwards, outermost would be false every time.
    const bool outermost = sqlite3_get_autocommit(m_connection->handle) != 0;
    if (auto begun = execute(QStringLiteral("SAVEPOINT ") + name); !begun)
        return begun.error();
    return Transaction(m_connection, name, outermost);
}

Result<WriteLock> Database::lockForWriting(int waitMs)
{
    if (!isOpen())
        return makeError(DaoErrc::NotOpen, QStringLiteral("write lock"));
    if (m_connection->readOnly)
        return makeError(DaoErrc::ReadOnly, m_connection->path);
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write, and waits up to waitMs
    // for it; zero gives up immediately. The timeout belongs to the whole connection, so the usual
    // one is put back before the outcome is looked at. Inside an open transaction the call fails.
    sqlite3_busy_timeout(m_connection->handle, waitMs);
    auto begun = execute(QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_busy_timeout(m_connection->handle, detail::kBusyTimeoutMs);
    if (!begun)
        return begun.error();
    return WriteLock(m_connection);
}

// --- read watch -------------------------------------------------------------

ReadWatch::ReadWatch(const Database& db) : m_connection(db.m_connection)
{
    // The connection is given the address of m_tables, so this object must stay where it is until
    // its destructor hands the same address back.
    if (const auto connection = m_connection.lock())
        connection->startReadWatch(&m_tables);
}

ReadWatch::~ReadWatch()
{
    if (const auto connection = m_connection.lock())
        connection->endReadWatch(&m_tables);
}

QStringList ReadWatch::tables() const
{
    // The connection brings the watched set up to date before it is copied. Once the connection is
    // gone, the names gathered so far can still be read.
    if (const auto connection = m_connection.lock())
        connection->placeReads();
    QStringList names(m_tables.begin(), m_tables.end());
    names.sort();
    return names;
}

} // namespace dao
