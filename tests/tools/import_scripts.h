#pragma once

#include <optional>

#include <QFile>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTemporaryDir>

#include "sheet_fixture.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"
#include "tools/import_frame.h"

// Table rows of the list imports carry a whole input.
Q_DECLARE_METATYPE(ImportInput)

// The plan: four telephones (one with a tenant-2 number, one numbered with
// an apostrophe) and a trunk.
inline const QString kPlan =
    planRow(10, 0, QStringLiteral("201"), QStringLiteral("301")) +
    planRow(11, 0, QStringLiteral("202")) + planRow(12, 0, QStringLiteral("203")) +
    planRow(13, 7, QStringLiteral("701")) + planRow(14, 0, QStringLiteral("2''01"));
// Stored names: 202 has one, 203 a blank one; trunk 701 has one in 404.
inline const QString kNames = QStringLiteral("INSERT INTO \"104\" VALUES (11, 'BOB');\n"
                                             "INSERT INTO \"104\" VALUES (12, '  ');\n"
                                             "INSERT INTO \"404\" VALUES (13, 'LINE');\n");

// A workbook row of a list import: the key in the third column and a
// second field in the second, so that a field read from the wrong column
// shows.
inline QStringList keyRow(const QString& key, const QString& second = QString())
{
    return {QStringLiteral("x"), second, key};
}

// `count` rows keyed first, first + 1, ... with nothing else.
inline workbook::CellRows keyRows(int first, int count)
{
    workbook::CellRows rows;
    for (int i = 0; i < count; ++i)
        rows << keyRow(QString::number(first + i));
    return rows;
}

// Rows A2:D4 of the "Lists" worksheet of a committed LibreOffice workbook.
inline workbook::CellRows savedListRows(const QString& file)
{
    auto reader = workbook::WorkbookReader::open(QStringLiteral(VARNIK_SAVED_WORKBOOKS "/") + file);
    if (!reader)
        return {{reader.error().message}};
    auto rows = (*reader)->readRange(int((*reader)->sheetNames().indexOf(QStringLiteral("Lists"))),
                                     QStringLiteral("A2"), QStringLiteral("D4"));
    if (!rows)
        return {{rows.error().message}};
    return *rows;
}

// A list table's rows as tableRows gives them, but in `order`.
inline QStringList orderedRows(dao::Database& db, const QString& table, const QString& order)
{
    QStringList rows;
    auto rs = db.openQuery(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, order));
    if (!rs)
        return {rs.error().message};
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i)
            cells << (rs->value(i).isNull() ? QStringLiteral("<null>") : rs->value(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}

// The import's prompt answered from a list (No when it runs dry; nothing
// stands for the dialog closed while it waited), each question recorded.
class ScriptedPrompt : public ImportPrompt
{
public:
    explicit ScriptedPrompt(QList<std::optional<PromptAnswer>> answers)
        : m_answers(std::move(answers))
    {}

    QStringList asked;

    std::optional<PromptAnswer> ShowMessageAndWait(const QString& question, bool) override
    {
        asked << question;
        return m_answers.isEmpty() ? std::optional(PromptAnswer::No) : m_answers.takeFirst();
    }

private:
    QList<std::optional<PromptAnswer>> m_answers;
};

// A working file from the template with the test's rows, and the sheet
// information with the name imports' device lists (or the test's own).
struct ImportFiles
{
    QTemporaryDir dir;
    AppState state;

    static QString nameDeviceLists()
    {
        return lineTypeRow(104, {0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54}) +
               lineTypeRow(404, {7, 24}) + lineTypeRow(405, {7, 24});
    }

    explicit ImportFiles(const QString& workRows, const QString& sheetInfoRows = nameDeviceLists())
    {
        setIdentity(state, 1, 1);
        state.gSheetInfoDb = makeFromSchema(dir.filePath(QStringLiteral("SheetInfo.db")),
                                            QStringLiteral("sheetinfo"), sheetInfoRows);
        state.gWorkDb = makeFromSchema(workPath(), QStringLiteral("template"), workRows);
        state.gLangTexts.insert(kNoDeviceList, 0, QStringLiteral("no device list for MMC %1"));
        state.gLangTexts.insert(kListTooLong, 0, QStringLiteral("MMC %1 holds %2, not %3"));
        state.gLangTexts.insert(kNoUsableRow, 0, QStringLiteral("no usable row"));
        state.gLangTexts.insert(kCellUnfit, 0, QStringLiteral("%1|%2|%3|%4|%5"));
        state.gLangTexts.insert(kReplaceTenantList, 0, QStringLiteral("MMC %1 tenant %2, %3"));
        state.gLangTexts.insert(kReplaceList, 0, QStringLiteral("MMC %1, %2"));
        state.gLangTexts.insert(kOneEntry, 0, QStringLiteral("1 entry"));
        state.gLangTexts.insert(kEntries, 0, QStringLiteral("%1 entries"));
        // A note reads row|cell|title|text|what|why.
        state.gLangTexts.insert(kRowNote, 0, QStringLiteral("%1|%2|%3|%4|%5|%6"));
        state.gLangTexts.insert(kStoredAndNew, 0, QStringLiteral("%1 > %2"));
        const std::pair<int, const char*> words[]{{kSkipped, "skipped"},
                                                  {kStoredWithout, "in part"},
                                                  {kNotANumber, "not a number"},
                                                  {kNoSuchNumber, "no such number"},
                                                  {kNotOfThisMmc, "not this MMC"},
                                                  {kEntryKept, "kept"},
                                                  {kOutsideBlock, "outside"},
                                                  {kNotDigits, "not digits"},
                                                  {kNotDialable, "not dialable"},
                                                  {kCodeTooShort, "too short"},
                                                  {kLongerThanField, "too long"},
                                                  {kCutToField, "cut"},
                                                  {kStoredInPart, "stored in part"},
                                                  {kLetterLacking, "letter lacking"},
                                                  {kNoStoredValue, "no value"}};
        for (const auto& [number, word] : words)
            state.gLangTexts.insert(number, 0, QString::fromLatin1(word));
    }

    QString workPath() const { return dir.filePath(QStringLiteral("site.wtq")); }

    QByteArray bytes() const
    {
        QFile file(workPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
