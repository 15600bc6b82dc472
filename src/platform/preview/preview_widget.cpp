/*
 * Builds the bar above the page view and ties the two together. Buttons call the view's slots
 * directly, and the two number boxes pass their values on to it. The view holds the page and zoom;
 * its signals lead back to showPages and showZoom, which refresh the controls. Both block the
 * box's own signals while writing to it, so that a refresh does not come back as a command.
 */
#include "platform/preview/preview_widget.h"

#include <QAction>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/preview/preview_view.h"

namespace preview {

PreviewWidget::PreviewWidget(QWidget* parent)
    : QWidget(parent), m_view(new PreviewView(this)), m_bar(new QToolBar(this)),
      m_pageBox(new QSpinBox(this)), m_pageCount(new QLabel(this)), m_zoomBox(new QSpinBox(this))
{
    const auto icon = [this](QStyle::StandardPixmap pixmap) {
        return style()->standardIcon(pixmap);
    };
    m_first = m_bar->addAction(icon(QStyle::SP_MediaSkipBackward), tr("First page"), m_view,
                               &PreviewView::firstPage);
    m_previous = m_bar->addAction(icon(QStyle::SP_ArrowBack), tr("Previous page"), m_view,
                                  &PreviewView::previousPage);
    m_bar->addWidget(m_pageBox);
    m_bar->addWidget(m_pageCount);
    m_next = m_bar->addAction(icon(QStyle::SP_ArrowForward), tr("Next page"), m_view,
                              &PreviewView::nextPage);
    m_last = m_bar->addAction(icon(QStyle::SP_MediaSkipForward), tr("Last page"), m_view,
                              &PreviewView::lastPage);
    m_bar->addSeparator();
    m_bar->addAction(tr("Zoom out"), m_view, &PreviewView::zoomOut);
    m_bar->addWidget(m_zoomBox);
    m_bar->addAction(tr("Zoom in"), m_view, &PreviewView::zoomIn);
    m_fitWidth = m_bar->addAction(tr("Fit width"), m_view, &PreviewView::fitToWidth);

    m_pageBox->setAccessibleName(tr("Page"));
    // Without this, typing 12 would turn to page 1 on the way.
    m_pageBox->setKeyboardTracking(false);
    m_zoomBox->setAccessibleName(tr("Zoom"));
    m_zoomBox->setSuffix(QStringLiteral("%"));
    m_zoomBox->setRange(static_cast<int>(PreviewView::kMinZoom),
                        static_cast<int>(PreviewView::kMaxZoom));
    m_zoomBox->setKeyboardTracking(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);

    // The boxes count pages from 1, the view from 0.
    connect(m_pageBox, &QSpinBox::valueChanged, m_view,
            [this](int number) { m_view->setCurrentPage(number - 1); });
    connect(m_zoomBox, &QSpinBox::valueChanged, m_view,
            [this](int percent) { m_view->setZoom(percent); });
    connect(m_view, &PreviewView::currentPageChanged, this, &PreviewWidget::showPages);
    connect(m_view, &PreviewView::pageCountChanged, this, &PreviewWidget::showPages);
    connect(m_view, &PreviewView::zoomChanged, this, &PreviewWidget::showZoom);
    // The view has sent no signal yet, so the controls are filled from its state here.
    showPages();
    showZoom();
}

void PreviewWidget::showPages()
{
    const int count = m_view->pageCount();
    const int page = m_view->currentPage();
    {
        // Changing the range can move the value by itself, which would otherwise turn the view's
        // page. Without pages the box shows 0 in a range of 0 to 0.
        const QSignalBlocker blocker(m_pageBox);
        m_pageBox->setRange(count > 0 ? 1 : 0, count);
        m_pageBox->setValue(count > 0 ? page + 1 : 0);
    }
    m_pageBox->setEnabled(count > 1);
    m_pageCount->setText(tr(" of %1 ").arg(count));
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    // With no pages, page is 0 and count is 0, so this is false and the buttons are off.
    m_next->setEnabled(page + 1 < count);
    m_last->setEnabled(page + 1 < count);
}

void PreviewWidget::showZoom()
{
    // The box holds whole percents: a zoom of 122.5 shows as 123. Were that sent back through
    // setZoom, it would alter the zoom and end fitting to the width.
    const QSignalBlocker blocker(m_zoomBox);
    m_zoomBox->setValue(qRound(m_view->zoom()));
}

} // namespace preview
