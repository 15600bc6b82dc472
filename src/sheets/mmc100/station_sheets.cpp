// The station sheets in the print file (every station with a tenant-1
// number that has a record or that the sheet shows) and in the preview
// (from the sheet's grid copy). Passcodes (101) are printed neither way.

#include <QHash>
#include <QList>
#include <QVariantList>
#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "sheets/mmc100/station_records.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc100 {

namespace {

constexpr int kStationSheetsStationCol = 1;
constexpr int kValueCol = 2;
constexpr int kValueField = 1;

// The byte widths of the text fields of tables 104 and 101.
constexpr int kStationTextBytes = 11;
constexpr int kPasscodeBytes = 4;

// Field 2 of table 100 (DND) came with database version 3.01.
constexpr int kFirstVersionWithDnd = 301;
// A code is a byte; 255 is none.
constexpr int kLastCode = 254;

// What the passcode sheet shows for a stored passcode, and what a cell
// still showing it means on save: keep the stored one.
const QString kPasscodeMask = QStringLiteral("****");

constexpr int kStationCellText = 9450;
constexpr int kNotAWordText = 9423;
constexpr int kPasscodeTooLongText = 9451;

// One option column: where its code is kept and which words it has. The
// words are the item ids `offset` to `lastId`; a code is its word's id
// minus the offset.
struct OptionColumn
{
    int col = kValueCol;
    int field = kValueField;
    int offset = 0;
    int lastId = 0;
    int noValueId = 0;            // the word of Null or 255, and what a blank cell stores
    int noRecordId = 0;           // the word of a port without a record
    bool noRecordDefault = false; // a port without a record shows the column's default text
};

// {column, field, offset, last id, no-value id, no-record id, default text}
QList<OptionColumn> optionColumns(int mmc, int dbVersion)
{
    switch (mmc) {
    case 100:
        if (dbVersion < kFirstVersionWithDnd)
            return {{2, 1, 0, 9, 0, 0}};
        return {{2, 1, 0, 9, 0, 0}, {3, 2, 10, 10 + kLastCode, 10, 10}};
    case 103:
        return {{2, 1, 0, kLastCode, 0, 0}};
    case 109:
        return {{2, 1, 0, 1, 1, 0, true}, {3, 2, 2, 3, 2, 0, true}, {4, 3, 4, 5, 4, 0, true}};
    case 1031:
        return {{2, 1, 0, kLastCode, 0, 0}, {3, 2, 0, kLastCode, 0, 1}};
    default:
        return {};
    }
}

QString optionText(const AppState& state, dao::Recordset* defaults, dao::Recordset& items,
                   const OptionColumn& column, const QVariantList* record)
{
    if (!record) {
        if (column.noRecordDefault && defaults)
            return GetDefaultValue(state, *defaults, column.col, 1, 0, false);
        return GetItemTextById(state, items, column.noRecordId);
    }
    return storedvalue::optionWord(state, items, fieldOf(record, column.field), column.offset,
                                   GetItemTextById(state, items, column.noValueId));
}

QString optionText(SheetContext& context, dao::Recordset& items, const OptionColumn& column,
                   const QVariantList* record)
{
    return optionText(context.state, context.defaults, items, column, record);
}

// The passcode is never shown: a mask when one is stored.
QString storedText(int mmc, const QVariantList* record)
{
    const QVariant stored = fieldOf(record, kValueField);
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (storedvalue::isBlank(text))
        return QString();
    return mmc == 101 ? kPasscodeMask : text;
}

// --- save ------------------------------------------------------------------

// The column as the user sees it: its header, else its number from 1.
QString columnName(const Grid& grid, int col)
{
    const QString header = grid.TextMatrix(0, col).simplified();
    return header.isEmpty() ? QString::number(col + 1) : header;
}

// A cell the save refuses, named by the station of its row: the rows are
// in station order, so the station is what the user looks for.
Error refusedAt(const AppState& state, int mmc, const Grid& grid, int row, int col,
                const QString& why)
{
    const QString where = GetLangText(state, kStationCellText)
                              .arg(mmc)
                              .arg(grid.TextMatrix(row, kStationSheetsStationCol).trimmed())
                              .arg(columnName(grid, col));
    return Error{std::make_error_code(std::errc::invalid_argument), where + u' ' + why};
}

// The code of an option cell: a blank cell stores the code of the column's
// no-value word; any other text must be a word of this column (the same
// word in another column is another code).
Result<int> optionCode(SheetContext& context, dao::Recordset& items, int mmc,
                       const OptionColumn& column, int row)
{
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(row, column.col).trimmed();
    if (cell.isEmpty())
        return column.noValueId - column.offset;
    for (items.moveFirst(); !items.isEOF(); items.moveNext()) {
        const int id = items.value(1).toInt();
        if (id < column.offset || id > column.lastId ||
            QString::compare(items.value(2).toString().trimmed(), cell, Qt::CaseInsensitive) != 0 ||
            !rowApplies(state, items))
            continue;
        return id - column.offset;
    }
    const QString why = u'"' + cell + QStringLiteral("\" ") + GetLangText(state, kNotAWordText);
    return refusedAt(state, mmc, grid, row, column.col, why);
}

// The passcode a row stores: the default for a blank cell, else the typed
// one; one its field cannot hold is refused without showing it.
Result<QString> passcodeOf(SheetContext& context, int row, const QString& cell)
{
    const AppState& state = context.state;
    const QString passcode = cell.isEmpty() ? state.gDefaultStationPasscode.trimmed() : cell;
    if (CutTextToBytes(passcode, kPasscodeBytes, state.gUseLang) == passcode)
        return passcode;
    return refusedAt(state, 101, context.form.grdForm, row, kValueCol,
                     GetLangText(state, kPasscodeTooLongText).arg(kPasscodeBytes));
}

} // namespace

Result<void> displayStationSheet(SheetContext& context, int mmc, int tenant, int)
{
    // A table that cannot be read shows every station as having no record.
    auto records = StationRecords::read(context.state.gWorkDb, mmc);
    const StationRecords none;
    const StationRecords& stored = records ? *records : none;

    SetPortRowsOfLineType(context, mmc, tenant);
    dao::Recordset noItems;
    dao::Recordset& items = context.items ? *context.items : noItems;
    const QList<OptionColumn> columns = optionColumns(mmc, context.state.gDbVersion);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const QVariantList* record = port ? stored.of(*port) : nullptr;
        if (mmc == 101 || mmc == 104) {
            // A passcode being typed stays hidden, as in the passcode dialogs.
            grid.setCellSecret(row, kValueCol, mmc == 101);
            grid.setTextMatrix(row, kValueCol, storedText(mmc, record));
            continue;
        }
        for (const OptionColumn& column : columns)
            grid.setTextMatrix(row, column.col, optionText(context, items, column, record));
    }
    if (!records)
        return records.error();
    return {};
}

Result<void> saveStationSheet(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    const auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    auto fieldName = [&fields](int position) {
        return position < fields->size() ? fields->at(position).name : QString();
    };

    // A cell that still shows what the display made of the stored value
    // keeps that value, even one no word of its column stands for.
    auto stored = StationRecords::read(work, mmc);
    if (!stored)
        return stored.error();

    dao::Recordset noItems;
    dao::Recordset& items = context.items ? *context.items : noItems;
    const QList<OptionColumn> columns = optionColumns(mmc, state.gDbVersion);
    const Grid& grid = context.form.grdForm;
    // Every row first: a cell that cannot be stored writes nothing at all.
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        const QVariantList* record = stored->of(*port);
        const QString cell = grid.TextMatrix(row, kValueCol).trimmed();
        dao::FieldValues values;
        if (mmc == 101 || mmc == 104) {
            // The mask keeps the stored passcode, as a blank cell keeps a
            // blank one.
            if (cell == storedText(mmc, record).trimmed())
                continue;
            if (mmc == 101) {
                auto passcode = passcodeOf(context, row, cell);
                if (!passcode)
                    return passcode.error();
                values.append({fieldName(kValueField), *passcode});
            } else {
                values.append({fieldName(kValueField),
                               storedvalue::textForField(state, cell, kStationTextBytes)});
            }
        } else {
            // A record the save adds holds what the row showed in every
            // column, not Null where a column was left as shown.
            dao::FieldValues shownValues;
            for (const OptionColumn& column : columns) {
                const QString shown = grid.TextMatrix(row, column.col).trimmed();
                const bool kept = shown == optionText(context, items, column, record).trimmed();
                if (kept && record)
                    continue;
                auto code = optionCode(context, items, mmc, column, row);
                if (!code)
                    return code.error();
                (kept ? shownValues : values).append({fieldName(column.field), *code});
            }
            if (!values.isEmpty())
                records.append({*port, values, shownValues});
            continue;
        }
        if (!values.isEmpty())
            records.append({*port, values, {}});
    }
    return tablewrites::updateOrAdd(work, table, kPortNo, records);
}

} // namespace mmc100

namespace mmc100 {

namespace {

using portsheet::PrintedPort;
using printlines::fillLeft;
using printlines::fillRight;
using stationlines::stationTag;

constexpr int kSecondValueCol = 3;

// A stored option as the print file shows it: the word of its code plus
// the offset, or of `defaultId` when it has none.
struct PrintedOption
{
    int field = 1;
    int offset = 0;
    int defaultId = 0;
};

} // namespace

Result<void> printStationSheet(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    if (mmc == 101)
        return {};
    AppState& state = context.state;
    const QString caption2 = GetItemTextById(state, context.captions, 2);
    const QString caption3 = GetItemTextById(state, context.captions, 3);
    printlines::EntryLines entries(3, context.writeLine, QString(),
                                   printlines::EndRule::notBlank());
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    const QList<OptionColumn> columns = optionColumns(mmc, state.gDbVersion);
    // A station without a record prints the word its sheet shows for it.
    auto option = [&](const PrintedPort& record, const PrintedOption& printed) {
        if (!record.hasRecord()) {
            for (const OptionColumn& column : columns)
                if (column.field == printed.field)
                    return optionText(state, &defaults, context.items, column, nullptr);
            return QString();
        }
        return storedvalue::optionWord(state, context.items, record.value(printed.field),
                                       printed.offset,
                                       GetItemTextById(state, context.items, printed.defaultId));
    };
    auto walked = portsheet::forEachShownPort(
        context, portsheet::lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex&, const PrintedPort& record) {
            switch (mmc) {
            case 100:
            case 103:
                entries.add(stationTag(number) + fillLeft(option(record, {1, 0, 0}), 17));
                break;
            case 104:
                entries.add(stationTag(number) +
                            fillLeft(record.value(1).toString().trimmed(), 17));
                break;
            case 109:
                context.writeLine(stationTag(number) + fillLeft(option(record, {1, 0, 1}), 10) +
                                  fillLeft(option(record, {2, 2, 2}), 10) +
                                  fillLeft(option(record, {3, 4, 4}), 10));
                break;
            case 1031:
                // A second option without a code prints as its sheet shows
                // it (id 0); only a station without a record shows id 1.
                context.writeLine(fillLeft(stationTag(number) + caption2 + QStringLiteral(" : ") +
                                               option(record, {1, 0, 0}),
                                           40) +
                                  caption3 + QStringLiteral(" : ") + option(record, {2, 0, 0}));
                break;
            default:
                break;
            }
        });
    if (!walked)
        return walked;
    if (mmc == 100 || mmc == 103 || mmc == 104) {
        entries.finish();
        context.printItemCount = entries.count();
    }
    return {};
}

Result<void> previewStationSheet(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    auto cell = [&grid](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    auto labelled = [&grid, &cell](int row, int col) {
        return gridprint::header(grid, col) + QStringLiteral(" : ") + cell(row, col);
    };
    printlines::EntryLines entries(4, [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        const QString tag = stationTag(cell(row, kStationSheetsStationCol));
        switch (mmc) {
        case 100:
        case 103:
        case 104:
            entries.add(tag + fillLeft(cell(row, kValueCol), 14));
            break;
        case 109: {
            // Every column, the hidden ones too.
            QString line = tag;
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
                line += fillLeft(labelled(row, col), 25);
            doc.addParagraph(line);
            break;
        }
        case 1031:
            doc.addParagraph(tag + fillLeft(labelled(row, kValueCol), 40) +
                             labelled(row, kSecondValueCol));
            break;
        default:
            break;
        }
    }
    // The last line of entries closes the list with an empty line.
    if (!entries.line().trimmed().isEmpty())
        doc.addParagraph(entries.line() + QStringLiteral("\r\n"));
    return {};
}

} // namespace mmc100
