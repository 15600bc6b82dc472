#pragma once

#include <array>

#include <QList>
#include <QString>

#include "platform/result.h"

namespace dao {
class Database;
}

/// The positions of a bit-mask sheet (304, 314, 433), one element per bit
/// of a mask row, three columns of 0 or 1 each.
using BitArray = QList<std::array<quint8, 3>>;

/// The columns of a BitArray element.
enum BitColumn : int
{
    CommonBit = 0, ///< the bit of the common row, port 2000
    PortBit = 1,   ///< the bit of the row of the port shown
    SecondBit = 2  ///< 304 only: the bit of that row's second mask
};

/// The port number of the common row of a bit-mask table.
constexpr int kCommonMaskPort = 2000;

/// Bytes in one mask of a bit-mask sheet's row, by MMC and system kind; 0
/// for an MMC without masks or a system kind that has none.
int bitmapByteCount(int mmc, int systemKind);

/// Spreads the mask row of `port` in table `mmc` of the working database
/// over `bits`: byte i (fields 1 to N by position) gives elements 8(i-1) to
/// 8(i-1)+7, bit 0 first, a Null byte counting as 0. The common row fills
/// CommonBit; any other row fills PortBit and, for 304, SecondBit from the
/// second mask (fields N+1 to 2N). A port without a row leaves `bits` as
/// it was. An element past the end of `bits` stops the unpacking with an
/// error; what was written before stays.
[[nodiscard]] Result<void> UnpackBitmapRow(dao::Database& workDb, int systemKind, int mmc, int port,
                                           BitArray& bits);

/// Folds elements 8(b-1) to 8(b-1)+7 of `column` (PortBit or SecondBit) into
/// byte `b`, the first element as bit 0. Any other column gives 0; an
/// element past the end of `bits`, or one that would carry the byte beyond
/// 255, is left out.
quint8 PackBitmapByte(const BitArray& bits, int byteNumber, int column);

/// The hexadecimal address `text` plus n x 16, as eight upper-case digits.
/// Characters that are not hexadecimal digits count as 0 in their place.
/// The arithmetic is that of 32-bit addresses: a sum beyond FFFFFFFF or
/// below 0 wraps round, and a text of more than eight digits keeps its last
/// eight.
QString AddHexOffset(const QString& text, int n);
