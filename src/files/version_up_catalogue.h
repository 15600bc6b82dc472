#pragma once

// The version-up steps as data: what each version changed in a file, and
// what the conversion log says about it. Private to the version-up.

#include <vector>

#include "files/version_up_steps.h"

namespace version_up {

/// What one change does.
enum class Do
{
    Recreate,          // the table takes the template's layout; old columns 0 to last stay
    AddItems,          // items missing in table 210, for each tenant that has rows there
    AddTimers,         // the same for the timers of table 501
    AddItemsAlways,    // items missing in table 210, also for a tenant without rows
    AddTimersAlways,   // the same for table 501
    EndUnless,         // the rest of the step applies only when the condition holds
    AddSpecialPorts,   // numbering-plan rows 1157 to 1159 of the special device
    CopyAddressList,   // the rows of table 848 into table 8480
    DropTable,         // the table goes, rows and all
    DeleteTexts,       // the texts of table 719 beyond number 9
    RenumberSpeedDial, // speed-dial numbers of 705, 722 and 723 lowered by 450
};

/// When a change applies, by the file's country, system kind and hotel mode.
enum class When
{
    Always,
    Korea,
    KoreaKinds1To7,
    HotelNotUsa,
    NotKoreaNorUsa,
    Kinds9To16,
    Kinds30To37,
    SpeedDialRenumbering, // kinds 5 to 8, below 2.06 or in the USA
};

/// An item or timer and the value it starts with (another in the UK when
/// `valueInUk` is not -1).
struct ItemValue
{
    int number;
    int value;
    int valueInUk = -1;
};

/// The log entry of a change. A text that begins " : " takes the step's
/// running number. The note line follows the entry; an empty line may end
/// the group.
struct LogEntry
{
    const char* text = nullptr;
    const char* note = nullptr;
    bool emptyLineAfter = false;
    int noteIndent = 7;
};

struct Change
{
    Do action;
    int table = 0;
    int last = 0;
    std::vector<ItemValue> items;
    LogEntry entry;
    When when = When::Always;
};

} // namespace version_up

struct VersionUpStep
{
    int version;
    VersionUpStage stage;
    /// The running number before the step's first entry that takes one.
    int firstNumber;
    std::vector<version_up::Change> changes;
};

namespace version_up {

/// Every step, in the order they run.
const std::vector<VersionUpStep>& catalogue();

} // namespace version_up
