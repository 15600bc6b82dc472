#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

#include "platform/grid/grid.h"
#include "platform/result.h"

struct AppState;

/// The one rule of every text cell: the telephone system holds a text in
/// the code page of the interface language, so a letter that code page
/// lacks is refused where it is typed or pasted and again at the save,
/// never sent as the code page's substitute.
namespace textletters {

/// "MMC 104, row 3, column NAME: "text"", the place every refusal names.
QString cellPlace(const AppState& state, const Grid& grid, int mmc, int row, int col,
                  const QString& text);

/// Why `letter` is refused: the code page of the interface language has no
/// code for it (with a hint where the Korean interface would hold it).
QString lackingLetterReason(const AppState& state, const QString& letter);

/// The refusal of `text` in a cell when the current code page lacks one of
/// its letters; none when it holds them all.
std::optional<QString> refusalOf(const AppState& state, const Grid& grid, int mmc, int row, int col,
                                 const QString& text);

/// The cells of a sheet whose field keeps one character a byte (a run of
/// character codes, one a field): a letter of two bytes has no place there,
/// whatever the interface language, marked by the display that lays them.
using OneByteCells = QSet<QPoint>;

/// Why a cell that keeps one character a byte refuses a letter of two.
QString wideLetterReason(const AppState& state);

/// The refusal of `text` in such a cell when one of its letters takes two
/// bytes of the current code page; none when each takes one.
std::optional<QString> wideLetterRefusal(const AppState& state, const Grid& grid, int mmc, int row,
                                         int col, const QString& text);

/// The texts a grid showed when its display ended. What a display showed
/// stays the file's own (a text of a file made under another language, a
/// text longer than the cell takes) and an untouched save keeps it; the
/// save checks only the cells whose text changed since.
class ShownTexts
{
public:
    ShownTexts() = default;
    explicit ShownTexts(const Grid& grid);

    /// Whether a cell still shows the text the display gave it.
    bool unchanged(const Grid& grid, int row, int col) const;
    /// A text of the file a cell shows since the display (a rule brought
    /// it): the save keeps it as one the display showed.
    void shows(int row, int col, const QString& text);

private:
    int m_rows = 0;
    int m_cols = 0;
    Grid::Texts m_texts;
    // Texts a rule brought since, by row and column.
    QHash<std::pair<int, int>, QString> m_broughtSince;
};

/// The bytes a cell takes; none for a cell without a limit.
using ByteLimit = std::function<std::optional<int>(int row, int col)>;

/// The save's check: the first cell of `grid` whose text changed since the
/// display that holds a letter the code page lacks, or more bytes than
/// `byteLimit` gives the cell. The length of a cell holding a secret is
/// left to its sheet, whose word does not show it.
Result<void> checkCells(const AppState& state, const Grid& grid, int mmc, const ShownTexts& shown,
                        const ByteLimit& byteLimit = {});

} // namespace textletters
