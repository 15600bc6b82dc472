// The twelve plans of a tenant (733), a row each: numbers from 1, numbers
// as stored, four destinations of a number, a kind word (in a hidden
// column) and a target, and an option word. One table of columns serves
// the display and the save; a plan without a record shows the columns'
// default texts, and a save writes the plans whose cells were changed. The
// print writes eight lines a plan, each value as the sheet shows it.

#include <algorithm>
#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QPair>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc730/list_targets.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

const QString kPlanNo = QStringLiteral("plan_no");
constexpr int kPlans = 12;
constexpr int kTenantPlansPrintedTenants = 2;
constexpr int kOptionOffset = 20;
constexpr int kOptionCol = 22;
constexpr int kLastCol = 25;
constexpr int kDefaultOther = 1;

// How a column shows its field (the field at the column's position + 1).
enum class Coding
{
    FromOne,  // a number stored from 0
    AsStored, // a number stored as typed
    Kind,     // a target kind's word (the id itself)
    Target,   // the target of the kind in the column before
    Option,   // the option word of id value + 20
};

Coding codingOf(int col)
{
    if (col == 10 || col == 13 || col == 16 || col == 19)
        return Coding::Kind;
    if (col == 11 || col == 14 || col == 17 || col == 20)
        return Coding::Target;
    if (col == 21 || col == 24)
        return Coding::AsStored;
    if (col == kOptionCol)
        return Coding::Option;
    return Coding::FromOne;
}

int fieldOf(int col)
{
    return col + 1;
}

bool isSmallKind(const AppState& state)
{
    return inKinds(state.gSystemKind, 17, 29);
}

using Plans = QHash<QPair<int, int>, keyedrecords::Values>;

// The first record of each tenant and plan.
Result<Plans> readPlans(dao::Database& work, int mmc)
{
    auto table = work.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    Plans plans;
    for (; !table->isEOF(); table->moveNext()) {
        const QVariant tenant = table->value(0);
        const QVariant plan = table->value(1);
        if (tenant.isNull() || plan.isNull() || plans.contains({tenant.toInt(), plan.toInt()}))
            continue;
        keyedrecords::Values values;
        for (int field = 0; field < table->fieldCount(); ++field)
            values.append(table->value(field));
        plans.insert({tenant.toInt(), plan.toInt()}, values);
    }
    return plans;
}

QString fromOne(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + 1);
}

QString asStored(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt());
}

struct Lookups
{
    const AppState& state;
    dao::Recordset& items;
    dao::Recordset& defaults;
    const PlanIndex& plan;
    int tenant;

    QString defaultText(int col)
    {
        return GetDefaultValue(state, defaults, col, kDefaultOther, 0, false);
    }
};

QString shownCell(Lookups& lookups, const keyedrecords::Values& record, int col)
{
    const QVariant stored = record.value(fieldOf(col));
    switch (codingOf(col)) {
    case Coding::FromOne:
        return fromOne(stored);
    case Coding::AsStored:
        return asStored(stored);
    case Coding::Kind:
        return storedvalue::isEmptyByte(stored)
                   ? QString()
                   : GetItemTextById(lookups.state, lookups.items, stored.toInt());
    case Coding::Target:
        return shownTarget(lookups.state, lookups.plan, lookups.tenant,
                           record.value(fieldOf(col - 1)), stored, Marks::None);
    case Coding::Option:
        return storedvalue::isEmptyByte(stored)
                   ? lookups.defaultText(col)
                   : GetItemTextById(lookups.state, lookups.items, stored.toInt() + kOptionOffset);
    }
    return QString();
}

// The kind a row's kind column holds: 0 for a blank cell; none for a word
// that is no kind.
std::optional<int> kindOfCell(Lookups& lookups, const QString& cell)
{
    if (storedvalue::isBlank(cell))
        return 0;
    return storedvalue::itemIdOf(lookups.state, lookups.items, cell);
}

Result<QVariant> storedCell(SheetContext& context, Lookups& lookups, int mmc, int row, int col,
                            const keyedrecords::Values& shown)
{
    const Grid& grid = context.form.grdForm;
    const saverefusal::Site site{mmc, grid, row, col};
    const QString cell = grid.TextMatrix(row, col);
    switch (codingOf(col)) {
    case Coding::FromOne:
        if (storedvalue::isBlank(cell))
            return QVariant(EmptyByte);
        if (auto number = portsheet::numberFromOne(context, mmc, row, col, EmptyByte))
            return QVariant(*number);
        else
            return number.error();
    case Coding::AsStored:
        if (storedvalue::isBlank(cell))
            return QVariant(EmptyByte);
        if (const auto number = storedvalue::startingNumberIn(cell, 0, EmptyByte - 1))
            return QVariant(*number);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, 0,
                                    EmptyByte - 1);
    case Coding::Kind:
        if (const auto kind = kindOfCell(lookups, cell))
            return QVariant(*kind);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAWord);
    case Coding::Target: {
        const int kind = kindOfCell(lookups, grid.TextMatrix(row, col - 1)).value_or(0);
        auto target =
            storedTarget(lookups.state, lookups.plan, site, lookups.tenant, kind,
                         shown.value(fieldOf(col - 1)), shown.value(fieldOf(col)), Marks::None);
        if (!target)
            return target.error();
        return QVariant(*target);
    }
    case Coding::Option: {
        if (storedvalue::isBlank(cell))
            return QVariant(EmptyByte);
        const auto id = storedvalue::itemIdOf(lookups.state, lookups.items, cell);
        if (!id || *id < kOptionOffset || *id - kOptionOffset >= EmptyByte)
            return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAWord);
        return QVariant(*id - kOptionOffset);
    }
    }
    return QVariant();
}

// The header of the small systems: the first two items are a day and a
// night setting, the others are hidden, and column 23 is named anew.
void smallKindHeader(const AppState& state, Grid& grid)
{
    grid.setTextMatrix(0, 2, GetLangText(state, 9227));
    grid.setTextMatrix(0, 3, GetLangText(state, 9227));
    grid.setTextMatrix(1, 2, GetLangText(state, 9222));
    grid.setTextMatrix(1, 3, GetLangText(state, 8342));
    grid.setTextMatrix(0, 23, GetLangText(state, 9228));
    for (int col = 4; col <= 7; ++col)
        grid.setColWidth(col, 0);
}

} // namespace

Result<void> displayPlans(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    grid.clearScrollable();
    auto plans = readPlans(state.gWorkDb, mmc);
    auto plan = PlanIndex::read(state.gWorkDb);
    const PlanIndex none;
    Lookups lookups{state, *context.items, *context.defaults, plan ? *plan : none, tenant};
    const int lastCol = std::min(grid.Cols() - 1, kLastCol);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int number = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(number + 1));
        const auto found = plans ? plans->constFind({tenant, number}) : Plans::const_iterator();
        const bool stored = plans && found != plans->cend();
        for (int col = 1; col <= lastCol; ++col)
            grid.setShownValue(row, col,
                               stored ? shownCell(lookups, *found, col) : lookups.defaultText(col),
                               stored ? found->value(fieldOf(col)) : storedvalue::noRecord());
    }
    if (isSmallKind(state) && grid.FixedRows() > 1 && grid.Cols() > kLastCol)
        smallKindHeader(state, grid);
    for (const int col : {10, 13, 16, 19})
        if (col < grid.Cols())
            grid.setColWidth(col, 0);
    if (!plans)
        return plans.error();
    if (!plan)
        return plan.error();
    return {};
}

Result<void> savePlans(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    auto plans = readPlans(state.gWorkDb, mmc);
    if (!plans)
        return plans.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto fields = portsheet::tableFields(state.gWorkDb, mmc);
    if (!fields)
        return fields.error();
    Lookups lookups{state, *context.items, *context.defaults, *plan, tenant};
    const int lastCol = std::min(grid.Cols() - 1, kLastCol);
    // Each plan with a changed cell, in its record or a new one; plans left
    // as shown, records past the rows and fields the sheet does not show
    // stay as they are.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (keptcells::allKept(grid, row, row + 1, 1, lastCol + 1))
            continue;
        const int number = row - grid.FixedRows();
        const keyedrecords::Values shown = plans->value({tenant, number});
        dao::FieldValues values;
        for (int col = 1; col <= lastCol; ++col) {
            // A target is kept only with the kind it was shown under.
            const bool kindKept = codingOf(col) != Coding::Target ||
                                  keptcells::keptValue(grid, row, col - 1).has_value();
            if (const auto kept = keptcells::keptValue(grid, row, col); kept && kindKept) {
                fields->put(values, fieldOf(col), *kept);
                continue;
            }
            auto value = storedCell(context, lookups, mmc, row, col, shown);
            if (!value)
                return value.error();
            fields->put(values, fieldOf(col), *value);
        }
        records.append({{tenant, number}, values, {}});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(mmc),
                                    {tenantrecords::kTenantNo, kPlanNo}, records);
}

namespace {

// The print's texts: the MMC's captions and the language texts.
struct PlanTexts
{
    PrintFileContext& context;

    QString caption(int id) { return GetItemTextById(context.state, context.captions, id); }
    QString text(int number) { return GetLangText(context.state, number); }
    QString pair(int first, int second) { return caption(first) + u' ' + caption(second); }
    QString withNumber(int id) { return caption(id) + u' ' + text(9329); }
};

// "label: value", the label filled to `labelWidth` and the whole to
// `width` (0: neither is filled).
QString item(const QString& label, int labelWidth, const QString& value, int width = 0)
{
    return printlines::fillLeft(
        printlines::fillLeft(label, labelWidth) + QStringLiteral(": ") + value, width);
}

// A plan's eight lines, each value as the sheet shows it: `cell` gives the
// shown text of a column.
void printPlan(PlanTexts& texts, const QString& heading,
               const std::function<QString(int col)>& cell)
{
    auto write = texts.context.writeLine;
    write(heading + texts.pair(1, 27) + QStringLiteral(" : ") + cell(1));

    QString items;
    for (int n = 1; n <= 6; ++n)
        items += printlines::fillLeft(u'(' + QString::number(n) + u')' + cell(1 + n), 8);
    write(u' ' + item(texts.text(9227), 14, items));

    write(u' ' + item(texts.withNumber(8), 14, cell(8), 23) +
          item(texts.withNumber(25), 8, cell(25), 17) + item(texts.pair(21, 47), 0, cell(21)));

    write(u' ' + item(texts.pair(23, 50), 14, cell(24), 23) +
          item(texts.pair(22, 48), 8, cell(kOptionCol), 23) +
          item(texts.pair(23, 49), 0, cell(23)));

    for (int group = 0; group < 4; ++group) {
        const int col = 9 + 3 * group;
        write(u' ' + item(texts.withNumber(col), 14, cell(col), 23) +
              item(texts.caption(37), 8, cell(col + 2)));
    }
}

} // namespace

// Every plan of both tenants as the sheet shows it, a plan without a record
// with the columns' default texts.
Result<void> printPlans(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto plans = readPlans(state.gWorkDb, mmc);
    if (!plans)
        return plans.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    PlanTexts texts{context};
    for (int tenant = 0; tenant < kTenantPlansPrintedTenants; ++tenant) {
        Lookups lookups{state, context.items, defaults, *plan, tenant};
        for (int number = 0; number < kPlans; ++number) {
            const QString heading = u'(' + texts.text(8000) + QString::number(tenant + 1) +
                                    QStringLiteral("   ") + texts.caption(0) +
                                    QStringLiteral(" : ") + clocktexts::twoDigits(number + 1) +
                                    QStringLiteral(" ) ");
            const auto found = plans->constFind({tenant, number});
            printPlan(texts, heading, [&](int col) {
                return found == plans->cend() ? lookups.defaultText(col)
                                              : shownCell(lookups, *found, col);
            });
        }
    }
    return {};
}

} // namespace mmc730
