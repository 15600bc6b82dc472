// The DID translation table of a tenant (714): per entry its incoming
// digits, six destinations each with the kind of its port, a name, an
// option, an extra destination and three numbers. Destinations are ports
// shown as the tenant's station numbers; a station or trunk group counts
// from the kind's group base, and the letters B and D stand for
// themselves. The save closes the list up and an empty list keeps the
// blank entry.

#include <algorithm>
#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/layout_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_prints.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kDidTranslationMmc = 714;

// Fields by position.
constexpr int kDidTranslationEntryField = 0;
constexpr int kDidTranslationTenantField = 1;
constexpr int kDidTranslationValueField = 2;
constexpr int kDigitsField = 3;
constexpr int kExtraField = 4;
constexpr int kOptionField = 17;
constexpr int kNameField = 18;
constexpr int kCountField = 19;
constexpr int kPriorityField = 20;
constexpr int kDestinations = 6;
int destinationField(int n)
{
    return 4 + n;
}
int kindField(int n)
{
    return 10 + n;
}

// Columns.
constexpr int kDigitsCol = 1;
constexpr int kNameCol = 14;
constexpr int kOptionCol = 15;
constexpr int kExtraCol = 16;
constexpr int kDidTranslationValueCol = 17;
constexpr int kCountCol = 18;
constexpr int kPriorityCol = 19;
int typeCol(int n)
{
    return 2 * n;
}
int destinationCol(int n)
{
    return 2 * n + 1;
}

// Destination kinds (the item words of their codes).
constexpr int kNoKind = 0;
constexpr int kPortKind = 1;
constexpr int kStationGroupKind = 2;
constexpr int kTrunkGroupKind = 3;
constexpr int kBKind = 4;
constexpr int kPagingKind = 5;
constexpr int kDKind = 8;
constexpr int kDevice101Kind = 9;
constexpr int kDevice100Kind = 10;
const QString kB = QStringLiteral("B");
const QString kD = QStringLiteral("D");

// Option words are item words from 19 (the code + 19); the letter B is
// option 2.
constexpr int kOptionOffset = 19;
constexpr int kBOption = 2;

constexpr int kDigitsBytes = 16;
constexpr int kNameBytes = 11;
constexpr int kDidTranslationHighestByte = 254;
constexpr int kDefaultValue = 0;
constexpr int kDefaultCount = 10;
constexpr int kDefaultPriority = 1;

constexpr int kNoneText = 10000;
constexpr int kCommonText = 10001;
constexpr int kCommonPort = 2000;
constexpr int kDestinationText = 8177;

constexpr int kPrintKeyWidth = 3;
constexpr int kPrintDigitsWidth = 37;
constexpr int kDidTranslationPrintItemWidth = 15;
const QString kPrintIndent = QStringLiteral("      ");
constexpr int kPreviewDigitsWidth = 21;
constexpr int kPreviewCaptionWidth = 9;
constexpr int kPreviewCellWidth = 8;
constexpr int kPreviewItemsPerLine = 4;
const QString kPreviewIndent = QStringLiteral("       ");

bool hasPriority(const AppState& state)
{
    return state.gSystemKind < 30 && state.gDbVersion >= 206;
}

// The port base a group kind counts from; none for other kinds, and on
// system kinds without group ports.
std::optional<int> baseOf(const AppState& state, int kind)
{
    int base = 0;
    if (kind == kStationGroupKind)
        base = GroupPortBase(state.gSystemKind);
    else if (kind == kTrunkGroupKind)
        base = kindPorts(state.gSystemKind).keyGroupBase;
    else
        return 0;
    return base > 0 ? std::optional<int>(base) : std::nullopt;
}

// The port a stored destination stands for: none for no value, kind 0 or a
// group on a system kind without its base.
std::optional<int> destinationPort(const AppState& state, const QVariant& kind,
                                   const QVariant& value)
{
    if (storedvalue::isEmptyWord(value))
        return std::nullopt;
    const int code = storedvalue::isEmptyByte(kind) ? kPortKind : kind.toInt();
    if (code == kNoKind)
        return std::nullopt;
    const std::optional<int> base = baseOf(state, code);
    if (!base)
        return std::nullopt;
    return value.toInt() + *base;
}

// A stored kind the entry holds; Null and 255 read as none.
int storedKind(const QVariant& kind)
{
    return storedvalue::isEmptyByte(kind) ? kNoKind : kind.toInt();
}

int kindOfDevice(std::optional<int> device)
{
    switch (device.value_or(-1)) {
    case 100:
        return kDevice100Kind;
    case 101:
        return kDevice101Kind;
    case 102:
        return kStationGroupKind;
    case 103:
        return kTrunkGroupKind;
    case 104:
    case 105:
        return kPagingKind;
    case EmptyByte:
        return kNoKind;
    default:
        return kPortKind;
    }
}

// How many of the layout's `rows` entries the kind's list has: the sheet
// hides the rest.
int shownEntries(const AppState& state, int rows)
{
    const int kind = state.gSystemKind;
    if (inKinds(kind, 1, 4))
        return std::min(rows, 400);
    if (inKinds(kind, 9, 29))
        return std::min(rows, 500);
    return rows;
}

void hideLayout(Grid& grid, const AppState& state)
{
    const int kind = state.gSystemKind;
    for (int n = 1; n <= kDestinations; ++n)
        grid.setColWidth(typeCol(n), 0);
    grid.setRowHeightMin(0);
    const int firstHidden =
        grid.FixedRows() + shownEntries(state, grid.Rows() - grid.FixedRows());
    for (int row = firstHidden; row < grid.Rows(); ++row)
        grid.setRowHeight(row, 0);
    if (inKinds(kind, 1, 4) || inKinds(kind, 9, 29))
        grid.setColWidth(kExtraCol, 0);
    const int version = state.gDbVersion;
    if (version < 131 || (version <= 205 && kind >= 30))
        grid.setColWidth(kCountCol, 0);
    if (!hasPriority(state))
        grid.setColWidth(kPriorityCol, 0);
}

QString numberOr(const QVariant& stored, int fallback)
{
    return storedvalue::isEmptyByte(stored) ? QString::number(fallback) : stored.toString();
}

// A number cell: the default for a blank cell, else the number it begins
// with, which its byte must hold.
Result<QVariant> typedByte(const AppState& state, const saverefusal::Site& site, int blank)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    if (storedvalue::isBlank(cell))
        return QVariant(blank);
    const std::optional<int> number =
        storedvalue::startingNumberIn(cell, 0, kDidTranslationHighestByte);
    if (!number)
        return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0,
                                    kDidTranslationHighestByte);
    return QVariant(*number);
}

struct Destination
{
    int value = EmptyWord;
    int kind = kNoKind;
};

// A destination cell as its value and kind: the letters, or the port of a
// station number by the station rule, its kind by the port's device.
Result<Destination> typedDestination(const AppState& state, const PlanIndex& plan,
                                     const saverefusal::Site& site, int tenant,
                                     const QVariant& storedKindValue, const QVariant& stored)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    if (cell == kB)
        return Destination{EmptyWord, kBKind};
    if (cell == kD)
        return Destination{EmptyWord, kDKind};
    const int oldKind = storedKind(storedKindValue);
    const std::optional<int> oldPort = destinationPort(state, storedKindValue, stored);
    // A group the kind has no base for showed blank: a blank keeps it.
    if (cell.isEmpty() && !oldPort && !storedvalue::isEmptyWord(stored) && !baseOf(state, oldKind))
        return Destination{stored.toInt(), oldKind};
    auto port =
        saverefusal::stationReference(state, plan, site, tenant, oldPort, QString(), EmptyWord);
    if (!port)
        return port.error();
    if (*port == EmptyWord)
        return Destination{};
    // A blank cell kept a port without a number: its kind stays too.
    if (cell.isEmpty())
        return Destination{stored.toInt(), oldKind};
    const int kind = kindOfDevice(plan.device(*port));
    if (kind == kNoKind)
        return Destination{};
    const std::optional<int> base = baseOf(state, kind);
    if (!base || *port < *base)
        return saverefusal::refused(state, site, saverefusal::Reason::NotAStation);
    return Destination{*port - *base, kind};
}

// The option cell: blank 0, the letter B 2, else an option word's code.
Result<int> typedOption(const AppState& state, dao::Recordset& items, const saverefusal::Site& site)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
    if (cell.isEmpty())
        return 0;
    if (cell == kB)
        return kBOption;
    const std::optional<int> id = storedvalue::itemIdOf(state, items, cell);
    if (!id || *id < kOptionOffset || *id - kOptionOffset > kDidTranslationHighestByte)
        return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
    return *id - kOptionOffset;
}

keyedrecords::Positioned placeholder(int tenant)
{
    keyedrecords::Positioned record{{kDidTranslationEntryField, 0},
                                    {kDidTranslationTenantField, tenant},
                                    {kDidTranslationValueField, kDefaultValue},
                                    {kDigitsField, QVariant()},
                                    {kExtraField, EmptyWord}};
    for (int n = 1; n <= kDestinations; ++n) {
        record.append({destinationField(n), EmptyWord});
        record.append({kindField(n), kNoKind});
    }
    record.append({kOptionField, 0});
    record.append({kNameField, QVariant()});
    return record;
}

// The print's station number of a port: its number in the tenant, as the
// sheet shows it; text 10000 when it has none.
QString printedPort(const AppState& state, const PlanIndex& plan, int tenant,
                    std::optional<int> port)
{
    const QString number = port ? plan.number(*port, tenant) : QString();
    return number.isEmpty() ? GetLangText(state, kNoneText) : number;
}

// A destination as its cell shows it: the letter of a B or D entry without
// a value, else its port's number in the tenant; "" for none.
QString shownDestination(const AppState& state, const PlanIndex& plan, int tenant,
                         const QVariant& kind, const QVariant& value)
{
    if (storedvalue::isEmptyWord(value)) {
        const int code = storedKind(kind);
        return code == kBKind ? kB : code == kDKind ? kD : QString();
    }
    const std::optional<int> port = destinationPort(state, kind, value);
    return port ? plan.number(*port, tenant) : QString();
}

// The print's destination: as the sheet shows it, text 10000 for none.
QString printedDestination(const AppState& state, const PlanIndex& plan, int tenant,
                           const QVariant& kind, const QVariant& value)
{
    const QString shown = shownDestination(state, plan, tenant, kind, value);
    return shown.isEmpty() ? GetLangText(state, kNoneText) : shown;
}

// What a display or save of the sheets reads: the plan and the tenant's
// entries by number, and the records they come from, which the save
// rewrites.
struct TenantEntries
{
    PlanIndex plan;
    dao::Recordset records;
    QHash<int, keyedrecords::Values> entries;

    keyedrecords::Values of(const Grid& grid, int row) const
    {
        return entries.value(row - grid.FixedRows());
    }
};

dao::Criteria tenantKey(int tenant)
{
    return dao::Criteria().eq(tenantrecords::kTenantNo, tenant);
}

Result<TenantEntries> readTenant(AppState& state, int mmc, int tenant)
{
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto records = state.gWorkDb.openTable(QString::number(mmc), tenantKey(tenant));
    if (!records)
        return records.error();
    auto entries = keyedrecords::firstRecordsBy(*records, kEntryNo);
    return TenantEntries{std::move(*plan), std::move(*records), std::move(entries)};
}

// Per shown row with digits: the label, the digits in 21 and the name;
// then every shown column but the name as "<caption>: <cell>", four to a
// line.
void previewDidLines(PreviewContext& context, int nameCol)
{
    const Grid& grid = context.grdPrint;
    const QString separator = QStringLiteral(": ");
    for (const int row : gridprint::shownRows(grid)) {
        if (gridprint::cell(grid, row, kDigitsCol).isEmpty())
            continue;
        context.doc.addParagraph(
            previewLabel(grid, row) + gridprint::header(grid, kDigitsCol) + separator +
            printlines::fillLeft(gridprint::cell(grid, row, kDigitsCol), kPreviewDigitsWidth) +
            gridprint::header(grid, nameCol) + separator + gridprint::cell(grid, row, nameCol));
        QString line = kPreviewIndent;
        int items = 0;
        for (const int col : gridprint::shownColumns(grid, typeCol(1))) {
            if (col == nameCol)
                continue;
            line += printlines::fillLeft(gridprint::header(grid, col), kPreviewCaptionWidth) +
                    separator +
                    printlines::fillLeft(gridprint::cell(grid, row, col), kPreviewCellWidth);
            if (++items % kPreviewItemsPerLine == 0) {
                context.doc.addParagraph(line);
                line = kPreviewIndent;
            }
        }
        if (items % kPreviewItemsPerLine != 0)
            context.doc.addParagraph(line);
    }
}

} // namespace

Result<void> displayDidTable(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    hideLayout(grid, state);
    auto read = readTenant(state, kDidTranslationMmc, tenant);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    const QString common = GetLangText(state, kCommonText);
    const bool priority = hasPriority(state);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setShownValue(row, col, QString(), storedvalue::noRecord());
        const keyedrecords::Values record = read->of(grid, row);
        if (record.isEmpty() || record.value(kDigitsField).isNull())
            continue;
        auto show = [&](int col, const QString& text, int field) {
            grid.setShownValue(row, col, text, record.value(field));
        };
        show(kDigitsCol, record.value(kDigitsField).toString(), kDigitsField);
        for (int n = 1; n <= kDestinations; ++n) {
            const QVariant kind = record.value(kindField(n));
            const QString type = storedKind(kind) == kNoKind ? QString() : words.text(kind.toInt());
            show(typeCol(n), type, kindField(n));
            show(destinationCol(n),
                 shownDestination(state, plan, tenant, kind, record.value(destinationField(n))),
                 destinationField(n));
        }
        show(kNameCol, storedvalue::trimmedText(record.value(kNameField)), kNameField);
        const QVariant option = record.value(kOptionField);
        show(kOptionCol,
             storedvalue::isEmptyByte(option) ? QString()
                                              : words.text(option.toInt() + kOptionOffset),
             kOptionField);
        const QVariant extra = record.value(kExtraField);
        QString extraShown;
        if (const auto port = storedvalue::storedPort(extra))
            extraShown = *port == kCommonPort ? common : plan.number(*port, tenant);
        show(kExtraCol, extraShown, kExtraField);
        show(kDidTranslationValueCol,
             numberOr(record.value(kDidTranslationValueField), kDefaultValue),
             kDidTranslationValueField);
        show(kCountCol, numberOr(record.value(kCountField), kDefaultCount), kCountField);
        if (priority)
            show(kPriorityCol, numberOr(record.value(kPriorityField), kDefaultPriority),
                 kPriorityField);
    }
    return {};
}

Result<void> saveDidTable(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid))
        return {};
    auto read = readTenant(state, kDidTranslationMmc, tenant);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString none = GetLangText(state, kNoneText);
    const QString common = GetLangText(state, kCommonText);
    const bool priority = hasPriority(state);
    QList<keyedrecords::Positioned> records;
    // A cleared stored entry, or an entry after a blank row, changes what
    // the rows show once saved: the sheet is then shown anew.
    bool blankRowSeen = false;
    bool closedUp = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString digits = grid.TextMatrix(row, kDigitsCol);
        if (storedvalue::isBlank(digits)) {
            blankRowSeen = true;
            closedUp = closedUp || !read->of(grid, row).isEmpty();
            continue;
        }
        closedUp = closedUp || blankRowSeen;
        const keyedrecords::Values stored = read->of(grid, row);
        auto site = [&](int col) {
            return saverefusal::Site{kDidTranslationMmc, grid, row, col};
        };
        keyedrecords::Positioned record{{kDidTranslationEntryField, int(records.size())},
                                        {kDidTranslationTenantField, tenant}};
        // A cell left as shown keeps its stored value.
        auto keptOr = [&](int col, auto read) {
            return keptcells::keptOrRead(grid, row, col, read);
        };
        const auto value = keptOr(kDidTranslationValueCol, [&] {
            return typedByte(state, site(kDidTranslationValueCol), kDefaultValue);
        });
        if (!value)
            return value.error();
        record.append({kDidTranslationValueField, *value});
        record.append(
            {kDigitsField, keptcells::keptValue(grid, row, kDigitsCol)
                               .value_or(storedvalue::textForField(state, digits, kDigitsBytes))});
        QVariant extra = EmptyWord;
        const QString extraCell = grid.TextMatrix(row, kExtraCol).trimmed();
        if (const std::optional<QVariant> kept = keptcells::keptValue(grid, row, kExtraCol)) {
            extra = *kept;
        } else if (extraCell == common) {
            extra = kCommonPort;
        } else {
            const QVariant oldExtra = stored.value(kExtraField);
            std::optional<int> oldPort = storedvalue::storedPort(oldExtra);
            if (oldPort == kCommonPort)
                oldPort.reset();
            auto port = saverefusal::stationReference(state, plan, site(kExtraCol), tenant, oldPort,
                                                      none, EmptyWord);
            if (!port)
                return port.error();
            extra = *port;
        }
        record.append({kExtraField, extra});
        QVariantList kinds;
        for (int n = 1; n <= kDestinations; ++n) {
            // A destination left as shown keeps its value and kind.
            if (const std::optional<QVariant> kept =
                    keptcells::keptValue(grid, row, destinationCol(n))) {
                record.append({destinationField(n), *kept});
                kinds.append(stored.value(kindField(n)));
                continue;
            }
            auto destination =
                typedDestination(state, plan, site(destinationCol(n)), tenant,
                                 stored.value(kindField(n)), stored.value(destinationField(n)));
            if (!destination)
                return destination.error();
            record.append({destinationField(n), destination->value});
            kinds.append(destination->kind);
        }
        for (int n = 1; n <= kDestinations; ++n)
            record.append({kindField(n), kinds.at(n - 1)});
        const auto option =
            keptOr(kOptionCol, [&] { return typedOption(state, items, site(kOptionCol)); });
        if (!option)
            return option.error();
        record.append({kOptionField, *option});
        record.append({kNameField, keptcells::keptValue(grid, row, kNameCol)
                                       .value_or(storedvalue::textOrNull(
                                           state, grid.TextMatrix(row, kNameCol), kNameBytes))});
        const auto count =
            keptOr(kCountCol, [&] { return typedByte(state, site(kCountCol), kDefaultCount); });
        if (!count)
            return count.error();
        record.append({kCountField, *count});
        if (priority) {
            const auto level = keptOr(kPriorityCol, [&] {
                return typedByte(state, site(kPriorityCol), kDefaultPriority);
            });
            if (!level)
                return level.error();
            record.append({kPriorityField, *level});
        }
        // The list closes up, so an entry may move to another record: the
        // priority the sheet does not show goes with it.
        records.append(keyedrecords::withOwnFields(record, stored));
    }
    if (records.isEmpty())
        records.append(placeholder(tenant));
    // Hidden rows are read back as they stand: every row is an entry of the
    // list, and entries past them stay as stored.
    auto written = keyedrecords::closeUpRecords(
        state.gWorkDb, read->records, kDidTranslationMmc,
        {kDidTranslationEntryField, grid.Rows() - grid.FixedRows()}, records);
    if (!written)
        return written;
    // The list is closed up: shown anew, a cleared entry leaves nothing of
    // its destinations and name behind.
    if (closedUp)
        context.afterCommit.add(
            [&context, tenant] { (void)displayDidTable(context, kDidTranslationMmc, tenant, 0); });
    return {};
}

// Per entry four lines: key, digits and name; the numbers, extra
// destination and option; destinations 1 to 3 and 4 to 6, in the tenant's
// numbers and with the defaults the sheet shows. Every entry the sheet
// shows prints.
Result<void> printDidTable(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const QString digitsCaption = caption(kDigitsCol) + QStringLiteral(" : ");
    const QString nameCaption = caption(kNameCol) + QStringLiteral(" : ");
    const QString valueCaption = caption(kDidTranslationValueCol) + QStringLiteral(": ");
    const QString extraCaption = caption(kExtraCol) + QStringLiteral(": ");
    const QString optionCaption = caption(kOptionCol) + QStringLiteral(": ");
    const QString countCaption = caption(kCountCol) + QStringLiteral(": ");
    const QString priorityCaption = caption(kPriorityCol) + QStringLiteral(": ");
    const bool priority = hasPriority(state);
    // The priority follows the count where the sheet shows it.
    auto countAndPriority = [&](const dao::Recordset& record) {
        const QString count = countCaption + numberOr(record.value(kCountField), kDefaultCount);
        if (!priority)
            return count;
        return printlines::fillLeft(count, kDidTranslationPrintItemWidth) + priorityCaption +
               numberOr(record.value(kPriorityField), kDefaultPriority);
    };
    const QString destination = GetLangText(state, kDestinationText);
    auto firstLine = [&](int entry, const QString& digits, const QString& name) {
        context.writeLine(u'(' +
                          printlines::fillLeft(QString::number(entry + 1), kPrintKeyWidth) +
                          QStringLiteral(") ") +
                          printlines::fillLeft(digitsCaption + digits, kPrintDigitsWidth) +
                          nameCaption + name);
    };
    // An entry the sheet shows without a record shows blank: its first
    // line alone, blank.
    return tenantprints::printTenants(
        context, kDidTranslationMmc,
        {kEntryNo, EmptyWord, true, false,
         shownEntries(state, layoutrows::dataRows(state, context.info, kDidTranslationMmc)),
         [&](int entry, int) { firstLine(entry, QString(), QString()); }},
        [&](const dao::Recordset& record, int tenant) {
            const QVariant option = record.value(kOptionField);
            const QVariant extra = record.value(kExtraField);
            const std::optional<int> extraPort = storedvalue::storedPort(extra);
            firstLine(record.value(kEntryNo).toInt(),
                      storedvalue::trimmedText(record.value(kDigitsField)),
                      storedvalue::trimmedText(record.value(kNameField)));
            context.writeLine(
                kPrintIndent +
                printlines::fillLeft(
                    valueCaption + numberOr(record.value(kDidTranslationValueField), kDefaultValue),
                    kDidTranslationPrintItemWidth) +
                printlines::fillLeft(extraCaption +
                                         (extraPort == kCommonPort
                                              ? GetLangText(state, kCommonText)
                                              : printedPort(state, *plan, tenant, extraPort)),
                                     kDidTranslationPrintItemWidth) +
                // A word as wide as its place keeps a blank before the next.
                printlines::fillLeft(
                    optionCaption +
                        GetItemTextById(state, context.items,
                                        (storedvalue::isEmptyByte(option) ? 0 : option.toInt()) +
                                            kOptionOffset) +
                        u' ',
                    kDidTranslationPrintItemWidth) +
                countAndPriority(record));
            for (const int first : {1, 4}) {
                QString line = kPrintIndent;
                for (int n = first; n < first + 3; ++n)
                    line += destination + QString::number(n) + u'(' +
                            printlines::fillLeft(
                                printedDestination(state, *plan, tenant, record.value(kindField(n)),
                                                   record.value(destinationField(n))),
                                4) +
                            QStringLiteral(")    ");
                context.writeLine(line);
            }
        });
}

Result<void> previewDidTable(PreviewContext& context, int)
{
    previewDidLines(context, kNameCol);
    return {};
}

// 7141: per tenant a list of entries, each a code, two destinations (ports
// in tenant-1 numbers whatever the tenant, or the letter B), a name, an
// option word and a number. The save closes the list up and an empty list
// keeps the blank entry.

namespace {

namespace list {

constexpr int kDidTranslationMmc = 7141;
constexpr int kDidTranslationValueField = 2;
constexpr int kCodeField = 3;
constexpr int kFirstPortField = 4;
constexpr int kOptionField = 6;
constexpr int kNameField = 7;
constexpr int kCodeCol = 1;
constexpr int kFirstPortCol = 2;
constexpr int kNameCol = 4;
constexpr int kOptionCol = 5;
constexpr int kDidTranslationValueCol = 6;
constexpr int kPorts = 2;
// The letter B is stored as port 137.
constexpr int kBPort = 137;
// The list's numbers are tenant 1's, whatever the tenant.
constexpr int kNumberTenant = 0;

QString shownPort(const PlanIndex& plan, const QVariant& stored)
{
    const std::optional<int> port = storedvalue::storedPort(stored);
    if (!port)
        return QString();
    return *port == kBPort ? kB : plan.number(*port, kNumberTenant);
}

// The option word of a stored id; Null and 255 read as id 0.
int optionId(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? 0 : stored.toInt();
}

} // namespace list

} // namespace

Result<void> displayDidList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    auto read = readTenant(state, list::kDidTranslationMmc, tenant);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setShownValue(row, col, QString(), storedvalue::noRecord());
        const keyedrecords::Values record = read->of(grid, row);
        if (storedvalue::trimmedText(record.value(list::kCodeField)).isEmpty())
            continue;
        // Each cell remembers its field, so that a save keeps what it was
        // shown from: blanks around a text, a Null number, an option 255.
        auto show = [&](int col, const QString& text, int field) {
            grid.setShownValue(row, col, text, record.value(field));
        };
        show(list::kCodeCol, record.value(list::kCodeField).toString(), list::kCodeField);
        for (int n = 0; n < list::kPorts; ++n)
            show(list::kFirstPortCol + n,
                 list::shownPort(plan, record.value(list::kFirstPortField + n)),
                 list::kFirstPortField + n);
        show(list::kNameCol, storedvalue::trimmedText(record.value(list::kNameField)),
             list::kNameField);
        show(list::kOptionCol, words.text(list::optionId(record.value(list::kOptionField))),
             list::kOptionField);
        const QVariant value = record.value(list::kDidTranslationValueField);
        show(list::kDidTranslationValueCol,
             storedvalue::trimmedText(value).isEmpty() ? QStringLiteral("0") : value.toString(),
             list::kDidTranslationValueField);
    }
    return {};
}

namespace {

namespace list {

// A destination cell: the letter B, or a station number in tenant 1's
// numbers by the station rule.
Result<int> typedPort(const AppState& state, const PlanIndex& plan, const saverefusal::Site& site,
                      const QVariant& stored)
{
    if (site.grid.TextMatrix(site.row, site.col).trimmed() == kB)
        return kBPort;
    std::optional<int> oldPort = storedvalue::storedPort(stored);
    if (oldPort == kBPort)
        oldPort.reset();
    return saverefusal::stationReference(state, plan, site, kNumberTenant, oldPort, QString(),
                                         EmptyWord);
}

// The option cell: blank is id 0, else the id of its item word.
Result<int> typedOption(const AppState& state, dao::Recordset& items, const saverefusal::Site& site)
{
    const QString word = site.grid.TextMatrix(site.row, site.col).trimmed();
    const std::optional<int> option =
        word.isEmpty() ? std::optional<int>(0) : storedvalue::itemIdOf(state, items, word);
    if (!option || *option > kDidTranslationHighestByte)
        return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
    return *option;
}

keyedrecords::Positioned placeholder(int tenant)
{
    return {{kDidTranslationEntryField, 0},
            {kDidTranslationTenantField, tenant},
            {kDidTranslationValueField, kDefaultValue},
            {kCodeField, QVariant()},
            {kFirstPortField, EmptyWord},
            {kFirstPortField + 1, EmptyWord},
            {kOptionField, 0},
            {kNameField, QVariant()}};
}

} // namespace list

} // namespace

Result<void> saveDidList(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid))
        return {};
    auto read = readTenant(state, list::kDidTranslationMmc, tenant);
    if (!read)
        return read.error();
    const PlanIndex& plan = read->plan;
    dao::Recordset& items = storedvalue::itemsOf(context);
    QList<keyedrecords::Positioned> records;
    // A cleared stored entry, or an entry after a blank row, changes what
    // the rows show once saved: the sheet is then shown anew.
    bool blankRowSeen = false;
    bool closedUp = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString code = grid.TextMatrix(row, list::kCodeCol);
        if (storedvalue::isBlank(code)) {
            blankRowSeen = true;
            closedUp = closedUp || !read->of(grid, row).isEmpty();
            continue;
        }
        closedUp = closedUp || blankRowSeen;
        const keyedrecords::Values stored = read->of(grid, row);
        auto site = [&](int col) {
            return saverefusal::Site{list::kDidTranslationMmc, grid, row, col};
        };
        // A cell left as shown keeps its stored value.
        auto keptOr = [&](int col, auto read) {
            return keptcells::keptOrRead(grid, row, col, read);
        };
        keyedrecords::Positioned record{{kDidTranslationEntryField, int(records.size())},
                                        {kDidTranslationTenantField, tenant}};
        const auto value = keptOr(list::kDidTranslationValueCol, [&] {
            return typedByte(state, site(list::kDidTranslationValueCol), kDefaultValue);
        });
        if (!value)
            return value.error();
        record.append({list::kDidTranslationValueField, *value});
        // A text its field cannot hold whole is refused, never cut unsaid.
        auto typedText = [&](int col, int bytes) -> Result<QVariant> {
            const QString text = grid.TextMatrix(row, col).trimmed();
            if (!storedvalue::fitsBytes(state, text, bytes))
                return saverefusal::refused(state, site(col), saverefusal::Reason::TooLong);
            return QVariant(text);
        };
        const auto typedCode =
            keptOr(list::kCodeCol, [&] { return typedText(list::kCodeCol, kDigitsBytes); });
        if (!typedCode)
            return typedCode.error();
        record.append({list::kCodeField, *typedCode});
        for (int n = 0; n < list::kPorts; ++n) {
            const int col = list::kFirstPortCol + n;
            const auto port = keptOr(col, [&] {
                return list::typedPort(state, plan, site(col),
                                       stored.value(list::kFirstPortField + n));
            });
            if (!port)
                return port.error();
            record.append({list::kFirstPortField + n, *port});
        }
        const auto option = keptOr(list::kOptionCol, [&] {
            return list::typedOption(state, items, site(list::kOptionCol));
        });
        if (!option)
            return option.error();
        record.append({list::kOptionField, *option});
        const auto name =
            keptOr(list::kNameCol, [&] { return typedText(list::kNameCol, kNameBytes); });
        if (!name)
            return name.error();
        record.append({list::kNameField, *name});
        records.append(record);
    }
    if (records.isEmpty())
        records.append(list::placeholder(tenant));
    // Entries past the rows the sheet shows stay as they are: the list
    // closes up below them.
    auto written = keyedrecords::closeUpRecords(
        state.gWorkDb, read->records, list::kDidTranslationMmc,
        {kDidTranslationEntryField, grid.Rows() - grid.FixedRows()}, records);
    if (!written)
        return written;
    if (closedUp)
        context.afterCommit.add([&context, tenant] {
            (void)displayDidList(context, list::kDidTranslationMmc, tenant, 0);
        });
    return {};
}

// Per entry two lines: key, code and name; the destinations, the number
// and the option.
Result<void> printDidList(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id) + QStringLiteral(": ");
    };
    return tenantprints::printTenants(
        context, list::kDidTranslationMmc, {kEntryNo, EmptyWord},
        [&](const dao::Recordset& record, int) {
            context.writeLine(
                u'(' +
                printlines::fillRight(QString::number(record.value(kEntryNo).toInt() + 1),
                                      kPrintKeyWidth) +
                QStringLiteral(") ") +
                printlines::fillLeft(caption(list::kCodeCol) +
                                         storedvalue::trimmedText(record.value(list::kCodeField)),
                                     kPrintDigitsWidth) +
                caption(list::kNameCol) + storedvalue::trimmedText(record.value(list::kNameField)));
            QString line = kPrintIndent;
            for (int n = 0; n < list::kPorts; ++n)
                line += printlines::fillLeft(
                    caption(list::kFirstPortCol + n) +
                        list::shownPort(*plan, record.value(list::kFirstPortField + n)),
                    kDidTranslationPrintItemWidth);
            line +=
                printlines::fillLeft(caption(list::kDidTranslationValueCol) +
                                         shownByte(record.value(list::kDidTranslationValueField)),
                                     kDidTranslationPrintItemWidth);
            line += printlines::fillLeft(
                caption(list::kOptionCol) +
                    GetItemTextById(state, context.items,
                                    list::optionId(record.value(list::kOptionField))),
                kDidTranslationPrintItemWidth);
            context.writeLine(line);
        });
}

Result<void> previewDidList(PreviewContext& context, int)
{
    previewDidLines(context, list::kNameCol);
    return {};
}

} // namespace mmc710
