// The entry lists with two option groups (702, 703): a text and twelve
// option words per entry, each list with its own table and words. The save
// closes the list up; an empty list keeps one record without a text.

#include <optional>

#include <QHash>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc700/entry_lists.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc700 {

namespace {

constexpr int kOptionListsTextCol = 1;
constexpr int kOptionListsEntryField = 0;
constexpr int kOptionListsTextField = 1;
// Column and field number at once: the display shows field `col` in column `col` and the save
// writes it back under the same number, so the option columns have to keep the order of the
// table's fields.
constexpr int kFirstOption = 2;
// The first group is 2 to 7 and the second 8 to 13, six options each, as previewGroup steps
// through them.
constexpr int kSecondGroup = 8;
constexpr int kTextBytes = 12;
// Looked up for an option without a value, and also the number the save stores for a blank option
// cell.
constexpr int kOptionListsNoneWord = 0;
constexpr int kTenantText = 8000;

// print and preview widths
constexpr int kOptionListsNumberWidth = 3;
constexpr int kPrintTextWidth = 13;
constexpr int kPrintOptionWidth = 7;
constexpr int kPreviewTextWidth = 13;
constexpr int kPreviewOptionWidth = 10;

// "  <group>: ==> <caption>: <word> ..." for the six columns from `first`.
QString previewGroup(const Grid& grid, int row, int first)
{
    QString line = QStringLiteral("  ") + gridprint::header(grid, first) + QStringLiteral(" ==> ");
    // The second bound ends the line early on a grid with fewer columns than the group needs.
    for (int col = first; col < first + 6 && col < grid.Cols(); ++col)
        line += printlines::fillLeft(gridprint::cell(grid, 1, col) + QStringLiteral(": ") +
                                         gridprint::cell(grid, row, col),
                                     kPreviewOptionWidth);
    return line;
}

} // namespace

// Walks the rows the grid already has and looks up a record for each, so a record whose entry
// number lies past the last row is not shown.
Result<void> displayOptionList(SheetContext& context, int mmc, int, int)
{
    const AppState& state = context.state;
    auto entries = firstRecordsBy(context.state.gWorkDb, mmc, kEntryNo);
    if (!entries)
        return entries.error();
    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString none = GetItemTextById(state, items, kOptionListsNoneWord);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // Entries count from 0 in the table and from 1 on the sheet: with one fixed row, row 1
        // looks up entry 0 and is labelled "1".
        const int entry = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        const auto found = entries->constFind(entry);
        // A row without a record stays blank in the option columns too, while an option without a
        // value in an existing record shows the none word.
        if (found == entries->cend()) {
            for (int col = kOptionListsTextCol; col < grid.Cols(); ++col)
                grid.setShownValue(row, col, QString(), storedvalue::noRecord());
            continue;
        }
        // The cell takes its text and the raw stored value together; the save asks for that value
        // again through keptValue when the cell was not changed.
        grid.setShownValue(row, kOptionListsTextCol,
                           storedvalue::trimmedText(found->value(kOptionListsTextField)),
                           found->value(kOptionListsTextField));
        for (int col = kFirstOption; col < grid.Cols(); ++col)
            grid.setShownValue(row, col,
                               storedvalue::optionWord(state, items, found->value(col), 0, none),
                               found->value(col));
    }
    return {};
}

// Collects the rows first and writes them in the single call at the end, so a refused word returns
// before any record is touched. A row with a blank text is passed over whole: its option words are
// neither checked nor stored.
Result<void> saveOptionList(SheetContext& context, int mmc, int, int)
{
    const AppState& state = context.state;
    dao::Recordset& items = storedvalue::itemsOf(context);
    const Grid& grid = context.form.grdForm;
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid, kOptionListsTextCol, grid.Cols() - 1))
        return {};
    QList<Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString text = grid.TextMatrix(row, kOptionListsTextCol);
        if (storedvalue::isBlank(text))
            continue;
        // An unchanged text goes back as the raw stored value, not as the trimmed text of the
        // cell; only a changed one is converted for the 12 byte field.
        const std::optional<QVariant> keptText =
            keptcells::keptValue(grid, row, kOptionListsTextCol);
        // The entry number is the count of records gathered so far, which closes the gaps: texts
        // in rows 1 and 3 become entries 0 and 1.
        Positioned record{
            {kOptionListsEntryField, int(records.size())},
            {kOptionListsTextField,
             keptText ? *keptText : storedvalue::textForField(state, text, kTextBytes)}};
        for (int col = kFirstOption; col < grid.Cols(); ++col) {
            // An unchanged option keeps its code without a look-up, so a stored code that matches
            // no word does not stop the save.
            if (const std::optional<QVariant> keptCode = keptcells::keptValue(grid, row, col)) {
                record.append({col, *keptCode});
                continue;
            }
            const QString word = grid.TextMatrix(row, col);
            // A blank cell is stored as 0, the none word; any other text has to be found among the
            // item words, or the save ends here with the row and column of the cell.
            const std::optional<int> id = storedvalue::isBlank(word)
                                              ? std::optional<int>(kOptionListsNoneWord)
                                              : storedvalue::itemIdOf(state, items, word);
            if (!id)
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::NotAWord);
            record.append({col, *id});
        }
        records.append(record);
    }
    if (records.isEmpty()) {
        // The placeholder names entry 0 and the none word for each option column but no text, and
        // records without a text are left out by the print.
        Positioned placeholder{{kOptionListsEntryField, 0}};
        for (int col = kFirstOption; col < grid.Cols(); ++col)
            placeholder.append({col, kOptionListsNoneWord});
        records.append(placeholder);
    }
    // The empty criteria take in the whole table, as these lists are not divided by tenant; the
    // text lists pass their tenant here.
    return closeUpRecords(context.state.gWorkDb, mmc, {},
                          {kOptionListsEntryField, grid.Rows() - grid.FixedRows()}, records);
}

// The entries with a text, each with its first option group as B: to G:.
Result<void> printOptionList(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    auto table = context.state.gWorkDb.openTable(QString::number(mmc), {}, {{kEntryNo}});
    if (!table)
        return table.error();
    // The same label follows the text on each line; its "1" stands for the first option group, the
    // only one printed.
    const QString group =
        QStringLiteral(": (") + GetLangText(state, kTenantText) + QStringLiteral("1) ");
    // Ordered by entry number when opened, so the lines come out in list order.
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QString text = storedvalue::trimmedText(table->value(kOptionListsTextField));
        if (text.isEmpty())
            continue;
        QString line = u'(' +
                       printlines::fillLeft(QString::number(table->value(kEntryNo).toInt() + 1),
                                            kOptionListsNumberWidth) +
                       QStringLiteral(") ") + printlines::fillLeft(text, kPrintTextWidth) + group;
        // Fields 2 to 7. The letter is 'A' + field - 1, so field 2 gives B and field 7 gives G.
        for (int field = kFirstOption; field < kSecondGroup; ++field) {
            const QVariant code = table->value(field);
            // The empty byte has to be caught before the look-up, as its number would otherwise be
            // taken for the number of a word.
            const int word = storedvalue::isEmptyByte(code) ? kOptionListsNoneWord : code.toInt();
            line += printlines::fillLeft(QChar(u'A' + field - 1) + QStringLiteral(":") +
                                             GetItemTextById(state, context.items, word),
                                         kPrintOptionWidth);
        }
        context.writeLine(line);
    }
    return {};
}

// Three paragraphs per entry with a text: the entry, then each option
// group.
Result<void> previewOptionList(PreviewContext& context, int)
{
    // Works from the texts of the print grid alone and reads no table, so both option groups
    // appear with the captions and words the grid holds.
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        const QString text = gridprint::cell(grid, row, kOptionListsTextCol);
        if (text.isEmpty())
            continue;
        context.doc.addParagraph(
            u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 4) + QStringLiteral(": ") +
            printlines::fillLeft(text, kPreviewTextWidth) + QStringLiteral(") "));
        context.doc.addParagraph(previewGroup(grid, row, kFirstOption));
        context.doc.addParagraph(previewGroup(grid, row, kSecondGroup));
    }
    return {};
}

} // namespace mmc700
