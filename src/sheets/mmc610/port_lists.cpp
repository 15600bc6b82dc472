// The port numbers 614: one number a port, in two port lists that the
// group selector chooses (the station ports, numbered 1 to 300, and the
// trunk ports, up to 500), both in the one table. The save writes the
// ports of the list shown; the print lists both.

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc610/mmc610_cases.h"
#include "shell/lookups.h"

namespace mmc610 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kPortListsNumberField = 1;
constexpr int kStationListHighest = 300;
constexpr int kTrunkListHighest = 500;
constexpr int kPortListsPrintValue = 7;
constexpr int kPortListsPrintPerLine = 5;
constexpr int kPortListsPreviewValue = 5;
constexpr int kPortListsPreviewPerLine = 8;

int highestOf(int group)
{
    return group == 0 ? kStationListHighest : kTrunkListHighest;
}

// A number shown from 1 and stored from 0, up to the list's highest; a
// larger stored value shows nothing and a blank cell keeps it. Any other
// blank cell stores no number, and a number the list cannot show is
// refused rather than stored unseen.
portcolumns::Converter listNumber(int highest)
{
    portcolumns::Converter convert;
    convert.isEmpty = [highest](const QVariant& stored) {
        return stored.isNull() || stored.toInt() > highest - 1;
    };
    convert.show = [](portcolumns::Lookups&, const QVariant& stored) {
        return QString::number(stored.toInt() + 1);
    };
    convert.store = [highest](portcolumns::Lookups& lookups, const saverefusal::Site& site,
                              const QVariant& stored) -> Result<QVariant> {
        const QString cell = site.grid.TextMatrix(site.row, site.col);
        if (storedvalue::isBlank(cell))
            return !stored.isNull() && stored.toInt() > highest - 1 ? stored : QVariant(EmptyWord);
        if (const std::optional<int> number = storedvalue::numberIn(cell, 1, highest))
            return QVariant(*number - 1);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, 1,
                                    highest);
    };
    return convert;
}

QList<portcolumns::Column> columns(int group)
{
    return {{portsheet::kValueCol,
             kPortListsNumberField,
             listNumber(highestOf(group)),
             portcolumns::blank(),
             {}}};
}

// The ports of the list: line type 6140 for the first entry, 6141 for the
// second.
int listLineType(int mmc, int group)
{
    return mmc * 10 + group;
}

portsheet::PortRowLayout listRows(int group)
{
    return [group](SheetContext& context, int mmc, int tenant) {
        SetPortRowsOfLineType(context, listLineType(mmc, group), tenant);
    };
}

} // namespace

Result<void> displayPortLists(SheetContext& context, int mmc, int tenant, int group)
{
    portcolumns::display(context, mmc, tenant, columns(group), listRows(group));
    return {};
}

Result<void> savePortLists(SheetContext& context, int mmc, int, int group)
{
    return portcolumns::save(context, mmc, columns(group));
}

// Five numbered ports a line; a port without a number, or without a
// record (the sheet shows it blank), puts its label on the line and is not
// counted.
Result<void> printPortLists(PrintFileContext& context, int mmc)
{
    printlines::EntryLines entries(kPortListsPrintPerLine, context.writeLine, QString(),
                                   printlines::EndRule::notBlank());
    // A port both rows list prints once.
    const QList<int> shown = portsheet::lineTypePorts(context, listLineType(mmc, 0)) +
                             portsheet::lineTypePorts(context, listLineType(mmc, 1));
    auto walked = portsheet::forEachShownPort(
        context, shown,
        [&](const QString& number, const PlanIndex&, const portsheet::PrintedPort& port) {
            const QString label = portsheet::entryStart(number);
            const QVariant value = port.value(kPortListsNumberField);
            if (storedvalue::isEmptyWord(value))
                entries.startLine(entries.line() + label);
            else
                entries.add(label +
                            fillLeft(QString::number(value.toInt() + 1), kPortListsPrintValue));
        });
    entries.finish();
    context.printItemCount = entries.count();
    return walked;
}

Result<void> previewPortLists(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    doc.addParagraph(gridprint::groupLine(context.sheet));
    printlines::EntryLines entries(kPortListsPreviewPerLine,
                                   [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(
            u'(' + fillRight(gridprint::cell(grid, row, portsheet::kStationCol), 4) + u')' +
            fillLeft(gridprint::cell(grid, row, portsheet::kValueCol), kPortListsPreviewValue));
    entries.finish();
    return {};
}

} // namespace mmc610
