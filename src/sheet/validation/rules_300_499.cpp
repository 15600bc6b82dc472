#include "sheet/validation/rules_300_499.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/cell_entry.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kUsedOrOwn = 2036;

// Sheet 303: the five numbers of an entry, and how many other entries may
// hold a number among their columns 1 to 4.
constexpr int kLastNumberCol = 4;
constexpr int kMostOtherEntries = 3;

// Sheets 306 and 316: the row's own station and the one it names.
constexpr int kRules300499OwnCol = 1;
constexpr int kNamedCol = 2;

// Sheet 411: the option word and the word that depends on it.
constexpr int kOptionCol = 2;
constexpr int kDependentCol = 3;

// Sheet 426: the text columns with their lengths, and the kind of its
// numbers.
constexpr int kShortTextCol = 4;
constexpr int kShortTextLength = 10;
constexpr int kLongTextCol = 5;
constexpr int kLongTextLength = 20;
constexpr int kFirstNumberCol = 7;
constexpr int kLastNumberCol426 = 17;
constexpr int kNumberKind426 = 4260;

// Sheet 426: the item word for the device of a number's port.
struct DeviceWord
{
    int device;
    int item;
};
constexpr DeviceWord kDeviceWords[] = {{100, 10}, {101, 9}, {102, 2}, {103, 3}, {104, 5}, {105, 5}};
constexpr int kOtherDeviceWord = 1;

// Sheet 420: the kind words and the highest number each takes.
const QString kDnis = QStringLiteral("DNIS");
const QString kAni = QStringLiteral("ANI");
constexpr int kMostDnisDigits = 7;
constexpr int kMostAniDigits = 10;

// Sheet 430: the blocks of ports that share their settings; columns from 4
// on are settings.
struct PortBlock
{
    int first;
    int last;
};
constexpr PortBlock kBlocks430[] = {{0, 31},    {32, 63},   {64, 95},   {200, 231}, {232, 263},
                                    {264, 295}, {400, 431}, {432, 463}, {464, 495}};
constexpr int kFirstSharedCol = 4;

const QString kPairs = QStringLiteral("217");
const QString kRules300499Plan = QStringLiteral("724");
const QString kRules300499PortNo = QStringLiteral("port_no");

// The port of a row by its column 0; none for a row without one.
std::optional<int> portOf(const AfterEditCheck& check, int row)
{
    const QString text = check.cell(row, 0);
    if (text.isEmpty())
        return std::nullopt;
    return wholeNumberOf(text);
}

// 301 and 310: the port paired on sheet 217 takes the same setting.
void pairedPort(AfterEditCheck& check)
{
    const auto port = portOf(check, check.row);
    if (!port)
        return;
    auto pairs = check.context.state.gWorkDb.openTable(
        kPairs, dao::Criteria().eq(kRules300499PortNo, *port));
    if (!pairs || pairs->isEOF() || pairs->fieldCount() < 2 || pairs->value(1).isNull())
        return;
    const int paired = pairs->value(1).toInt();
    const QString typed = check.grid().TextMatrix(check.row, check.col);
    for (int r = check.grid().FixedRows(); r < check.grid().Rows(); ++r)
        if (r != check.row && portOf(check, r) == paired) {
            check.setCell(r, check.col, typed);
            return;
        }
}

// 303: a number stands once in column 0, never beside itself in an entry,
// and in columns 1 to 4 of at most three other entries.
void numbers303(AfterEditCheck& check)
{
    const Grid& grid = check.grid();
    const int first = grid.FixedRows();
    const int end = grid.Rows();
    const int lastCol = std::min(kLastNumberCol, grid.Cols() - 1);
    const QString& number = check.text;
    const auto holds = [&](int r, int c) {
        return check.cell(r, c) == number;
    };
    const auto refuse = [&] {
        check.refuseWith(check.langText(kUsedOrOwn));
    };

    if (check.col == 0) {
        for (int c = 0; c <= lastCol; ++c)
            for (int r = first; r < end; ++r)
                if (r != check.row && holds(r, c))
                    return refuse();
        return;
    }
    for (int r = first; r < end; ++r)
        if (holds(r, 0))
            return refuse();
    for (int c = 1; c <= lastCol; ++c)
        for (int r = check.row; c != check.col && r < end; ++r)
            if (holds(r, c))
                return refuse();
    int others = 0;
    for (int r = first; r < end; ++r)
        for (int c = 1; r != check.row && c <= lastCol; ++c)
            if (holds(r, c))
                ++others;
    if (others > kMostOtherEntries)
        refuse();
}

// 306 and 316: a station may not name itself.
void namesItself(AfterEditCheck& check)
{
    if (check.col == kNamedCol &&
        check.cell(check.row, kRules300499OwnCol) == check.cell(check.row, kNamedCol))
        check.refuseWith(check.langText(kUsedOrOwn));
}

// 411: the option word decides the word beside it, by country.
void option411(AfterEditCheck& check)
{
    if (check.col != kOptionCol)
        return;
    const QString option = check.cell(check.row, kOptionCol);
    const auto is = [&](int id) {
        const QString word = check.itemWord(id);
        return !word.isEmpty() && QString::compare(option, word, Qt::CaseInsensitive) == 0;
    };
    const int country = check.context.state.gCountryCode;
    const bool homeCountry = country == 0 || country == 1;
    QString dependent;
    if (is(4))
        dependent.clear();
    else if (is(0))
        dependent = homeCountry ? QString() : check.itemWord(10);
    else if (is(2) || is(3))
        dependent = check.itemWord(homeCountry ? 10 : 20);
    check.setCell(check.row, kDependentCol, dependent);
}

// 426: the word beside a number names the kind of its port.
void labelNumber(AfterEditCheck& check)
{
    const QString number = check.cell(check.row, check.col);
    if (number.isEmpty())
        return;
    auto plan = check.context.state.gWorkDb.openTable(
        kRules300499Plan, dao::Criteria().eq(stationColumn(check.tenant), number));
    if (!plan || plan->isEOF())
        return;
    const int device = plan->value(QStringLiteral("device")).toInt();
    int item = kOtherDeviceWord;
    for (const DeviceWord& word : kDeviceWords)
        if (word.device == device)
            item = word.item;
    check.setCell(check.row, check.col - 1, check.itemWord(item));
}

void entry426(AfterEditCheck& check)
{
    if (check.col == kShortTextCol) {
        CheckLengthOfCell(check.context, check.row, check.col, kShortTextLength);
    } else if (check.col == kLongTextCol) {
        CheckLengthOfCell(check.context, check.row, check.col, kLongTextLength);
    } else if (check.col >= kFirstNumberCol && check.col <= kLastNumberCol426 &&
               check.col % 2 == 1) {
        if (check.services.CheckNumberOfKind)
            check.services.CheckNumberOfKind(check.context, kNumberKind426, check.text);
        // A refused number is back to its old text, which gets its word too.
        labelNumber(check);
    }
}

// 420: a kind word clears its number; DNIS and ANI numbers have their
// ranges. A number already shown blank is left alone, so that it keeps
// what it stood for (no value stays no value, not 0).
void dnisAni(AfterEditCheck& check)
{
    switch (check.col) {
    case 2:
    case 5:
        if (!check.cell(check.row, check.col + 1).isEmpty())
            check.setCell(check.row, check.col + 1, QString());
        break;
    case 3:
    case 6: {
        const QString kind = check.cell(check.row, check.col - 1);
        if (kind == kDnis)
            check.refuseOutsideRange(1, kMostDnisDigits);
        else if (kind == kAni)
            check.refuseOutsideRange(1, kMostAniDigits);
        break;
    }
    default:
        break;
    }
}

// 430: the ports of one block keep equal settings.
void block430(AfterEditCheck& check)
{
    const Grid& grid = check.grid();
    const auto port = portOf(check, check.row);
    if (check.col < kFirstSharedCol || check.col >= grid.Cols() || !port)
        return;
    const PortBlock* block = nullptr;
    for (const PortBlock& candidate : kBlocks430)
        if (candidate.first <= *port && *port <= candidate.last)
            block = &candidate;
    if (!block)
        return;
    const QString typed = grid.TextMatrix(check.row, check.col);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const auto other = portOf(check, r);
        if (r != check.row && other && block->first <= *other && *other <= block->last)
            check.setCell(r, check.col, typed);
    }
}

} // namespace

void addRulesOfMmc300To499(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    rules.setRule(BeforeTable, 411, option411);
    rules.setRule(BeforeTable, 426, entry426);
    rules.setRule(AfterTable, 301, pairedPort);
    rules.setRule(AfterTable, 310, pairedPort);
    rules.setRule(AfterTable, 303, numbers303);
    rules.setRule(AfterTable, 306, namesItself);
    rules.setRule(AfterTable, 316, namesItself);
    rules.setRule(AfterTable, 420, dnisAni);
    rules.setRule(AfterTable, 430, block430);
}
