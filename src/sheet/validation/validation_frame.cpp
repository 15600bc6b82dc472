#include "sheet/validation/validation_frame.h"

#include "sheet/cell_rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/blank_cells.h"
#include "sheet/validation/rule_table.h"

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
    if (!checkAfterEditTable(check))
        return;
    // The rules after the table act on an accepted value only: a refused
    // one is back to its old text, and its message has been shown.
    if (check.valid())
        rules.run(AfterEditPhase::AfterTable, check);
}

void installAfterEditValidation(SheetServices& services)
{
    services.CheckAfterEditForEachMMC = [&services](SheetContext& context, int mmc, int row,
                                                    int col) {
        CheckAfterEditForEachMMC(context, services, AfterEditRules::program(), mmc, row, col);
    };
}
