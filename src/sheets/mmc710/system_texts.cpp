// The system texts (717): one record for the whole system, field k shown
// in row k + 1. Row 3 is only for Korean systems of kinds 1 to 16 from
// database version 2.00. The save writes the texts changed over the first
// record, a later record kept; a cell its field cannot take refuses the
// save.

#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kSystemTextsMmc = 717;
constexpr int kSystemTextsValueCol = 1;
constexpr int kKoreanRow = 3;
constexpr int kKoreanCountry = 0;
constexpr int kLastKoreanKind = 16;
constexpr int kFirstKoreanVersion = 200;
constexpr int kSystemTextsValueCaption = 1;
constexpr int kFirstCaption = 2;
constexpr int kSecondCaption = 3;
constexpr int kPrintFirstWidth = 9;
const QString kPreviewGap(7, u' ');

bool showsKoreanRow(const AppState& state)
{
    return state.gDbVersion >= kFirstKoreanVersion && state.gCountryCode == kKoreanCountry &&
           state.gSystemKind <= kLastKoreanKind;
}

} // namespace

Result<void> displaySystemTexts(SheetContext& context, int, int, int)
{
    // A table that cannot be read shows every text empty; row 3 is still
    // hidden or shown by its rule.
    const singlerecord::Record record =
        singlerecord::readOrEmpty(context.state.gWorkDb, kSystemTextsMmc);
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.setShownValue(
            row, kSystemTextsValueCol, storedvalue::trimmedText(record.value(row - 1)),
            storedvalue::shownFrom(record.exists() ? &record.values : nullptr, row - 1));
    if (!showsKoreanRow(context.state) && kKoreanRow < grid.Rows()) {
        // The floor first, or the grid would keep the row.
        grid.setRowHeightMin(0);
        grid.setRowHeight(kKoreanRow, 0);
    }
    return {};
}

Result<void> saveSystemTexts(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    auto stored = singlerecord::read(state.gWorkDb, kSystemTextsMmc);
    if (!stored)
        return stored.error();
    QMap<int, QVariant> values;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int field = row - 1;
        // A text left as shown keeps what is stored.
        if (field >= stored->fields.size() || grid.storedValue(row, kSystemTextsValueCol))
            continue;
        const QString text = grid.TextMatrix(row, kSystemTextsValueCol).trimmed();
        if (text.isEmpty()) {
            values.insert(field, QVariant());
            continue;
        }
        const dao::FieldDef& def = stored->fields.at(field);
        const Result<QVariant> value = dao::coerceToField(def, text);
        if (value) {
            values.insert(field, *value);
            continue;
        }
        const saverefusal::Site site{kSystemTextsMmc, grid, row, kSystemTextsValueCol};
        if (const auto range = dao::integerRange(def.type))
            return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange,
                                        int(range->first), int(range->second));
        return saverefusal::refused(state, site, saverefusal::Reason::TooLong);
    }
    // Without a record every text showed empty: the record a save adds
    // keeps the texts not typed empty too, not the table's defaults.
    if (!stored->exists() && !values.isEmpty())
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            if (const int field = row - 1; field < stored->fields.size() && !values.contains(field))
                values.insert(field, QVariant());
    return singlerecord::write(state.gWorkDb, kSystemTextsMmc, *stored, values);
}

// One line: "<C2> <C1> : " and field 0 in 9, "<C3> <C1> : " and field 1.
Result<void> printSystemTexts(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    const QString value = GetItemTextById(state, context.captions, kSystemTextsValueCaption);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id) + u' ' + value + QStringLiteral(" : ");
    };
    const singlerecord::Record record = singlerecord::first(context.table);
    context.writeLine(
        caption(kFirstCaption) +
        printlines::fillLeft(storedvalue::trimmedText(record.value(0)), kPrintFirstWidth) +
        caption(kSecondCaption) + storedvalue::trimmedText(record.value(1)));
    return {};
}

// Rows 1 and 2, shown or not, in one paragraph: "<label>: <value>" each
// followed by seven blanks.
Result<void> previewSystemTexts(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    QString paragraph;
    for (int row = 1; row <= 2 && row < grid.Rows(); ++row)
        paragraph += gridprint::cell(grid, row, 0) + QStringLiteral(": ") +
                     gridprint::cell(grid, row, kSystemTextsValueCol) + kPreviewGap;
    context.doc.addParagraph(paragraph);
    return {};
}

} // namespace mmc710
