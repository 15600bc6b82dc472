// Key Programming (722): each station's keys, three to a line.

#include <QHash>

#include "platform/dao/criteria.h"
#include "print/print_lines.h"
#include "print/report_cases.h"
#include "print/report_lines.h"
#include "print/report_run.h"
#include "sheet/key_extension.h"
#include "sheet/sheet_info_cache.h"
#include "shell/lookups.h"

namespace {

// Selects the item_info rows that name the key functions.
constexpr int kKeyItemsMmc = 7223;
constexpr int kKeysPerLine = 3;
constexpr int kReportKeysNameWidth = 11;
constexpr int kExtensionWidth = 7;

// The function names: of several applicable rows of one function the last
// one names it.
QHash<int, QString> functionNames(ReportRun& run)
{
    QHash<int, QString> names;
    dao::Recordset rows = run.info.rows(QStringLiteral("item_info"),
                                        dao::Criteria().eq(QStringLiteral("mmc_no"), kKeyItemsMmc));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (rowApplies(run.state, rows))
            names.insert(rows.value(QStringLiteral("id")).toInt(),
                         rows.value(QStringLiteral("name")).toString().trimmed());
    return names;
}

// One key of a station: number counts from 0 and is shown one higher, and extension stays empty
// when the field is Null or holds EmptyWord.
struct Key
{
    int number = 0;
    int function = 0;
    std::optional<int> extension;
};

} // namespace

Result<void> reportKeyProgramming(ReportRun& run)
{
    // The frame opened 722 by port and key.
    dao::Recordset* keys = &run.table;
    // Each station's keys with a function, stations in ascending port order.
    QList<int> ports;
    QHash<int, QList<Key>> keysOf;
    for (keys->moveFirst(); !keys->isEOF(); keys->moveNext()) {
        const int port = keys->value(0).toInt();
        // Comparing with the last port alone is enough because the rows come ordered by port: rows
        // of ports 3, 3, 5 give the list 3, 5.
        if (ports.isEmpty() || ports.last() != port)
            ports.append(port);
        // A key without a function is dropped, but its port is already listed, so a station with
        // no such key can still get its field line.
        const auto function = storedValue(*keys, 2, EmptyByte);
        if (function)
            keysOf[port].append(
                {keys->value(1).toInt(), *function, storedValue(*keys, 3, EmptyWord)});
    }

    const QHash<int, QString> names = functionNames(run);
    const KeyExtensions extensions(run.state, run.info, run.plan);
    // One EntryLines serves all stations, so the loop has to restart the count and begin a line
    // for each of them.
    printlines::EntryLines lines(
        kKeysPerLine, [&run](const QString& line) { run.addLine(line); }, QStringLiteral(" "),
        printlines::EndRule::longerThan(1));
    for (const int port : ports) {
        const auto device = run.plan.device(port);
        const QString field = run.stationField(port);
        // A port without a device or without a tenant-1 number is left out together with its keys.
        if (!device || *device == EmptyByte || field.isEmpty())
            continue;
        run.addLine(field);
        lines.restartCount();
        lines.startLine(QStringLiteral(" "));
        for (const Key& key : keysOf.value(port)) {
            const QString extension =
                key.extension ? extensions.text(key.function, *key.extension) : QString();
            // With texts that fit, an entry takes 2 + 1 + 11 + 7 + 1 + 5 = 27 characters, which
            // keeps the three entries of a line in columns. A function without a name or a key
            // without an extension leaves its part blank.
            lines.add(reportlines::twoDigit(key.number) + u'(' +
                      printlines::fillLeft(names.value(key.function), kReportKeysNameWidth) +
                      printlines::fillLeft(extension, kExtensionWidth) + QStringLiteral(")     "));
        }
        lines.finish();
    }
    return {};
}
