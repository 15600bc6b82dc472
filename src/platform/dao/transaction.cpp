#include "platform/dao/transaction.h"

#include "platform/dao/sqlite_connection.h"

namespace dao {
namespace {

Result<void> run(detail::Connection& connection, const QString& sql)
{
    auto statement = detail::Statement::prepare(connection, sql);
    if (!statement)
        return statement.error();
    return statement->run();
}

} // namespace

Transaction::Transaction(std::shared_ptr<detail::Connection> connection, QString name,
                         bool outermost)
    : m_connection(std::move(connection)), m_name(std::move(name)), m_open(true),
      m_outermost(outermost)
{}

Transaction::Transaction(Transaction&& other) noexcept
    : m_connection(std::move(other.m_connection)), m_name(std::move(other.m_name)),
      m_open(std::exchange(other.m_open, false)), m_outermost(other.m_outermost)
{}

Transaction::~Transaction()
{
    rollback();
}

Result<void> Transaction::commit()
{
    if (!m_open)
        return makeError(DaoErrc::SqlError, QStringLiteral("transaction already ended"));
    if (!m_connection->handle)
        return makeError(DaoErrc::NotOpen, m_name);
    auto released = run(*m_connection, QStringLiteral("RELEASE ") + m_name);
    if (released)
        m_open = false;
    return released;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (!m_connection || !m_connection->handle)
        return;
    // The outermost one ends the engine's transaction unwritten: releasing
    // it after undoing would still write the file, its pages and change
    // counter, though nothing in it changed.
    if (m_outermost) {
        (void)run(*m_connection, QStringLiteral("ROLLBACK"));
        return;
    }
    // Undo, then end the savepoint. Both can fail only when the engine has
    // already rolled the whole transaction back, which leaves nothing to undo.
    // The engine tells of a whole rollback alone, not of a savepoint's.
    m_connection->noteRollback(false);
    (void)run(*m_connection, QStringLiteral("ROLLBACK TO ") + m_name);
    (void)run(*m_connection, QStringLiteral("RELEASE ") + m_name);
}

WriteLock::WriteLock(std::shared_ptr<detail::Connection> connection)
    : m_connection(std::move(connection))
{}

WriteLock::WriteLock(WriteLock&& other) noexcept : m_connection(std::move(other.m_connection)) {}

WriteLock::~WriteLock()
{
    release();
}

void WriteLock::release()
{
    if (m_connection && m_connection->handle)
        (void)run(*m_connection, QStringLiteral("ROLLBACK"));
    m_connection.reset();
}

} // namespace dao
