/*
 * Tests whether a cell's text fits the code page of the interface language, and words the refusal
 * when it doesn't. refusalOf and wideLetterRefusal judge one text and return nothing or a message
 * made of cellPlace plus a reason. checkCells walks a grid with the same letter test and a byte
 * limit, leaving out cells that a ShownTexts snapshot finds unchanged. The snapshot must therefore
 * be taken before edits start, and shows() must record later texts that count as shown.
 */
#include "sheet/text_letters.h"

#include <algorithm>
#include <system_error>

#include "platform/grid/grid.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace textletters {

namespace {

constexpr int kCellPlaceText = 9422;
constexpr int kLackingLetterText = 9921;
constexpr int kHangulHintText = 9922;
constexpr int kLongerThanCellText = 9931;
constexpr int kWideLetterText = 9569;

bool isHangul(QChar ch)
{
    // Syllables, jamo and compatibility jamo; these ranges lie in the basic plane, so one UTF-16
    // unit is enough to decide.
    const char16_t code = ch.unicode();
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) ||
           (code >= 0x3130 && code <= 0x318F);
}

// The column as the user sees it: its header, else its number from 1.
QString columnName(const Grid& grid, int col)
{
    // Walks upwards from the fixed row next to the data, so with two header rows the lower one
    // wins unless it is blank.
    for (int row = grid.FixedRows() - 1; row >= 0; --row) {
        const QString header = grid.TextMatrix(row, col).simplified();
        if (!header.isEmpty())
            return header;
    }
    return QString::number(col + 1);
}

CodePage codePageOf(const AppState& state)
{
    return CodePage::forLanguage(state.gUseLang);
}

} // namespace

QString cellPlace(const AppState& state, const Grid& grid, int mmc, int row, int col,
                  const QString& text)
{
    // Rows count from 1 below the headers: with one fixed row, grid row 3 is named 3. Header and
    // text go in through one arg() call, so a "%1" typed in either isn't taken for a placeholder.
    return GetLangText(state, kCellPlaceText)
        .arg(mmc)
        .arg(row - grid.FixedRows() + 1)
        .arg(columnName(grid, col), text);
}

QString lackingLetterReason(const AppState& state, const QString& letter)
{
    QString why = GetLangText(state, kLackingLetterText).arg(letter);
    if (!letter.isEmpty() && isHangul(letter.front()))
        why += u' ' + GetLangText(state, kHangulHintText);
    return why;
}

std::optional<QString> refusalOf(const AppState& state, const Grid& grid, int mmc, int row, int col,
                                 const QString& text)
{
    const QString letter = codePageOf(state).firstUnwritable(text);
    if (letter.isEmpty())
        return std::nullopt;
    return cellPlace(state, grid, mmc, row, col, text) + u' ' + lackingLetterReason(state, letter);
}

QString wideLetterReason(const AppState& state)
{
    return GetLangText(state, kWideLetterText);
}

std::optional<QString> wideLetterRefusal(const AppState& state, const Grid& grid, int mmc, int row,
                                         int col, const QString& text)
{
    const CodePage page = codePageOf(state);
    // An empty text passes, as it has no letter to fail.
    if (std::ranges::all_of(text, [&](QChar ch) { return page.charBytes(ch) == 1; }))
        return std::nullopt;
    return cellPlace(state, grid, mmc, row, col, text) + u' ' + wideLetterReason(state);
}

ShownTexts::ShownTexts(const Grid& grid)
    : m_rows(grid.Rows()), m_cols(grid.Cols()), m_texts(grid.texts())
{}

bool ShownTexts::unchanged(const Grid& grid, int row, int col) const
{
    // A cell outside the snapshot counts as changed and gets checked; a default-constructed
    // snapshot has no rows, so with it no cell is skipped.
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return false;
    const auto brought = m_broughtSince.constFind({row, col});
    const QString shown = brought != m_broughtSince.cend() ? *brought : m_texts.at(row, col);
    return shown == grid.TextMatrix(row, col);
}

void ShownTexts::shows(int row, int col, const QString& text)
{
    if (row >= 0 && row < m_rows && col >= 0 && col < m_cols)
        m_broughtSince.insert({row, col}, text);
}

Result<void> checkCells(const AppState& state, const Grid& grid, int mmc, const ShownTexts& shown,
                        const ByteLimit& byteLimit)
{
    const CodePage page = codePageOf(state);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (shown.unchanged(grid, row, col))
                continue;
            const QString text = grid.TextMatrix(row, col);
            if (auto refusal = refusalOf(state, grid, mmc, row, col, text))
                return Error{std::make_error_code(std::errc::invalid_argument), *refusal};
            // An empty byteLimit means no cell has a limit. The length is taken from the trimmed
            // text in code-page bytes: with a limit of 4, three two-byte letters make 6 and are
            // refused, while surrounding spaces don't count.
            if (text.isEmpty() || !byteLimit || grid.cellSecret(row, col))
                continue;
            // A text longer than the cell takes would reach the telephone
            // system cut to its field, as another text.
            if (const std::optional<int> bytes = byteLimit(row, col);
                bytes && page.byteLength(text.trimmed()) > *bytes)
                return Error{std::make_error_code(std::errc::invalid_argument),
                             cellPlace(state, grid, mmc, row, col, text) + u' ' +
                                 GetLangText(state, kLongerThanCellText).arg(*bytes)};
        }
    return {};
}

} // namespace textletters
