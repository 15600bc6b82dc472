#pragma once

#include <optional>

#include <QString>

#include "platform/result.h"

struct AppState;

/// Errors of creating, opening and converting configuration files. Those
/// from NotConfigFile on are the user's to act on and have a text of their
/// own in the language table (see fileProblemText); their message names the
/// file.
enum class FilesErrc
{
    TargetIsOpen = 1,
    TemplateMissing,
    NoRowForKindAndCountry,
    NotConfigFile,
    Damaged,
    InUse,
    ReadOnlyFile,
    ReadOnlyFolder,
    FolderMissing,
    UnsupportedKind,
    VersionUnreadable,
    VersionNewer
};
const std::error_category& filesCategory();
inline std::error_code make_error_code(FilesErrc e)
{
    return {static_cast<int>(e), filesCategory()};
}
template <> struct std::is_error_code_enum<FilesErrc> : std::true_type
{};

/// Whether two paths name one file (links and relative paths resolved).
bool isSameFile(const QString& a, const QString& b);

/// Whether `path` is one of the databases the program has open (the working
/// database or a program database).
bool isOpenDatabase(const AppState& state, const QString& path);

/// The path of a chosen file name: ".wtq" is added when the name has no dot
/// anywhere (folders included), as the file dialogs always did.
QString userFilePathFor(const QString& chosenName);

/// Copies the template database to `path` and makes the copy the working
/// database. Refused when `path` is a database the program has open, or
/// another program's, or its folder is missing or read-only; the copy is
/// written beside `path` and renamed, so a failure leaves what was there.
/// On failure the working database is unchanged.
Result<void> CopyTemplateDatabase(AppState& state, const QString& path);

/// Whether the template has a file information row for a system kind: the
/// kinds of file the program makes, by File New or by a conversion, and so
/// the kinds it opens.
bool isTemplateSystemId(const std::optional<int>& systemId);

/// Whether the configuration file or the connected system is of a kind the
/// program handles. On-line it reads the system's identity record (table
/// 20000) of the working database and takes kinds 1 to 8, the kinds whose
/// link it knows; off-line it checks the file at gUserFilePath
/// (checkConfigFile), which does not become the working database here, and
/// takes every kind the template has a file information row for.
bool CheckSystemId(AppState& state);
