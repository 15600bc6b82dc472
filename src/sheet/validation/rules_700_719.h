#pragma once

class AfterEditRules;

/// The after-edit rules of the list sheets 702 to 718 and their sub-sheets
/// 7091, 7092 and 7141: entry keys that stand once on their sheet and fit
/// their field, the cells a key fills or limits in its row, the
/// destinations of 714 with their type words, and the message texts of
/// 715. Each goes into the phase the program lists its sheet in.
void addRulesOfMmc700To719(AfterEditRules& rules);
