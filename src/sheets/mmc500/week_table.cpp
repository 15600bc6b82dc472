// The week table 507: per tenant one record a day (week_no 0 to 6 in grid
// rows 3 to 9) of six bands, each a start and an end time of an hour and a
// minute; band b stands in fields 4b - 2 to 4b + 1 and column c shows field
// c + 1. A time is both of its values or neither (255). Kinds 17 to 29 hide
// band 6; the print and the preview of kinds 17 and 18 show band 1 alone.

#include <optional>

#include <QHash>
#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

constexpr int kWeekTableSheet = 507;
constexpr int kWeekField = 1;
constexpr int kFirstBandField = 2;
constexpr int kLastBandField = 25;
constexpr int kBandOneLastField = 5;
constexpr int kDays = 7;
constexpr int kLastTimeValue = 254; // 255 is not set
constexpr int kFirstDayCaption = 75;
constexpr int kBandOneText = 9225;
constexpr int kWeekTableTenantText = 8000;
// Band 6's columns, hidden on kinds 17 to 29, and band 1's.
constexpr int kBandSixCol = 21;
constexpr int kBandCols = 4;

bool hidesBandSix(const AppState& state)
{
    return state.gSystemKind > 16 && state.gSystemKind < 30;
}

// A time's value in print and preview: two digits, two blanks when unset.
QString timeValue(const QVariant& value)
{
    return storedvalue::isEmptyByte(value) ? QStringLiteral("  ")
                                           : clocktexts::twoDigits(value.toInt());
}

QString cellValue(const QString& cell)
{
    if (cell.isEmpty())
        return QStringLiteral("  ");
    if (!storedvalue::startingNumberIn(cell, 0, 99))
        return cell;
    return clocktexts::twoDigits(int(TextConv::leadingInteger(cell)));
}

} // namespace

Result<void> displayWeekTable(SheetContext& context, int, int tenant, int)
{
    const AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows an empty week.
    auto stored = readFirstRecords(context.state.gWorkDb, kWeekTableSheet, kWeekField, tenant);
    const FirstRecords none;
    const FirstRecords& week = stored ? *stored : none;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const auto record = week.find(row - grid.FixedRows());
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const QVariant value = record != week.end() ? record->value(col + 1) : QVariant();
            grid.setShownValue(row, col,
                               storedvalue::isEmptyByte(value) ? QString()
                                                               : QString::number(value.toInt()),
                               record != week.end() ? value : storedvalue::noRecord());
        }
    }
    if (hidesBandSix(state)) {
        for (int col = kBandSixCol; col < kBandSixCol + kBandCols && col < grid.Cols(); ++col)
            grid.setColWidth(col, 0);
        const QString bandOne = GetLangText(state, kBandOneText);
        for (int col = 1; col <= kBandCols && col < grid.Cols(); ++col)
            grid.setTextMatrix(0, col, bandOne);
    }
    if (!stored)
        return stored.error();
    return {};
}

// Each day with a changed cell, every band of it (band 6 also while
// hidden), over the first record of its tenant and day or as a new one; a
// time left as shown keeps its stored values. Every other record stays as
// it is: a day left as shown, a second record of a day and the days the
// grid has no row for.
Result<void> saveWeekTable(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto fields = fieldsToWrite(work, kWeekTableSheet, kWeekField);
    if (!fields)
        return fields.error();
    const Grid& grid = context.form.grdForm;
    const int lastCol = std::min(grid.Cols() - 1, int(fields->size()) - 2);
    const QString tenantField = tenantrecords::tenantColumn(*fields);
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        dao::FieldValues record;
        bool rowKept = true;
        for (int col = grid.FixedCols(); col + 1 <= lastCol; col += 2) {
            const std::optional<QVariant> keptHour = grid.storedValue(row, col);
            const std::optional<QVariant> keptMinute = grid.storedValue(row, col + 1);
            rowKept = rowKept && keptHour && keptMinute;
            if (keptHour && keptMinute && !storedvalue::isNoRecord(*keptHour) &&
                !storedvalue::isNoRecord(*keptMinute)) {
                record.append({fields->at(col + 1).name, *keptHour});
                record.append({fields->at(col + 2).name, *keptMinute});
                continue;
            }
            // A half left as shown from a record keeps what it holds, so a
            // time the sheet shows half set saves as it stands; a half
            // emptied beside a set one, or left blank on a day without a
            // record, is refused.
            // The numbers are read first, so that one its field cannot hold
            // is what the save names, whatever the other half holds.
            const bool hourBlank = grid.TextMatrix(row, col).trimmed().isEmpty();
            const bool minuteBlank = grid.TextMatrix(row, col + 1).trimmed().isEmpty();
            QVariant values[2];
            for (const int c : {col, col + 1}) {
                const std::optional<QVariant> kept = grid.storedValue(row, c);
                const bool blank = c == col ? hourBlank : minuteBlank;
                if (kept && !storedvalue::isNoRecord(*kept)) {
                    values[c - col] = *kept;
                } else if (!blank) {
                    const std::optional<int> value =
                        storedvalue::startingNumberIn(grid.TextMatrix(row, c), 0, kLastTimeValue);
                    if (!value)
                        return saverefusal::refused(state, {kWeekTableSheet, grid, row, c},
                                                    saverefusal::Reason::OutOfRange, 0,
                                                    kLastTimeValue);
                    values[c - col] = *value;
                }
            }
            for (const int c : {col, col + 1}) {
                const std::optional<QVariant> kept = grid.storedValue(row, c);
                const bool blank = c == col ? hourBlank : minuteBlank;
                const bool otherBlank = c == col ? minuteBlank : hourBlank;
                const bool keptHere = kept && !storedvalue::isNoRecord(*kept);
                if (!keptHere && blank && !otherBlank)
                    return saverefusal::refused(state, {kWeekTableSheet, grid, row, c},
                                                saverefusal::Reason::Incomplete);
                record.append({fields->at(c + 1).name,
                               keptHere || !blank ? values[c - col] : QVariant(EmptyByte)});
            }
        }
        if (!rowKept)
            records.append({{tenant, row - grid.FixedRows()}, record, {}});
    }
    return tablewrites::updateOrAdd(work, QString::number(kWeekTableSheet),
                                    {tenantField, fields->at(kWeekField).name}, records);
}

// Per tenant its heading and a text a day: bands 1 to 3 on its line, 4 to 6
// on the next; band 1 alone on kinds 17 and 18.
Result<void> printWeekTable(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const int lastField = smallKind(state) ? kBandOneLastField : kLastBandField;
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        context.writeLine(u'(' + GetLangText(state, kWeekTableTenantText) +
                          QString::number(tenant + 1) + u')');
        const FirstRecords week = firstRecords(context.table, kWeekField, tenant);
        for (int day = 0; day < kDays; ++day) {
            QString line =
                caption(state, context.captions, kFirstDayCaption + day) + QStringLiteral(": ");
            // A day without a record prints its bands unset, as the sheet
            // shows it.
            const auto record = week.find(day);
            const QVariantList unset;
            const QVariantList& values = record != week.end() ? *record : unset;
            for (int field = kFirstBandField; field <= lastField; ++field) {
                const int place = (field - kFirstBandField) % 4; // 0 start hour ... 3 end minute
                if (place == 0)
                    line += QString::number((field - kFirstBandField) / 4 + 1) + u'(';
                line += timeValue(values.value(field));
                line += place == 1 ? u'-' : place == 3 ? u')' : u':';
                if (place != 3 || field == kLastBandField)
                    continue;
                if (field == 13) {
                    context.writeLine(line);
                    line = QString(5, u' ');
                } else {
                    line += QStringLiteral("  ");
                }
            }
            context.writeLine(line);
        }
    }
    return {};
}

// A line per shown day with bands 1 to 3, a second with 4 to 6 (band 6 also
// where the sheet hides it); band 1 alone on kinds 17 and 18.
Result<void> previewWeekTable(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const int lastStartCol = smallKind(context.state) ? 4 : kBandSixCol;
    const QString indent(6, u' ');
    for (const int row : gridprint::shownRows(grid)) {
        QString line = gridprint::cell(grid, row, 0) + QStringLiteral(" : ");
        for (int band = 1; 4 * band - 3 <= lastStartCol && 4 * band <= grid.Cols() - 1; ++band) {
            const int start = 4 * band - 3;
            line += QString::number(band) + u'(' + cellValue(gridprint::cell(grid, row, start)) +
                    u':' + cellValue(gridprint::cell(grid, row, start + 1)) + u'-' +
                    cellValue(gridprint::cell(grid, row, start + 2)) + u':' +
                    cellValue(gridprint::cell(grid, row, start + 3)) + u')' + QString(5, u' ');
            if (band % 3 == 0) {
                context.doc.addParagraph(line);
                line = indent;
            }
        }
        if (line.size() > indent.size())
            context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc500
