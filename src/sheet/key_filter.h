#pragma once

#include <optional>

#include <QString>

struct SheetContext;

/// The key filter of the sheet grid's editor: lets a typed character
/// through or drops it (sets `keyAscii` to 0). `editText` is the editor's
/// text before the character (the grid's EditText, or the text a paste has
/// kept so far); its length counts bytes of the user's code page, so a
/// double-byte character counts 2. Enter moves the current row down one
/// (which ends the edit) and Backspace always passes; a few sheets have
/// rules of their own; every other sheet is filtered by the KeyPressEdit
/// table.
void grdForm_KeyPressEdit(SheetContext& context, int row, int col, const QString& editText,
                          int& keyAscii);

/// The filter of the KeyPressEdit table for sheet `mmc` (the sub-sheet
/// number on 845; on a SIP page window the rows of the page shown, see
/// ruleRowsMmc): the first applicable row whose kind at the cell's place
/// is above 0 decides, by the kind and the place's byte limit; no such row,
/// or a place without a limit, drops the key.
void FilterKeyPressEdit(SheetContext& context, int mmc, int row, int col, const QString& editText,
                        int& keyAscii);

/// The bytes a cell of the sheet grid takes as the key filter counts them
/// (in the code page of the interface language); none for a cell whose
/// keys have no limit or that takes no keys.
std::optional<int> cellByteLimit(SheetContext& context, int row, int col);
