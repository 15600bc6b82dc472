// The settings record 805: 76 bytes in one record, a grid row per field.
// Rows 1 to 64 hold option codes in eight groups of eight (item words of
// codes 0 to 7), rows 65 to 72 one digit each, then a digit, two option
// codes and a last digit. Kinds 17 and 18 keep four options at the front
// of the record, shown in rows of the full layout. The save edits the
// record in place, so fields the sheet does not write keep their values.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kGroupCol = 0;
constexpr int kLabelCol = 1;
constexpr int kSettingsRecordValueCol = 2;
constexpr int kLastOptionRow = 64;
constexpr int kFirstDigitRow = 65;
constexpr int kFirstClosingRow = 73;
constexpr int kWordRows[] = {74, 75};
constexpr int kGroupRows = 8;
constexpr int kSettingsRecordLastCode = 7;
constexpr int kSettingsRecordDefaultOther = 1;
const QString kReserved = QStringLiteral("Reserved");

// The rows kinds 17 and 18 show among 1 to 64, and the fields behind them.
struct ShortRow
{
    int row;
    int field;
};
using ShortRecord = std::array<ShortRow, 4>;
constexpr ShortRecord kKind17 = {{{10, 0}, {11, 1}, {18, 3}, {19, 4}}};
constexpr ShortRecord kKind18 = {{{10, 0}, {12, 2}, {26, 6}, {28, 8}}};

const ShortRecord* shortRecordOf(int kind)
{
    if (kind == 17)
        return &kKind17;
    if (kind == 18)
        return &kKind18;
    return nullptr;
}

bool isWordRow(int row)
{
    return row <= kLastOptionRow || std::ranges::find(kWordRows, row) != std::end(kWordRows);
}

int fieldOf(int row)
{
    return row - 1;
}

// The rows the sheet hides, in order: reserved settings, the closing rows
// the country lacks, then the rows the kind lacks.
struct HideStep
{
    // Whether the step applies to the system, and the rows it hides.
    std::function<bool(const AppState& state)> applies;
    std::function<bool(const Grid& grid, int row)> hides;
};

bool shownOnlyIn(int row, std::initializer_list<int> rows)
{
    return row <= kLastOptionRow && std::ranges::find(rows, row) == rows.end();
}

const std::vector<HideStep>& hideSteps()
{
    static const std::vector<HideStep> steps = {
        {[](const AppState&) { return true; },
         [](const Grid& grid, int row) {
             return row <= kLastOptionRow &&
                    (grid.TextMatrix(row, kGroupCol).trimmed() == kReserved ||
                     grid.TextMatrix(row, kLabelCol).trimmed() == kReserved);
         }},
        {[](const AppState& state) { return state.gCountryCode == 1; },
         [](const Grid& grid, int row) {
             return row >= kFirstClosingRow && row <= grid.Rows() - 2;
         }},
        {[](const AppState& state) { return state.gSystemKind == 17; },
         [](const Grid&, int row) {
             return shownOnlyIn(row, {10, 11, 18, 19}) || row >= kFirstClosingRow;
         }},
        {[](const AppState& state) { return state.gSystemKind == 18; },
         [](const Grid&, int row) {
             return shownOnlyIn(row, {10, 12, 26, 28}) || row >= kFirstClosingRow;
         }},
        {[](const AppState& state) {
             return inKinds(state.gSystemKind, 9, 29) && !shortRecordOf(state.gSystemKind);
         },
         [](const Grid& grid, int row) {
             return row == grid.Rows() - 1;
         }},
        // Kinds 19 to 29 show the four options kind 17 keeps.
        {[](const AppState& state) { return inKinds(state.gSystemKind, 19, 29); },
         [](const Grid&, int row) {
             return shownOnlyIn(row, {10, 11, 18, 19});
         }},
    };
    return steps;
}

void hideRows(const AppState& state, Grid& grid)
{
    for (const HideStep& step : hideSteps()) {
        if (!step.applies(state))
            continue;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            if (step.hides(grid, row))
                grid.setRowHeight(row, 0);
    }
}

// The grid row that shows `field` of the record.
int rowOf(int kind, int field)
{
    if (const ShortRecord* shortRecord = shortRecordOf(kind))
        if (const auto* shown = std::ranges::find(*shortRecord, field, &ShortRow::field);
            shown != shortRecord->end())
            return shown->row;
    return field + 1;
}

// What a row shows for an empty field.
QString rowDefault(const AppState& state, dao::Recordset& defaults, int row)
{
    return GetDefaultValue(state, defaults, row, kSettingsRecordDefaultOther, 0, false);
}

QString shownValue(storedvalue::ItemWords& words, int row, const QVariant& value)
{
    return isWordRow(row) ? words.text(value.toInt()) : QString::number(value.toInt());
}

} // namespace

Result<void> displaySettings(SheetContext& context, int mmc, int, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    if (!record)
        return record.error();
    Grid& grid = context.form.grdForm;
    storedvalue::ItemWords words(state, *context.items);
    const ShortRecord* shortRecord = shortRecordOf(state.gSystemKind);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // Kinds 17 and 18 show the field behind the row.
        int field = fieldOf(row);
        if (shortRecord && row <= kLastOptionRow) {
            const auto* behind = std::ranges::find(*shortRecord, row, &ShortRow::row);
            if (behind == shortRecord->end()) {
                grid.setTextMatrix(row, kSettingsRecordValueCol, QString());
                continue;
            }
            field = behind->field;
        }
        const QVariant value = record->value(field);
        grid.setShownValue(row, kSettingsRecordValueCol,
                           storedvalue::isEmptyByte(value)
                               ? rowDefault(state, *context.defaults, row)
                               : shownValue(words, row, value),
                           record->exists() ? value : storedvalue::noRecord());
    }
    grid.setRowHeightMin(0);
    hideRows(state, grid);
    return {};
}

Result<void> saveSettings(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    const ShortRecord* shortRecord = shortRecordOf(state.gSystemKind);
    QMap<int, QVariant> changed;
    bool allKept = true;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        int field = fieldOf(row);
        if (shortRecord && row <= kLastOptionRow) {
            const auto* behind = std::ranges::find(*shortRecord, row, &ShortRow::row);
            if (behind == shortRecord->end())
                continue;
            field = behind->field;
        }
        // A cell left as shown keeps its field, a value no word or digit
        // says included; without a record, it saves what it reads as once
        // another cell is changed.
        const std::optional<QVariant> kept = grid.storedValue(row, kSettingsRecordValueCol);
        allKept = allKept && kept;
        if (kept && !storedvalue::isNoRecord(*kept))
            continue;
        const QString cell = grid.TextMatrix(row, kSettingsRecordValueCol);
        // A blank cell (a code without a word shows blank) keeps its field.
        if (storedvalue::isBlank(cell))
            continue;
        if (isWordRow(row)) {
            const std::optional<int> code =
                storedvalue::itemIdIn(state, *context.items, cell, 0, kSettingsRecordLastCode);
            if (!code)
                return saverefusal::refused(state, {mmc, grid, row, kSettingsRecordValueCol},
                                            saverefusal::Reason::NotAWord);
            changed.insert(field, *code);
            continue;
        }
        const int last = row == grid.Rows() - 1 ? kSettingsRecordLastCode : 9;
        const std::optional<int> digit = storedvalue::numberIn(cell, 0, last);
        if (!digit)
            return saverefusal::refused(state, {mmc, grid, row, kSettingsRecordValueCol},
                                        saverefusal::Reason::OutOfRange, 0, last);
        changed.insert(field, *digit);
    }
    if (allKept || changed.isEmpty())
        return {};
    return singlerecord::write(state.gWorkDb, mmc, *record, changed);
}

Result<void> printSettings(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    // Each field prints as its row shows it: the row's default where the
    // field is empty or there is no record, else its word or number.
    dao::Recordset defaults = context.info.defaultRows(state, mmc);
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    auto shown = [&](int field) {
        const int row = rowOf(state.gSystemKind, field);
        const QVariant value = record.value(field);
        if (!record.exists() || storedvalue::isEmptyByte(value))
            return rowDefault(state, defaults, row);
        return shownValue(words, row, value);
    };
    auto digitLine = [&] {
        QString line = u' ' + caption(131) + QStringLiteral(" : ");
        for (int i = 0; i < kGroupRows; ++i)
            line += fillLeft(QString::number(i) + u'(' + shown(64 + i), 3) + QStringLiteral(")   ");
        context.writeLine(line);
    };
    struct ShortLine
    {
        int group;
        int label;
        int field;
    };
    auto shortLines = [&](std::initializer_list<ShortLine> lines) {
        for (const ShortLine& line : lines)
            context.writeLine(u'(' + fillRight(caption(line.group), 4) + QStringLiteral(") ") +
                              fillLeft(caption(line.label), 4) + QStringLiteral(": ") +
                              shown(line.field));
        digitLine();
    };
    if (state.gSystemKind == 17) {
        shortLines({{21, 22, 0}, {21, 24, 1}, {37, 38, 3}, {37, 40, 4}});
        return {};
    }
    if (state.gSystemKind == 18) {
        shortLines({{21, 25, 0}, {21, 26, 2}, {53, 54, 6}, {53, 55, 8}});
        return {};
    }
    // Each group's eighth setting is reserved and not shown. Every group
    // the sheet shows prints, titled by the group caption of its first row
    // as the sheet names it; a word filling its width stands apart from
    // the next label.
    constexpr int kPrintedGroups = kGroupRows;
    constexpr int kPrintedEntries = kGroupRows - 1;
    for (int group = 0; group < kPrintedGroups; ++group) {
        context.writeLine(u'(' + caption(2 * (kGroupRows * group + 1) + 1) + u')');
        QString line;
        for (int entry = 0; entry < kPrintedEntries; ++entry) {
            const QString value = shown(kGroupRows * group + entry);
            line += fillLeft(caption(4 + 2 * entry), 4) + u':' +
                    (entry + 1 < kPrintedEntries ? printlines::fillApart(value, 6)
                                                 : fillLeft(value, 6));
        }
        context.writeLine(line);
    }
    digitLine();
    const QString closingLabels[] = {caption(147) + u' ' + caption(148),
                                     caption(149) + u' ' + caption(150),
                                     caption(151) + u' ' + caption(152), caption(153)};
    QString closing;
    for (int i = 0; i < int(std::size(closingLabels)); ++i)
        closing += fillLeft(closingLabels[i], 12) + u':' + shown(72 + i) + QStringLiteral("   ");
    context.writeLine(closing);
    return {};
}

Result<void> previewSettings(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    auto text = [&](int row, int col) {
        return gridprint::cell(grid, row, col);
    };
    auto shown = [&](int row) {
        return grid.RowHeight(row) != 0;
    };
    auto digitLine = [&](int head) {
        QString line = u'(' + text(head, kGroupCol) + QStringLiteral(") ");
        for (int i = 0; i < kGroupRows; ++i)
            line += QString::number(i) + QStringLiteral(": ") +
                    text(head + i, kSettingsRecordValueCol) + QStringLiteral("   ");
        context.doc.addParagraph(line);
    };
    const int first = grid.FixedRows();
    const int optionEnd = std::min(kLastOptionRow, grid.Rows() - 1);
    if (shortRecordOf(context.state.gSystemKind)) {
        for (int row = first; row <= optionEnd; ++row)
            if (shown(row))
                context.doc.addParagraph(u'(' + fillRight(text(row, kGroupCol), 4) +
                                         QStringLiteral(") ") + fillLeft(text(row, kLabelCol), 5) +
                                         QStringLiteral(": ") + text(row, kSettingsRecordValueCol));
        if (grid.Rows() > kFirstDigitRow + kGroupRows - 1)
            digitLine(kFirstDigitRow);
    } else {
        // A hidden group head drops its whole group.
        for (int head = first; head < kFirstClosingRow && head < grid.Rows(); head += kGroupRows) {
            if (!shown(head))
                continue;
            if (head >= kFirstDigitRow) {
                if (head + kGroupRows - 1 < grid.Rows())
                    digitLine(head);
                continue;
            }
            const QString start = u'(' + fillRight(text(head, kGroupCol), 4) + QStringLiteral(") ");
            QString line = start;
            int entries = 0;
            for (int row = head; row < head + kGroupRows && row < grid.Rows(); ++row) {
                if (!shown(row))
                    continue;
                line += fillLeft(text(row, kLabelCol), 4) + QStringLiteral(": ") +
                        text(row, kSettingsRecordValueCol) + QStringLiteral("   ");
                if (++entries % 5 == 0) {
                    context.doc.addParagraph(line);
                    line = QString(7, u' ');
                }
            }
            if (line.size() > 7)
                context.doc.addParagraph(line);
        }
    }
    for (int row = kFirstClosingRow; row < grid.Rows(); ++row)
        if (shown(row))
            context.doc.addParagraph(
                fillLeft(text(row, kGroupCol) + u' ' + text(row, kLabelCol), 17) +
                QStringLiteral(": ") + text(row, kSettingsRecordValueCol));
    return {};
}

} // namespace mmc800
