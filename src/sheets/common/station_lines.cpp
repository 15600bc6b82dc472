/*
 * Lays out the text lines of one station and passes each finished line to the caller's writer. The
 * print layout pairs fields by their position in the list, while the preview layout fills lines in
 * sequence after the tag. Both build up one line, write it when full and write what remains at the
 * end.
 */
#include "sheets/common/station_lines.h"

#include "print/print_lines.h"

namespace stationlines {

QString dialled(const QString& number, const QString& digits)
{
    if (digits.isEmpty())
        return number;
    return number.isEmpty() ? digits : number + u'-' + digits;
}

using printlines::fillLeft;
using printlines::fillRight;

QString stationTag(const QString& number)
{
    return u'(' + fillRight(number, 4) + QStringLiteral(") ");
}

void writeFieldPairs(const QList<PrintedField>& fields, const Writer& write,
                     const LabelLayout& layout)
{
    QString line;
    for (int k = 1; k <= fields.size(); ++k) {
        const PrintedField& field = fields.at(k - 1);
        // `k` still advances past a field left out, so with field 2 missing, field 3 stays on the
        // left.
        if (field.caption1.isEmpty())
            continue;
        const QString entry = fillLeft(field.caption1 + u'_' + field.caption2, layout.printLabel) +
                              QStringLiteral(" : ") + field.word;
        if (k % 2 == 1) {
            if (!line.isEmpty())
                write(line); // its right-hand field was left out
            line = QString(layout.printIndent, u' ') + entry;
            continue;
        }
        // With the default widths a left entry takes 7 + 20 + 3 = 30 characters before its word,
        // so a word over 10 characters pushes the right entry past its column. With no left entry,
        // `line` is empty and the padding alone keeps the right entry in place.
        write(fillLeft(line, layout.printRight) + entry);
        line.clear();
    }
    if (!line.isEmpty())
        write(line);
}

void writeFieldRows(const QString& tag, const QList<ShownField>& fields, const Writer& write,
                    const LabelLayout& layout)
{
    const QString indent(layout.printIndent, u' ');
    QString line = tag;
    int count = 1;
    for (const ShownField& field : fields) {
        line += fillLeft(fillLeft(field.caption1 + u' ' + field.caption2, layout.previewLabel) +
                             QStringLiteral(": ") + field.cell,
                         layout.previewEntry);
        // `previewPerLine` must not be 0, as it is the divisor here.
        if (count % layout.previewPerLine == 0) {
            write(line);
            line = indent;
        }
        ++count;
    }
    // After exactly 3 fields at 3 to a line, `line` holds only the indent and nothing more is
    // written.
    if (line.size() > indent.size())
        write(line);
}

} // namespace stationlines
