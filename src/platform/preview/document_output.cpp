/*
 * Turns a document's pages into output on a paged device. writePdf sets up a PDF writer with the
 * document's paper and passes it to paintPages, which drives one painter over the whole run and
 * leaves the drawing of a page to paintPage. Failures come back as results.
 */
#include "platform/preview/document_output.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "platform/preview/page_painter.h"
#include "platform/preview/preview_doc.h"

namespace preview {

Result<void> paintPages(const PreviewDoc& doc, QPagedPaintDevice& device, PreviewErrc failure)
{
    QPainter painter;
    if (!painter.begin(&device))
        return makeError(failure, QStringLiteral("Cannot start painting the document."));
    const qreal pxPerPoint = device.logicalDpiX() / 72.0;
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The device begins with a page already open, so a new one is asked for only from the
        // second page on; three pages take two calls.
        if (i > 0 && !device.newPage()) {
            painter.end();
            return makeError(failure, QStringLiteral("Cannot start page %1.").arg(i + 1));
        }
        paintPage(painter, doc, i, {0, 0}, pxPerPoint);
    }
    if (!painter.end())
        return makeError(failure, QStringLiteral("Cannot finish the document."));
    return {};
}

Result<void> writePdf(const PreviewDoc& doc, const QString& path)
{
    // This must come before the title is set, which is read from the header of page 0.
    if (doc.pageCount() == 0)
        return makeError(PreviewErrc::NoPages, QStringLiteral("There is nothing to write."));

    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Varnik"));
    writer.setTitle(doc.pageHeader(0).left);
    const QPageLayout& layout = doc.pageLayout();
    // Our own margins are drawn by the page painter; the writer's painter
    // must start at the paper's corner.
    writer.setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF()));

    auto painted = paintPages(doc, writer, PreviewErrc::FileNotWritable);
    // The message from paintPages is replaced by one that names the file.
    if (!painted)
        return makeError(PreviewErrc::FileNotWritable,
                         QStringLiteral("Cannot write %1.").arg(QDir::toNativeSeparators(path)));
    return {};
}

} // namespace preview
