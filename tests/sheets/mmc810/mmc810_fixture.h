#pragma once

// What the tests of the sheets of MMC 810 to 829 share: the layouts of the
// sheets, their words, defaults and captions, the texts they show, and a
// sheet window model with the family registered.

#include <QtTest>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet_fixture.h"
#include "sheets/mmc810/mmc810_family.h"

namespace mmc810test {

// A default word of 816 for a row and column.
inline QString defaultRow(int mmc, int row, int col, const QString& text)
{
    return insertRow(
        QStringLiteral("default_english"),
        {"mmc_no", "mmc_field_index", "mmc_field_other", "default_text"},
        {QString::number(mmc), QString::number(row), QString::number(col), sqlText(text)},
        QString());
}

// 816's default words: column 2 of row r "W<r+1>", column 3 "W<r+2>" for
// rows 1 to 9; "OFF" and "ON" from row 10 on.
inline QString defaultOf816(int row, int col)
{
    if (row < 10)
        return QStringLiteral("W%1").arg(col == 2 ? row + 1 : row + 2);
    return col == 2 ? QStringLiteral("OFF") : QStringLiteral("ON");
}

// 829's default words of rows 1 to 18.
inline QStringList defaultsOf829()
{
    return {"AUTO", "NONE", "NONE", "",     "9100", "30", "OFF",  "66",    "0",
            "NO",   "9600", "8",    "NONE", "NO",   "1",  "NONE", "ASCII", "60"};
}

inline QString sheetInfo()
{
    QString sql;
    sql += layoutRows(811, "00", 0, 1, 1, 2, {"COMMAND"});
    sql +=
        itemWordRow(811, 0, "NONE") + itemWordRow(811, 1, "RESTART") + itemWordRow(811, 2, "INIT");
    sql += layoutRows(812, "00", 0, 1, 1, 2, {"COUNTRY"});
    sql += itemWordRow(812, 0, "Korea") + itemWordRow(812, 1, "USA") + itemWordRow(812, 3, "UK");
    // A number without a case: its layout alone.
    sql += layoutRows(813, "00", 1, 1, 2, 2, {"A", "B", "C"});

    // 816: 15 rows in three groups; words "OFF", "ON", "W2" to "W15".
    sql += layoutRows(816, "01", 2, 1, 4, 16, {"GROUP", "NO", "FIRST", "SECOND"});
    sql += itemWordRow(816, 0, "OFF") + itemWordRow(816, 1, "ON");
    for (int id = 2; id <= 15; ++id)
        sql += itemWordRow(816, id, QStringLiteral("W%1").arg(id));
    // A word past the four bits, as a damaged word list could hold.
    sql += itemWordRow(816, 16, "W16");
    for (int row = 1; row <= 15; ++row)
        for (const int col : {2, 3})
            sql += defaultRow(816, row, col, defaultOf816(row, col));

    sql += layoutRows(
        825, "10", 1, 1, 2, 6,
        {"ITEM", "VALUE", "FIRST OPTION", "SECOND OPTION", "STATION", "NAME", "THIRD OPTION"});
    sql += itemWordRow(825, 0, "OFF") + itemWordRow(825, 1, "ON") + itemWordRow(825, 2, "AUTO");

    sql += layoutRows(826, "00", 1, 1, 3, 10, {"ENTRY", "CAB", "SLOT"});

    // The entry lists, shorter than the program's: 820 entries 0 to 5,
    // 8201 and 8202 entries 0 to 2.
    sql += layoutRows(820, "00", 1, 1, 2, 7, {"ENTRY", "VALUE"});
    sql +=
        layoutRows(8201, "00", 1, 1, 8, 4,
                   {"ENTRY", "NAME", "ADDR 1", "ADDR 2", "ADDR 3", "ADDR 4", "ADDR 5", "ADDR 6"});
    sql += layoutRows(8202, "00", 1, 1, 4, 4, {"ENTRY", "NAME", "ADDRESS", "USE"});
    sql += itemWordRow(8202, 0, "NONE") + itemWordRow(8202, 1, "PRIMARY") +
           itemWordRow(8202, 2, "BACKUP");

    // 829: ports 19 to 22, 21 without a name; "NONE" stands in three lists.
    sql += layoutRows(829, "01", 1, 1, 2, 19,
                      {"ITEM",      "VALUE",        "PORT USE",      "INTERFACE",
                       "PROTOCOL",  "IP ADDRESS",   "TCP PORT",      "TIMEOUT (SEC)",
                       "FORM FEED", "PAGE LENGTH",  "LEFT MARGIN",   "HEADER",
                       "BAUD RATE", "DATA BITS",    "PARITY",        "FOOTER",
                       "STOP BITS", "FLOW CONTROL", "CHARACTER SET", "IDLE TIME (MIN)"});
    sql += captionRow(829, 301, "PRINTER PORT");
    sql += excepRow(829, 0, "019022");
    const QMap<int, QStringList> lists829{{0, {"NONE", "RAW", "LPR"}},
                                          {10, {"OFF", "ON", "AUTO"}},
                                          {20, {"NO", "YES"}},
                                          {30, {"1200", "2400", "4800", "9600", "19200"}},
                                          {40, {"7", "8"}},
                                          {50, {"NONE", "ODD", "EVEN"}},
                                          {60, {"1", "2"}},
                                          {70, {"NONE", "XON/XOFF"}},
                                          {80, {"ASCII", "LATIN-1"}}};
    for (auto it = lists829.cbegin(); it != lists829.cend(); ++it)
        for (int i = 0; i < it->size(); ++i)
            sql += itemWordRow(829, it.key() + i, it->at(i));
    for (const int port : {19, 20, 22})
        sql += itemWordRow(829, 100 + port, QStringLiteral("PRINTER %1").arg(port - 18));
    const QStringList defaults829 = defaultsOf829();
    for (int row = 1; row <= defaults829.size(); ++row)
        sql += defaultRow(829, row, 1, defaults829.at(row - 1));
    return sql;
}

inline LangTable texts()
{
    LangTable texts = portTexts();
    texts.insert(9425, 0, QStringLiteral("is longer than this field can hold."));
    texts.insert(2247, 0, QStringLiteral("There is no data for this selection."));
    texts.insert(227, 0, QStringLiteral("CAB"));
    texts.insert(228, 0, QStringLiteral("SLOT"));
    texts.insert(294, 0, QStringLiteral("ON"));
    texts.insert(295, 0, QStringLiteral("OFF"));
    texts.insert(9229, 0, QStringLiteral("DFLT"));
    texts.insert(9230, 0, QStringLiteral("NO."));
    texts.insert(9560, 0, QStringLiteral("is not an IP address."));
    return texts;
}

struct Sheet : FamilySheet
{
    // Table 812 is one of the log-in's, made apart from the others.
    explicit Sheet(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(
              sheetInfo(),
              QStringLiteral("CREATE TABLE IF NOT EXISTS \"812\" (\"country_code\" BYTE);\n") +
                  workRows,
              kind, 1)
    {
        state.gLangTexts = texts();
        registerMmc810Family(registry);
    }

    // Column 1 of the data rows.
    QStringList values()
    {
        QStringList shown;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            shown << grid().TextMatrix(row, 1);
        return shown;
    }

    // The refusal of a save, "" when it saved.
    QString refusalOf(int mmc, int tenant = 0)
    {
        const Result<void> saved = save(mmc, tenant);
        return saved ? QString() : saved.error().message;
    }
};

} // namespace mmc810test
