// The card options 808: two option codes for each card of the type the
// system kind serves (card 33 on kinds 9 to 16, 48 on kinds 1 to 8 and 30
// to 37; on the others the stored records themselves). The first option
// is item word id, the second item word id + 2. A save writes the rows
// whose cells were changed, each over its card's record: a cell left as
// shown keeps the code it was shown from (Null, or one no word says), a card
// left as shown gets no record, and the records of cards the sheet does not
// list stay. The print lists every stored record and each card the sheet
// shows without one, with the default words it shows, by cabinet and slot.
// 821's card list previews as this sheet.

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/card_prints.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

using printlines::fillLeft;

const QString kCardOptionsCabinetNo = QStringLiteral("cabinet_no");
const QString kCardOptionsSlotNo = QStringLiteral("slot_no");
const QString kCardOptionsCards = QStringLiteral("999");

constexpr int kCabinetCol = 0;
constexpr int kSlotCol = 1;
// The option columns, their fields and the offset of their item ids.
struct OptionColumn
{
    int col;
    int offset;
};
constexpr OptionColumn kOptions[] = {{2, 0}, {3, 2}};
constexpr int kCardOptionsDefaultOther = 1;
constexpr int kLastCabinet = 255;

constexpr int kCardOptionsCabinetText = 227;
constexpr int kCardOptionsSlotText = 228;
constexpr int kNarrowWidth = 6;
constexpr int kWideWidth = 12;

// The card type the system kind serves; none where the stored records are the rows.
std::optional<int> servedCard(int kind)
{
    if (inKinds(kind, 9, 16))
        return 33;
    if (inKinds(kind, 1, 8) || inKinds(kind, 30, 37))
        return 48;
    return std::nullopt;
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
}

// The cards the sheet has a row for, in its order: those of the served
// type, or the stored records themselves.
Result<dao::Recordset> listedCards(AppState& state, const QString& table)
{
    const std::optional<int> card = servedCard(state.gSystemKind);
    return card ? state.gWorkDb.openTable(kCardOptionsCards,
                                          dao::Criteria().eq(QStringLiteral("card_id"), *card))
                : state.gWorkDb.openTable(table);
}

// The word a card without a record shows in an option column.
QString defaultWord(const AppState& state, dao::Recordset& defaults, const OptionColumn& option)
{
    return GetDefaultValue(state, defaults, option.col, kCardOptionsDefaultOther, 0, false);
}

} // namespace

Result<void> displayCardOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    const QString table = QString::number(mmc);
    auto options = state.gWorkDb.openTable(table);
    if (!options)
        return options.error();
    auto cards = listedCards(state, table);
    if (!cards)
        return cards.error();
    storedvalue::ItemWords words(state, *context.items);
    for (cards->moveFirst(); !cards->isEOF(); cards->moveNext()) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        const QVariant cabinet = cards->value(kCardOptionsCabinetNo);
        const QVariant slot = cards->value(kCardOptionsSlotNo);
        grid.setTextMatrix(row, kCabinetCol, QString::number(cabinet.toInt() + 1));
        grid.setTextMatrix(row, kSlotCol, QString::number(slot.toInt() + 1));
        const bool stored = options->findFirst(
            dao::Criteria().eq(kCardOptionsCabinetNo, cabinet).eq(kCardOptionsSlotNo, slot));
        for (const OptionColumn& option : kOptions) {
            if (!stored) {
                grid.setShownValue(row, option.col, defaultWord(state, *context.defaults, option),
                                   storedvalue::noRecord());
                continue;
            }
            const QVariant code = options->value(option.col);
            grid.setShownValue(row, option.col,
                               code.isNull() ? QString() : words.text(code.toInt() + option.offset),
                               code);
        }
    }
    return {};
}

Result<void> saveCardOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const QString table = QString::number(mmc);
    auto stored = state.gWorkDb.openTable(table);
    if (!stored)
        return stored.error();
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> changed;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        QVariantList place;
        for (const int col : {kCabinetCol, kSlotCol}) {
            const std::optional<int> number =
                storedvalue::numberIn(grid.TextMatrix(row, col), 1, kLastCabinet);
            if (!number)
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::OutOfRange, 1, kLastCabinet);
            place.append(*number - 1);
        }
        storedvalue::RowValues values(grid, row);
        for (const OptionColumn& option : kOptions) {
            const Result<void> read =
                values.add(stored->fields().at(option.col).name, option.col, [&]() -> Result<int> {
                    // A blank option is no option; a word below the column's
                    // first is no code the field can hold.
                    const std::optional<int> code = storedvalue::optionCode(
                        state, *context.items, grid.TextMatrix(row, option.col), option.offset,
                        QString());
                    if (!code || *code < 0)
                        return saverefusal::refused(state, {mmc, grid, row, option.col},
                                                    saverefusal::Reason::NotAWord);
                    return *code;
                });
            if (!read)
                return read.error();
        }
        if (!values.allKept())
            changed.append({place, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(
        state.gWorkDb, table, QStringList{kCardOptionsCabinetNo, kCardOptionsSlotNo}, changed);
}

Result<void> printCardOptions(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const QString table = QString::number(mmc);
    auto records = keyedrecords::recordsOf(state.gWorkDb, table);
    if (!records)
        return records.error();
    auto cards = listedCards(state, table);
    if (!cards)
        return cards.error();
    QList<cardprints::CardPlace> shown;
    for (cards->moveFirst(); !cards->isEOF(); cards->moveNext())
        if (const auto place = cardprints::printedPlaceOf(keyedrecords::valuesOf(*cards)))
            shown.append(*place);
    const QList<cardprints::PrintedCard> printed = cardprints::printedCards(*records, shown);
    if (printed.isEmpty()) {
        portsheet::printNoRows(context);
        return {};
    }

    QStringList captions;
    for (const OptionColumn& option : kOptions)
        captions << GetItemTextById(state, context.captions, option.col);
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    for (const cardprints::PrintedCard& card : printed) {
        QString line = GetLangText(state, kCardOptionsCabinetText) +
                       QString::number(card.place.cabinet + 1) + QStringLiteral(" - ") +
                       GetLangText(state, kCardOptionsSlotText) + twoDigits(card.place.slot + 1) +
                       QStringLiteral(" : ");
        for (int k = 0; k < int(std::size(kOptions)); ++k) {
            const OptionColumn& option = kOptions[k];
            if (k > 0)
                line += QStringLiteral("   ");
            line += captions.at(k) + QStringLiteral(": ");
            // A card without a record prints the default its row shows; no
            // value prints the first word of the column.
            if (card.record.isEmpty()) {
                line += defaultWord(state, defaults, option);
                continue;
            }
            const QVariant code = card.record.value(option.col);
            const int id = (storedvalue::isEmptyByte(code) ? 0 : code.toInt()) + option.offset;
            line += GetItemTextById(state, context.items, id);
        }
        context.writeLine(line);
    }
    return {};
}

Result<void> previewCardList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line;
        for (int col = 0; col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col),
                             col <= kSlotCol ? kNarrowWidth : kWideWidth);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc800
