// 830 and 8301, the LAN IP settings: the one record shown, saved and shown
// again on the kinds that have the sheets, what an empty table shows by the
// card layout, the kinds without the sheets, refused cells that leave the
// table as it was, the on-line question, the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"

namespace mmc830_lan_ip_test {

using mmc830test::Mmc830Sheet;

namespace {

const QString kOctetRecord =
    recordRows(830, {"192, 168, 1, 10, 10, 0, 0, 255, 255, 255, 255, 0, 1, 2, 3, 4, 0"});
const QStringList kOctetRows = {"SYSTEM IP|192|168|1|10", "GATEWAY|10|0|0|255",
                                "SUBNET MASK|255|255|255|0", "SERVER IP|1|2|3|4"};
const QString kOctetStored = "192|168|1|10|10|0|0|255|255|255|255|0|1|2|3|4|0";

// 8301 with fields 12 to 15 the sheet does not show.
const QString kValueRecord = recordRows(
    8301, {"10, 0, 0, 1, 255, 255, 255, 0, 10, 0, 0, 254, 7, 8, 9, 6, 0, 1, 1, 2, 3, 4"});
const QStringList kValueRows = {"SYSTEM IP|10.0.0.1", "GATEWAY|255.255.255.0",
                                "SUBNET MASK|10.0.0.254", "IP MODE|DHCP", "PUBLIC IP|1.2.3.4"};
const QString kValueStored = "10|0|0|1|255|255|255|0|10|0|0|254|7|8|9|6|0|1|1|2|3|4";

QString storedOf(Mmc830Sheet& sheet, int mmc)
{
    return sheet.stored(mmc).join(u'/');
}

} // namespace

class Mmc830LanIpTest : public QObject
{
    Q_OBJECT

    KeptSheet<Mmc830Sheet> m_sheet;

private slots:
    void octetsRoundTrip_data();
    void octetsRoundTrip();
    void nullOctets();
    void typedOverNullOctets_data();
    void typedOverNullOctets();
    void valuesRoundTrip();
    void blankCellsStored();
    void laterRecordKept_data();
    void laterRecordKept();
    void emptyTable_data();
    void emptyTable();
    void savedOverEmptyTable_data();
    void savedOverEmptyTable();
    void kindWithoutSheet_data();
    void kindWithoutSheet();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void ipChange_data();
    void ipChange();
    void print_data();
    void print();
    void preview_data();
    void preview();
};

// With a record, the card layout plays no part.
void Mmc830LanIpTest::octetsRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::newRow("kind 1 with card 41") << 1 << cardRow(0, 2, "41");
    QTest::newRow("kind 1 without card 41") << 1 << cardRow(0, 2, "31");
    QTest::newRow("kind 13") << 13 << QString();
    QTest::newRow("kind 20") << 20 << QString();
}

void Mmc830LanIpTest::octetsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, cards);
    Mmc830Sheet& sheet = m_sheet(kOctetRecord + cards, kind);
    sheet.show(830);
    QCOMPARE(sheet.rows(), kOctetRows);
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QVERIFY_RESULT(sheet.save(830));
    QCOMPARE(storedOf(sheet, 830), kOctetStored);
    sheet.show(830);
    QCOMPARE(sheet.rows(), kOctetRows);
}

// A Null octet, the byte 0xFF on the link, shows 255 and, left as shown,
// stays Null; a row left blank stores Nulls.
void Mmc830LanIpTest::nullOctets()
{
    Mmc830Sheet& sheet =
        m_sheet(recordRows(830, {"1, NULL, 3, 4, 5, 6, 7, 8, NULL, NULL, NULL, NULL, 9, 9, "
                                 "9, 9, 1"}));
    sheet.show(830);
    QCOMPARE(sheet.rows().mid(0, 3), (QStringList{"SYSTEM IP|1|255|3|4", "GATEWAY|5|6|7|8",
                                                  "SUBNET MASK|255|255|255|255"}));
    for (int c = 1; c <= 4; ++c)
        sheet.grid().setTextMatrix(4, c, QString());
    QVERIFY_RESULT(sheet.save(830));
    QCOMPARE(storedOf(sheet, 830),
             "1|<null>|3|4|5|6|7|8|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|0");
}

void Mmc830LanIpTest::typedOverNullOctets_data()
{
    QTest::addColumn<QString>("mask");  // fields 8 to 11 held
    QTest::addColumn<QString>("shown"); // the mask row
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("stored"); // fields 8 to 11 after the save
    QTest::addColumn<QString>("shownAfter");
    const QStringList none = {"", "", "", ""};
    QTest::newRow("FF FF FF 00 shows 255.255.255.0")
        << "NULL, NULL, NULL, 0"
        << "255|255|255|0" << none << "<null>|<null>|<null>|0"
        << "255|255|255|0";
    QTest::newRow("255s stored show 255") << "255, 255, 255, 255"
                                          << "255|255|255|255" << none << "255|255|255|255"
                                          << "255|255|255|255";
    QTest::newRow("FF x 4 shows 255.255.255.255")
        << "NULL, NULL, NULL, NULL"
        << "255|255|255|255" << none << "<null>|<null>|<null>|<null>"
        << "255|255|255|255";
    QTest::newRow("255.255.255.0 typed over FF x 4")
        << "NULL, NULL, NULL, NULL"
        << "255|255|255|255" << QStringList{"255", "255", "255", "0"} << "<null>|<null>|<null>|0"
        << "255|255|255|0";
    QTest::newRow("0 typed over 255 stored")
        << "255, 255, 255, 255"
        << "255|255|255|255" << QStringList{"", "", "", "0"} << "255|255|255|0"
        << "255|255|255|0";
    QTest::newRow("0 typed over a Null shown 255")
        << "NULL, NULL, NULL, 0"
        << "255|255|255|0" << QStringList{"0", "", "", ""} << "0|<null>|<null>|0"
        << "0|255|255|0";
    QTest::newRow("255 typed over a Null shown 255 is no change")
        << "NULL, NULL, NULL, 0"
        << "255|255|255|0" << QStringList{"255", " 255", "", ""} << "<null>|<null>|<null>|0"
        << "255|255|255|0";
}

// The subnet mask row: what it shows of Nulls (the link's 0xFF) and 255s,
// and what the octets typed over them store. An octet typed as it was shown
// keeps what it was shown from; any other is stored as its number.
void Mmc830LanIpTest::typedOverNullOctets()
{
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QFETCH(QStringList, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shownAfter);
    Mmc830Sheet& sheet =
        m_sheet(recordRows(830, {"192, 168, 1, 10, 10, 0, 0, 1, " + mask + ", 1, 2, 3, 4, 0"}));
    sheet.show(830);
    QCOMPARE(sheet.rows().at(2), "SUBNET MASK|" + shown);
    const QString before = storedOf(sheet, 830);
    for (int i = 0; i < typed.size(); ++i)
        if (!typed.at(i).isEmpty())
            sheet.grid().enterText(3, 1 + i, typed.at(i), {});
    QVERIFY_RESULT(sheet.save(830));
    const QString after = storedOf(sheet, 830);
    QCOMPARE(after.section(u'|', 8, 11), stored);
    QCOMPARE(after.section(u'|', 0, 7), before.section(u'|', 0, 7));
    QCOMPARE(after.section(u'|', 12), before.section(u'|', 12));
    sheet.show(830);
    QCOMPARE(sheet.rows().at(2), "SUBNET MASK|" + shownAfter);
    // The print shows what the sheet shows.
    QCOMPARE(printedSection(sheet, 830).value(3),
             " SUBNET MASK  : " + QString(shownAfter).replace(u'|', u'.'));
}

void Mmc830LanIpTest::valuesRoundTrip()
{
    Mmc830Sheet& sheet = m_sheet(kValueRecord, 30);
    sheet.show(8301);
    QCOMPARE(sheet.rows(), kValueRows);
    QVERIFY_RESULT(sheet.save(8301));
    QCOMPARE(storedOf(sheet, 8301), kValueStored);
    sheet.show(8301);
    QCOMPARE(sheet.rows(), kValueRows);
}

// Blank address cells store four Nulls, a blank choice 0; the four bytes the
// sheet does not show keep theirs. A Null octet among others shows 255, as
// the link carries it.
void Mmc830LanIpTest::blankCellsStored()
{
    Mmc830Sheet& sheet =
        m_sheet(recordRows(8301, {"10, 0, NULL, 1, 1, 1, 1, 1, 2, 2, 2, 2, 7, 8, 9, 6, 1, "
                                  "255, 1, 2, 3, 4"}),
                30);
    sheet.show(8301);
    QCOMPARE(sheet.rows(),
             (QStringList{"SYSTEM IP|10.0.255.1", "GATEWAY|1.1.1.1", "SUBNET MASK|2.2.2.2",
                          "IP MODE|STATIC", "PUBLIC IP|1.2.3.4"}));
    for (int row = 1; row <= 5; ++row)
        sheet.grid().setTextMatrix(row, 1, QStringLiteral("  "));
    QVERIFY_RESULT(sheet.save(8301));
    QCOMPARE(storedOf(sheet, 8301), "<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
                                    "<null>|<null>|<null>|<null>|7|8|9|6|0|0|<null>|<null>|<null>|"
                                    "<null>");
}

// A second record is not the sheet's: the first takes what changed, the
// second stays as stored.
void Mmc830LanIpTest::laterRecordKept_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("col"); // -1: left as shown
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("830 left as shown") << 830 << kOctetRecord << -1 << "" << kOctetStored;
    QTest::newRow("830 an octet") << 830 << kOctetRecord << 1 << "172"
                                  << "172|168|1|10|10|0|0|255|255|255|255|0|1|2|3|4|0";
    QTest::newRow("8301 left as shown") << 8301 << kValueRecord << -1 << "" << kValueStored;
    QTest::newRow("8301 an address") << 8301 << kValueRecord << 1 << "10.0.0.9"
                                     << "10|0|0|9|255|255|255|0|10|0|0|254|7|8|9|6|0|1|1|2|3|4";
}

void Mmc830LanIpTest::laterRecordKept()
{
    QFETCH(int, mmc);
    QFETCH(QString, first);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QString second = mmc == 830
                               ? "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1"
                               : "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 0, 19, "
                                 "20, 21, 22";
    Mmc830Sheet& sheet = m_sheet(first + recordRows(mmc, {second}), mmc == 830 ? 1 : 30);
    const QString secondStored = sheet.stored(mmc).value(1);
    sheet.show(mmc);
    if (col >= 0)
        sheet.grid().setTextMatrix(1, col, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), (QStringList{saved, secondStored}));
}

void Mmc830LanIpTest::emptyTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QStringList>("rows");
    // Said after the no-data notice: the card the sheet waits for.
    QTest::addColumn<QString>("because");
    // No record is no address: every octet Null, shown as the link's 0xFF.
    const QStringList nulls = {"SYSTEM IP|255|255|255|255", "GATEWAY|255|255|255|255",
                               "SUBNET MASK|255|255|255|255", "SERVER IP|255|255|255|255"};
    const QStringList defaults = {"SYSTEM IP|", "GATEWAY|", "SUBNET MASK|", "IP MODE|STATIC",
                                  "PUBLIC IP|"};
    const QStringList none;
    QTest::newRow("830 kind 1 card 41") << 830 << 1 << cardRow(1, 3, "41") << nulls << "";
    QTest::newRow("830 kind 1 other cards")
        << 830 << 1 << cardRow(1, 3, "31") << none << "#9969 PROG MODULE";
    QTest::newRow("830 kind 13 any card") << 830 << 13 << cardRow(0, 0, "31") << nulls << "";
    QTest::newRow("830 kind 13 no card") << 830 << 13 << QString() << none << "#9970";
    // On a kind the card layout does not serve, nothing waits for a card.
    QTest::newRow("830 kind 20 own table") << 830 << 20 << cardRow(0, 0, "41") << none << "";
    QTest::newRow("8301 kind 30 any card") << 8301 << 30 << cardRow(0, 0, "12") << defaults << "";
    QTest::newRow("8301 kind 34 any card") << 8301 << 34 << cardRow(2, 5, "53") << defaults << "";
    QTest::newRow("8301 kind 30 no card") << 8301 << 30 << QString() << none << "#9970";
    QTest::newRow("8301 kind 5 no card") << 8301 << 5 << QString() << none << "#9969 PROG MODULE";
}

void Mmc830LanIpTest::emptyTable()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, cards);
    QFETCH(QStringList, rows);
    QFETCH(QString, because);
    Mmc830Sheet& sheet = m_sheet(cards, kind);
    sheet.show(mmc);
    QCOMPARE(sheet.rows(), rows);
    const QString notice = because.isEmpty() ? QStringLiteral("#2247") : "#2247\r\n" + because;
    QCOMPARE(sheet.messages(), rows.isEmpty() ? QStringList{notice} : QStringList());
    QCOMPARE(sheet.form.buttonEnabled(SheetForm::kSaveButton), !rows.isEmpty());
}

void Mmc830LanIpTest::savedOverEmptyTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("typed");  // into row 1, or "" for none
    QTest::addColumn<QString>("stored"); // "" for no record
    const QString null = QStringLiteral("<null>");
    auto nulls = [&null](int count) {
        return QStringList(count, null).join(u'|');
    };
    const QString octets = "10|0|0|1|" + nulls(12) + "|1";
    const QString values = "10|0|0|1|" + nulls(8) + "|" + nulls(4) + "|1|0|" + nulls(4);
    const struct
    {
        int mmc;
        int kind;
        const char* card;
    } sheets[] = {{830, 1, "41"}, {830, 13, "31"}, {8301, 30, "46"}, {8301, 34, "53"}};
    for (const auto& sheet : sheets) {
        const QString cards = cardRow(0, 3, sheet.card);
        QTest::addRow("%d kind %d untouched", sheet.mmc, sheet.kind)
            << sheet.mmc << sheet.kind << cards << QString() << QString();
        QTest::addRow("%d kind %d one address typed", sheet.mmc, sheet.kind)
            << sheet.mmc << sheet.kind << cards << "10.0.0.1"
            << (sheet.mmc == 830 ? octets : values);
    }
}

// Over a table without a record (a new file), the sheet left as shown
// writes nothing, asks nothing on-line and leaves the link up; one address
// typed writes a record of that address alone, the others no address, and
// the question is asked.
void Mmc830LanIpTest::savedOverEmptyTable()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, cards);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Mmc830Sheet& sheet = m_sheet(cards, kind);
    sheet.show(mmc);
    QCOMPARE(sheet.messages(), QStringList());
    if (!typed.isEmpty()) {
        if (mmc == 830)
            for (int i = 0; i < 4; ++i)
                sheet.grid().enterText(1, 1 + i, typed.section(u'.', i, i), {});
        else
            sheet.grid().enterText(1, 1, typed, {});
    }
    sheet.state.gOnLine = true;
    sheet.state.gDropLinkAfterSave = false;
    sheet.ui.scripted.answers << UserMessages::Answer::Yes;
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.messages(), typed.isEmpty() ? QStringList() : QStringList{"#2330"});
    QCOMPARE(sheet.state.gDropLinkAfterSave, !typed.isEmpty());
    QCOMPARE(storedOf(sheet, mmc), stored);
}

void Mmc830LanIpTest::kindWithoutSheet_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::newRow("830 kind 9") << 830 << 9;
    QTest::newRow("830 kind 12") << 830 << 12;
    QTest::newRow("8301 kind 10") << 8301 << 10;
}

// One notice, the layout's rows blank, and no Save that would clear the
// stored addresses.
void Mmc830LanIpTest::kindWithoutSheet()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    Mmc830Sheet& sheet = m_sheet(kOctetRecord + kValueRecord + cardRow(0, 0, "41"), kind);
    sheet.show(mmc);
    QCOMPARE(sheet.messages(), QStringList{"#2247"});
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kPrintButton));
    for (const QString& row : sheet.rows())
        QCOMPARE(row.section(u'|', 1).remove(u'|'), QString());
}

void Mmc830LanIpTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("830 partly blank row") << 830 << 2 << 3 << ""
                                          << "row 2, column OCTET 3";
    QTest::newRow("830 octet 300") << 830 << 1 << 4 << "300"
                                   << "row 1, column OCTET 4";
    QTest::newRow("830 octet of letters") << 830 << 3 << 1 << "1a"
                                          << "row 3, column OCTET 1";
    QTest::newRow("8301 two octets") << 8301 << 1 << 1 << "10.20"
                                     << "\"10.20\"";
    QTest::newRow("8301 octet 256") << 8301 << 3 << 1 << "1.2.3.256"
                                    << "\"1.2.3.256\"";
    QTest::newRow("8301 letters") << 8301 << 5 << 1 << "a.b.c.d"
                                  << "\"a.b.c.d\"";
    QTest::newRow("8301 word of no list") << 8301 << 4 << 1 << "PPPOE"
                                          << "\"PPPOE\"";
}

// Refused before the question: nothing asked, nothing written, no drop.
void Mmc830LanIpTest::refusedLeavesTable()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    Mmc830Sheet& sheet = m_sheet(kOctetRecord + kValueRecord, mmc == 830 ? 1 : 30);
    sheet.show(mmc);
    sheet.messages();
    sheet.state.gOnLine = true;
    sheet.state.gDropLinkAfterSave = true;
    sheet.grid().setTextMatrix(row, col, typed);
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
    QCOMPARE(sheet.messages(), QStringList());
    QVERIFY(!sheet.state.gDropLinkAfterSave);
    QCOMPARE(storedOf(sheet, mmc), mmc == 830 ? kOctetStored : kValueStored);
}

void Mmc830LanIpTest::ipChange_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("change"); // field 16 after the save; it held 1
    for (const int mmc : {830, 8301}) {
        auto row = [mmc](const char* name) -> QTestData& {
            return QTest::addRow("%d %s", mmc, name) << mmc;
        };
        row("off-line") << false << true << true << "0";
        row("on-line yes") << true << true << true << "1";
        row("on-line no") << true << true << false << "0";
        // Nothing to send: nothing asked, and the record stays as it was.
        row("on-line untouched") << true << false << true << "1";
        row("off-line untouched") << false << false << true << "1";
    }
}

// Asked with every on-line save that changes the settings; the flag is set
// only by a Yes of this save.
void Mmc830LanIpTest::ipChange()
{
    QFETCH(int, mmc);
    QFETCH(bool, online);
    QFETCH(bool, edited);
    QFETCH(bool, yes);
    QFETCH(QString, change);
    // The records above with the change request of an earlier save.
    const QString asked =
        recordRows(830, {"192, 168, 1, 10, 10, 0, 0, 255, 255, 255, 255, 0, 1, 2, 3, 4, 1"}) +
        recordRows(8301, {"10, 0, 0, 1, 255, 255, 255, 0, 10, 0, 0, 254, 7, 8, "
                          "9, 6, 1, 1, 1, 2, 3, 4"});
    Mmc830Sheet& sheet = m_sheet(asked, mmc == 830 ? 1 : 30);
    sheet.show(mmc);
    sheet.messages();
    const QString before = storedOf(sheet, mmc);
    if (edited)
        sheet.grid().setTextMatrix(1, mmc == 830 ? 4 : 1,
                                   mmc == 830 ? QStringLiteral("11") : QStringLiteral("10.0.0.2"));
    sheet.state.gOnLine = online;
    sheet.state.gDropLinkAfterSave = true;
    sheet.ui.scripted.answers << (yes ? UserMessages::Answer::Yes : UserMessages::Answer::No);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.messages(), online && edited ? QStringList{"#2330"} : QStringList());
    QCOMPARE(sheet.state.gDropLinkAfterSave, online && edited && yes);
    QCOMPARE(storedOf(sheet, mmc).section(u'|', 16, 16), change);
    if (!edited)
        QCOMPARE(storedOf(sheet, mmc), before);
    else
        QCOMPARE(storedOf(sheet, mmc).section(u'|', 3, 3), mmc == 830 ? "11" : "2");
}

void Mmc830LanIpTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("lines");
    // Every address the sheet shows, the fourth too.
    QTest::newRow("830") << 830 << 1 << kOctetRecord
                         << QStringList{" SYSTEM IP    : 192.168.1.10",
                                        " GATEWAY      : 10.0.0.255",
                                        " SUBNET MASK  : 255.255.255.0", " SERVER IP    : 1.2.3.4"};
    // As the sheet shows them: a Null octet prints 255.
    QTest::newRow("830 Null octets")
        << 830 << 1
        << recordRows(830, {"1, 2, 3, 4, 5, NULL, 7, 8, NULL, NULL, NULL, NULL, 0, 0, NULL, 0, 0"})
        << QStringList{" SYSTEM IP    : 1.2.3.4", " GATEWAY      : 5.255.7.8",
                       " SUBNET MASK  : 255.255.255.255", " SERVER IP    : 0.0.255.0"};
    QTest::newRow("8301") << 8301 << 30 << kValueRecord
                          << QStringList{" SYSTEM IP    : 10.0.0.1",
                                         " GATEWAY      : 255.255.255.0",
                                         " SUBNET MASK  : 10.0.0.254", " IP MODE      : DHCP",
                                         " PUBLIC IP    : 1.2.3.4"};
    QTest::newRow("8301 Null octets")
        << 8301 << 30
        << recordRows(8301, {"1, 2, 3, 4, 5, NULL, 7, 8, 9, 9, 9, 9, 0, 0, 0, 0, 0, 255, NULL, "
                             "NULL, NULL, NULL"})
        << QStringList{" SYSTEM IP    : 1.2.3.4", " GATEWAY      : 5.255.7.8",
                       " SUBNET MASK  : 9.9.9.9", " IP MODE      : STATIC", " PUBLIC IP    : "};
    // A table without a record prints what the sheet shows over it.
    const QString noAddress = QStringLiteral("255.255.255.255");
    QTest::newRow("830 no record, card 41")
        << 830 << 1 << cardRow(0, 3, "41")
        << QStringList{" SYSTEM IP    : " + noAddress, " GATEWAY      : " + noAddress,
                       " SUBNET MASK  : " + noAddress, " SERVER IP    : " + noAddress};
    QTest::newRow("830 no record, kind 13 any card")
        << 830 << 13 << cardRow(1, 0, "12")
        << QStringList{" SYSTEM IP    : " + noAddress, " GATEWAY      : " + noAddress,
                       " SUBNET MASK  : " + noAddress, " SERVER IP    : " + noAddress};
    QTest::newRow("8301 no record, kind 34 any card")
        << 8301 << 34 << cardRow(1, 0, "53")
        << QStringList{" SYSTEM IP    : ", " GATEWAY      : ", " SUBNET MASK  : ",
                       " IP MODE      : STATIC", " PUBLIC IP    : "};
    // No row on the sheet: the no-data text, as the sheet's notice says.
    QTest::newRow("830 no record, no card 41") << 830 << 1 << cardRow(0, 3, "31") << QStringList();
    QTest::newRow("8301 no record, no card") << 8301 << 30 << QString() << QStringList();
}

void Mmc830LanIpTest::print()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, record);
    QFETCH(QStringList, lines);
    Mmc830Sheet& sheet = m_sheet(record, kind);
    const QStringList section = lines.isEmpty()
                                    ? QStringList{"[ TITLE ]", "#2247", ""}
                                    : QStringList{"[ TITLE ]"} + lines + QStringList{"", ""};
    QCOMPARE(printedSection(sheet, mmc), section);
    // Line by line the rows the sheet shows, its captions and values.
    sheet.show(mmc);
    QCOMPARE(sheet.rows().size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).section(u':', 1).trimmed(),
                 sheet.rows().at(i).section(u'|', 1).replace(u'|', u'.'));
}

void Mmc830LanIpTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("lines");
    // An address with a blank octet ends its line with ": ".
    QTest::newRow("830") << 830
                         << QStringList{"SYSTEM IP   : 192.168.1.10",
                                        "GATEWAY     : ", "SUBNET MASK : 255.255.255.0",
                                        "SERVER IP   : 1.2.3.4"};
    QTest::newRow("8301") << 8301
                          << QStringList{"SYSTEM IP   : 10.0.0.1",
                                         "GATEWAY     : ", "SUBNET MASK : 10.0.0.254",
                                         "IP MODE     : DHCP", "PUBLIC IP   : 1.2.3.4"};
}

void Mmc830LanIpTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, lines);
    Mmc830Sheet& sheet = m_sheet(kOctetRecord + kValueRecord, mmc == 830 ? 1 : 30);
    sheet.show(mmc);
    sheet.grid().setTextMatrix(2, mmc == 830 ? 2 : 1, QString());
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc830LanIpTest)

} // namespace mmc830_lan_ip_test

#include "mmc830_lan_ip_test.moc"
