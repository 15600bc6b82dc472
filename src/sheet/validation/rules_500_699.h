#pragma once

class AfterEditRules;

/// The after-edit rules of the station group and list sheets 512, 601, 603
/// to 606, 608, 609, 611, 612, 614 and 615: group types and members, entry
/// lists kept free of duplicates and gaps, speed-dial block counts within
/// the system's limit, assignment limits and number ranges. Each goes into
/// the phase the program lists its sheet in.
void addRulesOfMmc500To699(AfterEditRules& rules);
