// DID Translation (714, and 7141 on system kind 18): the entries of each
// tenant with their digits, options and destinations.

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_run.h"
#include "print/report_tenants.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

constexpr int kDestinationText = 8177;
constexpr int kReportDidNoneText = 10000;
constexpr int kOwnText = 10001;
constexpr int kOwnPort = 2000;
constexpr int kBusyPort = 137;
constexpr int kReportDidFirstWidth = 37;
constexpr int kPieceWidth = 17;
constexpr int kShortPieceWidth = 15;
constexpr int kOptionWordBase = 19;
constexpr int kDestinations = 6;

const QString kReportDidIndent = QStringLiteral("      ");

// Both layouts show tenant-1 numbers for either tenant's entries.
QString numberOrNone(ReportRun& run, std::optional<int> port)
{
    // A missing port and a port without a number both end as an empty string here, so one test
    // gives both the same text.
    const QString number = port ? run.plan.number(*port, 0) : QString();
    return number.isEmpty() ? GetLangText(run.state, kReportDidNoneText) : number;
}

// Turns destination `i` (1 to 6) into the text to print. Its port is in field 4 + i and its type
// in field 10 + i, so destination 1 reads fields 5 and 11 and destination 6 reads fields 10 and
// 16.
QString destination(ReportRun& run, const dao::Recordset& row, int i)
{
    const auto type = storedValue(row, 10 + i, EmptyByte);
    if (!type || *type == 0)
        return GetLangText(run.state, kReportDidNoneText);
    // Type 4 is answered before the port is read, so it does not matter what the port field holds.
    if (*type == 4)
        return QStringLiteral("B");
    auto port = storedValue(row, 4 + i, EmptyWord);
    // For types 2 and 3 the field holds an offset, not a port: with type 2, a value of 3 becomes
    // groupBase + 3. Other types use the value as it stands.
    if (port && (*type == 2 || *type == 3)) {
        const KindPorts bases = kindPorts(run.state.gSystemKind);
        // A kind without group ports has no port to show.
        if (bases.family == 0)
            port.reset();
        else
            *port += *type == 2 ? bases.groupBase : bases.keyGroupBase;
    }
    return numberOrNone(run, port);
}

QString storedSmall(const dao::Recordset& row, int field)
{
    // A missing value gives an empty text, so its caption is printed with nothing after it.
    const auto value = storedValue(row, field, EmptyByte);
    return value ? QString::number(*value) : QString();
}

void printFull(ReportRun& run, const dao::Recordset& row)
{
    using printlines::fillLeft;
    const int entry = row.value(0).toInt();
    run.addLine(u'(' + fillLeft(QString::number(entry + 1), 3) + QStringLiteral(") ") +
                fillLeft(run.captionText(1) + QStringLiteral(" : ") + storedText(row, 3),
                         kReportDidFirstWidth) +
                run.captionText(14) + QStringLiteral(" : ") + storedText(row, 18));

    // No value gives the none text, 2000 gives text 10001, and other values are looked up as
    // ports. The test for 2000 has to come before the lookup, which would otherwise treat it as a
    // port.
    const auto extra = storedValue(row, 4, EmptyWord);
    const QString extraText = !extra               ? GetLangText(run.state, kReportDidNoneText)
                              : *extra == kOwnPort ? GetLangText(run.state, kOwnText)
                                                   : numberOrNone(run, extra);
    // The words for this option start at 19, so a stored 0 or a missing value asks for word 19 and
    // a stored 2 for word 21.
    const int option = storedValue(row, 17, EmptyByte).value_or(0);
    run.addLine(
        kReportDidIndent +
        fillLeft(run.captionText(17) + QStringLiteral(": ") + storedSmall(row, 2), kPieceWidth) +
        fillLeft(run.captionText(16) + QStringLiteral(": ") + extraText, kPieceWidth) +
        fillLeft(run.captionText(15) + QStringLiteral(": ") +
                     run.itemWord(kOptionWordBase + option),
                 kPieceWidth) +
        run.captionText(18) + QStringLiteral(": ") + storedSmall(row, 19));

    const QString label = GetLangText(run.state, kDestinationText);
    QString line = kReportDidIndent;
    for (int i = 1; i <= kDestinations; ++i) {
        line += label + QString::number(i) + u'(' + fillLeft(destination(run, row, i), 4) + u')' +
                kReportDidIndent;
        // Writes a line after destinations 3 and 6. Nothing is written after the loop, so a count
        // not divisible by 3 would lose its last destinations.
        if (i % 3 == 0) {
            run.addLine(line);
            line = kReportDidIndent;
        }
    }
}

// Here the field holds a port to look up directly, with no type beside it, and 137 is shown as B.
// Unlike in destination, a missing value leaves the place empty instead of giving the none text.
QString shortDestination(ReportRun& run, const dao::Recordset& row, int field)
{
    const auto port = storedValue(row, field, EmptyWord);
    if (!port)
        return {};
    if (*port == kBusyPort)
        return QStringLiteral("B");
    return run.plan.number(*port, 0);
}

void printShort(ReportRun& run, const dao::Recordset& row)
{
    using printlines::fillLeft;
    const int entry = row.value(0).toInt();
    run.addLine(u'(' + printlines::fillRight(QString::number(entry + 1), 3) + QStringLiteral(") ") +
                fillLeft(run.captionText(1) + QStringLiteral(": ") + storedText(row, 3),
                         kReportDidFirstWidth) +
                run.captionText(4) + QStringLiteral(": ") + storedText(row, 7));
    // The stored option is itself the word number here, without the base of 19 that printFull
    // adds; a missing value counts as 0.
    const int option = storedValue(row, 6, EmptyByte).value_or(0);
    const QString pieces[] = {
        run.captionText(2) + QStringLiteral(": ") + shortDestination(run, row, 4),
        run.captionText(3) + QStringLiteral(": ") + shortDestination(run, row, 5),
        run.captionText(6) + QStringLiteral(": ") + storedSmall(row, 2),
        run.captionText(5) + QStringLiteral(": ") + run.itemWord(option),
    };
    QString line = kReportDidIndent;
    for (const QString& piece : pieces)
        line += fillLeft(piece, kShortPieceWidth);
    run.addLine(line);
}

} // namespace

Result<void> reportDidTranslation(ReportRun& run)
{
    return forEachTenantEntry(run, QStringLiteral("714"), false,
                              [&run](const dao::Recordset& row) { printFull(run, row); });
}

Result<void> reportDidTranslationList(ReportRun& run)
{
    return forEachTenantEntry(run, QStringLiteral("7141"), true,
                              [&run](const dao::Recordset& row) { printShort(run, row); });
}
