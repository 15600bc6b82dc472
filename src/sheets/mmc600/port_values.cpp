// The sheets of one number a port: the speed-dial allocation 606 (each
// station's blocks of ten entries, and in the group selector the system
// list's blocks, kept in a common record), and 608 and 609. Saving 606
// carries the sizes, times ten, into the station speed dial 105 and the
// system speed dial 705, whose sheets take their row counts from them.

#include <optional>
#include <system_error>
#include <utility>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/speed_dial_sizes.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace {

constexpr int kAllocation = 606;
constexpr int kValueField = 1;
// 606 shows the device in column 2 and the blocks in column 3.
constexpr int kDeviceCol = 2;
constexpr int kBlocksCol = 3;
// A byte: 255 reads back as no value. A station's blocks times ten go into
// 105's byte spd_count.
constexpr int kLastCommonBlocks = 254;
constexpr int kLastStationBlocks = 25;
constexpr int kLastPortValue = 254;
constexpr int kTen = speeddial::kEntriesPerBlock;
// 705 made by the save when it has no record: its first number, no port.
constexpr int kFirstSpeedNumber = 500;

constexpr int kGroupCaption = 301;
// "is not a number this field can hold (%1 to %2)."
constexpr int kOutOfRangeText = 9424;
constexpr int kPrintPerLine = 6;
constexpr int kPreviewPerLine = 7;
constexpr int kValueWidth = 5;
constexpr int kCardOfPrograms = 41;
constexpr int kCardValues = 609;
constexpr int kPortValuesNoDataText = 2247;

int valueCol(int mmc)
{
    return mmc == kAllocation ? kBlocksCol : portsheet::kValueCol;
}

// Field 1 of a record as the grid shows it; none when it holds no value.
std::optional<QString> storedValue(const QVariant& value)
{
    if (storedvalue::isEmptyByte(value) || storedvalue::isEmptyWord(value))
        return std::nullopt;
    return value.toString();
}

// The common record's blocks as the selector shows them, and every other
// reader of the table takes them.
QString commonText(const QVariantList* common)
{
    return QString::number(speeddial::systemBlocks(recordField(common, kValueField)));
}

// What a port without a value shows: 606 gives a station of its own
// device one block, as 105 and the report take it.
int unsetValue(int mmc, std::optional<int> device)
{
    return mmc == kAllocation ? speeddial::stationBlocks(QVariant(), device) : 0;
}

// Whether 609 lists its ports: on the kinds with its card, once the table
// holds a record or, off line, the card is fitted.
Result<bool> cardValuesShown(AppState& state)
{
    const int kind = state.gSystemKind;
    dao::Criteria cards;
    if (inKinds(kind, 1, 8))
        cards.eq(QStringLiteral("card_id"), kCardOfPrograms);
    else if (!inKinds(kind, 13, 16) && !inKinds(kind, 30, 37))
        return false;
    auto stored = state.gWorkDb.scalar(QStringLiteral("SELECT count(*) FROM \"609\""));
    if (!stored)
        return stored.error();
    if (stored->toInt() > 0 || state.gOnLine)
        return stored->toInt() > 0;
    auto fitted = state.gWorkDb.openTable(QStringLiteral("999"), cards);
    if (!fitted)
        return fitted.error();
    return !fitted->isEOF();
}

Result<void> fillPortValues(SheetContext& context, int mmc, int tenant)
{
    portsheet::displayPortRows(
        context, mmc, tenant, [mmc](Grid& grid, int row, const QVariantList* record) {
            const auto value = storedValue(recordField(record, kValueField));
            const QVariant shownFrom = storedvalue::shownFrom(record, kValueField);
            if (value) {
                grid.setShownValue(row, valueCol(mmc), *value, shownFrom);
                return;
            }
            grid.setShownValue(
                row, valueCol(mmc),
                QString::number(unsetValue(
                    mmc, int(TextConv::leadingInteger(grid.TextMatrix(row, kDeviceCol))))),
                shownFrom);
        });
    if (mmc != kAllocation)
        return {};
    auto stored = PortRecords::read(context.state.gWorkDb, kAllocation);
    if (!stored)
        return stored.error();
    context.form.cboGroup.setText(
        commonText(stored->of(speeddial::commonPort(context.state.gSystemKind))));
    return {};
}

// The cell's number from 0 to `highest`, 0 for a blank cell.
Result<int> countOf(SheetContext& context, int mmc, int row, int col, int highest)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col);
    if (storedvalue::isBlank(cell))
        return 0;
    if (const auto number = storedvalue::numberIn(cell, 0, highest))
        return *number;
    return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, col),
                                saverefusal::Reason::OutOfRange, 0, highest);
}

// The system list's blocks from the group selector, 0 when blank.
Result<int> commonBlocks(SheetContext& context)
{
    const QString text = context.form.cboGroup.Text();
    if (storedvalue::isBlank(text))
        return 0;
    if (const auto number = storedvalue::numberIn(text, 0, kLastCommonBlocks))
        return *number;
    const AppState& state = context.state;
    const QString why = GetLangText(state, kOutOfRangeText).arg(0).arg(kLastCommonBlocks);
    return Error{std::make_error_code(std::errc::invalid_argument),
                 QStringLiteral("MMC %1, %2: \"%3\" %4")
                     .arg(kAllocation)
                     .arg(context.form.lblGroup.caption.trimmed(), text.trimmed(), why)};
}

Result<QString> fieldName(dao::Database& work, const QString& table, int position)
{
    auto fields = portsheet::tableFields(work, table.toInt());
    if (!fields)
        return fields.error();
    const QString name = fields->name(position);
    if (name.isEmpty())
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table %1 has no field %2.").arg(table).arg(position)};
    return name;
}

// A port's value to write, and whether its cell was changed.
struct PortValue
{
    int port = 0;
    QVariant value;
};

// What a save of one value a port writes: the value of each port row
// whose cell changed, and its record (a row left as shown is passed over).
struct PortSave
{
    portsheet::TableFields fields;
    PortRecords stored;
    QList<PortValue> ports;
    QList<tablewrites::KeyedRecord> records;
};

Result<PortSave> portSaveOf(SheetContext& context, int mmc, int highest)
{
    dao::Database& work = context.state.gWorkDb;
    auto fields = portsheet::tableFields(work, mmc);
    if (!fields)
        return fields.error();
    auto stored = PortRecords::read(work, mmc);
    if (!stored)
        return stored.error();
    PortSave save{std::move(*fields), std::move(*stored), {}, {}};
    const Grid& grid = context.form.grdForm;
    const int col = valueCol(mmc);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        storedvalue::RowValues values(grid, row);
        auto read =
            values.add(QString(), col, [&]() { return countOf(context, mmc, row, col, highest); });
        if (!read)
            return read.error();
        // A row left as shown is not written: its record holds what it
        // shows, and a row without one gets none.
        if (values.allKept())
            continue;
        const QVariant value = values.fields().constFirst().second;
        save.ports.append({*port, value});
        dao::FieldValues record;
        save.fields.put(record, kValueField, value);
        save.records.append({*port, record, {}});
    }
    return save;
}

// Every record of 105 of each port gets its station's entries; ports
// without a record there get none.
Result<void> writeStationEntries(dao::Database& work, const QList<std::pair<int, int>>& blocks)
{
    const QString table = QStringLiteral("105");
    auto port = fieldName(work, table, 0);
    if (!port)
        return port.error();
    auto count = fieldName(work, table, kValueField);
    if (!count)
        return count.error();
    for (const auto& [station, value] : blocks)
        if (auto updated = work.updateRows(table, {{*count, value * kTen}},
                                           dao::Criteria().eq(*port, station));
            !updated)
            return updated.error();
    return {};
}

// 705 holds the size of the list in every record; an empty list gets one
// record that carries it.
Result<void> writeSystemEntries(dao::Database& work, int blocks)
{
    const QString table = QStringLiteral("705");
    auto fields = portsheet::tableFields(work, table.toInt());
    if (!fields)
        return fields.error();
    auto any = work.scalar(QStringLiteral("SELECT count(*) FROM \"705\""));
    if (!any)
        return any.error();
    const int entries = blocks * kTen;
    if (any->toInt() > 0) {
        auto updated = work.updateRows(table, {{fields->name(0), entries}});
        return updated ? Result<void>() : Result<void>(updated.error());
    }
    dao::FieldValues first;
    fields->put(first, 0, entries);
    fields->put(first, 1, kFirstSpeedNumber);
    fields->put(first, 2, EmptyWord);
    auto added = work.insertRow(table, first);
    return added ? Result<void>() : Result<void>(added.error());
}

} // namespace

Result<void> displayPortValues(SheetContext& context, int mmc, int tenant, int)
{
    return fillPortValues(context, mmc, tenant);
}

Result<void> displayCardPortValues(SheetContext& context, int mmc, int tenant, int)
{
    auto shown = cardValuesShown(context.state);
    if (!shown)
        return shown.error();
    if (!*shown) {
        // No such card: the dispatcher reports the empty sheet.
        Grid& grid = context.form.grdForm;
        grid.setRows(grid.FixedRows());
        return {};
    }
    return fillPortValues(context, mmc, tenant);
}

Result<void> savePortValues(SheetContext& context, int mmc, int, int)
{
    auto save = portSaveOf(context, mmc, kLastPortValue);
    if (!save)
        return save.error();
    return tablewrites::updateOrAdd(context.state.gWorkDb, QString::number(mmc),
                                    save->fields.name(0), save->records);
}

Result<void> saveSpeedAllocation(SheetContext& context, int mmc, int, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto common = commonBlocks(context);
    if (!common)
        return common.error();
    auto save = portSaveOf(context, mmc, kLastStationBlocks);
    if (!save)
        return save.error();
    const portsheet::TableFields& fields = save->fields;
    QList<tablewrites::KeyedRecord>& records = save->records;
    // Only a changed size is carried into 105: one left as shown is there
    // already, or is a value 105 cannot take.
    QList<std::pair<int, int>> stations;
    for (const PortValue& port : save->ports)
        stations.append({port.port, port.value.toInt()});
    // The common record after the stations'; the link sends the table by
    // port. Written, and carried into 705, when the selector was changed.
    const int commonPortOfKind = speeddial::commonPort(context.state.gSystemKind);
    const bool commonEdited =
        context.form.cboGroup.Text() != commonText(save->stored.of(commonPortOfKind));
    if (commonEdited) {
        dao::FieldValues commonValues;
        fields.put(commonValues, kValueField, *common);
        records.append({commonPortOfKind, commonValues, {}});
    }

    if (auto written =
            tablewrites::updateOrAdd(work, QString::number(mmc), fields.name(0), records);
        !written)
        return written;
    if (auto written = writeStationEntries(work, stations); !written)
        return written;
    return commonEdited ? writeSystemEntries(work, *common) : Result<void>();
}

Result<void> printPortValues(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    dao::Recordset& table = context.table;
    const int common = speeddial::commonPort(state.gSystemKind);
    if (mmc == kAllocation) {
        QVariant commonValue;
        for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
            if (!table.value(0).isNull() && table.value(0).toInt() == common) {
                commonValue = table.value(kValueField);
                break;
            }
        }
        context.writeLine(GetItemTextById(state, context.captions, kGroupCaption) +
                          QStringLiteral(" = ") +
                          QString::number(speeddial::systemEntries(commonValue)));
    }
    table.moveFirst();
    if (mmc == kCardValues && table.isEOF()) {
        auto shown = cardValuesShown(state);
        if (!shown)
            return shown.error();
        // Without the card the sheet shows no port, and says so.
        if (!*shown) {
            context.writeLine(GetLangText(state, kPortValuesNoDataText));
            return {};
        }
    }
    printlines::EntryLines entries(kPrintPerLine, context.writeLine);
    auto walked = portsheet::forEachShownPort(
        context, portsheet::lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex& plan, const portsheet::PrintedPort& row) {
            if (mmc == kAllocation && row.port() == common)
                return;
            // As the sheet shows the port: a value it cannot show (32767
            // too) prints as a port without one.
            const QVariant value = row.value(kValueField);
            const int blocks =
                storedValue(value) ? value.toInt() : unsetValue(mmc, plan.device(row.port()));
            entries.add(portsheet::entryStart(number) +
                        printlines::fillLeft(QString::number(blocks * kTen), kValueWidth));
        });
    entries.finish();
    return walked;
}

Result<void> previewPortValues(PreviewContext& context, int mmc)
{
    auto timesTen = [](const QString& text) {
        return QString::number(TextConv::leadingNumber(text) * kTen);
    };
    if (mmc == kAllocation)
        context.doc.addParagraph(QStringLiteral("( ") + context.sheet.groupLabel +
                                 QStringLiteral(" : ") + timesTen(context.sheet.groupText) +
                                 QStringLiteral(" )"));
    portsheet::previewValueEntries(
        context, kValueWidth, kPreviewPerLine,
        [&](const Grid& grid, int row) { return timesTen(grid.TextMatrix(row, valueCol(mmc))); });
    return {};
}

} // namespace mmc600
