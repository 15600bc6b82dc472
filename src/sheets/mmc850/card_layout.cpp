// The card layout 999: the card in each slot of a cabinet, and the devices
// of the ports of the card in slot 0. The display and the save work on the
// card layout held in memory (gCardOfSlot, gCardPortType), which the
// selector step reads from tables 999 and 9991 and the sheet's edit rules
// change; the print to file and the preview read what was last saved.

#include <algorithm>
#include <optional>

#include <QHash>
#include <QSet>

#include "cards/card_layouts.h"
#include "cards/card_table_names.h"
#include "cards/card_tables.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_catalogue.h"
#include "sheet/card_slot_cells.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace mmc850 {

namespace {

using namespace cardtables;
using printlines::fillLeft;

constexpr int kCardLayoutSheet = 999;
constexpr int kCardLayoutCardCol = 1;
constexpr int kFlagCol = 2;
constexpr int kSlots = 12;
constexpr int kCabinets = 3;
constexpr int kCabinetPorts = 200;
constexpr int kListedPorts = 32;
constexpr int kNoCard = 255;
constexpr int kNoDevice = 255;
// The slot flag is field 3 of table 999 from database 2.09 on; item word 1
// of the sheet sets it.
constexpr int kFlagField = 3;
constexpr int kFlagsFrom = 209;
constexpr int kFlagSetWord = 1;
// Kinds 17 and 18 keep four ports per slot, found by their numbers.
constexpr int kSmallSlots = 4;
constexpr int kSmallSlotPorts = 4;

constexpr int kCabinetText = 227;
constexpr int kSlotText = 228;
constexpr int kPortsText = 9012;
constexpr int kNumbersOnNoCardText = 9013;
constexpr int kNumbersTakenText = 9015;
constexpr int kHeldByText = 9016;
constexpr int kPortWordText = 8382;
constexpr int kNoneText = 10000;

const QString kPlanTable = QStringLiteral("724");
const QString kPlanDevice = QStringLiteral("device");
const QString kMiscCard = QStringLiteral("MISC");
const QString kCrLf = QStringLiteral("\r\n");

bool inKinds(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

bool hasThreeCabinets(int kind)
{
    return inKinds(kind, 5, 8) || inKinds(kind, 34, 37);
}

bool isSmallKind(int kind)
{
    return kind == 17 || kind == 18;
}

// The cabinet the sheet shows: the group selector's on the three-cabinet
// kinds, else the only one.
int shownCabinet(int kind, int group)
{
    return hasThreeCabinets(kind) && group > 0 && group < kCabinets ? group : 0;
}

// The flag column shows on kinds 1-16 and 30-37 from database 2.09 on.
bool showsFlags(const AppState& state)
{
    const int kind = state.gSystemKind;
    return (inKinds(kind, 1, 16) || inKinds(kind, 30, 37)) && state.gDbVersion >= kFlagsFrom;
}

// The name a slot row shows in place of its number; none keeps the number.
QString slotLabel(int kind, int cabinet, int row)
{
    auto numbered = [](const char* word, int number) {
        return QString::fromLatin1(word) + QString::number(number);
    };
    if (inKinds(kind, 1, 4) && row >= 10)
        return numbered("KVD-OP", row - 9);
    if (inKinds(kind, 30, 33) && row >= 10)
        return numbered("KVD2-OP", row - 9);
    if (hasThreeCabinets(kind)) {
        const bool second = inKinds(kind, 34, 37);
        if (cabinet == 0 && row >= 9 && row <= 11)
            return numbered(second ? "GXR2-OP" : "GXR-OP", row - 8);
        if (cabinet == 0 && row == 12)
            return QString::fromLatin1(second ? "KVD2-OP3" : "KVD-OP3");
        if (cabinet > 0 && row >= 10)
            return numbered(second ? "NWZ2-OP" : "NWZ-OP", row - 9);
    }
    if (inKinds(kind, 9, 16)) {
        static const QStringList first{"BASE", "O.SLI", "MISC"};
        if (row <= first.size())
            return first.at(row - 1);
        if (row <= 10)
            return numbered("Uni-Slot", row - 3);
    }
    if (kind == 21) {
        static const QStringList boards{"BASE 0", "BASE 1",    "BASE 2",
                                        "MISC",   "Exp. Slot", "Opt. Slot"};
        if (row <= boards.size())
            return boards.at(row - 1);
    }
    return QString();
}

// The card in a slot of the layout in memory; a kind without card tables
// holds none, whatever memory holds.
int cardOf(const SheetData& data, bool hasCards, int cabinet, int slot)
{
    return hasCards ? cardInSlot(data, cabinet, slot) : kNoCard;
}

int deviceOf(const SheetData& data, bool hasCards, int port)
{
    return hasCards ? deviceOfPort(data, port) : kNoDevice;
}

// The ports of a card: its first row of the kind's family, whatever the
// row's masks; none for an empty slot or a card the family lacks.
std::optional<int> portCountOf(SheetContext& context, int card)
{
    const int family = cardDefineFamily(context.state.gSystemKind);
    if (card == kNoCard || family == 0)
        return std::nullopt;
    const dao::Recordset rows =
        context.info.rows(QStringLiteral("card_define"),
                          dao::Criteria().eq(QStringLiteral("syskind"), family).eq(kCardId, card));
    if (rows.isEOF())
        return std::nullopt;
    const QVariant count = rows.value(QStringLiteral("port_count"));
    return count.isNull() ? 0 : count.toInt();
}

// The port grid on the card of slot 0: the cabinet's first 32 ports, cut to
// the card's ports.
void listPortsOfFirstSlot(SheetContext& context, const CardCatalogue& catalogue, bool hasCards,
                          int cabinet)
{
    Grid& ports = context.form.grdToll;
    ports.setRows(kListedPorts + 1);
    for (int i = 0; i < kListedPorts; ++i) {
        const int port = cabinet * kCabinetPorts + i;
        const int device = deviceOf(context.data, hasCards, port);
        ports.setTextMatrix(i + 1, 0, QString::number(port));
        ports.setTextMatrix(i + 1, 1, QString::number(i + 1));
        ports.setTextMatrix(i + 1, 2,
                            device == kNoDevice ? QString() : catalogue.deviceName(device));
    }
    const std::optional<int> count =
        portCountOf(context, cardOf(context.data, hasCards, cabinet, 0));
    ports.setRows(count ? std::clamp(*count, 0, kListedPorts) + 1 : 1);
}

// The stored slots of the shown cabinet whose flag cell holds the word that
// sets the flag.
QSet<int> flaggedSlots(SheetContext& context, const KindCardLayout& layout, int cabinet)
{
    QSet<int> flagged;
    const Grid& grid = context.form.grdForm;
    for (int row = std::max(grid.FixedRows(), 1); row < grid.Rows() && row <= kSlots; ++row) {
        const QString word = grid.TextMatrix(row, kFlagCol).trimmed();
        if (storedvalue::itemIdOf(context.state, *context.items, word) == kFlagSetWord)
            flagged.insert(storedSlotOfArray(layout, cabinet, row - 1));
    }
    return flagged;
}

int slotKey(int cabinet, int slot)
{
    return cabinet * 100 + slot;
}

// Table 999 as the layout stands: the record of each cabinet of the kind
// and stored slot takes the card memory holds for it, its first record by
// cabinet and slot written where it differs, one added where it has none.
// From 2.09 on the flags are set for the shown cabinet's flagged slots and
// cleared for the other slots of the kind; an older file keeps the flag
// each slot had. Every other record (a later one of a slot, a cabinet the
// kind lacks) stays as stored.
Result<void> rebuildSlots(SheetContext& context, const KindCardLayout& layout, int cabinetShown)
{
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(kSlotTable);
    if (!fields)
        return fields.error();
    const QString flagField = fields->size() > kFlagField ? fields->at(kFlagField).name : QString();
    const bool setsFlags = !flagField.isEmpty() && context.state.gDbVersion >= kFlagsFrom;
    const QSet<int> flagged = setsFlags ? flaggedSlots(context, layout, cabinetShown) : QSet<int>();

    QList<tablewrites::MultiKeyedRecord> records;
    for (int cabinet = 0; cabinet < layout.cabinets; ++cabinet)
        for (int slot = 0; slot < kSlots; ++slot) {
            const int card =
                cardInSlot(context.data, cabinet, arraySlotOfStored(layout, cabinet, slot));
            dao::FieldValues values{{kCardId, card}};
            if (setsFlags)
                values.append(
                    {flagField, cabinet == cabinetShown && flagged.contains(slot) ? 1 : 0});
            records.append({{cabinet, slot}, values, {}});
        }
    // A record that already holds its values is not written.
    return tablewrites::updateOrAdd(work, kSlotTable, QStringList{kCabinetNo, kSlotNo}, records);
}

// The device memory holds for every base port of the kind, into the port's
// first record of the numbering plan (the completion wrote 9991's), by the
// rowid `plan` was read with: the save has just read the plan whole, and
// nothing since has added, removed or moved a record or written a device.
// Gives the ports the numbering plan has.
Result<QVariantList> writePlanDevices(SheetContext& context, const KindCardLayout& layout,
                                      const PlanIndex& plan)
{
    const QString write =
        QStringLiteral("UPDATE \"%1\" SET %2 = ? WHERE rowid = ?").arg(kPlanTable, kPlanDevice);
    QVariantList found;
    for (int port = 0; port < layout.basePorts; ++port) {
        const PlanIndex::Record* record = plan.firstRecord(port);
        if (!record)
            continue;
        found.append(port);
        const int device = deviceOf(context.data, true, port);
        if (tablewrites::sameStoredValue(record->storedDevice, device))
            continue;
        if (auto written = context.state.gWorkDb.execute(write, {device, record->rowid}); !written)
            return written.error();
    }
    return found;
}

// A station number and the port it stands on, as the messages name it:
// "201 (PORT 0)".
QString numberOnPort(const AppState& state, const QString& number, int port)
{
    return number + QStringLiteral(" (") + GetLangText(state, kPortWordText) + u' ' +
           QString::number(port) + u')';
}

// The station numbers of ports that had a device and lose it with this
// save, each with its port. The numbering plan keeps them, as an emptied
// slot leaves them; the user is told, since no one can be reached on them.
QStringList numbersLeftWithoutCard(SheetContext& context, const KindCardLayout& layout,
                                   const PlanIndex& plan)
{
    QStringList numbers;
    for (const PlanIndex::Record& record : plan.records()) {
        if (record.port >= layout.basePorts || record.device.value_or(kNoDevice) == kNoDevice ||
            deviceOf(context.data, true, record.port) != kNoDevice)
            continue;
        // A number both tenants hold on the port is named once.
        for (const QString& number : {record.tenant1_no, record.tenant2_no})
            if (const QString named = numberOnPort(context.state, number, record.port);
                !number.isEmpty() && !numbers.contains(named))
                numbers << named;
    }
    return numbers;
}

// A number kept for a card that comes back, which another port took
// meanwhile.
struct KeptNumberTaken
{
    int port = 0;
    int tenant = 0; // 0 tenant1_no, 1 tenant2_no
    QString number;
    int holder = 0;
};

// The ports that get a device with this save after having none take their
// kept numbers up again, unless a port that has a device after the save
// holds a number that collides with one: then the card's port loses it, so
// that no number stands on two ports that can be reached. Ports coming back
// are looked at in table order, each against those before it as well.
QList<KeptNumberTaken> keptNumbersTaken(SheetContext& context, const KindCardLayout& layout,
                                        const PlanIndex& plan)
{
    const SheetData& data = context.data;
    auto deviceAfter = [&](const PlanIndex::Record& record) {
        return record.port < layout.basePorts ? deviceOf(data, true, record.port)
                                              : record.device.value_or(kNoDevice);
    };
    auto comesBack = [&](const PlanIndex::Record& record) {
        return record.port < layout.basePorts && record.device.value_or(kNoDevice) == kNoDevice &&
               deviceAfter(record) != kNoDevice;
    };
    QList<KeptNumberTaken> taken;
    for (int tenant = 0; tenant < 2; ++tenant) {
        auto numberOf = [tenant](const PlanIndex::Record& record) {
            return tenant == 0 ? record.tenant1_no : record.tenant2_no;
        };
        QList<std::pair<int, QString>> held;
        for (const PlanIndex::Record& record : plan.records())
            if (deviceAfter(record) != kNoDevice && !comesBack(record) &&
                !numberOf(record).isEmpty())
                held.append({record.port, numberOf(record)});
        for (const PlanIndex::Record& record : plan.records()) {
            const QString number = numberOf(record);
            if (!comesBack(record) || number.isEmpty())
                continue;
            const auto holder = std::find_if(held.cbegin(), held.cend(), [&](const auto& other) {
                return other.first != record.port && stationNumbersCollide(number, other.second);
            });
            if (holder == held.cend())
                held.append({record.port, number});
            else
                taken.append({record.port, tenant, number, holder->first});
        }
    }
    return taken;
}

Result<void> clearTakenNumbers(dao::Database& work, const QList<KeptNumberTaken>& taken)
{
    for (const KeptNumberTaken& number : taken) {
        const QString field = stationColumn(number.tenant);
        if (auto cleared = work.updateRows(kPlanTable, {{field, QVariant()}},
                                           dao::Criteria().eq(kPortNo, number.port));
            !cleared)
            return cleared.error();
    }
    return {};
}

// Card and device names as the print and the preview give them: the first
// row of the id, whatever its masks; text 10000 for none and for an id
// without a row.
class CatalogueNames
{
public:
    CatalogueNames(SheetInfoCache& info, const AppState& state)
        : m_info(info), m_family(cardDefineFamily(state.gSystemKind)),
          m_none(GetLangText(state, kNoneText))
    {}

    QString card(const QVariant& id)
    {
        if (storedvalue::isEmptyByte(id) || m_family == 0)
            return m_none;
        return name(
            QStringLiteral("card_define"),
            dao::Criteria().eq(QStringLiteral("syskind"), m_family).eq(kCardId, id.toInt()));
    }
    QString device(const QVariant& code)
    {
        if (storedvalue::isEmptyByte(code))
            return m_none;
        return name(QStringLiteral("device_define"),
                    dao::Criteria().eq(QStringLiteral("device_id"), code.toInt()));
    }
    const QString& none() const { return m_none; }

private:
    QString name(const QString& table, const dao::Criteria& where)
    {
        const dao::Recordset rows = m_info.rows(table, where);
        return rows.isEOF() ? m_none : rows.value(QStringLiteral("name")).toString();
    }

    SheetInfoCache& m_info;
    int m_family;
    QString m_none;
};

// The ports of a slot as the print and the preview list them: by port
// number on kinds 17 and 18, else by cabinet and slot in their order on
// the card. The key is the field each entry is numbered by.
struct PortQuery
{
    dao::Criteria where;
    QString key;
};

PortQuery smallSlotPorts(int slot)
{
    return {dao::Criteria()
                .ge(kPortNo, kSmallSlotPorts * slot)
                .le(kPortNo, kSmallSlotPorts * slot + kSmallSlotPorts - 1),
            kPortNo};
}

PortQuery cardPorts(int cabinet, int slot)
{
    return {dao::Criteria().eq(kCabinet, cabinet).eq(kSlot, slot), kPlace};
}

Result<dao::Recordset> portsOf(dao::Database& work, const PortQuery& query)
{
    return work.openTable(kPortTable, query.where, {{query.key}});
}

// One print line: each is written after a line end, so the section opens
// with a blank line below its title.
void putLine(PrintFileContext& context, const QString& line)
{
    context.writeText(kCrLf + line);
}

// The port lines of a slot: " PORTS: " then three entries of 22 to a line,
// "(01) " + device on, further lines opening with seven blanks.
Result<void> printPorts(PrintFileContext& context, CatalogueNames& names, const PortQuery& query)
{
    auto ports = portsOf(context.state.gWorkDb, query);
    if (!ports)
        return ports.error();
    if (ports->isEOF())
        return {};
    printlines::EntryLines lines(
        3, [&context](const QString& line) { putLine(context, line); }, QString(7, u' '),
        printlines::EndRule::notBlank());
    lines.startLine(u' ' + GetLangText(context.state, kPortsText) + QStringLiteral(": "));
    for (ports->moveFirst(); !ports->isEOF(); ports->moveNext()) {
        const int key = ports->value(query.key).toInt();
        const QString number = (key < 9 ? QStringLiteral("(0") : QStringLiteral("(")) +
                               QString::number(key + 1) + QStringLiteral(") ");
        lines.add(fillLeft(number + names.device(ports->value(kDeviceId)), 22));
    }
    lines.finish();
    return {};
}

// A slot line: the cabinet's word and number, the slot's name (its word
// and number, or the name its row shows) and the card.
QString slotLine(const AppState& state, int cabinet, const QString& slot, const QString& card)
{
    return QStringLiteral("( ") + GetLangText(state, kCabinetText) + QString::number(cabinet + 1) +
           u'-' + slot + QStringLiteral(" : ") + card + QStringLiteral(" )");
}

// The first record of each cabinet and slot, and of each slot whatever its
// cabinet (kinds 17 and 18 look their slots up so).
struct StoredSlots
{
    QHash<int, QVariantList> byPlace;
    QHash<int, QVariantList> bySlot;

    static StoredSlots read(dao::Recordset& table)
    {
        StoredSlots stored;
        for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
            const QVariant cabinet = table.value(kCabinetNo);
            const QVariant slot = table.value(kSlotNo);
            if (slot.isNull())
                continue;
            const QVariantList record{cabinet, slot, table.value(kCardId)};
            if (!stored.bySlot.contains(slot.toInt()))
                stored.bySlot.insert(slot.toInt(), record);
            const int key = slotKey(cabinet.toInt(), slot.toInt());
            if (!cabinet.isNull() && !stored.byPlace.contains(key))
                stored.byPlace.insert(key, record);
        }
        return stored;
    }
};

} // namespace

Result<void> displayCardLayout(SheetContext& context, int, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(kCardLayoutSheet);
    AppState& state = context.state;
    SheetForm& form = context.form;
    Grid& grid = form.grdForm;
    const int kind = state.gSystemKind;
    // Kinds 19 and 20 keep no card tables, and other kinds have no cards.
    const bool hasCards = kindCardLayout(kind).has_value();
    const int cabinet = shownCabinet(kind, group);
    form.cboGroup.setEnabled(hasThreeCabinets(kind));

    const CardCatalogue catalogue(context);
    const bool flags = showsFlags(state);
    // The flags are orders for the system: every display offers them unset.
    const QString flagWord = flags ? GetItemTextById(state, *context.items, 0) : QString();
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, kCardLayoutCardCol,
                           catalogue.cardName(cardOf(context.data, hasCards, cabinet, row - 1)));
        if (flags)
            grid.setTextMatrix(row, kFlagCol, flagWord);
    }
    if (flags && !state.gOnLine)
        grid.setColWidth(kFlagCol, 0);
    for (int row = 1; row < grid.Rows(); ++row)
        if (const QString label = slotLabel(kind, cabinet, row); !label.isEmpty())
            grid.setTextMatrix(row, 0, label);

    listPortsOfFirstSlot(context, catalogue, hasCards, cabinet);
    return {};
}

// The file from the layout in memory, after the card tables have been
// completed for the kind; records that already hold it are not written. A
// kind without card tables writes nothing.
Result<void> saveCardLayout(SheetContext& context, int, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(kCardLayoutSheet);
    AppState& state = context.state;
    const std::optional<KindCardLayout> layout = kindCardLayout(state.gSystemKind);
    if (!layout)
        return {};
    if (auto completed = completeCardTables(state, context.data, HeldDevices::Written); !completed)
        return completed;
    if (auto rebuilt = rebuildSlots(context, *layout, shownCabinet(state.gSystemKind, group));
        !rebuilt)
        return rebuilt;
    // The plan as the completion left it, for the numbers and the devices.
    const auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const QStringList leftWithoutCard = numbersLeftWithoutCard(context, *layout, *plan);
    const QList<KeptNumberTaken> taken = keptNumbersTaken(context, *layout, *plan);
    if (auto cleared = clearTakenNumbers(state.gWorkDb, taken); !cleared)
        return cleared;
    auto planned = writePlanDevices(context, *layout, *plan);
    if (!planned)
        return planned.error();
    if (!leftWithoutCard.isEmpty())
        context.afterCommit.add([&context, numbers = leftWithoutCard] {
            context.ui.messages().inform(GetLangText(context.state, kNumbersOnNoCardText) + kCrLf +
                                         numbers.join(QStringLiteral(", ")));
        });
    if (!taken.isEmpty())
        context.afterCommit.add([&context, taken] {
            const AppState& shown = context.state;
            QStringList lines;
            for (const KeptNumberTaken& number : taken)
                lines << numberOnPort(shown, number.number, number.port) + QStringLiteral(", ") +
                             GetLangText(shown, kHeldByText) + u' ' +
                             QString::number(number.holder);
            context.ui.messages().inform(GetLangText(shown, kNumbersTakenText) + kCrLf +
                                         lines.join(kCrLf));
        });

    // Memory follows once the file has the devices and the numbers.
    context.afterCommit.add(
        [&data = context.data, ports = *planned, devices = context.data.gCardPortType, taken] {
            cardTablesSaved(data);
            if (!ports.isEmpty() || !taken.isEmpty())
                data.cardLayoutChanged = true;
            for (const KeptNumberTaken& number : taken)
                if (number.port < data.gPortArray.size()) {
                    QString& kept = number.tenant == 0 ? data.gPortArray[number.port].tenant1_no
                                                       : data.gPortArray[number.port].tenant2_no;
                    // An edit of the open plan since its reading stays.
                    if (kept.trimmed() == number.number)
                        kept.clear();
                }
            for (const QVariant& port : ports) {
                const int p = port.toInt();
                if (p < data.gPortArray.size())
                    data.gPortArray[p].device = devices[size_t(p)];
            }
        });
    return {};
}

// Every cabinet and slot of table 999 with the ports of its card from 9991,
// each slot named as its row is, by its number or the name the row shows
// in its place, in the rows' order. A slot of the kind's layout without a
// record shows the card the layout gives it by default, and prints so; a
// slot row the sheet shows without a card prints as an empty slot.
Result<void> printCardLayout(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const int kind = state.gSystemKind;
    CatalogueNames names(context.info, state);
    StoredSlots stored = StoredSlots::read(context.table);
    const std::optional<KindCardLayout> layout = kindCardLayout(kind);
    if (layout) {
        const int shownSlots =
            std::min(layoutrows::dataRows(state, context.info, kCardLayoutSheet), kSlots);
        for (int cabinet = 0; cabinet < layout->cabinets; ++cabinet)
            for (int slot = 0; slot < kSlots; ++slot) {
                const int card = layout->slotCards.value(slot, kNoCard);
                const bool rowShown = arraySlotOfStored(*layout, cabinet, slot) < shownSlots;
                if (card == kNoCard && !rowShown)
                    continue;
                const QVariantList shown{cabinet, slot, card};
                if (card != kNoCard && cabinet == 0 && !stored.bySlot.contains(slot))
                    stored.bySlot.insert(slot, shown);
                if (!stored.byPlace.contains(slotKey(cabinet, slot)))
                    stored.byPlace.insert(slotKey(cabinet, slot), shown);
            }
    }

    // A slot line, and the ports of the card unless the slot is empty.
    auto printSlot = [&](const QVariantList& record, const QString& slot,
                         const std::optional<PortQuery>& ports) -> Result<void> {
        const bool empty = storedvalue::isEmptyByte(record.at(2));
        putLine(context, slotLine(state, record.at(0).toInt(), slot, names.card(record.at(2))));
        if (empty || !ports)
            return {};
        return printPorts(context, names, *ports);
    };

    if (isSmallKind(state.gSystemKind)) {
        for (int slot = 0; slot < kSmallSlots; ++slot) {
            const auto record = stored.bySlot.constFind(slot);
            if (record == stored.bySlot.cend())
                continue;
            if (auto printed =
                    printSlot(*record, GetLangText(state, kSlotText) + QString::number(slot + 1),
                              smallSlotPorts(slot));
                !printed)
                return printed;
        }
        return {};
    }
    for (int cabinet = 0; cabinet < kCabinets; ++cabinet)
        for (int row = 0; row < kSlots; ++row) {
            const int slot = layout ? storedSlotOfArray(*layout, cabinet, row) : row;
            const auto record = stored.byPlace.constFind(slotKey(cabinet, slot));
            if (record == stored.byPlace.cend())
                continue;
            // Slots 9-11 list ports only for the misc card, the ports kept
            // under slot 9.
            std::optional<PortQuery> ports;
            if (slot < 9)
                ports = cardPorts(cabinet, slot);
            else if (names.card(record->at(2)) == kMiscCard)
                ports = cardPorts(cabinet, 9);
            const QString label = slotLabel(kind, cabinet, row + 1);
            const QString name = label.isEmpty()
                                     ? GetLangText(state, kSlotText) +
                                           QString::number(row + 1).rightJustified(2, u'0')
                                     : label;
            if (auto printed = printSlot(*record, name, ports); !printed)
                return printed;
        }
    return {};
}

// The shown slot rows, each with the ports of its card that have a device.
Result<void> previewCardLayout(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const AppState& state = context.state;
    CatalogueNames names(context.info, state);
    const int cabinet = std::max(context.sheet.groupIndex, 0);
    const QString slotHeader = gridprint::header(grid, 0);
    const QString cardHeader = gridprint::header(grid, kCardLayoutCardCol);
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    for (const int row : gridprint::shownRows(grid)) {
        const QString card = gridprint::cell(grid, row, kCardLayoutCardCol);
        context.doc.addParagraph(slotHeader + QStringLiteral(" : ") +
                                 fillLeft(gridprint::cell(grid, row, 0), 14) + cardHeader +
                                 QStringLiteral(" : ") + card);
        if (card.isEmpty())
            continue;
        const PortQuery query = isSmallKind(state.gSystemKind)
                                    ? smallSlotPorts(row - grid.FixedRows())
                                    : cardPorts(cabinet, row - 1);
        auto ports = portsOf(context.state.gWorkDb, query);
        if (!ports)
            return ports.error();
        printlines::EntryLines lines(
            3, [&context](const QString& line) { context.doc.addParagraph(line); },
            QStringLiteral(" "), printlines::EndRule::longerThan(1));
        for (ports->moveFirst(); !ports->isEOF(); ports->moveNext()) {
            const QVariant device = ports->value(kDeviceId);
            if (storedvalue::isEmptyByte(device))
                continue;
            lines.add(u'(' + fillLeft(ports->value(query.key).toString(), 2) +
                      QStringLiteral(") ") + fillLeft(names.device(device), 18));
        }
        lines.finish();
    }
    return {};
}

} // namespace mmc850
