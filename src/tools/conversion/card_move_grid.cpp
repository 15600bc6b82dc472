/*
 * Proposes and records where up to four source cards go, with the texts in m_cells and the places
 * in m_moves, which have to change together. fill() sets both from the source and keeps the
 * database pointer and source kind that pickList() needs later. An edit then runs through
 * pickList() for the entries, placeOfEntry() to turn the chosen index into a cabinet and slot, and
 * afterEdit() to check and store it. Cabinets and slots count from 0 in m_moves but from 1 in
 * texts such as "Cabinet2-Slot9"; slot 255 means no place.
 */
#include "tools/conversion/card_move_grid.h"

#include <QRegularExpression>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "shell/lookups.h"
#include "shell/user_messages.h"
#include "tools/conversion/cross_kind_engine.h"
#include "tools/conversion/target_choice.h"

namespace {

constexpr int kNoneText = 10000;
constexpr int kNumberHeading = 8344;
constexpr int kSystemText = 352;
constexpr int kPositionHeading = 8384;
constexpr int kCardHeading = 8138;
constexpr int kNewPositionHeading = 226;
// Also the base for the rows below it: writeHeadings() adds the row index, so slots 9 to 11 take
// texts 9165 to 9167.
constexpr int kSlot8Text = 9164;
constexpr int kCabinetText = 227;
constexpr int kSlotText = 228;
constexpr int kCardText = 108;
constexpr int kPlaceTakenText = 9158;
constexpr int kCardMoveGridNoRoomText = 9130;
// The cabinets' ports lie alike in every three-cabinet kind, so the places
// of one of them stand for both targets of the moves.
constexpr int kCardMoveGridTargetKind = 5;
constexpr int kNoSlot = 255;
constexpr int kCardMoveGridNoCard = 255;

bool isP(int sourceKind)
{
    return familyOfKind(sourceKind) == Option500MP;
}

// A named place of the KVD and GXR cards.
struct NamedPlace
{
    int proposedCard;
    int text;
    int slot;
};
// Slots here are on cabinet 0 and count from 0: card 37 is proposed slot 9, card 40 slot 10 and
// card 41 slot 8.
constexpr std::array<NamedPlace, 3> kProposals{{{37, 9159, 9}, {40, 9160, 10}, {41, 9162, 8}}};

// The places a card of each named kind may take, after none, and the slot
// of each (entry 1 on).
struct NamedList
{
    QStringList names;
    QStringList entries;
    QList<int> places;
};

const QList<NamedList>& namedLists()
{
    // Entries and places must keep the same length and order, since placeOfEntry() finds the slot
    // by the entry's index. For MISC, entry 2 is "2nd slot of GXR Card" and gives slot 10.
    static const QList<NamedList> lists{
        {{"MISC"}, {"3rd slot of KVD Card", "2nd slot of GXR Card"}, {8, 10}},
        {{"LAN"}, {"3rd slot of KVD Card"}, {8}},
        {{"XOB"}, {"1st slot of GXR"}, {9}},
        {{"R2", "CID", "DWJ"},
         {"1st slot of GXR Card", "2nd slot of GXR Card", "3rd slot of GXR Card"},
         {9, 10, 11}},
    };
    return lists;
}

// Names match exactly, case included. The pointer leads into the static list and so stays valid;
// nullptr marks an ordinary card.
const NamedList* namedListOf(const QString& name)
{
    for (const NamedList& list : namedLists())
        if (list.names.contains(name))
            return &list;
    return nullptr;
}

// "KVD" and "GXR" become "KVD2" and "GXR2" on a 500MP source.
QString forSource(QString entry, bool p)
{
    // The pattern has a single group, so "\12" is read as group 1 followed by a literal 2: "3rd
    // slot of KVD Card" becomes "3rd slot of KVD2 Card".
    if (p)
        entry.replace(QRegularExpression(QStringLiteral("(KVD|GXR)")), QStringLiteral("\\12"));
    return entry;
}

} // namespace

CardMoveGrid::CardMoveGrid(const AppState& state) : m_state(state)
{
    for (CardMove& move : m_moves)
        move = CardMove{kCardMoveGridNoCard, 0, kNoSlot};
}

QString CardMoveGrid::none() const
{
    return GetLangText(m_state, kNoneText);
}

void CardMoveGrid::load()
{
    for (int r = 0; r < 4; ++r)
        m_cells[kFirstCardRow + r][0] = QString::number(r + 1);
}

void CardMoveGrid::writeHeadings(int sourceKind)
{
    const bool p = isP(sourceKind);
    const QString system = GetLangText(m_state, kSystemText);
    m_cells[0][0] = m_cells[1][0] = GetLangText(m_state, kNumberHeading);
    m_cells[0][1] = m_cells[0][2] =
        (p ? QStringLiteral("Kelt500MP ") : QStringLiteral("Kelt500M ")) + system;
    m_cells[0][3] = (p ? QStringLiteral("Kelt500LP ") : QStringLiteral("Kelt500L ")) + system;
    m_cells[1][1] = GetLangText(m_state, kPositionHeading);
    m_cells[1][2] = GetLangText(m_state, kCardHeading);
    m_cells[1][3] = GetLangText(m_state, kNewPositionHeading);
    // Slot 8 shows its text alone; only the three rows after it get the "2" of a 500MP source and
    // the word from kCardText. Column 0 of these rows is left to load().
    m_cells[kFirstCardRow][1] = GetLangText(m_state, kSlot8Text);
    for (int r = 1; r < 4; ++r)
        m_cells[kFirstCardRow + r][1] = GetLangText(m_state, kSlot8Text + r) +
                                        (p ? QStringLiteral("2") : QString()) + u' ' +
                                        GetLangText(m_state, kCardText);
}

Result<void> CardMoveGrid::fill(dao::Database& source, dao::Database& sheetInfo, int sourceKind)
{
    // Only a pointer is kept, so the database must outlive later calls of pickList() and
    // afterEdit(), which query it again.
    m_source = &source;
    m_sourceKind = sourceKind;
    const bool p = isP(sourceKind);
    for (int r = 0; r < 4; ++r) {
        CardMove& move = m_moves[r];
        // Clears what an earlier source left in the row. The cabinet 0 set here is also what the
        // named proposals below rely on, as they fill in only the slot.
        move = CardMove{kCardMoveGridNoCard, 0, kNoSlot};
        auto& cells = m_cells[kFirstCardRow + r];
        cells[2] = cells[3] = none();
        auto slot = source.openQuery(
            QStringLiteral("SELECT card_id FROM \"999\" WHERE cabinet_no = 0 AND slot_no = ?"),
            {8 + r});
        if (!slot)
            return slot.error();
        // A missing record, a null and card 255 all mean an empty slot; the row keeps its none
        // texts.
        if (slot->isEOF() || slot->value(0).isNull() ||
            slot->value(0).toInt() == kCardMoveGridNoCard)
            continue;
        move.card_id = slot->value(0).toInt();
        auto card = movedCardName(sheetInfo, move.card_id);
        if (!card)
            return card.error();
        const QString name = *card;
        // The card id is already stored, so a card without a name cannot be edited but still
        // appears in cardsLeftBehind() under its number.
        if (name.isEmpty())
            continue;
        cells[2] = name;
        // The card of slot 8 gets the same proposal whatever its id: cabinet 1, slot 8, which the
        // text counts from 1 as cabinet 2, slot 9.
        if (r == 0) {
            cells[3] = GetLangText(m_state, kCabinetText) + QStringLiteral("2-") +
                       GetLangText(m_state, kSlotText) + QStringLiteral("9");
            move.target_cabinet = 1;
            move.target_slot = 8;
            continue;
        }
        // A card that matches no proposal keeps slot 255 and the none text until the user picks a
        // place.
        for (const NamedPlace& place : kProposals)
            if (place.proposedCard == move.card_id) {
                cells[3] = GetLangText(m_state, place.text) +
                           (p ? QStringLiteral("2") : QString()) + u' ' +
                           GetLangText(m_state, kCardText);
                move.target_slot = place.slot;
            }
    }
    return {};
}

QString CardMoveGrid::text(int row, int column) const
{
    // Cells outside the grid read as empty, which lets cardName(), hasCard() and click() take any
    // row.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return {};
    return m_cells[row][column];
}

QString CardMoveGrid::cardName(int row) const
{
    return text(row, 2).trimmed();
}

QStringList CardMoveGrid::cardsLeftBehind() const
{
    QStringList cards;
    for (int r = 0; r < 4; ++r) {
        const CardMove& move = m_moves[r];
        // Empty rows and placed cards are passed over. Choosing none sets slot 255, so such a card
        // is listed here.
        if (move.card_id == kCardMoveGridNoCard ||
            (move.target_cabinet != kCardMoveGridNoCard && move.target_slot != kNoSlot))
            continue;
        const int row = kFirstCardRow + r;
        const QString name =
            hasCard(row) ? cardName(row)
                         : GetLangText(m_state, kCardText) + u' ' + QString::number(move.card_id);
        cards << text(row, 1).trimmed() + QStringLiteral(": ") + name;
    }
    return cards;
}

bool CardMoveGrid::hasCard(int row) const
{
    const QString name = cardName(row);
    // The row test keeps the heading texts of column 2 from passing as card names.
    return row >= kFirstCardRow && !name.isEmpty() && name != none();
}

void CardMoveGrid::click(int row, int column)
{
    m_row = row;
    m_column = column;
    m_cellTextBeforeEdit = text(row, column).trimmed();
    m_editable = column == 3 && hasCard(row);
}

QStringList CardMoveGrid::pickList(int row, int column) const
{
    if (column != 3 || !hasCard(row))
        return {};
    QStringList entries{none()};
    const bool p = isP(m_sourceKind);
    if (const NamedList* named = namedListOf(cardName(row))) {
        for (const QString& entry : named->entries)
            entries << forSource(entry, p);
        return entries;
    }
    // An ordinary card: the empty slots 0-7 of cabinet 0 when the source
    // lists any card places, then every slot of the other two cabinets.
    if (m_source) {
        // A failed query is not reported: it only leaves the cabinet 0 slots out of the list.
        auto places = m_source->openQuery(QStringLiteral("SELECT COUNT(*) FROM \"999\""));
        if (places && !places->isEOF() && places->value(0).toInt() > 0)
            for (int slot = 0; slot < 8; ++slot) {
                auto card = m_source->openQuery(
                    QStringLiteral(
                        "SELECT card_id FROM \"999\" WHERE cabinet_no = 0 AND slot_no = ?"),
                    {slot});
                if (card && (card->isEOF() || card->value(0).isNull() ||
                             card->value(0).toInt() == kCardMoveGridNoCard))
                    entries << QStringLiteral("Cabinet1-Slot%1").arg(slot + 1);
            }
    }
    for (int cabinet = 2; cabinet <= 3; ++cabinet)
        for (int slot = 1; slot <= 9; ++slot)
            entries << QStringLiteral("Cabinet%1-Slot%2").arg(cabinet).arg(slot);
    return entries;
}

std::optional<std::pair<int, int>> CardMoveGrid::placeOfEntry(int row, int entry,
                                                              const QString& chosen) const
{
    const CardMove& move = m_moves[row - kFirstCardRow];
    // None changes only the slot; the cabinet is handed back as it was.
    if (entry == 0)
        return std::pair{move.target_cabinet, int(kNoSlot)};
    // A named place is on cabinet 0, whatever the proposal was.
    if (const NamedList* named = namedListOf(cardName(row)))
        return std::pair{0, named->places.at(entry - 1)};
    // Reads back the texts built by pickList() and shifts both numbers to count from 0:
    // "Cabinet2-Slot9" gives cabinet 1, slot 8.
    static const QRegularExpression place(QStringLiteral("^Cabinet(\\d)-Slot(\\d)$"));
    const QRegularExpressionMatch match = place.match(chosen);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toInt() - 1, match.captured(2).toInt() - 1};
}

bool CardMoveGrid::afterEdit(int row, int column, int entry, UserMessages& messages)
{
    // The list is empty for a cell that takes no edit, so the range check below also keeps the
    // m_moves index valid. The list is rebuilt from the source, so `entry` fits what the editor
    // offered only while the source's empty slots are unchanged.
    const QStringList entries = pickList(row, column);
    if (entry < 0 || entry >= entries.size())
        return false;
    const QString chosen = entries.at(entry).trimmed();
    const auto place = placeOfEntry(row, entry, chosen);
    if (!place)
        return false;
    const auto [cabinet, slot] = *place;
    // None skips both checks, so several cards can be without a place at once.
    if (slot != kNoSlot) {
        // Places are compared by cabinet and slot: two texts can name one.
        for (int other = kFirstCardRow; other < kRows; ++other) {
            const CardMove& placed = m_moves[other - kFirstCardRow];
            if (other != row && hasCard(other) && placed.target_slot == slot &&
                placed.target_cabinet == cabinet) {
                messages.inform(GetLangText(m_state, kPlaceTakenText));
                return false;
            }
        }
        // The ports of the card of slot 8 follow it: a place with fewer
        // would put them on another card's ports.
        if (row == kFirstCardRow) {
            // Looked up once and kept for later edits. Without a layout the room counts as 0 and
            // the place is refused.
            static const std::optional<KindCardLayout> layout =
                kindCardLayout(kCardMoveGridTargetKind);
            const int room = layout ? portsAtPlace(*layout, cabinet, slot) : 0;
            if (room < kMovedCardPortCount) {
                messages.inform(GetLangText(m_state, kCardMoveGridNoRoomText)
                                    .arg(kMovedCardPortCount)
                                    .arg(room));
                return false;
            }
        }
    }
    // Reached only after the checks pass, so a refused edit leaves both the move and its text
    // untouched.
    CardMove& move = m_moves[row - kFirstCardRow];
    move.target_cabinet = cabinet;
    move.target_slot = slot;
    m_cells[row][column] = chosen;
    return true;
}
