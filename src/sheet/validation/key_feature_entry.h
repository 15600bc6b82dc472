#pragma once

class AfterEditCheck;

/// The after-edit rule of the key sheets 722 and 723 (one row per key).
/// Column 1 takes a feature by name: a name typed in full (any case) is
/// taken in capitals, a partial name or "?" offers the applicable features
/// beginning with it (all of them when none does) in the pick list, and a
/// feature that may stand on one key only is refused when another key has
/// it. Column 2 holds the feature's extension to the rule of its code (a
/// range, a number kind, or cleared when the feature takes none) and refuses
/// a feature and extension pair that another key already has. Follows the
/// refusal protocol of the after-edit check.
void CheckKeyFeatureEntry(AfterEditCheck& check);
