#pragma once

#include <QHash>
#include <QList>
#include <QVariant>

#include "platform/result.h"

struct AppState;
namespace dao {
class Database;
}

/// Ports of a card layout that share one default record in table 9991:
/// ports `first` to `last` with `device`, `cabinet` and `slot`, placed on
/// their card from `place` on (counting modulo `wrap` when it is above 0);
/// a negative `place` leaves the place empty (Null).
struct CardPortRun
{
    int first = 0;
    int last = 0;
    int device = 255;
    int cabinet = 0;
    int slot = 0;
    int place = 0;
    int wrap = 0;
};

/// The card layout of kinds 17, 18 and 21 that a new file starts with and
/// that the card-table preparation puts back where a record is missing: the
/// card of each slot of cabinet 0, and the records of the base ports. Empty
/// for the other kinds.
struct StartingCardLayout
{
    QList<int> slotCards;
    QList<CardPortRun> ports;
};
StartingCardLayout startingCardLayout(int systemKind);

/// Fills the numbering plan (table 724) of a configuration file just copied
/// from the template, for gSystemKind and gCountryCode: one row per port of
/// the family's number ranges, the special ports, the fixed devices of the
/// kind, and for kinds 17, 18 and 21 the card tables 999 and 9991. All of it
/// in one transaction: a file is never left with half a plan.
Result<void> InitialDialNumberPlan(AppState& state);

/// A port's row in a new file's plan: Null device or number leave the
/// table's default.
struct InitialPlanRow
{
    int port = 0;
    QVariant device;
    QVariant tenant1;
};

/// The rows a new file of `systemKind` for `countryCode` gives the ports of
/// its number ranges (the special ports aside), with the kind's fixed
/// devices, in the order InitialDialNumberPlan adds them; `sheetInfo` holds
/// the ranges.
[[nodiscard]] Result<QList<InitialPlanRow>> initialRangeRows(dao::Database& sheetInfo,
                                                             int systemKind, int countryCode);

/// Adds `row` to table 724 of `db` as a new file holds it (no second number).
[[nodiscard]] Result<void> addInitialPlanRow(dao::Database& db, const InitialPlanRow& row);

/// The device each port of the plan has in a new file of gSystemKind and
/// gCountryCode, as InitialDialNumberPlan gives it (255 where it leaves the
/// table's default). A port of no range and no special item is not listed.
[[nodiscard]] Result<QHash<int, int>> initialPlanDevices(AppState& state);
