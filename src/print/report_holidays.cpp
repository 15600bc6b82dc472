// Holiday Schedule (512) and System Speed Dial (606).

#include <QHash>
#include <QList>
#include <QSet>

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_lines.h"
#include "print/report_run.h"
#include "sheet/port_rows.h"
#include "sheet/speed_dial_sizes.h"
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

// Pads with a zero: 7 becomes 07, while 31 stays 31.
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Two values of one 512 record, each empty when missing. For entry 200 only `first` is used, as
// the tenant's setting.
struct Holiday
{
    std::optional<int> first;
    std::optional<int> second;
};

} // namespace

Result<void> reportHolidaySchedule(ReportRun& run)
{
    const int kind = run.state.gSystemKind;
    // Entries from 0 up to this count are printed whether they have a record or not; records
    // beyond it are ignored, apart from the setting in entry 200.
    const int count = inKinds(kind, 5, 8) || inKinds(kind, 34, 37) ? 60 : 20;
    const bool withSetting = !inKinds(kind, 17, 18);
    for (int tenant = 0; tenant < 2; ++tenant) {
        auto rows = run.open(QStringLiteral("512"), {{QStringLiteral("entry_no")}},
                             dao::Criteria().eq(QStringLiteral("tenant_no"), tenant));
        if (!rows)
            return rows.error();
        const QString heading = reportlines::tenantHeading(run.state, tenant);
        // The frame has already dealt with a wholly empty table, so this is a tenant without rows
        // in a table that has some. Going on with the loop still gives the other tenant its part.
        if (rows->recordCount() == 0) {
            run.addLine(heading + GetLangText(run.state, kReportHolidaysNoDataText));
            continue;
        }
        QHash<int, Holiday> holidays; // the first record of each entry
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            const int entry = rows->value(1).toInt();
            // A Null entry would convert to 0 and pass for entry 0, so it is tested for.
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
            // Both values are needed: 3 and 9 print as 03-09, while an entry with one of them or
            // none shows just its number.
            if (holiday.first && holiday.second)
                text += twoDigits(*holiday.first) + u'-' + twoDigits(*holiday.second);
            lines.add(fillLeft(text, kHolidayWidth));
        }
        // With seven to a line, 20 entries fill two lines and leave six, which are written here;
        // 60 entries leave four.
        lines.finish();
    }
    return {};
}

// Goes through the table twice: first to find the common record and the ports that have one, then,
// after the heading line, to print the stations.
Result<void> reportSystemSpeedDial(ReportRun& run)
{
    const int common = speeddial::commonPort(run.state.gSystemKind);
    // The stations the 606 sheet lists that have a number to print, each
    // shown with its own blocks or, without a record, the blocks the sheet
    // gives it.
    QList<int> listed;
    // Stations without a field are dropped here already, so an empty `listed` means that no
    // station is left to print without a record.
    for (const ListedPort& station : listedPorts(run.state, run.info, 606, 0))
        if (!run.stationField(station.port).isEmpty())
            listed.append(station.port);
    if (run.table.recordCount() == 0 && listed.isEmpty()) {
        run.addLine(GetLangText(run.state, kReportHolidaysNoDataText));
        return {};
    }
    QVariant commonValue;
    QSet<int> recorded;
    for (run.table.moveFirst(); !run.table.isEOF(); run.table.moveNext()) {
        const QVariant port = run.table.value(0);
        if (port.isNull())
            continue;
        // The common port is looked for in `recorded` before it is inserted below, so its first
        // record counts; inserting first would make this test fail every time.
        if (port.toInt() == common && !recorded.contains(common))
            commonValue = run.table.value(1);
        recorded.insert(port.toInt());
    }
    run.addLine(run.captionText(kSettingCaption) + QStringLiteral(" = ") +
                QString::number(speeddial::systemEntries(commonValue)));

    printlines::EntryLines lines(kReportHolidaysStationsPerLine,
                                 [&run](const QString& line) { run.addLine(line); });
    // Serves stations with and without a record; for the latter the value is null and
    // stationBlocks has only the device to go by.
    auto add = [&](int port, const QVariant& value) {
        const QString field = run.stationField(port);
        if (field.isEmpty())
            return;
        const int blocks = speeddial::stationBlocks(value, run.plan.device(port));
        lines.add(field + fillLeft(QString::number(blocks * speeddial::kEntriesPerBlock),
                                   kReportHolidaysValueWidth));
    };
    // The records in table order, as the sheet's print has them, then the
    // stations without one.
    for (run.table.moveFirst(); !run.table.isEOF(); run.table.moveNext()) {
        const QVariant port = run.table.value(0);
        // The common record is skipped because its value has gone into the heading line.
        if (!port.isNull() && port.toInt() != common)
            add(port.toInt(), run.table.value(1));
    }
    // `recorded` keeps a station already printed by the loop above from appearing again.
    for (const int port : listed)
        if (!recorded.contains(port))
            add(port, QVariant());
    lines.finish();
    return {};
}
