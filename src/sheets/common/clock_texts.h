#pragma once

#include <optional>

#include <QString>

/// Times as the sheets show and print them: hours and minutes of two digits.
namespace clocktexts {

/// "07" for 7, "12" for 12, "-5" for -5: a "0" before a value of 0 to 9.
QString twoDigits(int value);

/// "07" for "7": a "0" before a one-character text; any other text as it is.
QString twoCharacters(const QString& text);

/// The hour and minute cells of a stored time.
struct HourMinute
{
    QString hour;
    QString minute;
};

/// A stored time split into its hour and minute: a text of exactly four
/// characters besides `separator` ("0830", "08:30") holds a two-digit hour;
/// any other a one-digit hour ("830", "8:30"). The minute is the two
/// characters after the hour and the separator.
HourMinute splitHourMinute(const QString& stored, const QString& separator = QString());

/// The stored time of an hour and a minute cell (trimmed): when both have
/// one or two characters each is made two ("7", "5" give "0705"), any other
/// pair is joined as typed; none when either cell is blank.
std::optional<QString> joinHourMinute(const QString& hour, const QString& minute,
                                      const QString& separator = QString());

} // namespace clocktexts
