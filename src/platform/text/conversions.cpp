#include "platform/text/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QGuiApplication>
#include <QPalette>

namespace TextConv {

double leadingNumber(QStringView text)
{
    // Most texts hold no blank: they are read as they stand, without a
    // copy (a mask check reads two numbers of every rule row it meets).
    const auto isBlank = [](QChar ch) {
        return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r';
    };
    QString withoutBlanks;
    if (std::any_of(text.begin(), text.end(), isBlank)) {
        withoutBlanks.reserve(text.size());
        for (const QChar ch : text)
            if (!isBlank(ch))
                withoutBlanks.append(ch);
    }
    const QStringView compact = withoutBlanks.isNull() ? text : QStringView(withoutBlanks);

    // Longest prefix shaped like [sign] digits [. digits] [e|d [sign] digits].
    qsizetype i = 0;
    const qsizetype n = compact.size();
    auto digitsFrom = [&](qsizetype at) {
        while (at < n && compact.at(at).isDigit() && compact.at(at).unicode() < 128)
            ++at;
        return at;
    };
    if (i < n && (compact.at(i) == u'+' || compact.at(i) == u'-'))
        ++i;
    const qsizetype intStart = i;
    i = digitsFrom(i);
    const qsizetype intEnd = i;
    bool anyDigits = i > intStart;
    if (i < n && compact.at(i) == u'.') {
        const qsizetype fracStart = i + 1;
        const qsizetype fracEnd = digitsFrom(fracStart);
        anyDigits = anyDigits || fracEnd > fracStart;
        i = fracEnd;
    }
    if (!anyDigits)
        return 0.0;
    qsizetype end = i;
    if (i < n && QStringLiteral("eEdD").contains(compact.at(i))) {
        qsizetype e = i + 1;
        if (e < n && (compact.at(e) == u'+' || compact.at(e) == u'-'))
            ++e;
        const qsizetype expEnd = digitsFrom(e);
        if (expEnd > e)
            end = expEnd;
    }
    // A whole number of up to 15 digits is exact in a double: read without
    // the text-to-double conversion, which costs most of every mask check.
    if (end == intEnd && intEnd - intStart <= 15) {
        qint64 whole = 0;
        for (qsizetype at = intStart; at < intEnd; ++at)
            whole = whole * 10 + (compact.at(at).unicode() - u'0');
        return intStart > 0 && compact.at(0) == u'-' ? -double(whole) : double(whole);
    }
    QString number = compact.left(end).toString();
    number.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

qint64 roundHalfEven(double value)
{
    // A typed or imported number may be far beyond 64 bits ("1e30"): the
    // conversion of such a double is undefined, so it is held to the ends.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded))
        return 0;
    if (rounded >= kTwoToThe63)
        return std::numeric_limits<qint64>::max();
    if (rounded < -kTwoToThe63)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

qint64 leadingInteger(const QString& text)
{
    return roundHalfEven(leadingNumber(text));
}

std::optional<qint64> leadingIntegerWithin(const QString& text, qint64 low, qint64 high)
{
    // Rounded as a double first: a number too large for an integer is
    // simply out of range.
    const double rounded = std::nearbyint(leadingNumber(text));
    if (!std::isfinite(rounded) || rounded < double(low) || rounded > double(high))
        return std::nullopt;
    return qint64(rounded);
}

bool truthFromText(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return leadingNumber(word) != 0.0;
}

int twipsToPixels(int twips, double dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}

int pixelsToTwips(int pixels, double dpi)
{
    return dpi > 0 ? int(std::lround(pixels * 1440.0 / dpi)) : 0;
}

QColor colorFromStored(qint32 stored)
{
    const quint32 bits = quint32(stored);
    if (bits & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (bits & 0xffu) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(bits & 0xff), int((bits >> 8) & 0xff), int((bits >> 16) & 0xff));
}

qint32 storedFromColor(const QColor& color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) |
                  (quint32(color.blue()) << 16));
}

} // namespace TextConv
