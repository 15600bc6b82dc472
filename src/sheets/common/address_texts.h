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

/// An octet is a number 0 to 255. The link carries an octet without a value
/// as the byte 0xFF, and a download stores that byte as Null: a Null octet
/// shows and prints 255, and a typed octet is stored as its number. Only an
/// address shown whole in one cell may be blank: a blank address cell is
/// stored as four Nulls (no address), and four Nulls show it blank again.
///
/// One octet cell (830, 831, 833): its number, 255 for a Null octet.
QString octetText(const QVariant& stored);
/// The four octets joined by "." in order, each as octetText, a missing one
/// as Null: an address of octet cells as its print writes it.
QString fourOctets(const QVariantList& octets);
/// An address in one cell: fourOctets, but "" when all four are Null.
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

/// The octets or bytes read from a changed address or hardware-address
/// cell, each one that reads as what the cell showed for its field kept as
/// `stored` holds it (the record's fields behind the cell; none for a row
/// without a record): a Null octet shown as 255 and typed so again stays
/// Null, so that an edit of one part writes that part alone. A blank
/// address cell (four Nulls), an address that showed blank, and a cell
/// whose kept parts would all be Null (which shows blank), are taken as
/// read.
QVariantList keptOctets(const QVariantList& read, const QVariantList& stored);
QVariantList keptHardware(const QVariantList& read, const QVariantList& stored);

/// Eight "0" or "1", bit 7 first; Null and 0 show "00000000".
QString bits(const QVariant& stored);
/// The byte of a cell: 0 for a blank cell, else up to eight "0" or "1" read
/// from bit 7 down, the missing ones 0 ("101" is 160); none for anything
/// else.
std::optional<int> bitsValue(const QString& cell);

/// "V" and the hexadecimal digits of a 16-bit value with a "." before the
/// last two: V0.05, V0.12, V1.05, V23.45; "" for a value of more digits.
QString version(int value);
/// The value of a version cell: its leading "V" and the first "." dropped,
/// the rest read as one to four hexadecimal digits; none for anything else,
/// a text without the "V" included.
std::optional<int> versionValue(const QString& cell);

/// The stored fields of the cell at `site` by the readers above, or the
/// save's refusal naming the cell.
Result<QVariantList> storedOctets(const AppState& state, const saverefusal::Site& site);
Result<QVariantList> storedHardware(const AppState& state, const saverefusal::Site& site);
Result<int> storedBits(const AppState& state, const saverefusal::Site& site);
Result<int> storedVersion(const AppState& state, const saverefusal::Site& site);

} // namespace addresstexts
