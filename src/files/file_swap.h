#pragma once

#include <QString>

#include "platform/result.h"

/// The first name of `base` + `suffix`, `base` + ".1" + `suffix`, … that no
/// file has yet ("site.wtq.v132.bak", "site.wtq.v132.1.bak", …).
QString firstFreeName(const QString& base, const QString& suffix);

/// Puts the file `replacement` in the place of `path`, keeping what was at
/// `path` as `backup` (a name no file has). The file at `path` is never
/// rewritten: it becomes the backup as it is, with its bytes and mode, and
/// the replacement takes its place in one rename, with the mode of the file
/// it replaces. On failure `path` is as it was and no backup is left; the
/// replacement stays where it was.
Result<void> replaceKeepingBackup(const QString& path, const QString& replacement,
                                  const QString& backup);
