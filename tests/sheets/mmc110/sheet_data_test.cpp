// The station sheets' own rows of data/sheetinfo/mmc110.sql: a default text
// shown in a word column is one of that column's words, so that a station
// saved as the sheet shows it stores a real code.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "mmc110_fixture.h"
#include "platform/dao/recordset.h"

namespace sheet_data_test {

using namespace mmc110test;

// Cross-checks three tables of the sheet database for eight station sheets. The test takes a
// sheet's rule row in BeforeEdit, walks its default texts in default_english and looks up each
// text of a word column in item_english, within the id range the rule row gives that column. A
// text not found there is collected as a problem, while a missing range or a failed query ends the
// test at once.
class StationSheetDataTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultTextsAreWordsOfTheirColumn();
};

void StationSheetDataTest::defaultTextsAreWordsOfTheirColumn()
{
    StationSheet sheet;
    dao::Database& info = sheet.state.gSheetInfoDb;
    // Two ids run together in six digits: 001003 would give the ids 1 to 3, both ends included by
    // the BETWEEN below.
    static const QRegularExpression range(QStringLiteral("^(\\d{3})(\\d{3})$"));
    QStringList problems;
    int checked = 0;
    for (const int mmc : {110, 1101, 111, 114, 119, 120, 121, 122}) {
        auto rules = info.openQuery(
            QStringLiteral("SELECT * FROM BeforeEdit WHERE mmc_no = ? AND by_row = 0"), {mmc});
        QVERIFY(rules.ok());
        auto defaults = info.openQuery(
            QStringLiteral("SELECT mmc_field_index, default_text FROM default_english WHERE "
                           "mmc_no = ? AND mmc_field_other = 1"),
            {mmc});
        QVERIFY(defaults.ok());
        for (defaults->moveFirst(); !defaults->isEOF(); defaults->moveNext()) {
            const int col = defaults->value(0).toInt();
            const QString text = defaults->value(1).toString().trimmed();
            // The character of kinds at position col, counted from 0, decides. A text too short
            // gives an empty string, so the column is passed over, as is every default of a sheet
            // without a rule row.
            if (rules->isEOF() ||
                rules->value(QStringLiteral("kinds")).toString().mid(col, 1) != u"2")
                continue; // a number column
            const auto words =
                range.match(rules->value(QStringLiteral("param_%1").arg(col)).toString());
            QVERIFY2(words.hasMatch(),
                     qPrintable(QStringLiteral("MMC %1 column %2").arg(mmc).arg(col)));
            auto word = info.openQuery(
                QStringLiteral("SELECT 1 FROM item_english WHERE mmc_no = ? AND text_id BETWEEN ? "
                               "AND ? AND trim(text) = ?"),
                {mmc, words.captured(1).toInt(), words.captured(2).toInt(), text});
            QVERIFY(word.ok());
            ++checked;
            if (word->isEOF())
                problems << QStringLiteral("MMC %1 column %2: default \"%3\" is no word of the "
                                           "column")
                                .arg(mmc)
                                .arg(col)
                                .arg(text);
        }
    }
    // Misses are gathered so that one run names them all; the count that follows keeps a run that
    // looked up too little from passing.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Every word column of 110 and 1101 has its default.
    QCOMPARE(checked, 18 + 11);
}

VARNIK_TEST_GUILESS_MAIN(StationSheetDataTest)
} // namespace sheet_data_test
#include "sheet_data_test.moc"
