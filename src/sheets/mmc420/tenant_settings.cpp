// The tenant sheet 420: one record per tenant, shown in the single data row:
// the tenant's station (column 0, the port of field 0), then three codes of
// two characters (columns 1, 4 and 7), the first two each followed by a
// kind word (columns 2 and 5, "ANI" for none) and its number (columns 3 and
// 6). Column c shows field c + 1. A save writes over the tenant's first
// record, its later records staying; a blank station writes empty values
// and no port.

#include <functional>

#include <QMap>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc420 {

namespace {

using printlines::fillLeft;

constexpr int kDataRow = 1;
constexpr int kStationCell = 0; // 420 is no port sheet: its station stands first
constexpr int kLastCol = 7;
constexpr int kTenantSettingsCodeBytes = 2;
constexpr int kTenantSettingsLastByteValue = 254; // a byte field's 255 is no value
constexpr int kTenantSettingsNoDataText = 2247;
const QString kNoKindWord = QStringLiteral("ANI");

enum class Value
{
    Code,   // a text of two characters
    Kind,   // an option code shown as its item word
    Number, // a byte shown as stored
};

Value valueOf(int col)
{
    switch (col % 3) {
    case 2:
        return Value::Kind;
    case 0:
        return Value::Number;
    default:
        return Value::Code;
    }
}

int fieldOf(int col)
{
    return col + 1;
}

// What a column shows for its field; the blank of a field without a value,
// "ANI" in the kind columns.
QString shown(const AppState& state, dao::Recordset& items, int col, const QVariant& stored)
{
    const Value value = valueOf(col);
    if (value == Value::Code)
        return stored.isNull() ? QString() : stored.toString();
    if (storedvalue::isEmptyByte(stored))
        return value == Value::Kind ? kNoKindWord : QString();
    return value == Value::Kind ? GetItemTextById(state, items, stored.toInt())
                                : QString::number(stored.toInt());
}

// The value a column's cell stores: codes trimmed and cut to two bytes,
// blank kinds and numbers 0; a word that is no kind of the sheet, or a
// number a byte does not hold, refuses the save.
Result<QVariant> stored(SheetContext& context, const saverefusal::Site& site)
{
    const AppState& state = context.state;
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    switch (valueOf(site.col)) {
    case Value::Code:
        return QVariant(QString(storedvalue::textForField(state, cell, kTenantSettingsCodeBytes)));
    case Value::Kind: {
        if (storedvalue::isBlank(cell))
            return QVariant(0);
        const auto id = storedvalue::itemIdOf(state, storedvalue::itemsOf(context), cell.trimmed());
        if (!id || *id < 0 || *id > kTenantSettingsLastByteValue)
            return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
        return QVariant(*id);
    }
    case Value::Number:
        if (storedvalue::isBlank(cell))
            return QVariant(0);
        if (const auto number =
                storedvalue::startingNumberIn(cell, 0, kTenantSettingsLastByteValue))
            return QVariant(*number);
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0,
                                    kTenantSettingsLastByteValue);
    }
    return QVariant();
}

} // namespace

Result<void> displayTenantSettings(SheetContext& context, int mmc, int tenant, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    if (grid.Rows() <= kDataRow)
        return {};
    auto record = tenantrecords::read(context.state.gWorkDb, mmc, tenant);
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!record || !plan)
        return {};
    const bool exists = record->exists();
    auto storedAt = [&](int col) {
        return exists ? record->value(col == kStationCell ? 0 : fieldOf(col))
                      : storedvalue::noRecord();
    };
    // A record whose port the plan lacks shows nothing, its values neither;
    // its cells, as those of a tenant without a record, are still left as
    // shown, so that an untouched save writes nothing.
    const std::optional<int> port =
        exists ? storedvalue::storedPort(record->value(0)) : std::nullopt;
    const bool shows = port && plan->hasRecord(*port);
    grid.setShownValue(kDataRow, kStationCell, shows ? plan->number(*port, tenant) : QString(),
                       storedAt(kStationCell));
    dao::Recordset& items = storedvalue::itemsOf(context);
    for (int col = 1; col <= kLastCol && col < grid.Cols(); ++col)
        grid.setShownValue(kDataRow, col,
                           shows ? shown(context.state, items, col, record->value(fieldOf(col)))
                                 : QString(),
                           storedAt(col));
    return {};
}

Result<void> saveTenantSettings(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A row left as shown writes nothing: the record keeps every value,
    // those the sheet cannot show included, and a tenant without one gets
    // none.
    bool untouched = true;
    for (int col = kStationCell; col <= kLastCol && col < grid.Cols(); ++col)
        untouched = untouched && grid.storedValue(kDataRow, col).has_value();
    if (untouched)
        return {};
    auto kept = [&](int col) -> std::optional<QVariant> {
        const std::optional<QVariant> value = grid.storedValue(kDataRow, col);
        if (!value || storedvalue::isNoRecord(*value))
            return std::nullopt;
        return value;
    };

    dao::Database& work = state.gWorkDb;
    auto record = tenantrecords::read(work, mmc, tenant);
    if (!record)
        return record.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    Result<int> port = EmptyWord;
    if (const std::optional<QVariant> keptPort = kept(kStationCell))
        port = storedvalue::storedPort(*keptPort).value_or(EmptyWord);
    else
        port = saverefusal::stationReference(
            state, *plan, siteOf(context, mmc, kDataRow, kStationCell), tenant,
            storedvalue::storedPort(record->value(0)), QString(), EmptyWord);
    if (!port)
        return port.error();

    QMap<int, QVariant> values;
    if (*port == EmptyWord) {
        // No station: empty codes, kinds and numbers 0, and no port (the
        // column's default).
        values.insert(0,
                      record->fields.isEmpty() ? QVariant() : record->fields.first().defaultValue);
        for (int col = 1; col <= kLastCol; ++col)
            values.insert(fieldOf(col),
                          valueOf(col) == Value::Code ? QVariant(QStringLiteral("")) : QVariant(0));
    } else {
        values.insert(0, *port);
        for (int col = 1; col <= kLastCol; ++col) {
            if (const std::optional<QVariant> keptValue = kept(col)) {
                values.insert(fieldOf(col), *keptValue);
                continue;
            }
            auto value = stored(context, siteOf(context, mmc, kDataRow, col));
            if (!value)
                return value.error();
            values.insert(fieldOf(col), *value);
        }
    }
    // Over the tenant's first record, the one shown: its later records
    // stay. A new record gets only the fields written, the others their
    // defaults.
    const QString key = tenantrecords::tenantColumn(record->fields);
    dao::FieldValues written;
    for (const auto& field : tenantrecords::recordWith(*record, tenant, values))
        if (field.first != key)
            written.append(field);
    return tablewrites::updateOrAdd(work, QString::number(mmc), key, {{tenant, written, {}}});
}

Result<void> printTenantSettings(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id) + QStringLiteral(" : ");
    };
    const QString indent(10, u' ');
    printlines::EntryLines values(3, context.writeLine, indent);
    // The station line, the two lines of three values and the last value.
    auto writeTenant = [&](const QString& heading, const QString& station,
                           const std::function<QString(int col)>& valueAt) {
        context.writeLine(heading + caption(kStationCell) + station);
        values.startLine(indent);
        values.restartCount();
        for (int col = 1; col < kLastCol; ++col)
            values.add(fillLeft(caption(col) + valueAt(col), 20));
        context.writeLine(indent + caption(kLastCol) + valueAt(kLastCol));
    };
    for (const int tenant : {0, 1}) {
        const QString heading = tenantrecords::heading(state, tenant);
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        if (!record.exists()) {
            // The sheet shows the tenant's row blank.
            writeTenant(heading, QString(), [](int) { return QString(); });
            continue;
        }
        const QVariant port = record.value(0);
        QString station;
        if (storedvalue::isEmptyWord(port)) {
            station = GetLangText(state, kNoValueText);
        } else {
            station = plan->number(port.toInt(), tenant);
            if (station.isEmpty()) {
                context.writeLine(heading + GetLangText(state, kTenantSettingsNoDataText));
                continue;
            }
        }
        writeTenant(heading, station, [&](int col) {
            const QVariant stored = record.value(fieldOf(col));
            if (valueOf(col) == Value::Code)
                return storedvalue::trimmedText(stored);
            if (valueOf(col) == Value::Kind)
                return storedvalue::isEmptyByte(stored)
                           ? kNoKindWord // as the sheet shows it
                           : GetItemTextById(state, context.items, stored.toInt());
            return storedvalue::isEmptyByte(stored) ? QString() : stored.toString();
        });
    }
    return {};
}

Result<void> previewTenantSettings(PreviewContext& context, int)
{
    // The one data row, whatever the range selection hid.
    const Grid& grid = context.grdPrint;
    QString line = entryStart(gridprint::cell(grid, kDataRow, kStationCell));
    for (int col = 1; col <= kLastCol; ++col)
        line += fillLeft(gridprint::header(grid, col) + QStringLiteral(": ") +
                             gridprint::cell(grid, kDataRow, col),
                         12);
    context.doc.addParagraph(line);
    return {};
}

} // namespace mmc420
