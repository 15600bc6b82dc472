// Extension List (104) and Extension Details (100).

#include <QHash>

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_lines.h"
#include "print/report_run.h"
#include "shell/lookups.h"

namespace {

constexpr int kReportExtensionsNameWidth = 15;
constexpr int kReportExtensionsStationsPerLine = 4;
constexpr int kOptionCaption = 2;
constexpr int kOptionWidth = 17;
constexpr int kPortValues = 6;
constexpr int kReportExtensionsValueWidth = 9;
constexpr int kReportExtensionsNoDataText = 2247;

const QList<dao::OrderBy> kReportExtensionsByPort = {{QStringLiteral("port_no")}};

// Lists the port of each row in table order, duplicates included, and leaves `rows` at its end, so
// a later reader must call moveFirst.
QList<int> portsOf(dao::Recordset& rows)
{
    QList<int> ports;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        ports.append(rows.value(0).toInt());
    return ports;
}

} // namespace

Result<void> reportExtensionList(ReportRun& run)
{
    printlines::EntryLines lines(
        kReportExtensionsStationsPerLine, [&run](const QString& line) { run.addLine(line); },
        QString(), printlines::EndRule::notBlank());
    for (run.table.moveFirst(); !run.table.isEOF(); run.table.moveNext()) {
        const QString field = run.stationField(run.table.value(0).toInt());
        if (field.isEmpty())
            continue;
        lines.add(field +
                  printlines::fillLeft(storedText(run.table, 1), kReportExtensionsNameWidth));
    }
    // Writes the last line when the stations do not fill it; without this its entries would be
    // lost.
    lines.finish();
    return {};
}

// Joins tables 100 and 301 by port: both are first read into hashes, then one line is written per
// listed port, with defaults where a table has no record for it.
Result<void> reportExtensionDetails(ReportRun& run)
{
    auto stations = run.open(QStringLiteral("100"), kReportExtensionsByPort);
    if (!stations)
        return stations.error();
    auto portValues = run.open(QStringLiteral("301"), kReportExtensionsByPort);
    if (!portValues)
        return portValues.error();
    // The frame opens no table for this case, so the no-data line is written here, and only if
    // both tables are empty.
    if (stations->recordCount() == 0 && portValues->recordCount() == 0) {
        run.addLine(GetLangText(run.state, kReportExtensionsNoDataText));
        return {};
    }

    // The first record of each port, as a search for the port finds it.
    QHash<int, int> option;
    for (stations->moveFirst(); !stations->isEOF(); stations->moveNext())
        if (const int port = stations->value(0).toInt(); !option.contains(port))
            option.insert(port, storedValue(*stations, 1, EmptyByte).value_or(0));
    QHash<int, QStringList> values;
    for (portValues->moveFirst(); !portValues->isEOF(); portValues->moveNext()) {
        const int port = portValues->value(0).toInt();
        if (values.contains(port))
            continue;
        QStringList texts;
        for (int i = 1; i <= kPortValues; ++i)
            texts.append(reportlines::twoDigit(storedValue(*portValues, i, EmptyByte).value_or(0)));
        values.insert(port, texts);
    }

    const QString caption = run.captionText(kOptionCaption) + QStringLiteral(" : ");
    // Table 100 decides which ports are printed; 301 does so only when 100 is empty. A port found
    // in 301 alone is therefore left out as soon as 100 has a row.
    const QList<int> ports =
        stations->recordCount() > 0 ? portsOf(*stations) : portsOf(*portValues);
    for (const int port : ports) {
        const QString field = run.stationField(port);
        if (field.isEmpty())
            continue;
        // The option falls back to 0 when the ports come from 301, since `option` is empty then.
        QString line = field + caption +
                       printlines::fillLeft(run.itemWord(option.value(port, 0)), kOptionWidth);
        const QStringList texts = values.value(port);
        for (int i = 1; i <= kPortValues; ++i) {
            // `texts` is either empty or holds six items, so at(i - 1) stays in range. A port
            // without a 301 record prints RP1:01 to RP6:01.
            const QString value = texts.isEmpty() ? QStringLiteral("01") : texts.at(i - 1);
            line += printlines::fillLeft(QStringLiteral("RP%1:%2").arg(i).arg(value),
                                         kReportExtensionsValueWidth);
        }
        run.addLine(line);
    }
    return {};
}
