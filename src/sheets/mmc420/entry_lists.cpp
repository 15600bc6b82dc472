// The entry lists 426 and 4261: a row per pair of device ports, showing
// what the entry of the group selector holds for the pair. Both ports of a
// pair carry the same entry, so the save writes a changed cell into the
// records of both ports of its pair, and a port without a record gets one
// holding what the row shows; the other pairs keep their records, or their
// lack of one. The print lists every pair shown or stored, an entry
// without a record as the sheet shows it.

#include <algorithm>

#include <QColor>

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_records.h"
#include "sheets/common/preview_captions.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "sheets/mmc420/port_pairs.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

using storedvalue::isEmptyByte;
using storedvalue::isEmptyWord;

// The limit the save passes for both text fields; it counts bytes, not characters.
constexpr int kTextBytes = 20;
// The one kind whose destination is stored relative to the group base; destinationPort adds the
// base and the save takes it off again.
constexpr int kGroupKind = 2;
constexpr int kEntryListsPairDevice = 24;
constexpr int kEntryListsSingleDevice = 32;
// Stands for an empty kind field and for a blank kind cell alike; the display shows it as a blank
// cell, not as a word.
constexpr int kNoKind = 0;
// The kind words lie below the first option's list.
constexpr int kFirstKindId = 1;
// Each option's words are the ten ids from its offset on.
constexpr int kOptionListSize = 10;
constexpr int kNoGroupsText = 9428;
constexpr int kBelowGroupBaseText = 9429;
// The code an option counts as when its field is empty, and the code stored when a changed option
// cell is blank.
constexpr int kBlankOption = 1;
const QColor kKindBack(240, 240, 240);
constexpr int kEntryListsPrintIndent = 12;
constexpr int kEntryListsPreviewLabel = 12;
constexpr int kPreviewItem = 36;

// One option column. With offset 30 a stored code 3 is shown as the word of item 33, and the save
// turns item 33 back into 3.
struct Option
{
    int col = 0;
    int field = 0;
    int offset = 0; // item id = stored code + offset
};

// What 426 and 4261 differ in.
struct EntrySheet
{
    // The layout of one sheet. The display, the save and the print take their columns and fields
    // from it, so a changed value here moves the cell and its stored field together.
    int mmc = 0;
    QList<int> devices;
    int firstTextCol = 0;
    bool trimTexts = false;
    bool kinds = false;            // a hidden kind column before each destination
    int destinations = 0;          // fields 5 on, columns after the texts
    std::optional<int> destTenant; // the destinations' numbering; the sheet's when none
    Option first;
    Option second;
};

// Any number other than 426 gets the table of 4261. In 426 the texts are in columns 4 and 5, kinds
// and destinations alternate in 6 to 17, and the options are in 18 and 19. In 4261 the texts are
// in 3 and 4, the destinations in 5 and 6, the options in 7 and 8.
const EntrySheet& entrySheet(int mmc)
{
    static const EntrySheet sheet426{426,
                                     {kEntryListsPairDevice, kEntryListsSingleDevice},
                                     4,
                                     false,
                                     true,
                                     6,
                                     std::nullopt,
                                     {18, 4, 20},
                                     {19, 17, 30}};
    static const EntrySheet sheet4261{
        4261, {kEntryListsPairDevice}, 3, true, false, 2, 0, {7, 4, 0}, {8, 7, 10}};
    return mmc == 426 ? sheet426 : sheet4261;
}

// k counts from 1. In 426 destinations 1 to 6 give columns 7, 9, 11, 13, 15 and 17, each with its
// kind one column to the left; in 4261 destinations 1 and 2 give columns 5 and 6.
int destinationCol(const EntrySheet& sheet, int k)
{
    return sheet.kinds ? 5 + 2 * k : sheet.firstTextCol + 1 + k;
}

// Destinations 1 to 6 of 426 have their kinds in fields 11 to 16, directly after the destination
// fields 5 to 10.
int kindField(int k)
{
    return 10 + k;
}

int destinationField(int k)
{
    return 4 + k;
}

// The display and the save both ask here, so a number typed into a cell is looked up in the same
// numbering as the one shown there. For 4261 that is tenant index 0 whatever tenant the sheet
// shows.
int destinationTenant(const EntrySheet& sheet, int tenant)
{
    return sheet.destTenant.value_or(tenant);
}

// The port a destination refers to: a group's number counts from the
// group base, any other kind names the port itself.
std::optional<int> destinationPort(const AppState& state, const QVariant& stored, int kind)
{
    // With a group base of 300, a stored 5 of kind 2 is port 305, while a stored 5 of another kind
    // is port 5. A field without a port stays without one; the base is not added to it.
    std::optional<int> port = storedvalue::storedPort(stored);
    if (port && kind == kGroupKind)
        *port += GroupPortBase(state.gSystemKind);
    return port;
}

// A pair without a record and a record with an empty kind field both give kNoKind, so callers need
// no test of their own for null.
int storedKind(const QVariantList* record, int k)
{
    const QVariant kind = record ? record->value(kindField(k)) : QVariant();
    return isEmptyByte(kind) ? kNoKind : kind.toInt();
}

// For the second option of 426, a stored code 3 gives item 33; an empty field or no record gives
// code 1 and so item 31. An unset option is therefore shown with a word rather than blank.
QString optionWord(storedvalue::ItemWords& words, const QVariantList* record, const Option& option)
{
    const QVariant code = record ? record->value(option.field) : QVariant();
    return words.text(isEmptyByte(code) ? kBlankOption + option.offset
                                        : code.toInt() + option.offset);
}

// Sorted by first port, which sets the order of the display's rows. No tenant is passed, so the
// list does not depend on the one the sheet shows.
QList<int> pairsOf(const PlanIndex& plan, const EntrySheet& sheet)
{
    QList<int> pairs = portPairs(plan, {sheet.devices, std::nullopt, true});
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The column that shows a field of the row's entry.
int colOfField(const EntrySheet& sheet, int field)
{
    // This must mirror the columns the display passes to show(): the save finds out through it
    // whether a field's cell was changed, and a mismatch would keep or overwrite the wrong field.
    // In 426 field 2 is column 4, and field 12, the second kind, is column 8, left of destination
    // column 9.
    if (field == 2 || field == 3)
        return sheet.firstTextCol + field - 2;
    if (field == sheet.first.field)
        return sheet.first.col;
    if (field == sheet.second.field)
        return sheet.second.col;
    for (int k = 1; k <= sheet.destinations; ++k) {
        if (field == destinationField(k))
            return destinationCol(sheet, k);
        if (sheet.kinds && field == kindField(k))
            return destinationCol(sheet, k) - 1;
    }
    // Not reached for the fields the save asks about: it asks for kind fields only on the sheet
    // that has kinds.
    return -1;
}

// Entries are numbered from 0 in the table; the print adds one for its headings.
dao::Criteria ofEntry(int entry)
{
    return dao::Criteria().eq(QStringLiteral("entry_no"), entry);
}

} // namespace

// Builds the rows from the plan and hangs the selected entry on them. The old rows go before the
// plan is read, so when that read fails the sheet is left empty rather than showing another
// entry's values.
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const EntrySheet& sheet = entrySheet(mmc);
    grid.setRows(grid.FixedRows());
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    // A table that cannot be read shows every pair without its entry.
    const QHash<int, keyedrecords::Values> entries =
        keyedrecords::firstRecordsBy(state.gWorkDb, mmc, QStringLiteral("port_no"), ofEntry(group))
            .valueOr({});
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));

    for (const int port : pairsOf(*plan, sheet)) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, kStationCol, plan->number(port, tenant));
        grid.setTextMatrix(row, 2, plan->number(port + 1, tenant));
        // Column 3 of 426 holds the second port's device. The save reads it back from there to
        // recognise a pair of device 32, so it has to be filled even though it is no setting.
        const std::optional<int> secondDevice = plan->device(port + 1);
        if (sheet.kinds && secondDevice)
            grid.setTextMatrix(row, 3, QString::number(*secondDevice));
        // The row shows the record of the pair's first port; a record that only the second port
        // has is not shown.
        const auto found = entries.constFind(port);
        const keyedrecords::Values* record = found == entries.cend() ? nullptr : &*found;

        // Each cell stands for its field, so a value it cannot show
        // survives a save of another cell.
        auto show = [&](int col, int field, const QString& text) {
            grid.setShownValue(row, col, text, storedvalue::shownFrom(record, field));
        };
        // Null and blank texts are shown as an empty cell. Trimming for 4261 changes the shown
        // text alone, since show() hands over the stored value beside it.
        auto text = [&](int field) {
            const QVariant stored = record ? record->value(field) : QVariant();
            if (stored.isNull() || storedvalue::isBlank(stored.toString()))
                return QString();
            return sheet.trimTexts ? stored.toString().trimmed() : stored.toString();
        };
        // On 426 a pair whose second port is device 32 shows no first text. The stored text is
        // still attached to the cell, so it is not lost while the cell stays as shown.
        const bool single = secondDevice == kEntryListsSingleDevice && sheet.kinds;
        show(sheet.firstTextCol, 2, single ? QString() : text(2));
        show(sheet.firstTextCol + 1, 3, text(3));
        for (int k = 1; k <= sheet.destinations; ++k) {
            const int kind = storedKind(record, k);
            if (sheet.kinds) {
                const int kindCol = destinationCol(sheet, k) - 1;
                show(kindCol, kindField(k), kind == kNoKind ? QString() : words.text(kind));
                // setCellBackColor takes no position and paints the current cell, so row and
                // column are set first.
                grid.setRow(row);
                grid.setCol(kindCol);
                grid.setCellBackColor(kKindBack);
            }
            // The kind decides how the stored number is read, so it is worked out before the
            // destination. A port without a number in the destinations' tenant leaves the cell
            // blank, but its stored value stays with the cell.
            const QVariant stored = record ? record->value(destinationField(k)) : QVariant();
            const std::optional<int> target = destinationPort(state, stored, kind);
            show(destinationCol(sheet, k), destinationField(k),
                 target ? plan->number(*target, destinationTenant(sheet, tenant)) : QString());
        }
        show(sheet.first.col, sheet.first.field, optionWord(words, record, sheet.first));
        show(sheet.second.col, sheet.second.field, optionWord(words, record, sheet.second));
    }
    // The kind columns get width 0 instead of being removed: the save still reads their cells by
    // position, and the preview recognises hidden columns by that width.
    if (sheet.kinds)
        for (int k = 1; k <= sheet.destinations; ++k)
            grid.setColWidth(destinationCol(sheet, k) - 1, 0);
    return {};
}

// Turns the changed rows into records and writes them in one call at the end. A refused cell
// returns before that call, so nothing of the sheet is stored when one cell is wrong.
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    const EntrySheet& sheet = entrySheet(mmc);
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    // Unlike in the display, a failed read ends the save: a kind left as shown is taken from these
    // records, and without them a destination could be stored under the wrong kind.
    auto entries =
        keyedrecords::firstRecordsBy(work, mmc, QStringLiteral("port_no"), ofEntry(group));
    if (!entries)
        return entries.error();
    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString noValue = GetLangText(state, kNoValueText);
    const int destTenant = destinationTenant(sheet, tenant);

    // A word is looked up in its column's own list: "NONE" stands in both
    // option lists.
    auto code = [&](int row, int col, int offset, int blank, int low, int high) -> Result<int> {
        const QString cell = grid.TextMatrix(row, col);
        if (storedvalue::isBlank(cell))
            return blank;
        // Only ids from low to high count. For the second option of 426 the range is 30 to 39, so
        // a word with id 33 is stored as 3, and a word found only in the first option's list is
        // refused at its cell.
        const std::optional<int> id = storedvalue::itemIdIn(state, items, cell, low, high);
        if (!id)
            return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                        saverefusal::Reason::NotAWord);
        return *id - offset;
    };

    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // The test starts at the first text column, as the columns before it hold the port, the
        // numbers and the device. A row with nothing changed yields no record at all.
        if (!port || keptcells::allKept(grid, row, row + 1, sheet.firstTextCol, grid.Cols()))
            continue;
        // The first port's record, the same one the display filled the row from.
        const auto found = entries->constFind(*port);
        const keyedrecords::Values* record = found == entries->cend() ? nullptr : &*found;
        // Column 3 was filled by the display. A blank or unreadable cell gives no number and so
        // does not count as device 32.
        const bool single = sheet.kinds && storedvalue::numberIn(grid.TextMatrix(row, 3), 0, 255) ==
                                               kEntryListsSingleDevice;
        // A cell left as shown keeps its field, read from nothing, so a
        // value it cannot show survives (and refuses no save); it goes into
        // the records added for the pair, the changed cells into both.
        dao::FieldValues changed;
        dao::FieldValues kept;
        // This does more than answer: when the cell is as shown, it also puts the stored value
        // into kept. A field must end up in either kept or changed, so call it once per field and
        // write to changed only when it returns false.
        auto keeps = [&](int field) {
            const std::optional<QVariant> stored =
                keptcells::keptValue(grid, row, colOfField(sheet, field));
            if (stored)
                fields->put(kept, field, *stored);
            return stored.has_value();
        };
        auto put = [&](int field, const QVariant& value) {
            fields->put(changed, field, value);
        };
        auto text = [&](int col) {
            return storedvalue::textForField(state, grid.TextMatrix(row, col), kTextBytes);
        };
        // A changed first text of a device 32 pair is stored as Null, whatever was typed, because
        // such a pair has no first text.
        if (!keeps(2))
            put(2, single ? QVariant() : QVariant(text(sheet.firstTextCol)));
        if (!keeps(3))
            put(3, text(sheet.firstTextCol + 1));
        // On 4261 there is no kind to read, so kindKept stays true, kind stays kNoKind and the
        // destination is judged by its own cell.
        for (int k = 1; k <= sheet.destinations; ++k) {
            const int col = destinationCol(sheet, k);
            int kind = kNoKind;
            bool kindKept = true;
            if (sheet.kinds) {
                kindKept = keeps(kindField(k));
                if (kindKept) {
                    // An untouched kind is taken from the record and not from its word, so a
                    // stored kind that has no word does not refuse the save.
                    kind = storedKind(record, k);
                } else if (single) {
                    put(kindField(k), EmptyByte);
                } else {
                    // The kind words of 426 are items 1 to 19, just below the first option's
                    // offset of 20. Their offset is 0, so the id itself is the stored kind, and a
                    // blank cell gives 0.
                    auto typed =
                        code(row, col - 1, 0, kNoKind, kFirstKindId, sheet.first.offset - 1);
                    if (!typed)
                        return typed.error();
                    kind = *typed;
                    put(kindField(k), kind);
                }
            }
            // A destination is stored by its kind: a kind changed stores
            // the destination shown anew.
            if (kindKept && keeps(destinationField(k)))
                continue;
            // A device 32 pair has no destinations: one that has to be stored anew is emptied
            // without looking at the cell.
            if (single) {
                put(destinationField(k), EmptyWord);
                continue;
            }
            // The port the cell was shown from, worked out with the stored kind and not the one
            // just typed, since the display used the stored kind to get the number.
            const std::optional<int> shown =
                record ? destinationPort(state, record->value(destinationField(k)),
                                         storedKind(record, k))
                       : std::nullopt;
            auto target =
                saverefusal::stationReference(state, *plan, siteOf(context, mmc, row, col),
                                              destTenant, shown, noValue, EmptyWord);
            if (!target)
                return target.error();
            int stored = *target;
            // The reverse of destinationPort. With a base of 300, port 305 is stored as 5, and
            // port 299 is refused because it would turn negative. A base of 0 is refused as well.
            // An empty destination skips this step, as subtracting from EmptyWord would make it a
            // port.
            if (kind == kGroupKind && stored != EmptyWord) {
                const int base = GroupPortBase(state.gSystemKind);
                if (base == 0)
                    return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                                GetLangText(state, kNoGroupsText));
                if (stored < base)
                    return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                                GetLangText(state, kBelowGroupBaseText));
                stored -= base;
            }
            put(destinationField(k), stored);
        }
        for (const Option& option : {sheet.first, sheet.second}) {
            if (keeps(option.field))
                continue;
            // EmptyByte leaves the option unset, and the display then shows it with the word of
            // code 1.
            if (single) {
                put(option.field, EmptyByte);
                continue;
            }
            auto stored = code(row, option.col, option.offset, kBlankOption, option.offset,
                               option.offset + kOptionListSize - 1);
            if (!stored)
                return stored.error();
            put(option.field, *stored);
        }
        // The key is port and entry, in the order of the table's first two fields passed below.
        // Both ports get the same values, although they were read from the first port's row.
        for (const int each : {*port, *port + 1})
            records.append({{each, group}, changed, kept});
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), {fields->name(0), fields->name(1)},
                                    records);
}

// Reads the plan, the entries and the whole table before the first line is written, so a failed
// read leaves no half-written list.
Result<void> printEntryList(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const EntrySheet& sheet = entrySheet(mmc);
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const int entryCount = state.gCountryCode == 1 ? 2 : 8;
    // The position in this list is the entry number, so the entries are read in order from 0 and
    // none is left out.
    QList<QHash<int, keyedrecords::Values>> entries;
    for (int entry = 0; entry < entryCount; ++entry) {
        auto read =
            keyedrecords::firstRecordsBy(work, mmc, QStringLiteral("port_no"), ofEntry(entry));
        if (!read)
            return read.error();
        entries.append(*read);
    }
    // Every pair with a record of any entry is listed, also one whose
    // records all lie beyond the entries printed, and every pair the sheet
    // shows.
    auto all = work.openTable(QString::number(mmc));
    if (!all)
        return all.error();
    QList<int> ports = pairsOf(*plan, sheet);
    // The table has a record per port and entry, so a port can be added several times, and again
    // beside the pairs above. The passes below remove the repeats.
    for (all->moveFirst(); !all->isEOF(); all->moveNext())
        if (const QVariant port = all->value(0); !port.isNull())
            ports.append(port.toInt());
    // Sorting brings equal and neighbouring ports together, which the comparison with the last
    // first port relies on.
    std::sort(ports.begin(), ports.end());
    // A pair's first port: the next port of a pair is passed over.
    QList<int> firsts;
    // From 5, 5, 6, 7, 9 the list becomes 5, 7, 9: the second 5 equals the last first port, 6 is
    // its partner, and 7 opens a new pair.
    for (const int port : ports)
        if (firsts.isEmpty() || (port != firsts.last() && port != firsts.last() + 1))
            firsts.append(port);

    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const QString indent(kEntryListsPrintIndent, u' ');
    const QString noValue = GetLangText(state, kNoValueText);
    for (const int port : firsts) {
        // A pair is dropped when its first port has no number to print; a missing second number is
        // replaced by the no-value text in the key.
        const QString first = plan->printedNumber(port);
        if (first.isEmpty())
            continue;
        QString key = printedPairKey(state, first, plan->printedNumber(port + 1));
        for (int entry = 0; entry < entryCount; ++entry) {
            // The heading is put together before key is changed: 4261 names the pair at its first
            // entry and indents the following ones, while 426 repeats the pair at each entry.
            const QString heading =
                key + caption(301) + QStringLiteral(" : ") + QString::number(entry + 1);
            if (!sheet.kinds)
                key = indent;
            // An entry without a record prints as the sheet shows it.
            const auto found = entries.at(entry).constFind(port);
            // Declared inside the loop so that the reference below stays valid until the entry is
            // written.
            const keyedrecords::Values none;
            const bool stored = found != entries.at(entry).cend();
            const keyedrecords::Values& record = stored ? *found : none;
            context.writeLine(heading);
            // Destinations are printed with their numbers in tenant index 0 on both sheets,
            // whichever tenant the display would use.
            auto destination = [&](int k) {
                const std::optional<int> target = destinationPort(
                    state, record.value(destinationField(k)), storedKind(&record, k));
                return target ? plan->number(*target, 0) : QString();
            };
            auto option = [&](const Option& which) {
                return optionWord(words, stored ? &record : nullptr, which);
            };
            // 426 writes three lines below the heading: the texts, the six destinations in one
            // line, and the options. The continue then skips the lines of 4261.
            if (sheet.kinds) {
                context.writeLine(
                    printlines::fillLeft(indent + caption(4) + QStringLiteral(" : ") +
                                             storedvalue::trimmedText(record.value(2)),
                                         45) +
                    caption(5) + QStringLiteral(" : ") + storedvalue::trimmedText(record.value(3)));
                QString line = indent + GetLangText(state, 8610) + QStringLiteral(": ");
                for (int k = 1; k <= sheet.destinations; ++k) {
                    const QString target = destination(k);
                    // An empty field prints the no-value text. A stored port without a number is
                    // filled to four characters like the others, so the two cases can be told
                    // apart.
                    line += u'(' + QString::number(k) + u')' +
                            (isEmptyWord(record.value(destinationField(k)))
                                 ? noValue
                                 : printlines::fillLeft(target, 4)) +
                            QStringLiteral("  ");
                }
                context.writeLine(line);
                context.writeLine(printlines::fillLeft(indent + caption(18) + QStringLiteral(": ") +
                                                           option(sheet.first),
                                                       45) +
                                  caption(19) + QStringLiteral(": ") + option(sheet.second));
                continue;
            }
            // Caption and value are filled to fixed widths so that a second pair on the line
            // starts in the same column. The last option does without it, as nothing follows.
            auto labelled = [&](int id, const QString& value) {
                return printlines::fillLeft(caption(id), 9) + QStringLiteral(": ") +
                       printlines::fillLeft(value, 22);
            };
            context.writeLine(indent + labelled(3, storedvalue::trimmedText(record.value(2))));
            context.writeLine(indent + labelled(5, destination(1)) + labelled(6, destination(2)));
            context.writeLine(indent + labelled(7, option(sheet.first)) +
                              printlines::fillLeft(caption(8), 9) + QStringLiteral(": ") +
                              option(sheet.second));
        }
    }
    return {};
}

// Works from the print grid alone: values, hidden columns and the pair's numbers are taken from
// its cells, and no table is read.
Result<void> previewEntryList(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    PreviewCaptions caption(context, mmc);
    const bool kinds = entrySheet(mmc).kinds;
    const QString indent(kEntryListsPreviewLabel, u' ');
    // Two values a line; the count runs on from one pair to the next.
    int item = 1;
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(
            shownPairKey(gridprint::cell(grid, row, kStationCol), gridprint::cell(grid, row, 2)) +
            caption(301) + QStringLiteral(": ") + context.sheet.groupText);
        QString line = indent;
        // 426 moves its caption on over shown columns only, a destination
        // taking the caption of the hidden kind before it; 4261 over every
        // column.
        int n = kinds ? 4 : 3;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const bool shown = grid.ColWidth(col) != 0;
            if (shown) {
                line +=
                    printlines::fillLeft(printlines::fillLeft(caption(n), kEntryListsPreviewLabel) +
                                             QStringLiteral(": ") + gridprint::cell(grid, row, col),
                                         kPreviewItem);
                if (item % 2 == 0) {
                    context.doc.addParagraph(line);
                    line = indent;
                }
                ++item;
            }
            // For 426 with the texts as the first columns after the fixed ones, the shown columns
            // take captions 4, 5, 6, 8, 10, 12, 14, 16, 18 and 19. The step of 2 from 6 to 16
            // jumps the caption of the next hidden kind; the hidden column itself does not move
            // the index.
            if (!kinds)
                ++n;
            else if (shown)
                n += n >= 6 && n <= 16 ? 2 : 1;
        }
        // Writes a value still waiting for its partner. A line no longer than the indent holds
        // nothing and is dropped, so no blank paragraph appears.
        if (line.size() > indent.size())
            context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc420
