#pragma once

#include "platform/result.h"

struct ConversionContext;
struct ConvMmcEntry;
class CheckListEntry;

/// Whether the new file's table `mmc` is filled from its parent table (the
/// MMC number without its last digit) rather than copied.
bool isSubSheetTable(int mmc);

/// Fills the new file's sub-sheet table of `mmc` from the source's parent
/// table by the table's field map, writes `entry` with the table's remarks
/// to the check list, and renumbers its ports (RenumberPortFields).
Result<void> ConvertSubSheetTable(ConversionContext& context, const ConvMmcEntry& mmc,
                                  int newFirstPort, bool movedCard, CheckListEntry entry);
