#pragma once

class AfterEditRules;

/// The after-edit rules of the network and IP sheets 830 to 899: IP
/// addresses typed as twelve digits (8301, 8311, 834, 836, 837, 838, 840,
/// 848, 8361, 8480), text lengths and number ranges of the LAN, H.323,
/// gatekeeper and SIP settings, the entries of 853 that share a value with
/// their block of four or eight, and the number of 854 that a new value in
/// column 1 resets. Each goes into the phase the program lists its sheet
/// in.
void addRulesOfMmc830To899(AfterEditRules& rules);
