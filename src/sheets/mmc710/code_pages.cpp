// The codes and PINs of a tenant (716): four pages in one table, the group
// selector choosing the page. Page 0 is one option word, page 1 sixteen
// codes with a Use PIN word, page 2 four codes, page 3 a PIN number per
// station. The display lays out each page itself; the save writes the rows
// of the shown page that were changed; the print lists every page of both
// tenants.

#include <algorithm>
#include <utility>

#include <QSet>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kCodePagesMmc = 716;
// The numbers are stored as item_no, arrive as the group selector's index and serve the print as
// the item numbers of the page titles, so changing one would detach the records already stored.
enum Page
{
    OptionPage = 0,
    CodePage = 1,
    ShortCodePage = 2,
    PinPage = 3,
};
// Positions of the fields in a record, used for reading; the save writes by the names below. The
// two have to agree, and saveCodePages pairs 3, 4 and 5 with entry_data, code_text and pin_use.
constexpr int kCodePagesPortField = 2;
// Its meaning depends on the page: the option's value on page 0, the entry number on the two code
// pages, the PIN number on the station page.
constexpr int kDataField = 3;
constexpr int kCodeField = 4;
constexpr int kPinUseField = 5;
// Item numbers of the option words. The table holds the distance from the first, so words 10 and
// 11 are stored as 0 and 1.
constexpr int kFirstOption = 10;
constexpr int kLastOption = 11;
// Item numbers of the Use PIN words, stored as 0 to 3 in the same way.
constexpr int kFirstPinUse = 20;
constexpr int kLastPinUse = 23;
// The limit for a stored code, and also the width the print fills each short code to.
constexpr int kCodeBytes = 14;
constexpr int kCodes = 16;
constexpr int kShortCodes = 4;
constexpr int kCodeCol = 1;
// Column 2 is Use PIN on the code page and the PIN number on the station page; the two pages are
// never laid out together.
constexpr int kPinUseCol = 2;
constexpr int kCodePagesStationCol = 1;
constexpr int kPinCol = 2;
// A byte whose 255 means no value holds 0 to 254.
constexpr int kCodePagesHighestByte = 254;
constexpr int kTitleWidth = 12;
const QString kItemNo = QStringLiteral("item_no");
const QString kPortNo = QStringLiteral("port_no");
const QString kEntryData = QStringLiteral("entry_data");
const QString kCodeText = QStringLiteral("code_text");
const QString kPinUse = QStringLiteral("pin_use");
const QString kNone = QStringLiteral("None");

// Asked by the display, which then gives the column no width, and by the print, which leaves the
// words out. The preview goes by the column width instead.
bool hidesPinUse(const AppState& state)
{
    return state.gSystemKind == 17 || state.gSystemKind == 18;
}

// Tenant and item_no together mark off one page in the shared table; the save begins each record
// key with the same two.
dao::Criteria pageOf(int tenant, int page)
{
    return dao::Criteria().eq(tenantrecords::kTenantNo, tenant).eq(kItemNo, page);
}

// A page's records in the order of `field`, their values by position.
Result<QList<keyedrecords::Values>> pageRecords(dao::Database& work, int tenant, int page,
                                                const QString& orderField = QString())
{
    // Without an order field the records come as the recordset delivers them, and that order
    // decides which one counts as the first.
    QList<dao::OrderBy> order;
    if (!orderField.isEmpty())
        order.append({orderField});
    auto table = work.openTable(QString::number(kCodePagesMmc), pageOf(tenant, page), order);
    if (!table)
        return table.error();
    QList<keyedrecords::Values> records;
    for (table->moveFirst(); !table->isEOF(); table->moveNext())
        records.append(keyedrecords::valuesOf(*table));
    return records;
}

// The first record of each entry of a page, by the entry's number.
QHash<int, keyedrecords::Values> byEntry(const QList<keyedrecords::Values>& records, int field)
{
    QHash<int, keyedrecords::Values> entries;
    for (const keyedrecords::Values& record : records) {
        const QVariant key = record.value(field);
        // A null key has to be skipped because toInt would make it 0 and the record would pass for
        // entry 0. Of records with the same key the one that comes first in the list is kept.
        if (!key.isNull() && !entries.contains(key.toInt()))
            entries.insert(key.toInt(), record);
    }
    return entries;
}

// The word `first` + v of a stored byte v; `first` itself for none.
QString wordOf(const AppState& state, dao::Recordset& items, int first, const QVariant& stored)
{
    // With `first` 20 a stored 2 gives word 22. A stored 0 and an empty byte both give word 20, so
    // the word alone does not tell them apart; the display therefore hands the raw value to the
    // grid as well.
    return GetItemTextById(state, items,
                           storedvalue::isEmptyByte(stored) ? first : first + stored.toInt());
}

// Filled by position in displayCodePages, so the order of the members matters. `rows` counts the
// caption row too: sixteen codes need 17.
struct PageShape
{
    int rows;
    int cols;
    int fixedCols;
    QList<int> widths;
    QStringList captions; // row 0, from column 0
};

void layOut(Grid& grid, const PageShape& shape)
{
    // The grid needs a row to hold the captions, and its columns, before the fixed ones are
    // declared; the page's own row count is set after that.
    grid.setRows(std::max(shape.rows, 1));
    grid.setCols(shape.cols);
    grid.setFixedRows(1);
    grid.setFixedCols(shape.fixedCols);
    grid.setRows(shape.rows);
    // value() gives 0 or an empty text past the end of a list, so a shape with too few widths or
    // captions leaves a column without width or caption.
    for (int col = 0; col < shape.cols; ++col) {
        grid.setColWidth(col, shape.widths.value(col));
        grid.setColAlignment(col, GridAlign::CenterCenter);
        grid.setTextMatrix(0, col, shape.captions.value(col));
    }
}

void numberRows(Grid& grid)
{
    // The label equals the row because there is one fixed row. Stored entries count from 0, so row
    // 1, labelled "1", is entry 0.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
}

// The stored byte of a word cell: 255 blank, else the word's number less
// `first`; a word that is none of the column's (`first` to `last`) refuses
// the save.
Result<QVariant> wordValue(const AppState& state, dao::Recordset& items,
                           const saverefusal::Site& site, int first, int last)
{
    // The reverse of wordOf, with the same `first`. Callers pass the cell as a site so that a
    // refusal can name the sheet, row and column.
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    // Blank and "None" are kept apart in the table: a blank cell stores 255, "None" stores 0.
    if (cell.isEmpty())
        return QVariant(EmptyByte);
    // "None" stores 0 in every language.
    if (first == kFirstPinUse && cell == kNone)
        return QVariant(0);
    const std::optional<int> id = storedvalue::itemIdOf(state, items, cell);
    // A look-up covers all item words, so a word of another column or a page title is found as
    // well; the range check turns it away. Within the range word 22 with `first` 20 gives 2.
    if (!id || *id < first || *id > last)
        return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
    return QVariant(*id - first);
}

// A blank code becomes null and not an empty text, the same value a new record gets for a code it
// does not write.
QVariant codeValue(const AppState& state, const QString& cell)
{
    return storedvalue::isBlank(cell)
               ? QVariant()
               : QVariant(storedvalue::textForField(state, cell, kCodeBytes));
}

} // namespace

// Reads the records of one page, lays the grid out for it and fills the rows. Columns, captions
// and the meaning of column 0 change with the page, and the save relies on the layout made here
// for the same page.
Result<void> displayCodePages(SheetContext& context, int, int tenant, int page)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // The words of the option and of Use PIN come from this recordset. It is asked for on every
    // page, the station page included.
    if (!context.items)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC 716 has no item words open")};
    dao::Recordset& items = *context.items;
    // Read before the grid is cleared, so a failed read leaves the sheet as it was.
    auto records = pageRecords(state.gWorkDb, tenant, page);
    if (!records)
        return records.error();
    grid.clearScrollable();
    switch (page) {
    case OptionPage:
        layOut(grid, {2, 2, 1, {1500, 1500}, {GetLangText(state, 8289), GetLangText(state, 8534)}});
        grid.setTextMatrix(1, 0, QStringLiteral("CCC Option"));
        // Only the first record of the page counts here. Without one the first option word is
        // shown, but the cell is marked as having no record behind it.
        grid.setShownValue(
            1, 1,
            wordOf(state, items, kFirstOption,
                   records->isEmpty() ? QVariant() : records->first().value(kDataField)),
            records->isEmpty() ? storedvalue::noRecord() : records->first().value(kDataField));
        return {};
    case CodePage:
    case ShortCodePage: {
        const bool codes = page == CodePage;
        if (codes)
            layOut(grid,
                   {kCodes + 1,
                    3,
                    1,
                    {1100, 1100, 1100},
                    {QStringLiteral("Entry"), QStringLiteral("Code"), QStringLiteral("Use PIN")}});
        else
            layOut(grid, {kShortCodes + 1,
                          2,
                          1,
                          {1100, 1500},
                          {QStringLiteral("Entry"), QStringLiteral("Code")}});
        numberRows(grid);
        // On the code pages the data field holds the entry number, so it is the key here.
        const auto entries = byEntry(*records, kDataField);
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            const auto found = entries.constFind(row - 1);
            // The pointer stays null for a row without a record, and shownFrom is given it along
            // with the field; the empty Values below only serve to make the texts come out blank.
            const keyedrecords::Values* record = found == entries.cend() ? nullptr : &*found;
            const keyedrecords::Values entry = record ? *record : keyedrecords::Values();
            grid.setShownValue(row, kCodeCol, storedvalue::trimmedText(entry.value(kCodeField)),
                               storedvalue::shownFrom(record, kCodeField));
            if (codes)
                grid.setShownValue(row, kPinUseCol,
                                   wordOf(state, items, kFirstPinUse,
                                          entry.isEmpty() ? QVariant() : entry.value(kPinUseField)),
                                   storedvalue::shownFrom(record, kPinUseField));
        }
        // The column is hidden and not removed, so the column numbers hold and the save can still
        // read it.
        if (codes && hidesPinUse(state))
            grid.setColWidth(kPinUseCol, 0);
        return {};
    }
    case PinPage: {
        // Column 0 has no width: it carries the port number of each row as the key to its record.
        // Both it and the station number are fixed columns, leaving the PIN number as the only one
        // that scrolls.
        layOut(grid, {1,
                      3,
                      2,
                      {0, 1100, 1100},
                      {QString(), QStringLiteral("Station"), QStringLiteral("PIN No")}});
        // Has to run before the loop, which takes the port of each row from column 0.
        SetPortRowsOfLineType(context, kCodePagesMmc, tenant);
        const auto stations = byEntry(*records, kCodePagesPortField);
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            const auto found = stations.constFind(grid.TextMatrix(row, 0).toInt());
            const keyedrecords::Values* record = found == stations.cend() ? nullptr : &*found;
            // The 1 is the distance between the shown number and the stored byte, and the save
            // passes the same 1 to storedByte.
            grid.setShownValue(row, kPinCol,
                               record ? shownByte(record->value(kDataField), 1) : QString(),
                               storedvalue::shownFrom(record, kDataField));
        }
        // Sorted last, when each row has its port and PIN number. From then on the position of a
        // row says nothing about its port. Without rows the selection would end above its start,
        // so it is skipped.
        if (grid.Rows() > grid.FixedRows()) {
            grid.setColSort(kCodePagesStationCol, GridColSort::GenericAscending);
            grid.Select(grid.FixedRows(), kCodePagesStationCol, grid.Rows() - 1,
                        kCodePagesStationCol);
            grid.sortSelectionByColSort();
        }
        return {};
    }
    // An unknown group leaves the caption row alone, and the save returns for it without writing.
    default:
        grid.setRows(1);
        return {};
    }
}

// Turns the changed cells of the shown page into keyed records and writes them in one call after
// the loop. A refused cell returns from within the loop, so the rows before it are not written
// either.
Result<void> saveCodePages(SheetContext& context, int, int tenant, int page)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    if (page < OptionPage || page > PinPage)
        return {};
    if (!context.items)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC 716 has no item words open")};
    dao::Recordset& items = *context.items;
    // Read again from the table, not taken from the grid, to find out which rows have a record.
    auto stored = pageRecords(state.gWorkDb, tenant, page);
    if (!stored)
        return stored.error();
    // Each row whose cells were changed is written over its own record (the
    // page's first for the option, the entry's, the station's), the fields
    // its page does not show left as they are; an empty row without a
    // record stays without one, and entries the page does not show stay.
    QStringList keyNames{tenantrecords::kTenantNo, kItemNo};
    // What a record that has to be created gets in the fields its row does not supply; an existing
    // record is not given these.
    dao::FieldValues whenAdded{{kCodeText, QVariant()}, {kPinUse, EmptyByte}};
    // The port is either part of the key or, on the other pages, set to the empty word in a new
    // record.
    if (page == PinPage)
        keyNames << kPortNo;
    else
        whenAdded.append({kPortNo, EmptyWord});
    // The key is tenant and page for the option, with the entry added on the code pages and the
    // port on the station page. The values put into `key` below have to follow the order of these
    // names.
    if (page == CodePage || page == ShortCodePage)
        keyNames << kEntryData;
    const QHash<int, keyedrecords::Values> entries =
        byEntry(*stored, page == PinPage ? kCodePagesPortField : kDataField);
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        ChangedFields changed(grid);
        QVariantList key{tenant, page};
        // This answer holds for the option page, where any record of the page will do; the other
        // branches replace it with a look-up of their own entry or port.
        bool hasRecord = !stored->isEmpty();
        Result<void> read;
        if (page == OptionPage) {
            read = changed.add(kDataField, row, 1, [&] {
                return wordValue(state, items, {kCodePagesMmc, grid, row, 1}, kFirstOption,
                                 kLastOption);
            });
        } else if (page == PinPage) {
            // The port is read from the hidden column 0 because the rows were sorted by station
            // number.
            const int port =
                storedvalue::startingNumberIn(grid.TextMatrix(row, 0), 0, EmptyWord).value_or(0);
            key << port;
            hasRecord = entries.contains(port);
            // Accepts 1 to 255, since the shown number is one more than the byte: 255 is stored as
            // 254, and the byte 255 stays free to mean no value.
            read = changed.add(kDataField, row, kPinCol, [&] {
                return storedByte(state, {kCodePagesMmc, grid, row, kPinCol}, 1,
                                  kCodePagesHighestByte + 1, 1);
            });
        } else {
            // Row 1 is entry 0, as in the display.
            key << row - 1;
            hasRecord = entries.contains(row - 1);
            read = changed.add(kCodeField, row, kCodeCol,
                               [&] { return codeValue(state, grid.TextMatrix(row, kCodeCol)); });
            // Use PIN is read only after the code was accepted; otherwise its result would replace
            // the refusal of the code. The short code page has no such column.
            if (read && page == CodePage && kPinUseCol < grid.Cols())
                read = changed.add(kPinUseField, row, kPinUseCol, [&] {
                    return wordValue(state, items, {kCodePagesMmc, grid, row, kPinUseCol},
                                     kFirstPinUse, kLastPinUse);
                });
        }
        if (!read)
            return read;
        // The first list turns field positions into the names to write, the second gives the value
        // that counts as empty for each field. No result means that this row needs no write.
        const auto values = writtenFields(
            changed, hasRecord,
            {{kDataField, kEntryData}, {kCodeField, kCodeText}, {kPinUseField, kPinUse}},
            {{kDataField, EmptyByte}, {kCodeField, QVariant()}, {kPinUseField, EmptyByte}});
        if (!values)
            continue;
        // A new record takes the page's empty values in the fields the row
        // does not write.
        dao::FieldValues added;
        // A field the row already writes is left out here so that it is not given twice: if a new
        // code row writes code_text alone, pin_use and port_no are added with their empty values.
        for (const auto& field : std::as_const(whenAdded))
            if (std::none_of(values->cbegin(), values->cend(),
                             [&field](const auto& value) { return value.first == field.first; }))
                added.append(field);
        records.append({key, *values, added});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(kCodePagesMmc), keyNames,
                                    records);
}

// Per tenant the four pages under their titles: the option word; the codes
// two a line; the short codes on one line; the stations' PIN numbers six a
// line, in the tenant's own numbers.
Result<void> printCodePages(PrintFileContext& context, int)
{
    AppState& state = context.state;
    dao::Recordset& items = context.items;
    // Needed for the station numbers; if it cannot be read, nothing is printed at all.
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    for (int tenant = 0; tenant < 2; ++tenant) {
        // The page number doubles as the item number of its title, so titles, option words and Use
        // PIN words all come from the same item list.
        auto heading = [&](int page) {
            return tenantrecords::heading(state, tenant) +
                   printlines::fillLeft(GetItemTextById(state, items, page), kTitleWidth) +
                   QStringLiteral(": ");
        };
        // Handled apart from the other pages because its word stands on the heading's own line.
        auto option = pageRecords(state.gWorkDb, tenant, OptionPage);
        if (!option)
            return option.error();
        context.writeLine(heading(OptionPage) + wordOf(state, items, kFirstOption,
                                                       option->isEmpty()
                                                           ? QVariant()
                                                           : option->first().value(kDataField)));

        for (const int page : {CodePage, ShortCodePage, PinPage}) {
            // The order matters for the output: stations are listed by port, and entries past
            // those of the sheet are appended as they come from here.
            auto records = pageRecords(state.gWorkDb, tenant, page,
                                       page == PinPage ? QStringLiteral("port_no")
                                                       : QStringLiteral("entry_data"));
            if (!records)
                return records.error();
            context.writeLine(heading(page));
            if (page == PinPage) {
                printlines::EntryLines lines(6, context.writeLine);
                auto add = [&lines](const QString& station, const QString& pin) {
                    lines.add(u'(' + printlines::fillRight(station, 4) + QStringLiteral(") ") +
                              pin + QString(4, u' '));
                };
                // Collects the port of each record, even of one whose station number is empty and
                // which therefore prints nothing, so that the second loop does not list it again.
                QSet<int> printed;
                for (const keyedrecords::Values& record : *records) {
                    const QVariant port = record.value(kCodePagesPortField);
                    if (!port.isNull())
                        printed.insert(port.toInt());
                    const QString station = stationOf(*plan, port, tenant);
                    // As the sheet shows it: blank for none.
                    if (!station.isEmpty())
                        add(station, shownByte(record.value(kDataField), 1));
                }
                // Then the stations the sheet lists without a record, blank.
                for (const ListedPort& listed :
                     listedPorts(state, context.info, kCodePagesMmc, tenant))
                    if (!printed.contains(listed.port) && !listed.station.isEmpty())
                        add(listed.station, QString());
                // Writes out the last line if it is not full: eight stations give a line of six
                // and one of two. It has to come before the next heading.
                lines.finish();
                continue;
            }
            // Every entry the sheet shows, one without a record too, then the
            // records of entries past them, in entry order.
            const auto entries = byEntry(*records, kDataField);
            // Entries 0 to 3 on the short code page and 0 to 15 on the code page are printed
            // whether or not they have a record.
            const int shownEntries = page == ShortCodePage ? kShortCodes : kCodes;
            QList<std::pair<int, keyedrecords::Values>> printed;
            // value() gives an empty record for an entry that is not there, so its number still
            // prints, with a blank code.
            for (int entry = 0; entry < shownEntries; ++entry)
                printed.append({entry, entries.value(entry)});
            // Entries below the limit were taken above and are skipped here. Past it each record
            // is added, even if two hold the same entry; on the short code page a record of entry
            // 5 prints as (6).
            for (const keyedrecords::Values& record : *records)
                if (const QVariant entry = record.value(kDataField);
                    !storedvalue::isEmptyByte(entry) && entry.toInt() >= shownEntries)
                    printed.append({entry.toInt(), record});
            // All short codes go on one line, however many records past the fourth were added.
            if (page == ShortCodePage) {
                QString line;
                for (const auto& [entry, record] : printed)
                    // A code as long as it may be keeps blanks before the next.
                    line += u'(' + QString::number(entry + 1) + QStringLiteral(") ") +
                            printlines::fillLeft(storedvalue::trimmedText(record.value(kCodeField)) +
                                                     QStringLiteral("  "),
                                                 kCodeBytes);
                context.writeLine(line);
                continue;
            }
            printlines::EntryLines lines(2, context.writeLine);
            for (const auto& [entry, record] : printed) {
                // The blank is added before filling, so a code that takes up the whole width still
                // stands apart from what follows it.
                QString line =
                    u'(' + printlines::fillLeft(QString::number(entry + 1), 2) +
                    QStringLiteral(") ") +
                    printlines::fillLeft(QStringLiteral("Code : ") +
                                             storedvalue::trimmedText(record.value(kCodeField)) +
                                             u' ',
                                         14);
                // The same test that hides the column on the sheet, so the print shows Use PIN
                // just where the sheet does.
                if (!hidesPinUse(state))
                    line += printlines::fillLeft(
                                QStringLiteral("Pine Use : ") +
                                    wordOf(state, items, kFirstPinUse, record.value(kPinUseField)),
                                17) +
                            QStringLiteral("   ");
                lines.add(line);
            }
            lines.finish();
        }
    }
    return {};
}

// The page the preview was taken of, under its heading: codes four a line,
// short codes four a line, stations seven a line; the option in one line.
Result<void> previewCodePages(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    // Has to be the page the grid was filled for, as it decides which columns are read and how
    // many entries go on a line.
    const int page = context.sheet.groupIndex;
    // The option page, or a group without a page. The size check matters for the latter: its grid
    // has no row below the captions, so only the heading appears.
    if (page != CodePage && page != ShortCodePage && page != PinPage) {
        if (grid.Rows() > 1 && grid.Cols() > 1)
            context.doc.addParagraph(gridprint::cell(grid, 1, 0) + QStringLiteral(" : ") +
                                     gridprint::cell(grid, 1, 1));
        return {};
    }
    // Collects the entries and passes each finished line to the document as a paragraph of its
    // own.
    printlines::EntryLines lines(page == PinPage ? 7 : 4,
                                 [&](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        // Takes the station from column 1, since column 0 holds the port number on this page.
        if (page == PinPage) {
            lines.add(u'(' +
                      printlines::fillRight(gridprint::cell(grid, row, kCodePagesStationCol), 4) +
                      QStringLiteral(") ") +
                      printlines::fillLeft(gridprint::cell(grid, row, kPinCol), 6));
            continue;
        }
        QString entry =
            u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 2) + QStringLiteral(") ");
        // Short codes print without their caption and are filled to 16, which leaves at least two
        // blanks after a code of 14 characters.
        if (page == ShortCodePage) {
            entry += printlines::fillLeft(gridprint::cell(grid, row, kCodeCol), 16);
        } else {
            // Starts after the entry number and skips a column without width, which is how a
            // hidden Use PIN stays out of the preview.
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
                if (grid.ColWidth(col) != 0)
                    entry += gridprint::header(grid, col) + QStringLiteral(": ") +
                             printlines::fillLeft(gridprint::cell(grid, row, col), 10);
        }
        lines.add(entry);
    }
    // Passes on the last line when it holds fewer entries than a full one; without it those
    // entries would be missing.
    lines.finish();
    return {};
}

} // namespace mmc710
