// The system settings record 750: two texts in one record. Before database
// version 1.05 the table holds only them; from 1.05 on it holds 21 values
// more that the sheet never shows, and a save gives the unset ones their
// defaults. Either way the save writes over the first record, the one
// shown, and leaves any later record as it is.

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kFirstRow = 1;
constexpr int kSystemRecordTextCol = 1;
constexpr int kMarkCol = 2;
constexpr int kTexts = 2;
constexpr int kSettingsVersion = 105;
constexpr int kSystemRecordPreviewWidth = 10;

// The default of each unset field 2 to 22.
int defaultOf(int field)
{
    switch (field) {
    case 18:
        return 16;
    case 19:
        return 1;
    case 20:
        return 224;
    case 21:
    case 22:
        return 0;
    default:
        return EmptyByte;
    }
}
constexpr int kLastField = 22;

} // namespace

Result<void> displaySystemRecord(SheetContext& context, int mmc, int, int)
{
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    if (!record)
        return record.error();
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int field = row - kFirstRow;
        grid.setShownValue(row, kSystemRecordTextCol,
                           storedvalue::trimmedText(record->value(field)),
                           record->exists() ? record->value(field) : storedvalue::noRecord());
        if (!record->exists() && kMarkCol < grid.Cols())
            grid.setTextMatrix(row, kMarkCol, QStringLiteral("000"));
    }
    return {};
}

Result<void> saveSystemRecord(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // Texts left as shown: the record, its unset fields included, stays.
    if (keptcells::allKept(grid, {kSystemRecordTextCol}))
        return {};
    QMap<int, QVariant> changed;
    for (int row = grid.FixedRows(); row < grid.Rows() && row - kFirstRow < kTexts; ++row) {
        const int field = row - kFirstRow;
        // A text left as shown stays as stored.
        if (keptcells::keptValue(grid, row, kSystemRecordTextCol))
            continue;
        const QString cell = grid.TextMatrix(row, kSystemRecordTextCol).trimmed();
        const int bytes = record->fields.value(field).size;
        if (bytes > 0 && storedvalue::textForField(state, cell, bytes) != cell)
            return saverefusal::refused(state, {mmc, grid, row, kSystemRecordTextCol},
                                        saverefusal::Reason::TooLong);
        changed.insert(field, cell.isEmpty() ? QVariant() : QVariant(cell));
    }
    if (state.gDbVersion >= kSettingsVersion)
        for (int field = kTexts; field <= kLastField; ++field)
            if (record->value(field).isNull())
                changed.insert(field, defaultOf(field));
    return singlerecord::write(state.gWorkDb, mmc, *record, changed);
}

Result<void> printSystemRecord(PrintFileContext& context, int)
{
    const singlerecord::Record record = singlerecord::first(context.table);
    QString line;
    for (int field = 0; field < kTexts; ++field) {
        line += GetItemTextById(context.state, context.captions, field + 2) + u' ' +
                GetItemTextById(context.state, context.captions, 1) + QStringLiteral(": ");
        const QString value = storedvalue::trimmedText(record.value(field));
        if (!value.isEmpty())
            line += value + QString(5, u' ');
    }
    context.writeLine(line);
    return {};
}

Result<void> previewSystemRecord(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::cell(grid, 1, 0) + QStringLiteral(": ") +
                             printlines::fillLeft(gridprint::cell(grid, 1, kSystemRecordTextCol),
                                                  kSystemRecordPreviewWidth) +
                             gridprint::cell(grid, 2, 0) + QStringLiteral(": ") +
                             gridprint::cell(grid, 2, kSystemRecordTextCol));
    return {};
}

} // namespace mmc740
