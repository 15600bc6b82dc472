// The card port sheet 416: per port an option word and a number. Its rows
// are the ports of its line types, then the ports of the kind's card slots
// and the lines 2 and 3 of table 411 (cardports::SetCardPortRows), each
// port once. A port without a value shows the word of code 0 and "0"; a
// blank cell stores 0.

#include "cards/card_ports.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

constexpr int kCardPortOptionsOptionField = 1;
constexpr int kCardPortOptionsNumberField = 2;
constexpr int kCardPortOptionsOptionCol = 2;
constexpr int kNumberCol = 3;
constexpr int kLastNumber = 254; // a byte field's 255 is no value

// A number shown as stored; a blank cell stores 0, and a cell that is no
// number the field holds is refused.
portcolumns::Converter storedNumber()
{
    portcolumns::Converter convert;
    convert.isEmpty = storedvalue::isEmptyByte;
    convert.show = [](portcolumns::Lookups&, const QVariant& stored) {
        return QString::number(stored.toInt());
    };
    convert.store = [](portcolumns::Lookups& lookups, const saverefusal::Site& site,
                       const QVariant&) -> Result<QVariant> {
        const QString cell = site.grid.TextMatrix(site.row, site.col);
        if (storedvalue::isBlank(cell))
            return QVariant(0);
        if (const std::optional<int> number = storedvalue::startingNumberIn(cell, 0, kLastNumber))
            return QVariant(*number);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, 0,
                                    kLastNumber);
    };
    return convert;
}

QList<portcolumns::Column> cardPortColumns()
{
    return {{kCardPortOptionsOptionCol,
             kCardPortOptionsOptionField,
             portcolumns::word(),
             portcolumns::wordOf(0),
             {}},
            {kNumberCol,
             kCardPortOptionsNumberField,
             storedNumber(),
             portcolumns::fixedText(QStringLiteral("0")),
             {}}};
}

} // namespace

Result<void> displayCardPorts(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, cardPortColumns(), cardports::SetCardPortRows);
    return {};
}

Result<void> saveCardPorts(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, cardPortColumns());
}

Result<void> printCardPorts(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    const QString optionLabel =
        GetItemTextById(state, context.captions, kCardPortOptionsOptionCol) + QStringLiteral(" : ");
    const QString numberLabel =
        GetItemTextById(state, context.captions, kNumberCol) + QStringLiteral(" : ");
    // The rows of cardports::SetCardPortRows: each port once, at its first
    // place.
    const QList<int> shown =
        lineTypePorts(context, mmc) +
        cardports::cardSourcePorts(state.gWorkDb, context.info, state.gSystemKind);
    return forEachShownPort(
        context, shown, [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            const QVariant option = port.value(kCardPortOptionsOptionField);
            const QVariant stored = port.value(kCardPortOptionsNumberField);
            context.writeLine(
                entryStart(number) +
                printlines::fillLeft(optionLabel + GetItemTextById(state, context.items,
                                                                   storedvalue::isEmptyByte(option)
                                                                       ? 0
                                                                       : option.toInt()),
                                     42) +
                numberLabel +
                (storedvalue::isEmptyByte(stored) ? QStringLiteral("0") : stored.toString()));
        });
}

Result<void> previewCardPorts(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(
            entryStart(gridprint::cell(grid, row, kStationCol)) +
            gridprint::header(grid, kCardPortOptionsOptionCol) + QStringLiteral(": ") +
            printlines::fillLeft(gridprint::cell(grid, row, kCardPortOptionsOptionCol), 30) +
            gridprint::header(grid, kNumberCol) + QStringLiteral(": ") +
            gridprint::cell(grid, row, kNumberCol));
    return {};
}

} // namespace mmc400
