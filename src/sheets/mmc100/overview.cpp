// The station overview (108) and the two views of its window on the larger
// systems (1081 stations, 1082 station groups): what the system reports of
// each station, shown and never written. A row is a record of the table
// whose port has a station number; the others are left out.

#include <functional>

#include <QHash>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc100 {

namespace {

using storedvalue::isEmptyByte;
using storedvalue::isEmptyWord;

constexpr int kOverviewMmc = 108;
constexpr int kStationViewMmc = 1081;
constexpr int kGroupViewMmc = 1082;

constexpr int kNoDeviceText = 394;
constexpr int kNoSourceText = 10000;
constexpr int kToneSourceText = 10001;
constexpr int kDayCosText = 9222;
constexpr int kNightCosText = 8342;
constexpr int kSpeedDialText = 9223;

// The port that stands for the tone source of background music and music
// on hold.
constexpr int kTonePort = 2000;
// On kind 21 the telephones of device 39 are named as device 53.
constexpr int kRenamedDevice = 39;
constexpr int kRenamedAs = 53;
constexpr int kRenamingKind = 21;
constexpr int kSpeedDialsPerBlock = 10;

// Item words: a clear and a set flag; paging codes count from the first.
constexpr int kClearWord = 10;
constexpr int kSetWord = 11;

// Fields of tables 108 and 1081; up to the paging fields each shows in the
// column of its own number.
constexpr int kOverviewPortField = 0;
constexpr int kDeviceField = 1;
constexpr int kCabinetField = 2;
constexpr int kSlotField = 3;
constexpr int kPortInCardField = 4;
constexpr int kTenantField = 5;
constexpr int kOverviewNameField = 6;
constexpr int kFirstCosField = 7;
constexpr int kLastCosField = 12;
constexpr int kPickUpField = 13;
constexpr int kPairField = 14;
constexpr int kMusicField = 15;
constexpr int kHoldMusicField = 16;
constexpr int kLcrField = 17;
constexpr int kLanguageField = 18;
constexpr int kSpeedDialField = 19;
constexpr int kCallerIdField = 20;
constexpr int kLogField = 21;
constexpr int kFirstPagingField = 22;
constexpr int kLastPagingField = 26;
constexpr int kFirstGroupField = 27;

constexpr int kOverviewStationCol = 0;

// 108 shows groups 0 to 49 from column 27; the group view groups 0 to 79
// from column 1.
constexpr int kOverviewGroupCol = 27;
constexpr int kOverviewGroups = 50;
constexpr int kGroupViewCol = 1;
constexpr int kGroupViewGroups = 80;

// A field by position; Null where the table has no such field.
QVariant fieldOf(const dao::Recordset& record, int position)
{
    return position < record.fieldCount() ? record.value(position) : QVariant();
}

// The words of the background-music and hold-music columns: 108 takes
// them from the language table, the 1081 view writes its own.
struct SourceWords
{
    QString none;
    QString tone;
};

// What one display reads once: the numbering plan, the MMC's item words and
// the names of the devices it meets.
class OverviewRun
{
public:
    OverviewRun(SheetContext& context, PlanIndex plan) : context(context), m_plan(std::move(plan))
    {}

    SheetContext& context;

    // A port's station number: its tenant-1 number, else its tenant-2
    // number; "" without either, or without a record.
    QString stationOf(const QVariant& port) const
    {
        if (port.isNull())
            return QString();
        const QString first = m_plan.number(port.toInt(), 0);
        return first.isEmpty() ? m_plan.number(port.toInt(), 1) : first;
    }

    QString itemWord(int id)
    {
        if (!context.items)
            return QString();
        const auto known = m_words.constFind(id);
        if (known != m_words.cend())
            return *known;
        const QString word = GetItemTextById(context.state, *context.items, id);
        m_words.insert(id, word);
        return word;
    }

    // The name of a device: its first applicable device_define row; ""
    // when none applies.
    QString deviceName(int code)
    {
        const auto known = m_devices.constFind(code);
        if (known != m_devices.cend())
            return *known;
        QString name;
        dao::Recordset rows = context.info.rows(
            QStringLiteral("device_define"), dao::Criteria().eq(QStringLiteral("device_id"), code));
        for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
            if (rowApplies(context.state, rows)) {
                name = rows.value(1).toString().trimmed();
                break;
            }
        m_devices.insert(code, name);
        return name;
    }

private:
    PlanIndex m_plan;
    QHash<int, QString> m_words;
    QHash<int, QString> m_devices;
};

QString deviceText(OverviewRun& run, const QVariant& stored)
{
    if (isEmptyByte(stored))
        return GetLangText(run.context.state, kNoDeviceText);
    const int code = stored.toInt();
    const bool renamed = code == kRenamedDevice && run.context.state.gSystemKind == kRenamingKind;
    return run.deviceName(renamed ? kRenamedAs : code);
}

QString sourceText(const OverviewRun& run, const QVariant& stored, const SourceWords& words)
{
    if (isEmptyWord(stored))
        return words.none;
    return stored.toInt() == kTonePort ? words.tone : run.stationOf(stored);
}

// Columns 1 to 26, common to 108 and the 1081 view.
void fillStationColumns(OverviewRun& run, const dao::Recordset& record, int row,
                        const SourceWords& words)
{
    Grid& grid = run.context.form.grdForm;
    auto field = [&record](int position) {
        return fieldOf(record, position);
    };
    auto put = [&grid, row](int col, const QString& text) {
        grid.setTextMatrix(row, col, text);
    };
    // Numbers counted from 0 show counted from 1.
    auto fromOne = [&field](int position) {
        const QVariant stored = field(position);
        return isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + 1);
    };

    put(kDeviceField, deviceText(run, field(kDeviceField)));
    for (const int position :
         {kCabinetField, kSlotField, kPortInCardField, kTenantField, kLcrField})
        put(position, fromOne(position));
    put(kOverviewNameField, field(kOverviewNameField).toString().trimmed());
    for (int position = kFirstCosField; position <= kLastCosField; ++position)
        put(position, fromOne(position));
    const QVariant pickUp = field(kPickUpField);
    put(kPickUpField, isEmptyWord(pickUp) ? QString() : QString::number(pickUp.toInt() + 1));
    const QVariant pair = field(kPairField);
    put(kPairField, isEmptyWord(pair) ? QString() : run.stationOf(pair));
    put(kMusicField, sourceText(run, field(kMusicField), words));
    put(kHoldMusicField, sourceText(run, field(kHoldMusicField), words));
    const QVariant language = field(kLanguageField);
    put(kLanguageField, isEmptyByte(language) ? QString() : run.itemWord(language.toInt()));
    const QVariant blocks = field(kSpeedDialField);
    put(kSpeedDialField,
        QString::number(isEmptyByte(blocks) ? 0 : blocks.toInt() * kSpeedDialsPerBlock));
    for (const int position : {kCallerIdField, kLogField}) {
        const QVariant block = field(position);
        put(position, isEmptyByte(block) ? QString() : QString::number(block.toInt()));
    }
    for (int position = kFirstPagingField; position <= kLastPagingField; ++position) {
        const QVariant code = field(position);
        put(position, run.itemWord(isEmptyByte(code) ? kClearWord : code.toInt() + kClearWord));
    }
}

// Station-group membership, eight groups to a byte from the most
// significant bit: group g is bit 7 - g % 8 of field 27 + g / 8. A Null
// byte holds no group.
void fillGroupColumns(OverviewRun& run, const dao::Recordset& record, int row, int firstCol,
                      int groups)
{
    Grid& grid = run.context.form.grdForm;
    const QString clear = run.itemWord(kClearWord);
    const QString set = run.itemWord(kSetWord);
    for (int group = 0; group < groups; ++group) {
        const int bits = fieldOf(record, kFirstGroupField + group / 8).toInt();
        grid.setTextMatrix(row, firstCol + group, (bits >> (7 - group % 8)) & 1 ? set : clear);
    }
}

using RowFill = std::function<void(OverviewRun& run, const dao::Recordset& record, int row)>;

// Lists the records of a table whose port has a station number, in the
// table's order: column 0 that number, the other columns by `fill`. Rows
// are reserved for every record at once and cut to those listed at the end.
// Without the numbering plan no port has a number; a table that cannot be
// read lists nothing.
Result<void> listStations(SheetContext& context, int table, const RowFill& fill)
{
    Grid& grid = context.form.grdForm;
    Result<PlanIndex> plan = PlanIndex::read(context.state.gWorkDb);
    OverviewRun run(context, plan ? std::move(*plan) : PlanIndex());
    auto records = context.state.gWorkDb.openTable(QString::number(table));
    if (!records) {
        grid.setRows(grid.FixedRows());
        return records.error();
    }
    int row = grid.FixedRows();
    grid.setRows(row + records->recordCount());
    for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
        const QString station = run.stationOf(fieldOf(*records, kOverviewPortField));
        if (station.isEmpty())
            continue;
        grid.setTextMatrix(row, kOverviewStationCol, station);
        fill(run, *records, row);
        ++row;
    }
    grid.setRows(row);
    if (!plan)
        return plan.error();
    return {};
}

void hideColumnsFrom(Grid& grid, int first)
{
    for (int col = first; col < grid.Cols(); ++col)
        grid.setColWidth(col, 0);
}

// What a system kind has not is hidden, its texts kept for the workbook
// export: the groups beyond its count, and on the small systems cabinet and
// slot, the tenant, the classes of service after day and night and the
// caller-id and log blocks.
void shapeOverview(SheetContext& context)
{
    Grid& grid = context.form.grdForm;
    const AppState& state = context.state;
    const int kind = state.gSystemKind;
    if (inKinds(kind, 1, 4) || inKinds(kind, 30, 33)) {
        hideColumnsFrom(grid, kOverviewGroupCol + 30);
    } else if (inKinds(kind, 9, 16)) {
        hideColumnsFrom(grid, kOverviewGroupCol + 20);
    } else if (inKinds(kind, 17, 29)) {
        for (const int col : {kCabinetField, kSlotField, kTenantField, kCallerIdField, kLogField})
            grid.setColWidth(col, 0);
        for (int col = kFirstCosField + 2; col <= kLastCosField; ++col)
            grid.setColWidth(col, 0);
        hideColumnsFrom(grid, kOverviewGroupCol + 10);
        grid.setTextMatrix(1, kFirstCosField, GetLangText(state, kDayCosText));
        grid.setTextMatrix(1, kFirstCosField + 1, GetLangText(state, kNightCosText));
        for (const int col : {kSpeedDialField, kCallerIdField, kLogField})
            grid.setTextMatrix(0, col, GetLangText(state, kSpeedDialText));
    }
}

Result<void> showOverview(SheetContext& context)
{
    const SourceWords words{GetLangText(context.state, kNoSourceText),
                            GetLangText(context.state, kToneSourceText)};
    const Result<void> listed = listStations(
        context, kOverviewMmc, [&words](OverviewRun& run, const dao::Recordset& record, int row) {
            fillStationColumns(run, record, row, words);
            fillGroupColumns(run, record, row, kOverviewGroupCol, kOverviewGroups);
        });
    shapeOverview(context);
    return listed;
}

Result<void> showStationView(SheetContext& context)
{
    const SourceWords words{QStringLiteral("None"), QStringLiteral("Tone")};
    return listStations(context, kStationViewMmc,
                        [&words](OverviewRun& run, const dao::Recordset& record, int row) {
                            fillStationColumns(run, record, row, words);
                        });
}

// The group view heads each group column with its number, also over an
// empty table; kinds 30 to 33 have groups 0 to 39 only.
Result<void> showGroupView(SheetContext& context)
{
    Grid& grid = context.form.grdForm;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        grid.setTextMatrix(0, col, QString::number(col - kGroupViewCol));
    const Result<void> listed = listStations(
        context, kStationViewMmc, [](OverviewRun& run, const dao::Recordset& record, int row) {
            fillGroupColumns(run, record, row, kGroupViewCol, kGroupViewGroups);
        });
    if (inKinds(context.state.gSystemKind, 30, 33))
        hideColumnsFrom(grid, kGroupViewCol + 40);
    return listed;
}

} // namespace

Result<void> displayOverview(SheetContext& context, int mmc, int, int)
{
    switch (mmc) {
    case kOverviewMmc:
        return showOverview(context);
    case kStationViewMmc:
        return showStationView(context);
    case kGroupViewMmc:
        return showGroupView(context);
    default:
        return {};
    }
}

} // namespace mmc100
