#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace preview {

class PreviewDoc;

/// Draws page `index` of `doc`: header, footer, lines, placed text and
/// rectangles, with the paper's top-left corner at `origin` (device pixels)
/// and `pxPerPoint` device pixels to a point. Only the content is drawn; the
/// paper is the device's or the caller's.
void paintPage(QPainter& painter, const PreviewDoc& doc, int index, QPointF origin,
               qreal pxPerPoint);

/// Page `index` as an image on white paper, at `zoomPercent` of its real size
/// on a screen of `dpi` dots per inch; a null image for a page that does not
/// exist.
QImage renderPage(const PreviewDoc& doc, int index, qreal zoomPercent, qreal dpi);

} // namespace preview
