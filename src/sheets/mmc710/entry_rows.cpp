/*
 * Moves the entries of a tenant between records and sheet rows: the display fills the grid through
 * a formatter given by the caller, and the byte helpers turn cells into stored numbers and back.
 * 255 stands for no number on both ways, so storing and showing must use the same offset. A
 * separate step picks which edited fields are to be written, if any.
 */
#include "sheets/mmc710/entry_rows.h"

#include <optional>

#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "shell/app_state.h"

namespace mmc710 {

namespace {

constexpr int kEntryRowsEmptyByte = 255;
constexpr int kLabelWidth = 4;

} // namespace

Result<void> displayEntryRows(SheetContext& context, int mmc, int tenant,
                              const std::function<QString(int col, const QVariant& stored)>& shown)
{
    // The records are read before the grid is touched, so a failed read leaves the sheet as it
    // was.
    auto entries = keyedrecords::firstRecordsBy(
        context.state.gWorkDb, mmc, kEntryNo, dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Entries count from 0 and rows from 1: row 3 shows entry 2. A row without a record is
        // blanked, which also clears what it showed before.
        const auto found = entries->constFind(row - 1);
        const keyedrecords::Values* record = found == entries->cend() ? nullptr : &*found;
        // Column n shows field n + 1, as the entry and tenant numbers come first in the record:
        // column 1 takes field 2.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setShownValue(row, col, record ? shown(col, record->value(col + 1)) : QString(),
                               storedvalue::shownFrom(record, col + 1));
    }
    return {};
}

// The range applies to the number as typed, before the offset comes off. With 1 to 255 and offset
// 1, a typed 255 is stored as 254 and stays distinct from the 255 of a blank cell.
Result<QVariant> storedByte(const AppState& state, const saverefusal::Site& site, int low, int high,
                            int offset)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    if (storedvalue::isBlank(cell))
        return QVariant(kEntryRowsEmptyByte);
    const std::optional<int> number = storedvalue::startingNumberIn(cell, low, high);
    if (!number)
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, low, high);
    return QVariant(*number - offset);
}

QString shownByte(const QVariant& stored, int offset)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + offset);
}

QString stationOf(const PlanIndex& plan, const QVariant& stored, int tenant)
{
    const std::optional<int> port = storedvalue::storedPort(stored);
    return port ? plan.number(*port, tenant) : QString();
}

QString previewLabel(const Grid& grid, int row)
{
    return u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), kLabelWidth) +
           QStringLiteral(") ");
}

// Without a value the caller has nothing to write: no edit was made, or there is no record yet and
// each field listed in empty still holds its empty value. A stored record is written even when its
// fields were cleared.
std::optional<dao::FieldValues> writtenFields(const ChangedFields& changed, bool hasRecord,
                                              const QMap<int, QString>& names,
                                              const QMap<int, QVariant>& empty)
{
    if (!changed.anyEdited())
        return std::nullopt;
    const QMap<int, QVariant>& values = changed.changed();
    auto isEmpty = [&values](int field, const QVariant& none) {
        const QVariant value = values.value(field);
        // Null matches only null; an unlisted field reads as null too.
        return value.isNull() ? none.isNull() : !none.isNull() && value == none;
    };
    if (!hasRecord) {
        bool nothing = true;
        for (auto none = empty.cbegin(); none != empty.cend() && nothing; ++none)
            nothing = isEmpty(none.key(), none.value());
        if (nothing)
            return std::nullopt;
    }
    dao::FieldValues fields;
    // Fields come in key order of the names, and those without a changed value are left out.
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        if (values.contains(name.key()))
            fields.append({name.value(), values.value(name.key())});
    return fields;
}

} // namespace mmc710
