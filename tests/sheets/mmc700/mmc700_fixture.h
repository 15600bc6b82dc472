#pragma once

#include <QFile>
#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc700/mmc700_family.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace mmc700test {

// The family's own layouts, captions, words and rules of
// data/sheetinfo/mmc700.sql; the features of 701 are each test's own.
inline QString familySheetInfo()
{
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/mmc700.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no mmc700.sql");
    QStringList kept;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.startsWith(QStringLiteral("INSERT INTO \"item_info\"")))
            kept << line;
    return kept.join(u'\n');
}

// Every text reads as its number ("#2342"), but those the lines print and
// the refusals of a save, which name the cell.
inline LangTable familyTexts()
{
    LangTable texts = numberedTexts();
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9426, 0, QStringLiteral("is no station number of this tenant."));
    texts.insert(8000, 0, QStringLiteral("TENANT"));
    texts.insert(2247, 0, QStringLiteral("NO DATA"));
    texts.insert(8612, 0, QStringLiteral("ALL"));
    return texts;
}

// A sheet of the family shown as its window shows it, saved as Save does.
struct Mmc700Sheet : FamilySheet
{
    Mmc700Sheet(const QString& workRows, int kind = 1, const QString& sheetInfo = QString(),
                int country = 1)
        : FamilySheet(familySheetInfo() + sheetInfo, workRows, kind, country)
    {
        state.gLangTexts = familyTexts();
        registerMmc700Family(registry);
    }

    void open(int mmc, int tenant = 0, int group = 0)
    {
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveAs(int mmc, int tenant = 0, int group = 0)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, group);
    }
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
    QStringList shown() { return dataRows(grid()); }
    void type(int row, int col, const QString& text) { grid().setTextMatrix(row, col, text); }
};

// A record of a table, its values as SQL.
inline QString mmc700Record(int mmc, const QStringList& values)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n")
        .arg(mmc)
        .arg(values.join(QStringLiteral(", ")));
}

} // namespace mmc700test
