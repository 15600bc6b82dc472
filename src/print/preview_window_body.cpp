/*
 * Fills a window with a preview widget under a menu bar and returns that widget, which the window
 * owns.
 */
#include "print/preview_window_body.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"

preview::PreviewWidget* layOutPreviewWindow(QWidget& window, QMenuBar* menuBar,
                                            const preview::PreviewDoc& doc)
{
    auto* preview = new preview::PreviewWidget(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(preview);
    window.resize(815, 612);
    // The view gets the address of the caller's document, not a copy.
    preview->view()->setDocument(&doc);
    return preview;
}
