// The value list (762): a number per entry named by the layout's fixed
// columns, "100" for none, the values changed saved; its print writes entries 0 to
// 6 on one line, "100" for none as the sheet shows it. The text list (765): the texts packed into
// entries 0, 1, 2 ... by each save; on kinds 9 to 16 only the first 50 entries are shown and saved,
// and the entries the sheet does not show stay as stored.

#include <algorithm>
#include <limits>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "sheets/mmc740/small_kinds.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

const QString kValueListsEntryNo = QStringLiteral("entry_no");

// 762 by position: entry, a value left to its default, the value.
constexpr int kValueListsValueField = 2;
constexpr int kValueListsValueCol = 2;
constexpr int kLabelCol = 1;
constexpr int kNoValue = 100;
// A typed value: any the field holds but 32767, which the display reads as
// no value and shows as "100".
constexpr int kValueListsLowest = std::numeric_limits<qint16>::min();
constexpr int kValueListsHighest = EmptyWord - 1;
constexpr int kValueListsPrintWidth = 3;
// The print's seven entries and the captions that label them.
constexpr int kValueListsPrintedEntries = 7;
constexpr int kFirstPrintCaption = 4;

// 765: entry and text.
constexpr int kValueListsTextCol = 1;
constexpr int kTextField = 1;
constexpr int kSmallKindEntries = 50;
constexpr int kPreviewNumberWidth = 3;

} // namespace

Result<void> displayValueList(SheetContext& context, int mmc, int, int)
{
    auto entries = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kValueListsEntryNo);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const auto found =
            entries->constFind(int(TextConv::leadingInteger(grid.TextMatrix(row, 0))));
        const QVariantList* record = found == entries->cend() ? nullptr : &*found;
        const QVariant value = storedvalue::shownFrom(record, kValueListsValueField);
        grid.setShownValue(row, kValueListsValueCol,
                           QString::number(record == nullptr || storedvalue::isEmptyWord(value)
                                               ? kNoValue
                                               : value.toInt()),
                           value);
    }
    return {};
}

Result<void> saveValueList(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    // The values changed, each over its entry's record: values left as
    // shown, entries no row names and the field the sheet never writes stay
    // as stored.
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.storedValue(row, kValueListsValueCol))
            continue;
        const int entry = int(TextConv::leadingInteger(grid.TextMatrix(row, 0)));
        const QString cell = grid.TextMatrix(row, kValueListsValueCol);
        std::optional<int> value = kNoValue;
        if (!storedvalue::isBlank(cell))
            value = storedvalue::numberIn(cell, kValueListsLowest, kValueListsHighest);
        if (!value)
            return saverefusal::refused(
                context.state, portsheet::siteOf(context, mmc, row, kValueListsValueCol),
                saverefusal::Reason::OutOfRange, kValueListsLowest, kValueListsHighest);
        records.append({{0, entry}, {kValueListsValueField, *value}});
    }
    return keyedrecords::writeByKey(context.state.gWorkDb, mmc, {0}, records);
}

Result<void> printValueList(PrintFileContext& context, int)
{
    const QHash<int, keyedrecords::Values> entries =
        keyedrecords::firstRecordsBy(context.table, kValueListsEntryNo);
    QString line;
    for (int entry = 0; entry < kValueListsPrintedEntries; ++entry) {
        const auto found = entries.constFind(entry);
        const QVariant value =
            found == entries.cend() ? QVariant() : found->value(kValueListsValueField);
        line += GetItemTextById(context.state, context.captions, kFirstPrintCaption + 2 * entry) +
                u'(' +
                printlines::fillRight(
                    QString::number(storedvalue::isEmptyWord(value) ? kNoValue : value.toInt()),
                    kValueListsPrintWidth) +
                QStringLiteral(")  ");
    }
    context.writeLine(line);
    return {};
}

Result<void> previewValueList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(gridprint::cell(grid, row, kLabelCol) + QStringLiteral(" : ") +
                                 gridprint::cell(grid, row, kValueListsValueCol));
    return {};
}

Result<void> displayTextList(SheetContext& context, int mmc, int, int)
{
    auto entries = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kValueListsEntryNo);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        const auto found = entries->constFind(entry);
        const QVariantList* record = found == entries->cend() ? nullptr : &*found;
        grid.setShownValue(row, kValueListsTextCol,
                           record ? storedvalue::trimmedText(record->value(kTextField)) : QString(),
                           storedvalue::shownFrom(record, kTextField));
    }
    grid.setRowHeightMin(0);
    if (smallKind(context.state.gSystemKind))
        for (int row = grid.FixedRows() + kSmallKindEntries; row < grid.Rows(); ++row)
            grid.setRowHeight(row, 0);
    return {};
}

Result<void> saveTextList(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    auto fields = state.gWorkDb.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    const int bytes = fields->value(kTextField).size;
    const Grid& grid = context.form.grdForm;
    // Texts left as shown: the list, hidden entries included, stays as
    // stored.
    if (keptcells::allKept(grid, {kValueListsTextCol}))
        return {};
    auto entries = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kValueListsEntryNo);
    if (!entries)
        return entries.error();
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString text = grid.TextMatrix(row, kValueListsTextCol).trimmed();
        // A hidden row's text is not the system's: it is left out.
        if (text.isEmpty() || grid.RowHeight(row) == 0)
            continue;
        if (storedvalue::textForField(state, text, bytes) != text)
            return saverefusal::refused(state,
                                        portsheet::siteOf(context, mmc, row, kValueListsTextCol),
                                        saverefusal::Reason::TooLong);
        // The list closes up: an entry takes the fields the sheet never
        // writes along.
        records.append(keyedrecords::withOwnFields({{0, int(records.size())}, {kTextField, text}},
                                                   entries->value(row - grid.FixedRows())));
    }
    // An empty list keeps one record, entry 0 without a text.
    if (records.isEmpty())
        records.append(keyedrecords::Positioned{{0, 0}});
    int shown = grid.Rows() - grid.FixedRows();
    if (smallKind(state.gSystemKind))
        shown = std::min(shown, kSmallKindEntries);
    return keyedrecords::closeUpRecords(state.gWorkDb, mmc, {}, {0, shown}, records);
}

Result<void> previewTextList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    using gridprint::cell;
    for (const int row : gridprint::shownRows(grid)) {
        if (cell(grid, row, kValueListsTextCol).isEmpty())
            continue;
        context.doc.addParagraph(
            u'(' + printlines::fillRight(cell(grid, row, 0), kPreviewNumberWidth) +
            QStringLiteral(") ") + gridprint::header(grid, kValueListsTextCol) +
            QStringLiteral(" : ") + cell(grid, row, kValueListsTextCol));
    }
    return {};
}

} // namespace mmc740
