// 836, settings per card turned on its side: one grid column per card of
// the kind's list, its cabinet and slot in the fixed rows 0 and 1, the
// settings as rows 2 to 13 with their names in column 0. The save writes
// the cells that were changed over their card's record, or adds one for a
// card without: a column left as shown writes nothing, and the fields the
// sheet does not show and the records of cards it does not list stay.

#include <algorithm>
#include <optional>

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
#include "sheets/common/grid_rows.h"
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

constexpr int kCabinetRow = 0;
constexpr int kSlotRow = 1;
constexpr int kCardColWidth = 2000;

// The choices: their row, field and the text id their words count from.
struct ColumnChoice
{
    int row;
    int field;
    int offset;
};
constexpr ColumnChoice kChoices[] = {{2, 2, 0}, {3, 3, 2}, {10, 16, 4}, {11, 17, 6}};
constexpr ColumnChoice kLaterChoices[] = {{12, 20, 0}, {13, 21, 0}};
constexpr int kChoiceWords = 2;
constexpr int kLaterChoicesVersion = 108;

struct Address
{
    int row;
    int field;
};
constexpr Address kAddresses[] = {{4, 4}, {9, 12}};

constexpr int kFirstTextRow = 5;
constexpr int kTextRows = 3;
constexpr int kCardColumnsFirstTextField = 8;
constexpr int kCardColumnsTextBytes = 16;

constexpr int kNumberRow = 8;
constexpr int kCardColumnsNumberField = 11;
constexpr int kCardColumnsEmptyWord = 32767;
constexpr int kHiddenNumberVersion = 121;
constexpr int kFirstHiddenRow = 9;
constexpr int kLastHiddenRow = 11;

// The fields a settings row shows: the first and how many.
struct RowFields
{
    int first;
    int count;
};

std::optional<RowFields> fieldsOfRow(int row)
{
    for (const ColumnChoice& choice : kChoices)
        if (choice.row == row)
            return RowFields{choice.field, 1};
    for (const ColumnChoice& choice : kLaterChoices)
        if (choice.row == row)
            return RowFields{choice.field, 1};
    for (const Address& address : kAddresses)
        if (address.row == row)
            return RowFields{address.field, addresstexts::kOctets};
    if (row >= kFirstTextRow && row < kFirstTextRow + kTextRows)
        return RowFields{kCardColumnsFirstTextField + row - kFirstTextRow, 1};
    if (row == kNumberRow)
        return RowFields{kCardColumnsNumberField, 1};
    return std::nullopt;
}

// The print: the rows it gives, each labelled by its caption.
constexpr int kPrintedRows[] = {2, 3, 4, 5, 6, 7, 12, 13};
constexpr int kCardColumnsPrintLabel = 12;
constexpr int kPreviewLabel = 11;

QString choiceWord(const AppState& state, dao::Recordset& items, const QVariant& code, int offset)
{
    return GetItemTextById(state, items,
                           (storedvalue::isEmptyByte(code) ? 0 : code.toInt()) + offset);
}

// The text cell (row, c) of a card's column shows for its record (none for
// a card without one); the print writes the same.
QString shownCell(const AppState& state, dao::Recordset& items, int row, const Values* record)
{
    auto field = [record](int f) {
        return record ? record->value(f) : QVariant();
    };
    for (const ColumnChoice& choice : kChoices)
        if (choice.row == row)
            return choiceWord(state, items, field(choice.field), choice.offset);
    // Before 1.08 a card with a record shows nothing of these, one without
    // the first word.
    for (const ColumnChoice& choice : kLaterChoices)
        if (choice.row == row)
            return !record || state.gDbVersion >= kLaterChoicesVersion
                       ? choiceWord(state, items, field(choice.field), 0)
                       : QString();
    if (!record)
        return QString();
    for (const Address& address : kAddresses)
        if (address.row == row)
            return dottedAt(*record, address.field);
    if (row >= kFirstTextRow && row < kFirstTextRow + kTextRows)
        return storedvalue::trimmedText(field(kCardColumnsFirstTextField + row - kFirstTextRow));
    if (row == kNumberRow) {
        const QVariant number = field(kCardColumnsNumberField);
        return storedvalue::isEmptyWord(number) ? QString() : QString::number(number.toInt());
    }
    return QString();
}

void showColumn(SheetContext& context, int c, const Values* record)
{
    Grid& grid = context.form.grdForm;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        grid.setTextMatrix(r, c, shownCell(context.state, *context.items, r, record));
    // Each cell remembers the fields it was shown from: one left as shown
    // keeps them, values its text cannot say included.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (const std::optional<RowFields> fields = fieldsOfRow(r))
            shownfields::show(grid, r, c, grid.TextMatrix(r, c), record, fields->first,
                              fields->count);
}

// Every settings cell of column `c` is left as shown.
bool columnKept(const Grid& grid, int c)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (fieldsOfRow(r) && !grid.storedValue(r, c))
            return false;
    return true;
}

// The code of a choice cell among its two words; a blank cell keeps
// `blank`.
Result<QVariant> choiceCode(SheetContext& context, int mmc, int c, const ColumnChoice& choice,
                            const QVariant& blank)
{
    const Grid& grid = context.form.grdForm;
    const QString cell = grid.TextMatrix(choice.row, c);
    if (storedvalue::isBlank(cell))
        return blank;
    const auto id = storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context), cell,
                                          choice.offset, choice.offset + kChoiceWords - 1);
    if (!id)
        return saverefusal::refused(context.state, {mmc, grid, choice.row, c},
                                    saverefusal::Reason::NotAWord);
    return QVariant(*id - choice.offset);
}

// The fields cell (r, c) stores, read from its text.
Result<Positioned> cellValues(SheetContext& context, int mmc, int r, int c, const Values* stored)
{
    const Grid& grid = context.form.grdForm;
    const AppState& state = context.state;
    auto kept = [stored](int f) {
        return stored ? stored->value(f) : QVariant();
    };
    // A cleared choice has no word for none: it keeps its code.
    for (const ColumnChoice& choice : kChoices) {
        if (choice.row != r)
            continue;
        auto code = choiceCode(context, mmc, c, choice, kept(choice.field));
        if (!code)
            return code.error();
        return Positioned{{choice.field, *code}};
    }
    for (const ColumnChoice& choice : kLaterChoices) {
        if (choice.row != r)
            continue;
        // Before 1.08 the rows show nothing of the record.
        const QVariant blank =
            state.gDbVersion >= kLaterChoicesVersion ? QVariant(0) : kept(choice.field);
        auto code = choiceCode(context, mmc, c, choice, blank);
        if (!code)
            return code.error();
        return Positioned{{choice.field, *code}};
    }
    for (const Address& address : kAddresses) {
        if (address.row != r)
            continue;
        auto typed = addresstexts::storedOctets(state, {mmc, grid, address.row, c});
        if (!typed)
            return typed.error();
        const QVariantList octets = addresstexts::keptOctets(
            *typed, stored ? stored->mid(address.field, addresstexts::kOctets) : QVariantList());
        Positioned values;
        for (int i = 0; i < addresstexts::kOctets; ++i)
            values.append({address.field + i, octets.at(i)});
        return values;
    }
    if (r >= kFirstTextRow && r < kFirstTextRow + kTextRows)
        return Positioned{
            {kCardColumnsFirstTextField + r - kFirstTextRow,
             storedvalue::textForField(state, grid.TextMatrix(r, c), kCardColumnsTextBytes)}};
    if (r != kNumberRow)
        return Positioned();
    const QString number = grid.TextMatrix(kNumberRow, c);
    if (storedvalue::isBlank(number))
        return Positioned{{kCardColumnsNumberField, kCardColumnsEmptyWord}};
    if (const auto typed = storedvalue::startingNumberIn(number, 0, kCardColumnsEmptyWord - 1))
        return Positioned{{kCardColumnsNumberField, *typed}};
    return saverefusal::refused(state, {mmc, grid, kNumberRow, c}, saverefusal::Reason::OutOfRange,
                                0, kCardColumnsEmptyWord - 1);
}

} // namespace

Result<void> displayCardColumns(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    const QList<CardSlot> cards = cardList(work, mmc, context.state.gSystemKind);
    const QHash<CardPlace, Values> records = recordsByPlace(work, mmc);
    if (!cards.isEmpty())
        grid.setCols(grid.FixedCols() + int(cards.size()));
    for (int i = 0; i < cards.size(); ++i) {
        const int c = grid.FixedCols() + i;
        const CardSlot& card = cards.at(i);
        grid.setColWidth(c, kCardColWidth);
        grid.setColAlignment(c, GridAlign::CenterCenter);
        grid.setTextMatrix(kCabinetRow, c,
                           card.cabinet.isNull() ? QString()
                                                 : QString::number(card.cabinet.toInt() + 1));
        grid.setTextMatrix(kSlotRow, c,
                           card.slot.isNull() ? QString() : QString::number(card.slot.toInt() + 1));
        const auto place = placeOf(card);
        const auto found = place ? records.constFind(*place) : records.constEnd();
        showColumn(context, c, found == records.constEnd() ? nullptr : &*found);
    }
    grid.setRowHeightMin(0);
    if (context.state.gDbVersion >= kHiddenNumberVersion)
        grid.setRowHeight(kNumberRow, 0);
    for (int r = kFirstHiddenRow; r <= kLastHiddenRow; ++r)
        grid.setRowHeight(r, 0);
    grid.setMergeRow(kCabinetRow, true);
    return {};
}

Result<void> saveCardColumns(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    const QHash<CardPlace, Values> stored = recordsByPlace(work, mmc);
    const Grid& grid = context.form.grdForm;
    QList<Positioned> records;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        if (columnKept(grid, c))
            continue;
        const CardPlace place =
            placeOfCells(grid.TextMatrix(kCabinetRow, c), grid.TextMatrix(kSlotRow, c));
        const auto found = stored.constFind(place);
        const Values* kept = found == stored.constEnd() ? nullptr : &*found;
        Positioned record{{0, place.first}, {1, place.second}};
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            const std::optional<QVariant> shownFrom = grid.storedValue(r, c);
            if (shownFrom && !storedvalue::isNoRecord(*shownFrom))
                continue;
            auto values = cellValues(context, mmc, r, c, kept);
            if (!values)
                return values.error();
            record << *values;
        }
        records << record;
    }
    return writeCards(work, mmc, records);
}

Result<void> printCardColumns(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    // The records in cabinet and slot order, and in its place each card the
    // sheet lists without a record: it prints what the sheet shows for it.
    auto cards = printedCards(context.state.gWorkDb, mmc, state.gSystemKind);
    if (!cards)
        return cards.error();
    // The rows the sheet shows but those it always hides; the number row is
    // hidden from 1.21 on.
    QList<int> printed(std::begin(kPrintedRows), std::end(kPrintedRows));
    if (state.gDbVersion < kHiddenNumberVersion)
        printed.insert(printed.indexOf(kNumberRow - 1) + 1, kNumberRow);
    for (const PrintedCard& card : std::as_const(*cards)) {
        const Values& record = card.values;
        const auto heading = cardHeading(state, record.value(0), record.value(1));
        if (!heading)
            continue;
        context.writeLine(*heading);
        for (const int row : std::as_const(printed))
            context.writeLine(
                printlines::fillLeft(u' ' + GetItemTextById(state, context.captions, row),
                                     kCardColumnsPrintLabel) +
                QStringLiteral(": ") +
                shownCell(state, context.items, row, card.stored ? &record : nullptr));
    }
    return {};
}

Result<void> previewCardColumns(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString gap(5, u' ');
    // One block per card column the sheet shows.
    for (const int c : gridprint::shownColumns(grid, grid.FixedCols())) {
        context.doc.addParagraph(QStringLiteral("( ") + gridprint::cell(grid, kCabinetRow, 0) +
                                 QStringLiteral(": ") + gridprint::cell(grid, kCabinetRow, c) +
                                 gap + gridprint::cell(grid, kSlotRow, 0) + QStringLiteral(": ") +
                                 gridprint::cell(grid, kSlotRow, c) + QStringLiteral(" )"));
        for (const int row : gridprint::shownRows(grid))
            context.doc.addParagraph(
                printlines::fillLeft(gridprint::cell(grid, row, 0), kPreviewLabel) +
                QStringLiteral(": ") + gridprint::cell(grid, row, c));
    }
    return {};
}

} // namespace mmc830
