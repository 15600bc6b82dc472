#pragma once

#include <optional>
#include <variant>
#include <vector>

#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/preview/header_footer.h"
#include "platform/preview/page_geometry.h"

namespace preview {

/// A line of text placed at a position: `position` is its top-left corner in
/// millimetres from the top-left corner inside the page margins.
struct PlacedText
{
    QPointF position;
    QString text;
    TextFont font;

    bool operator==(const PlacedText&) const = default;
};

/// One page as it is drawn: the body lines after wrapping (blanks kept), and
/// the text and rectangles placed on it (rectangles in millimetres, measured
/// like placed text).
struct PreviewPage
{
    QStringList lines;
    QList<PlacedText> texts;
    QList<QRectF> rects;
};

/// The recorded document of the print preview: what the preview procedures
/// write, kept so that it can be paginated, shown, printed and read back.
///
/// Lines go into the body one after another in a fixed-pitch face; a line
/// wider than the body wraps at a blank where it can (a word longer than the
/// body is cut), and the continuation drops the blanks it starts with. Pages
/// follow from the paper, the margins and the fonts, and are worked out again
/// whenever one of them changes. Every page carries the header and footer.
///
/// Fonts are measured, so a QGuiApplication must exist.
/// The footer of the program's printouts: the date, "dd-MMM-yy" in English
/// month names, at the left and "Page n" at the right.
QString datedPageFooter(const QDate& today);

class PreviewDoc
{
public:
    /// An empty document (no pages) on A4 portrait with 15 mm margins.
    PreviewDoc();

    // --- header, footer and paper -------------------------------------------
    /// Header and footer texts: "|" divides left, centre and right, "%d"
    /// stands for the page number. They apply to every page, including pages
    /// already written.
    void setHeader(const QString& text);
    QString header() const { return m_header; }
    void setFooter(const QString& text);
    QString footer() const { return m_footer; }
    /// The header and footer as printed on page `index` (0-based).
    HeaderFooter pageHeader(int index) const { return splitHeaderFooter(m_header, index + 1); }
    HeaderFooter pageFooter(int index) const { return splitHeaderFooter(m_footer, index + 1); }

    /// Paper size, orientation and margins. An invalid layout is ignored.
    void setPageLayout(const QPageLayout& layout);
    const QPageLayout& pageLayout() const { return m_layout; }
    const PageGeometry& geometry() const { return m_geometry; }

    // --- writing ----------------------------------------------------------
    /// Starts a new document: what was written before is discarded; header,
    /// footer and paper stay. The new document has one empty page.
    void startDoc();
    /// Ends the document; a line left open by addText is closed.
    void endDoc();
    /// Between startDoc and endDoc. Writing while no document is open still
    /// adds to the document (one is started if there was none), so nothing
    /// written is lost.
    bool isOpen() const { return m_open; }

    /// Adds one paragraph: `text` ends the line in progress (or makes a new
    /// line) and then the line is closed. Line breaks inside (CR LF, LF or
    /// CR) start further lines; an empty text adds an empty line.
    void addParagraph(const QString& text);
    /// Adds text without ending the line: it continues the line in progress,
    /// and each line break inside closes the line so far.
    void addText(const QString& text);
    /// Ends the page: what follows goes on the next page, which exists even
    /// if nothing is written to it.
    void newPage();
    /// Places one line of text on the current page: the page of the last line
    /// written, or the new page after newPage().
    void drawText(QPointF topLeftMm, const QString& text, const TextFont& font = {});
    /// Draws the outline of a rectangle on the current page.
    void drawRect(const QRectF& rectMm);

    // --- reading ----------------------------------------------------------
    /// Every line written, in order, before wrapping.
    QStringList lines() const;
    /// 0 until a document is started, then at least 1.
    int pageCount() const { return static_cast<int>(pages().size()); }
    /// Page `index` (0-based, below pageCount()).
    const PreviewPage& page(int index) const { return pages().at(static_cast<size_t>(index)); }

private:
    struct Line
    {
        QString text;
    };
    struct PageBreak
    {};
    using Item = std::variant<Line, PageBreak, PlacedText, QRectF>;

    void ensureStarted();
    void append(Item item);
    void closeLine() { m_openLine.reset(); }
    void writeLines(const QString& text, bool closeLast);
    const std::vector<PreviewPage>& pages() const;
    std::vector<PreviewPage> paginate() const;

    QString m_header;
    QString m_footer;
    QPageLayout m_layout;
    PageGeometry m_geometry;

    bool m_started = false;
    bool m_open = false;
    std::vector<Item> m_items;
    std::optional<size_t> m_openLine;
    mutable std::optional<std::vector<PreviewPage>> m_pages;
};

} // namespace preview
