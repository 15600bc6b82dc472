#include "sheet/key_filter.h"

#include <algorithm>
#include <initializer_list>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/code_page.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/mmc_spans.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/text_letters.h"
#include "shell/app_state.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

const QString kKeyFilterKeyPressEdit = QStringLiteral("KeyPressEdit");

// The edit length is held as a byte; the limits of the rules all lie below.
constexpr int kMaxEditLength = 255;
// The alarm names of sheet 112 are fields of 16 bytes.
constexpr int kPortNameBytes = 16;

// What a cell takes while it is edited: any key, none, or digits, the
// digits 0 and 1, or any key while fewer than `most` bytes are typed.
struct KeyRule
{
    enum Kind
    {
        Any,
        None,
        Digits,
        Bits,
        AnyUpTo,
        FeatureCode
    };
    Kind kind = None;
    int most = 0;
    // Whether the cell keeps the text typed: an address typed as twelve
    // digits shows dotted, in up to fifteen characters, and is stored as
    // its four octets, so the keys' count is no limit of what it shows.
    bool keepsTyped = true;
};

constexpr KeyRule any()
{
    return {KeyRule::Any, 0};
}
constexpr KeyRule none()
{
    return {KeyRule::None, 0};
}
constexpr KeyRule digits(int most)
{
    return {KeyRule::Digits, most};
}
constexpr KeyRule addressDigits(int most)
{
    return {KeyRule::Digits, most, false};
}
constexpr KeyRule bits(int most)
{
    return {KeyRule::Bits, most};
}
constexpr KeyRule anyUpTo(int most)
{
    return {KeyRule::AnyUpTo, most};
}
constexpr KeyRule featureCode(int most)
{
    return {KeyRule::FeatureCode, most};
}

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

bool isBit(int key)
{
    return key == '0' || key == '1';
}

bool between(int value, int first, int last)
{
    return value >= first && value <= last;
}

void apply(const KeyRule& rule, int n, int& key)
{
    bool passes = false;
    switch (rule.kind) {
    case KeyRule::Any:
        passes = true;
        break;
    case KeyRule::None:
        break;
    case KeyRule::Digits:
        passes = isDigit(key) && n < rule.most;
        break;
    case KeyRule::Bits:
        passes = isBit(key) && n < rule.most;
        break;
    case KeyRule::AnyUpTo:
        passes = n < rule.most;
        break;
    case KeyRule::FeatureCode:
        passes = key == '*' || key == '#' || (isDigit(key) && n < rule.most);
        break;
    }
    if (!passes)
        key = 0;
}

// The typed character, or a null character for a code outside 16 bits.
QChar charOf(int key)
{
    return key > 0 && key <= 0xFFFF ? QChar(char16_t(key)) : QChar();
}

int editLength(const SheetContext& context, const QString& editText)
{
    const int bytes = CodePage::forLanguage(context.state.gUseLang).byteLength(editText);
    return std::min(bytes, kMaxEditLength);
}

// The length the rules compare with their limits ("fewer than `most` bytes
// typed"): the bytes before the key, and the second byte of a double-byte
// key, so that a Hangul letter never passes into the last byte alone.
int lengthBeforeKey(const SheetContext& context, const QString& editText, int key)
{
    const QChar typed = charOf(key);
    const int extra =
        typed.isNull() ? 0 : CodePage::forLanguage(context.state.gUseLang).charBytes(typed) - 1;
    return std::min(editLength(context, editText) + extra, kMaxEditLength);
}

// A letter the code page of the interface language lacks is refused with a
// word: the telephone system would receive another byte in its place.
bool refusesLackingLetter(SheetContext& context, int row, int col, const QString& editText, int key)
{
    const QChar typed = charOf(key);
    if (typed.isNull() || typed.unicode() < 0x80)
        return false;
    const Grid& grid = context.form.grdForm;
    const auto refusal =
        textletters::refusalOf(context.state, grid, context.form.mmc(), row, col, editText + typed);
    if (!refusal)
        return false;
    context.ui.messages().inform(*refusal, QString(), UserMessages::Icon::Exclamation);
    return true;
}

// A cell whose field keeps one character a byte refuses a letter of two,
// with the word its save gives.
bool refusesWideLetter(SheetContext& context, int row, int col, const QString& editText, int key)
{
    const QChar typed = charOf(key);
    if (typed.isNull() || typed.unicode() < 0x80 ||
        !context.window.oneByteCells.contains(QPoint(col, row)))
        return false;
    const auto refusal = textletters::wideLetterRefusal(
        context.state, context.form.grdForm, context.form.mmc(), row, col, editText + typed);
    if (!refusal)
        return false;
    context.ui.messages().inform(*refusal, QString(), UserMessages::Icon::Exclamation);
    return true;
}

// Devices whose port takes no text in sheet 112's name columns.
bool portTakesText(SheetContext& context, int row)
{
    const double port = cellNumber(context.form.grdForm, row, 0);
    auto plan = context.state.gWorkDb.openTable(
        QStringLiteral("724"), dao::Criteria().eq(QStringLiteral("port_no"), port));
    // Every port row has its plan record; without one nothing is known of the
    // port, so nothing is typed.
    if (!plan || plan->isEOF())
        return false;
    const QVariant device = plan->value(1);
    return device.isNull() || !oneOf(device.toInt(), {5, 6, 19, 29, 45, 106, 111});
}

// Sheet 8351; files from 2.13 on give up the free text of rows 1 and 7 of
// group 1, row 6 of group 2, and the number of row 8.
KeyRule sheet8351(int group, int row, bool from213)
{
    if (group == 1) {
        if (!from213 && oneOf(row, {1, 7}))
            return any();
        if (row == 2)
            return digits(2);
        if (row == 4)
            return bits(9);
        if (oneOf(row, {5, 6}))
            return digits(4);
        return none();
    }
    if (group == 2) {
        if (!from213 && row == 1)
            return digits(2);
        if (row == 3)
            return bits(9);
        if (oneOf(row, {4, 5}))
            return digits(4);
        if (!from213 && row == 6)
            return any();
        return none();
    }
    if (between(row, 1, 5) || oneOf(row, {9, 16, 17, 19}))
        return any();
    if (oneOf(row, {6, 7, 10, 14, 15, 18}))
        return digits(3);
    if (row == 21 || (!from213 && row == 8))
        return digits(2);
    if (oneOf(row, {11, 12, 13}))
        return digits(4);
    if (row == 20)
        return bits(9);
    return none();
}

KeyRule sheet841(int row)
{
    if (between(row, 1, 10))
        return digits(8);
    if (row == 21)
        return addressDigits(13);
    if (oneOf(row, {27, 41, 42, 49, 50, 52, 84}))
        return any();
    if (oneOf(row, {28, 34}))
        return anyUpTo(9);
    if (row == 35)
        return digits(4);
    if (row == 43)
        return digits(5);
    if (row == 51)
        return bits(9);
    if (between(row, 58, 78) || between(row, 85, 112))
        return digits(3);
    return none();
}

// The sheets whose keys are ruled here rather than by the table; none for
// a cell the table rules.
std::optional<KeyRule> sheetRule(SheetContext& context, int row, int col)
{
    const SheetForm& form = context.form;
    const int mmc = form.mmc();
    const int version = context.state.gDbVersion;

    if (mmc == 112 && oneOf(col, {5, 9, 13}))
        return portTakesText(context, row) ? anyUpTo(kPortNameBytes) : none();
    // Feature codes: up to five digits, with * and # anywhere.
    if (oneOf(mmc, {601, 603, 615}) && row >= 26)
        return featureCode(5);
    if (mmc == 715 && row >= 26)
        return anyUpTo(9);
    if (mmc == 716) {
        const int group = form.cboGroup.ListIndex();
        if (group == 1 && col == 1)
            return digits(4);
        if (group == 2 && col == 1)
            return digits(10);
        return any();
    }
    if (mmc == 804 && col == 8) {
        const bool ownPasscode = cellText(form.grdForm, row, 1) == QStringLiteral("Varnik");
        return digits(ownPasscode ? 4 : 5);
    }
    if (mmc == 805 && row >= 65)
        return digits(1);
    if (mmc == 837 && oneOf(row, {26, 27}))
        return digits(12);
    if (mmc == 8351 && version >= 203)
        return sheet8351(form.cboGroup.ListIndex(), row, version >= 213);
    if (mmc == 840 && col == 11)
        return bits(9);
    if (mmc == 841 && version >= 206)
        return sheet841(row);
    return std::nullopt;
}

// The characters besides the digits that a kind-4 cell of the sheet takes;
// null for a sheet without a set of its own.
QString kind4Characters(int mmc)
{
    switch (mmc) {
    case 102:
    case 105:
    case 306:
    case 705:
        return QStringLiteral("#*PFCpfc[]");
    case 420:
        return QStringLiteral("#*AaCc");
    case 607:
    case 713:
    case 733:
        return QStringLiteral("#*Pp");
    case 702:
    case 703:
    case 730:
        return QStringLiteral("XYZExyze*");
    case 714:
        return QStringLiteral("#*BbDd");
    case 726:
        return QStringLiteral("#*ABCabc");
    case 732:
        return QStringLiteral("#*BbCcDdPp");
    case 840:
    case 8311:
        return QStringLiteral("ABCDEFabcdef");
    case 826:
        return QStringLiteral("SELF");
    default:
        return QString();
    }
}

// Key programming sheets: a "*" may open the number of a page key.
bool pageStarAllowed(SheetContext& context, int mmc, int row, int col, int n, int key)
{
    if (!oneOf(mmc, {722, 723}) || key != '*' || n != 0)
        return false;
    const QString feature = cellText(context.form.grdForm, row, col - 1);
    return feature == QStringLiteral("PAGE") || feature == QStringLiteral("Page") ||
           feature == QStringLiteral("MMPG") || feature == QStringLiteral("MM Page");
}

bool kindPasses(SheetContext& context, int mmc, int kind, int row, int col, int n, int key)
{
    switch (kind) {
    case 2:
        return isDigit(key) || pageStarAllowed(context, mmc, row, col, n, key);
    case 3:
        return isDigit(key) || key == '#' || key == '*';
    case 4: {
        if (isDigit(key))
            return mmc != 835 || isBit(key);
        const QString characters = kind4Characters(mmc);
        const QChar typed = charOf(key);
        return characters.isNull() || (!typed.isNull() && characters.contains(typed));
    }
    default:
        return true;
    }
}

// The KeyPressEdit table's rule of a cell: its kind, and the bytes it takes
// (none for a place without a limit).
struct TableRule
{
    int kind = 0;
    std::optional<int> limit;
};

std::optional<TableRule> tableRule(SheetContext& context, int mmc, int row, int col)
{
    const auto rule =
        ruleRowForCell(context, kKeyFilterKeyPressEdit, ruleRowsMmc(context.form, mmc), row, col);
    if (!rule)
        return std::nullopt;
    const int place = rule->position(row, col);
    const QVariant limitValue = rule->valueAt(place);
    bool known = false;
    const int limit = limitValue.isNull() ? 0 : limitValue.toInt(&known);
    return TableRule{rule->kindAt(place), known ? std::optional<int>(limit) : std::nullopt};
}

// The bytes of the longest word a list cell's open editor offers; none for
// a cell without a list.
std::optional<int> longestListWord(const SheetContext& context, int row, int col)
{
    const Grid& grid = context.form.grdForm;
    if (!grid.isEditing() || grid.editRow() != row || grid.editCol() != col ||
        grid.editorKind() == GridEditor::Text)
        return std::nullopt;
    int longest = 0;
    for (const QString& word : grid.editorItems())
        longest = std::max(longest, lengthBeforeKey(context, word.section(u'\t', 0, 0), 0));
    return longest > 0 ? std::optional<int>(longest) : std::nullopt;
}

} // namespace

void grdForm_KeyPressEdit(SheetContext& context, int row, int col, const QString& editText,
                          int& keyAscii)
{
    if (keyAscii == GridKey::Enter) {
        Grid& grid = context.form.grdForm;
        // Moving the row ends the edit (AfterEdit, then EnterCell).
        if (row < grid.Rows() - 1)
            grid.setRow(row + 1);
        return;
    }
    if (keyAscii == GridKey::Back)
        return;

    if (refusesLackingLetter(context, row, col, editText, keyAscii) ||
        refusesWideLetter(context, row, col, editText, keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (const std::optional<KeyRule> rule = sheetRule(context, row, col)) {
        apply(*rule, lengthBeforeKey(context, editText, keyAscii), keyAscii);
        return;
    }
    FilterKeyPressEdit(context, cellRuleMmc(context.form), row, col, editText, keyAscii);
}

void FilterKeyPressEdit(SheetContext& context, int mmc, int row, int col, const QString& editText,
                        int& keyAscii)
{
    const std::optional<TableRule> rule = tableRule(context, mmc, row, col);
    const int n = lengthBeforeKey(context, editText, keyAscii);
    // A list cell takes its longest word, whatever the place's byte limit
    // (a limit for a number typed beside the words). Elsewhere a place
    // without a limit cannot be filled safely, and takes nothing.
    const std::optional<int> limit =
        !rule ? std::nullopt : std::max(rule->limit, longestListWord(context, row, col));
    if (!limit || n >= *limit) {
        keyAscii = 0;
        return;
    }
    if (!kindPasses(context, mmc, rule->kind, row, col, n, keyAscii))
        keyAscii = 0;
}

std::optional<int> cellByteLimit(SheetContext& context, int row, int col)
{
    if (const std::optional<KeyRule> rule = sheetRule(context, row, col)) {
        if (rule->kind == KeyRule::Any || rule->kind == KeyRule::None || !rule->keepsTyped)
            return std::nullopt;
        return rule->most;
    }
    const std::optional<TableRule> rule = tableRule(context, cellRuleMmc(context.form), row, col);
    return rule ? rule->limit : std::nullopt;
}
