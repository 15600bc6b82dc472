// The per-port sheets of option words: 400 and 413 (a port without a value
// shows the column's default text), 401, 402, 412 and 414 (the word of
// code 0), 415 (the word of code 1) and 403 (the word of code 0, the small
// systems' header). A code is its word's id; every column shares the MMC's
// words.

#include <QList>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/small_kind_header.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

using printlines::fillLeft;

// 400 hides column 6 on the small systems, and column 9 (REPEAT CLIP,
// from 2.06) on the systems that lack it.
constexpr int kSmallKindCol400 = 6;
constexpr int kRepeatClipCol400 = 9;

bool smallKind(const AppState& state)
{
    return state.gSystemKind > 16 && state.gSystemKind < 30;
}

bool lacksRepeatClip(const AppState& state)
{
    const int kind = state.gSystemKind;
    const bool evenBelow17 = kind <= 16 && kind % 2 == 0;
    return state.gDbVersion > 205 && kind < 30 && !evenBelow17;
}

// The word a port without a value shows, for the sheets of a fixed code.
int noValueCode(int mmc)
{
    return mmc == 415 ? 1 : 0;
}

bool hasColumnDefaults(int mmc)
{
    return mmc == 400 || mmc == 413;
}

QList<portcolumns::Column> columnsOf(const SheetContext& context, int mmc)
{
    const Grid& grid = context.form.grdForm;
    const int first = hasColumnDefaults(mmc) ? grid.FixedCols() : kValueCol;
    const int last = mmc == 400 || mmc == 403 || mmc == 413 ? grid.Cols() - 1 : kValueCol;
    QList<portcolumns::Column> columns =
        portcolumns::span(first, last, portcolumns::word(),
                          hasColumnDefaults(mmc) ? portcolumns::columnDefault()
                                                 : portcolumns::wordOf(noValueCode(mmc)));
    if (mmc == 400) {
        portcolumns::hide(columns, kSmallKindCol400, smallKind);
        portcolumns::hide(columns, kRepeatClipCol400, lacksRepeatClip);
    }
    return columns;
}

// The word of a stored code in the print; Null and 255 print what the sheet
// shows for no value: the word of the sheet's fixed code.
QString printedWord(PrintFileContext& context, const QVariant& code, int mmc)
{
    return GetItemTextById(context.state, context.items,
                           storedvalue::isEmptyByte(code) ? noValueCode(mmc) : code.toInt());
}

// 400: per port a block of labelled fields, three to a line; a field whose
// title is empty is left out but counted; the label of field k is its
// title and subtitle, texts 2k + 2 and 2k + 3. A field with no value prints
// the column's default text, and a port the sheet lists without a record
// prints every default after the records, as the sheet shows them.
Result<void> printLabelBlocks(PrintFileContext& context)
{
    dao::Recordset defaults = context.info.defaultRows(context.state, 400);
    const int fields = context.table.fieldCount();
    const QString indent(7, u' ');
    return forEachShownPort(
        context, lineTypePorts(context, 400),
        [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            QString line = entryStart(number);
            for (int field = 1; field < fields; ++field) {
                const int title = 2 * field + 2;
                const QString caption = GetItemTextById(context.state, context.captions, title);
                if (caption.isEmpty())
                    continue;
                const QString label =
                    caption + u'_' + GetItemTextById(context.state, context.captions, title + 1);
                const QVariant code = port.value(field);
                const QString word =
                    storedvalue::isEmptyByte(code)
                        ? GetDefaultValue(context.state, defaults, field + 1, 1, 0, false)
                        : GetItemTextById(context.state, context.items, code.toInt());
                line += fillLeft(fillLeft(label, 14) + QStringLiteral(" :") + word, 24);
                if (field % 3 == 0) {
                    context.writeLine(line);
                    line = indent;
                }
            }
            if (!line.isEmpty())
                context.writeLine(line);
        });
}

// 403: the key without its blank, then "(k)" and the word of field k
// padded to 11, for the settings the system has.
Result<void> printNumberedWords(PrintFileContext& context)
{
    const int settings = smallkindheader::printedSettings(context.state.gSystemKind);
    return forEachShownPort(context, lineTypePorts(context, 403),
                            [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
                                QString line = u'(' + printlines::fillRight(number, 4) + u')';
                                for (int field = 1; field <= settings; ++field)
                                    line +=
                                        fillLeft(u'(' + QString::number(field) + u')' +
                                                     printedWord(context, port.value(field), 403),
                                                 11);
                                context.writeLine(line);
                            });
}

// 413: two lines of two labelled fields each; the label of field j is
// texts j + 1 and j + 7. A field without a value, and every field of a port
// without a record, prints the column default the sheet shows for it
// (field j in column j + 1).
Result<void> printLabelPairs(PrintFileContext& context)
{
    dao::Recordset defaults = context.info.defaultRows(context.state, 413);
    auto entry = [&](const PrintedPort& port, int field) {
        const QString label = GetItemTextById(context.state, context.captions, field + 1) + u'_' +
                              GetItemTextById(context.state, context.captions, field + 7);
        const QVariant code = port.value(field);
        const QString word = storedvalue::isEmptyByte(code)
                                 ? GetDefaultValue(context.state, defaults, field + 1, 1, 0, false)
                                 : GetItemTextById(context.state, context.items, code.toInt());
        return fillLeft(fillLeft(label, field % 2 == 1 ? 15 : 10) + QStringLiteral(" : ") + word,
                        35);
    };
    return forEachShownPort(
        context, lineTypePorts(context, 413),
        [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            context.writeLine(entryStart(number) + entry(port, 1) + entry(port, 2));
            context.writeLine(QString(7, u' ') + entry(port, 3) + entry(port, 4));
        });
}

} // namespace

Result<void> displayOptionWords(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, columnsOf(context, mmc));
    if (mmc == 403)
        smallkindheader::apply(context.state, context.form.grdForm);
    return {};
}

Result<void> saveOptionWords(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, columnsOf(context, mmc));
}

Result<void> printOptionWords(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    auto entries = [&context, mmc](int width, int perLine) {
        return printShownValueEntries(context, lineTypePorts(context, mmc), width, perLine,
                                      [&context, mmc](const PlanIndex&, const PrintedPort& port) {
                                          return printedWord(context, port.value(1), mmc);
                                      });
    };
    switch (mmc) {
    case 400:
        return printLabelBlocks(context);
    case 401:
        return entries(12, 4);
    case 402:
        return entries(7, 5);
    case 403:
        return printNumberedWords(context);
    case 412:
        return entries(11, 4);
    case 413:
        return printLabelPairs(context);
    case 414:
        return entries(8, 5);
    case 415:
        return entries(5, 6);
    default:
        return {};
    }
}

Result<void> previewOptionWords(PreviewContext& context, int mmc)
{
    const AppState& state = context.state;
    const Grid& grid = context.grdPrint;
    dao::Recordset captions = context.info.rows(QStringLiteral("mmc_text"),
                                                dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    auto caption = [&](int id) {
        return GetItemTextById(state, captions, id);
    };
    if (mmc == 400) {
        // Column c has the caption pair 2c and 2c + 1, hidden or not.
        stationlines::LabelLayout layout;
        layout.previewLabel = 14;
        layout.previewEntry = 26;
        auto write = [&context](const QString& line) {
            context.doc.addParagraph(line);
        };
        for (const int row : gridprint::shownRows(grid)) {
            QList<stationlines::ShownField> fields;
            for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
                fields.append(
                    {caption(2 * col), caption(2 * col + 1), gridprint::cell(grid, row, col)});
            stationlines::writeFieldRows(entryStart(gridprint::cell(grid, row, kStationCol)),
                                         fields, write, layout);
        }
        return {};
    }
    if (mmc == 413) {
        // Every column, hidden or not, under captions n and n + 6 from 2.
        for (const int row : gridprint::shownRows(grid)) {
            QString line = entryStart(gridprint::cell(grid, row, kStationCol));
            int n = 2;
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col, ++n)
                line += fillLeft(caption(n) + u' ' + caption(n + 6), n % 2 == 0 ? 15 : 10) + u':' +
                        fillLeft(gridprint::cell(grid, row, col), 7);
            context.doc.addParagraph(line);
        }
    }
    return {};
}

} // namespace mmc400
