/*
 * Checks the text just entered in one grid cell and then leaves it, rewrites it or refuses it.
 * Both checks read the cell from the form's grid and report through shared edit state: a refusal
 * puts gOldCellText back and clears gEditValid. Nothing here sets gEditValid to true, so a refusal
 * by one check stays visible to the next one and to the caller.
 */
#include "sheet/validation/cell_entry.h"

#include <array>

#include <QStringList>

#include "platform/grid/grid.h"
#include "sheet/cell_checks.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

// Text numbers for GetLangText. The three range parts are joined around the limits: from, 0, to,
// 255, end.
constexpr int kCellEntryErrorTitle = 2024;
constexpr int kCellEntryRangeFrom = 2025;
constexpr int kCellEntryRangeTo = 2026;
constexpr int kCellEntryRangeEnd = 2027;
constexpr int kCellEntryRangeTitle = 2028;
constexpr int kCellEntryLengthText = 2033;
constexpr int kCellEntryLengthCharacters = 2034;
constexpr int kAddressDots = 2390;
constexpr int kAddressDigits = 2391;

// Twelve digits, three for each of the four octets.
constexpr int kAddressDigitCount = 12;
constexpr int kOctetDigits = 3;
constexpr int kHighestOctet = 255;

// `text` is the finished message, while `title` is still a text number looked up here. It does not
// end the check, so callers must return straight after it.
void refuse(SheetContext& context, int row, int col, const QString& text, int title)
{
    const AppState& state = context.state;
    context.ui.messages().inform(text, GetLangText(state, title), UserMessages::Icon::Critical);
    context.form.grdForm.setTextMatrix(row, col, context.form.edit.gOldCellText);
    context.form.edit.gEditValid = false;
}

} // namespace

void CheckLengthOfCell(SheetContext& context, int row, int col, int maxLength)
{
    Grid& grid = context.form.grdForm;
    // Blanks the user left around the text count as characters of the field.
    const QString text = grid.TextMatrix(row, col);
    if (text.size() <= maxLength)
        return;
    if (askToCutText(context, maxLength)) {
        // The clamp matters because QString::left returns the whole text for a negative count; a
        // limit below zero thus empties the cell.
        grid.setTextMatrix(row, col, text.left(std::max(maxLength, 0)));
    } else {
        // Restored without refuse(), which would show a message on top of the question just
        // answered.
        grid.setTextMatrix(row, col, context.form.edit.gOldCellText);
        context.form.edit.gEditValid = false;
    }
}

void CheckIpAddressOfCell(SheetContext& context, int row, int col, bool lenient)
{
    const AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const QString shown = grid.TextMatrix(row, col);
    if (shown.size() < kAddressDigitCount) {
        // The lenient cells also keep an address already in dotted form.
        if (!lenient)
            refuse(context, row, col,
                   GetLangText(state, kCellEntryLengthText) + QStringLiteral(" (12) ") +
                       GetLangText(state, kCellEntryLengthCharacters),
                   kCellEntryErrorTitle);
        return;
    }
    const QString text = shown.trimmed();
    if (text.contains(u'.')) {
        refuse(context, row, col,
               GetLangText(state, kAddressDots) + QStringLiteral("\r\n") +
                   GetLangText(state, kAddressDigits),
               kCellEntryErrorTitle);
        return;
    }
    // Octets are collected first, so the cell is not rewritten until all four have passed.
    std::array<int, 4> octets{};
    for (int group = 0; group < int(octets.size()); ++group) {
        // For 192168000010 the groups start at 0, 3, 6 and 9 and give 192, 168, 0 and 10, shown as
        // 192.168.0.10.
        const int value = wholeNumberOf(text.mid(kOctetDigits * group, kOctetDigits));
        // A minus sign can reach the cell by paste; no octet is negative.
        if (value < 0 || value > kHighestOctet) {
            refuse(context, row, col,
                   GetLangText(state, kCellEntryRangeFrom) + QStringLiteral(" 0 ") +
                       GetLangText(state, kCellEntryRangeTo) + QStringLiteral(" 255 ") +
                       GetLangText(state, kCellEntryRangeEnd),
                   kCellEntryRangeTitle);
            return;
        }
        octets[size_t(group)] = value;
    }
    // An earlier check of the same edit may have refused it already.
    if (!context.form.edit.gEditValid)
        return;
    QStringList parts;
    for (const int octet : octets)
        parts << QString::number(octet);
    grid.setTextMatrix(row, col, parts.join(u'.'));
}
