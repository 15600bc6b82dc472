#include "sheet/key_extension.h"

#include "platform/dao/criteria.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kKeyItemsMmc = 7223;

// The name of an item of the key functions; "" when no row applies.
QString keyItemName(SheetContext& context, int id)
{
    const auto item = firstApplicableRow(
        context, QStringLiteral("item_info"),
        dao::Criteria().eq(QStringLiteral("mmc_no"), kKeyItemsMmc).eq(QStringLiteral("id"), id));
    return item ? item->value(QStringLiteral("name")).toString().trimmed() : QString();
}

// Extension texts always show the tenant-1 number, whatever the sheet shows.
QString stationOfPort(SheetContext& context, int port)
{
    return GetStationNumber(context.state, 0, port);
}

} // namespace

QString GetKeyExtensionText(SheetContext& context, int function, int value)
{
    const int kind = context.state.gSystemKind;
    const bool smallSystem = kind == 17 || kind == 18;
    const KindPorts ports = kindPorts(kind);
    const QString plain = QString::number(value);

    switch (function) {
    case 11:
        return keyItemName(context, 400 + value);
    case 16:
        return keyItemName(context, 420 + value);
    case 17:
    case 22:
    case 55:
    case 87:
    case 92:
    case 97:
    case 99:
    case 121:
    case 200:
    case 201:
        return stationOfPort(context, value);
    case 27:
    case 36:
        return value == 10 ? QStringLiteral("*") : plain;
    case 70:
    case 82:
        return smallSystem ? stationOfPort(context, value) : plain;
    case 73:
    case 74:
    case 85:
        return smallSystem ? plain : stationOfPort(context, value);
    case 81:
        return smallSystem ? stationOfPort(context, value + ports.groupBase) : plain;
    case 86:
        return smallSystem ? plain : stationOfPort(context, value + ports.groupBase);
    case 202:
        return stationOfPort(context, value + ports.groupBase);
    case 203:
        return stationOfPort(context, value + ports.keyGroupBase);
    default:
        return plain;
    }
}
