// The per-port flag lists 3041 and 3141: a row per flag of the port chosen,
// ON for a set flag, the lists packed eight flags a byte (bit 0 first, a
// Null byte all set); the all entry starts from every flag set and its
// save rewrites the table for every port of the range. 3041 previews two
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
    void saveOfOnePortReplacesOnlyItsRecord();
    void allEntryRewritesTheTable_data();
    void allEntryRewritesTheTable();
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

void FlagListsTest::saveOfOnePortReplacesOnlyItsRecord()
{
    FlagSheet sheet(3041, kShortLists,
                    flagRecord(3041, 2, {{1, 1}}) + flagRecord(3041, 2, {{1, 2}}) +
                        flagRecord(3041, 7, {{1, 9}}));
    sheet.pick(2);
    // Only the word of id 1 sets a flag: anything else clears it.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("YES"));
    sheet.grid().setTextMatrix(2, 1, QStringLiteral(" on "));
    QVERIFY_RESULT(sheet.saveGroup(2));
    QCOMPARE(sheet.storedPorts(), (QList<int>{7, 2}));
    QCOMPARE(sheet.bytesOf(2).first(), QStringLiteral("2"));
    QCOMPARE(sheet.bytesOf(7).first(), QStringLiteral("9"));
}

void FlagListsTest::allEntryRewritesTheTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("ports");

    QTest::newRow("3041 from 1.33: 300 ports") << 3041 << kShortLists << 300;
    QTest::newRow("3041 up to 1.32: 400 ports") << 3041 << kLongLists << 400;
    QTest::newRow("3141: 300 ports") << 3141 << kLongLists << 300;
}

void FlagListsTest::allEntryRewritesTheTable()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(int, ports);

    // A record of a port beyond the range goes too.
    FlagSheet sheet(mmc, version, flagRecord(mmc, 5, {{1, 0}}) + flagRecord(mmc, 450, {{1, 0}}));
    sheet.pick(sheet.allEntry());
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveGroup(sheet.allEntry()));
    QList<int> expected;
    for (int port = 0; port < ports; ++port)
        expected << port;
    QCOMPARE(sheet.storedPorts(), expected);
    QCOMPARE(sheet.bytesOf(ports - 1).first(), QStringLiteral("254"));
    QCOMPARE(sheet.bytesOf(5), sheet.bytesOf(0));

    // Every port now shows the lists the all entry showed.
    sheet.pick(ports - 1);
    QCOMPARE(sheet.flagRow(0).section(u'|', 1, 1), QStringLiteral("OFF"));
    QCOMPARE(sheet.flagRow(1).section(u'|', 1, 1), QStringLiteral("ON"));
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
