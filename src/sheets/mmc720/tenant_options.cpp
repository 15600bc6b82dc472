// The tenant option sheets: 725 shows one option of the tenant per row,
// 726 and 7261 the options and short digit texts of their fields. Each
// tenant has one record; the save updates it in place, so fields that no
// grid row shows keep their values.

#include "sheets/mmc720/tenant_options.h"

#include <optional>
#include <variant>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc720 {

using namespace tenantoptions;

namespace {

const QString kTenantField = QStringLiteral("tenant_no");
// The option and number fields are bytes, where 255 means no value.
constexpr int kHighestByte = 254;

// How a row's field is shown and stored.
enum class Kind
{
    Option,        // an item word; a blank cell stores 0
    Number,        // a blank cell stores 0
    DefaultNumber, // a blank cell stores the number of the row's default
    Name,          // the tenant's name; a blank cell stores the default
    Text           // a short text; unset it shows blank, a blank cell stores Null
};

struct RowRule
{
    Kind kind = Kind::Option;
    int offset = 0; // item id = stored value + offset
};

RowRule optionsRow(int row)
{
    if (row == 2 || row == 14)
        return {Kind::DefaultNumber};
    if (isNumberRow(row))
        return {Kind::Number};
    if (row == kNameRow)
        return {Kind::Name};
    if (row == kPageFeedRow)
        return {Kind::Option, kPageFeedOffset};
    return {};
}

// The rows of 726 below this are options. Kinds 17 and 18 take row 5 of
// 726 as a text; 7261 has its four options on every kind.
int optionLimit(int mmc, int kind)
{
    if (mmc == kFieldsMmc && (kind == 17 || kind == 18))
        return 5;
    return FieldSheet::of(mmc).firstText;
}

// The tenant's record: the table's fields, and its values when it has one.
struct TenantRecord
{
    QList<dao::FieldDef> fields;
    QList<QVariant> values;

    bool exists() const { return !values.isEmpty(); }
    QVariant value(int field) const { return values.value(field); }
};

Result<TenantRecord> readTenant(dao::Database& work, int mmc, int tenant)
{
    auto rows = work.openTable(QString::number(mmc), dao::Criteria().eq(kTenantField, tenant));
    if (!rows)
        return rows.error();
    TenantRecord record{rows->fields(), {}};
    rows->moveFirst();
    if (!rows->isEOF())
        for (int i = 0; i < rows->fieldCount(); ++i)
            record.values.append(rows->value(i));
    return record;
}

// Null, 255 or a blank text: the row shows its default.
bool isUnset(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) || storedvalue::isBlank(stored.toString());
}

saverefusal::Reason refusalOf(Kind kind, const dao::FieldDef& field)
{
    if (kind == Kind::Option)
        return saverefusal::Reason::NotAWord;
    return field.type == dao::FieldType::Text ? saverefusal::Reason::TooLong
                                              : saverefusal::Reason::OutOfRange;
}

// One display or save of a tenant option sheet.
class TenantSheet
{
public:
    TenantSheet(SheetContext& context, int mmc)
        : m_context(context), m_mmc(mmc), m_valueCol(mmc == kOptionsMmc ? 1 : 2),
          m_limit(optionLimit(mmc, context.state.gSystemKind))
    {}

    int valueCol() const { return m_valueCol; }

    RowRule rule(int row) const
    {
        if (m_mmc == kOptionsMmc)
            return optionsRow(row);
        return row < m_limit ? RowRule{} : RowRule{Kind::Text};
    }

    QString defaultText(int row) const
    {
        return GetDefaultValue(m_context.state, *m_context.defaults, row, 1, 1, false);
    }

    QString shown(int row, const QVariant& stored) const
    {
        const RowRule how = rule(row);
        if (isUnset(stored))
            return how.kind == Kind::Text ? QString() : defaultText(row);
        switch (how.kind) {
        case Kind::Option:
            return GetItemTextById(m_context.state, *m_context.items, stored.toInt() + how.offset);
        case Kind::Text:
            return stored.toString().trimmed();
        default:
            return stored.toString();
        }
    }

    // What the save writes into field `row` from its cell; nothing where the
    // cell still shows the stored value, so that a value without a word of
    // its own stays as it was.
    Result<std::optional<QVariant>> toStore(const TenantRecord& record, int row) const
    {
        const Grid& grid = m_context.form.grdForm;
        const QString cell = grid.TextMatrix(row, m_valueCol).trimmed();
        const QVariant stored = record.value(row);
        if (record.exists() && !isUnset(stored) && cell == shown(row, stored).trimmed())
            return std::optional<QVariant>();

        const RowRule how = rule(row);
        const dao::FieldDef& field = record.fields.at(row);
        auto refuse = [&](saverefusal::Reason reason) {
            return saverefusal::refused(m_context.state, {m_mmc, grid, row, m_valueCol}, reason, 0,
                                        kHighestByte);
        };
        const std::variant<QVariant, saverefusal::Reason> value = valueOf(how, field, row, cell);
        if (const auto* reason = std::get_if<saverefusal::Reason>(&value))
            return refuse(*reason);
        // Whatever the field's kind in this file, what it cannot hold is refused.
        const QVariant& fitting = std::get<QVariant>(value);
        if (!dao::coerceToField(field, fitting))
            return refuse(refusalOf(how.kind, field));
        return std::optional<QVariant>(fitting);
    }

private:
    // A cell's value by its row's rule, or why it cannot be stored.
    std::variant<QVariant, saverefusal::Reason>
    valueOf(const RowRule& how, const dao::FieldDef& field, int row, const QString& cell) const
    {
        switch (how.kind) {
        case Kind::Option: {
            if (cell.isEmpty())
                return QVariant(0);
            const std::optional<int> id =
                storedvalue::itemIdOf(m_context.state, *m_context.items, cell);
            if (!id || *id - how.offset < 0 || *id - how.offset > kHighestByte)
                return saverefusal::Reason::NotAWord;
            return QVariant(*id - how.offset);
        }
        case Kind::Number:
        case Kind::DefaultNumber: {
            if (cell.isEmpty())
                return how.kind == Kind::Number ? QVariant(0) : defaultNumber(row);
            const std::optional<int> number = storedvalue::numberIn(cell, 0, kHighestByte);
            if (!number)
                return saverefusal::Reason::OutOfRange;
            return QVariant(*number);
        }
        case Kind::Name: {
            const QString name = storedvalue::textForField(
                m_context.state, cell.isEmpty() ? defaultText(row) : cell, kNameBytes);
            return name.isEmpty() ? QVariant() : QVariant(name);
        }
        case Kind::Text:
            if (cell.isEmpty())
                return QVariant();
            if (field.type == dao::FieldType::Text &&
                CutTextToBytes(cell, field.size, m_context.state.gUseLang) != cell)
                return saverefusal::Reason::TooLong;
            return QVariant(cell);
        }
        return QVariant();
    }

    // The number a row's default text holds; none for a default that has
    // no number the field can hold.
    QVariant defaultNumber(int row) const
    {
        const QString text = defaultText(row);
        const std::optional<int> number =
            text.isEmpty() ? std::nullopt : storedvalue::numberIn(text, 0, kHighestByte);
        return number ? QVariant(*number) : QVariant();
    }

    SheetContext& m_context;
    int m_mmc;
    int m_valueCol;
    int m_limit;
};

// 725: the rows a system kind and country have no use for.
void hideOptionRows(Grid& grid, int kind, int country)
{
    auto hide = [&grid](std::initializer_list<int> rows) {
        for (const int row : rows)
            grid.setRowHeight(row, 0);
    };
    static const QList<int> hotelKinds = {3, 4, 7, 8, 11, 12, 15, 16, 32, 33, 36, 37};
    grid.setRowHeightMin(0);
    if (country != 0)
        hide({13, 22});
    if (!hotelKinds.contains(kind)) {
        hide({18, 19, 20, 21});
    } else {
        if (country != 13)
            hide({18});
        if (country != 13 && country != 1)
            hide({19});
    }
    if (kind < 5 || (kind >= 9 && kind <= 29))
        hide({17});
    if (kind >= 17 && kind <= 29)
        hide({15, 16});
    if (country == 1)
        hide({23});
}

// 726 and 7261
void hideFieldRows(Grid& grid, int kind)
{
    if (kind < 17 || kind > 29)
        return;
    grid.setRowHeightMin(0);
    if (kind >= 19) {
        grid.setRowHeight(5, 0);
        grid.setRowHeight(15, 0);
    }
}

void alignNames(Grid& grid, int lastNameCol)
{
    if (grid.Rows() <= grid.FixedRows())
        return;
    grid.Select(grid.FixedRows(), 0, grid.Rows() - 1, lastNameCol);
    grid.setFillStyle(1);
    grid.setCellAlignment(GridAlign::LeftCenter);
    grid.setFillStyle(0);
    grid.Select(0, 0);
}

Error noLookups(int mmc)
{
    return Error{std::make_error_code(std::errc::invalid_argument),
                 QStringLiteral("MMC %1: no item words or defaults are open").arg(mmc)};
}

} // namespace

Result<void> displayTenantOptions(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items || !context.defaults)
        return noLookups(mmc);
    Grid& grid = context.form.grdForm;
    const TenantSheet sheet(context, mmc);
    const Result<TenantRecord> record = readTenant(context.state.gWorkDb, mmc, tenant);

    grid.clearScrollable();
    alignNames(grid, sheet.valueCol() - 1);
    if (record)
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            grid.setTextMatrix(row, sheet.valueCol(),
                               record->exists() ? sheet.shown(row, record->value(row))
                                                : sheet.defaultText(row));
    const AppState& state = context.state;
    if (mmc == kOptionsMmc)
        hideOptionRows(grid, state.gSystemKind, state.gCountryCode);
    else
        hideFieldRows(grid, state.gSystemKind);
    if (!record)
        return record.error();
    return {};
}

Result<void> saveTenantOptions(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items || !context.defaults)
        return noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    const Result<TenantRecord> record = readTenant(work, mmc, tenant);
    if (!record)
        return record.error();

    // Every row first, hidden ones included: a refused cell writes nothing.
    const TenantSheet sheet(context, mmc);
    const Grid& grid = context.form.grdForm;
    dao::FieldValues values;
    for (int row = grid.FixedRows(); row < grid.Rows() && row < record->fields.size(); ++row) {
        auto value = sheet.toStore(*record, row);
        if (!value)
            return value.error();
        if (*value)
            values.append({record->fields.at(row).name, **value});
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), kTenantField,
                                    {{tenant, values, {}}});
}

} // namespace mmc720
