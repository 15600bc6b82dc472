// The tenant entry lists. 760: per entry of the tenant a name of 10 bytes
// and eight options; a row without a name is no entry. 761: per entry a
// type ("%" for none), a value kept in hundredths and shown as "12.05" (as
// stored on country 13) and a name of 10 bytes. Both save the cells
// changed over their entries' records, so gaps stay and what the sheet does
// not show is kept. Both print tenants 1 and 2, 761 always its entries 0 to
// 7 as its sheet shows them.

#include <cstdlib>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_prints.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

const QString kTenantEntriesEntryNo = QStringLiteral("entry_no");
constexpr int kNameBytes = 10;
constexpr int kNameCol = 1;

// 760 by position: tenant, a value left to its default, entry, name, and
// the options of columns 2 to 9 in fields 4 to 11.
constexpr int kNameField760 = 3;
constexpr int kOptionFieldShift = 2;
constexpr int kOptions = 8;
constexpr int kNumberWidth760 = 5;
constexpr int kNameWidth760 = 21;
constexpr int kOptionWidth = 5;
constexpr int kEntryPreviewWidth = 8;
constexpr int kNamePreviewWidth = 12;

// 761 by position: tenant, type, entry, value, name; in the grid entry,
// type, value, name.
constexpr int kTypeCol = 1;
constexpr int kValueCol761 = 2;
constexpr int kNameCol761 = 3;
constexpr int kTypeField = 1;
constexpr int kTenantEntriesValueField = 3;
constexpr int kNameField761 = 4;
// A typed value in hundredths: none below 0, whose text does not read back,
// and not 32767, the field's code for no value.
constexpr int kLowestValue761 = 0;
constexpr int kHighestValue761 = EmptyWord - 1;
constexpr int kTenantEntriesPrintedEntries = 8;
constexpr int kNameWidth761 = 19;
constexpr int kTypeWidth761 = 20;
constexpr int kPreviewWidth761 = 15;
const QString kNoType = QStringLiteral("%");
constexpr int kPrintedTenants = 2;
// The country whose values are shown as stored, without a point.
constexpr int kPlainValueCountry = 13;

Result<QHash<int, keyedrecords::Values>> entriesOf(dao::Database& work, int mmc, int tenant)
{
    return keyedrecords::firstRecordsBy(work, mmc, kTenantEntriesEntryNo,
                                        dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
}

QString shownName(const QVariant& stored)
{
    return storedvalue::trimmedText(stored);
}

// "12.05" for 1205: the hundredths after the point.
QString valueText(int value)
{
    return QString::number(value / 100) + u'.' +
           QStringLiteral("%1").arg(std::abs(value % 100), 2, 10, QChar(u'0'));
}

// A 761 value as the sheet shows it, and the print with it: Null as 0, as
// stored on country 13, else with its hundredths after a point.
QString shownValue761(const AppState& state, const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("0");
    return state.gCountryCode == kPlainValueCountry ? value.toString() : valueText(value.toInt());
}

// The value a cell of 761 stores: the whole part times 100 and the
// hundredths after the point; a text without a point as it reads.
std::optional<int> valueOfCell(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return 0;
    const qsizetype point = text.indexOf(u'.');
    const qint64 value = point < 0 ? TextConv::leadingInteger(text)
                                   : TextConv::leadingInteger(text.left(point)) * 100 +
                                         TextConv::leadingInteger(text.mid(point + 1));
    if (value < kLowestValue761 || value > kHighestValue761)
        return std::nullopt;
    return int(value);
}

// The code of an option or type cell: 0 for a blank cell, the item id for
// an item word, and for the no-type word, which no item carries, the code
// it is shown for (none), so that it shows the same once stored; none for
// another word.
std::optional<int> codeOfCell(const AppState& state, dao::Recordset& items, const QString& cell,
                              const QString& noneWord = {})
{
    const QString word = cell.trimmed();
    if (word.isEmpty())
        return 0;
    const std::optional<int> id = storedvalue::itemIdOf(state, items, word);
    if (!id && !noneWord.isEmpty() && word == noneWord)
        return EmptyByte;
    return id;
}

} // namespace

Result<void> displayEntryNames(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto entries = entriesOf(context.state.gWorkDb, mmc, tenant);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    const QString unset = GetItemTextById(context.state, *context.items, 0);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry));
        const auto found = entries->constFind(entry);
        if (found == entries->cend() || shownName(found->value(kNameField760)).isEmpty()) {
            // An entry without a name is not listed: its row saves only
            // what is typed into it.
            for (int col = kNameCol; col < grid.Cols(); ++col)
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
            continue;
        }
        grid.setShownValue(row, kNameCol, shownName(found->value(kNameField760)),
                           found->value(kNameField760));
        for (int col = grid.FixedCols() + 1; col < grid.Cols(); ++col)
            grid.setShownValue(row, col,
                               storedvalue::optionWord(context.state, *context.items,
                                                       found->value(col + kOptionFieldShift), 0,
                                                       unset),
                               found->value(col + kOptionFieldShift));
    }
    return {};
}

Result<void> saveEntryNames(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    auto fields = portsheet::tableFields(state.gWorkDb, mmc);
    if (!fields)
        return fields.error();
    auto entries = entriesOf(state.gWorkDb, mmc, tenant);
    if (!entries)
        return entries.error();
    // The rows changed, each over its entry's record: rows left as shown,
    // entries the rows do not reach (past them, without a number, a later
    // record of an entry) and the field the sheet never writes stay as
    // stored. A row without a name is no entry: a named entry whose name
    // was emptied goes, a row never named stores nothing.
    QList<tablewrites::MultiKeyedRecord> records;
    QList<int> emptied;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (keptcells::allKept(grid, row, row + 1, kNameCol, grid.Cols()))
            continue;
        const int entry = int(TextConv::leadingInteger(grid.TextMatrix(row, 0)));
        const QString name = grid.TextMatrix(row, kNameCol);
        if (storedvalue::isBlank(name)) {
            const auto found = entries->constFind(entry);
            if (found != entries->cend() && !shownName(found->value(kNameField760)).isEmpty())
                emptied.append(entry);
            continue;
        }
        // A row without a record gets one holding what each of its cells
        // shows: a blank option stores 0.
        tablewrites::MultiKeyedRecord record{{tenant, entry}, {}, {}};
        if (!keptcells::keptValue(grid, row, kNameCol))
            fields->put(record.values, kNameField760,
                        storedvalue::textForField(state, name, kNameBytes));
        for (int col = grid.FixedCols() + 1; col < grid.Cols(); ++col) {
            if (keptcells::keptValue(grid, row, col))
                continue;
            const auto code = codeOfCell(state, *context.items, grid.TextMatrix(row, col));
            if (!code)
                return saverefusal::refused(state, portsheet::siteOf(context, mmc, row, col),
                                            saverefusal::Reason::NotAWord);
            fields->put(record.values, col + kOptionFieldShift, *code);
        }
        if (!record.values.isEmpty())
            records.append(record);
    }
    const QString table = QString::number(mmc);
    // An emptied entry loses the record its row showed, its first; a later
    // record of the entry is none the sheet showed and stays.
    for (const int entry : std::as_const(emptied))
        if (auto removed = tablewrites::deleteFirstRecord(state.gWorkDb, table,
                                                          dao::Criteria()
                                                              .eq(tenantrecords::kTenantNo, tenant)
                                                              .eq(kTenantEntriesEntryNo, entry));
            !removed)
            return removed;
    return tablewrites::updateOrAdd(state.gWorkDb, table, {fields->name(0), fields->name(2)},
                                    records);
}

Result<void> printEntryNames(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const QString unset = GetItemTextById(state, context.items, 0);
    return tenantprints::printTenants(
        context, mmc, {kTenantEntriesEntryNo, EmptyWord, false, false},
        [&](const dao::Recordset& record, int) {
            context.writeLine(u'(' + caption(0) + QStringLiteral(": ") +
                              printlines::fillLeft(record.value(kTenantEntriesEntryNo).toString(),
                                                   kNumberWidth760) +
                              printlines::fillLeft(caption(1) + QStringLiteral(": ") +
                                                       shownName(record.value(kNameField760)),
                                                   kNameWidth760) +
                              u')');
            QString options = u' ' + caption(2) + QStringLiteral(" : ");
            for (int option = 1; option <= kOptions; ++option)
                options +=
                    printlines::fillLeft(
                        QString::number(option) + u'(' +
                            storedvalue::optionWord(state, context.items,
                                                    record.value(option + kNameField760), 0, unset),
                        kOptionWidth) +
                    QStringLiteral(")  ");
            context.writeLine(options);
        });
}

Result<void> previewEntryNames(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    using gridprint::cell;
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(u'(' + cell(grid, 0, 0) + QStringLiteral(" : ") +
                                 printlines::fillLeft(cell(grid, row, 0), kEntryPreviewWidth) +
                                 cell(grid, 0, 1) + QStringLiteral(" : ") +
                                 printlines::fillLeft(cell(grid, row, 1), kNamePreviewWidth) +
                                 u')');
        QString options = u' ' + cell(grid, 0, 2) + QStringLiteral("  : ");
        for (int col = 2; col < grid.Cols(); ++col)
            options += cell(grid, 1, col) + QStringLiteral(": ") +
                       printlines::fillLeft(cell(grid, row, col), kOptionWidth);
        context.doc.addParagraph(options);
    }
    return {};
}

Result<void> displayEntryValues(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const AppState& state = context.state;
    auto entries = entriesOf(context.state.gWorkDb, mmc, tenant);
    if (!entries)
        return entries.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        const auto found = entries->constFind(entry);
        const keyedrecords::Values record =
            found == entries->cend() ? keyedrecords::Values() : *found;
        const QVariant value = record.value(kTenantEntriesValueField);
        const QVariantList* stored = found == entries->cend() ? nullptr : &*found;
        grid.setShownValue(
            row, kTypeCol,
            storedvalue::optionWord(state, *context.items, record.value(kTypeField), 0, kNoType),
            storedvalue::shownFrom(stored, kTypeField));
        grid.setShownValue(row, kValueCol761, shownValue761(state, value),
                           storedvalue::shownFrom(stored, kTenantEntriesValueField));
        grid.setShownValue(row, kNameCol761, shownName(record.value(kNameField761)),
                           storedvalue::shownFrom(stored, kNameField761));
    }
    return {};
}

Result<void> saveEntryValues(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    auto fields = portsheet::tableFields(state.gWorkDb, mmc);
    if (!fields)
        return fields.error();
    // The cells changed, each over its entry's record: cells left as shown,
    // entries the rows do not reach and the field the sheet never writes
    // stay as stored. An entry without a record gets one with what its row
    // shows for the other cells: no type, no value and no name.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        tablewrites::MultiKeyedRecord record{{tenant, row - grid.FixedRows()}, {}, {}};
        auto put = [&](int col, int field, const QVariant& none, auto read) -> Result<void> {
            if (grid.storedValue(row, col)) {
                fields->put(record.whenAdded, field, none);
                return {};
            }
            auto value = read();
            if (!value)
                return value.error();
            fields->put(record.values, field, *value);
            return {};
        };
        auto read = put(kTypeCol, kTypeField, EmptyByte, [&]() -> Result<int> {
            const auto type =
                codeOfCell(state, *context.items, grid.TextMatrix(row, kTypeCol), kNoType);
            if (!type)
                return saverefusal::refused(state, portsheet::siteOf(context, mmc, row, kTypeCol),
                                            saverefusal::Reason::NotAWord);
            return *type;
        });
        if (read)
            read = put(kValueCol761, kTenantEntriesValueField, QVariant(), [&]() -> Result<int> {
                const auto value = valueOfCell(grid.TextMatrix(row, kValueCol761));
                if (!value)
                    return saverefusal::refused(
                        state, portsheet::siteOf(context, mmc, row, kValueCol761),
                        saverefusal::Reason::OutOfRange, kLowestValue761, kHighestValue761);
                return *value;
            });
        if (read)
            read = put(kNameCol761, kNameField761, QVariant(), [&]() -> Result<QVariant> {
                return QVariant(storedvalue::textForField(state, grid.TextMatrix(row, kNameCol761),
                                                          kNameBytes));
            });
        if (!read)
            return read.error();
        if (!record.values.isEmpty())
            records.append(record);
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(mmc),
                                    {fields->name(0), fields->name(2)}, records);
}

Result<void> printEntryValues(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    for (int tenant = 0; tenant < kPrintedTenants; ++tenant) {
        auto entries = entriesOf(context.state.gWorkDb, mmc, tenant);
        if (!entries)
            return entries.error();
        QString heading = tenantrecords::heading(state, tenant);
        heading.chop(1);
        context.writeLine(heading);
        // Each entry as the sheet shows it, one without a record included.
        for (int entry = 0; entry < kTenantEntriesPrintedEntries; ++entry) {
            const keyedrecords::Values record = entries->value(entry);
            context.writeLine(
                caption(0) + QString::number(entry + 1) + QStringLiteral(": ") +
                printlines::fillLeft(caption(3) + u'(' + shownName(record.value(kNameField761)),
                                     kNameWidth761) +
                QStringLiteral(")  ") +
                printlines::fillLeft(caption(1) + u'(' +
                                         storedvalue::optionWord(state, context.items,
                                                                 record.value(kTypeField), 0,
                                                                 kNoType),
                                     kTypeWidth761) +
                QStringLiteral(")  ") + caption(2) + u'(' +
                shownValue761(state, record.value(kTenantEntriesValueField)) + u')');
        }
    }
    return {};
}

Result<void> previewEntryValues(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    using gridprint::cell;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = u'(' + cell(grid, row, 0) + QStringLiteral(") ");
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    printlines::fillLeft(cell(grid, row, col), kPreviewWidth761);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc740
