// The system speed dial (705): a numbered list for the whole system, each
// entry a name, a port (shown and typed as its station number) and digits.
// How many entries it has is the block size chosen on 606, which its save
// copies into field 0 of every record here.

#include <algorithm>
#include <optional>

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
#include "sheets/mmc700/entry_lists.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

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
// Rows shown for a list whose size is not set.
constexpr int kUnsetRows = 200;
// 606 keeps the block size in tens.
constexpr int kBlock = 10;

constexpr int kNoListText = 2342;
constexpr int kNoListHint = 2343;
constexpr int kNoListTitle = 2344;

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

// The block size of 606's common record in tens; none when the record is
// missing, Null for a size not set.
Result<std::optional<QVariant>> commonBlocks(AppState& state)
{
    const int common = inKinds(state.gSystemKind, 30, 37) ? 9999 : 999;
    dao::Database& work = state.gWorkDb;
    auto table = work.openTable(QStringLiteral("606"), dao::Criteria().eq(kPortNo, common));
    if (!table)
        return table.error();
    if (table->isEOF())
        return std::optional<QVariant>();
    return std::optional<QVariant>(table->value(1));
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
        auto blocks = commonBlocks(state);
        if (!blocks)
            return blocks.error();
        if (!*blocks) {
            context.ui.messages().inform(GetLangText(state, kNoListText) + u'\n' +
                                             GetLangText(state, kNoListHint),
                                         GetLangText(state, kNoListTitle));
            grid.setRows(grid.FixedRows());
            form.setButtonEnabled(SheetForm::kSaveButton, false);
            return {};
        }
        if (!storedvalue::isEmptyByte(**blocks))
            entries = kBlock * (*blocks)->toInt();
    }
    grid.setRows(grid.FixedRows() + std::max(entries, 0));
    // The dispatcher leaves this sheet's Save to its display: a list shown
    // again after 606 has set its size can be saved.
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

// One record per row, blank ones too; each holds the row count.
Result<void> saveSpeedDial(SheetContext& context, int, int tenant, int)
{
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored.
    if (keptcells::allKept(grid, kSystemSpeedDialNameCol, kDigitsCol))
        return {};
    dao::Database& work = context.state.gWorkDb;
    auto stored = firstRecordsBy(work, kSystemSpeedDialMmc, kSpdNo);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const int count = grid.Rows() - grid.FixedRows();
    QList<Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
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
        records.append({{kCountField, count},
                        {kSystemSpeedDialNumberField, number},
                        {kPortField, port},
                        {kDigitsField, text(kDigitsCol, kDigitsBytes)},
                        {kNameField, text(kSystemSpeedDialNameCol, kNameBytes)}});
    }
    return rewriteRecords(work, kSystemSpeedDialMmc, {}, records);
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
