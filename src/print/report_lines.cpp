/*
 * Builds the small bracketed and numbered pieces of the report lines, as plain string functions
 * that keep no state.
 */
#include "print/report_lines.h"

#include "print/print_lines.h"
#include "shell/lookups.h"

namespace reportlines {

namespace {
constexpr int kTenantText = 8000;
constexpr int kNumberWidth = 4;
} // namespace

QString stationField(const QString& number)
{
    return u'(' + printlines::fillRight(number, kNumberWidth) + QStringLiteral(") ");
}

QString twoDigit(int value)
{
    // rightJustified() pads but does not cut here, so 99 becomes 100 with three digits.
    return QString::number(value + 1).rightJustified(2, u'0');
}

QString tenantHeading(const AppState& state, int tenant)
{
    return u'(' + GetLangText(state, kTenantText) + QString::number(tenant + 1) +
           QStringLiteral(") ");
}

} // namespace reportlines
