#pragma once

class AfterEditRules;

/// The numbering plan sheet's (724) rule for a station number typed into
/// its tenant columns.
void addRulesOfNumberingPlan(AfterEditRules& rules);
