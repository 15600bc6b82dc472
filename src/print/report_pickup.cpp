// Pickup Groups (302): each station with its pickup group, six to a line.

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_run.h"
#include "shell/lookups.h"

namespace {

constexpr int kEntriesPerLine = 6;
constexpr int kGroupWidth = 7;
constexpr int kNoGroupText = 10000;

} // namespace

Result<void> reportPickupGroups(ReportRun& run)
{
    // The entries of all stations run on through one EntryLines, so a skipped station leaves no
    // gap among the six to a line.
    printlines::EntryLines lines(kEntriesPerLine,
                                 [&run](const QString& line) { run.addLine(line); });
    for (run.table.moveFirst(); !run.table.isEOF(); run.table.moveNext()) {
        const QString field = run.stationField(run.table.value(0).toInt());
        if (field.isEmpty())
            continue;
        // The group is stored from 0 and shown from 1: 0 prints 1, while Null or EmptyWord prints
        // the none text.
        const auto group = storedValue(run.table, 1, EmptyWord);
        const QString text =
            group ? QString::number(*group + 1) : GetLangText(run.state, kNoGroupText);
        lines.add(field + printlines::fillLeft(text, kGroupWidth));
    }
    // The last line may hold fewer than six entries and is closed here.
    lines.finish();
    return {};
}
