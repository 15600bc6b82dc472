// The station reference sheets 102, 1021 and 1022 in the print file (from
// their tables, one block per station with a tenant-1 number, destinations
// by tenant-1 numbers) and in the preview (from the sheet's grid copy, the
// destinations two to a line).

#include <initializer_list>
#include <utility>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc100/mmc100_cases.h"
#include "sheets/mmc100/station_references.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc100 {

namespace {

using namespace references;
using printlines::fillLeft;
using printlines::fillRight;

constexpr int kStationCol = 1;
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

QString trimmedText(const QVariant& stored)
{
    return stored.isNull() ? QString() : stored.toString().trimmed();
}

// The lines of one station's block in the print file.
class PrintBlock
{
public:
    PrintBlock(PrintFileContext& context, const PlanIndex& plan) : m_context(context), m_plan(plan)
    {}

    QString option(int mmc) const
    {
        return storedvalue::optionWord(m_context.state, m_context.items,
                                       m_context.table.value(optionField(mmc)), 0, word(0));
    }
    QString station(int field) const { return stationOf(m_plan, m_context.table.value(field), 0); }
    QString destination(int field) const
    {
        return joined(station(field), trimmedText(m_context.table.value(field + 1)));
    }

    // An indented line of a label of `width` and a value; a label without
    // a word leaves its line out unless told.
    void labelLine(int width, int item, const QString& value, bool always = false) const
    {
        const QString label = word(item);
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

Result<void> printReferences(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    AppState& state = context.state;
    const auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const QString caption2 = GetItemTextById(state, context.captions, 2);
    const PrintBlock block(context, *plan);
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(kPortField);
        const QString number = port.isNull() ? QString() : plan->number(port.toInt(), 0);
        if (number.isEmpty())
            continue; // not a station of tenant 1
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
            break;
        case 1022: {
            context.writeLine(shortTag(number) + u' ' + fillLeft(caption2, 16) +
                              QStringLiteral(": ") + block.option(mmc));
            block.stations(16, {{1, 1}, {2, 2}, {3, 3}, {4, 8}});
            // Its digits follow a station only, and the line is always there.
            const QString last = block.station(5);
            const QString digits = trimmedText(table.value(6));
            block.labelLine(16, 6, last.isEmpty() ? last : joined(last, digits), true);
            break;
        }
        default:
            break;
        }
    }
    return {};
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
        doc.addParagraph(u'(' + fillRight(cell(row, kStationCol), 4) + QStringLiteral("   ") +
                         header(kOptionCol) + QStringLiteral(" : ") + cell(row, kOptionCol) +
                         QStringLiteral(" ) "));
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
