// Authorisation Codes (707), Account Codes (708) and CLIP Translation (728).
// The authorisation codes are listed in full: the report exists to list
// them and the Report menu is offered to the administrator alone.

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_run.h"
#include "print/report_tenants.h"
#include "shell/lookups.h"

namespace {

using printlines::fillLeft;

constexpr int kCodeWidth = 15;
constexpr int kAccountWidth = 17;
constexpr int kAccountsPerLine = 4;
constexpr int kClipWidth = 32;

// Prints `shown` as given, in brackets and with a blank after it, so callers add 1 where the
// stored number counts from 0.
QString entryField(int shown, int width)
{
    return u'(' + fillLeft(QString::number(shown), width) + QStringLiteral(") ");
}

} // namespace

Result<void> reportAuthorisationCodes(ReportRun& run)
{
    const QString first = run.captionText(1) + QStringLiteral(" : ");
    const QString second = run.captionText(2) + QStringLiteral(" : ");
    return forEachTenantEntry(run, QStringLiteral("707"), true, [&](const dao::Recordset& row) {
        // The stored value counts from 0 and a missing one is taken as 0: 4 prints as 5, a missing
        // value as 1.
        const int number = storedValue(row, 3, EmptyByte).value_or(0) + 1;
        run.addLine(entryField(row.value(0).toInt() + 1, 3) + first +
                    fillLeft(storedText(row, 2), kCodeWidth) + second + QString::number(number));
    });
}

Result<void> reportAccountCodes(ReportRun& run)
{
    // Declared outside the callbacks because entries gather here across rows until four make a
    // line.
    printlines::EntryLines lines(kAccountsPerLine,
                                 [&run](const QString& line) { run.addLine(line); });
    return forEachTenantEntry(
        run, QStringLiteral("708"), true,
        [&](const dao::Recordset& row) {
            const QString code = storedText(row, 2);
            // Rows without a code are left out, so their numbers are absent from the list rather
            // than shown blank.
            if (!code.isEmpty())
                lines.add(entryField(row.value(0).toInt() + 1, 3) + fillLeft(code, kAccountWidth));
        },
        [&lines] {
            // Writes out a line with fewer than four entries before the count starts again;
            // otherwise the codes that follow would join it.
            lines.finish();
            lines.restartCount();
        });
}

Result<void> reportClipTranslation(ReportRun& run)
{
    // The frame opened 728 by entry.
    dao::Recordset* rows = &run.table;
    const QString first = run.captionText(1) + QStringLiteral(": ");
    const QString second = run.captionText(2) + QStringLiteral(": ");
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const auto entry = storedValue(*rows, 0, EmptyWord);
        const QString number = storedText(*rows, 1);
        // A row needs both an entry and a number. Unlike in the two lists above, the entry is
        // printed as stored, without adding 1: entry 12 shows as 12.
        if (!entry || number.isEmpty())
            continue;
        run.addLine(entryField(*entry, 4) + fillLeft(first + number, kClipWidth) + second +
                    storedText(*rows, 2));
    }
    return {};
}
