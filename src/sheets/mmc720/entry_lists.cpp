// Two small free-text sheets: the entry list (728), a number and a name per
// entry for the whole system, and the rate table (729), five values per
// rate of a tenant. Neither uses item words; every cell is a text or a
// number.

#include <algorithm>
#include <optional>
#include <utility>

#include <QHash>
#include <QList>
#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc720 {

namespace {

using gridprint::cell;
using printlines::fillLeft;

constexpr int kEntryMmc = 728;
constexpr int kRateMmc = 729;

constexpr int kEntryListsTenantText = 8000;

// 728: fields, grid columns, field bytes, print and preview widths.
constexpr int kEntryField = 0;
constexpr int kNumberField = 1;
constexpr int kNameField = 2;
constexpr int kNumberCol = 1;
constexpr int kEntryListsNameCol = 2;
constexpr int kNumberBytes = 14;
constexpr int kNameBytes = 16;
constexpr int kEntryPrintWidth = 32;
constexpr int kEntryPreviewWidth = 25;

// 729: the value shown as 100 when empty, what the print covers, the
// mmc_text labels, and print and preview widths.
constexpr int kRatioCol = 5;
constexpr int kDefaultRatio = 100;
constexpr int kPrintedTenants = 2;
constexpr int kPrintedRates = 8;
constexpr int kRateLabel = 0;
constexpr int kFirstValueLabel = 7;
constexpr int kSecondValueLabel = 8;
constexpr int kRatioLabel = 11;
constexpr int kRatePrintWidth = 28;
constexpr int kPairHeaderWidth = 17;
constexpr int kPairValueWidth = 10;
// A rate value holds a word; 32767 stands for no value.
constexpr int kLowestValue = -32768;
constexpr int kHighestValue = EmptyWord - 1;

const QString kEntryTable = QStringLiteral("728");
const QString kRateTable = QStringLiteral("729");
const QString kEntryNo = QStringLiteral("entry_no");
const QString kTenantNo = QStringLiteral("tenant_no");
const QString kRate = QStringLiteral("rate");

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// --- 728 -------------------------------------------------------------------

struct Entry
{
    QVariant number; // as stored
    QVariant name;
};

// The first record of each entry number.
Result<QHash<int, Entry>> readEntries(dao::Database& work)
{
    auto table = work.openTable(kEntryTable);
    if (!table)
        return table.error();
    QHash<int, Entry> entries;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant entryNo = table->value(kEntryField);
        if (entryNo.isNull() || entries.contains(entryNo.toInt()))
            continue;
        entries.insert(entryNo.toInt(), {table->value(kNumberField), table->value(kNameField)});
    }
    return entries;
}

Result<void> displayEntries(SheetContext& context)
{
    auto entries = readEntries(context.state.gWorkDb);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    // A row for every entry the kind's list holds, as many as an import
    // fills; a kind of no known size keeps the layout's rows.
    if (const std::optional<int> held = clipListEntries(context.state.gSystemKind))
        grid.setRows(grid.FixedRows() + *held);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entryNo = row - grid.FixedRows();
        const auto found = entries->constFind(entryNo);
        const bool has = found != entries->cend();
        grid.setTextMatrix(row, 0, QString::number(entryNo + 1));
        grid.setShownValue(row, kNumberCol, has ? found->number.toString().trimmed() : QString(),
                           has ? found->number : storedvalue::noRecord());
        grid.setShownValue(row, kEntryListsNameCol,
                           has ? found->name.toString().trimmed() : QString(),
                           has ? found->name : storedvalue::noRecord());
    }
    return {};
}

// The filled rows become entries 0, 1, 2 ... in sheet order, so blank rows
// close up; an empty sheet keeps one empty entry. Entries past the rows
// stay as stored.
Result<void> saveEntries(SheetContext& context)
{
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid, kNumberCol, kEntryListsNameCol))
        return {};
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString number = grid.TextMatrix(row, kNumberCol);
        const QString name = grid.TextMatrix(row, kEntryListsNameCol);
        if (storedvalue::isBlank(number) && storedvalue::isBlank(name))
            continue;
        auto text = [&](int col, const QString& typed, int bytes) {
            return keptcells::keptValue(grid, row, col)
                .value_or(textOrNull(storedvalue::textForField(state, typed, bytes)));
        };
        records.append({{kEntryField, int(records.size())},
                        {kNumberField, text(kNumberCol, number, kNumberBytes)},
                        {kNameField, text(kEntryListsNameCol, name, kNameBytes)}});
    }
    if (records.isEmpty())
        records.append({{kEntryField, 0}});
    return keyedrecords::closeUpRecords(context.state.gWorkDb, kEntryMmc, {},
                                        {kEntryField, grid.Rows() - grid.FixedRows()}, records);
}

// Each entry as the sheet shows it, numbered from 1 and by its first
// record, in entry order; entries past the sheet's rows too.
Result<void> printEntries(PrintFileContext& context)
{
    auto entries = readEntries(context.state.gWorkDb);
    if (!entries)
        return entries.error();
    QList<int> numbers = entries->keys();
    std::sort(numbers.begin(), numbers.end());
    const QString numberLabel = GetItemTextById(context.state, context.captions, 1);
    const QString nameLabel = GetItemTextById(context.state, context.captions, 2);
    for (const int entryNo : std::as_const(numbers)) {
        if (entryNo == EmptyWord)
            continue;
        const Entry& entry = entries->value(entryNo);
        context.writeLine(
            u'(' + fillLeft(QString::number(entryNo + 1), 4) + QStringLiteral(") ") +
            fillLeft(numberLabel + QStringLiteral(": ") + entry.number.toString().trimmed(),
                     kEntryPrintWidth) +
            nameLabel + QStringLiteral(": ") + entry.name.toString().trimmed());
    }
    return {};
}

// The filled rows, each as "(  n) <header>: <cell> <header>: <cell>".
Result<void> previewEntries(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        if (cell(grid, row, kNumberCol).isEmpty() && cell(grid, row, kEntryListsNameCol).isEmpty())
            continue;
        QString line = u'(' + printlines::fillRight(cell(grid, row, 0), 4) + QStringLiteral(") ");
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    fillLeft(cell(grid, row, col), kEntryPreviewWidth);
        context.doc.addParagraph(line);
    }
    return {};
}

// --- 729 -------------------------------------------------------------------

// The values of one rate record by field position.
using RateValues = QList<QVariant>;
// A rate of a tenant.
using RateKey = std::pair<int, int>;

// The first record of each rate of each tenant in the recordset.
QHash<RateKey, RateValues> ratesOf(dao::Recordset& table)
{
    QHash<RateKey, RateValues> rates;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        if (table.value(0).isNull() || table.value(1).isNull())
            continue;
        const RateKey key{table.value(0).toInt(), table.value(1).toInt()};
        if (rates.contains(key))
            continue;
        RateValues values;
        for (int field = 0; field < table.fieldCount(); ++field)
            values.append(table.value(field));
        rates.insert(key, values);
    }
    return rates;
}

// The stored value of a sheet column: field col + 1.
QVariant storedValue(const RateValues& values, int col)
{
    return col + 1 < values.size() ? values.at(col + 1) : QVariant();
}

// The value of a sheet column as the sheet shows it: no value is blank, or
// 100 for the ratio.
QString shownRateValue(const RateValues& values, int col)
{
    const QVariant stored = storedValue(values, col);
    if (!storedvalue::isEmptyWord(stored))
        return stored.toString();
    return col == kRatioCol ? QString::number(kDefaultRatio) : QString();
}

Result<void> displayRates(SheetContext& context, int tenant)
{
    auto table = context.state.gWorkDb.openTable(kRateTable, dao::Criteria().eq(kTenantNo, tenant));
    if (!table)
        return table.error();
    const QHash<RateKey, RateValues> rates = ratesOf(*table);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int rate = row - grid.FixedRows();
        const auto found = rates.constFind({tenant, rate});
        const RateValues values = found == rates.cend() ? RateValues() : *found;
        grid.setTextMatrix(row, 0, QString::number(rate + 1));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            grid.setShownValue(
                row, col, shownRateValue(values, col),
                storedvalue::shownFrom(found == rates.cend() ? nullptr : &*found, col + 1));
        }
    }
    return {};
}

// The values changed, each over its rate's record, a blank cell as no
// value; a cell whose number its field cannot hold refuses the save. Values
// left as shown and rates past the rows stay as stored, and a rate without
// a record gets one, its other values none as its row shows them.
Result<void> saveRates(SheetContext& context, int tenant)
{
    dao::Database& work = context.state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    auto fields = work.fields(kRateTable);
    if (!fields)
        return fields.error();
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        tablewrites::MultiKeyedRecord record{{tenant, row - grid.FixedRows()}, {}, {}};
        for (int col = grid.FixedCols(); col < grid.Cols() && col + 1 < fields->size(); ++col) {
            const QString field = fields->at(col + 1).name;
            if (grid.storedValue(row, col)) {
                record.whenAdded.append({field, EmptyWord});
                continue;
            }
            const QString text = grid.TextMatrix(row, col);
            QVariant value = EmptyWord;
            if (!storedvalue::isBlank(text)) {
                const std::optional<int> number =
                    storedvalue::numberIn(text, kLowestValue, kHighestValue);
                if (!number)
                    return saverefusal::refused(context.state, {kRateMmc, grid, row, col},
                                                saverefusal::Reason::OutOfRange, kLowestValue,
                                                kHighestValue);
                value = *number;
            }
            record.values.append({field, value});
        }
        if (!record.values.isEmpty())
            records.append(record);
    }
    return tablewrites::updateOrAdd(work, kRateTable, {kTenantNo, kRate}, records);
}

// Tenants 1 and 2, rates 1 to 8 each: a rate's ratio, then its two pairs,
// as the sheet shows them, a rate without a record included.
Result<void> printRates(PrintFileContext& context)
{
    const AppState& state = context.state;
    auto label = [&context](int id) {
        return GetItemTextById(context.state, context.captions, id);
    };
    const QString rateLabel = label(kRateLabel);
    const QString firstLabel = label(kFirstValueLabel);
    const QString secondLabel = label(kSecondValueLabel);
    const QString ratioLabel = label(kRatioLabel);
    const QString indent(14, u' ');
    // A pair of columns, its time first.
    auto pair = [&](const QString& ordinal, const RateValues& values, int col) {
        return indent +
               fillLeft(ordinal + firstLabel + QStringLiteral(" : ") + shownRateValue(values, col),
                        kRatePrintWidth) +
               ordinal + secondLabel + QStringLiteral(" : ") + shownRateValue(values, col + 1);
    };

    const QHash<RateKey, RateValues> rates = ratesOf(context.table);
    for (int tenant = 0; tenant < kPrintedTenants; ++tenant) {
        context.writeLine(u'(' + GetLangText(state, kEntryListsTenantText) +
                          QString::number(tenant + 1) + QStringLiteral(") "));
        for (int rate = 0; rate < kPrintedRates; ++rate) {
            const RateValues values = rates.value({tenant, rate});
            context.writeLine(rateLabel + u' ' + QString::number(rate + 1) + QStringLiteral(" : ") +
                              ratioLabel + QStringLiteral(" : ") +
                              shownRateValue(values, kRatioCol));
            context.writeLine(pair(QStringLiteral("1st "), values, 1));
            context.writeLine(pair(QStringLiteral("2nd "), values, 3));
        }
    }
    return {};
}

// Per rate a line naming it, then a line per pair of columns (the second
// header row names the two values) and one for a last column alone.
Result<void> previewRates(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    const int last = grid.Cols() - 1;
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(QStringLiteral("( ") + cell(grid, 0, 0) + QStringLiteral(" : ") +
                                 cell(grid, row, 0) + QStringLiteral(" ) "));
        for (int col = grid.FixedCols(); col <= last; col += 2) {
            QString line = fillLeft(cell(grid, 0, col), kPairHeaderWidth) + QStringLiteral(": ");
            if (col == last)
                line += cell(grid, row, col);
            else
                line += cell(grid, 1, col) + QStringLiteral(": ") +
                        fillLeft(cell(grid, row, col), kPairValueWidth) + cell(grid, 1, col + 1) +
                        QStringLiteral(": ") + cell(grid, row, col + 1);
            context.doc.addParagraph(line);
        }
    }
    return {};
}

} // namespace

Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int)
{
    return mmc == kEntryMmc ? displayEntries(context) : displayRates(context, tenant);
}

Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int)
{
    return mmc == kEntryMmc ? saveEntries(context) : saveRates(context, tenant);
}

Result<void> printEntryList(PrintFileContext& context, int mmc)
{
    return mmc == kEntryMmc ? printEntries(context) : printRates(context);
}

Result<void> previewEntryList(PreviewContext& context, int mmc)
{
    return mmc == kEntryMmc ? previewEntries(context) : previewRates(context);
}

} // namespace mmc720
