// Internal (604) and External Page Zones (605): each tenant's zones with
// their members in that tenant's numbers.

#include <algorithm>

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_lines.h"
#include "print/report_run.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

using printlines::fillLeft;

constexpr int kReportPageZonesNoDataText = 2247;
constexpr int kReportPageZonesMembersText = 8004;
constexpr int kReportPageZonesNoneText = 10000;
constexpr int kReportPageZonesEntryWidth = 11;

// number is the zone as stored in the table and shown is what the heading prints for it; they
// differ for internal zones, where 0 is printed as 1.
struct Zone
{
    int number;
    QString shown;
};

struct Variant
{
    QList<Zone> zones;
    int members = 0;
    bool twoDigitLabels = false;
    int perLine = 0; // 0: all members on one line
};

Variant internalZones(int kind)
{
    const bool small = inKinds(kind, 17, 29);
    Variant variant;
    for (int zone = 0; zone < 4; ++zone)
        variant.zones.append({zone, QString::number(zone + 1)});
    // The fifth internal zone is stored as 4 but shown as a key symbol, not as 5.
    variant.zones.append({4, small ? QStringLiteral("*") : QStringLiteral("0")});
    // Kinds 17 and 18 are tested first because they also count as small: they get 4 members, the
    // other small kinds 12 and the rest 99.
    variant.members = inKinds(kind, 17, 18) ? 4 : small ? 12 : 99;
    variant.twoDigitLabels = true;
    variant.perLine = 6;
    return variant;
}

Variant externalZones(int kind)
{
    if (inKinds(kind, 17, 29))
        return {{{5, QStringLiteral("5")}}, 2, false, 0};
    // Stored and shown numbers agree here, 5 to 8, following on from the internal zones 0 to 4.
    Variant variant{{}, 8, false, 4};
    for (int zone = 5; zone <= 8; ++zone)
        variant.zones.append({zone, QString::number(zone)});
    return variant;
}

// Positions the table on the first record of the tenant's zone.
bool findZone(dao::Recordset& table, int tenant, int zone)
{
    // Null is tested before toInt(), which turns Null into 0 and would let an empty field match
    // tenant 0 or zone 0.
    for (table.moveFirst(); !table.isEOF(); table.moveNext())
        if (!table.value(0).isNull() && table.value(0).toInt() == tenant &&
            !table.value(1).isNull() && table.value(1).toInt() == zone)
            return true;
    return false;
}

Result<void> reportZones(ReportRun& run, const Variant& variant)
{
    const QString noneText = GetLangText(run.state, kReportPageZonesNoneText);
    for (int tenant = 0; tenant < 2; ++tenant) {
        for (const Zone& zone : variant.zones) {
            run.addLine(reportlines::tenantHeading(run.state, tenant) + run.captionText(1) +
                        QStringLiteral(" : ") + zone.shown);
            // findZone() leaves the table on the record it found and the member fields below are
            // read from that position, so nothing may move the table in between.
            if (!findZone(run.table, tenant, zone.number)) {
                run.addLine(GetLangText(run.state, kReportPageZonesNoDataText));
                continue;
            }
            // For "all on one line" the limit is one more than the members and is not reached: 2
            // members give a limit of 3.
            const int perLine = variant.perLine > 0 ? variant.perLine : variant.members + 1;
            printlines::EntryLines lines(
                perLine, [&run](const QString& line) { run.addLine(line); }, QString(9, u' '),
                printlines::EndRule::notBlank());
            lines.startLine(GetLangText(run.state, kReportPageZonesMembersText) +
                            QStringLiteral(" : "));
            for (int k = 1; k <= variant.members; ++k) {
                // k counts from 1 while twoDigit() adds 1 itself, so it is given k - 1.
                const QString label =
                    variant.twoDigitLabels ? reportlines::twoDigit(k - 1) : QString::number(k);
                // Fields 0 and 1 hold the tenant and the zone, so member 1 is in field 2.
                const auto port = storedValue(run.table, k + 1, EmptyWord);
                // Without a port the number stays empty, and that keeps *port below from being
                // read when it holds nothing.
                const QString number = port ? run.plan.number(*port, tenant) : QString();
                // Padded by the stored number's length, blanks and all.
                const QString shown =
                    number.isEmpty()
                        ? noneText
                        : number +
                              QString(std::max(0, 4 - run.plan.storedNumberLength(*port, tenant)),
                                      u' ');
                // A two-digit label with a number filled to 4 takes 2 + 1 + 4 + 1 = 8 characters
                // and is then filled to 11.
                lines.add(fillLeft(label + u'(' + shown + u')', kReportPageZonesEntryWidth));
            }
            lines.finish();
        }
    }
    return {};
}

} // namespace

Result<void> reportInternalPageZones(ReportRun& run)
{
    return reportZones(run, internalZones(run.state.gSystemKind));
}

Result<void> reportExternalPageZones(ReportRun& run)
{
    return reportZones(run, externalZones(run.state.gSystemKind));
}
