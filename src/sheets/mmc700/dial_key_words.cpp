// The item words per dial key (704): the keys 0 to 9, "*" and "#" as rows,
// one record per character number as a column.

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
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

constexpr int kDialKeyWordsMmc = 704;
const QString kCharNo = QStringLiteral("char_no");
// Field 0 holds the character number and fields 1 to 12 the keys, so a key's number from 1 is also
// its field number in the record.
constexpr int kCharField = 0;
constexpr int kKeys = 12;
constexpr int kDialKeyWordsNoneWord = 0;
// The print covers the first three characters, named X, Y and Z.
constexpr int kPrintedChars = 3;
constexpr int kEntryWidth = 10;
constexpr int kEntriesPerLine = 6;
// Four blanks, as wide as the "X : " that opens a printed character, so that the second line of
// six keys stands under the first.
const QString kContinuation = QStringLiteral("    ");

// Key k (from 1) of the twelve: "0" to "9", "*", "#".
QString keyLabel(int key)
{
    // Keys 1 to 10 are the digits one lower, so key 1 gives "0" and key 10 gives "9"; only the
    // last two need a case of their own.
    if (key == 11)
        return QStringLiteral("*");
    if (key == 12)
        return QStringLiteral("#");
    return QString::number(key - 1);
}

} // namespace

// Each column is one character's record and each row one of its fields. Every cell gets its word
// together with the stored value behind it, which is what lets saveDialKeys tell an edited cell
// from one left as shown.
Result<void> displayDialKeys(SheetContext& context, int, int, int)
{
    const AppState& state = context.state;
    // Keyed by character number; of several records for one character only the first counts.
    auto chars = firstRecordsBy(context.state.gWorkDb, kDialKeyWordsMmc, kCharNo);
    if (!chars)
        return chars.error();

    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString none = GetItemTextById(state, items, kDialKeyWordsNoneWord);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int key = row - grid.FixedRows() + 1;
        grid.setTextMatrix(row, 0, keyLabel(key));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            // The lookup keeps a character without a record apart from one whose field is empty.
            // Both show a word, but only the first is marked as having no record.
            const auto found = chars->constFind(col - grid.FixedCols());
            const QVariant stored = found == chars->cend() ? storedvalue::noRecord()
                                                           : storedvalue::shownFrom(&*found, key);
            // A missing character yields an empty set of values here, so its cells fall back to
            // the text of word 0.
            grid.setShownValue(
                row, col,
                storedvalue::optionWord(state, items,
                                        chars->value(col - grid.FixedCols()).value(key), 0, none),
                stored);
        }
    }
    return {};
}

// The columns whose cells were changed, each over its own character's
// record and only in the keys changed (a column without a record whole, as
// it shows): a blank cell as word 0. Keys left as shown and characters past
// the columns stay as stored.
Result<void> saveDialKeys(SheetContext& context, int, int, int)
{
    const AppState& state = context.state;
    dao::Recordset& items = storedvalue::itemsOf(context);
    const Grid& grid = context.form.grdForm;
    QList<Positioned> records;
    // The outer loop runs over columns because a record covers one character with all its keys.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        ChangedFields changed(grid);
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            // The row gives the field number. The word is turned into its id by the callback, and
            // a word that is not in the item list ends the whole save here, before any column has
            // been written.
            if (auto read = changed.add(
                    row - grid.FixedRows() + 1, row, col,
                    [&]() -> Result<QVariant> {
                        const QString word = grid.TextMatrix(row, col);
                        // A blank cell is settled before the lookup, so it is stored as word 0 and
                        // not refused as an unknown word.
                        const std::optional<int> id =
                            storedvalue::isBlank(word) ? std::optional<int>(kDialKeyWordsNoneWord)
                                                       : storedvalue::itemIdOf(state, items, word);
                        if (!id)
                            return saverefusal::refused(state, {kDialKeyWordsMmc, grid, row, col},
                                                        saverefusal::Reason::NotAWord);
                        return QVariant(*id);
                    });
                !read)
                return read;
        }
        // An untouched column adds nothing, so a character without a record does not gain one just
        // because the sheet was saved.
        if (!changed.anyEdited())
            continue;
        // The character number goes first as the key, then the fields to write. With only "*"
        // changed in the third column of a stored character, the record is field 0 with 2 and
        // field 11 with the new word's id.
        Positioned record{{kCharField, col - grid.FixedCols()}};
        for (auto field = changed.changed().cbegin(); field != changed.changed().cend(); ++field)
            record.append({field.key(), field.value()});
        records.append(record);
    }
    // Writing waits until all columns have been read, so a refusal in the last column leaves the
    // earlier ones unwritten too.
    return keyedrecords::writeByKey(context.state.gWorkDb, kDialKeyWordsMmc, {kCharField}, records);
}

// Characters X, Y and Z, each in two lines of six keys.
Result<void> printDialKeys(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    const QHash<int, Values> chars = firstRecordsBy(context.table, kCharNo);
    for (int number = 0; number < kPrintedChars; ++number) {
        // A character without a record gives empty values, and its twelve keys then print as word
        // 0.
        const Values values = chars.value(number);
        // Number 0 gives X, 1 gives Y and 2 gives Z; a larger kPrintedChars would run past the
        // letters.
        QString line = QChar(u'X' + number) + QStringLiteral(" : ");
        for (int key = 1; key <= kKeys; ++key) {
            const QVariant code = values.value(key);
            const int word = storedvalue::isEmptyByte(code) ? kDialKeyWordsNoneWord : code.toInt();
            line += printlines::fillLeft(u'(' + keyLabel(key) + QStringLiteral(") ") +
                                             GetItemTextById(state, context.items, word),
                                         kEntryWidth);
            // Lines go out after keys 6 and 12. Nothing is left over because twelve is a multiple
            // of six; the two constants have to keep that relation.
            if (key % kEntriesPerLine == 0) {
                context.writeLine(line);
                line = kContinuation;
            }
        }
    }
    return {};
}

// Per column, hidden or not, its caption and every key, six to a paragraph.
Result<void> previewDialKeys(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        QString line = u'(' + gridprint::header(grid, col) + QStringLiteral(") ");
        // Counts the keys from 1 whatever the number of fixed rows, so that the sixth and twelfth
        // close a paragraph.
        int count = 1;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row, ++count) {
            line += printlines::fillLeft(gridprint::cell(grid, row, 0) + QStringLiteral(": ") +
                                             gridprint::cell(grid, row, col),
                                         kEntryWidth);
            // A paragraph is added only when six entries are full, which relies on the grid having
            // its twelve key rows.
            if (count % kEntriesPerLine == 0) {
                context.doc.addParagraph(line);
                line = kContinuation;
            }
        }
    }
    return {};
}

} // namespace mmc700
