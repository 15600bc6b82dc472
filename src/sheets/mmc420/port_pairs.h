#pragma once

// The device ports that come in pairs: an even port p and the port p + 1,
// both given one set of settings.

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QVariantList>

class PlanIndex;

namespace mmc420 {

struct PairRule
{
    QList<int> devices;           // the devices of the sheet's ports
    std::optional<int> tenant;    // p numbered in this tenant index; any when none
    bool partnerOfDevice = false; // p + 1 of one of the devices too
};

/// The first ports of the pairs, in the plan's order: each even port of
/// one of the devices (its first record) that meets the rule. An odd port
/// starts no pair.
QList<int> portPairs(const PlanIndex& plan, const PairRule& rule);

/// Walks the pairs of ports that have a record, in port order: each pair
/// (an even port and the next) whose first port has a tenant-1 number goes
/// to `pair` with both numbers (the second "" when it has none) and the
/// first record of each port (null for a port without one), so that the
/// print takes the record its sheet shows.
void forEachPrintedPair(const QList<QVariantList>& records, const PlanIndex& plan,
                        const std::function<void(const QString& first, const QString& second,
                                                 const QVariantList* firstRecord,
                                                 const QVariantList* secondRecord)>& pair);

} // namespace mmc420
