#pragma once

class AfterEditCheck;

/// The check of the edited cell that the AfterEdit table gives: the first
/// applicable row of the sheet with a kind for the cell's column (or row)
/// decides. Gives whether the sheet's rules after the table follow: only
/// when a row was found (430 columns 25 and 26 always).
bool checkAfterEditTable(AfterEditCheck& check);
