// 840 and 846 over a file with gaps: a port without a record, records of
// Nulls and of values no word names, a second record of a port, records of
// ports the sheet does not show. An untouched save writes nothing, one
// changed cell writes its own fields and nothing else, a row without a
// record gets one only once a cell of it is changed, and the print lists
// the ports the sheet shows, with or without a record.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"

namespace mmc840_port_saves_test {

using mmc840test::Fields;
using mmc840test::ipStations;
using mmc840test::Mmc840Sheet;
using mmc840test::recordOf;

namespace {

int fieldCount(int mmc)
{
    return mmc == 840 ? 41 : 25;
}

// Port 10 holds what its words cannot all say; port 12 nothing but Nulls;
// port 11 has no record. Ports 13 (tenant 2 only), 20 (a telephone) and 99
// (no port of the plan) are not rows of tenant 1's sheet, and port 10's
// second record is never shown.
const Fields kOdd840 = {{1, "10"},   {2, "1"},    {4, "7"}, // third octet Null
                        {5, "0"},    {6, "255"},  {8, "16"}, {9, "1"},    {10, "2"}, // a Null byte
                        {12, "' '"}, // first text Null
                        {13, "21"},  // a word of the DSP list
                        {14, "20"},  // NONE of the DSP list in the authorisation column
                        {16, "9"},   // no word
                        {18, "129"}, {19, "200"}, {21, "1"}, {23, "255"}, {24, "3"}, {30, "77"}};
const Fields kOdd846 = {{1, "2"},                             // shows the second word, stored 2
                        {3, "255"},  {5, "7"},    {6, "254"}, // choice B, number B Null
                        {7, "192"},  {8, "168"},  {10, "1"},  // third octet Null
                        {11, "0"},   {13, "255"}, {16, "9"},  // Null bytes
                        {18, "' '"}, {20, "200"}, {22, "1"},  // the 32-bit number with Nulls
                        {24, "9"}};                           // a state of no word

// A phone whose every value its sheet can say.
const Fields kPlain840 = {{1, "192"}, {2, "168"}, {3, "0"},  {4, "10"}, {5, "1"},       {6, "2"},
                          {7, "3"},   {8, "4"},   {9, "5"},  {10, "6"}, {11, "'HALL'"}, {12, "'x'"},
                          {13, "0"},  {14, "2"},  {15, "0"}, {16, "0"}, {17, "2"},      {18, "129"},
                          {19, "1"},  {20, "1"},  {21, "1"}, {22, "1"}, {23, "1"},      {24, "10"}};

// `odd`: port 10 holds what its words cannot all say (840 only: the plain
// phone otherwise).
QString gappedFile(int mmc, bool odd = true)
{
    const int count = fieldCount(mmc);
    const Fields& shown = mmc == 846 ? kOdd846 : odd ? kOdd840 : kPlain840;
    QString rows = ipStations();
    rows += recordOf(mmc, count, 10, shown);
    rows += recordOf(mmc, count, 12, {});
    rows += recordOf(mmc, count, 10, {{2, "99"}});
    for (const int past : {13, 20, 99})
        rows += recordOf(mmc, count, past, shown);
    return rows;
}

// The fields each column writes.
QList<int> fieldsOfColumn(int mmc, int col)
{
    auto range = [](int first, int count) {
        QList<int> fields;
        for (int i = 0; i < count; ++i)
            fields << first + i;
        return fields;
    };
    if (mmc == 840) {
        switch (col) {
        case 2:
            return range(1, 4);
        case 3:
            return range(5, 6);
        case 12:
            return range(19, 2);
        case 13:
            return range(21, 2);
        case 14:
            return range(23, 2);
        default:
            return {col < 11 ? col + 7 : 18};
        }
    }
    switch (col) {
    case 8:
        return range(7, 4);
    case 9:
        return range(11, 6);
    case 13:
        return range(20, 4);
    case 14:
        return {24};
    default:
        return {col < 8 ? col - 1 : col + 7};
    }
}

// A text each column takes that differs from what port 10 shows.
QString typedInto(int mmc, int col)
{
    static const QMap<int, QString> typed840 = {
        {2, "10.1.2.3"}, {3, "00A0C95E7B1F"}, {4, "DESK"},  {5, "pw"},       {6, "DELUXE"},
        {7, "ID"},       {8, "DSP 2"},        {9, "G.723"}, {10, "G.711 A"}, {11, "00000011"},
        {12, "6000"},    {13, "9000"},        {14, "V1.05"}};
    static const QMap<int, QString> typed846 = {
        {2, "OFF"},    {3, "DHCP"},  {4, "3"},        {5, "4"},
        {6, "ON"},     {7, "5"},     {8, "10.0.0.5"}, {9, "00A0C95E7B1F"},
        {10, "FRONT"}, {11, "HALL"}, {12, "X"},       {13, "16909060"},
        {14, "ONLINE"}};
    return (mmc == 840 ? typed840 : typed846).value(col);
}

QString typedInto(int mmc, int col, const QString& shown)
{
    // A cell given back the text it showed is left as shown: another text
    // where the first one is what the row shows.
    static const QMap<int, QString> other840 = {{12, "6001"}, {13, "9001"}};
    static const QMap<int, QString> other846 = {{2, "ON"}, {6, "OFF"}};
    const QString first = typedInto(mmc, col);
    return first == shown.trimmed() ? (mmc == 840 ? other840 : other846).value(col) : first;
}

// The records by port with the fields that differ between two readings.
QMap<int, QList<int>> changedFields(const QStringList& before, const QStringList& after)
{
    QMap<int, QList<int>> changed;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i) {
        const QStringList was = before.at(i).split(u'|');
        const QStringList is = after.at(i).split(u'|');
        for (int field = 0; field < std::min(was.size(), is.size()); ++field)
            if (was.at(field) != is.at(field))
                changed[was.first().toInt()].append(field);
    }
    return changed;
}

} // namespace

class Mmc840PortSavesTest : public QObject
{
    Q_OBJECT

private slots:
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();
    void oneEditWritesItsFields_data();
    void oneEditWritesItsFields();
    void onePartOfAnAddressWritesThatPart_data();
    void onePartOfAnAddressWritesThatPart();
    void printShowsShownPorts_data();
    void printShowsShownPorts();
};

void Mmc840PortSavesTest::untouchedSaveWritesNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<bool>("odd");
    QTest::addColumn<QStringList>("rows"); // what the sheet shows, "port|station"

    const QStringList tenant1{"10|201", "11|202", "12|203"};
    const QStringList tenant2{"10|301", "13|309"};
    QTest::newRow("840") << 840 << 206 << 0 << true << tenant1;
    QTest::newRow("840 of plain values") << 840 << 206 << 0 << false << tenant1;
    QTest::newRow("840 of 2.05") << 840 << 205 << 0 << true << tenant1;
    QTest::newRow("840 of tenant 2") << 840 << 206 << 1 << true << tenant2;
    QTest::newRow("846") << 846 << 206 << 0 << true << tenant1;
    QTest::newRow("846 of tenant 2") << 846 << 206 << 1 << true << tenant2;
}

void Mmc840PortSavesTest::untouchedSaveWritesNothing()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(int, tenant);
    QFETCH(bool, odd);
    QFETCH(QStringList, rows);

    Mmc840Sheet sheet(gappedFile(mmc, odd), version);
    sheet.show(mmc, tenant);
    // The sheet reached rows with a record and, in tenant 1, one without.
    QCOMPARE(sheet.portRows(), rows);
    const QStringList before = sheet.stored(mmc);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc840PortSavesTest::oneEditWritesItsFields_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("odd");

    // Every editable column, on the row of odd values, on the row of Nulls
    // and on the row without a record; 840's also beside a plain phone.
    for (const int mmc : {840, 846})
        for (int col = 2; col <= 14; ++col)
            for (const char* station : {"201", "203", "202"})
                QTest::addRow("%d column %d, %s", mmc, col, station)
                    << mmc << col << station << true;
    for (int col = 2; col <= 14; ++col)
        QTest::addRow("840 column %d, plain 201", col) << 840 << col << "201" << false;
}

void Mmc840PortSavesTest::oneEditWritesItsFields()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, station);
    QFETCH(bool, odd);

    Mmc840Sheet sheet(gappedFile(mmc, odd));
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    sheet.type(station, col,
               typedInto(mmc, col, sheet.grid().TextMatrix(sheet.rowOf(station), col)));
    QVERIFY_RESULT(sheet.save(mmc));
    const QStringList after = sheet.stored(mmc);
    const int port = sheet.grid().TextMatrix(sheet.rowOf(station), 0).toInt();
    if (station == "202") {
        // The row without a record gets one, at the end; nothing else moves.
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.mid(0, before.size()), before);
        QCOMPARE(after.last().section(u'|', 0, 0).toInt(), port);
        return;
    }
    QCOMPARE(after.size(), before.size());
    const QMap<int, QList<int>> changed = changedFields(before, after);
    QCOMPARE(changed.keys(), QList<int>{port});
    const QList<int> own = fieldsOfColumn(mmc, col);
    for (const int field : changed.value(port))
        QVERIFY2(own.contains(field), qPrintable(QStringLiteral("field %1").arg(field)));
    // Only port 10's first record is the one shown.
    QCOMPARE(before.filter(QRegularExpression("^10\\|")).size(), 2);
    QCOMPARE(after.filter(QRegularExpression("^10\\|")).last(),
             before.filter(QRegularExpression("^10\\|")).last());
}

void Mmc840PortSavesTest::onePartOfAnAddressWritesThatPart_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("station");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("fields"); // the fields that change

    // A Null octet shows 255 and a Null byte FF: typed again so, it stays
    // Null, and the part typed otherwise is the one field written.
    QTest::newRow("840 address, Null third octet")
        << 840 << "201" << 2 << "10.1.255.8" << QList<int>{4};
    QTest::newRow("840 hardware address, Null third byte")
        << 840 << "201" << 3 << "00FFFF100103" << QList<int>{10};
    QTest::newRow("846 address, Null third octet")
        << 846 << "201" << 8 << "192.168.255.2" << QList<int>{10};
    QTest::newRow("846 hardware address, Null bytes")
        << 846 << "201" << 9 << "00FFFFFFFF0A" << QList<int>{16};
    // An address of Nulls shows blank: 255s typed into it are stored.
    QTest::newRow("846 address of Nulls")
        << 846 << "203" << 8 << "255.255.255.255" << QList<int>{7, 8, 9, 10};
}

void Mmc840PortSavesTest::onePartOfAnAddressWritesThatPart()
{
    QFETCH(int, mmc);
    QFETCH(QString, station);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QList<int>, fields);

    Mmc840Sheet sheet(gappedFile(mmc));
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    sheet.type(station, col, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    const int port = sheet.grid().TextMatrix(sheet.rowOf(station), 0).toInt();
    QCOMPARE(changedFields(before, sheet.stored(mmc)), (QMap<int, QList<int>>{{port, fields}}));
    sheet.show(mmc);
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf(station), col), typed);
}

void Mmc840PortSavesTest::printShowsShownPorts_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    const QStringList phone{
        "       IP ADDRESS  :                     MAC ADDRESS :                     ",
        "       PHONE NAME  :                     PASSCODE    :                     ",
        "       PHONE TYPE  : STANDARD            AUTH MODE   : NONE                ",
        "       DSP TYPE    : DSP 1               "};
    const QStringList registration{
        "       ENABLE     : OFF                 IP MODE    : STATIC              ",
        "       SLOT       :                     CHANNEL    :                     ",
        "       AREA       :                     IP ADDRESS :                     ",
        "       MAC ADDRESS:                     NAME       :                     ",
        "       LOCATION   :                     SERIAL NO  :                     ",
        "       STATE      : None                "};
    // Ports without a record print as the sheet shows them, in port order
    // among the records; port 13 has no tenant-1 number.
    QTest::newRow("840 over an empty table")
        << 840 << QString()
        << QStringList{"[ TITLE ]", "( 201) "} + phone + QStringList{"( 202) "} + phone +
               QStringList{"( 203) "} + phone + QStringList{"", ""};
    QTest::newRow("846 over an empty table")
        << 846 << QString()
        << QStringList{"[ TITLE ]", "( 201) "} + registration + QStringList{"( 202) "} +
               registration + QStringList{"( 203) "} + registration + QStringList{"", ""};
    // A record of Nulls prints its hardware address and number as stored.
    const QStringList nulls{
        "       ENABLE     : ON                  IP MODE    : STATIC              ",
        registration.at(1),
        registration.at(2),
        "       MAC ADDRESS: FFFFFFFFFFFF        NAME       :                     ",
        "       LOCATION   :                     SERIAL NO  : 0                   ",
        registration.at(5)};
    QTest::newRow("846 with one record")
        << 846 << recordOf(846, 25, 11, {{1, "1"}})
        << QStringList{"[ TITLE ]", "( 201) "} + registration + QStringList{"( 202) "} + nulls +
               QStringList{"( 203) "} + registration + QStringList{"", ""};
}

void Mmc840PortSavesTest::printShowsShownPorts()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    Mmc840Sheet sheet(ipStations() + records);
    QCOMPARE(printedSection(sheet, mmc), lines);
    // A file without an IP station port and without a record has nothing
    // to print.
    Mmc840Sheet none(planRow(20, 0, "220"));
    QCOMPARE(printedSection(none, mmc), (QStringList{"[ TITLE ]", "#2247", ""}));
}

VARNIK_TEST_MAIN(Mmc840PortSavesTest)

} // namespace mmc840_port_saves_test

#include "mmc840_port_saves_test.moc"
