/*
 * Converts stored values to cell texts and back, with one set of rules for empty values, item
 * words, numbers and text cut to a byte length. A display marks where a cell came from with
 * shownFrom, and on save that mark decides whether the stored value or the cell's text counts. The
 * word lookups walk the caller's item recordset and leave its cursor moved, so no caller may rely
 * on its position afterwards.
 */
#include "sheets/common/stored_values.h"

#include <limits>

#include <QRegularExpression>

#include "platform/dao/recordset.h"
#include "platform/text/code_page.h"
#include "platform/text/conversions.h"
#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace storedvalue {

bool isEmptyByte(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == EmptyByte;
}

std::optional<int> keptBits(const QVariant& stored, int mask)
{
    // The no-record mark needs its own test: it has no number in it, so toInt() would give 0 and
    // pass for real bits. A stored 0x35 with mask 0x0F keeps 5.
    if (isEmptyByte(stored) || isNoRecord(stored))
        return std::nullopt;
    return stored.toInt() & mask;
}

bool isEmptyWord(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == EmptyWord;
}

namespace {
// The type of the noRecord() mark: no field holds one.
struct NoRecordMark
{};
} // namespace

QVariant noRecord()
{
    return QVariant::fromValue(NoRecordMark{});
}

bool isNoRecord(const QVariant& shownFrom)
{
    // The test is on the type, not on Null, because a Null field of an existing record is a stored
    // value that must be written back as Null.
    return shownFrom.metaType() == QMetaType::fromType<NoRecordMark>();
}

QVariant shownFrom(const QVariantList* record, int position)
{
    if (!record)
        return noRecord();
    // A position outside the record gives Null rather than the no-record mark, so the untouched
    // cell saves Null instead of reading its text.
    return position >= 0 && position < record->size() ? record->at(position) : QVariant();
}

bool isBlank(const QString& cell)
{
    return cell.trimmed().isEmpty();
}

QString optionWord(const AppState& state, dao::Recordset& items, const QVariant& code, int offset,
                   const QString& noValueWord)
{
    if (isEmptyByte(code))
        return noValueWord;
    // Code 2 with offset 100 shows item 102, and optionCode takes the 100 off again.
    return GetItemTextById(state, items, code.toInt() + offset);
}

std::optional<int> itemIdOf(const AppState& state, dao::Recordset& items, const QString& word)
{
    // The full int range leaves no row out by its id.
    return itemIdIn(state, items, word, std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max());
}

std::optional<int> itemIdIn(const AppState& state, dao::Recordset& items, const QString& word,
                            int low, int high)
{
    const QString wanted = word.trimmed();
    const int idField = 1;
    const int wordField = 2;
    for (items.moveFirst(); !items.isEOF(); items.moveNext()) {
        const int id = items.value(idField).toInt();
        // The first match in table order wins when several applicable rows in the range share the
        // word.
        if (id >= low && id <= high &&
            QString::compare(items.value(wordField).toString().trimmed(), wanted,
                             Qt::CaseInsensitive) == 0 &&
            rowApplies(state, items))
            return id;
    }
    return std::nullopt;
}

std::optional<int> optionCode(const AppState& state, dao::Recordset& items, const QString& word,
                              int offset, const QString& noValueWord)
{
    const QString cell = word.trimmed();
    // The no-value word is tested before the item lookup, so it gives EmptyByte even where an item
    // row has the same word.
    if (cell.isEmpty() || QString::compare(cell, noValueWord.trimmed(), Qt::CaseInsensitive) == 0)
        return EmptyByte;
    const std::optional<int> id = itemIdOf(state, items, cell);
    if (!id)
        return std::nullopt;
    return *id - offset;
}

std::optional<int> numberIn(const QString& cell, int low, int high)
{
    const auto number = TextConv::leadingIntegerWithin(cell, low, high);
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

std::optional<int> startingNumberIn(const QString& cell, int low, int high)
{
    // A cell that starts with a digit, the usual one, needs no pattern.
    if (!cell.isEmpty() && cell.front() >= u'0' && cell.front() <= u'9')
        return numberIn(cell, low, high);
    // The pattern runs on a copy without blanks: "- 5" becomes "-5" and passes, as does "-.5",
    // while "abc" and "-" do not. It only decides whether a number starts the cell; the number
    // itself is read from the original text.
    static const QRegularExpression start(QStringLiteral("^[+-]?\\.?[0-9]"));
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    QString packed = cell;
    packed.remove(blanks);
    if (!start.match(packed).hasMatch())
        return std::nullopt;
    return numberIn(cell, low, high);
}

bool fitsBytes(const AppState& state, const QString& text, int bytes)
{
    // The limit counts encoded bytes, not characters, so the same text can fit in one language's
    // code page and not in another's.
    return CodePage::forLanguage(state.gUseLang).byteLength(text) <= bytes;
}

QString textForField(const AppState& state, const QString& cell, int bytes)
{
    // Trimming comes before the cut, so leading blanks use up none of the bytes.
    return CutTextToBytes(cell.trimmed(), bytes, state.gUseLang);
}

QVariant textOrNull(const AppState& state, const QString& cell, int bytes)
{
    const QString text = textForField(state, cell, bytes);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString trimmedText(const QVariant& stored)
{
    return stored.isNull() ? QString() : stored.toString().trimmed();
}

std::optional<int> storedPort(const QVariant& stored)
{
    // Port 0 is a value like any other and is returned as 0.
    if (isEmptyWord(stored))
        return std::nullopt;
    return stored.toInt();
}

QString ItemWords::text(int id)
{
    // The answer is kept for the life of the object, so a later change to the item rows does not
    // show in it.
    auto found = m_texts.constFind(id);
    if (found == m_texts.cend())
        found = m_texts.insert(id, GetItemTextById(m_state, m_items, id));
    return *found;
}

int ItemWords::id(const QString& word)
{
    // The key is the word exactly as passed: spellings that differ in case or blanks are looked up
    // separately.
    auto found = m_ids.constFind(word);
    if (found == m_ids.cend())
        found = m_ids.insert(word, GetItemIdByText(m_state, m_items, word));
    return *found;
}

dao::Recordset& itemsOf(SheetContext& context)
{
    // The result is a reference, so the empty set must outlive the call; all callers without items
    // share this one object.
    static dao::Recordset none;
    return context.items ? *context.items : none;
}

Error noLookups(int mmc)
{
    return Error{std::make_error_code(std::errc::invalid_argument),
                 QStringLiteral("MMC %1: no item words or defaults are open").arg(mmc)};
}

} // namespace storedvalue
