#pragma once

// Files as the tests of file handling look at them (bytes, modes, what a
// folder holds), and attempts made as an ordinary user: root writes
// whatever the mode bits say, so a test that runs as root hands its attempt
// to a child process that has given up root first.

#include <filesystem>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTest>

// The user the unprivileged attempts run as: root writes whatever the mode
// bits say, so a test run as root gives the program an ordinary user.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline mode_t modeOf(const QString& path)
{
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

inline void setMode(const QString& path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Everything in a folder, by name, with each file's bytes.
inline QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        contents.insert(entry.fileName(),
                        entry.isDir() ? QByteArray("<folder>") : bytesOf(entry.filePath()));
    return contents;
}

// Whatever a child process wrote to a pipe until it ended; its exit code
// must be 0.
inline QString readChild(int fd, pid_t child)
{
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fd);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child failed with status %1").arg(status);
    return QString::fromUtf8(out);
}

// Runs `attempt` in a child process as an ordinary user and gives what it
// returned.
inline QString asOrdinaryUser(const std::function<QString()>& attempt)
{
    int out[2];
    if (::pipe(out) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
        const QByteArray result = attempt().toUtf8();
        const bool written = ::write(out[1], result.constData(), result.size()) == result.size();
        ::_exit(written ? 0 : 4);
    }
    ::close(out[1]);
    return readChild(out[0], child);
}

// Gives a folder tree to the ordinary user, so that only the modes the test
// sets keep it from writing.
inline void giveToOrdinaryUser(const QString& folder)
{
    if (::geteuid() != 0)
        return;
    namespace fs = std::filesystem;
    auto own = [](const fs::path& path) {
        QCOMPARE(::lchown(path.c_str(), kNobody, kNoGroup), 0);
    };
    own(fs::path(folder.toStdString()));
    for (const auto& entry : fs::recursive_directory_iterator(folder.toStdString()))
        own(entry.path());
}
