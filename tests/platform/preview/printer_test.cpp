/*
 * Prints documents through a QPrinter that writes to a PDF file, so no real printer is needed, and
 * reads the result back with pdftotext. The printing tests cover a full document, an empty one and
 * a printer with no output. The page setup test runs the real dialog, answers it from a timer and
 * then looks at the layout left in the document. In each test the document is prepared first and
 * the printer is pointed at its output before either is handed to the code under test.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/preview/preview_doc.h"
#include "platform/preview/preview_error.h"
#include "platform/preview/printer_output.h"
#include "preview_fixture.h"

namespace printer_test {

using namespace preview;

class PrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void printsEveryPageOnTheDocumentsPaper();
    void emptyDocumentPrintsNothing();
    void printerLeadingNowhereIsRefused();
    void pageSetupStartsFromTheDocument_data();
    void pageSetupStartsFromTheDocument();

private:
    QTemporaryDir m_dir;
};

// Fills in a printer made by the caller, because a QPrinter cannot be copied.
static void pdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

void PrinterTest::printsEveryPageOnTheDocumentsPaper()
{
    PreviewDoc doc;
    // Set on the document alone. The printer is never told about it here, so finding Letter and
    // Landscape on the printer afterwards shows that printDocument passed them on.
    QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                       QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    doc.setPageLayout(letter);
    writeReport(doc, 120);

    QPrinter printer(QPrinter::HighResolution);
    const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
    pdfPrinter(printer, path);
    const auto printed = printDocument(doc, printer);
    QVERIFY2(printed.ok(), printed.ok() ? "" : qPrintable(printed.error().message));

    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QStringList pages = pdfPages(path, fixedPitchLayout());
    QCOMPARE(pages.size(), doc.pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        QVERIFY(pages.at(p).contains(QStringLiteral("Page %1").arg(p + 1)));
        // The last line is the one that would be lost if the printed page held less than the
        // document's page.
        QVERIFY(pages.at(p).contains(doc.page(p).lines.last().trimmed()));
    }
}

void PrinterTest::emptyDocumentPrintsNothing()
{
    PreviewDoc doc;
    QPrinter printer;
    const QString path = m_dir.filePath(QStringLiteral("empty.pdf"));
    pdfPrinter(printer, path);
    // Printing no pages counts as success, whereas writePdf answers NoPages for the same kind of
    // document.
    QVERIFY(printDocument(doc, printer).ok());
    QVERIFY(!QFile::exists(path));
}

void PrinterTest::printerLeadingNowhereIsRefused()
{
    PreviewDoc doc;
    writeReport(doc, 3);
    QPrinter printer;
    // An empty name turns off QPrinter's output to a file, which leaves the three lines with
    // nowhere to go.
    pdfPrinter(printer, QString());
    const auto refused = printDocument(doc, printer);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.error().code, make_error_code(PreviewErrc::NoPrinter));
}

void PrinterTest::pageSetupStartsFromTheDocument_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void PrinterTest::pageSetupStartsFromTheDocument()
{
    QFETCH(bool, accept);
    PreviewDoc doc;
    // Side and top margins differ, so mixing them up would show in the checks at the end.
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                             QMarginsF(20, 25, 20, 25), QPageLayout::Millimeter);
    doc.setPageLayout(letter);
    writeReport(doc, 10);

    QPrinter printer;
    pdfPrinter(printer, m_dir.filePath(QStringLiteral("setup.pdf")));
    // Qt gives this warning because the printer writes PDF; it must be expected before the dialog
    // is made.
    QTest::ignoreMessage(QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
    // Queued beforehand because runPageSetup does not return until the dialog closes. The timer
    // fires inside the dialog's own event loop and presses OK or Cancel for the current row.
    QTimer::singleShot(0, this, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            accept ? dialog->accept() : dialog->reject();
    });
    QCOMPARE(runPageSetup(doc, printer, nullptr), accept);

    // OK without changes keeps the paper; the dialog opened on it.
    const QPageLayout kept = doc.pageLayout();
    QCOMPARE(kept.pageSize().id(), QPageSize::Letter);
    QCOMPARE(kept.orientation(), QPageLayout::Landscape);
    const QMarginsF margins = kept.margins(QPageLayout::Millimeter);
    QVERIFY2(qAbs(margins.left() - 20) < 0.5 && qAbs(margins.top() - 25) < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(margins.left()).arg(margins.top())));
}

VARNIK_TEST_MAIN(PrinterTest)
} // namespace printer_test
#include "printer_test.moc"
