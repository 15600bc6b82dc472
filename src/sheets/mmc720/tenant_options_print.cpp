// The print to file of the tenant option sheets, both tenants of each from
// the table, and their preview from the sheet's grid.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "sheets/mmc720/tenant_options.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc720 {

using namespace tenantoptions;
using printlines::EntryLines;
using printlines::fillLeft;

namespace {

constexpr int kTenantText = 8000;
constexpr int kNoDataText = 2247;
// A continued line of a digit group starts with these blanks.
constexpr int kContinuationBlanks = 16;

// One tenant's record in the print's table, with the section's item words
// and captions.
class TenantSection
{
public:
    explicit TenantSection(PrintFileContext& context) : m_context(context) {}

    // Moves to the tenant's record and writes its heading; false, with the
    // heading saying so, when the tenant has none.
    bool start(int tenant)
    {
        const QString heading = u'(' + GetLangText(m_context.state, kTenantText) +
                                QString::number(tenant + 1) + QStringLiteral(") ");
        const bool found = m_context.table.findFirst([tenant](const dao::Recordset& row) {
            const QVariant stored = row.value(0);
            return !stored.isNull() && stored.toInt() == tenant;
        });
        m_context.writeLine(found ? heading : heading + GetLangText(m_context.state, kNoDataText));
        return found;
    }

    QString caption(int id) { return GetItemTextById(m_context.state, m_context.captions, id); }

    QVariant field(int k) const
    {
        return k < m_context.table.fieldCount() ? m_context.table.value(k) : QVariant();
    }
    // An option's word; a field without a value prints the word of 0.
    QString option(int k, int offset = 0)
    {
        const QVariant stored = field(k);
        const int code = storedvalue::isEmptyByte(stored) ? 0 : stored.toInt();
        return GetItemTextById(m_context.state, m_context.items, code + offset);
    }
    QString number(int k) const
    {
        const QVariant stored = field(k);
        return storedvalue::isEmptyByte(stored) ? QString() : stored.toString();
    }
    QString text(int k) const
    {
        const QVariant stored = field(k);
        return stored.isNull() ? QString() : stored.toString().trimmed();
    }

private:
    PrintFileContext& m_context;
};

QString optionText(TenantSection& section, int field)
{
    if (isNumberRow(field))
        return section.number(field);
    if (field == kNameRow)
        return section.text(field);
    return section.option(field, field == kPageFeedRow ? kPageFeedOffset : 0);
}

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
        lines.add(fillLeft(
            fillLeft(section.caption(2 * k + 2), 13) + QStringLiteral(": ") + section.text(k), 19));
    lines.finish();
}

void printFields(TenantSection& section, const PrintFileContext& context, int mmc)
{
    const FieldSheet sheet = FieldSheet::of(mmc);
    EntryLines lines(2, context.writeLine);
    for (int k = 1; k < sheet.secondGroup; ++k) {
        const QString value = k >= sheet.firstText ? section.text(k) : section.option(k);
        lines.add(
            fillLeft(fillLeft(section.caption(2 * k + 1), 18) + QStringLiteral(": ") + value, 35));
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
        lines.add(fillLeft(fillLeft(section.caption(i + 1), 19) + QStringLiteral(": ") +
                               optionText(section, i),
                           37));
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
    TenantSection section(context);
    for (const int tenant : {0, 1}) {
        if (!section.start(tenant))
            continue;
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
