#pragma once

#include <QByteArray>
#include <QString>

/// The code page the telephone system and the stored texts use for a
/// language: CP949 for Korean, Windows-1252 for every other language. Byte
/// limits of text fields, print-to-file text and bytes on the wire are
/// counted in it.
class CodePage
{
public:
    /// The code page of a language index (1 is Korean).
    static CodePage forLanguage(int languageIndex);
    static CodePage korean();
    static CodePage western();

    const char* name() const { return m_name; }
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    /// Bytes the text takes in this code page.
    int byteLength(const QString& text) const;
    /// Bytes one character takes: 2 for a double-byte character, else 1.
    int charBytes(QChar ch) const;
    /// The first letter of `text` this code page has no code for (a letter
    /// it would write as its substitute byte 0x1A); empty when it holds them
    /// all. A letter outside the 16-bit range comes back whole.
    QString firstUnwritable(const QString& text) const;
    /// Whether the code page writes every letter of `text`.
    bool holds(const QString& text) const { return firstUnwritable(text).isEmpty(); }

private:
    explicit CodePage(const char* name) : m_name(name) {}
    const char* m_name;
};
