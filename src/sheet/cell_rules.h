#pragma once

struct SheetServices;

/// Puts the sheet grid's cell rules into the services the sheet windows
/// call: which cells may be edited, the pick-list of a cell's editor and the
/// key filter while it is open.
void installCellRules(SheetServices& services);
