#pragma once

#include "platform/result.h"

struct AppState;

/// Fills the numbering plan (table 724) of a configuration file just copied
/// from the template, for gSystemKind and gCountryCode: one row per port of
/// the family's number ranges, the special ports, the fixed devices of the
/// kind, and for kinds 17, 18 and 21 the card tables 999 and 9991. All of it
/// in one transaction: a file is never left with half a plan.
Result<void> InitialDialNumberPlan(AppState& state);
