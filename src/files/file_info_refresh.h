#pragma once

#include <QString>

#include "files/file_info.h"
#include "platform/result.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao
struct AppState;

/// Marks an upgraded file as current: the version columns of the template's
/// file information row for gSystemKind whose country mask admits
/// gCountryCode go into the file's row in force (the first row when the
/// table has neither known layout). The current layout takes prefix, major,
/// minor and date; the older one major, minor and date, and the system name
/// cut to 16 characters in its column "System", keeping the system id at
/// position 0 (whose id 2 is kind 5 there). Off-line, gDbVersion becomes the
/// current version and gSoftwareVersion the template's; on-line they stay
/// the connected system's. Fails, changing nothing, when there is no row to
/// update or the template has no row for the kind and country.
Result<void> RefreshFileInfo(AppState& state, dao::Database& file, dao::Database& templateDb);

/// Writes only the major and minor version texts into the row that
/// RefreshFileInfo updates.
Result<void> markFileVersion(dao::Database& file, const QString& major, const QString& minor);
