// The tenant station sheets 214 and 224, one record per tenant. 214 keeps
// up to six stations of the tenant (two on kinds 17 and 18, whose record is
// keyed by ring3 instead of tenant_no); 224 a number shown from 1 and two
// stations, the second also "all" (port 2000). Stations are stored as ports
// and shown and typed as the tenant's numbers. The save rewrites the
// tenant's record; the print to file takes both tenants from the table
// (tenant-1 numbers), the preview the sheet's one data row.

#include <optional>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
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
#include "sheets/common/small_kind_header.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kStationNumbersTenants = 2;

constexpr int kDayText = 9222;
constexpr int kNightText = 8342;
constexpr int kStationNumbersNoValueText = 10000;
constexpr int kAllText = 10001;

// --- 214 --------------------------------------------------------------------

// Kinds 17 and 18 key a tenant's record by ring3 (field 2) and keep two
// stations; the others by tenant_no (field 6) and six.
constexpr int kRing3Field = 2;
constexpr int kTenantNoField = 6;
constexpr int kCaptionRow214 = 1;
constexpr int kStationRow214 = 2;

bool isSmallKind214(int kind)
{
    return kind == 17 || kind == 18;
}

int keyField214(int kind)
{
    return isSmallKind214(kind) ? kRing3Field : kTenantNoField;
}

int lastStation214(int kind)
{
    return isSmallKind214(kind) ? 1 : 5;
}

// The fields of table `mmc` and the first record of the tenant by the
// field at `keyField`.
Result<tenantrecords::TenantRecord> readByField(dao::Database& work, int mmc, int keyField,
                                                int tenant)
{
    const QString table = QString::number(mmc);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    if (keyField >= fields->size())
        return tenantrecords::TenantRecord{*fields, {}};
    auto rows = work.openTable(table, dao::Criteria().eq(fields->at(keyField).name, tenant));
    if (!rows)
        return rows.error();
    tenantrecords::TenantRecord record{*fields, {}};
    rows->moveFirst();
    if (!rows->isEOF())
        for (int i = 0; i < rows->fieldCount(); ++i)
            record.values.append(rows->value(i));
    return record;
}

// The first record of the print's table whose field `keyField` holds the
// tenant; an empty list when there is none.
QVariantList findByField(dao::Recordset& table, int keyField, int tenant)
{
    const bool found = table.findFirst([keyField, tenant](const dao::Recordset& row) {
        const QVariant stored = row.value(keyField);
        return !stored.isNull() && stored.toInt() == tenant;
    });
    QVariantList values;
    if (found)
        for (int i = 0; i < table.fieldCount(); ++i)
            values.append(table.value(i));
    return values;
}

Result<void> displayStations(SheetContext& context, int tenant)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const int kind = state.gSystemKind;
    grid.clearScrollable();
    // 214's two stations stand in columns 0 and 1.
    smallkindheader::apply(state, grid, 0);
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto record = readByField(state.gWorkDb, 214, keyField214(kind), tenant);
    if (!record)
        return record.error();
    if (grid.Rows() <= kStationRow214)
        return {};
    for (int k = 0; k <= lastStation214(kind) && k < grid.Cols(); ++k) {
        const std::optional<int> port = storedvalue::storedPort(record->value(k));
        grid.setShownValue(kStationRow214, k, port ? plan->number(*port, tenant) : QString(),
                           record->exists() ? record->value(k) : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveStations(SheetContext& context, int tenant)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const int kind = state.gSystemKind;
    const int keyField = keyField214(kind);
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto record = readByField(work, 214, keyField, tenant);
    if (!record)
        return record.error();
    const QList<dao::FieldDef>& fields = record->fields;
    if (keyField >= fields.size() || lastStation214(kind) >= fields.size())
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC 214: the table of the file lacks the tenant's fields")};

    const Grid& grid = context.form.grdForm;
    storedvalue::RowValues stations(grid, kStationRow214);
    for (int k = 0; k <= lastStation214(kind); ++k) {
        auto added = stations.add(fields.at(k).name, k, [&]() {
            return saverefusal::stationReference(state, *plan, {214, grid, kStationRow214, k},
                                                 tenant, storedvalue::storedPort(record->value(k)),
                                                 QString(), EmptyWord);
        });
        if (!added)
            return added;
    }
    // Stations left as shown keep the tenant's record, or its lack of one.
    if (stations.allKept())
        return {};
    // Written over the tenant's record, so the fields no cell shows (kinds
    // 17 and 18 show two of six) keep their values.
    return tablewrites::updateOrAdd(work, QStringLiteral("214"), fields.at(keyField).name,
                                    {{tenant, stations.fields(), {}}});
}

// One line per tenant: the tenant's heading, then each station's label and
// its tenant-1 number right-aligned in 4, or the no-value word.
Result<void> printStations(PrintFileContext& context)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const int kind = state.gSystemKind;
    const QString noValue = GetLangText(state, kStationNumbersNoValueText);
    const QString gap(3, u' ');
    for (int tenant = 0; tenant < kStationNumbersTenants; ++tenant) {
        QString line = tenantrecords::heading(state, tenant);
        const QVariantList record = findByField(context.table, keyField214(kind), tenant);
        if (record.isEmpty()) {
            if (isSmallKind214(kind)) {
                line += u'(' + GetLangText(state, kDayText) + QStringLiteral(") ") + noValue + gap +
                        u'(' + GetLangText(state, kNightText) + QStringLiteral(") ") + noValue;
            } else {
                for (int k = 1; k <= 6; ++k)
                    line += u'(' + QString::number(k) + QStringLiteral(") ") + noValue + gap;
            }
            context.writeLine(line);
            continue;
        }
        for (int k = 0; k <= lastStation214(kind); ++k) {
            if (isSmallKind214(kind))
                line += u'(' + GetLangText(state, k == 0 ? kDayText : kNightText) + u')';
            else
                line += u'(' + QString::number(k + 1) + QStringLiteral(") ");
            const std::optional<int> port = storedvalue::storedPort(record.value(k));
            const QString number = port ? plan->number(*port, 0) : QString();
            line += (number.isEmpty() ? noValue : fillRight(number, 4)) + gap;
        }
        context.writeLine(line);
    }
    return {};
}

void previewStations(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    if (grid.Rows() <= kStationRow214)
        return;
    QString line;
    for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
        line += grid.TextMatrix(kCaptionRow214, col) + QStringLiteral(": ") +
                fillLeft(gridprint::cell(grid, kStationRow214, col), 8);
    context.doc.addParagraph(line);
}

// --- 224 --------------------------------------------------------------------

// The tenant is field 0, whatever the file calls it.
constexpr int kTenantField224 = 0;
constexpr int kValueRow224 = 1;
constexpr int kNumberCol = 0;
constexpr int kStationNumbersStationCol = 1;
constexpr int kChoiceCol = 2;
// The second station may be "all" instead of a port.
constexpr int kAllPort = 2000;
// The number is kept from 0 in a byte: 1 to 255 as shown, 255 stored
// meaning none.
constexpr int kFirstNumber = 1;
constexpr int kLastNumber = EmptyByte;

Result<void> displayNumberAndStations(SheetContext& context, int tenant)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    if (grid.Rows() <= kValueRow224)
        return {};
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto record = readByField(state.gWorkDb, 224, kTenantField224, tenant);
    if (!record)
        return record.error();
    // Either station without a port shows the word its list offers for
    // none, so that word picked comes back as picked.
    const QString noValue = GetLangText(state, kStationNumbersNoValueText);
    if (!record->exists()) {
        // A tenant without a record shows what a record of empty fields
        // shows, as the save would write it.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setShownValue(kValueRow224, col,
                               col == kStationNumbersStationCol || col == kChoiceCol ? noValue
                                                                                     : QString(),
                               storedvalue::noRecord());
        return {};
    }
    const QVariant number = record->value(1);
    grid.setShownValue(
        kValueRow224, kNumberCol,
        storedvalue::isEmptyByte(number) ? QString() : QString::number(number.toInt() + 1), number);
    const std::optional<int> station = storedvalue::storedPort(record->value(2));
    grid.setShownValue(kValueRow224, kStationNumbersStationCol,
                       station ? plan->number(*station, tenant) : noValue, record->value(2));
    const std::optional<int> choice = storedvalue::storedPort(record->value(3));
    QString shown;
    if (!choice)
        shown = noValue;
    else if (*choice == kAllPort)
        shown = GetLangText(state, kAllText);
    else
        shown = plan->number(*choice, tenant);
    grid.setShownValue(kValueRow224, kChoiceCol, shown, record->value(3));
    return {};
}

Result<void> saveNumberAndStations(SheetContext& context, int tenant)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    auto record = readByField(work, 224, kTenantField224, tenant);
    if (!record)
        return record.error();
    const QList<dao::FieldDef>& fields = record->fields;
    if (fields.size() <= kChoiceCol + 1)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC 224: the table of the file lacks the tenant's fields")};

    const Grid& grid = context.form.grdForm;
    const QString noValue = GetLangText(state, kStationNumbersNoValueText);

    storedvalue::RowValues values(grid, kValueRow224);
    Result<void> added = values.add(fields.at(1).name, kNumberCol, [&]() -> Result<int> {
        const QString typed = grid.TextMatrix(kValueRow224, kNumberCol).trimmed();
        if (typed.isEmpty())
            return EmptyByte;
        const std::optional<int> shown = storedvalue::numberIn(typed, kFirstNumber, kLastNumber);
        if (!shown)
            return saverefusal::refused(state, {224, grid, kValueRow224, kNumberCol},
                                        saverefusal::Reason::OutOfRange, kFirstNumber, kLastNumber);
        return *shown - 1;
    });
    if (added)
        added = values.add(fields.at(2).name, kStationNumbersStationCol, [&]() {
            return saverefusal::stationReference(
                state, *plan, {224, grid, kValueRow224, kStationNumbersStationCol}, tenant,
                storedvalue::storedPort(record->value(2)), noValue, EmptyWord);
        });
    if (added)
        added = values.add(fields.at(3).name, kChoiceCol, [&]() -> Result<int> {
            if (grid.TextMatrix(kValueRow224, kChoiceCol).trimmed() == GetLangText(state, kAllText))
                return kAllPort;
            std::optional<int> stored = storedvalue::storedPort(record->value(3));
            if (stored == kAllPort)
                stored.reset();
            return saverefusal::stationReference(state, *plan,
                                                 {224, grid, kValueRow224, kChoiceCol}, tenant,
                                                 stored, noValue, EmptyWord);
        });
    if (!added)
        return added;
    // Cells left as shown keep the tenant's record, or its lack of one.
    if (values.allKept())
        return {};

    // Over the tenant's first record: the fields no cell shows, and a later
    // record of the tenant, keep what they hold.
    const QString key = fields.at(0).name;
    return tablewrites::writeFirstRecord(work, QStringLiteral("224"),
                                         dao::Criteria().eq(key, tenant), values.fields(),
                                         {{key, tenant}});
}

// One line per tenant: its heading and three captioned entries.
Result<void> printNumberAndStations(PrintFileContext& context)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const QString noValue = GetLangText(state, kStationNumbersNoValueText);
    auto entry = [&](int id, const QString& value) {
        return GetItemTextById(state, context.captions, id) + QStringLiteral(" : ") + value;
    };
    auto stationOf = [&](const QVariant& stored) {
        const std::optional<int> port = storedvalue::storedPort(stored);
        if (!port)
            return noValue;
        if (*port == kAllPort)
            return GetLangText(state, kAllText);
        return plan->number(*port, 0);
    };
    for (int tenant = 0; tenant < kStationNumbersTenants; ++tenant) {
        QString line = tenantrecords::heading(state, tenant);
        // A tenant without a record prints its blank cells as no value.
        const QVariantList record = findByField(context.table, kTenantField224, tenant);
        const QVariant number = record.value(1);
        line += fillLeft(entry(0, storedvalue::isEmptyByte(number)
                                      ? noValue
                                      : QString::number(number.toInt() + 1)),
                         15);
        // The first station has no "all": port 2000 there is a port.
        const std::optional<int> station = storedvalue::storedPort(record.value(2));
        line += fillLeft(entry(1, station ? plan->number(*station, 0) : noValue), 20);
        line += entry(2, stationOf(record.value(3)));
        context.writeLine(line);
    }
    return {};
}

void previewNumberAndStations(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    if (grid.Rows() <= kValueRow224)
        return;
    QString line;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        line += gridprint::header(grid, col) + QStringLiteral(": ") +
                fillLeft(gridprint::cell(grid, kValueRow224, col), 10);
    context.doc.addParagraph(line);
}

} // namespace

Result<void> displayTenantStations(SheetContext& context, int mmc, int tenant, int)
{
    return mmc == 214 ? displayStations(context, tenant)
                      : displayNumberAndStations(context, tenant);
}

Result<void> saveTenantStations(SheetContext& context, int mmc, int tenant, int)
{
    return mmc == 214 ? saveStations(context, tenant) : saveNumberAndStations(context, tenant);
}

Result<void> printTenantStations(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    return mmc == 214 ? printStations(context) : printNumberAndStations(context);
}

Result<void> previewTenantStations(PreviewContext& context, int mmc)
{
    if (mmc == 214)
        previewStations(context);
    else
        previewNumberAndStations(context);
    return {};
}

} // namespace mmc200
