// The port option sheets 300 (a row of option words per port), 301 (six
// numbers) and 302 (one number). Numbers are stored from 0 and shown from 1.

#include <QList>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/small_kind_header.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc300/kept_port_rows.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using printlines::fillLeft;
using storedvalue::isEmptyByte;
using storedvalue::isEmptyWord;

// On kinds 17 and 18 column 9 of 300 shows field 11, not field 8.
constexpr int kSwappedCol = 9;
// Column 12 maps to this field too, by the plain rule of column minus 1, so on kinds 17 and 18 two
// columns show the same field.
constexpr int kSwappedField = 11;
// Hidden on kinds 17 and 18 outside country 0.
constexpr int kHiddenCol = 8;

// 301: six numbers, columns 2 to 7; kinds 17 to 29 retitle the first two.
constexpr int kFirstNumberCol = 2;
// Column minus 1 is the field, so columns 2 to 7 stand for fields 1 to 6. The print of 301 counts
// the fields directly and has to cover the same six.
constexpr int kLastNumberCol = 7;

// 302 keeps 0 to 98; a larger value shows as no number.
constexpr int kHighest302 = 98;

// The bound for 301 alone; 302 has its own, lower one.
constexpr int kPortOptionsLastByteNumber = 255; // shown from 1: stored 0 to 254

// The choice of field in fieldOf300, the skipped column in the save and the hidden column all hang
// on this one test. If they differed, a word could be saved to a field other than the one it was
// shown from.
bool twoCabinetKind(int kind)
{
    return kind == 17 || kind == 18;
}

// A null converts to 0 and would show as "1", so a sheet that shows a missing number in another
// way must test for it first.
QString fromOne(const QVariant& stored)
{
    return QString::number(stored.toInt() + 1);
}

// The word column `col` of 300 shows for a port without a record.
QString defaultWord(const AppState& state, dao::Recordset& defaults, int col)
{
    // Display and print share this lookup. It takes a column, so the print passes its field number
    // plus 1.
    return GetDefaultValue(state, defaults, col, 1, 0, false);
}

// The field a column of 300 keeps.
int fieldOf300(int kind, int col)
{
    // On kind 17, column 8 gives field 7 and columns 9 and 12 both give 11. On kind 20, column 9
    // gives field 8. Display and save both call this, which keeps reading and writing on the same
    // field.
    return twoCabinetKind(kind) && col == kSwappedCol ? kSwappedField : col - 1;
}

} // namespace

Result<void> displayPortOptions(SheetContext& context, int mmc, int tenant, int)
{
    const AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    dao::Recordset noDefaults;
    // The context may carry no defaults. The local recordset then takes their place, so the lookup
    // below has an object to refer to for as long as the rows are being filled.
    dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
    const int kind = state.gSystemKind;
    auto columnDefault = [&](int col) {
        return defaultWord(state, defaults, col);
    };

    displayPortRows(context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
        switch (mmc) {
        case 300:
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                // A port without a record takes the column default throughout, column 9 included;
                // the exception for the swapped field further down applies only when there is a
                // record.
                if (!record) {
                    grid.setShownValue(row, col, columnDefault(col), storedvalue::noRecord());
                    continue;
                }
                const int field = fieldOf300(kind, col);
                // The raw value is kept, since it is needed twice: to choose the word, and to be
                // stored beside it as the value the cell was shown from.
                const QVariant value = recordField(record, field);
                // The swapped field shows word 0 for no value, not the default.
                const QString none = field == kSwappedField && col == kSwappedCol
                                         ? GetItemTextById(state, items, 0)
                                         : columnDefault(col);
                grid.setShownValue(
                    row, col,
                    isEmptyByte(value) ? none : GetItemTextById(state, items, value.toInt()),
                    value);
            }
            break;
        case 301:
            // The test against Cols() keeps the loop inside a grid that has fewer than eight
            // columns.
            for (int col = kFirstNumberCol; col <= kLastNumberCol && col < grid.Cols(); ++col) {
                // Column 2 shows field 1, and so on up to column 7 with field 6. A stored 0 and a
                // missing number both show as "1", while a stored 4 shows as "5".
                const QVariant value = recordField(record, col - 1);
                grid.setShownValue(row, col,
                                   isEmptyByte(value) ? QStringLiteral("1") : fromOne(value),
                                   storedvalue::shownFrom(record, col - 1));
            }
            break;
        case 302: {
            // The highest value shown is 98, as "99"; a stored 99 leaves the cell blank, as does a
            // null.
            const QVariant value = recordField(record, 1);
            grid.setShownValue(row, kValueCol,
                               value.isNull() || value.toInt() > kHighest302 ? QString()
                                                                             : fromOne(value),
                               storedvalue::shownFrom(record, 1));
            break;
        }
        default:
            break;
        }
    });

    Grid& grid = context.form.grdForm;
    // The column is hidden by its width alone and stays in the grid with its values. The loop in
    // savePortOptions still passes over it, and the column numbers to its right do not move.
    if (mmc == 300 && twoCabinetKind(kind) && state.gCountryCode != 0)
        grid.setColWidth(kHiddenCol, 0);
    if (mmc == 301)
        smallkindheader::apply(state, grid);
    return {};
}

// Each case names a field, the column it comes from and a function that turns the cell into the
// stored value. The first error among a row's cells ends that row and is returned to
// saveKeptPortRows.
Result<void> savePortOptions(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    const Grid& grid = context.form.grdForm;
    const int kind = state.gSystemKind;
    return saveKeptPortRows(
        context, mmc, [&](int row, const QVariantList*, KeptRow& values) -> Result<void> {
            switch (mmc) {
            case 300: {
                // A word of no item stores 0. On kinds 17 and 18 column 9's
                // word goes to field 11 only, not from the column that shows
                // field 11 too: field 8 is not shown there.
                const bool swapped = twoCabinetKind(kind) && kSwappedCol < grid.Cols();
                for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                    const int field = fieldOf300(kind, col);
                    // On kind 17 column 12 is passed over here. It comes after column 9 in the
                    // loop, so it would otherwise add field 11 a second time, with a word that may
                    // be older than the one entered in column 9.
                    if (swapped && field == kSwappedField && col != kSwappedCol)
                        continue;
                    // The cell is trimmed before the lookup, so spaces around a word do not keep
                    // it from matching its item.
                    auto added = values.add(field, col, [&]() {
                        return GetItemIdByText(state, items, grid.TextMatrix(row, col).trimmed());
                    });
                    if (!added)
                        return added;
                }
                return {};
            }
            case 301:
                for (int col = kFirstNumberCol; col <= kLastNumberCol && col < grid.Cols(); ++col) {
                    auto added = values.add(col - 1, col, [&]() -> Result<int> {
                        // A blank cell stores 0, which the display shows again as "1".
                        if (storedvalue::isBlank(grid.TextMatrix(row, col)))
                            return 0;
                        return numberFromOne(context, mmc, row, col, kPortOptionsLastByteNumber);
                    });
                    if (!added)
                        return added;
                }
                return {};
            case 302:
                // Here a blank cell means no number and stores EmptyWord, the value the print
                // tests for, whereas on 301 it stores 0. The bound is 99 as typed, which is 98 as
                // stored.
                return values.add(1, kValueCol, [&]() -> Result<int> {
                    if (storedvalue::isBlank(grid.TextMatrix(row, kValueCol)))
                        return EmptyWord;
                    // A larger number would show as none.
                    return numberFromOne(context, mmc, row, kValueCol, kHighest302 + 1);
                });
            default:
                return {};
            }
        });
}

Result<void> printPortOptions(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    // The count comes from the table itself, so 300 prints as many fields as its records have,
    // whatever the kind.
    const int fieldCount = context.table.fieldCount();
    context.printItemCount = 1;
    switch (mmc) {
    case 300: {
        // The defaults are read once for all ports. The callback refers to them, so they have to
        // be declared outside it.
        dao::Recordset defaults = context.info.defaultRows(state, mmc);
        return forEachShownPort(
            context, lineTypePorts(context, mmc),
            [&](const QString& number, const PlanIndex&, const PrintedPort& record) {
                // The station number stands on a line of its own, with the pairs of fields below
                // it.
                context.writeLine(entryStart(number));
                QList<stationlines::PrintedField> fields;
                // Starts at 1 because field 0 is the port.
                for (int field = 1; field < fieldCount; ++field) {
                    const QVariant value = record.value(field);
                    // A field without a value, or a port without a record,
                    // shows its column's default on the sheet.
                    const QString word = isEmptyByte(value)
                                             ? defaultWord(state, defaults, field + 1)
                                             : GetItemTextById(state, context.items, value.toInt());
                    // The caption ids follow the column, which is the field plus 1: field 3 is
                    // column 4 and takes captions 8 and 9. The preview reaches the same pair with
                    // 2 * col and 2 * col + 1.
                    fields.append({GetItemTextById(state, context.captions, 2 * field + 2),
                                   GetItemTextById(state, context.captions, 2 * field + 3), word});
                }
                stationlines::writeFieldPairs(fields, context.writeLine);
            });
    }
    case 301:
        return forEachShownPort(
            context, lineTypePorts(context, mmc),
            [&](const QString& number, const PlanIndex&, const PrintedPort& record) {
                QString line = entryStart(number);
                for (int field = 1; field <= 6; ++field) {
                    const QVariant value = record.value(field);
                    // Stored 4 in field 2 prints as "(2) 5", filled to 8 characters so that the
                    // six entries of a port stand in columns on one line.
                    line +=
                        fillLeft(u'(' + QString::number(field) + QStringLiteral(") ") +
                                     (isEmptyByte(value) ? QStringLiteral("1") : fromOne(value)),
                                 8);
                }
                context.writeLine(line);
            });
    case 302:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 8, 5,
                                      [&](const PlanIndex&, const PrintedPort& record) {
                                          // Where the sheet shows a blank cell for a port without
                                          // a number, the print puts the no-value text.
                                          const QVariant value = record.value(1);
                                          return isEmptyWord(value)
                                                     ? GetLangText(state, kNoValueText)
                                                     : fromOne(value);
                                      });
    default:
        return {};
    }
}

Result<void> previewPortOptions(PreviewContext& context, int mmc)
{
    const AppState& state = context.state;
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    // Wraps the document as a line writer, the form in which stationlines takes its target.
    auto write = [&doc](const QString& line) {
        doc.addParagraph(line);
    };
    switch (mmc) {
    case 300: {
        // The print finds its captions in its context. Here they are read from mmc_text for this
        // sheet, once for all rows.
        dao::Recordset captions = context.info.rows(
            QStringLiteral("mmc_text"), dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
        stationlines::LabelLayout layout;
        // The two widths are set for this preview only; the rest of the layout keeps its defaults.
        layout.previewLabel = 17;
        layout.previewEntry = 26;
        for (const int row : gridprint::shownRows(grid)) {
            QList<stationlines::ShownField> fields;
            // Each column has its caption pair, hidden or not.
            for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
                fields.append({GetItemTextById(state, captions, 2 * col),
                               GetItemTextById(state, captions, 2 * col + 1),
                               gridprint::cell(grid, row, col)});
            // The words are taken from the grid as shown, so defaults and the swapped field are
            // already settled and no kind is tested here.
            stationlines::writeFieldRows(entryStart(gridprint::cell(grid, row, kStationCol)),
                                         fields, write, layout);
        }
        return {};
    }
    case 301:
        previewHeadedLines(context, 1, 6, HeadedColumns::Shown);
        return {};
    case 302:
        // The cell already holds the number counted from 1, so it is passed on as it is.
        previewValueEntries(context, 5, 7, [](const Grid& shown, int row) {
            return gridprint::cell(shown, row, kValueCol);
        });
        return {};
    default:
        return {};
    }
}

} // namespace mmc300
