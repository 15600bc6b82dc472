// The sheets of one number a port: the speed-dial allocation 606 (with the
// system list's blocks in the group selector, carried into 105 and 705 on
// save), 608, and 609 where the program module is fitted; their print file
// and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_port_values_test {

using namespace mmc600test;

namespace {

// The stations of the group fixture and a voice mail port, 2006.
QString valuePlan()
{
    // Port 6 is added to the stations because its defaults differ: without a stored value, 606
    // shows 0 for it and 1 for a telephone.
    return stationPlan() + planRow(6, 101, "2006");
}

// The value goes into the SQL unquoted, so the text NULL stores a real Null. A row reads back as
// port and value, such as 1|2.
QString valueRecord(int mmc, int port, const QString& value)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n").arg(mmc).arg(port).arg(value);
}

// Naming three columns leaves the others Null, as the expected rows show. The count starts at 10,
// one block, so a save that changes it can be seen.
QString speedDialRecord(int port, int number)
{
    return QStringLiteral("INSERT INTO \"105\" (port_no, spd_count, spd_no) VALUES (%1, 10, %2);\n")
        .arg(port)
        .arg(number);
}

QString systemDialRecord(int number)
{
    return QStringLiteral("INSERT INTO \"705\" VALUES (100, %1, 32767, NULL, NULL);\n").arg(number);
}

// Seven ports numbered 211 to 217 in tenant 1, and `count` of them with
// values.
QString printPlan(int count)
{
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += planRow(11 + i, 1, QString::number(211 + i));
    return rows;
}

// A GroupSheet whose cells are found by station number instead of by column, since these sheets
// list a port a row with its number in column 1. Inheriting the constructors keeps it creatable
// with GroupSheet's arguments.
struct ValueSheet : GroupSheet
{
    using GroupSheet::GroupSheet;

    // Types into a cell of a station's row (GroupSheet's type goes by column).
    void typeAt(const QString& station, int col, const QString& text)
    {
        FamilySheet::type(station, col, text);
    }
    QString valueOf(int mmc, const QString& station)
    {
        // On 606 the value stands one column further right than on 608.
        return grid().TextMatrix(rowOf(station), mmc == 606 ? 3 : 2);
    }
    // The stations of the data rows, in row order.
    QString stations()
    {
        QStringList cells;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            cells << grid().TextMatrix(row, 1);
        return cells.join(u',');
    }
};

} // namespace

// A test gives m_sheet a kind and the SQL of its plan and records, then compares cells, stored
// rows, or printed and previewed lines. QtTest calls a slot once for each row that its _data slot
// adds, so the rows must not depend on one another.
class PortValuesTest : public QObject
{
    Q_OBJECT

    KeptSheet<ValueSheet> m_sheet;

private slots:
    void emptyTablesShowDefaults_data();
    void emptyTablesShowDefaults();
    void storedValuesShown_data();
    void storedValuesShown();
    void allocationSaved_data();
    void allocationSaved();
    void otherTenantsPortKept();
    void allocationRefused_data();
    void allocationRefused();
    void cardSheetShown_data();
    void cardSheetShown();
    void portNumbersSaveTypedPorts();

    void allocationPrinted_data();
    void allocationPrinted();
    void valuesPrintedAsShown_data();
    void valuesPrintedAsShown();
    void portNumbersPrinted();
    void allocationPreview_data();
    void allocationPreview();
    void portNumbersPreview();
};

void PortValuesTest::emptyTablesShowDefaults_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("value");

    // The default on 606 goes by the sort of port: one block for telephone 201, none for voice
    // mail port 2006. On 608 the telephone starts at 0.
    QTest::newRow("606 telephone") << 606 << "201"
                                   << "1";
    QTest::newRow("606 voice mail") << 606 << "2006"
                                    << "0";
    QTest::newRow("608 telephone") << 608 << "201"
                                   << "0";
}

void PortValuesTest::emptyTablesShowDefaults()
{
    QFETCH(int, mmc);
    QFETCH(QString, station);
    QFETCH(QString, value);

    ValueSheet& sheet = m_sheet(5, valuePlan());
    sheet.show(mmc);
    QCOMPARE(sheet.valueOf(mmc, station), value);
    if (mmc == 606)
        QCOMPARE(sheet.form.cboGroup.Text(), QStringLiteral("20"));
}

void PortValuesTest::storedValuesShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("value201");
    QTest::addColumn<QString>("common");

    QTest::newRow("stored") << 5 << valueRecord(606, 1, "3") + valueRecord(606, 999, "12") << "3"
                            << "12";
    // 255 and Null count as no value: the row returns to 1 and the selector to 20, as without
    // records.
    QTest::newRow("no values") << 5 << valueRecord(606, 1, "255") + valueRecord(606, 999, "NULL")
                               << "1"
                               << "20";
    QTest::newRow("common not set") << 5 << valueRecord(606, 999, "255") << "1"
                                    << "20";
    QTest::newRow("32767 is no value either")
        << 5 << valueRecord(606, 1, "32767") + valueRecord(606, 999, "32767") << "1"
        << "20";
    // The common port moves to 9999 on kind 31. The 7 stored at 999 belongs to an ordinary port
    // there and must not reach the selector; in the next row the 7 at 9999 does.
    QTest::newRow("kind 31: 999 is a port") << 31 << valueRecord(606, 999, "7") << "1"
                                            << "20";
    QTest::newRow("kind 31: common 9999") << 31 << valueRecord(606, 9999, "7") << "1"
                                          << "7";
}

void PortValuesTest::storedValuesShown()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QString, value201);
    QFETCH(QString, common);

    ValueSheet& sheet = m_sheet(kind, valuePlan() + records);
    sheet.show(606);
    QCOMPARE(sheet.valueOf(606, "201"), value201);
    QCOMPARE(sheet.form.cboGroup.Text(), common);
}

void PortValuesTest::allocationSaved_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("system705");

    // The first field becomes the selector's 30 blocks times 10. Both records get it, and their
    // second fields 500 and 501 stay.
    QTest::newRow("705 with records")
        << 5 << systemDialRecord(500) + systemDialRecord(501)
        << QStringList{"300|500|32767|<null>|<null>", "300|501|32767|<null>|<null>"};
    // With no 705 record to update, the save adds one, numbered 500, to hold the 300.
    QTest::newRow("705 empty") << 5 << QString() << QStringList{"300|500|32767|<null>|<null>"};
    QTest::newRow("kind 31") << 31 << QString() << QStringList{"300|500|32767|<null>|<null>"};
}

void PortValuesTest::allocationSaved()
{
    QFETCH(int, kind);
    QFETCH(QString, system);
    QFETCH(QStringList, system705);

    ValueSheet& sheet = m_sheet(kind, valuePlan() + speedDialRecord(1, 0) + speedDialRecord(1, 1) +
                                          speedDialRecord(3, 0) + system);
    sheet.show(606);
    sheet.typeAt("201", 3, "2");
    // A cell of blanks is stored as 0 blocks; it is not read as the default of 1.
    sheet.typeAt("203", 3, " ");
    sheet.form.cboGroup.setText(QStringLiteral("30"));
    QVERIFY(sheet.save(606));

    const QString common = kind == 31 ? QStringLiteral("9999") : QStringLiteral("999");
    QCOMPARE(sheet.storedOf(606, 1), QStringLiteral("1|2"));
    QCOMPARE(sheet.storedOf(606, 3), QStringLiteral("3|0"));
    // A port without a record, left as shown, gets none.
    QCOMPARE(sheet.storedOf(606, 6), QString());
    // No 606 record existed before the save, so the common one is added, under 999 or 9999 by
    // kind, and read from the end of the table.
    QCOMPARE(sheet.stored(606).last(), common + QStringLiteral("|30"));
    // Blocks become entries here: 2 x 10 = 20 in both records of port 1, and 0 in port 3's record,
    // which stays in the table.
    QCOMPARE(sheet.stored(105),
             (QStringList{"1|20|0|<null>|<null>|<null>", "1|20|1|<null>|<null>|<null>",
                          "3|0|0|<null>|<null>|<null>"}));
    QCOMPARE(sheet.stored(705), system705);

    sheet.show(606);
    QCOMPARE(sheet.valueOf(606, "201"), QStringLiteral("2"));
    QCOMPARE(sheet.form.cboGroup.Text(), QStringLiteral("30"));
}

void PortValuesTest::otherTenantsPortKept()
{
    // Port 4 has a number in tenant 2 only: tenant 1's sheet does not list it.
    ValueSheet& sheet =
        m_sheet(5, valuePlan() + valueRecord(606, 4, "4") + valueRecord(606, 1, "1"));
    sheet.show(606);
    sheet.typeAt("201", 3, "3");
    QVERIFY(sheet.save(606));
    // A table written anew from the listed rows would lose port 4 and its value.
    QCOMPARE(sheet.storedOf(606, 4), QStringLiteral("4|4"));
    QCOMPARE(sheet.storedOf(606, 1), QStringLiteral("1|3"));
}

void PortValuesTest::allocationRefused_data()
{
    QTest::addColumn<QString>("station201");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("message");

    QTest::newRow("station above 25") << "26"
                                      << "30"
                                      << "MMC 606, row 1, column BLOCKS OF 10: \"26\" is not a "
                                         "number this field can hold (0 to 25).";
    // The station's 2 is valid here and must still not be stored, since the selector is refused. A
    // stored 255 means no value in this field, as storedValuesShown checks.
    QTest::newRow("common above 254")
        << "2"
        << "255"
        << "MMC 606, SYSTEM SPEED: \"255\" is not a number this field can hold (0 to 254).";
}

void PortValuesTest::allocationRefused()
{
    QFETCH(QString, station201);
    QFETCH(QString, common);
    QFETCH(QString, message);

    ValueSheet& sheet = m_sheet(5, valuePlan() + valueRecord(606, 1, "1") + speedDialRecord(1, 0) +
                                       systemDialRecord(500));
    sheet.show(606);
    sheet.typeAt("201", 3, station201);
    sheet.form.cboGroup.setText(common);
    const Result<void> saved = sheet.save(606);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    // A refusal leaves the three tables as they were: 1 block in 606, 10 entries in 105 and 100 in
    // 705. Writing each cell as it is read could change some of them before the bad one is
    // reached.
    QCOMPARE(sheet.stored(606), QStringList{"1|1"});
    QCOMPARE(sheet.stored(105), QStringList{"1|10|0|<null>|<null>|<null>"});
    QCOMPARE(sheet.stored(705), QStringList{"100|500|32767|<null>|<null>"});
}

void PortValuesTest::cardSheetShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("shown");

    const QString card41 = cardRow(1, 4, "41");
    const QString otherCard = cardRow(1, 4, "12");
    const QString stored = valueRecord(609, 2, "5");
    // The plan also numbers voice mail port 2006, which 609 does not list, so the expected text
    // names the four other stations.
    const QString empty = "2005:0,201:0,202:0,203:0";
    const QString withValue = "2005:0,201:0,202:5,203:0";
    // Off-line, kind 3 has rows when card 41 is fitted or 609 holds a record; with another card
    // and no record it stays empty.
    QTest::newRow("kind 3 without card 41") << 3 << otherCard << false << "";
    QTest::newRow("kind 3 with card 41") << 3 << card41 << false << empty;
    QTest::newRow("kind 3 with a record") << 3 << otherCard + stored << false << withValue;
    // On-line, card 41 does not suffice on kind 3: the table must hold a record, and with one the
    // card is not needed.
    QTest::newRow("kind 3 on-line, empty 609") << 3 << card41 << true << "";
    QTest::newRow("kind 3 on-line with a record") << 3 << stored << true << withValue;
    // Kind 13 accepts the card that kind 3 does not, while kind 20 shows nothing even with card 41
    // and a record.
    QTest::newRow("kind 13, any card") << 13 << otherCard << false << empty;
    QTest::newRow("kind 20") << 20 << card41 + stored << false << "";
}

void PortValuesTest::cardSheetShown()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(bool, online);
    QFETCH(QString, shown);

    ValueSheet& sheet = m_sheet(kind, valuePlan() + rows);
    sheet.state.gOnLine = online;
    sheet.show(609);
    QStringList cells;
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
        cells << sheet.grid().TextMatrix(row, 1) + u':' + sheet.grid().TextMatrix(row, 2);
    // Sorting as text makes the comparison independent of the row order. 2005 comes before 201
    // because their third characters, 0 and 1, decide.
    cells.sort();
    QCOMPARE(cells.join(u','), shown);
    // The empty sheet is reported once.
    QCOMPARE(sheet.ui.scripted.shown, shown.isEmpty() ? QStringList{"No data"} : QStringList());
}

void PortValuesTest::portNumbersSaveTypedPorts()
{
    // Port 4 has no number in tenant 1, so its record is in the table but not on the sheet, and
    // its 7 must survive the save.
    ValueSheet& sheet =
        m_sheet(5, valuePlan() + valueRecord(608, 2, "5") + valueRecord(608, 4, "7"));
    sheet.show(608);
    QCOMPARE(sheet.valueOf(608, "202"), QStringLiteral("5"));
    sheet.typeAt("201", 2, "10");
    sheet.typeAt("202", 2, "");
    QVERIFY(sheet.save(608));
    QCOMPARE(sheet.storedOf(608, 1), QStringLiteral("1|10"));
    QCOMPARE(sheet.storedOf(608, 2), QStringLiteral("2|0"));
    // Ports left as shown keep what they had, no record included.
    QCOMPARE(sheet.storedOf(608, 3), QString());
    QCOMPARE(sheet.storedOf(608, 5), QString());
    QCOMPARE(sheet.storedOf(608, 4), QStringLiteral("4|7"));
}

void PortValuesTest::allocationPrinted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // Covers the cases of one line: 2 blocks print as 20, 255 as the default 10, and 0 as 0. Port
    // 30 is left out because the plan gives it no number.
    const QString ports = valueRecord(606, 11, "2") + valueRecord(606, 12, "255") +
                          valueRecord(606, 13, "0") + valueRecord(606, 30, "1");
    // Port 9999 has no record on kind 5: it prints the block its row shows.
    const QString kind5Ports = QStringLiteral("( 211) 20   ( 212) 10   ( 213) 0    (9999) 10   ");
    // The heading prints 30 blocks as 300. Port 999 is numbered in the plan, yet as kind 5's
    // common port it is missing from the port entries.
    QTest::newRow("common record") << 5 << ports + valueRecord(606, 999, "30")
                                   << QStringList{"SYSTEM SPEED = 300", kind5Ports};
    QTest::newRow("no common record")
        << 5 << ports << QStringList{"SYSTEM SPEED = 200", kind5Ports};
    QTest::newRow("common not set") << 5 << valueRecord(606, 999, "255") + ports
                                    << QStringList{"SYSTEM SPEED = 200", kind5Ports};
    QTest::newRow("common 32767") << 5 << valueRecord(606, 999, "32767") + ports
                                  << QStringList{"SYSTEM SPEED = 200", kind5Ports};
    // Port 999 numbered: on kind 31 it is a port like the others.
    QTest::newRow("kind 31") << 31
                             << valueRecord(606, 9999, "4") + valueRecord(606, 999, "3") + ports
                             << QStringList{"SYSTEM SPEED = 40",
                                            "( 999) 30   ( 211) 20   ( 212) 10   ( 213) 0    "};
}

void PortValuesTest::allocationPrinted()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    // Both 999 and 9999 get a number, so the common port of either kind would appear among the
    // ports if the print failed to leave it out.
    ValueSheet& sheet =
        m_sheet(kind, printPlan(3) + planRow(999, 1, "999") + planRow(9999, 1, "9999") + records);
    QCOMPARE(printedLines(sheet, 606), lines);
}

void PortValuesTest::valuesPrintedAsShown_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed");

    // A value the sheet cannot show prints as the sheet shows its port.
    QTest::newRow("606: a station's 32767") << 606 << valueRecord(606, 1, "32767") << "201"
                                            << "1"
                                            << "( 201) 10   ";
    QTest::newRow("606: a voice mail port's Null") << 606 << valueRecord(606, 6, "NULL") << "2006"
                                                   << "0"
                                                   << "(2006) 0    ";
    QTest::newRow("606: a voice mail port's 255") << 606 << valueRecord(606, 6, "255") << "2006"
                                                  << "0"
                                                  << "(2006) 0    ";
    // Port 1 gets a record so that the table is not empty while port 6 still has none.
    QTest::newRow("606: a voice mail port without a record")
        << 606 << valueRecord(606, 1, "2") << "2006"
        << "0"
        << "(2006) 0    ";
    QTest::newRow("608: a port's 32767") << 608 << valueRecord(608, 1, "32767") << "201"
                                         << "0"
                                         << "( 201) 0    ";
}

void PortValuesTest::valuesPrintedAsShown()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QString, station);
    QFETCH(QString, shown);
    QFETCH(QString, printed);

    ValueSheet& sheet = m_sheet(5, valuePlan() + records);
    sheet.show(mmc);
    QCOMPARE(sheet.valueOf(mmc, station), shown);
    const QStringList lines = printedLines(sheet, mmc);
    QVERIFY2(lines.join(u'\n').contains(printed), qPrintable(lines.join(u'\n')));
}

void PortValuesTest::portNumbersPrinted()
{
    QString records;
    for (int i = 0; i < 7; ++i)
        records += valueRecord(608, 11 + i, i == 6 ? "25" : QString::number(i));
    ValueSheet& sheet = m_sheet(5, printPlan(7) + records);
    // A line takes six ports, so 217 starts the second. Values are padded to five characters,
    // which leaves two blanks after 250 and four after 0.
    QCOMPARE(
        printedLines(sheet, 608),
        (QStringList{"( 211) 0    ( 212) 10   ( 213) 20   ( 214) 30   ( 215) 40   ( 216) 50   ",
                     "( 217) 250  "}));
}

void PortValuesTest::allocationPreview_data()
{
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("heading");

    QTest::newRow("20") << "20"
                        << "( SYSTEM SPEED : 200 )";
    // An emptied selector previews as 0, not as the 200 that the print gives for a missing common
    // record.
    QTest::newRow("empty") << ""
                           << "( SYSTEM SPEED : 0 )";
}

void PortValuesTest::allocationPreview()
{
    QFETCH(QString, common);
    QFETCH(QString, heading);

    ValueSheet& sheet = m_sheet(5, printPlan(2) + valueRecord(606, 12, "3"));
    sheet.show(606);
    PreviewSheet shown;
    // The heading is built from the label and text handed over here, not from the table, which
    // holds no common record.
    shown.groupLabel = QStringLiteral("SYSTEM SPEED");
    shown.groupText = common;
    QCOMPARE(previewedLines(sheet, 606, shown), (QStringList{heading, "( 211) 10   ( 212) 30   "}));
}

void PortValuesTest::portNumbersPreview()
{
    QString records;
    for (int i = 0; i < 8; ++i)
        records += planRow(11 + i, 1, QString::number(211 + i)) +
                   valueRecord(608, 11 + i, QString::number(i));
    ValueSheet& sheet = m_sheet(5, records);
    sheet.show(608);
    // Port 18 stores 7, so a preview taken from the table would end in 70. The expected 0 shows
    // that the cells are read as typed.
    sheet.typeAt("218", 2, "");
    // The preview fits seven ports on a line where the print of this sheet takes six, so 218 falls
    // on the second line.
    QCOMPARE(previewedLines(sheet, 608),
             (QStringList{"( 211) 0    ( 212) 10   ( 213) 20   ( 214) 30   ( 215) 40   ( 216) 50   "
                          "( 217) 60   ",
                          "( 218) 0    "}));
}

VARNIK_TEST_MAIN(PortValuesTest)

} // namespace mmc600_port_values_test

#include "mmc600_port_values_test.moc"
