/*
 * Turns the slot and port tables of the work database, together with the default layout of the
 * system kind, into what a window shows: a caption, state and colour for each slot button, and 32
 * lines of text for the slot chosen. load() takes the kind from the application state, has read()
 * fill the card map and the port list, sets up the buttons and shows slot 0. A click then works on
 * that stored data through showSlot(), which lists the ports first and lays board contents and
 * MISC ports over them. The kind steers most branches, so it must be set before read() runs.
 */
#include "cards/card_viewer.h"

#include <algorithm>
#include <optional>

#include <QDebug>

#include "cards/card_layouts.h"
#include "cards/card_table_names.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheet/card_catalogue.h"
#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

using namespace cardtables;

// Stands for "none" among both card and device numbers: Null fields are turned into it, and
// cardIn() returns it for a slot that is not in the map.
constexpr int kCardViewerNothing = 255;
constexpr int kCardViewerCaption = 150;
constexpr int kNotFitted = 9142;
constexpr int kCardViewerCabinetPorts = 200;
// The eight ports of a MISC card are the last of its cabinet's 200.
constexpr int kMiscFirstPort = 192;
constexpr int kMiscPorts = 8;
constexpr int kMiscFirstLine = 16;

bool oneCabinetWithBoard(int kind)
{
    return inKinds(kind, 1, 4) || inKinds(kind, 30, 33);
}

bool threeCabinets(int kind)
{
    return inKinds(kind, 5, 8) || inKinds(kind, 34, 37);
}

// The kinds whose control boards carry option cards.
bool hasBoards(int kind)
{
    return oneCabinetWithBoard(kind) || threeCabinets(kind);
}

int viewerCodeOf(const QVariant& value)
{
    return value.isNull() ? kCardViewerNothing : value.toInt();
}

int numberOr(const QVariant& value, int none)
{
    return value.isNull() ? none : value.toInt();
}

// A table with the columns the viewer reads; none, with a word in the log,
// when it cannot be read: the window shows what it has.
std::optional<dao::Recordset> readable(dao::Database& db, const QString& table,
                                       const QStringList& columns, const QString& order)
{
    auto rows = db.openTable(table, {}, {{order}});
    if (!rows) {
        qWarning().noquote() << "Card viewer:" << rows.error().message;
        return std::nullopt;
    }
    // The columns are checked before any row is read, so that read() can ask for fields by name. A
    // table that lacks one counts as unreadable as a whole, and the kind's defaults then fill its
    // part.
    for (const QString& column : columns)
        if (rows->fieldIndex(column) < 0) {
            qWarning().noquote() << "Card viewer: table" << table << "has no column" << column;
            return std::nullopt;
        }
    return std::optional<dao::Recordset>(std::move(rows.value()));
}

} // namespace

const QColor CardViewer::kSlotColor(0xC0, 0xFF, 0xFF);
const QColor CardViewer::kBoardColor(0xCF, 0xFF, 0xFF);

CardViewer::CardViewer(SheetContext& context) : m_context(context)
{
    // The list gets its 32 entries here and keeps them: later code empties the texts but never
    // removes an entry, so writing to a line by its index stays within range.
    for (int line = 0; line < kPortLines; ++line)
        m_lines << QString();
}

QString CardViewer::caption() const
{
    return GetLangText(m_context.state, kCardViewerCaption);
}

void CardViewer::read()
{
    m_cards.clear();
    m_ports.clear();
    dao::Database& db = m_context.state.gWorkDb;
    // A kind may have no layout; then the records alone decide what is shown.
    const auto layout = kindCardLayout(m_kind);

    // The range tests keep a record for a cabinet or slot outside the layout from indexing past
    // slotCards; with a Null card it yields 255.
    auto defaultCard = [&layout](int cabinet, int slot) {
        if (!layout || cabinet < 0 || cabinet >= layout->cabinets || slot < 0 ||
            slot >= layout->slotCards.size())
            return kCardViewerNothing;
        return layout->slotCards.at(slot);
    };
    if (auto rows = readable(db, kSlotTable, {kCabinetNo, kSlotNo, kCardId}, kCabinetNo)) {
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            const QVariant cabinet = rows->value(kCabinetNo);
            const QVariant slot = rows->value(kSlotNo);
            if (cabinet.isNull() || slot.isNull())
                continue;
            const QVariant card = rows->value(kCardId);
            const int c = cabinet.toInt();
            const int s = slot.toInt();
            // try_emplace keeps the first record when two name the same cabinet and slot. A Null
            // card is resolved here, so the pass over the defaults finds the slot already taken.
            m_cards.try_emplace({c, s}, card.isNull() ? defaultCard(c, s) : card.toInt());
        }
    }
    // Must follow the records: it adds only the slots that are still absent, and run first it
    // would block every recorded card.
    if (layout)
        for (int cabinet = 0; cabinet < layout->cabinets; ++cabinet)
            for (int slot = 0; slot < layout->slotCards.size(); ++slot)
                m_cards.try_emplace({cabinet, slot}, defaultCard(cabinet, slot));

    std::map<int, Port> ports;
    if (auto rows =
            readable(db, kPortTable, {kPortNo, kDeviceId, kCabinet, kSlot, kPlace}, kPortNo)) {
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            const QVariant number = rows->value(kPortNo);
            if (number.isNull())
                continue;
            // A Null device is stored as 255 and still occupies its port number, so the default
            // device of the run below does not replace it.
            ports.try_emplace(number.toInt(),
                              Port{number.toInt(), viewerCodeOf(rows->value(kDeviceId)),
                                   numberOr(rows->value(kCabinet), -1),
                                   numberOr(rows->value(kSlot), -1),
                                   numberOr(rows->value(kPlace), -1)});
        }
    }
    // A port for which placeOf() gives nothing gets place -1, which listPortsByPlace() never
    // matches because it counts from 0.
    if (layout)
        for (const CardPortRun& run : layout->ports)
            for (int port = run.first; port <= run.last; ++port)
                ports.try_emplace(port, Port{port, run.device, run.cabinet, run.slot,
                                             placeOf(run, port).value_or(-1)});
    m_ports.reserve(ports.size());
    // The map runs in ascending port number, which gives m_ports the order that listPortsBySlot()
    // relies on.
    for (const auto& [number, port] : ports)
        m_ports.push_back(port);
}

void CardViewer::load()
{
    m_kind = m_context.state.gSystemKind;
    m_cabinetsShown = threeCabinets(m_kind) ? kCabinets : 1;
    read();

    const CardCatalogue catalogue(m_context);
    // Resets each button to disabled and without caption, so the slots skipped below do not keep
    // what an earlier load() gave them.
    m_buttons.fill(SlotButton{});
    for (int cabinet = 0; cabinet < m_cabinetsShown; ++cabinet)
        for (int slot = 0; slot < kSlotRows; ++slot) {
            const int card = cardIn(cabinet, slot);
            if (card == kCardViewerNothing)
                continue;
            m_buttons.at(std::size_t(cabinet * kSlotRows + slot)) =
                SlotButton{catalogue.cardName(card), true, kSlotColor};
        }

    // The control boards' buttons stand for the board whatever the slot holds.
    auto board = [this](int index, const QString& name) {
        m_buttons.at(std::size_t(index)) = SlotButton{name, true, kBoardColor};
    };
    // Of the kinds with boards, 30 to 33 and 34 to 37 get names ending in 2, such as KVD2.
    const bool second = m_kind >= 30;
    const QString suffix = second ? QStringLiteral("2") : QString();
    if (oneCabinetWithBoard(m_kind)) {
        board(9, QStringLiteral("KVD") + suffix);
    } else if (threeCabinets(m_kind)) {
        // Buttons 8 and 9 are the last two rows of the first cabinet; 19 and 29 are the last rows
        // of the second and third.
        board(8, QStringLiteral("GXR") + suffix);
        board(9, QStringLiteral("KVD") + suffix);
        board(19, QStringLiteral("NWZ") + suffix);
        board(29, QStringLiteral("NWZ") + suffix);
    } else if (m_kind == 21) {
        // Kind 21 has six slots; the rows below them take no card.
        const QString notFitted = GetLangText(m_context.state, kNotFitted);
        for (int index = 6; index <= 9; ++index)
            m_buttons.at(std::size_t(index)) = SlotButton{notFitted, false, QColor()};
    }

    // Goes past the enabled test of slotClicked(), so slot 0 is chosen even when it is empty.
    showSlot(0);
}

int CardViewer::cardIn(int cabinet, int slot) const
{
    const auto found = m_cards.find({cabinet, slot});
    return found == m_cards.end() ? kCardViewerNothing : found->second;
}

QString CardViewer::cardNameIn(int cabinet, int slot) const
{
    const int card = cardIn(cabinet, slot);
    return card == kCardViewerNothing ? QString() : CardCatalogue(m_context).cardName(card);
}

QString CardViewer::deviceName(int device) const
{
    return device == kCardViewerNothing ? QString() : CardCatalogue(m_context).deviceName(device);
}

void CardViewer::slotClicked(int index)
{
    // An empty slot's button is disabled.
    if (index < 0 || index >= kSlotButtons || !m_buttons.at(std::size_t(index)).enabled)
        return;
    showSlot(index);
}

void CardViewer::showSlot(int index)
{
    // Button 19, for example, gives cabinet 19 / 10 = 1 and slot 19 % 10 = 9.
    const int cabinet = index / kSlotRows;
    const int slot = index % kSlotRows;
    m_cabinet = cabinet;
    // The listing methods write only the lines they have something for, so the texts of the
    // previous slot must go first.
    for (QString& line : m_lines)
        line.clear();

    // The ports of kinds 17 and 18 belong to their slot but to no cabinet or
    // place on the card: they are listed in port order.
    if (m_kind == 17 || m_kind == 18) {
        listPortsBySlot(slot);
        return;
    }
    listPortsByPlace(cabinet, slot);
    if (!hasBoards(m_kind))
        return;
    // This order matters: a board's option cards replace the port devices in the first lines, and
    // the MISC test below reads whatever those lines then hold.
    listBoard(index, cabinet);
    const auto misc = [this](int line) {
        return m_lines.at(line).compare(QStringLiteral("MISC"), Qt::CaseInsensitive) == 0;
    };
    if (misc(0) || misc(1) || misc(2))
        listMiscPorts(cabinet);
}

void CardViewer::listPortsByPlace(int cabinet, int slot)
{
    for (int place = 0; place < kPortLines; ++place) {
        // If two ports claim the same place, the one with the lower number is shown; a place
        // without a port leaves its line empty.
        const auto found = std::find_if(m_ports.begin(), m_ports.end(), [&](const Port& port) {
            return port.cabinet == cabinet && port.slot == slot && port.place == place;
        });
        if (found != m_ports.end())
            m_lines[place] = deviceName(found->device);
    }
}

void CardViewer::listPortsBySlot(int slot)
{
    int line = 0;
    for (const Port& port : m_ports) {
        if (port.slot != slot)
            continue;
        // Ports beyond the 32nd are not shown. A port without a device still uses up a line, which
        // stays empty.
        if (line == kPortLines)
            break;
        m_lines[line++] = deviceName(port.device);
    }
}

void CardViewer::listBoard(int index, int cabinet)
{
    const bool three = threeCabinets(m_kind);
    auto onlyFirstThree = [this] {
        for (int line = 3; line < kPortLines; ++line)
            m_lines[line].clear();
    };
    if (three && index == 9) {
        // The KVD board of a three-cabinet system: its option card is kept in
        // slot 8 of the first cabinet.
        m_lines[0] = cardNameIn(0, 8);
        m_lines[1] = QStringLiteral("OHB");
        m_lines[2] = QStringLiteral("ZUK");
        onlyFirstThree();
        return;
    }
    // The options come from slots 9, 10 and 11 of the button's own cabinet. Button 8 therefore
    // reads slots 9 to 11 of cabinet 0, not slot 8, whose card belongs to button 9 above.
    const bool board =
        (!three && index == 9) || index == 19 || index == 29 || (three && index == 8);
    if (!board)
        return;
    // The three option positions of the board.
    for (int position = 0; position < 3; ++position)
        m_lines[position] = cardNameIn(cabinet, 9 + position);
    onlyFirstThree();
}

void CardViewer::listMiscPorts(int cabinet)
{
    // On a slot without a board these lines may hold devices listed by place; clearing all sixteen
    // leaves 24 to 31 empty.
    for (int line = kMiscFirstLine; line < kPortLines; ++line)
        m_lines[line].clear();
    for (int e = 0; e < kMiscPorts; ++e) {
        // Cabinet 0 gives ports 192 to 199, cabinet 1 gives 200 + 192 = 392 to 399.
        const int number = cabinet * kCardViewerCabinetPorts + kMiscFirstPort + e;
        const auto found = std::find_if(m_ports.begin(), m_ports.end(), [number](const Port& port) {
            return port.number == number;
        });
        if (found != m_ports.end())
            m_lines[kMiscFirstLine + e] = deviceName(found->device);
    }
}
