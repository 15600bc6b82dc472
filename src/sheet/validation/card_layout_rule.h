#pragma once

class AfterEditRules;

/// The card layout sheet's (999) rule for a card typed or pasted into a
/// slot: the card layout in memory follows the new card.
void addRulesOfCardLayout(AfterEditRules& rules);
