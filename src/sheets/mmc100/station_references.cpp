// The station reference sheets: 102 (call forward, kinds 1 to 29), 1021
// (its external forwards on kinds 30 to 37) and 1022. One row per station
// of the tenant; destinations are other ports, shown as their station
// numbers in the same tenant, beside digit texts and one option word. The
// print file has one block per station with a tenant-1 number that has a
// record or that the sheet shows; the preview takes the sheet's grid copy,
// destinations two a line.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "sheets/mmc100/station_records.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

class PlanIndex;

namespace mmc100::references {

constexpr int kStationReferencesPortField = 0;
constexpr int kOptionCol = 2;
constexpr int kFirstField = 1;
// What a digits field holds, in bytes.
constexpr int kStationReferencesDigitsBytes = 18;

inline int columnOf(int field)
{
    return field + 2;
}

// The option code's field; its words are the MMC's items, id = code.
inline int optionField(int mmc)
{
    switch (mmc) {
    case 102:
        return 14;
    case 1021:
        return 10;
    default:
        return 7;
    }
}

// The fields between the port and the option code.
inline int lastField(int mmc)
{
    return optionField(mmc) - 1;
}

// Digits: 102's 7, 9, 11, 13; 1021's even fields; 1022's 6. Every other
// field up to the option code is a destination.
inline bool isDigitsField(int mmc, int field)
{
    switch (mmc) {
    case 102:
        return field >= 7 && field % 2 == 1;
    case 1021:
        return field % 2 == 0;
    default:
        return field == 6;
    }
}

// The station number of a stored destination in a tenant index; "" for
// none (Null or 32767) and for a port without a number there.
QString stationOf(const PlanIndex& plan, const QVariant& stored, int tenant);

} // namespace mmc100::references

namespace mmc100 {

namespace references {

QString stationOf(const PlanIndex& plan, const QVariant& stored, int tenant)
{
    return storedvalue::isEmptyWord(stored) ? QString() : plan.number(stored.toInt(), tenant);
}

} // namespace references

namespace {

using namespace references;

// 102: the pairs after the first exist on the larger variants of each
// family only; field 4 (column 6) is not used any more. On country 0 field 5
// (column 7) is the DND forward.
constexpr int kFirstExtraPairCol = 10;
constexpr int kLastExtraPairCol = 15;
constexpr int kUnusedCol = 6;
constexpr int kDndCol = 7;
constexpr int kDndCaptionText = 8112;
constexpr int kDndItem = 5;
// 1022's fourth destination (column 6) is country 1's own.
constexpr int kNightCountry = 1;

bool hasAllPairs(int systemKind)
{
    switch (systemKind) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 14:
    case 16:
    case 31:
    case 33:
    case 35:
    case 37:
        return true;
    default:
        return false;
    }
}

// What a digits cell shows: blanks show nothing; 1021 trims, 102 and 1022
// show the text as stored.
QString digitsText(int mmc, const QVariant& stored)
{
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (storedvalue::isBlank(text))
        return QString();
    return mmc == 1021 ? text.trimmed() : text;
}

// Hidden columns are still filled and saved; only their width is 0.
void hideAndCaption(SheetContext& context, int mmc, dao::Recordset& items)
{
    const AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    if (mmc == 102) {
        if (!hasAllPairs(state.gSystemKind))
            for (int col = kFirstExtraPairCol; col <= kLastExtraPairCol; ++col)
                grid.setColWidth(col, 0);
        if (state.gCountryCode == 0) {
            grid.setTextMatrix(0, kDndCol, GetLangText(state, kDndCaptionText));
            if (grid.FixedRows() > 1)
                grid.setTextMatrix(1, kDndCol, GetItemTextById(state, items, kDndItem));
        }
        grid.setColWidth(kUnusedCol, 0);
    } else if (mmc == 1022 && state.gCountryCode != kNightCountry) {
        grid.setColWidth(kUnusedCol, 0);
    }
}

// The port a destination cell stores (32767 for none).
Result<int> destinationOf(const AppState& state, const PlanIndex& plan,
                          const saverefusal::Site& site, int tenant, const QVariant& stored)
{
    const std::optional<int> storedPort =
        storedvalue::isEmptyWord(stored) ? std::nullopt : std::optional<int>(stored.toInt());
    return saverefusal::stationReference(state, plan, site, tenant, storedPort, QString(),
                                         EmptyWord);
}

// The option code of a row: 0 for a blank cell, else the id of its word.
Result<int> optionOf(const AppState& state, dao::Recordset& items, const saverefusal::Site& site)
{
    const QString cell = site.grid.TextMatrix(site.row, site.col);
    if (storedvalue::isBlank(cell))
        return 0;
    if (const std::optional<int> id = storedvalue::itemIdOf(state, items, cell))
        return *id;
    return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
}

} // namespace

Result<void> displayReferences(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    // A table or plan that cannot be read leaves its cells empty.
    const Result<StationRecords> records = StationRecords::read(state.gWorkDb, mmc);
    const Result<PlanIndex> plan = PlanIndex::read(state.gWorkDb);
    const StationRecords noRecords;
    const PlanIndex noPlan;
    const StationRecords& stored = records ? *records : noRecords;
    const PlanIndex& numbers = plan ? *plan : noPlan;

    SetPortRowsOfLineType(context, mmc, tenant);
    dao::Recordset noItems;
    dao::Recordset& items = context.items ? *context.items : noItems;
    const QString noOption = GetItemTextById(state, items, 0);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const QVariantList* record = port ? stored.of(*port) : nullptr;
        grid.setShownValue(
            row, kOptionCol,
            storedvalue::optionWord(state, items, fieldOf(record, optionField(mmc)), 0, noOption),
            storedvalue::shownFrom(record, optionField(mmc)));
        for (int field = kFirstField; field <= lastField(mmc); ++field) {
            const QVariant value = fieldOf(record, field);
            grid.setShownValue(row, columnOf(field),
                               isDigitsField(mmc, field) ? digitsText(mmc, value)
                                                         : stationOf(numbers, value, tenant),
                               storedvalue::shownFrom(record, field));
        }
    }
    hideAndCaption(context, mmc, items);
    if (!records)
        return records.error();
    if (!plan)
        return plan.error();
    return {};
}

Result<void> saveReferences(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Result<StationRecords> records = StationRecords::read(work, mmc);
    if (!records)
        return records.error();
    const Result<PlanIndex> plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const QString table = QString::number(mmc);
    QStringList fieldNames; // by position
    for (int field = kStationReferencesPortField; field <= optionField(mmc); ++field)
        fieldNames << columnAt(work, table, field);

    dao::Recordset noItems;
    dao::Recordset& items = context.items ? *context.items : noItems;
    const Grid& grid = context.form.grdForm;
    // Every row first: a cell that cannot be stored writes nothing at all.
    QList<tablewrites::KeyedRecord> written;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        const QVariantList* record = records->of(*port);
        storedvalue::RowValues values(grid, row);
        Result<void> read = values.add(fieldNames.at(optionField(mmc)), kOptionCol, [&]() {
            return optionOf(state, items, {mmc, grid, row, kOptionCol});
        });
        for (int field = kFirstField; read && field <= lastField(mmc); ++field) {
            const int col = columnOf(field);
            if (isDigitsField(mmc, field))
                read = values.add(fieldNames.at(field), col, [&]() {
                    return storedvalue::textForField(state, grid.TextMatrix(row, col),
                                                     kStationReferencesDigitsBytes);
                });
            else
                read = values.add(fieldNames.at(field), col, [&]() {
                    return destinationOf(state, *plan, {mmc, grid, row, col}, tenant,
                                         fieldOf(record, field));
                });
        }
        if (!read)
            return read;
        // A station left as shown keeps its record, or its lack of one.
        if (!values.allKept())
            written.append({*port, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(work, table, kPortNo, written);
}

} // namespace mmc100

namespace mmc100 {

namespace {

using namespace references;
using portsheet::PrintedPort;
using printlines::fillLeft;
using printlines::fillRight;

constexpr int kStationReferencesStationCol = 1;
constexpr int kIndent = 7; // the width of a station tag
constexpr int kNoneText = 10000;

// A destination field and the item whose word labels it.
using Labelled = std::pair<int, int>;

// "( 201)": a station number right-aligned in 4.
QString shortTag(const QString& number)
{
    return u'(' + fillRight(number, 4) + u')';
}

// A station number, then the digits dialled after it; digits alone when
// there is no station, and a hyphen only between the two.
QString joined(const QString& station, const QString& digits)
{
    if (station.isEmpty() || digits.isEmpty())
        return station + digits;
    return station + u'-' + digits;
}

// The lines of one station's block in the print file.
class PrintBlock
{
public:
    PrintBlock(PrintFileContext& context, const PlanIndex& plan, const PrintedPort& record)
        : m_context(context), m_plan(plan), m_record(record)
    {}

    QString option(int mmc) const
    {
        return storedvalue::optionWord(m_context.state, m_context.items,
                                       m_record.value(optionField(mmc)), 0, word(0));
    }
    QString station(int field) const { return stationOf(m_plan, m_record.value(field), 0); }
    QString digits(int field) const { return storedvalue::trimmedText(m_record.value(field)); }
    QString destination(int field) const { return joined(station(field), digits(field + 1)); }

    // An indented line of a label of `width` and a value; a label without
    // a word leaves its line out unless told.
    void labelLine(int width, int item, const QString& value, bool always = false) const
    {
        labelledLine(width, word(item), value, always);
    }
    void labelledLine(int width, const QString& label, const QString& value,
                      bool always = false) const
    {
        if (label.isEmpty() && !always)
            return;
        const QString separator = width == 16 ? QStringLiteral(": ") : QStringLiteral(" : ");
        m_context.writeLine(QString(kIndent, u' ') + fillLeft(label, width) + separator + value);
    }
    void stations(int width, std::initializer_list<Labelled> fields) const
    {
        for (const auto& [field, item] : fields)
            labelLine(width, item, station(field));
    }
    void destinations(std::initializer_list<Labelled> fields) const
    {
        for (const auto& [field, item] : fields)
            labelLine(20, item, destination(field));
    }

private:
    QString word(int item) const { return GetItemTextById(m_context.state, m_context.items, item); }

    PrintFileContext& m_context;
    const PlanIndex& m_plan;
    const PrintedPort& m_record;
};

// Preview entries two to a line, each a label and a value; every group
// starts a line of its own.
class TwoPerLine
{
public:
    explicit TwoPerLine(preview::PreviewDoc& doc)
        : m_lines(
              2, [&doc](const QString& line) { doc.addParagraph(line); }, QStringLiteral(" "),
              printlines::EndRule::longerThan(1))
    {}

    void add(const QString& label, const QString& value)
    {
        const int labelWidth = m_lines.count() % 2 == 1 ? 17 : 12;
        m_lines.add(fillLeft(label, labelWidth) + QStringLiteral(": ") + fillLeft(value, 26));
    }
    void endGroup()
    {
        m_lines.finish();
        m_lines.restartCount();
    }

private:
    printlines::EntryLines m_lines;
};

// The two cells of a destination with digits, as the print file joins them.
QString pairValue(const Grid& grid, int row, int col)
{
    return joined(gridprint::cell(grid, row, col), gridprint::cell(grid, row, col + 1));
}

} // namespace

// A station the sheet shows without a record prints its block as the
// sheet shows it: the no-value option and no destinations.
Result<void> printReferences(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    const QString caption2 = GetItemTextById(state, context.captions, 2);
    return portsheet::forEachShownPort(
        context, portsheet::lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex& plan, const PrintedPort& record) {
            const PrintBlock block(context, plan, record);
            switch (mmc) {
            case 102:
                context.writeLine(shortTag(number) + u' ' + caption2 + QStringLiteral(" : ") +
                                  block.option(mmc));
                block.stations(20, {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 7}});
                block.destinations({{6, 6}, {8, 8}, {10, 9}, {12, 10}});
                break;
            case 1021:
                context.writeLine(shortTag(number) + u' ' + caption2 + QStringLiteral(" : ") +
                                  block.option(mmc));
                block.destinations({{1, 1}, {3, 2}, {5, 3}, {7, 5}});
                // The last destination, without digits, under its column's caption.
                block.labelledLine(20, GetItemTextById(state, context.captions, columnOf(9)),
                                   block.station(9));
                break;
            case 1022:
                context.writeLine(shortTag(number) + u' ' + fillLeft(caption2, 16) +
                                  QStringLiteral(": ") + block.option(mmc));
                block.stations(16, {{1, 1}, {2, 2}, {3, 3}, {4, 8}});
                // The line is always there; its digits print as the sheet
                // shows them, also without a station before them.
                block.labelLine(16, 6, joined(block.station(5), block.digits(6)), true);
                break;
            default:
                break;
            }
        });
}

Result<void> previewReferences(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    const QString none = GetLangText(context.state, kNoneText);
    TwoPerLine entries(doc);
    auto cell = [&grid](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    auto header = [&grid](int col) {
        return gridprint::header(grid, col);
    };
    // Single destinations are labelled by both caption lines.
    auto singles = [&](int row, int first, int last) {
        for (const int col : gridprint::shownColumns(grid, first)) {
            if (col > last)
                break;
            const QString value = cell(row, col);
            entries.add(cell(1, col) + u' ' + header(col), value.isEmpty() ? none : value);
        }
        entries.endGroup();
    };
    auto pairs = [&](int row, std::initializer_list<int> cols) {
        for (const int col : cols)
            if (grid.ColWidth(col) != 0)
                entries.add(header(col), pairValue(grid, row, col));
        entries.endGroup();
    };
    for (const int row : gridprint::shownRows(grid)) {
        doc.addParagraph(u'(' + fillRight(cell(row, kStationReferencesStationCol), 4) +
                         QStringLiteral("   ") + header(kOptionCol) + QStringLiteral(" : ") +
                         cell(row, kOptionCol) + QStringLiteral(" ) "));
        switch (mmc) {
        case 102:
            singles(row, 3, 7);
            pairs(row, {8, 10, 12, 14});
            break;
        case 1021:
            pairs(row, {3, 5, 7, 9});
            break;
        case 1022:
            singles(row, 3, 6);
            // The external destination closes the block whatever is shown.
            doc.addParagraph(u' ' + fillLeft(header(8), 17) + QStringLiteral(": ") +
                             fillLeft(pairValue(grid, row, 7), 26));
            break;
        default:
            break;
        }
    }
    return {};
}

} // namespace mmc100
