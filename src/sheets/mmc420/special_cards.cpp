// The special-card port sheets: 436 seven option words of its line-type
// ports, listed only when the card layout holds an expansion card (card 38),
// the word of id 0 for none; 437 a code of at most 4 bytes of the lines and
// of the ports of the kind's card slots and the DID and E&M lines, each port
// once (cardports::SetCardPortRows), shown trimmed. Both keep the records of
// ports the sheet no longer lists, and print the ports they show.

#include <QList>

#include "cards/card_ports.h"
#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

using printlines::fillLeft;

constexpr int kExpansionCard = 38;
constexpr int kSpecialCardsCodeBytes = 4;
constexpr int kOptions436 = 7;

bool hasExpansionCard(dao::Database& work)
{
    auto cards = work.openTable(QStringLiteral("999"),
                                dao::Criteria().eq(QStringLiteral("card_id"), kExpansionCard));
    return cards && !cards->isEOF();
}

// 436 lists its ports only when the file has the card; without it the
// sheet has no rows.
void expansionCardRows(SheetContext& context, int mmc, int tenant)
{
    if (hasExpansionCard(context.state.gWorkDb)) {
        SetPortRowsOfLineType(context, mmc, tenant);
        return;
    }
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
}

// 437: the code shown trimmed, stored trimmed and cut to its bytes.
portcolumns::Converter code()
{
    portcolumns::Converter convert = portcolumns::shortText(kSpecialCardsCodeBytes);
    convert.show = [](portcolumns::Lookups&, const QVariant& stored) {
        return storedvalue::trimmedText(stored);
    };
    return convert;
}

QList<portcolumns::Column> specialColumnsOf(const SheetContext& context, int mmc)
{
    if (mmc == 437)
        return {{kValueCol, 1, code(), portcolumns::blank(), {}}};
    const Grid& grid = context.form.grdForm;
    return portcolumns::span(grid.FixedCols(), grid.Cols() - 1, portcolumns::word(),
                             portcolumns::wordOf(0));
}

portsheet::PortRowLayout rowsOf(int mmc)
{
    if (mmc == 437)
        return cardports::SetCardPortRows;
    return expansionCardRows;
}

// 436: per port three lines of captioned words, three items to a line, a
// port without a record with the word of id 0 the sheet shows; without
// the card the sheet shows no port, and the print says so.
Result<void> printCardOptions(PrintFileContext& context)
{
    const AppState& state = context.state;
    if (!hasExpansionCard(context.state.gWorkDb)) {
        printNoRows(context);
        return {};
    }
    const QString indent(7, u' ');
    printlines::EntryLines items(3, context.writeLine, indent, printlines::EndRule::notBlank());
    return forEachShownPort(
        context, lineTypePorts(context, 436),
        [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            items.startLine(entryStart(number));
            items.restartCount();
            for (int j = 1; j <= kOptions436; ++j) {
                const QVariant stored = port.value(j);
                const QString word = GetItemTextById(
                    state, context.items, storedvalue::isEmptyByte(stored) ? 0 : stored.toInt());
                items.add(fillLeft(fillLeft(GetItemTextById(state, context.captions, j + 1), 13) +
                                       QStringLiteral(": ") + word,
                                   20));
            }
            items.finish();
        });
}

} // namespace

Result<void> displaySpecialCards(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, specialColumnsOf(context, mmc), rowsOf(mmc));
    return {};
}

Result<void> saveSpecialCards(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, specialColumnsOf(context, mmc));
}

Result<void> printSpecialCards(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    if (mmc == 436)
        return printCardOptions(context);
    // 437 prints as 435 does, its code trimmed, over the rows of
    // cardports::SetCardPortRows.
    AppState& state = context.state;
    const QList<int> shown =
        lineTypePorts(context, mmc) +
        cardports::cardSourcePorts(state.gWorkDb, context.info, state.gSystemKind);
    return printShownValueEntries(context, shown, 7, 5,
                                  [](const PlanIndex&, const PrintedPort& port) {
                                      return storedvalue::trimmedText(port.value(1));
                                  });
}

Result<void> previewCardOptions(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString indent(7, u' ');
    printlines::EntryLines items(
        4, [&context](const QString& line) { context.doc.addParagraph(line); }, indent,
        printlines::EndRule::longerThan(indent.size()));
    for (const int row : gridprint::shownRows(grid)) {
        items.startLine(entryStart(gridprint::cell(grid, row, kStationCol)));
        items.restartCount();
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
            items.add(fillLeft(gridprint::header(grid, col), 12) + QStringLiteral(": ") +
                      fillLeft(gridprint::cell(grid, row, col), 7));
        items.finish();
    }
    return {};
}

} // namespace mmc420
