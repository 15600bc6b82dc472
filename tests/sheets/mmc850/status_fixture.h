#pragma once

// What the tests of the status sheets the system fills (850, 851, 856,
// 859) share: their layouts and captions, a few cards of two families, the
// words they show, and a sheet window model with the family registered.

#include <QtTest>

#include "card_layout_fixture.h"
#include "mmc850_fixture.h"

namespace statustest {

using cardlayouttest::cardDefineRow;

// 850: group and item of the 26 system rows in columns 0 and 1, then 72
// rows for the cards.
inline QString cardStatusSheet()
{
    QStringList captions{"GROUP", "ITEM", "STATUS"};
    const QStringList rows{"CAB1",  "STN",   "CAB1",  "TRK",  "CAB2",  "STN",  "CAB2",  "TRK",
                           "CAB3",  "STN",   "CAB3",  "TRK",  "TOTAL", "STN",  "TOTAL", "TRK",
                           "CAB1",  "MP",    "CAB1",  "OPT1", "CAB1",  "OPT2", "CAB1",  "UNITS",
                           "LINK1", "ALARM", "CAB2",  "MP",   "CAB2",  "OPT1", "CAB2",  "OPT2",
                           "CAB3",  "LINK",  "CAB3",  "MP",   "CAB3",  "OPT1", "CAB3",  "OPT2",
                           "LINK2", "ALARM", "EXP",   "LINK", "EXP",   "MP",   "EXP",   "OPT1",
                           "EXP",   "OPT2",  "LINK3", "ALARM"};
    captions << rows;
    for (int row = 27; row <= 98; ++row)
        captions << QString() << QString();
    return mmc850test::layout(850, 2, 1, 3, 99, captions);
}

// 859: slot, board and card of 20 rows, the version in column 3.
inline QString cardVersionSheet()
{
    QStringList captions{"SLOT", "BOARD", "CARD", "VERSION"};
    int option = 1;
    for (int row = 1; row <= 20; ++row) {
        if (row % 5 == 1)
            captions << (row == 6 ? "M" : "") << QStringLiteral("CPU %1").arg(row) << "";
        else if (row % 5 == 2)
            captions << "M" << QStringLiteral("BOOT %1").arg(row) << "";
        else
            captions << QString::number(option++) << "OPTION"
                     << "";
    }
    return mmc850test::layout(859, 3, 1, 4, 21, captions);
}

inline QString sheetInfo()
{
    QString sql = cardStatusSheet() + cardVersionSheet();
    sql += mmc850test::layout(851, 1, 1, 6, 1, {"ENTRY", "TEL", "NAME", "CODE", "KIND", "STATUS"});
    sql += mmc850test::layout(
        856, 1, 1, 10, 1,
        {"ENTRY", "STATION", "IN", "DAY", "HOUR", "MIN", "OUT", "DAY", "HOUR", "MIN"});
    // Family 1 (kinds 1-8, 30-37): GUZ cards 24, 29, 52, QUNAV cards 47-51;
    // family 2 (kinds 9-16): GUZ 23, 29, 41, QUNAV 34-38.
    sql += cardDefineRow(23, QStringLiteral("STN 32"), 32, 1) +
           cardDefineRow(24, QStringLiteral("MODEM"), 0, 1) +
           cardDefineRow(29, QStringLiteral("VOIP"), 0, 1) +
           cardDefineRow(42, QStringLiteral("MSC"), 8, 1) +
           cardDefineRow(47, QStringLiteral("QUNAV 1"), 0, 1) +
           cardDefineRow(48, QStringLiteral("QNV"), 0, 1) +
           // A name as wide as the print's card field.
           cardDefineRow(60, QStringLiteral("MODEM CARD"), 0, 1) +
           // A row of another country only: 859 names it all the same.
           cardDefineRow(77, QStringLiteral(" XP"), 8, 1, true);
    sql += cardDefineRow(29, QStringLiteral("CALLER ID"), 0, 2) +
           cardDefineRow(34, QStringLiteral("QUNAV A"), 0, 2);
    return sql;
}

inline LangTable texts()
{
    LangTable texts = mmc850test::texts();
    texts.insert(294, 0, QStringLiteral("ON"));
    texts.insert(295, 0, QStringLiteral("OFF"));
    texts.insert(9183, 0, QStringLiteral("Not Set"));
    texts.insert(9231, 0, QStringLiteral("Empty"));
    texts.insert(10000, 0, QStringLiteral("None"));
    return texts;
}

// Values of a one-record table of bytes: Null but where `set` says.
inline QString byteRecord(int mmc, int fields, const QMap<int, QString>& set)
{
    QStringList values;
    for (int field = 0; field < fields; ++field)
        values << set.value(field, QStringLiteral("NULL"));
    return recordRows(mmc, {values.join(QStringLiteral(", "))});
}

// Table 850 as the template makes it (among the tables of the log-in).
inline QString table850()
{
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/template/login_tables.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no login_tables.sql");
    const QString sql = QString::fromUtf8(file.readAll());
    const qsizetype start = sql.indexOf(QStringLiteral("CREATE TABLE \"850\""));
    const qsizetype end = sql.indexOf(QStringLiteral(");"), start);
    if (start < 0 || end < 0)
        qFatal("no table 850 in login_tables.sql");
    return sql.mid(start, end + 2 - start) + u'\n';
}

struct Sheet : FamilySheet
{
    explicit Sheet(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(sheetInfo(), table850() + workRows, kind, 1)
    {
        state.gDbVersion = 210;
        state.gLangTexts = texts();
        registerMmc850Family(registry);
    }

    QList<int> shownRows()
    {
        QList<int> rows;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().RowHeight(row) != 0)
                rows << row;
        return rows;
    }
};

} // namespace statustest
