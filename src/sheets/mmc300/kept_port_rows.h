#pragma once

// The save of the port sheets whose cells keep the stored values they were
// shown from: a value a cell cannot say survives an untouched save, and a
// port without a record whose cells are all left as shown gets none.

#include <functional>
#include <utility>

#include <QVariantList>

#include "platform/result.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"

struct SheetContext;
class Grid;

namespace mmc300 {

/// One port row's values for a save, by field position: a cell left as the
/// display showed it gives the stored value it was shown from, any other
/// what `fromText` makes of its text; a field the table lacks (an older
/// file) is not written.
class KeptRow
{
public:
    KeptRow(const portsheet::TableFields& fields, const Grid& grid, int row)
        : m_fields(fields), m_values(grid, row)
    {}

    template <class Read> Result<void> add(int position, int col, Read fromText)
    {
        const QString name = m_fields.name(position);
        if (name.isEmpty())
            return {};
        return m_values.add(name, col, std::move(fromText));
    }

    bool allKept() const { return m_values.allKept(); }
    const dao::FieldValues& fields() const { return m_values.fields(); }

private:
    const portsheet::TableFields& m_fields;
    storedvalue::RowValues m_values;
};

using KeptRowReader =
    std::function<Result<void>(int row, const QVariantList* record, KeptRow& values)>;

/// Computes every port row's values (a refused cell refuses the whole save),
/// then updates or adds each port's record; records of ports the grid does
/// not show stay, and so does the absence of a record for a port whose row
/// was left as shown.
Result<void> saveKeptPortRows(SheetContext& context, int mmc, const KeptRowReader& read);

} // namespace mmc300
