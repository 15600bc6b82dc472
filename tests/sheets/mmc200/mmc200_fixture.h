#pragma once

// What the tests of the tenant and system sheets share: the layouts of the
// sheets, their words and defaults, the texts they show, and a sheet window
// model with the family registered.

#include <QtTest>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc200/mmc200_family.h"

namespace mmc200test {

inline QString item(int mmc, int id, const QString& word)
{
    return itemWordRow(mmc, id, word);
}

inline QString caption(int mmc, int id, const QString& text)
{
    return captionRow(mmc, id, text);
}

inline QString defaultText(int mmc, int row, const QString& text)
{
    return insertRow(QStringLiteral("default_english"),
                     {"mmc_no", "mmc_field_index", "mmc_field_other", "default_text"},
                     {QString::number(mmc), QString::number(row), "1", sqlText(text)}, QString());
}

inline QString layout(int mmc, int fixedCols, int cols, int rows, const QStringList& captions)
{
    return layoutRows(mmc, QStringLiteral("10"), fixedCols, 1, cols, rows, captions);
}

// 202 and 2021: seven field rows labelled A to G, numbers in rows 1 to 5
// and texts in 6 and 7 (the template's types); defaults by row.
inline QString fieldRowSheet(int mmc)
{
    QString sql = layout(mmc, 1, 2, 8, {"FIELD", "VALUE", "A", "B", "C", "D", "E", "F", "G"});
    const QStringList defaults{"1", "2", "3", "4", "5", "six", ""};
    for (int row = 1; row <= defaults.size(); ++row)
        sql += defaultText(mmc, row, defaults.at(row - 1));
    return sql;
}

// A port sheet of one header row, the port and station columns fixed, for
// the ports of device 1.
inline QString portSheet(int mmc, const QStringList& valueCaptions)
{
    return layout(mmc, 2, 2 + int(valueCaptions.size()), 1,
                  QStringList{"PORT", "STATION"} + valueCaptions) +
           lineTypeRow(mmc, {1});
}

inline QString sheetInfo()
{
    QString sql = layout(201, 0, 1, 2, {"PASSCODE"}) + fieldRowSheet(202) + fieldRowSheet(2021) +
                  layout(203, 0, 1, 2, {"STATION"}) + layout(206, 0, 1, 2, {"OPTION"}) +
                  portSheet(204, {"OPTION"}) + portSheet(205, {"DESTINATION"}) +
                  portSheet(207, {"OPTION"}) + portSheet(208, {"OPTION"}) +
                  portSheet(209, {"DESTINATION", "OPTION"});
    sql += item(206, 0, "OFF") + item(206, 1, "ON") + item(206, 2, "AUTO");
    for (const int mmc : {204, 207, 208})
        sql += item(mmc, 0, "NORMAL") + item(mmc, 1, "BARRED") + item(mmc, 2, "PRIORITY");
    // 209 has no word of text 295.
    sql += item(209, 0, "NO") + item(209, 1, "YES");
    return sql;
}

inline LangTable texts()
{
    LangTable texts;
    texts.insert(295, 0, QStringLiteral("NONE"));
    texts.insert(2247, 0, QStringLiteral("There is no data for this selection."));
    texts.insert(8000, 0, QStringLiteral("TENANT"));
    texts.insert(8169, 0, QStringLiteral("DAY/NIGHT MODE"));
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number from %1 to %2."));
    texts.insert(9425, 0, QStringLiteral("is longer than the field takes."));
    texts.insert(9426, 0,
                 QStringLiteral("is not a station number of this tenant in the numbering plan."));
    texts.insert(9480, 0, QStringLiteral("MMC 201, tenant %1:"));
    texts.insert(9481, 0, QStringLiteral("no passcode is stored to keep."));
    texts.insert(9482, 0, QStringLiteral("the passcode is longer than %1 characters."));
    texts.insert(10000, 0, QStringLiteral("None"));
    return texts;
}

// Ports 1 to 5 of device 1: stations 201 (tenant 2: 2201), 22 (tenant 1
// only), 203 (2203), port 4 with a tenant-2 number only (2204) and 205
// (2205); port 9 is a line.
inline QString numberingPlan()
{
    return planRow(1, 1, "201", "2201") + planRow(2, 1, "22") + planRow(3, 1, "203", "2203") +
           planRow(4, 1, "", "2204") + planRow(5, 1, "205", "2205") + planRow(9, 7, "900");
}

// Records of a table, one row of values each, in table order.
inline QString records(int mmc, const QStringList& rows)
{
    return recordRows(mmc, rows);
}

// The tenant passcodes are a table of the log-in, made with the file.
inline const QString kPasscodeTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"201\" (\"tenant_no\" BYTE, \"passcode\" TEXT(4));\n");

struct Sheet : FamilySheet
{
    explicit Sheet(const QString& workRows = QString(), int kind = 1, int country = 2)
        : FamilySheet(sheetInfo(), kPasscodeTable + numberingPlan() + workRows, kind, country)
    {
        state.gLangTexts = texts();
        registerMmc200Family(registry);
    }
};

} // namespace mmc200test
