#pragma once

#include <QString>

struct AppState;

/// The pieces the reports build their lines from.
namespace reportlines {

/// A station number as the reports show it: "(", the number right-aligned
/// in 4, ") ". A longer number is written whole.
QString stationField(const QString& number);
/// A stored 0-based value shown from 1 in at least two digits: 0 is "01",
/// 9 is "10".
QString twoDigit(int value);
/// "(" TENANT t+1 ") " for the tenant index t.
QString tenantHeading(const AppState& state, int tenant);

} // namespace reportlines
