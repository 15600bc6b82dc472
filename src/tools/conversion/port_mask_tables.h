#pragma once

#include "platform/result.h"

struct ConversionContext;

/// Whether table `mmc` keeps ports as bits of masks (304, 314, 433).
bool isPortMaskTable(int mmc);

/// Moves the bits of the masks of table `mmc` in the new file from the source
/// kind's layout to the target kind's. The bit of port p becomes the bit of
/// the port p gets (the conversion's port groups, and with `movedCard` the
/// card of slot 8 to `newFirstPort`); a port without a place in the target,
/// or past the end of the target's mask, loses its bit. 304's second mask
/// moves behind the target's first. The row's own port is the port fields'
/// (RenumberPortFields).
Result<void> RemapPortMasks(ConversionContext& context, int mmc, int newFirstPort, bool movedCard);
