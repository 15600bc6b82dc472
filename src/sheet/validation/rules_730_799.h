#pragma once

class AfterEditRules;

/// The after-edit rules of the tenant entry lists 760 and 761: a new entry
/// name that fits its field and starts its row afresh, and the price digits
/// of 761 shown with two places after the point. Each goes into the phase
/// the program lists its sheet in; 732 and 733 are the special rules'.
void addRulesOfMmc730To799(AfterEditRules& rules);
