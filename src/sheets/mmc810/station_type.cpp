// The station type sheet (822): a row per station port of the kind's range
// that has a number in the window's tenant, its type word and the device
// code that type gives. The save keeps table 822 and hands each port the
// device in the numbering plan (table 724, and once committed gPortArray)
// and in the card layout's port list (table 9991), both only where the
// port already has a record.

#include <optional>

#include <QList>

#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_edits.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "shell/app_state.h"

namespace mmc810 {

namespace {

const QString kPlanTable = QStringLiteral("724");
const QString kCardPortTable = QStringLiteral("9991");

constexpr int kDeviceCol = 1;
constexpr int kStationTypeStationCol = 2;
constexpr int kTypeCol = 3;

constexpr int kDeviceField = 1;
constexpr int kStationTypeTypeField = 1;

// A port without a type, or with a code no type has, is this device.
constexpr int kUntypedDevice = 5;

struct PortRange
{
    int first = 0;
    int last = 0;
};

PortRange rangeOf(int kind)
{
    if (kind >= 1 && kind <= 4)
        return {202, 215};
    if (kind >= 5 && kind <= 8)
        return {602, 671};
    if (kind >= 9 && kind <= 16)
        return {119, 133};
    if (kind >= 30 && kind <= 33)
        return {202, 263};
    if (kind >= 34 && kind <= 37)
        return {602, 719};
    return {0, 0};
}

// The type code a stored field holds; none for Null or a code no type has.
std::optional<int> typeOf(const AppState& state, const QVariant& stored)
{
    if (stored.isNull())
        return std::nullopt;
    bool ok = false;
    const int code = stored.toInt(&ok);
    if (!ok || code < 0 || code >= int(state.gMmc822Codes.size()))
        return std::nullopt;
    return code;
}

struct TypedPort
{
    int row = 0;
    int port = 0;
    int code = 0;
    int device = kUntypedDevice;
};

} // namespace

Result<void> displayStationType(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto stored = PortRecords::read(state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    storedvalue::ItemWords words(state, *context.items);

    const PortRange range = rangeOf(state.gSystemKind);
    grid.setRows(range.last - range.first + 2);
    int row = grid.FixedRows();
    for (int port = range.first; port <= range.last; ++port) {
        const QString number = plan->number(port, tenant);
        if (number.isEmpty())
            continue;
        const QVariant storedType = recordField(stored->of(port), kStationTypeTypeField);
        const std::optional<int> code = typeOf(state, storedType);
        if (row >= grid.Rows())
            grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(port));
        if (kDeviceCol < grid.Cols())
            grid.setTextMatrix(row, kDeviceCol,
                               QString::number(code ? state.gMmc822Codes[*code] : kUntypedDevice));
        if (kStationTypeStationCol < grid.Cols())
            grid.setTextMatrix(row, kStationTypeStationCol, number);
        if (kTypeCol < grid.Cols())
            grid.setShownValue(row, kTypeCol, words.text(code.value_or(0)),
                               stored->of(port) ? storedType : storedvalue::noRecord());
        ++row;
    }
    grid.setRows(row);
    return {};
}

Result<void> saveStationType(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto read = PortTableSave::read(work, mmc);
    if (!read)
        return read.error();
    Grid& grid = context.form.grdForm;

    // Every row's type is checked before anything is written: a word no
    // type has (of no list, or of an id without a device) refuses the save.
    QList<TypedPort> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // A type left as shown keeps the port's records as they are, a
        // code no type has included.
        if (!port || grid.storedValue(row, kTypeCol))
            continue;
        TypedPort typed{row, *port, 0, kUntypedDevice};
        const QString word = kTypeCol < grid.Cols() ? grid.TextMatrix(row, kTypeCol) : QString();
        if (!storedvalue::isBlank(word)) {
            const std::optional<int> id = storedvalue::itemIdOf(state, *context.items, word);
            const std::optional<int> code = id ? typeOf(state, *id) : std::nullopt;
            if (!code)
                return saverefusal::refused(state, {mmc, grid, row, kTypeCol},
                                            saverefusal::Reason::NotAWord);
            typed.code = *code;
            typed.device = state.gMmc822Codes[*code];
        }
        rows.append(typed);
    }
    if (rows.isEmpty())
        return {};

    QList<tablewrites::KeyedRecord> records;
    for (const TypedPort& typed : rows)
        records.append({typed.port, {{read->fieldName(kStationTypeTypeField), typed.code}}, {}});
    if (auto written =
            tablewrites::updateOrAdd(work, QString::number(mmc), read->fieldName(0), records);
        !written)
        return written;

    QHash<int, portedits::FieldEdits> devices;
    for (const TypedPort& typed : rows)
        devices.insert(typed.port, {{kDeviceField, typed.device}});
    auto inPlan = portedits::editFirstOfPorts(work, kPlanTable, devices);
    if (!inPlan)
        return inPlan.error();
    if (auto carded = portedits::editFirstOfPorts(work, kCardPortTable, devices); !carded)
        return carded.error();
    QList<TypedPort> planned;
    for (const TypedPort& typed : rows)
        if (inPlan->contains(typed.port))
            planned.append(typed);

    for (const TypedPort& typed : rows)
        if (kDeviceCol < grid.Cols())
            grid.setTextMatrix(typed.row, kDeviceCol, QString::number(typed.device));

    // The plan in memory follows once the file has the devices.
    context.afterCommit.add([&data = context.data, planned] {
        QList<PortEntry>& inMemory = data.gPortArray;
        for (const TypedPort& typed : planned)
            if (typed.port < inMemory.size())
                inMemory[typed.port].device = quint8(typed.device);
    });
    return {};
}

} // namespace mmc810
