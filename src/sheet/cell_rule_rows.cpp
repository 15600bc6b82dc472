/*
 * Finds the rule row that governs a grid cell and reads the cell's kind and value from it. A cell
 * is first turned into a place, counted over columns or rows as the rule row's direction flag
 * says, and that place indexes both the kind string and the value fields. Helpers settle which
 * number a sheet's rules are looked up by and how cell texts are compared, and SheetItems builds
 * lists of option words from rows fetched once.
 */
#include "sheet/cell_rule_rows.h"

#include <QStringList>

#include "platform/grid/grid.h"
#include "platform/grid/selector.h"
#include "platform/text/conversions.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

const QString kCellRuleRowsMmcNo = QStringLiteral("mmc_no");

// mmc_no, the direction flag and the kind string come first; the value of
// place p stands at field p + 2.
constexpr int kDirectionField = 1;
constexpr int kKindsField = 2;
constexpr int kFirstValueField = 3;

constexpr int kFirstSipPage = 8370;
constexpr int kLastSipPage = 8375;

int positionIn(const dao::Recordset& rule, int row, int col)
{
    // Places count from 1: with flag 0 the cell in column 4 has place 5, with any other flag its
    // row counts instead.
    return rule.value(kDirectionField).toInt() == 0 ? col + 1 : row + 1;
}

int kindIn(const dao::Recordset& rule, int position)
{
    const QString kinds = rule.value(kKindsField).toString();
    if (position < 1 || position > kinds.size())
        return 0;
    const QChar kind = kinds.at(position - 1);
    // The test keeps to the digits 0 to 9; digitValue() also accepts digits of other scripts and
    // gives -1 for a letter.
    return kind >= u'0' && kind <= u'9' ? kind.digitValue() : 0;
}

} // namespace

int cellRuleMmc(const SheetForm& form)
{
    const int mmc = form.mmc();
    // A sub-sheet text that is not a whole number gives 0.
    return mmc == 845 ? form.txtTemp.trimmed().toInt() : mmc;
}

bool rulesFollowPage(int mmc)
{
    return mmc >= kFirstSipPage && mmc <= kLastSipPage;
}

int ruleRowsMmc(const SheetForm& form, int mmc)
{
    const int page = form.cboGroup.ListIndex();
    // Page index 2 gives 8372, whichever of the six windows shows it.
    if (rulesFollowPage(mmc) && page >= 0)
        return kFirstSipPage + page;
    return mmc;
}

int selectorIndexOrZero(const Selector& selector)
{
    // A result of 0 can also mean the first entry, so callers cannot tell the two apart.
    return selector.Text().isEmpty() || selector.ListIndex() < 0 ? 0 : selector.ListIndex();
}

QString cellText(const Grid& grid, int row, int col)
{
    return grid.TextMatrix(row, col).trimmed();
}

double cellNumber(const Grid& grid, int row, int col)
{
    return TextConv::leadingNumber(grid.TextMatrix(row, col));
}

bool cellBlank(const Grid& grid, int row, int col)
{
    return cellText(grid, row, col).isEmpty();
}

SheetItems::SheetItems(SheetContext& context, int mmc)
    : m_context(context), m_rows(context.info.itemRows(context.state, mmc))
{}

QString SheetItems::item(int id)
{
    return GetItemTextById(m_context.state, m_rows, id);
}

QString SheetItems::items(int first, int last)
{
    QStringList words;
    for (int id = first; id <= last; ++id)
        words << item(id);
    return words.join(u'|');
}

QString SheetItems::items(std::initializer_list<int> ids)
{
    QStringList words;
    for (const int id : ids)
        words << item(id);
    return words.join(u'|');
}

CellRuleRow::CellRuleRow(dao::Recordset row) : m_row(std::move(row))
{
    // The applicability masks follow the per-place values.
    const int country = m_row.fieldIndex(QStringLiteral("country"));
    // With country at field 9 the values end at field 8; without that column they run to the last
    // field.
    m_lastValueField = (country >= 0 ? country : m_row.fieldCount()) - 1;
}

int CellRuleRow::position(int row, int col) const
{
    return positionIn(m_row, row, col);
}

int CellRuleRow::kindAt(int position) const
{
    return kindIn(m_row, position);
}

QVariant CellRuleRow::valueAt(int position) const
{
    // Place 1 reads field 3 and place 5 field 7; the upper bound keeps a high place from reading a
    // mask as a value.
    const int field = position + kKindsField;
    if (position < 1 || field < kFirstValueField || field > m_lastValueField)
        return QVariant();
    return m_row.value(field);
}

std::optional<CellRuleRow> firstApplicableRuleRow(SheetContext& context, const QString& table,
                                                  int mmc)
{
    auto row = firstApplicableRow(context, table, dao::Criteria().eq(kCellRuleRowsMmcNo, mmc));
    if (!row)
        return std::nullopt;
    return CellRuleRow(std::move(*row));
}

std::optional<CellRuleRow> ruleRowForCell(SheetContext& context, const QString& table, int mmc,
                                          int row, int col)
{
    dao::Recordset rows = context.info.rows(table, dao::Criteria().eq(kCellRuleRowsMmcNo, mmc));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        // The place is worked out anew for each row, as one may run over columns and the next over
        // rows. The recordset is moved out while it stands on the match, so the result reads that
        // row.
        if (rowApplies(context.state, rows) && kindIn(rows, positionIn(rows, row, col)) > 0)
            return CellRuleRow(std::move(rows));
    }
    return std::nullopt;
}
