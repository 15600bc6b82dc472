#pragma once

#include <array>

#include <QString>

#include "files/passcode_services.h"
#include "platform/result.h"

struct AppState;
class TelephoneLink;

/// The link's side of the log-in that the passcode dialog completes.

/// The tables fetched once the passcode is accepted, in this order: the card
/// layout and its ports, the numbering plan (whose devices come from those
/// ports), the station groups, the paired ports and the card status.
inline constexpr std::array<quint8, 6> kLogInDownloads{144, 145, 118, 163, 18, 130};

/// Fetches them one after the other into the working database. A Cancel in
/// the wait window, a failed exchange (which has said why) or a reply the
/// working copy does not take (told here) stops it; a table the system has
/// no data for does not.
LogInDownloadOutcome downloadLogInTables(TelephoneLink& link, AppState& state);

/// Takes the system passcode out of the working copy at `path`: from the
/// identity record of the connected system and from table 801. A missing
/// file is left missing.
[[nodiscard]] Result<void> clearSystemPasscode(const QString& path);

/// Puts the link's side of the log-in into the passcode dialog's services.
/// The link must outlive them.
void installLogInLink(PasscodeServices& services, TelephoneLink& link, AppState& state);
