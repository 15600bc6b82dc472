// The UCD group sheet 607: a row per station group of type 2 of the tenant
// (from 601, or 6011 on kinds 17 and 18), its settings from 607 in columns
// 2 to 22; columns 6 and 7 hold the destination, its kind's word and the
// station, group station or P code. The save writes the settings
// of the rows with a changed cell over the group's first record, or as a
// new one; the fields it does not show (20 and 22 by kind and version) and
// the records of groups it does not show stay as they are.

#include "sheets/mmc600/ucd_groups.h"

#include <system_error>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace ucd {

Result<TenantGroups> TenantGroups::read(dao::Database& work, int tenant)
{
    auto fields = work.fields(QString::number(kMmc));
    if (!fields)
        return fields.error();
    auto rows = work.openTable(QString::number(kMmc));
    if (!rows)
        return rows.error();
    TenantGroups groups{*fields, {}};
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant owner = rows->value(kTenantField);
        const QVariant group = rows->value(kGroupField);
        if (owner.isNull() || owner.toInt() != tenant || group.isNull() ||
            groups.byGroup.contains(group.toInt()))
            continue;
        QVariantList values;
        for (int i = 0; i < rows->fieldCount(); ++i)
            values.append(rows->value(i));
        groups.byGroup.insert(group.toInt(), values);
    }
    return groups;
}

const QVariantList* TenantGroups::of(int group) const
{
    const auto found = byGroup.constFind(group);
    return found == byGroup.cend() ? nullptr : &*found;
}

Result<QList<int>> ucdGroupNumbers(AppState& state, int tenant)
{
    const int kind = state.gSystemKind;
    const QString table = kind == 17 || kind == 18 ? QStringLiteral("6011") : QStringLiteral("601");
    auto rows = state.gWorkDb.openTable(table, dao::Criteria()
                                                   .eq(QStringLiteral("type"), kUcdType)
                                                   .eq(QStringLiteral("tenant_no"), tenant));
    if (!rows)
        return rows.error();
    QList<int> groups;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant group = rows->value(kGroupField);
        if (!storedvalue::isEmptyByte(group))
            groups.append(group.toInt());
    }
    return groups;
}

QString pCode(int stored)
{
    return QStringLiteral("P%1").arg(stored + 1, 2, 10, QLatin1Char('0'));
}

std::optional<int> destinationPort(int kind, const QVariant& value, int groupBase)
{
    const std::optional<int> stored = storedvalue::storedPort(value);
    if (!stored || kind == kPCodeDest)
        return std::nullopt;
    if (kind != kGroupDest)
        return stored;
    if (groupBase == 0)
        return std::nullopt;
    return *stored + groupBase;
}

} // namespace ucd

using namespace ucd;

namespace {

constexpr int kDestKindCol = 6;
constexpr int kDestCol = 7;
constexpr int kAgentCol = 20;
constexpr int kPriorityCol = 22;
// The first word ids that are options; below them the destination kinds.
constexpr int kFirstOptionWord = kOptionOffset;

bool agentKept(const AppState& state)
{
    const int kind = state.gSystemKind;
    const int version = state.gDbVersion;
    return (version >= 107 && (inKinds(kind, 1, 8) || inKinds(kind, 30, 37))) ||
           (version >= 212 && inKinds(kind, 9, 16));
}

bool priorityKept(const AppState& state)
{
    return state.gCountryCode != 1 && inKinds(state.gSystemKind, 9, 16) && state.gDbVersion >= 212;
}

QString byteText(const QVariant& value, int plus = 0)
{
    return storedvalue::isEmptyByte(value) ? QString() : QString::number(value.toInt() + plus);
}

// Columns 2 to 22 of a group that has a record.
void fillGroupRow(SheetContext& context, int row, const QVariantList& record, int tenant,
                  const PlanIndex& plan, storedvalue::ItemWords& words)
{
    const AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const int base = GroupPortBase(state.gSystemKind);
    auto field = [&record](int position) {
        return record.value(position);
    };
    // Each cell remembers the field it shows: columns 6 and 7 show fields 7
    // and 6, the others their own.
    auto set = [&](int col, const QString& text) {
        const int shown = col == kDestKindCol ? kDestKindField : col == kDestCol ? kDestField : col;
        grid.setShownValue(row, col, text, field(shown));
    };
    auto option = [&](int col, int unset) {
        const QVariant value = field(col);
        set(col,
            words.text(storedvalue::isEmptyByte(value) ? unset : value.toInt() + kOptionOffset));
    };

    set(2, storedvalue::isEmptyByte(field(2)) ? kUnsetFirst : byteText(field(2), 1));
    set(3, storedvalue::isEmptyByte(field(3)) ? kUnsetSecond : byteText(field(3), 1));
    set(4, byteText(field(4)));
    const QVariant key = field(5);
    if (!storedvalue::isEmptyByte(key) && key.toInt() == kStarKey)
        set(5, QStringLiteral("*"));
    else if (!storedvalue::isEmptyByte(key) && key.toInt() == kHashKey)
        set(5, QStringLiteral("#"));
    else
        set(5, byteText(key));

    const QVariant kind = field(kDestKindField);
    const bool noDestination = storedvalue::isEmptyByte(kind) || kind.toInt() == kNoDest;
    set(kDestKindCol, noDestination ? QString() : words.text(kind.toInt()));
    // No destination, or a port without a number in the tenant, shows the
    // word the column offers for none, as the print and column 13 say it.
    QString destination;
    if (!noDestination && kind.toInt() == kPCodeDest) {
        if (const auto stored = storedvalue::storedPort(field(kDestField)))
            destination = pCode(*stored);
    } else if (!noDestination) {
        if (const auto port = destinationPort(kind.toInt(), field(kDestField), base))
            destination = plan.number(*port, tenant);
    }
    set(kDestCol,
        destination.isEmpty() ? GetLangText(state, portsheet::kNoValueText) : destination);

    for (const int col : {8, 9, 10, 15, 16, 18, 19})
        set(col, byteText(field(col)));
    for (const int col : {11, 12, 14, 17})
        option(col, kUnsetOptionWord);

    const QVariant second = field(kSecondDestField);
    QString secondText = GetLangText(state, portsheet::kNoValueText);
    if (!storedvalue::isEmptyWord(second) && second.toInt() == portsheet::kCommonPort)
        secondText = GetLangText(state, portsheet::kCommonPortText);
    else if (!storedvalue::isEmptyWord(second)) {
        const QString number = plan.number(second.toInt(), tenant);
        if (!number.isEmpty())
            secondText = number;
    }
    set(kSecondDestField, secondText);

    if (agentKept(state))
        option(kAgentCol, kUnsetLateOptionWord);
    option(21, kUnsetLateOptionWord);
    if (priorityKept(state))
        set(kPriorityCol, byteText(field(kPriorityCol)));
}

// How the save reads the cells of one row, refusing what its field cannot
// hold.
class RowReader
{
public:
    RowReader(SheetContext& context, int row, storedvalue::ItemWords& words)
        : m_context(context), m_row(row), m_words(words)
    {}

    QString cell(int col) const { return m_context.form.grdForm.TextMatrix(m_row, col); }
    bool blank(int col) const { return storedvalue::isBlank(cell(col)); }
    saverefusal::Site site(int col) const { return {kMmc, m_context.form.grdForm, m_row, col}; }

    /// A number from `low` to `high` less `less`; `whenBlank` for a blank cell.
    Result<int> number(int col, int whenBlank, int low = 0, int high = kLastByte,
                       int less = 0) const
    {
        if (blank(col))
            return whenBlank;
        if (const auto number = storedvalue::numberIn(cell(col), low, high))
            return *number - less;
        return saverefusal::refused(m_context.state, site(col), saverefusal::Reason::OutOfRange,
                                    low, high);
    }

    /// The word id of a cell among `first` to `last`; none for a blank cell.
    Result<std::optional<int>> word(int col, int first, int last) const
    {
        if (blank(col))
            return std::optional<int>();
        const int id = m_words.id(cell(col).trimmed());
        if (id >= first && id <= last && !m_words.text(id).isEmpty())
            return std::optional<int>(id);
        return saverefusal::refused(m_context.state, site(col), saverefusal::Reason::NotAWord);
    }

    /// An option word's code; `whenBlank` for a blank cell.
    Result<int> option(int col, int whenBlank) const
    {
        auto id = word(col, kFirstOptionWord, kFirstOptionWord + kLastByte);
        if (!id)
            return id.error();
        return *id ? **id - kOptionOffset : whenBlank;
    }

private:
    SheetContext& m_context;
    int m_row;
    storedvalue::ItemWords& m_words;
};

// Column 13: the common port 2000 by its word, else a station reference.
Result<int> secondDestination(const RowReader& cells, const AppState& state, const PlanIndex& plan,
                              int tenant, const QVariantList* record)
{
    const QString second = cells.cell(kSecondDestField).trimmed();
    if (second == GetLangText(state, portsheet::kCommonPortText))
        return portsheet::kCommonPort;
    const QString noValue = GetLangText(state, portsheet::kNoValueText);
    std::optional<int> storedPort = storedvalue::storedPort(recordField(record, kSecondDestField));
    if (storedPort == portsheet::kCommonPort)
        storedPort.reset();
    // The display shows the no-value word for a port without a number in
    // the tenant: left as it is, the port stays.
    if (storedPort && second == noValue && plan.number(*storedPort, tenant).isEmpty())
        return *storedPort;
    return saverefusal::stationReference(state, plan, cells.site(kSecondDestField), tenant,
                                         storedPort, noValue, EmptyWord);
}

// Field 6 from column 7 under destination kind `kind`: none for no kind,
// a "P" code's number, else a station reference (a group's less the
// group base; left unwritten on a kind without one). A cell still showing
// the word for none over a stored port of that kind without a number in
// the tenant keeps the port.
Result<std::optional<int>> destinationValue(const RowReader& cells, const AppState& state,
                                            const PlanIndex& plan, int tenant,
                                            const QVariantList* record, int kind)
{
    const QString noValue = GetLangText(state, portsheet::kNoValueText);
    if (kind == kNoDest)
        return std::optional<int>(EmptyWord);
    if (kind == kPCodeDest) {
        if (cells.blank(kDestCol) || cells.cell(kDestCol).trimmed() == noValue)
            return std::optional<int>(EmptyWord);
        // "P" and two digits: a third is no part of it.
        return std::optional<int>(int(TextConv::leadingInteger(cells.cell(kDestCol).mid(1, 2))) -
                                  1);
    }
    const int base = GroupPortBase(state.gSystemKind);
    // The stored port of the same kind, which the cell may still show.
    std::optional<int> storedPort;
    const QVariant storedKind = recordField(record, kDestKindField);
    if (!storedvalue::isEmptyByte(storedKind) && storedKind.toInt() == kind)
        storedPort = destinationPort(kind, recordField(record, kDestField), base);
    if (storedPort && cells.cell(kDestCol).trimmed() == noValue &&
        plan.number(*storedPort, tenant).isEmpty())
        return std::optional<int>(kind == kGroupDest ? *storedPort - base : *storedPort);
    auto port = saverefusal::stationReference(state, plan, cells.site(kDestCol), tenant, storedPort,
                                              noValue, EmptyWord);
    if (!port)
        return port.error();
    if (kind != kGroupDest || *port == EmptyWord)
        return std::optional<int>(*port);
    if (base == 0)
        return std::optional<int>();
    return std::optional<int>(*port - base);
}

// The values of one row's record: field position and value. A cell left
// as shown keeps its field's stored value; `edited` tells whether any cell
// the save reads was changed.
Result<QMap<int, QVariant>> rowRecord(SheetContext& context, int row, int tenant,
                                      const TenantGroups& stored, const PlanIndex& plan,
                                      storedvalue::ItemWords& words, bool& edited)
{
    const AppState& state = context.state;
    const RowReader cells(context, row, words);
    QMap<int, QVariant> values;
    auto put = [&values](int field, const Result<int>& value) -> Result<void> {
        if (!value)
            return value.error();
        values.insert(field, *value);
        return {};
    };
    const Grid& grid = context.form.grdForm;
    edited = false;
    auto keep = [&](int field, int col) {
        const std::optional<QVariant> kept = grid.storedValue(row, col);
        edited = edited || !kept;
        if (!kept || storedvalue::isNoRecord(*kept))
            return false;
        values.insert(field, *kept);
        return true;
    };

    auto group = cells.number(0, 0);
    if (!group)
        return group.error();
    values.insert(kTenantField, tenant);
    values.insert(kGroupField, *group);
    const QVariantList* record = stored.of(*group);

    // Blanks store what the display shows as "61", "62": the blank texts.
    if (!keep(2, 2))
        if (auto put2 = put(2, cells.number(2, 60, 1, kLastByte + 1, 1)); !put2)
            return put2.error();
    if (!keep(3, 3))
        if (auto put3 = put(3, cells.number(3, 61, 1, kLastByte + 1, 1)); !put3)
            return put3.error();
    if (!keep(4, 4))
        if (auto put4 = put(4, cells.number(4, 99)); !put4)
            return put4.error();
    if (!keep(5, 5)) {
        const QString key = cells.cell(5).trimmed();
        if (key == u"*")
            values.insert(5, kStarKey);
        else if (key == u"#")
            values.insert(5, kHashKey);
        else if (auto put5 = put(5, cells.number(5, EmptyByte)); !put5)
            return put5.error();
    }

    // The destination is read by its kind: the stored kind while its cell is
    // left as shown (a kind without a word of its own included), else the
    // cell's word. Field 6 is written from column 7 when either cell was
    // changed, unless it says none over a field that holds none.
    const bool kindKept = keep(kDestKindField, kDestKindCol);
    const bool destinationKept = keep(kDestField, kDestCol);
    if (!kindKept || !destinationKept) {
        int kind = kNoDest;
        if (kindKept) {
            const QVariant stored = values.value(kDestKindField);
            kind = storedvalue::isEmptyByte(stored) ? kNoDest : stored.toInt();
        } else {
            auto word = cells.word(kDestKindCol, 1, kFirstOptionWord - 1);
            if (!word)
                return word.error();
            kind = word->value_or(kNoDest);
            values.insert(kDestKindField, kind);
        }
        auto destination = destinationValue(cells, state, plan, tenant, record, kind);
        if (!destination)
            return destination.error();
        const bool bothNone = *destination && **destination == EmptyWord && record &&
                              storedvalue::isEmptyWord(recordField(record, kDestField));
        if (bothNone)
            values.remove(kDestField);
        else if (*destination)
            values.insert(kDestField, **destination);
    }

    for (const int col : {8, 9, 10})
        if (!keep(col, col))
            if (auto putN = put(col, cells.number(col, 10)); !putN)
                return putN.error();
    for (const int col : {11, 12, 14, 17})
        if (!keep(col, col))
            if (auto putW = put(col, cells.option(col, 0)); !putW)
                return putW.error();

    if (!keep(kSecondDestField, kSecondDestField))
        if (auto put13 =
                put(kSecondDestField, secondDestination(cells, state, plan, tenant, record));
            !put13)
            return put13.error();

    for (const int col : {15, 16, 18, 19})
        if (!keep(col, col))
            if (auto putN = put(col, cells.number(col, EmptyByte)); !putN)
                return putN.error();
    if (agentKept(state) && !keep(kAgentCol, kAgentCol))
        if (auto put20 = put(kAgentCol, cells.option(kAgentCol, EmptyByte)); !put20)
            return put20.error();
    if (!keep(21, 21))
        if (auto put21 = put(21, cells.option(21, EmptyByte)); !put21)
            return put21.error();
    if (priorityKept(state) && !keep(kPriorityCol, kPriorityCol))
        if (auto put22 = put(kPriorityCol, cells.number(kPriorityCol, 0)); !put22)
            return put22.error();
    return values;
}

} // namespace

Result<void> displayUcdGroups(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    auto groups = ucdGroupNumbers(state, tenant);
    if (!groups)
        return groups.error();
    auto stored = TenantGroups::read(state.gWorkDb, tenant);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();

    dao::Recordset noDefaults;
    dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    const int base = GroupPortBase(state.gSystemKind);
    grid.setRows(grid.FixedRows() + int(groups->size()));
    int row = grid.FixedRows();
    for (const int group : *groups) {
        grid.setTextMatrix(row, 0, QString::number(group));
        grid.setTextMatrix(row, 1, base != 0 ? plan->number(group + base, tenant) : QString());
        if (const QVariantList* record = stored->of(group)) {
            fillGroupRow(context, row, *record, tenant, *plan, words);
        } else {
            // The defaults, as a record saved from them shows: a blank
            // destination or second destination is none, and the agent and priority columns
            // stay empty where no record keeps them.
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                QString shown = GetDefaultValue(state, defaults, col, 1, 1, false);
                if ((col == kSecondDestField || col == kDestCol) && storedvalue::isBlank(shown))
                    shown = GetLangText(state, portsheet::kNoValueText);
                if ((col == kAgentCol && !agentKept(state)) ||
                    (col == kPriorityCol && !priorityKept(state)))
                    shown.clear();
                grid.setShownValue(row, col, shown, storedvalue::noRecord());
            }
        }
        ++row;
    }
    grid.setRows(row);
    // A column no record of the kind and version keeps is hidden: what it
    // would take could not be stored.
    if (!agentKept(state))
        grid.setColWidth(kAgentCol, 0);
    if (!priorityKept(state))
        grid.setColWidth(kPriorityCol, 0);
    return {};
}

Result<void> saveUcdGroups(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    auto stored = TenantGroups::read(work, tenant);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));

    if (stored->fields.size() <= kGroupField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table 607 has no fields.")};
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        bool edited = false;
        auto values = rowRecord(context, row, tenant, *stored, *plan, words, edited);
        if (!values)
            return values.error();
        // A row left as shown writes nothing, and a group without a record
        // gets none.
        if (!edited)
            continue;
        dao::FieldValues record;
        for (auto it = values->cbegin(); it != values->cend(); ++it)
            if (it.key() > kGroupField && it.key() < stored->fields.size())
                record.append({stored->fields.at(it.key()).name, it.value()});
        records.append({{tenant, values->value(kGroupField)}, record, {}});
    }
    return tablewrites::updateOrAdd(
        work, QString::number(kMmc),
        {stored->fields.at(kTenantField).name, stored->fields.at(kGroupField).name}, records);
}

} // namespace mmc600
