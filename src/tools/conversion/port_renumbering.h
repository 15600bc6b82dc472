#pragma once

#include "platform/result.h"

struct ConversionContext;

/// The first port of the card of cabinet 0, slot 8: ports 176 to 191 follow
/// that card when it moves.
inline constexpr int kMovedCardFirstPort = 176;
inline constexpr int kMovedCardPortCount = 16;
/// The new first port of a card that is not carried over.
inline constexpr int kCardNotCarried = 32767;

/// Moves every port number in the port fields of the new file's table `mmc`
/// (as conv_db marks them) from the source kind's numbering to the target
/// kind's, by context.portRanges. With `movedCard`, ports 176 to 191 then
/// follow the card of slot 8 to `newFirstPort`, or, with kCardNotCarried,
/// are dropped.
Result<void> RenumberPortFields(ConversionContext& context, int mmc, int newFirstPort,
                                bool movedCard);
