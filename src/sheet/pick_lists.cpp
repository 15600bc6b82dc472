#include "sheet/pick_lists.h"

#include <initializer_list>
#include <optional>

#include <QList>
#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/grid/selector.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

const QString kBeforeEdit = QStringLiteral("BeforeEdit");
const QString kPickListsItemInfo = QStringLiteral("item_info");
const QString kPickListsCardDefine = QStringLiteral("card_define");
const QString kLineType = QStringLiteral("LineType");
const QString kPickListsMmcNo = QStringLiteral("mmc_no");

constexpr int kKeyFeatureItems = 7223;
constexpr int kFeatureWithOptions = 11;
constexpr int kFeatureWithScope = 16;
constexpr int kFirstOption = 400;
constexpr int kLastOption = 410;

constexpr int kPickListsNoneText = 10000;
constexpr int kAllText = 10001;

// A list parameter holds two three-digit byte values.
constexpr int kBoundsLength = 6;
constexpr int kBoundDigits = 3;
constexpr int kLargestBound = 255;

// What an inline rule says of a cell: a list (possibly "", no list), or
// nothing, which leaves the cell to the later rules and the BeforeEdit table.
using Decision = std::optional<QString>;
const Decision kGoOn = std::nullopt;

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The option words of a sheet; every list made of them is empty when the
// user's item table is missing, rather than a row of empty entries.
class Words
{
public:
    Words(SheetContext& context, int mmc)
        : m_present(context.info.hasItems(context.state)), m_items(context, mmc)
    {}

    QString item(int id) { return m_present ? m_items.item(id) : QString(); }
    QString items(int first, int last)
    {
        return m_present ? m_items.items(first, last) : QString();
    }
    QString items(std::initializer_list<int> ids)
    {
        return m_present ? m_items.items(ids) : QString();
    }
    /// "|" and the word of every id from first to last, empty words too
    /// when `keepEmpty`: an editable list.
    QString editableItems(int first, int last, bool keepEmpty)
    {
        QString list;
        if (!m_present)
            return list;
        for (int id = first; id <= last; ++id) {
            const QString word = m_items.item(id);
            if (keepEmpty || !word.isEmpty())
                list += u'|' + word;
        }
        return list;
    }

private:
    bool m_present;
    SheetItems m_items;
};

// The cell being edited and what its rules read.
struct Cell
{
    SheetContext& context;
    Words& words;
    int row;
    int col;

    const Grid& grid() const { return context.form.grdForm; }
    const AppState& state() const { return context.state; }
    QString text(int r, int c) const { return cellText(grid(), r, c); }
    double number(int r, int c) const { return cellNumber(grid(), r, c); }
    /// The group selector's position as it stands, -1 when nothing is chosen.
    int group() const { return context.form.cboGroup.ListIndex(); }
};

// --- option names of a key's feature (722, 723) ----------------------------

struct FeatureName
{
    int id = 0;
    QVariant name;
    bool applies = false;
};

QList<FeatureName> featureNames(SheetContext& context)
{
    QList<FeatureName> names;
    dao::Recordset rows = context.info.rows(kPickListsItemInfo,
                                            dao::Criteria().eq(kPickListsMmcNo, kKeyFeatureItems));
    const int idField = rows.fieldIndex(QStringLiteral("id"));
    const int nameField = rows.fieldIndex(QStringLiteral("name"));
    if (idField < 0 || nameField < 0)
        return names;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        names.append(
            {rows.value(idField).toInt(), rows.value(nameField), rowApplies(context.state, rows)});
    return names;
}

// The names of the options 400 to 410, as stored; an option without an
// applicable row adds no entry (so a missing 400 leaves a leading "|").
QString optionNames(const QList<FeatureName>& names)
{
    QString list;
    for (int id = kFirstOption; id <= kLastOption; ++id) {
        for (const FeatureName& option : names) {
            if (option.id != id || !option.applies)
                continue;
            if (id != kFirstOption)
                list += u'|';
            list += option.name.toString();
            break;
        }
    }
    return list;
}

// The feature is matched by its name in memory, without regard to case as
// every name search of the sheet-information tables, so a name holding a
// quote is just a name. The last applicable row of that name with an id
// that has options decides.
QString keyFeatureOptions(const Cell& cell)
{
    const QList<FeatureName> names = featureNames(cell.context);
    const QString feature = cell.text(cell.row, 1);
    QString list;
    for (const FeatureName& row : names) {
        if (row.name.isNull() || !row.applies ||
            QString::compare(row.name.toString().trimmed(), feature, Qt::CaseInsensitive) != 0)
            continue;
        if (row.id == kFeatureWithOptions)
            list = optionNames(names);
        else if (row.id == kFeatureWithScope)
            list = QStringLiteral("PERS|STN|SYS");
    }
    return list;
}

// --- inline rules ----------------------------------------------------------

Decision sheet411(Cell& cell)
{
    Words& words = cell.words;
    if (cell.col == 2)
        return words.items(0, 4);
    if (cell.col != 3)
        return QString();
    const QString kind = cell.text(cell.row, 2);
    const int country = cell.state().gCountryCode;
    if (country == 0 || country == 1)
        return kind != words.item(4) ? words.items(10, 12) : QString();
    if (kind == words.item(0))
        return words.items(10, 12);
    return kind != words.item(4) ? words.items(20, 37) : QString();
}

Decision sheet6011(Cell& cell)
{
    Words& words = cell.words;
    if (cell.row == 3)
        return cell.number(0, cell.col) == 3 ? words.items({0, 1, 4}) : words.items({0, 1});
    if (cell.row == 4)
        return cell.text(3, cell.col) == words.item(0) ? words.items(10, 12)
                                                       : words.items({10, 11});
    return QString();
}

Decision sheet701(Cell& cell)
{
    if (cell.col != 2)
        return kGoOn;
    // The special class-of-service feature.
    const int kind = cell.state().gSystemKind;
    const int threshold = inRange(kind, 30, 37) ? 248 : 240;
    return cell.number(cell.row, 0) == threshold ? cell.words.items(10, 17)
                                                 : cell.words.items({0, 1});
}

Decision sheet716(Cell& cell)
{
    switch (cell.group()) {
    case -1:
    case 0:
        return cell.words.items({10, 11});
    case 1:
        return cell.col == 2 ? cell.words.items(20, 23) : QString();
    case 3:
        return QStringLiteral("1|2|3|4");
    default:
        return QString();
    }
}

Decision sheet805(Cell& cell)
{
    const int row = cell.row;
    if (row >= 65 && row != 74 && row != 75)
        return QString();
    return cell.words.item(0) + cell.words.editableItems(1, 7, false);
}

Decision sheet823(Cell& cell)
{
    if (cell.col != 2)
        return kGoOn;
    const double port = cell.number(cell.row, 0);
    if (port < 48)
        return cell.words.items({10, 11});
    if (port == 50)
        return cell.words.items(0, 3);
    return QStringLiteral("0|1|2|3");
}

Decision sheet826(Cell& cell)
{
    if (cell.col == 1)
        return QStringLiteral("1|2|3|SELF");
    if (cell.col == 2)
        return QStringLiteral("1|2|3|4|5|6|7|8|9|SELF");
    return QString();
}

Decision sheet8351(Cell& cell)
{
    Words& words = cell.words;
    const int row = cell.row;
    const bool wordLists = cell.state().gDbVersion >= 213;
    switch (cell.group()) {
    case 1:
        if (row == 1)
            return words.items({1, 3});
        if (row == 2)
            return wordLists ? words.editableItems(117, 124, true) : QString();
        if (row == 7)
            return words.items({10, 11});
        return QString();
    case 2:
        return row == 6 ? words.items({10, 11}) : QString();
    default:
        if (row == 1)
            return words.items(1, 4);
        if (inRange(row, 2, 5) || row == 9 || row == 16 || row == 17)
            return words.items({10, 11});
        if (row == 8)
            return wordLists ? words.editableItems(132, 172, false) : QString();
        if (row == 19)
            return words.items(30, 33);
        return QString();
    }
}

Decision sheet837(Cell& cell)
{
    switch (cell.row) {
    case 25:
        return cell.words.items({45, 46});
    case 26:
        return cell.words.items({50, 51});
    case 28:
        return cell.words.items({55, 56});
    default:
        return cell.row < 25 ? kGoOn : Decision(QString());
    }
}

Decision sheet841(Cell& cell)
{
    Words& words = cell.words;
    switch (cell.row) {
    case 27:
        return words.items(10, 12);
    case 41:
    case 42:
        return words.items({50, 51});
    case 49:
        return words.items(21, 24);
    case 50:
        return words.items(21, 29);
    case 52:
        return words.items({40, 41});
    case 84:
        return words.items(60, 62);
    default:
        return QString();
    }
}

Decision sheet860(Cell& cell)
{
    if (cell.row < 9)
        return kGoOn;
    return cell.row <= 24 ? cell.words.items({0, 1}) : cell.words.items({15, 16});
}

// 847: an item's state is "None" or set, its colour one of the sheet's
// words; fixed lists, as a typed word of no list would store the first.
QString coloured847(Cell& cell)
{
    if (cell.row == 1)
        return GetLangText(cell.state(), kPickListsNoneText) + u'|' + cell.words.item(1);
    return cell.row == 2 ? cell.words.items(0, 1) : QString();
}

// The rules of the sheets that have their own, in the order they are tried.
Decision inlineList(Cell& cell, int mmc)
{
    const int shownMmc = cell.context.form.mmc();
    const int version = cell.state().gDbVersion;
    Words& words = cell.words;
    const int row = cell.row;
    const int col = cell.col;

    if (mmc == 411)
        return sheet411(cell);
    if ((mmc == 430 && col == 25) || (mmc == 425 && col == 24))
        return words.items(30, 36);
    if ((mmc == 430 && col == 26) || (mmc == 425 && col == 25))
        return words.items(40, 46);
    if (mmc == 4251 && col == 22)
        return words.items(20, 26);
    if (mmc == 4251 && col == 23)
        return words.items(30, 36);
    if (mmc == 6011)
        return sheet6011(cell);
    if (mmc == 701)
        return sheet701(cell);
    if (mmc == 716)
        return sheet716(cell);
    if (mmc == 722 || shownMmc == 723)
        return col == 2 ? keyFeatureOptions(cell) : QString();
    if (mmc == 725 && row == 25)
        return words.items({0, 1});
    if (mmc == 7531)
        return cell.text(row, col) == QStringLiteral("None") ? QString() : QStringLiteral("No|Yes");
    if (mmc == 805)
        return sheet805(cell);
    if (mmc == 810)
        return col == (cell.group() == 2 ? 3 : 1) ? words.items({0, 1}) : QString();
    if (mmc == 823)
        return sheet823(cell);
    if (mmc == 826)
        return sheet826(cell);
    if (shownMmc == 8351 && version >= 203)
        return sheet8351(cell);
    if (mmc == 837)
        return sheet837(cell);
    if (shownMmc == 841 && version >= 206)
        return sheet841(cell);
    if (mmc == 847)
        return coloured847(cell);
    if (mmc == 860)
        return sheet860(cell);
    return kGoOn;
}

// --- lists of the BeforeEdit table ------------------------------------------

struct Bounds
{
    int from = 0;
    int to = 0;
};

// From in the first three characters, To in the last three; anything else
// is not a range.
std::optional<Bounds> boundsOf(const QString& parameter)
{
    if (parameter.size() != kBoundsLength)
        return std::nullopt;
    for (const QChar ch : parameter)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    const Bounds bounds{parameter.left(kBoundDigits).toInt(),
                        parameter.right(kBoundDigits).toInt()};
    if (bounds.from > kLargestBound || bounds.to > kLargestBound)
        return std::nullopt;
    return bounds;
}

// The entry a few sheets offer before their station numbers. 224's first
// station is a port or none; "all" is its second station's alone.
QString stationListStart(const AppState& state, int mmc, int col)
{
    constexpr int kFirstStationCol224 = 1;
    switch (mmc) {
    case 308:
        return GetLangText(state, kPickListsNoneText);
    case 224:
        if (col == kFirstStationCol224)
            return GetLangText(state, kPickListsNoneText);
        [[fallthrough]];
    case 309:
    case 408:
    case 607:
    case 714:
        return GetLangText(state, kPickListsNoneText) + u'|' + GetLangText(state, kAllText);
    case 514:
        return GetLangText(state, kAllText);
    default:
        return QString();
    }
}

// Kind 1: the station numbers, in the sheet's tenant, of the ports of the
// devices of a line type: device by device, each in the plan's order. The
// plan is read once per content of the file, not once a device and cell.
QString lineTypeStations(SheetContext& context, int mmc, int col, const QString& parameter)
{
    bool isNumber = false;
    const int lineType = parameter.toInt(&isNumber);
    if (!isNumber || !context.info.has(kLineType))
        return QString();
    AppState& state = context.state;
    QString list = stationListStart(state, mmc, col);
    const std::optional<QList<int>> devices = lineTypeDevices(context, lineType);
    if (!devices)
        return list;
    // The plan keeps a number for each of the two tenants alone.
    const int tenant = selectorIndexOrZero(context.form.cboTenant);
    const auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan || tenant > 1)
        return QString();
    QHash<int, QStringList> numbersOfDevice;
    for (const PlanIndex::Record& record : plan->records())
        if (record.device) {
            const QString& number = tenant == 0 ? record.tenant1_no : record.tenant2_no;
            if (!number.isEmpty())
                numbersOfDevice[*record.device] << number;
        }
    for (const int device : *devices)
        for (const QString& number : numbersOfDevice.value(device))
            list += u'|' + number;
    return list;
}

// Kind 2: the non-empty words between two ids, an editable list.
QString itemWords(Words& words, const QString& parameter)
{
    const std::optional<Bounds> bounds = boundsOf(parameter);
    return bounds ? words.editableItems(bounds->from, bounds->to, false) : QString();
}

// Kind 3: the numbers between two bounds, an editable list. The first
// column of 505 counts from 2000.
QString numberRange(int mmc, int col, const QString& parameter)
{
    const std::optional<Bounds> bounds = boundsOf(parameter);
    if (!bounds)
        return QString();
    const int offset = mmc == 505 && col == 0 ? 2000 : 0;
    QString list;
    for (int k = bounds->from; k <= bounds->to; ++k)
        list += u'|' + QString::number(k + offset);
    return list;
}

QString stationGroupList(const Cell& cell)
{
    Words& words = cell.words;
    switch (cell.row) {
    case 3:
        return cell.number(0, cell.col) == 0 ? words.items({0, 5}) : words.items(0, 6);
    case 4: {
        const QString type = cell.text(3, cell.col);
        for (const int id : {1, 3, 4, 6})
            if (type == words.item(id))
                return words.items({10, 11});
        if (type == words.item(2) && cell.state().gCountryCode == 1)
            return words.items({10, 11});
        return words.items(10, 12);
    }
    case 9:
    case 10:
    case 11:
        return words.items({20, 21});
    default:
        return QString();
    }
}

// The cards a slot may take: those whose `field` holds one of `values`.
struct CardQuery
{
    QString field;
    QList<int> values;
};

std::optional<CardQuery> cardQuery(int systemKind, int cabinet, int row)
{
    const auto byKind = [](QList<int> values) {
        return CardQuery{QStringLiteral("kind"), values};
    };
    const auto byKind1 = [](QList<int> values) {
        return CardQuery{QStringLiteral("kind1"), values};
    };

    if (inRange(systemKind, 9, 16)) {
        switch (row) {
        case 1:
            return std::nullopt;
        case 2:
            return byKind1({1});
        case 3:
            return byKind1({2});
        case 9:
            return byKind1({3, 5});
        case 10:
            return byKind1({4, 5});
        default:
            return byKind1({3});
        }
    }
    if (inRange(systemKind, 5, 8) || inRange(systemKind, 34, 37)) {
        if (inRange(row, 1, 3))
            return byKind({1, 2});
        if (cabinet == 0) {
            if (inRange(row, 4, 8))
                return byKind({2});
            switch (row) {
            case 9:
                return byKind({3, 6});
            case 10:
                return byKind({3, 5});
            case 11:
                return byKind({3});
            case 12:
                return byKind({4});
            default:
                return std::nullopt;
            }
        }
        if (inRange(row, 4, 9))
            return byKind({2});
        switch (row) {
        case 10:
        case 12:
            return byKind({3});
        case 11:
            return byKind({3, 5});
        default:
            return std::nullopt;
        }
    }
    if (inRange(systemKind, 1, 4) || inRange(systemKind, 30, 33)) {
        if (inRange(row, 1, 3))
            return byKind({1, 2});
        if (inRange(row, 4, 9))
            return byKind({2});
        switch (row) {
        case 10:
            return byKind({3, 4, 6});
        case 11:
            return byKind({3, 4});
        case 12:
            return byKind({3, 4, 5});
        default:
            return std::nullopt;
        }
    }
    if (systemKind == 21 && (row == 5 || row == 6))
        return byKind1({row});
    return std::nullopt;
}

// The "none" entry and the name of every applicable card the query admits,
// in table order.
QString cardNames(SheetContext& context, const CardQuery& query)
{
    if (!context.info.has(kPickListsCardDefine))
        return QString();
    dao::Recordset cards = context.info.rows(kPickListsCardDefine);
    const int field = cards.fieldIndex(query.field);
    const int nameField = cards.fieldIndex(QStringLiteral("name"));
    if (field < 0 || nameField < 0)
        return QString();
    QString list = GetLangText(context.state, kPickListsNoneText);
    for (cards.moveFirst(); !cards.isEOF(); cards.moveNext()) {
        const QVariant value = cards.value(field);
        if (value.isNull() || !query.values.contains(value.toInt()) ||
            !rowApplies(context.state, cards))
            continue;
        list += u'|' + cards.value(nameField).toString();
    }
    return list;
}

// The card layout grid: row r is slot r - 1 of the cabinet the group
// selector shows.
QString cardSlotList(const Cell& cell)
{
    if (cell.col == 2)
        return cell.words.items({0, 1});
    if (cell.col != 1)
        return QString();
    const int cabinet = selectorIndexOrZero(cell.context.form.cboGroup);
    const std::optional<CardQuery> query = cardQuery(cell.state().gSystemKind, cabinet, cell.row);
    return query ? cardNames(cell.context, *query) : QString();
}

QString months()
{
    return QStringLiteral("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec");
}

} // namespace

void grdForm_BeforeEdit(SheetContext& context, int row, int col, bool& /*cancel*/)
{
    Grid& grid = context.form.grdForm;
    const int mmc = cellRuleMmc(context.form);
    grid.setComboList(QString());
    if (row < grid.FixedRows() || col < grid.FixedCols())
        return;

    Words words(context, mmc);
    Cell cell{context, words, row, col};
    if (const Decision decided = inlineList(cell, mmc)) {
        grid.setComboList(*decided);
        return;
    }
    // The page's row chooses the list; the words are the window's own.
    const std::optional<CellRuleRow> rule =
        ruleRowForCell(context, kBeforeEdit, ruleRowsMmc(context.form, mmc), row, col);
    if (rule)
        SetComboListOfCell(context, mmc, *rule, row, col, rule->position(row, col));
}

std::optional<int> stationListLineType(SheetContext& context, int row, int col)
{
    Grid& grid = context.form.grdForm;
    const int mmc = cellRuleMmc(context.form);
    if (row < grid.FixedRows() || col < grid.FixedCols() || mmc == 601 || mmc == 999)
        return std::nullopt;
    Words words(context, mmc);
    Cell cell{context, words, row, col};
    if (inlineList(cell, mmc))
        return std::nullopt;
    const std::optional<CellRuleRow> rule =
        ruleRowForCell(context, kBeforeEdit, ruleRowsMmc(context.form, mmc), row, col);
    if (!rule || !stationListStart(context.state, mmc, col).isEmpty())
        return std::nullopt;
    const int position = rule->position(row, col);
    bool isNumber = false;
    const int lineType = rule->valueAt(position).toString().trimmed().toInt(&isNumber);
    if (rule->kindAt(position) != 1 || !isNumber)
        return std::nullopt;
    return lineType;
}

void SetComboListOfCell(SheetContext& context, int mmc, const CellRuleRow& rule, int row, int col,
                        int position)
{
    Grid& grid = context.form.grdForm;
    Words words(context, mmc);
    const Cell cell{context, words, row, col};
    if (mmc == 601) {
        grid.setComboList(stationGroupList(cell));
        return;
    }
    if (mmc == 999) {
        grid.setComboList(cardSlotList(cell));
        return;
    }

    const QString parameter = rule.valueAt(position).toString().trimmed();
    QString list;
    switch (rule.kindAt(position)) {
    case 1:
        list = lineTypeStations(context, mmc, col, parameter);
        break;
    case 2:
        list = itemWords(words, parameter);
        break;
    case 3:
        list = numberRange(mmc, col, parameter);
        break;
    default:
        break;
    }

    if ((mmc == 115 || mmc == 1151) && col > 2 && col % 3 == 2)
        list = cell.text(row, col - 1) == QStringLiteral("/") ? months() : QString();
    else if (mmc == 804 && col == 1 && row == grid.Rows() - 1)
        list = words.items({0, 1, 30});
    else if (mmc == 8351 && row == 6)
        list = words.items({1, 3});
    grid.setComboList(list);
}
