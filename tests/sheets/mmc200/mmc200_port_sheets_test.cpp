// The port sheets 204 to 209: one row per station of the tenant, saved back
// by writing the changed cells over the listed ports' records; the records
// of ports the sheet does not list, and a port's later records, stay.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_port_sheets_test {

using namespace mmc200test;

namespace {

// The value cells of every row, "station|value ..." in row order.
QStringList shownRows(Sheet& sheet)
{
    QStringList rows;
    for (int row = 1; row < sheet.grid().Rows(); ++row) {
        QStringList cells;
        for (int col = 1; col < sheet.grid().Cols(); ++col)
            cells << sheet.grid().TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

void type(Sheet& sheet, const QString& station, int col, const QString& text)
{
    sheet.grid().setTextMatrix(sheet.rowOf(station), col, text);
}

} // namespace

class Mmc200PortSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();
    void refusals_data();
    void refusals();
};

void Mmc200PortSheetsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("station"); // the row edited
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored"); // the table after the save, in table order
    QTest::addColumn<QStringList>("after");  // the rows shown again

    // Tenant 1 lists 22, 201, 203 and 205 (ports 2, 1, 3, 5); port 4 has a
    // tenant-2 number only and port 9 is a line.
    QTest::newRow("204: an edited port added, the rest kept as stored")
        << 204 << 0 << records(204, {"4, 1", "1, 2", "9, 1", "1, 0", "3, 255"})
        << QStringList{"22|NORMAL", "201|PRIORITY", "203|NORMAL", "205|NORMAL"} << "22" << 2
        << "barred" << QStringList{"4|1", "1|2", "9|1", "1|0", "3|255", "2|1"}
        << QStringList{"22|BARRED", "201|PRIORITY", "203|NORMAL", "205|NORMAL"};
    QTest::newRow("204: an emptied cell stores 0")
        << 204 << 0 << records(204, {"1, 2"})
        << QStringList{"22|NORMAL", "201|PRIORITY", "203|NORMAL", "205|NORMAL"} << "201" << 2 << " "
        << QStringList{"1|0"} << QStringList{"22|NORMAL", "201|NORMAL", "203|NORMAL", "205|NORMAL"};
    QTest::newRow("204 under tenant 2 leaves the ports of tenant 1 only")
        << 204 << 1 << records(204, {"2, 1", "4, 2"})
        << QStringList{"2201|NORMAL", "2203|NORMAL", "2204|PRIORITY", "2205|NORMAL"} << "2201" << 2
        << "BARRED" << QStringList{"2|1", "4|2", "1|1"}
        << QStringList{"2201|BARRED", "2203|NORMAL", "2204|PRIORITY", "2205|NORMAL"};
    QTest::newRow("205: references by number; a port without one stays blank")
        << 205 << 0 << records(205, {"1, 3", "3, 4", "5, 32767", "2, NULL"})
        << QStringList{"22|", "201|203", "203|", "205|"} << "205" << 2 << " 22 "
        << QStringList{"1|3", "3|4", "5|2", "2|<null>"}
        << QStringList{"22|", "201|203", "203|", "205|22"};
    QTest::newRow("205: an edit writes its port's first record; later ones and unlisted stay")
        << 205 << 0 << records(205, {"3, NULL", "1, 3", "1, 5", "40, 2"})
        << QStringList{"22|", "201|203", "203|", "205|"} << "201" << 2 << "205"
        << QStringList{"3|<null>", "1|5", "1|5", "40|2"}
        << QStringList{"22|", "201|205", "203|", "205|"};
    QTest::newRow("205 under tenant 2 looks in tenant 2's numbers")
        << 205 << 1 << records(205, {"1, 3"}) << QStringList{"2201|2203", "2203|", "2204|", "2205|"}
        << "2203" << 2 << "2204" << QStringList{"1|3", "3|4"}
        << QStringList{"2201|2203", "2203|2204", "2204|", "2205|"};
    QTest::newRow("207: updated in place, other ports untouched")
        << 207 << 0 << records(207, {"9, 2", "1, 255", "4, 1"})
        << QStringList{"22|NORMAL", "201|NORMAL", "203|NORMAL", "205|NORMAL"} << "203" << 2
        << "PRIORITY" << QStringList{"9|2", "1|255", "4|1", "3|2"}
        << QStringList{"22|NORMAL", "201|NORMAL", "203|PRIORITY", "205|NORMAL"};
    QTest::newRow("208: field 1 is never touched; ports without a record get none")
        << 208 << 0 << records(208, {"1, 7, 1", "3, 8, NULL"})
        << QStringList{"22|NORMAL", "201|BARRED", "203|NORMAL", "205|NORMAL"} << "201" << 2
        << "PRIORITY" << QStringList{"1|7|2", "3|8|<null>"}
        << QStringList{"22|NORMAL", "201|PRIORITY", "203|NORMAL", "205|NORMAL"};
    QTest::newRow("209: no record shows code 0's word; only the edited port gets a record")
        << 209 << 0 << records(209, {"1, 5, 1"})
        << QStringList{"22||NO", "201|205|YES", "203||NO", "205||NO"} << "201" << 3 << "no"
        << QStringList{"1|5|0"} << QStringList{"22||NO", "201|205|NO", "203||NO", "205||NO"};
    // The record a typed destination gives a port holds code 0 as its
    // option, which the row showed before.
    QTest::newRow("209: a destination typed on a port without a record")
        << 209 << 0 << records(209, {"1, 5, 1"})
        << QStringList{"22||NO", "201|205|YES", "203||NO", "205||NO"} << "203" << 2 << "22"
        << QStringList{"1|5|1", "3|2|0"}
        << QStringList{"22||NO", "201|205|YES", "203|22|NO", "205||NO"};
    QTest::newRow("209: 255 shows text 295 and stays stored when left as shown")
        << 209 << 0 << records(209, {"3, 32767, 255", "1, 4, NULL"})
        << QStringList{"22||NO", "201||NONE", "203||NONE", "205||NO"} << "203" << 2 << "201"
        << QStringList{"3|1|255", "1|4|<null>"}
        << QStringList{"22||NO", "201||NONE", "203|201|NONE", "205||NO"};
}

void Mmc200PortSheetsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);
    QFETCH(QString, station);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, after);

    Sheet sheet(rows);
    sheet.show(mmc, tenant);
    QCOMPARE(shownRows(sheet), shown);

    type(sheet, station, col, typed);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);

    sheet.show(mmc, tenant);
    QCOMPARE(shownRows(sheet), after);
}

void Mmc200PortSheetsTest::untouchedSaveWritesNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");

    // Ports 2 and 5 have no record, port 1 a second one, ports 3 and 4 a
    // value no word or number says or a Null; ports 9 (a line) and 40 (no
    // number) are not listed.
    for (const int mmc : {204, 207})
        QTest::addRow("%d with gaps", mmc)
            << mmc << records(mmc, {"9, 1", "1, 2", "3, 77", "1, 0", "40, 1", "4, NULL"});
    QTest::newRow("208 with gaps")
        << 208
        << records(208, {"9, 1, 1", "1, 2, 2", "3, NULL, 77", "1, 0, 0", "40, 1, 1", "4, 5, NULL"});
    QTest::newRow("205 with gaps")
        << 205 << records(205, {"40, 3", "1, 3", "3, NULL", "1, 4", "4, 999"});
    QTest::newRow("209 with gaps")
        << 209 << records(209, {"1, 3, 1", "3, NULL, 77", "4, 999, NULL", "1, 5, 0", "40, 1, 1"});
    QTest::newRow("204 over an empty table") << 204 << QString();
}

void Mmc200PortSheetsTest::untouchedSaveWritesNothing()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);

    Sheet sheet(rows);
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), before);
    // Not even the records it held are written again.
    QVERIFY(sheet.state.gWorkDb.contentMark() == written);
}

void Mmc200PortSheetsTest::refusals_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("204: a word it does not have")
        << 204 << records(204, {"1, 1", "9, 0"}) << 2 << "MAYBE"
        << "is not one of the words";
    QTest::newRow("205: a number not in the plan") << 205 << records(205, {"1, 3"}) << 2 << "999"
                                                   << "is not a station number";
    QTest::newRow("207: a word it does not have") << 207 << records(207, {"1, 1"}) << 2 << "MAYBE"
                                                  << "is not one of the words";
    QTest::newRow("209: a number not in the plan")
        << 209 << records(209, {"1, 3, 1"}) << 2 << "2203"
        << "is not a station number";
    QTest::newRow("209: a word it does not have")
        << 209 << records(209, {"1, 3, 1"}) << 3 << "MAYBE"
        << "is not one of the words";
}

void Mmc200PortSheetsTest::refusals()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    Sheet sheet(rows);
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    // An edit that could be stored, then one that cannot: nothing is written.
    type(sheet, QStringLiteral("22"), 2, QString());
    type(sheet, QStringLiteral("201"), col, typed);

    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

VARNIK_TEST_MAIN(Mmc200PortSheetsTest)
} // namespace mmc200_port_sheets_test
#include "mmc200_port_sheets_test.moc"
