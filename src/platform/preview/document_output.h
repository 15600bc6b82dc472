#pragma once

#include <QString>

#include "platform/preview/preview_error.h"
#include "platform/result.h"

class QPagedPaintDevice;

namespace preview {

class PreviewDoc;

/// Paints every page of `doc` on `device`, one device page each. The device
/// must already be set to the document's paper with its painter's origin at
/// the paper's corner (no margins of its own). A device that cannot be
/// painted on, or cannot start another page, fails with `failure`.
[[nodiscard]] Result<void> paintPages(const PreviewDoc& doc, QPagedPaintDevice& device,
                                      PreviewErrc failure);

/// Writes `doc` to the PDF file `path` on the document's paper. A document
/// without pages fails with NoPages and writes nothing; a file that cannot be
/// made fails with FileNotWritable.
[[nodiscard]] Result<void> writePdf(const PreviewDoc& doc, const QString& path);

} // namespace preview
