#pragma once

#include "platform/result.h"

struct AppState;

/// Errors of the start-up that the program cannot go on without.
enum class StartErrc
{
    SheetInfoMissing = 1,
    LangTableMissing,
    LinkInfoFailed
};
const std::error_category& startCategory();
inline std::error_code make_error_code(StartErrc e)
{
    return {static_cast<int>(e), startCategory()};
}
template <> struct std::is_error_code_enum<StartErrc> : std::true_type
{};

/// The set-up of the start dialog's OK, after the language index is known:
/// the fixed code table, the sheet-information and language databases
/// (read-only, from the resource folder), the link database (read-write,
/// from the data folder; created when missing, its site table migrated to
/// the current layout), the language texts and the item-table names.
Result<void> openProgramDatabases(AppState& state);

/// The names of the item-text and default tables of a language index;
/// languages without tables of their own use the English ones.
void chooseItemTables(AppState& state);

/// Opens the link database at `path`, creating it with an empty site table
/// (seeded from the sheet-information database's, when that has one) or
/// migrating an older site table to the layout with the upgrade column.
Result<void> openLinkInfo(AppState& state, const QString& path);
