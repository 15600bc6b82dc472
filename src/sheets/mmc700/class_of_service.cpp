// The class-of-service features (701): one class at a time (the tenant
// selector, with an all-classes entry last) and one page of features at a
// time (the group selector). A setting is an item word; the toll type takes
// the words 10 to 17 for its values 0 to 7.

#include <climits>
#include <optional>

#include <QHash>
#include <QList>
#include <QMap>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/port_array.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc700 {

namespace {

constexpr int kClassOfServiceMmc = 701;
const QString kTable = QStringLiteral("701");
const QString kClassOfServiceTenantNo = QStringLiteral("tenant_no");
const QString kCosNo = QStringLiteral("cos_no");
const QString kFeatNo = QStringLiteral("feat_no");
const QString kValue = QStringLiteral("value");
const QString kItemInfo = QStringLiteral("item_info");
const QString kMmcNo = QStringLiteral("mmc_no");

constexpr int kIdCol = 0;
constexpr int kClassOfServiceNameCol = 1;
constexpr int kSettingCol = 2;

// Item words: off and on, and the toll type's words from 10.
constexpr int kOffWord = 0;
constexpr int kOnWord = 1;
constexpr int kFirstTollWord = 10;
constexpr int kLastTollWord = 17;
// The class whose toll type is the last word unless set.
constexpr int kTollClass = 29;
constexpr int kTollClassValue = kLastTollWord - kFirstTollWord;

// print and preview widths
constexpr int kNameWidth = 11;
constexpr int kPrintEntryWidth = 9;
constexpr int kPrintPerLine = 6;
constexpr int kClassOfServicePreviewItemWidth = 23;
constexpr int kClassOfServicePreviewPerLine = 4;

bool isLargeKind(int kind)
{
    return kind >= 30 && kind <= 37;
}

// The classes of the system kind (cos_no 0 to N - 1).
int classCount(int kind)
{
    if (kind == 17 || kind == 18)
        return 4;
    if (kind >= 19 && kind <= 29)
        return 10;
    return 30;
}

int tollTypeId(int kind)
{
    return isLargeKind(kind) ? 248 : 240;
}

struct IdRange
{
    int low;
    int high;
};
using Page = QList<IdRange>;

// The features of each page (Features, STN Group, TRK Group, TOXEL, Toll
// Type) by kind group; a page index past the table takes the last page.
QList<Page> pagesOf(int kind)
{
    if (isLargeKind(kind))
        return {{{INT_MIN, 99}}, {{100, 179}}, {{180, 229}}, {{230, 245}}, {{248, 248}}};
    if (kind == 17 || kind == 18)
        return {{{INT_MIN, 49}, {80, 82}, {94, 102}, {111, 239}},
                {{50, 79}},
                {{83, 93}},
                {{103, 110}},
                {{240, 240}}};
    return {{{INT_MIN, 99}}, {{100, 149}}, {{150, 199}}, {{200, 215}}, {{240, 240}}};
}

bool onPage(const Page& page, int id)
{
    for (const IdRange& range : page)
        if (id >= range.low && id <= range.high)
            return true;
    return false;
}

struct Settings
{
    QHash<int, QVariant> values; // by feature
    bool stored = true;          // false: the default rows of an empty table
};

// The stored settings of one class by feature, the first record of each;
// from the default rows while the table has no record at all.
Result<Settings> settingsOf(SheetContext& context, int cos)
{
    dao::Database& work = context.state.gWorkDb;
    auto all = work.scalar(QStringLiteral("SELECT count(*) FROM \"701\""));
    if (!all)
        return all.error();
    Settings settings;
    if (all->toInt() == 0) {
        settings.stored = false;
        for (const CosFeatureRow& row : defaultRowsOf701(context))
            if (row.cos_no == cos && !settings.values.contains(row.feat_no))
                settings.values.insert(row.feat_no, row.value);
        return settings;
    }
    auto table = work.openTable(kTable, dao::Criteria().eq(kCosNo, cos));
    if (!table)
        return table.error();
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QVariant feature = table->value(kFeatNo);
        if (!feature.isNull() && !settings.values.contains(feature.toInt()))
            settings.values.insert(feature.toInt(), table->value(kValue));
    }
    return settings;
}

// The word a setting shows in the sheet (in class `cos`).
QString settingWord(const AppState& state, dao::Recordset& items, bool toll, int cos,
                    const QVariant& stored)
{
    if (toll) {
        if (storedvalue::isEmptyByte(stored))
            return GetItemTextById(state, items,
                                   cos == kTollClass ? kLastTollWord : kFirstTollWord);
        return GetItemTextById(state, items, stored.toInt() + kFirstTollWord);
    }
    return storedvalue::optionWord(state, items, stored, 0, GetItemTextById(state, items, kOnWord));
}

// The value a setting cell stores in class `cos`; none for a word the
// feature cannot take.
std::optional<int> settingValue(const AppState& state, dao::Recordset& items, bool toll, int cos,
                                const QString& cell)
{
    if (storedvalue::isBlank(cell)) {
        if (!toll)
            return kOnWord;
        return cos == kTollClass ? kTollClassValue : 0;
    }
    // Each feature takes the words of its own list only.
    if (!toll)
        return storedvalue::itemIdIn(state, items, cell, kOffWord, kOnWord);
    const std::optional<int> id =
        storedvalue::itemIdIn(state, items, cell, kFirstTollWord, kLastTollWord);
    return id ? std::optional(*id - kFirstTollWord) : std::nullopt;
}

} // namespace

Result<void> displayClassOfService(SheetContext& context, int, int tenant, int group)
{
    const AppState& state = context.state;
    const int kind = state.gSystemKind;
    const QList<Page> pages = pagesOf(kind);
    const Page& page = group >= 0 && group < pages.size() - 1 ? pages.at(group) : pages.last();

    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    dao::Recordset features =
        context.info.rows(kItemInfo, dao::Criteria().eq(kMmcNo, kClassOfServiceMmc));
    QList<std::pair<int, QString>> shown;
    for (features.moveFirst(); !features.isEOF(); features.moveNext()) {
        const int id = features.value(1).toInt();
        if (onPage(page, id) && rowApplies(state, features))
            shown.append({id, features.value(2).toString()});
    }
    grid.setRows(grid.FixedRows() + int(shown.size()));
    for (int i = 0; i < shown.size(); ++i) {
        const int row = grid.FixedRows() + i;
        grid.setTextMatrix(row, kIdCol, QString::number(shown.at(i).first));
        grid.setTextMatrix(row, kClassOfServiceNameCol, shown.at(i).second);
    }
    if (grid.Rows() > grid.FixedRows()) {
        grid.Select(grid.FixedRows(), kClassOfServiceNameCol, grid.Rows() - 1,
                    kClassOfServiceNameCol);
        grid.setFillStyle(1);
        grid.setCellAlignment(GridAlign::LeftCenter);
    }

    dao::Recordset& items = storedvalue::itemsOf(context);
    const int toll = tollTypeId(kind);
    if (tenant == classCount(kind)) {
        // The all-classes entry starts from fixed words that stand for no
        // record: a word left as shown gives no class anything, a changed
        // one gives every class its setting.
        for (int i = 0; i < shown.size(); ++i)
            grid.setShownValue(
                grid.FixedRows() + i, kSettingCol,
                GetItemTextById(state, items, shown.at(i).first == toll ? kFirstTollWord : kOnWord),
                storedvalue::noRecord());
        return {};
    }
    auto settings = settingsOf(context, tenant);
    if (!settings)
        return settings.error();
    for (int i = 0; i < shown.size(); ++i) {
        const int id = shown.at(i).first;
        // The default rows of an empty table are no records of their own.
        grid.setShownValue(
            grid.FixedRows() + i, kSettingCol,
            settingWord(state, items, id == toll, tenant, settings->values.value(id)),
            settings->stored && settings->values.contains(id) ? settings->values.value(id)
                                                              : storedvalue::noRecord());
    }
    return {};
}

Result<void> saveClassOfService(SheetContext& context, int, int tenant, int)
{
    const AppState& state = context.state;
    const int kind = state.gSystemKind;
    const int classes = classCount(kind);
    const int toll = tollTypeId(kind);
    const QList<int> written =
        tenant == classes ? [classes] {
            QList<int> all;
            for (int cos = 0; cos < classes; ++cos)
                all.append(cos);
            return all;
        }()
                          : QList<int>{tenant};

    // Every record is computed before anything is written.
    dao::Recordset& items = storedvalue::itemsOf(context);
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> records;
    for (const int cos : written)
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            const int feature = grid.TextMatrix(row, kIdCol).trimmed().toInt();
            // A setting left as shown is left as stored (or without a record).
            storedvalue::RowValues values(grid, row);
            auto read = values.add(kValue, kSettingCol, [&]() -> Result<int> {
                const std::optional<int> value = settingValue(state, items, feature == toll, cos,
                                                              grid.TextMatrix(row, kSettingCol));
                if (!value)
                    return saverefusal::refused(state, {kClassOfServiceMmc, grid, row, kSettingCol},
                                                saverefusal::Reason::NotAWord);
                return *value;
            });
            if (!read)
                return read.error();
            if (values.allKept())
                continue;
            records.append({{cos, feature}, values.fields(), {{kClassOfServiceTenantNo, 0}}});
        }

    // Nothing changed: a file without records keeps standing for its
    // default rows.
    if (records.isEmpty())
        return {};
    dao::Database& work = context.state.gWorkDb;
    auto stored = work.scalar(QStringLiteral("SELECT count(*) FROM \"701\""));
    if (!stored)
        return stored.error();
    // A file without records stood for its default rows: they go in first.
    if (stored->toInt() == 0) {
        QList<dao::FieldValues> defaults;
        for (const CosFeatureRow& row : defaultRowsOf701(context))
            defaults.append({{kClassOfServiceTenantNo, 0},
                             {kCosNo, row.cos_no},
                             {kFeatNo, row.feat_no},
                             {kValue, row.value}});
        if (auto inserted = work.insertRows(kTable, defaults); !inserted)
            return inserted.error();
    }
    return tablewrites::updateOrAdd(work, kTable, {kCosNo, kFeatNo}, records);
}

// Every feature of the country and kind (the version is not asked), with
// its word in every class, six classes to a line. An empty table prints
// the default rows, and an empty setting, with a record or without, the
// word the sheet shows for it.
Result<void> printClassOfService(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    const int kind = state.gSystemKind;
    const int toll = tollTypeId(kind);

    QHash<std::pair<int, int>, QVariant> settings;
    dao::Recordset& table = context.table;
    table.moveFirst();
    if (table.isEOF())
        for (const CosFeatureRow& row : defaultRowsOf701(state, context.info))
            if (!settings.contains({row.cos_no, row.feat_no}))
                settings.insert({row.cos_no, row.feat_no}, row.value);
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        if (table.value(kClassOfServiceTenantNo).isNull() ||
            table.value(kClassOfServiceTenantNo).toInt() != 0 || table.value(kCosNo).isNull() ||
            table.value(kFeatNo).isNull())
            continue;
        const std::pair<int, int> key{table.value(kCosNo).toInt(), table.value(kFeatNo).toInt()};
        if (!settings.contains(key))
            settings.insert(key, table.value(kValue));
    }

    QMap<int, QString> features; // by id
    dao::Recordset rows =
        context.info.rows(kItemInfo, dao::Criteria().eq(kMmcNo, kClassOfServiceMmc));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const QString country = rows.value(3).toString();
        const QString system = rows.value(4).toString();
        const int id = rows.value(1).toInt();
        if (country.mid(state.gCountryCode, 1) == u"1" && system.mid(kind - 1, 1) == u"1" &&
            !features.contains(id))
            features.insert(id, rows.value(2).toString().trimmed());
    }

    printlines::EntryLines lines(kPrintPerLine, context.writeLine, QString(kNameWidth + 2, u' '));
    for (auto feature = features.cbegin(); feature != features.cend(); ++feature) {
        lines.restartCount();
        lines.startLine(printlines::fillLeft(feature.value(), kNameWidth) + QStringLiteral(": "));
        for (int m = 1; m <= classCount(kind); ++m) {
            // The word the sheet shows: an empty setting, stored or not,
            // the class's default.
            const QString shown = settingWord(state, context.items, feature.key() == toll, m - 1,
                                              settings.value({m - 1, feature.key()}));
            lines.add(printlines::fillLeft(
                QStringLiteral("(%1)").arg(m, 2, 10, QChar(u'0')) + shown, kPrintEntryWidth));
        }
        lines.finish();
    }
    return {};
}

// The page as shown, four features to a line.
Result<void> previewClassOfService(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    printlines::EntryLines lines(kClassOfServicePreviewPerLine, [&context](const QString& line) {
        context.doc.addParagraph(line);
    });
    for (const int row : gridprint::shownRows(grid))
        lines.add(printlines::fillLeft(
            printlines::fillLeft(gridprint::cell(grid, row, kClassOfServiceNameCol), kNameWidth) +
                QStringLiteral(": ") + gridprint::cell(grid, row, kSettingCol),
            kClassOfServicePreviewItemWidth));
    lines.finish();
    return {};
}

} // namespace mmc700
