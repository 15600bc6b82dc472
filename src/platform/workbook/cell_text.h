#pragma once

#include <QString>

namespace workbook {

/// A stored number as a text: up to 15 significant digits, "." as
/// separator, integral values without decimals, no exponent below 1e15.
QString numberText(double value);

/// A date serial as "yyyy-MM-dd", with " hh:mm:ss" when it holds a time.
/// `from1904` picks the 1904 date system; the 1900 system keeps its
/// phantom 29 February 1900 (serial 60).
QString serialDateText(double serial, bool from1904);

/// Whether a number format shows a date or a time: the built-in ids of
/// dates and times, or a custom code with date or time letters outside its
/// quoted texts, escapes and bracketed parts.
bool isDateFormat(int formatId, const QString& customCode);

} // namespace workbook
