#pragma once

#include <functional>

#include <QString>

/// How the print-to-file procedures and the previews write their lines:
/// texts filled to a width, and lines of so many entries each.
namespace printlines {

/// `text` with blanks appended up to `width` characters (left-aligned in
/// the width). A longer text is written whole.
QString fillLeft(const QString& text, int width);
/// `text` filled as fillLeft fills it, kept apart from the entry that
/// follows it: a text that fills its width or runs past it gets two blanks
/// after it, the run of blanks that parts entries on a line.
QString fillApart(const QString& text, int width);
/// Appends `text` to `line`, filled as fillLeft fills it.
void appendFilledLeft(QString& line, const QString& text, int width);
/// `text` with blanks put in front up to `width` characters (right-aligned
/// in the width). A longer text is written whole.
QString fillRight(const QString& text, int width);

/// When the rest of a line is written after the last entry.
struct EndRule
{
    enum class Kind
    {
        NotEmpty,  // anything at all, the blanks a line starts with included
        NotBlank,  // something other than blanks
        LongerThan // more than `length` characters
    };
    Kind kind = Kind::NotEmpty;
    int length = 0;

    static EndRule notEmpty() { return {Kind::NotEmpty, 0}; }
    static EndRule notBlank() { return {Kind::NotBlank, 0}; }
    static EndRule longerThan(int length) { return {Kind::LongerThan, length}; }

    bool writes(const QString& rest) const;
};

/// Lines of `perLine` entries: the entry count (gPrintItemCount) starts at 1
/// and runs on across lines; after an entry whose count is a multiple of
/// `perLine` the line is written and the next one starts with the opening
/// text ("", one blank, 16 blanks ...). The count is reset only when told.
class EntryLines
{
public:
    using Writer = std::function<void(const QString& line)>;

    EntryLines(int perLine, Writer write, QString opening = QString(),
               EndRule end = EndRule::notEmpty());

    /// Replaces what the current line holds (a tag on the first line).
    void startLine(const QString& text) { m_line = text; }
    /// Appends an entry and writes the line when it is full.
    void add(const QString& entry);
    /// Writes the rest of the line when the end rule allows it, and starts
    /// a new line with the opening text.
    void finish();
    /// Starts the count at 1 again (per tenant, per station ... where a
    /// print says so), or at the number a print's own counter starts from.
    void restartCount(int count = 1) { m_count = count; }

    int count() const { return m_count; }
    const QString& line() const { return m_line; }

private:
    int m_perLine;
    Writer m_write;
    QString m_opening;
    EndRule m_end;
    QString m_line;
    int m_count = 1;
};

} // namespace printlines
