#include "sheet/validation/numbering_plan_rule.h"

#include <QStringList>

#include "platform/grid/grid.h"
#include "sheet/cell_checks.h"
#include "sheet/duplicate_list.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"

namespace {

constexpr int kPlanMmc = 724;
constexpr int kPortCol = 0;
constexpr int kTenant1Col = 5;
constexpr int kTenant2Col = 6;
// Station numbers of the plan have at most this many characters.
constexpr int kNumberLength = 4;

// Views of one cabinet, in which a port has a number in one tenant only.
const QStringList kSingleTenantViews = {QStringLiteral("CABINET-1"), QStringLiteral("CABINET-2"),
                                        QStringLiteral("CABINET-3")};

QString& numberIn(PortEntry& entry, int tenant)
{
    return tenant == 1 ? entry.tenant1_no : entry.tenant2_no;
}

PortEntry* planEntry(SheetData& data, int port)
{
    return port >= 0 && port < data.gPortArray.size() ? &data.gPortArray[port] : nullptr;
}

int portOfRow(const AfterEditCheck& check, int row)
{
    return wholeNumberOf(check.grid().TextMatrix(row, kPortCol));
}

// The column of the tenant shows what the plan holds now, so the numbers
// the user overwrote disappear from the sheet.
void showTenantColumn(AfterEditCheck& check, int tenant)
{
    const Grid& grid = check.grid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (PortEntry* entry = planEntry(check.context.data, portOfRow(check, row)))
            check.setCell(row, check.col, numberIn(*entry, tenant));
}

void checkPlanNumber(AfterEditCheck& check)
{
    SheetContext& context = check.context;
    context.form.edit.gEditValid = true;
    if (check.col != kTenant1Col && check.col != kTenant2Col)
        return;
    const int tenant = check.col == kTenant1Col ? 1 : 2;

    QString number = check.text;
    if (number.size() > kNumberLength) {
        if (!askToCutText(context, kNumberLength)) {
            check.refuse();
            return;
        }
        // The number's own first characters: blanks around it would shorten
        // it or leave nothing of it.
        number = number.left(kNumberLength).trimmed();
        check.setCell(check.row, check.col, number);
        check.text = number;
    }

    const int edited = portOfRow(check, check.row);
    DuplicateList list(context);
    list.beginList(tenant);
    QList<PortEntry>& plan = context.data.gPortArray;
    // Every port of the plan, not only those of the range on the sheet.
    for (int port = 0; port < plan.size(); ++port) {
        // A number kept on a port that no card has counts too: it is
        // the port's again when a card is put back.
        if (port == edited)
            continue;
        // A longer number from the file counts too, though the sheet takes
        // only four characters.
        const QString existing = numberIn(plan[port], tenant).trimmed();
        if (!existing.isEmpty() && stationNumbersCollide(number, existing))
            list.addPort(port, existing);
    }

    if (list.count() > 0) {
        if (DuplicateLister* lister = check.services.duplicateLister)
            lister->show(list);
        else
            list.cmdCancel_Click();
        if (!check.valid()) {
            check.refuse();
            return;
        }
    }
    if (PortEntry* entry = planEntry(context.data, edited))
        numberIn(*entry, tenant) = number;
    if (list.count() > 0)
        showTenantColumn(check, tenant);

    if (kSingleTenantViews.contains(context.form.cboGroup.Text().trimmed())) {
        const int other = tenant == 1 ? 2 : 1;
        check.setCell(check.row, other == 1 ? kTenant1Col : kTenant2Col, QString());
        if (PortEntry* entry = planEntry(context.data, edited))
            numberIn(*entry, other).clear();
    }
}

} // namespace

void addRulesOfNumberingPlan(AfterEditRules& rules)
{
    rules.setRule(AfterEditPhase::BeforeTable, kPlanMmc, checkPlanNumber);
}
