#pragma once

// What the tests of the sheets of MMC 850 and above share: the layouts of
// the sheets, their words and captions, the texts they show, and a sheet
// window model with the family registered.

#include <QtTest>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc850/mmc850_family.h"

namespace mmc850test {

// A layout of no selectors whose captions run over the header row, then
// column 0 of the data rows.
inline QString layout(int mmc, int fixedCols, int fixedRows, int cols, int rows,
                      const QStringList& captions)
{
    return layoutRows(mmc, QStringLiteral("00"), fixedCols, fixedRows, cols, rows, captions);
}

// 860's option names by row: rows 10 and 14 are "Reserved" (14 with
// blanks round it), row 20 the same word in small letters.
inline QString optionName(int row)
{
    static const QStringList first{"DAYLIGHT",    "PRIVATE LINE", "DATE FORMAT", "DND OVERRIDE",
                                   "RING VOLUME", "HOTEL MODE",   "MSG HOUR",    "MSG MINUTE"};
    if (row <= first.size())
        return first.at(row - 1);
    if (row == 10)
        return QStringLiteral("Reserved");
    if (row == 14)
        return QStringLiteral(" Reserved ");
    if (row == 20)
        return QStringLiteral("reserved");
    return QStringLiteral("OPTION %1").arg(row);
}

inline QString optionSheet()
{
    QStringList captions{"OPTION", "VALUE"};
    for (int row = 1; row <= 27; ++row)
        captions << optionName(row);
    QString sql = layout(860, 1, 1, 2, 28, captions);
    // No word of id 17: a stored 2 in the hotel mode shows blank.
    const QList<QPair<int, QString>> words{
        {0, "OFF"},  {1, "ON"},   {5, "NORMAL"}, {6, "HIGH"},     {7, "LOW"},
        {10, "DMY"}, {11, "MDY"}, {12, "YMD"},   {15, "DISABLE"}, {16, "ENABLE"}};
    for (const auto& [id, word] : words)
        sql += itemWordRow(860, id, word);
    return sql;
}

inline QString sheetInfo()
{
    QString sql = optionSheet();
    sql += layout(902, 1, 1, 2, 10,
                  {"TIMER", "VALUE", "RING", "HOLD", "TRANSFER", "CAMP ON", "PARK", "PAGE", "DOOR",
                   "ALARM", "TVX STATUS CHECK"});
    sql += layout(8511, 1, 0, 2, 2, {"FIRST", "SECOND"});
    sql += itemWordRow(8511, 1, "AUTO") + itemWordRow(8511, 2, "MANUAL") +
           itemWordRow(8511, 3, "LOCAL") + itemWordRow(8511, 4, "REMOTE");
    QStringList dumpCaptions{"ADDRESS"};
    for (int col = 0; col < 16; ++col)
        dumpCaptions << QString::number(col, 16).toUpper();
    for (int row = 1; row <= 4; ++row)
        dumpCaptions << QStringLiteral("row %1").arg(row);
    sql += layout(990, 1, 1, 17, 5, dumpCaptions);
    // Numbers without a case: laid out, nothing more.
    sql += layout(855, 1, 1, 2, 3, {"A", "B", "C", "D"});
    sql += layout(861, 0, 1, 2, 1, {"E", "F"});
    sql += layout(899, 1, 1, 2, 2, {"G", "H", "I"});
    return sql;
}

inline LangTable texts()
{
    LangTable texts;
    texts.insert(2247, 0, QStringLiteral("There is no data for this selection."));
    texts.insert(2250, 0, QStringLiteral("Information"));
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number from %1 to %2."));
    return texts;
}

struct Sheet : FamilySheet
{
    explicit Sheet(const QString& workRows = QString(), int kind = 1, int version = 210)
        : FamilySheet(sheetInfo(), workRows, kind, 1)
    {
        state.gDbVersion = version;
        state.gLangTexts = texts();
        registerMmc850Family(registry);
    }

    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }

    // Column 1 of the data rows.
    QStringList values()
    {
        QStringList shown;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            shown << grid().TextMatrix(row, 1);
        return shown;
    }

    QList<int> hiddenRows()
    {
        QList<int> rows;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().RowHeight(row) == 0)
                rows << row;
        return rows;
    }
};

} // namespace mmc850test
