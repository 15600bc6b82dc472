#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Grid;

/// Cells that show several stored fields at once (an address of four
/// octets, a number of two bytes, a text of one byte a field): the display
/// remembers the fields behind the cell, and a save of the cell left as
/// shown writes them back as they were, values its text cannot say
/// included (see Grid::setShownValue).
namespace shownfields {

/// Sets cell (row, col) to `text`, shown from the `count` fields of
/// `record` from position `first`; a null `record` marks a row without a
/// record (storedvalue::noRecord), whose cell saves what its text reads as.
void show(Grid& grid, int row, int col, const QString& text, const QVariantList* record, int first,
          int count = 1);

/// The fields behind cell (row, col) left as shown, into `fields` by
/// position from `first`; false when the cell was changed, or shown for a
/// row without a record, and its text must be read.
bool kept(const Grid& grid, int row, int col, int first, QMap<int, QVariant>& fields);

/// Cell (row, col) is left as shown for a row without a record.
bool keptWithoutRecord(const Grid& grid, int row, int col);

} // namespace shownfields
