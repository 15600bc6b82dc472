#pragma once

#include <array>

#include <QHash>
#include <QString>

#include "platform/dao/database.h"
#include "platform/result.h"

/// The language texts, loaded once from the language database: per text
/// number one text for each of the ten language indexes.
class LangTable
{
public:
    static constexpr int kLanguages = 10;

    /// Reads every row of lang_table: column 0 the text number, columns 1
    /// to 10 the texts of language indexes 0 to 9, by position.
    Result<void> load(dao::Database& langDb);

    bool contains(int number) const { return m_texts.contains(number); }
    /// The text of `number` in `language`, blanks and all, as authored;
    /// where that language has none (or only blanks), the English one; ""
    /// for a number the table lacks.
    QString text(int number, int language) const;

    /// Puts a text in by hand (tests).
    void insert(int number, int language, const QString& text);

private:
    QHash<int, std::array<QString, kLanguages>> m_texts;
};
