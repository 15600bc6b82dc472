// The per-port option sheet 410: one option word a column (the word of
// code 0 for none). On kinds 17 and 18 the table keeps the first two
// options as the bits of field 1 (1 the first, 2 the second), and the
// sheet shows and writes nothing else; the small systems retitle the
// first two columns.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/port_records.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/small_kind_header.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

constexpr int kPackedField = 1;
constexpr int kFirstBitCol = 2;
constexpr int kSecondBitCol = 3;
constexpr int kSetCode = 1;

bool packedKind(int kind)
{
    return kind == 17 || kind == 18;
}

QList<portcolumns::Column> optionColumns(const SheetContext& context)
{
    const Grid& grid = context.form.grdForm;
    return portcolumns::span(grid.FixedCols(), grid.Cols() - 1, portcolumns::word(),
                             portcolumns::wordOf(0));
}

// The bit a column keeps in the packed field; only the masks 1 to 3 set any.
int bitOf(int col)
{
    return col == kFirstBitCol ? 1 : 2;
}

bool isSet(const QVariant& packed, int col)
{
    const int mask = storedvalue::isEmptyByte(packed) ? 0 : packed.toInt();
    return mask >= 1 && mask <= 3 && (mask & bitOf(col)) != 0;
}

} // namespace

Result<void> displayPackedOptions(SheetContext& context, int mmc, int tenant, int)
{
    const AppState& state = context.state;
    if (!packedKind(state.gSystemKind)) {
        portcolumns::display(context, mmc, tenant, optionColumns(context));
    } else {
        dao::Recordset& items = itemsOf(context);
        displayPortRows(context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
            const QVariant packed = recordField(record, kPackedField);
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                const bool bitCol = col == kFirstBitCol || col == kSecondBitCol;
                if (record && !bitCol)
                    continue;
                grid.setShownValue(
                    row, col,
                    GetItemTextById(state, items, record && isSet(packed, col) ? kSetCode : 0),
                    storedvalue::shownFrom(record, kPackedField));
            }
        });
    }
    smallkindheader::apply(state, context.form.grdForm);
    return {};
}

Result<void> savePackedOptions(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    if (!packedKind(state.gSystemKind))
        return portcolumns::save(context, mmc, optionColumns(context));
    dao::Recordset& items = itemsOf(context);
    const Grid& grid = context.form.grdForm;
    // Only field 1 is written; a word of no item is refused, any word but
    // that of code 1 leaves its bit clear.
    return savePortRows(
        context, mmc,
        [&](const TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& values) -> Result<void> {
            // Both cells show field 1: left as shown, it keeps its value (a
            // mask they cannot show included), and a port without a record
            // gets none.
            bool kept = true;
            for (const int col : {kFirstBitCol, kSecondBitCol})
                kept = kept && (col >= grid.Cols() || grid.storedValue(row, col));
            if (kept) {
                if (record)
                    fields.put(values, kPackedField, recordField(record, kPackedField));
                return {};
            }
            int mask = 0;
            for (const int col : {kFirstBitCol, kSecondBitCol}) {
                if (col >= grid.Cols())
                    continue;
                const QString cell = grid.TextMatrix(row, col).trimmed();
                if (cell.isEmpty())
                    continue;
                const std::optional<int> id = storedvalue::itemIdOf(state, items, cell);
                if (!id)
                    return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                                saverefusal::Reason::NotAWord);
                if (*id == kSetCode)
                    mask |= bitOf(col);
            }
            fields.put(values, kPackedField, mask);
            return {};
        });
}

Result<void> printPackedOptions(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const int settings = smallkindheader::printedSettings(context.state.gSystemKind);
    return forEachShownPort(
        context, lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            QString line = entryStart(number);
            // On kinds 17 and 18 field 1 prints the word of the mask itself.
            for (int field = 1; field <= settings; ++field) {
                const QVariant code = port.value(field);
                line += printlines::fillLeft(
                    u'(' + QString::number(field) + QStringLiteral(") ") +
                        GetItemTextById(context.state, context.items,
                                        storedvalue::isEmptyByte(code) ? 0 : code.toInt()),
                    10);
            }
            context.writeLine(line);
        });
}

} // namespace mmc400
