#include "tools/conversion/cross_kind_engine.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QHash>
#include <QSet>
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/key_label_tables.h"
#include "tools/conversion/port_mask_tables.h"
#include "tools/conversion/table_copy.h"

namespace {

// No device at a port, no card in a slot, no place of a moved card.
constexpr int kNone = 255;
// The special ports (device 104), wanted or not by the item_info rows.
constexpr std::size_t kSpecialGroup = 1;
constexpr int kItemIdsBelow = 200;
// The ports of cabinets 1 and 2.
constexpr int kFirstNewPort = 200;
constexpr int kLastNewPort = 599;
constexpr std::array kNewCabinets{1, 2};
constexpr int kSlotsPerCabinet = 12;
// Card-move row r stands for cabinet 0, slot 8 + r.
constexpr int kFirstMovedSlot = 8;

const QString kPortNo = QStringLiteral("port_no");
const QString kDevice = QStringLiteral("device");
const QString kTenant1 = QStringLiteral("tenant1_no");
const QString kTenant2 = QStringLiteral("tenant2_no");
const QString kDeviceId = QStringLiteral("device_id");
const QString kCabinet = QStringLiteral("cabinet");
const QString kSlot = QStringLiteral("slot");
const QString kPlace = QStringLiteral("port");
const QString kCabinetNo = QStringLiteral("cabinet_no");
const QString kSlotNo = QStringLiteral("slot_no");
const QString kCardId = QStringLiteral("card_id");

// The rows of one table of the new file by a key (a port, a cabinet's
// slot), read once: the steps search this index instead of asking the file
// for every port, and keep it up to date as they move, add and remove rows.
// The first row of a key (in key and table order) is the one a step finds.
// The values of one field, the device, are kept too.
class KeyedRows
{
public:
    static Result<KeyedRows> load(dao::Database& db, int mmc, const QString& keySql,
                                  const QString& keptField)
    {
        KeyedRows rows(db, QString::number(mmc), keptField);
        auto found = db.openQuery(
            QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE %1 IS NOT "
                           "NULL ORDER BY 2, rowid")
                .arg(keySql, dao::quoteIdentifier(keptField), dao::quoteIdentifier(rows.m_table)));
        if (!found)
            return found.error();
        for (found->moveFirst(); !found->isEOF(); found->moveNext()) {
            const qint64 rowid = found->value(0).toLongLong();
            rows.m_rows[found->value(1).toInt()].append(rowid);
            rows.m_kept.insert(rowid, found->value(2));
        }
        return rows;
    }

    bool has(int key) const { return m_rows.contains(key); }

    // The kept field of the row of `key`; Null where there is none.
    QVariant kept(int key) const
    {
        return has(key) ? m_kept.value(m_rows.value(key).constFirst()) : QVariant();
    }

    // The values of `fields` in the row of `key`; Null where there is none.
    Result<QVariantList> read(int key, const QStringList& fields) const
    {
        QVariantList values(fields.size());
        if (!has(key))
            return values;
        QStringList columns;
        for (const QString& field : fields)
            columns << dao::quoteIdentifier(field);
        auto row = m_db->openQuery(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                .arg(columns.join(QStringLiteral(", ")), dao::quoteIdentifier(m_table)),
            {m_rows.value(key).constFirst()});
        if (!row)
            return row.error();
        if (!row->isEOF())
            for (int k = 0; k < fields.size(); ++k)
                values[k] = row->value(k);
        return values;
    }

    Result<void> set(int key, const dao::FieldValues& values)
    {
        return update(m_rows.value(key).constFirst(), values);
    }

    // `values` carry the key's own fields.
    Result<void> add(int key, const dao::FieldValues& values)
    {
        auto rowid = m_db->insertRow(m_table, values);
        if (!rowid)
            return rowid.error();
        m_rows[key].append(rowid.value());
        keep(rowid.value(), values);
        return {};
    }

    // Gives the row of `from` the key `to`; `values` carry the key's fields.
    Result<void> move(int from, int to, const dao::FieldValues& values)
    {
        QList<qint64>& rowids = m_rows[from];
        const qint64 rowid = rowids.takeFirst();
        if (rowids.isEmpty())
            m_rows.remove(from);
        m_rows[to].append(rowid);
        return update(rowid, values);
    }

    Result<void> remove(int key)
    {
        for (const qint64 rowid : m_rows.take(key)) {
            m_kept.remove(rowid);
            auto removed = m_db->execute(
                QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(dao::quoteIdentifier(m_table)),
                {rowid});
            if (!removed)
                return removed.error();
        }
        return {};
    }

private:
    KeyedRows(dao::Database& db, QString table, QString keptField)
        : m_db(&db), m_table(std::move(table)), m_keptField(std::move(keptField))
    {}

    void keep(qint64 rowid, const dao::FieldValues& values)
    {
        for (const auto& [field, value] : values)
            if (field == m_keptField)
                m_kept.insert(rowid, value);
    }

    Result<void> update(qint64 rowid, const dao::FieldValues& values)
    {
        keep(rowid, values);
        QStringList assignments;
        QVariantList bound;
        for (const auto& [field, value] : values) {
            assignments << dao::quoteIdentifier(field) + QStringLiteral(" = ?");
            bound << value;
        }
        bound << rowid;
        auto updated = m_db->execute(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                .arg(dao::quoteIdentifier(m_table), assignments.join(QStringLiteral(", "))),
            bound);
        if (!updated)
            return updated.error();
        return {};
    }

    dao::Database* m_db;
    QString m_table;
    QString m_keptField;
    QHash<int, QList<qint64>> m_rows;
    QHash<qint64, QVariant> m_kept;
};

// One key per cabinet and slot of table 999 (slots stay below 100).
int slotKey(int cabinet, int slot)
{
    return cabinet * 100 + slot;
}
const QString kSlotKeySql = QStringLiteral("cabinet_no * 100 + slot_no");

bool isUnused(const PortRange& group)
{
    return group.source_last == 0 && group.target_last == 0 && group.source_first == 0 &&
           group.target_first == 0 && group.device == 0;
}

// The ports of a group that move: its source ports that the target has.
int movedCount(const PortRange& group)
{
    return std::min(group.source_last, group.target_last) + 1;
}

// The record the card port list holds for `port` in the target kind, from
// the layout's run that has it; none for a port the layout lacks.
std::optional<dao::FieldValues> layoutRecord(const KindCardLayout& layout, int port)
{
    for (const CardPortRun& run : layout.ports)
        if (port >= run.first && port <= run.last) {
            dao::FieldValues record{{kPortNo, port},
                                    {kDeviceId, run.device},
                                    {kCabinet, run.cabinet},
                                    {kSlot, run.slot}};
            if (const auto place = placeOf(run, port))
                record.append({kPlace, *place});
            return record;
        }
    return std::nullopt;
}

dao::FieldValues withoutDevice(dao::FieldValues record)
{
    record.removeIf([](const auto& field) { return field.first == kDeviceId; });
    return record;
}

// An unset hook does nothing and takes nothing over.
Result<void> runHook(const CrossKindStepHook& hook, CrossKindRun& run, const ConvMmcEntry& entry)
{
    return hook ? hook(run, entry) : Result<void>();
}

Result<bool> tookOver(const CrossKindTableHook& hook, CrossKindRun& run, const ConvMmcEntry& entry)
{
    return hook ? hook(run, entry) : Result<bool>(false);
}

Result<bool> sourceHasRows(dao::Database& source, const QString& table)
{
    if (!source.hasTable(table))
        return false;
    auto any = source.scalar(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(dao::quoteIdentifier(table)));
    if (!any)
        return any.error();
    return any->toInt() != 0;
}

// The offsets of the special-port group that the sheet information allows
// for the source's country in the target kind; versions are not looked at.
Result<QSet<int>> wantedSpecialPorts(dao::Database& sheetInfo, int country, int targetKind)
{
    auto items = sheetInfo.keptRows(QStringLiteral("item_info"),
                                    dao::Criteria()
                                        .eq(QStringLiteral("mmc_no"), kNumberingPlan)
                                        .lt(QStringLiteral("id"), kItemIdsBelow));
    if (!items)
        return items.error();
    const int id = items->fieldIndex(QStringLiteral("id"));
    const int countries = items->fieldIndex(QStringLiteral("country"));
    const int systems = items->fieldIndex(QStringLiteral("System"));
    if (id < 0 || countries < 0 || systems < 0)
        return makeError(dao::DaoErrc::FieldNotFound, QStringLiteral("item_info"));
    QSet<int> wanted;
    for (items->moveFirst(); !items->isEOF(); items->moveNext())
        if (maskAdmitsAt(items->value(countries), country + 1) &&
            maskAdmitsAt(items->value(systems), targetKind))
            wanted.insert(items->value(id).toInt());
    return wanted;
}

// --- numbering plan ------------------------------------------------------

// Each group's source ports to their target ports, in table order, so a
// port that an earlier group vacates is free for a later one.
Result<void> movePlanPorts(const CrossKindRun& run, KeyedRows& plan)
{
    const CrossKindMember& member = run.member;
    for (const PortRange& group : run.context.portRanges) {
        if (group.source_last < 1)
            continue;
        for (int j = 0; j < movedCount(group); ++j) {
            const int from = group.source_first + j;
            const int to = group.target_first + j;
            // A row already at `to` lies in no source range (the 500MP's
            // ports 648-671): it stays unless a moved row takes its port.
            if (!plan.has(from)) {
                if (plan.has(to))
                    continue;
                const int device =
                    member.addedPortDevice ? member.addedPortDevice(group, to) : group.device;
                if (auto added = plan.add(to, {{kPortNo, to}, {kDevice, device}}); !added)
                    return added;
                continue;
            }
            dao::FieldValues changes{{kPortNo, to}};
            if (const QVariant device = plan.kept(from); member.movedPortDevice && !device.isNull())
                changes.append({kDevice, member.movedPortDevice(group, device.toInt())});
            if (from != to && plan.has(to))
                if (auto replaced = plan.remove(to); !replaced)
                    return replaced;
            if (auto moved = plan.move(from, to, changes); !moved)
                return moved;
        }
    }
    return {};
}

// Every port of the target ranges gets a row; the special ports only where
// the sheet information wants them, and they lose it where it does not.
Result<void> completePlanGroups(CrossKindRun& run, KeyedRows& plan)
{
    ConversionContext& context = run.context;
    auto wanted = wantedSpecialPorts(context.state.gSheetInfoDb, context.request.SourceCountry,
                                     context.request.TargetKind);
    if (!wanted)
        return wanted.error();
    for (std::size_t index = 0; index < context.portRanges.size(); ++index) {
        const PortRange& group = context.portRanges[index];
        if (isUnused(group) && !run.member.completesUnusedGroups)
            continue;
        for (int j = 0; j <= group.target_last; ++j) {
            const int port = group.target_first + j;
            const bool present = plan.has(port);
            if (index == kSpecialGroup && present && !wanted->contains(j)) {
                if (auto removed = plan.remove(port); !removed)
                    return removed;
            } else if (!present && (index != kSpecialGroup || wanted->contains(j))) {
                if (auto added = plan.add(port, {{kPortNo, port}, {kDevice, group.device}}); !added)
                    return added;
            }
        }
    }
    return {};
}

// Sets `values` on the row of `port`, adding the row first when it is
// missing (the table's defaults for everything else).
Result<void> setPortRow(KeyedRows& rows, int port, const dao::FieldValues& values,
                        const dao::FieldValues& newRow)
{
    if (!rows.has(port))
        if (auto added = rows.add(port, newRow); !added)
            return added;
    return rows.set(port, values);
}

// The ports of the card of slot 8 go with it, or lose device and numbers.
Result<void> placeCardPlanPorts(const CrossKindRun& run, KeyedRows& plan)
{
    const dao::FieldValues cleared{
        {kDevice, kNone}, {kTenant1, QVariant()}, {kTenant2, QVariant()}};
    // A card that stays in its slot keeps its ports as they are.
    if (run.newFirstPort == kMovedCardFirstPort)
        return {};
    for (int j = 0; j < kMovedCardPortCount; ++j) {
        const int from = kMovedCardFirstPort + j;
        if (run.newFirstPort != kCardNotCarried) {
            auto carried = plan.read(from, {kDevice, kTenant1, kTenant2});
            if (!carried)
                return carried.error();
            const int to = run.newFirstPort + j;
            const QVariant device = plan.has(from) ? carried->at(0) : QVariant(kNone);
            if (auto placed = setPortRow(
                    plan, to,
                    {{kDevice, device}, {kTenant1, carried->at(1)}, {kTenant2, carried->at(2)}},
                    {{kPortNo, to}});
                !placed)
                return placed;
        }
        if (auto emptied = setPortRow(plan, from, cleared, {{kPortNo, from}}); !emptied)
            return emptied;
    }
    return {};
}

Result<void> convertNumberingPlan(CrossKindRun& run, const ConvMmcEntry& entry)
{
    const CrossKindMember& member = run.member;
    dao::Database& target = run.context.ConvTargetDb;
    if (auto done = runHook(member.beforePortMoves, run, entry); !done)
        return done;
    auto plan = KeyedRows::load(target, kNumberingPlan, kPortNo, kDevice);
    if (!plan)
        return plan.error();
    if (auto moved = movePlanPorts(run, *plan); !moved)
        return moved;
    if (auto completed = completePlanGroups(run, *plan); !completed)
        return completed;
    if (member.addsCabinets) {
        // Only where no row is, so that no port has two.
        for (int port = kFirstNewPort; port <= kLastNewPort; ++port)
            if (!plan->has(port))
                if (auto added = plan->add(port, {{kPortNo, port}, {kDevice, kNone}}); !added)
                    return added;
        if (auto placed = placeCardPlanPorts(run, *plan); !placed)
            return placed;
    }
    if (auto done = runHook(member.afterPortMoves, run, entry); !done)
        return done;
    // The clean-up and the rows of the ports cards give wait for the card
    // tables, which tell those ports.
    run.convertedPlan = entry;
    return {};
}

// --- card layout -----------------------------------------------------------

// Every source card of slots 8-11 leaves its slot before any is placed, so
// that a card placed into one of those slots is not emptied by a later row.
// A card given no place is named in the check list.
Result<void> moveCards(const CrossKindRun& run, KeyedRows& cardSlots, const ConvMmcEntry& entry)
{
    const auto& moves = run.context.request.CardMoves;
    std::array<bool, 4> leaving{};
    CheckListEntry leftBehind = CheckListEntry::of(run.context.state, entry);
    for (std::size_t r = 0; r < moves.size(); ++r) {
        const int key = slotKey(0, kFirstMovedSlot + int(r));
        const QVariant id = cardSlots.kept(key);
        if (id.isNull() || id.toInt() == kNone)
            continue;
        leaving[r] = true;
        if (auto emptied = cardSlots.set(key, {{kCardId, kNone}}); !emptied)
            return emptied;
        if (moves[r].target_cabinet == kNone || moves[r].target_slot == kNone) {
            auto name = movedCardName(run.context.state.gSheetInfoDb, id.toInt());
            if (!name)
                return name.error();
            // A card the list does not name goes by its number.
            leftBehind.addRemark(QStringLiteral("- The card [%1] of cabinet 1, slot %2 does not "
                                                "come over: no place was chosen for it.")
                                     .arg(name->isEmpty() ? QStringLiteral("card %1").arg(id.toInt())
                                                          : *name)
                                     .arg(kFirstMovedSlot + int(r) + 1));
        }
    }
    for (std::size_t r = 0; r < moves.size(); ++r) {
        const CardMove& move = moves[r];
        if (!leaving[r] || move.target_cabinet == kNone || move.target_slot == kNone)
            continue;
        const int key = slotKey(move.target_cabinet, move.target_slot);
        if (auto placed =
                setPortRow(cardSlots, key, {{kCardId, move.card_id}},
                           {{kCabinetNo, move.target_cabinet}, {kSlotNo, move.target_slot}});
            !placed)
            return placed;
    }
    return run.context.ResultLogFile.append(leftBehind);
}

Result<void> convertCardLayout(CrossKindRun& run, const ConvMmcEntry& entry)
{
    if (run.member.addsCabinets) {
        auto cardSlots =
            KeyedRows::load(run.context.ConvTargetDb, kCardLayout, kSlotKeySql, kCardId);
        if (!cardSlots)
            return cardSlots.error();
        for (const int cabinet : kNewCabinets)
            for (int slot = 0; slot < kSlotsPerCabinet; ++slot)
                if (!cardSlots->has(slotKey(cabinet, slot)))
                    if (auto added = cardSlots->add(
                            slotKey(cabinet, slot),
                            {{kCabinetNo, cabinet}, {kSlotNo, slot}, {kCardId, kNone}});
                        !added)
                        return added;
        if (auto moved = moveCards(run, *cardSlots, entry); !moved)
            return moved;
    }
    return runHook(run.member.afterCardMoves, run, entry);
}

// --- card port list ----------------------------------------------------------

// The source's rows of the moved groups go to their target ports and take
// the place the target layout gives those; each keeps its device.
Result<void> moveCardPorts(const CrossKindRun& run, KeyedRows& ports)
{
    for (const PortRange& group : run.context.portRanges) {
        if (group.source_last < 1)
            continue;
        for (int j = 0; j < movedCount(group); ++j) {
            const int from = group.source_first + j;
            const int to = group.target_first + j;
            if (from < kFirstNewPort)
                continue;
            const auto record = layoutRecord(run.targetLayout, to);
            if (!ports.has(from)) {
                // The row the layout has for the port stands in for a missing one.
                if (record && !ports.has(to))
                    if (auto added = ports.add(to, *record); !added)
                        return added;
                continue;
            }
            if (from != to && ports.has(to))
                if (auto replaced = ports.remove(to); !replaced)
                    return replaced;
            const dao::FieldValues changes =
                record ? withoutDevice(*record) : dao::FieldValues{{kPortNo, to}};
            if (auto moved = ports.move(from, to, changes); !moved)
                return moved;
        }
    }
    return {};
}

// The target kind's ports above its cabinets: a row for each that has none,
// and the layout's device on those up to slotPortsResetThrough.
Result<void> completeSlotPorts(const CrossKindRun& run, KeyedRows& ports)
{
    const CrossKindMember& member = run.member;
    for (const CardPortRun& layoutRun : run.targetLayout.ports)
        for (int port = std::max(layoutRun.first, member.slotPortsFrom); port <= layoutRun.last;
             ++port) {
            if (!ports.has(port)) {
                if (auto added = ports.add(port, *layoutRecord(run.targetLayout, port)); !added)
                    return added;
            } else if (port <= member.slotPortsResetThrough) {
                if (auto set = ports.set(port, {{kDeviceId, layoutRun.device}}); !set)
                    return set;
            }
        }
    return {};
}

Result<void> placeCardPorts(const CrossKindRun& run, KeyedRows& ports)
{
    if (run.newFirstPort == kMovedCardFirstPort)
        return {};
    const CardMove& move = run.context.request.CardMoves[0];
    for (int j = 0; j < kMovedCardPortCount; ++j) {
        const int from = kMovedCardFirstPort + j;
        const dao::FieldValues fromRecord =
            layoutRecord(run.targetLayout, from).value_or(dao::FieldValues{{kPortNo, from}});
        if (run.newFirstPort != kCardNotCarried) {
            const int to = run.newFirstPort + j;
            const QVariant carried = ports.has(from) ? ports.kept(from) : QVariant(kNone);
            if (auto placed = setPortRow(ports, to,
                                         {{kDeviceId, carried},
                                          {kCabinet, move.target_cabinet},
                                          {kSlot, move.target_slot},
                                          {kPlace, j}},
                                         {{kPortNo, to}});
                !placed)
                return placed;
        }
        if (auto emptied = setPortRow(ports, from, {{kDeviceId, kNone}}, fromRecord); !emptied)
            return emptied;
    }
    return {};
}

Result<void> convertCardPorts(CrossKindRun& run, const ConvMmcEntry& entry)
{
    const CrossKindMember& member = run.member;
    auto ports = KeyedRows::load(run.context.ConvTargetDb, kCardPorts, kPortNo, kDeviceId);
    if (!ports)
        return ports.error();
    if (member.addsCabinets) {
        if (auto moved = moveCardPorts(run, *ports); !moved)
            return moved;
        for (int port = kFirstNewPort; port <= kLastNewPort; ++port)
            if (!ports->has(port)) {
                dao::FieldValues record = withoutDevice(*layoutRecord(run.targetLayout, port));
                record.append({kDeviceId, kNone});
                if (auto added = ports->add(port, record); !added)
                    return added;
            }
    }
    if (auto completed = completeSlotPorts(run, *ports); !completed)
        return completed;
    if (member.addsCabinets)
        if (auto placed = placeCardPorts(run, *ports); !placed)
            return placed;
    return runHook(member.afterCardPorts, run, entry);
}

// --- every other table -------------------------------------------------------

Result<void> renumberTable(CrossKindRun& run, const ConvMmcEntry& entry)
{
    const CrossKindMember& member = run.member;
    auto handled = tookOver(member.beforeRenumbering, run, entry);
    if (!handled)
        return handled.error();
    if (*handled)
        return {};
    const bool movedCard = member.renumbersMovedCard;
    const int newFirstPort = movedCard ? run.newFirstPort : 0;
    if (auto renumbered = RenumberPortFields(run.context, entry.mmc_no, newFirstPort, movedCard);
        !renumbered)
        return renumbered;
    return RemapPortMasks(run.context, entry.mmc_no, newFirstPort, movedCard);
}

// The steps that fix what depends on port numbers, by the MMC.
Result<void> rebuildTable(CrossKindRun& run, const ConvMmcEntry& entry)
{
    switch (entry.mmc_no) {
    case kNumberingPlan:
        return convertNumberingPlan(run, entry);
    case kCardLayout:
        return convertCardLayout(run, entry);
    case kCardPorts:
        return convertCardPorts(run, entry);
    default:
        return renumberTable(run, entry);
    }
}

Result<void> convertTable(CrossKindRun& run, const ConvMmcEntry& entry)
{
    const CrossKindMember& member = run.member;
    auto replaced = tookOver(member.replacesTable, run, entry);
    if (!replaced)
        return replaced.error();
    if (*replaced)
        return {};
    ConversionContext& context = run.context;
    auto hasRows = sourceHasRows(context.ConvSourceDb, QString::number(entry.mmc_no));
    if (!hasRows)
        return hasRows.error();
    if (*hasRows) {
        if (auto copied = copyTableRows(context, entry.mmc_no); !copied)
            return copied;
        // A table the target lacks went into the outcome with the copy.
        if (context.ConvTargetDb.hasTable(QString::number(entry.mmc_no)))
            if (auto rebuilt = rebuildTable(run, entry); !rebuilt)
                return rebuilt;
    }
    return runHook(member.afterTable, run, entry);
}

} // namespace

namespace {

const CardPortRun* crossKindFirstRunAt(const KindCardLayout& targetLayout, int cabinet, int slot)
{
    for (const CardPortRun& run : targetLayout.ports)
        if (run.first < targetLayout.basePorts && run.cabinet == cabinet && run.slot == slot &&
            run.place == 0)
            return &run;
    return nullptr;
}

bool crossKindCarriesCard(const CardMove& move)
{
    return move.card_id != kNone && move.target_cabinet != kNone && move.target_slot != kNone;
}

} // namespace

int portsAtPlace(const KindCardLayout& targetLayout, int cabinet, int slot)
{
    const CardPortRun* run = crossKindFirstRunAt(targetLayout, cabinet, slot);
    return run ? std::min(run->last, targetLayout.basePorts - 1) - run->first + 1 : 0;
}

int newFirstPortOf(const CardMove& move, const KindCardLayout& targetLayout)
{
    if (!crossKindCarriesCard(move))
        return kCardNotCarried;
    const CardPortRun* run =
        crossKindFirstRunAt(targetLayout, move.target_cabinet, move.target_slot);
    return run ? run->first : kCardNotCarried;
}

Result<void> runCrossKindEngine(ConversionContext& context, const CrossKindMember& member)
{
    context.portRanges = member.portRanges;
    const auto layout = kindCardLayout(context.request.TargetKind);
    if (!layout)
        return makeError(ConversionErrc::NoConversion,
                         QStringLiteral("system kind %1").arg(context.request.TargetKind));
    // The ports of the card of slot 8 go with it: a place with fewer would
    // write them over the next card's ports. The card-move grid refuses
    // such a place; a request made otherwise is refused here.
    const CardMove& slot8 = context.request.CardMoves[0];
    if (member.addsCabinets && crossKindCarriesCard(slot8) &&
        portsAtPlace(*layout, slot8.target_cabinet, slot8.target_slot) < kMovedCardPortCount)
        return makeError(ConversionErrc::CardDoesNotFit, QStringLiteral("cabinet %1, slot %2")
                                                             .arg(slot8.target_cabinet + 1)
                                                             .arg(slot8.target_slot + 1));
    CrossKindRun run{context, member, *layout,
                     member.addsCabinets ? newFirstPortOf(context.request.CardMoves[0], *layout)
                                         : kCardNotCarried,
                     std::nullopt};
    context.advance(0);
    int done = 0;
    for (const ConvMmcEntry& entry : context.ConvMmcList) {
        // A failed run drops the whole file: the transaction is for speed
        // (a savepoint inside the run's own, when the dialog runs it).
        auto transaction = context.ConvTargetDb.transaction();
        if (!transaction)
            return transaction.error();
        if (auto converted = convertTable(run, entry); !converted)
            return converted;
        if (auto committed = transaction->commit(); !committed)
            return committed;
        context.advance(++done);
    }
    if (run.convertedPlan)
        if (auto settled = settlePlanPorts(context, *run.convertedPlan, member.cleanUpFrom);
            !settled)
            return settled;
    // The key labels follow their stations as every port field does.
    const bool movedCard = member.renumbersMovedCard;
    const int newFirstPort = movedCard ? run.newFirstPort : 0;
    return carryKeyLabels(context, [&context, newFirstPort, movedCard](int port) {
        return renumberedPort(context.portRanges, port, newFirstPort, movedCard);
    });
}

Result<void> Convert500MTo500L(ConversionContext& context)
{
    CrossKindMember member;
    member.portRanges = kPortRanges500MTo500L;
    return runCrossKindEngine(context, member);
}

Result<void> Convert500MPTo500LP(ConversionContext& context)
{
    CrossKindMember member;
    member.portRanges = kPortRanges500MPTo500LP;
    // Rows of ports 602-639 take device 5 whatever the source held there.
    member.slotPortsResetThrough = 639;
    return runCrossKindEngine(context, member);
}

Result<QString> movedCardName(dao::Database& sheetInfo, int card)
{
    auto named = sheetInfo.openQuery(
        QStringLiteral("SELECT name FROM card_define WHERE syskind = 1 AND card_id = ?"), {card});
    if (!named)
        return named.error();
    return named->isEOF() ? QString() : named->value(0).toString().trimmed();
}
