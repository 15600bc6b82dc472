#pragma once

class AfterEditCheck;

/// What blanking the edited cell does on its sheet: nothing, the old text
/// silently back, dependent cells of the row emptied, or entries of the
/// numbering plan or the card layout held in memory emptied. Never shows a
/// message and never refuses the edit.
void applyBlankCellRules(AfterEditCheck& check);
