/*
 * Works out even-odd port pairs in two separate ways. One walks the plan's records and tests each
 * even port against a rule. The other starts from a table's records, takes the first port of a
 * pair from whichever of its two ports has a record, and hands the pair to a callback.
 */
#include "sheets/mmc420/port_pairs.h"

#include <QMap>
#include <QSet>

#include "sheet/plan_index.h"
#include "sheets/common/port_sheet_frame.h"

namespace mmc420 {

QList<int> portPairs(const PlanIndex& plan, const PairRule& rule)
{
    auto ofDevice = [&](int port) {
        const std::optional<int> device = plan.device(port);
        return device && rule.devices.contains(*device);
    };
    QList<int> firsts;
    QSet<int> seen;
    for (const PlanIndex::Record& record : plan.records()) {
        const int port = record.port;
        if (port % 2 != 0 || seen.contains(port))
            continue;
        // Marked before the tests, so a port that fails them is not tried again.
        seen.insert(port);
        if (!ofDevice(port))
            continue;
        if (rule.tenant && plan.number(port, *rule.tenant).isEmpty())
            continue;
        if (rule.partnerOfDevice && !ofDevice(port + 1))
            continue;
        firsts.append(port);
    }
    return firsts;
}

void forEachPrintedPair(const QList<QVariantList>& records, const PlanIndex& plan,
                        const std::function<void(const QString& first, const QString& second,
                                                 const QVariantList* firstRecord,
                                                 const QVariantList* secondRecord)>& pair)
{
    // The first record of each port: a pair is its two ports, wherever
    // their records stand in the table, so a port without a record moves
    // no other pair.
    QMap<int, const QVariantList*> byPort;
    // The map holds pointers into `records`, so the list must stay unchanged during the walk.
    for (const QVariantList& record : records) {
        const QVariant port = record.value(0);
        if (!port.isNull() && !byPort.contains(port.toInt()))
            byPort.insert(port.toInt(), &record);
    }
    QList<int> firsts;
    for (auto it = byPort.cbegin(); it != byPort.cend(); ++it) {
        // Rounds down to even, below zero too: 7 gives 6, and -3 gives -4.
        const int first = it.key() - ((it.key() % 2) + 2) % 2;
        // Keys ascend, so 6 and 7 come together and comparing with the last entry is enough.
        if (firsts.isEmpty() || firsts.constLast() != first)
            firsts.append(first);
    }
    for (const int first : firsts) {
        const QString number = portsheet::tenant1Number(plan, first);
        if (number.isEmpty())
            continue;
        pair(number, portsheet::tenant1Number(plan, first + 1), byPort.value(first),
             byPort.value(first + 1));
    }
}

} // namespace mmc420
