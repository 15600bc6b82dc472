// The tenant entry list 610: fifty numbered entries a tenant, each a text
// and a number. A save writes the changed cells over their entry's record
// (an entry without one gets one once a cell of it is typed): rows left as
// shown, later records of an entry and entries past the grid stay as they
// are, and an untouched save writes nothing. The print always lists fifty
// entries of both tenants.

#include <optional>
#include <system_error>

#include <QHash>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc610/mmc610_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc610 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

// Used as text to open the table and turned into the number 610 for the keyed write, so it must
// stay purely numeric.
const QString kEntryListTable = QStringLiteral("610");
constexpr int kTenantField = 0;
constexpr int kEntryField = 1;
constexpr int kTextField = 2;
constexpr int kEntryListNumberField = 3;
constexpr int kTextCol = 1;
constexpr int kNumberCol = 2;
constexpr int kLastNumber = 254; // a byte's 255 is no number

// Ids of the language texts put before the tenant number and the entry number in the print.
constexpr int kTenantText = 8000;
constexpr int kEntryText = 8003;
constexpr int kTenants = 2; // the print lists both tenants
constexpr int kPrintedEntries = 50;
constexpr int kFirstHalf = 35;
constexpr int kPreviewNumber = 3;
constexpr int kPreviewCell = 9;
constexpr int kEntryListPreviewPerLine = 2;

// The records of the table by tenant and entry, the first of each in table
// order.
using Entries = QHash<int, QHash<int, QVariantList>>;

// Sorts the rows by tenant, then by entry, so one routine serves both the display, which opens the
// records of one tenant, and the print, which needs both.
void collect(dao::Recordset& table, Entries& entries)
{
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        QVariantList record;
        for (int field = 0; field < table.fieldCount(); ++field)
            record << table.value(field);
        // Looking the tenant up this way creates its empty list at the first record; the reference
        // lets the insert below fill that list in place.
        QHash<int, QVariantList>& tenant = entries[record.value(kTenantField).toInt()];
        const int entry = record.value(kEntryField).toInt();
        // A plain insert would replace the earlier record, so the test is what makes the first of
        // several records with the same entry count.
        if (!tenant.contains(entry))
            tenant.insert(entry, record);
    }
}

// An empty byte shows as a blank cell, while a stored 0 is a real number and shows as "0".
QString shownNumber(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
}

// The entry label of the print: the entry number in two digits at least.
QString entryLabel(const AppState& state, int entry)
{
    // Entry 5 is written "05" and entry 50 as it is, so the labels of all fifty printed entries
    // have the same length.
    return u'(' + GetLangText(state, kEntryText) + QStringLiteral(" : ") +
           QStringLiteral("%1").arg(entry, 2, 10, QLatin1Char('0')) + QStringLiteral(") ");
}

} // namespace

Result<void> displayEntryList(SheetContext& context, int, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    // The row numbers do not depend on the table and are set first, so they are there even when
    // the read below fails.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(kEntryListTable);
    if (!fields)
        return fields.error();
    // The criterion needs the name of the tenant column, which is taken from the table's own
    // fields; that is why they are read before the table is opened.
    auto table = work.openTable(kEntryListTable,
                                dao::Criteria().eq(tenantrecords::tenantColumn(*fields), tenant));
    if (!table)
        return table.error();
    Entries entries;
    collect(*table, entries);
    // A tenant without records gives an empty list here, and every row then takes the branch for a
    // missing record.
    const QHash<int, QVariantList>& list = entries.value(tenant);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // Entries are stored from 0 and shown from 1: grid row 1 is entry 0 and row 50 is entry
        // 49. The save and the print use the same shift, so all three must change together.
        const auto found = list.constFind(row - 1);
        if (found == list.cend()) {
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
            continue;
        }
        // The stored value goes in beside the shown text, so trimming the text for display does
        // not lose what the record really holds.
        grid.setShownValue(row, kTextCol, storedvalue::trimmedText(found->value(kTextField)),
                           found->value(kTextField));
        grid.setShownValue(row, kNumberCol, shownNumber(found->value(kEntryListNumberField)),
                           found->value(kEntryListNumberField));
    }
    return {};
}

// Works in two steps: every row is checked and its changed cells collected, then all records are
// written in one call. A refused cell in row 30 therefore ends the save before any row is written.
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto fields = work.fields(kEntryListTable);
    if (!fields)
        return fields.error();
    // The fields are used by position up to 3, so at least four are needed; with fewer, the access
    // to the text field below or the write of the number could run past the end.
    if (fields->size() <= kEntryListNumberField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table 610 has %1 fields.").arg(fields->size())};
    const dao::FieldDef& textField = fields->at(kTextField);
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A cell left as shown keeps its stored value.
        ChangedFields values(grid);
        auto text = values.add(kTextField, row, kTextCol, [&]() {
            // The field holds its width; a longer text is cut to it.
            return storedvalue::textOrNull(state, grid.TextMatrix(row, kTextCol), textField.size);
        });
        if (!text)
            return text;
        auto number = values.add(kEntryListNumberField, row, kNumberCol, [&]() -> Result<int> {
            const QString typed = grid.TextMatrix(row, kNumberCol);
            // A blank cell is a valid entry and is stored as an empty byte; it must be caught
            // before the range check, which would find no number in it.
            if (storedvalue::isBlank(typed))
                return EmptyByte;
            // Accepts 0 to 254. A typed 255 is refused, because once stored it could not be told
            // from an empty field.
            const std::optional<int> value = storedvalue::numberIn(typed, 0, kLastNumber);
            if (!value)
                return saverefusal::refused(state, {mmc, grid, row, kNumberCol},
                                            saverefusal::Reason::OutOfRange, 0, kLastNumber);
            return *value;
        });
        if (!number)
            return number;
        // Without this a row nobody touched would be queued with its two keys alone, and an entry
        // without a record could gain one.
        if (!values.anyEdited())
            continue;
        // The two keys that find the record come first, then only the fields that changed: a new
        // text in row 3 gives tenant, entry 2 and field 2, and leaves the number out.
        keyedrecords::Positioned record{{kTenantField, tenant}, {kEntryField, row - 1}};
        for (auto it = values.changed().cbegin(); it != values.changed().cend(); ++it)
            record.append({it.key(), it.value()});
        records.append(record);
    }
    return keyedrecords::writeByKey(work, kEntryListTable.toInt(), {kTenantField, kEntryField},
                                    records);
}

// Reads the table the context already holds and sorts it once for both tenants. Stored entries
// from 50 on are collected too, but the loop below never asks for them.
Result<void> printEntryList(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    Entries entries;
    collect(context.table, entries);
    const QString textCaption = GetItemTextById(state, context.captions, 1);
    const QString numberCaption = GetItemTextById(state, context.captions, 2);
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        context.writeLine(u'(' + GetLangText(state, kTenantText) + QString::number(tenant + 1) +
                          u')');
        const QHash<int, QVariantList>& list = entries.value(tenant);
        for (int entry = 1; entry <= kPrintedEntries; ++entry) {
            const auto found = list.constFind(entry - 1);
            const bool exists = found != list.cend();
            QString first = entryLabel(state, entry) + textCaption + QStringLiteral(" : ");
            // A missing record prints four blanks for its text. The half line is padded to 35
            // afterwards, so the number caption still lines up with that of its neighbours.
            first += exists ? storedvalue::trimmedText(found->value(kTextField))
                            : QStringLiteral("    ");
            const QString number =
                exists ? shownNumber(found->value(kEntryListNumberField)) : QString();
            context.writeLine(fillLeft(first, kFirstHalf) + numberCaption + QStringLiteral(" : ") +
                              number);
        }
    }
    return {};
}

Result<void> previewEntryList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    // Takes the finished entries one by one and passes each full line of two on to the document as
    // a paragraph.
    printlines::EntryLines entries(kEntryListPreviewPerLine,
                                   [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        // The entry starts with the number in column 0 of the grid, padded to three characters so
        // that one- and two-digit numbers take the same room.
        QString entry =
            u'(' + fillRight(gridprint::cell(grid, row, 0), kPreviewNumber) + QStringLiteral(") ");
        // A text as wide as its cell or wider keeps a blank before the next.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            entry += gridprint::header(grid, col) + QStringLiteral(": ") +
                     fillLeft(gridprint::cell(grid, row, col) + u' ', kPreviewCell);
        entries.add(entry);
    }
    // With an odd number of shown rows the last line holds a single entry and is closed here.
    entries.finish();
    return {};
}

} // namespace mmc610
