// The station entry list (718): a port shown and typed as its station
// number in the sheet's tenant, and a text; the save stores the changed
// rows, a number the plan lacks refusing it; the print of tenant-1 numbers two
// entries a line; the preview two shown entries a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_station_list_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

// Ports 1 and 2 numbered in both tenants, port 3 in tenant 1 only.
QString plan()
{
    return planRow(1, 0, "201", "2201") + planRow(2, 0, "202", "2202") + planRow(3, 0, "203");
}

QString entries(const QStringList& rows)
{
    return plan() + recordRows(718, rows);
}

} // namespace

class Mmc710StationListTest : public QObject
{
    Q_OBJECT

private slots:
    void stationOfTheTenantShown_data();
    void stationOfTheTenantShown();
    void changedRowsSaved();
    void oneEditWritesOneEntry();
    void stationCellSaved_data();
    void stationCellSaved();
    void numberThePlanLacksRefused();
    void ownNumbersPrinted();
    void longTextKeepsTheNextEntryApart();
    void shownEntriesPreviewedTwoALine();
};

void Mmc710StationListTest::stationOfTheTenantShown_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("tenant 1") << 0 << QStringList{"1|201|DESK", "2||LOBBY", "3||", "4|203|"};
    QTest::newRow("tenant 2") << 1 << QStringList{"1|2201|B", "2||", "3||", "4||"};
}

// 32767 and a port the plan lacks show no station; texts are trimmed.
void Mmc710StationListTest::stationOfTheTenantShown()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, rows);
    Mmc710Sheet sheet(
        entries({"0, 1, ' DESK ', 0, NULL", "1, 32767, 'LOBBY', 0, NULL", "2, 9, '   ', 0, NULL",
                 "3, 3, NULL, 0, NULL", "0, 1, 'B', 1, NULL"}));

    sheet.show(718, tenant);

    QCOMPARE(sheet.shown().size(), 20);
    QCOMPARE(sheet.shown().mid(0, 4), rows);
}

// The changed rows stored, a cleared station as 32767; the other tenant
// kept; a text cut to its field.
void Mmc710StationListTest::changedRowsSaved()
{
    Mmc710Sheet sheet(entries({"0, 2, 'B', 1, NULL", "5, 1, 'OLD', 0, NULL"}));
    sheet.show(718);
    sheet.type(1, 1, "201");
    sheet.type(1, 2, " ABCDEFGHIJKLMNO ");
    sheet.type(6, 1, "");
    sheet.type(9, 2, " "); // an empty entry left empty

    QVERIFY_RESULT(sheet.save(718));

    QCOMPARE(sheet.stored(718),
             (QStringList{"0|2|B|1|<null>", "5|32767|OLD|0|<null>", "0|1|ABCDEFGHIJKL|0|<null>"}));
}

// One edit writes that entry's cell alone: field 4, which the sheet never
// writes, keeps its value on every record; the gap at entry 1, a later
// record of entry 2 and entry 25 past the rows stay as they are.
void Mmc710StationListTest::oneEditWritesOneEntry()
{
    Mmc710Sheet sheet(entries({"0, 1, 'A', 0, 7", "2, 2, 'C', 0, 8", "25, 3, 'PAST', 0, 9",
                               "2, 3, 'LATER', 0, 5", "0, 1, 'T2', 1, 6"}));
    sheet.show(718);
    sheet.type(3, 2, "CC");

    QVERIFY_RESULT(sheet.save(718));

    QCOMPARE(sheet.stored(718), (QStringList{"0|1|A|0|7", "2|2|CC|0|8", "25|3|PAST|0|9",
                                             "2|3|LATER|0|5", "0|1|T2|1|6"}));
}

void Mmc710StationListTest::stationCellSaved_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("port");

    QTest::newRow("a tenant-2 number") << 32767 << "2202" << 2;
    QTest::newRow("a port without a tenant-2 number, untouched") << 3 << "" << 3;
    QTest::newRow("a port without a tenant-2 number, retyped blank") << 3 << " " << 3;
    QTest::newRow("a numbered port cleared") << 1 << "" << 32767;
}

// The sheet of tenant 2: its own numbers are looked up; a stored port it
// shows blank for want of a number keeps its port.
void Mmc710StationListTest::stationCellSaved()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, port);
    Mmc710Sheet sheet(entries({QString("0, %1, 'X', 1, NULL").arg(stored)}));
    sheet.show(718, 1);
    sheet.type(1, 1, typed);

    QVERIFY_RESULT(sheet.save(718, 1));

    QCOMPARE(sheet.stored(718).at(0), QString("0|%1|X|1|<null>").arg(port));
}

// A tenant-1 number on tenant 2's sheet is none of its stations.
void Mmc710StationListTest::numberThePlanLacksRefused()
{
    Mmc710Sheet sheet(entries({"0, 1, 'X', 1, NULL"}));
    sheet.show(718, 1);
    sheet.type(2, 1, "203");

    const Result<void> saved = sheet.save(718, 1);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message,
             QString("MMC 718, row 2, column STATION: \"203\" is no station number of this "
                     "tenant."));
    QCOMPARE(sheet.stored(718), QStringList{"0|1|X|1|<null>"});
}

// Tenant 1 with three entries (2 + 1), tenant 2 with one shown in its own
// number, as its sheet shows it; 32767 prints as text 10000. The other
// entries of the 20 the sheet shows print blank, two a line.
void Mmc710StationListTest::ownNumbersPrinted()
{
    Mmc710Sheet sheet(entries({"2, 3, NULL, 0, NULL", "0, 1, 'DESK', 0, NULL",
                               "1, 32767, 'LOBBY', 0, NULL", "0, 2, 'B', 1, NULL"}));
    auto printed = [](int entry, const QString& station, const QString& text) {
        return u'(' + QString::number(entry).leftJustified(3) + QStringLiteral(") ") +
               pad("STATION : " + station, 18) + pad("TEXT : " + text, 15);
    };
    auto blanks = [&printed](int first) {
        QStringList lines;
        for (int entry = first; entry <= 20; entry += 2)
            lines << printed(entry, "", "") + printed(entry + 1, "", "");
        return lines;
    };

    QCOMPARE(printedLines(sheet, 718),
             (QStringList{"(TENANT1)", printed(1, "201", "DESK") + printed(2, "NONE", "LOBBY"),
                          printed(3, "203", "") + printed(4, "", "")} +
              blanks(5) +
              QStringList{"(TENANT2)", printed(1, "2202", "B") + printed(2, "", "")} +
              blanks(3)));
}

// A text as wide as its place keeps two blanks before the next entry.
void Mmc710StationListTest::longTextKeepsTheNextEntryApart()
{
    Mmc710Sheet sheet(entries({"0, 1, 'ABCDEFGHIJKL', 0, NULL"}));

    QCOMPARE(printedLines(sheet, 718).at(1),
             "(1  ) " + pad("STATION : 201", 18) + "TEXT : ABCDEFGHIJKL  (2  ) " +
                 pad("STATION : ", 18) + pad("TEXT : ", 15));
}

// Hidden rows take no place; an odd count ends on a line of one entry.
void Mmc710StationListTest::shownEntriesPreviewedTwoALine()
{
    Mmc710Sheet sheet(entries({"0, 1, 'DESK', 0, NULL"}));
    sheet.show(718);
    for (int row = 5; row < sheet.grid().Rows(); ++row)
        sheet.grid().setRowHeight(row, 0);
    sheet.grid().setRowHeight(2, 0);

    QCOMPARE(previewedLines(sheet, 718),
             (QStringList{"(   1) STATION: " + pad("201", 9) + "TEXT: " + pad("DESK", 12) +
                              "(   3) STATION: " + pad("", 9) + "TEXT: " + pad("", 12),
                          "(   4) STATION: " + pad("", 9) + "TEXT: " + pad("", 12)}));
}

VARNIK_TEST_MAIN(Mmc710StationListTest)

} // namespace mmc710_station_list_test

#include "mmc710_station_list_test.moc"
