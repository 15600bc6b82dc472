#pragma once

#include <QString>

#include "sheets/common/port_records.h"

namespace mmc100 {

/// The key of the port-based station tables, and the grid column that
/// holds a row's port.
inline const QString kPortNo = QStringLiteral("port_no");
constexpr int kPortCol = 0;

/// The records of a station table read once: the first record of each
/// port, its fields by position.
using StationRecords = PortRecords;

/// A field of a record; Null for no record or a field the table lacks.
inline QVariant fieldOf(const QVariantList* record, int field)
{
    return recordField(record, field);
}

using ::portOfRow;

} // namespace mmc100
