#include "platform/text/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr int kKoreanLanguage = 1;
}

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
    return int(encode(text).size());
}

int CodePage::charBytes(QChar ch) const
{
    return int(encode(QString(ch)).size()) >= 2 ? 2 : 1;
}
