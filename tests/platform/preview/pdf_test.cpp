/*
 * Checks written PDFs from the outside: a document is built in memory, saved with writePdf and
 * read back through pdftotext, either as laid-out text or as word boxes. The rectangle test looks
 * at pixels from renderPage instead, since a drawn box leaves no text to read back. The last test
 * covers the two error results of writePdf. The tests share nothing but a temporary folder, and
 * each drawn document goes through startDoc, its content and endDoc before it is written or
 * rendered.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/preview/document_output.h"
#include "platform/preview/page_painter.h"
#include "platform/preview/preview_doc.h"
#include "preview_fixture.h"

namespace pdf_test {

using namespace preview;

class PdfTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesShowWhatWasRecorded();
    void placedTextLandsOnItsMillimetres();
    void rectangleLandsOnItsMillimetres();
    void failures();

private:
    // Shared by the tests that write files, so each uses a file name of its own. The folder is
    // removed along with the test object.
    QTemporaryDir m_dir;
};

// Body lines as pdftotext lays them out: the report lines only, from their
// first character, blanks at the end dropped.
static QStringList reportLinesOf(const QString& pageText)
{
    // Matches the number that opens a report line, such as "(   7) ". Header and footer lines have
    // no number in brackets, so they drop out here.
    static const QRegularExpression start(QStringLiteral("\\(\\s*\\d+\\) "));
    QStringList lines;
    for (const QString& line : pageText.split(u'\n')) {
        const qsizetype at = line.indexOf(start);
        if (at >= 0)
            lines.append(line.mid(at).trimmed());
    }
    return lines;
}

void PdfTest::pagesShowWhatWasRecorded()
{
    PreviewDoc doc;
    writeReport(doc, 300);
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    const auto written = writePdf(doc, path);
    // The message asks for error() only when the result is not ok.
    QVERIFY2(written.ok(), written.ok() ? "" : qPrintable(written.error().message));

    const QStringList pages = pdfPages(path, fixedPitchLayout());
    QCOMPARE(pages.size(), doc.pageCount());
    // 300 lines must fill several pages, or the checks for page breaks and page numbers would
    // prove little.
    QVERIFY(doc.pageCount() >= 4);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QString& text = pages.at(p);
        QVERIFY2(text.contains(QStringLiteral("MMC 104 Station Name")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Tenant 1")));
        QVERIFY(text.contains(QStringLiteral("05-Mar-05")));
        // The footer's number is this page's, and no other page number shows.
        const auto numbers = QRegularExpression(QStringLiteral("Page (\\d+)")).globalMatch(text);
        QStringList found;
        for (auto it = numbers; it.hasNext();)
            found.append(it.next().captured(1));
        // Comparing the whole list catches a missing number, a repeated one and a wrong one. Index
        // 0 must give exactly "1".
        QCOMPARE(found, QStringList{QString::number(p + 1)});

        // Every line of the page, in order, with its blanks: the padded
        // columns line up as they were written.
        QStringList expected;
        for (const QString& line : doc.page(p).lines)
            expected.append(line.trimmed());
        QCOMPARE(reportLinesOf(text), expected);
    }
}

void PdfTest::placedTextLandsOnItsMillimetres()
{
    // Key labels are placed from the corner of the paper with no margins.
    PreviewDoc doc;
    doc.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                  QPageLayout::Millimeter));
    doc.startDoc();
    doc.drawText({12, 2}, QStringLiteral("2001"), {QString(), 10, false});
    // A size that is not a whole number, so fractional point sizes go through the writer too.
    doc.drawText({67, 23}, QStringLiteral("CONF"), {QString(), 9.3, false});
    doc.drawText({133, 107}, QStringLiteral("DND"), {QString(), 8, true});
    doc.drawRect({{60, 150}, QSizeF(22, 12)});
    doc.endDoc();
    const QString path = m_dir.filePath(QStringLiteral("labels.pdf"));
    QVERIFY(writePdf(doc, path).ok());

    const QStringList html = pdfPages(path, {QStringLiteral("-bbox")});
    QCOMPARE(html.size(), 1);
    // Captures the left edge, the top edge and the text of each word; the right and bottom edges
    // are matched but not kept.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    // Keyed by the word itself, so the labels must differ and hold no blanks: a repeated word
    // would overwrite the earlier corner, and a blank would split a label into two words.
    QHash<QString, QPointF> corners;
    for (auto it = word.globalMatch(html.first()); it.hasNext();) {
        const auto match = it.next();
        corners.insert(match.captured(3),
                       {match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    // pdftotext gives its boxes in points, 72 to the inch, so 12 mm should come back as about
    // 34.02.
    const auto pointsAt = [](qreal mm) {
        return mm * kPointsPerMm;
    };
    const QList<std::pair<QString, QPointF>> expected = {
        {QStringLiteral("2001"), {12, 2}},
        {QStringLiteral("CONF"), {67, 23}},
        {QStringLiteral("DND"), {133, 107}},
    };
    for (const auto& [text, mm] : expected) {
        QVERIFY2(corners.contains(text), qPrintable(html.first()));
        const QPointF at = corners.value(text);
        // Within half a millimetre; the box's top follows the face's ascent.
        QVERIFY2(qAbs(at.x() - pointsAt(mm.x())) < 1.5 && qAbs(at.y() - pointsAt(mm.y())) < 1.5,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(text).arg(at.x()).arg(at.y())));
    }
}

void PdfTest::rectangleLandsOnItsMillimetres()
{
    PreviewDoc doc;
    doc.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter));
    doc.startDoc();
    // The left margin of 10 and the top margin of 20 move this corner to (60, 150) on the paper.
    // With a size of 22 by 12 the far edges fall at 82 and 162.
    doc.drawRect({{50, 130}, QSizeF(22, 12)});
    doc.endDoc();
    // 254 dots per inch at 100%: ten pixels to the millimetre, measured from
    // the corner inside the margins.
    const QImage image = renderPage(doc, 0, 100, 254);
    QCOMPARE(image.width(), 2100);
    // Takes millimetres from the corner of the paper: (60, 156) reads pixel (600, 1560).
    const auto dark = [&image](int xMm, int yMm) {
        return qGray(image.pixel(xMm * 10, yMm * 10)) < 128;
    };
    QVERIFY(dark(60, 156));  // left edge
    QVERIFY(dark(82, 156));  // right edge
    QVERIFY(dark(70, 150));  // top edge
    QVERIFY(dark(70, 162));  // bottom edge
    QVERIFY(!dark(70, 156)); // inside stays paper
    // Two millimetres outside the left and right edges, so a box that is too wide or a very thick
    // line fails.
    QVERIFY(!dark(58, 156));
    QVERIFY(!dark(84, 156));
}

void PdfTest::failures()
{
    // Never started, so it has no page to write. The error must come without leaving a file
    // behind.
    PreviewDoc empty;
    const QString nothing = m_dir.filePath(QStringLiteral("nothing.pdf"));
    const auto none = writePdf(empty, nothing);
    QVERIFY(!none.ok());
    QCOMPARE(none.error().code, make_error_code(PreviewErrc::NoPages));
    QVERIFY(!QFile::exists(nothing));

    PreviewDoc doc;
    writeReport(doc, 5);
    const QString nowhere = m_dir.filePath(QStringLiteral("missing/folder/report.pdf"));
    // Has to be announced before the call that causes it. Qt Test also fails the test if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    const auto refused = writePdf(doc, nowhere);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.error().code, make_error_code(PreviewErrc::FileNotWritable));
    QVERIFY(refused.error().message.contains(QStringLiteral("report.pdf")));
}

VARNIK_TEST_MAIN(PdfTest)
} // namespace pdf_test
#include "pdf_test.moc"
