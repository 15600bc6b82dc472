// The card options 808: two option codes for each card of the type the
// system kind serves (card 33 on kinds 9 to 16, 48 on kinds 1 to 8 and 30
// to 37; on the others the stored records themselves). The first option
// is item word id, the second item word id + 2. A save writes the rows
// whose cells were changed, each over its card's record: a cell left as
// shown keeps the code it was shown from (Null, or one no word says), a card
// left as shown gets no record, and the records of cards the sheet does not
// list stay.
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
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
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
    const std::optional<int> card = servedCard(state.gSystemKind);
    auto cards = card ? state.gWorkDb.openTable(
                            kCardOptionsCards, dao::Criteria().eq(QStringLiteral("card_id"), *card))
                      : state.gWorkDb.openTable(table);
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
                grid.setShownValue(row, option.col,
                                   GetDefaultValue(state, *context.defaults, option.col,
                                                   kCardOptionsDefaultOther, 0, false),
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
    auto records = state.gWorkDb.openTable(QString::number(mmc), dao::Criteria(),
                                           {{kCardOptionsCabinetNo}, {kCardOptionsSlotNo}});
    if (!records)
        return records.error();
    QStringList captions;
    for (const OptionColumn& option : kOptions)
        captions << GetItemTextById(state, context.captions, option.col);
    for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
        const QVariant cabinet = records->value(kCardOptionsCabinetNo);
        const QVariant slot = records->value(kCardOptionsSlotNo);
        if (storedvalue::isEmptyByte(cabinet) || storedvalue::isEmptyByte(slot))
            continue;
        QString line = GetLangText(state, kCardOptionsCabinetText) +
                       QString::number(cabinet.toInt() + 1) + QStringLiteral(" - ") +
                       GetLangText(state, kCardOptionsSlotText) + twoDigits(slot.toInt() + 1) +
                       QStringLiteral(" : ");
        for (int k = 0; k < int(std::size(kOptions)); ++k) {
            const OptionColumn& option = kOptions[k];
            const QVariant code = records->value(option.col);
            // No value prints the first word of the column.
            const int id = (storedvalue::isEmptyByte(code) ? 0 : code.toInt()) + option.offset;
            if (k > 0)
                line += QStringLiteral("   ");
            line +=
                captions.at(k) + QStringLiteral(": ") + GetItemTextById(state, context.items, id);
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
