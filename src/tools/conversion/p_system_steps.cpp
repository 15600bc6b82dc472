/*
 * Adjusts a converted file where copying rows and moving ports is not enough: it swaps device and
 * card codes, rewrites mask tables, fills in station types and writes check-list entries. The code
 * swaps share changeCodes, which finds its column through fieldAt and counts the rows it changed;
 * noteChange turns that count into an entry or stays silent. The swaps and the steps for the
 * speed-dial and station-type tables work on rows already in the target database, so those rows
 * have to be there first. Errors go back to the caller as a Result.
 */
#include "tools/conversion/p_system_steps.h"

#include <initializer_list>

#include <QSet>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/port_mask_tables.h"
#include "tools/conversion/port_renumbering.h"
#include "tools/conversion/sub_sheet_tables.h"

namespace {

constexpr int kVoipTrunkDevice = 43;
constexpr int kTvxDevice = 72;
constexpr int kRetiredCard = 41;
constexpr int kPSystemStepsNoCard = 255;
constexpr int kCommonPort = 999;
constexpr int kPSystemCommonPort = 9999;
constexpr int kDefaultStationType = 0;

// Fields by position: the tables' names differ between the templates of the
// kinds, their order does not.
constexpr int kPortField = 0;
constexpr int kDeviceField = 1;
constexpr int kCardField = 2;
constexpr int kStationTypeField = 1;

struct CodeChange
{
    int from = 0;
    int to = 0;
};

// The name of field `position` of `table`, or none when the file lacks the
// table or the field: a step has nothing to do then.
Result<std::optional<QString>> fieldAt(dao::Database& db, int table, int position)
{
    const QString name = QString::number(table);
    if (!db.hasTable(name))
        return std::optional<QString>();
    auto fields = db.fields(name);
    if (!fields)
        return fields.error();
    if (position >= fields->size())
        return std::optional<QString>();
    return std::optional<QString>(fields->at(position).name);
}

// Every row of `table` whose field `position` holds a `from` takes its `to`;
// gives the number of rows changed.
Result<int> changeCodes(dao::Database& target, int table, int position,
                        std::initializer_list<CodeChange> changes)
{
    auto field = fieldAt(target, table, position);
    if (!field)
        return field.error();
    // A missing table or field counts as 0 changed rows, not as an error, which also keeps
    // noteChange from writing an entry.
    if (!field->has_value())
        return 0;
    const QString& name = **field;
    int changed = 0;
    // The changes run one after another, each over the whole table, so a `to` that equals a later
    // `from` would be changed a second time and counted twice. With {31, 56} and {46, 57} no new
    // code is a later old code, so their order is free.
    for (const CodeChange& change : changes) {
        auto updated = target.updateRows(QString::number(table), {{name, change.to}},
                                         dao::Criteria().eq(name, change.from));
        if (!updated)
            return updated.error();
        changed += updated.value();
    }
    return changed;
}

// A one-remark entry of `mmc` when `changed` rows say there is something to
// look at.
Result<void> noteChange(ConversionContext& context, const ConvMmcEntry& mmc,
                        const Result<int>& changed, const QString& remark)
{
    // The count arrives as a Result so that the outcome of changeCodes can be passed straight in;
    // a failed update is handed on here, before anything goes to the list.
    if (!changed)
        return changed.error();
    if (changed.value() == 0)
        return {};
    CheckListEntry entry = CheckListEntry::of(context.state, mmc);
    entry.addRemark(remark);
    return context.ResultLogFile.append(entry);
}

} // namespace

int portMoveDevice(const PortRange& range, int targetPort, std::optional<int> movedDevice,
                   const Device106Ports& ports)
{
    // A row from the source is decided before the two special ports are looked at: a source row of
    // device 106 that lands on device107Port becomes 5, not 107.
    if (movedDevice)
        return *movedDevice == kDevice106 ? kStationDevice : *movedDevice;
    if (range.device != kDevice106)
        return range.device;
    // Reached for ports the source had no row for. From a 500M to a 500LP the device-106 group
    // grows from 16 to 40 ports, so 616 to 639 have no source port; if the given ports were 638
    // and 639, those two would get 107 and 108, and 616 to 637 would get 5.
    if (targetPort == ports.device107Port)
        return kDevice107;
    if (targetPort == ports.device108Port)
        return kDevice108;
    return kStationDevice;
}

bool isRestructuredTable(int mmc)
{
    // The restructured tables are exactly those RemapPortMasks rewrites, so a table added to that
    // set counts as restructured here too.
    return isPortMaskTable(mmc);
}

bool isNewTable(int mmc)
{
    return mmc == 615 || mmc == 838;
}

Result<void> convertSubSheet(ConversionContext& context, const ConvMmcEntry& mmc, int newFirstPort,
                             bool movedCard)
{
    return ConvertSubSheetTable(context, mmc, newFirstPort, movedCard,
                                CheckListEntry::of(context.state, mmc));
}

Result<void> changeVoipTrunkDevices(dao::Database& target)
{
    // The count is dropped, so this change leaves no check-list entry, unlike the same code change
    // on the card ports in changeVoipTrunkPorts.
    auto changed =
        changeCodes(target, kNumberingPlan, kDeviceField, {{kVoipTrunkDevice, kTvxDevice}});
    if (!changed)
        return changed.error();
    return {};
}

Result<void> removeRetiredCards(dao::Database& target)
{
    // The layout row stays and its card field takes 255; no row is deleted, so its other fields
    // are kept.
    auto changed =
        changeCodes(target, kCardLayout, kCardField, {{kRetiredCard, kPSystemStepsNoCard}});
    if (!changed)
        return changed.error();
    return {};
}

Result<void> changeUvk3Cards(ConversionContext& context, const ConvMmcEntry& mmc)
{
    // Both codes go through one changeCodes call, so their counts add up to a single entry: two
    // cards 31 and one card 46 give 3 changed rows and one remark.
    return noteChange(
        context, mmc,
        changeCodes(context.ConvTargetDb, kCardLayout, kCardField, {{31, 56}, {46, 57}}),
        QStringLiteral("- Changed card type from [UVK3] to [TVX3]."));
}

Result<void> changeVoipTrunkPorts(ConversionContext& context, const ConvMmcEntry& mmc)
{
    return noteChange(context, mmc,
                      changeCodes(context.ConvTargetDb, kCardPorts, kDeviceField,
                                  {{kVoipTrunkDevice, kTvxDevice}}),
                      QStringLiteral("- Changed device type from [VOIP Trunk] to [TVX]."));
}

Result<void> convertRestructuredTable(ConversionContext& context, const ConvMmcEntry& mmc,
                                      int newFirstPort, bool movedCard)
{
    // A table the new file lacks is not carried: nothing to list either.
    if (!context.ConvTargetDb.hasTable(QString::number(mmc.mmc_no)))
        return {};
    // The port fields come first: that step deletes a row whose own port has no place in the
    // target, and the masks of such a row then need no remapping.
    if (auto renumbered = RenumberPortFields(context, mmc.mmc_no, newFirstPort, movedCard);
        !renumbered)
        return renumbered;
    if (auto remapped = RemapPortMasks(context, mmc.mmc_no, newFirstPort, movedCard); !remapped)
        return remapped;
    // Built after both steps have succeeded, so a table that failed gets no entry.
    CheckListEntry entry = CheckListEntry::of(context.state, mmc);
    entry.addRemark(QStringLiteral("- Changed the database structure."));
    entry.addRemark(QStringLiteral(" So this MMC doesn't conversion.."));
    return context.ResultLogFile.append(entry);
}

Result<void> setCommonRecordPort(dao::Database& target)
{
    auto field = fieldAt(target, kSpeedDialAreas, kPortField);
    if (!field)
        return field.error();
    if (!field->has_value())
        return {};
    // 999 can also be an ordinary port number. With the 500L to 500LP groups, renumberedPort reads
    // it as 978 + 21 and gives 1613, while no group holds 9999, which passes through unchanged.
    // Port fields of this table renumbered before this step could therefore hide the common record
    // from the search.
    auto common = target.openTable(QString::number(kSpeedDialAreas),
                                   dao::Criteria().eq(**field, kCommonPort));
    if (!common)
        return common.error();
    if (common->isEOF())
        return {};
    common->moveFirst();
    if (auto edited = common->edit(); !edited)
        return edited;
    if (auto set = common->setValue(kPortField, kPSystemCommonPort); !set)
        return set;
    return common->update();
}

Result<void> addStationTypes(dao::Database& target, int firstPort)
{
    auto planPort = fieldAt(target, kNumberingPlan, kPortField);
    if (!planPort)
        return planPort.error();
    auto planDevice = fieldAt(target, kNumberingPlan, kDeviceField);
    if (!planDevice)
        return planDevice.error();
    auto typePort = fieldAt(target, kStationTypes, kPortField);
    if (!typePort)
        return typePort.error();
    auto type = fieldAt(target, kStationTypes, kStationTypeField);
    if (!type)
        return type.error();
    // Testing the second field covers the first as well: a table that has field 1 has field 0, so
    // the port names dereferenced below are set.
    if (!planDevice->has_value() || !type->has_value())
        return {};

    // The plan needs its final ports and device codes by now, since a port that becomes device 5
    // later gets no type row.
    auto ports =
        target.openTable(QString::number(kNumberingPlan),
                         dao::Criteria().ge(**planPort, firstPort).eq(**planDevice, kStationDevice),
                         {dao::OrderBy{**planPort}});
    if (!ports)
        return ports.error();
    auto typed = target.openTable(QString::number(kStationTypes));
    if (!typed)
        return typed.error();
    // A port whose row came with the source keeps that row alone: a second
    // row of one port would leave the system two types for it.
    QSet<int> hasType;
    // Null ports are skipped because toInt would turn them into port 0.
    for (typed->moveFirst(); !typed->isEOF(); typed->moveNext())
        if (!typed->value(kPortField).isNull())
            hasType.insert(typed->value(kPortField).toInt());
    QList<dao::FieldValues> added;
    for (ports->moveFirst(); !ports->isEOF(); ports->moveNext()) {
        const int port = ports->value(kPortField).toInt();
        if (hasType.contains(port))
            continue;
        // Noting the port here gives one that stands twice in the plan a single type row: with
        // 600, 601 and 601 in the plan and 600 already typed, one row for 601 is added.
        hasType.insert(port);
        added.append({{**typePort, port}, {**type, kDefaultStationType}});
    }
    return target.insertRows(QString::number(kStationTypes), added);
}

Result<void> noteNewTable(ConversionContext& context, const ConvMmcEntry& mmc)
{
    // No table is looked up or changed here, so the entry is written even when the target file has
    // no such table.
    CheckListEntry entry = CheckListEntry::of(context.state, mmc);
    entry.addRemark(QStringLiteral("- Added a new table on Quillon 500 system."));
    entry.addContinuation(QStringLiteral("So you must check about the value of each field"));
    entry.addContinuation(QStringLiteral("before upload to system."));
    return context.ResultLogFile.append(entry);
}
