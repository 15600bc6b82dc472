#pragma once

// The targets of the entry tables (732) and the tenant plans (733): a port
// shown as its station number, a station group counted from the kind's
// group base, or a P number; 732 also has the marks B, C and D.

#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "sheets/common/save_refusal.h"

struct AppState;
class PlanIndex;

namespace mmc730 {

constexpr int kGroupKind = 2;
constexpr int kPNumberKind = 6;

/// Whether the kinds 4, 7 and 8 are the marks B, C and D (732) or ports.
enum class Marks
{
    Shown,
    None
};

/// "P01" to "P09", then "P10" ...: the text of a P number stored from 0.
QString pNumberText(int number);

/// The cell of a target of `kind` in the sheet's tenant, and the print's
/// words for it: the mark of a kind without a target, the P number, or the
/// station number of its port; "" for a group target on a kind without a
/// group base.
QString shownTarget(const AppState& state, const PlanIndex& plan, int tenant, const QVariant& kind,
                    const QVariant& target, Marks marks);

/// The target to store for the cell at `site` under `kind` (the id of the
/// row's kind word, 0 for none), given the row's stored kind and target: a
/// blank cell or the kind's mark stores 32767, a P number its number less
/// one, and a station number its port by the station rule (a cell still
/// showing the stored target keeps it). A cell that cannot be stored is
/// refused.
Result<int> storedTarget(const AppState& state, const PlanIndex& plan,
                         const saverefusal::Site& site, int tenant, int kind,
                         const QVariant& storedKind, const QVariant& stored, Marks marks);

} // namespace mmc730
