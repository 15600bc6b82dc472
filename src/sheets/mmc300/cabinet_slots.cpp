// The cabinet and slot sheet 324: the 16 ports of a slot that holds a
// gateway card, the cabinet chosen in the tenant selector and the slot in
// the group selector, each port's setting an item word whose id is the
// code + 10. One record per cabinet and slot: a save writes the settings
// changed over it, or adds it, as the sheet shows it, for a slot without
// one; an untouched save writes nothing.

#include <optional>

#include "cards/card_ports.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using storedvalue::isEmptyByte;

constexpr int kSlotPorts = 16;
constexpr int kPortCol = 0;
constexpr int kPlaceCol = 1;
constexpr int kStationCol324 = 2;
constexpr int kSettingCol = 3;
// The heading of the preview, in the hidden row above the ports.
constexpr int kHeadingText = 107;
constexpr int kHeadingId = 0;
// Setting words are item ids code + 10; a slot without a record shows code 3.
constexpr int kSettingOffset = 10;
constexpr int kDefaultCode = 3;
// Fields 0 to 3, then per port its place, its setting and its port number.
constexpr int kCabinetField = 0;
constexpr int kSlotField = 1;
constexpr int kSavedField = 2;
constexpr int kKeptField = 3;
constexpr int kFirstPortField = 4;
constexpr int kPortFields = 3;

int placeField(int k)
{
    return kFirstPortField + kPortFields * k;
}
int settingField(int k)
{
    return placeField(k) + 1;
}
int portField(int k)
{
    return placeField(k) + 2;
}

// The first port of a slot as 999 stores it, from the port_info rows of
// kinds 30-33 there, else of the three-cabinet kinds.
std::optional<int> firstPortOfSlot(SheetContext& context, int cabinet, int slot)
{
    const int kind = context.state.gSystemKind;
    constexpr int kThreeCabinetKind = 34;
    return cardports::firstPortOfSlot(
        context.info, kind >= 30 && kind <= 33 ? kind : kThreeCabinetKind, cabinet, slot);
}

// The slot's record, found by position: field 0 the cabinet, 1 the slot.
Result<QVariantList> slotRecord(dao::Database& work, const TableFields& fields, int cabinet,
                                int slot)
{
    auto rows = work.openTable(
        QStringLiteral("324"),
        dao::Criteria().eq(fields.name(kCabinetField), cabinet).eq(fields.name(kSlotField), slot));
    if (!rows)
        return rows.error();
    QVariantList record;
    if (rows->isEOF())
        return record;
    for (int i = 0; i < rows->fieldCount(); ++i)
        record.append(rows->value(i));
    return record;
}

// The row of the ports' heading; the ports follow it.
int headingRow(const Grid& grid)
{
    return grid.FixedRows();
}

} // namespace

Result<void> displayCabinetSlots(SheetContext& context, int, int cabinet, int slot)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const std::optional<int> first = context.form.cboGroup.ListCount() > 0
                                         ? firstPortOfSlot(context, cabinet, slot)
                                         : std::nullopt;
    // No slot with a gateway card, or one the hardware family lacks: no rows.
    if (!first) {
        grid.setRows(grid.FixedRows());
        return {};
    }
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& items = itemsOf(context);

    const int heading = headingRow(grid);
    grid.setRows(heading + 1 + kSlotPorts);
    grid.setTextMatrix(heading, kStationCol324, GetLangText(state, kHeadingText));
    grid.setTextMatrix(heading, kSettingCol, GetItemTextById(state, items, kHeadingId));
    // The rows follow port_info, not the ports and places the record keeps.
    QVariantList record;
    if (auto fields = tableFields(state.gWorkDb, 324)) {
        if (auto stored = slotRecord(state.gWorkDb, *fields, cabinet, slot))
            record = *stored;
    }
    const QString defaultWord = GetItemTextById(state, items, kDefaultCode + kSettingOffset);
    for (int k = 0; k < kSlotPorts; ++k) {
        const int row = heading + 1 + k;
        const int port = *first + k;
        grid.setTextMatrix(row, kPortCol, QString::number(port));
        grid.setTextMatrix(row, kPlaceCol, QString::number(k + 1));
        grid.setTextMatrix(row, kStationCol324, plan->number(port, 0));
        // The cell keeps the code it was shown from (Null included), or that
        // the slot has no record: a cell left so is not written.
        const QVariant code =
            storedvalue::shownFrom(record.isEmpty() ? nullptr : &record, settingField(k));
        grid.setShownValue(row, kSettingCol,
                           storedvalue::isNoRecord(code) || isEmptyByte(code)
                               ? defaultWord
                               : GetItemTextById(state, items, code.toInt() + kSettingOffset),
                           code);
    }

    grid.setRowHeightMin(0);
    grid.setRowHeight(heading, 0);
    return {};
}

Result<void> saveCabinetSlots(SheetContext& context, int mmc, int cabinet, int slot)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    const int heading = headingRow(grid);
    if (grid.Rows() <= heading + 1)
        return {}; // no slot shown
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto stored = slotRecord(work, *fields, cabinet, slot);
    if (!stored)
        return stored.error();
    dao::Recordset& items = itemsOf(context);

    // The record a slot without one gets: the slot as the sheet shows it.
    // Field 3, which the sheet does not show, is never written, so that a
    // save does not undo what a download brought in.
    dao::FieldValues added;
    fields->put(added, kCabinetField, cabinet);
    fields->put(added, kSlotField, slot);
    fields->put(added, kSavedField, 1);
    // The settings changed, over the slot's record.
    dao::FieldValues changed;
    for (int row = heading + 1, k = 0; row < grid.Rows() && k < kSlotPorts; ++row, ++k) {
        const std::optional<int> port =
            storedvalue::numberIn(grid.TextMatrix(row, kPortCol), 0, EmptyWord - 1);
        if (!port)
            return saverefusal::refused(state, siteOf(context, mmc, row, kPortCol),
                                        saverefusal::Reason::OutOfRange, 0, EmptyWord - 1);
        // The row shows a station the numbering plan no longer gives the
        // port: the sheet is out of date, and the technician reopens it.
        const QString station = grid.TextMatrix(row, kStationCol324).trimmed();
        if (!station.isEmpty() && plan->number(*port, 0) != station)
            return saverefusal::refused(state, siteOf(context, mmc, row, kStationCol324),
                                        saverefusal::Reason::NotAStation);
        const std::optional<QVariant> kept = grid.storedValue(row, kSettingCol);
        if (kept && !storedvalue::isNoRecord(*kept))
            continue;
        QVariant code; // a blank setting has none
        const QString word = grid.TextMatrix(row, kSettingCol).trimmed();
        if (!word.isEmpty()) {
            const std::optional<int> id = storedvalue::itemIdOf(state, items, word);
            if (!id || *id < kSettingOffset || *id - kSettingOffset >= EmptyByte)
                return saverefusal::refused(state, siteOf(context, mmc, row, kSettingCol),
                                            saverefusal::Reason::NotAWord);
            code = *id - kSettingOffset;
        }
        fields->put(added, placeField(k), k);
        fields->put(added, settingField(k), code);
        fields->put(added, portField(k), *port);
        if (!kept)
            fields->put(changed, settingField(k), code);
    }
    if (changed.isEmpty())
        return {}; // left as shown
    return tablewrites::updateOrAdd(
        work, QString::number(mmc),
        QStringList{fields->name(kCabinetField), fields->name(kSlotField)},
        QList<tablewrites::MultiKeyedRecord>{
            {{cabinet, slot}, stored->isEmpty() ? added : changed, {}}});
}

Result<void> previewCabinetSlots(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const int heading = headingRow(grid);
    context.doc.addParagraph(QStringLiteral("( C") + context.sheet.tenantText +
                             QStringLiteral("-S") + context.sheet.groupText + QStringLiteral(") ") +
                             gridprint::cell(grid, heading, kStationCol324) +
                             QStringLiteral(" : ") + gridprint::cell(grid, heading, kSettingCol));
    // Rows left out by the print range are not printed.
    for (const int row : gridprint::shownRows(grid)) {
        if (row <= heading)
            continue;
        QString place = gridprint::cell(grid, row, kPlaceCol);
        if (place.size() < 2)
            place.prepend(u'0');
        context.doc.addParagraph(
            printlines::fillLeft(place + u'-' + gridprint::cell(grid, row, kStationCol324), 7) +
            QStringLiteral(" : ") + gridprint::cell(grid, row, kSettingCol));
    }
    return {};
}

} // namespace mmc300
