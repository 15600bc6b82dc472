// The port sheets 421, 422, 434 and 435 shown, saved and printed: one row
// per line of the tenant, numbers counted from 1 (421) or as typed (434),
// option words with a fixed word for none (422 the word of 0, 435 word 4,
// which stores 255 both ways); a save writes the record of every shown line
// that has one or was typed in, and refuses a cell it cannot store without
// writing anything.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_port_sheets_test {

using namespace mmc420test;

namespace {

using Edits = QList<QPair<int, QString>>; // column, typed text

// Lines 801 to 815 (ports 40 to 54) besides the fixture's.
QString morePorts(int count)
{
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += planRow(40 + i, 7, QString::number(801 + i));
    return rows;
}

} // namespace

class Mmc420PortSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void smallKindHeader421_data();
    void smallKindHeader421();
    void print_data();
    void print();
};

void Mmc420PortSheetsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record"); // fields of port 3 (701); "" for none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("stored"); // port 3's record after the save
    QTest::addColumn<QString>("reshown");

    QTest::newRow("421 without a record: 1 everywhere, stored 0")
        << 421 << ""
        << "1|1|1|1|1|1" << Edits{{2, "5"}} << "3|4|0|0|0|0|0"
        << "5|1|1|1|1|1";
    QTest::newRow("421: Null, 255 and 0 show 1 and stay while untouched; a blank cell stores 0")
        << 421 << "NULL, 255, 0, 9, 254, 1"
        << "1|1|1|10|255|2" << Edits{{5, " "}} << "3|<null>|255|0|0|254|1"
        << "1|1|1|1|255|2";
    QTest::newRow("422 without a record: the word of 0 in every column")
        << 422 << ""
        << "OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF" << Edits{{2, "ON"}, {9, " on "}} << "3|1|0|0|0|0|0|0|1"
        << "ON|OFF|OFF|OFF|OFF|OFF|OFF|ON";
    QTest::newRow("422: Null and 255 show the word of 0 and stay while untouched; a blank cell "
                  "stores 0")
        << 422 << "1, NULL, 255, 0, 1, 1, 1, 1"
        << "ON|OFF|OFF|OFF|ON|ON|ON|ON" << Edits{{6, ""}} << "3|1|<null>|255|0|0|1|1|1"
        << "ON|OFF|OFF|OFF|OFF|ON|ON|ON";
    QTest::newRow("434 without a record: blank; left as shown, no record") << 434 << ""
                                                                           << "" << Edits{} << ""
                                                                           << "";
    QTest::newRow("434: 0 shows 0; a blank cell stores 255") << 434 << "0"
                                                             << "0" << Edits{{2, ""}} << "3|255"
                                                             << "";
    QTest::newRow("434: 255 shows blank; a typed number is stored")
        << 434 << "255"
        << "" << Edits{{2, "42"}} << "3|42"
        << "42";
    QTest::newRow("435 without a record: word 4; left as shown, no record")
        << 435 << ""
        << "NOT USED" << Edits{} << ""
        << "NOT USED";
    QTest::newRow("435: 255 shows word 4; a word stores its code")
        << 435 << "255"
        << "NOT USED" << Edits{{2, "MODE 2"}} << "3|2"
        << "MODE 2";
    QTest::newRow("435: word 4 typed stores 255") << 435 << "1"
                                                  << "MODE 1" << Edits{{2, "NOT USED"}} << "3|255"
                                                  << "NOT USED";
    QTest::newRow("435: a blank cell stores 255, code 0 stays 0")
        << 435 << "0"
        << "NORMAL" << Edits{{2, ""}} << "3|255"
        << "NOT USED";
}

void Mmc420PortSheetsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(Edits, edits);
    QFETCH(QString, stored);
    QFETCH(QString, reshown);

    Sheet420 sheet(record.isEmpty() ? QString() : portRecord(mmc, 3, record));
    sheet.show(mmc);
    QCOMPARE(sheet.cells("701").join(u'|'), shown);
    for (const auto& [col, typed] : edits)
        sheet.type("701", col, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.storedOf(mmc, 3), stored);
    // Lines 702 and 703 have no record and are left as shown: they get
    // none; line 9 has no number and no row.
    const qsizetype records = stored.isEmpty() ? 0 : 1;
    QCOMPARE(sheet.stored(mmc).size(), records);
    QCOMPARE(sheet.storedOf(mmc, 9), QString());
    // A second save finds the records and writes no others.
    sheet.show(mmc);
    QCOMPARE(sheet.cells("701").join(u'|'), reshown);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc).size(), records);
}

void Mmc420PortSheetsTest::refused_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    QTest::newRow("421: no number") << 421 << 3 << "abc"
                                    << "(1 to 255)";
    QTest::newRow("421: 0, below the first") << 421 << 2 << "0"
                                             << "(1 to 255)";
    QTest::newRow("421: beyond a byte") << 421 << 7 << "256"
                                        << "(1 to 255)";
    QTest::newRow("422: no option word") << 422 << 4 << "MAYBE"
                                         << "is not one of the words";
    QTest::newRow("434: no number") << 434 << 2 << "x"
                                    << "(0 to 254)";
    QTest::newRow("434: 255, the byte's none") << 434 << 2 << "255"
                                               << "(0 to 254)";
    QTest::newRow("435: no option word") << 435 << 2 << "MODE 9"
                                         << "is not one of the words";
}

void Mmc420PortSheetsTest::refused()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    // Line 702 is edited too, before the refused cell: nothing may be written.
    static const QHash<int, QString> records = {
        {421, "1, 1, 1, 1, 1, 1"}, {422, "1, 1, 1, 1, 1, 1, 1, 1"}, {434, "1"}, {435, "1"}};
    Sheet420 sheet(portRecord(mmc, 3, records.value(mmc)));
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.type("702", 2, QString());
    sheet.type("701", col, typed);
    verifyRefused(sheet, mmc, 0, before, said);
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf("701"), col), typed);
}

void Mmc420PortSheetsTest::smallKindHeader421_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");

    QTest::newRow("kind 16: as laid out") << 16 << false;
    QTest::newRow("kind 17: row 0 hidden, DAY and NIGHT") << 17 << true;
    QTest::newRow("kind 29: row 0 hidden, DAY and NIGHT") << 29 << true;
    QTest::newRow("kind 30: as laid out") << 30 << false;
}

void Mmc420PortSheetsTest::smallKindHeader421()
{
    QFETCH(int, kind);
    QFETCH(bool, changed);

    Sheet420 sheet(portRecord(421, 3, "1, 2, 3, 4, 5, 6"), kind);
    sheet.show(421);
    QCOMPARE(sheet.grid().RowHeight(0) == 0, changed);
    QCOMPARE(sheet.grid().TextMatrix(1, 2), changed ? QStringLiteral("DAY") : QStringLiteral("1"));
    QCOMPARE(sheet.grid().TextMatrix(1, 3),
             changed ? QStringLiteral("NIGHT") : QStringLiteral("2"));
    // The values are shown and saved as on the other kinds.
    QCOMPARE(sheet.cells("701").join(u'|'), QStringLiteral("2|3|4|5|6|7"));
    QVERIFY_RESULT(sheet.save(421));
    QCOMPARE(sheet.storedOf(421, 3), QStringLiteral("3|1|2|3|4|5|6"));
}

void Mmc420PortSheetsTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("workRows");
    QTest::addColumn<QStringList>("lines");

    // Port 9 has no tenant-1 number and port 23 a tenant-2 number only:
    // neither prints. The lines the sheet lists without a record print after
    // the records, with what the sheet shows for them.
    const QString unprinted421 =
        portRecord(421, 9, "1, 1, 1, 1, 1, 1") + portRecord(421, 23, "1, 1, 1, 1, 1, 1");
    QTest::newRow("421: six settings, Null and 255 print 1")
        << 421 << 1 << unprinted421 + portRecord(421, 3, "NULL, 255, 0, 9, 254, 1")
        << QStringList{"( 701) (1)1    (2)1    (3)1    (4)10   (5)255  (6)2    ",
                       "( 702) (1)1    (2)1    (3)1    (4)1    (5)1    (6)1    ",
                       "( 703) (1)1    (2)1    (3)1    (4)1    (5)1    (6)1    "};
    QTest::newRow("421 on kind 17: two settings")
        << 421 << 17 << unprinted421 + portRecord(421, 3, "NULL, 255, 0, 9, 254, 1")
        << QStringList{"( 701) (1)1    (2)1    ", "( 702) (1)1    (2)1    ",
                       "( 703) (1)1    (2)1    "};
    QTest::newRow("422: eight words, Null and 255 the word of 0")
        << 422 << 1 << portRecord(422, 3, "1, NULL, 255, 0, 1, 0, 0, 0")
        << QStringList{"( 701) (1)ON   (2)OFF  (3)OFF  (4)OFF  (5)ON   (6)OFF  (7)OFF  (8)OFF  ",
                       "( 702) (1)OFF  (2)OFF  (3)OFF  (4)OFF  (5)OFF  (6)OFF  (7)OFF  (8)OFF  ",
                       "( 703) (1)OFF  (2)OFF  (3)OFF  (4)OFF  (5)OFF  (6)OFF  (7)OFF  (8)OFF  "};

    QString fifteen = morePorts(15) + portRecord(434, 9, "1");
    for (int i = 0; i < 15; ++i)
        fifteen += portRecord(434, 40 + i, i == 14 ? QStringLiteral("255") : QString::number(i));
    QTest::newRow("434: fifteen records seven to a line; 255 and a line without a record print "
                  "the key alone")
        << 434 << 1 << fifteen
        << QStringList{"( 801) 0  ( 802) 1  ( 803) 2  ( 804) 3  ( 805) 4  ( 806) 5  ( 807) 6  ",
                       "( 808) 7  ( 809) 8  ( 810) 9  ( 811) 10 ( 812) 11 ( 813) 12 ( 814) 13 ",
                       "( 815)    ( 701)    ( 702)    ( 703)    "};
    QString seven = morePorts(7);
    for (int i = 0; i < 7; ++i)
        seven += portRecord(435, 40 + i,
                            i == 6   ? QStringLiteral("NULL")
                            : i == 5 ? QStringLiteral("255")
                                     : QString::number(i));
    QTest::newRow("435: seven records five to a line; 4, 255, Null and a line without a record "
                  "print word 4")
        << 435 << 1 << seven
        << QStringList{
               "( 801) NORMAL ( 802) MODE 1 ( 803) MODE 2 ( 804) MODE 3 ( 805) NOT USED",
               "( 806) NOT USED( 807) NOT USED( 701) NOT USED( 702) NOT USED( 703) NOT USED"};
}

void Mmc420PortSheetsTest::print()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, workRows);
    QFETCH(QStringList, lines);

    Sheet420 sheet(workRows, kind);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

VARNIK_TEST_GUILESS_MAIN(Mmc420PortSheetsTest)
} // namespace mmc420_port_sheets_test
#include "mmc420_port_sheets_test.moc"
