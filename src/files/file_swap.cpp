/*
 * Puts a finished file in the place of another and keeps the old one under a backup name. The
 * exchange works on names alone, by a hard link where possible and by two renames otherwise. No
 * contents are copied, so the paths have to lie on one file system.
 */
#include "files/file_swap.h"

#include <filesystem>

#include <QFileInfo>

#include "files/config_files.h"

namespace fs = std::filesystem;

namespace {

fs::path nativePath(const QString& path)
{
    return fs::path(QFileInfo(path).absoluteFilePath().toStdString());
}

Error fileError(const QString& path, const std::error_code& error)
{
    return Error{error, path + QStringLiteral(": ") + QString::fromStdString(error.message())};
}

} // namespace

QString firstFreeName(const QString& base, const QString& suffix)
{
    QString name = base + suffix;
    // exists() follows links and is false for a broken one, so links are tested separately to
    // count such a name as taken.
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral(".%1").arg(n) + suffix;
    return name;
}

Result<void> replaceKeepingBackup(const QString& path, const QString& replacement,
                                  const QString& backup)
{
    const fs::path target = nativePath(path);
    const fs::path converted = nativePath(replacement);
    const fs::path kept = nativePath(backup);
    std::error_code error;
    const fs::file_status original = fs::status(target, error);
    if (error)
        return fileError(path, error);
    // The mode is set before the swap, so the file never appears at the target with other
    // permissions.
    fs::permissions(converted, original.permissions(), fs::perm_options::replace, error);
    if (error)
        return fileError(replacement, error);

    // A second name for the original, then the replacement renamed over the
    // first: the file is never missing and never half written.
    fs::create_hard_link(target, kept, error);
    if (!error) {
        fs::rename(converted, target, error);
        if (!error)
            return {};
        // Recorded before the clean-up, which overwrites error. The original still has its first
        // name, so removing the second loses nothing.
        const Error failed = fileError(path, error);
        fs::remove(kept, error);
        return failed;
    }
    // A file system without hard links: two renames, the second undone
    // when it fails.
    if (fs::exists(kept))
        return fileError(backup, std::make_error_code(std::errc::file_exists));
    // This rename would replace an existing backup, hence the test above. Until the next rename
    // succeeds, no file stands at the target.
    fs::rename(target, kept, error);
    if (error)
        return fileError(path, error);
    fs::rename(converted, target, error);
    if (error) {
        const Error failed = fileError(path, error);
        fs::rename(kept, target, error);
        return failed;
    }
    return {};
}
