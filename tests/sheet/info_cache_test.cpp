/*
 * Asks a SheetInfoCache for rows of the sheet information and checks that the answers do not
 * depend on what was asked before. Each data row is a chain of lookups run against one cache, so a
 * later lookup can meet whatever an earlier one left behind. Lookups are written as short texts,
 * turned into criteria, and the rows that come back are flattened to a text of names for
 * comparison.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "sheet/sheet_info_cache.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace info_cache_test {

namespace {

// Items of MMCs 5 and 6 interleaved, so that table order and the MMC both
// show in what a lookup gives; captions of MMC 5.
const QString kRows = itemRow(5, 1, QStringLiteral("A")) + itemRow(6, 1, QStringLiteral("B")) +
                      itemRow(5, 2, QStringLiteral("C")) + itemRow(6, 2, QStringLiteral("D")) +
                      itemRow(5, 3, QStringLiteral("E")) +
                      insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                                {"5", "1", "'CAPTION'"}, QString());

// A lookup written "table" (the whole table), "table mmc" or "table mmc id".
dao::Criteria criteriaOf(const QStringList& words)
{
    // Criteria left empty ask for the whole table. "item_info 5 2" gives mmc_no = 5 and id = 2;
    // word 0 is the table and is passed separately.
    dao::Criteria where;
    if (words.size() > 1)
        where.eq(QStringLiteral("mmc_no"), words.at(1).toInt());
    if (words.size() > 2)
        where.eq(QStringLiteral("id"), words.at(2).toInt());
    return where;
}

// The names, or texts, of the rows a lookup gave, in their order.
QString namesOf(dao::Recordset rows)
{
    QStringList names;
    // Rows of mmc_text have no name column, so their text stands in for it.
    const QString field = rows.fieldIndex(QStringLiteral("name")) >= 0 ? QStringLiteral("name")
                                                                       : QStringLiteral("text");
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        names << rows.value(field).toString();
    // No rows give an empty text, which is what the cases for an empty answer expect.
    return names.join(u' ');
}

} // namespace

class InfoCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
};

void InfoCacheTest::lookups_data()
{
    // The two lists run in step: expected text i belongs to lookup i, so both need the same
    // length.
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one MMC, then another")
        << QStringList{"item_info 5", "item_info 6"} << QStringList{"A C E", "B D"};
    QTest::newRow("an MMC, the whole table, the MMC again")
        << QStringList{"item_info 6", "item_info", "item_info 6"}
        << QStringList{"B D", "A B C D E", "B D"};
    QTest::newRow("the whole table, then an MMC")
        << QStringList{"item_info", "item_info 5"} << QStringList{"A B C D E", "A C E"};
    // The whole table is asked for first and last, so splitting it by MMC in between must not
    // change it.
    QTest::newRow("the whole table, then each MMC's rows kept apart, then the whole again")
        << QStringList{"item_info", "item_info 5", "item_info 6", "item_info 5 2", "item_info"}
        << QStringList{"A B C D E", "A C E", "B D", "C", "A B C D E"};
    QTest::newRow("the table's name in any case")
        << QStringList{"item_info 6", "ITEM_INFO 5", "Item_Info 6"}
        << QStringList{"B D", "A C E", "B D"};
    // One item is asked for before its MMC. The answer E must not then pass for all of MMC 5,
    // which is A C E.
    QTest::newRow("an MMC's rows narrowed further")
        << QStringList{"item_info 5 3", "item_info 5", "item_info 5 2"}
        << QStringList{"E", "A C E", "C"};
    QTest::newRow("an MMC without rows")
        << QStringList{"item_info 7", "item_info 5"} << QStringList{"", "A C E"};
    QTest::newRow("two tables, one MMC") << QStringList{"item_info 5", "mmc_text 5", "mmc_text 6"}
                                         << QStringList{"A C E", "CAPTION", ""};
    QTest::newRow("a table without the MMC's column")
        << QStringList{"port_info 5", "item_info 5"} << QStringList{"", "A C E"};
    // A missing table gives no rows rather than an error, and the cache still answers for
    // item_info afterwards.
    QTest::newRow("a table the file lacks")
        << QStringList{"no_such_table 5", "no_such_table", "item_info 6"}
        << QStringList{"", "", "B D"};
}

void InfoCacheTest::lookups()
{
    QFETCH(QStringList, lookups);
    QFETCH(QStringList, expected);

    SheetHarness sheet(kRows);
    SheetInfoCache& info = *sheet.info;
    for (int i = 0; i < lookups.size(); ++i) {
        const QStringList words = lookups.at(i).split(u' ');
        QCOMPARE(namesOf(info.rows(words.at(0), criteriaOf(words))), expected.at(i));
    }
    // Asked after the lookups, so that a failed lookup of no_such_table must not make it count as
    // present. The name is taken as written, so ITEM_INFO has to be found too.
    for (const QString& lookup : lookups) {
        const QString table = lookup.section(u' ', 0, 0);
        QCOMPARE(info.has(table), table != QStringLiteral("no_such_table"));
    }
}

VARNIK_TEST_GUILESS_MAIN(InfoCacheTest)
} // namespace info_cache_test
#include "info_cache_test.moc"
