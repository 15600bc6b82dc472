/*
 * Paints one page of the document as a white sheet on the viewport and keeps page, zoom and scroll
 * bars in step. Page changes from keys and slots go through setCurrentPage, and zoom changes
 * through applyZoom; both do nothing when the value stays the same, and otherwise repaint and emit
 * a signal. The paper size in pixels follows from the geometry, the screen's dpi and the zoom. The
 * view does not watch the document, so documentChanged has to be called after a change.
 */
#include "platform/preview/preview_view.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

#include "platform/preview/page_painter.h"
#include "platform/preview/preview_doc.h"

namespace preview {
namespace {

constexpr int kGap = 12; // grey around the paper, in pixels
constexpr int kShadow = 3;
constexpr int kScrollStep = 20;
constexpr qreal kZoomStep = 1.25;

} // namespace

PreviewView::PreviewView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // With the bar always there, fitting the width cannot make it come and
    // go and the width change again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PreviewView::setDocument(const PreviewDoc* doc)
{
    m_doc = doc;
    documentChanged();
}

void PreviewView::documentChanged()
{
    m_page = 0;
    if (m_fitWidth)
        zoomToWidth();
    // Needed even after zoomToWidth, which leaves the bars alone when the zoom comes out the same
    // although the paper's height may differ.
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit pageCountChanged(pageCount());
    // Sent even if the page was 0 before, because the content behind that number is new.
    emit currentPageChanged(m_page);
}

int PreviewView::pageCount() const
{
    return m_doc ? m_doc->pageCount() : 0;
}

QImage PreviewView::grabPage() const
{
    if (!m_doc)
        return {};
    return renderPage(*m_doc, m_page, m_zoom, viewport()->logicalDpiX());
}

void PreviewView::setCurrentPage(int index)
{
    // The inner max keeps the upper bound from falling below 0 when there are no pages; std::clamp
    // needs ordered bounds.
    const int page = std::clamp(index, 0, std::max(0, pageCount() - 1));
    if (page == m_page)
        return;
    m_page = page;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit currentPageChanged(m_page);
}

void PreviewView::setZoom(qreal percent)
{
    // zoomIn and zoomOut come through here too, so they also end fitting to the width. fitToWidth
    // calls applyZoom by way of zoomToWidth to keep the flag.
    m_fitWidth = false;
    applyZoom(percent);
}

void PreviewView::zoomIn()
{
    setZoom(m_zoom * kZoomStep);
}

void PreviewView::zoomOut()
{
    setZoom(m_zoom / kZoomStep);
}

void PreviewView::fitToWidth()
{
    m_fitWidth = true;
    zoomToWidth();
}

void PreviewView::applyZoom(qreal percent)
{
    const qreal zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    // Stops here at the limits as well: zooming in at 500 percent emits nothing.
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    updateScrollBars();
    viewport()->update();
    emit zoomChanged(m_zoom);
}

void PreviewView::zoomToWidth()
{
    if (!m_doc)
        return;
    // Paper is measured in points, 72 to the inch. At 96 dpi a paper 600 points wide takes 800
    // pixels, so a viewport of 824 less the two gaps gives 100 percent.
    const qreal paperAtFullSize =
        m_doc->geometry().paper.width() * viewport()->logicalDpiX() / 72.0;
    const int available = viewport()->width() - 2 * kGap;
    if (available > 0 && paperAtFullSize > 0)
        applyZoom(available / paperAtFullSize * 100.0);
}

qreal PreviewView::pxPerPoint() const
{
    return viewport()->logicalDpiX() / 72.0 * m_zoom / 100.0;
}

QSizeF PreviewView::paperPx() const
{
    return m_doc ? m_doc->geometry().paper * pxPerPoint() : QSizeF();
}

void PreviewView::updateScrollBars()
{
    const QSizeF paper = paperPx();
    const QSize view = viewport()->size();
    const int width = qCeil(paper.width()) + 2 * kGap;
    const int height = qCeil(paper.height()) + 2 * kGap;
    // The range is what sticks out of the view: paper 1000 pixels high with its gaps needs 1024,
    // so a view of 600 scrolls from 0 to 424.
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(kScrollStep);
}

void PreviewView::paintEvent(QPaintEvent*)
{
    if (!m_doc || m_page >= pageCount())
        return;
    QPainter painter(viewport());
    const QSizeF paper = paperPx();
    // Narrow paper is centred: 800 pixels in a view of 1000 start at 100. Wide paper starts at the
    // gap and moves with the scroll bar.
    const qreal x = std::max<qreal>(kGap, (viewport()->width() - paper.width()) / 2) -
                    horizontalScrollBar()->value();
    const qreal y = kGap - verticalScrollBar()->value();
    const QRectF sheet(QPointF(x, y), paper);
    // Drawn before the sheet, which covers all but a strip at the right and bottom.
    painter.fillRect(sheet.translated(kShadow, kShadow), palette().shadow());
    painter.fillRect(sheet, Qt::white);
    paintPage(painter, *m_doc, m_page, sheet.topLeft(), pxPerPoint());
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitWidth)
        zoomToWidth();
    // The view's size enters the ranges, so they are set again even when the zoom did not change.
    updateScrollBars();
}

void PreviewView::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Within a page taller than the view, first scroll to its end.
        if (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
        } else {
            nextPage();
        }
        return;
    case Qt::Key_PageUp:
        if (bar->value() > 0) {
            bar->setValue(bar->value() - bar->pageStep());
        } else if (m_page > 0) {
            previousPage();
            // Must follow previousPage, which scrolls to the top; reading backwards goes on at the
            // foot of the page before.
            bar->setValue(bar->maximum());
        }
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (ctrl) {
            event->key() == Qt::Key_Home ? firstPage() : lastPage();
            return;
        }
        break;
    case Qt::Key_Plus:
    // On many keyboards plus shares the equals key, so Ctrl works there without Shift.
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        if (ctrl) {
            event->key() == Qt::Key_Minus ? zoomOut() : zoomIn();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PreviewView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PreviewView::scrollContentsBy(int, int)
{
    // paintEvent reads the offsets from the scroll bars, so a repaint is all that scrolling needs.
    viewport()->update();
}

} // namespace preview
