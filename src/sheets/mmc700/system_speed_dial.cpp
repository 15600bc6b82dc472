// The system speed dial (705): a numbered list for the whole system, each
// entry a name, a port (shown and typed as its station number) and digits.
// How many entries it has is the block size chosen on 606, which its save
// copies into field 0 of every record here; a list whose records hold no
// size takes the one 606 shows, as its print and the import do.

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
#include "sheet/speed_dial_sizes.h"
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

// The entries 606's common record gives the list, as 606 shows it.
Result<int> entriesOf606(AppState& state)
{
    dao::Database& work = state.gWorkDb;
    auto table =
        work.openTable(QStringLiteral("606"),
                       dao::Criteria().eq(kPortNo, speeddial::commonPort(state.gSystemKind)));
    if (!table)
        return table.error();
    return speeddial::systemEntries(table->isEOF() ? QVariant() : table->value(1));
}

// How many entries the list shows: the size its first record holds, else
// the one 606 gives it.
Result<int> shownEntries(AppState& state, dao::Recordset& table)
{
    QVariant count;
    if (!table.isEOF()) {
        table.moveFirst();
        count = table.value(kCountField);
    }
    if (!storedvalue::isEmptyByte(count))
        return std::max(count.toInt(), 0);
    auto blocks = entriesOf606(state);
    if (!blocks)
        return blocks.error();
    return std::max(*blocks, 0);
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

    // The size the list's records hold; a list without one has the size
    // 606 gives it, which the import also takes.
    auto entries = shownEntries(state, *table);
    if (!entries)
        return entries.error();
    grid.setRows(grid.FixedRows() + *entries);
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

// Two lines per entry in number order: the name, then the station number
// of the first tenant and the digits. Every entry the sheet shows prints,
// one without a record blank, and records past them follow.
Result<void> printSpeedDial(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto table =
        context.state.gWorkDb.openTable(QString::number(kSystemSpeedDialMmc), {}, {{kSpdNo}});
    if (!table)
        return table.error();
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto entries = shownEntries(state, *table);
    if (!entries)
        return entries.error();
    const QString nameLabel = GetItemTextById(state, context.captions, kNameLabel);
    const QString digitsLabel = GetItemTextById(state, context.captions, kDigitsLabel);
    auto entry = [&](int number, const QString& name, const QString& dialled) {
        context.writeLine(u'(' + QString::number(number) + QStringLiteral(") ") + nameLabel +
                          QStringLiteral("  : ") + name);
        context.writeLine(QString(6, u' ') + digitsLabel + QStringLiteral(" : ") + dialled);
    };
    const int base = numberBase(state);
    int next = base;
    auto blanksUpTo = [&](int number) {
        for (; next < std::min(number, base + *entries); ++next)
            entry(next, QString(), QString());
    };
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant number = table->value(kSystemSpeedDialNumberField);
        if (storedvalue::isEmptyWord(number))
            continue;
        blanksUpTo(number.toInt());
        next = std::max(next, number.toInt() + 1);
        const QString digits = storedvalue::trimmedText(table->value(kDigitsField));
        const std::optional<int> port = storedvalue::storedPort(table->value(kPortField));
        entry(number.toInt(), storedvalue::trimmedText(table->value(kNameField)),
              port ? stationlines::dialled(plan->number(*port, 0), digits) : digits);
    }
    blanksUpTo(base + *entries);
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
