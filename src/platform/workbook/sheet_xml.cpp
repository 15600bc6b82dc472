#include "platform/workbook/sheet_xml.h"

#include <algorithm>
#include <cstring>

#include "platform/workbook/cell_reference.h"

namespace workbook {
namespace {

// The rows are written straight into reserved room: a call per byte or per
// markup string is what the time of a large sheet would go to.

// The most one byte of a text can take once escaped ("_x001F_").
constexpr qsizetype kEscapedByte = 7;
// The markup of a cell around its row number and its text, its column's
// letters included.
constexpr qsizetype kCellMarkup = 96;

template <size_t N> char* put(char* out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

char* put(char* out, const QByteArray& bytes)
{
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return out + bytes.size();
}

// One byte of a text's UTF-8 with the markup characters as entities and
// the control characters XML cannot hold as the "_xHHHH_" escapes
// spreadsheet programs read back.
char* putEscaped(char* out, char byte)
{
    switch (byte) {
    case '&':
        return put(out, "&amp;");
    case '<':
        return put(out, "&lt;");
    case '>':
        return put(out, "&gt;");
    case '\r':
        // A bare one would come back as a line feed: XML readers turn line
        // ends into line feeds.
        return put(out, "&#13;");
    case '\t':
    case '\n':
        *out = byte;
        return out + 1;
    default:
        if (static_cast<unsigned char>(byte) < 0x20) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out = put(out, "_x00");
            *out++ = kHex[(byte >> 4) & 0xF];
            *out++ = kHex[byte & 0xF];
            *out++ = '_';
            return out;
        }
        *out = byte;
        return out + 1;
    }
}

// The part up to its rows, with `padding` blanks inside the extent's tag.
QByteArray headOf(const QByteArray& extent, qsizetype padding)
{
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
               "<dimension ref=\"") +
           extent + '"' + QByteArray(padding, ' ') +
           QByteArrayLiteral(
               "/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
               "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData>");
}

// The head of the widest extent there is.
qsizetype headRoom()
{
    static const qsizetype room = headOf("A1:XFD1048576", 0).size();
    return room;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

SheetXml::SheetXml()
{
    advance(room(headRoom()) + headRoom());
}

void SheetXml::setCell(int row, int column, const QString& text)
{
    if (row != m_row) {
        writeRow();
        m_row = row;
    }
    // Filled in place: a cell made aside and copied in costs as much as its
    // text.
    Cell& cell = m_cells.emplaceBack();
    cell.column = column;
    cell.begin = m_textsUsed;
    cell.end = m_textsUsed;
    cell.preserve = false;
    if (!text.isEmpty()) {
        // Without the preserve mark, spreadsheet programs drop a text's
        // leading and trailing blanks.
        cell.preserve = isBlank(text.front()) || isBlank(text.back());
        // Most grid texts are ASCII: they go over without a UTF-8 copy.
        const bool ascii = isAscii(text);
        const QByteArray utf8 = ascii ? QByteArray() : text.toUtf8();
        const qsizetype textBytes = ascii ? text.size() : utf8.size();
        if (m_textsUsed + textBytes * kEscapedByte > m_texts.size())
            m_texts.resize(std::max(m_texts.size() * 2, m_textsUsed + textBytes * kEscapedByte));
        char* out = m_texts.data() + m_textsUsed;
        if (ascii)
            for (const QChar c : text)
                out = putEscaped(out, char(c.unicode()));
        else
            for (const char byte : utf8)
                out = putEscaped(out, byte);
        m_textsUsed = out - m_texts.constData();
        cell.end = m_textsUsed;
    }
}

const QByteArray& SheetXml::letters(int column)
{
    while (m_letters.size() < column)
        m_letters.append(lettersOfColumn(int(m_letters.size()) + 1).toLatin1());
    return m_letters.at(column - 1);
}

char* SheetXml::room(qsizetype bytes)
{
    if (m_used + bytes > m_rows.size())
        m_rows.resize(std::max(m_rows.size() * 2, m_used + bytes + 65536));
    return m_rows.data() + m_used;
}

void SheetXml::writeRow()
{
    if (m_cells.isEmpty())
        return;
    const auto byColumn = [](const Cell& a, const Cell& b) {
        return a.column < b.column;
    };
    if (!std::is_sorted(m_cells.cbegin(), m_cells.cend(), byColumn))
        std::stable_sort(m_cells.begin(), m_cells.end(), byColumn);
    const QByteArray row = QByteArray::number(m_row);
    // Of two texts for one cell the later one holds; an empty text leaves
    // its cell empty.
    const auto kept = [this](qsizetype i) {
        const Cell& cell = m_cells.at(i);
        return cell.end > cell.begin &&
               !(i + 1 < m_cells.size() && m_cells.at(i + 1).column == cell.column);
    };
    // Room for the whole row at once, so that its cells go in without a
    // check each.
    qsizetype bytes = 16 + row.size() + 8;
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        if (kept(i))
            bytes += kCellMarkup + row.size() + m_cells.at(i).end - m_cells.at(i).begin;
    char* out = room(bytes);
    bool open = false;
    // A cell right after the one before goes without its reference, which
    // readers take as the next column: a fifth of a sheet's bytes, and of
    // the time its packing takes.
    int previousColumn = 0;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        if (!kept(i))
            continue;
        const Cell& cell = m_cells.at(i);
        if (!open) {
            out = put(out, "<row r=\"");
            out = put(out, row);
            out = put(out, "\">");
            open = true;
            if (m_top == 0) {
                m_top = m_row;
                m_left = cell.column;
            }
            m_bottom = m_row;
            m_left = std::min(m_left, cell.column);
        }
        m_right = std::max(m_right, cell.column);
        if (cell.column == previousColumn + 1) {
            out = put(out, "<c t=\"inlineStr\">");
        } else {
            out = put(out, "<c r=\"");
            out = put(out, letters(cell.column));
            out = put(out, row);
            out = put(out, "\" t=\"inlineStr\">");
        }
        out = cell.preserve ? put(out, "<is><t xml:space=\"preserve\">") : put(out, "<is><t>");
        const qsizetype length = cell.end - cell.begin;
        std::memcpy(out, m_texts.constData() + cell.begin, size_t(length));
        out = put(out + length, "</t></is></c>");
        previousColumn = cell.column;
    }
    if (open)
        out = put(out, "</row>");
    advance(out);
    m_cells.clear();
    m_textsUsed = 0;
}

QByteArray SheetXml::finish()
{
    writeRow();
    QString extent = QStringLiteral("A1");
    if (m_top > 0) {
        extent = lettersOfColumn(m_left) + QString::number(m_top);
        if (m_bottom > m_top || m_right > m_left)
            extent += u':' + lettersOfColumn(m_right) + QString::number(m_bottom);
    }
    const QByteArray unpadded = headOf(extent.toLatin1(), 0);
    const QByteArray head = headOf(extent.toLatin1(), headRoom() - unpadded.size());
    std::memcpy(m_rows.data(), head.constData(), size_t(head.size()));
    advance(put(room(32), "</sheetData></worksheet>"));
    m_rows.truncate(m_used);
    m_used = 0;
    return std::exchange(m_rows, {});
}

} // namespace workbook
