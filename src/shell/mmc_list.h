#pragma once

#include <QList>
#include <QString>

#include "platform/result.h"
#include "shell/mmc_item.h"

struct AppState;

/// Which list MakeMmcList builds: the rows whose flag has every bit asked for.
namespace MmcListFlag {
constexpr quint8 Tree = 1;
constexpr quint8 PrintToFile = 2;
constexpr quint8 Upload = 4;
constexpr quint8 Download = 8;
constexpr quint8 AccessMark = 16;
} // namespace MmcListFlag

/// The most entries a list holds (positions 0 to 254).
constexpr int kMaxMmcListEntries = 255;

/// Builds an MMC list from the catalogue: in SUPER mode every applicable
/// catalogue row with the flag bits, in the catalogue's name order; in
/// ADMIN mode the tree list holds the rows whose names begin with an MMC
/// number the file's access table (802) opens to the administrator, and
/// every other list is a copy of the tree list. A list without entries has
/// one blank entry. The list keeps what was built when an error stops it.
Result<void> MakeMmcList(AppState& state, quint8 flagBits, MmcList& list);

/// One node of the MMC tree: a group node (2 or 6 character key) with its
/// item nodes (the group key of the item followed by its list position).
struct MmcTreeNode
{
    QString key;
    QString text;
    QList<MmcTreeNode> children;
};

/// The tree of the main list, grouped by function or by hundreds of MMC
/// numbers; the on-line-only group shows only on-line, always last.
QList<MmcTreeNode> buildMmcTree(const AppState& state);

/// The position in the main list that an item node's key carries, or -1
/// for a group key.
int listPositionOfKey(const QString& key);

/// The node key of a functional group 1 to 8 ("st", "tr" ...); "" otherwise.
QString groupKey(int mmcGroup);
