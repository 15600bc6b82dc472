#pragma once

#include <optional>

#include <QMap>
#include <QVariant>

#include "platform/grid/grid.h"
#include "platform/result.h"
#include "sheets/common/stored_values.h"

/// The fields a save writes over a record that its sheet shows one field a
/// cell, by field position. A cell left as the display showed it from a
/// stored field leaves that field out, so it keeps what it holds, a value
/// the cell's text cannot say included; a changed cell, or one shown
/// without a record (storedvalue::noRecord), gives what its text reads as.
class ChangedFields
{
public:
    explicit ChangedFields(const Grid& grid) : m_grid(grid) {}

    /// Adds field `field` from cell (row, col); `fromText` reads the cell's
    /// text and returns the value, or a Result that may refuse the cell.
    template <class Read> Result<void> add(int field, int row, int col, Read fromText)
    {
        const std::optional<QVariant> kept = m_grid.storedValue(row, col);
        if (kept && !storedvalue::isNoRecord(*kept))
            return {};
        if (!kept)
            m_anyEdited = true;
        auto value = fromText();
        if constexpr (requires { value.error(); }) {
            if (!value)
                return value.error();
            m_changed.insert(field, QVariant(*value));
        } else {
            m_changed.insert(field, QVariant(value));
        }
        return {};
    }

    /// Some cell no longer holds what the display put there: without one a
    /// save writes nothing, and a record that was not there stays absent.
    bool anyEdited() const { return m_anyEdited; }
    const QMap<int, QVariant>& changed() const { return m_changed; }

private:
    const Grid& m_grid;
    bool m_anyEdited = false;
    QMap<int, QVariant> m_changed;
};
