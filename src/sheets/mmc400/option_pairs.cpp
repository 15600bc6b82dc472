// The per-port sheets 417 and 418 (two option words, field 2 in column 2
// and field 1 in column 3) and 419 (numbers shown from 1, "F-STN" for
// none). They print two ports a line, each value under the caption of the
// column that shows it, as the sheet shows it. Their preview puts two rows
// on a line.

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

constexpr int kSecondCol = 3;
constexpr int kHighest419 = 255; // stored 254; 255 is none

QString noStation()
{
    return QStringLiteral("F-STN");
}

// 419: a value counting from 1, "F-STN" (exactly so) or blank for none.
portcolumns::Converter fromOneOrNone()
{
    portcolumns::Converter convert;
    convert.isEmpty = storedvalue::isEmptyByte;
    convert.show = [](portcolumns::Lookups&, const QVariant& stored) {
        return QString::number(stored.toInt() + 1);
    };
    convert.store = [](portcolumns::Lookups& lookups, const saverefusal::Site& site,
                       const QVariant&) -> Result<QVariant> {
        const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
        if (cell.isEmpty() || cell == noStation())
            return QVariant(EmptyByte);
        if (const std::optional<int> number = storedvalue::startingNumberIn(cell, 1, kHighest419))
            return QVariant(*number - 1);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, 1,
                                    kHighest419);
    };
    return convert;
}

QList<portcolumns::Column> pairColumns(const SheetContext& context, int mmc)
{
    if (mmc == 419)
        return portcolumns::span(context.form.grdForm.FixedCols(), context.form.grdForm.Cols() - 1,
                                 fromOneOrNone(), portcolumns::fixedText(noStation()));
    // The fields cross the columns.
    return {{kValueCol, 2, portcolumns::word(), portcolumns::wordOf(0), {}},
            {kSecondCol, 1, portcolumns::word(), portcolumns::wordOf(0), {}}};
}

} // namespace

Result<void> displayOptionPairs(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, pairColumns(context, mmc));
    return {};
}

Result<void> saveOptionPairs(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, pairColumns(context, mmc));
}

Result<void> printOptionPairs(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    // 419 prints its numbers as the sheet shows them, counting from 1 and
    // "F-STN" for none.
    auto word = [&](const PrintedPort& port, int field) {
        const QVariant code = port.value(field);
        if (mmc == 419)
            return storedvalue::isEmptyByte(code) ? noStation() : QString::number(code.toInt() + 1);
        return GetItemTextById(state, context.items,
                               storedvalue::isEmptyByte(code) ? 0 : code.toInt());
    };
    const QString first =
        GetItemTextById(state, context.captions, kValueCol) + QStringLiteral(": ");
    const QString second =
        GetItemTextById(state, context.captions, kSecondCol) + QStringLiteral(": ");
    // The fields cross the columns of 417 and 418.
    const int firstField = mmc == 419 ? 1 : 2;
    const int secondField = mmc == 419 ? 2 : 1;
    return printShownValueEntries(context, lineTypePorts(context, mmc), 32, 2,
                                  [&](const PlanIndex&, const PrintedPort& port) {
                                      return first + word(port, firstField) + QStringLiteral("  ") +
                                             second + word(port, secondField);
                                  });
}

Result<void> previewOptionPairs(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    QString line;
    int count = 1;
    for (const int row : gridprint::shownRows(grid)) {
        line += entryStart(gridprint::cell(grid, row, kStationCol));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    printlines::fillLeft(gridprint::cell(grid, row, col), 8);
        if (count % 2 == 1) {
            line += QString(6, u' ');
        } else {
            context.doc.addParagraph(line);
            line.clear();
        }
        ++count;
    }
    if (!line.isEmpty())
        context.doc.addParagraph(line);
    return {};
}

} // namespace mmc400
