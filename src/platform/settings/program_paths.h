#pragma once

#include <QString>

/// Where the program finds its files. The program folder is split in two:
/// a read-only resource folder (the built program databases in DB_500, help)
/// and a writable data folder (link database, working copy, logs, DB_USER).
/// VARNIK_RESOURCE_DIR and VARNIK_DATA_DIR override both, for tests, and
/// VARNIK_CONFIG_DIR the folder of the settings.
namespace ProgramPaths {

/// The resource folder: VARNIK_RESOURCE_DIR, else the executable's folder.
QString resourceDir();
/// The data folder: VARNIK_DATA_DIR, else the user's application data folder.
QString dataDir();

/// resourceDir()/DB_500: the read-only program databases.
QString programDatabaseDir();
/// The folder of the settings files: VARNIK_CONFIG_DIR, else the user's
/// configuration folder.
QString settingsDir();

/// dataDir()/DB_500: the writable program databases (link database, working copy).
QString writableDatabaseDir();
/// dataDir()/DB_USER: where the file dialogs start for configuration files.
QString userFilesDir();

QString sheetInfoDbPath();
QString langTableDbPath();
QString templateDbPath();
QString linkInfoDbPath();
QString workDbPath();

} // namespace ProgramPaths
