/*
 * Builds the MMC lists from the catalogue and turns the main list into the nodes of the tree.
 * MakeMmcList picks the source by user mode; its helpers walk the rows, filter them and append
 * entries, sharing one running count that becomes each entry's position. buildMmcTree reads the
 * finished main list and writes those positions into the item keys, from which listPositionOfKey
 * takes them back, so the two must agree on the key format.
 */
#include "shell/mmc_list.h"

#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kOnLineGroup = 6;
constexpr int kGroupTextBase = 6001;
constexpr int kOnLineGroupText = 6007;
const QString kCatalogue = QStringLiteral("TREE_TEXT");

Error listFull()
{
    return makeError(dao::DaoErrc::NumericOverflow,
                     QStringLiteral("more than %1 MMC items qualify").arg(kMaxMmcListEntries));
}

// Appends the current catalogue row when it applies and has every flag bit.
Result<void> appendIfQualifies(const AppState& state, const dao::Recordset& row, quint8 flagBits,
                               MmcList& list, int& count)
{
    if (!rowApplies(state, row))
        return {};
    const int flag = row.value(QStringLiteral("flag")).toInt();
    // All the bits asked for must be set: flag 17 passes a request for 1 and also sets flag16
    // below, while flag 2 fails it.
    if ((flag & flagBits) != flagBits)
        return {};
    // Checked before the append, so the highest position given is 254, which fits the 8 bits of
    // list_index. The 256th qualifying row ends the build with an error.
    if (count >= kMaxMmcListEntries)
        return listFull();
    MmcItem item;
    item.list_index = quint8(count);
    item.msg_id = quint8(row.value(QStringLiteral("msg_id")).toInt());
    item.mmc_no = qint16(row.value(QStringLiteral("mmc_no")).toInt());
    item.mmc_group = quint8(row.value(QStringLiteral("mmc_group")).toInt());
    item.string_id = qint16(row.value(QStringLiteral("string_id")).toInt());
    item.mmc_title = GetLangText(state, item.string_id);
    item.flag16 = (flag & MmcListFlag::AccessMark) ? 1 : 0;
    item.selected = 255;
    // MakeMmcList starts the list with one blank entry. The first hit replaces it, which keeps
    // list_index equal to the place in the list.
    if (count == 0)
        list[0] = item;
    else
        list.append(item);
    ++count;
    return {};
}

Result<void> appendRows(const AppState& state, dao::Recordset& rows, quint8 flagBits, MmcList& list,
                        int& count)
{
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (auto appended = appendIfQualifies(state, rows, flagBits, list, count); !appended)
            return appended;
    return {};
}

// The administrator's tree list: the catalogue rows of each MMC that the
// file's access table opens, in the access table's order.
Result<void> makeAdminList(AppState& state, MmcList& list, int& count)
{
    auto access = state.gWorkDb.openTable(QStringLiteral("802"),
                                          dao::Criteria().eq(QStringLiteral("tenant1"), 1),
                                          {{QStringLiteral("mmc_no"), false}});
    if (!access)
        return access.error();
    for (access->moveFirst(); !access->isEOF(); access->moveNext()) {
        const QString prefix = access->value(0).toString().trimmed();
        auto rows = state.gSheetInfoDb.openTable(
            kCatalogue, dao::Criteria().startsWith(QStringLiteral("mmc_name"), prefix));
        if (!rows)
            return rows.error();
        // The count runs on from one access row to the next, so positions continue instead of
        // starting again at 0.
        if (auto appended = appendRows(state, rows.value(), MmcListFlag::Tree, list, count);
            !appended)
            return appended;
    }
    return {};
}

} // namespace

Result<void> MakeMmcList(AppState& state, quint8 flagBits, MmcList& list)
{
    // In ADMIN mode the print-to-file and transfer choices are the tree's MMCs.
    if (state.gUserMode == UserMode::Admin && flagBits != MmcListFlag::Tree) {
        // The copy takes the main list as it stands, so in ADMIN mode the tree list has to be
        // built before the others.
        if (&list != &state.gMmcList)
            list = state.gMmcList;
        return {};
    }

    int count = 0;
    // Reset before a table is opened, so a failed open leaves one blank entry and not the former
    // contents.
    list = MmcList{MmcItem{}};
    if (state.gUserMode == UserMode::Admin)
        return makeAdminList(state, list, count);

    auto rows = state.gSheetInfoDb.openTable(kCatalogue, {}, {{QStringLiteral("mmc_name"), false}});
    if (!rows)
        return rows.error();
    return appendRows(state, rows.value(), flagBits, list, count);
}

QString groupKey(int mmcGroup)
{
    static const char* const keys[] = {"st", "tr", "co", "sy", "gr", "on", "ht", "da"};
    return mmcGroup >= 1 && mmcGroup <= 8 ? QString::fromLatin1(keys[mmcGroup - 1]) : QString();
}

int listPositionOfKey(const QString& key)
{
    // An item key is two letters and one to three digits: st12 gives 12. Group keys fall outside
    // these lengths, as st has 2 characters and MMC200 has 6.
    if (key.size() < 3 || key.size() > 5)
        return -1;
    bool ok = false;
    const int position = key.mid(2).toInt(&ok);
    return ok ? position : -1;
}

QList<MmcTreeNode> buildMmcTree(const AppState& state)
{
    QList<MmcTreeNode> roots;
    // Finds the group or adds it at the end, so groups stand in the order of their first items.
    // The reference points into roots and may dangle once another group is added; use it at once.
    auto nodeFor = [&roots](const QString& key, const QString& text) -> MmcTreeNode& {
        for (MmcTreeNode& node : roots)
            if (node.key == key)
                return node;
        roots.append(MmcTreeNode{key, text, {}});
        return roots.last();
    };
    auto itemNode = [](const MmcItem& item) {
        return MmcTreeNode{
            groupKey(item.mmc_group) + QString::number(item.list_index), item.mmc_title, {}};
    };

    for (const MmcItem& item : state.gMmcList) {
        // The blank entry of an empty list has group 0, whose key is empty, so it drops out here.
        if (item.mmc_group == kOnLineGroup || groupKey(item.mmc_group).isEmpty())
            continue;
        if (state.gFunctionalTree) {
            nodeFor(groupKey(item.mmc_group), GetLangText(state, kGroupTextBase + item.mmc_group))
                .children.append(itemNode(item));
        } else {
            // The hundred comes from the title, so a sub-sheet stands with its MMC.
            const int number = int(TextConv::leadingNumber(item.mmc_title.left(3)));
            // A title starting with 215 gives 215 / 100 = 2, hence key MMC200 and text "200...";
            // numbers below 100 join the 100 group.
            const int hundred = std::clamp(number / 100, 1, 9) * 100;
            const QString key = QStringLiteral("MMC%1").arg(hundred);
            nodeFor(key, key.mid(3, 3) + QStringLiteral("...")).children.append(itemNode(item));
        }
    }
    if (state.gOnLine)
        for (const MmcItem& item : state.gMmcList)
            if (item.mmc_group == kOnLineGroup)
                nodeFor(groupKey(kOnLineGroup), GetLangText(state, kOnLineGroupText))
                    .children.append(itemNode(item));
    return roots;
}
