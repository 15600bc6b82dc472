#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct AppState;

namespace preview {
class PreviewDoc;
}

/// Line lengths of a note in the version history, in characters: a longer
/// note goes on two lines.
constexpr int kKoreanNoteLength = 130;
constexpr int kEnglishNoteLength = 200;

/// The program versions of the version history, oldest first, each a
/// version number and its release date. A note's nindex is the position of
/// its version here.
const QStringList& versionHistoryList();

/// The lines that show the notes of the version at `versionIndex` (0-based
/// in versionHistoryList()): per section 1 to 3 that has notes, an empty
/// line and the section's heading (texts 9168 to 9170), then the notes
/// numbered from 01, in the order the language database holds them. Korean
/// notes for a Korean user, English ones otherwise. A version without notes,
/// or a language database without the notes table, gives no lines.
QStringList ShowVersionDetails(AppState& state, int versionIndex);

/// The version the window opens on: the newest that has notes, else the
/// newest of all.
int versionToOpenOn(AppState& state);

/// What the list shows for a version: its notes, or one line that says it
/// has none (text 252).
QStringList versionDetailsOrNone(AppState& state, int versionIndex);

/// Records the printout of the shown notes into `doc`: header "Varnik" with
/// text 132 and the shown version, footer with today's date at the left and
/// the page number at the right, and every line after a line break; a
/// heading line (beginning with "[") follows an empty line.
void fillVersionHistoryPrint(preview::PreviewDoc& doc, const AppState& state,
                             const QString& shownVersion, const QStringList& lines,
                             const QDate& today);
