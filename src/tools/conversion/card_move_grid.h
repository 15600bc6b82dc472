#pragma once

#include <array>
#include <optional>
#include <utility>

#include <QColor>
#include <QString>
#include <QStringList>

#include "platform/result.h"
#include "tools/conversion/conversion_request.h"

struct AppState;
class UserMessages;
namespace dao {
class Database;
}

/// The card-move grid of the conversion dialog, apart from its window: where
/// each card of the source's cabinet 0, slots 8 to 11, goes in the target.
/// Rows 0 and 1 are headings; card row r (0-3) is grid row r + 2, for slot
/// 8 + r. Column 3 alone takes edits, from a list of places chosen by the
/// card's name.
class CardMoveGrid
{
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 4;
    static constexpr int kFirstCardRow = 2;
    /// Column widths in twips, and the least row height.
    static constexpr std::array<int, kColumns> kColumnWidths{600, 2600, 1800, 2400};
    static constexpr int kMinRowHeight = 350;
    /// The card names are drawn in this colour.
    static QColor cardNameColour() { return QColor(255, 0, 0); }

    explicit CardMoveGrid(const AppState& state);

    /// The row numbers of column 0, written when the dialog loads.
    void load();
    /// The headings and source positions for a source of `sourceKind`.
    void writeHeadings(int sourceKind);
    /// Reads the cards of `source`'s cabinet 0, slots 8 to 11, with their
    /// names from the card list of family 1 in `sheetInfo`, and proposes
    /// their places. `source` stays in use for the ordinary cards' lists.
    Result<void> fill(dao::Database& source, dao::Database& sheetInfo, int sourceKind);

    QString text(int row, int column) const;
    const std::array<CardMove, 4>& moves() const { return m_moves; }

    /// The cards that have no place in the target, each as its row's
    /// position and name (its number where the card list has no name).
    QStringList cardsLeftBehind() const;

    /// Click or a key in a cell: whether the grid may now be edited.
    void click(int row, int column);
    bool editable() const { return m_editable; }
    /// Whether a double-click opens the editor of the current cell.
    bool opensEditor() const { return m_editable; }

    /// The entries the editor of a cell offers; empty for a cell that takes
    /// no edit. Entry 0 is always none.
    QStringList pickList(int row, int column) const;
    /// An edit of a cell ended with entry `entry` of its list chosen (none
    /// chosen: -1). False when another card goes to the same cabinet and
    /// slot, or the card of slot 8 would take a place with fewer ports than
    /// its own (the user told either way), or nothing was chosen: the row
    /// then stays as it was.
    bool afterEdit(int row, int column, int entry, UserMessages& messages);

private:
    QString cardName(int row) const;
    /// The cabinet and slot entry `entry` (text `chosen`) of a row's list
    /// names; slot 255 for none; nothing for a text of no place.
    std::optional<std::pair<int, int>> placeOfEntry(int row, int entry,
                                                    const QString& chosen) const;
    bool hasCard(int row) const;
    QString none() const;

    const AppState& m_state;
    std::array<std::array<QString, kColumns>, kRows> m_cells;
    std::array<CardMove, 4> m_moves{};
    int m_sourceKind = 0;
    dao::Database* m_source = nullptr;
    int m_row = 0;
    int m_column = 0;
    QString m_cellTextBeforeEdit;
    bool m_editable = false;
};
