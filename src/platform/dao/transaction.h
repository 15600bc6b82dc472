#pragma once

#include <memory>

#include <QString>

#include "platform/result.h"

namespace dao {

namespace detail {
struct Connection;
}

/// A scoped transaction: everything done on the database while it lives is
/// kept by commit() and undone when it is destroyed without one. Transactions
/// nest (as savepoints), so a save that runs inside a larger one still undoes
/// only its own part on failure.
class [[nodiscard]] Transaction
{
public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    Result<void> commit();
    /// Undoes the changes now; also what the destructor does without a commit.
    void rollback();

private:
    friend class Database;
    Transaction(std::shared_ptr<detail::Connection> connection, QString name, bool outermost);

    std::shared_ptr<detail::Connection> m_connection;
    QString m_name;
    bool m_open = false;
    /// It began the engine's transaction (none was open before it).
    bool m_outermost = false;
};

/// The write lock of a database file, held while this lives (see
/// Database::lockForWriting). Nothing is written through it.
class [[nodiscard]] WriteLock
{
public:
    WriteLock(WriteLock&& other) noexcept;
    WriteLock& operator=(WriteLock&&) = delete;
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock();

    void release();

private:
    friend class Database;
    explicit WriteLock(std::shared_ptr<detail::Connection> connection);

    std::shared_ptr<detail::Connection> m_connection;
};

} // namespace dao
