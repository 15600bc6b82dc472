// Item words that two rows of a network sheet share: a value survives a
// save only when the word a row is shown with is the word it is read back
// against. Checked in every language table that has words of the sheet.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"

namespace shared_words_test {

using namespace dao;

class SharedWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void sharedWords_data();
    void sharedWords();
};

void SharedWordsTest::sharedWords_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("readBack");
    QTest::addColumn<bool>("same");
    // 834's facility is shown from 35 and read back and printed from 30.
    QTest::newRow("834 facility 0") << 834 << 35 << 30 << true;
    QTest::newRow("834 facility 1") << 834 << 36 << 31 << true;
    QTest::newRow("834 facility two words") << 834 << 35 << 36 << false;
    // 8341 row 9 is shown from 35 and read back against word 0.
    QTest::newRow("8341 row 9 value 0") << 8341 << 35 << 0 << true;
    QTest::newRow("8341 row 9 two words") << 8341 << 35 << 36 << false;
}

void SharedWordsTest::sharedWords()
{
    QFETCH(int, mmc);
    QFETCH(int, shown);
    QFETCH(int, readBack);
    QFETCH(bool, same);
    auto db = Database::open(ProgramPaths::sheetInfoDbPath(), OpenMode::ReadOnly);
    QVERIFY2(db.ok(), qPrintable(db.ok() ? QString() : db.error().message));
    auto tables = db->tableNames();
    QVERIFY(tables.ok());
    int checked = 0;
    for (const QString& table : *tables) {
        if (!table.startsWith(u"item_"))
            continue;
        auto rows = db->openTable(table);
        QVERIFY2(rows.ok(), qPrintable(table));
        if (!rows->findFirst(Criteria().eq(QStringLiteral("mmc_no"), mmc)))
            continue;
        auto word = [&](int id) {
            return rows->findFirst(Criteria()
                                       .eq(QStringLiteral("mmc_no"), mmc)
                                       .eq(QStringLiteral("text_id"), id))
                       ? rows->value(QStringLiteral("text")).toString().trimmed()
                       : QString();
        };
        const QString first = word(shown);
        const QString second = word(readBack);
        QVERIFY2(!first.isEmpty() && !second.isEmpty(),
                 qPrintable(QStringLiteral("%1: MMC %2 lacks word %3 or %4")
                                .arg(table)
                                .arg(mmc)
                                .arg(shown)
                                .arg(readBack)));
        QVERIFY2((first.compare(second, Qt::CaseInsensitive) == 0) == same,
                 qPrintable(QStringLiteral("%1: MMC %2 words %3 \"%4\" and %5 \"%6\"")
                                .arg(table)
                                .arg(mmc)
                                .arg(shown)
                                .arg(first)
                                .arg(readBack)
                                .arg(second)));
        ++checked;
    }
    QVERIFY(checked > 0);
}

VARNIK_TEST_MAIN(SharedWordsTest)

} // namespace shared_words_test

#include "shared_words_test.moc"
