// The per-port flag lists 3041 and 3141: a row per flag of the port chosen,
// ON for a set flag, the lists packed eight flags a byte (bit 0 first, a
// Null byte all set), a save writing the bytes changed over the port's
// record; the all entry starts from every flag set and its save gives the
// flags changed to every port of the range. 3041 previews two
// rows a line; neither prints to file and 3141 has no preview.

#include <QtTest>

#include "support/test_main.h"

#include "port_fixture.h"

namespace mmc300_flag_lists_test {

namespace {

// Rows of the sheet by their index.
using RowTexts = QMap<int, QString>;

constexpr int kShortLists = 133; // database versions above 1.32
constexpr int kLongLists = 132;

// A record of 3041 or 3141 setting only the given bytes; the others stay Null.
QString flagRecord(int mmc, int port, const QMap<int, int>& bytes)
{
    QStringList columns{QStringLiteral("port_no")};
    QStringList values{QString::number(port)};
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it) {
        columns << QStringLiteral("flags_%1").arg(it.key());
        values << QString::number(it.value());
    }
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);\n")
        .arg(mmc)
        .arg(columns.join(u','), values.join(u','));
}

struct FlagSheet : PortSheet
{
    FlagSheet(int mmc, int version, const QString& rows = QString()) : PortSheet(rows), mmc(mmc)
    {
        state.gDbVersion = version;
        state.gLangTexts.insert(8612, 0, QStringLiteral("ALL"));
        show(mmc);
    }

    // Shows the group selector's entry `group` (the all entry is the last).
    void pick(int group)
    {
        form.cboGroup.setText(form.cboGroup.List(group));
        SetSheetForEachMMC(*context, mmc, 0, group);
    }
    int allEntry() const { return form.cboGroup.ListCount() - 1; }

    Result<void> saveGroup(int group)
    {
        int number = mmc;
        return SaveSheetForEachMMC(*context, number, 0, group);
    }

    // Data row `flag` (0-based) of the grid, its cells joined by "|".
    QString flagRow(int flag) { return dataRows(grid()).value(flag); }

    // Fields 1 onward of a port's record.
    QStringList bytesOf(int port) { return storedOf(mmc, port).split(u'|').mid(1); }
    QList<int> storedPorts()
    {
        QList<int> ports;
        for (const QString& row : stored(mmc))
            ports << row.section(u'|', 0, 0).toInt();
        return ports;
    }

    int mmc;
};

// A stored row of 3041 or 3141: the port, then `count` bytes, Null but
// those given.
QString storedRow(int port, int count, const QMap<int, int>& bytes)
{
    QStringList fields{QString::number(port)};
    for (int k = 1; k <= count; ++k)
        fields << (bytes.contains(k) ? QString::number(bytes.value(k)) : QStringLiteral("<null>"));
    return fields.join(u'|');
}

// A record 3041 from 1.33 adds for a port: both lists every flag set but
// those given, the bytes past them 0.
QString allSetRow(int port, const QMap<int, int>& bytes)
{
    QMap<int, int> all;
    for (int k = 1; k <= 100; ++k)
        all.insert(k, bytes.value(k, k <= 50 ? 255 : 0));
    return storedRow(port, 100, all);
}

// The bytes a save writes: `count` bytes of `value`.
QStringList repeated(int count, int value)
{
    return QStringList(count, QString::number(value));
}

} // namespace

class FlagListsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void allEntryShowsEverythingSet();
    void savePacksTheRowsOfEachList_data();
    void savePacksTheRowsOfEachList();
    void saveOfOnePortWritesOnlyItsRecord();
    void saveKeepsWhatTheListsDoNotShow_data();
    void saveKeepsWhatTheListsDoNotShow();
    void allEntryWritesEveryPort_data();
    void allEntryWritesEveryPort();
    void allEntryUntouchedWritesNothing();
    void preview();
    void noPrintToFileAndNoPreviewOf3141();
};

void FlagListsTest::display_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<RowTexts>("shown"); // flag -> row

    QTest::newRow("3041 from 1.33: no record, every flag set, rows 301 to 500")
        << 3041 << kShortLists << QString() << 200
        << RowTexts{{0, "301|ON|ON"}, {199, "500|ON|ON"}};
    // Byte 1 = 5: flags 1 and 3; byte 2 Null; second list from field 51.
    QTest::newRow("3041 up to 1.32: bits, a Null byte, the second list from field 51")
        << 3041 << kLongLists << flagRecord(3041, 0, {{1, 5}, {3, 0}, {50, 0x80}, {51, 0}}) << 400
        << RowTexts{{0, "1|ON|OFF"},   {1, "2|OFF|OFF"},    {2, "3|ON|OFF"},   {8, "9|ON|ON"},
                    {16, "17|OFF|ON"}, {398, "399|OFF|ON"}, {399, "400|ON|ON"}};
    QTest::newRow("3041 from 1.33: the second list from field 26, bytes past 50 unread")
        << 3041 << kShortLists << flagRecord(3041, 0, {{25, 0x7F}, {26, 0xFE}, {51, 0}}) << 200
        << RowTexts{{0, "301|ON|OFF"}, {1, "302|ON|ON"}, {199, "500|OFF|ON"}};
    QTest::newRow("3041: another port's record is not shown")
        << 3041 << kShortLists << flagRecord(3041, 1, {{1, 0}}) << 200
        << RowTexts{{0, "301|ON|ON"}};
    // Byte 38 = 0xF2: flags 297 to 300 are its bits 0 to 3.
    QTest::newRow("3141: byte 38 holds flags 297 to 300")
        << 3141 << kShortLists << flagRecord(3141, 0, {{1, 0}, {37, 255}, {38, 0xF2}}) << 300
        << RowTexts{{0, "1|OFF"},    {288, "289|ON"},  {296, "297|OFF"},
                    {297, "298|ON"}, {298, "299|OFF"}, {299, "300|OFF"}};
}

void FlagListsTest::display()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QString, rows);
    QFETCH(int, dataRows);
    QFETCH(RowTexts, shown);

    FlagSheet sheet(mmc, version, rows);
    QCOMPARE(sheet.grid().Rows() - sheet.grid().FixedRows(), dataRows);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(sheet.flagRow(it.key()), it.value());
}

void FlagListsTest::allEntryShowsEverythingSet()
{
    FlagSheet sheet(3041, kShortLists, flagRecord(3041, 0, {{1, 0}, {26, 0}}));
    QCOMPARE(sheet.form.cboGroup.List(sheet.allEntry()), QStringLiteral("ALL"));
    QCOMPARE(sheet.form.cboGroup.List(299), QStringLiteral("300"));
    QCOMPARE(sheet.flagRow(0), QStringLiteral("301|OFF|OFF"));
    sheet.pick(sheet.allEntry());
    QCOMPARE(sheet.flagRow(0), QStringLiteral("301|ON|ON"));
}

void FlagListsTest::savePacksTheRowsOfEachList_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<QPoint>>("cleared"); // (column, flag)
    QTest::addColumn<QStringList>("bytes");

    // Flag 1 is bit 0 of byte 1; a list's ninth flag starts its second byte.
    QTest::newRow("3041 from 1.33: lists in 1-25 and 26-50, then 0")
        << 3041 << kShortLists << QList<QPoint>{{1, 0}, {1, 9}, {2, 199}}
        << (QStringList{"254", "253"} + repeated(23, 255) + repeated(24, 255) + QStringList{"127"} +
            repeated(50, 0));
    QTest::newRow("3041 up to 1.32: lists in 1-50 and 51-100")
        << 3041 << kLongLists << QList<QPoint>{{1, 399}, {2, 7}}
        << (repeated(49, 255) + QStringList{"127"} + QStringList{"127"} + repeated(49, 255));
    QTest::newRow("3141: byte 38 keeps flags 297 to 300, its upper bits 0")
        << 3141 << kShortLists << QList<QPoint>{{1, 297}}
        << (repeated(37, 255) + QStringList{"13"});
}

void FlagListsTest::savePacksTheRowsOfEachList()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QList<QPoint>, cleared);
    QFETCH(QStringList, bytes);

    FlagSheet sheet(mmc, version);
    sheet.pick(4);
    for (const QPoint& cell : cleared)
        sheet.grid().setTextMatrix(sheet.grid().FixedRows() + cell.y(), cell.x(),
                                   QStringLiteral("OFF"));
    const QStringList shown = dataRows(sheet.grid());
    QVERIFY_RESULT(sheet.saveGroup(4));
    QCOMPARE(sheet.storedPorts(), QList<int>{4});
    QCOMPARE(sheet.bytesOf(4), bytes);

    // What was saved shows again as it was typed.
    sheet.pick(0);
    sheet.pick(4);
    QCOMPARE(dataRows(sheet.grid()), shown);
}

void FlagListsTest::saveOfOnePortWritesOnlyItsRecord()
{
    FlagSheet sheet(3041, kShortLists,
                    flagRecord(3041, 2, {{1, 1}}) + flagRecord(3041, 2, {{1, 64}}) +
                        flagRecord(3041, 7, {{1, 9}}));
    sheet.pick(2);
    // Only the word of id 1 sets a flag: anything else clears it.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("YES"));
    sheet.grid().setTextMatrix(2, 1, QStringLiteral(" on "));
    QVERIFY_RESULT(sheet.saveGroup(2));
    // The port's first record, the one shown, takes the byte changed; its
    // second record and the other port's stay.
    QCOMPARE(sheet.storedPorts(), (QList<int>{2, 2, 7}));
    QCOMPARE(sheet.bytesOf(2).mid(0, 2), (QStringList{"2", "<null>"}));
    QCOMPARE(sheet.stored(3041).at(1).section(u'|', 1, 1), QStringLiteral("64"));
    QCOMPARE(sheet.bytesOf(7).first(), QStringLiteral("9"));
}

void FlagListsTest::saveKeepsWhatTheListsDoNotShow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("typed"); // "row:column:word"
    QTest::addColumn<QStringList>("stored");

    // Byte 38 of 3141 holds flags 297 to 300 in its bits 0 to 3; bytes
    // left Null read as every flag set and stay Null while left as shown.
    const QString bits = flagRecord(3141, 0, {{1, 0}, {38, 0xF2}});
    QTest::newRow("3141 untouched: nothing written")
        << 3141 << bits << 0 << QStringList{}
        << QStringList{storedRow(0, 38, {{1, 0}, {38, 0xF2}})};
    QTest::newRow("3141: a flag of the last byte set, the bits past flag 300 kept")
        << 3141 << bits << 0 << QStringList{"297:1:ON"}
        << QStringList{storedRow(0, 38, {{1, 0}, {38, 0xF3}})};
    // From 1.33 the lists end at byte 50: byte 60 is none of theirs.
    const QString twice = flagRecord(3041, 3, {{1, 0}, {60, 7}}) + flagRecord(3041, 3, {{1, 9}}) +
                          flagRecord(3041, 8, {{1, 1}});
    QTest::newRow("3041: a later record, bytes past the lists and other ports kept")
        << 3041 << twice << 3 << QStringList{"9:1:OFF"}
        << QStringList{storedRow(3, 100, {{1, 0}, {2, 254}, {60, 7}}), storedRow(3, 100, {{1, 9}}),
                       storedRow(8, 100, {{1, 1}})};
    QTest::newRow("3041: a port without a record gets one as its lists show")
        << 3041 << twice << 4 << QStringList{"2:2:OFF"}
        << QStringList{storedRow(3, 100, {{1, 0}, {60, 7}}), storedRow(3, 100, {{1, 9}}),
                       storedRow(8, 100, {{1, 1}}), allSetRow(4, {{26, 253}})};
}

void FlagListsTest::saveKeepsWhatTheListsDoNotShow()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(int, port);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    FlagSheet sheet(mmc, kShortLists, records);
    sheet.pick(port);
    for (const QString& cell : typed)
        sheet.grid().setTextMatrix(cell.section(u':', 0, 0).toInt(),
                                   cell.section(u':', 1, 1).toInt(), cell.section(u':', 2));
    QVERIFY_RESULT(sheet.saveGroup(port));
    QCOMPARE(sheet.stored(mmc), stored);
}

void FlagListsTest::allEntryWritesEveryPort_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("ports");

    QTest::newRow("3041 from 1.33: 300 ports") << 3041 << kShortLists << 300;
    QTest::newRow("3041 up to 1.32: 400 ports") << 3041 << kLongLists << 400;
    QTest::newRow("3141: 300 ports") << 3141 << kLongLists << 300;
}

void FlagListsTest::allEntryWritesEveryPort()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(int, ports);

    // Port 5 holds flags 1 to 8 clear, its other bytes Null (every flag
    // set); a record of a port beyond the range is none the sheet shows.
    FlagSheet sheet(mmc, version, flagRecord(mmc, 5, {{1, 0}}) + flagRecord(mmc, 450, {{1, 0}}));
    const QString beyond = sheet.stored(mmc).at(1);
    sheet.pick(sheet.allEntry());
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveGroup(sheet.allEntry()));
    // Every port of the range gets the flag changed, a port without a
    // record one of its own; the flags left as shown keep what each port
    // holds, and a byte that already holds its flags stays as stored.
    QList<int> expected{5, 450};
    for (int port = 0; port < ports; ++port)
        if (port != 5)
            expected << port;
    QCOMPARE(sheet.storedPorts(), expected);
    QCOMPARE(sheet.bytesOf(5).mid(0, 2), (QStringList{"0", "<null>"}));
    QCOMPARE(sheet.stored(mmc).at(1), beyond);
    QCOMPARE(sheet.bytesOf(ports - 1).first(), QStringLiteral("254"));
    QCOMPARE(sheet.bytesOf(ports - 1).at(1), QStringLiteral("255"));

    // A port without a record now shows the lists the all entry showed.
    sheet.pick(ports - 1);
    QCOMPARE(sheet.flagRow(0).section(u'|', 1, 1), QStringLiteral("OFF"));
    QCOMPARE(sheet.flagRow(1).section(u'|', 1, 1), QStringLiteral("ON"));
}

void FlagListsTest::allEntryUntouchedWritesNothing()
{
    FlagSheet sheet(3041, kShortLists, flagRecord(3041, 5, {{1, 0}}));
    sheet.pick(sheet.allEntry());
    QVERIFY_RESULT(sheet.saveGroup(sheet.allEntry()));
    QCOMPARE(sheet.storedPorts(), QList<int>{5});
}

void FlagListsTest::preview()
{
    FlagSheet sheet(3041, kShortLists, flagRecord(3041, 0, {{1, 0xFB}, {26, 0xFE}}));
    Grid copy(sheet.grid());
    // The print range keeps flags 1, 3, 4 and 200.
    for (int row = copy.FixedRows(); row < copy.Rows(); ++row)
        copy.setRowHeight(row, 0);
    for (const int flag : {0, 2, 3, 199})
        copy.setRowHeight(copy.FixedRows() + flag, 300);
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("PORT");
    shown.groupText = QStringLiteral(" 1 ");
    const auto entry = [](const QString& label, const QString& a, const QString& b) {
        return u'(' + label + QStringLiteral(") LIST A: ") + a.leftJustified(7) +
               QStringLiteral("LIST B: ") + b.leftJustified(12);
    };
    QCOMPARE(::previewedLines(sheet, 3041, shown, &copy),
             (QStringList{"( PORT : 1 )", entry("301", "ON", "OFF") + entry("303", "OFF", "ON"),
                          entry("304", "ON", "ON") + entry("500", "ON", "ON")}));
}

void FlagListsTest::noPrintToFileAndNoPreviewOf3141()
{
    FlagSheet sheet(3141, kShortLists);
    QVERIFY(!sheet.registry.printFileCase(3041));
    QVERIFY(!sheet.registry.printFileCase(3141));
    QVERIFY(!sheet.registry.previewCase(3141));
    QVERIFY(sheet.registry.previewCase(3041));
}

VARNIK_TEST_MAIN(FlagListsTest)
} // namespace mmc300_flag_lists_test
#include "mmc300_flag_lists_test.moc"
