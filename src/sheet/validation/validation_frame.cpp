#include "sheet/validation/validation_frame.h"

#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/blank_cells.h"
#include "sheet/validation/rule_table.h"

namespace {

constexpr int kFirstSipPage = 8370;
constexpr int kLastSipPage = 8375;

// A SIP page window shows any page by its group selector; the page shown is
// checked by the rules of its own number, so that an address on the server
// page is not checked as the option page's port. Without a chosen page the
// window's own number stands.
int ruleMmcOf(const SheetContext& context, int mmc)
{
    const int page = context.form.cboGroup.ListIndex();
    if (mmc >= kFirstSipPage && mmc <= kLastSipPage && page >= 0)
        return kFirstSipPage + page;
    return mmc;
}

} // namespace

void CheckAfterEditForEachMMC(SheetContext& context, const SheetServices& services,
                              const AfterEditRules& rules, int mmc, int row, int col)
{
    AfterEditCheck check(context, services, ruleMmcOf(context, mmc), row, col);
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
