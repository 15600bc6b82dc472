#include "platform/preview/printer_output.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/preview/document_output.h"
#include "platform/preview/preview_doc.h"

namespace preview {
namespace {

bool leadsSomewhere(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

void applyPaper(QPrinter& printer, const QPageLayout& layout)
{
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
}

} // namespace

Result<void> printDocument(const PreviewDoc& doc, QPrinter& printer)
{
    if (doc.pageCount() == 0)
        return {};
    if (!leadsSomewhere(printer))
        return makeError(PreviewErrc::NoPrinter, QStringLiteral("No printer is available."));
    // The page painter draws the document's margins itself, from the
    // paper's corner.
    printer.setFullPage(true);
    applyPaper(printer, doc.pageLayout());
    return paintPages(doc, printer, PreviewErrc::PrinterFailed);
}

bool runPageSetup(PreviewDoc& doc, QPrinter& printer, QWidget* parent)
{
    printer.setFullPage(false);
    if (!printer.setPageLayout(doc.pageLayout())) {
        // Margins below what the printer can reach are refused as a whole;
        // start from its own margins on the document's paper then.
        applyPaper(printer, doc.pageLayout());
    }
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    doc.setPageLayout(printer.pageLayout());
    return true;
}

void proposePdf(QPrinter& printer, const QString& pdfPath)
{
    printer.setDocName(QFileInfo(pdfPath).completeBaseName());
    // Without a printer the dialog can only write a PDF: propose it where the
    // program keeps its files, not in the home folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(pdfPath);
}

Result<void> printWithDialog(const PreviewDoc& doc, QWidget* parent, const QString& pdfPath)
{
    QPrinter printer;
    proposePdf(printer, pdfPath);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printDocument(doc, printer);
}

} // namespace preview
