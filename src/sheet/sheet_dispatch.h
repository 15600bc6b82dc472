#pragma once

#include <functional>

#include "platform/result.h"

struct SheetContext;

/// Shows an MMC's data in the laid-out sheet: its family's display with the
/// MMC's item words and defaults open, then what every sheet gets: the grid
/// that shows (807/8071 by the group entry), the empty-sheet notice with
/// Save and Print disabled (texts 2247, 2250), the hints of 117, 118 and
/// 8351, the sort of port and entry sheets, and the cursor home at (0, 0).
/// A number whose family is not there yet shows its layout with no data.
void SetSheetForEachMMC(SheetContext& context, int mmc, int tenant, int group);

/// Writes the sheet's grids into the working database through its family's
/// save, as one transaction: when the family fails, everything it wrote is
/// undone and the error is given back. Once the transaction has committed,
/// the steps the family left in the context's afterCommit run; a refused
/// save or a failed commit drops them. 845 becomes 8450 or 8451 by the
/// group index (in `mmc`). `beforeCommit`, when given, looks at what the
/// family wrote before it is committed: its error undoes the save as a
/// failing family does.
Result<void> SaveSheetForEachMMC(SheetContext& context, int& mmc, int tenant, int group,
                                 const std::function<Result<void>()>& beforeCommit = {});

/// The key column the rows of a sheet are sorted by after its display
/// (1 the station or entry column, 0 the port column); -1 when not sorted.
int sortColumnOf(int mmc);
