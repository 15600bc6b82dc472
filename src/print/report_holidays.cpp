// Holiday Schedule (512) and System Speed Dial (606).

#include <QHash>

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_lines.h"
#include "print/report_run.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

using printlines::fillLeft;

constexpr int kReportHolidaysNoDataText = 2247;
constexpr int kReportHolidaysNoneText = 10000;
constexpr int kSettingCaption = 301;
constexpr int kSettingEntry = 200;
constexpr int kHolidaysPerLine = 7;
constexpr int kHolidayWidth = 12;
constexpr int kReportHolidaysStationsPerLine = 6;
constexpr int kReportHolidaysValueWidth = 5;

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

struct Holiday
{
    std::optional<int> first;
    std::optional<int> second;
};

} // namespace

Result<void> reportHolidaySchedule(ReportRun& run)
{
    const int kind = run.state.gSystemKind;
    const int count = inKinds(kind, 5, 8) || inKinds(kind, 34, 37) ? 60 : 20;
    const bool withSetting = !inKinds(kind, 17, 18);
    for (int tenant = 0; tenant < 2; ++tenant) {
        auto rows = run.open(QStringLiteral("512"), {{QStringLiteral("entry_no")}},
                             dao::Criteria().eq(QStringLiteral("tenant_no"), tenant));
        if (!rows)
            return rows.error();
        const QString heading = reportlines::tenantHeading(run.state, tenant);
        if (rows->recordCount() == 0) {
            run.addLine(heading + GetLangText(run.state, kReportHolidaysNoDataText));
            continue;
        }
        QHash<int, Holiday> holidays; // the first record of each entry
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            const int entry = rows->value(1).toInt();
            if (!rows->value(1).isNull() && !holidays.contains(entry))
                holidays.insert(
                    entry, {storedValue(*rows, 2, EmptyByte), storedValue(*rows, 3, EmptyByte)});
        }
        QString first = heading;
        if (withSetting) {
            // An unset setting (255 or Null) shows like a missing record
            // rather than as 256 or nothing.
            const auto setting = holidays.value(kSettingEntry).first;
            first += run.captionText(kSettingCaption) + QStringLiteral(" : ") +
                     (setting ? QString::number(*setting + 1)
                              : GetLangText(run.state, kReportHolidaysNoneText));
        }
        run.addLine(first);
        printlines::EntryLines lines(kHolidaysPerLine,
                                     [&run](const QString& line) { run.addLine(line); });
        for (int entry = 0; entry < count; ++entry) {
            const Holiday holiday = holidays.value(entry);
            QString text = reportlines::twoDigit(entry) + QStringLiteral(": ");
            if (holiday.first && holiday.second)
                text += twoDigits(*holiday.first) + u'-' + twoDigits(*holiday.second);
            lines.add(fillLeft(text, kHolidayWidth));
        }
        lines.finish();
    }
    return {};
}

Result<void> reportSystemSpeedDial(ReportRun& run)
{
    const int common = inKinds(run.state.gSystemKind, 30, 37) ? 9999 : 999;
    std::optional<int> blocks;
    bool found = false;
    for (run.table.moveFirst(); !run.table.isEOF() && !found; run.table.moveNext())
        if (run.table.value(0).toInt() == common) {
            found = true;
            blocks = storedValue(run.table, 1, EmptyByte);
        }
    run.addLine(run.captionText(kSettingCaption) + QStringLiteral(" = ") +
                QString::number(blocks ? *blocks * 10 : 200));

    printlines::EntryLines lines(kReportHolidaysStationsPerLine,
                                 [&run](const QString& line) { run.addLine(line); });
    for (run.table.moveFirst(); !run.table.isEOF(); run.table.moveNext()) {
        const int port = run.table.value(0).toInt();
        if (port == common)
            continue;
        const QString field = run.stationField(port);
        if (field.isEmpty())
            continue;
        const auto value = storedValue(run.table, 1, EmptyByte);
        lines.add(field +
                  fillLeft(QString::number(value ? *value * 10 : 10), kReportHolidaysValueWidth));
    }
    lines.finish();
    return {};
}
