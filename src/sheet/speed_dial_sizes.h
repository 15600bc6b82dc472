#pragma once

#include <optional>

#include <QVariant>

/// The speed-dial sizes that table 606 holds, as every reader of the table
/// takes them: the 606 sheet and its print, the station and system speed
/// dial sheets 105 and 705, their imports and the speed dial report. Each
/// size is a number of blocks of ten entries; a station's record holds its
/// own, and a common record holds the system list's.
namespace speeddial {

inline constexpr int kEntriesPerBlock = 10;
/// The system list's blocks when the common record is missing or holds
/// no value.
inline constexpr int kUnsetSystemBlocks = 20;

/// The port of the common record on a system kind: 9999 on kinds 30 to
/// 37, 999 on the others.
int commonPort(int systemKind);

/// The blocks a stored field 1 holds; none for Null, 255 and 32767, and
/// for a missing record (an invalid QVariant).
std::optional<int> storedBlocks(const QVariant& stored);

/// The system list's blocks from the common record's field 1.
int systemBlocks(const QVariant& common);
/// The entries of the system list: systemBlocks times ten.
int systemEntries(const QVariant& common);

/// A station's blocks from its record's field 1: without a value one
/// block for a station of its own device (below 100), none for a service
/// device (voice mail and the like); `device` none counts as a service.
int stationBlocks(const QVariant& stored, std::optional<int> device);

} // namespace speeddial
