// The card sheets 424, 429 and 431: a row per installed card of the kind's
// set (table 999, by cabinet and slot), its cabinet and slot counted from
// 1, its name and one item word. 424 marks cards: a card recorded in table
// 424 shows the word of code 1, the others that of code 0; a save writes
// the marks that were changed, so an unchanged save keeps the marks. 429 and 431 store the code of
// each card's word; a save writes the cards whose cell was changed, so a card shown without a
// record gets none, and the record of a place no card of the set fills
// stays. 429 prints the rows its sheet shows.

#include <optional>
#include <system_error>

#include <QHash>

#include "cards/card_table_names.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_catalogue.h"
#include "sheet/card_slot_cells.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

using printlines::fillLeft;
using storedvalue::isEmptyByte;

constexpr int kCabinetCol = 0;
constexpr int kSlotCol = 1;
constexpr int kNameCol = 2;
constexpr int kValueCol = 3;
constexpr int kUnmarked = 0;
constexpr int kMarked = 1;
constexpr int kNoCode = 0;
const QString kNoCode431 = QStringLiteral("T1");
constexpr int kCardSheetsCodeField = 2;

// The card ids a sheet lists on a card family (1: kinds 1-8 and 30-37, 2:
// 9-16, 3 to 5 the small kinds); none for a family without the sheet.
QList<int> cardSet(int mmc, int family)
{
    auto range = [](int from, int to) {
        QList<int> ids;
        for (int id = from; id <= to; ++id)
            ids << id;
        return ids;
    };
    switch (mmc) {
    case 424:
        if (family == 1)
            return {13, 18, 21, 47, 49, 51};
        if (family == 2)
            return QList<int>{16, 17, 20, 22} + range(34, 38);
        return family >= 3 ? QList<int>{0} : QList<int>{};
    case 429:
        if (family == 1)
            return QList<int>{18} + range(47, 51);
        return family == 2 ? range(33, 38) : QList<int>{};
    default:
        if (family == 1)
            return {48, 49};
        return family == 2 ? QList<int>{35, 36} : QList<int>{};
    }
}

struct Card
{
    int cabinet = 0; // counted from 0, as stored
    int slot = 0;
    int id = 0;
};

// The cards of the sheet's set in cabinet and slot order.
Result<QList<Card>> cardsOf(dao::Database& work, int mmc, int systemKind)
{
    const QList<int> ids = cardSet(mmc, cardDefineFamily(systemKind));
    QList<Card> cards;
    if (ids.isEmpty())
        return cards;
    auto table = work.openTable(cardtables::kSlotTable, {},
                                {{cardtables::kCabinetNo}, {cardtables::kSlotNo}});
    if (!table)
        return table.error();
    for (; !table->isEOF(); table->moveNext()) {
        const QVariant id = table->value(cardtables::kCardId);
        if (id.isNull() || !ids.contains(id.toInt()))
            continue;
        cards.append({table->value(cardtables::kCabinetNo).toInt(),
                      table->value(cardtables::kSlotNo).toInt(), id.toInt()});
    }
    return cards;
}

int placeKey(int cabinet, int slot)
{
    return cabinet * 256 + slot;
}

// The stored code of each card place of table `mmc` (424: its marks, code
// 1), the first record of a place counting. A record with a Null cabinet
// or slot names no card: read as 0 it would show on the card of slot 0,
// where a save, which writes by place, could never reach it.
Result<QHash<int, QVariant>> storedCodes(dao::Database& work, int mmc)
{
    auto table = work.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    QHash<int, QVariant> codes;
    for (; !table->isEOF(); table->moveNext()) {
        const QVariant cabinet = table->value(0);
        const QVariant slot = table->value(1);
        if (cabinet.isNull() || slot.isNull())
            continue;
        const int key = placeKey(cabinet.toInt(), slot.toInt());
        if (!codes.contains(key))
            codes.insert(key, mmc == 424 ? QVariant(kMarked) : table->value(2));
    }
    return codes;
}

QString codeWord(storedvalue::ItemWords& words, int mmc, const QVariant& code)
{
    if (!isEmptyByte(code))
        return words.text(code.toInt());
    if (mmc == 431)
        return kNoCode431;
    return words.text(mmc == 424 ? kUnmarked : kNoCode);
}

// A row of the sheet: a card of the set, and the stored code of its place
// (storedvalue::noRecord for a place without a record).
struct ShownCard
{
    Card card;
    QVariant code;
};

Result<QList<ShownCard>> shownCards(dao::Database& work, int mmc, int systemKind)
{
    auto cards = cardsOf(work, mmc, systemKind);
    if (!cards)
        return cards.error();
    // A table that cannot be read shows every card without its value.
    const QHash<int, QVariant> codes = storedCodes(work, mmc).valueOr({});
    QList<ShownCard> shown;
    for (const Card& card : *cards) {
        const int place = placeKey(card.cabinet, card.slot);
        shown.append({card, codes.contains(place) ? codes.value(place) : storedvalue::noRecord()});
    }
    return shown;
}

QVariant codeOf(const ShownCard& row)
{
    return storedvalue::isNoRecord(row.code) ? QVariant() : row.code;
}

// The card a row shows, by cabinet and slot counted from 1; none for a row
// that names no card.
std::optional<Card> cardOfRow(const Grid& grid, int row)
{
    const std::optional<int> cabinet =
        storedvalue::numberIn(grid.TextMatrix(row, kCabinetCol), 1, 255);
    const std::optional<int> slot = storedvalue::numberIn(grid.TextMatrix(row, kSlotCol), 1, 255);
    if (!cabinet || !slot)
        return std::nullopt;
    return Card{*cabinet - 1, *slot - 1, 0};
}

// The code of the word a changed cell holds; a blank cell stores code 0.
Result<int> typedCode(SheetContext& context, int mmc, int row)
{
    const QString cell = context.form.grdForm.TextMatrix(row, kValueCol).trimmed();
    if (storedvalue::isBlank(cell))
        return mmc == 424 ? kUnmarked : kNoCode;
    const std::optional<int> code =
        storedvalue::itemIdOf(context.state, storedvalue::itemsOf(context), cell);
    // 424 knows its two words only; a word the column lacks would
    // otherwise be stored as a code no card has.
    if (!code || (mmc == 424 && *code != kUnmarked && *code != kMarked))
        return saverefusal::refused(context.state, siteOf(context, mmc, row, kValueCol),
                                    saverefusal::Reason::NotAWord);
    return *code;
}

// 424: a card whose mark was changed gets a record when marked and loses
// its records when not; the records of cards left as shown, and of places
// the sheet does not list, stay.
Result<void> saveMarks(SheetContext& context)
{
    const Grid& grid = context.form.grdForm;
    QList<QVariantList> changed;
    QList<QVariantList> marked;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<Card> card = cardOfRow(grid, row);
        if (!card || grid.storedValue(row, kValueCol))
            continue;
        auto code = typedCode(context, 424, row);
        if (!code)
            return code.error();
        const QVariantList place{card->cabinet, card->slot};
        changed << place;
        if (*code == kMarked)
            marked << place;
    }
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(QStringLiteral("424"));
    if (!fields)
        return fields.error();
    if (fields->size() < 2)
        return makeError(std::errc::invalid_argument,
                         QStringLiteral("Table 424 has no cabinet and slot."));
    return tablewrites::keepListed(work, QStringLiteral("424"),
                                   {fields->at(0).name, fields->at(1).name}, changed, marked);
}

} // namespace

Result<void> displayCardSheet(SheetContext& context, int mmc, int /*tenant*/, int /*group*/)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto shown = shownCards(state.gWorkDb, mmc, state.gSystemKind);
    if (!shown)
        return shown.error();
    const CardCatalogue catalogue(context);
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    for (const ShownCard& card : *shown) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, kCabinetCol, QString::number(card.card.cabinet + 1));
        grid.setTextMatrix(row, kSlotCol, QString::number(card.card.slot + 1));
        grid.setTextMatrix(row, kNameCol, catalogue.cardName(card.card.id));
        grid.setShownValue(row, kValueCol, codeWord(words, mmc, codeOf(card)), card.code);
    }
    return {};
}

Result<void> saveCardSheet(SheetContext& context, int mmc, int /*tenant*/, int /*group*/)
{
    const Grid& grid = context.form.grdForm;
    // Left as shown, the table stays as it is, records of places no card
    // of the set fills included.
    bool untouched = true;
    for (int row = grid.FixedRows(); row < grid.Rows() && untouched; ++row)
        untouched = grid.storedValue(row, kValueCol).has_value();
    if (untouched)
        return {};
    if (mmc == 424)
        return saveMarks(context);
    dao::Database& work = context.state.gWorkDb;
    const QString table = QString::number(mmc);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    if (fields->size() <= kCardSheetsCodeField)
        return makeError(
            std::errc::invalid_argument,
            QStringLiteral("Table %1 has no field %2.").arg(table).arg(kCardSheetsCodeField));
    // A cell left as shown keeps its record as it is, or its card without
    // one.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<Card> card = cardOfRow(grid, row);
        if (!card || grid.storedValue(row, kValueCol))
            continue;
        auto code = typedCode(context, mmc, row);
        if (!code)
            return code.error();
        records.append(
            {{card->cabinet, card->slot}, {{fields->at(kCardSheetsCodeField).name, *code}}, {}});
    }
    return tablewrites::updateOrAdd(work, table, {cardtables::kCabinetNo, cardtables::kSlotNo},
                                    records);
}

// 429: a line a row its sheet shows, a card without a record with the word
// the sheet shows for it; the no-data text where the sheet shows no card.
Result<void> printCardCodes(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto shown = shownCards(state.gWorkDb, mmc, state.gSystemKind);
    if (!shown)
        return shown.error();
    if (shown->isEmpty()) {
        printNoRows(context);
        return {};
    }
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return u'(' + GetItemTextById(state, context.captions, id) + QStringLiteral(") ");
    };
    auto place = [](int stored) {
        return fillLeft(QString::number(stored + 1), 6);
    };
    for (const ShownCard& card : *shown)
        context.writeLine(caption(0) + place(card.card.cabinet) + caption(1) +
                          place(card.card.slot) + caption(3) + codeWord(words, mmc, codeOf(card)));
    return {};
}

Result<void> previewCardCodes(PreviewContext& context, int /*mmc*/)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line;
        // Every column, hidden or not.
        for (int col = 0; col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), col == kNameCol ? 15 : 6);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc420
