#include "platform/preview/page_geometry.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>

namespace preview {
namespace {

constexpr qreal kLinePointSize = 9;
constexpr qreal kHeaderPointSize = 9;
// Metrics are taken from a large pixel size, where hinting no longer bends
// the advances, and scaled back to points.
constexpr int kReferencePixels = 1000;

QFont unhinted(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont lineFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kLinePointSize);
    return unhinted(font);
}

QFont headerFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(kHeaderPointSize);
    return unhinted(font);
}

QFont placedFont(const TextFont& text)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!text.family.isEmpty())
        font.setFamily(text.family);
    font.setPointSizeF(text.pointSize);
    font.setBold(text.bold);
    return unhinted(font);
}

QFont PointMetrics::referenceFont(const QFont& font)
{
    QFont reference = font;
    reference.setPixelSize(kReferencePixels);
    return reference;
}

PointMetrics::PointMetrics(const QFont& font)
    : m_metrics(referenceFont(font)), m_scale(font.pointSizeF() / kReferencePixels)
{
    Q_ASSERT(font.pointSizeF() > 0);
}

int PointMetrics::fittingLength(const QString& text, qreal width) const
{
    if (text.isEmpty())
        return 0;
    if (this->width(text) <= width)
        return static_cast<int>(text.size());
    // Widths grow with the prefix, so the longest prefix that fits is found
    // by bisection.
    int low = 0;
    int high = static_cast<int>(text.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (this->width(text.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    int fitting = std::max(low, 1);
    if (fitting < text.size() && text.at(fitting - 1).isHighSurrogate())
        fitting = fitting > 1 ? fitting - 1 : fitting + 1;
    return fitting;
}

PageGeometry PageGeometry::compute(const QPageLayout& layout)
{
    const PointMetrics line(lineFont());
    const PointMetrics header(headerFont());

    PageGeometry g;
    // Qt rounds paper and margins to whole points; millimetres keep them
    // exact, so a placed item lands on its millimetre.
    g.paper = layout.fullRect(QPageLayout::Millimeter).size() * kPointsPerMm;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter) * kPointsPerMm;
    g.inside = QRectF(QPointF(0, 0), g.paper).marginsRemoved(margins);
    const QRectF& inside = g.inside;

    const qreal band = header.lineSpacing();
    g.header = QRectF(inside.left(), inside.top(), inside.width(), band);
    g.footer = QRectF(inside.left(), inside.bottom() - band, inside.width(), band);
    g.body = QRectF(inside.left(), inside.top() + 2 * band, inside.width(),
                    std::max<qreal>(0, inside.height() - 4 * band));
    g.lineSpacing = line.lineSpacing();
    g.lineAscent = line.ascent();
    // A hair of tolerance so a body of exactly n lines holds n lines.
    g.linesPerPage =
        std::max(1, static_cast<int>(std::floor(g.body.height() / g.lineSpacing + 1e-6)));
    return g;
}

} // namespace preview
