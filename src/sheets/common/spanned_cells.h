#pragma once

// A stored field a sheet shows over several cells: a time as its hour and
// minute, an entry as its mark and two parts.

#include <initializer_list>

#include <QString>

#include "platform/grid/grid.h"
#include "platform/result.h"
#include "sheets/common/stored_values.h"

namespace storedvalue {

/// Adds `field` shown over `cols`, each cell shown from the field's stored
/// value: the stored value while every one of them is left as shown, else
/// what `fromText` reads from the cells.
template <class Read>
Result<void> addSpanned(RowValues& values, const Grid& grid, int row, const QString& field,
                        std::initializer_list<int> cols, Read fromText)
{
    int readCol = *cols.begin();
    for (const int col : cols)
        if (!grid.storedValue(row, col)) {
            readCol = col;
            break;
        }
    return values.add(field, readCol, fromText);
}

} // namespace storedvalue
