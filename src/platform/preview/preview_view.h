#pragma once

#include <QAbstractScrollArea>
#include <QImage>

namespace preview {

class PreviewDoc;

/// Shows one page of a PreviewDoc on grey, at a zoom in percent of the
/// page's real size. Page Up and Page Down turn pages, Ctrl+Home and Ctrl+End
/// go to the first and last page, Ctrl with the wheel or with + and - zooms.
class PreviewView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// The zoom every preview window of the program opens with.
    static constexpr qreal kOpeningZoom = 98;
    static constexpr qreal kMinZoom = 10;
    static constexpr qreal kMaxZoom = 500;

    explicit PreviewView(QWidget* parent = nullptr);

    /// The document shown, not owned; it must outlive the view or be
    /// replaced first. nullptr shows nothing.
    void setDocument(const PreviewDoc* doc);
    const PreviewDoc* document() const { return m_doc; }
    /// To be called after the document was rebuilt or its paper changed:
    /// shows its first page.
    void documentChanged();

    int pageCount() const;
    /// 0-based; 0 when there are no pages.
    int currentPage() const { return m_page; }
    /// In percent of the real size.
    qreal zoom() const { return m_zoom; }
    /// Whether the zoom follows the width of the view.
    bool fitsWidth() const { return m_fitWidth; }

    /// The current page as it is drawn, at the current zoom; a null image
    /// when there is no page.
    QImage grabPage() const;

public slots:
    /// Clamped to the pages there are.
    void setCurrentPage(int index);
    void nextPage() { setCurrentPage(m_page + 1); }
    void previousPage() { setCurrentPage(m_page - 1); }
    void firstPage() { setCurrentPage(0); }
    void lastPage() { setCurrentPage(pageCount() - 1); }
    /// Clamped to kMinZoom … kMaxZoom; ends fitting to the width.
    void setZoom(qreal percent);
    void zoomIn();
    void zoomOut();
    /// Zooms so that the page fills the width, and keeps it so on resizing.
    void fitToWidth();

signals:
    void currentPageChanged(int index);
    void zoomChanged(qreal percent);
    void pageCountChanged(int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal pxPerPoint() const;
    QSizeF paperPx() const;
    void applyZoom(qreal percent);
    void zoomToWidth();
    void updateScrollBars();

    const PreviewDoc* m_doc = nullptr;
    int m_page = 0;
    qreal m_zoom = kOpeningZoom;
    bool m_fitWidth = false;
};

} // namespace preview
