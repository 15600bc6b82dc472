/*
 * Checks the rows of the built databases against each other, against the template tables and
 * against the program's own layouts and source text. Each public check returns a list of problem
 * texts, empty when nothing is wrong, and names the source file and line of the row through
 * Origins. Rules, layouts and captions are matched by MMC number. Where rows carry country, system
 * and version masks, Masks decides whether two rows can apply together or which row a reader would
 * take first. The checks change no table; the ones for transfers and port fields need the
 * template's columns, which tableColumns collects beforehand.
 */
#include "database_checks.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "platform/dao/recordset.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/pick_lists.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "support/shell_fakes.h"
#include "tools/conversion/port_renumbering.h"
#include "tools/conversion/sub_sheet_tables.h"
#include "transfer/record_layouts.h"

using dao::Database;
using dao::Recordset;

namespace checks {
namespace {

// The version the rows are checked at: the program's own.
constexpr int kCheckedVersion = 303;

// Number kinds of the after-edit check that are built in, not line types.
const QSet<int> kBuiltInNumberKinds = {55, 74, 224, 6011};

// Number kinds the after-edit rules pass by their own number (the member
// kinds of the station group types 0, 2, 3 and 4 among them).
const QList<int> kRuleNumberKinds = {10,   17,   35,   87,   110,  200,  207,  400,  420,
                                     600,  601,  603,  607,  615,  714,  732,  733,  745,
                                     1020, 4260, 6010, 6012, 6013, 6014, 6150, 7431, 7432};

// Where the rows of a built database came from, read table by table as a
// check asks: most checks name the rows of one or two tables.
class Origins
{
public:
    // Keeps a reference to the database, which must outlive this object. Nothing is read until a
    // place is asked for.
    explicit Origins(Database& db) : m_db(db) {}

    /// "sheetinfo/mmc720.sql:12", or the table and rowid when not known.
    QString of(const QString& table, qint64 rowId) const
    {
        for (const Origin& origin : ofTable(table))
            if (rowId >= origin.first && rowId <= origin.last)
                return origin.where;
        return QStringLiteral("%1 row %2").arg(table).arg(rowId);
    }

private:
    // One stretch of rowids that came from one statement; first and last both belong to it.
    struct Origin
    {
        qint64 first;
        qint64 last;
        QString where;
    };

    // Reads the origins of a table once and keeps them under its lower-cased name. A query that
    // fails leaves an empty list, which is kept too, so that places in that table are then given
    // as table and row number. The reference returned points into the hash and should be used
    // before another table is looked up.
    const QList<Origin>& ofTable(const QString& table) const
    {
        const QString key = table.toLower();
        auto known = m_byTable.find(key);
        if (known != m_byTable.end())
            return *known;
        QList<Origin> origins;
        auto rows = m_db.openQuery(QStringLiteral("SELECT first_row, last_row, source, line FROM "
                                                  "built_from WHERE lower(table_name) = ? "
                                                  "ORDER BY rowid"),
                                   {key});
        if (rows)
            for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
                origins.append({rows->value(0).toLongLong(), rows->value(1).toLongLong(),
                                rows->value(2).toString() + u':' + rows->value(3).toString()});
        return *m_byTable.insert(key, origins);
    }

    Database& m_db;
    // Mutable because looking up a place is const for the callers but fills this cache.
    mutable QHash<QString, QList<Origin>> m_byTable;
};

// A table that cannot be opened gives a default Recordset instead of an error, so the callers can
// loop without a check of their own. Where a failure has to be reported, the table is opened
// directly, as defaultsAreItemWords does.
Recordset tableRows(Database& db, const QString& table)
{
    auto rows = db.openTable(table);
    return rows ? std::move(rows.value()) : Recordset();
}

// Tells a Null from a stored 0, which toInt alone would not; the caller chooses what Null means
// for its column.
int numberAt(const Recordset& row, int position, int whenNull)
{
    const QVariant value = row.value(position);
    return value.isNull() ? whenNull : value.toInt();
}

// The layout rows of the sheet-information, by MMC.
struct Layout
{
    HeaderShape shape;
    qint64 rowId;
};

// Groups the layouts by MMC, since one sheet may have several rows for different masks. A Null
// total falls back to the fixed count: two fixed columns and no total give a sheet of two columns,
// all of them headers.
QHash<int, QList<Layout>> layouts(Database& sheetInfo)
{
    QHash<int, QList<Layout>> byMmc;
    Recordset rows = tableRows(sheetInfo, QStringLiteral("sheet_draw"));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        HeaderShape shape;
        shape.fixedCols = numberAt(rows, 2, 0);
        shape.fixedRows = numberAt(rows, 3, 0);
        shape.cols = numberAt(rows, 4, shape.fixedCols);
        shape.rows = numberAt(rows, 5, shape.fixedRows);
        byMmc[rows.value(0).toInt()].append({shape, rows.rowId()});
    }
    return byMmc;
}

// The layouts a rule row of `mmc` works on: its own, or for a sub-sheet
// number without one (8450, 8451) its sheet's.
QList<Layout> layoutsFor(const QHash<int, QList<Layout>>& all, int mmc)
{
    // A number with layouts of its own does not look further. The last digit is dropped just from
    // numbers of four digits or more, so 845 cannot fall back to 84.
    if (all.contains(mmc))
        return all.value(mmc);
    return mmc >= 1000 ? all.value(mmc / 10) : QList<Layout>();
}

// One digit of a kind string; a blank or any other character is 0.
int kindAt(const QString& kinds, int index)
{
    return index < kinds.size() && kinds.at(index).isDigit() ? kinds.at(index).digitValue() : 0;
}

// The rows of a rule table (KeyPressEdit, BeforeEdit, AfterEdit), each with
// what every check of them needs.
struct RuleRow
{
    int mmc;
    // Tells whether the positions in kinds and parameters are grid rows or grid columns.
    bool byRow;
    // One digit for each grid row or column, read with kindAt; a position past the end counts as
    // 0, no rule.
    QString kinds;
    QStringList parameters; // by grid index
    QString where;
};

QList<RuleRow> ruleRows(Database& db, const QString& table)
{
    const Origins origins(db);
    QList<RuleRow> list;
    Recordset rows = tableRows(db, table);
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        RuleRow row{rows.value(0).toInt(),
                    rows.value(1).toInt() != 0,
                    rows.value(2).toString().trimmed(),
                    {},
                    origins.of(table, rows.rowId())};
        // Parameters start at column 3 and end at the first column not named param_, so the mask
        // columns after them are not taken for parameters. The index in the list is therefore the
        // grid index, the same as in kinds.
        for (int i = 3; i < rows.fieldCount() && rows.fields().at(i).name.startsWith(u"param_");
             ++i)
            row.parameters << rows.value(i).toString().trimmed();
        list << row;
    }
    return list;
}

// A query that fails counts as no row, so the caller reports a problem instead of passing over it.
// The queries select the constant 1, so a row that is found cannot give a Null.
bool hasRow(Database& db, const QString& sql, const QVariantList& values)
{
    auto found = db.scalar(sql, values);
    return found && !found->isNull();
}

// Whether the catalogue names the sheet, or the sheet of a sub-sheet number
// (8450 of 845).
bool catalogued(Database& sheetInfo, int mmc)
{
    // For a number below 1000 both entries are the same, and the second lookup just repeats the
    // first.
    for (const int number : {mmc, mmc >= 1000 ? mmc / 10 : mmc})
        if (hasRow(sheetInfo, QStringLiteral("SELECT 1 FROM \"TREE_TEXT\" WHERE mmc_no = ?"),
                   {number}))
            return true;
    return false;
}

// Any row of the number counts, whatever country, system or version it is masked to.
bool hasLineType(Database& sheetInfo, int number)
{
    return hasRow(sheetInfo, QStringLiteral("SELECT 1 FROM \"LineType\" WHERE mmc_no = ?"),
                  {number});
}

// The MMC and text id of every caption row, read once for the checks that
// look up a caption for every cell they draw.
QSet<std::pair<int, int>> captionKeys(Database& sheetInfo)
{
    // Rows with a Null key are left out, as toInt would turn them into 0 and make a caption seem
    // to exist for number 0.
    QSet<std::pair<int, int>> keys;
    auto rows = sheetInfo.openQuery(QStringLiteral("SELECT mmc_no, text_id FROM mmc_text WHERE "
                                                   "mmc_no IS NOT NULL AND text_id IS NOT NULL"));
    if (rows)
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            keys.insert({rows->value(0).toInt(), rows->value(1).toInt()});
    return keys;
}

// --- transfer layouts -------------------------------------------------------------

// The applicability masks of a metadata row.
struct Masks
{
    // A string of flags indexed by country code: '1' at position 3 means that the row applies in
    // country 3. The system string works alike, with kind 1 at position 0.
    QString country;
    QString system;
    int lowVersion = 0;
    int highVersion = 99999;

    explicit Masks(const Recordset& row)
        : country(row.value(QStringLiteral("country")).toString().trimmed()),
          system(row.value(QStringLiteral("System")).toString().trimmed())
    {
        // The version text holds two bounds of five digits each, both included: "0020000302"
        // applies from version 200 to version 302.
        const QString version = row.value(QStringLiteral("Version")).toString().trimmed();
        lowVersion = version.left(5).toInt();
        highVersion = version.mid(5, 5).toInt();
    }

    bool appliesInSomeCountry(int kind, int version) const
    {
        // One country is enough to try: country, kind and version are tested apart from each
        // other, so another allowed country would give the same answer.
        return country.contains(u'1') && applies(int(country.indexOf(u'1')), kind, version);
    }

    // Expects a country code of at least 0 and a kind of at least 1, because both become string
    // positions. A position past the end of its string means that the row does not apply.
    bool applies(int countryCode, int kind, int version) const
    {
        return countryCode < country.size() && country.at(countryCode) == u'1' &&
               kind - 1 < system.size() && system.at(kind - 1) == u'1' && version >= lowVersion &&
               version <= highVersion;
    }
};

// Whether some country, system kind and version admit both rows.
bool overlap(const Masks& a, const Masks& b)
{
    // True when both strings have a '1' at the same position; what is past the end of the shorter
    // one cannot match.
    auto share = [](const QString& x, const QString& y) {
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
            if (x.at(i) == u'1' && y.at(i) == u'1')
                return true;
        return false;
    };
    // The three masks are independent, so a match in each of them gives one common case. Versions
    // 100 to 250 and 200 to 320 meet because the higher start, 200, is not above the lower end,
    // 250.
    return share(a.country, b.country) && share(a.system, b.system) &&
           std::max(a.lowVersion, b.lowVersion) <= std::min(a.highVersion, b.highVersion);
}

struct DbInfo
{
    int msgId;
    int mmc;
    int fieldsCnt;
    int recordSize;
    // A width above 2 is taken as text by the common layout; 0 or less means that the field takes
    // no bytes.
    QList<int> widths; // of fields 0 to fieldsCnt - 1
    Masks masks;
    QString where;
};

QList<DbInfo> dbInfoRows(Database& sheetInfo)
{
    const Origins origins(sheetInfo);
    QList<DbInfo> list;
    Recordset rows = tableRows(sheetInfo, QStringLiteral("db_info"));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        DbInfo row{rows.value(0).toInt(),
                   rows.value(1).toInt(),
                   rows.value(2).toInt(),
                   rows.value(3).toInt(),
                   {},
                   Masks(rows),
                   origins.of(QStringLiteral("db_info"), rows.rowId())};
        // Widths start at column 4, one for each field. A Null width counts as one byte, so it
        // adds to the total that is compared with the record size.
        for (int k = 0; k < row.fieldsCnt; ++k)
            row.widths << numberAt(rows, 4 + k, 1);
        list << row;
    }
    return list;
}

// The database versions worth trying: every one a file can have, and some.
constexpr int kFirstVersion = 100;
constexpr int kLastVersion = 320;
constexpr int kKinds = 37;

// The last two digits are padded with a zero: 303 becomes "3.03" and 320 becomes "3.20".
QString versionText(int version)
{
    return QStringLiteral("%1.%2").arg(version / 100).arg(version % 100, 2, 10, QChar(u'0'));
}

// The versions at which some of the masks start or stop applying, and
// those of `more`, from the first on.
QList<int> versionsWhereMasksChange(const QList<Masks>& masks, QList<int> more = {})
{
    // Between two of the returned versions no mask changes its answer, so testing the points alone
    // covers every version of the range. Masks for 200 to 302 give 100, 200 and 303: the start of
    // the range, the start of the mask and the first version after it. Points outside the range
    // are dropped.
    QSet<int> points{kFirstVersion};
    for (const Masks& m : masks)
        more << m.lowVersion << m.highVersion + 1;
    for (int version : more)
        if (version > kFirstVersion && version <= kLastVersion)
            points.insert(version);
    QList<int> sorted(points.cbegin(), points.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// One country code for each set of countries that every mask treats alike.
QList<int> distinctCountries(const QList<Masks>& masks)
{
    QList<int> codes;
    QSet<QString> seen;
    // The signature has one character for each mask, '1' where the mask admits the country. Two
    // codes with equal signatures are treated alike by all the masks, so the first one stands for
    // both and the loops over countries stay short.
    for (int code = 0; code < 47; ++code) {
        QString signature;
        for (const Masks& m : masks)
            signature += code < m.country.size() ? m.country.at(code) : u'0';
        if (!seen.contains(signature)) {
            seen.insert(signature);
            codes << code;
        }
    }
    return codes;
}

// Whether a field of `bytes` bytes fits a column: a number into a numeric
// column wide enough or a text long enough for its digits, a text into a
// text as long.
bool fitsColumn(const dao::FieldDef& column, bool text, int bytes)
{
    using dao::FieldType;
    // A memo column has no declared length to exceed, so it takes numbers and texts of any width.
    if (column.type == FieldType::Memo)
        return true;
    // Text goes into a text column at least as long; a numeric column is refused even when the
    // text might hold digits.
    if (text)
        return column.type == FieldType::Text && column.size >= bytes;
    switch (column.type) {
    case FieldType::Byte:
        return bytes == 1;
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Double:
        return true;
    case FieldType::Text:
        // One byte needs up to three digits (255) and two bytes up to five (65535).
        return column.size >= (bytes == 1 ? 3 : 5);
    default:
        return false;
    }
}

// The tables the codec has a layout of its own for.
QSet<int> tablesWithOwnLayouts()
{
    const QList<int> tables = ::layouts::tablesWithFixedLayouts();
    return QSet<int>(tables.cbegin(), tables.cend());
}

QString columnText(const dao::FieldDef& column)
{
    return column.type == dao::FieldType::Text ? QStringLiteral("TEXT(%1)").arg(column.size)
                                               : dao::declaredType(column);
}

} // namespace

// Looks at the first two selector flags of each layout: position 0 shows the tenant selector with
// text id 300, position 1 the group selector with 301. A flag string that is too short counts as
// not shown, and any character other than '0' counts as shown. Other masks are not compared; a
// caption row for the MMC and id is enough.
QStringList selectorCaptions(Database& sheetInfo)
{
    const Origins origins(sheetInfo);
    const QSet<std::pair<int, int>> captions = captionKeys(sheetInfo);
    QStringList problems;
    Recordset rows = tableRows(sheetInfo, QStringLiteral("sheet_draw"));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const int mmc = rows.value(0).toInt();
        const QString flags = rows.value(QStringLiteral("selector_flags")).toString();
        for (const auto& [place, id, name] :
             {std::tuple{0, 300, "tenant"}, std::tuple{1, 301, "group"}}) {
            if (flags.size() <= place || flags.at(place) == u'0')
                continue;
            if (!captions.contains({mmc, id}))
                problems << QStringLiteral("%1: the layout of MMC %2 shows the %3 selector, "
                                           "whose label text id %4 has no mmc_text row")
                                .arg(origins.of(QStringLiteral("sheet_draw"), rows.rowId()))
                                .arg(mmc)
                                .arg(QLatin1String(name))
                                .arg(id);
        }
    }
    return problems;
}

// Asks headerCaptionIds, which the program itself provides, for the text ids that a sheet of this
// shape draws, and looks each of them up among the captions. Every layout of an MMC is tried,
// since a wider one may need ids that a narrower one does not.
QStringList headerCaptions(Database& sheetInfo)
{
    const Origins origins(sheetInfo);
    const QSet<std::pair<int, int>> captions = captionKeys(sheetInfo);
    QStringList problems;
    const auto all = layouts(sheetInfo);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const int mmc = it.key();
        for (const Layout& layout : it.value()) {
            // A copy, because the row count may be cut below while the stored layout stays as it
            // was read.
            HeaderShape shape = layout.shape;
            // Port rows are data; their fixed columns are overwritten.
            if (sheetsWithPortRows().contains(mmc))
                shape.rows = shape.fixedRows;
            for (int id : headerCaptionIds(mmc, shape, kCheckedVersion))
                if (!captions.contains({mmc, id}))
                    problems << QStringLiteral("%1: the layout of MMC %2 draws header text id "
                                               "%3, which has no mmc_text row")
                                    .arg(origins.of(QStringLiteral("sheet_draw"), layout.rowId))
                                    .arg(mmc)
                                    .arg(id);
        }
    }
    return problems;
}

namespace {

// The SIP pages 8371 to 8375 are shown in the window of 8370, whose words
// their lists offer.
int wordsMmc(int mmc)
{
    return mmc > 8370 && mmc <= 8375 ? 8370 : mmc;
}

} // namespace

QStringList pickListWords(Database& sheetInfo)
{
    // The parameter of kind 2 is two text ids of three digits each: "001012" offers the words 1 to
    // 12. A parameter of another form gives no match and is reported in the same way as a range
    // without words.
    static const QRegularExpression range(QStringLiteral("^(\\d{3})(\\d{3})$"));
    QStringList problems;
    for (const RuleRow& row : ruleRows(sheetInfo, QStringLiteral("BeforeEdit"))) {
        for (int i = 0; i < row.kinds.size(); ++i) {
            if (kindAt(row.kinds, i) != 2)
                continue;
            const auto match = range.match(row.parameters.value(i));
            const bool words =
                match.hasMatch() &&
                hasRow(sheetInfo,
                       QStringLiteral("SELECT 1 FROM item_english WHERE mmc_no = ? AND text_id "
                                      "BETWEEN ? AND ? AND trim(text) <> ''"),
                       {wordsMmc(row.mmc), match.captured(1).toInt(), match.captured(2).toInt()});
            // One word that is not blank makes the list acceptable; gaps within the range are not
            // reported.
            if (!words)
                problems << QStringLiteral("%1: BeforeEdit of MMC %2 lists item words \"%3\" at "
                                           "index %4, and item_english has none there")
                                .arg(row.where)
                                .arg(row.mmc)
                                .arg(row.parameters.value(i))
                                .arg(i);
        }
    }
    return problems;
}

// A pick list comes from a BeforeEdit kind 2, but its cell opens only when KeyPressEdit has a kind
// above 0 at the same position. The check pairs the rows of the two tables that share MMC and
// direction and whose masks overlap. It reports positions that a key row locks, and lists with no
// matching key row at all.
QStringList pickListsOpen(Database& sheetInfo)
{
    struct Rule
    {
        int mmc;
        bool byRow;
        QString kinds;
        Masks masks;
        QString where;
    };
    const Origins origins(sheetInfo);
    auto rulesOf = [&](const QString& table) {
        QList<Rule> list;
        Recordset rows = tableRows(sheetInfo, table);
        for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
            list << Rule{rows.value(0).toInt(), rows.value(1).toInt() != 0,
                         rows.value(2).toString().trimmed(), Masks(rows),
                         origins.of(table, rows.rowId())};
        return list;
    };
    // Whether some layout of the sheet that applies alike shows column `col`.
    auto columnShown = [&](const Rule& rule, int col) {
        Recordset layouts = tableRows(sheetInfo, QStringLiteral("sheet_draw"));
        const QString width = QStringLiteral("col_width_%1").arg(col);
        // Tells "no layout applies alike" apart from "the layouts that apply hide the column". In
        // the first case the column is taken as shown, so that a locked list is still reported.
        bool any = false;
        for (layouts.moveFirst(); !layouts.isEOF(); layouts.moveNext()) {
            const int mmc = layouts.value(0).toInt();
            if (mmc != rule.mmc && mmc != rule.mmc / 10)
                continue;
            if (!overlap(Masks(layouts), rule.masks))
                continue;
            any = true;
            // The column lies beyond this layout, but another layout of the sheet may reach it, so
            // the search goes on.
            if (col >= numberAt(layouts, 4, 0))
                continue;
            // Only a stored width of 0 hides a column. A Null width, or a table without such a
            // width column, leaves it shown.
            if (layouts.fieldIndex(width) < 0 || layouts.value(width).isNull() ||
                layouts.value(width).toInt() != 0)
                return true;
        }
        return !any;
    };
    const QList<Rule> keys = rulesOf(QStringLiteral("KeyPressEdit"));
    QStringList problems;
    // The card layout and the state list open their cells by rules of their own.
    const QSet<int> openedByTheirOwnRule = {853, 999};
    for (const Rule& list : rulesOf(QStringLiteral("BeforeEdit"))) {
        bool keyRuleApplies = false;
        for (const Rule& key : keys) {
            if (key.mmc != list.mmc || key.byRow != list.byRow || !overlap(key.masks, list.masks))
                continue;
            // Set before the kinds are compared: a matching key row that locks the cell has its
            // own message, and the one about a missing row must not be added to it.
            keyRuleApplies = true;
            for (int i = 0; i < list.kinds.size(); ++i) {
                // Goes on unless the list position is a pick list and the key row gives 0 there. A
                // key string that is shorter than the list string gives 0 as well, so it locks the
                // positions it does not reach.
                if (kindAt(list.kinds, i) != 2 || kindAt(key.kinds, i) > 0)
                    continue;
                if (!list.byRow && !columnShown(list, i))
                    continue;
                problems << QStringLiteral("%1: the pick list of MMC %2 at %3 %4 never opens: "
                                           "the KeyPressEdit row at %5 locks it")
                                .arg(list.where)
                                .arg(list.mmc)
                                .arg(list.byRow ? QStringLiteral("row") : QStringLiteral("column"))
                                .arg(i)
                                .arg(key.where);
            }
        }
        if (!keyRuleApplies && !openedByTheirOwnRule.contains(list.mmc) &&
            list.kinds.contains(u'2'))
            problems << QStringLiteral("%1: the pick lists of MMC %2 never open: no KeyPressEdit "
                                       "row applies alike")
                            .arg(list.where)
                            .arg(list.mmc);
    }
    return problems;
}

QStringList defaultsAreItemWords(Database& sheetInfo)
{
    static const QList<int> kSavedAsWords = {300, 400, 413};
    const Origins origins(sheetInfo);
    QStringList problems;
    auto defaults = sheetInfo.openTable(QStringLiteral("default_english"));
    // Returns the error as the single problem; an unreadable table must not look like one whose
    // defaults are all right.
    if (!defaults)
        return {defaults.error().message};
    for (defaults->moveFirst(); !defaults->isEOF(); defaults->moveNext()) {
        const int mmc = defaults->value(QStringLiteral("mmc_no")).toInt();
        if (!kSavedAsWords.contains(mmc))
            continue;
        const QString text = defaults->value(QStringLiteral("default_text")).toString().trimmed();
        // Both sides are trimmed before they are compared, but the letters must match exactly. An
        // empty default is looked up too, and so passes only if the sheet has a blank item word.
        if (!hasRow(
                sheetInfo,
                QStringLiteral("SELECT 1 FROM item_english WHERE mmc_no = ? AND trim(text) = ?"),
                {mmc, text}))
            problems << QStringLiteral("%1: default \"%2\" of MMC %3 column %4 is no item word of "
                                       "the sheet")
                            .arg(origins.of(QStringLiteral("default_english"), defaults->rowId()),
                                 text)
                            .arg(mmc)
                            .arg(defaults->value(QStringLiteral("mmc_field_index")).toInt());
    }
    return problems;
}

// Holds the length of each kind string to the size of the sheet. With several layouts the largest
// one counts, as a rule row may be meant for any of them: kinds of five digits pass when one
// layout has five columns, even if another has four.
QStringList ruleKindsWithinLayout(Database& sheetInfo)
{
    const auto all = layouts(sheetInfo);
    QStringList problems;
    for (const QString& table : {QStringLiteral("KeyPressEdit"), QStringLiteral("BeforeEdit"),
                                 QStringLiteral("AfterEdit")}) {
        for (const RuleRow& row : ruleRows(sheetInfo, table)) {
            const QList<Layout> sheets = layoutsFor(all, row.mmc);
            // The AfterEdit rows of a catalogued sheet may come before its
            // layout; their kinds are held to the layout when it comes.
            if (sheets.isEmpty() && table == u"AfterEdit" && catalogued(sheetInfo, row.mmc))
                continue;
            // The other two rule tables, and AfterEdit rows for a sheet that the catalogue does
            // not know, need a layout to work on.
            if (sheets.isEmpty()) {
                problems << QStringLiteral("%1: %2 row of MMC %3, which has no layout")
                                .arg(row.where, table)
                                .arg(row.mmc);
                continue;
            }
            // The number of rows of a port-row sheet is the numbering plan's.
            const int sheet = all.contains(row.mmc) ? row.mmc : row.mmc / 10;
            // Only rows are exempt here; kinds given by column are still measured against the
            // sheet.
            if (row.byRow && sheetsWithPortRows().contains(sheet))
                continue;
            int count = 0;
            for (const Layout& layout : sheets)
                count = std::max(count, row.byRow ? layout.shape.rows : layout.shape.cols);
            if (row.kinds.size() > count)
                problems << QStringLiteral("%1: %2 kinds \"%3\" of MMC %4 go past its %5 %6")
                                .arg(row.where, table, row.kinds)
                                .arg(row.mmc)
                                .arg(count)
                                .arg(row.byRow ? QStringLiteral("rows")
                                               : QStringLiteral("columns"));
        }
    }
    return problems;
}

QStringList afterEditParameters(Database& sheetInfo)
{
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    // The parameter of kind 2 is a minimum and a maximum of four digits each, so "00010099" allows
    // 1 to 99.
    static const QRegularExpression range(QStringLiteral("^(\\d{4})(\\d{4})$"));
    QStringList problems;
    for (const RuleRow& row : ruleRows(sheetInfo, QStringLiteral("AfterEdit"))) {
        if (!digits.match(row.kinds).hasMatch())
            problems << QStringLiteral("%1: AfterEdit kinds \"%2\" of MMC %3 are not all digits")
                            .arg(row.where, row.kinds)
                            .arg(row.mmc);
        for (int i = 0; i < row.kinds.size(); ++i) {
            const QChar kind = row.kinds.at(i);
            // A position without a rule needs no parameter. A character that is not a digit lands
            // here too, and has been reported above for the whole string.
            if (kindAt(row.kinds, i) == 0)
                continue;
            // Reading with value() gives an empty text past the last parameter column, so a kind
            // string longer than the parameters is reported as having no parameter.
            const QString parameter = row.parameters.value(i);
            const auto bounds = range.match(parameter);
            if (parameter.isEmpty())
                problems << QStringLiteral("%1: AfterEdit kind %2 of MMC %3 at index %4 has no "
                                           "parameter")
                                .arg(row.where, kind)
                                .arg(row.mmc)
                                .arg(i);
            else if (kind == u'2' && !bounds.hasMatch())
                problems << QStringLiteral("%1: AfterEdit range \"%2\" of MMC %3 at index %4 is "
                                           "not four digits of minimum and four of maximum")
                                .arg(row.where, parameter)
                                .arg(row.mmc)
                                .arg(i);
            else if (kind == u'2' && bounds.captured(1).toInt() > bounds.captured(2).toInt())
                problems << QStringLiteral("%1: AfterEdit range \"%2\" of MMC %3 at index %4 "
                                           "runs backwards")
                                .arg(row.where, parameter)
                                .arg(row.mmc)
                                .arg(i);
        }
    }
    return problems;
}

namespace {

// The card layout sheet's card family of a system kind (card_define syskind).
int cardFamilyOf(int kind)
{
    // The families follow ranges of kinds, not their order: 30 to 37 share family 1 with 1 to 8.
    // The result 0 means that the kind has no cards, and cardsFitTheirSlots skips such a kind.
    if ((kind >= 1 && kind <= 8) || (kind >= 30 && kind <= 37))
        return 1;
    if (kind >= 9 && kind <= 16)
        return 2;
    if (kind == 17 || kind == 18)
        return 3;
    if (kind == 19 || kind == 20)
        return 4;
    return kind == 21 ? 5 : 0;
}

// The cards the sheet offers for one cell of its card column, as the sheet
// itself lists them (the first entry is the no-card word).
QStringList offeredCards(SheetContext& context, int cabinet, int row)
{
    // Sets up the form as the card sheet would have it: a header row with twelve slot rows, and
    // the cabinet chosen by the list index of the group box. These must be in place before
    // SetComboListOfCell is called, because the list of a cell depends on them.
    SheetForm& form = context.form;
    form.grdForm.setRows(13);
    form.grdForm.setCols(3);
    form.cboGroup.Clear();
    for (const char* number : {"1", "2", "3"})
        form.cboGroup.AddItem(QString::fromLatin1(number));
    form.cboGroup.setListIndex(cabinet);
    SetComboListOfCell(context, 999, CellRuleRow(dao::Recordset()), row, 1, 2);
    // Splitting an empty list still gives one empty entry, so there is always a first entry to
    // remove.
    QStringList names = form.grdForm.ComboList().split(u'|');
    names.removeFirst();
    return names;
}

} // namespace

// Walks through all system kinds, cabinets and slots and asks the sheet's own code which cards it
// offers there. Each card must belong to the card family of the kind and have no more ports than
// the slot. The names offered are collected by family on the way, and the second part uses them to
// find cards with a slot class that no slot offers. The last part looks for device codes without a
// device_define row.
QStringList cardsFitTheirSlots(Database& sheetInfo)
{
    const Origins origins(sheetInfo);
    QStringList problems;
    AppState state;
    state.gCountryCode = 1;
    state.gDbVersion = kCheckedVersion;
    FakeShellUi ui;
    SheetForm form;
    SheetData data;
    SheetInfoCache info(sheetInfo);
    SheetFamilyRegistry registry;
    SheetHooks hooks;
    SheetContext context{state, ui, form, data, info, registry, hooks};
    // Rowids of cards already reported, so that a card which is too large for many slots appears
    // once.
    QSet<qint64> tooLarge;
    QHash<int, QSet<QString>> offered;
    for (int kind = 1; kind <= 37; ++kind) {
        const int family = cardFamilyOf(kind);
        // Two groupings of kinds are in use: port_info is looked up by the family from kindPorts,
        // card_define by the one from cardFamilyOf. They are not interchangeable.
        const int portFamily = kindPorts(kind).family;
        if (family == 0)
            continue;
        // The sheet code reads the kind from this state, so setting it here is what makes
        // offeredCards answer for the next kind.
        state.gSystemKind = quint8(kind);
        // Kinds 5 to 8 and 34 to 37 have three cabinets, the others one.
        const int cabinets = (kind >= 5 && kind <= 8) || kind >= 34 ? 3 : 1;
        for (int cabinet = 0; cabinet < cabinets; ++cabinet)
            for (int row = 1; row <= 12; ++row) {
                const Recordset slot = info.rows(QStringLiteral("port_info"),
                                                 dao::Criteria()
                                                     .eq(QStringLiteral("syskind"), portFamily)
                                                     .eq(QStringLiteral("cabinet"), cabinet)
                                                     .eq(QStringLiteral("slot"), row - 1));
                // The kind has no such slot; there is nothing to offer and no size to compare.
                if (slot.isEOF())
                    continue;
                // Both ends belong to the slot, hence the 1: ports 32 to 47 are 16 ports.
                const int ports = slot.value(QStringLiteral("end")).toInt() -
                                  slot.value(QStringLiteral("start")).toInt() + 1;
                for (const QString& name : offeredCards(context, cabinet, row)) {
                    // Noted before the checks below, so that a card with a problem of its own is
                    // not also reported as never offered.
                    offered[family].insert(name);
                    Recordset card = info.rows(QStringLiteral("card_define"),
                                               dao::Criteria()
                                                   .eq(QStringLiteral("syskind"), family)
                                                   .eq(QStringLiteral("name"), name));
                    // Several rows may share a name under different masks; the first that applies
                    // to the current country, version and kind is the one measured.
                    for (card.moveFirst(); !card.isEOF() && !rowApplies(state, card);)
                        card.moveNext();
                    if (card.isEOF()) {
                        problems << QStringLiteral("kind %1: card \"%2\" offered for row %3 "
                                                   "is not of card family %4")
                                        .arg(kind)
                                        .arg(name)
                                        .arg(row)
                                        .arg(family);
                        continue;
                    }
                    const int count = card.value(QStringLiteral("port_count")).toInt();
                    // Each card once, at the first slot it does not fit.
                    if (count <= ports || tooLarge.contains(card.rowId()))
                        continue;
                    tooLarge.insert(card.rowId());
                    problems << QStringLiteral("%1: card \"%2\" has %3 ports, but kind %4 "
                                               "offers it for cabinet %5 slot %6 of %7 ports")
                                    .arg(origins.of(QStringLiteral("card_define"), card.rowId()),
                                         name)
                                    .arg(count)
                                    .arg(kind)
                                    .arg(cabinet)
                                    .arg(row - 1)
                                    .arg(ports);
                }
            }
    }

    // A card given a slot class is meant for the card layout: some slot of
    // its family's kinds must offer it, by the class those slots read.
    Recordset classed = tableRows(sheetInfo, QStringLiteral("card_define"));
    for (classed.moveFirst(); !classed.isEOF(); classed.moveNext()) {
        // A card with neither class is not meant for the layout sheet, so its absence from the
        // lists is no problem.
        if (classed.value(QStringLiteral("kind")).isNull() &&
            classed.value(QStringLiteral("kind1")).isNull())
            continue;
        const int family = classed.value(QStringLiteral("syskind")).toInt();
        const QString name = classed.value(QStringLiteral("name")).toString();
        if (!offered.value(family).contains(name))
            problems << QStringLiteral("%1: card \"%2\" has a slot class, but no slot of card "
                                       "family %3 offers it")
                            .arg(origins.of(QStringLiteral("card_define"), classed.rowId()), name)
                            .arg(family);
    }

    QSet<int> devices;
    Recordset defined = tableRows(sheetInfo, QStringLiteral("device_define"));
    for (defined.moveFirst(); !defined.isEOF(); defined.moveNext())
        devices.insert(defined.value(0).toInt());
    // A Null code means that no device is named and is accepted; any other code must be defined.
    auto check = [&](const QString& table, const Recordset& row, const QVariant& code) {
        if (!code.isNull() && !devices.contains(code.toInt()))
            problems << QStringLiteral("%1: device %2 of %3 has no device_define row")
                            .arg(origins.of(table, row.rowId()))
                            .arg(code.toInt())
                            .arg(table);
    };
    Recordset cards = tableRows(sheetInfo, QStringLiteral("card_define"));
    for (cards.moveFirst(); !cards.isEOF(); cards.moveNext())
        check(QStringLiteral("card_define"), cards, cards.value(QStringLiteral("port_device")));
    Recordset lineTypes = tableRows(sheetInfo, QStringLiteral("LineType"));
    for (lineTypes.moveFirst(); !lineTypes.isEOF(); lineTypes.moveNext()) {
        // Column 1 holds the number of devices and the codes follow from column 2. The loop also
        // stops at the last column, so a count that is too high does not read past the row.
        const int count = numberAt(lineTypes, 1, 0);
        for (int i = 0; i < count && 2 + i < lineTypes.fieldCount(); ++i)
            check(QStringLiteral("LineType"), lineTypes, lineTypes.value(2 + i));
    }
    return problems;
}

// Follows the places that name a line type by number: sheets whose rows are ports, the BeforeEdit
// and AfterEdit rules, the station lists and the numbers fixed in the after-edit rules. Each named
// type must have a LineType row, or the lookup at run time would find nothing to filter by.
QStringList lineTypeRows(Database& sheetInfo)
{
    const Origins origins(sheetInfo);
    QStringList problems;
    auto missing = [&](const QString& where, const QString& what, int number) {
        problems << QStringLiteral("%1: %2 names line type %3, which has no LineType row")
                        .arg(where, what)
                        .arg(number);
    };
    const auto all = layouts(sheetInfo);
    // A sheet without a layout here is passed over. The integer division in the query accepts a
    // row whose number has one digit more: 6140 to 6149 all stand for 614.
    for (int mmc : sheetsWithPortRows()) {
        if (!all.contains(mmc))
            continue;
        // 614 looks its row up under its number and the group index.
        const bool found =
            hasLineType(sheetInfo, mmc) ||
            hasRow(sheetInfo, QStringLiteral("SELECT 1 FROM \"LineType\" WHERE mmc_no / 10 = ?"),
                   {mmc});
        if (!found)
            missing(origins.of(QStringLiteral("sheet_draw"), all.value(mmc).first().rowId),
                    QStringLiteral("the layout of MMC %1, whose rows are ports,").arg(mmc), mmc);
    }
    for (const RuleRow& row : ruleRows(sheetInfo, QStringLiteral("BeforeEdit")))
        for (int i = 0; i < row.kinds.size(); ++i)
            if (kindAt(row.kinds, i) == 1 &&
                !hasLineType(sheetInfo, row.parameters.value(i).toInt()))
                missing(row.where, QStringLiteral("BeforeEdit of MMC %1").arg(row.mmc),
                        row.parameters.value(i).toInt());
    for (const RuleRow& row : ruleRows(sheetInfo, QStringLiteral("AfterEdit")))
        for (int i = 0; i < row.kinds.size(); ++i) {
            // An empty parameter also becomes 0, which is why the condition tests the text as
            // well; afterEditParameters already reports the empty ones.
            const int kind = row.parameters.value(i).toInt();
            if (kindAt(row.kinds, i) == 1 && !row.parameters.value(i).isEmpty() &&
                !kBuiltInNumberKinds.contains(kind) && !hasLineType(sheetInfo, kind))
                missing(row.where, QStringLiteral("AfterEdit of MMC %1").arg(row.mmc), kind);
        }
    Recordset lists = tableRows(sheetInfo, QStringLiteral("excep_info"));
    for (lists.moveFirst(); !lists.isEOF(); lists.moveNext()) {
        const int mmc = lists.value(0).toInt();
        // The station list is list kind 1 and is looked up under the MMC number itself; other list
        // kinds need no line type.
        if (lists.value(1).toInt() == 1 && !hasLineType(sheetInfo, mmc))
            missing(origins.of(QStringLiteral("excep_info"), lists.rowId()),
                    QStringLiteral("the station list of MMC %1").arg(mmc), mmc);
    }
    // These numbers stand in the program and not in a table, so they are checked whatever the rule
    // rows contain.
    for (const int kind : kRuleNumberKinds)
        if (!hasLineType(sheetInfo, kind))
            missing(QStringLiteral("sheetinfo"), QStringLiteral("the after-edit check"), kind);
    return problems;
}

QStringList shadowedRows(Database& sheetInfo)
{
    // A reader takes the first row that applies: a later row that applies
    // where an earlier one does is never read there. A LineType row is
    // read whole; an AfterEdit row only at the places where its kind is
    // above 0, so two rows of an MMC and direction shadow each other only
    // where both give a rule.
    struct Seen
    {
        Masks masks;
        QString kinds;
        QString where;
    };
    const Origins origins(sheetInfo);
    QStringList problems;
    QHash<int, QList<Seen>> seen;
    Recordset types = tableRows(sheetInfo, QStringLiteral("LineType"));
    for (types.moveFirst(); !types.isEOF(); types.moveNext()) {
        const int number = types.value(0).toInt();
        const Seen row{Masks(types), {}, origins.of(QStringLiteral("LineType"), types.rowId())};
        // Each row is compared with all the earlier ones of its number, not just the last, because
        // rows with separate masks may lie between two that overlap.
        for (const Seen& earlier : seen.value(number))
            if (overlap(earlier.masks, row.masks))
                problems << QStringLiteral("%1: LineType row of %2 applies where the row at %3 "
                                           "already does")
                                .arg(row.where)
                                .arg(number)
                                .arg(earlier.where);
        seen[number].append(row);
    }

    // Row rules and column rules of one MMC are kept apart, as their positions mean different
    // things.
    QHash<std::pair<int, bool>, QList<Seen>> rules;
    Recordset rows = tableRows(sheetInfo, QStringLiteral("AfterEdit"));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const int mmc = rows.value(0).toInt();
        const std::pair<int, bool> sheet{mmc, rows.value(1).toInt() != 0};
        const Seen row{Masks(rows), rows.value(2).toString().trimmed(),
                       origins.of(QStringLiteral("AfterEdit"), rows.rowId())};
        for (const Seen& earlier : rules.value(sheet)) {
            if (!overlap(earlier.masks, row.masks))
                continue;
            // Kinds "0100" and "0010" do not collide even when both rows apply, whereas "0100" and
            // "0120" collide at index 1.
            for (int i = 0; i < row.kinds.size(); ++i)
                if (kindAt(row.kinds, i) > 0 && kindAt(earlier.kinds, i) > 0) {
                    problems << QStringLiteral("%1: AfterEdit row of MMC %2 gives a rule at "
                                               "index %3 where the row at %4 already does")
                                    .arg(row.where)
                                    .arg(mmc)
                                    .arg(i)
                                    .arg(earlier.where);
                    // One message for each pair of rows is enough; the earlier row is named, and
                    // further positions would repeat the same places.
                    break;
                }
        }
        rules[sheet].append(row);
    }
    return problems;
}

QStringList textNumbersInUse(Database& langTable, const QString& sourceFolder)
{
    // What the code names: literal numbers and named constants handed to
    // GetLangText or to a text() helper, and the caption tags of forms.
    static const QRegularExpression constant(
        QStringLiteral("\\bconst(?:expr)?\\s+int\\s+(k\\w+)\\s*=\\s*(\\d+)\\s*;"));
    // The three alternatives capture into separate groups: the second argument of GetLangText, a
    // constant given to text(), and the number after kCaptionTag. The first argument of
    // GetLangText may contain one call with parentheses, but no comma.
    static const QRegularExpression use(
        QStringLiteral("\\bGetLangText\\([^,()]+(?:\\([^()]*\\))?,\\s*(\\d+|k\\w+)\\s*\\)|"
                       "\\btext\\(\\s*(k\\w+)\\s*\\)|"
                       "\\bkCaptionTag,\\s*(\\d+)\\b"));
    struct Source
    {
        QString path;
        QString code;
        QHash<QString, int> constants;
    };
    // All files are read and their constants collected before a use is looked at, because a use
    // may stand in a file that is read before the header defining its constant.
    QList<Source> sources;
    // A constant named in one file and defined in another (a header) counts
    // when only one file defines it.
    QHash<QString, int> everywhere;
    QSet<QString> definedTwice;
    QDirIterator files(sourceFolder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        Source source{files.next(), {}, {}};
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        source.code = QString::fromUtf8(file.readAll());
        for (auto it = constant.globalMatch(source.code); it.hasNext();) {
            const auto match = it.next();
            const QString name = match.captured(1);
            source.constants.insert(name, match.captured(2).toInt());
            // Has to come before the insert below, which would make the name known and mark every
            // constant as defined twice.
            if (everywhere.contains(name))
                definedTwice.insert(name);
            everywhere.insert(name, match.captured(2).toInt());
        }
        sources << source;
    }
    QStringList problems;
    for (const Source& source : sources) {
        for (auto it = use.globalMatch(source.code); it.hasNext();) {
            const auto match = it.next();
            QString named = match.captured(1);
            // A group that took no part in the match is empty, so the first one with text is the
            // number or name in use.
            if (named.isEmpty())
                named = match.captured(2);
            if (named.isEmpty())
                named = match.captured(3);
            bool literal = false;
            // A name does not convert, which leaves literal false and sends the text to the lookup
            // of constants. The file's own constants come first, so a name defined in several
            // files still resolves where it is local.
            int number = named.toInt(&literal);
            if (!literal) {
                if (source.constants.contains(named))
                    number = source.constants.value(named);
                else if (everywhere.contains(named) && !definedTwice.contains(named))
                    number = everywhere.value(named);
                else
                    continue; // not known for sure: not checked
            }
            if (!hasRow(langTable, QStringLiteral("SELECT 1 FROM lang_table WHERE lang_id = ?"),
                        {number})) {
                // The line is the number of line breaks before the match, plus one.
                const int line = int(source.code.left(match.capturedStart()).count(u'\n')) + 1;
                problems << QStringLiteral("%1:%2: text %3 is not in lang_table")
                                .arg(QDir(sourceFolder).relativeFilePath(source.path))
                                .arg(line)
                                .arg(number);
            }
        }
    }
    return problems;
}

// Groups the rows of each known table by its key and reports groups of more than one. The key is
// the listed columns together with the masks that the table has, so the same number for another
// country or version is not a duplicate. Tables that are not in the list are not checked.
QStringList authoredTwice(Database& db)
{
    // The key of each table's rows; rows that differ only where no key
    // column is are one row authored twice. The masks are part of every key.
    static const QList<std::pair<QString, QStringList>> keys = {
        {QStringLiteral("lang_table"), {QStringLiteral("lang_id")}},
        {QStringLiteral("TREE_TEXT"), {QStringLiteral("mmc_no")}},
        {QStringLiteral("db_info"), {QStringLiteral("msg_id"), QStringLiteral("mmc_no")}},
        {QStringLiteral("sheet_draw"), {QStringLiteral("mmc_no")}},
        {QStringLiteral("mmc_text"), {QStringLiteral("mmc_no"), QStringLiteral("text_id")}},
        {QStringLiteral("item_"), {QStringLiteral("mmc_no"), QStringLiteral("text_id")}},
        {QStringLiteral("default_"),
         {QStringLiteral("mmc_no"), QStringLiteral("mmc_field_index"),
          QStringLiteral("mmc_field_other"), QStringLiteral("option")}},
        {QStringLiteral("excep_info"), {QStringLiteral("mmc_no"), QStringLiteral("list_kind")}},
        {QStringLiteral("item_info"), {QStringLiteral("mmc_no"), QStringLiteral("id")}},
        {QStringLiteral("LineType"), {QStringLiteral("mmc_no")}},
        {QStringLiteral("KeyPressEdit"),
         {QStringLiteral("mmc_no"), QStringLiteral("by_row"), QStringLiteral("kinds")}},
        {QStringLiteral("BeforeEdit"),
         {QStringLiteral("mmc_no"), QStringLiteral("by_row"), QStringLiteral("kinds")}},
        {QStringLiteral("AfterEdit"),
         {QStringLiteral("mmc_no"), QStringLiteral("by_row"), QStringLiteral("kinds")}},
        {QStringLiteral("port_info"),
         {QStringLiteral("syskind"), QStringLiteral("cabinet"), QStringLiteral("slot")}},
        {QStringLiteral("card_define"), {QStringLiteral("card_id")}},
        {QStringLiteral("device_define"), {QStringLiteral("device_id")}},
    };
    const Origins origins(db);
    QStringList problems;
    for (const QString& table : db.tableNames().valueOr({})) {
        for (const auto& [prefix, keyColumns] : keys) {
            // item_ and default_ stand for one table per language.
            const bool perLanguage = prefix.endsWith(u'_');
            // A language prefix matches the start of the table name. The table item_info begins
            // like the item_ tables but has a key of its own in the list, so it is kept out of
            // that match.
            if (perLanguage ? !table.startsWith(prefix) || table == u"item_info"
                            : table.compare(prefix, Qt::CaseInsensitive) != 0)
                continue;
            QStringList columns;
            for (const QString& column : keyColumns)
                columns << dao::quoteIdentifier(column);
            // Only mask columns that exist are added, as a query naming a missing column would
            // fail and the table would be passed over.
            for (const dao::FieldDef& field : db.fields(table).valueOr({}))
                if (field.name == u"country" || field.name == u"System" || field.name == u"Version")
                    columns << dao::quoteIdentifier(field.name);
            // GROUP BY treats Nulls as equal, so two rows whose key columns are both Null are
            // found as well. The rowids come joined by commas and are split again below to name
            // every row of the group.
            auto twice = db.openQuery(QStringLiteral("SELECT group_concat(rowid) FROM %1 GROUP BY "
                                                     "%2 HAVING count(*) > 1")
                                          .arg(dao::quoteIdentifier(table), columns.join(u',')));
            if (!twice)
                continue;
            for (twice->moveFirst(); !twice->isEOF(); twice->moveNext()) {
                QStringList where;
                for (const QString& rowId : twice->value(0).toString().split(u','))
                    where << origins.of(table, rowId.toLongLong());
                problems << QStringLiteral("%1: rows of %2 with one key: %3")
                                .arg(where.first(), table, where.join(QStringLiteral(", ")));
            }
        }
    }
    return problems;
}

// Collects the columns of every template table under its name, so that the checks below do not
// need the template database. A table whose fields cannot be read is kept with an empty column
// list.
TableColumns tableColumns(Database& templateDb)
{
    TableColumns columns;
    for (const QString& table : templateDb.tableNames().valueOr({}))
        columns.insert(table, templateDb.fields(table).valueOr({}));
    return columns;
}

// Every catalogue entry that can be transferred needs a db_info row wherever it applies. For each
// combination of country, kind and version that its masks admit, the check finds the first row of
// its message that applies and requires that row to name the same MMC. Otherwise the record would
// be read or written in the layout of another table. Each entry gets at most one message, for the
// first combination that fails.
QStringList travellingTablesHaveLayouts(Database& sheetInfo, const TableColumns& templateTables)
{
    // Fetched by every whole transfer, and together with another table.
    static const QSet<int> kTransferHeads = {144, 145, 118, 141, 18, 130};
    static const QSet<int> kCompanions = {111, 71, 117, 241, 57, 163, 181, 228, 229, 88, 23, 15};
    constexpr int kUploadOrDownload = 4 | 8;
    const QSet<int> ownLayouts = tablesWithOwnLayouts();

    const Origins origins(sheetInfo);
    const QList<DbInfo> rows = dbInfoRows(sheetInfo);
    QList<Masks> masks;
    for (const DbInfo& row : rows)
        masks << row.masks;
    struct Entry
    {
        int msgId;
        int mmc;
        Masks masks;
        QString where;
    };
    QList<Entry> entries;
    Recordset tree = tableRows(sheetInfo, QStringLiteral("TREE_TEXT"));
    for (tree.moveFirst(); !tree.isEOF(); tree.moveNext()) {
        const int msgId = tree.value(QStringLiteral("msg_id")).toInt();
        const int mmc = tree.value(QStringLiteral("mmc_no")).toInt();
        // Any one reason is enough: an upload or download bit in the flag, a message that is
        // always fetched or fetched with another one, or a fixed layout in the codec.
        const bool travels = (tree.value(QStringLiteral("flag")).toInt() & kUploadOrDownload) ||
                             kTransferHeads.contains(msgId) || kCompanions.contains(msgId) ||
                             ownLayouts.contains(mmc);
        if (!travels || !templateTables.contains(QString::number(mmc)))
            continue;
        entries << Entry{msgId, mmc, Masks(tree),
                         origins.of(QStringLiteral("TREE_TEXT"), tree.rowId())};
        // The masks of the entries join those of the db_info rows, because countries and versions
        // are reduced below to cases that all of them treat alike. Without them a case where just
        // the entry changes could be missed.
        masks << entries.last().masks;
    }

    // The pointers refer to elements of rows, which is const and lives until the end of the
    // function.
    QHash<int, QList<const DbInfo*>> rowsOfMessage;
    for (const DbInfo& row : rows)
        rowsOfMessage[row.msgId] << &row;
    QStringList problems;
    const QList<int> countries = distinctCountries(masks);
    const QList<int> versions = versionsWhereMasksChange(masks);
    for (const Entry& entry : entries) {
        // Kept in table order, on which the search for the first row that applies depends.
        const QList<const DbInfo*> candidates = rowsOfMessage.value(entry.msgId);
        QString missing;
        for (auto version = versions.cbegin(); version != versions.cend() && missing.isEmpty();
             ++version)
            for (int kind = 1; kind <= kKinds && missing.isEmpty(); ++kind)
                for (int country : countries) {
                    if (!entry.masks.applies(country, kind, *version))
                        continue;
                    // The codec takes the first row of the message that applies.
                    const auto first = std::find_if(
                        candidates.cbegin(), candidates.cend(), [&](const DbInfo* row) {
                            return row->masks.applies(country, kind, *version);
                        });
                    if (first != candidates.cend() && (*first)->mmc == entry.mmc)
                        continue;
                    const QString at = QStringLiteral("country %1, kind %2, version %3")
                                           .arg(country)
                                           .arg(kind)
                                           .arg(versionText(*version));
                    if (first == candidates.cend())
                        missing = QStringLiteral("no db_info row of message %1 applies at %2")
                                      .arg(entry.msgId)
                                      .arg(at);
                    else
                        missing = QStringLiteral("the db_info row of message %1 at %2 names "
                                                 "table %3 (%4)")
                                      .arg(entry.msgId)
                                      .arg(at)
                                      .arg((*first)->mmc)
                                      .arg((*first)->where);
                    // Leaves the loop over countries; the two outer loops end because missing is
                    // no longer empty.
                    break;
                }
        if (!missing.isEmpty())
            problems
                << QStringLiteral("%1: MMC %2: %3").arg(entry.where).arg(entry.mmc).arg(missing);
    }
    return problems;
}

// Holds each db_info row to its template table: the widths must add up to the record size, and
// each field must fit its column. Tables with fixed layouts in the codec are tried for every kind
// and version the row admits, in both directions. Where no fixed layout is given, the common one
// applies, and the row's own widths are compared with the columns at the end.
QStringList transferLayoutsFitTables(Database& sheetInfo, const TableColumns& templateTables)
{
    using ::layouts::Direction;
    using ::layouts::FieldKind;
    const QSet<int> ownLayouts = tablesWithOwnLayouts();
    const QList<int> layoutChanges = ::layouts::versionsWhereLayoutsChange();
    QStringList problems;
    for (const DbInfo& row : dbInfoRows(sheetInfo)) {
        QSet<QString> found; // each problem of a row once
        // Drops a text that this row has already produced, since many kinds, versions and
        // directions lead to the same finding.
        const auto problem = [&](const QString& text) {
            if (!found.contains(text)) {
                found.insert(text);
                problems << QStringLiteral("%1: MMC %2: %3").arg(row.where).arg(row.mmc).arg(text);
            }
        };
        const auto table = templateTables.constFind(QString::number(row.mmc));
        if (table == templateTables.cend()) {
            problem(QStringLiteral("the template has no such table"));
            continue;
        }
        const QList<dao::FieldDef>& columns = *table;
        int total = 0;
        // A negative width takes no bytes, and must not reduce the total either.
        for (int w : row.widths)
            total += std::max(w, 0);
        if (total != row.recordSize)
            problem(QStringLiteral("the widths add up to %1, the record size is %2")
                        .arg(total)
                        .arg(row.recordSize));

        // Tables without a layout of their own always take the common one.
        const bool hasOwn = ownLayouts.contains(row.mmc);
        // Becomes true as soon as one admitted case has no fixed layout; the common layout is then
        // checked as well.
        bool common = !hasOwn;
        const auto wrongSize = [&](int kind, int version, int size) {
            problem(QStringLiteral("at kind %1, version %2 its layout takes %3 bytes, the record "
                                   "size is %4")
                        .arg(kind)
                        .arg(versionText(version))
                        .arg(size)
                        .arg(row.recordSize));
        };
        // Most kinds and versions give the same runs again; a run's fields
        // are held to their columns the first time it comes.
        std::set<std::tuple<int, int, bool, int>> runsChecked;
        const QList<int> spans =
            hasOwn ? versionsWhereMasksChange({row.masks}, layoutChanges) : QList<int>();
        for (qsizetype span = 0; span < spans.size(); ++span) {
            // Every version of a span takes the layouts its first one takes.
            const int first = spans.at(span);
            // A span ends just before the next one starts: starts at 100, 200 and 303 give 100 to
            // 199, 200 to 302, and 303 to the last version.
            const int last = span + 1 < spans.size() ? spans.at(span + 1) - 1 : kLastVersion;
            QList<std::pair<int, int>> wrongSizes; // kind and size
            for (int kind = 1; kind <= kKinds; ++kind) {
                if (!row.masks.appliesInSomeCountry(kind, first))
                    continue;
                for (Direction direction : {Direction::Decode, Direction::Encode}) {
                    const auto own = ::layouts::fixedLayout(row.mmc, direction, first, kind,
                                                            row.fieldsCnt, row.widths);
                    // No fixed layout for this direction, kind and version, so the record travels
                    // in the common one.
                    if (!own) {
                        common = true;
                        continue;
                    }
                    // A layout with a stride is measured by it; without one the size is the extent
                    // of its runs.
                    const int size = own->stride > 0 ? own->stride : own->extent();
                    if (size != row.recordSize) {
                        wrongSize(kind, first, size);
                        // Both directions at one size say the same.
                        if (wrongSizes.isEmpty() || wrongSizes.last() != std::pair{kind, size})
                            wrongSizes.append({kind, size});
                    }
                    for (const ::layouts::FieldRun& run : own->runs) {
                        const bool text =
                            run.kind == FieldKind::Text || run.kind == FieldKind::Char;
                        const int bytes = run.fieldBytes();
                        // Kind and version are left out on purpose: a run with the same fields,
                        // type and width gives the same answer for each of them.
                        const std::tuple<int, int, bool, int> shape{run.firstField, run.count, text,
                                                                    bytes};
                        if (!runsChecked.insert(shape).second)
                            continue;
                        // Stops at the last column of the table, so that a run reaching further
                        // does not read past the column list.
                        const int end = std::min(run.firstField + run.count, int(columns.size()));
                        for (int field = run.firstField; field < end; ++field)
                            if (!fitsColumn(columns.at(field), text, bytes))
                                problem(QStringLiteral("field %1 (%2 bytes%3) does not fit its "
                                                       "column %4")
                                            .arg(field)
                                            .arg(bytes)
                                            .arg(text ? QStringLiteral(" of text") : QString())
                                            .arg(columnText(columns.at(field))));
                    }
                }
            }
            // The layouts were read for the first version of the span alone. The size problems are
            // repeated for its other versions, so that the messages name every version concerned.
            for (int version = first + 1; version <= last; ++version)
                for (const auto& [kind, size] : wrongSizes)
                    wrongSize(kind, version, size);
        }
        if (!common)
            continue;
        if (row.fieldsCnt > columns.size())
            problem(QStringLiteral("%1 fields, the table has %2 columns")
                        .arg(row.fieldsCnt)
                        .arg(columns.size()));
        // Limited by both lists; having more fields than columns is reported just above.
        for (int k = 0; k < row.widths.size() && k < columns.size(); ++k) {
            const int w = row.widths.at(k);
            if (w <= 0)
                continue;
            // Widths 1 and 2 are numbers unless the codec lists the field as text of its width;
            // anything wider is text.
            const bool text = w > 2 || ::layouts::isTextOfItsWidth(row.mmc, k, w);
            if (!fitsColumn(columns.at(k), text, w))
                problem(QStringLiteral("field %1 (width %2) does not fit its column %3")
                            .arg(k)
                            .arg(w)
                            .arg(columnText(columns.at(k))));
        }
    }
    return problems;
}

// Checks the conv_db rows, which tell the conversion which fields of a table hold port numbers.
// Flagged fields must exist, lie within the first and last field of the row and be SHORT. Tables
// with a fixed range of member ports are checked over that range instead, and their flags are not
// read. At the end each table that the conversion has to decide on must have exactly one row.
QStringList portFieldRows(Database& sheetInfo, const TableColumns& templateTables)
{
    const auto fixedRangeOf = [](int mmc) -> const FixedPortFields* {
        for (const FixedPortFields& fixed : fixedPortFields())
            if (fixed.mmc == mmc)
                return &fixed;
        return nullptr;
    };

    const Origins origins(sheetInfo);
    QStringList problems;
    QHash<int, int> rowsOfMmc;
    Recordset rows = tableRows(sheetInfo, QStringLiteral("conv_db"));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const int mmc = rows.value(QStringLiteral("mmc_no")).toInt();
        const QString where = QStringLiteral("%1: MMC %2: ")
                                  .arg(origins.of(QStringLiteral("conv_db"), rows.rowId()))
                                  .arg(mmc);
        // Counted before anything can skip the row, so a row with another problem is not also
        // reported as missing.
        ++rowsOfMmc[mmc];
        const auto table = templateTables.constFind(QString::number(mmc));
        if (table == templateTables.cend()) {
            problems << where + QStringLiteral("the template has no such table");
            continue;
        }
        const QList<dao::FieldDef>& columns = *table;
        const auto notShort = [&](int field) {
            return columns.at(field).type != dao::FieldType::Short;
        };
        if (const FixedPortFields* fixed = fixedRangeOf(mmc)) {
            // The size is tested first because notShort reads the column. One message for each
            // range is enough, so the loop ends at the first bad field.
            for (int field = fixed->first; field <= fixed->last; ++field)
                if (field >= columns.size() || notShort(field)) {
                    problems << where + QStringLiteral("field %1 of its member ports is not a "
                                                       "SHORT field of the table")
                                            .arg(field);
                    break;
                }
            continue;
        }
        const int first = rows.value(1).toInt();
        const int last = rows.value(2).toInt();
        const QString flags = rows.value(3).toString();
        // A row without a flag states that the table has no port fields; its first and last field
        // mean nothing then.
        if (!flags.contains(u'1'))
            continue;
        if (first > last)
            problems
                << where +
                       QStringLiteral("first field %1 is above last field %2").arg(first).arg(last);
        // The tests run in this order for a reason: the column must exist before its type is read,
        // and a range that runs backwards, reported above, is not used to judge the fields.
        for (int field = 0; field < flags.size(); ++field) {
            if (flags.at(field) != u'1')
                continue;
            if (field >= columns.size())
                problems << where + QStringLiteral("field %1 is flagged, the table has %2 fields")
                                        .arg(field)
                                        .arg(columns.size());
            else if (first <= last && (field < first || field > last))
                problems << where + QStringLiteral("field %1 is flagged outside fields %2 to %3")
                                        .arg(field)
                                        .arg(first)
                                        .arg(last);
            else if (notShort(field))
                problems << where + QStringLiteral("field %1 (%2) is flagged but is not SHORT")
                                        .arg(field)
                                        .arg(columns.at(field).name);
        }
    }

    // Every table of the template named by its number, the ones the
    // conversion rebuilds by its own steps too, so that none is left
    // undecided; and the tables the conversion fills from a parent and the
    // group tables, whatever the template holds.
    QList<int> needed;
    // Added whether or not the template has the table, because the conversion creates or fills
    // these itself.
    for (const SubSheetTable& subSheet : subSheetTables())
        needed << subSheet.mmc;
    for (const FixedPortFields& fixed : fixedPortFields())
        needed << fixed.mmc;
    for (auto table = templateTables.cbegin(); table != templateTables.cend(); ++table) {
        bool numbered = false;
        // Tables whose name is not a number have no MMC and need no row.
        const int mmc = table.key().toInt(&numbered);
        if (numbered)
            needed << mmc;
    }
    // Sorting comes first because unique removes only neighbours that are equal; it also puts the
    // messages in order of MMC.
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    for (int mmc : needed)
        if (!rowsOfMmc.contains(mmc))
            problems << QStringLiteral("MMC %1 has no conv_db row").arg(mmc);
    for (auto it = rowsOfMmc.cbegin(); it != rowsOfMmc.cend(); ++it)
        if (it.value() > 1)
            problems << QStringLiteral("MMC %1 has %2 conv_db rows").arg(it.key()).arg(it.value());
    return problems;
}

} // namespace checks
