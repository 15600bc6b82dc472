#include "sheets/common/save_refusal.h"

#include <functional>
#include <system_error>

#include "platform/grid/grid.h"
#include "sheet/cell_place.h"
#include "sheet/plan_index.h"
#include "shell/lookups.h"

namespace saverefusal {

namespace {

constexpr int kStationGoneText = 9470;

int reasonText(Reason reason)
{
    switch (reason) {
    case Reason::NotAWord:
        return 9423;
    case Reason::OutOfRange:
        return 9424;
    case Reason::TooLong:
        return 9425;
    case Reason::Incomplete:
        return 9427;
    case Reason::NoValueCode:
        return 9430;
    case Reason::NotAStation:
        break;
    }
    return 9426;
}

// The rule of every reference cell: the cell still showing what the
// display wrote for the stored port keeps it, also the blank of a port
// without a number (saving one tenant's sheet must not clear a reference
// made in the other); a blank cell or the no-value word stores
// `emptyValue`; a typed number is looked up and refused when no port has it.
Result<int> reference(const AppState& state, const Site& site, std::optional<int> storedPort,
                      const std::function<QString(int port)>& shownFor,
                      const std::function<std::optional<int>(const QString& number)>& portOf,
                      const QString& noValueWord, int emptyValue)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    if (storedPort && shownFor(*storedPort) == cell)
        return *storedPort;
    if (cell.isEmpty() || (!noValueWord.isEmpty() && cell == noValueWord.trimmed()))
        return emptyValue;
    if (const std::optional<int> port = portOf(cell))
        return *port;
    return refused(state, site, Reason::NotAStation);
}

} // namespace

Error refused(const AppState& state, const Site& site, Reason reason, int low, int high)
{
    QString why = GetLangText(state, reasonText(reason));
    if (reason == Reason::OutOfRange)
        why = why.arg(low).arg(high);
    return refused(state, site, why);
}

Error refused(const AppState& state, const Site& site, const QString& why)
{
    const QString where = cellPlace(state, site.mmc, site.grid, site.row, site.col);
    return Error{std::make_error_code(std::errc::invalid_argument), where + u' ' + why};
}

Error stationGone(const AppState& state, const QString& station)
{
    return Error{std::make_error_code(std::errc::invalid_argument),
                 GetLangText(state, kStationGoneText).arg(station)};
}

Result<int> stationReference(const AppState& state, const PlanIndex& plan, const Site& site,
                             int tenant, std::optional<int> storedPort, const QString& noValueWord,
                             int emptyValue)
{
    return reference(
        state, site, storedPort, [&](int port) { return plan.number(port, tenant); },
        [&](const QString& number) { return plan.portOf(number, tenant); }, noValueWord,
        emptyValue);
}

QString eitherTenantNumber(const PlanIndex& plan, int port)
{
    const QString first = plan.number(port, 0);
    return first.isEmpty() ? plan.number(port, 1) : first;
}

Result<int> eitherTenantReference(const AppState& state, const PlanIndex& plan, const Site& site,
                                  std::optional<int> storedPort, int emptyValue)
{
    return reference(
        state, site, storedPort, [&](int port) { return eitherTenantNumber(plan, port); },
        [&](const QString& number) {
            const std::optional<int> first = plan.portOf(number, 0);
            return first ? first : plan.portOf(number, 1);
        },
        QString(), emptyValue);
}

} // namespace saverefusal
