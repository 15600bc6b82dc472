/*
 * Converts between mask bytes stored in table rows and flags by position, bit 0 first in both
 * directions. For the bit-mask sheets bitmapByteCount() sets the length of a mask, and unpacking
 * and packing both take it from there, so a save covers the fields the display read. Flag lists
 * have their own pair of functions and treat Null the other way: a Null mask byte is all clear, a
 * Null flag byte all set. AddHexOffset() stands apart and only does address arithmetic.
 */
#include "shell/bitmap_rows.h"

#include <cstdint>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace {

constexpr int kBitsPerByte = 8;

// A stored mask byte: Null counts as 0.
int maskByte(const dao::Recordset& row, int field)
{
    const QVariant value = row.value(field);
    return value.isNull() ? 0 : value.toInt();
}

Error outsideBits(int mmc, int element, qsizetype size)
{
    return Error{std::make_error_code(std::errc::result_out_of_range),
                 QStringLiteral("The mask of table %1 reaches position %2, beyond the %3 positions "
                                "of the sheet.")
                     .arg(mmc)
                     .arg(element)
                     .arg(size)};
}

// Spreads mask bytes firstField .. firstField + count - 1 over one column of
// the elements, eight per byte, bit 0 first.
Result<void> spread(const dao::Recordset& row, int mmc, int firstField, int count, int column,
                    BitArray& bits)
{
    for (int i = 0; i < count; ++i) {
        const int field = firstField + i;
        if (field >= row.fieldCount())
            return Error{std::make_error_code(std::errc::invalid_argument),
                         QStringLiteral("Table %1 has no mask byte %2.").arg(mmc).arg(field)};
        const int value = maskByte(row, field);
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            // Here i counts from 0: bit 3 of the third byte (i = 2) is element 19.
            const int element = kBitsPerByte * i + bit;
            // Clear bits are checked too: three bytes over 20 elements fail at element 20 even if
            // the spare bits are 0.
            if (element >= bits.size())
                return outsideBits(mmc, element, bits.size());
            // Only this column changes, so the common row and a port's row can be loaded into the
            // same array by separate calls.
            bits[element][size_t(column)] = (value & (1 << bit)) != 0 ? 1 : 0;
        }
    }
    return {};
}

} // namespace

int bitmapByteCount(int mmc, int systemKind)
{
    struct Band
    {
        int low;
        int high;
        int portMasks;    // 304 and 433
        int stationMasks; // 314
    };
    static constexpr Band kBands[] = {
        {1, 4, 25, 33}, {5, 8, 75, 108},  {9, 16, 15, 20},   {17, 18, 2, 2},
        {19, 21, 5, 5}, {30, 33, 24, 33}, {34, 37, 74, 108},
    };
    if (mmc != 304 && mmc != 314 && mmc != 433)
        return 0;
    // System kind 6 falls in the band 5 to 8: 108 bytes for 314, 75 for 304 and 433. A kind in a
    // gap, such as 25, matches no band.
    for (const Band& band : kBands)
        if (systemKind >= band.low && systemKind <= band.high)
            return mmc == 314 ? band.stationMasks : band.portMasks;
    return 0;
}

Result<void> UnpackBitmapRow(dao::Database& workDb, int systemKind, int mmc, int port,
                             BitArray& bits)
{
    // With a count of 0 the table is still opened, but spread() copies nothing.
    const int count = bitmapByteCount(mmc, systemKind);
    auto rows =
        workDb.openTable(QString::number(mmc), dao::Criteria().eq(QStringLiteral("port_no"), port));
    if (!rows)
        return rows.error();
    if (rows->isEOF())
        return {}; // a port without a row keeps what the array holds
    const bool common = port == kCommonMaskPort;
    if (auto first = spread(*rows, mmc, 1, count, common ? CommonBit : PortBit, bits); !first)
        return first;
    // The common row carries one mask; 304 keeps a second one per port.
    if (common || mmc != 304)
        return {};
    // With a count of 75 the first mask takes fields 1 to 75 and the second starts at field 76.
    return spread(*rows, mmc, count + 1, count, SecondBit, bits);
}

quint8 PackBitmapByte(const BitArray& bits, int byteNumber, int column)
{
    if (column != PortBit && column != SecondBit)
        return 0;
    int result = 0;
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        // byteNumber counts from 1: byte 3 starts at element 16, and byte 0 would give negative
        // elements, which are skipped.
        const qint64 element = qint64(kBitsPerByte) * (byteNumber - 1) + bit;
        if (element < 0 || element >= bits.size())
            continue;
        // An element can hold more than 1: a 2 at bit 7 makes 256, which is dropped below.
        const int term = bits.at(element)[size_t(column)] << bit;
        // A term that would carry the byte beyond 255 is left out.
        if (result + term <= 255)
            result += term;
    }
    return quint8(result);
}

QList<quint8> PackBitmapRow(const BitArray& bits, int mmc, int systemKind)
{
    const int count = bitmapByteCount(mmc, systemKind);
    QList<quint8> bytes;
    for (int i = 1; i <= count; ++i)
        bytes << PackBitmapByte(bits, i, PortBit);
    // The second mask must follow the whole first one, as UnpackBitmapRow() reads it.
    if (mmc == 304)
        for (int i = 1; i <= count; ++i)
            bytes << PackBitmapByte(bits, i, SecondBit);
    return bytes;
}

QString AddHexOffset(const QString& text, int n)
{
    // 32-bit address arithmetic: sums wrap round, so only the last eight
    // digits of a longer text can count.
    std::uint32_t value = 0;
    for (const QChar ch : text) {
        // isDigit() also accepts digits of other scripts; the limit of 128 makes those count as 0.
        const int digit = ch.isDigit() && ch.unicode() < 128 ? ch.unicode() - '0'
                          : (ch >= u'A' && ch <= u'F')       ? ch.unicode() - 'A' + 10
                          : (ch >= u'a' && ch <= u'f')       ? ch.unicode() - 'a' + 10
                                                             : 0;
        value = value * 16u + std::uint32_t(digit);
    }
    // "1F0" with n = 2 gives 1F0 + 20 = 210, returned as 00000210. A negative n wraps as unsigned
    // and so subtracts.
    value += std::uint32_t(n) * 16u;
    return QString::number(value, 16).toUpper().rightJustified(8, u'0');
}

FlagListShape flagListShape(int mmc, int dbVersion)
{
    constexpr int kRecordBytes3041 = 100;
    // Version 132 itself still has the older shape. The newer lists fill 2 x 25 = 50 of the 100
    // record bytes, the older ones all 100.
    if (mmc == 3041)
        return dbVersion > 132 ? FlagListShape{300, 2, 200, 25, kRecordBytes3041}
                               : FlagListShape{400, 2, 400, 50, kRecordBytes3041};
    if (mmc == 3141)
        return {300, 1, 300, 38, 38};
    return {};
}

QList<bool> UnpackFlagList(const QVariantList& bytes, int flags)
{
    QList<bool> list;
    list.reserve(flags);
    for (int flag = 0; flag < flags; ++flag) {
        // value() gives an invalid QVariant past the end of the list, which is Null too. Flag 10
        // is bit 2 of byte 1.
        const QVariant stored = bytes.value(flag / kBitsPerByte);
        list.append(stored.isNull() || (stored.toInt() & (1 << (flag % kBitsPerByte))) != 0);
    }
    return list;
}

QList<int> PackFlagList(const QList<bool>& flags)
{
    // Rounds up: 300 flags need (300 + 7) / 8 = 38 bytes.
    QList<int> bytes((flags.size() + kBitsPerByte - 1) / kBitsPerByte, 0);
    for (int flag = 0; flag < flags.size(); ++flag)
        if (flags.at(flag))
            bytes[flag / kBitsPerByte] |= 1 << (flag % kBitsPerByte);
    return bytes;
}
