/*
 * Lists, for each database version, the changes that bring a file up to it and the log texts that
 * tell of them. The small functions at the top each make one log entry or one change, build() puts
 * the steps together from them, and catalogue() hands out the finished list. No database is
 * touched here: the steps are data for the code that runs them. Order matters within a step, where
 * an endUnless bears on the changes after it, and between steps, where a recreation counts on the
 * columns that earlier ones added.
 */
#include "files/version_up_catalogue.h"

namespace version_up {
namespace {

// Log entries: a line alone, or with a note; either may end its group with
// an empty line.
LogEntry line(const char* text)
{
    // A null note means that the entry has no note.
    return {text, nullptr, false};
}
LogEntry lineThenBlank(const char* text)
{
    return {text, nullptr, true};
}
// The note is text for the log and limits nothing. What limits a change is its `when`, or an
// endUnless ahead of it in the step.
LogEntry noted(const char* text, const char* note)
{
    return {text, note, false};
}
LogEntry notedThenBlank(const char* text, const char* note)
{
    return {text, note, true};
}

// `last` has the meaning it has for RecreateTable: old columns up to it are carried over by
// position and later ones take the template's defaults. It must therefore be the last column a
// file has before this step. Too low a number would reset columns the user has filled; a number
// the template has no column for makes the recreation fail. `table` decides what is recreated, not
// the name in the log text: 7511 is logged as MMC751.
Change recreate(int table, int last, LogEntry entry = {})
{
    return {Do::Recreate, table, last, {}, entry};
}
// Each value pairs an item number with the value it starts with: {46, 1} adds item 46 with 1. The
// table is always 210, and the 0 fills `last`, which only recreate() uses.
Change items(std::vector<ItemValue> values, LogEntry entry, When when = When::Always)
{
    return {Do::AddItems, 210, 0, std::move(values), entry, when};
}
// The counterpart of items() for table 501: {69, 2} adds timer 69 with the value 2.
Change timers(std::vector<ItemValue> values, LogEntry entry, When when = When::Always)
{
    return {Do::AddTimers, 501, 0, std::move(values), entry, when};
}
// Turns an addition into the form that also serves a tenant without other rows. It is meant for
// the results of items() and timers() alone: whatever is not AddItems becomes AddTimersAlways, so
// a recreation passed in would lose its action.
Change always(Change addition)
{
    addition.action = addition.action == Do::AddItems ? Do::AddItemsAlways : Do::AddTimersAlways;
    return addition;
}
// Ends the step at this place when the condition does not hold: changes before it are made in any
// case, changes after it only when it does hold. Moving a change across it changes which systems
// get it.
Change endUnless(When when)
{
    return {Do::EndUnless, 0, 0, {}, {}, when};
}
// For the actions that need no more than a table, such as DropTable or DeleteTexts. Without an
// entry the change brings no log text of its own.
Change act(Do action, int table, LogEntry entry = {}, When when = When::Always)
{
    return {action, table, 0, {}, entry, when};
}

// Notes that several entries share. They are written to the log as they stand, so changing one
// changes the log of each step that uses it.
const char* const kHotelOnly = "==> This item is only hotel version and except USA";
const char* const kKoreaItem = "==> This item is only KOREA";
const char* const kSystem500 = "==> This field is only Quillon 500 system";
const char* const kQuillon500 = "==> This field is only Quillon 500";
const char* const kKelt = "==> This field is only Kelt100/500";
// Differs from kKelt by the space at its end, so swapping the two would alter the log text.
const char* const kKeltBlank = "==> This field is only Kelt100/500 ";
const char* const kKoreaQuillon = "==> This field is only KOREA and Quillon 500";

// Steps are added in rising order of version, those of the first stage before those of the second.
// Each `last` is written for a file that has been through the steps above it, so a step can't be
// moved or left out without checking later recreations of the same tables.
std::vector<VersionUpStep> build()
{
    using S = VersionUpStage;
    std::vector<VersionUpStep> steps;
    // Creating a table and adding fields to one are both recreations: a table the file lacks is
    // made with the template's rows, and one it has keeps its own rows. 224 is thus created in a
    // file without it, while 513 keeps its columns up to 43 and gains the check-in fields after
    // them. The recreation of 508 has no log text.
    steps.push_back({104,
                     S::ToV201,
                     0,
                     {recreate(224, 3, line("01 : Create a new table [MMC224]")), recreate(508, 13),
                      recreate(513, 43,
                               noted("02 : Add new fields on MMC513",
                                     "==> [Check In Hour] and [Check In Min] fields")),
                      recreate(515, 5, lineThenBlank("03 : Create a new table [MMC515]")),
                      recreate(725, 19,
                               noted("04 : Add new fields on MMC725",
                                     "==> [Hotel Page Feed] and [Hotel Start Line] fields")),
                      recreate(7511, 3, line("05 : Create a new table [MMC751]")),
                      recreate(7531, 5, lineThenBlank("06 : Create a new table [MMC753]")),
                      recreate(825, 5, line("07 : Create a new table [MMC825]")),
                      recreate(860, 5,
                               notedThenBlank("08 : Add new fields on MMC860",
                                              "==> [SM Hour] and [SM Min] fields"))}});
    // The last entries depend on country and hotel use, so no fixed number would suit each system;
    // their texts start with " : " instead. Item 46 has no condition and is added for all systems.
    steps.push_back(
        {105,
         S::ToV201,
         3,
         {recreate(108, 34, line("01 : Create a new table [MMC108]")),
          recreate(409, 37, lineThenBlank("02 : Create a new table [MMC409]")), recreate(750, 1),
          items({{46, 1}}, lineThenBlank("03 : Add a new item [PERI UCD SIO] on MMC210")),
          items({{45, 0}}, noted(" : Add a new item [No Staff Code] on MMC210", kHotelOnly),
                When::HotelNotUsa),
          timers({{69, 2}}, noted(" : Add a new item [BOOKING INT TIME] on MMC501", kKoreaItem),
                 When::Korea),
          timers({{70, 3}}, noted(" : Add a new item [BOOKING DET TIME] on MMC501", kKoreaItem),
                 When::Korea)}});
    // Table 601 shows how `last` grows. Here columns up to 56 are kept and Group Busy follows as
    // 57; the step for 122 keeps up to 57 and adds Group Camp as 58; the step for 206 keeps up to
    // 58. Had 122 kept only 56, the Group Busy values set since would fall back to the default.
    steps.push_back(
        {106,
         S::ToV201,
         0,
         {recreate(601, 56, lineThenBlank("01 : Add a new field [Group Busy] on MMC601"))}});
    // Conditions apply to single changes here, not to the step: item 48 and the recreations of 607
    // and 718 are for every system, the others for the country, hotel use or kind named in their
    // `when`. The special ports of 724 are added for kinds 30 to 37 without a log text.
    steps.push_back(
        {107,
         S::ToV201,
         0,
         {items({{47, 0}}, noted(" : Add a new item [AUTO CLEANED] on MMC210", kHotelOnly),
                When::HotelNotUsa),
          items({{48, 0}}, lineThenBlank(" : Add a new item [REDIAL REVIEW] on MMC210")),
          items({{49, 0}},
                noted(" : Add a new item [TEMP RB TONE] on MMC210",
                      "==> This item is only KOREA and 500 system"),
                When::KoreaKinds1To7),
          items({{50, 0}}, noted(" : Add a new item [BUSY FWD GROUP] on MMC210", kKoreaItem),
                When::Korea),
          timers({{11, 5}}, noted(" : Add a new item [BOOTH TIME OUT] on MMC501", kHotelOnly),
                 When::HotelNotUsa),
          timers({{71, 2}}, noted(" : Add a new item [BOOKING DELAY TIME] on MMC501", kKoreaItem),
                 When::Korea),
          timers({{72, 10}}, noted(" : Add a new item [TEMP RBACK TONE] on MMC501", kKoreaItem),
                 When::Korea),
          act(Do::AddSpecialPorts, 724, {}, When::Kinds30To37),
          recreate(607, 19,
                   noted(" : Add a new field [UCD AGENT] on MMC607",
                         "==> This item is only 500 system")),
          recreate(718, 4, lineThenBlank(" : Create a new table [MMC718]"))}});
    // 834 is kept up to column 17 and gains five fields, 18 to 22, which is why the step for 123
    // carries 22. In the same way the two new fields of 835 take it from 15 to the 17 used in the
    // step for 206.
    steps.push_back(
        {120,
         S::ToV201,
         0,
         {recreate(832, 8, lineThenBlank("01 : Add a new field [GK USE] on MMC832")),
          recreate(834, 17,
                   notedThenBlank("02 : Add new fields on MMC834",
                                  "==> [EARLY_H245],[VIRTUAL_RBT],[NOANS_TIME],[ISP_TYPE],"
                                  "[FACILITY] fields")),
          recreate(835, 15,
                   notedThenBlank("03 : Add new fields on MMC835",
                                  "==> [ECM_MODE] and [DTMF_TYPE] fields")),
          recreate(836, 17,
                   notedThenBlank("04 : Add new fields on MMC836",
                                  "==> [GK_ROUTE] and [GK_RAS] fields")),
          timers({{73, 0}},
                 noted("05 : Add a new item [TSW CONN. DELAY TIME] on MMC501", kKoreaItem),
                 When::Korea)}});
    // Only item 51 is bound to a condition; the recreations of 316 and 829 are made for every
    // country.
    steps.push_back(
        {121,
         S::ToV201,
         0,
         {recreate(316, 1, lineThenBlank("01 : Add a new field [FORWARD OPTION] on MMC316")),
          recreate(829, 25, lineThenBlank("02 : Create a new table [MMC829]")),
          items({{51, 1}},
                noted("03 : Add a new item [ISDN KEY FAC] on MMC210",
                      "==> This item is except KOREA and USA"),
                When::NotKoreaNorUsa)}});
    // 725 was kept up to 19 in the step for 104, which added two fields, so 21 columns are carried
    // here; the two added now make it 23 in the step for 206.
    steps.push_back(
        {122,
         S::ToV201,
         0,
         {items({{52, 0}}, lineThenBlank("01 : Add a new item [PROG.2 ALERT] on MMC210")),
          recreate(601, 57, lineThenBlank("02 : Add a new field [Group Camp] on MMC601")),
          recreate(725, 21,
                   notedThenBlank("03 : Add new fields on MMC725",
                                  "==> [Dial View Count] and [DID Number/Name] fields"))}});
    // Carries the five fields that the step for 120 added to 834. The two added here become
    // columns 23 and 24, and the step for 206 keeps up to 24.
    steps.push_back({123,
                     S::ToV201,
                     0,
                     {recreate(834, 22,
                               notedThenBlank("01 : Add new fields on MMC834",
                                              "==> [RELAY RINGBACK] and [WARNING DEST] fields"))}});
    // Built ahead of the step because noted() has no parameter for the indent of the note; the
    // other entries keep the default indent.
    LogEntry presetBusy = noted("02 : Add a new item [PRESET BUSY] on MMC210",
                                "If country is [UK], then Default Value is ON.");
    presetBusy.noteIndent = 11;
    // Item 54 has a third value: 0 is the usual start, and the 1 belongs to the note's ON for the
    // UK. Table 300 is kept up to 10 and gains two fields, so the step for 201 carries 12, and
    // after two more the step for 301 carries 14.
    steps.push_back(
        {131,
         S::ToV201,
         0,
         {recreate(110, 16, lineThenBlank("01 : Add a new field [Network AutoAns] on MMC110")),
          items({{54, 0, 1}}, presetBusy),
          recreate(300, 10,
                   notedThenBlank("03 : Add new fields on MMC300",
                                  "==> [FORWARD OVERRIDE] and [RECALL TO OPER.] fields")),
          recreate(607, 20, lineThenBlank("04 : Add a new field [GROUP BUSY NEXT] on MMC607")),
          recreate(714, 18, lineThenBlank("05 : Add a new field [NAX CALL COUNT] on MMC714")),
          recreate(831, 30,
                   notedThenBlank("06 : Add new fields on MMC831",
                                  "==> [VOIP STRING] and [CARD VERSION] fields"))}});
    // The endUnless stands first, so for a system outside kinds 30 to 37 this step changes
    // nothing. The changes below it therefore need no `when` of their own.
    steps.push_back(
        {132,
         S::ToV201,
         0,
         {endUnless(When::Kinds30To37), recreate(8480, 9),
          act(Do::CopyAddressList, 848,
              noted("01 : Create a new table [MMC848]",
                    "==> This table is only Quillon 500 system")),
          items({{51, 1}}, noted("02 : Add a new item [CHECK SPV TRK] on MMC210",
                                 "==> This item is only Quillon 500 system")),
          recreate(125, 1, noted("03 : Add a new field [EXEC. ANSWER MODE] on MMC125", kSystem500)),
          recreate(997, 139,
                   noted("04 : Create a new table [MMC997]",
                         "==> This table is only Quillon 500 system"))}});
    // The recreations of 110, 300 and 717 stand before the endUnless and are made for all systems;
    // the rest is for kinds 30 to 37. Table 838 is dropped before it is recreated, so that it
    // counts as a table the file lacks and gets the template's rows; without the drop its old rows
    // would be kept and the template's left out.
    steps.push_back(
        {201,
         S::ToV201,
         0,
         {recreate(110, 17,
                   noted("01 : Create a new field [STN NO RING] on MMC110",
                         "==> This field is only KOREA")),
          recreate(300, 12,
                   noted("02 : Add new fields [USE INS DGT],[CONF RELAY] on MMC300",
                         "==> These fields are only KOREA")),
          recreate(
              717, 1,
              noted("03 : Add a new field [IND DGT] on MMC718", "==> This field is only KOREA")),
          endUnless(When::Kinds30To37), recreate(4331, 26),
          recreate(616, 1, lineThenBlank("04 : Create a new table [MMC616]")),
          recreate(8202, 8, noted("05 : Add a new field [IP TYPE] on MMC820", kSystem500)),
          recreate(8301, 21,
                   noted("06 : Add new fields [IP Change] and [PUBLIC IP] on MMC830", kSystem500)),
          recreate(8311, 17, noted("07 : Add a new field [PUBLIC IP] on MMC831", kSystem500)),
          act(Do::DropTable, 838),
          recreate(838, 5, lineThenBlank("08 : Create a new table [MMC838]")),
          recreate(840, 14, noted("09 : Add a new field [DSP TYPE] on MMC840", kSystem500)),
          recreate(902, 7,
                   noted("10 : Add a new field [TVX Status Check Time] on MMC902", kSystem500)),
          recreate(8341, 20,
                   noted("11 : Add a new field [Allow GateWay IP Check] on MMC834", kSystem500))}});

    // The second half of V2.01. The first stage marks its copy as 2.00, not 2.01, so that this
    // step still lies above the file's version and is run by the second stage. A file that starts
    // at 2.00 gets this half without the first.
    steps.push_back(
        {201,
         S::ToFinal,
         0,
         {recreate(841, 19, lineThenBlank("01 : Create a new field [Real IP] on MMC841"))}});
    // A file without table 899 gets the template's rows. One that already has it keeps its rows
    // with their columns up to 49, so the template must have at least 50 columns.
    steps.push_back({202,
                     S::ToFinal,
                     0,
                     {recreate(899, 49, lineThenBlank("01 : Create a new table [MMC899]"))}});
    // The first two changes have no log text, so the log tells only of table 860. That table was
    // kept up to 5 in the step for 104 and gained two fields, hence 7 here.
    steps.push_back(
        {204,
         S::ToFinal,
         0,
         {act(Do::DeleteTexts, 719), recreate(8351, 19),
          recreate(860, 7, lineThenBlank("01 : Create a new field [VMS_MBX_DOWN] on MMC860"))}});
    // No change here has a `when` and there is no endUnless, so the step runs in full for each
    // kind of system; the system names in the notes go to the log only. The one items() call adds
    // three items, 54, 55 and 56, under a single log entry.
    steps.push_back(
        {206,
         S::ToFinal,
         0,
         {recreate(400, 7, noted("01 : Create a new field [REPEAT CLIP] on MMC400", kQuillon500)),
          recreate(
              725, 23,
              noted("02 : Create new fieldes [BZF_REGIST],[SET_RELOCATE] on MMC725", kQuillon500)),
          recreate(822, 2, lineThenBlank("03 : Create a new table [MMC822]")),
          recreate(8351, 30, noted("04 : Create a new fields on MMC835", kQuillon500)),
          recreate(
              840, 15,
              noted("05 : Create new fields on MMC840", "==> This fields are only Quillon 500")),
          recreate(
              841, 20,
              noted("06 : Create new fields on MMC841", "==> This fields are only Quillon 500")),
          recreate(860, 23, noted("07 : Create a new field [Auto TODC] on MMC860", kQuillon500)),
          recreate(119, 3,
                   noted("08 : Create a new field [DID Display] on MMC119",
                         "==> This field is only Kelt100/500 and UK")),
          recreate(417, 2, noted("09 : Create a new table [MMC417]", kKeltBlank)),
          recreate(601, 58, noted("10 : Create new fieldes [GROUP AUTO ANSWER] on MMC610", kKelt)),
          recreate(714, 19, noted("11 : Create new a fielde [PRIORITY] on MMC714", kKelt)),
          recreate(765, 3, noted("12 : Create a new table [MMC765]", kKeltBlank)),
          recreate(834, 24,
                   noted("13 : Create a new field [H.245 TUNNELING] on MMC834", kKeltBlank)),
          recreate(
              835, 17,
              noted("14 : Create new fields [TOS FIELD],[FAX RETRY COUNT] on MMC835", kKeltBlank)),
          items({{54, 0}, {55, 1}, {56, 0}},
                noted("15 : Add a new item [ORIGINAL DIALING LOG],[TIE TRANSFER RECALL],"
                      "[VOIP REAL RINGBACK] on MMC210",
                      "==> These are only Quillon 500")),
          timers({{76, 5}}, noted("16 : Add a new item [VOIP RE-ROUTE TIME] on MMC501",
                                  "==> These are only Quillon 500")),
          recreate(120, 3,
                   noted("17 : Create a new field [SCREEn MODE] on MMC120", kQuillon500))}});
    // Table 860 is carried up to 25 here, two columns further than in the step for 206, so what
    // that step left in columns 24 and 25 is kept.
    steps.push_back(
        {208,
         S::ToFinal,
         0,
         {recreate(110, 16,
                   noted("01 : Create a new field [2LINE LCD ENBLOCK] on MMC110", kQuillon500)),
          recreate(860, 25,
                   noted("02 : Create new fieldes [PROGRAM_BUSY],[2LINE LCD ENBLOCK] on MMC860",
                         kQuillon500)),
          items({{57, 0}},
                noted("03 : Create a new field [GROUP RING SYNC] on MMC210", kKoreaQuillon))}});
    // The numbers for 841 follow its growth: up to 20 is kept in the step for 206, up to 45 here
    // and up to 47 in the step for 213.
    steps.push_back(
        {209,
         S::ToFinal,
         0,
         {recreate(824, 4,
                   noted("01 : Create a new field [STATION DISPLAY] on MMC824",
                         "==> This field is only Quillon 500 and Kelt500")),
          recreate(841, 45,
                   noted("02 : Create a new field [TVX ALIVE TIME] on MMC841", kQuillon500))}});
    // The recreations of 120 and 2101 are for all systems; the items and timers after the
    // endUnless are for kinds 30 to 37. Table 120 is carried up to 4, one more than in the step
    // for 206, to keep the field added there.
    steps.push_back(
        {210,
         S::ToFinal,
         0,
         {recreate(120, 4,
                   noted("01 : Create a new field [STATION DISPLAY] on MMC120", kQuillon500)),
          recreate(2101, 21,
                   noted("02 : Create a new field [AUTO SYS RET] on MMC210",
                         "==> This field is only Orbel-408i")),
          endUnless(When::Kinds30To37),
          items({{58, 0}},
                noted("03 : Create a new field [CO-CO TM ALL] on MMC210", kKoreaQuillon)),
          items({{59, 0}},
                noted("04 : Create a new field [SMDRFG IE/RE] on MMC210", kKoreaQuillon)),
          timers({{73, 60}},
                 noted("05 : Create a new field [LONG KEY DETECT] on MMC501", kKoreaQuillon)),
          timers({{74, 30}},
                 noted("06 : Create a new field [LONG KEY REPEAT] on MMC501", kKoreaQuillon))}});
    // The two long-key timers have the same values, 60 and 30, that kinds 30 to 37 got as 73 and
    // 74 in the step for 210; kinds 9 to 16 get them as 75 and 76. The recreation of 607 has no
    // condition and keeps the field added in the step for 131.
    steps.push_back({212,
                     S::ToFinal,
                     0,
                     {timers({{75, 60}},
                             noted("01 : Create a new field [LONG KEY DETECT] on MMC501",
                                   "==> This field is only Kelt 100"),
                             When::Kinds9To16),
                      timers({{76, 30}},
                             noted("02 : Create a new field [LONG KEY REPEAT] on MMC501",
                                   "==> This field is only Kelt 100"),
                             When::Kinds9To16),
                      recreate(607, 21,
                               noted("03 : Create a new field [PRIO INC] on MMC607",
                                     "==> This field is only Kelt 100"))}});
    // As in the step for 132, the endUnless comes first and leaves systems outside kinds 30 to 37
    // without a change.
    steps.push_back(
        {213,
         S::ToFinal,
         0,
         {endUnless(When::Kinds30To37),
          recreate(841, 47,
                   noted("01 : Create new fields [BZF Tx Gain/MIC],[BZF Rx Gain/SPKR] on MMC841",
                         "==> This fields are only Quillon 500"))}});
    // V3.00 adds them also for a tenant that has no other row.
    steps.push_back(
        {300,
         S::ToFinal,
         0,
         {always(
              items({{56, 0}}, lineThenBlank("01 : Create a new field [CO-CO TM ALL] on MMC210"))),
          always(timers({{75, 60}},
                        lineThenBlank("02 : Create a new field [LONG KEY DETECT] on MMC501"))),
          always(timers({{76, 30}},
                        lineThenBlank("03 : Create a new field [LONG KEY REPEAT] on MMC501")))}});
    // Only the renumbering of the speed dials depends on a condition; the other changes are made
    // for every system, whatever country the notes name. Carrying 300 up to 14 keeps the two
    // fields of the step for 131 and the two of the step for 201.
    steps.push_back(
        {301,
         S::ToFinal,
         0,
         {recreate(100, 1, lineThenBlank("01 : Create a new field [DND Status] on MMC100")),
          items({{57, 0}}, notedThenBlank("02 : Create a new item [SMDR LOG ALL] on MMC210",
                                          "==> This item is only ITALY and GREECE")),
          items({{58, 0}}, notedThenBlank("03 : Create a new item [NO ITEM COST] on MMC210",
                                          "==> This item is only ITALY and GREECE")),
          recreate(300, 14, lineThenBlank("04 : Create a new field [Nocost Print] on MMC300")),
          act(Do::RenumberSpeedDial, 705,
              lineThenBlank("05 : Change Speed Dial No on MMC705, 722, 723"),
              When::SpeedDialRenumbering)}});
    steps.push_back(
        {302,
         S::ToFinal,
         0,
         {recreate(100, 1, lineThenBlank("01 : Create a new field [DND Status] on MMC100")),
          items({{59, 0}},
                notedThenBlank("01 : Create a new item [LAN PER CHK] on MMC210", kKoreaItem))}});
    // The step of the current version. A later one goes after it, and kCurrentDbVersion must rise
    // with it: begin() leaves a file at or above that number alone, so the new step would
    // otherwise not be reached from 3.03.
    steps.push_back(
        {303,
         S::ToFinal,
         0,
         {recreate(324, 51, lineThenBlank("01 : Create a new table [MMC324]")),
          items({{60, 0}},
                notedThenBlank("02 : Create a new item [SLI2 PRS USE] on MMC210", kKoreaItem)),
          items({{61, 0}},
                notedThenBlank("03 : Create a new item [USE HOOK OFF ERROR TONE] on MMC210",
                               kKoreaItem))}});
    return steps;
}

} // namespace

// The list is built at the first call and lives until the program ends, so references and pointers
// to its steps stay valid; it is const, so no caller can change a step for the next conversion.
const std::vector<VersionUpStep>& catalogue()
{
    static const std::vector<VersionUpStep> steps = build();
    return steps;
}

} // namespace version_up
