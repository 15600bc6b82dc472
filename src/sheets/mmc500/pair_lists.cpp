// The tenant pair lists: 512, per tenant a list of entries of two numbers
// (month and day) and the tenant's group (entry 200, the group selector's
// index; not on kinds 17 and 18), and 513, per tenant three pairs of hour
// and minute on one record. A pair is both of its numbers or neither (255);
// 512's save puts the complete rows first.

#include <optional>

#include <QHash>
#include <QList>
#include <QMap>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using clocktexts::twoDigits;
using printlines::fillLeft;

constexpr int kListSheet = 512;
constexpr int kTimesSheet = 513;
constexpr int kPairListsTenantField = 0;
constexpr int kEntryField = 1;
constexpr int kFirstField = 2;
constexpr int kSecondField = 3;
constexpr int kGroupEntry = 200;
constexpr int kFirstCol = 1;
constexpr int kSecondCol = 2;
constexpr int kPairListsLastValue = 254; // 255 is no value
constexpr int kPairs513 = 3;

constexpr int kPairListsTenantText = 8000;
constexpr int kPairListsNotSetText = 10000;
constexpr int kPairListsTenantCaption = 300;
constexpr int kGroupCaption = 301;
constexpr int kPairListsFirstPairCaption = 3;

bool hasGroup(const AppState& state)
{
    return !smallKind(state);
}

// The lastSlot 512's print covers.
int printedEntries(const AppState& state)
{
    const int kind = state.gSystemKind;
    return (kind >= 5 && kind <= 8) || (kind >= 34 && kind <= 37) ? 60 : 20;
}

QString shown(const QVariant& value)
{
    return storedvalue::isEmptyByte(value) ? QString() : QString::number(value.toInt());
}

// Both cells of a pair as values to store, none for two blank cells. A
// cell left as shown from a record keeps what it holds, and so does a blank
// cell whose record holds no value there (a cell another rule put back),
// so a pair the sheet shows half set saves as it stands; a blank cell
// beside a filled one that was emptied, or has no record behind it, refuses
// the save, as does a number the field cannot hold. `stored` holds the
// record's values of the two cells, none without a record.
Result<std::optional<std::pair<QVariant, QVariant>>>
pairOf(const AppState& state, int mmc, const Grid& grid, int row,
       const std::optional<std::pair<QVariant, QVariant>>& stored)
{
    const int cols[2] = {kFirstCol, kSecondCol};
    bool blank[2];
    for (int i = 0; i < 2; ++i)
        blank[i] = grid.TextMatrix(row, cols[i]).trimmed().isEmpty();
    if (blank[0] && blank[1])
        return std::optional<std::pair<QVariant, QVariant>>();
    // The numbers first, so that a number the field cannot hold is what the
    // save names, whatever its other half holds.
    std::optional<QVariant> values[2];
    for (int i = 0; i < 2; ++i) {
        const int col = cols[i];
        const std::optional<QVariant> kept = grid.storedValue(row, col);
        const QVariant storedHere = !stored ? QVariant() : i == 0 ? stored->first : stored->second;
        if (kept && !storedvalue::isNoRecord(*kept)) {
            values[i] = *kept;
        } else if (blank[i] && stored && storedvalue::isEmptyByte(storedHere)) {
            values[i] = storedHere;
        } else if (!blank[i]) {
            const auto value =
                storedvalue::startingNumberIn(grid.TextMatrix(row, col), 0, kPairListsLastValue);
            if (!value)
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::OutOfRange, 0,
                                            kPairListsLastValue);
            values[i] = *value;
        }
    }
    for (int i = 0; i < 2; ++i)
        if (!values[i])
            return saverefusal::refused(state, {mmc, grid, row, cols[i]},
                                        saverefusal::Reason::Incomplete);
    return std::optional<std::pair<QVariant, QVariant>>(std::pair{*values[0], *values[1]});
}

// The two-digit form of a cell's number.
QString cellInTwoDigits(const Grid& grid, int row, int col)
{
    return twoDigits(int(TextConv::leadingInteger(grid.TextMatrix(row, col))));
}

// The stored values a pair's two cells were shown from, while both are
// left as shown from a record; none once either was changed.
std::optional<std::pair<QVariant, QVariant>> keptPair(const Grid& grid, int row)
{
    const std::optional<QVariant> first = grid.storedValue(row, kFirstCol);
    const std::optional<QVariant> second = grid.storedValue(row, kSecondCol);
    if (!first || !second || storedvalue::isNoRecord(*first) || storedvalue::isNoRecord(*second))
        return std::nullopt;
    return std::pair{*first, *second};
}

// Both cells of the row still hold what the display put there.
bool pairLeftAsShown(const Grid& grid, int row)
{
    return grid.storedValue(row, kFirstCol) && grid.storedValue(row, kSecondCol);
}

bool completeRow(const Grid& grid, int row)
{
    return !gridprint::cell(grid, row, kFirstCol).isEmpty() &&
           !gridprint::cell(grid, row, kSecondCol).isEmpty();
}

// The group selector's text for the tenant's stored group.
QString groupText(const FirstRecords& entries)
{
    const QVariant group = entries.value(kGroupEntry).value(kFirstField);
    return storedvalue::isEmptyByte(group) ? QStringLiteral("1")
                                           : QString::number(group.toInt() + 1);
}

} // namespace

Result<void> displayPairList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto stored = readFirstRecords(state.gWorkDb, kListSheet, kEntryField, tenant);
    const FirstRecords none;
    const FirstRecords& entries = stored ? *stored : none;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const auto entry = entries.find(row - 1);
        const bool found = entry != entries.end();
        grid.setShownValue(row, kFirstCol, found ? shown(entry->value(kFirstField)) : "",
                           found ? entry->value(kFirstField) : storedvalue::noRecord());
        grid.setShownValue(row, kSecondCol, found ? shown(entry->value(kSecondField)) : "",
                           found ? entry->value(kSecondField) : storedvalue::noRecord());
    }
    if (hasGroup(state))
        context.form.cboGroup.setText(groupText(entries));
    if (!stored)
        return stored.error();
    return {};
}

// The complete rows as entries 0, 1 ..., then empty entries up to one a
// row; and the group, none when no entry was written. A pair left as shown
// keeps its stored values; with every pair and the group left as shown the
// tenant's records stay as they are. The list closes up over the entries
// the grid shows: an entry past its rows, and a later record of an entry,
// stay as stored.
Result<void> savePairList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    auto entries = readFirstRecords(work, kListSheet, kEntryField, tenant);
    if (!entries)
        return entries.error();
    auto record = [&](int entry, const QVariant& first, const QVariant& second) {
        return keyedrecords::Positioned{{kPairListsTenantField, tenant},
                                        {kEntryField, entry},
                                        {kFirstField, first},
                                        {kSecondField, second}};
    };
    QList<keyedrecords::Positioned> records;
    bool anyEdited = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        anyEdited = anyEdited || !pairLeftAsShown(grid, row);
        if (const auto kept = keptPair(grid, row)) {
            if (!storedvalue::isEmptyByte(kept->first) || !storedvalue::isEmptyByte(kept->second))
                records.append(record(int(records.size()), kept->first, kept->second));
            continue;
        }
        // The entry the row was shown from, as the display finds it.
        std::optional<std::pair<QVariant, QVariant>> shownFrom;
        if (const auto entry = entries->find(row - 1); entry != entries->end())
            shownFrom = std::pair{entry->value(kFirstField), entry->value(kSecondField)};
        auto pair = pairOf(state, kListSheet, grid, row, shownFrom);
        if (!pair)
            return pair.error();
        if (*pair)
            records.append(record(int(records.size()), (*pair)->first, (*pair)->second));
    }
    const bool groupLeftAsShown =
        !hasGroup(state) || context.form.cboGroup.Text() == groupText(*entries);
    if (!anyEdited && groupLeftAsShown)
        return {};
    const int written = int(records.size());
    const int shownEntries = grid.Rows() - grid.FixedRows();
    for (int entry = written; entry < shownEntries; ++entry)
        records.append(record(entry, EmptyByte, EmptyByte));
    const dao::Criteria ofTenant = dao::Criteria().eq(tenantrecords::kTenantNo, tenant);
    if (auto closed = keyedrecords::closeUpRecords(work, kListSheet, ofTenant,
                                                   {kEntryField, shownEntries}, records);
        !closed)
        return closed;
    if (!hasGroup(state))
        return {};
    // The group record by its key; a group left as shown keeps what its
    // record holds.
    QVariant group = EmptyByte;
    const auto groupRecord = entries->find(kGroupEntry);
    if (written != 0 && groupLeftAsShown && groupRecord != entries->end())
        group = groupRecord->value(kFirstField);
    else if (const std::optional<int> picked =
                 storedvalue::numberIn(context.form.cboGroup.Text(), 1, kPairListsLastValue + 1);
             written != 0 && picked)
        group = *picked - 1;
    return keyedrecords::writeByKey(
        work, kListSheet, {kPairListsTenantField, kEntryField},
        {{{kPairListsTenantField, tenant}, {kEntryField, kGroupEntry}, {kFirstField, group}}});
}

// Per tenant its heading with the group, and every slot, six a line.
Result<void> printPairList(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const int lastSlot = printedEntries(state);
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        const QString heading =
            u'(' + GetLangText(state, kPairListsTenantText) + QString::number(tenant + 1) + ") ";
        // A tenant without entries prints its slots unset, as the sheet
        // shows them.
        const FirstRecords entries = firstRecords(context.table, kEntryField, tenant);
        QString line = heading;
        if (hasGroup(state)) {
            // A group record holding no group prints as a missing one.
            const QVariant group = entries.value(kGroupEntry).value(kFirstField);
            line += caption(state, context.captions, kGroupCaption) + QStringLiteral(" : ") +
                    (storedvalue::isEmptyByte(group) ? GetLangText(state, kPairListsNotSetText)
                                                     : QString::number(group.toInt() + 1));
        }
        context.writeLine(line);
        line.clear();
        for (int slot = 1; slot <= lastSlot; ++slot) {
            QString item = twoDigits(slot) + QStringLiteral(": ");
            const auto entry = entries.find(slot - 1);
            const QVariant first = entry != entries.end() ? entry->value(kFirstField) : QVariant();
            const QVariant second =
                entry != entries.end() ? entry->value(kSecondField) : QVariant();
            // Each half as the sheet shows it, blanks for one without a value.
            auto half = [](const QVariant& value) {
                return storedvalue::isEmptyByte(value) ? QStringLiteral("  ")
                                                       : twoDigits(value.toInt());
            };
            if (!storedvalue::isEmptyByte(first) || !storedvalue::isEmptyByte(second))
                item += half(first) + u'-' + half(second);
            line += fillLeft(item, 12);
            if (slot % 6 == 0) {
                context.writeLine(line);
                line.clear();
            }
        }
        if (!line.isEmpty())
            context.writeLine(line);
    }
    return {};
}

// The group line, then the complete rows numbered from 1, six a line; rows
// the range choice left out are read too.
Result<void> previewPairList(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    dao::Recordset captions = previewCaptions(context, mmc);
    context.doc.addParagraph(caption(context.state, captions, kGroupCaption) +
                             QStringLiteral(" : ") + context.sheet.groupText.trimmed());
    QString line;
    int number = 1;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (!completeRow(grid, row))
            continue;
        line += u'(' + printlines::fillRight(QString::number(number), 3) + u')' +
                cellInTwoDigits(grid, row, kFirstCol) + u'-' +
                cellInTwoDigits(grid, row, kSecondCol) + QString(5, u' ');
        if (number % 6 == 0) {
            context.doc.addParagraph(line);
            line.clear();
        }
        ++number;
    }
    if (!line.isEmpty())
        context.doc.addParagraph(line);
    return {};
}

Result<void> displayPairTimes(SheetContext& context, int, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    auto record = tenantrecords::read(context.state.gWorkDb, kTimesSheet, tenant);
    grid.clearScrollable();
    for (int p = 0; p < kPairs513 && p + 1 < grid.Rows(); ++p) {
        const int row = p + 1;
        const QVariant first = record ? record->value(2 * p + 1) : QVariant();
        const QVariant second = record ? record->value(2 * p + 2) : QVariant();
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, QString());
        // Each half as it is stored, so a half-set pair shows what it holds.
        if (grid.Cols() > kSecondCol) {
            const bool stored = record && record->exists();
            grid.setShownValue(row, kFirstCol, shown(first),
                               stored ? first : storedvalue::noRecord());
            grid.setShownValue(row, kSecondCol, shown(second),
                               stored ? second : storedvalue::noRecord());
        }
    }
    if (!record)
        return record.error();
    return {};
}

// The tenant's record with its three pairs; its other fields are kept.
// Untouched, it is left as it is (a tenant without one gets none).
Result<void> savePairTimes(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto stored = tenantrecords::read(work, kTimesSheet, tenant);
    if (!stored)
        return stored.error();
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> changed;
    bool anyEdited = false;
    for (int p = 0; p < kPairs513 && p + 1 < grid.Rows(); ++p) {
        // A pair left as shown keeps its fields.
        anyEdited = anyEdited || !pairLeftAsShown(grid, p + 1);
        if (keptPair(grid, p + 1))
            continue;
        std::optional<std::pair<QVariant, QVariant>> shownFrom;
        if (stored->exists())
            shownFrom = std::pair{stored->value(2 * p + 1), stored->value(2 * p + 2)};
        auto pair = pairOf(state, kTimesSheet, grid, p + 1, shownFrom);
        if (!pair)
            return pair.error();
        // A pair emptied clears the half that held a value; a half that held
        // none keeps it as stored (a Null stays Null).
        auto none = [&](int field) {
            const QVariant held = stored->exists() ? stored->value(field) : QVariant();
            return stored->exists() && storedvalue::isEmptyByte(held) ? held : QVariant(EmptyByte);
        };
        changed.insert(2 * p + 1, *pair ? (*pair)->first : none(2 * p + 1));
        changed.insert(2 * p + 2, *pair ? (*pair)->second : none(2 * p + 2));
    }
    if (!anyEdited)
        return {};
    return tenantrecords::write(work, kTimesSheet, *stored, tenant, changed);
}

// Per tenant its heading and the three pairs as clock times on one line; a
// missing half is blanks, and a tenant without a record prints its pairs
// unset, as the sheet shows them.
Result<void> printPairTimes(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        const QString heading = u'(' + caption(state, context.captions, kPairListsTenantCaption) +
                                QString::number(tenant + 1) + u')';
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        context.writeLine(heading);
        QString line(10, u' ');
        for (int p = 0; p < kPairs513; ++p) {
            const QVariant first = record.value(2 * p + 1);
            const QVariant second = record.value(2 * p + 2);
            const bool noFirst = storedvalue::isEmptyByte(first);
            const bool noSecond = storedvalue::isEmptyByte(second);
            QString time;
            if (noFirst && noSecond)
                time = GetLangText(state, kPairListsNotSetText);
            else
                time = (noFirst ? QStringLiteral("  ") : twoDigits(first.toInt())) + u':' +
                       (noSecond ? QStringLiteral("  ") : twoDigits(second.toInt()));
            // An item that fills its width keeps a blank before the next.
            line += fillLeft(caption(state, context.captions, kPairListsFirstPairCaption + p) +
                                 u'(' + time + QStringLiteral(") "),
                             20);
        }
        context.writeLine(line);
    }
    return {};
}

// The three pairs on one line, each under its row's label; rows the range
// choice left out are read too.
Result<void> previewPairTimes(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    QString line;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString time = completeRow(grid, row) ? cellInTwoDigits(grid, row, kFirstCol) + u':' +
                                                          cellInTwoDigits(grid, row, kSecondCol)
                                                    : QString();
        line += gridprint::cell(grid, row, 0) + QStringLiteral(" (") + fillLeft(time, 5) + u')' +
                QString(10, u' ');
    }
    context.doc.addParagraph(line);
    return {};
}

} // namespace mmc500
