#pragma once

// The records of a working table as the sheets of this range read them:
// all of them, in table order, by field position.

#include <QList>
#include <QString>

#include "platform/grid/grid.h"
#include "platform/result.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/stored_values.h"

namespace mmc810 {

/// A field of a record; Null past its last field.
QVariant fieldOf(const keyedrecords::Values& record, int field);

/// The values a save writes for one grid row, by field position: a cell
/// left as shown gives back its stored value (storedvalue::RowValues).
class PositionedRow
{
public:
    PositionedRow(const Grid& grid, int row) : m_grid(grid), m_row(row) {}

    /// Adds `field` from cell `col`; `fromText` reads a changed cell.
    template <class Read> Result<void> add(int field, int col, Read fromText)
    {
        const std::optional<QVariant> kept = m_grid.storedValue(m_row, col);
        m_noRecord = m_noRecord || (kept && storedvalue::isNoRecord(*kept));
        storedvalue::RowValues cell(m_grid, m_row);
        const Result<void> read = cell.add(QString(), col, fromText);
        if (!read)
            return read;
        m_allKept = m_allKept && cell.allKept();
        m_values.append({field, cell.fields().constFirst().second});
        return {};
    }
    /// Adds a value that no cell shows.
    void set(int field, const QVariant& value) { m_values.append({field, value}); }

    /// Every cell added was left as shown.
    bool allKept() const { return m_allKept; }
    /// A row without a record whose cells are all left as shown: it gets
    /// none.
    bool keptWithoutRecord() const { return m_allKept && m_noRecord; }
    const keyedrecords::Positioned& values() const { return m_values; }

private:
    const Grid& m_grid;
    int m_row;
    bool m_allKept = true;
    bool m_noRecord = false;
    keyedrecords::Positioned m_values;
};

} // namespace mmc810
