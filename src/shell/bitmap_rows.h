#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QVariantList>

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
/// for an MMC without masks or a system kind that has none. The save packs
/// as many bytes as the display unpacked (314 too), so that bytes the sheet
/// never showed keep their stored values.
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

/// The mask bytes a save of `mmc` writes after port_no, in field order:
/// bitmapByteCount(mmc, systemKind) bytes of PortBit and, for 304, as many of
/// SecondBit behind them.
QList<quint8> PackBitmapRow(const BitArray& bits, int mmc, int systemKind);

/// The hexadecimal address `text` plus n x 16, as eight upper-case digits.
/// Characters that are not hexadecimal digits count as 0 in their place.
/// The arithmetic is that of 32-bit addresses: a sum beyond FFFFFFFF or
/// below 0 wraps round, and a text of more than eight digits keeps its last
/// eight.
QString AddHexOffset(const QString& text, int n);

/// The per-port flag lists of 3041 (two lists a port) and 3141 (one): on or
/// off flags packed eight to a byte, flag 8k + e in bit e (value 2^e) of
/// the list's byte k. They are packed here, not through a BitArray, so that
/// a bit-mask sheet open in another window keeps its positions.
struct FlagListShape
{
    int ports = 0;       ///< records, port_no 0 to ports - 1
    int lists = 0;       ///< lists a port keeps
    int flags = 0;       ///< flags in one list
    int listBytes = 0;   ///< bytes of one list, the last one maybe part-filled
    int recordBytes = 0; ///< bytes after the port that a save writes
    /// The field of a record that holds byte 0 of list `list`.
    int firstField(int list) const { return 1 + list * listBytes; }
};

/// The shape of 3041 in a file of database version `dbVersion` (versions
/// above 132 keep 300 ports of two 200-flag lists, older ones 400 ports of
/// two 400-flag lists, in 100 bytes either way), or of 3141 (300 ports, one
/// list of 300 flags in 38 bytes); all 0 for any other MMC.
FlagListShape flagListShape(int mmc, int dbVersion);

/// The flags of one list from its stored bytes, flag 0 first. A byte that
/// is Null, or missing from the record, reads as all eight flags set; bits
/// past the last flag are not read.
QList<bool> UnpackFlagList(const QVariantList& bytes, int flags);

/// The bytes of one list, (flags + 7) / 8 of them; the bits past the last
/// flag are 0.
QList<int> PackFlagList(const QList<bool>& flags);
