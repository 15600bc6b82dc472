/*
 * Creates a new working database from the template and decides which kinds of file or connected
 * system are accepted. Failures are reported as FilesErrc codes under one error category. Creation
 * checks the target before the copy is made, and AppState receives the new database only once it
 * has been opened. The kind check has two sources: the working database when on-line, and the file
 * at the user's path, judged against the template, when off-line.
 */
#include "files/config_files.h"

#include <QFileInfo>

#include "files/config_file_checks.h"
#include "files/file_info.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"

namespace {

class FilesCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int value) const override
    {
        switch (static_cast<FilesErrc>(value)) {
        case FilesErrc::TargetIsOpen:
            return "the file is in use by the program";
        case FilesErrc::TemplateMissing:
            return "the template database is missing";
        case FilesErrc::NoRowForKindAndCountry:
            return "the template has no file information for this system and country";
        case FilesErrc::NotConfigFile:
            return "not a configuration file";
        case FilesErrc::Damaged:
            return "the file is damaged";
        case FilesErrc::InUse:
            return "the file is in use by another program";
        case FilesErrc::ReadOnlyFile:
            return "the file is read-only";
        case FilesErrc::ReadOnlyFolder:
            return "the folder is read-only";
        case FilesErrc::FolderMissing:
            return "the folder does not exist";
        case FilesErrc::UnsupportedKind:
            return "a system kind the program does not support";
        case FilesErrc::VersionUnreadable:
            return "the database version cannot be read";
        case FilesErrc::VersionNewer:
            return "the database version is newer than the program's";
        }
        // Reached only for a number that is no FilesErrc enumerator. The switch has no default
        // label, so a compiler can warn when a new enumerator lacks its text.
        return "configuration file error";
    }
};

QString canonical(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath() gives an empty string for a file that does not exist, so two different
    // missing files would compare equal; the absolute path keeps them apart.
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

} // namespace

bool isOpenDatabase(const AppState& state, const QString& path)
{
    for (const dao::Database* db :
         {&state.gWorkDb, &state.gSheetInfoDb, &state.gLangDb, &state.gLinkInfoDb})
        if (db->isOpen() && isSameFile(db->path(), path))
            return true;
    return false;
}

bool isSameFile(const QString& a, const QString& b)
{
    return canonical(a) == canonical(b);
}

const std::error_category& filesCategory()
{
    // Error codes compare their categories by address, so there must be exactly one object; a
    // local static is built once, on first use.
    static const FilesCategory category;
    return category;
}

QString userFilePathFor(const QString& chosenName)
{
    // "site" becomes "site.wtq" and "site.v2" stays as it is; "/data.d/site" also stays without an
    // ending, because the dot in the folder counts.
    return chosenName.contains(u'.') ? chosenName : chosenName + QStringLiteral(".wtq");
}

Result<void> CopyTemplateDatabase(AppState& state, const QString& path)
{
    // Paths are compared resolved, so a link or a relative path to an open database is refused
    // too.
    if (isOpenDatabase(state, path))
        return makeError(FilesErrc::TargetIsOpen, path);
    const QString source = ProgramPaths::templateDbPath();
    if (!QFileInfo::exists(source))
        return makeError(FilesErrc::TemplateMissing, source);
    if (auto writable = checkWriteAccess(path); !writable)
        return writable;
    if (auto free = checkNotHeldElsewhere(path); !free)
        return free;
    if (auto copied = dao::Database::copyFile(source, path); !copied)
        return copied;
    // Opened into a local first: if this fails, gWorkDb still holds the previous database,
    // although the new file already stands at the path.
    auto opened = openForWriting(path);
    if (!opened)
        return opened.error();
    // Only the database handle changes here; gUserFilePath and the other state fields are left to
    // the caller.
    state.gWorkDb = std::move(opened.value());
    return {};
}

bool isTemplateSystemId(const std::optional<int>& systemId)
{
    if (!systemId)
        return false;
    // A template that cannot be opened gives the same answer as an unknown kind, so a caller
    // cannot tell the two apart.
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
    if (!templateDb)
        return false;
    auto rows = templateDb->openQuery(
        QStringLiteral("SELECT 1 FROM file_info WHERE System_id = ? LIMIT 1"), {*systemId});
    return rows && !rows->isEOF();
}

bool CheckSystemId(AppState& state)
{
    if (state.gOnLine) {
        auto identity = state.gWorkDb.openTable(QStringLiteral("20000"));
        if (!identity || identity->isEOF())
            return false;
        // A Null kind is refused before toInt() would turn it into 0.
        const QVariant kind = identity->value(0);
        return !kind.isNull() && isSupportedSystemId(kind.toInt());
    }
    auto info = checkConfigFile(state.gUserFilePath);
    return info && isTemplateSystemId(info->systemId);
}
