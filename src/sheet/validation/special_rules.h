#pragma once

class AfterEditCheck;
class AfterEditRules;

/// The after-edit rules of the sheets whose checks go beyond a range or a
/// number kind: the system timers (501), the group and list sheets 607, 732
/// and 733 with their destination entry (station or group numbers, P codes
/// and the destination's type word), the station group sheet 6011, the list
/// sheet 7141, the IP address rows of 841, 8372, 8450 and 8451, and the key
/// feature entry of the key sheets 722 and 723. Any other sheet: nothing.
///
/// Follows the refusal protocol of the after-edit check: a refusal shows its
/// message (where it has one), puts the text from before the edit back into
/// the refused cell and clears gEditValid; an acceptance leaves gEditValid
/// as it was. May replace `check.text` (a P code, a chosen feature name).
void CheckSpecialAfterEdit(AfterEditCheck& check);

/// Registers CheckSpecialAfterEdit for the sheets it serves, in the phases
/// the program lists them; 7141 is handed over by the rules of 700-719.
void addRulesOfSpecialSheets(AfterEditRules& rules);

/// The type row (3) of a station group's column on 601 and 6011: a type
/// that feeds the next row writes its word there.
void fillRowAfterGroupType(AfterEditCheck& check);

/// A member of a station group on 601 and 6011: a number of the kind of the
/// group's type ("601" and the type's item id) that stands once among the
/// rows from `firstMemberRow`.
void checkGroupMember(AfterEditCheck& check, int firstMemberRow);
