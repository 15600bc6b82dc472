/*
 * Keeps the record fields a cell's text was made from behind that cell, so a save can take them
 * over instead of parsing the text. A cell gets either a list of values or the no-record marker,
 * and the two query functions tell a save which one it holds.
 */
#include "sheets/common/shown_fields.h"

#include "platform/grid/grid.h"
#include "sheets/common/stored_values.h"

namespace shownfields {

void show(Grid& grid, int row, int col, const QString& text, const QVariantList* record, int first,
          int count)
{
    if (!record) {
        grid.setShownValue(row, col, text, storedvalue::noRecord());
        return;
    }
    QVariantList behind;
    for (int position = first; position < first + count; ++position)
        behind << storedvalue::shownFrom(record, position);
    grid.setShownValue(row, col, text, behind);
}

bool kept(const Grid& grid, int row, int col, int first, QMap<int, QVariant>& fields)
{
    const std::optional<QVariant> behind = grid.storedValue(row, col);
    if (!behind || behind->metaType() != QMetaType::fromType<QVariantList>())
        return false;
    const QVariantList values = behind->toList();
    // Pass the same first as to show: with first 3 and two values, keys 3 and 4 are set, replacing
    // entries already there.
    for (int i = 0; i < values.size(); ++i)
        fields.insert(first + i, values.at(i));
    return true;
}

bool keptWithoutRecord(const Grid& grid, int row, int col)
{
    const std::optional<QVariant> behind = grid.storedValue(row, col);
    return behind && storedvalue::isNoRecord(*behind);
}

} // namespace shownfields
