// The entry lists 820, 8201 and 8202: a row an entry, a value and (8201)
// six addresses or (8202) an address and a choice; the save writes the
// rows that were changed over their own entries' records; the print walks
// the entries in order.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_entry_list_test {

namespace m810 = mmc810test;

namespace {

const QString kNull = QStringLiteral("<null>");

// The four stored octets of an address cell: four Nulls for "".
QStringList octets(const QString& address)
{
    return address.isEmpty() ? QStringList(4, kNull) : address.split(u'.');
}

QString valueOf(const QString& value)
{
    return value.isNull() ? kNull : value;
}

// A stored record of each table, a Null value for a null QString. The
// fields the sheet does not show (field 2; 8202's fields 8 and 9) stay
// with their record; a record of a row without one has them Null (field 9
// its default 0).
QString record820(const QString& value, int entry, const QString& field2 = kNull)
{
    return QStringLiteral("%1|%2|%3").arg(valueOf(value)).arg(entry).arg(field2);
}

QString record8201(const QString& value, int entry, const QStringList& addresses = {},
                   const QString& field2 = kNull)
{
    QStringList fields{valueOf(value), QString::number(entry), field2};
    for (int address = 0; address < 6; ++address)
        fields << octets(addresses.value(address));
    return fields.join(u'|');
}

QString record8202(const QString& value, int entry, const QString& address, int choice,
                   const QStringList& notShown = {kNull, kNull, QStringLiteral("0")})
{
    return (QStringList{valueOf(value), QString::number(entry), notShown.at(0)} + octets(address) +
            QStringList{QString::number(choice), notShown.at(1), notShown.at(2)})
        .join(u'|');
}

// Types "row,col=text" edits into the sheet.
void typeEdits(m810::Sheet& sheet, const QStringList& typed)
{
    for (const QString& edit : typed) {
        const QString place = edit.section(u'=', 0, 0);
        sheet.grid().setTextMatrix(place.section(u',', 0, 0).toInt(),
                                   place.section(u',', 1, 1).toInt(), edit.section(u'=', 1));
    }
}

} // namespace

class Mmc810EntryListTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void print_data();
    void print();
};

void Mmc810EntryListTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed"); // "row,col=text"
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("again");

    const QString none;
    QTest::newRow("820 empty table: a row typed over gets a record alone")
        << 820 << QString() << QStringList{"DFLT|", "NO.1|", "NO.2|", "NO.3|", "NO.4|", "NO.5|"}
        << QStringList{"2,1=Y"} << QStringList{record820("Y", 1)}
        << QStringList{"DFLT|", "NO.1|Y", "NO.2|", "NO.3|", "NO.4|", "NO.5|"};
    QTest::newRow("820 empty table: a row typed over and back gets none")
        << 820 << QString() << QStringList{"DFLT|", "NO.1|", "NO.2|", "NO.3|", "NO.4|", "NO.5|"}
        << QStringList{"2,1=Y", "2,1="} << QStringList()
        << QStringList{"DFLT|", "NO.1|", "NO.2|", "NO.3|", "NO.4|", "NO.5|"};
    QTest::newRow("820 values at 0, 2 and 5 stay where they are")
        << 820 << recordRows(820, {"'A', 0, 0", "'B', 2, 0", "'C', 5, 0"})
        << QStringList{"DFLT|A", "NO.1|", "NO.2|B", "NO.3|", "NO.4|", "NO.5|C"}
        << QStringList{"2,1=Z"}
        << QStringList{record820("A", 0, "0"), record820("B", 2, "0"), record820("C", 5, "0"),
                       record820("Z", 1)}
        << QStringList{"DFLT|A", "NO.1|Z", "NO.2|B", "NO.3|", "NO.4|", "NO.5|C"};
    // A value left as shown keeps its blanks; a typed one is trimmed; a
    // cleared one is no value. The entry past the rows and a second record
    // of entry 1 stay.
    QTest::newRow("820 blanks kept, typed value trimmed, entry past the rows kept")
        << 820
        << recordRows(820, {"'far', 9, 0", "'  X  ', 1, 0", "NULL, 0, 0", "'   ', 2, 0",
                            "'dup', 1, 0", "'gone', 4, 0"})
        << QStringList{"DFLT|", "NO.1|  X  ", "NO.2|", "NO.3|", "NO.4|gone", "NO.5|"}
        << QStringList{"4,1= typed ", "5,1="}
        << QStringList{record820("far", 9, "0"), record820("  X  ", 1, "0"),
                       record820(none, 0, "0"),  record820("   ", 2, "0"),
                       record820("dup", 1, "0"), record820(none, 4, "0"),
                       record820("typed", 3)}
        << QStringList{"DFLT|", "NO.1|  X  ", "NO.2|", "NO.3|typed", "NO.4|", "NO.5|"};
    // A Null octet among others shows 255, as the link carries it; left as
    // shown, it stays Null.
    QTest::newRow("8201 addresses of rows without a record")
        << 8201
        << recordRows(8201, {"'n0', 0, 7, 10, 0, 0, 1, 192, 168, NULL, 1" +
                             QString(", NULL").repeated(16)})
        << QStringList{"DFLT|n0|10.0.0.1|192.168.255.1||||", "NO.1|||||||", "NO.2|||||||"}
        << QStringList{"2,3=172.16.0.254", "3,7= 1.2.3.4 "}
        << QStringList{record8201("n0", 0, {"10.0.0.1", "192.168.<null>.1"}, "7"),
                       record8201(none, 1, {"", "172.16.0.254"}),
                       record8201(none, 2, {"", "", "", "", "", "1.2.3.4"})}
        << QStringList{"DFLT|n0|10.0.0.1|192.168.255.1||||", "NO.1|||172.16.0.254||||",
                       "NO.2|||||||1.2.3.4"};
    // A Null octet typed back as the 255 it showed stays Null: an edit of
    // one octet writes that octet alone. A cleared address is four Nulls.
    QTest::newRow("8201 an octet typed over beside a Null one")
        << 8201
        << recordRows(8201, {"'v', 0, 7, 60, NULL, 28, 46, 1, 2, NULL, 4" +
                             QString(", NULL").repeated(16)})
        << QStringList{"DFLT|v|60.255.28.46|1.2.255.4||||", "NO.1|||||||", "NO.2|||||||"}
        << QStringList{"1,2=60.255.28.1", "1,3="}
        << QStringList{record8201("v", 0, {"60.<null>.28.1"}, "7")}
        << QStringList{"DFLT|v|60.255.28.1|||||", "NO.1|||||||", "NO.2|||||||"};
    QTest::newRow("8202 an octet typed over beside Null ones")
        << 8202 << recordRows(8202, {"'a', 0, 0, 55, NULL, 60, NULL, 1, 0, 0"})
        << QStringList{"DFLT|a|55.255.60.255|PRIMARY", "NO.1|||NONE", "NO.2|||NONE"}
        << QStringList{"1,2=55.255.61.255"}
        << QStringList{record8202("a", 0, "55.<null>.61.<null>", 1, {"0", "0", "0"})}
        << QStringList{"DFLT|a|55.255.61.255|PRIMARY", "NO.1|||NONE", "NO.2|||NONE"};
    QTest::newRow("8202 a blank choice stores 0; a row left as shown gets no record")
        << 8202 << recordRows(8202, {"'a', 0, 0, 10, 0, 0, 1, 255, 0, 0"})
        << QStringList{"DFLT|a|10.0.0.1|NONE", "NO.1|||NONE", "NO.2|||NONE"}
        << QStringList{"1,3=", "3,3=BACKUP"}
        << QStringList{record8202("a", 0, "10.0.0.1", 0, {"0", "0", "0"}),
                       record8202(none, 2, "", 2)}
        << QStringList{"DFLT|a|10.0.0.1|NONE", "NO.1|||NONE", "NO.2|||BACKUP"};
}

void Mmc810EntryListTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, again);

    m810::Sheet sheet(rows);
    sheet.show(mmc);
    QCOMPARE(dataRows(sheet.grid()), shown);
    typeEdits(sheet, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), saved);
    sheet.show(mmc);
    QCOMPARE(dataRows(sheet.grid()), again);
}

void Mmc810EntryListTest::refusals_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    const QString address = QStringLiteral("\" is not an IP address.");
    QTest::newRow("8201 too few dots") << 8201 << 3 << "10.20"
                                       << "MMC 8201, row 2, column ADDR 2: \"10.20" + address;
    QTest::newRow("8201 an octet past 255")
        << 8201 << 2 << "1.2.3.256"
        << "MMC 8201, row 2, column ADDR 1: \"1.2.3.256" + address;
    QTest::newRow("8202 letters") << 8202 << 2 << "1.2.x.4"
                                  << "MMC 8202, row 2, column ADDRESS: \"1.2.x.4" + address;
    QTest::newRow("8202 a word of no list")
        << 8202 << 3 << "LATER"
        << "MMC 8202, row 2, column USE: \"LATER\" is not one of the words this column takes.";
}

void Mmc810EntryListTest::refusals()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    const QString kept = mmc == 8201 ? "'kept', 0, 0" + QString(", 1").repeated(24)
                                     : QStringLiteral("'kept', 0, 0, 1, 1, 1, 1, 1, 0, 0");
    m810::Sheet sheet(recordRows(mmc, {kept}));
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("named"));
    sheet.grid().setTextMatrix(2, col, typed);
    QCOMPARE(sheet.refusalOf(mmc), refusal);
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc810EntryListTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("lines");

    QStringList nine;
    for (int entry = 0; entry <= 8; ++entry)
        if (entry != 5)
            nine << QStringLiteral("'V%1', %1, 0").arg(entry);
    // Entry 5 without a record prints as the sheet shows it: blank.
    QTest::newRow("820 entry 5 without a record")
        << 820 << nine
        << QStringList{"DFLT  : V0              NO.01 : V1              NO.02 : V2              ",
                       "NO.03 : V3              NO.04 : V4              NO.05 :                 ",
                       "NO.06 : V6              NO.07 : V7              NO.08 : V8              "};
    QStringList twenty;
    for (int entry = 19; entry >= 0; --entry)
        twenty << QStringLiteral("'V%1', %1, 0").arg(entry);
    twenty << QStringLiteral("' spaced ', 25, 0");
    QTest::newRow("820 all twenty entries, in entry order")
        << 820 << twenty
        << QStringList{"DFLT  : V0              NO.01 : V1              NO.02 : V2              ",
                       "NO.03 : V3              NO.04 : V4              NO.05 : V5              ",
                       "NO.06 : V6              NO.07 : V7              NO.08 : V8              ",
                       "NO.09 : V9              NO.10 : V10             NO.11 : V11             ",
                       "NO.12 : V12             NO.13 : V13             NO.14 : V14             ",
                       "NO.15 : V15             NO.16 : V16             NO.17 : V17             ",
                       "NO.18 : V18             NO.19 : V19             "};
    // A Null octet among others prints 255. The entries the sheet shows
    // (three rows) print without a record too, blank.
    QStringList blocks8201;
    for (const QString& label : {"DFLT", "NO.01", "NO.02"})
        blocks8201 << (u'(' + label).leftJustified(9) + "NAME:                  )"
                   << " ADDR 1     :                     ADDR 2     :                     "
                   << " ADDR 3     :                     ADDR 4     :                     "
                   << " ADDR 5     :                     ADDR 6     :                     "
                   << " ";
    QTest::newRow("8201 blocks, the shown entries without a record included")
        << 8201
        << QStringList{"' gate ', 7, 0, 10, 0, 0, 1, 192, 168, NULL, 1" +
                           QString(", 2").repeated(16),
                       "NULL, 10, 0" + QString(", NULL").repeated(24)}
        << blocks8201 +
               QStringList{"(NO.07   NAME: gate             )",
                           " ADDR 1     : 10.0.0.1            ADDR 2     : 192.168.255.1       ",
                           " ADDR 3     : 2.2.2.2             ADDR 4     : 2.2.2.2             ",
                           " ADDR 5     : 2.2.2.2             ADDR 6     : 2.2.2.2             ",
                           " ",
                           "(NO.10   NAME:                  )",
                           " ADDR 1     :                     ADDR 2     :                     ",
                           " ADDR 3     :                     ADDR 4     :                     ",
                           " ADDR 5     :                     ADDR 6     :                     ",
                           " "};
    // 8202 prints every entry of the sheet, one without a record as the
    // sheet shows it: blank, with the first choice word.
    QStringList blocks8202;
    for (int entry = 0; entry < 50; ++entry) {
        const QString label = entry == 0
                                  ? QStringLiteral("DFLT")
                                  : QStringLiteral("NO.%1").arg(entry, 2, 10, QLatin1Char('0'));
        if (entry == 0)
            blocks8202 << "(DFLT    NAME:                  )"
                       << " ADDRESS    : 10.255.0.1               USE     : NONE";
        else if (entry == 7)
            blocks8202 << "(NO.07   NAME: gw               )"
                       << " ADDRESS    : 10.0.0.1                 USE     : BACKUP";
        else
            blocks8202 << (u'(' + label).leftJustified(9) + "NAME:                  )"
                       << " ADDRESS    :                          USE     : NONE";
    }
    QTest::newRow("8202 blocks, entries without a record included")
        << 8202
        << QStringList{"'gw', 7, 0, 10, 0, 0, 1, 2, 0, 0", "'', 0, 0, 10, NULL, 0, 1, 255, 0, 0"}
        << blocks8202;
}

void Mmc810EntryListTest::print()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, records);
    QFETCH(QStringList, lines);

    m810::Sheet sheet(recordRows(mmc, records));
    QCOMPARE(printedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc810EntryListTest)

} // namespace mmc810_entry_list_test

#include "mmc810_entry_list_test.moc"
