#pragma once

// The fields of the station reference tables 102, 1021 and 1022, shared by
// their sheet and their print. Each record is one station port: after the
// port, destinations (ports of other stations) and digit texts, and last
// the option code. Field k of a record shows in column k + 2 of the sheet.

#include <QString>
#include <QVariant>

class PlanIndex;

namespace mmc100::references {

constexpr int kPortField = 0;
constexpr int kOptionCol = 2;
constexpr int kFirstField = 1;
// What a digits field holds, in bytes.
constexpr int kDigitsBytes = 18;

inline int columnOf(int field)
{
    return field + 2;
}

// The option code's field; its words are the MMC's items, id = code.
inline int optionField(int mmc)
{
    switch (mmc) {
    case 102:
        return 14;
    case 1021:
        return 10;
    default:
        return 7;
    }
}

// The fields between the port and the option code.
inline int lastField(int mmc)
{
    return optionField(mmc) - 1;
}

// Digits: 102's 7, 9, 11, 13; 1021's even fields; 1022's 6. Every other
// field up to the option code is a destination.
inline bool isDigitsField(int mmc, int field)
{
    switch (mmc) {
    case 102:
        return field >= 7 && field % 2 == 1;
    case 1021:
        return field % 2 == 0;
    default:
        return field == 6;
    }
}

// The station number of a stored destination in a tenant index; "" for
// none (Null or 32767) and for a port without a number there.
QString stationOf(const PlanIndex& plan, const QVariant& stored, int tenant);

} // namespace mmc100::references
