#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace preview {

inline constexpr qreal kPointsPerMm = 72.0 / 25.4;

/// The font of text placed at a position: face (empty = the document's
/// standard face), size in points (fractions allowed), bold.
struct TextFont
{
    QString family;
    qreal pointSize = 10;
    bool bold = false;

    bool operator==(const TextFont&) const = default;
};

/// The fixed-pitch face of the document's lines.
QFont lineFont();
/// The face of page headers and footers.
QFont headerFont();
/// The face of placed text.
QFont placedFont(const TextFont& font);

/// Measures a font in points, the same whatever device it is drawn on, so
/// pagination does not depend on the screen.
class PointMetrics
{
public:
    /// `font` must be sized in points.
    explicit PointMetrics(const QFont& font);

    qreal ascent() const { return m_metrics.ascent() * m_scale; }
    qreal lineSpacing() const { return m_metrics.lineSpacing() * m_scale; }
    qreal width(const QString& text) const { return m_metrics.horizontalAdvance(text) * m_scale; }
    /// Number of leading characters of `text` that fit in `width` points;
    /// at least 1 for a non-empty text, so a caller cutting lines always
    /// moves on. A surrogate pair is never split.
    int fittingLength(const QString& text, qreal width) const;

private:
    static QFont referenceFont(const QFont& font);

    QFontMetricsF m_metrics;
    qreal m_scale;
};

/// Where the parts of a page go, in points from the paper's top-left corner.
/// The header band sits at the top of the margins and the footer band at the
/// bottom, each a line of the header face with a blank line of the same height
/// towards the body; the body takes what is left.
struct PageGeometry
{
    QSizeF paper;
    /// The paper less its margins; placed text and rectangles are measured
    /// from its top-left corner.
    QRectF inside;
    QRectF header;
    QRectF body;
    QRectF footer;
    qreal lineSpacing = 0;
    qreal lineAscent = 0;
    /// Whole lines that fit the body; at least 1.
    int linesPerPage = 1;

    static PageGeometry compute(const QPageLayout& layout);
};

} // namespace preview
