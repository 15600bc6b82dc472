// The port number sheets: 421 six numbers shown from 1 and stored from 0
// ("1" for none, a blank cell stores 0; the small systems' header), and 434
// one number as typed (blank for none, stored 255). A cell that is no number
// its field holds refuses the save.

#include <QList>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/small_kind_header.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

constexpr int kFirstCol421 = 2;
constexpr int kLastCol421 = 7;
constexpr int kPortNumbersLastByteValue = 254; // a byte field's 255 is no value

// A number the cell begins with from `low` to `high`, stored less `shift`;
// a blank cell stores `blankStores`; any other cell is refused.
portcolumns::Converter number(int low, int high, int shift, const QVariant& blankStores)
{
    portcolumns::Converter convert;
    convert.isEmpty = storedvalue::isEmptyByte;
    convert.show = [shift](portcolumns::Lookups&, const QVariant& stored) {
        return QString::number(stored.toInt() + shift);
    };
    convert.store = [low, high, shift, blankStores](portcolumns::Lookups& lookups,
                                                    const saverefusal::Site& site,
                                                    const QVariant&) -> Result<QVariant> {
        const QString cell = site.grid.TextMatrix(site.row, site.col);
        if (storedvalue::isBlank(cell))
            return blankStores;
        if (const auto value = storedvalue::startingNumberIn(cell, low, high))
            return QVariant(*value - shift);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, low,
                                    high);
    };
    return convert;
}

QList<portcolumns::Column> columnsOf(int mmc)
{
    if (mmc == 421)
        return portcolumns::span(kFirstCol421, kLastCol421,
                                 number(1, kPortNumbersLastByteValue + 1, 1, QVariant(0)),
                                 portcolumns::fixedText(QStringLiteral("1")));
    return {{kValueCol,
             1,
             number(0, kPortNumbersLastByteValue, 0, QVariant(EmptyByte)),
             portcolumns::blank(),
             {}}};
}

} // namespace

Result<void> displayPortNumbers(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, columnsOf(mmc));
    if (mmc == 421)
        smallkindheader::apply(context.state, context.form.grdForm);
    return {};
}

Result<void> savePortNumbers(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, columnsOf(mmc));
}

Result<void> printPortNumbers(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const QList<int> shown = lineTypePorts(context, mmc);
    if (mmc == 434)
        return printShownValueEntries(
            context, shown, 3, 7, [](const PlanIndex&, const PrintedPort& port) {
                const QVariant stored = port.value(1);
                return storedvalue::isEmptyByte(stored) ? QString() : stored.toString();
            });
    // 421: the settings the system has, counted from 1, "1" for none.
    const int settings = smallkindheader::printedSettings(context.state.gSystemKind);
    return forEachShownPort(
        context, shown, [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            QString line = entryStart(number);
            for (int j = 1; j <= settings; ++j) {
                const QVariant stored = port.value(j);
                const int shown = storedvalue::isEmptyByte(stored) ? 1 : stored.toInt() + 1;
                line += printlines::fillLeft(QStringLiteral("(%1)%2").arg(j).arg(shown), 8);
            }
            context.writeLine(line);
        });
}

} // namespace mmc420
