#pragma once

class AfterEditRules;

/// The after-edit rules of the station and tenant sheets 101, 112, 115 (with
/// its sub-sheet 1151), 217 and 222: the passcode length, an alarm's second
/// number after its first, the programmed message text and its times and
/// dates, station pairs kept mutual, and the stations of type-5 ports. Each
/// goes into the phase the program lists its sheet in.
void addRulesOfMmc100To299(AfterEditRules& rules);
