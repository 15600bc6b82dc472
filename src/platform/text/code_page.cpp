#include "platform/text/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr int kKoreanLanguage = 1;

// Both code pages write ASCII as it is, one byte a letter: most texts are
// measured without making a converter.
bool isAscii(const QString& text)
{
    for (const QChar ch : text)
        if (ch.unicode() >= 0x80)
            return false;
    return true;
}
} // namespace

CodePage CodePage::forLanguage(int languageIndex)
{
    return languageIndex == kKoreanLanguage ? korean() : western();
}

CodePage CodePage::korean()
{
    return CodePage("CP949");
}

CodePage CodePage::western()
{
    return CodePage("windows-1252");
}

QByteArray CodePage::encode(const QString& text) const
{
    QStringEncoder encoder(m_name);
    return encoder(text);
}

QString CodePage::decode(const QByteArray& bytes) const
{
    QStringDecoder decoder(m_name);
    return decoder(bytes);
}

int CodePage::byteLength(const QString& text) const
{
    if (isAscii(text))
        return int(text.size());
    return int(encode(text).size());
}

int CodePage::charBytes(QChar ch) const
{
    if (ch.unicode() < 0x80)
        return 1;
    return int(encode(QString(ch)).size()) >= 2 ? 2 : 1;
}

QString CodePage::firstUnwritable(const QString& text) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() < 0x80)
            continue;
        const qsizetype length =
            ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString letter = text.mid(i, length);
        // A letter the code page lacks comes back as another one.
        if (decode(encode(letter)) != letter)
            return letter;
        i += length - 1;
    }
    return QString();
}
