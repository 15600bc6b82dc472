// Station Groups (601, and 6011 on kinds 17 and 18): each tenant's groups
// with their settings and members, numbers of that tenant.

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_lines.h"
#include "print/report_run.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

using printlines::fillLeft;

constexpr int kReportStationGroupsNoDataText = 2247;
constexpr int kReportStationGroupsMembersText = 8004;
constexpr int kReportStationGroupsNoneText = 10000;
constexpr int kLabelWidth = 11;
constexpr int kReportStationGroupsValueWidth = 22;
constexpr int kRightLabelWidth = 15;
constexpr int kReportStationGroupsEntryWidth = 11;
constexpr int kMembersPerLine = 5;

const QString kReportStationGroupsIndent = QStringLiteral("       ");

// What differs between the two group tables; textField is a field position in the group's record.
struct Layout
{
    QString table;
    int base = 0; // the port of group 0; none on a kind without group ports
    int members = 0;
    int textField = 0;
    bool full = false; // the 601 lines 4 and 5 with captions 8 to 10
};

// Members per group by family. They fill the fields from 7 on, so 48 members end at field 54, just
// before the text in field 55.
int membersOf601(int family)
{
    switch (family) {
    case 1:
    case 3:
    case 7:
        return 32;
    case 2:
    case 8:
        return 48;
    default:
        return 16;
    }
}

// The caller chooses the text for Null or EmptyByte, as the settings have different defaults.
QString numberText(const dao::Recordset& row, int field, const QString& empty)
{
    const auto value = storedValue(row, field, EmptyByte);
    return value ? QString::number(*value) : empty;
}

// Prints the groups of one tenant, one record at a time. It keeps references to the run and the
// layout, so both must outlive it.
class GroupPrinter
{
public:
    GroupPrinter(ReportRun& run, const Layout& layout, int tenant)
        : m_run(run), m_layout(layout), m_tenant(tenant)
    {}

    void print(const dao::Recordset& row)
    {
        // A group's port is its stored index plus the base: with base 32, group 3 has port 35. A
        // group whose port has no number in this tenant prints nothing at all, members included.
        const QString own = m_run.plan.number(row.value(1).toInt() + m_layout.base, m_tenant);
        if (own.isEmpty())
            return;
        m_run.addLine(u'(' + fillLeft(own, 4) + QStringLiteral(") ") +
                      fillLeft(m_run.captionText(2), kLabelWidth) + QStringLiteral(": ") +
                      storedText(row, m_layout.textField));
        // A missing type or option counts as 0, so each still looks up a word.
        const int type = storedValue(row, 2, EmptyByte).value_or(0);
        const int option = storedValue(row, 3, EmptyByte).value_or(0);
        m_run.addLine(setting(3, m_run.itemWord(type)) +
                      right(5, numberText(row, 4, QStringLiteral("0"))));
        // The option words stand in the same list as the type words, from 10 on: option 1 takes
        // word 11. An empty field 5 is shown as 35, not as 0.
        m_run.addLine(setting(4, m_run.itemWord(option + 10)) +
                      right(6, numberText(row, 5, QStringLiteral("35"))));
        // Built before the branch because the full layout puts a second value on the same line.
        const QString station = setting(7, stationText(row, 6));
        if (!m_layout.full) {
            m_run.addLine(station);
        } else {
            m_run.addLine(station + right(8, numberText(row, 56, QStringLiteral("0"))));
            const int first = storedValue(row, 57, EmptyByte).value_or(0);
            const int second = storedValue(row, 58, EmptyByte).value_or(0);
            // Both settings share the words from 20 on, so a stored 1 takes word 21 in either.
            m_run.addLine(setting(9, m_run.itemWord(first + 20)) +
                          right(10, m_run.itemWord(second + 20)));
        }
        printMembers(row);
    }

private:
    // The left half of a line: 7 + 11 + 2 + 22 = 42 characters when the texts fit, so the right
    // halves begin in one column.
    QString setting(int caption, const QString& value)
    {
        return kReportStationGroupsIndent + fillLeft(m_run.captionText(caption), kLabelWidth) +
               QStringLiteral(": ") + fillLeft(value, kReportStationGroupsValueWidth);
    }

    // The value ends the line and therefore is not filled.
    QString right(int caption, const QString& value)
    {
        return fillLeft(m_run.captionText(caption), kRightLabelWidth) + QStringLiteral(": ") +
               value;
    }

    // "" for an empty port, and for a port without a number in the tenant
    // or without a record.
    QString numberOf(const dao::Recordset& row, int field) const
    {
        const auto port = storedValue(row, field, EmptyWord);
        return port ? m_run.plan.number(*port, m_tenant) : QString();
    }

    QString stationText(const dao::Recordset& row, int field) const
    {
        const QString number = numberOf(row, field);
        return number.isEmpty() ? GetLangText(m_run.state, kReportStationGroupsNoneText) : number;
    }

    void printMembers(const dao::Recordset& row)
    {
        printlines::EntryLines lines(
            kMembersPerLine, [this](const QString& line) { m_run.addLine(line); },
            QString(20, u' '));
        // The start text takes 7 + 11 + 2 = 20 characters, as many as the blanks given above for
        // the further lines, so the entries line up.
        lines.startLine(
            kReportStationGroupsIndent +
            fillLeft(GetLangText(m_run.state, kReportStationGroupsMembersText), kLabelWidth) +
            QStringLiteral(": "));
        for (int k = 1; k <= m_layout.members; ++k) {
            const QString label = m_layout.full ? reportlines::twoDigit(k - 1) : QString::number(k);
            // Field 6 is the station printed under caption 7, so member 1 is in field 7. The 8
            // members of 6011 end at field 14, before its text in field 15.
            const QString number = stationText(row, 6 + k);
            // stationText() returns the none text in place of a number; comparing finds it again,
            // as only a real number is filled to 4.
            const bool none = number == GetLangText(m_run.state, kReportStationGroupsNoneText);
            lines.add(fillLeft(label + u'(' + (none ? number : fillLeft(number, 4)) + u')',
                               kReportStationGroupsEntryWidth));
        }
        lines.finish();
    }

    ReportRun& m_run;
    // Refers to the caller's Layout, a temporary that lives until reportGroups() has returned.
    const Layout& m_layout;
    int m_tenant;
};

Result<void> reportGroups(ReportRun& run, const Layout& layout)
{
    const QList<dao::OrderBy> byGroup = {{QStringLiteral("grp_no")}};
    for (int tenant = 0; tenant < 2; ++tenant) {
        auto rows = run.open(layout.table, byGroup,
                             dao::Criteria().eq(QStringLiteral("tenant_no"), tenant));
        // A table that cannot be opened ends the report, even when tenant 0 has already added its
        // lines.
        if (!rows)
            return rows.error();
        QString heading = reportlines::tenantHeading(run.state, tenant);
        // tenantHeading() ends in a blank; once it is cut, the no-data text follows the bracket
        // directly.
        heading.chop(1);
        if (rows->recordCount() == 0) {
            run.addLine(heading + GetLangText(run.state, kReportStationGroupsNoDataText));
            continue;
        }
        run.addLine(heading);
        // A kind without group ports has no group with a number.
        if (layout.base < 0)
            continue;
        GroupPrinter printer(run, layout, tenant);
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            printer.print(*rows);
    }
    return {};
}

} // namespace

Result<void> reportStationGroups(ReportRun& run)
{
    const KindPorts ports = kindPorts(run.state.gSystemKind);
    // Family 0 is given the base -1, which reportGroups() takes as having no group ports: it
    // prints the headings but no groups.
    return reportGroups(run, Layout{QStringLiteral("601"), ports.family == 0 ? -1 : ports.groupBase,
                                    membersOf601(ports.family), 55, true});
}

Result<void> reportStationGroupList(ReportRun& run)
{
    // Here the base is fixed and the layout is the short one, with one-digit member labels and no
    // second value beside the station.
    return reportGroups(run, Layout{QStringLiteral("6011"), 32, 8, 15, false});
}
