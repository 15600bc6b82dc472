/*
 * Draws one page of a document, on a painter the caller supplies or into a new image. Page
 * geometry is held in points and placed items in millimetres; paintPage brings both to points, and
 * PageMapper alone turns points into device pixels. Screen images and paged output therefore share
 * one layout and differ only in origin and scale.
 */
#include "platform/preview/page_painter.h"

#include <cmath>

#include <QPaintDevice>
#include <QPainter>

#include "platform/preview/preview_doc.h"

namespace preview {
namespace {

constexpr qreal kMetresPerInch = 0.0254;
constexpr qreal kRectPenPoints = 0.5;

// Maps the page's points to the device and sizes fonts to match, whatever
// resolution the device converts points with.
class PageMapper
{
public:
    // The painter converts point sizes with the device's own resolution, so that factor is divided
    // out here. At 2 pixels per point on a 96 dpi device the font scale is 1.5: a 9 point font
    // becomes 13.5 points, which the device draws as 18 pixels, the wanted 9 times 2.
    PageMapper(QPainter& painter, QPointF origin, qreal pxPerPoint)
        : m_origin(origin), m_scale(pxPerPoint),
          m_fontScale(pxPerPoint * 72.0 / painter.device()->logicalDpiY())
    {}

    QPointF point(QPointF pt) const { return m_origin + pt * m_scale; }
    QRectF rect(const QRectF& pt) const { return {point(pt.topLeft()), pt.size() * m_scale}; }
    qreal length(qreal pt) const { return pt * m_scale; }
    QFont font(QFont font) const
    {
        font.setPointSizeF(font.pointSizeF() * m_fontScale);
        return font;
    }

private:
    QPointF m_origin;
    qreal m_scale;
    qreal m_fontScale;
};

void paintBand(QPainter& painter, const PageMapper& map, const QRectF& band,
               const HeaderFooter& parts)
{
    const QRectF rect = map.rect(band);
    // The three parts share the full band, so long ones can overlap; without TextDontClip, text
    // larger than the band would be cut.
    constexpr int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    painter.drawText(rect, flags | Qt::AlignLeft, parts.left);
    painter.drawText(rect, flags | Qt::AlignHCenter, parts.centre);
    painter.drawText(rect, flags | Qt::AlignRight, parts.right);
}

} // namespace

void paintPage(QPainter& painter, const PreviewDoc& doc, int index, QPointF origin,
               qreal pxPerPoint)
{
    if (index < 0 || index >= doc.pageCount())
        return;
    const PageGeometry& g = doc.geometry();
    const PreviewPage& page = doc.page(index);
    const PageMapper map(painter, origin, pxPerPoint);

    // The caller may use the same painter for further pages, so pen, brush, font and hints are put
    // back at the end.
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setFont(map.font(headerFont()));
    paintBand(painter, map, g.header, doc.pageHeader(index));
    paintBand(painter, map, g.footer, doc.pageFooter(index));

    painter.setFont(map.font(lineFont()));
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        // Text drawn at a point sits on its baseline, hence the ascent below the top of the line.
        const qreal baseline = g.body.top() + static_cast<qreal>(i) * g.lineSpacing + g.lineAscent;
        painter.drawText(map.point({g.body.left(), baseline}), page.lines.at(i));
    }

    const QPointF inside = g.inside.topLeft();
    for (const PlacedText& text : page.texts) {
        const QFont font = placedFont(text.font);
        painter.setFont(map.font(font));
        const QPointF topLeft = inside + text.position * kPointsPerMm;
        // The ascent is taken from the unscaled font because the position is still in points here;
        // the mapped font would scale it twice.
        painter.drawText(map.point(topLeft + QPointF(0, PointMetrics(font).ascent())), text.text);
    }

    painter.setPen(QPen(Qt::black, map.length(kRectPenPoints)));
    for (const QRectF& rect : page.rects) {
        const QRectF pt(inside + rect.topLeft() * kPointsPerMm, rect.size() * kPointsPerMm);
        painter.drawRect(map.rect(pt));
    }
    painter.restore();
}

QImage renderPage(const PreviewDoc& doc, int index, qreal zoomPercent, qreal dpi)
{
    if (index < 0 || index >= doc.pageCount())
        return {};
    // At 96 dpi and 150 percent this is 2 pixels per point, so paper 595.28 points wide needs 1191
    // pixels after rounding up.
    const qreal pxPerPoint = dpi / 72.0 * zoomPercent / 100.0;
    const QSizeF paper = doc.geometry().paper * pxPerPoint;
    QImage image(static_cast<int>(std::ceil(paper.width())),
                 static_cast<int>(std::ceil(paper.height())), QImage::Format_ARGB32_Premultiplied);
    // The resolution must be set before painting, as PageMapper reads it back from the image. It
    // leaves out the zoom, which reaches the fonts through pxPerPoint.
    const int dotsPerMetre = qRound(dpi / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new image has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, doc, index, {0, 0}, pxPerPoint);
    return image;
}

} // namespace preview
