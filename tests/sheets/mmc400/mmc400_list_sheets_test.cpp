// The list sheet 407 (a row per listed port that has a number, kept or
// dropped by its marker) and the trunk overview 409 (shown only: a row per
// trunk with a number, its fields as numbers, names, words and station
// numbers, columns hidden by the system kind and the country).

#include <QtTest>

#include "support/test_main.h"

#include "mmc400_fixture.h"

namespace mmc400_list_sheets_test {

using namespace mmc400test;

namespace {

using Markers = QList<QPair<QString, QString>>; // station, marker typed
using Fields = QHash<int, QString>;             // field, SQL value

QString listRecords(const QList<int>& ports)
{
    QString rows;
    for (const int port : ports)
        rows += QStringLiteral("INSERT INTO \"407\" VALUES (%1);\n").arg(port);
    return rows;
}

// Ports 10 and 11 numbered 710 and 711 besides the fixture's lines.
QString morePlan()
{
    return planRow(10, 7, "710") + planRow(11, 7, "711");
}

// A record of 409 for a port: the given fields, Null elsewhere.
QString trunkRecord(int port, const Fields& fields = {})
{
    QStringList values{QString::number(port)};
    for (int field = 1; field < 38; ++field)
        values << fields.value(field, QStringLiteral("NULL"));
    return QStringLiteral("INSERT INTO \"409\" VALUES (%1);\n").arg(values.join(u','));
}

// The columns of the ranges given, as "2-3,5".
QList<int> columnsOf(const QString& ranges)
{
    QList<int> cols;
    for (const QString& part : ranges.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        for (int col = ends.first().toInt(); col <= ends.last().toInt(); ++col)
            cols << col;
    }
    return cols;
}

} // namespace

class Mmc400ListSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void portList_data();
    void portList();
    void refusedMarker_data();
    void refusedMarker();
    void trunkCells_data();
    void trunkCells();
    void trunkRows();
    void trunkColumns_data();
    void trunkColumns();
};

void Mmc400ListSheetsTest::portList_data()
{
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Markers>("markers");
    QTest::addColumn<QStringList>("stored");

    // Port 6 has a number in tenant 2 alone, port 9 none, port 20 no plan record.
    QTest::newRow("unchanged: every entry kept where it was, the unnumbered ones too")
        << QList<int>{9, 3, 20, 6} << QStringList{"3|701|KEEP", "6|702|KEEP"} << Markers{}
        << QStringList{"9", "3", "20", "6"};
    QTest::newRow("two of five removed: the other three in grid order")
        << QList<int>{11, 3, 4, 8, 5, 10} << QStringList{"8|201|KEEP", "3|701|KEEP",  "4|702|KEEP",
                                                         "5|703|KEEP", "10|710|KEEP", "11|711|KEEP"}
        << Markers{{"702", "REMOVE"}, {"201", " REMOVE "}, {"711", "REMOVE"}}
        << QStringList{"3", "5", "10"};
    QTest::newRow("a port listed twice keeps both entries")
        << QList<int>{3, 3} << QStringList{"3|701|KEEP", "3|701|KEEP"} << Markers{}
        << QStringList{"3", "3"};
    QTest::newRow("one of a port's two entries removed: its first and the unshown stay")
        << QList<int>{9, 3, 20, 6, 3} << QStringList{"3|701|KEEP", "3|701|KEEP", "6|702|KEEP"}
        << Markers{{"701", "REMOVE"}} << QStringList{"9", "3", "20", "6"};
    QTest::newRow("an empty table stays so")
        << QList<int>{} << QStringList{} << Markers{} << QStringList{};
}

void Mmc400ListSheetsTest::portList()
{
    QFETCH(QList<int>, listed);
    QFETCH(QStringList, shown);
    QFETCH(Markers, markers);
    QFETCH(QStringList, stored);

    LineSheet sheet(morePlan() + listRecords(listed));
    sheet.show(407);
    QCOMPARE(dataRows(sheet.grid()), shown);
    for (const auto& [station, marker] : markers)
        sheet.type(station, 2, marker);
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.save(407));
    QCOMPARE(sheet.stored(407), stored);
    // A list left as shown is not written at all, not even as it was.
    if (markers.isEmpty())
        QVERIFY(sheet.state.gWorkDb.contentMark() == written);
}

void Mmc400ListSheetsTest::refusedMarker_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("no word") << "MAYBE";
    QTest::newRow("the word in other letters") << "remove";
    QTest::newRow("blank") << "";
}

void Mmc400ListSheetsTest::refusedMarker()
{
    QFETCH(QString, typed);

    LineSheet sheet(listRecords({3, 4, 9}));
    const QStringList before = sheet.stored(407);
    sheet.show(407);
    sheet.type("701", 2, QStringLiteral("REMOVE"));
    sheet.type("702", 2, typed);
    verifyRefused(sheet, 407, before, QStringLiteral("is not one of the words"));
}

void Mmc400ListSheetsTest::trunkCells_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("shown");

    QTest::newRow("device 7 by its name") << Fields{{1, "7"}} << 1 << "CO LINE";
    QTest::newRow("a device without a row") << Fields{{1, "99"}} << 1 << "";
    QTest::newRow("cabinet 0 shown from 1") << Fields{{2, "0"}} << 2 << "1";
    QTest::newRow("cabinet 255 empty") << Fields{{2, "255"}} << 2 << "";
    QTest::newRow("port 3 shown as 4") << Fields{{4, "3"}} << 4 << "4";
    QTest::newRow("PBX line 3: the word of 13") << Fields{{6, "3"}} << 6 << "FORCED";
    QTest::newRow("PBX line 255: the word of 10") << Fields{{6, "255"}} << 6 << "OFF";
    QTest::newRow("dial type Null: the word of 20") << Fields{} << 7 << "DTMF";
    QTest::newRow("toll type 6 of 2: the word of 32") << Fields{{13, "2"}} << 13 << "NATIONAL";
    QTest::newRow("trunk name trimmed") << Fields{{14, "' Main '"}} << 14 << "Main";
    QTest::newRow("CID type 1: the word of 41") << Fields{{16, "1"}} << 16 << "FSK";
    QTest::newRow("ring to a tenant-2-only port") << Fields{{17, "6"}} << 17 << "702";
    QTest::newRow("ring to a port without a number") << Fields{{18, "9"}} << 18 << "";
    QTest::newRow("ring to a port the plan lacks") << Fields{{19, "20"}} << 19 << "";
    QTest::newRow("ring 32767") << Fields{{22, "32767"}} << 22 << "";
    QTest::newRow("MOH 2000") << Fields{{23, "2000"}} << 23 << "All";
    QTest::newRow("MOH 32767") << Fields{{23, "32767"}} << 23 << "None";
    QTest::newRow("MOH Null") << Fields{} << 23 << "None";
    QTest::newRow("MOH a numbered port") << Fields{{23, "8"}} << 23 << "201";
    QTest::newRow("MOH a port without a number") << Fields{{23, "9"}} << 23 << "";
    QTest::newRow("DISA 2: the word of 2, no offset") << Fields{{24, "2"}} << 24 << "DAY";
    QTest::newRow("DISA 255: the word of 0") << Fields{{29, "255"}} << 29 << "NO";
    for (int col = 30; col <= 37; ++col)
        QTest::addRow("field 30 = 129, group %d", col - 30)
            << Fields{{30, "129"}} << col << (col == 30 || col == 37 ? "YES" : "NO");
    QTest::newRow("field 35 = 1: group 47") << Fields{{35, "1"}} << 77 << "YES";
    QTest::newRow("field 36 = 64: not group 48") << Fields{{36, "64"}} << 78 << "NO";
    QTest::newRow("field 36 = 64: group 49") << Fields{{36, "64"}} << 79 << "YES";
}

void Mmc400ListSheetsTest::trunkCells()
{
    QFETCH(Fields, fields);
    QFETCH(int, col);
    QFETCH(QString, shown);

    HardwareSheet sheet(trunkRecord(3, fields));
    sheet.show(409);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows() + 1);
    QCOMPARE(sheet.grid().TextMatrix(sheet.grid().FixedRows(), 0), QStringLiteral("701"));
    QCOMPARE(sheet.grid().TextMatrix(sheet.grid().FixedRows(), col), shown);
}

void Mmc400ListSheetsTest::trunkRows()
{
    // Port 6 is numbered in tenant 2 alone, port 9 nowhere, port 20 has no
    // plan record: two rows, ordered by their numbers.
    HardwareSheet sheet(trunkRecord(9) + trunkRecord(6) + trunkRecord(20) + trunkRecord(3));
    sheet.show(409);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Rows(), grid.FixedRows() + 2);
    QCOMPARE(grid.TextMatrix(grid.FixedRows(), 0), QStringLiteral("701"));
    QCOMPARE(grid.TextMatrix(grid.FixedRows() + 1, 0), QStringLiteral("702"));
    // Shown only: nothing is written back.
    QVERIFY_RESULT(sheet.save(409));
    QCOMPARE(sheet.stored(409).size(), 4);
}

void Mmc400ListSheetsTest::trunkColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("hidden");

    for (const bool empty : {false, true}) {
        const char* table = empty ? "empty table" : "one trunk";
        QTest::addRow("kind 12, %s", table) << 12 << 0 << empty << "41-79";
        QTest::addRow("kind 33, %s", table) << 33 << 1 << empty << "60-79";
        QTest::addRow("kind 6, %s", table) << 6 << 0 << empty << "";
        QTest::addRow("kind 20, %s", table) << 20 << 0 << empty << "2-3,5,10-13,19-22,26-29,34-79";
        QTest::addRow("kind 6 in country 2, %s", table) << 6 << 2 << empty << "16";
        QTest::addRow("kind 12 in country 2, %s", table) << 12 << 2 << empty << "16,41-79";
    }
}

void Mmc400ListSheetsTest::trunkColumns()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(bool, empty);
    QFETCH(QString, hidden);

    HardwareSheet sheet(empty ? QString() : trunkRecord(3), kind, country);
    sheet.show(409);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Cols(), 80);
    QCOMPARE(grid.Rows(), grid.FixedRows() + (empty ? 0 : 1));
    const QList<int> hiddenCols = columnsOf(hidden);
    for (int col = 0; col < grid.Cols(); ++col)
        QVERIFY2((grid.ColWidth(col) == 0) == hiddenCols.contains(col),
                 qPrintable(QStringLiteral("column %1").arg(col)));
    // The small systems name the two settings they keep in row 1.
    const bool small = kind == 20;
    for (const int col : {8, 17, 24}) {
        QCOMPARE(grid.TextMatrix(1, col), small ? QStringLiteral("DAY") : QStringLiteral("1"));
        QCOMPARE(grid.TextMatrix(1, col + 1),
                 small ? QStringLiteral("NIGHT") : QStringLiteral("2"));
    }
}

VARNIK_TEST_GUILESS_MAIN(Mmc400ListSheetsTest)
} // namespace mmc400_list_sheets_test
#include "mmc400_list_sheets_test.moc"
