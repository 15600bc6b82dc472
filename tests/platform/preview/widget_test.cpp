/*
 * Drives the preview window as a user would, through its actions, spin boxes and keys, and checks
 * that the view, the page box and the zoom box stay in step. Qt Test runs init before each test
 * and cleanup after it, so each one starts with a fresh 200-line document on its first page in an
 * 800 by 600 window. Pages count from 0 in the view and from 1 in the page box. What is drawn is
 * judged by counting dark pixels in grabbed page images.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>

#include "platform/preview/preview_doc.h"
#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "preview_fixture.h"

namespace widget_test {

using namespace preview;

class WidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtNinetyEightPercent();
    void turnsPages();
    void pageKeysScrollThenTurn();
    void zooms();
    void fitsTheWidth();
    void grabbedPageShowsTheText();
    void rebuiltDocumentShowsItsFirstPage();

private:
    // Dark pixels in a band of the image, given in fractions of its height.
    static int inkIn(const QImage& image, qreal from, qreal to);

    // Made anew by init for each test. The document and the widget are deleted in cleanup; the
    // view is obtained from the widget and is not deleted separately.
    PreviewDoc* m_doc = nullptr;
    PreviewWidget* m_widget = nullptr;
    PreviewView* m_view = nullptr;
};

void WidgetTest::init()
{
    m_doc = new PreviewDoc;
    writeReport(*m_doc, 200);
    m_widget = new PreviewWidget;
    m_view = m_widget->view();
    m_view->setDocument(m_doc);
    m_widget->resize(800, 600);
    m_widget->show();
    // Waits until the window is really on screen, since the tests rely on laid-out sizes and
    // scroll ranges.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget));
}

void WidgetTest::cleanup()
{
    // The view was given a pointer to the document, so the widget goes first and never outlives
    // what it points to.
    delete m_widget;
    delete m_doc;
}

int WidgetTest::inkIn(const QImage& image, qreal from, qreal to)
{
    int ink = 0;
    // The end row is left out, so bands that touch share no row, and 1.0 stops at the last row. In
    // an image 1000 high, 0.2 to 0.8 covers rows 200 to 799.
    for (int y = qRound(from * image.height()); y < qRound(to * image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

void WidgetTest::opensAtNinetyEightPercent()
{
    QCOMPARE(m_view->zoom(), PreviewView::kOpeningZoom);
    QCOMPARE(m_widget->zoomBox()->value(), 98);
    QVERIFY(!m_view->fitsWidth());
    QCOMPARE(m_view->pageCount(), m_doc->pageCount());
    QCOMPARE(m_view->currentPage(), 0);
    QCOMPARE(m_widget->pageBox()->value(), 1);
    QCOMPARE(m_widget->pageBox()->maximum(), m_doc->pageCount());
}

void WidgetTest::turnsPages()
{
    const int last = m_doc->pageCount() - 1;
    // With three pages or more, page 1 is neither the first nor the last, so both directions are
    // open there.
    QVERIFY(last >= 2);
    QVERIFY(!m_widget->previousPageAction()->isEnabled());

    m_widget->nextPageAction()->trigger();
    QCOMPARE(m_view->currentPage(), 1);
    QCOMPARE(m_widget->pageBox()->value(), 2);
    QVERIFY(m_widget->previousPageAction()->isEnabled());

    m_widget->lastPageAction()->trigger();
    QCOMPARE(m_view->currentPage(), last);
    QVERIFY(!m_widget->nextPageAction()->isEnabled());
    // Called directly, because the disabled action would not get through to the view.
    m_view->nextPage();
    QCOMPARE(m_view->currentPage(), last);

    // The box counts from 1, so 2 means index 1.
    m_widget->pageBox()->setValue(2);
    QCOMPARE(m_view->currentPage(), 1);
    m_widget->firstPageAction()->trigger();
    QCOMPARE(m_view->currentPage(), 0);
    m_view->setCurrentPage(-4);
    QCOMPARE(m_view->currentPage(), 0);
}

void WidgetTest::pageKeysScrollThenTurn()
{
    // At 98% an A4 page is taller than the view: Page Down scrolls first.
    QScrollBar* bar = m_view->verticalScrollBar();
    // Without room to scroll the loop below would be skipped and scrolling never tested.
    QVERIFY(bar->maximum() > 0);
    while (bar->value() < bar->maximum()) {
        QTest::keyClick(m_view, Qt::Key_PageDown);
        QCOMPARE(m_view->currentPage(), 0);
    }
    // The bar is at its end now, so the same key turns the page and starts at the top of the next
    // one.
    QTest::keyClick(m_view, Qt::Key_PageDown);
    QCOMPARE(m_view->currentPage(), 1);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(m_view, Qt::Key_PageUp);
    QCOMPARE(m_view->currentPage(), 0);
    // Turning back lands at the bottom of the previous page, so reading upwards carries on where
    // it should.
    QCOMPARE(bar->value(), bar->maximum());

    QTest::keyClick(m_view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_view->currentPage(), m_doc->pageCount() - 1);
    QTest::keyClick(m_view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(m_view->currentPage(), 0);
}

void WidgetTest::zooms()
{
    const QSize at98 = m_view->grabPage().size();
    QSignalSpy changed(m_view, &PreviewView::zoomChanged);

    m_widget->zoomBox()->setValue(196);
    QCOMPARE(m_view->zoom(), 196.0);
    // The box and the view set each other; an echo between them would give a second signal.
    QCOMPARE(changed.size(), 1);
    const QSize at196 = m_view->grabPage().size();
    // Each size is rounded to whole pixels, and doubling the smaller one doubles its rounding
    // error. A width of 778 would allow 1554 to 1558.
    QVERIFY(qAbs(at196.width() - 2 * at98.width()) <= 2);
    QVERIFY(qAbs(at196.height() - 2 * at98.height()) <= 2);

    m_view->setZoom(100);
    m_view->zoomIn();
    QVERIFY(m_view->zoom() > 100);
    // The zoom may hold a fraction while the box shows whole percents.
    QCOMPARE(m_widget->zoomBox()->value(), qRound(m_view->zoom()));
    m_view->setZoom(100);
    QTest::keyClick(m_view, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(m_view->zoom() < 100);

    m_view->setZoom(5000);
    QCOMPARE(m_view->zoom(), PreviewView::kMaxZoom);
    m_view->setZoom(0);
    QCOMPARE(m_view->zoom(), PreviewView::kMinZoom);
}

void WidgetTest::fitsTheWidth()
{
    m_widget->fitWidthAction()->trigger();
    QVERIFY(m_view->fitsWidth());
    const int viewportWidth = m_view->viewport()->width();
    const int pageWidth = m_view->grabPage().width();
    // The page must leave some space beside it, but less than 40 pixels: a viewport of 780 allows
    // widths from 741 to 779.
    QVERIFY2(pageWidth < viewportWidth && pageWidth > viewportWidth - 40,
             qPrintable(QStringLiteral("%1 in %2").arg(pageWidth).arg(viewportWidth)));

    const qreal narrow = m_view->zoom();
    m_widget->resize(1200, 600);
    // Fitting is a lasting mode that follows the window. The resize may arrive later through the
    // event loop, hence the retrying check.
    QTRY_VERIFY(m_view->zoom() > narrow);
    QCOMPARE(m_widget->zoomBox()->value(), qRound(m_view->zoom()));

    // Choosing a zoom ends the fitting mode, even at a value it might have picked itself.
    m_view->setZoom(98);
    QVERIFY(!m_view->fitsWidth());
    m_widget->resize(800, 600);
    // Waits for the smaller size to take effect; checked too early, the zoom would be unchanged
    // for the wrong reason.
    QTRY_COMPARE(m_view->viewport()->width(), viewportWidth);
    QCOMPARE(m_view->zoom(), 98.0);
}

void WidgetTest::grabbedPageShowsTheText()
{
    const QImage full = m_view->grabPage();
    QVERIFY(!full.isNull());
    // Header band, body and footer band all carry ink.
    QVERIFY(inkIn(full, 0.0, 0.08) > 0);
    QVERIFY(inkIn(full, 0.2, 0.8) > 0);
    QVERIFY(inkIn(full, 0.92, 1.0) > 0);

    // Started and ended without a paragraph, it still shows one page with its header. The empty
    // middle band proves that the ink counted above came from the body text.
    PreviewDoc empty;
    empty.setHeader(kHeader);
    empty.startDoc();
    empty.endDoc();
    m_view->setDocument(&empty);
    const QImage bare = m_view->grabPage();
    QCOMPARE(bare.size(), full.size());
    QVERIFY(inkIn(bare, 0.0, 0.08) > 0);
    QCOMPARE(inkIn(bare, 0.2, 0.8), 0);

    // Also takes the view off the local document before that goes out of scope.
    m_view->setDocument(nullptr);
    QVERIFY(m_view->grabPage().isNull());
    QCOMPARE(m_view->pageCount(), 0);
    QVERIFY(!m_widget->nextPageAction()->isEnabled());
}

void WidgetTest::rebuiltDocumentShowsItsFirstPage()
{
    // Leaves the first page, so that the return to it after the rebuild can be seen.
    m_view->lastPage();
    QSignalSpy counted(m_view, &PreviewView::pageCountChanged);
    // Starting the same document again replaces its 200 lines rather than adding to them, which is
    // why one page is left.
    writeReport(*m_doc, 10);
    m_view->documentChanged();
    QCOMPARE(counted.size(), 1);
    QCOMPARE(m_view->pageCount(), 1);
    QCOMPARE(m_view->currentPage(), 0);
    QCOMPARE(m_widget->pageBox()->maximum(), 1);
    QVERIFY(!m_widget->lastPageAction()->isEnabled());
}

VARNIK_TEST_MAIN(WidgetTest)
} // namespace widget_test
#include "widget_test.moc"
