// The trunk port options 125: per port of the port-group table 303 two
// option words (the second from id 20) and two short texts. The rows are
// the listed ports numbered in the sheet's tenant; the save updates or adds
// their records, the print to file takes the table as stored and the listed
// ports without a record (tenant-1 numbers), the preview the grid.

#include <algorithm>
#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc110/mmc110_cases.h"
#include "sheets/mmc110/port_sheet.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc110 {

namespace {

using printlines::fillLeft;
using stationlines::stationTag;

constexpr int kMmc = 125;
const QString kPortTable = QStringLiteral("303");

// Field k of the record is shown in column k + 1.
constexpr int kFirstWordField = 1;
constexpr int kSecondWordField = 2;
constexpr int kFirstTextField = 3;
constexpr int kSecondTextField = 4;
// The second word's codes stand 20 below their ids.
constexpr int kSecondWordOffset = 20;

// The listed ports, ascending, each once.
Result<QList<int>> listedPorts(dao::Database& work)
{
    auto rows = work.openTable(kPortTable);
    if (!rows)
        return rows.error();
    QList<int> ports;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(0);
        if (!port.isNull())
            ports.append(port.toInt());
    }
    std::sort(ports.begin(), ports.end());
    ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
    return ports;
}

// The word of an option code: id `offset` when the field holds no value.
QString wordOf(const AppState& state, dao::Recordset& items, const QVariant& code, int offset)
{
    return GetItemTextById(state, items,
                           storedvalue::isEmptyByte(code) ? offset : code.toInt() + offset);
}

QString storedText(const QVariant& stored)
{
    return stored.isNull() ? QString() : stored.toString().trimmed();
}

// The code of a cell's word: 0 for a blank cell; a word that is none of
// the column's words has no code, as the save would store one below 0.
std::optional<int> codeOf(SheetContext& context, const QString& cell, int offset)
{
    const QString word = cell.trimmed();
    if (word.isEmpty())
        return 0;
    const std::optional<int> id = storedvalue::itemIdOf(context.state, itemsOf(context), word);
    if (!id || *id < offset)
        return std::nullopt;
    return *id - offset;
}

} // namespace

Result<void> displayTrunkOptions(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.setRows(grid.FixedRows());
    auto ports = listedPorts(state.gWorkDb);
    if (!ports)
        return ports.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    // A table that cannot be read shows every port as having no record.
    auto records = PortRecords::read(state.gWorkDb, kMmc);
    const PortRecords none;
    const PortRecords& stored = records ? *records : none;

    dao::Recordset& items = itemsOf(context);
    for (const int port : *ports) {
        const QString number = plan->number(port, tenant);
        if (number.isEmpty())
            continue;
        const int row = grid.Rows();
        grid.setRows(row + 1);
        const QVariantList* record = stored.of(port);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, kStationCol, number);
        auto show = [&](int position, const QString& text) {
            grid.setShownValue(row, position + 1, text, storedvalue::shownFrom(record, position));
        };
        show(kFirstWordField, wordOf(state, items, recordField(record, kFirstWordField), 0));
        show(kSecondWordField,
             wordOf(state, items, recordField(record, kSecondWordField), kSecondWordOffset));
        show(kFirstTextField, storedText(recordField(record, kFirstTextField)));
        show(kSecondTextField, storedText(recordField(record, kSecondTextField)));
    }
    if (!records)
        return records.error();
    return {};
}

Result<void> saveTrunkOptions(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    auto fields = state.gWorkDb.fields(QString::number(kMmc));
    if (!fields)
        return fields.error();
    const Grid& grid = context.form.grdForm;
    return saveStationRows(
        context, kMmc,
        [&](int row, const FieldName& field, storedvalue::RowValues& values) -> Result<void> {
            for (const auto& word :
                 {std::pair{kFirstWordField, 0}, std::pair{kSecondWordField, kSecondWordOffset}}) {
                const int position = word.first;
                const int offset = word.second;
                const int col = position + 1;
                auto added = addField(values, field, position, col, [&]() -> Result<int> {
                    const std::optional<int> code =
                        codeOf(context, grid.TextMatrix(row, col), offset);
                    if (!code)
                        return refusedCell(context, kMmc, row, col, saverefusal::Reason::NotAWord);
                    return *code;
                });
                if (!added)
                    return added;
            }
            // Older files have no text fields; a text longer than its field is
            // cut to it.
            for (const int position : {kFirstTextField, kSecondTextField}) {
                if (position >= fields->size())
                    continue;
                auto added = addField(values, field, position, position + 1, [&]() {
                    const QString cell = grid.TextMatrix(row, position + 1).trimmed();
                    return cell.isEmpty() ? QVariant()
                                          : QVariant(storedvalue::textForField(
                                                state, cell, fields->at(position).size));
                });
                if (!added)
                    return added;
            }
            return {};
        });
}

// Every record, then each listed port without one as the sheet shows it.
Result<void> printTrunkOptions(PrintFileContext& context, int)
{
    auto ports = listedPorts(context.state.gWorkDb);
    if (!ports)
        return ports.error();
    auto caption = [&](int id) {
        return textOf(context, context.captions, id);
    };
    return portsheet::forEachShownPort(
        context, *ports, [&](const QString& number, const PlanIndex&, const PrintedPort& record) {
            const QString first =
                wordOf(context.state, context.items, record.value(kFirstWordField), 0);
            const QString second = wordOf(context.state, context.items,
                                          record.value(kSecondWordField), kSecondWordOffset);
            context.writeLine(stationTag(number) + caption(2) + QStringLiteral(" : ") +
                              fillLeft(first, 23) + caption(3) + QStringLiteral(" : ") + second);
            QString line(7, u' ');
            for (const int position : {kFirstTextField, kSecondTextField})
                line += fillLeft(caption(position + 1) + QStringLiteral(" : ") +
                                     storedText(record.value(position)),
                                 31);
            context.writeLine(line);
        });
}

Result<void> previewTrunkOptions(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString indent(7, u' ');
    for (const int row : gridprint::shownRows(grid)) {
        QString line = stationTag(gridprint::cell(grid, row, kStationCol));
        int count = 1;
        // Every column, hidden ones too: two to a line.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col, ++count) {
            line += fillLeft(gridprint::header(grid, col), count % 2 == 1 ? 9 : 16) +
                    QStringLiteral(": ") + fillLeft(gridprint::cell(grid, row, col), 21);
            if (count % 2 == 0) {
                context.doc.addParagraph(line);
                line = indent;
            }
        }
        if (line.size() > indent.size())
            context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc110
