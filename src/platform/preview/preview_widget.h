#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QSpinBox;
class QToolBar;

namespace preview {

class PreviewView;

/// The print-preview control: a bar to turn pages and zoom above the page
/// view. Windows give it a document through view() and bring their own
/// menus for printing and page set-up.
class PreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    PreviewView* view() const { return m_view; }

    // The bar's controls, for tests and for windows that add shortcuts.
    QToolBar* navigationBar() const { return m_bar; }
    QSpinBox* pageBox() const { return m_pageBox; }
    QSpinBox* zoomBox() const { return m_zoomBox; }
    QAction* firstPageAction() const { return m_first; }
    QAction* previousPageAction() const { return m_previous; }
    QAction* nextPageAction() const { return m_next; }
    QAction* lastPageAction() const { return m_last; }
    QAction* fitWidthAction() const { return m_fitWidth; }

private:
    void showPages();
    void showZoom();

    PreviewView* m_view;
    QToolBar* m_bar;
    QAction* m_first;
    QAction* m_previous;
    QAction* m_next;
    QAction* m_last;
    QAction* m_fitWidth;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
    QSpinBox* m_zoomBox;
};

} // namespace preview
