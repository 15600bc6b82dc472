// The system passcode 801: one record of four characters, which the
// passcode dialog checks and the system receives. The sheet never shows,
// prints or quotes it: a stored passcode shows as "****", and a cell still
// reading so keeps it.

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

constexpr int kSystemPasscodeValueRow = 1;
constexpr int kSystemPasscodeValueCol = 0;
const QString kMask = QStringLiteral("****");
constexpr int kPasscodeBytes = 4;

constexpr int kSheetText = 9801;
constexpr int kNoPasscodeToKeepText = 9802;
constexpr int kTooLongText = 9803;

bool holdsPasscode(const singlerecord::Record& record)
{
    return !storedvalue::trimmedText(record.value(0)).isEmpty();
}

// The refusal names the sheet, never the text typed.
Error refusedPasscode(const AppState& state, const QString& why,
                      std::error_code code = std::make_error_code(std::errc::invalid_argument))
{
    return Error{code, GetLangText(state, kSheetText) + u' ' + why};
}

} // namespace

Result<void> displayPasscode(SheetContext& context, int mmc, int, int)
{
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    Grid& grid = context.form.grdForm;
    // What is typed stays hidden too, as in the passcode dialogs.
    grid.setCellSecret(kSystemPasscodeValueRow, kSystemPasscodeValueCol, true);
    // A table that cannot be read shows no passcode.
    grid.setTextMatrix(kSystemPasscodeValueRow, kSystemPasscodeValueCol,
                       record && holdsPasscode(*record) ? kMask : QString());
    if (!record)
        return record.error();
    return {};
}

Result<void> savePasscode(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    if (!record)
        return record.error();
    const QString cell =
        context.form.grdForm.TextMatrix(kSystemPasscodeValueRow, kSystemPasscodeValueCol);
    if (cell.trimmed() == kMask) {
        if (!holdsPasscode(*record))
            return refusedPasscode(state, GetLangText(state, kNoPasscodeToKeepText));
        return {};
    }
    // There is no default system passcode: a blank cell keeps what is stored.
    if (storedvalue::isBlank(cell))
        return {};
    // Cut, the passcode would differ from the one typed and lock the
    // technician out.
    if (CutTextToBytes(cell, kPasscodeBytes, state.gUseLang) != cell)
        return refusedPasscode(state, GetLangText(state, kTooLongText).arg(kPasscodeBytes));
    // The passcode is the first record's: a later record stays as stored.
    // A failed write names the field and the value: only its cause is told.
    auto written = singlerecord::write(state.gWorkDb, mmc, *record, {{0, cell}});
    if (!written)
        return refusedPasscode(state, QString::fromStdString(written.error().code.message()),
                               written.error().code);
    // Once stored, the new passcode is masked as on opening; a save that
    // does not commit leaves it readable, so that it can be saved again.
    context.afterCommit.add([&grid = context.form.grdForm] {
        grid.setTextMatrix(kSystemPasscodeValueRow, kSystemPasscodeValueCol, kMask);
    });
    return {};
}

} // namespace mmc800
