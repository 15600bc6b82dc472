#pragma once

#include <QString>

#include "platform/result.h"

namespace dao {
class Recordset;
}
struct AppState;

/// The tables of option words and default texts that serve a language
/// which has no rows of its own for an MMC.
inline const QString kEnglishItemTable = QStringLiteral("item_english");
inline const QString kEnglishDefaultTable = QStringLiteral("default_english");

/// One MMC's option words (item rows) from the sheet-information database
/// in the user's language, or the English ones where it has none for the MMC.
Result<dao::Recordset> openItemRows(AppState& state, int mmc);
/// One MMC's default texts, likewise.
Result<dao::Recordset> openDefaultRows(AppState& state, int mmc);

/// The word for a stored value that has none.
constexpr int EmptyByte = 255;
constexpr int EmptyWord = 32767;

/// The text of a text number in the user's language, as authored ("" for a
/// number the language table lacks).
QString GetLangText(const AppState& state, int number);

/// Whether a metadata row applies to the country, system kind and database
/// version at hand: the country mask's character at gCountryCode + 1 and the
/// system mask's at gSystemKind are both "1" (a position past the end of a
/// mask is not), and the version range (lowest in characters 1-5, highest
/// in 6-10) includes gDbVersion. The masks are trimmed first.
bool CheckCountrySystemVersion(const AppState& state, const QString& country, const QString& system,
                               const QString& version);
/// The same for the current row of a recordset with the usual country,
/// System and Version fields.
bool rowApplies(const AppState& state, const dao::Recordset& row);

/// Lookups in a recordset of one MMC's item, caption or default rows. The
/// first row, in the recordset's order, that matches and applies wins; a
/// recordset standing past its last row gives the miss result without a
/// search. They move the recordset's current row.
QString GetItemTextById(const AppState& state, dao::Recordset& items, int textId);
/// The number in column 3 of the row; EmptyWord on a miss or when it is Null.
int GetItemValueById(const AppState& state, dao::Recordset& items, int textId);
/// The text_id of the row whose word is `word` (without regard to case); 0 on a miss.
int GetItemIdByText(const AppState& state, dao::Recordset& items, const QString& word);
/// The default text of a field and sub-index (and option, when useOption).
QString GetDefaultValue(const AppState& state, dao::Recordset& defaults, int fieldIndex,
                        int subIndex, int option, bool useOption);

/// The longest leading part of `text` whose length in the language's code
/// page is at most `byteLimit`; a double-byte character is never split.
QString CutTextToBytes(const QString& text, int byteLimit, int languageIndex);

/// The station number of a port in the numbering plan (table 724): mode 0
/// its tenant-1 number, 1 its tenant-2 number, 2 the tenant-1 number or,
/// when that is blank, the tenant-2 number; "" when none.
QString GetStationNumber(AppState& state, int mode, int port);
