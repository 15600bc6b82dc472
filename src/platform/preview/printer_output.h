#pragma once

#include <QString>

#include "platform/result.h"

class QPrinter;
class QWidget;

namespace preview {

class PreviewDoc;

/// Prints every page of `doc` on `printer`, on the document's paper, without
/// a dialog. A document without pages prints nothing and succeeds. Fails with
/// NoPrinter when `printer` leads nowhere (no system printer chosen, or a PDF
/// printer without a file) and with PrinterFailed when printing stops.
[[nodiscard]] Result<void> printDocument(const PreviewDoc& doc, QPrinter& printer);

/// Shows the platform's page set-up dialog for `printer`, opened on the
/// document's paper, orientation and margins. On OK the document takes what
/// was chosen (and paginates again) and true is returned; on Cancel nothing
/// changes.
bool runPageSetup(PreviewDoc& doc, QPrinter& printer, QWidget* parent);

/// Names the printer's document after `pdfPath` and, where no printer is
/// installed and the print dialog can only write a PDF, proposes that file.
void proposePdf(QPrinter& printer, const QString& pdfPath);

/// Asks for the printer in the platform's print dialog, then prints the
/// whole document there. Cancel in the dialog prints nothing and succeeds.
/// The dialog proposes `pdfPath` for a PDF where no printer is installed,
/// and names the document after it.
[[nodiscard]] Result<void> printWithDialog(const PreviewDoc& doc, QWidget* parent,
                                           const QString& pdfPath);

} // namespace preview
