// The printer port sheet 829: the group selector chooses the port (group g
// is port g + 19), its record shown as eighteen rows in column 1: choices
// from blocks of ten words, numbers and an IP address. The save writes the
// port's record in place; the print lists every named port.

#include <algorithm>
#include <optional>

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

const QString kPort = QStringLiteral("prt_port");
constexpr int kFirstPort = 19;
constexpr int kPortNames = 100;
constexpr int kPortCaption = 301;
constexpr int kPrinterPortValueCol = 1;
constexpr int kListSize = 10;
constexpr int kHighestWord = 32767;
constexpr int kPrintLines = 9;

enum class Kind
{
    Choice,
    Address,
    Word,
    Byte,
};

// A grid row's field and how it shows: a choice's list starts at `base`;
// an empty choice shows item `emptyItem` (none: the row's default) and a
// blank cell stores `blank`; an empty number shows `emptyText` (null: the
// row's default), and a blank cell stores the number it shows.
struct Row
{
    int field;
    Kind kind;
    int base = 0;
    std::optional<int> emptyItem = std::nullopt;
    int blank = 0;
    QString emptyText = QString();
};

const Row kRows[] = {
    {1, Kind::Choice, 10, 12, 2},
    {2, Kind::Choice, 0, 0},
    {3, Kind::Choice, 0, 0},
    {4, Kind::Address},
    {8, Kind::Word},
    {9, Kind::Word},
    {10, Kind::Choice, 10, 10},
    {11, Kind::Byte},
    {12, Kind::Byte},
    {13, Kind::Choice, 20},
    {14, Kind::Choice, 30},
    {15, Kind::Choice, 40},
    {16, Kind::Choice, 50},
    {17, Kind::Choice, 20},
    {18, Kind::Choice, 60},
    {19, Kind::Choice, 70},
    {20, Kind::Choice, 80},
    {21, Kind::Byte, 0, std::nullopt, 0, QStringLiteral("60")},
};
constexpr int kRowCount = int(std::size(kRows));

bool isEmpty(const Row& row, const QVariant& stored)
{
    return row.kind == Kind::Word ? storedvalue::isEmptyWord(stored)
                                  : storedvalue::isEmptyByte(stored);
}

QVariantList printerOctetsOf(const keyedrecords::Values& record, int first)
{
    QVariantList octets;
    for (int i = 0; i < addresstexts::kOctets; ++i)
        octets << record.value(first + i);
    return octets;
}

// The words and default texts a row's text is made of: the sheet's, or
// the print's, which shows each row as the sheet does.
struct Lookups
{
    const AppState& state;
    dao::Recordset& items;
    dao::Recordset& defaults;
};

QString defaultOf(const Lookups& lookups, int gridRow)
{
    return GetDefaultValue(lookups.state, lookups.defaults, gridRow, 1, 1, false);
}

// What a row shows when its field is empty.
QString emptyShown(const Lookups& lookups, const Row& row, int gridRow)
{
    if (row.kind == Kind::Choice && row.emptyItem)
        return GetItemTextById(lookups.state, lookups.items, *row.emptyItem);
    if (!row.emptyText.isNull())
        return row.emptyText;
    return defaultOf(lookups, gridRow);
}

// What a row shows of a port's record; its default without one.
QString shown(const Lookups& lookups, const Row& row, int gridRow,
              const keyedrecords::Values* record)
{
    if (!record)
        return defaultOf(lookups, gridRow);
    if (row.kind == Kind::Address)
        return addresstexts::dotted(printerOctetsOf(*record, row.field));
    const QVariant stored = record->value(row.field);
    if (isEmpty(row, stored))
        return emptyShown(lookups, row, gridRow);
    if (row.kind == Kind::Choice)
        return GetItemTextById(lookups.state, lookups.items, row.base + stored.toInt());
    return QString::number(stored.toInt());
}

// The value a row's cell stores, or the save's refusal.
Result<QVariant> storedOf(SheetContext& context, int mmc, const Row& row, int gridRow)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const saverefusal::Site site{mmc, grid, gridRow, kPrinterPortValueCol};
    const QString cell = grid.TextMatrix(gridRow, kPrinterPortValueCol).trimmed();
    if (row.kind == Kind::Choice) {
        if (cell.isEmpty())
            return QVariant(row.blank);
        // A word of another block would store a code below 0 or past the
        // list; it is refused.
        const std::optional<int> id =
            storedvalue::itemIdIn(state, *context.items, cell, row.base, row.base + kListSize - 1);
        if (!id)
            return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
        return QVariant(*id - row.base);
    }
    const int highest = row.kind == Kind::Word ? kHighestWord : EmptyByte;
    if (cell.isEmpty()) {
        const QString shownEmpty =
            emptyShown({state, *context.items, *context.defaults}, row, gridRow);
        return QVariant(storedvalue::startingNumberIn(shownEmpty, 0, highest).value_or(0));
    }
    const std::optional<int> number = storedvalue::startingNumberIn(cell, 0, highest);
    if (!number)
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0, highest);
    return QVariant(*number);
}

} // namespace

Result<void> displayPrinterPort(SheetContext& context, int mmc, int, int group)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    auto stored = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kPort,
                                               dao::Criteria().eq(kPort, group + kFirstPort));
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    gridrows::alignLeft(grid, kPrinterPortValueCol);
    const bool found = stored && stored->contains(group + kFirstPort);
    for (int gridRow = grid.FixedRows();
         gridRow < grid.Rows() && kPrinterPortValueCol < grid.Cols(); ++gridRow) {
        if (!found || gridRow > kRowCount) {
            grid.setShownValue(
                gridRow, kPrinterPortValueCol,
                GetDefaultValue(context.state, *context.defaults, gridRow, 1, 1, false),
                storedvalue::noRecord());
            continue;
        }
        const Row& row = kRows[gridRow - 1];
        const keyedrecords::Values record = stored->value(group + kFirstPort);
        grid.setShownValue(
            gridRow, kPrinterPortValueCol,
            shown({context.state, *context.items, *context.defaults}, row, gridRow, &record),
            row.kind == Kind::Address ? QVariant(printerOctetsOf(record, row.field))
                                      : record.value(row.field));
    }
    if (!stored)
        return stored.error();
    return {};
}

Result<void> savePrinterPort(SheetContext& context, int mmc, int, int group)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // Every cell is read before anything is written, so a refusal leaves
    // the table as it was.
    QList<std::pair<int, QVariant>> changed;
    std::optional<std::pair<int, QVariantList>> typedAddress;
    bool allKept = true;
    for (int gridRow = 1; gridRow <= kRowCount && gridRow < grid.Rows(); ++gridRow) {
        const Row& row = kRows[gridRow - 1];
        // A cell left as shown keeps its field, a value it cannot show
        // included; a port left as shown writes nothing, and a port without
        // a record gets what its cells read as once one of them is changed.
        const std::optional<QVariant> kept = grid.storedValue(gridRow, kPrinterPortValueCol);
        allKept = allKept && kept;
        if (kept && !storedvalue::isNoRecord(*kept))
            continue;
        if (row.kind == Kind::Address) {
            auto typed =
                addresstexts::storedOctets(state, {mmc, grid, gridRow, kPrinterPortValueCol});
            if (!typed)
                return typed.error();
            typedAddress = {row.field, *typed};
            continue;
        }
        auto value = storedOf(context, mmc, row, gridRow);
        if (!value)
            return value.error();
        changed.append({row.field, *value});
    }
    if (allKept || (changed.isEmpty() && !typedAddress))
        return {};
    const int port = group + kFirstPort;
    auto table = state.gWorkDb.openTable(QString::number(mmc), dao::Criteria().eq(kPort, port));
    if (!table)
        return table.error();
    table->moveFirst();
    const bool adding = table->isEOF();
    // The address writes the octets typed otherwise than the record showed.
    if (typedAddress) {
        const auto& [first, typed] = *typedAddress;
        QVariantList shownFrom;
        for (int i = 0; !adding && i < addresstexts::kOctets; ++i)
            shownFrom << table->value(first + i);
        const QVariantList octets = addresstexts::keptOctets(typed, shownFrom);
        for (int i = 0; i < addresstexts::kOctets; ++i)
            changed.append({first + i, octets.at(i)});
    }
    if (auto begun = adding ? table->addNew() : table->edit(); !begun)
        return begun;
    if (adding)
        if (auto set = table->setValue(0, port); !set)
            return set;
    for (const auto& [field, value] : changed)
        if (auto set = table->setValue(field, value); !set)
            return set;
    return table->update();
}

Result<void> printPrinterPort(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto stored = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kPort);
    if (!stored)
        return stored.error();
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    auto nameOf = [&](int port) {
        return GetItemTextById(state, context.items, kPortNames + port);
    };
    // The named ports the selector offers, from the first on, print as the
    // sheet shows them, with or without a record.
    QList<int> ports = stored->keys();
    for (int port = kFirstPort; port < EmptyByte && !nameOf(port).isEmpty(); ++port)
        if (!stored->contains(port))
            ports.append(port);
    std::ranges::sort(ports);
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    const Lookups lookups{state, context.items, defaults};
    for (const int port : std::as_const(ports)) {
        const QString name = nameOf(port);
        if (name.isEmpty())
            continue;
        const auto found = stored->constFind(port);
        const keyedrecords::Values* record = found == stored->cend() ? nullptr : &*found;
        context.writeLine(QStringLiteral("(") + caption(kPortCaption) + QStringLiteral(" : ") +
                          name + QStringLiteral(" )"));
        // Caption r + 1 labels grid row r; two rows a line.
        for (int line = 0; line < kPrintLines; ++line) {
            const int left = 2 * line + 1;
            const int right = left + 1;
            context.writeLine(u' ' + caption(left + 1).leftJustified(20) + QStringLiteral(": ") +
                              shown(lookups, kRows[left - 1], left, record).leftJustified(12) +
                              caption(right + 1).leftJustified(22) + QStringLiteral(": ") +
                              shown(lookups, kRows[right - 1], right, record));
        }
    }
    return {};
}

} // namespace mmc810
