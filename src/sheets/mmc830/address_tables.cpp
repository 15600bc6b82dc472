// 833: numbered tables of IP addresses, the group selector picking the
// table (its position is the table number). Grid row r shows entry r - 1,
// its four octets in columns 1 to 4. A save writes the rows that were
// changed, each under its own entry number, and removes the record a
// cleared row showed; gaps stay gaps, and entries past the grid and the other tables
// stay as they are. The print writes every table the selector offers as its
// sheet shows it, and the records past the grid.

#include <algorithm>
#include <optional>
#include <vector>

#include <QList>
#include <QSet>
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

const QString kAddressTablesTableNo = QStringLiteral("table_no");
const QString kEntryNo = QStringLiteral("entry_no");
constexpr int kFirstOctetCol = 1;
constexpr int kFirstOctetField = 2;
constexpr int kOctetHigh = 255;
constexpr int kLastTable = 30;
constexpr int kLastTableOfLargeKinds = 62;
constexpr int kPrintWidth = 24;
constexpr int kAddressTablesPreviewWidth = 20;
constexpr int kPerLine = 3;

int lastTableOf(int systemKind)
{
    return systemKind >= 30 && systemKind <= 37 ? kLastTableOfLargeKinds : kLastTable;
}

// The octets of a row: none for a blank row; the refusal of a row filled
// in part, or of a cell that is no octet. A row of an entry left as shown
// keeps its stored octets, Null ones too; any cell left as shown keeps its
// octet.
Result<std::optional<QVariantList>> rowOctets(const AppState& state, int mmc, const Grid& grid,
                                              int r)
{
    QStringList cells;
    QList<std::optional<QVariant>> kept;
    for (int i = 0; i < addresstexts::kOctets; ++i) {
        const int col = kFirstOctetCol + i;
        cells << (col < grid.Cols() ? grid.TextMatrix(r, col).trimmed() : QString());
        const auto shownFrom = col < grid.Cols() ? grid.storedValue(r, col) : std::nullopt;
        kept << (shownFrom && !storedvalue::isNoRecord(*shownFrom) ? shownFrom : std::nullopt);
    }
    if (std::ranges::all_of(kept, [](const auto& octet) { return octet.has_value(); })) {
        QVariantList octets;
        for (const auto& octet : kept)
            octets << *octet;
        return std::optional<QVariantList>(octets);
    }
    const auto blank = cells.count(QString());
    if (blank == addresstexts::kOctets)
        return std::optional<QVariantList>();
    // A typed octet is checked before the row's blanks, so the refusal names
    // the cell that was typed.
    QVariantList octets;
    for (int i = 0; i < addresstexts::kOctets; ++i) {
        if (cells.at(i).isEmpty() || kept.at(i)) {
            octets << kept.at(i).value_or(QVariant());
            continue;
        }
        const auto octet = addresstexts::octet(cells.at(i));
        if (!octet)
            return saverefusal::refused(state, {mmc, grid, r, kFirstOctetCol + i},
                                        saverefusal::Reason::OutOfRange, 0, kOctetHigh);
        octets << *octet;
    }
    // A row filled in part would lose its entry: it is refused instead.
    if (const qsizetype first = cells.indexOf(QString()); first >= 0)
        return saverefusal::refused(state, {mmc, grid, r, kFirstOctetCol + int(first)},
                                    saverefusal::Reason::Incomplete);
    return std::optional<QVariantList>(octets);
}

// One record of the print: its table, its entry and the entry's text.
struct PrintedRecord
{
    int table = 0;
    int entry = -1;       // -1 for a Null entry number
    bool printed = false; // a Null or 255 entry number prints nothing
    QString text;
};

// "(" + the entry number right-aligned in 2 + ") " + the address as the
// sheet shows it, a Null octet as 255, an entry without a record blank; in
// a column of 24.
QString entryText(int entry, const QString& address)
{
    // Built in place: the print makes one of these for every entry.
    QString text;
    text.reserve(kPrintWidth + 8);
    text += u'(';
    const QString number = QString::number(entry);
    if (number.size() < 2)
        text += u' ';
    text += number;
    text += QStringLiteral(") ");
    text += address;
    if (text.size() < kPrintWidth)
        text.resize(kPrintWidth, u' ');
    return text;
}

// Read from the record straight, as the print reads every record of the
// table.
PrintedRecord printedRecord(const dao::Recordset& table)
{
    PrintedRecord record;
    record.table = table.value(0).toInt();
    const QVariant entry = table.value(1);
    record.entry = entry.isNull() ? -1 : entry.toInt();
    record.printed = !storedvalue::isEmptyByte(entry);
    if (!record.printed)
        return record;
    QVariantList octets;
    for (int i = 0; i < addresstexts::kOctets; ++i)
        octets << table.value(kFirstOctetField + i);
    record.text = entryText(record.entry, addresstexts::fourOctets(octets));
    return record;
}

} // namespace

Result<void> displayAddressTables(SheetContext& context, int mmc, int, int group)
{
    // A table that cannot be read shows every entry blank.
    QHash<int, keyedrecords::Values> entries;
    if (auto read = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kEntryNo,
                                                 dao::Criteria().eq(kAddressTablesTableNo, group)))
        entries = *read;
    Grid& grid = context.form.grdForm;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        grid.setTextMatrix(r, 0, QString::number(r - 1));
        const auto found = entries.constFind(r - 1);
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            if (found == entries.constEnd())
                grid.setShownValue(r, c, QString(), storedvalue::noRecord());
            else
                grid.setShownValue(r, c, addresstexts::octetText(found->value(c + 1)),
                                   storedvalue::shownFrom(&*found, c + 1));
        }
    }
    return {};
}

Result<void> saveAddressTables(SheetContext& context, int mmc, int, int group)
{
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    QList<int> cleared;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (keptcells::allKept(grid, r, r + 1, kFirstOctetCol,
                               std::min(kFirstOctetCol + addresstexts::kOctets, grid.Cols())))
            continue;
        auto octets = rowOctets(context.state, mmc, grid, r);
        if (!octets)
            return octets.error();
        if (!*octets) {
            cleared << r - 1;
            continue;
        }
        keyedrecords::Positioned record{{0, group}, {1, r - 1}};
        for (int i = 0; i < addresstexts::kOctets; ++i)
            record.append({kFirstOctetField + i, (*octets)->at(i)});
        records << record;
    }
    dao::Database& work = context.state.gWorkDb;
    // A cleared row deletes the record it showed, the first of its entry:
    // a later record of the entry was never shown.
    for (const int entry : std::as_const(cleared))
        if (auto removed = tablewrites::deleteFirstRecord(
                work, QString::number(mmc),
                dao::Criteria().eq(kAddressTablesTableNo, group).eq(kEntryNo, entry));
            !removed)
            return removed.error();
    return keyedrecords::writeByKey(work, mmc, {0, 1}, records);
}

// Every table the selector offers prints the entries its sheet shows, an
// entry without a record by its number alone, and the records past them.
Result<void> printAddressTables(PrintFileContext& context, int mmc)
{
    // The frame has read the whole table already: its records are put in
    // table and entry order here rather than read a second time.
    const int last = lastTableOf(context.state.gSystemKind);
    const int shownEntries = layoutrows::dataRows(context.state, context.info, mmc);
    std::vector<PrintedRecord> records;
    QSet<std::pair<int, int>> held;
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant number = table.value(0);
        if (!number.isNull() && number.toInt() >= 0 && number.toInt() <= last) {
            records.push_back(printedRecord(table));
            held.insert({records.back().table, records.back().entry});
        }
    }
    for (int t = 0; t <= last; ++t)
        for (int entry = 0; entry < shownEntries; ++entry)
            if (!held.contains({t, entry}))
                records.push_back({t, entry, true, entryText(entry, QString())});
    std::stable_sort(records.begin(), records.end(),
                     [](const PrintedRecord& a, const PrintedRecord& b) {
                         return a.table != b.table ? a.table < b.table : a.entry < b.entry;
                     });

    // Up to 63 tables of lines: they go to the file in one piece.
    QStringList written;
    auto write = [&written](const QString& line) {
        written << line;
    };
    const QString caption = GetItemTextById(context.state, context.captions, 301);
    std::optional<int> current;
    printlines::EntryLines lines(kPerLine, write, QStringLiteral(" "));
    for (const PrintedRecord& record : records) {
        if (current != record.table) {
            if (current)
                lines.finish();
            current = record.table;
            write(u'(' + caption + QStringLiteral(" : ") + QString::number(record.table) + u')');
            lines.restartCount();
        }
        if (record.printed)
            lines.add(record.text);
    }
    if (current)
        lines.finish();
    if (context.writeText && !written.isEmpty()) {
        const QString lineEnd = QStringLiteral("\r\n");
        context.writeText(written.join(lineEnd) + lineEnd);
    } else {
        for (const QString& line : written)
            context.writeLine(line);
    }
    return {};
}

Result<void> previewAddressTables(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    printlines::EntryLines lines(
        kPerLine, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        lines.add(gridprint::key(gridprint::cell(grid, row, 0), 2) +
                  printlines::fillLeft(gridprint::ip(grid, row, kFirstOctetCol),
                                       kAddressTablesPreviewWidth));
    lines.finish();
    return {};
}

} // namespace mmc830
