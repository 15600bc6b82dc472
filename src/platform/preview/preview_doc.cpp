/*
 * Records what is written as one list of items in order (lines, page breaks, placed text,
 * rectangles) and turns it into pages when they are first asked for. Writing goes through
 * ensureStarted, which drops the cached pages; a new layout drops them too. The next read runs
 * paginate, which wraps each line to the body width and fills the pages. The line that addText
 * leaves open is remembered by its index in the list, so it stays reachable while the list grows.
 */
#include "platform/preview/preview_doc.h"

#include <QLocale>

#include <QRegularExpression>

namespace preview {
namespace {

constexpr qreal kDefaultMarginMm = 15;

// Cuts a line to the body width: at a run of blanks where there is one, the
// run itself going nowhere; hard at the width inside a word too long to fit.
QStringList wrapLine(const QString& text, const PointMetrics& metrics, qreal width)
{
    QStringList pieces;
    QString rest = text;
    for (;;) {
        // An empty text fits at once and gives one empty piece, so an empty line still takes up a
        // row. The loop advances only if at least one character fits.
        const int cut = metrics.fittingLength(rest, width);
        if (cut >= rest.size()) {
            pieces.append(rest);
            return pieces;
        }
        // With room for 4, "ab cdef" is cut at the blank at 2, giving "ab" and "cdef". A blank
        // just past the width also counts, so a word that fits exactly stays whole.
        const qsizetype blank = rest.at(cut) == u' ' ? cut : rest.lastIndexOf(u' ', cut - 1);
        qsizetype end = blank;
        while (end > 0 && rest.at(end - 1) == u' ')
            --end;
        // Here the only blanks found are the line's indentation. Breaking there would give an
        // empty piece, so the line is cut at the width and keeps its indentation.
        if (blank < 0 || end == 0) {
            pieces.append(rest.left(cut));
            rest = rest.mid(cut);
            continue;
        }
        pieces.append(rest.left(end));
        qsizetype next = blank;
        while (next < rest.size() && rest.at(next) == u' ')
            ++next;
        // Only blanks were left over; they must not add an empty row.
        if (next == rest.size())
            return pieces;
        rest = rest.mid(next);
    }
}

} // namespace

QString datedPageFooter(const QDate& today)
{
    // The C locale keeps the month names English whatever the system language. The doubled bar
    // leaves the centre empty: "05-Mar-24|| Page %d ".
    return QLocale::c().toString(today, QStringLiteral("dd-MMM-yy")) +
           QStringLiteral("|| Page %d ");
}

PreviewDoc::PreviewDoc()
    : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
               QMarginsF(kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm),
               QPageLayout::Millimeter),
      m_geometry(PageGeometry::compute(m_layout))
{}

void PreviewDoc::setHeader(const QString& text)
{
    // The cached pages stay valid: pagination does not use the header or footer, which are split
    // per page on reading.
    m_header = text;
}

void PreviewDoc::setFooter(const QString& text)
{
    m_footer = text;
}

void PreviewDoc::setPageLayout(const QPageLayout& layout)
{
    if (!layout.isValid())
        return;
    m_layout = layout;
    m_geometry = PageGeometry::compute(m_layout);
    m_pages.reset();
}

void PreviewDoc::startDoc()
{
    m_items.clear();
    // The index points into the list just cleared, so it has to go too.
    m_openLine.reset();
    m_started = true;
    m_open = true;
    m_pages.reset();
}

void PreviewDoc::endDoc()
{
    closeLine();
    m_open = false;
}

void PreviewDoc::addParagraph(const QString& text)
{
    writeLines(text, true);
}

void PreviewDoc::addText(const QString& text)
{
    writeLines(text, false);
}

void PreviewDoc::newPage()
{
    // Otherwise the next text would be joined to a line before the break.
    closeLine();
    append(PageBreak{});
}

void PreviewDoc::drawText(QPointF topLeftMm, const QString& text, const TextFont& font)
{
    append(PlacedText{topLeftMm, text, font});
}

void PreviewDoc::drawRect(const QRectF& rectMm)
{
    append(rectMm);
}

QStringList PreviewDoc::lines() const
{
    QStringList result;
    for (const Item& item : m_items) {
        if (const auto* line = std::get_if<Line>(&item))
            result.append(line->text);
    }
    return result;
}

void PreviewDoc::ensureStarted()
{
    m_started = true;
    m_pages.reset();
}

void PreviewDoc::append(Item item)
{
    ensureStarted();
    m_items.push_back(std::move(item));
}

void PreviewDoc::writeLines(const QString& text, bool closeLast)
{
    // CR LF is tried first, so that the pair counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // Most texts are one line: split only those that hold a break.
    const bool broken = text.contains(u'\n') || text.contains(u'\r');
    const QStringList pieces = broken ? text.split(breaks) : QStringList{text};
    ensureStarted();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        // Only the first piece can continue an open line. After addText("a\nb"), addParagraph("c")
        // gives the lines "a" and "bc".
        if (i == 0 && m_openLine) {
            std::get<Line>(m_items[*m_openLine]).text += pieces[i];
        } else if (!last || closeLast || !pieces[i].isEmpty()) {
            // A break at the very end of addText's text leaves no empty line
            // behind: the next text starts the line.
            m_items.push_back(Line{pieces[i]});
            m_openLine = m_items.size() - 1;
        }
        if (!last || closeLast)
            closeLine();
    }
}

const std::vector<PreviewPage>& PreviewDoc::pages() const
{
    // The reference returned holds until the next write or layout change, which discards the
    // cached pages.
    if (!m_pages)
        m_pages = paginate();
    return *m_pages;
}

std::vector<PreviewPage> PreviewDoc::paginate() const
{
    if (!m_started)
        return {};
    const PointMetrics metrics(lineFont());
    std::vector<PreviewPage> pages(1);
    int used = 0;
    for (const Item& item : m_items) {
        if (const auto* line = std::get_if<Line>(&item)) {
            for (const QString& piece : wrapLine(line->text, metrics, m_geometry.body.width())) {
                // A page is added when a row needs it, not when the last one fills up, so an
                // exactly full page leaves no blank page behind it. The rows of one wrapped line
                // may fall on two pages.
                if (used == m_geometry.linesPerPage) {
                    pages.emplace_back();
                    used = 0;
                }
                pages.back().lines.append(piece);
                ++used;
            }
        } else if (std::holds_alternative<PageBreak>(item)) {
            pages.emplace_back();
            used = 0;
        } else if (const auto* text = std::get_if<PlacedText>(&item)) {
            // Placed items use up no rows and land on the page reached at this point in the list.
            pages.back().texts.append(*text);
        } else {
            pages.back().rects.append(std::get<QRectF>(item));
        }
    }
    return pages;
}

} // namespace preview
