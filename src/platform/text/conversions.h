#pragma once

#include <optional>

#include <QColor>
#include <QString>

/// The numeric and text conversions that settings, cells and stored texts
/// are read with, fixed once for the whole program.
namespace TextConv {

/// The number a text begins with: blanks, tabs and line breaks are skipped
/// wherever they stand, an optional sign, digits, a decimal point and an
/// exponent are read up to the first character that cannot continue the
/// number; a text that does not begin with a number gives 0.
/// ("9600 baud" gives 9600, " 1 2" gives 12, "abc" gives 0.)
double leadingNumber(QStringView text);

/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2);
/// a value beyond the 64-bit range gives the nearer end, NaN gives 0.
qint64 roundHalfEven(double value);

/// leadingNumber rounded to an integer, halves to even.
qint64 leadingInteger(const QString& text);

/// leadingInteger when it lies within `low` to `high`; none otherwise (a
/// number cell that its field cannot hold).
std::optional<qint64> leadingIntegerWithin(const QString& text, qint64 low, qint64 high);

/// A truth value from its stored text: the words True and False (any case)
/// or a number, where anything but 0 is true. Other texts are false.
bool truthFromText(const QString& text);

/// A truth value as the 16-bit Boolean the stored settings and tables use:
/// -1 for true, 0 for false.
constexpr int booleanValue(bool value)
{
    return value ? -1 : 0;
}

/// Twips (1/1440 inch) at a screen or printer resolution in dots per inch.
int twipsToPixels(int twips, double dpi);
int pixelsToTwips(int pixels, double dpi);

/// Colours as stored in settings: a signed 32-bit number that is either
/// 0x80000000 + n, the platform's system colour n (5 window, 8 window text,
/// 15 button face, 18 button text), or an RGB colour 0x00BBGGRR.
constexpr qint32 systemColor(int index)
{
    return qint32(0x80000000u | unsigned(index));
}
QColor colorFromStored(qint32 stored);
qint32 storedFromColor(const QColor& color);

} // namespace TextConv
