/*
 * Keeps the tick list behind an item transfer and turns the ticked items into the ordered entries,
 * each a message id with a title, that a run works through. The list itself is gTransferList in
 * the shared AppState, so the selection object holds only the direction and the chosen group.
 * load() has to run first: it rebuilds that list for the direction and clears the ticks. The
 * ticking methods then change it in place, and entries() derives the result from the ticks as they
 * stand at that moment.
 */
#include "transfer/transfer_items.h"

#include <algorithm>

#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "transfer/table_compare.h"

namespace {

// Only this exact value makes isTaken() accept an item, while rows() and allTicked() show any
// non-zero value as ticked.
constexpr quint8 kTicked = 255;
constexpr int kHotelGroup = 7;

// Message ids of the tables that head a transfer or travel with an item.
constexpr quint8 kIdCountry = 18;
constexpr quint8 kIdTable57 = 57;
constexpr quint8 kIdTable71 = 71;
constexpr quint8 kIdTable111 = 111;
constexpr quint8 kIdTable117 = 117;
constexpr quint8 kIdTable163 = 163;
constexpr quint8 kIdDect = 241;

// Table 241 exists from database version 2.02 on.
constexpr int kFirstDectVersion = 202;
// The same words in every language.
const QString kDectLine = QStringLiteral("899 : DECT Information");

TransferEntry entry(const AppState& state, quint8 msgId, int text)
{
    return {msgId, GetLangText(state, text)};
}

// A ticked item of the hotel group does not count while hotel mode is off. Its tick stays in the
// list, so allTicked() can be true while takenCount() is lower than the list size.
bool isTaken(const AppState& state, const MmcItem& item)
{
    return item.selected == kTicked && (item.mmc_group != kHotelGroup || state.gHotelMode);
}

bool hasDectTable(const AppState& state, const MmcItem& item)
{
    return item.mmc_no == 750 && state.gDbVersion >= kFirstDectVersion;
}

QString table57Title(const AppState& state)
{
    switch (state.gCountryCode) {
    case 0:
        return GetLangText(state, 4364);
    case 1:
        return GetLangText(state, 4061);
    default:
        return GetLangText(state, 4512);
    }
}

// Five fixed entries come first, whatever is ticked. Each taken item follows in list order, with
// its companion table ahead of it: ticking 105 adds message 111 and then the message of 105
// itself.
TransferEntries uploadEntries(const AppState& state, const MmcList& items)
{
    TransferEntries entries{entry(state, 144, 4200),
                            entry(state, 145, 4205),
                            entry(state, 118, 4128),
                            entry(state, 141, 4196),
                            {kIdCountry, countryEntryTitle(state)}};
    // A table goes once, where it comes first: a companion also ticked as an
    // item of its own (606 with 105, 4251 with 425, 723 with 722) would
    // otherwise be sent, verified and counted twice.
    auto add = [&entries](const TransferEntry& next) {
        // Only the message id decides, so the title of the first occurrence stays. The fixed head
        // entries are in the list as well and keep an item with one of their ids from being added
        // again.
        const bool listed =
            std::any_of(entries.cbegin(), entries.cend(),
                        [&next](const TransferEntry& e) { return e.msgId == next.msgId; });
        if (!listed)
            entries.append(next);
    };
    for (const MmcItem& item : items) {
        if (!isTaken(state, item))
            continue;
        switch (item.mmc_no) {
        case 105:
        case 705:
            add(entry(state, kIdTable111, 4105));
            break;
        case 425:
            add(entry(state, kIdTable71, 4075));
            break;
        case 722:
            add(entry(state, kIdTable117, 4127));
            break;
        default:
            break;
        }
        if (hasDectTable(state, item))
            add({kIdDect, kDectLine});
        add({item.msg_id, item.mmc_title});
    }
    return entries;
}

// Unlike the upload, a companion comes after its item here, except the DECT table, which precedes
// 750. Repeats are held back by the three flags below, not by comparing message ids.
TransferEntries downloadEntries(const AppState& state, const MmcList& items)
{
    TransferEntries entries{entry(state, 144, 4200), entry(state, 145, 4205),
                            entry(state, 118, 4128), entry(state, 130, 4164),
                            entry(state, 141, 4196), {kIdCountry, countryEntryTitle(state)}};
    // The items whose tables another item's companion would fetch again.
    bool have217 = false;
    bool have411 = false;
    bool have601 = false;
    for (const MmcItem& item : items) {
        if (!isTaken(state, item))
            continue;
        if (hasDectTable(state, item))
            entries.append({kIdDect, kDectLine});
        entries.append({item.msg_id, item.mmc_title});
        switch (item.mmc_no) {
        case 217:
            have217 = true;
            break;
        case 411:
            have411 = true;
            break;
        case 416:
            if (!have411)
                entries.append({kIdTable57, table57Title(state)});
            have411 = true;
            break;
        case 601:
            have601 = true;
            break;
        case 301:
        case 310:
            if (!have217)
                entries.append(entry(state, kIdCountry, 4027));
            // The flag also records that the companion is now queued. With 301 and 310 ticked but
            // not 217, the entry follows 301 and is not repeated after 310. The flags look only
            // backwards, so the order of the list matters.
            have217 = true;
            break;
        case 607:
        case 741:
            if (!have601)
                entries.append(entry(state, kIdTable163, 4101));
            have601 = true;
            break;
        default:
            break;
        }
    }
    return entries;
}

// A list without entries comes with one blank entry, which is nothing to
// transfer and would otherwise be ticked by "All  Select".
void dropBlankEntry(MmcList& list)
{
    if (list.size() == 1 && list.first().mmc_no == 0 && list.first().mmc_title.isEmpty())
        list.clear();
}

// Whether the user's file has a table for the item: its own, or the one its
// message carries (a sub-sheet that edits its parent's table).
bool fileHasTableFor(AppState& state, const MmcItem& item)
{
    if (state.gWorkDb.hasTable(QString::number(item.mmc_no)))
        return true;
    // Zero means that no table number belongs to the message.
    const qint16 carried = GetMmcNoOfMsgId(state, item.msg_id);
    return carried != 0 && state.gWorkDb.hasTable(QString::number(carried));
}

} // namespace

// Code 1 and the codes 3 to 20 have titles of their own; the rest, such as 0, 2 or 21, get the
// general one.
QString countryEntryTitle(const AppState& state)
{
    if (state.gCountryCode == 1)
        return GetLangText(state, 4027);
    if (state.gCountryCode >= 3 && state.gCountryCode <= 20)
        return GetLangText(state, 4500);
    return GetLangText(state, 4300);
}

TransferEntries buildTransferEntries(const AppState& state, TransferDirection direction,
                                     const MmcList& items)
{
    return direction == TransferDirection::Upload ? uploadEntries(state, items)
                                                  : downloadEntries(state, items);
}

TransferItemSelection::TransferItemSelection(AppState& state, TransferDirection direction)
    : m_state(state), m_direction(direction)
{}

Result<void> TransferItemSelection::load()
{
    m_group = 100;
    const quint8 flag =
        m_direction == TransferDirection::Upload ? MmcListFlag::Upload : MmcListFlag::Download;
    // The result is held until the end, so the clean-up below also runs on the list when the build
    // reports an error.
    auto built = MakeMmcList(m_state, flag, m_state.gTransferList);
    dropBlankEntry(m_state.gTransferList);
    // An item the file has no table for could be neither sent nor filled.
    if (m_state.gWorkDb.isOpen()) {
        // With no file open there is nothing to check against, and the list stays whole.
        m_state.gTransferList.removeIf(
            [this](const MmcItem& item) { return !fileHasTableFor(m_state, item); });
        // Removing items leaves gaps in the indexes, so they are numbered again to match the
        // positions. The field is a quint8 and can hold positions up to 255.
        for (qsizetype i = 0; i < m_state.gTransferList.size(); ++i)
            m_state.gTransferList[i].list_index = quint8(i);
    }
    // Every choice starts unticked, whatever the list was built with.
    for (MmcItem& item : m_state.gTransferList)
        item.selected = 0;
    return built;
}

// The admin mode ends at group 700, the other modes go on to 900.
QList<int> TransferItemSelection::groups() const
{
    const int last = m_state.gUserMode == UserMode::Admin ? 700 : 900;
    QList<int> groups;
    for (int group = 100; group <= last; group += 100)
        groups.append(group);
    return groups;
}

// The position in a row is the index in the whole list, not within the group, so it can be handed
// straight to setTicked().
QList<TransferItemRow> TransferItemSelection::rows() const
{
    QList<TransferItemRow> rows;
    const MmcList& list = m_state.gTransferList;
    for (int position = 0; position < list.size(); ++position) {
        const MmcItem& item = list.at(position);
        // A sub-sheet (four digits) stands in the group of its first three.
        const int number = int(TextConv::leadingNumber(item.mmc_title.left(3)));
        // A title starting with 4251 gives 425 and so appears in group 400, which covers 400 to
        // 499.
        if (number >= m_group && number < m_group + 100)
            rows.append({position, number, item.mmc_title, item.selected != 0});
    }
    return rows;
}

// A position outside the list is ignored.
void TransferItemSelection::setTicked(int position, bool ticked)
{
    if (position >= 0 && position < m_state.gTransferList.size())
        m_state.gTransferList[position].selected = ticked ? kTicked : 0;
}

// This reaches the items of all groups, not just those of the group on show.
void TransferItemSelection::setAllTicked(bool ticked)
{
    for (MmcItem& item : m_state.gTransferList)
        item.selected = ticked ? kTicked : 0;
}

bool TransferItemSelection::allTicked() const
{
    const MmcList& list = m_state.gTransferList;
    // Without the first test an empty list would count as fully ticked, because all_of is true for
    // an empty range.
    return !list.isEmpty() && std::all_of(list.cbegin(), list.cend(),
                                          [](const MmcItem& item) { return item.selected != 0; });
}

// Zero here is the sign that nothing is chosen; entries() cannot show it, since its fixed head
// entries are present even without a tick.
int TransferItemSelection::takenCount() const
{
    const MmcList& list = m_state.gTransferList;
    return int(std::count_if(list.cbegin(), list.cend(),
                             [this](const MmcItem& item) { return isTaken(m_state, item); }));
}

TransferEntries TransferItemSelection::entries() const
{
    return buildTransferEntries(m_state, m_direction, m_state.gTransferList);
}
