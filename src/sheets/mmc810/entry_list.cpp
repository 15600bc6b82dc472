// The entry lists 820, 8201 and 8202: grid row r is entry r - 1, a value
// and (8201) six addresses or (8202) one address and a choice. The save
// writes the rows that were changed, each over its own entry's record.

#include <optional>

#include "platform/grid/grid.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "sheets/mmc810/table_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

// Displays, saves and prints lists whose records are looked up by entry number. The display gives
// a cell its text together with the stored value behind it, or a no-record mark, and the save uses
// that to tell changed cells from kept ones, so the grid must have been filled by the display
// first. The save gathers its rows before one closing write, so a refused cell ends it with the
// table untouched. The print does not use the grid: it reads the table again and takes from the
// layout how many entries without a record to include.
const QString kEntryListEntryNo = QStringLiteral("entry_no");
constexpr int kValueField = 0;
constexpr int kEntryListEntryField = 1;
constexpr int kFirstOctet = 3;
// Holds the choice only for 8202; in 8201 this field number falls among the octets of the
// addresses, so it must not be read as a choice there.
constexpr int kEntryListChoiceField = 7;
constexpr int kValueBytes = 12;
constexpr int kFirstLabel = 9229;
constexpr int kLaterLabel = 9230;
constexpr int kAddresses8201 = 6;
constexpr int kEntryListChoiceCol = 3;
constexpr int kPrinted820 = 20;
constexpr int kPrintedSub = 50;

// The address columns of a sheet, column 2 on.
int addressCount(int mmc)
{
    // The count also bounds the address loops of the display and the save: with 0 for 820 they do
    // not run, and its rows have only the value.
    if (mmc == 8201)
        return kAddresses8201;
    return mmc == 8202 ? 1 : 0;
}

// Addresses lie one after another from kFirstOctet: with four octets to an address, address 0
// takes fields 3 to 6 and address 1 fields 7 to 10.
QVariantList octetsOf(const keyedrecords::Values& entry, int address)
{
    QVariantList octets;
    for (int i = 0; i < addresstexts::kOctets; ++i)
        octets << entry.value(kFirstOctet + addresstexts::kOctets * address + i);
    return octets;
}

// An empty stored choice reads as id 0, so it shows the same word as an entry without a record.
QString choiceWord(const AppState& state, dao::Recordset& items, const QVariant& stored)
{
    return GetItemTextById(state, items, storedvalue::isEmptyByte(stored) ? 0 : stored.toInt());
}

// A column the grid does not have reads as an empty text, so callers can treat it like a blank
// cell.
QString cellOf(const Grid& grid, int row, int col)
{
    return col < grid.Cols() ? grid.TextMatrix(row, col) : QString();
}

// Pads the number to two digits, unlike the sheet's own label: entry 7 prints with 07 and shows
// with 7. Entry 0 has a text of its own and no number.
QString printLabel(const AppState& state, int entry)
{
    if (entry == 0)
        return GetLangText(state, kFirstLabel);
    return GetLangText(state, kLaterLabel) + (entry < 10 ? QStringLiteral("0") : QString()) +
           QString::number(entry);
}

} // namespace

Result<void> displayEntryList(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    auto stored = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kEntryListEntryNo);
    const QHash<int, keyedrecords::Values> none;
    // A failed read falls back to the empty list, so the rows are still filled as entries without
    // records; the error is returned only after the loop.
    const QHash<int, keyedrecords::Values>& entries = stored ? *stored : none;
    dao::Recordset& items = storedvalue::itemsOf(context);
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - 1;
        grid.setTextMatrix(row, 0,
                           entry == 0 ? GetLangText(state, kFirstLabel)
                                      : GetLangText(state, kLaterLabel) + QString::number(entry));
        const auto found = entries.constFind(entry);
        if (found == entries.cend()) {
            // Covers the value column and the address columns after it: columns 1 to 7 for 8201, 1
            // and 2 for 8202, only 1 for 820. The no-record mark lets the save tell these blanks
            // from stored empty values.
            for (int col = 1; col < grid.Cols() && col <= 1 + addressCount(mmc); ++col)
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
            if (mmc == 8202 && kEntryListChoiceCol < grid.Cols())
                grid.setShownValue(row, kEntryListChoiceCol, GetItemTextById(state, items, 0),
                                   storedvalue::noRecord());
            continue;
        }
        const QVariant value = found->value(kValueField);
        if (1 < grid.Cols())
            grid.setShownValue(
                row, 1, storedvalue::isBlank(value.toString()) ? QString() : value.toString(),
                value);
        for (int address = 0; address < addressCount(mmc) && address + 2 < grid.Cols(); ++address) {
            // The octets themselves are kept behind the dotted text, since the save takes them
            // back from there when the cell is unchanged.
            const QVariantList octets = octetsOf(*found, address);
            grid.setShownValue(row, address + 2, addresstexts::dotted(octets), octets);
        }
        if (mmc == 8202 && kEntryListChoiceCol < grid.Cols())
            grid.setShownValue(row, kEntryListChoiceCol,
                               choiceWord(state, items, found->value(kEntryListChoiceField)),
                               found->value(kEntryListChoiceField));
    }
    if (!stored)
        return stored.error();
    return {};
}

Result<void> saveEntryList(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Recordset& items = storedvalue::itemsOf(context);
    const Grid& grid = context.form.grdForm;
    auto stored = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kEntryListEntryNo);
    if (!stored)
        return stored.error();
    // Each row with a changed cell is written over its entry's record, the
    // fields of cells left as shown keeping their values (those the cells
    // cannot show included); rows left as shown, entries past the rows and
    // a later record of an entry stay as they are, so gaps stay gaps.
    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        PositionedRow kept(grid, row);
        if (auto read = kept.add(
                kValueField, 1,
                [&] { return storedvalue::textOrNull(state, cellOf(grid, row, 1), kValueBytes); });
            !read)
            return read.error();
        // Starts from the value cell and is narrowed by each address and the choice below, so one
        // changed cell is enough to have the whole row written.
        bool allKept = kept.allKept();
        keyedrecords::Positioned record = kept.values();
        record.append({kEntryListEntryField, row - 1});
        for (int address = 0; address < addressCount(mmc) && address + 2 < grid.Cols(); ++address) {
            const int col = address + 2;
            // Empty once the cell no longer holds what the display put there, which is what marks
            // the row as changed.
            const std::optional<QVariant> shownFrom = grid.storedValue(row, col);
            allKept = allKept && shownFrom;
            QVariantList octets;
            // Three cases meet here. An unchanged address of a stored entry returns its octets as
            // they were read; a changed one is parsed from its text; an unchanged one without a
            // record is parsed too, as the mark holds no octets, but does not count as a change.
            if (shownFrom && !storedvalue::isNoRecord(*shownFrom)) {
                octets = shownFrom->toList();
            } else {
                // A Null octet shows 255: typed back so it stays Null.
                const Result<QVariantList> typed =
                    addresstexts::storedOctets(state, {mmc, grid, row, col});
                if (!typed)
                    return typed.error();
                // The entry's own octets go along with the typed ones, so that an octet stored as
                // Null can be recognised; an entry without a record passes an empty list.
                const auto own = stored->constFind(row - 1);
                octets = addresstexts::keptOctets(
                    *typed, own == stored->cend() ? QVariantList() : octetsOf(*own, address));
            }
            for (int i = 0; i < addresstexts::kOctets; ++i)
                record.append({kFirstOctet + addresstexts::kOctets * address + i, octets.at(i)});
        }
        if (mmc == 8202 && kEntryListChoiceCol < grid.Cols()) {
            // A second collector is needed because the values of the first were already copied
            // into the record above.
            PositionedRow choice(grid, row);
            const Result<void> read =
                choice.add(kEntryListChoiceField, kEntryListChoiceCol, [&]() -> Result<int> {
                    // A blank choice stores the first word's code, 0.
                    const QString word = cellOf(grid, row, kEntryListChoiceCol);
                    if (storedvalue::isBlank(word))
                        return 0;
                    // The word is turned back into its id through the same item list the display
                    // took it from; a text that is no word of it refuses the save.
                    const std::optional<int> id = storedvalue::itemIdOf(state, items, word);
                    if (!id)
                        return saverefusal::refused(state, {mmc, grid, row, kEntryListChoiceCol},
                                                    saverefusal::Reason::NotAWord);
                    return *id;
                });
            if (!read)
                return read.error();
            allKept = allKept && choice.allKept();
            record.append(choice.values());
        }
        if (!allKept)
            records.append(record);
    }
    // Records are matched on the field at position 1, the entry number, which is why it was
    // appended to each record whether or not a cell changed.
    return keyedrecords::writeByKey(state.gWorkDb, mmc, {kEntryListEntryField}, records);
}

Result<void> printEntryList(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto stored = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, kEntryListEntryNo);
    if (!stored)
        return stored.error();
    const QString line = QStringLiteral("%1: %2");
    // An entry the sheet shows without a record prints as it shows it: blank
    // but for its label (8202: its first choice word).
    const int shownEntries = layoutrows::dataRows(state, context.info, mmc);
    // Declared outside the lambda because valuesOf hands out pointers to it.
    const keyedrecords::Values noRecord;
    auto valuesOf = [&](int entry) -> const keyedrecords::Values* {
        const auto found = stored->constFind(entry);
        if (found != stored->cend())
            return &*found;
        // For 8202 all 50 entries print. For the others an entry without a record prints only
        // within the layout's rows: with 10 rows, entry 9 prints blank and entry 12 is left out.
        return mmc == 8202 || entry < shownEntries ? &noRecord : nullptr;
    };
    if (mmc == 820) {
        QString text;
        for (int entry = 0; entry < kPrinted820; ++entry) {
            const keyedrecords::Values* values = valuesOf(entry);
            if (!values)
                continue;
            text += printLabel(state, entry).leftJustified(6) + QStringLiteral(": ") +
                    storedvalue::trimmedText(values->value(kValueField)).leftJustified(16);
            if ((entry + 1) % 3 == 0) {
                context.writeLine(text);
                text.clear();
            }
        }
        // Twenty entries do not divide by three: when all print, 0 to 17 fill six lines and 18 and
        // 19 are still waiting here.
        if (!text.isEmpty())
            context.writeLine(text);
        return {};
    }
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    for (int entry = 0; entry < kPrintedSub; ++entry) {
        const keyedrecords::Values* found = valuesOf(entry);
        if (!found)
            continue;
        const keyedrecords::Values& values = *found;
        // Both places of the template are filled by one arg call, so a percent sign and digit
        // inside the caption is not taken for a place.
        context.writeLine((u'(' + printLabel(state, entry)).leftJustified(9) +
                          line.arg(caption(1), storedvalue::trimmedText(values.value(kValueField)))
                              .leftJustified(23) +
                          u')');
        if (mmc == 8201) {
            // Three lines of two addresses: 0 and 1, 2 and 3, 4 and 5. Their captions are the ids
            // 2 to 7, as id 1 is the value's.
            for (int pair = 0; pair < kAddresses8201 / 2; ++pair) {
                QString text = QStringLiteral(" ");
                for (const int address : {2 * pair, 2 * pair + 1})
                    text += caption(address + 2).leftJustified(11) + QStringLiteral(": ") +
                            addresstexts::dotted(octetsOf(values, address)).leftJustified(20);
                context.writeLine(text);
            }
            context.writeLine(QStringLiteral(" "));
        } else {
            context.writeLine(
                u' ' + caption(2).leftJustified(11) + QStringLiteral(": ") +
                addresstexts::dotted(octetsOf(values, 0)).leftJustified(25) +
                caption(3).leftJustified(8) + QStringLiteral(": ") +
                choiceWord(state, context.items, values.value(kEntryListChoiceField)));
        }
    }
    return {};
}

} // namespace mmc810
