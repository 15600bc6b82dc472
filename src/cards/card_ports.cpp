/*
 * Works out which ports the cards of a file bring to a sheet and appends them to its grid. The
 * system kind gives a port family, the family with a cabinet and slot gives a port range from the
 * port_info rows, and the slots of table 999 chosen for the kind give a list of ports, which table
 * 411 extends. The line-type rows have to be laid out before that list is appended, because the
 * rows already in the grid decide which ports are left out.
 */
#include "cards/card_ports.h"

#include <QSet>

#include "cards/card_layouts.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"

namespace cardports {

namespace {

constexpr int kLineField = 1; // table 411: the port's line
constexpr int kFirstAddedLine = 2;
constexpr int kLastAddedLine = 3;
constexpr int kSmallKindCabinet = 20;

// Which slots of table 999 carry the kind's card source.
std::optional<dao::Criteria> sourceSlots(int kind)
{
    // These kinds are chosen by cabinet alone, so a slot stored under cabinet 20 counts whatever
    // card it holds, even a Null one.
    if (inKinds(kind, 17, 21))
        return dao::Criteria().eq(QStringLiteral("cabinet_no"), kSmallKindCabinet);
    if (inKinds(kind, 9, 16))
        return dao::Criteria().eq(QStringLiteral("card_id"), 26);
    if (inKinds(kind, 1, 8) || inKinds(kind, 30, 37))
        return dao::Criteria().eq(QStringLiteral("card_id"), 22);
    // With no criteria the caller skips table 999 and goes straight on to table 411.
    return std::nullopt;
}

} // namespace

std::optional<int> portFamily(int kind)
{
    if (inKinds(kind, 1, 4))
        return 1;
    if (inKinds(kind, 5, 8))
        return 2;
    if (inKinds(kind, 9, 16))
        return 3;
    if (inKinds(kind, 17, 18))
        return 4;
    if (inKinds(kind, 19, 20))
        return 5;
    if (kind == 21)
        return 6;
    if (inKinds(kind, 30, 33))
        return 7;
    if (inKinds(kind, 34, 37))
        return 8;
    return std::nullopt;
}

std::optional<SlotPorts> slotPorts(SheetInfoCache& info, int kind, int cabinet, int slot)
{
    const std::optional<int> family = portFamily(kind);
    if (!family)
        return std::nullopt;
    const std::optional<KindCardLayout> layout = kindCardLayout(kind);
    // On kind 5, stored slot 8 of cabinet 0 is looked up as slot 11 and stored slot 9 as slot 8,
    // while slot 8 of cabinet 1 stays 8. Kinds 19 and 20 have no layout and use the stored slot as
    // it is.
    const int heldSlot = layout ? arraySlotOfStored(*layout, cabinet, slot) : slot;
    const dao::Recordset row =
        info.rows(QStringLiteral("port_info"), dao::Criteria()
                                                   .eq(QStringLiteral("syskind"), *family)
                                                   .eq(QStringLiteral("cabinet"), cabinet)
                                                   .eq(QStringLiteral("slot"), heldSlot));
    if (row.isEOF())
        return std::nullopt;
    const QVariant first = row.value(QStringLiteral("start"));
    const QVariant last = row.value(QStringLiteral("end"));
    if (first.isNull())
        return std::nullopt;
    // A row with a start but no end stands for a single port: a start of 40 alone gives 40 to 40.
    return SlotPorts{first.toInt(), last.isNull() ? first.toInt() : last.toInt()};
}

std::optional<int> firstPortOfSlot(SheetInfoCache& info, int kind, int cabinet, int slot)
{
    if (const std::optional<SlotPorts> ports = slotPorts(info, kind, cabinet, slot))
        return ports->first;
    return std::nullopt;
}

// The list may name a port twice, once through its slot and once through table 411;
// SetCardPortRows drops the repeat.
QList<int> cardSourcePorts(dao::Database& work, SheetInfoCache& info, int kind)
{
    QList<int> ports;
    if (const std::optional<dao::Criteria> sourceRows = sourceSlots(kind)) {
        if (auto cards = work.openTable(QStringLiteral("999"), *sourceRows)) {
            for (; !cards->isEOF(); cards->moveNext()) {
                const QVariant cabinet = cards->value(QStringLiteral("cabinet_no"));
                const QVariant slot = cards->value(QStringLiteral("slot_no"));
                // A Null would turn into 0 below and wrongly bring in the ports of cabinet 0 or
                // slot 0.
                if (cabinet.isNull() || slot.isNull())
                    continue;
                if (const auto range = slotPorts(info, kind, cabinet.toInt(), slot.toInt()))
                    for (int port = range->first; port <= range->last; ++port)
                        ports.append(port);
            }
        }
    }
    // Table 411 is read by position: an older file names its fields field_NN.
    const QString lineField = columnAt(work, QStringLiteral("411"), kLineField);
    // Ports already gathered from the slots are still returned when the line field is not found.
    if (lineField.isEmpty())
        return ports;
    if (auto lines = work.openTable(QStringLiteral("411"))) {
        for (; !lines->isEOF(); lines->moveNext()) {
            const QVariant line = lines->value(kLineField);
            const QVariant port = lines->value(0);
            if (line.isNull() || port.isNull())
                continue;
            if (line.toInt() == kFirstAddedLine || line.toInt() == kLastAddedLine)
                ports.append(port.toInt());
        }
    }
    return ports;
}

void SetCardPortRows(SheetContext& context, int mmc, int tenant)
{
    SetPortRowsOfLineType(context, mmc, tenant);
    AppState& state = context.state;
    // Without a numbering plan no port can be given a number, so the sheet keeps just its
    // line-type rows.
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return;
    Grid& grid = context.form.grdForm;
    QSet<int> listed;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        listed.insert(grid.TextMatrix(row, 0).toInt());
    for (const int port : cardSourcePorts(state.gWorkDb, context.info, state.gSystemKind)) {
        const QString number = plan->number(port, tenant);
        if (number.isEmpty() || listed.contains(port))
            continue;
        listed.insert(port);
        // The count before growing is the index of the new row: with 5 rows, the port goes into
        // row 5 and the count becomes 6.
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, number);
    }
}

} // namespace cardports
