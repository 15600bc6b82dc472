// The card and slot sheets: 751's option cards by system kind with the
// default words of unset options, the cells changed written over their
// records and every other record kept; 7511's options
// of the tenant's stations, the other ports' records kept; 752 and 753's
// listed cards, kept unless marked with word 0; 7531's flag masks, each
// row written over the record it showed, the others kept, and its rows
// hidden on kinds 9 to 16. None of them prints or previews.

#include <QtTest>

#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_card_sheets_test {

using mmc740test::Mmc740Sheet;

namespace {

// Telephones 201 and 202 of tenant 1 on ports 10 and 11, port 11 also 302
// in tenant 2; port 18 is 309 in tenant 2 only.
QString stations()
{
    return planRow(10, 0, "201") + planRow(11, 0, "202", "302") + planRow(18, 0, QString(), "309");
}

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

} // namespace

class Mmc740CardSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void cardOptionsRoundTrip_data();
    void cardOptionsRoundTrip();
    void stationOptionsKeepOtherTenant();
    void cardListRoundTrip_data();
    void cardListRoundTrip();
    void cardDroppedDeletesItsRecordAlone();
    void slotFlagsRoundTrip_data();
    void slotFlagsRoundTrip();
    void slotFlagCutKeepsOtherRecords_data();
    void slotFlagCutKeepsOtherRecords();
    void printsTitleOnly_data();
    void printsTitleOnly();
};

void Mmc740CardSheetsTest::cardOptionsRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");

    // Cards 24 and 25 on kinds 9 to 16, in cabinet and slot order; card 20
    // is not one of theirs. A card without a record shows the default
    // words and gets a record only when a cell of its row changes, holding
    // what the row shows.
    const QString smallCards = cardRow(0, 4, "25") + cardRow(0, 1, "24") + cardRow(1, 0, "20");
    QTest::newRow("kind 9, table empty, untouched: nothing written")
        << 9 << smallCards << QStringList{"1|2|ON|LOW", "1|5|ON|LOW"} << QStringList{}
        << QStringList{};
    QTest::newRow("kind 9, table empty, one cell: that card's record")
        << 9 << smallCards << QStringList{"1|2|ON|LOW", "1|5|ON|LOW"} << QStringList{"2:3:high"}
        << QStringList{"0|4|1|1"};

    // Cards 20 and 45 on kind 5: card 24 at slot 4 is not listed. Besides
    // the listed cards' records the table holds one of a card no longer in
    // the layout (1, 7) and a second record of card (0, 2); a Null option
    // and codes without a word (5, 7) show the default word or a blank.
    const QString cards =
        cardRow(0, 2, "20") + cardRow(0, 3, "45") + cardRow(0, 4, "24") + cardRow(0, 5, "20") +
        recordRows(751, {"1, 7, 0, 1", "0, 2, NULL, 5", "0, 3, 7, 0", "0, 2, 1, 1"});
    const QStringList cardsShown{"1|3|ON|", "1|4||LOW", "1|6|ON|LOW"};
    const QStringList cardsStored{"1|7|0|1", "0|2|<null>|5", "0|3|7|0", "0|2|1|1"};
    QTest::newRow("kind 5, untouched: nothing written")
        << 5 << cards << cardsShown << QStringList{} << cardsStored;
    QTest::newRow("kind 5, one cell: its field alone")
        << 5 << cards << cardsShown << QStringList{"1:2:off"}
        << QStringList{"1|7|0|1", "0|2|0|5", "0|3|7|0", "0|2|1|1"};
    // A cut empties its own cell: none stored there, the other cell's code
    // without a word kept.
    QTest::newRow("kind 5, a cell cut")
        << 5 << cards << cardsShown << QStringList{"2:3:"}
        << QStringList{"1|7|0|1", "0|2|<null>|5", "0|3|7|255", "0|2|1|1"};
    QTest::newRow("kind 5, a card without a record: added as shown")
        << 5 << cards << cardsShown << QStringList{"3:2:off"}
        << cardsStored + QStringList{"0|5|0|0"};

    // Kinds without option cards list the stored records as they stand, in
    // table order, each showing its own values: a second record of a card
    // and one without a cabinet are rows of their own.
    const QString ownRecords =
        cardRow(0, 2, "20") +
        recordRows(751, {"1, 0, 1, 1", "0, 3, 255, 0", "1, 0, 0, 0", "NULL, 3, 1, 1"});
    const QStringList ownShown{"2|1|ON|HIGH", "1|4|ON|LOW", "2|1|OFF|LOW", "|4|ON|HIGH"};
    QTest::newRow("kind 20, untouched: nothing written")
        << 20 << ownRecords << ownShown << QStringList{}
        << QStringList{"1|0|1|1", "0|3|255|0", "1|0|0|0", "<null>|3|1|1"};
    QTest::newRow("kind 20, each row over its own record")
        << 20 << ownRecords << ownShown << QStringList{"2:3:high", "3:2:on", "4:3:low"}
        << QStringList{"1|0|1|1", "0|3|255|1", "1|0|1|0", "<null>|3|1|0"};
    QTest::newRow("kind 20, table empty: no row")
        << 20 << cardRow(0, 2, "20") << QStringList{} << QStringList{} << QStringList{};
}

void Mmc740CardSheetsTest::cardOptionsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(records, kind);
    sheet.show(751);
    QCOMPARE(sheet.shown(), shown);
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(751));
    QCOMPARE(sheet.stored(751), stored);
    sheet.show(751);
    QCOMPARE(sheet.shown().size(), shown.size());
}

void Mmc740CardSheetsTest::stationOptionsKeepOtherTenant()
{
    // Port 11's field 3, which the sheet never shows, keeps its value as the
    // cell changed is written over the record; port 18 is no station of
    // tenant 1 and keeps its record.
    Mmc740Sheet sheet(stations() + recordRows(7511, {"11, 0, 1, 7", "18, 1, 1, 7"}));
    sheet.show(7511);
    QCOMPARE(sheet.shown(), (QStringList{"10|201|ON|LOW", "11|202|OFF|HIGH"}));
    sheet.type("201", 2, " ");
    sheet.type("202", 3, "low");
    QVERIFY_RESULT(sheet.save(7511));
    QCOMPARE(sorted(sheet.stored(7511)), (QStringList{"10|255|0|0", "11|0|0|7", "18|1|1|7"}));

    sheet.show(7511, 1);
    QCOMPARE(sheet.shown(), (QStringList{"11|302|OFF|LOW", "18|309|ON|HIGH"}));
}

void Mmc740CardSheetsTest::cardListRoundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("752 unchanged: nothing written")
        << 752 << QStringList{} << QStringList{"0|0", "0|2", "1|0", "1|1", "255|<null>"};
    QTest::newRow("753 two of five dropped, the others as stored")
        << 753 << QStringList{"1:2:no", "4:2: No "} << QStringList{"0|2", "1|0", "255|<null>"};
}

void Mmc740CardSheetsTest::cardListRoundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(recordRows(mmc, {"1, 1", "0, 2", "255, NULL", "0, 0", "1, 0"}));
    sheet.show(mmc);
    QCOMPARE(sheet.shown(), (QStringList{"1|1|YES", "1|3|YES", "2|1|YES", "2|2|YES", "||YES"}));
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sorted(sheet.stored(mmc)), stored);
}

void Mmc740CardSheetsTest::cardDroppedDeletesItsRecordAlone()
{
    // The file refuses any record written or added: dropping a card takes
    // its record away and leaves every other as stored.
    Mmc740Sheet sheet(recordRows(753, {"1, 1", "0, 2", "255, NULL", "0, 0", "1, 0"}) +
                      QStringLiteral("CREATE TRIGGER noUpdate BEFORE UPDATE ON \"753\" BEGIN "
                                     "SELECT RAISE(ABORT, 'written'); END;\n"
                                     "CREATE TRIGGER noInsert BEFORE INSERT ON \"753\" BEGIN "
                                     "SELECT RAISE(ABORT, 'added'); END;\n"));
    sheet.show(753);
    sheet.typeAll({"2:2:no"});
    QVERIFY_RESULT(sheet.save(753));
    QCOMPARE(sheet.stored(753), (QStringList{"1|1", "255|<null>", "0|0", "1|0"}));
}

void Mmc740CardSheetsTest::slotFlagsRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("hidden");

    // Masks 0 and 5: the row of mask 0 shows its flag clear, so the rows
    // are not all set; field 3 of every record follows only a change of that.
    const QStringList asStored{"0|2|5|1|0|0", "0|0|0|1|1|3", "0|1|5|0|0|5"};
    QTest::newRow("kind 8 unchanged: nothing written") << 8 << QStringList{} << asStored << false;
    QTest::newRow("kind 12 unchanged, rows 3 and 4 hidden: nothing written")
        << 12 << QStringList{} << asStored << true;
    // "No" and "yes" in other letters store a clear bit. Each row writes
    // over the record it showed, in slot order, not the table's: a mask
    // edited goes to fields 2 and 5, a row flag edited to field 4, and what
    // a row left as shown stays (row 1's mask copy, rows 2 and 3's field 4).
    QTest::newRow("kind 8 every row flag set")
        << 8 << QStringList{"1:2:Yes", "2:3:No", "3:5:yes", "3:10:Yes"}
        << QStringList{"0|2|129|1|0|129", "0|0|0|1|1|3", "0|1|4|1|0|4"} << false;
    QTest::newRow("kind 8 one flag cleared")
        << 8 << QStringList{"3:3:No"} << QStringList{"0|2|4|1|0|4", "0|0|0|1|1|3", "0|1|5|0|0|5"}
        << false;
}

// Each flag cut writes over the record its row showed; whether all rows are
// set goes into every record only when the cut changed it. Slot 0 has three
// records, one of cabinet 254; slot 2 (row 4) is the one cut.
void Mmc740CardSheetsTest::slotFlagCutKeepsOtherRecords_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("cut"); // "row:col"
    QTest::addColumn<QStringList>("stored");

    const QStringList allSet{"0, 0, 15, NULL, NULL, 51", "0, 2, 60, 18, 18, 6",
                             "254, 0, 5, 18, 18, NULL", "0, 254, 7, 18, 18, NULL",
                             "0, 0, 3, NULL, NULL, 0"};
    QStringList oneClear = allSet;
    oneClear.last() = QStringLiteral("0, 0, NULL, NULL, NULL, 0");
    QTest::newRow("a bit cut, every row still set")
        << allSet << "4:5"
        << QStringList{"0|0|15|<null>|<null>|51", "0|2|56|18|18|56", "254|0|5|18|18|<null>",
                       "0|254|7|18|18|<null>", "0|0|3|<null>|<null>|0"};
    QTest::newRow("a bit cut beside a row shown clear")
        << oneClear << "4:5"
        << QStringList{"0|0|15|<null>|<null>|51", "0|2|56|18|18|56", "254|0|5|18|18|<null>",
                       "0|254|7|18|18|<null>", "0|0|<null>|<null>|<null>|0"};
    QTest::newRow("a row flag cut beside a row shown clear")
        << oneClear << "4:2"
        << QStringList{"0|0|15|<null>|<null>|51", "0|2|60|18|0|6", "254|0|5|18|18|<null>",
                       "0|254|7|18|18|<null>", "0|0|<null>|<null>|<null>|0"};
    QTest::newRow("a row flag cut: no longer all set")
        << allSet << "4:2"
        << QStringList{"0|0|15|0|<null>|51", "0|2|60|0|0|6", "254|0|5|0|18|<null>",
                       "0|254|7|0|18|<null>", "0|0|3|0|<null>|0"};
}

void Mmc740CardSheetsTest::slotFlagCutKeepsOtherRecords()
{
    QFETCH(QStringList, records);
    QFETCH(QString, cut);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(recordRows(7531, records), 1);
    sheet.show(7531);
    QCOMPARE(sheet.grid().TextMatrix(4, 1), QStringLiteral("3"));
    sheet.type(cut.section(u':', 0, 0).toInt(), cut.section(u':', 1).toInt(), QString());
    QVERIFY_RESULT(sheet.save(7531));
    QCOMPARE(sheet.stored(7531), stored);
}

void Mmc740CardSheetsTest::slotFlagsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(bool, hidden);

    // Rows come by slot; fields 3 to 5 do not count for the display.
    Mmc740Sheet sheet(
        recordRows(7531, {"0, 2, 5, 1, 0, 0", "0, 0, 0, 1, 1, 3", "0, 1, 5, 0, 0, 5"}), kind);
    sheet.show(7531);
    const QString clear = QStringLiteral("No|No|No|No|No|No|No|No|No");
    const QString five = QStringLiteral("Yes|Yes|No|Yes|No|No|No|No|No");
    QCOMPARE(sheet.shown(), (QStringList{"1|1|" + clear, "1|2|" + five, "1|3|" + five}));
    QCOMPARE(sheet.grid().RowHeight(3) == 0, hidden);
    QCOMPARE(sheet.grid().RowHeight(2) == 0, false);
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(7531));
    QCOMPARE(sheet.stored(7531), stored);
}

void Mmc740CardSheetsTest::printsTitleOnly_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");

    QTest::newRow("751") << 751 << recordRows(751, {"0, 0, 1, 1"});
    QTest::newRow("7511") << 7511 << recordRows(7511, {"10, 1, 1, 0"});
    QTest::newRow("752") << 752 << recordRows(752, {"0, 0"});
    QTest::newRow("753") << 753 << recordRows(753, {"0, 0"});
    QTest::newRow("7531") << 7531 << recordRows(7531, {"0, 0, 5, 1, 1, 5"});
    QTest::newRow("754") << 754 << recordRows(754, {"1, 2"});
}

void Mmc740CardSheetsTest::printsTitleOnly()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    Mmc740Sheet sheet(stations() + records);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
    sheet.show(mmc);
    QCOMPARE(sheet.previewed(mmc), QStringList{});
}

VARNIK_TEST_MAIN(Mmc740CardSheetsTest)

} // namespace mmc740_card_sheets_test

#include "mmc740_card_sheets_test.moc"
