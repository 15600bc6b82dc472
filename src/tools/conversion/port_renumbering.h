#pragma once

#include <optional>
#include <span>

#include <QList>
#include <QString>

#include "platform/result.h"
#include "tools/conversion/port_ranges.h"

namespace dao {
struct FieldDef;
}
struct ConversionContext;

/// The first port of the card of cabinet 0, slot 8: ports 176 to 191 follow
/// that card when it moves.
inline constexpr int kMovedCardFirstPort = 176;
inline constexpr int kMovedCardPortCount = 16;
/// The new first port of a card that is not carried over.
inline constexpr int kCardNotCarried = 32767;

/// What becomes of one stored port number: the group holding it moves it to
/// the same offset of its target range; with `movedCard`, a port of the card
/// of slot 8 (as the groups left it) then follows the card to `newFirstPort`.
/// Nothing when the port has no place in the target: the card is not carried
/// over (kCardNotCarried), or the port's offset lies beyond its group's
/// `target_last`. A number no group holds stays as it is.
std::optional<int> renumberedPort(PortRanges ranges, int port, int newFirstPort, bool movedCard);

/// A table's row of the sheet information's conv_db: the fields
/// `first_field`..`last_field` are looked at, field i holding port numbers
/// when character i + 1 of `port_field_flags` is "1".
struct ConvDbRow
{
    int first_field = 0;
    int last_field = 0;
    QString port_field_flags;
};

/// A station group table whose members' ports stand in the fields `first`
/// to `last`, whatever its conv_db row says.
struct FixedPortFields
{
    int mmc;
    int first;
    int last;
};
std::span<const FixedPortFields> fixedPortFields();

/// The port fields of table `mmc`, ascending. The station group tables 601,
/// 603 and 604 have fixed ranges in which every field holds a port, whatever
/// their row says.
QList<int> portFieldIndexes(int mmc, const ConvDbRow& row);

/// Whether the port fields fit the table's fields: each one exists and holds
/// a 16- or 32-bit number (a byte cannot hold the target kinds' ports, and
/// its empty marker 255 is a port of the 500M kinds).
Result<void> checkPortFields(int mmc, const QList<int>& portFields,
                             const QList<dao::FieldDef>& fields);

/// Moves every port number in the port fields of the new file's table `mmc`
/// (as conv_db marks them) from the source kind's numbering to the target
/// kind's, by context.portRanges. With `movedCard`, ports 176 to 191 then
/// follow the card of slot 8 to `newFirstPort`, or, with kCardNotCarried,
/// are dropped.
///
/// A port without a place in the target is dropped from the row: a row whose
/// field 0 holds it (the port's own record) is deleted, any other port field
/// holding it is cleared to Null, so a group or key list keeps its other
/// members. Every row holding a moved port is re-based. A table without a
/// conv_db row, without rows, or missing from the file, is left alone. A
/// row that does not fit its table, or a value its field cannot hold, is an
/// error, and the table is left as it was.
Result<void> RenumberPortFields(ConversionContext& context, int mmc, int newFirstPort,
                                bool movedCard);
