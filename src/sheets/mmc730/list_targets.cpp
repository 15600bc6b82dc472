#include "sheets/mmc730/list_targets.h"

#include <optional>

#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheets/common/stored_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

constexpr int kLowestPNumber = 1;
constexpr int kHighestPNumber = 99;

// The mark of kinds 4, 7 and 8; "" for the other kinds.
QString markOf(int kind, Marks marks)
{
    if (marks == Marks::None)
        return QString();
    switch (kind) {
    case 4:
        return QStringLiteral("B");
    case 7:
        return QStringLiteral("C");
    case 8:
        return QStringLiteral("D");
    default:
        return QString();
    }
}

// The port a target of a kind stands for; none for a P number, for no
// target, and for a group target on a kind without a group base.
std::optional<int> portOf(const AppState& state, int kind, const QVariant& target)
{
    if (storedvalue::isEmptyWord(target) || kind == kPNumberKind)
        return std::nullopt;
    if (kind != kGroupKind)
        return target.toInt();
    const int base = GroupPortBase(state.gSystemKind);
    if (base == 0)
        return std::nullopt;
    return target.toInt() + base;
}

int kindOf(const QVariant& kind)
{
    return storedvalue::isEmptyByte(kind) ? 0 : kind.toInt();
}

} // namespace

QString pNumberText(int number)
{
    return QStringLiteral("P%1").arg(number + 1, 2, 10, QLatin1Char('0'));
}

QString shownTarget(const AppState& state, const PlanIndex& plan, int tenant, const QVariant& kind,
                    const QVariant& target, Marks marks)
{
    const int code = kindOf(kind);
    if (storedvalue::isEmptyWord(target))
        return markOf(code, marks);
    if (code == kPNumberKind)
        return pNumberText(target.toInt());
    const std::optional<int> port = portOf(state, code, target);
    return port ? plan.number(*port, tenant) : QString();
}

Result<int> storedTarget(const AppState& state, const PlanIndex& plan,
                         const saverefusal::Site& site, int tenant, int kind,
                         const QVariant& storedKind, const QVariant& stored, Marks marks)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    if (kind == kPNumberKind) {
        if (cell.isEmpty())
            return EmptyWord;
        // The two characters after the P hold the number.
        if (const auto number =
                storedvalue::startingNumberIn(cell.mid(1, 2), kLowestPNumber, kHighestPNumber))
            return *number - 1;
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, kLowestPNumber,
                                    kHighestPNumber);
    }
    const int base = GroupPortBase(state.gSystemKind);
    if (kind == kGroupKind && base == 0) {
        // No group can be typed here; the blank the display showed keeps
        // what is stored.
        if (!cell.isEmpty())
            return saverefusal::refused(state, site, saverefusal::Reason::NotAStation);
        return storedvalue::isEmptyWord(stored) ? EmptyWord : stored.toInt();
    }
    auto port = saverefusal::stationReference(state, plan, site, tenant,
                                              portOf(state, kindOf(storedKind), stored),
                                              markOf(kind, marks), EmptyWord);
    if (!port || *port == EmptyWord || kind != kGroupKind)
        return port;
    // A group target counts from the base; a port below it would show as
    // another station.
    if (*port < base)
        return saverefusal::refused(state, site, saverefusal::Reason::NotAStation);
    return *port - base;
}

} // namespace mmc730
