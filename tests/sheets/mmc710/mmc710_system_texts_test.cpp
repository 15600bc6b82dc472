// The system texts (717): one record shown as rows, its third row only for
// Korean systems of kinds 1 to 16 from version 2.00; the save writes what
// changed over the first record and refuses a cell its field cannot take; the print line and the
// preview paragraph of the first two rows.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_system_texts_test {

using mmc710test::Mmc710Sheet;

namespace {

QString record(const QString& values)
{
    return recordRows(717, {values});
}

} // namespace

class Mmc710SystemTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void thirdRowOnlyForKorea_data();
    void thirdRowOnlyForKorea();
    void unreadableTableShowsEmptyTexts();
    void saveWritesTheFirstRecord();
    void textTypedOverNoRecordKeepsTheOthersEmpty_data();
    void textTypedOverNoRecordKeepsTheOthersEmpty();
    void cellItsFieldCannotTakeRefused_data();
    void cellItsFieldCannotTakeRefused();
    void firstTwoPrinted_data();
    void firstTwoPrinted();
    void firstTwoPreviewed();
};

void Mmc710SystemTextsTest::thirdRowOnlyForKorea_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("shown");

    QTest::newRow("kind 16, Korea, 2.00") << 16 << 0 << 200 << true;
    QTest::newRow("kind 17") << 17 << 0 << 200 << false;
    QTest::newRow("country 1") << 16 << 1 << 200 << false;
    QTest::newRow("version 1.99") << 16 << 0 << 199 << false;
}

void Mmc710SystemTextsTest::thirdRowOnlyForKorea()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(int, version);
    QFETCH(bool, shown);
    Mmc710Sheet sheet(record("12, NULL, 3"), kind, country);
    sheet.state.gDbVersion = version;

    sheet.show(717);

    QCOMPARE(sheet.shown(), (QStringList{"PREFIX 1|12", "PREFIX 2|", "IND DGT|3"}));
    QCOMPARE(sheet.grid().RowHeight(3) > 0, shown);
    QVERIFY(sheet.grid().RowHeight(2) > 0);
}

// A table that cannot be read leaves nothing of the last drawing: the
// texts are empty and row 3 follows its rule.
void Mmc710SystemTextsTest::unreadableTableShowsEmptyTexts()
{
    Mmc710Sheet sheet(record("12, NULL, 3"), 17, 0);
    sheet.show(717);
    QVERIFY_RESULT(sheet.state.gWorkDb.execute(QStringLiteral("DROP TABLE \"717\"")));

    sheet.show(717);

    QCOMPARE(sheet.shown(), (QStringList{"PREFIX 1|", "PREFIX 2|", "IND DGT|"}));
    QCOMPARE(sheet.grid().RowHeight(3), 0);
}

// The first record takes what changed, all blank its Nulls, saved twice
// the same; a later record stays as stored.
void Mmc710SystemTextsTest::saveWritesTheFirstRecord()
{
    Mmc710Sheet sheet(record("12, 34, 1") + record("56, 78, 0"), 16, 0);
    sheet.show(717);
    QCOMPARE(sheet.shown().mid(0, 2), (QStringList{"PREFIX 1|12", "PREFIX 2|34"}));
    QVERIFY_RESULT(sheet.save(717));
    QCOMPARE(sheet.stored(717), (QStringList{"12|34|1", "56|78|0"}));

    sheet.type(2, 1, " 99 ");
    QVERIFY_RESULT(sheet.save(717));
    QCOMPARE(sheet.stored(717), (QStringList{"12|99|1", "56|78|0"}));

    sheet.clearAll();
    QVERIFY_RESULT(sheet.save(717));
    QVERIFY_RESULT(sheet.save(717));
    QCOMPARE(sheet.stored(717), (QStringList{"<null>|<null>|<null>", "56|78|0"}));
}

void Mmc710SystemTextsTest::textTypedOverNoRecordKeepsTheOthersEmpty_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shownAgain");

    QTest::newRow("row 1, row 3 shown")
        << 16 << 1 << "100|<null>|<null>" << QStringList{"PREFIX 1|100", "PREFIX 2|", "IND DGT|"};
    QTest::newRow("row 3, shown") << 16 << 3 << "<null>|<null>|100"
                                  << QStringList{"PREFIX 1|", "PREFIX 2|", "IND DGT|100"};
    QTest::newRow("row 2, row 3 hidden")
        << 17 << 2 << "<null>|100|<null>" << QStringList{"PREFIX 1|", "PREFIX 2|100", "IND DGT|"};
}

// A table without a record shows every text empty: one text typed and
// saved adds a record that shows the others empty again, not the table's
// defaults.
void Mmc710SystemTextsTest::textTypedOverNoRecordKeepsTheOthersEmpty()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(QStringList, shownAgain);
    Mmc710Sheet sheet(QString(), kind, 0);
    sheet.show(717);
    QCOMPARE(sheet.shown(), (QStringList{"PREFIX 1|", "PREFIX 2|", "IND DGT|"}));
    sheet.type(row, 1, QStringLiteral("100"));

    QVERIFY_RESULT(sheet.save(717));
    QCOMPARE(sheet.stored(717), QStringList{stored});

    sheet.show(717);
    QCOMPARE(sheet.shown(), shownAgain);
}

void Mmc710SystemTextsTest::cellItsFieldCannotTakeRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("a word's field, not a number")
        << 1 << "12a"
        << "MMC 717, row 1, column CODE: \"12a\" is not a number this field can hold (-32768 to "
           "32767).";
    QTest::newRow("a byte's field, over a byte")
        << 3 << "300"
        << "MMC 717, row 3, column CODE: \"300\" is not a number this field can hold (0 to 255).";
}

void Mmc710SystemTextsTest::cellItsFieldCannotTakeRefused()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Mmc710Sheet sheet(record("12, 34, 1"), 16, 0);
    sheet.show(717);
    sheet.type(row, 1, typed);

    const Result<void> saved = sheet.save(717);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    QCOMPARE(sheet.stored(717), QStringList{"12|34|1"});
}

void Mmc710SystemTextsTest::firstTwoPrinted_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("line");

    QTest::newRow("second blank") << "12, NULL, 1"
                                  << "PREFIX 1 CODE : 12       PREFIX 2 CODE : ";
    QTest::newRow("both filled") << "12, 345, 1"
                                 << "PREFIX 1 CODE : 12       PREFIX 2 CODE : 345";
}

void Mmc710SystemTextsTest::firstTwoPrinted()
{
    QFETCH(QString, values);
    QFETCH(QString, line);
    Mmc710Sheet sheet(record(values));

    QCOMPARE(printedLines(sheet, 717), QStringList{line});
}

// Rows 1 and 2 in one paragraph, hidden or not; row 3 never.
void Mmc710SystemTextsTest::firstTwoPreviewed()
{
    Mmc710Sheet sheet(record("12, 34, 5"), 16, 0);
    sheet.show(717);
    sheet.grid().setRowHeight(1, 0);

    QCOMPARE(previewedLines(sheet, 717), QStringList{"PREFIX 1: 12       PREFIX 2: 34       "});
}

VARNIK_TEST_MAIN(Mmc710SystemTextsTest)

} // namespace mmc710_system_texts_test

#include "mmc710_system_texts_test.moc"
