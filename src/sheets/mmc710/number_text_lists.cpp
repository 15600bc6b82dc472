// The number and text lists of a tenant (713, and 7131 on its own table):
// a number and two texts per entry. Every row is stored under its own
// entry number, blank ones too. The keys are written by name: on kinds 17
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
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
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
    QList<dao::FieldValues> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const auto number = keptcells::keptOrRead(grid, row, kNumberCol, [&] {
            return storedByte(state, {mmc, grid, row, kNumberCol}, 0, kNumberTextListsHighestByte);
        });
        if (!number)
            return number.error();
        dao::FieldValues record{{kEntryNo, row - 1},
                                {tenantrecords::kTenantNo, tenant},
                                {fields->at(kNumberField).name, *number}};
        for (int col = kFirstTextCol; col <= kLastTextCol; ++col)
            record.append({fields->at(col + 1).name,
                           keptcells::keptValue(grid, row, col)
                               .value_or(storedvalue::textForField(state, grid.TextMatrix(row, col),
                                                                   bytes))});
        records.append(record);
    }
    return tablewrites::replaceRows(state.gWorkDb, QString::number(mmc),
                                    dao::Criteria().eq(tenantrecords::kTenantNo, tenant), records);
}

// Per entry "(n  )" and "D:<number>" in 6, "I:<text>" in 33, "A:<text>".
// A tenant without entries shows empty rows: its heading stands alone.
Result<void> printNumberTexts(PrintFileContext& context, int mmc)
{
    return tenantprints::printTenants(
        context, mmc, {kEntryNo, EmptyWord, false, false}, [&](const dao::Recordset& record, int) {
            context.writeLine(
                u'(' +
                printlines::fillLeft(QString::number(record.value(kEntryNo).toInt() + 1),
                                     kNumberTextListsPrintLabelWidth) +
                u')' +
                printlines::fillLeft(QStringLiteral("D:") + shownByte(record.value(kNumberField)),
                                     kPrintNumberWidth) +
                printlines::fillLeft(QStringLiteral("I:") +
                                         storedvalue::trimmedText(record.value(kFirstTextField)),
                                     kPrintFirstTextWidth) +
                QStringLiteral("A:") + storedvalue::trimmedText(record.value(kSecondTextField)));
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
