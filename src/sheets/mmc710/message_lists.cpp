// The message list of a tenant (715) and the text list of the system (719):
// a numbered text per row. 715 shows the default text of a message the
// tenant has no record of; its save writes the messages edited on the
// screen, so a default left as shown stays a default. 719 is one list for
// all tenants. Both print and preview three to a line, each list as its
// sheet shows it, then any text stored past its rows.

#include <algorithm>
#include <functional>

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
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kMessagesMmc = 715;
constexpr int kTextsMmc = 719;
const QString kMsgNo = QStringLiteral("msg_no");
const QString kTextNo = QStringLiteral("text_no");
constexpr int kMessageListsTextCol = 1;
constexpr int kMessageListsTenantField = 0;
constexpr int kMsgField = 1;
// Both tables hold the text in field 2; field 1 of 719 is never written.
constexpr int kMessageListsTextField = 2;
constexpr int kTextNoField = 0;
constexpr int kMessageBytes = 16;
constexpr int kListTextBytes = 19;
// The default of message n is the default row of field n, other index 1.
constexpr int kDefaultOther = 1;
constexpr int kItemsPerLine = 3;
// The messages of a tenant's sheet, and of its print.
constexpr int kMessages = 30;
constexpr int kPrintedTenants = 2;
constexpr int kNumberWidth = 2;
constexpr int kPrintMessageWidth = 20;
constexpr int kPrintListTextWidth = 19;
constexpr int kMessageListsPreviewTextWidth = 24;

// Column 0 of every data row its number, column 1 `textOf` of the record
// whose key is the row less one (none when it has no record).
Result<void> displayNumberedTexts(
    SheetContext& context, int mmc, const QString& keyField, const dao::Criteria& where,
    const std::function<QString(int row, const keyedrecords::Values* record)>& textOf)
{
    auto records = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, keyField, where);
    if (!records)
        return records.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const auto found = records->constFind(row - 1);
        const keyedrecords::Values* record = found == records->cend() ? nullptr : &*found;
        grid.setShownValue(row, kMessageListsTextCol, textOf(row, record),
                           storedvalue::shownFrom(record, kMessageListsTextField));
    }
    return {};
}

// "(n ) <text>", the number (from 0) left-aligned in 2 and the text in
// `width`, three to a line.
void printNumbered(printlines::EntryLines& lines, int number, const QString& text, int width)
{
    lines.add(u'(' + printlines::fillLeft(QString::number(number + 1), kNumberWidth) +
              QStringLiteral(") ") + printlines::fillLeft(text, width));
}

// The text a message shows: its record's, else its default.
QString messageText(const AppState& state, dao::Recordset& defaults, int message,
                    const keyedrecords::Values* record)
{
    // A record with an empty text does not fall back to the default.
    return record ? storedvalue::trimmedText(record->value(kMessageListsTextField))
                  : GetDefaultValue(state, defaults, message + 1, kDefaultOther, 0, false);
}

} // namespace

Result<void> displayMessages(SheetContext& context, int, int tenant, int)
{
    const AppState& state = context.state;
    dao::Recordset noDefaults;
    dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
    return displayNumberedTexts(context, kMessagesMmc, kMsgNo,
                                dao::Criteria().eq(tenantrecords::kTenantNo, tenant),
                                [&](int row, const keyedrecords::Values* record) {
                                    return messageText(state, defaults, row - 1, record);
                                });
}

// The rows whose text was changed, each over its own record: a message
// left as shown (its default too) keeps its record or stays without one,
// and messages past the rows stay.
Result<void> saveMessages(SheetContext& context, int, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!grid.storedValue(row, kMessageListsTextCol))
            records.append(
                {{kMessageListsTenantField, tenant},
                 {kMsgField, row - 1},
                 {kMessageListsTextField,
                  storedvalue::textForField(
                      context.state, grid.TextMatrix(row, kMessageListsTextCol), kMessageBytes)}});
    return keyedrecords::writeByKey(context.state.gWorkDb, kMessagesMmc,
                                    {kMessageListsTenantField, kMsgField}, records);
}

// Each tenant's messages as its sheet shows them, defaults included.
Result<void> printMessages(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    dao::Recordset defaults = context.info.defaultRows(state, kMessagesMmc);
    printlines::EntryLines lines(kItemsPerLine, context.writeLine);
    for (int tenant = 0; tenant < kPrintedTenants; ++tenant) {
        auto records =
            keyedrecords::firstRecordsBy(context.state.gWorkDb, kMessagesMmc, kMsgNo,
                                         dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
        if (!records)
            return records.error();
        QString heading = tenantrecords::heading(state, tenant);
        heading.chop(1);
        context.writeLine(heading);
        for (int message = 0; message < kMessages; ++message) {
            const auto found = records->constFind(message);
            printNumbered(
                lines, message,
                messageText(state, defaults, message, found == records->cend() ? nullptr : &*found),
                kPrintMessageWidth);
        }
        // Messages past the rows are stored all the same: they follow.
        auto past = context.state.gWorkDb.openTable(
            QString::number(kMessagesMmc),
            dao::Criteria().eq(tenantrecords::kTenantNo, tenant).ge(kMsgNo, kMessages), {{kMsgNo}});
        if (!past)
            return past.error();
        for (past->moveFirst(); !past->isEOF(); past->moveNext()) {
            const QVariant message = past->value(kMsgField);
            if (!storedvalue::isEmptyByte(message))
                printNumbered(lines, message.toInt(),
                              storedvalue::trimmedText(past->value(kMessageListsTextField)),
                              kPrintMessageWidth);
        }
        lines.finish();
        lines.restartCount();
    }
    return {};
}

Result<void> displayTextList(SheetContext& context, int, int, int)
{
    return displayNumberedTexts(
        context, kTextsMmc, kTextNo, dao::Criteria(), [](int, const keyedrecords::Values* record) {
            return record ? storedvalue::trimmedText(record->value(kMessageListsTextField))
                          : QString();
        });
}

// The rows whose text was changed, each over its own record, field 1
// left as it is: an empty row stays without a record, and texts past the
// rows stay.
Result<void> saveTextList(SheetContext& context, int, int, int)
{
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!grid.storedValue(row, kMessageListsTextCol))
            records.append(
                {{kTextNoField, row - 1},
                 {kMessageListsTextField,
                  storedvalue::textOrNull(context.state, grid.TextMatrix(row, kMessageListsTextCol),
                                          kListTextBytes)}});
    return keyedrecords::writeByKey(context.state.gWorkDb, kTextsMmc, {kTextNoField}, records);
}

// No heading: the list is the system's.
Result<void> printTextList(PrintFileContext& context, int)
{
    auto table =
        context.state.gWorkDb.openTable(QString::number(kTextsMmc), dao::Criteria(), {{kTextNo}});
    if (!table)
        return table.error();
    printlines::EntryLines lines(kItemsPerLine, context.writeLine);
    lines.restartCount(context.printItemCount);
    // Every text the sheet shows prints, one without a record blank, in
    // key order among the records.
    const int shown = layoutrows::dataRows(context.state, context.info, kTextsMmc);
    int next = 0;
    auto blanksUpTo = [&](int key) {
        for (; next < std::min(key, shown); ++next)
            printNumbered(lines, next, QString(), kPrintListTextWidth);
    };
    // A key of 255 prints nothing.
    for (table->moveFirst(); !table->isEOF(); table->moveNext())
        if (const QVariant key = table->value(kTextNo); !storedvalue::isEmptyByte(key)) {
            blanksUpTo(key.toInt());
            next = std::max(next, key.toInt() + 1);
            printNumbered(lines, key.toInt(),
                          storedvalue::trimmedText(table->value(kMessageListsTextField)),
                          kPrintListTextWidth);
        }
    blanksUpTo(shown);
    lines.finish();
    context.printItemCount = lines.count();
    return {};
}

// Per row, empty ones too: "(n ) <text>", the number right-aligned in 2
// and the text in 24, three to a line.
Result<void> previewMessageList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    printlines::EntryLines lines(
        kItemsPerLine, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        lines.add(u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), kNumberWidth) +
                  QStringLiteral(") ") +
                  printlines::fillLeft(gridprint::cell(grid, row, kMessageListsTextCol),
                                       kMessageListsPreviewTextWidth));
    lines.finish();
    return {};
}

} // namespace mmc710
