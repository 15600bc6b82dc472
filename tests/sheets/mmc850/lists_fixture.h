#pragma once

// What the tests of the editable lists of the family (854) share: their
// layouts and captions and a sheet window model with the family registered.

#include <QtTest>

#include "mmc850_fixture.h"

namespace liststest {

// 854: four time rows, the label in column 0, the hour and minute beside.
inline QString timeListSheet()
{
    return mmc850test::layout(854, 1, 1, 3, 5,
                              {"TIME", "HOUR", "MINUTE", "WAKE", "LUNCH", "CLOSE", "NIGHT"});
}

// 852: the entry, two rings as the words 0 to 4, a name and a message.
inline QString alarmListSheet()
{
    QString sql =
        mmc850test::layout(852, 1, 1, 5, 2, {"ENTRY", "RING", "RECALL", "NAME", "MESSAGE"});
    const QStringList words{"NONE", "BELL", "TONE", "CHIME", "MELODY"};
    for (int id = 0; id < words.size(); ++id)
        sql += itemWordRow(852, id, words.at(id));
    return sql;
}

// 853: the port, the station or entry and the state, the type chosen in
// the group selector among the words 0 to 8; the states are words 10 to 12.
inline QString stateListSheet()
{
    QString sql = layoutRows(853, QStringLiteral("01"), 1, 1, 3, 2, {"PORT", "NUMBER", "STATE"});
    sql += captionRow(853, 300, QStringLiteral("TENANT")) + captionRow(853, 301, "TYPE");
    const QStringList types{"STATION", "TRUNK", "DOOR", "ALARM", "SPEED",
                            "PAGE",    "CALL",  "HUNT", "MAIL"};
    for (int id = 0; id < types.size(); ++id)
        sql += itemWordRow(853, id, types.at(id));
    sql +=
        itemWordRow(853, 10, "OFF") + itemWordRow(853, 11, "ON") + itemWordRow(853, 12, "SYSTEM");
    sql += insertRow(QStringLiteral("excep_info"), {"mmc_no", "list_kind", "list_range"},
                     {"853", "3", "'000008'"}, QString());
    return sql;
}

inline QString sheetInfo()
{
    return timeListSheet() + alarmListSheet() + stateListSheet();
}

struct Sheet : FamilySheet
{
    explicit Sheet(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(sheetInfo(), workRows, kind, 1)
    {
        state.gDbVersion = 210;
        state.gLangTexts = mmc850test::texts();
        state.gLangTexts.insert(9425, 0, QStringLiteral("is longer than its field."));
        state.gLangTexts.insert(9427, 0, QStringLiteral("is half of its entry."));
        state.gLangTexts.insert(8277, 0, QStringLiteral("NO"));
        state.gLangTexts.insert(8351, 0, QStringLiteral("STN NO"));
        registerMmc850Family(registry);
    }

    // A sheet with a group selector, on the group's entry `group`.
    void showGroup(int mmc, int group)
    {
        int tenant = 0;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveGroup(int mmc, int group)
    {
        return SaveSheetForEachMMC(*context, mmc, 0, group);
    }

    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
    // Rows the file has had inserted, updated or deleted so far.
    int rowsWritten()
    {
        return state.gWorkDb.scalar(QStringLiteral("SELECT total_changes()"))->toInt();
    }

    // The cells of the data rows, a row's cells joined by "|".
    QStringList shown()
    {
        QStringList rows;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid().Cols(); ++col)
                cells << grid().TextMatrix(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

} // namespace liststest
