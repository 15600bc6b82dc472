#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

struct AppState;
struct SheetServices;
struct ShellServices;
class ShellUi;
class TelephoneLink;

/// The message ids a sheet's entry is read by, in order: the entry's own
/// table with the companion table some MMCs need.
QList<quint8> requestsForEntry(quint8 msgId);

/// The six characters of a keyed request from what the user typed: a shorter
/// entry gets "0"s in front, a longer one is cut.
QString keyedEntry(const QString& typed);

/// Puts the link's part of the sheet windows into their services: reading a
/// sheet's tables when it opens on-line, single requests, the upload after a
/// save. `shell` supplies the link timers and `ui` the wait window and boxes
/// (the main window). All of them must outlive the services.
void installOnlineSheets(SheetServices& sheets, ShellServices& shell, TelephoneLink& link,
                         AppState& state, ShellUi& ui);
