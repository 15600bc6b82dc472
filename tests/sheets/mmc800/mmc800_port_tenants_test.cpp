// The tenants of card ports 803: a row per port of the card in the chosen
// cabinet and slot, its tenant from 1; a save replaces that card's records
// over their own records alone; the print writes every card of cabinets 1
// to 3, four ports a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_port_tenants_test {

using mmc800test::Mmc800Sheet;
using RowTexts = QMap<int, QString>;

namespace {

// A port's record: cabinet, slot, port, tenant (values or NULL).
QString port(int cabinet, int slot, const QString& place, const QString& tenant)
{
    return recordRows(803,
                      {QStringLiteral("%1, %2, %3, %4").arg(cabinet).arg(slot).arg(place, tenant)});
}

// Rows "place|name|tenant" of a card of `count` ports, each of tenant 1.
QStringList firstTenantRows(const QString& name, int count)
{
    QStringList rows;
    for (int place = 1; place <= count; ++place)
        rows << QStringLiteral("%1|%2|1").arg(place).arg(name);
    return rows;
}

QString padded(const QString& text, int width)
{
    return text + QString(width - text.size(), u' ');
}

// Cabinet 1: a 16-port card in slot 2 and an 8-port one in slot 3 with
// tenants stored, an empty slot 4; cabinet 2: the 8-port card in slot 3.
QString cards()
{
    return cardRow(0, 1, "26") + cardRow(0, 2, "28") + cardRow(0, 3, "255") + cardRow(1, 2, "28") +
           port(0, 2, "0", "255") + port(0, 2, "1", "1") + port(0, 2, "2", "2") +
           port(0, 2, "3", "NULL") + port(0, 2, "4", "0") + port(1, 2, "0", "1");
}

} // namespace

class Mmc800PortTenantsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void saveWritesTheChangedPorts_data();
    void saveWritesTheChangedPorts();
    void refused_data();
    void refused();
    void print_data();
    void print();
    void preview();
};

void Mmc800PortTenantsTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("kind 1: a 16-port card without records")
        << 1 << cards() << 1 << firstTenantRows("STN 16P", 16);
    QTest::newRow("kind 1: stored 255, 1, 2, Null, 0")
        << 1 << cards() << 2 << QStringList{"1|TRK 8|1", "2|TRK 8|2", "3|TRK 8|3", "4|TRK 8|1",
                                            "5|TRK 8|1", "6|TRK 8|1", "7|TRK 8|1", "8|TRK 8|1"};
    QTest::newRow("kind 1: an empty slot") << 1 << cards() << 3 << QStringList{};
    QTest::newRow("kind 1: a slot without a record") << 1 << cards() << 5 << QStringList{};
    QTest::newRow("kind 9: a 16-port card")
        << 9 << cardRow(0, 8, "6") << 8 << firstTenantRows("STN 16", 16);
    QTest::newRow("kind 9: a card its catalogue lacks")
        << 9 << cardRow(0, 4, "50") << 4 << QStringList{};
    QTest::newRow("kind 22: no card catalogue") << 22 << cardRow(0, 1, "26") << 1 << QStringList{};
}

void Mmc800PortTenantsTest::display()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(int, slot);
    QFETCH(QStringList, shown);

    Mmc800Sheet sheet(rows, kind);
    sheet.showView(803, 0, slot);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc800PortTenantsTest::saveWritesTheChangedPorts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<RowTexts>("typed"); // row -> tenant cell
    QTest::addColumn<QStringList>("stored");

    // Besides cards(): a second record of port 2 and a record of port 21,
    // past the 8 ports of the card in slot 3.
    const QStringList others{"0|2|0|255", "0|2|1|1", "0|2|2|2", "0|2|3|<null>",
                             "0|2|4|0",   "1|2|0|1", "0|2|1|5", "0|2|20|3"};
    QTest::newRow("16 ports without records, left as shown: none written")
        << 1 << RowTexts{} << others;
    QTest::newRow("a typed port without a record gets one")
        << 1 << RowTexts{{16, "3"}} << others + QStringList{"0|1|15|2"};
    // A stored 2 shown as 3 keeps its 2, a Null shown as 1 its Null; a
    // blank tenant is none; ports without records left as shown get none;
    // the second record of port 2 and the port past the card stay.
    QTest::newRow("typed and cleared tenants")
        << 2 << RowTexts{{1, "2"}, {2, "  "}, {8, "2 "}}
        << QStringList{"0|2|0|1", "0|2|1|255", "0|2|2|2",  "0|2|3|<null>", "0|2|4|0",
                       "1|2|0|1", "0|2|1|5",   "0|2|20|3", "0|2|7|1"};
    QTest::newRow("an empty slot left as shown keeps its records")
        << 3 << RowTexts{} << others + QStringList{"0|3|0|1"};
}

void Mmc800PortTenantsTest::saveWritesTheChangedPorts()
{
    QFETCH(int, slot);
    QFETCH(RowTexts, typed);
    QFETCH(QStringList, stored);

    // The empty slot 4 holds records.
    Mmc800Sheet sheet(cards() + port(0, 2, "1", "5") + port(0, 2, "20", "3") +
                      (slot == 3 ? port(0, 3, "0", "1") : QString()));
    sheet.showView(803, 0, slot);
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        sheet.type(it.key(), 2, it.value());
    QVERIFY_RESULT(sheet.saveView(803, 0, slot));
    QCOMPARE(sheet.stored(803), stored);
}

void Mmc800PortTenantsTest::refused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("no number") << "x";
    QTest::newRow("tenant 0") << "0";
    QTest::newRow("beyond a byte") << "300";
}

void Mmc800PortTenantsTest::refused()
{
    QFETCH(QString, typed);
    Mmc800Sheet sheet(cards());
    sheet.showView(803, 0, 2);
    sheet.type(3, 2, typed);
    const Result<void> saved = sheet.saveView(803, 0, 2);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message,
             QStringLiteral("MMC 803, row 3, column TENANT: \"%1\" is not a number this field "
                            "can hold (1 to 255).")
                 .arg(typed));
    QCOMPARE(sheet.stored(803).size(), 6);
}

void Mmc800PortTenantsTest::print_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Four entries a line.
    auto entries = [](const QStringList& tenants) {
        QStringList lines;
        QString line;
        for (int place = 0; place < tenants.size(); ++place) {
            line += padded(QStringLiteral("%1(TN%2)")
                               .arg(place + 1, 2, 10, QChar(u'0'))
                               .arg(tenants.at(place)),
                           17);
            if ((place + 1) % 4 == 0)
                lines << std::exchange(line, QString());
        }
        if (!line.isEmpty())
            lines << line;
        return lines;
    };
    // Cabinet 4 and slot 10 are beyond the print; ports Null and 255 print nothing.
    QTest::newRow("records of slots without a card")
        << port(3, 0, "0", "1") + port(0, 9, "0", "1") + port(0, 1, "9", "2") +
               port(0, 1, "8", "0") + port(0, 1, "NULL", "1") + port(0, 1, "0", "NULL") +
               port(0, 1, "255", "1") + port(0, 1, "2", "255") + port(0, 1, "1", "1") +
               port(2, 8, "3", "1")
        << QStringList{"(C1-S2)",
                       padded("01(TN1)", 17) + padded("02(TN2)", 17) + padded("03(TN1)", 17) +
                           padded("09(TN1)", 17),
                       padded("10(TN3)", 17), "(C3-S9)", padded("04(TN2)", 17)};
    // A card prints every port the sheet shows, one without a record with
    // the first tenant.
    QTest::newRow("cards print every port")
        << cards()
        << QStringList{"(C1-S2)"} + entries(QStringList(16, "1")) + QStringList{"(C1-S3)"} +
               entries({"1", "2", "3", "1", "1", "1", "1", "1"}) + QStringList{"(C2-S3)"} +
               entries({"2", "1", "1", "1", "1", "1", "1", "1"});
}

void Mmc800PortTenantsTest::print()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    Mmc800Sheet sheet(rows);
    QCOMPARE(printedSection(sheet, 803), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc800PortTenantsTest::preview()
{
    Mmc800Sheet sheet(cards());
    sheet.showView(803, 0, 2);
    Grid copy(sheet.grid());
    for (int row = 2; row < copy.Rows(); ++row)
        if (row != 3)
            copy.setRowHeight(row, 0);
    QCOMPARE(mmc800test::previewedWithGroup(sheet, 803, "SLOT", " 3 ", &copy),
             (QStringList{"( SLOT : 3 )",
                          "PORT: " + padded("1", 18) + "CARD: " + padded("TRK 8", 18) +
                              "TENANT: " + padded("1", 18),
                          "PORT: " + padded("3", 18) + "CARD: " + padded("TRK 8", 18) +
                              "TENANT: " + padded("3", 18)}));
}

VARNIK_TEST_MAIN(Mmc800PortTenantsTest)
} // namespace mmc800_port_tenants_test
#include "mmc800_port_tenants_test.moc"
