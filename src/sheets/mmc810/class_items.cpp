// The class-of-service items 823: a row per item of the layout, the item
// number in column 0 and its value in column 2, for the class the group
// selector names (position g is class g) or, on its last entry, for all
// 30 classes at once. A record holds the class and a byte per item 0 to 53.
// A save writes the items of the rows over the class's record, or the
// items changed over every class's.

#include <algorithm>
#include <array>
#include <optional>

#include <QList>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "sheets/mmc810/table_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

const QString kClassField = QStringLiteral("cos_no");
constexpr int kClasses = 30;
constexpr int kItems = 54;
constexpr int kItemCol = 0;
constexpr int kClassItemsValueCol = 2;

// Items below 48 are choices of the list at 10; item 50 a choice of the
// list at 0 (ids 0 to 9); the others numbers.
constexpr int kFirstNumberItem = 48;
constexpr int kLevelItem = 50;
constexpr int kChoiceBase = 10;
constexpr int kLastLevelWord = 9;

// An empty choice shows the word of the value 1, on the sheet and in the
// print (and is saved so).
constexpr int kShownNoChoice = 1;

constexpr int kAllClassesText = 8612;
constexpr int kClassCaption = 301;

// Print widths: the first and second name of a line, and a value.
constexpr int kFirstNameWidth = 34;
constexpr int kSecondNameWidth = 26;
constexpr int kClassItemsValueWidth = 6;

enum class ItemKind
{
    Choice,
    Level,
    Number,
};

ItemKind kindOf(int item)
{
    if (item < kFirstNumberItem)
        return ItemKind::Choice;
    return item == kLevelItem ? ItemKind::Level : ItemKind::Number;
}

// Whether the group index is the selector's all-classes entry. Its entry's
// text is compared, not the selector's current text: the save offered on a
// selector change runs for the entry shown before the change, while the
// selector already names the new one.
bool allClasses(const SheetContext& context, int group)
{
    const Selector& selector = context.form.cboGroup;
    const QString all = GetLangText(context.state, kAllClassesText);
    return !all.isEmpty() && group >= 0 && group < selector.ListCount() &&
           selector.List(group).trimmed() == all;
}

// The item number a row's column 0 holds; none outside 0 to 53.
std::optional<int> itemOfRow(const Grid& grid, int row)
{
    return storedvalue::numberIn(grid.TextMatrix(row, kItemCol), 0, kItems - 1);
}

QString defaultOf(const AppState& state, storedvalue::ItemWords& words, dao::Recordset* defaults,
                  int item)
{
    if (item < kFirstNumberItem)
        return words.text(kChoiceBase + kShownNoChoice);
    return defaults ? GetDefaultValue(state, *defaults, item, 1, 1, false) : QString();
}

// The cell text of a stored item value; none for an empty one.
std::optional<QString> shownOf(storedvalue::ItemWords& words, int item, const QVariant& stored)
{
    if (storedvalue::isEmptyByte(stored))
        return std::nullopt;
    const int value = stored.toInt();
    switch (kindOf(item)) {
    case ItemKind::Choice:
        return words.text(value + kChoiceBase);
    case ItemKind::Level:
        return words.text(value);
    case ItemKind::Number:
        break;
    }
    return QString::number(value);
}

// The byte a value cell stores. A blank choice has no value (255); a blank
// number stores 0, the number it reads as.
Result<int> storedOf(SheetContext& context, int mmc, int row, int item)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const QString cell =
        kClassItemsValueCol < grid.Cols() ? grid.TextMatrix(row, kClassItemsValueCol) : QString();
    const saverefusal::Site site{mmc, grid, row, kClassItemsValueCol};
    const ItemKind kind = kindOf(item);
    if (kind == ItemKind::Number) {
        if (storedvalue::isBlank(cell))
            return 0;
        if (const auto number = storedvalue::startingNumberIn(cell, 0, EmptyByte))
            return *number;
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0, EmptyByte);
    }
    if (storedvalue::isBlank(cell))
        return EmptyByte;
    const int base = kind == ItemKind::Choice ? kChoiceBase : 0;
    const int last = kind == ItemKind::Choice ? kChoiceBase + EmptyByte - 1 : kLastLevelWord;
    if (const auto id = storedvalue::itemIdIn(state, *context.items, cell, base, last))
        return *id - base;
    return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
}

// The print's items: id and name of the item_info rows of the MMC that
// apply to the country and system kind, whatever their versions, by id.
struct PrintedItem
{
    int id = 0;
    QString name;
};

QList<PrintedItem> printedItems(PrintFileContext& context, int mmc)
{
    static const QString kAnyVersion = QStringLiteral("0000099999");
    dao::Recordset rows = context.info.rows(QStringLiteral("item_info"),
                                            dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    QList<PrintedItem> items;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (CheckCountrySystemVersion(context.state, rows.value(3).toString(),
                                      rows.value(4).toString(), kAnyVersion))
            items.append({rows.value(1).toInt(), rows.value(2).toString().trimmed()});
    std::stable_sort(items.begin(), items.end(),
                     [](const PrintedItem& a, const PrintedItem& b) { return a.id < b.id; });
    return items;
}

// An item's value as the sheet shows it: its default when the class has
// no record or the item no value.
QString shownValue(const AppState& state, storedvalue::ItemWords& words, dao::Recordset* defaults,
                   int item, const keyedrecords::Values* record)
{
    const std::optional<QString> shown =
        record ? shownOf(words, item, fieldOf(*record, item + 1)) : std::nullopt;
    return shown ? *shown : defaultOf(state, words, defaults, item);
}

} // namespace

Result<void> displayClassItems(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto table = state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    // On-line an empty table is one the system has not sent: nothing to show.
    if (state.gOnLine && table->recordCount() == 0) {
        grid.setRows(grid.FixedRows());
        return {};
    }
    std::optional<keyedrecords::Values> record;
    if (!allClasses(context, group)) {
        const QHash<int, keyedrecords::Values> classes =
            keyedrecords::firstRecordsBy(*table, kClassField);
        if (const auto found = classes.constFind(group); found != classes.cend())
            record = *found;
    }

    storedvalue::ItemWords words(state, *context.items);
    if (kClassItemsValueCol >= grid.Cols())
        return {};
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A row of no item keeps what its layout gave it.
        const std::optional<int> item = itemOfRow(grid, row);
        if (!item)
            continue;
        grid.setShownValue(
            row, kClassItemsValueCol,
            shownValue(state, words, context.defaults, *item, record ? &*record : nullptr),
            record ? fieldOf(*record, *item + 1) : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveClassItems(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // Every row is read before the table is touched: what each item's cell
    // stores (a cell left as shown its stored value), and whether it was
    // changed. An item without a row has no value in a class that gets its
    // first record.
    std::array<QVariant, kItems> values;
    values.fill(int(EmptyByte));
    std::array<bool, kItems> changed{};
    std::array<bool, kItems> shown{};
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> item = itemOfRow(grid, row);
        if (!item)
            return saverefusal::refused(state, {mmc, grid, row, kItemCol},
                                        saverefusal::Reason::OutOfRange, 0, kItems - 1);
        storedvalue::RowValues cell(grid, row);
        const Result<void> read = cell.add(QString(), kClassItemsValueCol,
                                           [&] { return storedOf(context, mmc, row, *item); });
        if (!read)
            return read.error();
        const auto at = std::size_t(*item);
        values[at] = cell.fields().constFirst().second;
        changed[at] = !cell.allKept();
        shown[at] = true;
    }
    // Items left as shown keep their class as stored, values no word says
    // included.
    if (keptcells::allKept(grid, grid.FixedRows(), grid.Rows(), {kClassItemsValueCol}))
        return {};
    auto table = state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    auto nameOf = [&table](int item) {
        return item + 1 < table->fieldCount() ? table->fields().at(item + 1).name : QString();
    };

    // A class's record: the items it names written over its own record,
    // the others kept; a class without a record gets the rest as well.
    auto recordOf = [&](int cls, const std::array<bool, kItems>& named) {
        tablewrites::KeyedRecord record{cls, {}, {}};
        for (int item = 0; item < kItems; ++item) {
            const QString name = nameOf(item);
            if (name.isEmpty())
                continue;
            const auto at = std::size_t(item);
            (named[at] ? record.values : record.whenAdded).append({name, values[at]});
        }
        return record;
    };
    QList<tablewrites::KeyedRecord> records;
    if (allClasses(context, group)) {
        // The rows show no class's values: the items changed go to every
        // class, and the others stay as each class holds them.
        for (int cls = 0; cls < kClasses; ++cls)
            records.append(recordOf(cls, changed));
    } else {
        if (group < 0 || group >= kClasses)
            return Error{std::make_error_code(std::errc::invalid_argument),
                         QStringLiteral("MMC %1 has no class %2").arg(mmc).arg(group + 1)};
        records.append(recordOf(group, shown));
    }
    // Classes past the 30 and later records of a class stay as they are.
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(mmc), kClassField, records);
}

Result<void> printClassItems(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const QList<PrintedItem> items = printedItems(context, mmc);
    const QHash<int, keyedrecords::Values> classes =
        keyedrecords::firstRecordsBy(context.table, kClassField);
    const QString caption = GetItemTextById(state, context.captions, kClassCaption);
    storedvalue::ItemWords words(state, context.items);
    dao::Recordset defaults = context.info.defaultRows(state, mmc);

    for (int cls = 1; cls <= kClasses; ++cls) {
        const QString heading = QStringLiteral("(") + caption + QStringLiteral(" : ") +
                                QStringLiteral("%1").arg(cls, 2, 10, QLatin1Char('0')) +
                                QStringLiteral(") ");
        // A class without a record prints the defaults the sheet shows.
        const auto found = classes.constFind(cls - 1);
        const keyedrecords::Values* record = found == classes.cend() ? nullptr : &*found;
        context.writeLine(heading);
        // Two items a line; a name or value longer than its width is
        // written whole, the first value apart from the second name.
        QString line = QStringLiteral(" ");
        for (qsizetype at = 0; at < items.size(); ++at) {
            const bool first = at % 2 == 0;
            const PrintedItem& item = items.at(at);
            const QString value = shownValue(state, words, &defaults, item.id, record);
            line += item.name.leftJustified(first ? kFirstNameWidth : kSecondNameWidth) +
                    QStringLiteral(": ") +
                    (first && at + 1 < items.size()
                         ? printlines::fillApart(value, kClassItemsValueWidth)
                         : value.leftJustified(kClassItemsValueWidth));
            if (!first) {
                context.writeLine(line);
                line = QStringLiteral(" ");
            }
        }
        if (!line.trimmed().isEmpty())
            context.writeLine(line);
    }
    return {};
}

} // namespace mmc810
