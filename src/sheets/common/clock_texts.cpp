/*
 * Pads, splits and joins hour and minute texts, working on character counts without checking for
 * digits.
 */
#include "sheets/common/clock_texts.h"

namespace clocktexts {

namespace {

constexpr int kTwoDigitTimeLength = 4;

bool oneOrTwo(const QString& text)
{
    return text.size() == 1 || text.size() == 2;
}

} // namespace

QString twoDigits(int value)
{
    return value >= 0 && value < 10 ? u'0' + QString::number(value) : QString::number(value);
}

QString twoCharacters(const QString& text)
{
    return text.size() == 1 ? u'0' + text : text;
}

HourMinute splitHourMinute(const QString& stored, const QString& separator)
{
    // With ":" a two-digit hour needs 4 + 1 characters: "08:30" splits at 2 and its minute starts
    // at 3, while "8:30" splits at 1 and its minute starts at 2.
    const int hourLength = stored.size() == kTwoDigitTimeLength + separator.size() ? 2 : 1;
    return {stored.left(hourLength), stored.mid(hourLength + separator.size(), 2)};
}

std::optional<QString> joinHourMinute(const QString& hour, const QString& minute,
                                      const QString& separator)
{
    const QString h = hour.trimmed();
    const QString m = minute.trimmed();
    if (h.isEmpty() || m.isEmpty())
        return std::nullopt;
    // A three-character part is kept as typed, and so is its partner.
    if (oneOrTwo(h) && oneOrTwo(m))
        return twoCharacters(h) + separator + twoCharacters(m);
    // Without a separator "123" and "5" give "1235", neither part padded.
    return h + separator + m;
}

} // namespace clocktexts
