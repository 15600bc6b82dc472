#pragma once

#include <QString>

// The names of the card tables of a file and of their fields: 999 holds
// the card of each cabinet and slot, 9991 the device of each port and
// where the port sits.
namespace cardtables {

inline const QString kSlotTable = QStringLiteral("999");
inline const QString kPortTable = QStringLiteral("9991");
inline const QString kCabinetNo = QStringLiteral("cabinet_no");
inline const QString kSlotNo = QStringLiteral("slot_no");
inline const QString kCardId = QStringLiteral("card_id");
inline const QString kPortNo = QStringLiteral("port_no");
inline const QString kDeviceId = QStringLiteral("device_id");
inline const QString kCabinet = QStringLiteral("cabinet");
inline const QString kSlot = QStringLiteral("slot");
inline const QString kPlace = QStringLiteral("port");

} // namespace cardtables
