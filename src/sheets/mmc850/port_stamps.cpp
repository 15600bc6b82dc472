// The port time stamps 856 the system reports: a record per entry with its
// port, its 0-based entry number, and two stamps of month, day, hour and
// minute. A port above the kind's last one is this program's own and shows
// "Varnik". Shown only.

#include <optional>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "sheets/mmc850/status_texts.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kPortField = 0;
constexpr int kEntryField = 1;
constexpr int kStationCol = 1;
constexpr int kNotSetValue = 111;
constexpr int kStampFirsts[] = {2, 6}; // first field (and column) of each stamp
const QString kOwnPort = QStringLiteral("Varnik");

// The last port of the kind; none for a kind without one, where no port
// counts as beyond it.
std::optional<int> lastPortOf(int kind)
{
    if (kind >= 1 && kind <= 4)
        return 479;
    if (kind >= 5 && kind <= 8)
        return 1263;
    if (kind >= 9 && kind <= 16)
        return 380;
    if (kind >= 30 && kind <= 33)
        return 999;
    if (kind >= 34 && kind <= 37)
        return 1879;
    return std::nullopt;
}

bool beyondLastPort(int port, std::optional<int> lastPort)
{
    return lastPort && port > *lastPort;
}

// The records in entry order, the numbering plan read once and the kind's
// last port: what both the display and the print read.
struct Stamps
{
    dao::Recordset table;
    PlanIndex plan;
    std::optional<int> lastPort;
};

Result<Stamps> readStamps(AppState& state)
{
    auto table = state.gWorkDb.openTable(QStringLiteral("856"), {},
                                         {dao::OrderBy{QStringLiteral("entry_no")}});
    if (!table)
        return table.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    return Stamps{std::move(*table), std::move(*plan), lastPortOf(state.gSystemKind)};
}

QVariant fieldOf(const dao::Recordset& record, int field)
{
    return field < record.fieldCount() ? record.value(field) : QVariant();
}

QString twoDigits(int value)
{
    return value < 10 ? u'0' + QString::number(value) : QString::number(value);
}

// A stamp as the file writes it: "03-15  10:05     ", "??" for a part out
// of range; a part of 255 writes text 9231 and ends the stamp there.
QString printedStamp(const AppState& state, const dao::Recordset& record, int firstField)
{
    struct Part
    {
        int highest;
        const char* after;
    };
    static const Part parts[] = {{12, "-"}, {31, "  "}, {23, ":"}, {59, "     "}};
    QString text;
    for (int part = 0; part < 4; ++part) {
        const QVariant stored = fieldOf(record, firstField + part);
        if (!stored.isNull() && stored.toInt() == 255)
            return text + GetLangText(state, statustexts::kEmptyStamp);
        const int value = stored.toInt();
        const bool valid = !stored.isNull() && value >= 0 && value <= parts[part].highest;
        text +=
            (valid ? twoDigits(value) : QStringLiteral("??")) + QLatin1String(parts[part].after);
    }
    return text;
}

// The number a cell begins with, 0 for none.
int leadingNumber(const QString& cell)
{
    int digits = 0;
    while (digits < cell.size() && cell.at(digits).isDigit())
        ++digits;
    return cell.left(digits).toInt();
}

// A stamp as the preview writes it from its four cells; a month that is no
// number (a word the display wrote) stands for the whole stamp.
QString previewedStamp(const Grid& grid, int row, int monthCol)
{
    const QString month = gridprint::cell(grid, row, monthCol);
    bool isNumber = false;
    (void)month.toInt(&isNumber);
    if (!isNumber)
        return month;
    auto part = [&](int offset, const QString& after) {
        const QString cell = gridprint::cell(grid, row, monthCol + offset);
        return (cell.isEmpty() ? QStringLiteral("??") : twoDigits(leadingNumber(cell))) + after;
    };
    return fillLeft(twoDigits(month.toInt()) + u'-' + part(1, QStringLiteral(" ")) +
                        part(2, QStringLiteral(":")) + part(3, QString()),
                    20);
}

} // namespace

// A row per record with an entry number, in entry order; the grid ends at
// the last of them.
Result<void> displayPortStamps(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    AppState& state = context.state;
    auto stamps = readStamps(state);
    if (!stamps)
        return stamps.error();
    dao::Recordset& table = stamps->table;
    const PlanIndex& plan = stamps->plan;
    const std::optional<int> lastPort = stamps->lastPort;
    int row = grid.FixedRows();
    grid.setRows(row + table.recordCount());
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant entry = fieldOf(table, kEntryField);
        if (storedvalue::isEmptyByte(entry))
            continue;
        grid.setTextMatrix(row, 0, QString::number(entry.toInt() + 1));
        QString station;
        if (const auto port = storedvalue::storedPort(fieldOf(table, kPortField))) {
            if (beyondLastPort(*port, lastPort)) {
                station = kOwnPort;
            } else {
                station = plan.number(*port, 0);
                if (station.isEmpty())
                    station = plan.number(*port, 1);
            }
        }
        grid.setTextMatrix(row, kStationCol, station);
        for (int col = grid.FixedCols() + 1; col < grid.Cols(); ++col) {
            const QVariant stored = fieldOf(table, col);
            QString text;
            if (storedvalue::isEmptyByte(stored))
                text = GetLangText(state, statustexts::kEmptyStamp);
            else if (stored.toInt() == kNotSetValue)
                text = GetLangText(state, statustexts::kNotSet);
            else
                text = QString::number(stored.toInt());
            grid.setTextMatrix(row, col, text);
        }
        ++row;
    }
    grid.setRows(row);
    return {};
}

// Two lines per record with a port: the entry and the port's station
// number in tenant 1, then the two stamps.
Result<void> printPortStamps(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto stamps = readStamps(state);
    if (!stamps)
        return stamps.error();
    dao::Recordset& table = stamps->table;
    const PlanIndex& plan = stamps->plan;
    const std::optional<int> lastPort = stamps->lastPort;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const auto port = storedvalue::storedPort(fieldOf(table, kPortField));
        if (!port)
            continue;
        const QVariant entry = fieldOf(table, kEntryField);
        QString station;
        if (beyondLastPort(*port, lastPort))
            station = kOwnPort;
        else if (station = plan.number(*port, 0); station.isEmpty())
            station = GetLangText(state, statustexts::kNotSet);
        // A record without an entry number has none to print.
        const QString number =
            storedvalue::isEmptyByte(entry) ? QString() : QString::number(entry.toInt() + 1);
        context.writeLine(u'(' + fillRight(number, 2) + QStringLiteral(": ") + station +
                          QStringLiteral(" )"));
        QString line(5, u' ');
        for (const int first : kStampFirsts)
            line += GetItemTextById(state, context.captions, first) + QStringLiteral(": ") +
                    printedStamp(state, table, first);
        context.writeLine(line);
    }
    return {};
}

// Two lines per shown row: the entry and its station, then the two stamps
// under the headers of their month columns.
Result<void> previewPortStamps(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(u'(' + fillRight(gridprint::cell(grid, row, 0), 3) +
                                 QStringLiteral(") ") +
                                 fillLeft(gridprint::header(grid, kStationCol), 11) +
                                 QStringLiteral(": ") + gridprint::cell(grid, row, kStationCol));
        QString line(6, u' ');
        for (const int first : kStampFirsts)
            line += fillLeft(gridprint::header(grid, first), 10) + QStringLiteral(": ") +
                    previewedStamp(grid, row, first);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc850
