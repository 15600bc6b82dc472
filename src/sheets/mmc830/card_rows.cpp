// 831 and 8311, settings per card: one grid row per card of the kind's
// list, its cabinet and slot in the two fixed columns, its record (found by
// cabinet and slot, the first that matches) in the others. A save writes
// the rows that were changed over their cards' records, a card without one
// getting one; cards left as shown, records of cards the list does not
// show and the fields the sheet does not show stay as they are. With no
// card the sheet shows no data row. The print writes a block per card as
// its row shows it, a card without a record too, and one per record of a
// card the list does not show.

#include <QList>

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
#include "sheets/common/preview_captions.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/card_records.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

using keyedrecords::Positioned;
using keyedrecords::Values;

constexpr int kGatewaySheet = 8311;
constexpr int kCabinetCol = 0;
constexpr int kSlotCol = 1;
constexpr int kNoByte = 255;

// 831: the columns that do not show the field of their own number.
constexpr int kFirstZeroCol = 14;      // 14, 15 and 19 on show "0" for none
constexpr int kCardRowsNumberCol = 16; // field 31
constexpr int kWordCol = 17;           // field 32, an item word
constexpr int kVersionCol = 18;        // field 17
constexpr int kCardRowsNumberField = 31;
constexpr int kCardRowsWordField = 32;
constexpr int kVersionField = 17;
constexpr int kLastNumberField = 30;

// 8311: three addresses, a number, the version, two choices, the public
// address.
constexpr int kGatewayAddressCols[] = {2, 3, 4};
constexpr int kPublicCol = 9;
constexpr int kPublicField = 18;
constexpr int kGatewayNumberCol = 5;
constexpr int kGatewayNumberField = 14;
constexpr int kGatewayVersionCol = 6;
constexpr int kGatewayVersionField = 15;
constexpr int kCardRowsFirstChoiceCol = 7;
constexpr int kCardRowsFirstChoiceField = 16;
constexpr int kChoiceList = 10; // the second choice's words count from 10
constexpr int kHiddenChoiceVersion = 200;
constexpr int kVersionedCards[] = {56, 57};
constexpr int kVersionRefusalText = 9568;
constexpr int kNoVersionOfCardText = 9782;

// The prints: card blocks of two entries a line.
constexpr int kValueColumn = 22;
constexpr int kLabel831 = 12;
constexpr int kLabel8311 = 11;
constexpr int kPreviewValue = 19;
constexpr int kCardRowsPreviewPerLine = 3;

int addressField(int col)
{
    return col == kPublicCol ? kPublicField : 4 * col - 6;
}

// The field a column of 831 shows.
int field831(int col)
{
    switch (col) {
    case kCardRowsNumberCol:
        return kCardRowsNumberField;
    case kWordCol:
        return kCardRowsWordField;
    case kVersionCol:
        return kVersionField;
    default:
        return col;
    }
}

// The first field a column of 8311 shows, and how many.
std::pair<int, int> fields8311(int col)
{
    if (col == kPublicCol ||
        std::ranges::find(kGatewayAddressCols, col) != std::end(kGatewayAddressCols))
        return {addressField(col), addresstexts::kOctets};
    return {col - kGatewayNumberCol + kGatewayNumberField, 1};
}

bool versionedCard(int cardId)
{
    return std::find(std::begin(kVersionedCards), std::end(kVersionedCards), cardId) !=
           std::end(kVersionedCards);
}

QString numberOrEmpty(const QVariant& stored, const QString& empty)
{
    return storedvalue::isEmptyByte(stored) ? empty : QString::number(stored.toInt());
}

// The card rows of the list; a grid without one shows no data row.
QList<CardSlot> showCardKeys(SheetContext& context, int mmc)
{
    Grid& grid = context.form.grdForm;
    const QList<CardSlot> cards = cardList(context.state.gWorkDb, mmc, context.state.gSystemKind);
    grid.setRows(grid.FixedRows() + int(cards.size()));
    for (int i = 0; i < cards.size(); ++i) {
        const int r = grid.FixedRows() + i;
        const CardSlot& card = cards.at(i);
        grid.setTextMatrix(r, kCabinetCol,
                           card.cabinet.isNull() ? QString()
                                                 : QString::number(card.cabinet.toInt() + 1));
        grid.setTextMatrix(r, kSlotCol,
                           card.slot.isNull() ? QString() : QString::number(card.slot.toInt() + 1));
    }
    return cards;
}

const Values* recordOf(const QHash<CardPlace, Values>& records, const CardSlot& card)
{
    const auto place = placeOf(card);
    if (!place)
        return nullptr;
    const auto found = records.constFind(*place);
    return found == records.constEnd() ? nullptr : &*found;
}

// The text cell `col` of 831 shows for a card's record (none for a card
// without one); the print writes the same. A card without a record shows
// as a record of Null fields, its octets too: a record a change adds for
// it shows the cells left as they were.
QString shown831(const AppState& state, dao::Recordset& items, int col, const Values* record)
{
    static const Values noFields;
    auto field = [record](int f) {
        return (record ? record : &noFields)->value(f);
    };
    if (col == kWordCol)
        return GetItemTextById(state, items,
                               storedvalue::isEmptyByte(field(kCardRowsWordField))
                                   ? 0
                                   : field(kCardRowsWordField).toInt());
    // Columns 2 to 13 are the octets of three addresses.
    if (col < kFirstZeroCol)
        return addresstexts::octetText(field(col));
    if (col == kCardRowsNumberCol)
        return numberOrEmpty(field(kCardRowsNumberField), QString());
    if (col == kVersionCol)
        return nibbleVersion(field(kVersionField));
    return numberOrEmpty(field(col), QStringLiteral("0"));
}

void showGatewayRow(SheetContext& context, int r, const Values* record, bool versioned)
{
    Grid& grid = context.form.grdForm;
    auto word = [&context](const QVariant& code, int offset) {
        return GetItemTextById(context.state, *context.items,
                               (storedvalue::isEmptyByte(code) ? 0 : code.toInt()) + offset);
    };
    for (const int col : kGatewayAddressCols)
        grid.setTextMatrix(r, col, record ? dottedAt(*record, addressField(col)) : QString());
    grid.setTextMatrix(r, kPublicCol, record ? dottedAt(*record, kPublicField) : QString());
    grid.setTextMatrix(r, kGatewayNumberCol,
                       record ? numberOrEmpty(record->value(kGatewayNumberField), QString())
                              : QString());
    grid.setTextMatrix(r, kGatewayVersionCol,
                       record && versioned ? nibbleVersion(record->value(kGatewayVersionField))
                                           : QString());
    for (int k = 0; k < 2; ++k)
        grid.setTextMatrix(r, kCardRowsFirstChoiceCol + k,
                           word(record ? record->value(kCardRowsFirstChoiceField + k) : QVariant(),
                                kChoiceList * k));
}

// Whether the row's card shows its version: by the card layout, or on the
// kinds without one by the record's own field 2, as the sheet always did.
bool showsVersion(const SheetContext& context, const QHash<CardPlace, int>& cardIds,
                  const std::optional<CardPlace>& place, const Values* record)
{
    if (!listsCardLayout(context.state.gSystemKind))
        return record && versionedCard(record->value(2).toInt());
    return place && versionedCard(cardIds.value(*place, -1));
}

// A number cell of a byte: blank gives `blank`, else a number from 0 to
// `high`; refused otherwise.
Result<QVariant> byteCell(SheetContext& context, int mmc, int r, int c, const QVariant& blank,
                          int high = kNoByte)
{
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(r, c);
    if (storedvalue::isBlank(cell))
        return blank;
    if (const auto number = storedvalue::startingNumberIn(cell, 0, high))
        return QVariant(*number);
    return saverefusal::refused(context.state, {mmc, grid, r, c}, saverefusal::Reason::OutOfRange,
                                0, high);
}

Result<int> versionCell(SheetContext& context, int mmc, int r, int c)
{
    const Grid& grid = context.form.grdForm;
    if (const auto value = nibbleVersionValue(grid.TextMatrix(r, c)))
        return *value;
    return saverefusal::refused(context.state, {mmc, grid, r, c},
                                GetLangText(context.state, kVersionRefusalText));
}

// The code of a word cell among text ids `low` to `high`, less `low`.
Result<int> wordCell(SheetContext& context, int mmc, int r, int c, int low, int high)
{
    const Grid& grid = context.form.grdForm;
    const auto id = storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context),
                                          grid.TextMatrix(r, c), low, high);
    if (!id)
        return saverefusal::refused(context.state, {mmc, grid, r, c},
                                    saverefusal::Reason::NotAWord);
    return *id - low;
}

// The fields cell (r, c) of 831 stores, read from its text: none for a
// cleared word, which no word stands for, and for a column past the fields.
Result<Positioned> cell831(SheetContext& context, int mmc, int r, int c)
{
    const QString cell = context.form.grdForm.TextMatrix(r, c);
    const int field = field831(c);
    Result<QVariant> value = QVariant();
    if (c == kCardRowsNumberCol) {
        value = byteCell(context, mmc, r, c, kNoByte, kNoByte - 1);
    } else if (c == kWordCol) {
        if (storedvalue::isBlank(cell))
            return Positioned();
        auto code = wordCell(context, mmc, r, c, 0, kNoByte - 1);
        if (!code)
            return code.error();
        value = QVariant(*code);
    } else if (c == kVersionCol) {
        if (storedvalue::isBlank(cell))
            return Positioned{{field, kNoByte}};
        auto version = versionCell(context, mmc, r, c);
        if (!version)
            return version.error();
        value = QVariant(*version);
    } else if (c < kFirstZeroCol) {
        // A blank octet has no value: the link sends 0xFF, shown 255.
        value = byteCell(context, mmc, r, c, QVariant());
    } else if (c <= kLastNumberField) {
        value = byteCell(context, mmc, r, c, 0);
    } else {
        return Positioned();
    }
    if (!value)
        return value.error();
    return Positioned{{field, *value}};
}

// The fields cell (r, c) of 8311 stores, read from its text. A card that
// shows no version keeps the one stored for it.
Result<Positioned> cell8311(SheetContext& context, int mmc, int r, int c, const Values* stored,
                            bool versioned)
{
    const Grid& grid = context.form.grdForm;
    const auto [first, count] = fields8311(c);
    if (count == addresstexts::kOctets) {
        auto typed = addresstexts::storedOctets(context.state, {mmc, grid, r, c});
        if (!typed)
            return typed.error();
        const QVariantList octets = addresstexts::keptOctets(
            *typed, stored ? stored->mid(first, addresstexts::kOctets) : QVariantList());
        Positioned values;
        for (int i = 0; i < addresstexts::kOctets; ++i)
            values.append({first + i, octets.at(i)});
        return values;
    }
    const bool blank = storedvalue::isBlank(grid.TextMatrix(r, c));
    if (c == kGatewayNumberCol) {
        auto number = byteCell(context, mmc, r, c, QVariant(), kNoByte - 1);
        if (!number)
            return number.error();
        return Positioned{{first, *number}};
    }
    if (c == kGatewayVersionCol) {
        if (blank)
            return versioned ? Positioned{{first, QVariant()}} : Positioned();
        // Only cards 56 and 57 show a version: one typed for another card
        // would be stored unseen, and the sheet would show it blank.
        if (!versioned)
            return saverefusal::refused(context.state, {mmc, grid, r, c},
                                        GetLangText(context.state, kNoVersionOfCardText));
        auto version = versionCell(context, mmc, r, c);
        if (!version)
            return version.error();
        return Positioned{{first, *version}};
    }
    if (c > kCardRowsFirstChoiceCol + 1)
        return Positioned();
    if (blank)
        return Positioned{{first, 0}};
    const int k = c - kCardRowsFirstChoiceCol;
    auto code = wordCell(context, mmc, r, c, kChoiceList * k, kChoiceList * k + 9);
    if (!code)
        return code.error();
    return Positioned{{first, *code}};
}

QString entry(const QString& label, int width, const QString& value, int valueWidth = 0)
{
    return printlines::fillLeft(label, width) + QStringLiteral(": ") +
           printlines::fillLeft(value, valueWidth);
}

} // namespace

Result<void> displayCardRows(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    Grid& grid = context.form.grdForm;
    const QList<CardSlot> cards = showCardKeys(context, mmc);
    const QHash<CardPlace, Values> records = recordsByPlace(work, mmc);
    const QHash<CardPlace, int> cardIds = cardIdsByPlace(work);
    for (int i = 0; i < cards.size(); ++i) {
        const int r = grid.FixedRows() + i;
        const Values* record = recordOf(records, cards.at(i));
        if (mmc == kGatewaySheet)
            showGatewayRow(context, r, record,
                           showsVersion(context, cardIds, placeOf(cards.at(i)), record));
        else
            for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
                grid.setTextMatrix(r, c, shown831(context.state, *context.items, c, record));
        // Each cell remembers the fields it was shown from: one left as
        // shown keeps them.
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            const auto [first, count] =
                mmc == kGatewaySheet ? fields8311(c) : std::pair(field831(c), 1);
            shownfields::show(grid, r, c, grid.TextMatrix(r, c), record, first, count);
        }
    }
    // The first choice is no longer set from 2.00 on; its column stays saved.
    if (mmc == kGatewaySheet && context.state.gDbVersion >= kHiddenChoiceVersion)
        grid.setColWidth(kCardRowsFirstChoiceCol, 0);
    return {};
}

Result<void> saveCardRows(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    const QHash<CardPlace, Values> stored = recordsByPlace(work, mmc);
    const QHash<CardPlace, int> cardIds = cardIdsByPlace(work);
    const Grid& grid = context.form.grdForm;
    QList<Positioned> records;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (keptcells::allKept(grid, r, r + 1, grid.FixedCols(), grid.Cols()))
            continue;
        const CardPlace place =
            placeOfCells(grid.TextMatrix(r, kCabinetCol), grid.TextMatrix(r, kSlotCol));
        const auto found = stored.constFind(place);
        const Values* kept = found == stored.constEnd() ? nullptr : &*found;
        const bool versioned = showsVersion(context, cardIds, place, kept);
        Positioned record{{0, place.first}, {1, place.second}};
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            const std::optional<QVariant> shownFrom = grid.storedValue(r, c);
            if (shownFrom && !storedvalue::isNoRecord(*shownFrom))
                continue;
            auto fields = mmc == kGatewaySheet ? cell8311(context, mmc, r, c, kept, versioned)
                                               : cell831(context, mmc, r, c);
            if (!fields)
                return fields.error();
            record << *fields;
        }
        records << record;
    }
    return writeCards(work, mmc, records);
}

// One block a card, each value as the sheet's row shows it: a card without
// a record prints the row the sheet shows for it.
Result<void> printCardRows(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    auto cards = printedCards(context.state.gWorkDb, mmc, state.gSystemKind);
    if (!cards)
        return cards.error();
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    auto captions = [&](int id) {
        return caption(id) + u' ' + caption(id + 1);
    };
    auto e = [](const QString& label, const QString& value, int valueWidth = 0) {
        return entry(label, kLabel831, value, valueWidth);
    };
    for (const PrintedCard& card : std::as_const(*cards)) {
        const Values& record = card.values;
        const auto heading = cardHeading(state, record.value(0), record.value(1));
        if (!heading)
            continue;
        const Values* stored = card.stored ? &record : nullptr;
        auto shown = [&](int col) {
            return shown831(state, context.items, col, stored);
        };
        // The addresses as the sheet's octet cells show them, a card
        // without a record's as Null octets.
        auto octets = [&](int first) {
            return addresstexts::fourOctets(stored ? record.mid(first, addresstexts::kOctets)
                                                   : Values());
        };
        context.writeLine(*heading);
        context.writeLine(u' ' + e(captions(4), octets(2), kValueColumn) +
                          e(captions(12), octets(6), kValueColumn));
        context.writeLine(u' ' + e(caption(20), octets(10), kValueColumn) +
                          e(captions(28), shown(kFirstZeroCol)));
        context.writeLine(u' ' + e(captions(30), shown(kFirstZeroCol + 1), kValueColumn) +
                          e(captions(32), shown(kCardRowsNumberCol)));
        context.writeLine(u' ' + e(captions(34), shown(kWordCol), kValueColumn) +
                          e(captions(36), shown(kVersionCol)));
    }
    return {};
}

Result<void> printGatewayRows(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    auto cards = printedCards(context.state.gWorkDb, mmc, state.gSystemKind);
    if (!cards)
        return cards.error();
    const QHash<CardPlace, int> cardIds = cardIdsByPlace(context.state.gWorkDb);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    auto word = [&](const QVariant& code, int offset) {
        return GetItemTextById(state, context.items,
                               (storedvalue::isEmptyByte(code) ? 0 : code.toInt()) + offset);
    };
    auto e = [&](int id, const QString& value, int valueWidth = 0) {
        return entry(caption(id), kLabel8311, value, valueWidth);
    };
    for (const PrintedCard& card : std::as_const(*cards)) {
        const Values& record = card.values;
        const auto heading = cardHeading(state, record.value(0), record.value(1));
        if (!heading)
            continue;
        const bool versioned =
            versionedCard(cardIds.value({record.value(0).toInt(), record.value(1).toInt()}, -1));
        context.writeLine(*heading);
        context.writeLine(u' ' + e(2, dottedAt(record, 2), kValueColumn) +
                          e(3, dottedAt(record, 6), kValueColumn));
        context.writeLine(u' ' + e(4, dottedAt(record, 10), kValueColumn) +
                          e(5, numberOrEmpty(record.value(kGatewayNumberField), QString())));
        context.writeLine(
            u' ' +
            e(6, versioned ? nibbleVersion(record.value(kGatewayVersionField)) : QString(),
              kValueColumn) +
            e(7, word(record.value(kCardRowsFirstChoiceField), 0)));
        context.writeLine(
            u' ' +
            e(8, word(record.value(kCardRowsFirstChoiceField + 1), kChoiceList), kValueColumn) +
            e(9, dottedAt(record, kPublicField)));
    }
    return {};
}

Result<void> previewCardRows(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    PreviewCaptions caption(context, mmc);
    auto captions = [&](int id) {
        return caption(id) + u' ' + caption(id + 1);
    };
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    const QString gap(5, u' ');
    for (const int row : gridprint::shownRows(grid)) {
        write(u'(' + captions(0) + QStringLiteral(": ") + gridprint::cell(grid, row, 0) + gap +
              captions(2) + QStringLiteral(": ") + gridprint::cell(grid, row, 1) + u')');
        write(u' ' + captions(4) + QStringLiteral(" : ") +
              printlines::fillLeft(gridprint::ip(grid, row, 2), kPreviewValue) + captions(12) +
              QStringLiteral(" : ") +
              printlines::fillLeft(gridprint::ip(grid, row, 6), kPreviewValue) + caption(20) +
              QStringLiteral(": ") + gridprint::ip(grid, row, 10));
        printlines::EntryLines lines(kCardRowsPreviewPerLine, write, QStringLiteral(" "),
                                     printlines::EndRule::longerThan(1));
        lines.startLine(QStringLiteral(" "));
        // A hidden column is passed over; its captions stay its own.
        for (const int c : gridprint::shownColumns(grid, kFirstZeroCol)) {
            const int count = lines.count();
            const bool middle = count % kCardRowsPreviewPerLine == 2;
            const bool last = count % kCardRowsPreviewPerLine == 0;
            lines.add(
                printlines::fillLeft(captions(2 * c), middle ? kLabel831 : kLabel831 - 1) +
                QStringLiteral(": ") +
                printlines::fillLeft(gridprint::cell(grid, row, c), last ? 0 : kPreviewValue));
        }
        lines.finish();
    }
    return {};
}

Result<void> previewGatewayRows(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString gap(5, u' ');
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(u'(' + gridprint::header(grid, 0) + QStringLiteral(": ") +
                                 gridprint::cell(grid, row, 0) + gap + gridprint::header(grid, 1) +
                                 QStringLiteral(": ") + gridprint::cell(grid, row, 1) + u')');
        for (const int c : gridprint::shownColumns(grid, 2))
            context.doc.addParagraph(
                printlines::fillLeft(u' ' + gridprint::header(grid, c), kLabel8311) +
                QStringLiteral(": ") + gridprint::cell(grid, row, c));
    }
    return {};
}

} // namespace mmc830
