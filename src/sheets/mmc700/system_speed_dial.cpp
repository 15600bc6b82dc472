// The system speed dial (705): a numbered list for the whole system, each
// entry a name, a port (shown and typed as its station number) and digits.
// How many entries it has is the block size chosen on 606, which its save
// copies into field 0 of every record here; without a record there it has
// the size 606, its print and the import take then, 20 blocks.

#include <algorithm>
#include <optional>
#include <system_error>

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
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc700/entry_lists.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc700 {

namespace {

constexpr int kSystemSpeedDialMmc = 705;
const QString kSpdNo = QStringLiteral("spd_no");
const QString kPortNo = QStringLiteral("port_no");

constexpr int kCountField = 0;
constexpr int kSystemSpeedDialNumberField = 1;
constexpr int kPortField = 2;
constexpr int kDigitsField = 3;
constexpr int kNameField = 4;

constexpr int kSystemSpeedDialNameCol = 1;
constexpr int kStationCol = 2;
constexpr int kDigitsCol = 3;

constexpr int kNameBytes = 11;
constexpr int kDigitsBytes = 24;
// Rows shown for a list whose size is not set, nor 606's.
constexpr int kUnsetRows = 200;
// 606 keeps the block size in tens.
constexpr int kBlock = 10;

constexpr int kNameLabel = 1;
constexpr int kDigitsLabel = 3;
constexpr int kPreviewNameWidth = 15;

bool inKinds(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// The number of the first entry, 50 or 500, by kind, version and country.
int numberBase(const AppState& state)
{
    const int kind = state.gSystemKind;
    const int version = state.gDbVersion;
    if (inKinds(kind, 5, 8)) {
        const bool usa = state.gCountryCode == 1;
        return (version >= 206 && !usa) || (version >= 301 && usa) ? 50 : 500;
    }
    if (inKinds(kind, 30, 37))
        return version >= 206 && state.gMmc860Field25 ? 50 : 500;
    return 500;
}

// The entries 606's common record gives the list: its blocks in tens;
// kUnsetRows when it has none or holds no value, as 606 shows it.
Result<int> entriesOf606(AppState& state)
{
    const int common = inKinds(state.gSystemKind, 30, 37) ? 9999 : 999;
    dao::Database& work = state.gWorkDb;
    auto table = work.openTable(QStringLiteral("606"), dao::Criteria().eq(kPortNo, common));
    if (!table)
        return table.error();
    if (table->isEOF() || storedvalue::isEmptyByte(table->value(1)))
        return kUnsetRows;
    return kBlock * table->value(1).toInt();
}

} // namespace

Result<void> displaySpeedDial(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    SheetForm& form = context.form;
    Grid& grid = form.grdForm;
    auto table = state.gWorkDb.openTable(QString::number(kSystemSpeedDialMmc));
    if (!table)
        return table.error();

    int entries = kUnsetRows;
    if (!table->isEOF()) {
        table->moveFirst();
        const QVariant count = table->value(kCountField);
        if (!storedvalue::isEmptyByte(count))
            entries = count.toInt();
    } else {
        auto blocks = entriesOf606(state);
        if (!blocks)
            return blocks.error();
        entries = *blocks;
    }
    grid.setRows(grid.FixedRows() + std::max(entries, 0));
    // The dispatcher leaves this sheet's Save to its display.
    form.setButtonEnabled(SheetForm::kSaveButton, true);

    const QHash<int, Values> stored = firstRecordsBy(*table, kSpdNo);
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const int base = numberBase(state);
    auto shown = [](const QVariant& text) {
        return storedvalue::isBlank(text.toString()) ? QString() : text.toString();
    };
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int number = row - grid.FixedRows() + base;
        grid.setTextMatrix(row, 0, QString::number(number));
        const auto found = stored.constFind(number);
        const Values* record = found == stored.cend() ? nullptr : &*found;
        const Values values = record ? *record : Values();
        const std::optional<int> port = storedvalue::storedPort(values.value(kPortField));
        grid.setShownValue(row, kSystemSpeedDialNameCol, shown(values.value(kNameField)),
                           storedvalue::shownFrom(record, kNameField));
        grid.setShownValue(row, kStationCol, port ? plan->number(*port, tenant) : QString(),
                           storedvalue::shownFrom(record, kPortField));
        grid.setShownValue(row, kDigitsCol, shown(values.value(kDigitsField)),
                           storedvalue::shownFrom(record, kDigitsField));
    }
    return {};
}

// Each row with a changed cell, in the first record of its number or a new
// one that holds the row count; every other record stays as it is, entries
// past the rows and the count of each record included.
Result<void> saveSpeedDial(SheetContext& context, int, int tenant, int)
{
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored.
    if (keptcells::allKept(grid, kSystemSpeedDialNameCol, kDigitsCol))
        return {};
    dao::Database& work = context.state.gWorkDb;
    const QString table = QString::number(kSystemSpeedDialMmc);
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    if (fields->size() <= kNameField)
        return makeError(std::errc::invalid_argument,
                         QStringLiteral("Table %1 has no field %2.").arg(table).arg(kNameField));
    auto name = [&fields](int field) {
        return fields->at(field).name;
    };
    auto stored = firstRecordsBy(work, kSystemSpeedDialMmc, kSpdNo);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const int count = grid.Rows() - grid.FixedRows();
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (keptcells::allKept(grid, row, row + 1, kSystemSpeedDialNameCol, kDigitsCol + 1))
            continue;
        const int number = grid.TextMatrix(row, 0).trimmed().toInt();
        QVariant port;
        if (const std::optional<QVariant> kept = keptcells::keptValue(grid, row, kStationCol)) {
            port = *kept;
        } else {
            auto typed = saverefusal::stationReference(
                state, *plan, {kSystemSpeedDialMmc, grid, row, kStationCol}, tenant,
                storedvalue::storedPort(stored->value(number).value(kPortField)), QString(),
                EmptyWord);
            if (!typed)
                return typed.error();
            port = *typed;
        }
        auto text = [&](int col, int bytes) {
            const std::optional<QVariant> kept = keptcells::keptValue(grid, row, col);
            return kept ? *kept : storedvalue::textOrNull(state, grid.TextMatrix(row, col), bytes);
        };
        records.append({number,
                        {{name(kPortField), port},
                         {name(kDigitsField), text(kDigitsCol, kDigitsBytes)},
                         {name(kNameField), text(kSystemSpeedDialNameCol, kNameBytes)}},
                        {{name(kCountField), count}}});
    }
    return tablewrites::updateOrAdd(work, table, kSpdNo, records);
}

// Two lines per record in number order: the name, then the station number
// of the first tenant and the digits.
Result<void> printSpeedDial(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    auto table =
        context.state.gWorkDb.openTable(QString::number(kSystemSpeedDialMmc), {}, {{kSpdNo}});
    if (!table)
        return table.error();
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    const QString nameLabel = GetItemTextById(state, context.captions, kNameLabel);
    const QString digitsLabel = GetItemTextById(state, context.captions, kDigitsLabel);
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant number = table->value(kSystemSpeedDialNumberField);
        if (storedvalue::isEmptyWord(number))
            continue;
        context.writeLine(u'(' + number.toString() + QStringLiteral(") ") + nameLabel +
                          QStringLiteral("  : ") +
                          storedvalue::trimmedText(table->value(kNameField)));
        const QString digits = storedvalue::trimmedText(table->value(kDigitsField));
        const std::optional<int> port = storedvalue::storedPort(table->value(kPortField));
        context.writeLine(QString(6, u' ') + digitsLabel + QStringLiteral(" : ") +
                          (port ? stationlines::dialled(plan->number(*port, 0), digits) : digits));
    }
    return {};
}

Result<void> previewSpeedDial(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    auto cell = [&grid](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(
            u'(' + printlines::fillRight(cell(row, 0), 4) + QStringLiteral(") ") +
            gridprint::header(grid, kSystemSpeedDialNameCol) + QStringLiteral(": ") +
            printlines::fillLeft(cell(row, kSystemSpeedDialNameCol), kPreviewNameWidth) +
            gridprint::header(grid, kDigitsCol) + QStringLiteral(": ") +
            stationlines::dialled(cell(row, kStationCol), cell(row, kDigitsCol)));
    return {};
}

} // namespace mmc700
