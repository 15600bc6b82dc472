#pragma once

#include <QList>
#include <QVariant>

#include "platform/result.h"

namespace dao {
class Database;
}

/// The tables a conversion treats by their number.
inline constexpr int kNumberingPlan = 724;
inline constexpr int kCardLayout = 999;
inline constexpr int kCardPorts = 9991;
inline constexpr int kSpeedDialAreas = 606;
inline constexpr int kStationTypes = 822;

/// One MMC table a conversion carries, with the text number of its title.
struct ConvMmcEntry
{
    qint16 mmc_no = 0;
    qint16 string_id = 0;
};

/// The MMC tables the target kind has in the source's country, ascending:
/// the TREE_TEXT rows whose country mask has "1" at `sourceCountry` + 1 and
/// whose system mask has "1" at `targetKind` (positions from 1). A mask that
/// is Null or too short admits nothing; versions are not looked at.
Result<QList<ConvMmcEntry>> makeConvMmcList(dao::Database& sheetInfo, int sourceCountry,
                                            int targetKind);

/// Whether a sheet-information mask ("0" and "1" characters) has "1" at
/// `position`, counted from 1. A Null or short mask admits nothing.
bool maskAdmitsAt(const QVariant& mask, int position);
