// The card and slot status 850 the system reports, one record of bytes: 26
// system values (numbers, card ids, a mask, flags), then a byte per card of
// the layout at 26 + 9 x cabinet + slot. Two card families of the layout
// get rows of their own: GUZ cards two flag rows, QUNAV cards a mask row.
// Shown only.

#include <algorithm>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_catalogue.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "sheets/mmc850/status_texts.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;

// Turns one stored status record and the card layout of table 999 into a sheet, a print file and a
// preview. The display writes the system values to rows 1 to 26, then gives the family cards the
// rows below in the order familyCards returns them, and hides what is left over. The print goes
// back to the record and the layout and formats them itself, while the preview reads finished text
// from a grid. Both display and print find a system value at position row - 1, so a change to the
// row order has to be made in both.
constexpr int kCardStatusSheet = 850;
constexpr int kCardStatusValueCol = 2;
constexpr int kSystemRows = 26;
constexpr int kFirstCardByte = 26;
constexpr int kBytesPerCabinet = 9;

bool statusInKinds(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

// The row tests here, with kMaskRow, decide how a system byte is read; a row that none of them
// claims is shown as a card name. The print names the same bytes by position, one lower: flag row
// 13 is flag(12) there.
bool isNumberRow(int row)
{
    return row >= 1 && row <= 8;
}
constexpr int kMaskRow = 12;
bool isFlagRow(int row)
{
    return row == 13 || row == 17 || row == 21 || row == 22 || row == 26;
}

// A card of the layout in one of the two families.
struct FamilyCard
{
    // Cabinet and slot count from 0, and label() adds 1 to both. Cabinet 1, slot 2 reads byte 26 +
    // 9 x 1 + 2 = 37 and is labelled C2 - S3. A slot above 8 would run into the bytes of the next
    // cabinet.
    int cabinet = 0;
    int slot = 0;
    int card = 0;
    int bytePosition() const { return kFirstCardByte + kBytesPerCabinet * cabinet + slot; }
    // "C2 - S3" on the sheet, "C2-S3" in the file.
    QString label(const QString& joint) const
    {
        return u'C' + QString::number(cabinet + 1) + joint + u'S' + QString::number(slot + 1);
    }
};

struct FamilyCards
{
    QList<FamilyCard> guz;
    QList<FamilyCard> qunav;
};

// The GUZ and QUNAV cards of table 999, each family in the table's order;
// kinds of no family have none.
Result<FamilyCards> familyCards(dao::Database& work, int kind)
{
    // The same card id can mean different things under different kinds, so the ids are chosen by
    // kind first: 34 to 38 are QUNAV for kinds 9 to 16, 47 to 51 for kinds 1 to 8 and 30 to 37.
    QList<int> guzIds;
    int firstQunav = 0;
    if (statusInKinds(kind, 9, 16)) {
        guzIds = {29, 23, 41};
        firstQunav = 34;
    } else if (statusInKinds(kind, 1, 8) || statusInKinds(kind, 30, 37)) {
        guzIds = {24, 29, 52};
        firstQunav = 47;
    } else {
        // Leaves before table 999 is opened, so for these kinds a layout that can't be opened is
        // no error.
        return FamilyCards{};
    }
    auto layout = work.openTable(QStringLiteral("999"));
    if (!layout)
        return layout.error();
    FamilyCards cards;
    for (layout->moveFirst(); !layout->isEOF(); layout->moveNext()) {
        const QVariant id = layout->value(2);
        if (id.isNull())
            continue;
        // The layout's fields are cabinet, slot and card id, in that order; a row with a Null id
        // was passed over above.
        const FamilyCard card{layout->value(0).toInt(), layout->value(1).toInt(), id.toInt()};
        if (guzIds.contains(card.card))
            cards.guz.append(card);
        else if (card.card >= firstQunav && card.card <= firstQunav + 4)
            cards.qunav.append(card);
    }
    return cards;
}

bool bitSet(const QVariant& stored, int bit)
{
    // The shift binds tighter than the mask, so this tests (value >> bit) & 1: a stored 2 gives
    // off for bit 0 and on for bit 1. Null counts as off.
    return !stored.isNull() && (stored.toInt() >> bit & 1) != 0;
}

// "(" + the caption filled to 6 + ") ", as a group of the file begins.
QString heading(const QString& caption)
{
    return u'(' + fillLeft(caption, 6) + QStringLiteral(") ");
}

} // namespace

Result<void> displayCardStatus(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, kCardStatusSheet);
    if (!record)
        return record.error();
    if (!record->exists()) {
        // Without a record the sheet keeps just its fixed rows.
        grid.setRows(grid.FixedRows());
        return {};
    }
    // With nothing but a header row the range 1 to Rows() - 1 would be upside down, hence the
    // test. Fill style 1 makes the alignment apply to the whole selection instead of the current
    // cell; the grid's own style is put back afterwards.
    if (grid.Rows() > 1) {
        const int fillStyle = grid.FillStyle();
        grid.Select(1, 1, grid.Rows() - 1, 1);
        grid.setFillStyle(1);
        grid.setCellAlignment(GridAlign::LeftCenter);
        grid.setFillStyle(fillStyle);
        grid.Select(0, 0);
    }
    const CardCatalogue catalogue(context);
    // Stops at row 26, or earlier when the grid is shorter.
    const int rows = std::min(kSystemRows + 1, grid.Rows());
    for (int row = 1; row < rows; ++row) {
        const QVariant stored = record->value(row - 1);
        QString text;
        if (isNumberRow(row))
            text = storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
        else if (row == kMaskRow)
            text = statustexts::maskText(stored);
        else if (isFlagRow(row))
            text = statustexts::flagText(state, stored);
        else
            text = statustexts::cardText(state, catalogue, stored);
        grid.setTextMatrix(row, kCardStatusValueCol, text);
    }

    // The system rows are already written at this point, so an error here leaves them on the
    // sheet.
    auto cards = familyCards(state.gWorkDb, state.gSystemKind);
    if (!cards)
        return cards.error();
    int row = kSystemRows + 1;
    for (const FamilyCard& card : cards->guz) {
        // A GUZ card needs both row and row + 1, so it is never shown with half its flags.
        if (row + 1 >= grid.Rows())
            break; // the layout has a row for a card in every slot
        const QVariant byte = record->value(card.bytePosition());
        for (int bit = 0; bit < 2; ++bit, ++row) {
            grid.setTextMatrix(row, 0, card.label(QStringLiteral(" - ")));
            grid.setTextMatrix(row, 1, QStringLiteral("GUZ %1").arg(bit + 1));
            grid.setTextMatrix(row, kCardStatusValueCol,
                               statustexts::onOff(state, bitSet(byte, bit)));
        }
    }
    for (const FamilyCard& card : cards->qunav) {
        if (row >= grid.Rows())
            break;
        grid.setTextMatrix(row, 0, card.label(QStringLiteral(" - ")));
        grid.setTextMatrix(row, 1, QStringLiteral("QUNAV"));
        grid.setTextMatrix(row, kCardStatusValueCol,
                           statustexts::maskText(record->value(card.bytePosition())));
        ++row;
    }

    // The minimum height has to go first, or it would keep the rows below from shrinking to 0.
    // From here row is the first one no card has taken.
    grid.setRowHeightMin(0);
    for (int hidden = row; hidden < grid.Rows(); ++hidden)
        grid.setRowHeight(hidden, 0);
    const int kind = state.gSystemKind;
    auto hide = [&grid](int first, int last) {
        for (int r = first; r <= last && r < grid.Rows(); ++r)
            grid.setRowHeight(r, 0);
    };
    // Hidden rows still hold their text. Kinds 1 to 4 and 30 to 33 keep system rows 1 to 13, kinds
    // 9 to 16 keep 1, 2, 7 and 8, and the others keep all 26. The card rows from 27 on are not
    // touched.
    if (statusInKinds(kind, 1, 4) || statusInKinds(kind, 30, 33)) {
        hide(14, 26);
    } else if (statusInKinds(kind, 9, 16)) {
        hide(3, 6);
        hide(9, 26);
    }
    return {};
}

// The seven system lines, then a line per GUZ and per QUNAV card.
Result<void> printCardStatus(PrintFileContext& context, int)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    const CardCatalogue catalogue(state, context.info);
    auto caption = [&context](int id) {
        return GetItemTextById(context.state, context.captions, id);
    };
    auto number = [&record](int position) {
        const QVariant stored = record.value(position);
        return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
    };
    auto card = [&](int position) {
        return statustexts::cardText(state, catalogue, record.value(position)).trimmed();
    };
    auto flag = [&](int position) {
        return statustexts::flagText(state, record.value(position));
    };
    // An item that fills its width keeps a blank before the next label.
    auto item = [&caption](int id, const QString& value, int width, int captionWidth = 0) {
        return fillLeft(fillLeft(caption(id), captionWidth) + QStringLiteral(": ") + value + u' ',
                        width);
    };

    // Lines 1 and 2: two groups of two numbers each.
    for (const int first : {3, 11}) {
        // Caption 3 gives position 0 and caption 11 gives position 4, so the two passes print
        // bytes 0 to 3 and 4 to 7, the sheet's number rows 1 to 8.
        const int position = (first - 3) / 2;
        context.writeLine(heading(caption(first)) + item(first + 1, number(position), 12) +
                          item(first + 3, number(position + 1), 22) + heading(caption(first + 4)) +
                          item(first + 5, number(position + 2), 12) +
                          item(first + 7, number(position + 3), 22));
    }
    context.writeLine(heading(caption(19)) + item(20, card(8), 17) + item(22, card(9), 17) +
                      item(24, card(10), 17) +
                      item(26, statustexts::maskText(record.value(11)), 17));
    context.writeLine(heading(caption(29)) + item(30, card(13), 17) + item(32, card(14), 17) +
                      item(34, card(15), 17));
    // This line and the next fill their captions to 8, which lines up the colons of the two.
    context.writeLine(heading(caption(35)) + item(36, flag(16), 17, 8) + item(38, card(17), 17, 8) +
                      item(40, card(18), 17, 8) + item(42, card(19), 17, 8));
    context.writeLine(heading(caption(45)) + item(46, flag(21), 17, 8) + item(48, card(22), 17, 8) +
                      item(50, card(23), 17, 8) + item(52, card(24), 17, 8));
    context.writeLine(heading(caption(28)) + item(27, flag(12), 17) + item(43, flag(20), 17) +
                      caption(53) + QStringLiteral(": ") + flag(25));

    auto cards = familyCards(state.gWorkDb, state.gSystemKind);
    if (!cards)
        return cards.error();
    for (const FamilyCard& guz : cards->guz) {
        const QVariant byte = record.value(guz.bytePosition());
        QString line = heading(guz.label(QStringLiteral("-")));
        for (int bit = 0; bit < 2; ++bit)
            line +=
                fillLeft(fillLeft(QStringLiteral("GUZ %1").arg(bit + 1), 8) + QStringLiteral(": ") +
                             statustexts::onOff(state, bitSet(byte, bit)),
                         17);
        context.writeLine(line);
    }
    // The name comes from the card id in the layout, where the sheet shows the fixed word QUNAV;
    // the record supplies just the mask.
    for (const FamilyCard& qunav : cards->qunav)
        context.writeLine(heading(qunav.label(QStringLiteral("-"))) +
                          fillLeft(statustexts::cardText(state, catalogue, qunav.card), 8) +
                          QStringLiteral(": ") +
                          statustexts::maskText(record.value(qunav.bytePosition())));
    return {};
}

// The shown rows two to a line: column 0 and column 1 filled to 17, ": ",
// column 2 filled to 20.
Result<void> previewCardStatus(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    QString line;
    int items = 0;
    for (const int row : gridprint::shownRows(grid)) {
        line += fillLeft(gridprint::cell(grid, row, 0) + u' ' + gridprint::cell(grid, row, 1), 17) +
                QStringLiteral(": ") +
                fillLeft(gridprint::cell(grid, row, kCardStatusValueCol), 20);
        // The count runs over shown rows, not grid row numbers, so hidden rows leave no gaps in
        // the pairs.
        if (++items % 2 == 0) {
            context.doc.addParagraph(line);
            line.clear();
        }
    }
    // An odd count leaves one item waiting: five shown rows make two full lines and a third with a
    // single item.
    if (items % 2 != 0)
        context.doc.addParagraph(line);
    return {};
}

} // namespace mmc850
