// The port entry list 824: grid row r is entry r - 1, which belongs to the
// port of the kind's base + r; the row shows that port's station number in
// the window's tenant (shown only, never stored), then the entry's name of
// up to 8 bytes, two choices of one word list and two numbers. An entry
// without a record shows nothing. The save writes the rows that were
// changed, each over its entry's record.

#include <algorithm>
#include <array>
#include <optional>

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "sheets/mmc810/table_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

const QString kPortEntriesEntryField = QStringLiteral("entry_no");
constexpr int kNameBytes = 8;
constexpr int kNoStationText = 10000;
constexpr int kHighestEntry = 32767;

constexpr int kPortEntriesStationCol = 1;
constexpr int kPortEntriesNameCol = 2;
constexpr int kFirstChoiceCol = 3;
constexpr int kSecondChoiceCol = 6;

constexpr int kNameField = 1;
constexpr int kFirstChoiceField = 2;
constexpr int kFirstNumberField = 3;
constexpr int kSecondNumberField = 4;
constexpr int kDisplayField = 5;

// The station display is the sheet's from this database version; below it
// the save keeps what each entry holds.
constexpr int kDisplayVersion = 301;
constexpr int kBlankDisplay = 1;

// Print widths of the name, the first choice and the first number, each
// with its caption.
constexpr int kEntryWidth = 2;
constexpr int kNameWidth = 20;
constexpr int kChoiceWidth = 16;
constexpr int kNumberWidth = 18;

int basePortOf(int kind)
{
    if (kind >= 1 && kind <= 4)
        return 471;
    if (kind >= 5 && kind <= 8)
        return 1167;
    if (kind >= 9 && kind <= 16)
        return 360;
    if (kind >= 30 && kind <= 33)
        return 903;
    if (kind >= 34 && kind <= 37)
        return 1783;
    return 0;
}

bool isChoiceCol(int col)
{
    return col == kFirstChoiceCol || col == kSecondChoiceCol;
}

QString entryCellOf(const Grid& grid, int row, int col)
{
    return col < grid.Cols() ? grid.TextMatrix(row, col) : QString();
}

// The code a choice cell stores: `blank` for a blank cell, else the id of
// its word; a word of no list refuses the save.
Result<int> choiceOf(SheetContext& context, const saverefusal::Site& site, int blank)
{
    const QString cell = entryCellOf(site.grid, site.row, site.col);
    if (storedvalue::isBlank(cell))
        return blank;
    if (const auto id =
            storedvalue::itemIdIn(context.state, *context.items, cell, 0, EmptyByte - 1))
        return *id;
    return saverefusal::refused(context.state, site, saverefusal::Reason::NotAWord);
}

// The byte a number cell stores: 0 for a blank cell. 255 is the field's
// no value, shown as 0, so a cell takes up to 254.
Result<int> numberOf(const AppState& state, const saverefusal::Site& site)
{
    const QString cell = entryCellOf(site.grid, site.row, site.col);
    if (storedvalue::isBlank(cell))
        return 0;
    constexpr int kHighestNumber = EmptyByte - 1;
    if (const auto number = storedvalue::startingNumberIn(cell, 0, kHighestNumber))
        return *number;
    return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0, kHighestNumber);
}

} // namespace

Result<void> displayPortEntries(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto entries = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kPortEntriesEntryField);
    if (!entries)
        return entries.error();
    storedvalue::ItemWords words(state, *context.items);
    const int base = basePortOf(state.gSystemKind);

    grid.clearScrollable();
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const QString number = plan->number(base + row, tenant);
        if (kPortEntriesStationCol < grid.Cols())
            grid.setTextMatrix(row, kPortEntriesStationCol,
                               number.isEmpty() ? GetLangText(state, kNoStationText) : number);

        const auto entry = entries->constFind(row - 1);
        const keyedrecords::Values* record = entry == entries->cend() ? nullptr : &*entry;
        // Column c shows field c - 1; the station column no field.
        auto shown = [record](int col) {
            return storedvalue::shownFrom(record, col - 1);
        };
        if (!record) {
            for (int col = kPortEntriesNameCol; col < grid.Cols(); ++col)
                grid.setShownValue(row, col, QString(), shown(col));
            continue;
        }
        // An entry without a name still shows what it holds, as the print
        // does: a number typed into it comes back.
        const QVariant name = fieldOf(*entry, kNameField);
        if (kPortEntriesNameCol < grid.Cols())
            grid.setShownValue(row, kPortEntriesNameCol,
                               storedvalue::trimmedText(name).isEmpty() ? QString()
                                                                        : name.toString(),
                               shown(kPortEntriesNameCol));
        for (int col = kFirstChoiceCol; col < grid.Cols(); ++col) {
            const QVariant stored = fieldOf(*entry, col - 1);
            const bool empty = storedvalue::isEmptyByte(stored);
            if (isChoiceCol(col))
                grid.setShownValue(row, col, words.text(empty ? 0 : stored.toInt()), shown(col));
            else
                grid.setShownValue(row, col, empty ? QStringLiteral("0") : stored.toString(),
                                   shown(col));
        }
    }
    return {};
}

Result<void> savePortEntries(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // Below the display's version the entry keeps the display it holds.
    const bool displayShown = state.gDbVersion >= kDisplayVersion;

    // Every row is read before the table is touched: a refused cell leaves
    // the table as it was. Each row with a changed cell is written over its
    // entry's record, a cell left as shown keeping its stored value; rows
    // left as shown, entries past the rows and a later record of an entry
    // stay as they are.
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto site = [&](int col) {
            return saverefusal::Site{mmc, grid, row, col};
        };
        const std::optional<int> shownEntry =
            storedvalue::numberIn(grid.TextMatrix(row, 0), 1, kHighestEntry + 1);
        if (!shownEntry)
            return saverefusal::refused(state, site(0), saverefusal::Reason::OutOfRange, 1,
                                        kHighestEntry + 1);
        const int entry = *shownEntry - 1;
        PositionedRow record(grid, row);
        record.set(0, entry);
        Result<void> read = record.add(kNameField, kPortEntriesNameCol, [&] {
            return storedvalue::textOrNull(state, entryCellOf(grid, row, kPortEntriesNameCol),
                                           kNameBytes);
        });
        if (read)
            read = record.add(kFirstChoiceField, kFirstChoiceCol,
                              [&] { return choiceOf(context, site(kFirstChoiceCol), EmptyByte); });
        for (const int field : {kFirstNumberField, kSecondNumberField})
            if (read)
                read =
                    record.add(field, field + 1, [&] { return numberOf(state, site(field + 1)); });
        if (read && displayShown)
            read = record.add(kDisplayField, kSecondChoiceCol, [&] {
                return choiceOf(context, site(kSecondChoiceCol), kBlankDisplay);
            });
        if (!read)
            return read.error();
        if (!record.allKept())
            records.append(record.values());
    }
    return keyedrecords::writeByKey(state.gWorkDb, mmc, {0}, records);
}

Result<void> printPortEntries(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto entries =
        state.gWorkDb.openTable(QString::number(mmc), {}, {dao::OrderBy{kPortEntriesEntryField}});
    if (!entries)
        return entries.error();
    auto captioned = [&](int caption, const QString& value) {
        return GetItemTextById(state, context.captions, caption) + QStringLiteral(" : ") + value;
    };
    // Numbers and choices print as the sheet shows them: an empty number
    // as 0, an empty choice as the first word.
    auto number = [](const QVariant& stored) {
        return storedvalue::isEmptyByte(stored) ? QStringLiteral("0")
                                                : QString::number(stored.toInt());
    };
    auto choice = [&](const QVariant& stored) {
        return GetItemTextById(state, context.items,
                               storedvalue::isEmptyByte(stored) ? 0 : stored.toInt());
    };
    using printlines::fillApart;
    // Caption c heads column c, which shows field c - 1. A value past its
    // width stays apart from the next caption.
    auto writeEntry = [&](int entry, const std::array<QString, 5>& values) {
        context.writeLine(
            QStringLiteral("(") + printlines::fillRight(QString::number(entry + 1), kEntryWidth) +
            QStringLiteral(") ") + fillApart(captioned(kNameField + 1, values[0]), kNameWidth) +
            fillApart(captioned(kFirstChoiceField + 1, values[1]), kChoiceWidth) +
            fillApart(captioned(kFirstNumberField + 1, values[2]), kNumberWidth) +
            fillApart(captioned(kSecondNumberField + 1, values[3]), kNumberWidth) +
            captioned(kDisplayField + 1, values[4]));
    };
    // The entries the sheet shows without a record print blank, as it
    // shows them, in entry order among the records.
    const int shownEntries = layoutrows::dataRows(state, context.info, mmc);
    int nextBlank = 0;
    auto blanksBefore = [&](int entry) {
        for (; nextBlank < std::min(entry, shownEntries); ++nextBlank)
            writeEntry(nextBlank, {});
        nextBlank = std::max(nextBlank, entry + 1);
    };
    for (entries->moveFirst(); !entries->isEOF(); entries->moveNext()) {
        const keyedrecords::Values entry = keyedrecords::valuesOf(*entries);
        const QVariant key = fieldOf(entry, 0);
        if (storedvalue::isEmptyByte(key))
            continue;
        blanksBefore(key.toInt());
        writeEntry(key.toInt(), {storedvalue::trimmedText(fieldOf(entry, kNameField)),
                                 choice(fieldOf(entry, kFirstChoiceField)),
                                 number(fieldOf(entry, kFirstNumberField)),
                                 number(fieldOf(entry, kSecondNumberField)),
                                 choice(fieldOf(entry, kDisplayField))});
    }
    blanksBefore(shownEntries);
    return {};
}

} // namespace mmc810
