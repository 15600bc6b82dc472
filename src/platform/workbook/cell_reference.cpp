/*
 * Converts between cell references and 1-based row and column numbers, reporting text that does
 * not fit as 0 or no value.
 */
#include "platform/workbook/cell_reference.h"

namespace workbook {

int columnOfLetters(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (const QChar c : letters) {
        const char16_t upper = c.toUpper().unicode();
        if (upper < u'A' || upper > u'Z')
            return 0;
        // Base 26 with digits 1 to 26 and no zero: "AA" is 1 * 26 + 1 = 27. Three letters reach
        // 18278 at most.
        column = column * 26 + (upper - u'A' + 1);
    }
    return column;
}

QString lettersOfColumn(int column)
{
    QString letters;
    // Taking one off first makes up for the missing zero: 28 gives 27 % 26 = 1, "B", then 27 / 26
    // = 1, "A", so "AB".
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

std::optional<CellAt> parseCellReference(const QString& text, int lastRow, int lastColumn)
{
    qsizetype split = 0;
    while (split < text.size() && text.at(split).isLetter())
        ++split;
    const int column = columnOfLetters(QStringView(text).left(split));
    const QStringView digits = QStringView(text).mid(split);
    // Seven digits at most keep the row sum below from overflowing an int.
    if (column == 0 || column > lastColumn || digits.isEmpty() || digits.size() > 7)
        return std::nullopt;
    int row = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        row = row * 10 + (c.unicode() - u'0');
    }
    if (row < 1 || row > lastRow)
        return std::nullopt;
    return CellAt{row, column};
}

} // namespace workbook
