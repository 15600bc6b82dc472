#include "files/config_files.h"

#include <QFileInfo>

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
        }
        return "configuration file error";
    }
};

QString canonical(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

bool isOpenDatabase(const AppState& state, const QString& path)
{
    const QString target = canonical(path);
    for (const dao::Database* db :
         {&state.gWorkDb, &state.gSheetInfoDb, &state.gLangDb, &state.gLinkInfoDb})
        if (db->isOpen() && canonical(db->path()) == target)
            return true;
    return false;
}

} // namespace

const std::error_category& filesCategory()
{
    static const FilesCategory category;
    return category;
}

QString userFilePathFor(const QString& chosenName)
{
    return chosenName.contains(u'.') ? chosenName : chosenName + QStringLiteral(".wtq");
}

Result<void> CopyTemplateDatabase(AppState& state, const QString& path)
{
    if (isOpenDatabase(state, path))
        return makeError(FilesErrc::TargetIsOpen, path);
    const QString source = ProgramPaths::templateDbPath();
    if (!QFileInfo::exists(source))
        return makeError(FilesErrc::TemplateMissing, source);
    if (auto copied = dao::Database::copyFile(source, path); !copied)
        return copied;
    auto opened = dao::Database::open(path);
    if (!opened)
        return opened.error();
    state.gWorkDb = std::move(opened.value());
    return {};
}

bool CheckSystemId(AppState& state)
{
    if (state.gOnLine) {
        auto identity = state.gWorkDb.openTable(QStringLiteral("20000"));
        if (!identity || identity->isEOF())
            return false;
        const QVariant kind = identity->value(0);
        return !kind.isNull() && isSupportedSystemId(kind.toInt());
    }
    // Nothing is repaired or written here: the file's passcode has not been
    // given yet. A file that is no database fails to open.
    auto file = dao::Database::open(state.gUserFilePath);
    if (!file)
        return false;
    state.gWorkDb = std::move(file.value());
    auto info = readFileInfo(state.gWorkDb);
    return info && isSupportedSystemId(info->systemId);
}
