// The save of the card layout 999: table 999 rebuilt for the kind's
// cabinets in stored slot order, the devices of the kind's ports into 9991
// and the numbering plan's records, the slot flags from 2.09 on, and
// memory following only once the file has it all.

#include <QtTest>

#include "support/test_main.h"

#include "card_layout_fixture.h"

namespace mmc850_card_layout_save_test {

namespace cl = cardlayouttest;

namespace {

// Plan records of ports first to last, each numbered 1000 + port, but for
// the ports left out.
QString planRows(int first, int last, const QList<int>& without = {})
{
    QString sql;
    for (int port = first; port <= last; ++port)
        if (!without.contains(port))
            sql += planRow(port, 255, QString::number(1000 + port));
    return sql;
}

// Field `field` of the first record of a port, or "none".
QString fieldOfPort(cl::Sheet& sheet, int mmc, int port, int field)
{
    const QString record = sheet.storedOf(mmc, port);
    return record.isEmpty() ? QStringLiteral("none") : record.section(u'|', field, field);
}

} // namespace

class Mmc850CardLayoutSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void oneCabinetRoundTrip();
    void threeCabinetsInStoredOrder();
    void recordsNotShownStay();
    void slotFlags_data();
    void slotFlags();
    void kindWithoutCardTablesWritesNothing();
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();
    void saveThatFailsLeavesFileAndMemory_data();
    void saveThatFailsLeavesFileAndMemory();
    void committedSaveReachesThePlanInMemory();
    void numbersLeftOnNoCardAreNamed();
    void cardPutBackKeepsANumberOnOnePort_data();
    void cardPutBackKeepsANumberOnOnePort();
};

void Mmc850CardLayoutSaveTest::oneCabinetRoundTrip()
{
    // Port 5 has no plan record; a cabinet-1 slot of an older layout stays.
    cl::Sheet sheet(slotRecord(0, 0, 26) + slotRecord(1, 0, 23) + planRows(0, 199, {5}), 1);
    sheet.open();
    sheet.setCard(0, 0, 23);
    sheet.setCard(0, 11, 42);
    sheet.setDevice(0, 25);
    sheet.setDevice(5, 7);
    sheet.setDevice(199, 15);
    QVERIFY_RESULT(sheet.saveCabinet(0));

    QStringList records;
    for (int slot = 0; slot < 12; ++slot)
        records << QStringLiteral("0|%1|%2|0")
                       .arg(slot)
                       .arg(slot == 0    ? 23
                            : slot == 11 ? 42
                                         : 255);
    records.insert(1, QStringLiteral("1|0|23|<null>"));
    QCOMPARE(sheet.stored(999), records);
    QCOMPARE(fieldOfPort(sheet, 9991, 0, 1), QStringLiteral("25"));
    QCOMPARE(fieldOfPort(sheet, 9991, 5, 1), QStringLiteral("7"));
    QCOMPARE(fieldOfPort(sheet, 9991, 199, 1), QStringLiteral("15"));
    QCOMPARE(fieldOfPort(sheet, 9991, 100, 1), QStringLiteral("255"));
    QCOMPARE(fieldOfPort(sheet, 724, 0, 1), QStringLiteral("25"));
    QCOMPARE(fieldOfPort(sheet, 724, 5, 1), QStringLiteral("none"));
    QCOMPARE(fieldOfPort(sheet, 724, 199, 1), QStringLiteral("15"));
    QCOMPARE(sheet.stored(724).size(), 199);

    sheet.open();
    QCOMPARE(sheet.column(1).first(), QStringLiteral("STN 32"));
    QCOMPARE(sheet.column(1).last(), QStringLiteral("MISC"));
    QCOMPARE(sheet.ports().first(), QStringLiteral("0|1|KEY PHONE 8"));
    QCOMPARE(sheet.ports().size(), 32);
}

void Mmc850CardLayoutSaveTest::threeCabinetsInStoredOrder()
{
    cl::Sheet sheet(planRows(398, 401), 5);
    sheet.open();
    // Rows 9 to 12 of cabinet 0 are array slots 8 to 11.
    sheet.setCard(0, 8, 42);
    sheet.setCard(0, 9, 26);
    sheet.setCard(0, 10, 23);
    sheet.setCard(0, 11, 28);
    sheet.setCard(1, 11, 28);
    sheet.setCard(2, 8, 26);
    sheet.setDevice(399, 25);
    sheet.setDevice(599, 7);
    QVERIFY_RESULT(sheet.saveCabinet(1));

    const QStringList stored = sheet.stored(999);
    QCOMPARE(stored.size(), 36);
    QCOMPARE(stored.mid(8, 4), (QStringList{"0|8|28|0", "0|9|42|0", "0|10|26|0", "0|11|23|0"}));
    QCOMPARE(stored.at(12), QStringLiteral("1|0|255|0"));
    QCOMPARE(stored.at(23), QStringLiteral("1|11|28|0"));
    QCOMPARE(stored.at(32), QStringLiteral("2|8|26|0"));
    QCOMPARE(fieldOfPort(sheet, 724, 399, 1), QStringLiteral("25"));
    QCOMPARE(fieldOfPort(sheet, 9991, 599, 1), QStringLiteral("7"));

    sheet.open();
    QCOMPARE(sheet.column(1).mid(8), (QStringList{"MISC", "STN 16", "STN 32", "TRK 8"}));
}

// A slot's record takes its card in place; a later record of the slot and
// the slots of a cabinet the kind lacks stay as stored.
void Mmc850CardLayoutSaveTest::recordsNotShownStay()
{
    cl::Sheet sheet(slotRecord(0, 2, 26) + slotRecord(1, 0, 23) + slotRecord(0, 2, 28) +
                        slotRecord(3, 2, -1),
                    1);
    sheet.open();
    sheet.setCard(0, 2, 23);
    QVERIFY_RESULT(sheet.saveCabinet(0));
    const QStringList stored = sheet.stored(999);
    QCOMPARE(stored.size(), 12 + 3);
    QCOMPARE(stored.mid(0, 4),
             (QStringList{"0|2|23|0", "1|0|23|<null>", "0|2|28|<null>", "3|2|<null>|<null>"}));
    QCOMPARE(stored.at(4), QStringLiteral("0|0|255|0"));
}

void Mmc850CardLayoutSaveTest::slotFlags_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QString>("others");

    QTest::newRow("2.08 keeps what each slot had")
        << 208 << 0 << 12 << "ON" << QStringList{"0|3", "1|4"} << "<null>";
    QTest::newRow("2.09, row 12 of cabinet 0 is stored slot 8")
        << 209 << 0 << 12 << "ON" << QStringList{"0|8"} << "0";
    QTest::newRow("2.09, row 9 of cabinet 0 is stored slot 9")
        << 209 << 0 << 9 << " on " << QStringList{"0|9"} << "0";
    QTest::newRow("saving cabinet 2 clears cabinets 0 and 1")
        << 210 << 2 << 1 << "ON" << QStringList{"2|0"} << "0";
    QTest::newRow("the unset word") << 210 << 1 << 4 << "OFF" << QStringList{} << "0";
    QTest::newRow("a word of no flag") << 210 << 1 << 4 << "YES" << QStringList{} << "0";
}

void Mmc850CardLayoutSaveTest::slotFlags()
{
    QFETCH(int, version);
    QFETCH(int, cabinet);
    QFETCH(int, row);
    QFETCH(QString, word);
    QFETCH(QStringList, set);
    QFETCH(QString, others);

    cl::Sheet sheet(QStringLiteral("INSERT INTO \"999\" VALUES (0, 3, 23, 1), (1, 4, 23, 1);\n"), 5,
                    version, true);
    sheet.open(cabinet);
    sheet.grid().setTextMatrix(row, 2, word);
    QVERIFY_RESULT(sheet.saveCabinet(cabinet));

    QStringList flagged;
    for (const QString& record : sheet.stored(999)) {
        const QStringList fields = record.split(u'|');
        if (fields.at(3) == u"1")
            flagged << fields.at(0) + u'|' + fields.at(1);
        else
            QCOMPARE(fields.at(3), others);
    }
    QCOMPARE(flagged, set);
}

void Mmc850CardLayoutSaveTest::kindWithoutCardTablesWritesNothing()
{
    cl::Sheet sheet(slotRecord(0, 0, 23) + portRecord(0, 25) + planRows(0, 3), 19);
    sheet.open();
    const QStringList before = sheet.allTables();
    sheet.setCard(0, 0, 28);
    sheet.setDevice(0, 7);
    QVERIFY_RESULT(sheet.saveCabinet(0));
    QCOMPARE(sheet.allTables(), before);
}

void Mmc850CardLayoutSaveTest::untouchedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("cabinet");

    QTest::newRow("slots and ports missing, a Null card, a port without a plan record")
        << slotRecord(0, 0, 26) + slotRecord(0, 4, -1) + slotRecord(0, 7, 28) + portRecord(3, 7) +
               portRecord(9, -1) + planRows(0, 199, {5, 40})
        << 1 << 210 << 0;
    QTest::newRow("2.09: a flagged slot of the cabinet shown")
        << QStringLiteral("INSERT INTO \"999\" VALUES (0, 3, 23, 1), (0, 5, 255, 0);\n") +
               planRows(0, 20)
        << 1 << 209 << 0;
    QTest::newRow("2.08: Null and set flags kept as they are")
        << QStringLiteral("INSERT INTO \"999\" VALUES (0, 3, 23, 1), (0, 5, 255, NULL);\n") << 1
        << 208 << 0;
    QTest::newRow("three cabinets, stored slots 8 to 11 of cabinet 0 in their order")
        << slotRecord(0, 8, 28) + slotRecord(0, 9, 42) + slotRecord(0, 11, 23) +
               slotRecord(2, 8, 26) + planRows(398, 401)
        << 5 << 210 << 2;
}

// Once the first save has completed the card tables of a file with gaps,
// the sheet saved as it was opened leaves the file as it was: the change
// counter does not move.
void Mmc850CardLayoutSaveTest::untouchedSaveWritesNothing()
{
    QFETCH(QString, rows);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, cabinet);

    cl::Sheet sheet(rows, kind, version);
    sheet.open(cabinet);
    QVERIFY_RESULT(sheet.saveCabinet(cabinet));
    sheet.open(cabinet);
    const QStringList before = sheet.allTables();
    const dao::Database::ContentMark mark = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.saveCabinet(cabinet));
    QCOMPARE(sheet.allTables(), before);
    QVERIFY(sheet.state.gWorkDb.contentMark() == mark);
}

void Mmc850CardLayoutSaveTest::saveThatFailsLeavesFileAndMemory_data()
{
    QTest::addColumn<QString>("fault");

    QTest::newRow("a layout read from another kind") << "kind";
    QTest::newRow("the plan refuses the write") << "plan";
}

void Mmc850CardLayoutSaveTest::saveThatFailsLeavesFileAndMemory()
{
    QFETCH(QString, fault);

    cl::Sheet sheet(slotRecord(0, 0, 26) + portRecord(3, 0) + planRows(0, 199), 1);
    sheet.open();
    sheet.data.gPortArray = QList<PortEntry>(200);
    sheet.data.gPortArray[3].tenant1_no = QStringLiteral("1003");
    sheet.data.portsLosingNumbers = {3};
    sheet.setCard(0, 0, 28);
    sheet.setDevice(3, 7);
    if (fault == u"kind")
        sheet.data.cardTablesKind = 5;
    else
        QVERIFY_RESULT(sheet.state.gWorkDb.execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"724\" BEGIN "
                           "SELECT RAISE(ABORT, 'the plan is locked'); END")));
    const QStringList before = sheet.allTables();

    QVERIFY(!sheet.saveCabinet(0));
    QCOMPARE(sheet.allTables(), before);
    QCOMPARE(sheet.data.portsLosingNumbers, (std::set<int>{3}));
    QCOMPARE(sheet.data.gPortArray[3].tenant1_no, QStringLiteral("1003"));
    QCOMPARE(sheet.data.gPortArray[3].device, quint8(255));
}

void Mmc850CardLayoutSaveTest::committedSaveReachesThePlanInMemory()
{
    cl::Sheet sheet(slotRecord(0, 0, 26) + planRows(0, 199, {5}), 1);
    sheet.open();
    sheet.data.gPortArray = QList<PortEntry>(200);
    sheet.data.gPortArray[3].tenant1_no = QStringLiteral("1003");
    sheet.data.portsLosingNumbers = {3};
    sheet.setCard(0, 0, 255);
    sheet.setDevice(3, 7);
    sheet.setDevice(5, 25);
    QVERIFY_RESULT(sheet.saveCabinet(0));

    QCOMPARE(sheet.storedOf(724, 3), QStringLiteral("3|7|<null>|<null>"));
    QCOMPARE(sheet.data.gPortArray[3].tenant1_no, QString());
    QCOMPARE(sheet.data.gPortArray[3].device, quint8(7));
    // Port 5 has no plan record: memory keeps what the plan gives it.
    QCOMPARE(sheet.data.gPortArray[5].device, quint8(255));
    QVERIFY(sheet.data.portsLosingNumbers.empty());
}

// An emptied slot leaves the numbers of its ports in the plan; the save
// names those that lost their card, and only once: a number both tenants
// hold on one port, and a second save, name it no more.
void Mmc850CardLayoutSaveTest::numbersLeftOnNoCardAreNamed()
{
    const QString plan = planRow(0, 7, QStringLiteral("201"), QStringLiteral("201")) +
                         planRow(1, 7, QStringLiteral("202"), QStringLiteral("301")) +
                         planRow(2, 7, QString()) + planRow(3, 255, QStringLiteral("204")) +
                         planRow(4, 7, QStringLiteral("205"));
    cl::Sheet sheet(slotRecord(0, 0, 26) + plan, 1);
    sheet.state.gLangTexts.insert(9013, 0, QStringLiteral("ON NO CARD:"));
    sheet.open();
    sheet.setCard(0, 0, 255);
    for (int port : {0, 1, 2, 3})
        sheet.setDevice(port, 255);
    sheet.setDevice(4, 7);
    QVERIFY_RESULT(sheet.saveCabinet(0));

    QCOMPARE(
        sheet.ui.scripted.shown,
        QStringList{QStringLiteral("ON NO CARD:\r\n201 (PORT 0), 202 (PORT 1), 301 (PORT 1)")});
    QCOMPARE(sheet.storedOf(724, 1), QStringLiteral("1|255|202|301"));
    sheet.ui.scripted.shown.clear();
    QVERIFY_RESULT(sheet.saveCabinet(0));
    QCOMPARE(sheet.ui.scripted.shown, QStringList{});
}

void Mmc850CardLayoutSaveTest::cardPutBackKeepsANumberOnOnePort_data()
{
    // The plan as the file holds it ("port|device|tenant 1|tenant 2", device
    // "null" for a Null, a port left out has no record); slot 0 (ports
    // 0-31) gets its card back, the other ports keep their devices.
    QTest::addColumn<QStringList>("plan");
    QTest::addColumn<QStringList>("after"); // "port|tenant 1|tenant 2" in the file
    QTest::addColumn<QString>("message");   // "" for none

    QTest::newRow("a port with a card took the number")
        << QStringList{"0|255|201|", "35|7|201|"} << QStringList{"0|<null>|<null>", "35|201|<null>"}
        << "TAKEN:\r\n201 (PORT 0), HELD BY 35";
    QTest::newRow("a number the kept one begins with")
        << QStringList{"1|255|2011|", "40|7|20|"} << QStringList{"1|<null>|<null>", "40|20|<null>"}
        << "TAKEN:\r\n2011 (PORT 1), HELD BY 40";
    QTest::newRow("the other tenant's number, and tenant 2 taken")
        << QStringList{"0|255|201|301", "35|7|301|201", "36|7||301"}
        << QStringList{"0|201|<null>", "35|301|201", "36|<null>|301"}
        << "TAKEN:\r\n301 (PORT 0), HELD BY 36";
    QTest::newRow("nobody took it: the number comes back")
        << QStringList{"0|255|201|", "35|7|202|"} << QStringList{"0|201|<null>", "35|202|<null>"}
        << "";
    QTest::newRow("held on a port that has no card either")
        << QStringList{"0|255|201|", "35|255|201|"} << QStringList{"0|201|<null>", "35|201|<null>"}
        << "";
    QTest::newRow("held on a port of a Null device")
        << QStringList{"0|255|201|", "35|null|201|"} << QStringList{"0|201|<null>", "35|201|<null>"}
        << "";
    QTest::newRow("two ports of the card kept the same number: the first keeps it")
        << QStringList{"2|255|201|", "3|255|201|"} << QStringList{"2|201|<null>", "3|<null>|<null>"}
        << "TAKEN:\r\n201 (PORT 3), HELD BY 2";
    QTest::newRow("a port of the card that had its device all along")
        << QStringList{"4|7|201|", "35|7|201|"} << QStringList{"4|201|<null>", "35|201|<null>"}
        << "";
    QTest::newRow("a port past the kind's ports holds it")
        << QStringList{"0|255|201|", "250|104|201|"}
        << QStringList{"0|<null>|<null>", "250|201|<null>"}
        << "TAKEN:\r\n201 (PORT 0), HELD BY 250";
}

// A card put back into its slot never gives a number to a port while
// another port that can be reached holds it: the card's port loses it, in
// the file and in the plan in memory, and the user is told where.
void Mmc850CardLayoutSaveTest::cardPutBackKeepsANumberOnOnePort()
{
    QFETCH(QStringList, plan);
    QFETCH(QStringList, after);
    QFETCH(QString, message);

    auto orNull = [](const QString& number) {
        return number.isEmpty() ? QString() : number;
    };
    QString rows;
    for (const QString& line : plan) {
        const QStringList f = line.split(u'|');
        rows +=
            planRow(f[0].toInt(), f[1] == u"null" ? -1 : f[1].toInt(), orNull(f[2]), orNull(f[3]));
    }
    cl::Sheet sheet(rows, 1);
    sheet.state.gLangTexts.insert(9015, 0, QStringLiteral("TAKEN:"));
    sheet.state.gLangTexts.insert(9016, 0, QStringLiteral("HELD BY"));
    sheet.open();
    sheet.data.gPortArray = QList<PortEntry>(300);
    for (const QString& line : plan) {
        const QStringList f = line.split(u'|');
        sheet.data.gPortArray[f[0].toInt()].tenant1_no = f[2];
        sheet.data.gPortArray[f[0].toInt()].tenant2_no = f[3];
    }
    // The other ports of the kind keep the devices the plan gives them.
    for (const QString& line : plan) {
        const QStringList f = line.split(u'|');
        if (f[0].toInt() < 200)
            sheet.setDevice(f[0].toInt(), f[1] == u"null" ? 255 : f[1].toInt());
    }
    sheet.setCard(0, 0, 23);
    for (int port = 0; port < 32; ++port)
        sheet.setDevice(port, 7);
    QVERIFY_RESULT(sheet.saveCabinet(0));

    for (const QString& expected : after) {
        const int port = expected.section(u'|', 0, 0).toInt();
        const QString record = sheet.storedOf(724, port);
        QCOMPARE(record.section(u'|', 0, 0) + u'|' + record.section(u'|', 2), expected);
        // Memory follows the file.
        const PortEntry& entry = sheet.data.gPortArray[port];
        auto shown = [](const QString& number) {
            return number.isEmpty() ? QStringLiteral("<null>") : number;
        };
        QCOMPARE(QString::number(port) + u'|' + shown(entry.tenant1_no) + u'|' +
                     shown(entry.tenant2_no),
                 expected);
    }
    QCOMPARE(sheet.ui.scripted.shown, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(sheet.data.cardLayoutChanged);
}

VARNIK_TEST_MAIN(Mmc850CardLayoutSaveTest)
} // namespace mmc850_card_layout_save_test
#include "mmc850_card_layout_save_test.moc"
