// The sheets of one value per port: 217 and 222 link a port to another by
// its station number in the tenant, 221 and 223 give it a code shown as a
// word; 222 lists off-line the ports 221 gives type 1 or 2 and on-line its
// own records. Display, save, print file and preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_port_pairs_test {

using namespace mmc200test;

namespace {

QString valueSheets()
{
    QString sql = portSheet(217, {"LINKED"}) + portSheet(221, {"TYPE"}) +
                  portSheet(222, {"PAIRED"}) + portSheet(223, {"OPTION"});
    sql += item(221, 0, "NONE") + item(221, 1, "FIRST") + item(221, 2, "SECOND") +
           item(221, 5, "TARGET");
    sql += item(223, 0, "OFF") + item(223, 1, "ON") + item(223, 2, "AUTO");
    return sql;
}

// The pairs are a table of the log-in, made with the file.
const QString kPairTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"217\" (\"port_no\" SHORT, \"pair_port\" SHORT DEFAULT 32767);\n");

// Ports 1 to 5 of device 1 as the family's fixture numbers them (201/2201,
// 22, 203/2203, 2204 only, 205/2205; port 9 a line numbered 900), with the
// test's own rows.
struct ValueSheet : FamilySheet
{
    explicit ValueSheet(const QString& workRows = QString(), bool onLine = false)
        : FamilySheet(sheetInfo() + valueSheets(),
                      kPasscodeTable + kPairTable + numberingPlan() + workRows, 1, 2)
    {
        state.gLangTexts = texts();
        state.gOnLine = onLine;
        registerMmc200Family(registry);
    }
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
};

// Every data row, "station|value" in row order.
QStringList shownRows(ValueSheet& sheet)
{
    QStringList rows;
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
        rows << sheet.grid().TextMatrix(row, 1) + u'|' + sheet.grid().TextMatrix(row, 2);
    return rows;
}

using Typed = QList<QPair<QString, QString>>; // station, text of its value

// Stations 206, 207 and 208 on ports 6 to 8 of device 1.
const QString kMorePorts = planRow(6, 1, "206") + planRow(7, 1, "207") + planRow(8, 1, "208");

} // namespace

class Mmc200PortPairsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void pairingWithoutCandidates();
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

void Mmc200PortPairsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Typed>("typed");
    // The table after the save, in table order: ports left as shown keep
    // their record as stored, or get none.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("217: partners by number, a new record for a port without one")
        << 217 << 0 << false << records(217, {"1, 3", "3, 1", "5, 32767", "9, 1"})
        << QStringList{"22|", "201|203", "203|201", "205|"} << Typed{{"22", "205"}, {"205", " 22 "}}
        << QStringList{"1|3", "3|1", "5|2", "9|1", "2|5"}
        << QStringList{"22|205", "201|203", "203|201", "205|22"};
    // Port 2 has no tenant-2 number: shown blank, and the link kept.
    QTest::newRow("217 on tenant 2: its numbers; a partner it cannot show is kept")
        << 217 << 1 << false << records(217, {"1, 2", "3, 5"})
        << QStringList{"2201|", "2203|2205", "2204|", "2205|"} << Typed{{"2204", "2201"}}
        << QStringList{"1|2", "3|5", "4|1"}
        << QStringList{"2201|", "2203|2205", "2204|2201", "2205|"};
    QTest::newRow("221: no record, 255 and Null show word 0 and stay stored; a blank stores 0")
        << 221 << 0 << false << records(221, {"1, 2", "3, 255", "5, NULL", "9, 1"})
        << QStringList{"22|NONE", "201|SECOND", "203|NONE", "205|NONE"}
        << Typed{{"201", "  "}, {"22", "target"}}
        << QStringList{"1|0", "3|255", "5|<null>", "9|1", "2|5"}
        << QStringList{"22|TARGET", "201|NONE", "203|NONE", "205|NONE"};
    QTest::newRow("223 on tenant 2: the code is the port's, whatever the tenant")
        << 223 << 1 << false << records(223, {"1, 1", "2, 2"})
        << QStringList{"2201|ON", "2203|OFF", "2204|OFF", "2205|OFF"} << Typed{{"2205", "auto"}}
        << QStringList{"1|1", "2|2", "5|2"}
        << QStringList{"2201|ON", "2203|OFF", "2204|OFF", "2205|AUTO"};

    // Ports 5, 2 and 9 have type 1 or 2; port 7 has a record in 222 only.
    const QString pairs =
        records(221, {"5, 1", "3, 5", "2, 2", "1, 0", "9, 2"}) + records(222, {"2, 3", "7, 1"});
    QTest::newRow("222 off-line: the ports of type 1 and 2, with or without a record")
        << 222 << 0 << false << pairs << QStringList{"22|203", "205|", "900|"}
        << Typed{{"205", "203"}} << QStringList{"2|3", "7|1", "5|3"}
        << QStringList{"22|203", "205|203", "900|"};
    // Port 7 has no station number: no row for its record.
    QTest::newRow("222 on-line: the ports of its own records, whatever 221 holds")
        << 222 << 0 << true << pairs << QStringList{"22|203"} << Typed{{"22", ""}}
        << QStringList{"2|32767", "7|1"} << QStringList{"22|"};
    QTest::newRow("222 on tenant 2: a port without a number there gets no row")
        << 222 << 1 << false
        << records(221, {"1, 1", "2, 2", "4, 2"}) + records(222, {"1, 2", "4, 3"})
        << QStringList{"2201|", "2204|2203"} << Typed{{"2201", "2204"}} << QStringList{"1|4", "4|3"}
        << QStringList{"2201|2204", "2204|2203"};
}

void Mmc200PortPairsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(bool, onLine);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);
    QFETCH(Typed, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, after);

    ValueSheet sheet(rows, onLine);
    sheet.show(mmc, tenant);
    QCOMPARE(shownRows(sheet), shown);

    for (const auto& [station, text] : typed)
        sheet.grid().setTextMatrix(sheet.rowOf(station), 2, text);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);

    sheet.show(mmc, tenant);
    QCOMPARE(shownRows(sheet), after);

    // A second save finds every port's record again.
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);
}

void Mmc200PortPairsTest::refusals_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("217: a number no port has") << 217 << 0 << "999"
                                               << "is not a station number";
    QTest::newRow("217 on tenant 1: a number of tenant 2 only") << 217 << 0 << "2204"
                                                                << "is not a station number";
    QTest::newRow("217 on tenant 2: a number of tenant 1 only") << 217 << 1 << "22"
                                                                << "is not a station number";
    QTest::newRow("222: a number no port has") << 222 << 0 << "999"
                                               << "is not a station number";
    QTest::newRow("221: a word it does not have") << 221 << 0 << "MAYBE"
                                                  << "is not one of the words";
    QTest::newRow("223: a word of another sheet") << 223 << 0 << "TARGET"
                                                  << "is not one of the words";
}

// A value that cannot be stored would be saved as no link or code 0: the
// save is refused naming the cell, and nothing is written, also not the
// rows edited before it.
void Mmc200PortPairsTest::refusals()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    ValueSheet sheet(records(221, {"1, 1", "3, 2", "5, 5"}) +
                     (mmc == 221 ? QString() : records(mmc, {"1, 1", "3, 1", "5, 1"})));
    sheet.show(mmc, tenant);
    QVERIFY(sheet.grid().Rows() - sheet.grid().FixedRows() >= 2);
    const QStringList before = sheet.stored(mmc);
    const int first = sheet.grid().FixedRows();
    sheet.grid().setTextMatrix(first, 2, QString());
    sheet.grid().setTextMatrix(first + 1, 2, typed);

    const Result<void> saved = sheet.save(mmc, tenant);
    QVERIFY(!saved);
    const QString message = saved.error().message;
    QVERIFY2(message.contains(QStringLiteral("MMC %1, row 2").arg(mmc)), qPrintable(message));
    QVERIFY2(message.contains(u'"' + typed + u'"') && message.contains(refusal),
             qPrintable(message));
    QCOMPARE(sheet.stored(mmc), before);
}

// Off-line with no port of type 1 or 2 the sheet has no row, says so, and
// saving it writes nothing, even when table 222 holds records.
void Mmc200PortPairsTest::pairingWithoutCandidates()
{
    ValueSheet sheet(records(221, {"1, 0", "2, 5", "3, 255"}) + records(222, {"1, 2"}));
    sheet.show(222);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));

    QVERIFY_RESULT(sheet.save(222));
    QCOMPARE(sheet.stored(222), QStringList{"1|2"});
}

void Mmc200PortPairsTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // The listed ports (device 1, tenant-1 numbers) as the sheet shows
    // them without a record: no partner.
    QTest::newRow("217 without records: every listed port")
        << 217 << QString()
        << QStringList{"( 201) None    (  22) None    ( 203) None    ( 205) None    "};
    // Port 4 has a tenant-2 number only: neither printed nor counted; as a
    // partner it prints None, as 32767 and Null do.
    QTest::newRow("217: seven records, five to a line, then two")
        << 217
        << kMorePorts +
               records(217, {"1, 3", "4, 1", "2, 32767", "3, 4", "5, NULL", "6, 7", "7, 6", "8, 1"})
        << QStringList{
               "( 201) 203     (  22) None    ( 203) None    ( 205) None    ( 206) 207     ",
               "( 207) 206     ( 208) 201     "};
    // Ports 3, 6 and 7 have type 1 or 2: 3 prints with its record, 6 and 7
    // as the sheet shows them without one.
    QTest::newRow("222: its records, then the ports it lists without one, the whole entry "
                  "padded to 14; a partner without a number prints nothing")
        << 222
        << kMorePorts + records(222, {"1, 4", "2, 32767", "3, 5", "4, 1", "5, NULL", "9, 2"}) +
               records(221, {"6, 1", "7, 2", "8, 5", "3, 1"})
        << QStringList{"( 201)        (  22) None   ( 203) 205    ( 205) None   ( 900) 22     ",
                       "( 206) None   ( 207) None   "};
    // Port 4 has a tenant-2 number only.
    QTest::newRow("222 without records: every port 221 gives type 1 or 2, not the no-data text")
        << 222 << records(221, {"5, 1", "3, 5", "2, 2", "1, 0", "9, 2", "4, 1"})
        << QStringList{"(  22) None   ( 205) None   ( 900) None   "};
    QTest::newRow("221: the whole entry padded to 25, three to a line")
        << 221 << records(221, {"1, 1", "2, 255", "4, 1", "3, 5", "5, NULL"})
        << QStringList{
               "( 201) FIRST             (  22) NONE              ( 203) TARGET            ",
               "( 205) NONE              "};
    QTest::newRow("223: the word padded to 12, four to a line; a code without a word")
        << 223 << records(223, {"9, 1", "1, 2", "2, 0", "3, 255", "5, 7"})
        << QStringList{
               "( 900) ON          ( 201) AUTO        (  22) OFF         ( 203) OFF         ",
               "( 205)             "};
}

void Mmc200PortPairsTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    // Through the print frame, which decides what an empty table prints.
    ValueSheet sheet(rows);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc200PortPairsTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // The first row (station 22) is hidden on the sheet and left out.
    QTest::newRow("217: six to a line, values padded to 8")
        << 217 << kMorePorts + records(217, {"1, 3", "3, 1", "8, 2"})
        << QStringList{"( 201) 203     ( 203) 201     ( 205)         ( 206)         ( 207)         "
                       "( 208) 22      "};
    QTest::newRow("221: four shown rows, a line of three and a line of one")
        << 221 << planRow(6, 1, "206") + records(221, {"1, 1", "5, 5"})
        << QStringList{"( 201) FIRST                ( 203) NONE                 ( 205) TARGET   "
                       "            ",
                       "( 206) NONE                 "};
    QTest::newRow("222: six to a line, values padded to 8")
        << 222 << records(221, {"1, 1", "2, 1", "3, 2"}) + records(222, {"1, 3"})
        << QStringList{"( 201) 203     ( 203)         "};
    QTest::newRow("223: five to a line, values padded to 10")
        << 223 << kMorePorts + records(223, {"1, 1", "8, 2"})
        << QStringList{"( 201) ON        ( 203) OFF       ( 205) OFF       ( 206) OFF       "
                       "( 207) OFF       ",
                       "( 208) AUTO      "};
}

void Mmc200PortPairsTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    ValueSheet sheet(rows);
    sheet.show(mmc);
    sheet.grid().setRowHeight(sheet.grid().FixedRows(), 0);
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc200PortPairsTest)
} // namespace mmc200_port_pairs_test
#include "mmc200_port_pairs_test.moc"
