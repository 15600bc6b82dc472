// The halt status sheet (810): the group selector chooses a view of the
// system, of its cabinets or of its installed cards, each laying its own
// grid out. Each view's records have their own place (cabinet and slot,
// 255 where the view has none), so a save writes the rows it changed at
// their places and keeps the records of the other views.

#include <algorithm>
#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/card_catalogue.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "sheets/mmc810/table_values.h"
#include "shell/app_state.h"

namespace mmc810 {

namespace {

enum class View
{
    System,
    Cabinets,
    Cards,
};

constexpr int kHaltStatusTypeField = 0;
constexpr int kHaltStatusCabinetField = 1;
constexpr int kHaltStatusSlotField = 2;

constexpr int kSystemHalted = 1;
constexpr int kCabinetHalted = 2;
constexpr int kCardHalted = 3;
constexpr int kNotHalted = 0;
constexpr int kHaltStatusNoKey = 255;

constexpr int kRunningWord = 0;
constexpr int kHaltedWord = 1;

constexpr int kCabinets = 3;
constexpr int kSlotsPerCabinet = 12;
constexpr int kShownRowHeight = 400;

// The columns of each view: the status is the last.
constexpr int kStatusColOfCabinets = 1;
constexpr int kHaltStatusSlotCol = 1;
constexpr int kHaltStatusNameCol = 2;
constexpr int kStatusColOfCards = 3;

bool hasThreeCabinets(int kind)
{
    return (kind >= 5 && kind <= 8) || (kind >= 34 && kind <= 37);
}

View viewOf(int kind, int group)
{
    if (hasThreeCabinets(kind))
        return group == 1 ? View::Cabinets : group == 2 ? View::Cards : View::System;
    return group == 1 ? View::Cards : View::System;
}

int intOf(const QVariant& value, int whenNull)
{
    return value.isNull() ? whenNull : value.toInt();
}

// A cabinet or slot of a record: a Null one (the system's 0xFF, read back
// from it) is none, as 255 is.
int placeOf(const QVariant& value)
{
    return intOf(value, kHaltStatusNoKey);
}

// A status to write at its place.
struct Halt
{
    int type;
    int cabinet;
    int slot;
};

// Whether the first record of the cabinet and slot has `type`.
bool holds(const QList<keyedrecords::Values>& records, int type, int cabinet, int slot)
{
    for (const keyedrecords::Values& record : records) {
        if (placeOf(fieldOf(record, kHaltStatusCabinetField)) != cabinet ||
            placeOf(fieldOf(record, kHaltStatusSlotField)) != slot)
            continue;
        // The first record of the place decides.
        return intOf(fieldOf(record, kHaltStatusTypeField), -1) == type;
    }
    return false;
}

void setText(Grid& grid, int row, int col, const QString& text)
{
    if (row < grid.Rows() && col < grid.Cols())
        grid.setTextMatrix(row, col, text);
}

void showSystem(SheetContext& context, const QList<keyedrecords::Values>& records,
                storedvalue::ItemWords& words)
{
    Grid& grid = context.form.grdForm;
    grid.setRows(1);
    grid.setCols(2);
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    grid.setColWidth(0, 2000);
    grid.setColWidth(1, 1500);
    grid.setTextMatrix(0, 0, QStringLiteral("System Halt"));
    // The system's record is the one without a cabinet: the records of the
    // other views may come before it.
    const bool halted = holds(records, kSystemHalted, kHaltStatusNoKey, kHaltStatusNoKey);
    grid.setTextMatrix(0, 1, words.text(halted ? kHaltedWord : kRunningWord));
    // While the system is halted no other view can be chosen.
    context.form.cboGroup.setEnabled(!halted);
}

void showCabinets(Grid& grid, const QList<keyedrecords::Values>& records,
                  storedvalue::ItemWords& words)
{
    grid.setRows(kCabinets + 1);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 1500);
    grid.setTextMatrix(0, 0, QStringLiteral("Cabinet No"));
    grid.setTextMatrix(0, 1, QStringLiteral("Status"));
    for (int row = 1; row <= kCabinets; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, kStatusColOfCabinets,
                           words.text(holds(records, kCabinetHalted, row - 1, kHaltStatusNoKey)
                                          ? kHaltedWord
                                          : kRunningWord));
    }
}

// The cards view takes its shape from the sheet's layout row; without one
// the grid keeps the shape it has.
void layCards(SheetContext& context, int mmc)
{
    Grid& grid = context.form.grdForm;
    auto layout = firstApplicableRow(context, QStringLiteral("sheet_draw"),
                                     dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    if (layout) {
        grid.setCols(intOf(layout->value(QStringLiteral("col_count")), grid.Cols()));
        grid.setRows(intOf(layout->value(QStringLiteral("row_count")), grid.Rows()));
        grid.setFixedRows(intOf(layout->value(QStringLiteral("fixed_rows")), grid.FixedRows()));
        grid.setFixedCols(intOf(layout->value(QStringLiteral("fixed_cols")), grid.FixedCols()));
        for (int col = 0; col < grid.Cols(); ++col) {
            const QVariant width = layout->value(QStringLiteral("col_width_%1").arg(col));
            if (!width.isNull())
                grid.setColWidth(col, width.toInt());
            grid.setColAlignment(col, GridAlign::CenterCenter);
        }
    }
    const QStringList headers{QStringLiteral("Cabinet No"), QStringLiteral("Slot No"),
                              QStringLiteral("Card Name"), QStringLiteral("Status")};
    for (int col = 0; col < headers.size(); ++col)
        setText(grid, 0, col, headers.at(col));
    grid.setRowHeightMin(0);
}

Result<void> showCards(SheetContext& context, int mmc, const QList<keyedrecords::Values>& records,
                       storedvalue::ItemWords& words)
{
    layCards(context, mmc);
    Grid& grid = context.form.grdForm;
    auto layout = keyedrecords::recordsOf(context.state.gWorkDb, QStringLiteral("999"));
    if (!layout)
        return layout.error();
    const CardCatalogue catalogue(context);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int cabinet = std::min((row - 1) / kSlotsPerCabinet, kCabinets - 1);
        const int slot = row - 1 - cabinet * kSlotsPerCabinet;
        setText(grid, row, 0, QString::number(cabinet + 1));
        setText(grid, row, kHaltStatusSlotCol, QString::number(slot + 1));
        setText(grid, row, kStatusColOfCards, words.text(kRunningWord));
        std::optional<CardType> card;
        for (const keyedrecords::Values& place : *layout)
            if (intOf(fieldOf(place, 0), -1) == cabinet && intOf(fieldOf(place, 1), -1) == slot) {
                card = catalogue.card(intOf(fieldOf(place, 2), kHaltStatusNoKey));
                break;
            }
        // An empty slot, or a card the family does not know, is no row.
        if (!card) {
            grid.setRowHeight(row, 0);
            continue;
        }
        grid.setRowHeight(row, kShownRowHeight);
        setText(grid, row, kHaltStatusNameCol, card->name);
        if (holds(records, kCardHalted, cabinet, slot))
            setText(grid, row, kStatusColOfCards, words.text(kHaltedWord));
    }
    return {};
}

int statusColOf(View view)
{
    return view == View::Cards      ? kStatusColOfCards
           : view == View::Cabinets ? kStatusColOfCabinets
                                    : 1;
}

// The first row of a view's records: the system view has no fixed row.
int firstRowOf(View view, const Grid& grid)
{
    return view == View::System ? 0 : grid.FixedRows();
}

// The status word of a cell: its id, 0 for a blank cell; none for a word of
// no list.
std::optional<int> statusOf(SheetContext& context, const QString& cell)
{
    if (storedvalue::isBlank(cell))
        return kRunningWord;
    return storedvalue::itemIdOf(context.state, *context.items, cell);
}

} // namespace

Result<void> displayHaltStatus(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto records = keyedrecords::recordsOf(state.gWorkDb, QString::number(mmc));
    if (!records)
        return records.error();
    storedvalue::ItemWords words(state, *context.items);
    grid.clearScrollable();
    const View view = viewOf(state.gSystemKind, group);
    switch (view) {
    case View::System:
        showSystem(context, *records, words);
        break;
    case View::Cabinets:
        showCabinets(grid, *records, words);
        break;
    case View::Cards:
        if (auto shown = showCards(context, mmc, *records, words); !shown)
            return shown;
        break;
    }
    // A status cell saves the word it reads once it is changed; a cell left
    // as shown writes nothing.
    const int statusCol = statusColOf(view);
    for (int row = firstRowOf(view, grid); row < grid.Rows(); ++row)
        if (statusCol < grid.Cols())
            grid.setShownValue(row, statusCol, grid.TextMatrix(row, statusCol),
                               storedvalue::noRecord());
    return {};
}

Result<void> saveHaltStatus(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const View view = viewOf(state.gSystemKind, group);
    const int statusCol = statusColOf(view);
    const int first = firstRowOf(view, grid);
    if (keptcells::allKept(grid, first, grid.Rows(), {statusCol}))
        return {};

    QList<Halt> halts;
    const int end = view == View::System ? std::min(1, grid.Rows()) : grid.Rows();
    for (int row = first; row < end; ++row) {
        // Hidden card rows are no cards; a status left as shown keeps its
        // record, or stays without one.
        if (view == View::Cards && grid.RowHeight(row) <= 0)
            continue;
        if (statusCol < grid.Cols() && grid.storedValue(row, statusCol))
            continue;
        const QString cell = statusCol < grid.Cols() ? grid.TextMatrix(row, statusCol) : QString();
        const std::optional<int> status = statusOf(context, cell);
        if (!status)
            return saverefusal::refused(state, {mmc, grid, row, statusCol},
                                        saverefusal::Reason::NotAWord);
        if (view == View::System) {
            halts.append({*status, kHaltStatusNoKey, kHaltStatusNoKey});
            continue;
        }
        std::optional<int> keys[2];
        const int keyCols = view == View::Cards ? 2 : 1;
        for (int col = 0; col < keyCols; ++col) {
            keys[col] = storedvalue::numberIn(grid.TextMatrix(row, col), 1, kHaltStatusNoKey);
            if (!keys[col])
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::OutOfRange, 1, kHaltStatusNoKey);
        }
        const bool halted = *status == kHaltedWord;
        if (view == View::Cabinets)
            halts.append({halted ? kCabinetHalted : kNotHalted, *keys[0] - 1, kHaltStatusNoKey});
        else
            halts.append({halted ? kCardHalted : kNotHalted, *keys[0] - 1, *keys[1] - 1});
    }
    const QString table = QString::number(mmc);
    auto fields = state.gWorkDb.fields(table);
    if (!fields)
        return fields.error();
    if (fields->size() <= kHaltStatusSlotField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC %1 has no field %2").arg(mmc).arg(kHaltStatusSlotField)};
    const QString typeField = fields->at(kHaltStatusTypeField).name;
    const QString cabinetField = fields->at(kHaltStatusCabinetField).name;
    const QString slotField = fields->at(kHaltStatusSlotField).name;
    // Each status goes over the first record of its place, the one the
    // display showed it from.
    for (const Halt& halt : std::as_const(halts)) {
        auto atPlace = [&halt](const dao::Recordset& record) {
            return placeOf(record.value(kHaltStatusCabinetField)) == halt.cabinet &&
                   placeOf(record.value(kHaltStatusSlotField)) == halt.slot;
        };
        if (auto written = tablewrites::writeFirstMeeting(
                state.gWorkDb, table, atPlace, {{typeField, halt.type}},
                {{cabinetField, halt.cabinet}, {slotField, halt.slot}});
            !written)
            return written;
    }
    // A system halt locks the group selector once it is in the file.
    if (view == View::System && !halts.isEmpty()) {
        const bool halted = halts.first().type == kSystemHalted;
        context.afterCommit.add(
            [&form = context.form, halted] { form.cboGroup.setEnabled(!halted); });
    }
    return {};
}

} // namespace mmc810
