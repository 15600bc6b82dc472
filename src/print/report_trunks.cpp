// Trunk List (404): each trunk with its texts of tables 404 and 405.

#include <QHash>

#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_run.h"
#include "shell/lookups.h"

namespace {

constexpr int kReportTrunksNoDataText = 2247;
constexpr int kFirstText = 8517;
constexpr int kSecondText = 8518;
constexpr int kReportTrunksFirstWidth = 20;

const QList<dao::OrderBy> kReportTrunksByPort = {{QStringLiteral("port_no")}};

// One table's records in two forms: the order to print in, and the text to look up by port.
struct Texts
{
    QList<int> ports;
    QHash<int, QString> text; // of each port's first record
};

Texts textsOf(dao::Recordset& rows)
{
    Texts texts;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const int port = rows.value(0).toInt();
        // Each record adds its port, so a port with two records is listed twice, both times with
        // the text of the first.
        texts.ports.append(port);
        if (!texts.text.contains(port))
            texts.text.insert(port, storedText(rows, 1));
    }
    return texts;
}

} // namespace

Result<void> reportTrunkList(ReportRun& run)
{
    auto first = run.open(QStringLiteral("404"), kReportTrunksByPort);
    if (!first)
        return first.error();
    // Both tables must open: the report fails without 405 even if 404 alone could fill the list.
    auto second = run.open(QStringLiteral("405"), kReportTrunksByPort);
    if (!second)
        return second.error();
    const Texts firstTexts = textsOf(*first);
    const Texts secondTexts = textsOf(*second);
    if (firstTexts.ports.isEmpty() && secondTexts.ports.isEmpty()) {
        run.addLine(GetLangText(run.state, kReportTrunksNoDataText));
        return {};
    }

    // Table 404 decides the list whenever it holds a record.
    const QList<int>& ports = firstTexts.ports.isEmpty() ? secondTexts.ports : firstTexts.ports;
    const QString firstLabel = GetLangText(run.state, kFirstText) + QStringLiteral(" : ");
    const QString secondLabel = GetLangText(run.state, kSecondText) + QStringLiteral(" : ");
    // A port that only table 405 holds is left out as soon as 404 has a record.
    for (const int port : ports) {
        const QString field = run.stationField(port);
        if (field.isEmpty())
            continue;
        // value() gives an empty text for a port that the table lacks. The first text is filled to
        // 20 characters so that the second label stays in its column.
        run.addLine(field + firstLabel +
                    printlines::fillLeft(firstTexts.text.value(port), kReportTrunksFirstWidth) +
                    secondLabel + secondTexts.text.value(port));
    }
    return {};
}
