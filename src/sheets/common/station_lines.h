#pragma once

#include <functional>

#include <QList>
#include <QString>

/// How the per-station sheets write a station in the print file and the
/// preview: the station key, and the layout of labelled option fields, two
/// to a print line and three to a preview line.
namespace stationlines {

using Writer = std::function<void(const QString& line)>;

/// "( 201) ": a station number right-aligned in 4; a longer one is written
/// whole.
QString stationTag(const QString& number);

/// A number and the digits dialled after it, joined by "-" when both are
/// there; either alone when the other is empty.
QString dialled(const QString& number, const QString& digits);

/// The widths of the labelled-field layout. A text longer than its width is
/// written whole.
struct LabelLayout
{
    int printLabel = 20;   // caption pair, padded before " : "
    int printIndent = 7;   // the left entry starts after it
    int printRight = 40;   // the right entry starts after it
    int previewLabel = 14; // caption pair, padded before ": "
    int previewEntry = 25; // label and cell
    int previewPerLine = 3;
};

/// A field of a record as the print file shows it: its two caption lines
/// and its word. A field whose first caption is empty is left out, but the
/// next field keeps its own side of the line.
struct PrintedField
{
    QString caption1;
    QString caption2;
    QString word;
};

/// The entry lines of one station after its heading: fields 1, 3, 5 ... on
/// the left, 2, 4, 6 ... on the right. A left entry whose right partner is
/// left out is written alone rather than overwritten by the next one.
void writeFieldPairs(const QList<PrintedField>& fields, const Writer& write,
                     const LabelLayout& layout = {});

/// A shown column of the preview: its two caption lines and its cell text.
struct ShownField
{
    QString caption1;
    QString caption2;
    QString cell;
};

/// The preview lines of one station: `tag` and then the fields, so many to
/// a line, the lines after the first starting with blanks as wide as the
/// print's indent; a last line with no entry is not written.
void writeFieldRows(const QString& tag, const QList<ShownField>& fields, const Writer& write,
                    const LabelLayout& layout = {});

} // namespace stationlines
