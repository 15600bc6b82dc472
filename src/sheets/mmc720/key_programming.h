#pragma once

// What the key programming sheets (722 keys of a station, 723 keys of a key
// set) share between their display and save and their print.

#include <optional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"

struct AppState;
class SheetInfoCache;
namespace dao {
class Database;
}

namespace mmc720::keys {

/// The item_info rows of the key functions (ids below 320) and the key sets
/// (320 on).
constexpr int kKeyItemsMmc = 7223;
constexpr int kFirstKeySet = 320;

/// The key functions: the item_info rows of 7223 below 320 that apply to
/// the country, system kind and version, read once.
class KeyFunctions
{
public:
    KeyFunctions(const AppState& state, SheetInfoCache& info);

    /// The trimmed name of the function's first row, as the sheet shows
    /// it; "" when no row has the id.
    QString name(int id) const;
    /// The name of its last row: the print to file has always taken that
    /// one where a function has several.
    QString lastName(int id) const;
    /// The function whose name is `name` (trimmed, without regard to case):
    /// the first row that carries it.
    std::optional<int> idOf(const QString& name) const;

private:
    struct Function
    {
        int id = 0;
        QString name;
    };
    QList<Function> m_functions; // in table order
};

/// One stored key. Table 722 keys a station's port and keeps the function
/// before the extension; table 723 keys a key set and keeps them the other
/// way round. Both are read by position.
struct StoredKey
{
    int owner = 0; // port (722) or key set (723)
    int keyNo = 0; // from 0; the sheet shows key keyNo + 1
    QVariant feat; // Null or 255: no function
    QVariant ext;  // Null or 32767: no extension
};

/// The key table of a sheet and where its fields stand.
struct KeyTable
{
    QString name;
    int featPosition = 2;
    int extPosition = 3;

    static KeyTable of(int mmc);
};

/// The keys of one owner in table order, or of every owner (none) sorted
/// by owner and key number.
Result<QList<StoredKey>> readKeys(dao::Database& work, const KeyTable& table,
                                  std::optional<int> owner);

} // namespace mmc720::keys
