// The tenant option sheets: 725 shows one option of the tenant per row,
// 726 and 7261 the options and short digit texts of their fields. Each
// tenant has one record; the save updates it in place, so fields that no
// grid row shows keep their values. The print to file takes both tenants of
// each from the table, each value in the words the sheet shows for it; the
// preview takes the sheet's grid.

#include <optional>
#include <variant>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc720::tenantoptions {

constexpr int kOptionsMmc = 725;
constexpr int kFieldsMmc = 726;

// 725: the rows that are not plain options.
constexpr int kNameRow = 12; // the tenant's name
constexpr int kNameBytes = 16;
constexpr int kPageFeedRow = 20; // its words start at this id
constexpr int kPageFeedOffset = 10;

inline bool isNumberRow(int row)
{
    return row == 2 || row == 14 || row == 21 || row == 22;
}

/// Where the fields of 726 and 7261 stand: options first, then texts of one
/// or two characters. The print writes them in three groups.
struct FieldSheet
{
    int firstText = 6;
    int secondGroup = 8;
    int thirdGroup = 17;
    int lastField = 22;

    static FieldSheet of(int mmc)
    {
        if (mmc == kFieldsMmc)
            return {};
        return {5, 7, 16, 21}; // 7261 has one option less
    }
};

} // namespace mmc720::tenantoptions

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

using tenantrecords::TenantRecord;

// Null, 255 or a blank text: the row shows its default.
bool isUnset(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) || storedvalue::isBlank(stored.toString());
}

// How field `row` of a tenant option sheet is shown and stored.
RowRule ruleOf(int mmc, int kind, int row)
{
    if (mmc == kOptionsMmc)
        return optionsRow(row);
    return row < optionLimit(mmc, kind) ? RowRule{} : RowRule{Kind::Text};
}

// The words the sheet shows for field `row`, and the print with it: the
// row's default for a tenant without a record or an unset value, blank for
// an unset text.
QString shownOf(const AppState& state, dao::Recordset& items, dao::Recordset& defaults, int mmc,
                int row, const std::optional<QVariant>& stored)
{
    const RowRule how = ruleOf(mmc, state.gSystemKind, row);
    auto defaultText = [&] {
        return GetDefaultValue(state, defaults, row, 1, 1, false);
    };
    if (!stored)
        return defaultText();
    if (isUnset(*stored))
        return how.kind == Kind::Text ? QString() : defaultText();
    switch (how.kind) {
    case Kind::Option:
        return GetItemTextById(state, items, stored->toInt() + how.offset);
    case Kind::Text:
        return stored->toString().trimmed();
    default:
        return stored->toString();
    }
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
        : m_context(context), m_mmc(mmc), m_valueCol(mmc == kOptionsMmc ? 1 : 2)
    {}

    int valueCol() const { return m_valueCol; }

    RowRule rule(int row) const { return ruleOf(m_mmc, m_context.state.gSystemKind, row); }

    QString defaultText(int row) const
    {
        return GetDefaultValue(m_context.state, *m_context.defaults, row, 1, 1, false);
    }

    QString shown(int row, const std::optional<QVariant>& stored) const
    {
        return shownOf(m_context.state, *m_context.items, *m_context.defaults, m_mmc, row, stored);
    }

    // What the save writes into field `row` from its cell; nothing where the
    // cell still shows the stored value, so that a value without a word of
    // its own stays as it was.
    Result<std::optional<QVariant>> toStore(const TenantRecord& record, int row) const
    {
        const Grid& grid = m_context.form.grdForm;
        const QString cell = grid.TextMatrix(row, m_valueCol).trimmed();
        const QVariant stored = record.value(row);
        const std::optional<QVariant> kept = grid.storedValue(row, m_valueCol);
        if (kept && !storedvalue::isNoRecord(*kept))
            return std::optional<QVariant>();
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

} // namespace

Result<void> displayTenantOptions(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    Grid& grid = context.form.grdForm;
    const TenantSheet sheet(context, mmc);
    const Result<TenantRecord> record = tenantrecords::read(context.state.gWorkDb, mmc, tenant);

    grid.clearScrollable();
    gridrows::alignLeft(grid, sheet.valueCol() - 1);
    if (record)
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            grid.setShownValue(row, sheet.valueCol(),
                               sheet.shown(row, record->exists() ? std::optional(record->value(row))
                                                                 : std::nullopt),
                               record->exists() ? record->value(row) : storedvalue::noRecord());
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
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    const Result<TenantRecord> record = tenantrecords::read(work, mmc, tenant);
    if (!record)
        return record.error();

    // Every row first, hidden ones included: a refused cell writes nothing.
    const TenantSheet sheet(context, mmc);
    const Grid& grid = context.form.grdForm;
    dao::FieldValues values;
    // A tenant without a record whose cells are all left as shown gets none.
    bool allKept = true;
    for (int row = grid.FixedRows(); row < grid.Rows() && row < record->fields.size(); ++row) {
        allKept = allKept && grid.storedValue(row, sheet.valueCol()).has_value();
        auto value = sheet.toStore(*record, row);
        if (!value)
            return value.error();
        if (*value)
            values.append({record->fields.at(row).name, **value});
    }
    if (values.isEmpty() || (allKept && !record->exists()))
        return {};
    return tablewrites::updateOrAdd(work, QString::number(mmc), kTenantField,
                                    {{tenant, values, {}}});
}

} // namespace mmc720

namespace mmc720 {

using namespace tenantoptions;
using printlines::EntryLines;
using printlines::fillLeft;

namespace {

constexpr int kTenantOptionsTenantText = 8000;
// A continued line of a digit group starts with these blanks.
constexpr int kContinuationBlanks = 16;

// One tenant's record in the print's table, with the section's item words,
// captions and defaults. Each field prints as the sheet shows it, a tenant
// without a record with the defaults its sheet shows.
class TenantSection
{
public:
    TenantSection(PrintFileContext& context, int mmc)
        : m_context(context), m_mmc(mmc), m_defaults(context.info.defaultRows(context.state, mmc))
    {}

    // Moves to the tenant's record, if it has one, and writes its heading.
    void start(int tenant)
    {
        m_found = m_context.table.findFirst([tenant](const dao::Recordset& row) {
            const QVariant stored = row.value(0);
            return !stored.isNull() && stored.toInt() == tenant;
        });
        m_context.writeLine(u'(' + GetLangText(m_context.state, kTenantOptionsTenantText) +
                            QString::number(tenant + 1) + QStringLiteral(") "));
    }

    QString caption(int id) { return GetItemTextById(m_context.state, m_context.captions, id); }

    QString shown(int k)
    {
        std::optional<QVariant> stored;
        if (m_found)
            stored = k < m_context.table.fieldCount() ? m_context.table.value(k) : QVariant();
        return shownOf(m_context.state, m_context.items, m_defaults, m_mmc, k, stored).trimmed();
    }

private:
    PrintFileContext& m_context;
    int m_mmc;
    dao::Recordset m_defaults;
    bool m_found = false;
};

// Fields k from `first` to `last` of a group of digits, two a line, the
// first line opened by the group's name. A line is written after an entry
// whose counter (k plus `counterOffset`) is even.
void printDigitGroup(TenantSection& section, const PrintFileContext& context,
                     const QString& opening, int first, int last, int counterOffset)
{
    EntryLines lines(2, context.writeLine, QString(kContinuationBlanks, u' '));
    lines.startLine(opening);
    lines.restartCount(first + counterOffset);
    for (int k = first; k <= last; ++k)
        lines.add(fillLeft(fillLeft(section.caption(2 * k + 2), 13) + QStringLiteral(": ") +
                               section.shown(k),
                           19));
    lines.finish();
}

void printFields(TenantSection& section, const PrintFileContext& context, int mmc)
{
    const FieldSheet sheet = FieldSheet::of(mmc);
    EntryLines lines(2, context.writeLine);
    for (int k = 1; k < sheet.secondGroup; ++k) {
        lines.add(fillLeft(fillLeft(section.caption(2 * k + 1), 18) + QStringLiteral(": ") +
                               section.shown(k),
                           35));
    }
    lines.finish();
    printDigitGroup(section, context,
                    u'(' + section.caption(2 * sheet.secondGroup + 1) + QStringLiteral(")     "),
                    sheet.secondGroup, sheet.thirdGroup - 1, 1);
    printDigitGroup(section, context,
                    u'(' + section.caption(2 * sheet.thirdGroup + 1) + QStringLiteral(") "),
                    sheet.thirdGroup, sheet.lastField, 0);
}

// Every option of 725 that the system kind has, hidden rows included.
void printOptions(TenantSection& section, const PrintFileContext& context)
{
    const int kind = context.state.gSystemKind;
    const int last = kind == 17 || kind == 18 ? 15 : 23;
    EntryLines lines(2, context.writeLine);
    for (int i = 1; i <= last; ++i)
        lines.add(fillLeft(
            fillLeft(section.caption(i + 1), 19) + QStringLiteral(": ") + section.shown(i), 37));
    lines.finish();
}

// A preview entry: the row's name and value, each filled to its width.
QString previewEntry(const Grid& grid, int row, int nameCol, int nameWidth, int valueWidth)
{
    return fillLeft(gridprint::cell(grid, row, nameCol), nameWidth) + QStringLiteral(": ") +
           fillLeft(gridprint::cell(grid, row, nameCol + 1), valueWidth);
}

} // namespace

Result<void> printTenantOptions(PrintFileContext& context, int mmc)
{
    TenantSection section(context, mmc);
    for (const int tenant : {0, 1}) {
        section.start(tenant);
        if (mmc == kOptionsMmc)
            printOptions(section, context);
        else
            printFields(section, context, mmc);
    }
    return {};
}

// The shown rows, three a line; 725 puts the tenant's name on a line first.
Result<void> previewTenantOptions(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    auto add = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    EntryLines lines(3, add);
    if (mmc == kOptionsMmc) {
        add(previewEntry(grid, kNameRow, 0, 19, 0));
        for (const int row : gridprint::shownRows(grid))
            if (row != kNameRow)
                lines.add(previewEntry(grid, row, 0, 19, 9));
    } else {
        for (const int row : gridprint::shownRows(grid))
            lines.add(previewEntry(grid, row, 1, 17, 10));
    }
    lines.finish();
    return {};
}

} // namespace mmc720
