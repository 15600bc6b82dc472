#include "sheet/speed_dial_sizes.h"

#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace speeddial {

namespace {

// Devices from 100 on get no speed dial of their own.
constexpr int kFirstServiceDevice = 100;

} // namespace

int commonPort(int systemKind)
{
    return inKinds(systemKind, 30, 37) ? 9999 : 999;
}

std::optional<int> storedBlocks(const QVariant& stored)
{
    // A byte field: 255 reads as no value, and 32767, the empty word, comes
    // from tables written by another program.
    if (!stored.isValid() || stored.isNull() || stored.toInt() == EmptyByte ||
        stored.toInt() == EmptyWord)
        return std::nullopt;
    return stored.toInt();
}

int systemBlocks(const QVariant& common)
{
    return storedBlocks(common).value_or(kUnsetSystemBlocks);
}

int systemEntries(const QVariant& common)
{
    return systemBlocks(common) * kEntriesPerBlock;
}

int stationBlocks(const QVariant& stored, std::optional<int> device)
{
    if (const std::optional<int> blocks = storedBlocks(stored))
        return *blocks;
    return device && *device < kFirstServiceDevice ? 1 : 0;
}

} // namespace speeddial
