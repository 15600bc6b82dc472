#pragma once

#include <memory>

#include <QString>

class QLockFile;

/// Keeps the program to one running instance per user: the first instance
/// holds a lock file; a second one finds it held. A lock left behind by an
/// instance that died is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();

    /// True when this instance holds the lock.
    bool isFirst() const { return m_first; }

    /// The text shown by a second instance before it ends.
    static QString duplicateMessage() { return QStringLiteral("Duplication Varnik..."); }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_first = false;
};
