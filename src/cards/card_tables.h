#pragma once

#include "platform/result.h"

struct AppState;
struct SheetContext;
struct SheetData;
struct SheetHooks;

// The card tables of a file (999: the card of each cabinet and slot, 9991:
// the device of each port) and the card layout held in memory while the
// card layout sheet is open (gCardOfSlot, gCardPortType).
//
// Opening the sheet writes nothing: a slot or port without its record
// stands for its default, a Null card for the slot's default card and a
// Null device for no device. The save of the card layout first completes
// the tables with those records (completeCardTables), in its transaction.

/// Loads the card layout of the file for gSystemKind: every slot of the
/// kind from 999 and every base port from 9991 (kinds 1-4 and 30-33, 5-8
/// and 34-37 with cabinet 0 held in its own slot order, 9-16, 17-18, 21).
/// Whatever the kind does not have holds nothing (255), and so do both
/// arrays for kinds 19 and 20, which keep no card tables. Edits held in
/// memory and not saved are dropped. A file that cannot be read leaves an
/// empty layout that the save refuses.
void LoadCardTableOfKind_1(SheetContext& context);
void LoadCardTableOfKind_5(SheetContext& context);
void LoadCardTableOfKind_9(SheetContext& context);
void LoadCardTableOfKind_17(SheetContext& context);
void LoadCardTableOfKind_19(SheetContext& context);
void LoadCardTableOfKind_21(SheetContext& context);

/// The member for gSystemKind; nothing for a kind without one.
void LoadCardTables(SheetContext& context);

/// Lets the card layout sheet's selector step load the card layout.
void installCardTables(SheetHooks& hooks);

/// The first step of the card layout's save, inside its transaction: adds
/// the record of every slot and port of the kind that the file lacks, sets
/// the Null card of a slot to the slot's default card, and takes the
/// station numbers of the ports in portsLosingNumbers out of table 724.
/// Refuses a layout in memory that was not read from a file of this kind.
/// With HeldDevices::Written (the card layout's save), each base port's
/// record also takes the device the layout in memory holds, in the same
/// pass over 9991: a missing record is added with it, and a base port
/// outside the kind's port runs is written only where it has a record.
enum class HeldDevices { Kept, Written };
[[nodiscard]] Result<void> completeCardTables(AppState& state, const SheetData& data,
                                              HeldDevices devices = HeldDevices::Kept);

/// After the save is committed: the numbering plan in memory (when loaded)
/// drops the numbers of the ports that lost them in the file, and the list
/// of those ports is emptied.
void cardTablesSaved(SheetData& data);
