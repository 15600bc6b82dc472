#include "sheets/mmc420/port_pairs.h"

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
                                                 const QVariantList& shown)>& pair)
{
    for (qsizetype i = 0; i < records.size(); i += 2) {
        const QVariantList& first = records.at(i);
        const QString number = portsheet::tenant1Number(plan, first.value(0));
        if (number.isEmpty())
            continue;
        const bool paired = i + 1 < records.size();
        const QVariantList& shown = paired ? records.at(i + 1) : first;
        pair(number, paired ? portsheet::tenant1Number(plan, shown.value(0)) : QString(), shown);
    }
}

} // namespace mmc420
