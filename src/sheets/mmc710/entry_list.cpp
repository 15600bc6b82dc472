// The entry list of a tenant (710): a text of 10 bytes and two numbers per
// entry, the second shown from 1 but on kinds 17 and 18. The save closes
// the list up (a row without a text drops out, its numbers with it, unless
// its stored entry shows a number) and an empty list keeps the blank entry;
// entries past the rows stay as stored.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_prints.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kEntryListMmc = 710;
constexpr int kEntryListTextCol = 1;
constexpr int kPlainCol = 2;
constexpr int kIndexCol = 3;
constexpr int kEntryListEntryField = 0;
constexpr int kEntryListTenantField = 1;
constexpr int kEntryListTextField = 2;
constexpr int kPlainField = 3;
constexpr int kIndexField = 4;
constexpr int kEntryListTextBytes = 10;
constexpr int kEntryListEmptyByte = 255;
// A byte whose 255 means no value holds 0 to 254.
constexpr int kEntryListHighestByte = 254;
constexpr int kEntryListPrintLabelWidth = 4;
constexpr int kEntryListPrintTextWidth = 25;
constexpr int kPrintPlainWidth = 15;
constexpr int kEntryListPreviewTextWidth = 30;
constexpr int kPreviewItemWidth = 18;

// Kinds 17 and 18 keep the second number as typed; the others from 0.
int indexOffset(const AppState& state)
{
    return state.gSystemKind == 17 || state.gSystemKind == 18 ? 0 : 1;
}

} // namespace

Result<void> displayEntryList(SheetContext& context, int, int tenant, int)
{
    const int offset = indexOffset(context.state);
    return displayEntryRows(
        context, kEntryListMmc, tenant, [offset](int col, const QVariant& stored) {
            if (col == kEntryListTextCol)
                return storedvalue::trimmedText(stored).isEmpty() ? QString() : stored.toString();
            return shownByte(stored, col == kIndexCol ? offset : 0);
        });
}

Result<void> saveEntryList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const int offset = indexOffset(state);
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid, kEntryListTextCol, kIndexCol))
        return {};
    auto entries =
        keyedrecords::firstRecordsBy(state.gWorkDb, kEntryListMmc, kEntryNo,
                                     dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    if (!entries)
        return entries.error();
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString text = grid.TextMatrix(row, kEntryListTextCol);
        // A stored entry without a text shows its numbers: it stays an entry
        // while it shows one.
        if (storedvalue::isBlank(text) && (!entries->contains(row - grid.FixedRows()) ||
                                           (storedvalue::isBlank(grid.TextMatrix(row, kPlainCol)) &&
                                            storedvalue::isBlank(grid.TextMatrix(row, kIndexCol)))))
            continue;
        const auto plain = keptcells::keptOrRead(grid, row, kPlainCol, [&] {
            return storedByte(state, {kEntryListMmc, grid, row, kPlainCol}, 0,
                              kEntryListHighestByte);
        });
        if (!plain)
            return plain.error();
        const auto index = keptcells::keptOrRead(grid, row, kIndexCol, [&] {
            return storedByte(state, {kEntryListMmc, grid, row, kIndexCol}, offset,
                              kEntryListHighestByte + offset, offset);
        });
        if (!index)
            return index.error();
        records.append({{kEntryListEntryField, int(records.size())},
                        {kEntryListTenantField, tenant},
                        {kEntryListTextField,
                         keptcells::keptValue(grid, row, kEntryListTextCol)
                             .value_or(storedvalue::textOrNull(state, text, kEntryListTextBytes))},
                        {kPlainField, *plain},
                        {kIndexField, *index}});
    }
    if (records.isEmpty())
        records.append({{kEntryListEntryField, 0},
                        {kEntryListTenantField, tenant},
                        {kEntryListTextField, QVariant()},
                        {kPlainField, kEntryListEmptyByte},
                        {kIndexField, kEntryListEmptyByte}});
    return keyedrecords::closeUpRecords(
        state.gWorkDb, kEntryListMmc, dao::Criteria().eq(tenantrecords::kTenantNo, tenant),
        {kEntryListEntryField, grid.Rows() - grid.FixedRows()}, records);
}

// Per entry "(n   ) " and three items: the text in 25, the first number in
// 15, the second as the sheet shows it. Every entry the sheet shows
// prints, one without a record blank.
Result<void> printEntryList(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    const QString separator = QStringLiteral(" : ");
    const QString textCaption =
        GetItemTextById(state, context.captions, kEntryListTextCol) + separator;
    const QString plainCaption = GetItemTextById(state, context.captions, kPlainCol) + separator;
    const QString indexCaption = GetItemTextById(state, context.captions, kIndexCol) + separator;
    const int offset = indexOffset(state);
    auto line = [&](int entry, const QVariant& text, const QVariant& plain, const QVariant& index) {
        context.writeLine(
            u'(' + printlines::fillLeft(QString::number(entry + 1), kEntryListPrintLabelWidth) +
            QStringLiteral(") ") +
            printlines::fillLeft(textCaption + storedvalue::trimmedText(text),
                                 kEntryListPrintTextWidth) +
            printlines::fillLeft(plainCaption + shownByte(plain), kPrintPlainWidth) +
            indexCaption + shownByte(index, offset));
    };
    return tenantprints::printTenants(
        context, kEntryListMmc,
        {kEntryNo, EmptyWord, true, false,
         layoutrows::dataRows(state, context.info, kEntryListMmc),
         [&](int entry, int) { line(entry, {}, {}, {}); }},
        [&](const dao::Recordset& record, int) {
            line(record.value(kEntryNo).toInt(), record.value(kEntryListTextField),
                 record.value(kPlainField), record.value(kIndexField));
        });
}

// Per row with a text "(   n) " and every column, hidden ones too, as
// "<header>: <cell>": the text in 30, the others in 18.
Result<void> previewEntryList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        if (gridprint::cell(grid, row, kEntryListTextCol).isEmpty())
            continue;
        QString line = previewLabel(grid, row);
        for (int col = kEntryListTextCol; col < grid.Cols(); ++col)
            line += printlines::fillLeft(gridprint::header(grid, col) + QStringLiteral(": ") +
                                             gridprint::cell(grid, row, col),
                                         col == kEntryListTextCol ? kEntryListPreviewTextWidth
                                                                  : kPreviewItemWidth);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc710
