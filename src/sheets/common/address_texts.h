#pragma once

#include <optional>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/result.h"
#include "sheets/common/save_refusal.h"

struct AppState;

/// The cells of the network and IP phone sheets that show several stored
/// fields as one text: a dotted IPv4 address, a hardware (MAC) address, a
/// byte of eight flags and a hexadecimal phone version. Each reads its cell
/// whole: a cell that is not of its form is refused rather than stored half
/// read.
namespace addresstexts {

constexpr int kOctets = 4;
constexpr int kHardwareBytes = 6;

/// The four octets joined by "." in order; "" when all are Null. A Null
/// octet among others travels as 0xFF and comes back 255: it shows 255.
QString dotted(const QVariantList& octets);
/// One octet typed alone: a whole number 0 to 255 (leading zeros allowed);
/// none for anything else, a blank cell included.
std::optional<int> octet(const QString& cell);
/// The octets of a cell: four Nulls for a blank cell, else exactly four
/// whole numbers 0 to 255 joined by three dots; none for anything else.
std::optional<QVariantList> dottedOctets(const QString& cell);

/// Twelve upper-case hexadecimal digits, two a byte; a Null byte shows "FF".
QString hardware(const QVariantList& bytes);
/// The six bytes of a cell: six 255s for a blank cell, else twelve
/// hexadecimal digits of either case; none for anything else.
std::optional<QVariantList> hardwareBytes(const QString& cell);

/// Eight "0" or "1", bit 7 first; Null and 0 show "00000000".
QString bits(const QVariant& stored);
/// The byte of a cell: 0 for a blank cell, else up to eight "0" or "1" read
/// from bit 7 down, the missing ones 0 ("101" is 160); none for anything
/// else.
std::optional<int> bitsValue(const QString& cell);

/// "V" and the hexadecimal digits of a 16-bit value with a "." before the
/// last two: V0.05, V0.12, V1.05, V23.45; "" for a value of more digits.
QString version(int value);
/// The value of a version cell: a leading "V" and the first "." dropped,
/// the rest read as one to four hexadecimal digits; none for anything else.
std::optional<int> versionValue(const QString& cell);

/// The stored fields of the cell at `site` by the readers above, or the
/// save's refusal naming the cell.
Result<QVariantList> storedOctets(const AppState& state, const saverefusal::Site& site);
Result<QVariantList> storedHardware(const AppState& state, const saverefusal::Site& site);
Result<int> storedBits(const AppState& state, const saverefusal::Site& site);
Result<int> storedVersion(const AppState& state, const saverefusal::Site& site);

} // namespace addresstexts
