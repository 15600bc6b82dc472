// The special port sheet (218): the few fixed ports whose place the system
// kind decides, each with its station number in tenant 1 and the word of
// the device it serves. The save writes what was changed: a changed word
// goes into the port's record of table 218 (added when it has none) and
// hands the port its device in the numbering plan (table 724) and in the
// card layout's port list (table 9991); a changed number goes into the
// plan. Once committed gPortArray follows, so that an open numbering plan
// does not write the old ones back. Cells left as shown, a default number
// or word included, write nothing, and records of ports not listed stay.
// The print lists the records and then the ports listed without one, each
// with the number the sheet shows.

#include <optional>

#include <QList>
#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_edits.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc200/mmc200_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc200 {

namespace {

using portedits::editFirstOfPort;
using stationlines::stationTag;

const QString kSpecialPortsTable = QStringLiteral("218");
const QString kPlanTable = QStringLiteral("724");
const QString kCardPortTable = QStringLiteral("9991");
const QString kCardTable = QStringLiteral("999");

constexpr int kSpecialPortsStationCol = 1;
constexpr int kWordCol = 2;

// Field positions: the device of a port in 724 and 9991, its tenant-1
// number in 724.
constexpr int kDeviceField = 1;
constexpr int kTenant1Field = 2;

constexpr int kNoDeviceCode = 3;
constexpr int kLastDeviceCode = 2;
constexpr int kFirstDevice = 12;
constexpr int kNoDevice = 255;
constexpr int kServiceCard = 3;
constexpr int kNumberBytes = 4;
constexpr int kDeviceCaption = 2;

constexpr int kTakenNumberText = 9496;

struct SpecialPort
{
    int port = 0;
    QString defaultNumber; // shown while the plan gives the port none
    int codeWithoutRecord = 0;
};

// The ports the file's system kind has; none on the kinds with three ports
// while the card layout holds no card of type 3.
Result<QList<SpecialPort>> specialPorts(AppState& state)
{
    const int kind = state.gSystemKind;
    if (kind == 17 || kind == 18)
        return QList<SpecialPort>{{13, QStringLiteral("361"), 0}};
    if (kind >= 19 && kind <= 29)
        return QList<SpecialPort>{{20, QStringLiteral("362"), 0}};
    auto cards = state.gWorkDb.openTable(
        kCardTable, dao::Criteria().eq(QStringLiteral("card_id"), kServiceCard));
    if (!cards)
        return cards.error();
    if (cards->recordCount() == 0)
        return QList<SpecialPort>{};
    return QList<SpecialPort>{{28, QStringLiteral("363"), kNoDeviceCode},
                              {29, QStringLiteral("364"), kNoDeviceCode},
                              {30, QStringLiteral("365"), kNoDeviceCode}};
}

int deviceOf(int code)
{
    return code >= 0 && code <= kLastDeviceCode ? code + kFirstDevice : kNoDevice;
}

// One grid row as the save reads it: its word's code and its number, each
// only when its cell was changed.
struct PortRow
{
    int row = 0;
    int port = 0;
    std::optional<int> code;
    std::optional<QString> number;
    QString shownNumber;
};

// Reads every row before anything is written: a changed word the sheet does
// not have or a changed number the plan cannot take refuses the whole save.
Result<QList<PortRow>> readRows(SheetContext& context, int mmc)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    QList<PortRow> rows;
    QSet<int> ports;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A row without a port has nothing to store.
        const std::optional<int> port = portOfRow(grid, row);
        if (!port || ports.contains(*port))
            continue;
        ports.insert(*port);
        PortRow read{row, *port, {}, {}, grid.TextMatrix(row, kSpecialPortsStationCol).trimmed()};
        if (!grid.storedValue(row, kWordCol)) {
            const std::optional<int> id =
                storedvalue::itemIdOf(state, *context.items, grid.TextMatrix(row, kWordCol));
            if (!id || *id < 0 || *id >= EmptyByte)
                return saverefusal::refused(state, {mmc, grid, row, kWordCol},
                                            saverefusal::Reason::NotAWord);
            read.code = *id;
        }
        if (!grid.storedValue(row, kSpecialPortsStationCol)) {
            if (CutTextToBytes(read.shownNumber, kNumberBytes, state.gUseLang) != read.shownNumber)
                return saverefusal::refused(state, {mmc, grid, row, kSpecialPortsStationCol},
                                            saverefusal::Reason::TooLong);
            read.number = read.shownNumber;
        }
        rows.append(read);
    }
    return rows;
}

// A number may stand for one port only: refuses a changed number that a
// port the sheet does not list holds in tenant 1, or that another row shows.
Result<void> checkNumbersFree(SheetContext& context, int mmc, const PlanIndex& plan,
                              const QList<PortRow>& rows)
{
    QSet<int> listed;
    for (const PortRow& row : rows)
        listed.insert(row.port);
    const Grid& grid = context.form.grdForm;
    auto taken = [&](const PortRow& row, int holder) {
        return saverefusal::refused(context.state, {mmc, grid, row.row, kSpecialPortsStationCol},
                                    GetLangText(context.state, kTakenNumberText).arg(holder));
    };
    for (const PortRow& row : rows) {
        if (!row.number || row.number->isEmpty())
            continue;
        for (const PlanIndex::Record& record : plan.records())
            if (!listed.contains(record.port) && record.tenant1_no == *row.number)
                return taken(row, record.port);
        for (const PortRow& other : rows)
            if (other.port != row.port && other.shownNumber == *row.number)
                return taken(row, other.port);
    }
    return {};
}

} // namespace

Result<void> displaySpecialPorts(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.setRows(grid.FixedRows());
    auto ports = specialPorts(state);
    if (!ports)
        return ports.error();
    auto stored = PortRecords::read(state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();

    // Only tenant 1's numbers: the ports are the system's, not a tenant's.
    for (const SpecialPort& special : *ports) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(special.port));
        // The cells keep what they were shown from, so that a cell left as
        // shown (a default included) is not written.
        const QString number = plan->number(special.port, 0);
        grid.setShownValue(row, kSpecialPortsStationCol,
                           number.isEmpty() ? special.defaultNumber : number, number);
        const QVariantList* record = stored->of(special.port);
        int code = special.codeWithoutRecord;
        if (record) {
            const QVariant field = recordField(record, 1);
            code = storedvalue::isEmptyByte(field) ? kNoDeviceCode : field.toInt();
        }
        grid.setShownValue(row, kWordCol, GetItemTextById(state, *context.items, code),
                           storedvalue::shownFrom(record, 1));
    }
    return {};
}

Result<void> saveSpecialPorts(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto read = PortTableSave::read(work, mmc);
    if (!read)
        return read.error();
    auto rows = readRows(context, mmc);
    if (!rows)
        return rows.error();
    if (auto free = checkNumbersFree(context, mmc, read->plan, *rows); !free)
        return free;

    QList<tablewrites::KeyedRecord> records;
    QList<PortRow> changed;
    for (const PortRow& row : *rows) {
        if (row.code)
            records.append({row.port, {{read->fieldName(1), *row.code}}, {}});
        if (row.code || row.number)
            changed.append(row);
    }
    if (auto written =
            tablewrites::updateOrAdd(work, kSpecialPortsTable, read->fieldName(0), records);
        !written)
        return written;

    QList<PortRow> planned;
    for (const PortRow& row : std::as_const(changed)) {
        portedits::FieldEdits device;
        if (row.code)
            device.append({kDeviceField, deviceOf(*row.code)});
        portedits::FieldEdits inPlanEdits = device;
        if (row.number)
            inPlanEdits.append({kTenant1Field, *row.number});
        auto inPlan = editFirstOfPort(work, kPlanTable, row.port, inPlanEdits);
        if (!inPlan)
            return inPlan.error();
        if (*inPlan)
            planned.append(row);
        if (device.isEmpty())
            continue;
        if (auto carded = editFirstOfPort(work, kCardPortTable, row.port, device); !carded)
            return carded.error();
    }
    // The plan in memory follows once the file has the numbers.
    context.afterCommit.add([&data = context.data, planned] {
        QList<PortEntry>& inMemory = data.gPortArray;
        for (const PortRow& row : planned) {
            if (row.port >= inMemory.size())
                continue;
            if (row.code)
                inMemory[row.port].device = quint8(deviceOf(*row.code));
            if (row.number)
                inMemory[row.port].tenant1_no = *row.number;
        }
    });
    return {};
}

Result<void> printSpecialPorts(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto listed = specialPorts(state);
    if (!listed)
        return listed.error();
    // A port the sheet lists prints the number it shows, its default while
    // the plan gives it none.
    auto numberOf = [&](int port) {
        const QString number = plan->number(port, 0);
        if (!number.isEmpty())
            return number;
        for (const SpecialPort& special : std::as_const(*listed))
            if (special.port == port)
                return special.defaultNumber;
        return QString();
    };
    const QString caption = GetItemTextById(state, context.captions, kDeviceCaption);
    auto writeLine = [&](const QString& number, int code) {
        context.writeLine(stationTag(number) + caption + QStringLiteral(" : ") +
                          GetItemTextById(state, context.items, code));
    };
    bool anyLine = false;
    QSet<int> stored;
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        if (port.isNull())
            continue;
        stored.insert(port.toInt());
        const QString number = numberOf(port.toInt());
        if (number.isEmpty())
            continue; // a port without a number in tenant 1 prints nothing
        const QVariant code = table.value(1);
        writeLine(number, storedvalue::isEmptyByte(code) ? kNoDeviceCode : code.toInt());
        anyLine = true;
    }
    // Then each port the sheet lists without a record, as its row shows it.
    for (const SpecialPort& special : std::as_const(*listed)) {
        if (stored.contains(special.port))
            continue;
        writeLine(numberOf(special.port), special.codeWithoutRecord);
        anyLine = true;
    }
    if (!anyLine && table.recordCount() == 0)
        portsheet::printNoRows(context);
    return {};
}

} // namespace mmc200
