#pragma once

class AfterEditRules;

/// The after-edit rules of the port and trunk sheets 301, 303, 306, 310,
/// 316, 411, 420, 426 and 430: settings copied to a paired port or to the
/// ports of one block, numbers that may not repeat or name their own row,
/// dependent option words, and the ranges of DNIS and ANI digits. Each goes
/// into the phase the program lists its sheet in.
void addRulesOfMmc300To499(AfterEditRules& rules);
