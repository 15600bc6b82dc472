#include "print/print_lines.h"

namespace printlines {

QString fillLeft(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString fillRight(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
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

EntryLines::EntryLines(int perLine, Writer write, QString opening, EndRule end)
    : m_perLine(std::max(perLine, 1)), m_write(std::move(write)), m_opening(std::move(opening)),
      m_end(end), m_line(m_opening)
{}

void EntryLines::add(const QString& entry)
{
    m_line += entry;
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
    m_line = m_opening;
}

} // namespace printlines
