#pragma once

// The program store's list blocks written out field by field, for the
// tests of the program-file messages and exchanges.

#include <QByteArray>

namespace program_files {

inline QByteArray bytes(const char* hexText)
{
    return QByteArray::fromHex(hexText);
}

// One 36-byte list entry: name filled with blanks to 12, size, date
// filled with 0xFF to 20.
inline QByteArray entry(const QByteArray& name, quint32 size, const QByteArray& date)
{
    QByteArray e = name.leftJustified(12, ' ');
    for (int shift = 24; shift >= 0; shift -= 8)
        e.append(char(size >> shift & 0xFF));
    return e + date.leftJustified(20, char(0xFF));
}

// A 172-byte list block of a store of 4000000 bytes with 1234000 used.
inline QByteArray listBlock(int dataLen, bool last, const QByteArray& entries,
                            const QByteArray& name = "KELT500    ", char flag = 1)
{
    QByteArray block = bytes("FA12FFFF0001") + char(dataLen) + char(last ? 0xEF : 0xFF) +
                       bytes("003D0900") + bytes("0012D450") + name + flag + entries;
    return block + QByteArray(172 - block.size(), char(0xFF));
}

} // namespace program_files
