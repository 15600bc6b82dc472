/*
 * Converts between the fields of a record and the one text a grid cell shows for them. The
 * formatting functions turn Null or missing fields into fixed text, while the parsing functions
 * trim the cell and return nullopt for a text not of their form. The readers at the end pass a
 * grid cell through a parser and turn nullopt into a refusal with a message. The two functions
 * that keep stored values compare fields by the text they show, so they rely on the same
 * formatters.
 */
#include "sheets/common/address_texts.h"

#include <QStringList>

#include "platform/grid/grid.h"
#include "shell/lookups.h"

namespace addresstexts {

namespace {

constexpr int kHighestOctet = 255;
// Equal to kHighestOctet but with another role: this is what a Null octet shows, the other is a
// limit.
constexpr int kEmptyByte = 255;
constexpr int kFlagCount = 8;
constexpr int kHighestVersionDigits = 4;
constexpr int kHexBase = 16;

// Why a cell of each form is refused.
constexpr int kNotDottedText = 9560;
constexpr int kNotHardwareText = 9561;
constexpr int kNotBitsText = 9562;
constexpr int kNotVersionText = 9563;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Signs and inner blanks fail here, so toInt never sees them. An empty text passes the loop and is
// refused by the return.
bool allDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

QString cellOf(const saverefusal::Site& site)
{
    return site.grid.TextMatrix(site.row, site.col);
}

// The message text is looked up only when the value is absent.
template <class T>
Result<T> orRefused(const std::optional<T>& value, const AppState& state,
                    const saverefusal::Site& site, int why)
{
    if (value)
        return *value;
    return saverefusal::refused(state, site, GetLangText(state, why));
}

// The mask keeps the text at two digits whatever the number: 10 gives "0A", -1 gives "FF".
QString hardwareByte(const QVariant& byte)
{
    return byte.isNull()
               ? QStringLiteral("FF")
               : QStringLiteral("%1").arg(byte.toInt() & 0xFF, 2, kHexBase, QChar(u'0')).toUpper();
}

QVariantList keptAsShown(const QVariantList& read, const QVariantList& stored,
                         QString (*shown)(const QVariant&))
{
    QVariantList kept = read;
    bool anyValue = false;
    for (int i = 0; i < kept.size(); ++i) {
        // A Null that was read stays Null, and a stored list shorter than the read one has nothing
        // to restore.
        if (!read.at(i).isNull() && i < stored.size() && shown(stored.at(i)) == shown(read.at(i)))
            kept[i] = stored.at(i);
        anyValue = anyValue || !kept.at(i).isNull();
    }
    // Six Null hardware bytes against a typed FFFFFFFFFFFF would all turn Null again, so the six
    // 255s are returned instead.
    return anyValue ? kept : read;
}

} // namespace

QVariantList keptOctets(const QVariantList& read, const QVariantList& stored)
{
    return dotted(stored).isEmpty() ? read : keptAsShown(read, stored, octetText);
}

QVariantList keptHardware(const QVariantList& read, const QVariantList& stored)
{
    return keptAsShown(read, stored, hardwareByte);
}

QString octetText(const QVariant& stored)
{
    return QString::number(stored.isNull() ? kEmptyByte : stored.toInt());
}

QString fourOctets(const QVariantList& octets)
{
    QStringList texts;
    // value(i) gives a Null past the end of the list, so {10, 0} becomes 10.0.255.255.
    for (int i = 0; i < kOctets; ++i)
        texts << octetText(octets.value(i));
    return texts.join(u'.');
}

QString dotted(const QVariantList& octets)
{
    for (int i = 0; i < kOctets; ++i)
        if (!octets.value(i).isNull())
            return fourOctets(octets);
    return QString();
}

std::optional<int> octet(const QString& cell)
{
    // The length is tested before the number, so toInt cannot overflow; "0010" is refused for its
    // fourth digit.
    const QString text = cell.trimmed();
    // Leading zeros are allowed (010.001.002.003), more than three digits are not.
    if (!allDigits(text) || text.size() > 3 || text.toInt() > kHighestOctet)
        return std::nullopt;
    return text.toInt();
}

std::optional<QVariantList> dottedOctets(const QString& cell)
{
    const QString text = cell.trimmed();
    // Blank must be handled before the split, which would give one empty part and a refusal.
    if (text.isEmpty())
        return QVariantList(kOctets, QVariant());
    const QStringList parts = text.split(u'.');
    // split keeps empty parts: "10..0.1" has four and fails at the empty one, "10.0.0.1." has five
    // and fails here.
    if (parts.size() != kOctets)
        return std::nullopt;
    QVariantList octets;
    for (const QString& part : parts) {
        // A blank between the dots is no octet either: the part is not trimmed.
        const auto value = part == part.trimmed() ? octet(part) : std::nullopt;
        if (!value)
            return std::nullopt;
        octets << *value;
    }
    return octets;
}

QString hardware(const QVariantList& bytes)
{
    QString text;
    for (int i = 0; i < kHardwareBytes; ++i)
        text += hardwareByte(bytes.value(i));
    return text;
}

std::optional<QVariantList> hardwareBytes(const QString& cell)
{
    const QString text = cell.trimmed();
    // Unlike a blank address this gives 255s, not Nulls, and they show as FFFFFFFFFFFF afterwards.
    if (text.isEmpty())
        return QVariantList(kHardwareBytes, kEmptyByte);
    if (text.size() != 2 * kHardwareBytes)
        return std::nullopt;
    // toInt below is given no success flag and would return 0 for bad digits, so each character is
    // checked first.
    for (const QChar c : text)
        if (!isHexDigit(c))
            return std::nullopt;
    QVariantList bytes;
    for (int i = 0; i < kHardwareBytes; ++i)
        bytes << text.mid(2 * i, 2).toInt(nullptr, kHexBase);
    return bytes;
}

QString bits(const QVariant& stored)
{
    // Only the low eight bits are shown: 5 gives 00000101, 256 gives 00000000.
    const int value = stored.isNull() ? 0 : stored.toInt();
    QString text;
    for (int bit = kFlagCount - 1; bit >= 0; --bit)
        text += (value >> bit) & 1 ? u'1' : u'0';
    return text;
}

std::optional<int> bitsValue(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.size() > kFlagCount)
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'0' && text.at(i) != u'1')
            return std::nullopt;
        // Position 0 is bit 7, so "011" sets bits 6 and 5: 64 + 32 = 96.
        if (text.at(i) == u'1')
            value |= 1 << (kFlagCount - 1 - i);
    }
    return value;
}

QString version(int value)
{
    const QString digits = QString::number(value, kHexBase).toUpper();
    if (value < 0 || digits.size() > kHighestVersionDigits)
        return QString();
    // One or two digits stand after "0." ("V0.05", "V0.12").
    const QString padded = digits.size() < 3 ? digits.rightJustified(3, u'0') : digits;
    // At least three digits stand here, so the part before the dot is never empty: 5 is padded to
    // "005" and gives V0.05.
    return u'V' + padded.left(padded.size() - 2) + u'.' + padded.right(2);
}

std::optional<int> versionValue(const QString& cell)
{
    // The "V" is part of the form: digits alone ("100") would come back as
    // another text (V1.00).
    QString text = cell.trimmed();
    if (!text.startsWith(u'V', Qt::CaseInsensitive))
        return std::nullopt;
    text.remove(0, 1);
    // Only the first dot goes; a second one fails the digit check. Its position is not checked, so
    // "V1.05" and "V10.5" both read as hexadecimal 105, which is 261.
    if (const qsizetype dot = text.indexOf(u'.'); dot >= 0)
        text.remove(dot, 1);
    if (text.isEmpty() || text.size() > kHighestVersionDigits)
        return std::nullopt;
    for (const QChar c : text)
        if (!isHexDigit(c))
            return std::nullopt;
    return text.toInt(nullptr, kHexBase);
}

Result<QVariantList> storedOctets(const AppState& state, const saverefusal::Site& site)
{
    return orRefused(dottedOctets(cellOf(site)), state, site, kNotDottedText);
}

Result<QVariantList> storedHardware(const AppState& state, const saverefusal::Site& site)
{
    return orRefused(hardwareBytes(cellOf(site)), state, site, kNotHardwareText);
}

Result<int> storedBits(const AppState& state, const saverefusal::Site& site)
{
    return orRefused(bitsValue(cellOf(site)), state, site, kNotBitsText);
}

// A blank cell is refused here, while the other three readers accept it.
Result<int> storedVersion(const AppState& state, const saverefusal::Site& site)
{
    return orRefused(versionValue(cellOf(site)), state, site, kNotVersionText);
}

} // namespace addresstexts
