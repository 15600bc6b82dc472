#pragma once

class AfterEditRules;

/// The after-edit rules of the system sheets 801 to 829: the system
/// passcode of four characters, the input/output ports (a function once,
/// the ranges of their numbers), the single-digit options of 805, the
/// names and IP addresses of 8201, 8202 and the printer port 829, the port
/// entry list 824 with the defaults a new name fills in, the "SELF" pairs
/// of 826, and the fields of 807 and 8071 that move together. Each goes
/// into the phase the program lists its sheet in.
void addRulesOfMmc800To829(AfterEditRules& rules);
