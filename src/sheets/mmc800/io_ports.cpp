// The input/output ports 804: one record per port, `ioport` from 0, its use
// and seven settings (option codes shown as item words of the column's
// band, two numbers). How many ports the sheet shows depends on the system
// kind and, on kinds 1 to 8, on a card 41 in the card layout. A save
// writes the ports whose cells were changed.

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

using printlines::fillLeft;

const QString kIoPort = QStringLiteral("ioport");
const QString kIoPortsCards = QStringLiteral("999");
constexpr int kPortCard = 41;

constexpr int kUseCol = 1;
constexpr int kWordCol = 8;
constexpr int kCaptionsPerRow = 9;
constexpr int kIoPortsDefaultOther = 1;
// A port used for call records with no word length set sends 300.
constexpr int kCallRecordLength = 300;
const QString kCallRecordWord = QStringLiteral("SMDR");

// The first item id of each column's words; -1 for a number column.
constexpr int kBands[] = {-1, 0, 40, 43, 55, 59, -1, 70, -1};
constexpr int kIoPortsLastCode = 254;

int bandOf(int col)
{
    return col < int(std::size(kBands)) ? kBands[col] : -1;
}

// The last item id of a column's words: the one before the next band.
int bandEnd(int col)
{
    for (int next = col + 1; next < int(std::size(kBands)); ++next)
        if (kBands[next] >= 0)
            return kBands[next] - 1;
    return bandOf(col) + kIoPortsLastCode;
}

bool isEmptyIn(int col, const QVariant& stored)
{
    return col == kWordCol ? storedvalue::isEmptyWord(stored) : storedvalue::isEmptyByte(stored);
}

int emptyOf(int col)
{
    return col == kWordCol ? int(EmptyWord) : int(EmptyByte);
}

int lastNumberOf(int col)
{
    return col == kWordCol ? int(EmptyWord) - 1 : kIoPortsLastCode;
}

// The stored code of a cell text in a column; none for a word the column
// lacks or a number the field cannot hold.
std::optional<int> codeOf(const AppState& state, dao::Recordset& items, int col,
                          const QString& text)
{
    const int band = bandOf(col);
    if (band < 0)
        return storedvalue::startingNumberIn(text, 0, lastNumberOf(col));
    const std::optional<int> id = storedvalue::itemIdIn(state, items, text, band, bandEnd(col));
    if (!id)
        return std::nullopt;
    return *id - band;
}

int shownRowCount(AppState& state, int laidOut)
{
    const int kind = state.gSystemKind;
    if (inKinds(kind, 1, 8)) {
        auto card = state.gWorkDb.openTable(
            kIoPortsCards, dao::Criteria().eq(QStringLiteral("card_id"), kPortCard));
        return card && !card->isEOF() ? laidOut : 4;
    }
    if (inKinds(kind, 13, 16) || inKinds(kind, 30, 37))
        return 4;
    if (inKinds(kind, 17, 18))
        return 2;
    return 3;
}

// Kinds 30 to 37 number their ports 2, 3 and so on, the last one more.
QString portLabel(int kind, int row, int rows)
{
    if (!inKinds(kind, 30, 37))
        return QString::number(row);
    return QString::number(row == rows - 1 ? row + 2 : row + 1);
}

QString twoCaptions(const QString& first, const QString& second)
{
    return first + u' ' + second;
}

} // namespace

Result<void> displayIoPorts(SheetContext& context, int mmc, int, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto ports = state.gWorkDb.openTable(QString::number(mmc));
    if (!ports)
        return ports.error();
    grid.setRows(shownRowCount(state, grid.Rows()));
    grid.clearScrollable();
    storedvalue::ItemWords words(state, *context.items);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, portLabel(state.gSystemKind, row, grid.Rows()));
        const bool stored = ports->findFirst(dao::Criteria().eq(kIoPort, row - 1));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const QVariant value = stored ? ports->value(col) : QVariant();
            QString text;
            if (isEmptyIn(col, value))
                text =
                    GetDefaultValue(state, *context.defaults, col, kIoPortsDefaultOther, row, true);
            else if (bandOf(col) >= 0)
                text = words.text(value.toInt() + bandOf(col));
            else
                text = QString::number(value.toInt());
            grid.setShownValue(row, col, text, stored ? value : storedvalue::noRecord());
        }
    }
    return {};
}

Result<void> saveIoPorts(SheetContext& context, int mmc, int, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const QString table = QString::number(mmc);
    auto stored = state.gWorkDb.openTable(table);
    if (!stored)
        return stored.error();
    const Grid& grid = context.form.grdForm;
    // Each port with a changed cell is written over its own record; ports
    // left as shown, ports the sheet does not show and later records of a
    // port stay as they are.
    QList<tablewrites::KeyedRecord> changed;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const bool callRecords =
            grid.TextMatrix(row, kUseCol).trimmed().compare(kCallRecordWord, Qt::CaseInsensitive) ==
            0;
        // A cell left as shown keeps its stored code.
        storedvalue::RowValues kept(grid, row);
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (col >= stored->fieldCount())
                break;
            const Result<void> read =
                kept.add(stored->fields().at(col).name, col, [&]() -> Result<int> {
                    const QString cell = grid.TextMatrix(row, col);
                    if (!storedvalue::isBlank(cell)) {
                        const std::optional<int> typed = codeOf(state, *context.items, col, cell);
                        if (!typed)
                            return bandOf(col) >= 0
                                       ? saverefusal::refused(state, {mmc, grid, row, col},
                                                              saverefusal::Reason::NotAWord)
                                       : saverefusal::refused(state, {mmc, grid, row, col},
                                                              saverefusal::Reason::OutOfRange, 0,
                                                              lastNumberOf(col));
                        return *typed;
                    }
                    if (col == kWordCol && callRecords)
                        return kCallRecordLength;
                    // A blank cell stores its default's code; a default that
                    // is neither a word of the column nor a number leaves it
                    // empty.
                    const QString fallback = GetDefaultValue(state, *context.defaults, col,
                                                             kIoPortsDefaultOther, row, true);
                    return codeOf(state, *context.items, col, fallback).value_or(emptyOf(col));
                });
            if (!read)
                return read.error();
        }
        if (!kept.allKept())
            changed.append({row - 1, kept.fields(), {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, table, kIoPort, changed);
}

Result<void> printIoPorts(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    auto label = [&](int col) {
        return twoCaptions(caption(col), caption(col + kCaptionsPerRow));
    };
    constexpr int kPrintedPorts = 5;
    // The ports the sheet shows print with or without a record, and an
    // unset setting prints the default the sheet shows for it.
    const int shownPorts = shownRowCount(state, kPrintedPorts + 1) - 1;
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    for (int port = 0; port < kPrintedPorts; ++port) {
        const bool stored = context.table.findFirst(dao::Criteria().eq(kIoPort, port));
        if (!stored && port >= shownPorts)
            continue;
        // Each setting in the word or number its cell shows.
        auto printed = [&](int col) {
            const QVariant value = stored ? context.table.value(col) : QVariant();
            if (isEmptyIn(col, value))
                return GetDefaultValue(state, defaults, col, kIoPortsDefaultOther, port + 1, true);
            return bandOf(col) >= 0
                       ? GetItemTextById(state, context.items, value.toInt() + bandOf(col))
                       : QString::number(value.toInt());
        };
        // A port the sheet shows under the number it labels it by; one past
        // its rows by its own number.
        const QString number = port < shownPorts
                                   ? portLabel(state.gSystemKind, port + 1, shownPorts + 1)
                                   : QString::number(port + 1);
        context.writeLine(u'(' + label(0) + QStringLiteral(": ") + number + QStringLiteral("   ") +
                          label(1) + QStringLiteral(": ") + printed(1) + u')');
        context.writeLine(u' ' + fillLeft(label(2), 10) + QStringLiteral(": ") +
                          fillLeft(printed(2), 10) + fillLeft(label(3), 12) + QStringLiteral(": ") +
                          printed(3) + QStringLiteral("     ") + fillLeft(label(4), 13) +
                          QStringLiteral(": ") + printed(4));
        context.writeLine(u' ' + fillLeft(label(5), 10) + QStringLiteral(": ") +
                          fillLeft(printed(5), 10) + fillLeft(label(6), 12) + QStringLiteral(": ") +
                          fillLeft(printed(6), 6) + fillLeft(label(7), 13) + QStringLiteral(": ") +
                          printed(7));
        context.writeLine(u' ' + label(8) + QStringLiteral(": ") + printed(kWordCol));
    }
    return {};
}

Result<void> previewIoPorts(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    auto label = [&](int col) {
        return twoCaptions(gridprint::captionById(context, mmc, col),
                           gridprint::captionById(context, mmc, col + kCaptionsPerRow));
    };
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(QStringLiteral("( ") + label(0) + QStringLiteral(" : ") +
                                 gridprint::cell(grid, row, 0) + QStringLiteral(" )"));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            context.doc.addParagraph(fillLeft(label(col), col == grid.Cols() - 1 ? 29 : 12) +
                                     QStringLiteral(": ") + gridprint::cell(grid, row, col));
    }
    return {};
}

} // namespace mmc800
