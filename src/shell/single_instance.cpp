/*
 * Tries for the lock once, in the constructor, and holds it until destruction, so the object must
 * live as long as the program runs.
 */
#include "shell/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

SingleInstance::SingleInstance(const QString& lockPath)
{
    // QLockFile does not create missing folders.
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    m_lock = std::make_unique<QLockFile>(lockPath);
    m_lock->setStaleLockTime(0); // only a dead owner's lock is stale
    m_first = m_lock->tryLock(0);
}

// Defined here because unique_ptr needs the complete QLockFile to delete it.
SingleInstance::~SingleInstance() = default;
