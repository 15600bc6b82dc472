// The single record 825: three choices of one word list (rows 1, 2 and 5),
// a station stored as its port (row 3, shown in the window's tenant) and a
// text (row 4), all in column 1. The fields after the text's choice are
// not the sheet's and keep what they hold.

#include <algorithm>
#include <optional>

#include <QMap>

#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

constexpr int kStationRecordValueCol = 1;
constexpr int kStationField = 2;
constexpr int kTextField = 3;
constexpr int kStationRow = kStationField + 1;
constexpr int kTextRow = kTextField + 1;

// The choice rows: their field, and what an empty field shows and a blank
// cell stores.
struct ChoiceRow
{
    int row;
    int field;
    int whenEmpty;
};
constexpr ChoiceRow kChoices[] = {{1, 0, 1}, {2, 1, 0}, {5, 4, 0}};

// The print's lines: caption ids and widths.
constexpr int kCaptionWidth = 23;
constexpr int kStationRecordValueWidth = 9;
constexpr int kSecondCaptionWidth = 21;
constexpr int kTenant1 = 0;

} // namespace

Result<void> displayStationRecord(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    auto plan = PlanIndex::read(state.gWorkDb);
    const bool exists = record && record->exists();
    storedvalue::ItemWords words(state, *context.items);
    // Each row remembers the field it shows, so that an untouched save keeps it.
    auto show = [&](int row, const QString& text, int field) {
        if (row < grid.Rows() && kStationRecordValueCol < grid.Cols())
            grid.setShownValue(row, kStationRecordValueCol, text,
                               exists ? record->value(field) : storedvalue::noRecord());
    };
    // Without a record each choice shows the word of its empty field, which
    // its blank cell stores: a record a change adds shows the rows left as
    // they were. The text row keeps the layout's text, which is blank.
    for (const ChoiceRow& choice : kChoices) {
        const QVariant value = exists ? record->value(choice.field) : QVariant();
        show(choice.row,
             words.text(storedvalue::isEmptyByte(value) ? choice.whenEmpty : value.toInt()),
             choice.field);
    }
    QString station;
    if (exists && plan)
        if (const auto port = storedvalue::storedPort(record->value(kStationField)))
            station = plan->number(*port, tenant);
    show(kStationRow, station, kStationField);
    show(kTextRow,
         exists ? storedvalue::trimmedText(record->value(kTextField))
                : grid.TextMatrix(kTextRow, kStationRecordValueCol),
         kTextField);
    if (!record)
        return record.error();
    if (!plan)
        return plan.error();
    return {};
}

Result<void> saveStationRecord(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    if (!record)
        return record.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const Grid& grid = context.form.grdForm;
    auto cell = [&grid](int row) {
        return row < grid.Rows() && kStationRecordValueCol < grid.Cols()
                   ? grid.TextMatrix(row, kStationRecordValueCol)
                   : QString();
    };
    // A cell left as shown keeps its field, a value no word says included;
    // a sheet left as shown writes nothing.
    bool allKept = true;
    auto kept = [&grid, &allKept](int row) {
        const std::optional<QVariant> stored = grid.storedValue(row, kStationRecordValueCol);
        allKept = allKept && stored;
        return stored && !storedvalue::isNoRecord(*stored);
    };
    QMap<int, QVariant> changed;
    for (const ChoiceRow& choice : kChoices) {
        if (kept(choice.row))
            continue;
        const QString word = cell(choice.row);
        if (storedvalue::isBlank(word)) {
            changed.insert(choice.field, choice.whenEmpty);
            continue;
        }
        const std::optional<int> id = storedvalue::itemIdOf(state, *context.items, word);
        if (!id)
            return saverefusal::refused(state, {mmc, grid, choice.row, kStationRecordValueCol},
                                        saverefusal::Reason::NotAWord);
        changed.insert(choice.field, *id);
    }
    if (!kept(kStationRow)) {
        // A station the plan does not give the tenant is refused; a cell
        // still showing the stored station keeps its port.
        const auto port = saverefusal::stationReference(
            state, *plan, {mmc, grid, kStationRow, kStationRecordValueCol}, tenant,
            storedvalue::storedPort(record->value(kStationField)), QString(), EmptyWord);
        if (!port)
            return port.error();
        changed.insert(kStationField, *port);
    }

    if (!kept(kTextRow)) {
        const QString text = cell(kTextRow).trimmed();
        const int bytes = record->fields.value(kTextField).size;
        if (bytes > 0 && storedvalue::textForField(state, text, bytes) != text)
            return saverefusal::refused(state, {mmc, grid, kTextRow, kStationRecordValueCol},
                                        saverefusal::Reason::TooLong);
        changed.insert(kTextField, text.isEmpty() ? QVariant() : QVariant(text));
    }
    if (allKept || changed.isEmpty())
        return {};
    return singlerecord::write(state.gWorkDb, mmc, *record, changed);
}

Result<void> printStationRecord(PrintFileContext& context, int)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    // Without a record the print shows what the sheet shows.
    auto word = [&](int field) {
        if (!record.exists())
            return words.text(std::ranges::find(kChoices, field, &ChoiceRow::field)->whenEmpty);
        const QVariant value = record.value(field);
        return words.text(storedvalue::isEmptyByte(value) ? 0 : value.toInt());
    };
    auto label = [&](int id) {
        return printlines::fillLeft(caption(id), kCaptionWidth) + ": ";
    };
    auto second = [&](int id) {
        return printlines::fillLeft(caption(id), kSecondCaptionWidth) + ": ";
    };
    // The print shows the station in tenant 1, whatever tenant the sheet
    // was last shown in.
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const auto port = storedvalue::storedPort(record.value(kStationField));
    const QString station = port ? plan->number(*port, kTenant1) : QString();

    context.writeLine(label(2) + printlines::fillLeft(word(0), kStationRecordValueWidth) +
                      second(3) + word(1));
    context.writeLine(label(4) + printlines::fillLeft(station, kStationRecordValueWidth) +
                      second(5) + storedvalue::trimmedText(record.value(kTextField)));
    context.writeLine(label(6) + word(4));
    return {};
}

} // namespace mmc810
