/*
 * Connects three sheet service slots to the grid's cell rule functions and leaves the others
 * untouched.
 */
#include "sheet/cell_rules.h"

#include "sheet/editable_cells.h"
#include "sheet/key_filter.h"
#include "sheet/pick_lists.h"
#include "sheet/sheet_services.h"

void installCellRules(SheetServices& services)
{
    services.SetEditableOfCell = SetEditableOfCell;
    services.BeforeEdit = grdForm_BeforeEdit;
    services.KeyPressEdit = grdForm_KeyPressEdit;
}
