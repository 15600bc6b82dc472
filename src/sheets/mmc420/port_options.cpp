// The port option sheets: 422 an option word per column from FixedCols (the
// word of id 0 for none, a blank cell stores 0), and 435 one option word
// whose word 4 stands for none both ways (stored 255, as a blank cell). A
// word that is no option word of the sheet refuses the save.

#include <QList>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

constexpr int kNoneCode435 = 4;
constexpr int kPrinted422 = 8;

// 435: the word of code 4 is no value; a blank cell is none too.
portcolumns::Converter wordOrNone()
{
    portcolumns::Converter convert = portcolumns::word();
    convert.store = [](portcolumns::Lookups& lookups, const saverefusal::Site& site,
                       const QVariant&) -> Result<QVariant> {
        const QString none = GetItemTextById(lookups.state, lookups.items, kNoneCode435);
        if (const auto code = storedvalue::optionCode(
                lookups.state, lookups.items, site.grid.TextMatrix(site.row, site.col), 0, none))
            return QVariant(*code);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAWord);
    };
    return convert;
}

QList<portcolumns::Column> optionColumnsOf(const SheetContext& context, int mmc)
{
    if (mmc == 435)
        return {{kValueCol, 1, wordOrNone(), portcolumns::wordOf(kNoneCode435), {}}};
    const Grid& grid = context.form.grdForm;
    return portcolumns::span(grid.FixedCols(), grid.Cols() - 1, portcolumns::word(),
                             portcolumns::wordOf(0));
}

} // namespace

Result<void> displayPortOptions(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, optionColumnsOf(context, mmc));
    return {};
}

Result<void> savePortOptions(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, optionColumnsOf(context, mmc));
}

Result<void> printPortOptions(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    auto word = [&](const PrintedPort& port, int position, int noneCode) {
        const QVariant stored = port.value(position);
        return GetItemTextById(context.state, context.items,
                               storedvalue::isEmptyByte(stored) ? noneCode : stored.toInt());
    };
    const QList<int> shown = lineTypePorts(context, mmc);
    if (mmc == 435)
        return printShownValueEntries(
            context, shown, 7, 5,
            [&](const PlanIndex&, const PrintedPort& port) { return word(port, 1, kNoneCode435); });
    return forEachShownPort(
        context, shown, [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            QString line = entryStart(number);
            for (int j = 1; j <= kPrinted422; ++j)
                line += printlines::fillLeft(QStringLiteral("(%1)").arg(j) + word(port, j, 0), 8);
            context.writeLine(line);
        });
}

} // namespace mmc420
