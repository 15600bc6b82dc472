// The card sheets: the card list (731), whose unchanged save keeps every
// card and which prints nothing of its own; the card settings (736) of the
// cards whose probe port carries device 15; and the gain steps (737) as
// numbers or words by country and kind. 736 and 737 save the cards changed
// alone and print every record and the cards they list without one.

#include <QtTest>

#include "support/test_main.h"

#include "mmc730_fixture.h"

namespace mmc730_card_sheets_test {

using mmc730test::Mmc730Sheet;

namespace {

constexpr int kWordCountry = 0;
constexpr int kNumberCountry = 1;

QString card(int cabinet, int slot, int type)
{
    return cardRow(cabinet, slot, QString::number(type));
}

QString portDevice(int port, int device)
{
    return QStringLiteral("INSERT INTO \"9991\" (port_no, device_id) VALUES (%1, %2);\n")
        .arg(port)
        .arg(device);
}

} // namespace

class Mmc730CardSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void cardListKeepsWhatStaysListed_data();
    void cardListKeepsWhatStaysListed();
    void cardListPrintsItsTitleOnly();
    void settingsListProbedCards_data();
    void settingsListProbedCards();
    void settingsRewriteTheListedCards();
    void gainsRoundTrip_data();
    void gainsRoundTrip();
    void cardSettingsPrinted_data();
    void cardSettingsPrinted();
    void listedCardsWithoutRecordPrinted_data();
    void listedCardsWithoutRecordPrinted();
};

void Mmc730CardSheetsTest::cardListKeepsWhatStaysListed_data()
{
    QTest::addColumn<QString>("marker"); // of the second row
    QTest::addColumn<QStringList>("stored");

    // The record the sheet cannot show (no cabinet) is kept either way.
    QTest::newRow("unchanged: every card stays")
        << "YES" << QStringList{"<null>|3", "0|0", "0|5", "1|2"};
    QTest::newRow("NO drops the card") << " NO " << QStringList{"<null>|3", "0|0", "1|2"};
}

void Mmc730CardSheetsTest::cardListKeepsWhatStaysListed()
{
    QFETCH(QString, marker);
    QFETCH(QStringList, stored);
    Mmc730Sheet sheet(recordRows(731, {"1, 2", "0, 5", "NULL, 3", "0, 0"}));
    sheet.open(731);
    QCOMPARE(sheet.shown(), (QStringList{"1|1|AA|YES", "1|6|AA|YES", "2|3|AA|YES"}));
    sheet.type(2, 3, marker);

    QVERIFY_RESULT(sheet.saveAs(731));

    QCOMPARE(sheet.stored(731), stored);

    // Any other word is refused and nothing is written.
    sheet.open(731);
    sheet.type(1, 3, "MAYBE");
    const Result<void> refused = sheet.saveAs(731);
    QVERIFY(!refused);
    QCOMPARE(refused.error().message,
             QStringLiteral("MMC 731, row 1, column LISTED: \"MAYBE\" is not one of the words this "
                            "column takes."));
    QCOMPARE(sheet.stored(731), stored);
}

void Mmc730CardSheetsTest::cardListPrintsItsTitleOnly()
{
    Mmc730Sheet listed(recordRows(731, {"0, 0"}));
    QCOMPARE(printedSection(listed, 731), (QStringList{"[ TITLE ]", "", ""}));
    Mmc730Sheet empty{QString()};
    QCOMPARE(printedSection(empty, 731), (QStringList{"[ TITLE ]", "NO DATA", ""}));
}

void Mmc730CardSheetsTest::settingsListProbedCards_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QStringList>("shown");

    // Kind 1: the probe port lies 7 past the slot's first (7, 183, 199).
    QTest::newRow("kind 1: device 15 on the probe port")
        << 1
        << card(0, 0, 5) + card(0, 8, 5) + card(0, 9, 5) + card(0, 3, 22) + portDevice(7, 15) +
               portDevice(183, 2) + portDevice(199, 15) + portDevice(8, 15)
        << QStringList{"1|1|", "1|10|"};
    // Kind 5 keeps cabinet 0's option card in stored slot 8 on ports 176-191.
    QTest::newRow("kind 5: cabinet 0's slot 8")
        << 5 << card(0, 8, 5) + portDevice(183, 15) << QStringList{"1|9|"};
    QTest::newRow("kind 5: not the slot's own ports")
        << 5 << card(0, 8, 5) + portDevice(199, 15) << QStringList{};
    // Kind 17 has no probe port: its cards (type 38) are listed.
    QTest::newRow("kind 17: no probe")
        << 17 << card(0, 1, 38) + card(0, 2, 5) << QStringList{"1|2|"};
}

void Mmc730CardSheetsTest::settingsListProbedCards()
{
    QFETCH(int, kind);
    QFETCH(QString, cards);
    QFETCH(QStringList, shown);
    Mmc730Sheet sheet(cards, kind);

    sheet.open(736);

    QCOMPARE(sheet.shown(), shown);
}

void Mmc730CardSheetsTest::settingsRewriteTheListedCards()
{
    // Slot 9's card fails the probe: its record stays through the save, and
    // so does slot 1's, left as shown, in its place.
    Mmc730Sheet sheet(card(0, 0, 5) + card(0, 8, 5) + card(0, 9, 5) + portDevice(7, 15) +
                      portDevice(199, 15) + recordRows(736, {"0, 0, 2", "0, 8, 5", "0, 9, NULL"}));
    sheet.open(736);
    QCOMPARE(sheet.shown(), (QStringList{"1|1|3", "1|10|"}));
    sheet.type(2, 2, "4");

    QVERIFY_RESULT(sheet.saveAs(736));

    QCOMPARE(sheet.stored(736), (QStringList{"0|0|2", "0|8|5", "0|9|3"}));
    sheet.type(1, 2, "0");
    const Result<void> refused = sheet.saveAs(736);
    QVERIFY(!refused);
    QCOMPARE(refused.error().message,
             QStringLiteral("MMC 736, row 1, column SETTING: \"0\" is not a number this field can "
                            "hold (1 to 255)."));
    QCOMPARE(sheet.stored(736), (QStringList{"0|0|2", "0|8|5", "0|9|3"}));
}

void Mmc730CardSheetsTest::gainsRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("typed"); // into row 2, column 3
    QTest::addColumn<QStringList>("stored");

    // A card without a record shows the form's default and stores it once
    // changed; the record of a card no longer of the type stays.
    QTest::newRow("numbers") << 1 << kNumberCountry << QStringList{"1|1|5|", "1|10|1|1"} << "3"
                             << QStringList{"0|0|4|255", "1|1|1|1", "0|9|0|2"};
    QTest::newRow("numbers: a blank stores no value")
        << 1 << kNumberCountry << QStringList{"1|1|5|", "1|10|1|1"} << " "
        << QStringList{"0|0|4|255", "1|1|1|1", "0|9|0|255"};
    QTest::newRow("words") << 1 << kWordCountry
                           << QStringList{"1|1|+6.0 db|", "1|10|+0.0 db|+0.0 db"} << "-1.5 db"
                           << QStringList{"0|0|4|255", "1|1|1|1", "0|9|0|5"};
    // Country 1 shows words on kind 17.
    QTest::newRow("country 1 on kind 17")
        << 17 << kNumberCountry << QStringList{"1|1|+6.0 db|", "1|10|+0.0 db|+0.0 db"} << "+3.0 db"
        << QStringList{"0|0|4|255", "1|1|1|1", "0|9|0|2"};
    // The card with a record changed alone: the other keeps having none.
    QTest::newRow("a card with a record")
        << 1 << kNumberCountry << QStringList{"1|1|5|", "1|10|1|1"} << QString()
        << QStringList{"0|0|4|2", "1|1|1|1"};
}

void Mmc730CardSheetsTest::gainsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QStringList, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    const int type = kind == 17 ? 38 : 5;
    // The record of a card no longer of the type goes with the save.
    Mmc730Sheet sheet(card(0, 0, type) + card(0, 9, type) +
                          recordRows(737, {"0, 0, 4, 255", "1, 1, 1, 1"}),
                      kind, country);
    sheet.open(737);
    QCOMPARE(sheet.shown(), shown);
    if (typed.isNull())
        sheet.type(1, 3, "3");
    else
        sheet.type(2, 3, typed);

    QVERIFY_RESULT(sheet.saveAs(737));

    QCOMPARE(sheet.stored(737), stored);
}

void Mmc730CardSheetsTest::cardSettingsPrinted_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("lines");

    // Every record prints, listed or not, but one without its cabinet.
    QTest::newRow("736") << 736 << 1 << kNumberCountry
                         << QStringList{"CAB1 - SLOT01 : 3",
                                        "CAB1 - SLOT10 : ", "CAB2 - SLOT11 : 1"};
    QTest::newRow("737 numbers") << 737 << 1 << kNumberCountry
                                 << QStringList{"CAB1 - SLOT01 : (TX GAIN) 3   (RX GAIN) ",
                                                "CAB1 - SLOT10 : (TX GAIN)     (RX GAIN) 1",
                                                "CAB2 - SLOT11 : (TX GAIN) 1   (RX GAIN) 9"};
    // The print picks the form by the country alone.
    QTest::newRow("737 numbers on kind 17")
        << 737 << 17 << kNumberCountry
        << QStringList{"CAB1 - SLOT01 : (TX GAIN) 3   (RX GAIN) ",
                       "CAB1 - SLOT10 : (TX GAIN)     (RX GAIN) 1",
                       "CAB2 - SLOT11 : (TX GAIN) 1   (RX GAIN) 9"};
    QTest::newRow("737 words") << 737 << 1 << kWordCountry
                               << QStringList{
                                      "CAB1 - SLOT01 : (TX GAIN) +3.0 db   (RX GAIN) ",
                                      "CAB1 - SLOT10 : (TX GAIN)           (RX GAIN) +0.0 db",
                                      "CAB2 - SLOT11 : (TX GAIN) +0.0 db   (RX GAIN) -6.0 db"};
}

void Mmc730CardSheetsTest::cardSettingsPrinted()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QStringList, lines);
    const QStringList rows =
        mmc == 736 ? QStringList{"0, 0, 2", "0, 9, NULL", "1, 10, 0", "255, 1, 1"}
                   : QStringList{"0, 0, 2, 255", "0, 9, NULL, 0", "1, 10, 0, 8", "NULL, 1, 1, 1"};
    Mmc730Sheet sheet(recordRows(mmc, rows), kind, country);

    const QStringList section = QStringList{"[ TITLE ]"} + lines + QStringList{"", ""};
    QCOMPARE(printedSection(sheet, mmc), section);
}

void Mmc730CardSheetsTest::listedCardsWithoutRecordPrinted_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // Kind 1: the cards of slots 1 and 9, both probed.
    QTest::newRow("736: the records, then a card without one")
        << 736 << kNumberCountry << recordRows(736, {"0, 0, 2"})
        << QStringList{"CAB1 - SLOT01 : 3", "CAB1 - SLOT09 : "};
    QTest::newRow("736 over an empty table") << 736 << kNumberCountry << QString()
                                             << QStringList{"CAB1 - SLOT01 : ", "CAB1 - SLOT09 : "};
    QTest::newRow("737 numbers over an empty table")
        << 737 << kNumberCountry << QString()
        << QStringList{"CAB1 - SLOT01 : (TX GAIN) 1   (RX GAIN) 1",
                       "CAB1 - SLOT09 : (TX GAIN) 1   (RX GAIN) 1"};
    QTest::newRow("737 words, a card with a record")
        << 737 << kWordCountry << recordRows(737, {"0, 8, 0, 8"})
        << QStringList{"CAB1 - SLOT09 : (TX GAIN) +0.0 db   (RX GAIN) -6.0 db",
                       "CAB1 - SLOT01 : (TX GAIN) +0.0 db   (RX GAIN) +0.0 db"};
}

// The cards the sheet lists print as it shows them, also from an empty
// table.
void Mmc730CardSheetsTest::listedCardsWithoutRecordPrinted()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);
    Mmc730Sheet sheet(card(0, 0, 5) + card(0, 8, 5) + portDevice(7, 15) + portDevice(183, 15) +
                          records,
                      1, country);

    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
    sheet.open(mmc);
    QCOMPARE(sheet.shown().size(), 2);
}

VARNIK_TEST_MAIN(Mmc730CardSheetsTest)
} // namespace mmc730_card_sheets_test
#include "mmc730_card_sheets_test.moc"
