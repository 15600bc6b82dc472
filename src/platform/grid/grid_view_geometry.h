#pragma once

// Pixel geometry of a GridView: where rows and columns fall in the viewport.
// Only the view's own sources include this.

#include <algorithm>

#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QWidget>

#include "platform/grid/grid.h"

namespace grid_geometry {

inline constexpr int kTwipsPerInch = 1440;

inline int toPixels(int twips, int dpi)
{
    return int((qint64(twips) * dpi + kTwipsPerInch / 2) / kTwipsPerInch);
}

inline int toTwips(int pixels, int dpi)
{
    return dpi > 0 ? int(qint64(pixels) * kTwipsPerInch / dpi) : 0;
}

// The lines of one pane (frozen or scrollable) that may show, and the
// pixels the pane covers.
struct AxisPane
{
    int first;
    int last;
    int from;
    int to;
};

// One direction of the grid in viewport pixels: the frozen lines from 0,
// then the scrollable lines from `first` on. Hidden lines are 0 pixels.
class GridAxis
{
public:
    GridAxis(const QList<int>& sizes, int fixedCount, int first) : m_fixed(fixedCount)
    {
        m_prefix.reserve(sizes.size() + 1);
        m_prefix.append(0);
        for (const int size : sizes)
            m_prefix.append(m_prefix.last() + size);
        m_first = std::clamp(first, m_fixed, count());
    }

    int count() const { return int(m_prefix.size()) - 1; }
    int first() const { return m_first; }
    int size(int line) const { return m_prefix.at(line + 1) - m_prefix.at(line); }
    int total() const { return m_prefix.last(); }
    int fixedExtent() const { return m_prefix.at(m_fixed); }
    int paneStart(int line) const { return line < m_fixed ? 0 : fixedExtent(); }
    int start(int line) const
    {
        return line < m_fixed ? m_prefix.at(line)
                              : fixedExtent() + m_prefix.at(line) - m_prefix.at(m_first);
    }
    int end(int line) const { return start(line) + size(line); }

    // The end of a run of lines. A run that begins among the frozen lines
    // reaches at least to their end, whatever is scrolled out after them.
    int runEnd(int from, int to) const
    {
        const int e = end(to);
        return from < m_fixed ? std::max(e, end(std::min(to, m_fixed - 1))) : e;
    }

    int lineAt(int pixel) const
    {
        if (pixel < 0)
            return -1;
        const auto begin = m_prefix.begin();
        if (pixel < fixedExtent())
            return int(std::upper_bound(begin, begin + m_fixed + 1, pixel) - begin) - 1;
        const int target = pixel - fixedExtent() + m_prefix.at(m_first);
        const int line = int(std::upper_bound(begin + m_first, m_prefix.end(), target) - begin) - 1;
        return line < count() ? line : -1;
    }

    QList<AxisPane> panes(int extent) const
    {
        int last = m_first - 1;
        while (last + 1 < count() && start(last + 1) < extent)
            ++last;
        return {{0, m_fixed - 1, 0, std::min(fixedExtent(), extent)},
                {m_first, last, fixedExtent(), extent}};
    }

    // The scrollable lines that take space: the scroll bar's positions.
    QList<int> shownScrollable() const
    {
        QList<int> lines;
        for (int line = m_fixed; line < count(); ++line)
            if (size(line) > 0)
                lines.append(line);
        return lines;
    }

private:
    QList<int> m_prefix;
    int m_fixed;
    int m_first = 0;
};

struct GridLayout
{
    GridAxis rows;
    GridAxis cols;
};

// The lines of a cell text: CR LF, LF CR and a lone CR or LF each end one.
inline int lineCount(const QString& text)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n')
            continue;
        ++lines;
        const QChar pair = ch == u'\r' ? u'\n' : u'\r';
        if (i + 1 < text.size() && text.at(i + 1) == pair)
            ++i;
    }
    return lines;
}

// A shown fixed row high enough for the lines of its captions: a caption
// on two lines would otherwise be cut at the top and the bottom.
inline int fixedRowPixels(const Grid& grid, int row, int pixels, const QFontMetrics& metrics)
{
    if (pixels == 0)
        return 0;
    int lines = 1;
    for (int c = 0; c < grid.Cols(); ++c)
        lines = std::max(lines, lineCount(grid.TextMatrix(row, c)));
    return lines > 1 ? std::max(pixels, lines * metrics.lineSpacing() + 3) : pixels;
}

inline GridLayout layoutOf(const Grid& grid, const QWidget& view, bool scrolled = true)
{
    const QFontMetrics metrics = view.fontMetrics();
    QList<int> heights;
    heights.reserve(grid.Rows());
    for (int r = 0; r < grid.Rows(); ++r) {
        const int pixels = toPixels(grid.effectiveRowHeight(r), view.logicalDpiY());
        heights.append(r < grid.FixedRows() ? fixedRowPixels(grid, r, pixels, metrics) : pixels);
    }
    QList<int> widths;
    widths.reserve(grid.Cols());
    for (int c = 0; c < grid.Cols(); ++c)
        widths.append(toPixels(grid.effectiveColWidth(c), view.logicalDpiX()));
    return {GridAxis(heights, grid.FixedRows(), scrolled ? grid.TopRow() : grid.FixedRows()),
            GridAxis(widths, grid.FixedCols(), scrolled ? grid.LeftCol() : grid.FixedCols())};
}

inline QRect blockRect(const GridLayout& layout, const GridRange& block)
{
    return QRect(QPoint(layout.cols.start(block.col1), layout.rows.start(block.row1)),
                 QPoint(layout.cols.runEnd(block.col1, block.col2) - 1,
                        layout.rows.runEnd(block.row1, block.row2) - 1));
}

inline int indexOfLine(const QList<int>& lines, int line)
{
    return int(std::lower_bound(lines.begin(), lines.end(), line) - lines.begin());
}

} // namespace grid_geometry
