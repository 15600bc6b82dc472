// The address lists: 848, one list of entries pairing a word with an IP
// address, and 8480, which keeps two lists told apart by `item`: list 0
// the IP list (as 848) and list 1 the MAC list, read only. Grid row r is
// entry r - 1, found by `index`. A save writes the entries that were
// changed, each over its record (an entry without one gets one); entries
// past the grid, later records of an entry and the fields the sheet never
// writes stay as they are.

#include <algorithm>
#include <functional>
#include <utility>

#include <QHash>
#include <QList>
#include <QSet>

#include "platform/dao/criteria.h"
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
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc840/mmc840_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc840 {

namespace {

const QString kIndexField = QStringLiteral("index");
const QString kListField = QStringLiteral("item");

constexpr int kOldList = 848;
constexpr int kMacList = 1;
constexpr int kIpList = 0;

constexpr int kAddressListsWordCol = 1;
constexpr int kAddressListsAddressCol = 2;
constexpr int kAddressListsHardwareCol = 3;

// Where each table keeps an entry's index, its word and its address.
struct ListFields
{
    int index;
    int word;
    int address;
};
constexpr ListFields kOldFields{0, 1, 2};
constexpr ListFields kListFields{1, 2, 4};

// The grid each list of 8480 lays out: rows and the widths of columns 1-3.
struct ListShape
{
    int rows;
    int widths[3];
};
constexpr ListShape kMacShape{41, {0, 0, 2000}};
constexpr ListShape kIpShape{101, {1000, 2000, 0}};

constexpr int kWordLabel = 1;
constexpr int kAddressLabel = 2;
constexpr int kMacLabel = 3;

constexpr int kAddressListsKeyWidth = 3;

bool isNewList(int mmc)
{
    return mmc != kOldList;
}

ListFields fieldsOf(int mmc)
{
    return isNewList(mmc) ? kListFields : kOldFields;
}

const QVariant& field(const keyedrecords::Values& record, int position)
{
    static const QVariant none;
    return position < record.size() ? record.at(position) : none;
}

// The word of a stored code: Null and 255 are the word of id 0.
QString wordOf(storedvalue::ItemWords& words, const QVariant& code)
{
    return words.text(storedvalue::isEmptyByte(code) ? 0 : code.toInt());
}

QString addressOf(const keyedrecords::Values& record, int first)
{
    return addresstexts::dotted(record.mid(first, addresstexts::kOctets));
}

QString hardwareOf(const keyedrecords::Values& record, int first)
{
    QVariantList bytes = record.mid(first, addresstexts::kHardwareBytes);
    while (bytes.size() < addresstexts::kHardwareBytes)
        bytes.append(QVariant());
    return addresstexts::hardware(bytes);
}

// "(  1) ": an entry's number from 1, right-aligned in 3.
QString entryKey(const QVariant& index)
{
    return QStringLiteral("(") +
           printlines::fillRight(QString::number(index.toInt() + 1), kAddressListsKeyWidth) +
           QStringLiteral(") ");
}

// An index the print counts: not Null, not 255.
bool printable(const dao::Recordset& table)
{
    return !storedvalue::isEmptyByte(table.value(kIndexField));
}

// The printed records of a list in index order, each index by its first
// record in table order, as the sheet shows it, with an entry the sheet
// lists (0 to `entries` - 1) but the table lacks standing in its place as
// the sheet shows it: word 0 and no address.
Result<QList<keyedrecords::Values>> printedEntries(dao::Database& work, int mmc, int entries,
                                                   const ListFields& fields,
                                                   const dao::Criteria& where = {})
{
    auto table = work.openTable(QString::number(mmc), where);
    if (!table)
        return table.error();
    QList<keyedrecords::Values> records;
    QSet<int> indexes;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        if (!printable(*table) || indexes.contains(table->value(kIndexField).toInt()))
            continue;
        indexes.insert(table->value(kIndexField).toInt());
        records << keyedrecords::valuesOf(*table);
    }
    for (int index = 0; index < entries; ++index) {
        if (indexes.contains(index))
            continue;
        keyedrecords::Values missing(fields.address + addresstexts::kHardwareBytes);
        missing[fields.index] = index;
        missing[fields.word] = 0;
        records << missing;
    }
    std::stable_sort(records.begin(), records.end(),
                     [&fields](const keyedrecords::Values& a, const keyedrecords::Values& b) {
                         return a.value(fields.index).toInt() < b.value(fields.index).toInt();
                     });
    return records;
}

} // namespace

Result<void> displayAddressList(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    Grid& grid = context.form.grdForm;
    const bool macList = isNewList(mmc) && group == kMacList;
    if (isNewList(mmc)) {
        const ListShape& shape = macList ? kMacShape : kIpShape;
        grid.setRows(shape.rows);
        for (int i = 0; i < 3 && kAddressListsWordCol + i < grid.Cols(); ++i)
            grid.setColWidth(kAddressListsWordCol + i, shape.widths[i]);
    }
    const dao::Criteria where =
        isNewList(mmc) ? dao::Criteria().eq(kListField, group) : dao::Criteria();
    // A table that cannot be read shows every entry with its defaults.
    QHash<int, keyedrecords::Values> entries;
    if (auto read = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kIndexField, where))
        entries = *read;

    const ListFields fields = fieldsOf(mmc);
    const int shownCol = macList ? kAddressListsHardwareCol : kAddressListsAddressCol;
    storedvalue::ItemWords words(context.state, *context.items);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        const auto found = entries.constFind(r - 1);
        if (found == entries.constEnd()) {
            shownfields::show(grid, r, kAddressListsWordCol, words.text(0), nullptr, fields.word);
            for (const int col : {kAddressListsAddressCol, kAddressListsHardwareCol})
                if (col < grid.Cols())
                    shownfields::show(grid, r, col, QString(), nullptr, fields.address);
            continue;
        }
        shownfields::show(grid, r, kAddressListsWordCol, wordOf(words, field(*found, fields.word)),
                          &*found, fields.word);
        if (shownCol < grid.Cols())
            shownfields::show(grid, r, shownCol,
                              macList ? hardwareOf(*found, fields.address)
                                      : addressOf(*found, fields.address),
                              &*found, fields.address,
                              macList ? addresstexts::kHardwareBytes : addresstexts::kOctets);
    }
    return {};
}

Result<void> saveAddressList(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    // The MAC list is shown, never written.
    if (isNewList(mmc) && group == kMacList)
        return {};
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const ListFields fields = fieldsOf(mmc);
    const Grid& grid = context.form.grdForm;
    QList<keyedrecords::Positioned> records;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // An entry left as shown is not written; a cell left as shown keeps
        // what it was shown from.
        if (grid.storedValue(r, kAddressListsWordCol) &&
            grid.storedValue(r, kAddressListsAddressCol))
            continue;
        QMap<int, QVariant> kept;
        const bool wordKept = shownfields::kept(grid, r, kAddressListsWordCol, fields.word, kept);
        const QString word = grid.TextMatrix(r, kAddressListsWordCol).trimmed();
        QVariant code = 0;
        if (wordKept) {
            code = kept.value(fields.word);
        } else if (!word.isEmpty()) {
            const auto id = storedvalue::itemIdOf(state, *context.items, word);
            if (!id)
                return saverefusal::refused(state, {mmc, grid, r, kAddressListsWordCol},
                                            saverefusal::Reason::NotAWord);
            code = *id;
        }
        QVariantList octets;
        if (shownfields::kept(grid, r, kAddressListsAddressCol, fields.address, kept)) {
            for (int i = 0; i < addresstexts::kOctets; ++i)
                octets << kept.value(fields.address + i);
        } else {
            auto typed = addresstexts::storedOctets(state, {mmc, grid, r, kAddressListsAddressCol});
            if (!typed)
                return typed.error();
            octets = *typed;
        }

        keyedrecords::Positioned record;
        if (isNewList(mmc))
            record.append({0, kIpList});
        record.append({fields.index, r - 1});
        record.append({fields.word, code});
        for (int i = 0; i < addresstexts::kOctets; ++i)
            record.append({fields.address + i, octets.at(i)});
        records.append(record);
    }
    return keyedrecords::writeByKey(
        work, mmc, isNewList(mmc) ? QList<int>{0, fields.index} : QList<int>{fields.index},
        records);
}

Result<void> printAddressList(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const ListFields fields = fieldsOf(mmc);

    if (!isNewList(mmc)) {
        auto records = printedEntries(state.gWorkDb, mmc,
                                      layoutrows::dataRows(state, context.info, mmc), fields);
        if (!records)
            return records.error();
        for (const keyedrecords::Values& record : std::as_const(*records))
            context.writeLine(
                entryKey(field(record, fields.index)) + caption(kWordLabel) + QStringLiteral(": ") +
                // A word that fills its width keeps a blank before the label.
                printlines::fillLeft(wordOf(words, field(record, fields.word)) + u' ', 7) +
                caption(kAddressLabel) + QStringLiteral(": ") + addressOf(record, fields.address));
        return {};
    }

    // Each list under its heading, every entry its page lists; an entry
    // without a record prints as the page shows it.
    struct PrintedList
    {
        int list;
        int heading;
        int perLine;
        int entries;
        std::function<QString(const keyedrecords::Values& record)> entry;
    };
    const PrintedList lists[] = {
        {kIpList, kAddressLabel, 2, kIpShape.rows - 1,
         [&](const keyedrecords::Values& record) {
             return caption(kWordLabel) + QStringLiteral(": ") +
                    printlines::fillLeft(wordOf(words, field(record, fields.word)) + u' ', 5) +
                    printlines::fillLeft(addressOf(record, fields.address), 20);
         }},
        {kMacList, kMacLabel, 3, kMacShape.rows - 1,
         [&](const keyedrecords::Values& record) {
             // The page shows an entry without a record blank.
             const bool missing = field(record, 0).isNull();
             return printlines::fillLeft(missing ? QString() : hardwareOf(record, fields.address),
                                         20);
         }},
    };
    bool first = true;
    for (const PrintedList& printed : lists) {
        if (!std::exchange(first, false))
            context.writeLine(QString());
        auto records = printedEntries(state.gWorkDb, mmc, printed.entries, fields,
                                      dao::Criteria().eq(kListField, printed.list));
        if (!records)
            return records.error();
        context.writeLine(QStringLiteral("( ") + caption(printed.heading) + QStringLiteral(" )"));
        printlines::EntryLines lines(printed.perLine, context.writeLine);
        for (const keyedrecords::Values& record : std::as_const(*records))
            lines.add(entryKey(field(record, fields.index)) + printed.entry(record));
        lines.finish();
    }
    return {};
}

Result<void> previewAddressList(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    if (isNewList(mmc))
        write(gridprint::groupLine(context.sheet));

    // The list the sheet showed when printing: the MAC list four to a line.
    if (context.sheet.groupIndex == kMacList) {
        printlines::EntryLines lines(4, write);
        for (const int row : gridprint::shownRows(grid))
            lines.add(
                gridprint::key(gridprint::cell(grid, row, 0), kAddressListsKeyWidth) +
                printlines::fillLeft(gridprint::cell(grid, row, kAddressListsHardwareCol), 16));
        lines.finish();
        return {};
    }
    const int first = grid.FixedCols();
    const QList<int> cols = gridprint::shownColumns(grid, first);
    for (const int row : gridprint::shownRows(grid)) {
        QString line = gridprint::key(gridprint::cell(grid, row, 0), kAddressListsKeyWidth);
        for (const int col : cols) {
            const QString value = gridprint::cell(grid, row, col);
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    (col == first ? printlines::fillLeft(value, 8) : value);
        }
        write(line);
    }
    return {};
}

} // namespace mmc840
