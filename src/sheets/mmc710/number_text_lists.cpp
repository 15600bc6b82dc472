// The number and text lists of a tenant (713, and 7131 on its own table):
// a number and two texts per entry. The save writes the rows whose cells
// were changed, each under its own entry number; an empty row without a
// record stays without one. The keys are written by name: on kinds 17
// and 18 the system sends the tenant first, which the codec's layout of
// these tables takes care of.

#include <system_error>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_prints.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kNumberCol = 1;
constexpr int kFirstTextCol = 2;
constexpr int kLastTextCol = 3;
constexpr int kNumberField = 2;
constexpr int kFirstTextField = 3;
constexpr int kSecondTextField = 4;
// Texts of 14 bytes, of 30 in one country.
constexpr int kNumberTextListsTextBytes = 14;
constexpr int kLongTextBytes = 30;
constexpr int kLongTextCountry = 13;
constexpr int kNumberTextListsHighestByte = 254;
constexpr int kNumberTextListsEmptyByte = 255;
constexpr int kNumberTextListsPrintLabelWidth = 3;
constexpr int kPrintNumberWidth = 6;
constexpr int kPrintFirstTextWidth = 33;
const QString kIndent(7, u' ');

int textBytes(const AppState& state)
{
    return state.gCountryCode == kLongTextCountry ? kLongTextBytes : kNumberTextListsTextBytes;
}

} // namespace

Result<void> displayNumberTexts(SheetContext& context, int mmc, int tenant, int)
{
    return displayEntryRows(context, mmc, tenant, [](int col, const QVariant& stored) {
        if (col == kNumberCol)
            return shownByte(stored);
        return storedvalue::trimmedText(stored).isEmpty() ? QString() : stored.toString();
    });
}

Result<void> saveNumberTexts(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    auto fields = state.gWorkDb.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    if (fields->size() <= kSecondTextField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC %1 has no field %2").arg(mmc).arg(kSecondTextField)};
    const int bytes = textBytes(state);
    // A list left as shown is left as stored.
    if (keptcells::allKept(grid, kNumberCol, kLastTextCol))
        return {};
    // Only the rows whose cells were changed are written, each over its own
    // entry: gaps stay gaps, and entries past the rows, later records of an
    // entry and the fields the sheet never writes stay as they are.
    auto entries = keyedrecords::firstRecordsBy(
        state.gWorkDb, mmc, kEntryNo, dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    if (!entries)
        return entries.error();
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        ChangedFields changed(grid);
        if (auto number = changed.add(kNumberField, row, kNumberCol,
                                      [&] {
                                          return storedByte(state, {mmc, grid, row, kNumberCol}, 0,
                                                            kNumberTextListsHighestByte);
                                      });
            !number)
            return number;
        for (int col = kFirstTextCol; col <= kLastTextCol; ++col)
            (void)changed.add(col + 1, row, col, [&] {
                return storedvalue::textForField(state, grid.TextMatrix(row, col), bytes);
            });
        // A row without a record emptied stays without one.
        const auto values = writtenFields(changed, entries->contains(row - grid.FixedRows()),
                                          {{kNumberField, fields->at(kNumberField).name},
                                           {kFirstTextField, fields->at(kFirstTextField).name},
                                           {kSecondTextField, fields->at(kSecondTextField).name}},
                                          {{kNumberField, kNumberTextListsEmptyByte},
                                           {kFirstTextField, QString()},
                                           {kSecondTextField, QString()}});
        if (!values)
            continue;
        records.append({QVariantList{tenant, row - grid.FixedRows()}, *values, {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(mmc),
                                    QStringList{tenantrecords::kTenantNo, kEntryNo}, records);
}

// Per entry "(n  )" and "D:<number>" in 6, "I:<text>" in 33, "A:<text>".
// Every entry the sheet shows prints, one without a record blank.
Result<void> printNumberTexts(PrintFileContext& context, int mmc)
{
    auto line = [&](int entry, const QVariant& number, const QVariant& first,
                    const QVariant& second) {
        context.writeLine(
            u'(' +
            printlines::fillLeft(QString::number(entry + 1), kNumberTextListsPrintLabelWidth) +
            u')' + printlines::fillLeft(QStringLiteral("D:") + shownByte(number), kPrintNumberWidth) +
            printlines::fillLeft(QStringLiteral("I:") + storedvalue::trimmedText(first),
                                 kPrintFirstTextWidth) +
            QStringLiteral("A:") + storedvalue::trimmedText(second));
    };
    return tenantprints::printTenants(
        context, mmc,
        {kEntryNo, EmptyWord, false, false, layoutrows::dataRows(context.state, context.info, mmc),
         [&](int entry, int) { line(entry, {}, {}, {}); }},
        [&](const dao::Recordset& record, int) {
            line(record.value(kEntryNo).toInt(), record.value(kNumberField),
                 record.value(kFirstTextField), record.value(kSecondTextField));
        });
}

// Per row, empty ones too: "(   n) <header>: <number>", then each further
// column on a line of its own, indented by 7.
Result<void> previewNumberTexts(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    auto item = [&grid](int row, int col) {
        return gridprint::header(grid, col) + QStringLiteral(": ") +
               gridprint::cell(grid, row, col);
    };
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(previewLabel(grid, row) + item(row, kNumberCol));
        for (int col = kNumberCol + 1; col < grid.Cols(); ++col)
            context.doc.addParagraph(kIndent + item(row, col));
    }
    return {};
}

} // namespace mmc710
