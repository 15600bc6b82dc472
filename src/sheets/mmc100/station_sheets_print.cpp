// The station sheets in the print file (from their tables, every station
// with a tenant-1 number) and in the preview (from the sheet's grid copy).
// Passcodes (101) are printed neither way.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc100 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kStationCol = 1;
constexpr int kValueCol = 2;
constexpr int kSecondValueCol = 3;

// A stored option as the print file shows it: the word of its code plus
// the offset, or of `defaultId` when it has none.
struct PrintedOption
{
    int field = 1;
    int offset = 0;
    int defaultId = 0;
};

// "( 201) ": a station number right-aligned in 4.
QString stationTag(const QString& number)
{
    return u'(' + fillRight(number, 4) + QStringLiteral(") ");
}

} // namespace

Result<void> printStationSheet(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    if (mmc == 101)
        return {};
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();

    const QString caption2 = GetItemTextById(state, context.captions, 2);
    const QString caption3 = GetItemTextById(state, context.captions, 3);
    printlines::EntryLines entries(3, context.writeLine, QString(),
                                   printlines::EndRule::notBlank());
    dao::Recordset& table = context.table;
    auto option = [&state, &context, &table](const PrintedOption& printed) {
        return storedvalue::optionWord(state, context.items, table.value(printed.field),
                                       printed.offset,
                                       GetItemTextById(state, context.items, printed.defaultId));
    };
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        const QString number = port.isNull() ? QString() : plan->number(port.toInt(), 0);
        if (number.isEmpty())
            continue; // not a station of tenant 1
        switch (mmc) {
        case 100:
        case 103:
            entries.add(stationTag(number) + fillLeft(option({1, 0, 0}), 17));
            break;
        case 104:
            entries.add(stationTag(number) + fillLeft(table.value(1).toString().trimmed(), 17));
            break;
        case 109:
            context.writeLine(stationTag(number) + fillLeft(option({1, 0, 1}), 10) +
                              fillLeft(option({2, 2, 2}), 10) + fillLeft(option({3, 4, 4}), 10));
            break;
        case 1031:
            // A second option without a code prints as a station without a
            // record shows it.
            context.writeLine(
                fillLeft(stationTag(number) + caption2 + QStringLiteral(" : ") + option({1, 0, 0}),
                         40) +
                caption3 + QStringLiteral(" : ") + option({2, 0, 1}));
            break;
        default:
            break;
        }
    }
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
        const QString tag = stationTag(cell(row, kStationCol));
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
