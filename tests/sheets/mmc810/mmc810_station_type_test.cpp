// The station type sheet 822: the station ports of the kind's range with a
// number in the window's tenant, the device of their stored type; the save
// stores the type and hands the port its device in the numbering plan, the
// card layout's port list and gPortArray, all of it or none.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_station_type_test {

namespace m810 = mmc810test;

namespace {

const QStringList kTypes{"DOOR PHONE",     "SINGLE LINE",       "SINGLE LINE CID",  "KEY PHONE 8",
                         "KEY PHONE 12",   "DISPLAY PHONE 28",  "DISPLAY PHONE 18", "KEY PHONE 24",
                         "WIRELESS PHONE", "ATTENDANT CONSOLE", "IP PHONE",         "KEY PHONE 18"};

// 822's layout and words, with a word of id 12 that no device goes with.
QString layout822()
{
    QString sql = layoutRows(822, "10", 1, 1, 4, 2, {"PORT", "DEVICE", "STATION", "TYPE"});
    for (int id = 0; id < kTypes.size(); ++id)
        sql += itemWordRow(822, id, kTypes.at(id));
    return sql + itemWordRow(822, 12, "PAGER");
}

// Ports 202 (both tenants, type 3), 203 (tenant 1, no type), 204 (no
// number), 205 (both tenants, a stored code 12, no card port) and 216
// (past the range of kind 1); port 0 for the kinds without a range.
QString records()
{
    return planRow(0, 0, "100") + planRow(202, 25, "201", "301") + planRow(203, 0, "202") +
           planRow(204, 0, "") + planRow(205, 0, "204", "304") + planRow(216, 0, "299") +
           QStringLiteral("INSERT INTO \"9991\" VALUES (202, 25, 0, 1, 0);\n"
                          "INSERT INTO \"9991\" VALUES (203, 0, 0, 1, 1);\n") +
           recordRows(822, {"202, 3, NULL", "205, 12, NULL"});
}

struct TypeSheet : m810::Sheet
{
    explicit TypeSheet(int kind = 1) : m810::Sheet(records(), kind)
    {
        state.gMmc822Codes = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54};
        QVERIFY(state.gSheetInfoDb.executeScript(layout822(), QStringLiteral("822")));
        reread();
        data.gPortArray.resize(300);
        for (const QString& row : stored(724)) {
            const int port = row.section(u'|', 0, 0).toInt();
            data.gPortArray[port].device = quint8(row.section(u'|', 1, 1).toInt());
        }
    }

    // The device of a port in 724, 9991 ("" for no record) and gPortArray.
    QString devices(int port)
    {
        return storedOf(724, port).section(u'|', 1, 1) + u'|' +
               storedOf(9991, port).section(u'|', 1, 1) + u'|' +
               QString::number(data.gPortArray[port].device);
    }

    int rowOfPort(int port)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) == QString::number(port))
                return row;
        return -1;
    }
};

} // namespace

class Mmc810StationTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void saved_data();
    void saved();
    void refusalWritesNothing_data();
    void refusalWritesNothing();
};

void Mmc810StationTypeTest::shown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("kind 1, tenant 1: ports with a tenant-1 number, 216 past the range")
        << 1 << 0
        << QStringList{"202|25|201|KEY PHONE 8", "203|5|202|DOOR PHONE", "205|5|204|DOOR PHONE"};
    QTest::newRow("kind 1, tenant 2")
        << 1 << 1 << QStringList{"202|25|301|KEY PHONE 8", "205|5|304|DOOR PHONE"};
    QTest::newRow("kind 17: port 0 alone") << 17 << 0 << QStringList{"0|5|100|DOOR PHONE"};
    QTest::newRow("kind 17, tenant 2: no number, no row") << 17 << 1 << QStringList{};
}

void Mmc810StationTypeTest::shown()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QStringList, rows);

    TypeSheet sheet(kind);
    sheet.show(822, tenant);
    QCOMPARE(dataRows(sheet.grid()), rows);
}

void Mmc810StationTypeTest::saved_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("devices"); // 724|9991|gPortArray

    QTest::newRow("id 3 on a port without a type record") << 203 << "KEY PHONE 8"
                                                          << "203|3|<null>"
                                                          << "25|25|25";
    QTest::newRow("id 11 over a stored type") << 202 << "KEY PHONE 18"
                                              << "202|11|<null>"
                                              << "54|54|54";
    QTest::newRow("stored code 12 typed over: no card port record")
        << 205 << "KEY PHONE 18"
        << "205|11|<null>"
        << "54||54";
    QTest::newRow("an emptied cell") << 202 << "  "
                                     << "202|0|<null>"
                                     << "5|5|5";
}

void Mmc810StationTypeTest::saved()
{
    QFETCH(int, port);
    QFETCH(QString, typed);
    QFETCH(QString, record);
    QFETCH(QString, devices);

    TypeSheet sheet;
    sheet.show(822);
    const int row = sheet.rowOfPort(port);
    QVERIFY(row > 0);
    sheet.grid().setTextMatrix(row, 3, typed);
    QCOMPARE(sheet.refusalOf(822), QString());
    QCOMPARE(sheet.storedOf(822, port), record);
    QCOMPARE(sheet.devices(port), devices);
    QCOMPARE(sheet.grid().TextMatrix(row, 1), devices.section(u'|', 0, 0));
    // A port left as shown keeps what it had: 203 no record unless typed;
    // 204 (no number) and 216 none.
    QCOMPARE(sheet.storedOf(822, 203).isEmpty(), port != 203);
    QCOMPARE(sheet.storedOf(822, 204), QString());
    QCOMPARE(sheet.storedOf(822, 216), QString());

    sheet.show(822);
    QCOMPARE(sheet.grid().TextMatrix(row, 1), devices.section(u'|', 0, 0));
}

void Mmc810StationTypeTest::refusalWritesNothing_data()
{
    QTest::addColumn<QString>("word");

    QTest::newRow("a word of id 12, which no device goes with") << "PAGER";
    QTest::newRow("a word of no list") << "MAYBE";
}

// The refused word stands in the last row, after a changed one: the rows
// before it are not written either.
void Mmc810StationTypeTest::refusalWritesNothing()
{
    QFETCH(QString, word);

    TypeSheet sheet;
    sheet.show(822);
    const QStringList before = sheet.stored(822) + sheet.stored(724) + sheet.stored(9991);
    sheet.grid().setTextMatrix(sheet.rowOfPort(202), 3, QStringLiteral("SINGLE LINE"));
    sheet.grid().setTextMatrix(sheet.rowOfPort(205), 3, word);
    QCOMPARE(sheet.refusalOf(822),
             QStringLiteral("MMC 822, row 3, column TYPE: \"%1\" is not one of the words this "
                            "column takes.")
                 .arg(word));
    QCOMPARE(sheet.stored(822) + sheet.stored(724) + sheet.stored(9991), before);
    QCOMPARE(sheet.devices(202), QStringLiteral("25|25|25"));
}

VARNIK_TEST_MAIN(Mmc810StationTypeTest)

} // namespace mmc810_station_type_test

#include "mmc810_station_type_test.moc"
