#pragma once

#include <optional>

#include <QStringList>

struct AppState;

/// The field titles of an MMC's mapping grid, first field row first, from
/// its captions (mmc_text) in the user's language; nothing for an MMC the
/// import does not know.
std::optional<QStringList> importFieldTitles(AppState& state, int mmc);

/// The language text that titles the owning station of a speed dial (105).
inline constexpr int kSpeedDialOwnerTitle = 8001;
