/*
 * Builds each path by joining text onto a root: the resource folder for the program databases, the
 * data folder for the writable ones and the user's files. The environment is read again on each
 * call and nothing is cached. The functions only compose names; they neither create a folder nor
 * check that it exists.
 */
#include "platform/settings/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace ProgramPaths {
namespace {

const QString kDatabaseFolder = QStringLiteral("DB_500");
const QString kUserFolder = QStringLiteral("DB_USER");

QString fromEnvironment(const char* name)
{
    // cleanPath drops a trailing slash, so "/tmp/x/" becomes "/tmp/x" and the '/' the callers
    // append is not doubled.
    return QDir::cleanPath(qEnvironmentVariable(name));
}

} // namespace

QString resourceDir()
{
    if (qEnvironmentVariableIsSet("VARNIK_RESOURCE_DIR"))
        return fromEnvironment("VARNIK_RESOURCE_DIR");
    // Qt knows this folder only once the application object exists.
    return QCoreApplication::applicationDirPath();
}

QString dataDir()
{
    if (qEnvironmentVariableIsSet("VARNIK_DATA_DIR"))
        return fromEnvironment("VARNIK_DATA_DIR");
    // The folder depends on the organization and application names, which must be set before the
    // first call.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString settingsDir()
{
    if (qEnvironmentVariableIsSet("VARNIK_CONFIG_DIR"))
        return fromEnvironment("VARNIK_CONFIG_DIR");
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString programDatabaseDir()
{
    return resourceDir() + u'/' + kDatabaseFolder;
}

QString writableDatabaseDir()
{
    return dataDir() + u'/' + kDatabaseFolder;
}

QString userFilesDir()
{
    return dataDir() + u'/' + kUserFolder;
}

QString sheetInfoDbPath()
{
    return programDatabaseDir() + QStringLiteral("/SheetInfo.db");
}

QString langTableDbPath()
{
    return programDatabaseDir() + QStringLiteral("/LangTable.db");
}

QString templateDbPath()
{
    return programDatabaseDir() + QStringLiteral("/vuvarozoz.db");
}

QString linkInfoDbPath()
{
    return writableDatabaseDir() + QStringLiteral("/LinkInfo.db");
}

QString workDbPath()
{
    return writableDatabaseDir() + QStringLiteral("/workdb.db");
}

} // namespace ProgramPaths
