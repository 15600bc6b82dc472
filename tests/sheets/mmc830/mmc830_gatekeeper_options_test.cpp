// 8361, the gatekeeper options: one record shown a setting a row, saved
// and shown again with the system's own fields kept; what blank and typed
// cells store; refused cells that leave the table as it was; an empty
// table; the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"

namespace mmc830_gatekeeper_options_test {

using mmc830test::Mmc830Sheet;

namespace {

constexpr int kMmc = 8361;
constexpr int kKind = 30;

// The system's own fields 22 to 43, each holding its position.
QString systemFields()
{
    QStringList values;
    for (int field = 22; field <= 43; ++field)
        values << QString::number(field);
    return values.join(QStringLiteral(", "));
}

QString gatekeeperRecord(const QString& fields)
{
    return recordRows(kMmc, {fields + ", " + systemFields()});
}

QString storedOf(const QString& fields)
{
    return QString(fields + ", " + systemFields())
        .replace(QStringLiteral("'"), QString())
        .replace(QStringLiteral("NULL"), QStringLiteral("<null>"))
        .replace(QStringLiteral(", "), QStringLiteral("|"));
}

const QString kFull = "1, 0, 1, 1, 192, 168, 1, 10, 'GK-ONE', 10, 0, 0, 1, 'GK-TWO', 'ALIAS-A', "
                      "1719, 1, 0, 1, 2, 60, 1";
const QStringList kFullRows = {
    "GK USE|ENABLE",        "RESERVED 1|OFF",  "RESERVED 2|ON",    "SECURITY|ENABLE",
    "GK IP 1|192.168.1.10", "GK ID 1|GK-ONE",  "GK IP 2|10.0.0.1", "GK ID 2|GK-TWO",
    "ALIAS|ALIAS-A",        "RAS PORT|1719",   "REGISTER|AUTO",    "DISCOVERY|UNICAST",
    "RESERVED 3|ON",        "KEEP ALIVE|E164", "TTL TIME|60",      "ALIAS TYPE|H323 ID"};

// An address with a Null octet (255, as the link carries it), a blank
// text, no port and no timer.
const QString kEmpties = "1, 0, 1, 1, 192, NULL, 1, 10, '   ', 10, 0, 0, 1, 'GK-TWO', NULL, "
                         "32767, 1, 0, 1, 2, 255, 1";

} // namespace

class Mmc830GatekeeperOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void cells_data();
    void cells();
    void laterRecordKept_data();
    void laterRecordKept();
    void emptyTable();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void print();
    void preview();
};

// The system's fields survive the save; "999" and "30" stand for an empty
// port and timer, and saved untouched every empty field stays as stored.
void Mmc830GatekeeperOptionsTest::roundTrip_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("saved");
    QTest::newRow("filled") << kFull << kFullRows << storedOf(kFull);
    QStringList empties = kFullRows;
    empties[4] = "GK IP 1|192.255.1.10";
    empties[5] = "GK ID 1|";
    empties[8] = "ALIAS|";
    empties[9] = "RAS PORT|999";
    empties[14] = "TTL TIME|30";
    QTest::newRow("empties") << kEmpties << empties << storedOf(kEmpties);
}

void Mmc830GatekeeperOptionsTest::roundTrip()
{
    QFETCH(QString, fields);
    QFETCH(QStringList, rows);
    QFETCH(QString, saved);
    Mmc830Sheet sheet(gatekeeperRecord(fields), kKind);
    sheet.show(kMmc);
    QCOMPARE(sheet.rows(), rows);
    QCOMPARE(hiddenRows(sheet.grid()), (QList<int>{2, 3, 13}));
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc), QStringList{saved});
    sheet.show(kMmc);
    QCOMPARE(sheet.rows(), rows);
}

// Blank codes store their default as it stands, no offset taken off.
void Mmc830GatekeeperOptionsTest::cells_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("row 11 blank, word default") << kFull << 11 << "" << 16 << "1";
    QTest::newRow("row 1 blank") << kFull << 1 << "" << 0 << "0";
    QTest::newRow("row 14 word") << kFull << 14 << "e164" << 19 << "2";
    QTest::newRow("row 5 blank") << kFull << 5 << "" << 4 << "<null>|<null>|<null>|<null>";
    QTest::newRow("row 7 address") << kFull << 7 << "172.16.0.254" << 9 << "172|16|0|254";
    QTest::newRow("row 6 text of 34") << kFull << 6 << QString(34, u'A') << 8 << QString(34, u'A');
    QTest::newRow("row 10 blank") << kFull << 10 << "" << 15 << "32767";
    QTest::newRow("row 15 blank") << kFull << 15 << "" << 20 << "255";
    // The Null octet shown as 255 and typed back so stays Null; the typed
    // 255 of an octet that held a number is stored.
    QTest::newRow("row 5 an octet beside a Null one")
        << kEmpties << 5 << "192.255.1.11" << 4 << "192|<null>|1|11";
    QTest::newRow("row 5 a typed 255 over a number")
        << kEmpties << 5 << "192.255.255.10" << 4 << "192|<null>|255|10";
}

void Mmc830GatekeeperOptionsTest::cells()
{
    QFETCH(QString, fields);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);
    Mmc830Sheet sheet(gatekeeperRecord(fields), kKind);
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    const QStringList records = sheet.stored(kMmc);
    QCOMPARE(records.size(), 1);
    const int last = field + int(stored.count(u'|'));
    QCOMPARE(records.value(0).section(u'|', field, last), stored);
}

// A second record is not the sheet's: the first takes what changed, the
// second stays as stored.
void Mmc830GatekeeperOptionsTest::laterRecordKept_data()
{
    QTest::addColumn<int>("row"); // -1: left as shown
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("left as shown") << -1 << "" << 0 << "1";
    QTest::newRow("a word blanked") << 1 << "" << 0 << "0";
    QTest::newRow("an address") << 7 << "172.16.0.254" << 9 << "172|16|0|254";
}

void Mmc830GatekeeperOptionsTest::laterRecordKept()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);
    Mmc830Sheet sheet(gatekeeperRecord(kFull) + gatekeeperRecord(kEmpties), kKind);
    const QStringList before = sheet.stored(kMmc);
    sheet.show(kMmc);
    if (row >= 0)
        sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    const QStringList records = sheet.stored(kMmc);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1), before.at(1));
    // The first record differs from what it held in the changed field alone.
    QStringList first = before.at(0).split(u'|');
    const QStringList typedFields = stored.split(u'|');
    for (int k = 0; k < typedFields.size(); ++k)
        first[field + k] = typedFields.at(k);
    QCOMPARE(records.at(0), first.join(u'|'));
}

void Mmc830GatekeeperOptionsTest::emptyTable()
{
    Mmc830Sheet sheet(QString(), kKind);
    sheet.show(kMmc);
    const QStringList defaults = {
        "GK USE|DISABLE", "RESERVED 1|OFF",  "RESERVED 2|OFF", "SECURITY|DISABLE",
        "GK IP 1|",       "GK ID 1|",        "GK IP 2|",       "GK ID 2|",
        "ALIAS|",         "RAS PORT|1719",   "REGISTER|AUTO",  "DISCOVERY|UNICAST",
        "RESERVED 3|OFF", "KEEP ALIVE|NONE", "TTL TIME|30",    "ALIAS TYPE|H323 ID"};
    QCOMPARE(sheet.rows(), defaults);
    QCOMPARE(hiddenRows(sheet.grid()), (QList<int>{2, 3, 13}));
    // Left untouched, or typed over and given back its own text, the table
    // keeps standing for its defaults; a cell given another text saves them
    // all.
    QVERIFY_RESULT(sheet.save(kMmc));
    QVERIFY(sheet.stored(kMmc).isEmpty());
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("ENABLE"));
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("DISABLE"));
    QVERIFY_RESULT(sheet.save(kMmc));
    QVERIFY(sheet.stored(kMmc).isEmpty());
    sheet.grid().setTextMatrix(10, 1, QStringLiteral("1720")); // RAS PORT
    QVERIFY_RESULT(sheet.save(kMmc));
    const QStringList stored = sheet.stored(kMmc);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.value(0).section(u'|', 0, 21),
             "0|0|0|0|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
             "<null>|1720|1|0|0|0|30|1");
}

void Mmc830GatekeeperOptionsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("two-part address") << 5 << "10.1";
    QTest::newRow("text of 35") << 6 << QString(35, u'A');
    QTest::newRow("alias of 19") << 9 << QString(19, u'A');
    QTest::newRow("port 70000") << 10 << "70000";
    QTest::newRow("timer 256") << 15 << "256";
    QTest::newRow("word of another list") << 14 << "ON";
}

void Mmc830GatekeeperOptionsTest::refusedLeavesTable()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet sheet(gatekeeperRecord(kFull), kKind);
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1,").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), QStringList{storedOf(kFull)});
}

// A field without a value prints what the sheet shows for it: a Null or
// 255 code its row's default, no port 999, no timer 30; a Null octet among
// others 255; rows 2, 3 and 13 are not printed.
void Mmc830GatekeeperOptionsTest::print()
{
    Mmc830Sheet sheet(gatekeeperRecord("NULL, 0, 1, 1, 192, NULL, 1, 10, 'GK-ONE', 10, 0, 0, 1, "
                                       "'GK-TWO', 'ALIAS-A', 32767, 255, 0, 1, 2, NULL, 1"),
                      kKind);
    const QStringList lines = {"[ TITLE ]",
                               " GK USE                   : DISABLE",
                               " SECURITY                 : ENABLE",
                               " GK IP 1                  : 192.255.1.10",
                               " GK ID 1                  : GK-ONE",
                               " GK IP 2                  : 10.0.0.1",
                               " GK ID 2                  : GK-TWO",
                               " ALIAS                    : ALIAS-A",
                               " RAS PORT                 : 999",
                               " REGISTER                 : AUTO",
                               " DISCOVERY                : UNICAST",
                               " KEEP ALIVE               : E164",
                               " TTL TIME                 : 30",
                               " ALIAS TYPE               : H323 ID",
                               "",
                               ""};
    QCOMPARE(printedSection(sheet, kMmc), lines);
}

void Mmc830GatekeeperOptionsTest::preview()
{
    Mmc830Sheet sheet(gatekeeperRecord(kFull), kKind);
    sheet.show(kMmc);
    const QStringList lines = {
        "GK USE                    : ENABLE",       "SECURITY                  : ENABLE",
        "GK IP 1                   : 192.168.1.10", "GK ID 1                   : GK-ONE",
        "GK IP 2                   : 10.0.0.1",     "GK ID 2                   : GK-TWO",
        "ALIAS                     : ALIAS-A",      "RAS PORT                  : 1719",
        "REGISTER                  : AUTO",         "DISCOVERY                 : UNICAST",
        "KEEP ALIVE                : E164",         "TTL TIME                  : 60",
        "ALIAS TYPE                : H323 ID"};
    QCOMPARE(previewedLines(sheet, kMmc), lines);
}

VARNIK_TEST_MAIN(Mmc830GatekeeperOptionsTest)

} // namespace mmc830_gatekeeper_options_test

#include "mmc830_gatekeeper_options_test.moc"
