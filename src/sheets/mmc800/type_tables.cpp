// The type and FX tables 807 and 8071: one table holding numbered type
// records of ten values and one FX record of eight, told apart by `type`.
// The group selector picks the part the sheet works on: "ALL" the type
// records, a column each in grdForm (row 0 the hidden type numbers, row 1
// the titles), "FX" the FX record in grdToll. Values are stored from 0 and
// shown from 1; a save writes the records of the chosen part whose cells
// were changed.

#include <functional>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

using printlines::fillLeft;

const QString kType = QStringLiteral("type");
const QString kAllPart = QStringLiteral("ALL");
constexpr int kTypeRow = 0;
constexpr int kTypeTablesDefaultOther = 1;
constexpr int kTypeDefaults = 1;
constexpr int kFxDefaults = 2;
constexpr int kTypeTablesValueCol = 1;
constexpr int kFxValues = 8;
constexpr int kFxCaption = 39;
// A stored value is the shown one less 1; 255 holds none.
constexpr int kLastShown = 255;

// What tells the two sheets apart.
struct TypeSheet
{
    int fxType;
    int types;
    int headingBase;
    int labelBase;
};

TypeSheet typeSheetOf(int mmc)
{
    if (mmc == 8071)
        return {14, 14, 16, 29};
    return {11, 11, 13, 23};
}

bool typePartChosen(const SheetForm& form, int group)
{
    // A selector without that entry shows the type records.
    if (group < 0 || group >= form.cboGroup.ListCount())
        return true;
    return form.cboGroup.List(group).trimmed() == kAllPart;
}

dao::Criteria fxPart(const TypeSheet& sheet)
{
    return dao::Criteria().eq(kType, sheet.fxType);
}

dao::Criteria typePart(const TypeSheet& sheet)
{
    return dao::Criteria().ne(kType, sheet.fxType);
}

// What a field of a part without a record shows: its default for the part
// (`kTypeDefaults` or `kFxDefaults`).
QString partDefault(const AppState& state, dao::Recordset& defaults, int field, int part)
{
    return GetDefaultValue(state, defaults, field, kTypeTablesDefaultOther, part, true);
}

QString shownValue(const QVariant& stored, const QString& fallback)
{
    return storedvalue::isEmptyByte(stored) ? fallback : QString::number(stored.toInt() + 1);
}

// The stored value of a cell: a blank cell none, a number from 1 less 1.
Result<int> storedValueOf(const AppState& state, const saverefusal::Site& site)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    if (storedvalue::isBlank(cell))
        return int(EmptyByte);
    const std::optional<int> shown = storedvalue::numberIn(cell, 1, kLastShown);
    if (!shown)
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 1, kLastShown);
    return *shown - 1;
}

// The fields of one record shown down a column of a grid, data row r
// showing field r - `rowsAbove`: a cell left as shown keeps its stored
// value, a changed one gives what its text reads as. Whether any cell was
// changed; an error for a cell the field cannot hold.
Result<bool> columnValues(const AppState& state, const saverefusal::Site& column, int rowsAbove,
                          const std::function<QString(int)>& fieldName, dao::FieldValues& values)
{
    bool changed = false;
    for (int row = column.grid.FixedRows(); row < column.grid.Rows(); ++row) {
        const QString field = fieldName(row - rowsAbove);
        // A row the table has no field for (a layout longer than the
        // table) stores nothing.
        if (field.isEmpty())
            continue;
        const saverefusal::Site site{column.mmc, column.grid, row, column.col};
        storedvalue::RowValues cell(column.grid, row);
        if (const Result<void> read =
                cell.add(field, column.col, [&]() { return storedValueOf(state, site); });
            !read)
            return read.error();
        changed = changed || !cell.allKept();
        values.append(cell.fields());
    }
    return changed;
}

void alignCaptions(Grid& grid)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setRow(row);
        grid.setCol(0);
        grid.setCellAlignment(GridAlign::LeftCenter);
    }
}

} // namespace

Result<void> displayTypes(SheetContext& context, int mmc, int, int group)
{
    if (!context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const TypeSheet sheet = typeSheetOf(mmc);
    const bool types = typePartChosen(context.form, group);
    auto records =
        state.gWorkDb.openTable(QString::number(mmc), types ? typePart(sheet) : fxPart(sheet));
    if (!records)
        return records.error();
    auto fallback = [&](int field, int part) {
        return partDefault(state, *context.defaults, field, part);
    };
    Grid& grid = context.form.grdForm;
    alignCaptions(grid);
    grid.setRowHeightMin(0);
    grid.setRowHeight(kTypeRow, 0);
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const int type = col - 1;
        grid.setTextMatrix(kTypeRow, col, QString::number(type));
        const bool found = records->findFirst(dao::Criteria().eq(kType, type));
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            const QVariant stored = found ? records->value(row - 1) : QVariant();
            grid.setShownValue(row, col, shownValue(stored, fallback(row - 1, kTypeDefaults)),
                               found ? stored : storedvalue::noRecord());
        }
    }
    Grid& fx = context.form.grdToll;
    alignCaptions(fx);
    const bool any = !records->isEOF() || !records->isBOF();
    if (any)
        records->moveFirst();
    for (int row = fx.FixedRows(); row < fx.Rows(); ++row) {
        const QVariant stored = any ? records->value(row) : QVariant();
        fx.setShownValue(row, kTypeTablesValueCol, shownValue(stored, fallback(row, kFxDefaults)),
                         any ? stored : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveTypes(SheetContext& context, int mmc, int, int group)
{
    AppState& state = context.state;
    const TypeSheet sheet = typeSheetOf(mmc);
    const QString table = QString::number(mmc);
    auto stored = state.gWorkDb.openTable(table);
    if (!stored)
        return stored.error();
    auto fieldName = [&](int field) {
        return field < stored->fieldCount() ? stored->fields().at(field).name : QString();
    };
    // Each record with a changed cell is written over its own record, the
    // fields of the cells left as shown keeping their stored values; the
    // other part, types without a column and later records of a type stay.
    QList<tablewrites::KeyedRecord> changed;
    if (!typePartChosen(context.form, group)) {
        const Grid& fx = context.form.grdToll;
        dao::FieldValues values;
        auto any = columnValues(state, {mmc, fx, 0, kTypeTablesValueCol}, 0, fieldName, values);
        if (!any)
            return any.error();
        if (*any)
            changed.append({sheet.fxType, values, {}});
        return tablewrites::updateOrAdd(state.gWorkDb, table, kType, changed);
    }
    const Grid& grid = context.form.grdForm;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        // A type whose column 807 hides keeps its record as stored.
        if (mmc == 807 && grid.ColWidth(col) == 0)
            continue;
        dao::FieldValues values;
        auto any = columnValues(state, {mmc, grid, 0, col}, 1, fieldName, values);
        if (!any)
            return any.error();
        if (*any)
            changed.append({col - 1, values, {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, table, kType, changed);
}

Result<void> printTypes(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const TypeSheet sheet = typeSheetOf(mmc);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    // Kinds 17 and 18 keep three types with nine values from field 2 and
    // their FX record as type 3.
    const bool shortTable = mmc == 807 && (state.gSystemKind == 17 || state.gSystemKind == 18);
    const int types = shortTable ? 3 : sheet.types;
    const int firstValue = shortTable ? 2 : 1;
    const int fxType = shortTable ? 3 : sheet.fxType;
    const int fxShift = shortTable ? 1 : 0;
    auto writeValues = [&](const QList<std::pair<QString, QString>>& entries) {
        printlines::EntryLines lines(3, context.writeLine, QStringLiteral(" "),
                                     printlines::EndRule::longerThan(1));
        for (const auto& [label, value] : entries)
            lines.add(fillLeft(label, 16) + QStringLiteral(": ") + fillLeft(value, 5));
        lines.finish();
    };
    // A part without a record, and an empty field, print the defaults the
    // sheet shows for them.
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    auto valueOf = [&](bool stored, int field, int part) {
        const QString fallback = partDefault(state, defaults, field, part);
        return stored ? shownValue(context.table.value(field), fallback) : fallback;
    };
    for (int type = 0; type < types; ++type) {
        const bool stored = context.table.findFirst(dao::Criteria().eq(kType, type));
        context.writeLine(u'(' + caption(sheet.headingBase + type) + u')');
        QList<std::pair<QString, QString>> entries;
        for (int value = firstValue; value <= 10; ++value)
            entries.append(
                {caption(sheet.labelBase + value), valueOf(stored, value, kTypeDefaults)});
        writeValues(entries);
    }
    const bool stored = context.table.findFirst(dao::Criteria().eq(kType, fxType));
    context.writeLine(QStringLiteral("(FX)"));
    QList<std::pair<QString, QString>> entries;
    for (int value = 1; value <= kFxValues; ++value)
        entries.append(
            {caption(kFxCaption + value), valueOf(stored, value + fxShift, kFxDefaults)});
    writeValues(entries);
    return {};
}

Result<void> previewTypes(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const bool fx = context.sheet.groupIndex == 1;
    for (const int col : gridprint::shownColumns(grid, grid.FixedCols())) {
        context.doc.addParagraph(
            QStringLiteral("( ") + context.sheet.groupLabel.trimmed() + QStringLiteral(" : ") +
            (fx ? context.sheet.groupText.trimmed() : gridprint::cell(grid, 1, col)) +
            QStringLiteral(" )"));
        // Every row, hidden ones too.
        QString line = QStringLiteral("  ");
        int entries = 0;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            line += fillLeft(gridprint::cell(grid, row, 0), 15) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), 10);
            if (++entries % 3 == 0) {
                context.doc.addParagraph(line);
                line = QStringLiteral("  ");
            }
        }
        if (line.size() > 2)
            context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc800
