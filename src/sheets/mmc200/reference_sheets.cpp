// The port reference sheets 211 and 212: per port up to six other ports,
// shown and typed as station numbers; 212 also keeps a short text per port.
// 211 takes a number of either tenant (tenant 1 first), 212 only the sheet's
// tenant. The save updates or adds the listed ports' records; the print to
// file takes the table (ports with a tenant-1 number) and the listed ports
// without a record, the preview the grid.

#include <optional>

#include <QList>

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
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/small_kind_header.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;
using stationlines::stationTag;

const QString kReferenceSheetsPortNo = QStringLiteral("port_no");
// A reference's number, 1 to 6, is also its field position in the record; 212's text follows them
// in field 7.
constexpr int kReferenceCount = 6;
constexpr int kCaptionRow = 1;
constexpr int kTextCol212 = 2;
constexpr int kTextField212 = 7;
constexpr int kTextBytes212 = 16;

constexpr int kReferenceSheetsNoValueText = 10000;

// The grid column of reference l (1 to 6), and its field.
int referenceCol(int mmc, int reference)
{
    // In 211 the references start right after the station, in columns 2 to 7. In 212 the text
    // takes column 2 and moves them to columns 3 to 8.
    return mmc == 211 ? reference + 1 : reference + 2;
}

// What a reference cell shows for a stored port.
QString shownNumber(const PlanIndex& plan, int mmc, int tenant, const QVariant& stored)
{
    const std::optional<int> port = storedvalue::storedPort(stored);
    if (!port)
        return QString();
    return mmc == 211 ? saverefusal::eitherTenantNumber(plan, *port) : plan.number(*port, tenant);
}

} // namespace

// Lays out and fills the grid even when a read failed and reports the failure only at the end, the
// records' error before the plan's. Each cell is set together with the state of its stored field,
// which is what lets the save tell a changed cell from one left as shown.
Result<void> displayReferenceSheet(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    // A table that cannot be read shows every port as having no record.
    auto records = PortRecords::read(state.gWorkDb, mmc);
    // A named object rather than a temporary, because the reference bound below may point to it
    // until the method ends.
    const PortRecords none;
    const PortRecords& stored = records ? *records : none;
    auto plan = PlanIndex::read(state.gWorkDb);
    const PlanIndex noPlan;
    const PlanIndex& numbers = plan ? *plan : noPlan;

    // The rows must exist before the loop, which takes each port from its row.
    SetPortRowsOfLineType(context, mmc, tenant);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const QVariantList* record = port ? stored.of(*port) : nullptr;
        if (mmc == 212) {
            const QVariant text = recordField(record, kTextField212);
            grid.setShownValue(row, kTextCol212,
                               text.isNull() ? QString() : text.toString().trimmed(),
                               storedvalue::shownFrom(record, kTextField212));
        }
        for (int reference = 1; reference <= kReferenceCount; ++reference) {
            const int col = referenceCol(mmc, reference);
            // A grid with fewer columns shows fewer references: with 6 columns, 211 fills columns
            // 2 to 5, which are references 1 to 4. The save stops at the same column, so it gives
            // no value for the others.
            if (col >= grid.Cols())
                break;
            grid.setShownValue(
                row, col,
                record ? shownNumber(numbers, mmc, tenant, recordField(record, reference))
                       : QString(),
                storedvalue::shownFrom(record, reference));
        }
    }
    if (mmc == 211)
        smallkindheader::apply(state, grid, referenceCol(211, 1));
    if (!records)
        return records.error();
    if (!plan)
        return plan.error();
    return {};
}

// Works in two stages: the loop turns the cells of every row into field values, and a single call
// at the end writes them all. The records and the plan are read afresh here, not taken from the
// display. For 212 the tenant must be the one the sheet was shown in, since typed numbers are
// looked up in it.
Result<void> saveReferenceSheet(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    auto read = PortTableSave::read(work, mmc);
    if (!read)
        return read.error();
    const PortRecords& stored = read->stored;
    const PlanIndex& plan = read->plan;
    auto name = [&read](int position) {
        return read->fieldName(position);
    };

    const Grid& grid = context.form.grdForm;
    // Every row first: a cell that cannot be stored writes nothing at all.
    QList<int> ports;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // Only ports already queued for writing are in the list, so of two rows for one port the
        // first that holds a change counts; an unchanged first row does not block the second.
        if (!port || ports.contains(*port))
            continue;
        const QVariantList* record = stored.of(*port);
        storedvalue::RowValues values(grid, row);
        // Starts out as success, which 211 relies on: it has no text to add, and the loop below
        // runs only while this holds.
        Result<void> added;
        if (mmc == 212)
            added = values.add(name(kTextField212), kTextCol212, [&]() {
                // Trimmed before the cut, so that leading blanks do not use up the 16 bytes. A
                // longer text is shortened, not refused.
                const QString text = grid.TextMatrix(row, kTextCol212).trimmed();
                return CutTextToBytes(text, kTextBytes212, state.gUseLang);
            });
        // Stops at the first cell that fails, so that a later reference cannot overwrite the error
        // returned below.
        for (int reference = 1; added && reference <= kReferenceCount; ++reference) {
            const int col = referenceCol(mmc, reference);
            if (col >= grid.Cols())
                break;
            added = values.add(name(reference), col, [&]() {
                const saverefusal::Site site{mmc, grid, row, col};
                // For a port without a record the pointer is null and is passed on as it is;
                // recordField takes that case, as it does in the display.
                const std::optional<int> storedPort =
                    storedvalue::storedPort(recordField(record, reference));
                return mmc == 211 ? saverefusal::eitherTenantReference(state, plan, site,
                                                                       storedPort, EmptyWord)
                                  : saverefusal::stationReference(state, plan, site, tenant,
                                                                  storedPort, QString(), EmptyWord);
            });
        }
        if (!added)
            return added;
        // A port left as shown keeps its record, or its lack of one.
        if (values.allKept())
            continue;
        ports.append(*port);
        records.append({*port, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(work, table, kReferenceSheetsPortNo, records);
}

// Writes one line per port for 211 and two for 212, the text first and the references below it.
// The lines go straight to the writer, because a port's six references already fill a line of
// their own.
Result<void> printReferenceSheet(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    const QString noValue = GetLangText(state, kReferenceSheetsNoValueText);
    return portsheet::forEachShownPort(
        context, portsheet::lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex& plan, const portsheet::PrintedPort& printed) {
            // References print tenant-1 numbers whatever the sheet's tenant.
            auto entries = [&](const QString& gap) {
                QString line;
                for (int reference = 1; reference <= kReferenceCount; ++reference) {
                    const std::optional<int> port =
                        storedvalue::storedPort(printed.value(reference));
                    // Two cases end in the word for no value: nothing is stored, or the linked
                    // port has no tenant-1 number. The place is printed either way, so each line
                    // carries all of (1) to (6).
                    const QString linked = port ? plan.number(*port, 0) : QString();
                    line += u'(' + QString::number(reference) + u')' +
                            (linked.isEmpty() ? noValue : fillRight(linked, 4)) + gap;
                }
                return line;
            };
            const QString prefix = stationTag(number);
            if (mmc == 211) {
                context.writeLine(prefix + entries(QString(3, u' ')));
                return;
            }
            // Trimmed first, so a text of blanks alone also prints as the word for no value.
            const QString shown = storedvalue::trimmedText(printed.value(kTextField212));
            context.writeLine(prefix + GetItemTextById(state, context.captions, 2) +
                              QStringLiteral(" : ") + (shown.isEmpty() ? noValue : shown));
            // Belongs to the same port as the line above, so it is indented by seven blanks
            // instead of repeating the station tag.
            context.writeLine(QString(7, u' ') + GetItemTextById(state, context.captions, 3) +
                              QStringLiteral("  : ") + entries(QString(2, u' ')));
        });
}

// Takes its texts from the grid, not the table, so it shows the numbers as the sheet displays
// them, while the print to file looks up tenant-1 numbers.
Result<void> previewReferenceSheet(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    // Column 2 for 211 and 3 for 212, so the loop below does not repeat 212's text, which is added
    // ahead of it.
    const int firstReferenceCol = referenceCol(mmc, 1);
    const int width = mmc == 211 ? 8 : 7;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = stationTag(gridprint::cell(grid, row, 1));
        if (mmc == 212)
            line += fillLeft(gridprint::cell(grid, row, kTextCol212), 20);
        // Runs to the last column of the grid instead of counting six references, so a column
        // added behind them would be previewed too, under its caption from row 1.
        for (int col = firstReferenceCol; col < grid.Cols(); ++col)
            line += grid.TextMatrix(kCaptionRow, col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), width);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc200
