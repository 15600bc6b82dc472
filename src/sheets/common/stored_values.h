#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QVariant>

#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "platform/result.h"

struct AppState;
struct SheetContext;
namespace dao {
class Recordset;
}

/// How the sheets turn stored values into cell texts and back: the empty
/// values of bytes and words, option codes shown as item words, numbers and
/// byte-limited texts.
namespace storedvalue {

/// A byte field with no value: Null or 255 (EmptyByte).
bool isEmptyByte(const QVariant& stored);
/// A 16-bit field with no value: Null or 32767 (EmptyWord).
bool isEmptyWord(const QVariant& stored);
/// A cell that holds nothing but blanks.
bool isBlank(const QString& cell);

/// A stored text without its blanks; empty for Null.
QString trimmedText(const QVariant& stored);
/// The port a 16-bit reference field holds; none for Null or EmptyWord.
std::optional<int> storedPort(const QVariant& stored);

/// The cell word of an option code: the item word of code + offset among
/// the MMC's item rows, or `noValueWord` for an empty byte.
QString optionWord(const AppState& state, dao::Recordset& items, const QVariant& code, int offset,
                   const QString& noValueWord);

/// The mark a display leaves, as the stored value, in a cell of a row that
/// has no record: the cell saves what its text reads as, and a row whose
/// cells are all left as shown gets no record (see RowValues::allKept).
QVariant noRecord();
bool isNoRecord(const QVariant& shownFrom);
/// What a cell showing field `position` of `record` was shown from: the
/// field, or noRecord() for a row without a record.
QVariant shownFrom(const QVariantList* record, int position);

/// The bits of `mask` that a packed byte left as shown keeps of `stored`;
/// none when it holds no value (Null, EmptyByte or no record), where the
/// part's cell says what to write.
std::optional<int> keptBits(const QVariant& stored, int mask);

/// The values a save writes for one row of a grid. A cell left as the
/// display showed it gives back the stored value it was shown from (see
/// Grid::setShownValue), so a value its text cannot say survives an
/// untouched save; any other cell gives what its reader makes of its text.
class RowValues
{
public:
    RowValues(const Grid& grid, int row) : m_grid(grid), m_row(row) {}

    /// Adds `field` from cell `col`. `fromText` reads a cell that was changed
    /// (or never shown with a value): it returns the value, or a Result that
    /// may refuse the cell.
    template <class Read> Result<void> add(const QString& field, int col, Read fromText)
    {
        const std::optional<QVariant> kept = m_grid.storedValue(m_row, col);
        if (kept && !isNoRecord(*kept)) {
            m_values.append({field, *kept});
            return {};
        }
        if (!kept)
            m_allKept = false;
        auto value = fromText();
        if constexpr (requires { value.error(); }) {
            if (!value)
                return value.error();
            m_values.append({field, QVariant(*value)});
        } else {
            m_values.append({field, QVariant(value)});
        }
        return {};
    }

    /// Every cell added was left as shown (a row without a record stays so).
    bool allKept() const { return m_allKept; }
    const dao::FieldValues& fields() const { return m_values; }

private:
    const Grid& m_grid;
    int m_row;
    bool m_allKept = true;
    dao::FieldValues m_values;
};

/// The item words of one display or save, each looked up once: a sheet asks
/// the same few words for every row. Answers as GetItemTextById and
/// GetItemIdByText do.
class ItemWords
{
public:
    ItemWords(const AppState& state, dao::Recordset& items) : m_state(state), m_items(items) {}

    QString text(int id);
    int id(const QString& word);

private:
    const AppState& m_state;
    dao::Recordset& m_items;
    QHash<int, QString> m_texts;
    QHash<QString, int> m_ids;
};

/// The item words the dispatcher opened for the sheet being shown or saved;
/// an empty set when it opened none.
dao::Recordset& itemsOf(SheetContext& context);

/// The error of a sheet case called without the item words (and defaults)
/// that the dispatcher opens for it.
Error noLookups(int mmc);

/// The text_id of the first applicable item row whose word is `word`
/// (trimmed, without regard to case); none when no row has it.
std::optional<int> itemIdOf(const AppState& state, dao::Recordset& items, const QString& word);

/// The same among the rows whose text_id lies from `low` to `high`: a
/// column's own list, where a word also stands in another column's list.
std::optional<int> itemIdIn(const AppState& state, dao::Recordset& items, const QString& word,
                            int low, int high);

/// The option code of a cell word, the inverse of optionWord: EmptyByte for
/// a blank cell or the no-value word, the item's id - offset for an item
/// word; none for any other word (the save refuses it).
std::optional<int> optionCode(const AppState& state, dao::Recordset& items, const QString& word,
                              int offset, const QString& noValueWord);

/// The number a cell begins with (halves to even, as every number cell is
/// read); none when it lies outside `low` to `high`.
std::optional<int> numberIn(const QString& cell, int low, int high);

/// The number a cell begins with, as numberIn reads it; none when the cell
/// does not begin with a number (after its blanks, a sign or a decimal
/// point, a digit) or the number lies outside `low` to `high`.
std::optional<int> startingNumberIn(const QString& cell, int low, int high);

/// A cell's text trimmed and cut to what a field of `bytes` bytes holds in
/// the language's code page.
QString textForField(const AppState& state, const QString& cell, int bytes);
/// Whether `text` takes at most `bytes` bytes in the language's code page,
/// as the telephone system counts a text field.
bool fitsBytes(const AppState& state, const QString& text, int bytes);
/// The same as a value to store: Null for a blank cell.
QVariant textOrNull(const AppState& state, const QString& cell, int bytes);

} // namespace storedvalue
