/*
 * Pads texts with blanks and gathers entries into lines. EntryLines collects entries through add,
 * hands each full line to its writer, and finish puts out an incomplete last line if the EndRule
 * allows it. Widths count QString's UTF-16 units.
 */
#include "print/print_lines.h"

namespace printlines {

// Filled in one allocation: a print fills several texts on each of
// thousands of lines.
QString fillLeft(const QString& text, int width)
{
    if (text.size() >= width)
        return text;
    QString filled;
    filled.reserve(width);
    appendFilledLeft(filled, text, width);
    return filled;
}

void appendFilledLeft(QString& line, const QString& text, int width)
{
    line.append(text);
    if (text.size() < width)
        line.resize(line.size() + width - text.size(), u' ');
}

QString fillApart(const QString& text, int width)
{
    // With width 5, "abc" gets two blanks as padding and "abcde" gets two as a gap.
    return text.size() >= width ? text + QStringLiteral("  ") : fillLeft(text, width);
}

QString fillRight(const QString& text, int width)
{
    if (text.size() >= width)
        return text;
    QString filled;
    filled.reserve(width);
    filled.resize(width - text.size(), u' ');
    filled.append(text);
    return filled;
}

bool EndRule::writes(const QString& rest) const
{
    switch (kind) {
    case Kind::NotEmpty:
        return !rest.isEmpty();
    case Kind::NotBlank:
        return !rest.trimmed().isEmpty();
    case Kind::LongerThan:
        return rest.size() > length;
    }
    return false;
}

// perLine is raised to at least 1 because add divides by it.
EntryLines::EntryLines(int perLine, Writer write, QString opening, EndRule end)
    : m_perLine(std::max(perLine, 1)), m_write(std::move(write)), m_opening(std::move(opening)),
      m_end(end), m_line(m_opening)
{}

void EntryLines::add(const QString& entry)
{
    m_line += entry;
    // Tested before the count goes up: with three per line and a count from 1, lines go out after
    // entries 3 and 6.
    if (m_count % m_perLine == 0) {
        m_write(m_line);
        m_line = m_opening;
    }
    ++m_count;
}

void EntryLines::finish()
{
    if (m_end.writes(m_line))
        m_write(m_line);
    // The count is left as it is, so without restartCount the next line may fill early.
    m_line = m_opening;
}

} // namespace printlines
