// 831 and 8311, one row per card: the cards of the kind's list with and
// without records, shown, saved and shown again; version cells read back as
// the display writes them; refused cells that leave the table as it was;
// the sheet without cards; the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"

namespace mmc830_card_rows_test {

using mmc830test::Mmc830Sheet;

namespace {

// Card 31 in cabinet 0, slot 4 with a record (field 15 Null, 17 the
// version 0x12, 16 and 18 not shown); card 46 in cabinet 1, slot 2 without.
const QString kVoipRecord = recordRows(
    831, {"0, 4, 10, 0, 0, 1, 10, 0, 0, 254, 255, 255, 255, 0, 20, NULL, 7, 18, 99, 1, 2, 3, 4, "
          "5, 6, 7, 8, 9, 10, 11, 12, 5, 1"});
const QString kVoipCards = cardRow(0, 4, "31") + cardRow(1, 2, "46") + cardRow(0, 6, "41");
const QString kVoipShown = "1|5|10|0|0|1|10|0|0|254|255|255|255|0|20|0|5|LAN|V1.2";
const QString kVoipStored = "0|4|10|0|0|1|10|0|0|254|255|255|255|0|20|<null>|7|18|99|1|2|3|4|"
                            "5|6|7|8|9|10|11|12|5|1";
// A record of cabinet 2, slot 9, where the card layout has no card.
const QString kUnlistedRecord = recordRows(
    831, {"1, 8, 1, 2, 3, 4, NULL, NULL, NULL, NULL, 9, 9, 9, 9, NULL, 3, NULL, 255, NULL, NULL, "
          "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"});
const QString kUnlistedStored = "1|8|1|2|3|4|<null>|<null>|<null>|<null>|9|9|9|9|<null>|3|<null>|"
                                "255|" +
                                QStringList(15, "<null>").join(u'|');
const QString kUnlistedShown = "2|9|1|2|3|4|255|255|255|255|9|9|9|9|0|3||VOIP|";
// Card 46 without a record, shown as a record of Null fields: octets 255.
const QString kBareShown = "2|3|" + QStringList(12, "255").join(u'|') + "|0|0||VOIP|";

// 8311: card 53 in cabinet 0, slot 1 (its version not shown, kept), card 56
// in cabinet 0, slot 3.
const QString kGatewayRecords =
    recordRows(8311, {"0, 3, 10, 1, 1, 1, 10, 1, 1, 254, 255, 255, 0, 0, 30, 18, 1, 2, 1, 2, "
                      "3, 4",
                      "0, 1, 10, 2, 2, 2, NULL, 1, 1, 1, 255, 255, 0, 0, NULL, 33, 0, 0, NULL, "
                      "NULL, NULL, NULL"});
const QString kGatewayCards = cardRow(0, 1, "53") + cardRow(0, 3, "56");

QString storedText(Mmc830Sheet& sheet, int mmc)
{
    return sheet.stored(mmc).join(u'/');
}

// The family's texts and those of the card rows, made once a run.
void useCardTexts(Mmc830Sheet& sheet)
{
    static const LangTable texts = [] {
        LangTable made = mmc830test::familyTexts();
        made.insert(227, 0, QStringLiteral("CAB "));
        made.insert(228, 0, QStringLiteral("SLOT "));
        made.insert(9568, 0, QStringLiteral("is not a card version."));
        made.insert(9782, 0, QStringLiteral("is a version this card does not keep."));
        return made;
    }();
    sheet.state.gLangTexts = texts;
}

} // namespace

class Mmc830CardRowsTest : public QObject
{
    Q_OBJECT

    KeptSheet<Mmc830Sheet> m_sheet;

private slots:
    void voipRoundTrip_data();
    void voipRoundTrip();
    void voipEdit_data();
    void voipEdit();
    void voipVersions_data();
    void voipVersions();
    void gatewayRoundTrip_data();
    void gatewayRoundTrip();
    void gatewayAddressEdit_data();
    void gatewayAddressEdit();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void noCard_data();
    void noCard();
    void print_data();
    void print();
    void printShowsTheRows_data();
    void printShowsTheRows();
    void voipPreview();
    void gatewayPreview();
};

void Mmc830CardRowsTest::voipRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("kind 1, cards 31 and 46")
        << 1 << kVoipCards << QStringList{kVoipShown, kBareShown};
    QTest::newRow("kind 9, card 46 not listed") << 9 << kVoipCards << QStringList{kVoipShown};
    QTest::newRow("kind 13, card 32") << 13 << cardRow(0, 4, "32") << QStringList{kVoipShown};
    QTest::newRow("kind 20, the table's own records") << 20 << QString() << QStringList{kVoipShown};
}

// Saved untouched, the table stays as it was: the Null field 15 shown as
// "0", the fields the sheet does not show, the card without a record, which
// gets none, and the record of a card the list does not show.
void Mmc830CardRowsTest::voipRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, cards);
    QFETCH(QStringList, shown);
    Mmc830Sheet& sheet = m_sheet(kVoipRecord + kUnlistedRecord + cards, kind);
    const QString before = storedText(sheet, 831);
    sheet.show(831);
    if (kind == 20)
        shown << kUnlistedShown;
    QCOMPARE(sheet.rows(), shown);
    QVERIFY_RESULT(sheet.save(831));
    QCOMPARE(storedText(sheet, 831), before);
    sheet.show(831);
    QCOMPARE(sheet.rows(), shown);
}

void Mmc830CardRowsTest::voipEdit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown");
    const QString bare = kBareShown;
    const QString octets11 = QStringList(11, "255").join(u'|');
    const QString nulls13 = QStringList(13, "<null>").join(u'|');
    // The card without a record gets one of what its row shows: the octet
    // typed, the others 255 (the byte the link sends for none), the other
    // cells what a blank or their word stores.
    QTest::newRow("an octet of the card without a record")
        << 2 << 2 << "10"
        << kVoipStored + "/" + kUnlistedStored + "/1|2|10|" + octets11 + "|0|0|<null>|255|" +
               nulls13 + "|255|0"
        << QStringList{kVoipShown, "2|3|10|" + octets11 + "|0|0||VOIP|"};
    QTest::newRow("the card type of the card without a record")
        << 2 << 17 << "LAN"
        << kVoipStored + "/" + kUnlistedStored + "/1|2|" + QStringList(12, "255").join(u'|') +
               "|0|0|<null>|255|" + nulls13 + "|255|1"
        << QStringList{kVoipShown, QString(kBareShown).replace("VOIP", "LAN")};
    // The card with a record changes in that field alone: field 15 stays
    // Null.
    QTest::newRow("the jitter buffer of the card with a record")
        << 1 << 14 << "21"
        << QString(kVoipStored).replace("|0|20|<null>|", "|0|21|<null>|") + "/" + kUnlistedStored
        << QStringList{QString(kVoipShown).replace("|0|20|0|", "|0|21|0|"), bare};
    QTest::newRow("an octet cleared shows 255")
        << 1 << 3 << " "
        << QString(kVoipStored).replace("0|4|10|0|", "0|4|10|<null>|") + "/" + kUnlistedStored
        << QStringList{QString(kVoipShown).replace("1|5|10|0|", "1|5|10|255|"), bare};
}

// One cell changed: that card's record takes it and nothing else changes;
// the record of the card the list does not show stays. Shown again, the
// sheet shows every other cell as it showed before.
void Mmc830CardRowsTest::voipEdit()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    Mmc830Sheet& sheet = m_sheet(kVoipRecord + kUnlistedRecord + kVoipCards);
    sheet.show(831);
    const QStringList before = sheet.rows();
    sheet.grid().setTextMatrix(row, col, typed);
    QVERIFY_RESULT(sheet.save(831));
    QCOMPARE(storedText(sheet, 831), stored);
    sheet.show(831);
    QCOMPARE(sheet.rows(), shown);
    QStringList edited = before;
    QStringList cells = edited[row - 1].split(u'|');
    cells[col] = sheet.rows().at(row - 1).split(u'|').value(col);
    edited[row - 1] = cells.join(u'|');
    QCOMPARE(sheet.rows(), edited);
}

void Mmc830CardRowsTest::voipVersions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("V1.2") << "V1.2"
                          << "18"
                          << "V1.2";
    QTest::newRow("V0.10") << "V0.10"
                           << "10"
                           << "V0.10";
    QTest::newRow("V15.14") << "V15.14"
                            << "254"
                            << "V15.14";
    QTest::newRow("lower case") << "v2.3"
                                << "35"
                                << "V2.3";
    QTest::newRow("blank is none") << " "
                                   << "255"
                                   << "";
}

void Mmc830CardRowsTest::voipVersions()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Mmc830Sheet& sheet = m_sheet(kVoipRecord + kVoipCards);
    sheet.show(831);
    sheet.grid().setTextMatrix(1, 18, typed);
    QVERIFY_RESULT(sheet.save(831));
    QCOMPARE(sheet.stored(831).first().section(u'|', 17, 18), stored + QStringLiteral("|99"));
    sheet.show(831);
    QCOMPARE(sheet.grid().TextMatrix(1, 18), shown);
}

void Mmc830CardRowsTest::gatewayRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("choiceWidth");
    QTest::newRow("1.99, the first choice shown") << 199 << 1100;
    QTest::newRow("2.00, the first choice hidden") << 200 << 0;
}

// Card 56 shows its version, card 53 none and keeps it; "V2.15" stores 0x2F
// and changes nothing else; a Null octet among others shows 255, as the
// link carries it, and stays Null while its row is left as shown.
void Mmc830CardRowsTest::gatewayRoundTrip()
{
    QFETCH(int, version);
    QFETCH(int, choiceWidth);
    Mmc830Sheet& sheet = m_sheet(kGatewayRecords + kGatewayCards, 30);
    sheet.state.gDbVersion = version;
    sheet.show(8311);
    const QStringList shown = {"1|2|10.2.2.2|255.1.1.1|255.255.0.0|||NORMAL|G.711|",
                               "1|4|10.1.1.1|10.1.1.254|255.255.0.0|30|V1.2|BYPASS|G.723|1.2.3.4"};
    QCOMPARE(sheet.rows(), shown);
    QCOMPARE(sheet.grid().ColWidth(7), choiceWidth);
    sheet.grid().setTextMatrix(2, 6, QStringLiteral("V2.15"));
    QVERIFY_RESULT(sheet.save(8311));
    QCOMPARE(sheet.stored(8311),
             (QStringList{"0|3|10|1|1|1|10|1|1|254|255|255|0|0|30|47|1|2|1|2|3|4",
                          "0|1|10|2|2|2|<null>|1|1|1|255|255|0|0|<null>|33|0|0|"
                          "<null>|<null>|<null>|<null>"}));
    sheet.show(8311);
    QCOMPARE(sheet.rows().last(),
             "1|4|10.1.1.1|10.1.1.254|255.255.0.0|30|V2.15|BYPASS|G.723|1.2.3.4");
}

void Mmc830CardRowsTest::gatewayAddressEdit_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("fields"); // "field=stored" of card 53's record
    QTest::addColumn<QString>("shown");      // the cell opened again
    // Card 53's second address holds Null, 1, 1, 1, shown 255.1.1.1.
    QTest::newRow("one octet beside a Null: that octet alone")
        << 3 << "255.1.1.7" << QStringList{"9=7"} << "255.1.1.7";
    QTest::newRow("typed as it showed: the Null stays")
        << 3 << "255.1.1.1" << QStringList{} << "255.1.1.1";
    QTest::newRow("the Null octet typed over") << 3 << "0.1.1.1" << QStringList{"6=0"} << "0.1.1.1";
    QTest::newRow("stored 255s typed as they showed")
        << 4 << "255.255.0.9" << QStringList{"13=9"} << "255.255.0.9";
    QTest::newRow("cleared: four Nulls")
        << 3 << "" << QStringList{"7=<null>", "8=<null>", "9=<null>"} << "";
    QTest::newRow("the public address shown blank takes every octet")
        << 9 << "1.2.3.255" << QStringList{"18=1", "19=2", "20=3", "21=255"} << "1.2.3.255";
}

// An address cell typed writes the octets that changed from what it
// showed: a Null octet shows 255 and stays Null while it is typed as 255.
void Mmc830CardRowsTest::gatewayAddressEdit()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, fields);
    QFETCH(QString, shown);
    Mmc830Sheet& sheet = m_sheet(kGatewayRecords + kGatewayCards, 30);
    sheet.state.gDbVersion = 200;
    const QStringList before = sheet.stored(8311);
    sheet.show(8311);
    sheet.grid().setTextMatrix(1, col, typed);
    QVERIFY_RESULT(sheet.save(8311));
    QStringList expected = before;
    QStringList card53 = expected.last().split(u'|');
    for (const QString& field : std::as_const(fields))
        card53[field.section(u'=', 0, 0).toInt()] = field.section(u'=', 1);
    expected.last() = card53.join(u'|');
    QCOMPARE(sheet.stored(8311), expected);
    sheet.show(8311);
    QCOMPARE(sheet.grid().TextMatrix(1, col), shown);
}

void Mmc830CardRowsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("831 V1") << 831 << 18 << "V1"
                            << "\"V1\" is not a card version.";
    QTest::newRow("831 V16.0") << 831 << 18 << "V16.0"
                               << "\"V16.0\"";
    QTest::newRow("831 V15.15 is none") << 831 << 18 << "V15.15"
                                        << "\"V15.15\"";
    QTest::newRow("831 word of no list") << 831 << 17 << "SIP"
                                         << "\"SIP\"";
    QTest::newRow("831 300 in column 14") << 831 << 14 << "300"
                                          << "\"300\"";
    QTest::newRow("831 octet of letters") << 831 << 3 << "x"
                                          << "\"x\"";
    QTest::newRow("8311 three octets") << 8311 << 2 << "10.0.0"
                                       << "\"10.0.0\"";
    QTest::newRow("8311 version 1.2") << 8311 << 6 << "1.2"
                                      << "\"1.2\"";
    // Card 53 shows no version: one typed would be stored unseen.
    QTest::newRow("8311 a version for a card that shows none")
        << 8311 << 6 << "V2.15"
        << "\"V2.15\" is a version this card does not keep.";
    QTest::newRow("8311 word of the other list") << 8311 << 8 << "BYPASS"
                                                 << "\"BYPASS\"";
}

void Mmc830CardRowsTest::refusedLeavesTable()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    Mmc830Sheet& sheet =
        m_sheet(kVoipRecord + kVoipCards + kGatewayRecords + kGatewayCards, mmc == 831 ? 1 : 30);
    useCardTexts(sheet);
    const QString before = storedText(sheet, mmc);
    sheet.show(mmc);
    sheet.grid().setTextMatrix(1, col, typed);
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
    QCOMPARE(storedText(sheet, mmc), before);
}

void Mmc830CardRowsTest::noCard_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::newRow("831 kind 1, card 41 only") << 831 << 1 << cardRow(0, 4, "41");
    QTest::newRow("8311 kind 30, card 31 only") << 8311 << 30 << cardRow(0, 1, "31");
}

// No data row, the notice, Save and Print off: nothing to write over the
// stored records. 8311 hides its first choice all the same.
void Mmc830CardRowsTest::noCard()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, cards);
    Mmc830Sheet& sheet = m_sheet(kVoipRecord + kGatewayRecords + cards, kind);
    sheet.show(mmc);
    QCOMPARE(sheet.rows(), QStringList());
    QCOMPARE(sheet.messages(), QStringList{"#2247"});
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kPrintButton));
    if (mmc == 8311)
        QCOMPARE(sheet.grid().ColWidth(7), 0);
}

void Mmc830CardRowsTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");
    // A record with cabinet 255 prints nothing; a Null octet among others
    // prints 255; the voice volume of 255 and the version of field 17 as the
    // sheet shows them.
    QTest::newRow("831")
        << 831
        << recordRows(831,
                      {"255, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
                       "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1",
                       "0, 4, 10, 0, 0, 1, 10, 0, NULL, 254, 255, 255, 255, 0, 20, 255, 7, 18, "
                       "99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 255, 1"})
        << QStringList{"(CAB 1 - SLOT 5)",
                       " CARD IP (1) : 10.0.0.1              GATEWAY (1) : 10.0.255.254          ",
                       " SUBNET MASK : 255.255.255.0         JITTER BUF  : 20",
                       " VOICE VOL   : 0                     VOIP NO     : ",
                       " CARD TYPE   : LAN                   CARD VER    : V1.2"};
    // As the sheet's octet cells show it, an address of four Nulls prints
    // 255.255.255.255.
    QTest::newRow("831 address of Nulls")
        << 831
        << recordRows(831,
                      {"0, 4, NULL, NULL, NULL, NULL, 10, 0, 0, 1, 255, 255, 255, 0, 20, 255, 7, "
                       "18, 99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 255, 1"})
        << QStringList{"(CAB 1 - SLOT 5)",
                       " CARD IP (1) : 255.255.255.255       GATEWAY (1) : 10.0.0.1              ",
                       " SUBNET MASK : 255.255.255.0         JITTER BUF  : 20",
                       " VOICE VOL   : 0                     VOIP NO     : ",
                       " CARD TYPE   : LAN                   CARD VER    : V1.2"};
    // Sorted by cabinet and slot; card 53 prints no version, card 56 as shown.
    QTest::newRow("8311") << 8311 << kGatewayRecords + kGatewayCards
                          << QStringList{
                                 "(CAB 1 - SLOT 2)",
                                 " CARD IP    : 10.2.2.2              GATEWAY    : "
                                 "255.1.1.1             ",
                                 " SUBNET     : 255.255.0.0           RTP PORT   : ",
                                 " VERSION    :                       MODE       : NORMAL",
                                 " CODEC      : G.711                 PUBLIC IP  : ",
                                 "(CAB 1 - SLOT 4)",
                                 " CARD IP    : 10.1.1.1              GATEWAY    : "
                                 "10.1.1.254            ",
                                 " SUBNET     : 255.255.0.0           RTP PORT   : 30",
                                 " VERSION    : V1.2                  MODE       : BYPASS",
                                 " CODEC      : G.723                 PUBLIC IP  : 1.2.3.4"};
}

void Mmc830CardRowsTest::print()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);
    Mmc830Sheet& sheet = m_sheet(records, mmc == 831 ? 1 : 30);
    useCardTexts(sheet);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc830CardRowsTest::printShowsTheRows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    // A card without a record prints as its row shows it, its octets 255.
    const QStringList bare831 = {
        " CARD IP (1) : 255.255.255.255       GATEWAY (1) : 255.255.255.255       ",
        " SUBNET MASK : 255.255.255.255       JITTER BUF  : 0",
        " VOICE VOL   : 0                     VOIP NO     : ",
        " CARD TYPE   : VOIP                  CARD VER    : "};
    const QStringList bare8311 = {
        " CARD IP    :                       GATEWAY    :                       ",
        " SUBNET     :                       RTP PORT   : ",
        " VERSION    :                       MODE       : NORMAL",
        " CODEC      : G.711                 PUBLIC IP  : "};
    QTest::newRow("831 over an empty table")
        << 831 << 1 << kVoipCards
        << QStringList{"(CAB 1 - SLOT 5)"} + bare831 + QStringList{"(CAB 2 - SLOT 3)"} + bare831;
    // The card without a record in its place among the records, the record
    // of a card the list does not show after them.
    QTest::newRow("831 a card with a record, one without")
        << 831 << 1 << kVoipRecord + kUnlistedRecord + kVoipCards
        << QStringList{"(CAB 1 - SLOT 5)",
                       " CARD IP (1) : 10.0.0.1              GATEWAY (1) : 10.0.0.254            ",
                       " SUBNET MASK : 255.255.255.0         JITTER BUF  : 20",
                       " VOICE VOL   : 0                     VOIP NO     : 5",
                       " CARD TYPE   : LAN                   CARD VER    : V1.2",
                       "(CAB 2 - SLOT 3)"} +
               bare831 +
               QStringList{
                   "(CAB 2 - SLOT 9)",
                   " CARD IP (1) : 1.2.3.4               GATEWAY (1) : 255.255.255.255       ",
                   " SUBNET MASK : 9.9.9.9               JITTER BUF  : 0",
                   " VOICE VOL   : 3                     VOIP NO     : ",
                   " CARD TYPE   : VOIP                  CARD VER    : "};
    QTest::newRow("8311 over an empty table")
        << 8311 << 30 << kGatewayCards
        << QStringList{"(CAB 1 - SLOT 2)"} + bare8311 + QStringList{"(CAB 1 - SLOT 4)"} + bare8311;
    QTest::newRow("8311 kind 1, card 53 without a record")
        << 8311 << 1 << cardRow(2, 0, "53") + cardRow(0, 0, "31")
        << QStringList{"(CAB 3 - SLOT 1)"} + bare8311;
}

// Each row the sheet shows prints as its block, a card without a record as
// the sheet shows it: never the no-data text under rows.
void Mmc830CardRowsTest::printShowsTheRows()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    Mmc830Sheet& sheet = m_sheet(rows, kind);
    useCardTexts(sheet);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

// Column 16 hidden: four settings, three on the first line (the middle
// label padded to 12, the third value unpadded), one on the second, whose
// value is padded as every value but a line's third.
void Mmc830CardRowsTest::voipPreview()
{
    Mmc830Sheet& sheet = m_sheet(kVoipRecord + kVoipCards);
    sheet.show(831);
    sheet.grid().setRowHeight(2, 0);
    sheet.grid().setColWidth(16, 0);
    QCOMPARE(previewedLines(sheet, 831),
             (QStringList{"(CABINET NO: 1     SLOT NO: 5)",
                          " CARD IP (1) : 10.0.0.1           GATEWAY (1) : 10.0.0.254         "
                          "SUBNET MASK: 255.255.255.0",
                          " JITTER BUF : 20                 VOICE VOL   : 0                  "
                          "CARD TYPE  : LAN",
                          " CARD VER   : V1.2               "}));
}

// The first row hidden; the first choice, hidden from 2.00, left out.
void Mmc830CardRowsTest::gatewayPreview()
{
    Mmc830Sheet& sheet = m_sheet(kGatewayRecords + kGatewayCards, 30);
    sheet.show(8311);
    sheet.grid().setRowHeight(1, 0);
    QCOMPARE(previewedLines(sheet, 8311),
             (QStringList{"(CABINET: 1     SLOT: 4)", " CARD IP   : 10.1.1.1",
                          " GATEWAY   : 10.1.1.254", " SUBNET    : 255.255.0.0", " RTP PORT  : 30",
                          " VERSION   : V1.2", " CODEC     : G.723", " PUBLIC IP : 1.2.3.4"}));
}

VARNIK_TEST_MAIN(Mmc830CardRowsTest)

} // namespace mmc830_card_rows_test

#include "mmc830_card_rows_test.moc"
