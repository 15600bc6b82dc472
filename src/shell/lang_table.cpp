#include "shell/lang_table.h"

#include "platform/dao/recordset.h"

Result<void> LangTable::load(dao::Database& langDb)
{
    auto rs = langDb.openTable(QStringLiteral("lang_table"));
    if (!rs)
        return rs.error();
    m_texts.clear();
    const int columns = std::min(rs->fieldCount() - 1, kLanguages);
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
        std::array<QString, kLanguages> texts;
        for (int i = 0; i < columns; ++i)
            // As authored: a text may begin or end with the blank that
            // separates it from what the program puts beside it.
            texts[i] = rs->value(i + 1).toString();
        // The first row of a number is the one in force.
        const int number = rs->value(0).toInt();
        if (!m_texts.contains(number))
            m_texts.insert(number, texts);
    }
    return {};
}

QString LangTable::text(int number, int language) const
{
    const auto found = m_texts.constFind(number);
    if (found == m_texts.constEnd())
        return QString();
    const auto& texts = found.value();
    if (language >= 0 && language < kLanguages && !texts[language].trimmed().isEmpty())
        return texts[language];
    return texts[0];
}

void LangTable::insert(int number, int language, const QString& text)
{
    if (language >= 0 && language < kLanguages)
        m_texts[number][language] = text;
}
