// The entry list 826: grid row r is entry r - 1 and shows its two numbers
// from 1; "SELF" stands for an entry without numbers. An entry without a
// record shows the pair of its position, three entries to each first
// number. The save writes the rows that were changed, each over its
// entry's record.

#include <map>
#include <optional>

#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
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

const QString kEntryPairsEntryNo = QStringLiteral("entry_no");
const QString kSelf = QStringLiteral("SELF");
constexpr int kFirstField = 1;
constexpr int kSecondField = 2;
constexpr int kPerFirst = 3;
constexpr int kHighest = EmptyByte; // shown from 1: 255 is stored 254
constexpr int kFirstText = 227;
constexpr int kSecondText = 228;

bool isSelf(const keyedrecords::Values& entry)
{
    return storedvalue::isEmptyByte(entry.value(kFirstField)) ||
           storedvalue::isEmptyByte(entry.value(kSecondField));
}

// The number column `col` of an entry without a record shows: the pair of
// its position.
int positionNumber(int entry, int col)
{
    return col == kFirstField ? entry / kPerFirst + 1 : entry % kPerFirst + 1;
}

// What number column `col` shows for `entry`, whose record is `stored`
// (none without one).
QString shownNumber(const keyedrecords::Values* stored, int entry, int col)
{
    if (!stored)
        return QString::number(positionNumber(entry, col));
    if (isSelf(*stored))
        return kSelf;
    return QString::number(stored->value(col).toInt() + 1);
}

} // namespace

Result<void> displayEntryPairs(SheetContext& context, int mmc, int, int)
{
    auto stored = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kEntryPairsEntryNo);
    const QHash<int, keyedrecords::Values> none;
    const QHash<int, keyedrecords::Values>& entries = stored ? *stored : none;
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const auto entry = entries.constFind(row - 1);
        const keyedrecords::Values* record = entry == entries.cend() ? nullptr : &*entry;
        for (const int col : {kFirstField, kSecondField})
            if (col < grid.Cols())
                grid.setShownValue(row, col, shownNumber(record, row - 1, col),
                                   storedvalue::shownFrom(record, col));
    }
    if (!stored)
        return stored.error();
    return {};
}

Result<void> saveEntryPairs(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    auto stored = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kEntryPairsEntryNo);
    if (!stored)
        return stored.error();
    // Each row with a changed number is written over its entry's record;
    // rows left as shown, entries past the rows and a later record of an
    // entry stay as they are. A row that shows again what its entry shows
    // (a "SELF" typed back, whose partner the edit wrote "SELF" too) is left
    // as shown: the Null or the number behind a "SELF" stays.
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const auto entry = stored->constFind(row - 1);
        const keyedrecords::Values* own = entry == stored->cend() ? nullptr : &*entry;
        auto showsAsStored = [&](int col) {
            return col >= grid.Cols() ||
                   grid.TextMatrix(row, col).trimmed() == shownNumber(own, row - 1, col);
        };
        if (showsAsStored(kFirstField) && showsAsStored(kSecondField))
            continue;
        // A number left as shown keeps its stored value.
        PositionedRow record(grid, row);
        record.set(0, row - 1);
        for (const int col : {kFirstField, kSecondField}) {
            const Result<void> read = record.add(col, col, [&]() -> Result<int> {
                const QString cell =
                    col < grid.Cols() ? grid.TextMatrix(row, col).trimmed() : QString();
                if (cell.isEmpty() || cell == kSelf)
                    return int(EmptyByte);
                // A number past 255 would store the empty value or overflow
                // the byte; one below 1 a negative code.
                const std::optional<int> number = storedvalue::startingNumberIn(cell, 1, kHighest);
                if (!number)
                    return saverefusal::refused(state, {mmc, grid, row, col},
                                                saverefusal::Reason::OutOfRange, 1, kHighest);
                return *number - 1;
            });
            if (!read)
                return read.error();
        }
        if (!record.allKept())
            records.append(record.values());
    }
    return keyedrecords::writeByKey(state.gWorkDb, mmc, {0}, records);
}

Result<void> printEntryPairs(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto entries =
        state.gWorkDb.openTable(QString::number(mmc), {}, {dao::OrderBy{kEntryPairsEntryNo}});
    if (!entries)
        return entries.error();
    auto pairText = [&](int first, int second) {
        return GetLangText(state, kFirstText) + QString::number(first) + u'-' +
               GetLangText(state, kSecondText) + (second < 10 ? QStringLiteral("0") : "") +
               QString::number(second);
    };
    // Each entry's text by entry number, the records' in table order.
    std::multimap<int, QString> printed;
    QSet<int> stored;
    for (entries->moveFirst(); !entries->isEOF(); entries->moveNext()) {
        const keyedrecords::Values entry = keyedrecords::valuesOf(*entries);
        if (storedvalue::isEmptyByte(entry.value(0)))
            continue;
        const int number = entry.value(0).toInt();
        stored.insert(number);
        // An entry without numbers prints as the sheet shows it.
        printed.insert({number, isSelf(entry) ? kSelf
                                              : pairText(entry.value(kFirstField).toInt() + 1,
                                                         entry.value(kSecondField).toInt() + 1)});
    }
    // The rows the sheet shows without a record print the pair it shows.
    const int shownEntries = layoutrows::dataRows(state, context.info, mmc);
    for (int number = 0; number < shownEntries; ++number)
        if (!stored.contains(number))
            printed.insert({number, pairText(positionNumber(number, kFirstField),
                                             positionNumber(number, kSecondField))});
    const QString caption = GetItemTextById(state, context.captions, 0);
    for (const auto& [number, text] : printed)
        context.writeLine(caption + QString::number(number + 1) + QStringLiteral(" : ") + text);
    return {};
}

} // namespace mmc810
