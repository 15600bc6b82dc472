#pragma once

#include <QString>

/// Times as the sheets show and print them: hours and minutes of two digits.
namespace clocktexts {

/// "07" for 7, "12" for 12: a "0" before a value below 10.
QString twoDigits(int value);

} // namespace clocktexts
