/*
 * Carries one edited cell through the rules: the constructor reads the trimmed text and the tenant
 * and group selections once, and rules then read and write the grid through the helpers. A rule
 * that rejects the edit calls one of the refuse functions, which put back gOldCellText and clear
 * the flag that valid() reads. Refusing doesn't stop the rule, so it has to return by itself. Item
 * and port rows are loaded on first use and kept for the life of the object.
 */
#include "sheet/validation/after_edit_check.h"

#include <limits>

#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_services.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kAfterEditCheckErrorTitle = 2024;
constexpr int kUsedElsewhere = 2038;
constexpr int kUsedInRow = 2395;
constexpr int kAfterEditCheckNoValueWord = 10000;

} // namespace

AfterEditCheck::AfterEditCheck(SheetContext& context, const SheetServices& services, int mmc,
                               int row, int col)
    : context(context), services(services), mmc(mmc), row(row), col(col),
      tenant(selectorIndexOrZero(context.form.cboTenant)),
      group(selectorIndexOrZero(context.form.cboGroup)),
      text(context.form.grdForm.TextMatrix(row, col).trimmed())
{}

Grid& AfterEditCheck::grid() const
{
    return context.form.grdForm;
}

QString AfterEditCheck::cell(int r, int c) const
{
    return grid().TextMatrix(r, c).trimmed();
}

// Leaves the `text` member alone: a rule that writes the edited cell and goes on checking must
// update `text` itself.
void AfterEditCheck::setCell(int r, int c, const QString& value) const
{
    grid().setTextMatrix(r, c, value);
}

void AfterEditCheck::clearCell(int r, int c) const
{
    grid().setTextMatrix(r, c, QString());
    grid().forgetStoredValue(r, c);
}

void AfterEditCheck::showStoredText(int r, int c, const QString& value) const
{
    setCell(r, c, value);
    // The cell is read back from the grid, so the recorded text is the one ShownTexts::unchanged
    // compares with later.
    context.window.shownTexts.shows(r, c, grid().TextMatrix(r, c));
}

bool AfterEditCheck::valid() const
{
    return context.form.edit.gEditValid;
}

QString AfterEditCheck::langText(int number) const
{
    return GetLangText(context.state, number);
}

bool AfterEditCheck::blank() const
{
    return text.isEmpty() || text == langText(kAfterEditCheckNoValueWord);
}

dao::Recordset& AfterEditCheck::items()
{
    if (!m_items)
        m_items = context.info.itemRows(context.state, mmc);
    return *m_items;
}

dao::Recordset& AfterEditCheck::ports()
{
    if (!m_ports) {
        // Family 0 gets an empty recordset without a query; it is stored too, so later calls skip
        // this branch.
        const int family = kindPorts(context.state.gSystemKind).family;
        m_ports = family == 0
                      ? dao::Recordset()
                      : context.info.rows(QStringLiteral("port_info"),
                                          dao::Criteria().eq(QStringLiteral("syskind"), family));
    }
    return *m_ports;
}

QString AfterEditCheck::itemWord(int id)
{
    return GetItemTextById(context.state, items(), id);
}

bool AfterEditCheck::refuseOutsideRange(int minimum, int maximum)
{
    // Set before the comparison, so the maximum is known afterwards even when the edit is refused.
    rangeMaximum = maximum;
    // Without a value in the 32-bit range the text is refused like one outside the limits; the
    // limits themselves are accepted.
    const auto value = TextConv::leadingIntegerWithin(text, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max());
    if (value && minimum <= *value && *value <= maximum)
        return true;
    showRangeMessage(context, minimum, maximum);
    refuse();
    return false;
}

void AfterEditCheck::checkNumberOfKind(int kind)
{
    // The hook is optional: when it is not set, the text stays as it is and nothing is refused
    // here.
    if (services.CheckNumberOfKind)
        services.CheckNumberOfKind(context, kind, text);
}

void AfterEditCheck::refuse()
{
    setCell(row, col, context.form.edit.gOldCellText);
    context.form.edit.gEditValid = false;
}

void AfterEditCheck::refuseWith(const QString& message)
{
    context.ui.messages().inform(message, langText(kAfterEditCheckErrorTitle),
                                 UserMessages::Icon::Critical);
    refuse();
}

void AfterEditCheck::restoreSilently()
{
    // gEditValid isn't touched, and `text` still holds the blank that later rules go on reading.
    setCell(row, col, context.form.edit.gOldCellText);
}

void AfterEditCheck::refuseAsDuplicate()
{
    refuseWith(langText(kUsedElsewhere));
}

void AfterEditCheck::refuseAsDuplicateOf(int otherRow)
{
    const double number = TextConv::leadingNumber(grid().TextMatrix(otherRow, 0));
    refuseWith(langText(kUsedElsewhere) + langText(kUsedInRow) + QString::number(number));
}
