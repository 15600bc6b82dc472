#include "sheet/validation/special_rules.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_selection.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/cell_entry.h"
#include "sheet/validation/key_feature_entry.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kSpecialRulesNoCandidate = 2023;

// Item words of the destination sheets.
constexpr int kStationWord = 1;
constexpr int kGroupWord = 2;
constexpr int kPCodeWord = 6;

// A range as the range message names it.
struct DigitRange
{
    int minimum = 0;
    int maximum = 0;
};

// The first other data row whose trimmed text in `col` is the edited row's
// (exact comparison); -1 when none.
int rowWithSameText(const AfterEditCheck& check, int col)
{
    const QString own = check.cell(check.row, col);
    for (int r = check.grid().FixedRows(); r < check.grid().Rows(); ++r)
        if (r != check.row && check.cell(r, col) == own)
            return r;
    return -1;
}

// ---- 501: the system timers ------------------------------------------------

struct TimerRange
{
    DigitRange range;
    std::vector<int> timers;
};

// Any timer not listed, and a timer number with a fraction, takes 0..250.
constexpr DigitRange kTimerDefault{0, 250};

const std::vector<TimerRange>& timerRanges()
{
    static const std::vector<TimerRange> table = {
        {{1, 25}, {0, 1, 4, 6, 14, 15, 20, 22, 29, 30, 49, 71}},
        {{0, 25}, {2}},
        {{1, 250}, {5,  7,  8,  9,  11, 12, 13, 18, 23, 25, 26, 27, 28,
                    31, 33, 38, 39, 42, 43, 46, 47, 48, 59, 61, 62}},
        {{2, 250}, {34, 35, 36, 37}},
        {{10, 250}, {41}},
        {{1, 15}, {40}},
        {{5, 15}, {67}},
        {{1, 8}, {44}},
        {{1, 10}, {45}},
        {{0, 10}, {73}},
        {{1, 60}, {51}},
        {{3, 99}, {52}},
        {{1, 99}, {53, 72}},
        {{0, 99}, {65, 66}},
        {{0, 120}, {75, 76}},
        {{1, 255}, {69, 74}},
        {{2, 255}, {70}},
    };
    return table;
}

DigitRange timerRange(const QString& timerNumber)
{
    const double number = TextConv::leadingNumber(timerNumber);
    for (const TimerRange& entry : timerRanges())
        for (const int timer : entry.timers)
            if (number == timer)
                return entry.range;
    return kTimerDefault;
}

// Whatever column was edited, the row's timer decides.
void rule501(AfterEditCheck& check)
{
    const DigitRange range = timerRange(check.cell(check.row, 0));
    check.refuseOutsideRange(range.minimum, range.maximum);
}

// ---- Destinations: station or group numbers and P codes -----------------------

// A destination sheet: its number kind, where a row's type word stands, and
// the type word of a numbering-plan device.
struct DestinationSheet
{
    int kind;
    int typeCol;
    bool letterCodes; // B, C and D stand as themselves (732)
    int (*wordOfDevice)(int device);
};

int groupWordOrStation(int device)
{
    constexpr int kGroupDevice = 102;
    return device == kGroupDevice ? kGroupWord : kStationWord;
}

int listWordOfDevice(int device)
{
    struct DeviceWord
    {
        int first;
        int last;
        int word;
    };
    static const DeviceWord words[] = {
        {100, 100, 10}, {101, 101, 9}, {102, 102, kGroupWord}, {111, 111, 11}, {112, 114, 12},
    };
    for (const DeviceWord& entry : words)
        if (device >= entry.first && device <= entry.last)
            return entry.word;
    return kStationWord;
}

QStringList specialPCodes()
{
    QStringList codes;
    for (int n = 1; n <= 12; ++n)
        codes << QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0'));
    return codes;
}

// A destination beginning with P: p5 is P05, a three-character code stands
// in capitals, anything else is chosen from the twelve codes. False when the
// list was closed without a choice (refused).
bool enterPCode(AfterEditCheck& check)
{
    const QString& text = check.text;
    QString code;
    if (text.size() == 2) {
        const QChar digit = text.at(1);
        const int value = digit >= u'0' && digit <= u'9' ? digit.digitValue() : 0;
        code = QStringLiteral("P0") + QString::number(value);
    } else if (text.size() == 3) {
        code = text.toUpper();
    } else {
        QString gCellSelectionText;
        const std::optional<QString> chosen =
            check.services.cellPicker
                ? offerCellValues(*check.services.cellPicker, specialPCodes(), gCellSelectionText)
                : std::nullopt;
        if (!chosen) {
            check.refuse();
            return false;
        }
        code = *chosen;
    }
    check.text = code;
    check.setCell(check.row, check.col, code);
    return true;
}

// The device of the port that holds a station or group number in the
// tenant; none when the numbering plan has no such number.
std::optional<int> deviceOfNumber(AfterEditCheck& check, const QString& number)
{
    auto rows = check.context.state.gWorkDb.openTable(
        QStringLiteral("724"), dao::Criteria().eq(stationColumn(check.tenant), number));
    if (!rows || rows->isEOF())
        return std::nullopt;
    const QVariant device = rows->value(QStringLiteral("device"));
    if (device.isNull())
        return std::nullopt;
    return device.toInt();
}

void enterDestination(AfterEditCheck& check, const DestinationSheet& sheet)
{
    if (check.text.startsWith(u'p', Qt::CaseInsensitive)) {
        if (enterPCode(check))
            check.setCell(check.row, sheet.typeCol, check.itemWord(kPCodeWord));
        return;
    }
    check.checkNumberOfKind(sheet.kind);
    // Whatever the number check left in the cell (the typed number, one
    // chosen from its list, or the old text back) gets its type word.
    const QString destination = check.cell(check.row, check.col);
    if (destination.isEmpty())
        return;
    QString word;
    if (destination.startsWith(u'P')) {
        word = check.itemWord(kPCodeWord);
    } else if (sheet.letterCodes && (destination.startsWith(u'B') || destination.startsWith(u'C') ||
                                     destination.startsWith(u'D'))) {
        word = destination.left(1);
    } else {
        // A number the plan does not hold keeps the type word it had.
        const std::optional<int> device = deviceOfNumber(check, destination);
        if (!device)
            return;
        word = check.itemWord(sheet.wordOfDevice(*device));
    }
    check.setCell(check.row, sheet.typeCol, word);
}

// ---- 607: the station groups of type 2 ---------------------------------------

void rule607(AfterEditCheck& check)
{
    switch (check.col) {
    case 2:
    case 3:
        check.refuseOutsideRange(1, 64);
        break;
    case 4:
    case 9:
        check.refuseOutsideRange(0, 99);
        break;
    case 5:
        check.refuseOutsideRange(0, 9);
        break;
    case 7:
        enterDestination(check, {607, 6, false, groupWordOrStation});
        break;
    case 8:
    case 10:
    case 22:
        check.refuseOutsideRange(0, 250);
        break;
    case 14:
    case 17:
        // A new start clears the hour and minute that follow it; a cell
        // already blank is left as it is, so it keeps what it stands for.
        for (const int col : {check.col + 1, check.col + 2})
            if (!check.cell(check.row, col).isEmpty())
                check.setCell(check.row, col, QString());
        break;
    case 15:
    case 18:
        check.refuseOutsideRange(0, 23);
        break;
    case 16:
    case 19:
        check.refuseOutsideRange(0, 59);
        break;
    default:
        break;
    }
}

// ---- 732 and 733: lists of destinations ---------------------------------------

constexpr int kListNameLength = 4;

// An entry's name stands once in the list.
bool refuseNameUsedElsewhere(AfterEditCheck& check)
{
    const int other = rowWithSameText(check, 1);
    if (other < 0)
        return false;
    check.refuseAsDuplicateOf(other);
    return true;
}

void rule732(AfterEditCheck& check)
{
    if (check.col == 1) {
        // The name must be free as the cell will hold it, cut to its length.
        CheckLengthOfCell(check.context, check.row, check.col, kListNameLength);
        if (check.context.form.edit.gEditValid)
            refuseNameUsedElsewhere(check);
    } else if (check.col == 3) {
        const QString letter = check.text.toUpper();
        if (letter == u"B" || letter == u"C" || letter == u"D") {
            check.text = letter;
            check.setCell(check.row, 2, letter);
            check.setCell(check.row, 3, letter);
            return;
        }
        enterDestination(check, {732, 2, true, listWordOfDevice});
    }
}

void rule733(AfterEditCheck& check)
{
    const int col = check.col;
    if (col == 1) {
        check.refuseOutsideRange(1, 12);
    } else if ((col >= 2 && col <= 9) || col == 12 || col == 15 || col == 18 || col == 23 ||
               col == 25) {
        check.refuseOutsideRange(1, 64);
    } else if (col == 10 || col == 13 || col == 16 || col == 19) {
        // Another type drops the destination beside it.
        if (check.cell(check.row, col) != check.context.form.edit.gOldCellText)
            check.setCell(check.row, col + 1, QString());
    } else if (col == 11 || col == 14 || col == 17 || col == 20) {
        enterDestination(check, {733, col - 1, false, listWordOfDevice});
    } else if (col == 21 || col == 24) {
        check.refuseOutsideRange(0, 99);
    }
}

// ---- 6011: the station groups, one column per group ---------------------------

constexpr int kGroupNameRow = 2;
constexpr int kSpecialRulesGroupTypeRow = 3;
constexpr int kTypeFedRow = 4;
constexpr int kGroupLeaderRow = 7;
constexpr int kSpecialRulesFirstMemberRow = 8;
constexpr int kGroupNameLength = 11;
constexpr int kGroupKind = 601;
// Group types (item ids) that fill row 4 with item word 10.
constexpr int kTypeFeedingA = 3;
constexpr int kTypeFeedingB = 4;
constexpr int kTypeFedWord = 10;
// A number kind is 16 bits.
constexpr qint64 kLargestKind = std::numeric_limits<qint16>::max();

bool sameWord(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

void rule6011(AfterEditCheck& check)
{
    switch (check.row) {
    case kGroupNameRow:
        CheckLengthOfCell(check.context, check.row, check.col, kGroupNameLength);
        break;
    case kSpecialRulesGroupTypeRow:
        fillRowAfterGroupType(check);
        break;
    case 5:
    case 6:
        check.refuseOutsideRange(0, 250);
        break;
    case kGroupLeaderRow:
        check.checkNumberOfKind(kGroupKind);
        break;
    default:
        if (check.row >= kSpecialRulesFirstMemberRow)
            checkGroupMember(check, kSpecialRulesFirstMemberRow);
        break;
    }
}

// ---- 7141: a list of texts ------------------------------------------------------

void specialRule7141(AfterEditCheck& check)
{
    if (check.col == 1) {
        if (refuseNameUsedElsewhere(check))
            return;
        // The list has no gaps: a new entry goes to the first empty row
        // above it.
        const QString entry = check.cell(check.row, 1);
        for (int r = check.grid().FixedRows(); r < check.row; ++r) {
            if (check.cell(r, 1).isEmpty()) {
                check.setCell(r, 1, entry);
                check.setCell(check.row, 1, QString());
                return;
            }
        }
    } else if (check.col == 6) {
        // Column 6 counts characters of the row's text, blanks included.
        check.refuseOutsideRange(0, int(check.grid().TextMatrix(check.row, 1).size()));
    }
}

// ---- IP addresses ----------------------------------------------------------------

struct AddressRows
{
    int mmc;
    std::vector<int> rows;
};

const std::vector<AddressRows>& addressRows()
{
    static const std::vector<AddressRows> table = {
        {841, {11}},
        {8372, {3, 4, 7}},
        {8450, {5, 6, 7}},
        {8451, {1, 2, 3}},
    };
    return table;
}

void ruleOfAddressRows(AfterEditCheck& check)
{
    for (const AddressRows& sheet : addressRows())
        if (sheet.mmc == check.mmc && std::ranges::find(sheet.rows, check.row) != sheet.rows.end())
            CheckIpAddressOfCell(check.context, check.row, check.col, false);
}

} // namespace

void fillRowAfterGroupType(AfterEditCheck& check)
{
    if (sameWord(check.text, check.itemWord(kTypeFeedingA)) ||
        sameWord(check.text, check.itemWord(kTypeFeedingB)))
        check.setCell(kTypeFedRow, check.col, check.itemWord(kTypeFedWord));
}

void checkGroupMember(AfterEditCheck& check, int firstMemberRow)
{
    const int type = GetItemIdByText(check.context.state, check.items(),
                                     check.cell(kSpecialRulesGroupTypeRow, check.col));
    const qint64 kind = QStringLiteral("601%1").arg(type).toLongLong();
    if (kind > kLargestKind) {
        // No number kind can name such a type, so no number fits it.
        check.refuseWith(check.langText(kSpecialRulesNoCandidate));
        return;
    }
    check.checkNumberOfKind(int(kind));
    if (!check.valid())
        return;
    const QString member = check.cell(check.row, check.col);
    if (member.isEmpty())
        return;
    for (int r = firstMemberRow; r < check.grid().Rows(); ++r) {
        if (r != check.row && check.cell(r, check.col) == member) {
            check.refuseAsDuplicate();
            return;
        }
    }
}

void CheckSpecialAfterEdit(AfterEditCheck& check)
{
    switch (check.mmc) {
    case 501:
        rule501(check);
        break;
    case 607:
        rule607(check);
        break;
    case 722:
    case 723:
        CheckKeyFeatureEntry(check);
        break;
    case 732:
        rule732(check);
        break;
    case 733:
        rule733(check);
        break;
    case 6011:
        rule6011(check);
        break;
    case 7141:
        specialRule7141(check);
        break;
    case 841:
    case 8372:
    case 8450:
    case 8451:
        ruleOfAddressRows(check);
        break;
    default:
        break;
    }
}

void addRulesOfSpecialSheets(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    for (const int mmc : {501, 607, 6011, 722, 723, 732, 733})
        rules.setRule(BeforeTable, mmc, CheckSpecialAfterEdit);
    // 7141 is handed over by the rules of its own range, while the edit
    // still stands.
    for (const int mmc : {841, 8372, 8450, 8451})
        rules.setRule(AfterTable, mmc, CheckSpecialAfterEdit);
}
