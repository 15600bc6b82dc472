#pragma once

#include <span>

#include "platform/result.h"

struct ConversionContext;
struct ConvMmcEntry;
class CheckListEntry;

/// How a sub-sheet table is filled from its parent's rows.
enum class SubSheetFill
{
    /// Field i from the parent's field i, except parent fields named exactly
    /// "reserved".
    ByPosition,
    /// Field i from the parent's field i, every field.
    EveryField,
    /// By the table's own field map.
    ByMap,
    /// No map: the table gets no rows.
    Nothing,
};

/// What one field of a map takes from the parent's value.
enum class FieldRule
{
    Copy,
    /// The number 0, whatever the parent holds.
    Zero,
    /// The forward type of 102 in 1021's codes: 5, 6 and 7 become 6, 0 and 5.
    ForwardType,
    /// The value with its low eight bits cleared, divided by 256.
    HighPart,
    LowByte,
};

/// Fields `target` to `target` + `count` - 1 take the parent's fields from
/// `source` on (`source` is not read by FieldRule::Zero).
struct SubSheetFields
{
    int target;
    int source;
    int count;
    FieldRule rule = FieldRule::Copy;
};

struct SubSheetTable
{
    int mmc;
    SubSheetFill fill;
    std::span<const SubSheetFields> fields;
    /// The check-list remark: the remark line, then its continuation lines.
    std::span<const char* const> remark;
};

/// Every sub-sheet table, ascending.
std::span<const SubSheetTable> subSheetTables();
/// The sub-sheet table of `mmc`, or none.
const SubSheetTable* subSheetTable(int mmc);
/// The table a sub-sheet is filled from: its number without the last digit.
inline int parentTable(int mmc)
{
    return mmc / 10;
}

/// Whether the new file's table `mmc` is filled from its parent table (the
/// MMC number without its last digit) rather than copied.
bool isSubSheetTable(int mmc);

/// Fills the new file's sub-sheet table of `mmc` from the source's parent
/// table by the table's field map, writes `entry` with the table's remarks
/// to the check list, and renumbers its ports (RenumberPortFields).
///
/// The table's rows (the template's) give way to one row per parent row, in
/// the parent's order; an empty parent leaves the table empty and writes no
/// remark. A source without the parent table leaves the table as the
/// template has it. Values the table refuses keep their field's default and
/// go into the outcome. Any other failure leaves the table as it was.
Result<void> ConvertSubSheetTable(ConversionContext& context, const ConvMmcEntry& mmc,
                                  int newFirstPort, bool movedCard, CheckListEntry entry);
