#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/result.h"

struct AppState;
class ShellUi;

/// The choices the new-file dialog offers and what its OK does with them.
namespace NewFile {

/// The system kinds offered for a country: 1, 5, 6, 7 for country codes 0
/// and 1, 4 and 8 for any other.
QList<int> systemsForCountry(int countryCode);

struct Entry
{
    int code;
    QString name;
};
/// Country codes 0 to 46 with a name, in name order (the list is sorted).
QList<Entry> countries(AppState& state);
/// The offered kinds of a country with their names, in the offered order.
QList<Entry> systems(AppState& state, int countryCode);

/// The passcode is refused when it is not exactly four characters (text
/// 2202) or the confirmation differs after trimming (text 2204); 0 when both
/// are right.
int passcodeProblem(const QString& passcode, const QString& confirmation);

/// OK of the new-file dialog, off-line: the template copied to
/// gUserFilePath and made the working database, the numbering plan and card
/// tables filled, the template's file information row of the kind that
/// admits the country marked in force with country and passcode, then the
/// file open off-line with its tree. On-line the country and kind are the
/// connected system's and the tree and state are left to the download.
/// When the file cannot be made whole it is removed and the error given.
Result<void> create(AppState& state, ShellUi& ui, int countryCode, const QString& countryName,
                    int systemKind, const QString& passcode);

} // namespace NewFile
