// The pair kinds (427): every even port of device 24 or 32 whose next port
// is of one of them too, the word of its kind; the save writes the pairs
// changed in table 427 and hands both ports their device in the numbering
// plan, the card layout's port list and gPortArray, all of it or none; the
// pairs left as shown keep their records and devices. The print adds the
// pairs shown without a record.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_device_pairs_test {

using namespace mmc420test;

namespace {

// The card layout's ports of the plan's device ports, and gPortArray as
// the plan gives it.
struct PairSheet : Sheet420
{
    explicit PairSheet(const QString& workRows = QString())
        : Sheet420(workRows + cardPorts(), 1, devicePlan())
    {
        data.gPortArray.resize(48);
        for (const QString& row : stored(724)) {
            const int port = row.section(u'|', 0, 0).toInt();
            data.gPortArray[port].device = quint8(row.section(u'|', 1, 1).toInt());
        }
    }

    static QString cardPorts()
    {
        QString rows;
        for (const int port : {4, 5, 6, 7, 10, 11, 13, 15, 16, 17, 20, 21})
            rows += QStringLiteral("INSERT INTO \"9991\" VALUES (%1, 0, 1, 2, %1);\n").arg(port);
        return rows;
    }

    // The device of a port in 724, 9991 and gPortArray.
    QString devices(int port)
    {
        return storedOf(724, port).section(u'|', 1, 1) + u'|' +
               storedOf(9991, port).section(u'|', 1, 1) + u'|' +
               QString::number(data.gPortArray[port].device);
    }
};

QString kind(int port, int code)
{
    return portRecord(427, port, QString::number(code));
}

} // namespace

class Mmc420DevicePairsTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void saveMovesPair();
    void failingWriteChangesNothing();
    void print();
    void preview();
};

void Mmc420DevicePairsTest::shown_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("rows");

    // 13 and 15 are odd with partners of other devices: no row, and no
    // pair after them shifts.
    QTest::newRow("no records: the word of 1, None for a port without number")
        << QString()
        << QStringList{"4|201|None|EXTEN", "6|203|204|EXTEN", "10|210|211|EXTEN",
                       "16|216|217|EXTEN", "20|220|221|EXTEN"};
    QTest::newRow("the first port's record; the second's alone counts for nothing")
        << kind(6, 0) + kind(11, 0) + kind(20, 255)
        << QStringList{"4|201|None|EXTEN", "6|203|204|EXTERN", "10|210|211|EXTEN",
                       "16|216|217|EXTEN", "20|220|221|EXTEN"};
}

void Mmc420DevicePairsTest::shown()
{
    QFETCH(QString, records);
    QFETCH(QStringList, rows);

    PairSheet sheet(records);
    sheet.show(427);
    QCOMPARE(dataRows(sheet.grid()), rows);
}

void Mmc420DevicePairsTest::saveMovesPair()
{
    PairSheet sheet(kind(2, 1) + kind(3, 1));
    sheet.show(427);
    typeAtPort(sheet, 20, 3, QStringLiteral("EXTERN"));
    typeAtPort(sheet, 6, 3, QStringLiteral(" ")); // blank: code 0, device 32
    QVERIFY_RESULT(sheet.save(427));

    // The pairs changed get two records each; the records of ports no row
    // shows stay, and the pairs left as shown get none.
    QCOMPARE(sheet.stored(427), (QStringList{"2|1", "3|1", "6|0", "7|0", "20|0", "21|0"}));
    QCOMPARE(sheet.devices(20), QStringLiteral("32|32|32"));
    QCOMPARE(sheet.devices(21), QStringLiteral("32|32|32"));
    QCOMPARE(sheet.devices(6), QStringLiteral("32|32|32"));
    // A pair left as shown keeps its devices.
    QCOMPARE(sheet.devices(16), QStringLiteral("32|0|32"));
    QCOMPARE(sheet.devices(10), QStringLiteral("24|0|24"));
    // The misaligned ports are neither listed nor written.
    QCOMPARE(sheet.devices(13), QStringLiteral("24|0|24"));
    QCOMPARE(sheet.devices(14), QStringLiteral("7||7"));

    // The pair has moved from 425 to 4251.
    sheet.show(425);
    QCOMPARE(sheet.portRows(), (QStringList{"4|201", "10|210"}));
    sheet.show(4251);
    QCOMPARE(sheet.portRows(), (QStringList{"6|203", "16|216", "20|220"}));
}

void Mmc420DevicePairsTest::failingWriteChangesNothing()
{
    PairSheet sheet(kind(20, 1) + kind(21, 1));
    QVERIFY_RESULT(sheet.state.gWorkDb.execute(
        QStringLiteral("CREATE TRIGGER refuse_21 BEFORE UPDATE ON \"9991\" WHEN old.port_no = 21 "
                       "BEGIN SELECT RAISE(ABORT, 'card layout locked'); END")));
    sheet.show(427);
    typeAtPort(sheet, 20, 3, QStringLiteral("EXTERN"));
    const QStringList kinds = sheet.stored(427);
    const QStringList plan = sheet.stored(724);
    const QStringList cards = sheet.stored(9991);
    QVERIFY(!sheet.save(427));
    QCOMPARE(sheet.stored(427), kinds);
    QCOMPARE(sheet.stored(724), plan);
    QCOMPARE(sheet.stored(9991), cards);
    QCOMPARE(sheet.devices(20), QStringLiteral("24|0|24"));
}

void Mmc420DevicePairsTest::print()
{
    // Ports 2 and 3 have no number: they take no place on a line. The pairs
    // 16 and 20 have no record: they follow with the word the sheet shows.
    PairSheet sheet(kind(2, 1) + kind(3, 1) + kind(4, 1) + kind(5, 1) + kind(6, 0) + kind(7, 0) +
                    kind(10, 255) + kind(11, 255));
    QCOMPARE(printedLines(sheet, 427),
             (QStringList{"( 201:None) EXTEN          ( 203: 204) EXTERN         ",
                          "( 210: 211) EXTEN          ( 216: 217) EXTEN          ",
                          "( 220: 221) EXTEN          "}));
    // A pair prints the first port's record, as the sheet shows it.
    PairSheet differing(kind(6, 0) + kind(7, 1));
    QCOMPARE(printedLines(differing, 427).first(),
             QStringLiteral("( 203: 204) EXTERN         ( 201:None) EXTEN          "));
    // Over an empty table every pair the sheet shows prints.
    PairSheet empty;
    QCOMPARE(printedSection(empty, 427),
             (QStringList{"[ TITLE ]", "( 201:None) EXTEN          ( 203: 204) EXTEN          ",
                          "( 210: 211) EXTEN          ( 216: 217) EXTEN          ",
                          "( 220: 221) EXTEN          ", "", ""}));
}

void Mmc420DevicePairsTest::preview()
{
    PairSheet sheet(kind(6, 0));
    sheet.show(427);
    sheet.grid().setRowHeight(3, 0);
    QCOMPARE(previewedLines(sheet, 427), (QStringList{"( 201-None) EXTEN", "( 203- 204) EXTERN",
                                                      "( 216- 217) EXTEN", "( 220- 221) EXTEN"}));
}

VARNIK_TEST_MAIN(Mmc420DevicePairsTest)
} // namespace mmc420_device_pairs_test
#include "mmc420_device_pairs_test.moc"
