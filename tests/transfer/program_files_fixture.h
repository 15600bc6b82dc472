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

#include <memory>

#include "link/link_fixture.h"
#include "transfer/program_file_link.h"

namespace program_files {

// Waits short enough for tests, long enough for a sanitized build.
inline ProgramFileTimings fastFileTimings()
{
    ProgramFileTimings t;
    t.connectWait = 1000ms;
    t.listWait = 600ms;
    t.startWait = 600ms;
    t.finalWait = 600ms;
    t.progressWait = 600ms;
    t.checkWait = 600ms;
    t.deleteWait = 600ms;
    t.pace = 0ms;
    return t;
}

// A program file of `size` bytes whose header names it `name`, its other
// bytes counting.
inline QByteArray programFile(int size, const QByteArray& name = "Kelt 500-KVD")
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    for (int i = 0; i < name.size() && i < size; ++i)
        bytes[i] = name[i];
    for (int i = int(name.size()); i < 14 && i < size; ++i)
        bytes[i] = '\0';
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Nine stored files, the store's list in three blocks.
inline QList<peer::StoredFile> nineFiles()
{
    QList<peer::StoredFile> list;
    for (int i = 1; i <= 9; ++i)
        list.append({"F" + QByteArray::number(i) + ".PGM", quint32(i * 1000),
                     "2024-01-0" + QByteArray::number(i)});
    return list;
}

// A link to the simulated system on one line kind, on-line on serial and
// modem lines, with the program store listening on its own TCP port.
struct ProgramStoreRig : LinkRig
{
    std::unique_ptr<ProgramFileLink> files;

    explicit ProgramStoreRig(LinkKind kind) : LinkRig(kind)
    {
        if (!system.listenProgramStore())
            qFatal("no TCP port for the program store");
        Settings::write(store, Settings::kCommSetup, Settings::kFilePort,
                        QString::number(system.programStore().port()));
        files = std::make_unique<ProgramFileLink>(state, link.get(), fastFileTimings());
    }

    peer::ProgramStore& programStore() { return system.programStore(); }

    // On LAN the store's connection, else the main link logged in.
    bool connect()
    {
        if (state.gLinkKind == LinkKind::Lan)
            return files->connectLan(state.gIpAddr, system.programStore().port());
        if (state.gLinkKind == LinkKind::Modem && !link->DialModem(true, QStringLiteral("1")))
            return false;
        return goOnLine();
    }
};

} // namespace program_files
