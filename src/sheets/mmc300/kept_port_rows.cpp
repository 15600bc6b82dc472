/*
 * Adapts a sheet's own cell reader to the shared port save: for a row, the reader fills a KeptRow,
 * whose fields then become that row's values.
 */
#include "sheets/mmc300/kept_port_rows.h"

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"

namespace mmc300 {

Result<void> saveKeptPortRows(SheetContext& context, int mmc, const KeptRowReader& read)
{
    const Grid& grid = context.form.grdForm;
    return portsheet::savePortRows(context, mmc,
                                   [&](const portsheet::TableFields& fields, int row,
                                       const QVariantList* record,
                                       dao::FieldValues& values) -> Result<void> {
                                       // Built per row, so that allKept speaks for this row alone;
                                       // it holds fields by reference.
                                       KeptRow kept(fields, grid, row);
                                       // A refusal returns before values is assigned, so a
                                       // half-read row hands nothing over.
                                       if (auto computed = read(row, record, kept); !computed)
                                           return computed;
                                       // Left as shown, a port without a record gets none.
                                       if (record || !kept.allKept())
                                           values = kept.fields();
                                       return {};
                                   });
}

} // namespace mmc300
