// The cabinet and slot sheet 324: the 16 ports of a slot with a gateway
// card (card 53), taken from port_info (syskind 7 on kinds 30-33, else 8),
// each port's mode a word of id code + 10 (AUTO, code 3, when not set);
// the save writes the modes changed over the slot's record, adds the record
// of a slot without one as the sheet shows it, writes nothing when nothing
// changed, and refuses what it cannot store;
// the preview lists the ports shown by place and station.

#include <QtTest>

#include "support/test_main.h"

#include "port_fixture.h"

namespace mmc300_cabinet_slots_test {

namespace {

// Rows of the sheet by their index.
using RowTexts = QMap<int, QString>;

constexpr int kIpKind = 31;       // port_info rows of syskind 7
constexpr int kThreeCabinets = 5; // port_info rows of syskind 8

// A record of table 324 with the given fields (by position) set.
QString slotRecord(int cabinet, int slot, const QMap<int, QString>& fields)
{
    QStringList columns{QStringLiteral("field_00"), QStringLiteral("field_01"),
                        QStringLiteral("field_02")};
    QStringList values{QString::number(cabinet), QString::number(slot), QStringLiteral("1")};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        columns << QStringLiteral("field_%1").arg(it.key(), 2, 10, QChar(u'0'));
        values << it.value();
    }
    return QStringLiteral("INSERT INTO \"324\" (%1) VALUES (%2);\n")
        .arg(columns.join(u','), values.join(u','));
}

// The record a save writes: cabinet, slot, 1, field 3, then per port its
// place, its code and its port.
QString savedRecord(int cabinet, int slot, const QString& kept, int firstPort,
                    const QStringList& codes)
{
    QStringList fields{QString::number(cabinet), QString::number(slot), QStringLiteral("1"), kept};
    for (int k = 0; k < 16; ++k)
        fields << QString::number(k) << codes.at(k) << QString::number(firstPort + k);
    return fields.join(u'|');
}

struct SlotSheet : PortSheet
{
    // The slots of the hardware families, as the program database has them.
    explicit SlotSheet(const QString& rows, int kind = kIpKind)
        : PortSheet(rows, kind, 0, sheetInfoSource(QStringLiteral("port_info_slots.sql")))
    {
        state.gLangTexts.insert(107, 0, QStringLiteral("SETTING"));
        state.gLangTexts.insert(2247, 0, QStringLiteral("No data"));
        show(324);
    }
    // The row of the port at `place` (from 1).
    int placeRow(int place) { return grid().FixedRows() + place; }
    QString shown(int place) { return dataRows(grid()).value(place); }
    Result<void> saveSlot(int cabinet, int slot)
    {
        int mmc = 324;
        return SaveSheetForEachMMC(*context, mmc, cabinet, slot);
    }
};

} // namespace

class CabinetSlotsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void noGatewayCardNoRows();
    void save_data();
    void save();
    void refusals_data();
    void refusals();
    void preview();
};

void CabinetSlotsTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("entries"); // the group selector
    QTest::addColumn<RowTexts>("shown");      // place -> row; 0 the hidden heading

    const QString gateway = QStringLiteral("53");
    QTest::newRow("kind 31: slot 4 of syskind 7 holds ports 112 to 127, all AUTO")
        << kIpKind << cardRow(0, 4, gateway) + cardRow(0, 6, gateway) << QStringList{"5", "7"}
        << RowTexts{{0, "||SETTING|GATEWAY PORT MODE"},
                    {1, "112|1|212|AUTO"},
                    {2, "113|2||AUTO"},
                    {16, "127|16||AUTO"}};
    // Syskind 8 keeps cabinet 0's stored slot 8 (the KVD option card) as slot 11.
    QTest::newRow("kind 5: stored slot 8 of cabinet 0 holds ports 176 to 191")
        << kThreeCabinets << cardRow(0, 8, gateway) << QStringList{"9"}
        << RowTexts{{1, "176|1||AUTO"}, {16, "191|16||AUTO"}};
    QTest::newRow("kind 5: the first cabinet with a gateway card is chosen")
        << kThreeCabinets << cardRow(0, 3, QStringLiteral("20")) + cardRow(1, 3, gateway)
        << QStringList{"4"} << RowTexts{{1, "296|1||AUTO"}, {16, "311|16||AUTO"}};
    // The record's own ports (999) and places are not read.
    QTest::newRow("stored codes: 0 and 2 their words, 255 and Null AUTO")
        << kIpKind
        << cardRow(0, 4, gateway) +
               slotRecord(0, 4,
                          {{5, "0"}, {6, "999"}, {8, "2"}, {11, "255"}, {14, "NULL"}, {50, "1"}})
        << QStringList{"5"}
        << RowTexts{{1, "112|1|212|NONE"},
                    {2, "113|2||FAX"},
                    {3, "114|3||AUTO"},
                    {4, "115|4||AUTO"},
                    {16, "127|16||VOICE"}};
}

void CabinetSlotsTest::display()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, entries);
    QFETCH(RowTexts, shown);

    SlotSheet sheet(rows + planRow(112, 1, "212"), kind);
    QCOMPARE(sheet.form.cboGroup.items(), entries);
    QCOMPARE(sheet.grid().Rows() - sheet.grid().FixedRows(), 17);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(sheet.shown(it.key()), it.value());
    QCOMPARE(sheet.grid().RowHeight(sheet.grid().FixedRows()), 0);
}

void CabinetSlotsTest::noGatewayCardNoRows()
{
    SlotSheet sheet(cardRow(0, 4, QStringLiteral("20")));
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QVERIFY_RESULT(sheet.saveSlot(3, -1));
    QCOMPARE(sheet.stored(324), QStringList{});
}

void CabinetSlotsTest::save_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<RowTexts>("typed");   // place -> mode word
    QTest::addColumn<RowTexts>("written"); // field -> value over the slot's record
    QTest::addColumn<QString>("added");    // the record a slot without one gets

    // Stored: field 3, AUTO (1), Null, 255, a code without a word; the
    // places and ports Null; and the record of another slot.
    const QString gapped =
        slotRecord(0, 4, {{3, "7"}, {5, "1"}, {8, "NULL"}, {11, "255"}, {14, "9"}}) +
        slotRecord(1, 4, {{3, "9"}, {5, "1"}});
    QTest::newRow("a slot without a record saved untouched: nothing written")
        << QString() << RowTexts{} << RowTexts{} << QString();
    QTest::newRow("a slot with a record saved untouched: nothing written")
        << gapped << RowTexts{} << RowTexts{} << QString();
    QTest::newRow("one mode changed: its field alone")
        << gapped << RowTexts{{2, "FAX"}} << RowTexts{{8, "2"}} << QString();
    QTest::newRow("a blank mode stores Null; a Null left Null")
        << gapped << RowTexts{{1, " none "}, {2, " "}, {16, "FAX"}} << RowTexts{{5, "0"}, {50, "2"}}
        << QString();
    QTest::newRow("a mode over a code without a word")
        << gapped << RowTexts{{4, "VOICE"}} << RowTexts{{14, "1"}} << QString();
    QStringList typed(16, QStringLiteral("3"));
    typed[15] = QStringLiteral("2");
    QTest::newRow("one mode of a slot without a record: the slot as shown, places 0-15, its ports")
        << slotRecord(1, 4, {{5, "1"}}) << RowTexts{{16, "FAX"}} << RowTexts{}
        << savedRecord(0, 4, "<null>", 112, typed);
}

void CabinetSlotsTest::save()
{
    QFETCH(QString, record);
    QFETCH(RowTexts, typed);
    QFETCH(RowTexts, written);
    QFETCH(QString, added);

    SlotSheet sheet(cardRow(0, 4, QStringLiteral("53")) + planRow(112, 1, "212") + record);
    // Records of other slots, and the fields of the slot's own that no
    // typed mode stands for, stay as they were.
    QStringList expected = sheet.stored(324);
    for (QString& row : expected) {
        if (!row.startsWith(QStringLiteral("0|4|")))
            continue;
        QStringList fields = row.split(u'|');
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            fields[it.key()] = it.value();
        row = fields.join(u'|');
    }
    if (!added.isEmpty())
        expected << added;
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        sheet.grid().setTextMatrix(sheet.placeRow(it.key()), 3, it.value());
    QVERIFY_RESULT(sheet.saveSlot(0, 4));
    QCOMPARE(sheet.stored(324), expected);

    // What was saved shows again as typed, a blank as AUTO.
    QStringList again = dataRows(sheet.grid());
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        const QString word = it.value().trimmed().toUpper();
        again[it.key()] = again.at(it.key()).section(u'|', 0, 2) + u'|' +
                          (word.isEmpty() ? QStringLiteral("AUTO") : word);
    }
    SetSheetForEachMMC(*sheet.context, 324, 0, 4);
    QCOMPARE(dataRows(sheet.grid()), again);
}

void CabinetSlotsTest::refusals_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("planChange");
    QTest::addColumn<QString>("message");

    QTest::newRow("a word of no item")
        << 3 << "FAST" << QString()
        << "MMC 324, row 4, column MODE: \"FAST\" is not one of the words";
    QTest::newRow("the heading word is no mode")
        << 3 << "GATEWAY PORT MODE" << QString()
        << "MMC 324, row 4, column MODE: \"GATEWAY PORT MODE\" is not one of the words";
    QTest::newRow("a station the numbering plan no longer holds")
        << 1 << QString() << "UPDATE \"724\" SET tenant1_no = '213' WHERE port_no = 112"
        << "MMC 324, row 2, column STATION: \"212\" is no station number";
}

void CabinetSlotsTest::refusals()
{
    QFETCH(int, place);
    QFETCH(QString, typed);
    QFETCH(QString, planChange);
    QFETCH(QString, message);

    SlotSheet sheet(cardRow(0, 4, QStringLiteral("53")) + planRow(112, 1, "212") +
                    slotRecord(0, 4, {{5, "1"}}));
    const QStringList before = sheet.stored(324);
    if (!typed.isNull())
        sheet.grid().setTextMatrix(sheet.placeRow(place), 3, typed);
    if (!planChange.isEmpty())
        QVERIFY_RESULT(sheet.state.gWorkDb.execute(planChange));
    const QStringList edited = dataRows(sheet.grid());
    const Result<void> saved = sheet.saveSlot(0, 4);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.startsWith(message), qPrintable(saved.error().message));
    // Nothing is written and the edits stay for the next try.
    QCOMPARE(sheet.stored(324), before);
    QCOMPARE(dataRows(sheet.grid()), edited);
}

void CabinetSlotsTest::preview()
{
    SlotSheet sheet(cardRow(0, 5, QStringLiteral("53")) + planRow(128, 1, "205") +
                    planRow(130, 1, "3001") + slotRecord(0, 5, {{8, "0"}}));
    Grid copy(sheet.grid());
    for (int place = 4; place <= 16; ++place) // left out by the print range
        copy.setRowHeight(sheet.placeRow(place), 0);
    PreviewSheet shown;
    shown.tenantText = QStringLiteral("1");
    shown.groupText = QStringLiteral("6");
    QCOMPARE(::previewedLines(sheet, 324, shown, &copy),
             (QStringList{"( C1-S6) SETTING : GATEWAY PORT MODE", "01-205  : AUTO",
                          "02-     : NONE", "03-3001 : AUTO"}));
}

VARNIK_TEST_MAIN(CabinetSlotsTest)
} // namespace mmc300_cabinet_slots_test
#include "mmc300_cabinet_slots_test.moc"
