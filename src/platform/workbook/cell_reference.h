#pragma once

#include <optional>

#include <QString>

namespace workbook {

/// A cell by 1-based row and column.
struct CellAt
{
    int row = 0;
    int column = 0;
};

/// "B7" or "xfd1048576": letters then digits, any case. Nothing when the
/// text is not of that form or the cell lies outside `lastRow`/`lastColumn`.
std::optional<CellAt> parseCellReference(const QString& text, int lastRow, int lastColumn);

/// The column of the letters "A".."XFD" (1-based); 0 when they are not.
int columnOfLetters(QStringView letters);

/// The letters of a 1-based column: 1 "A", 27 "AA", 16384 "XFD".
QString lettersOfColumn(int column);

} // namespace workbook
