/*
 * Copies the two label tables one after the other, passing the station rows through a callback
 * that rewrites their port and collects the ports without a place. The check list remark is built
 * from that collection, so it comes last, and a failed copy returns before it.
 */
#include "tools/conversion/key_label_tables.h"

#include <QStringList>

#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/table_copy.h"

namespace {

const QString kStationLabels = QStringLiteral("stn_key");
const QString kKeySetLabels = QStringLiteral("sys_key");
const QString kLabelPort = QStringLiteral("port_no");
// The sheets whose keys the labels name.
constexpr int kStationKeysMmc = 722;
constexpr int kKeySetKeysMmc = 723;

} // namespace

Result<void> carryKeyLabels(ConversionContext& context, const PortInTarget& portInTarget)
{
    // Holds a port once, in the order first met, however many of its rows are dropped; the outcome
    // gets an entry for each row.
    QList<int> dropped;
    const RowAdjust followPort = [&](int row, dao::FieldValues& values) {
        for (auto& [field, value] : values) {
            // A row whose port is null passes through unchanged.
            if (field.compare(kLabelPort, Qt::CaseInsensitive) != 0 || value.isNull())
                continue;
            const int port = value.toInt();
            const std::optional<int> moved = portInTarget(port);
            if (!moved) {
                context.outcome.notCarried.append(
                    {kStationKeysMmc, row, field, port, NotCarriedCause::NoSuchPort});
                if (!dropped.contains(port))
                    dropped.append(port);
                return false;
            }
            // `value` is a reference into the row, so this changes the row itself.
            value = *moved;
        }
        return true;
    };
    if (auto stations = copyRows(context, kStationLabels, kStationKeysMmc, followPort); !stations)
        return stations;
    if (auto keySets = copyRows(context, kKeySetLabels, kKeySetKeysMmc, {}); !keySets)
        return keySets;
    // Without a check list header, dropped ports are reported in the outcome alone.
    if (dropped.isEmpty() || !context.ResultLogFile.hasHeader())
        return {};
    QStringList ports;
    for (const int port : dropped)
        ports << QString::number(port);
    CheckListEntry entry(QStringLiteral("Key labels"));
    entry.addRemark(QStringLiteral("- The key labels of the stations on these ports were not "
                                   "carried over,"));
    entry.addContinuation(QStringLiteral("as the new system has no place for the ports: ") +
                          ports.join(QStringLiteral(", ")));
    return context.ResultLogFile.append(entry);
}
