#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "sheet/plan_index.h"

struct AppState;
struct SheetContext;
class SheetInfoCache;

/// A programmable key's extension value and the text it shows, both ways,
/// by the key's function code: the name of an extension item (11 among
/// items 400-419, 16 among 420 and up), the tenant-1 station number of a
/// port or of a station group's port, "*" for the digit 10 (27, 36), or the
/// number itself. Some codes depend on the system kind (17 and 18 number
/// their ports differently). A value shown and saved again is unchanged.
class KeyExtensions
{
public:
    /// Over the plan and the extension names read once (a sheet's display,
    /// save or print).
    KeyExtensions(const AppState& state, SheetInfoCache& info, PlanIndex plan);

    /// The text of a stored value; "" for a port without a tenant-1
    /// number, a name without an applicable item, or a kind without port
    /// bases for the codes that count from them.
    QString text(int function, int value) const;
    /// The value of a typed text (trimmed); none when the text names no
    /// station or item, or is a number outside -32768 to 32767.
    std::optional<int> value(int function, const QString& text) const;
    /// Whether the function's extension is a station number (on this kind).
    bool isStation(int function) const;
    /// Whether it is the name of an extension item (11, 16).
    bool isName(int function) const;
    /// Whether the extension of a key of `function` on system `kind` is a
    /// port itself (not a name, a number, or a place counted from a base).
    static bool holdsPort(int function, int kind);

    const PlanIndex& plan() const { return m_plan; }

private:
    enum class Conversion
    {
        Name11,
        Name16,
        Station,
        StationFromGroupBase,
        StationFromKeyBase,
        Star,
        Number
    };
    static Conversion conversionOf(int function, int kind);
    Conversion conversionOf(int function) const { return conversionOf(function, m_kind); }
    QString stationOfPort(int port) const;

    struct Name
    {
        int id = 0;
        QString name;
    };
    int m_kind = 0;
    PlanIndex m_plan;
    QList<Name> m_names; // applicable items 400 and up of the key functions, in table order
};

/// The text of one key's extension, reading the plan for this one call.
QString GetKeyExtensionText(SheetContext& context, int function, int value);
/// The stored value of a typed extension text; EmptyWord (32767) when the
/// text cannot be resolved.
int GetKeyExtensionValue(SheetContext& context, int function, const QString& text);
