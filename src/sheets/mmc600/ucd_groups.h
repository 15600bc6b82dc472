#pragma once

// What the display, save and print of the UCD group sheet 607 share: its
// table read by position (tenant, group, 21 settings), the destinations it
// stores (a port, a station group's number, or a "P" code) and the words of
// its options.

#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/dao/field.h"
#include "platform/result.h"
#include "sheets/mmc600/group_sheet.h"

struct AppState;
class PlanIndex;
namespace dao {
class Database;
}

namespace mmc600::ucd {

constexpr int kMmc = 607;
constexpr int kDestField = 6;
constexpr int kDestKindField = 7;
constexpr int kSecondDestField = 13;
constexpr int kLastField = 22;

// Station groups of this type are the UCD groups.
constexpr int kUcdType = 2;

// Destination kinds (field 7, the word ids of column 6).
constexpr int kNoDest = 0;
constexpr int kGroupDest = 2;
constexpr int kPCodeDest = 6;

// Field 5's keys past the digits.
constexpr int kStarKey = 10;
constexpr int kHashKey = 11;

// What columns 2 and 3 show for an empty field 2 or 3 (not one more).
inline const QString kUnsetFirst = QStringLiteral("61");
inline const QString kUnsetSecond = QStringLiteral("62");

// The word of an empty option, as the sheet shows and prints it: 21 in
// columns 11, 12, 14 and 17, 20 in 20 and 21.
constexpr int kUnsetOptionWord = 21;
constexpr int kUnsetLateOptionWord = 20;

// Option words are item words from 20 (the code + 20).
constexpr int kOptionOffset = 20;

/// The tenant's records of 607 by group, the first of each, and the
/// table's fields by position.
struct TenantGroups
{
    QList<dao::FieldDef> fields;
    QHash<int, QVariantList> byGroup;

    static Result<TenantGroups> read(dao::Database& work, int tenant);
    const QVariantList* of(int group) const;
};

/// The numbers of the tenant's station groups of the UCD type, in table
/// order (601, or 6011 on kinds 17 and 18): the sheet's rows. A group with
/// no number is left out.
Result<QList<int>> ucdGroupNumbers(AppState& state, int tenant);

/// "P01" for 0, "P10" for 9: a stored P code.
QString pCode(int stored);

/// The port a destination of kind `kind` stored as `value` stands for: the
/// group's port for a station group (none on a kind without a group base),
/// the port itself for the other kinds but a P code, which has none.
std::optional<int> destinationPort(int kind, const QVariant& value, int groupBase);

} // namespace mmc600::ucd
