/*
 * Fills in the page number and then cuts the text at its first two bars.
 */
#include "platform/preview/header_footer.h"

namespace preview {

HeaderFooter splitHeaderFooter(const QString& text, int pageNumber)
{
    QString filled = text;
    filled.replace(QStringLiteral("%d"), QString::number(pageNumber));

    HeaderFooter parts;
    const qsizetype first = filled.indexOf(u'|');
    if (first < 0) {
        parts.left = filled;
        return parts;
    }
    parts.left = filled.left(first);
    const qsizetype second = filled.indexOf(u'|', first + 1);
    if (second < 0) {
        parts.centre = filled.mid(first + 1);
        return parts;
    }
    // The third part runs to the end: "a|b|c|d" has bars at 1, 3 and 5 and gives "a", "b" and
    // "c|d".
    parts.centre = filled.mid(first + 1, second - first - 1);
    parts.right = filled.mid(second + 1);
    return parts;
}

} // namespace preview
