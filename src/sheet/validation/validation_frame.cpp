#include "sheet/validation/validation_frame.h"

#include "sheet/cell_rule_rows.h"
#include "sheet/pick_lists.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/blank_cells.h"
#include "sheet/validation/rule_table.h"

namespace {

// A cell whose list offers the stations of a line type beside typing holds
// one of them: a number no such port has is refused where it is typed,
// with the stations offered, rather than at the save, far from the cell.
void checkStationOfItsList(AfterEditCheck& check)
{
    const std::optional<int> lineType = stationListLineType(check.context, check.row, check.col);
    if (lineType)
        check.checkNumberOfKind(*lineType);
}

} // namespace

void CheckAfterEditForEachMMC(SheetContext& context, const SheetServices& services,
                              const AfterEditRules& rules, int mmc, int row, int col)
{
    // A SIP page is checked by the rules of its own number, so that an
    // address on the server page is not checked as the option page's port.
    AfterEditCheck check(context, services, ruleRowsMmc(context.form, mmc), row, col);
    if (check.blank()) {
        applyBlankCellRules(check);
        return;
    }
    if (rules.run(AfterEditPhase::BeforeTable, check))
        return;
    const bool tableHasRow = checkAfterEditTable(check);
    if (check.valid())
        checkStationOfItsList(check);
    // The rules after the table act on an accepted value only: a refused
    // one is back to its old text, and its message has been shown.
    if (tableHasRow && check.valid())
        rules.run(AfterEditPhase::AfterTable, check);
}

void installAfterEditValidation(SheetServices& services)
{
    services.CheckAfterEditForEachMMC = [&services](SheetContext& context, int mmc, int row,
                                                    int col) {
        CheckAfterEditForEachMMC(context, services, AfterEditRules::program(), mmc, row, col);
    };
}
