#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "platform/result.h"
#include "shell/mmc_item.h"

struct AppState;

/// The direction of a whole transfer, valued as gTransferMode holds it.
enum class TransferDirection : quint8
{
    Upload = 1,
    Download = 2
};

/// One entry of a whole transfer: the message id whose table moves, and the
/// line the transfer window lists for it (gTransferIdList and lstLoad).
struct TransferEntry
{
    quint8 msgId = 0;
    QString line;

    bool operator==(const TransferEntry&) const = default;
};

using TransferEntries = QList<TransferEntry>;

/// The line of table 18 at the head of a whole transfer, which depends on
/// the country code.
QString countryEntryTitle(const AppState& state);

/// The entries of a whole transfer in their order: the fixed head of the
/// direction, then for each ticked item of `items` (in list order) that may
/// be transferred its companion tables and its own entry. Hotel items go
/// along only in hotel mode. An upload lists each table once, where it
/// first comes.
TransferEntries buildTransferEntries(const AppState& state, TransferDirection direction,
                                     const MmcList& items);

/// One row of the item grid: the item's position in gTransferList, the MMC
/// number its title begins with (three digits), its title and its tick.
struct TransferItemRow
{
    int position = 0;
    int mmcNo = 0;
    QString title;
    bool ticked = false;

    bool operator==(const TransferItemRow&) const = default;
};

/// The choice of the MMCs that go along in a whole transfer: gTransferList
/// of `state` shown by hundreds groups, with a tick per item. The dialog
/// binds to it; the run reads the entries.
class TransferItemSelection
{
public:
    TransferItemSelection(AppState& state, TransferDirection direction);

    /// Rebuilds gTransferList from the catalogue for the direction, nothing
    /// ticked, without the items the file (gWorkDb) has no table for, and
    /// shows the first group.
    [[nodiscard]] Result<void> load();

    TransferDirection direction() const { return m_direction; }
    /// The hundreds groups offered: 100 to 900, for the administrator to 700.
    QList<int> groups() const;
    int group() const { return m_group; }
    void setGroup(int group) { m_group = group; }
    /// The items of the shown group, in list order.
    QList<TransferItemRow> rows() const;

    void setTicked(int position, bool ticked);
    /// "All  Select": ticks or clears every item, shown or not.
    void setAllTicked(bool ticked);
    /// Whether every item is ticked (and there is one): "All  Select"
    /// shows this.
    bool allTicked() const;
    /// The ticked items that go along (hotel items only in hotel mode).
    int takenCount() const;

    TransferEntries entries() const;

private:
    AppState& m_state;
    TransferDirection m_direction;
    int m_group = 100;
};
