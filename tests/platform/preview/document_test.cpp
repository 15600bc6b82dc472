/*
 * Checks how PreviewDoc turns written text into lines, wraps them to the paper width and deals
 * them out to pages with a header and footer. initTestCase runs first and measures how many lines
 * and characters a default page holds; later tests build their input from those two figures, so
 * they hold for whatever font the machine supplies. Tests with a _data slot run once per row. Most
 * of them write a document, end it and compare its lines and pages.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/header_footer.h"
#include "platform/preview/page_geometry.h"
#include "platform/preview/preview_doc.h"
#include "preview_fixture.h"

namespace document_test {

using namespace preview;

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerAndFooterSplit_data();
    void headerAndFooterSplit();
    void linesFaceIsFixedPitch();
    void writesMakeLines_data();
    void writesMakeLines();
    void startDocDiscardsTheOldDocument();
    void paginates_data();
    void paginates();
    void fewHundredLinesCarryHeaderAndFooterOnEveryPage();
    void longLinesWrap_data();
    void longLinesWrap();
    void newPageEndsThePage();
    void placedTextAndRectanglesGoOnTheCurrentPage();
    void paperChangePaginatesAgain();

private:
    // Both figures are set once in initTestCase and only read afterwards, also by the _data slots,
    // which QtTest calls after it.
    int m_perPage = 0; // lines on a default page
    int m_columns = 0; // fixed-pitch characters on a default line
};

void DocumentTest::initTestCase()
{
    PreviewDoc doc;
    m_perPage = doc.geometry().linesPerPage;
    // A thousand characters are far more than a line holds, so the result is limited by the body
    // width and not by the length of the string.
    m_columns =
        PointMetrics(lineFont()).fittingLength(QString(1000, u'x'), doc.geometry().body.width());
    // A4 at the default font: a sensible page, or every other figure is off.
    QVERIFY2(m_perPage > 40 && m_perPage < 100, qPrintable(QString::number(m_perPage)));
    // A failure in initTestCase makes QtTest skip the test functions, so none of them runs with
    // figures outside these bounds.
    QVERIFY2(m_columns >= 88 && m_columns < 120, qPrintable(QString::number(m_columns)));
}

void DocumentTest::headerAndFooterSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("right");

    QTest::newRow("no bar: all left") << "MMC 100 Station" << 1 << "MMC 100 Station"
                                      << ""
                                      << "";
    // Two bars with nothing between them leave the centre empty, and the blank after the second
    // bar stays part of the right text.
    QTest::newRow("tenant header") << "MMC 300 Port|| Tenant1" << 1 << "MMC 300 Port"
                                   << ""
                                   << " Tenant1";
    QTest::newRow("footer page number") << "05-Mar-05|| Page %d " << 12 << "05-Mar-05"
                                        << ""
                                        << " Page 12 ";
    QTest::newRow("three parts") << "a|b|c" << 1 << "a"
                                 << "b"
                                 << "c";
    // A single bar starts the centre part, not the right one; right-hand text needs two bars.
    QTest::newRow("one bar: centre") << "a|b" << 1 << "a"
                                     << "b"
                                     << "";
    // Only the first two bars divide the text, so "c|d" keeps its bar.
    QTest::newRow("further bars stay right") << "a|b|c|d" << 1 << "a"
                                             << "b"
                                             << "c|d";
    QTest::newRow("number in every part") << "%d|p%d|%d%d" << 3 << "3"
                                          << "p3"
                                          << "33";
    QTest::newRow("empty") << "" << 1 << ""
                           << ""
                           << "";
}

void DocumentTest::headerAndFooterSplit()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, left);
    QFETCH(QString, centre);
    QFETCH(QString, right);
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    QCOMPARE(splitHeaderFooter(text, page), (HeaderFooter{left, centre, right}));
}

void DocumentTest::linesFaceIsFixedPitch()
{
    // Reports line up their columns with blanks; a proportional face would
    // scatter them.
    const PointMetrics metrics(lineFont());
    // A narrow letter against a wide one, then blanks against a wide letter: ten of each must
    // measure the same for columns to line up.
    QCOMPARE(metrics.width(QStringLiteral("iiiiiiiiii")),
             metrics.width(QStringLiteral("MMMMMMMMMM")));
    QCOMPARE(metrics.width(QStringLiteral("          ")),
             metrics.width(QStringLiteral("WWWWWWWWWW")));
}

void DocumentTest::writesMakeLines_data()
{
    // Each step: "p:" addParagraph, "t:" addText, "e" endDoc.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a paragraph per write") << QStringList{"p:A", "p:B"} << QStringList{"A", "B"};
    QTest::newRow("blanks kept") << QStringList{"p:  (201) Name     X  "}
                                 << QStringList{"  (201) Name     X  "};
    QTest::newRow("empty paragraph is an empty line")
        << QStringList{"p:A", "p:", "p:B"} << QStringList{"A", "", "B"};
    // A carriage return with its line feed counts as one break, and either of them alone is a
    // break too.
    QTest::newRow("breaks inside a paragraph")
        << QStringList{"p:A\r\nB\nC\rD"} << QStringList{"A", "B", "C", "D"};
    // addText leaves its line open, so "cd" and the paragraph "ef" join it. The paragraph then
    // closes the line and "g" starts a new one.
    QTest::newRow("text continues the line")
        << QStringList{"t:ab", "t:cd", "p:ef", "p:g"} << QStringList{"abcdef", "g"};
    // The first break closes a line that holds nothing yet, which gives the leading empty line.
    // The double break closes "first" and adds one empty line. "note" is listed although its line
    // is still open.
    QTest::newRow("break before each line")
        << QStringList{"t:\r\nfirst", "t:\r\n\r\n[Section", "t:\r\nnote"}
        << QStringList{"", "first", "", "[Section", "note"};
    // The last break closes "three"; endDoc must not turn the empty line begun after it into a
    // fourth.
    QTest::newRow("a log's last break adds no line")
        << QStringList{"t:one\r\n\r\nthree\r\n", "e"} << QStringList{"one", "", "three"};
    QTest::newRow("end closes the open line")
        << QStringList{"t:x", "e", "t:y"} << QStringList{"x", "y"};
}

void DocumentTest::writesMakeLines()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    PreviewDoc doc;
    doc.startDoc();
    for (const QString& step : steps) {
        if (step.startsWith(QStringLiteral("p:")))
            doc.addParagraph(step.mid(2));
        else if (step.startsWith(QStringLiteral("t:")))
            doc.addText(step.mid(2));
        else
            doc.endDoc();
    }
    // These lines are short enough not to wrap, so the page must show exactly the lines the
    // document holds.
    QCOMPARE(doc.lines(), lines);
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.page(0).lines, lines);
}

void DocumentTest::startDocDiscardsTheOldDocument()
{
    PreviewDoc doc;
    // A document that was never started has no page, and ending it does not create one. Starting
    // it is what gives an empty document its page.
    QCOMPARE(doc.pageCount(), 0);
    doc.endDoc();
    QCOMPARE(doc.pageCount(), 0);

    // Three full pages make it plain whether anything of the old document survives the next
    // startDoc.
    writeReport(doc, 3 * m_perPage);
    QCOMPARE(doc.pageCount(), 3);
    QVERIFY(!doc.isOpen());

    doc.startDoc();
    QVERIFY(doc.isOpen());
    doc.addParagraph(QStringLiteral("second"));
    doc.endDoc();
    QCOMPARE(doc.lines(), QStringList{QStringLiteral("second")});
    QCOMPARE(doc.pageCount(), 1);
    // Nothing sets the header or footer again after the second startDoc, so both must outlive it,
    // while page numbers begin again at 1.
    QCOMPARE(doc.header(), kHeader);
    QCOMPARE(doc.pageFooter(0).right, QStringLiteral(" Page 1 "));

    // A document with nothing written still has its page of header and footer.
    doc.startDoc();
    doc.endDoc();
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.page(0).lines.isEmpty());

    // Writing without a start loses nothing.
    PreviewDoc unstarted;
    unstarted.addParagraph(QStringLiteral("early"));
    QCOMPARE(unstarted.pageCount(), 1);
    QCOMPARE(unstarted.page(0).lines, QStringList{QStringLiteral("early")});
}

void DocumentTest::paginates_data()
{
    // Lines = fullPages * lines per page + extra.
    QTest::addColumn<int>("fullPages");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("pages");

    QTest::newRow("no line") << 0 << 0 << 1;
    QTest::newRow("one line") << 0 << 1 << 1;
    // The rows around a full page catch errors of one. With 60 lines to a page, these three write
    // 59, 60 and 61 lines and expect 1, 1 and 2 pages.
    QTest::newRow("one short of a page") << 1 << -1 << 1;
    QTest::newRow("exactly a page") << 1 << 0 << 1;
    QTest::newRow("one over a page") << 1 << 1 << 2;
    QTest::newRow("exactly two pages") << 2 << 0 << 2;
    QTest::newRow("three pages and some") << 3 << 5 << 4;
}

void DocumentTest::paginates()
{
    QFETCH(int, fullPages);
    QFETCH(int, extra);
    QFETCH(int, pages);
    const int count = fullPages * m_perPage + extra;
    PreviewDoc doc;
    writeReport(doc, count);
    QCOMPARE(doc.pageCount(), pages);

    // Pages take the lines in order, full but the last.
    QStringList all;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p + 1 < doc.pageCount())
            QCOMPARE(doc.page(p).lines.size(), m_perPage);
        all += doc.page(p).lines;
    }
    // Joined pages equal the written lines only because no report line is long enough to wrap; a
    // wrapped line would appear on the page as several.
    QCOMPARE(all, doc.lines());
    QCOMPARE(all.size(), count);
}

void DocumentTest::fewHundredLinesCarryHeaderAndFooterOnEveryPage()
{
    PreviewDoc doc;
    writeReport(doc, 300);
    // Division rounded up: at 60 lines a page, 359 / 60 gives 5 pages, and at 55 it is 354 / 55,
    // which gives 6.
    QCOMPARE(doc.pageCount(), (300 + m_perPage - 1) / m_perPage);
    for (int p = 0; p < doc.pageCount(); ++p) {
        QCOMPARE(doc.pageHeader(p), (HeaderFooter{QStringLiteral("MMC 104 Station Name"), QString(),
                                                  QStringLiteral(" Tenant 1")}));
        // Page indexes start at 0 but printed numbers at 1, so page 0 carries "Page 1".
        QCOMPARE(doc.pageFooter(p), (HeaderFooter{QStringLiteral("05-Mar-05"), QString(),
                                                  QStringLiteral(" Page %1 ").arg(p + 1)}));
    }
    // Report lines are numbered from 1, so the second page opens with the one after m_perPage.
    // Fewer than 100 lines fit a page, so 300 lines surely reach a second page.
    QCOMPARE(doc.page(1).lines.first(), reportLine(m_perPage + 1));
}

void DocumentTest::longLinesWrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");

    // The rows are built from the measured width, so each places its blanks or its cut at an exact
    // column.
    const int c = m_columns;
    const QString x(c, u'x');
    QTest::newRow("exactly the width") << x << QStringList{x};
    QTest::newRow("word too long is cut") << x + QStringLiteral("yz") << QStringList{x, "yz"};
    // Column c falls inside the b's, so the line breaks at the blank before them and that blank is
    // dropped.
    QTest::newRow("cut at the last blank") << QString(c - 3, u'a') + QStringLiteral(" bbbbbb c")
                                           << QStringList{QString(c - 3, u'a'), "bbbbbb c"};
    // The cut falls within six blanks. The whole run goes, leaving none at the end of the first
    // piece or the start of the second.
    QTest::newRow("run of blanks at the cut goes")
        << QString(c - 2, u'a') + QStringLiteral("      tail")
        << QStringList{QString(c - 2, u'a'), "tail"};
    // The first c characters are "a   b" and its trailing blanks, which are dropped at the break;
    // the blanks between the letters stay.
    QTest::newRow("blanks inside pieces kept")
        << QStringLiteral("a   b") + QString(c - 5, u' ') + QStringLiteral("c   d")
        << QStringList{"a   b", "c   d"};
    // Breaking at the indent would leave a first piece of blanks only. The word is cut at column c
    // instead: three blanks and c - 3 letters, then the remaining 5 of its c + 2 letters.
    QTest::newRow("indent before a long word is not a break")
        << QStringLiteral("   ") + QString(c + 2, u'y')
        << QStringList{QStringLiteral("   ") + QString(c - 3, u'y'), QString(5, u'y')};
    QTest::newRow("three lines") << QString(2 * c + 1, u'z')
                                 << QStringList{QString(c, u'z'), QString(c, u'z'), "z"};
}

void DocumentTest::longLinesWrap()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    PreviewDoc doc;
    doc.startDoc();
    doc.addParagraph(QStringLiteral("before"));
    doc.addParagraph(text);
    doc.addParagraph(QStringLiteral("after"));
    doc.endDoc();
    // Wrapping affects pages only: lines() still returns the long text whole, which is what lets a
    // change of paper wrap it anew.
    QCOMPARE(doc.lines(), (QStringList{"before", text, "after"}));
    QCOMPARE(doc.page(0).lines, QStringList{"before"} + pieces + QStringList{"after"});
}

void DocumentTest::newPageEndsThePage()
{
    PreviewDoc doc;
    doc.setFooter(kFooter);
    doc.startDoc();
    // addText leaves this line open, and newPage has to close it, or "B" would continue "A".
    doc.addText(QStringLiteral("A"));
    doc.newPage();
    doc.addParagraph(QStringLiteral("B"));
    doc.newPage();
    // With nothing written since the last newPage, a second one still ends a page, and so leaves
    // an empty one.
    doc.newPage();
    // Fills the page to its last line, so that the newPage below meets a page that is already
    // full.
    for (int i = 0; i < m_perPage; ++i)
        doc.addParagraph(QStringLiteral("full"));
    doc.newPage();
    doc.addParagraph(QStringLiteral("C"));
    doc.endDoc();

    // A, B, an empty page, a full page, C: the full page's own end makes no
    // further empty page.
    QCOMPARE(doc.pageCount(), 5);
    QCOMPARE(doc.page(0).lines, QStringList{"A"});
    QCOMPARE(doc.page(1).lines, QStringList{"B"});
    QVERIFY(doc.page(2).lines.isEmpty());
    QCOMPARE(doc.page(3).lines.size(), m_perPage);
    QCOMPARE(doc.page(4).lines, QStringList{"C"});
    QCOMPARE(doc.pageFooter(4).right, QStringLiteral(" Page 5 "));
}

void DocumentTest::placedTextAndRectanglesGoOnTheCurrentPage()
{
    const TextFont numbers{QString(), 10, false};
    const TextFont keys{QString(), 9.3, false};
    const TextFont title{QStringLiteral("DejaVu Serif"), 8, true};

    PreviewDoc doc;
    doc.startDoc();
    doc.drawText({12, 2}, QStringLiteral("2001"), numbers);
    doc.drawText({67, 23}, QStringLiteral("   CONF    "), keys);
    doc.drawRect({{60, 20}, QSizeF(22, 12)});
    // The first page holds drawn items but no lines, and must still be ended and kept.
    doc.newPage();
    doc.drawText({4, 94}, QStringLiteral("DND"), title);
    doc.endDoc();

    QCOMPARE(doc.pageCount(), 2);
    // Texts keep the order they were drawn in, together with their blanks, position and font.
    QCOMPARE(doc.page(0).texts,
             (QList<PlacedText>{{{12, 2}, "2001", numbers}, {{67, 23}, "   CONF    ", keys}}));
    QCOMPARE(doc.page(0).rects, (QList<QRectF>{{{60, 20}, QSizeF(22, 12)}}));
    QCOMPARE(doc.page(1).texts, (QList<PlacedText>{{{4, 94}, "DND", title}}));
    QVERIFY(doc.page(1).rects.isEmpty());
    // Placed text takes no line.
    QVERIFY(doc.lines().isEmpty());
}

void DocumentTest::paperChangePaginatesAgain()
{
    // Too wide for a portrait line but not for a landscape one, so its wrapping shows which paper
    // was used.
    const QString wide(m_columns + 20, u'w');
    PreviewDoc doc;
    doc.startDoc();
    for (int i = 0; i < 100; ++i)
        doc.addParagraph(reportLine(i));
    doc.addParagraph(wide);
    doc.endDoc();
    const int portraitPages = doc.pageCount();
    // The 100 report lines take one line each and the wide one takes two, 102 in all. At 60 lines
    // a page that is 60 on the first and 42 on the last.
    QCOMPARE(doc.page(portraitPages - 1).lines.size() + (portraitPages - 1) * m_perPage, 102);

    QPageLayout landscape = doc.pageLayout();
    landscape.setOrientation(QPageLayout::Landscape);
    doc.setPageLayout(landscape);
    // Nothing is written again here: setPageLayout alone must lay out the lines already held, and
    // lower paper takes more pages for them.
    QVERIFY(doc.geometry().linesPerPage < m_perPage);
    QVERIFY(doc.pageCount() > portraitPages);
    // The last line is whole again, so the text was wrapped anew and not just the old pieces
    // spread over other pages.
    QCOMPARE(doc.page(doc.pageCount() - 1).lines.last(), wide);

    // Wider margins leave fewer lines.
    const int landscapeLines = doc.geometry().linesPerPage;
    QPageLayout narrow = landscape;
    narrow.setMargins(QMarginsF(15, 40, 15, 40));
    doc.setPageLayout(narrow);
    QVERIFY(doc.geometry().linesPerPage < landscapeLines);

    // A default-constructed QPageLayout is invalid; setting it must leave the current layout in
    // place.
    doc.setPageLayout(QPageLayout());
    QCOMPARE(doc.pageLayout(), narrow);
}

VARNIK_TEST_MAIN(DocumentTest)
} // namespace document_test
#include "document_test.moc"
