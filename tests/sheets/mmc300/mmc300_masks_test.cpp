// The bit-mask sheets 304, 314 and 433: one station's bits per port (every
// bit set for a station without a record), or the all entry that writes the
// bits changed from every bit set to every station; saves pack what the
// display unpacked, keep the bits and bytes the sheet did not show and,
// when they write, drop the common row 2000; each window works on bits of
// its own; the preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "port_fixture.h"
#include "shell/bitmap_rows.h"
#include "window_harness.h"

namespace mmc300_masks_test {

namespace {

// A mask record: the port, then the given bytes from field 1 on.
QString maskRow(int mmc, int port, const QStringList& bytes)
{
    QStringList columns{QStringLiteral("\"port_no\"")};
    for (int i = 1; i <= bytes.size(); ++i)
        columns << QStringLiteral("\"mask_%1\"").arg(i);
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3, %4);\n")
        .arg(mmc)
        .arg(columns.join(u','))
        .arg(port)
        .arg(bytes.join(u','));
}

// `count` bytes of `value`.
QStringList bytesOf(int count, const QString& value)
{
    return QStringList(count, value);
}

// The telephones 203 to 207 (ports 20 to 24) beside the fixture's plan.
QString moreStations()
{
    QString rows;
    for (int port = 20; port <= 24; ++port)
        rows += planRow(port, 1, QString::number(183 + port));
    return rows;
}

// The line types of 400, which list the lines of 304 and 433 off-line, as
// the program database has them.
QString lineTypesOf400()
{
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/line_types.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no line_types.sql");
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("INSERT INTO \"LineType\"")) &&
            line.contains(QStringLiteral("VALUES (400,")))
            return line;
    qFatal("no line types of 400");
}

struct MaskSheet : PortSheet
{
    explicit MaskSheet(const QString& workRows = QString(), int kind = 1)
        : PortSheet(workRows, kind, 0, lineTypesOf400() + u'\n')
    {
        state.gLangTexts.insert(8612, 0, QStringLiteral("ALL"));
        state.gLangTexts.insert(9470, 0, QStringLiteral("Station %1 is gone."));
    }

    // Opens the sheet as its window does and shows the group entry `entry`.
    void showEntry(int mmc, const QString& entry, int tenant = 0)
    {
        show(mmc, tenant);
        const int group = groupOf(entry);
        SetSheetForEachMMC(*context, mmc, tenant, group);
    }
    int groupOf(const QString& entry)
    {
        for (int i = 0; i < form.cboGroup.ListCount(); ++i)
            if (form.cboGroup.List(i) == entry)
                return i;
        qFatal("no group entry %s", qPrintable(entry));
    }
    Result<void> saveEntry(int mmc, const QString& entry, int tenant = 0)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, groupOf(entry));
    }
    // The port and the first `count` mask bytes of each record, "|" between.
    QStringList records(int mmc, int count)
    {
        return tableRows(state.gWorkDb, QString::number(mmc), u'|', 1 + count, QStringLiteral("-"));
    }
    QString portRecordOf(int mmc, int port, int count)
    {
        for (const QString& row : records(mmc, count))
            if (row.section(u'|', 0, 0) == QString::number(port))
                return row;
        return QString();
    }
};

} // namespace

class PortMasksTest : public QObject
{
    Q_OBJECT

private slots:
    void bitOfEachPort_data();
    void bitOfEachPort();
    void stationShowsItsStoredBits();
    void stationWithoutRecordShowsEveryBitSet_data();
    void stationWithoutRecordShowsEveryBitSet();
    void stationSaveKeepsWhatTheSheetDoesNotShow_data();
    void stationSaveKeepsWhatTheSheetDoesNotShow();
    void allEntryWritesChangedBitsToEveryStation();
    void allEntryUntouchedWritesNothing();
    void stationNoLongerInThePlan();
    void wordOfNoBitRefusesTheSave_data();
    void wordOfNoBitRefusesTheSave();
    void windowsKeepTheirOwnBits();
    void onLineListStaysAfterSave();
    void previewLines_data();
    void previewLines();
    void nothingPrintedToFile();
};

void PortMasksTest::bitOfEachPort_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("firstField");
    QTest::addColumn<int>("secondField");

    // Port p is bit p mod 8 of field p div 8 + 1, and of field B + p div 8 + 1
    // in the second mask, B the kind's byte count.
    QTest::newRow("kind 2, port 9: fields 2 and 27") << 2 << 1 << "2709" << 9 << 2 << 27;
    QTest::newRow("kind 1, port 3: fields 1 and 26") << 1 << 0 << "701" << 3 << 1 << 26;
    QTest::newRow("kind 5, port 13: fields 2 and 77") << 5 << 0 << "703" << 13 << 2 << 77;
    QTest::newRow("kind 17, port 13: fields 2 and 4") << 17 << 0 << "703" << 13 << 2 << 4;
    QTest::newRow("kind 30, one byte less: fields 1 and 25") << 30 << 0 << "702" << 5 << 1 << 25;
}

void PortMasksTest::bitOfEachPort()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, line);
    QFETCH(int, port);
    QFETCH(int, firstField);
    QFETCH(int, secondField);

    // Only the port's bit of the first mask is set.
    const int bit = 1 << (port % 8);
    QStringList bytes = bytesOf(150, QStringLiteral("0"));
    bytes[firstField - 1] = QString::number(bit);
    MaskSheet sheet(maskRow(304, 11, bytes), kind);
    const QString station = tenant == 0 ? QStringLiteral("201") : QStringLiteral("2201");
    sheet.showEntry(304, station, tenant);
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row) {
        const QString number = sheet.grid().TextMatrix(row, 1);
        QCOMPARE(sheet.cells(number),
                 (QStringList{number == line ? QStringLiteral("ON") : QStringLiteral("OFF"),
                              QStringLiteral("OFF")}));
    }

    // The bit moves from the first mask to the second.
    sheet.type(line, 2, QStringLiteral("OFF"));
    sheet.type(line, 3, QStringLiteral(" ON "));
    QVERIFY_RESULT(sheet.saveEntry(304, station, tenant));
    QStringList expected = bytesOf(150, QStringLiteral("0"));
    expected[secondField - 1] = QString::number(bit);
    QCOMPARE(sheet.portRecordOf(304, 11, 150), QStringLiteral("11|") + expected.join(u'|'));
}

void PortMasksTest::stationShowsItsStoredBits()
{
    // Kind 1: byte 1 Null (ports 0 to 7 clear), byte 2 all set; the
    // station's second mask starts at field 26.
    QStringList bytes = bytesOf(50, QStringLiteral("0"));
    bytes[0] = QStringLiteral("NULL");
    bytes[1] = QStringLiteral("255");
    bytes[25] = QStringLiteral("40"); // ports 3 and 5
    MaskSheet sheet(maskRow(304, 12, bytes) + maskRow(304, 2000, bytesOf(50, "0")));
    sheet.showEntry(304, QStringLiteral("202"));
    // Port 9 has no number in tenant 1 and no row.
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"3|701|OFF|ON", "5|702|OFF|ON", "13|703|ON|OFF"}));
    QCOMPARE(sheet.form.cboGroup.Text(), QStringLiteral("201"));
    QCOMPARE(sheet.form.cboGroup.List(sheet.form.cboGroup.ListCount() - 1), QStringLiteral("ALL"));
}

void PortMasksTest::stationWithoutRecordShowsEveryBitSet_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bytes"); // mask bytes written
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("304 kind 1: two masks of 25")
        << 304 << 1 << 50 << QStringList{"701|ON|ON", "702|ON|ON", "703|ON|ON"};
    QTest::newRow("433 kind 17: one mask of 2")
        << 433 << 17 << 2 << QStringList{"701|ON", "702|ON", "703|ON"};
    QTest::newRow("314 kind 19: its telephones, one mask of 5")
        << 314 << 19 << 5 << QStringList{"201|ON", "202|ON"};
}

void PortMasksTest::stationWithoutRecordShowsEveryBitSet()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, bytes);
    QFETCH(QStringList, shown);

    MaskSheet sheet(QString(), kind);
    sheet.showEntry(mmc, QStringLiteral("202"));
    QStringList rows;
    for (const QString& row : dataRows(sheet.grid()))
        rows << row.section(u'|', 1);
    QCOMPARE(rows, shown);

    // Left as shown, it gets no record: an untouched save writes nothing.
    QVERIFY_RESULT(sheet.saveEntry(mmc, QStringLiteral("202")));
    const int fields = mmc == 304 ? 150 : mmc == 314 ? 108 : 75;
    QCOMPARE(sheet.records(mmc, fields), QStringList());

    // One bit switched off: the record holds every other bit set.
    sheet.type(shown.first().section(u'|', 0, 0), 2, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveEntry(mmc, QStringLiteral("202")));
    const QStringList record = sheet.records(mmc, fields);
    QCOMPARE(record.size(), 1);
    QCOMPARE(record.first().section(u'|', 1 + bytes, -1),
             bytesOf(fields - bytes, QStringLiteral("-")).join(u'|'));
    QCOMPARE(record.first().count(QStringLiteral("|255")), bytes - 1);
}

void PortMasksTest::stationSaveKeepsWhatTheSheetDoesNotShow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("row");   // the row switched ON
    QTest::addColumn<QString>("saved"); // the stored bytes after the save

    // 314 shows and saves 2 bytes on kind 17: bytes 3 to 8 stay.
    QTest::newRow("314 kind 17 keeps bytes 3 to 8")
        << 314 << 17 << QStringList{"0", "0", "7", "7", "7", "7", "7", "7"} << "202"
        << "11|0|16|7|7|7|7|7|7";
    // Port 9 (no tenant-1 number, no row) and ports 0 to 2 keep their bits.
    QTest::newRow("433 kind 17: ports without a row keep their bits")
        << 433 << 17 << QStringList{"7", "2", "9"} << "701"
        << "11|15|2|9";
    // A Null byte reads as clear: it stays Null unless a bit of it changed.
    QTest::newRow("433 kind 17: a Null byte without a changed bit stays")
        << 433 << 17 << QStringList{"NULL", "NULL", "5"} << "701"
        << "11|8|-|5";
    QTest::newRow("304 kind 17: the second mask's Null bytes stay")
        << 304 << 17 << QStringList{"0", "0", "NULL", "NULL"} << "701"
        << "11|8|0|-|-";
    // Kinds 30 to 37: 314 saves the 33 bytes it shows.
    QTest::newRow("314 kind 30 saves what it shows")
        << 314 << 30 << QStringList{"0", "0", "0"} << "202"
        << "11|0|16|0";
}

void PortMasksTest::stationSaveKeepsWhatTheSheetDoesNotShow()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QStringList, stored);
    QFETCH(QString, row);
    QFETCH(QString, saved);

    MaskSheet sheet(maskRow(mmc, 11, stored), kind);
    sheet.showEntry(mmc, QStringLiteral("201"));
    sheet.type(row, 2, QStringLiteral("ON"));
    QVERIFY_RESULT(sheet.saveEntry(mmc, QStringLiteral("201")));
    QCOMPARE(sheet.portRecordOf(mmc, 11, int(stored.size())), saved);
}

void PortMasksTest::allEntryWritesChangedBitsToEveryStation()
{
    // Kind 17: two bytes a mask, fields 5 and 6 beyond them. Station 201
    // has a record, 202 none; port 9 (no row) and the common row have one.
    MaskSheet sheet(maskRow(304, 11, {"8", "255", "1", "2", "9", "9"}) +
                        maskRow(304, 2000, {"255", "255", "0", "0"}) +
                        maskRow(304, 9, {"1", "1", "1", "1"}),
                    17);
    sheet.showEntry(304, QStringLiteral("ALL"));
    // Every cell ON, whatever is stored.
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"3|701|ON|ON", "5|702|ON|ON", "13|703|ON|ON"}));

    sheet.type("702", 2, QStringLiteral("OFF"));
    sheet.type("703", 3, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveEntry(304, QStringLiteral("ALL")));
    // The bits changed from every bit set: port 5 clear in the first mask,
    // port 13 in the second; every other bit as the station had it (202,
    // without a record: set). The common row goes.
    QCOMPARE(sheet.records(304, 6),
             (QStringList{"11|8|255|1|2|9|9", "9|1|1|1|1|-|-", "12|223|255|255|223|-|-"}));

    // Each station shows the masks it got.
    sheet.showEntry(304, QStringLiteral("202"));
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"3|701|ON|ON", "5|702|OFF|ON", "13|703|ON|OFF"}));
    sheet.showEntry(304, QStringLiteral("201"));
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"3|701|ON|OFF", "5|702|OFF|OFF", "13|703|ON|OFF"}));
}

// The all entry shows every bit set whatever is stored: saved so, it gives
// no station anything, and the common row stays.
void PortMasksTest::allEntryUntouchedWritesNothing()
{
    MaskSheet sheet(maskRow(304, 11, {"8", "255", "1", "2", "9", "9"}) +
                        maskRow(304, 2000, {"255", "255", "0", "0"}),
                    17);
    const QStringList before = sheet.records(304, 6);
    sheet.showEntry(304, QStringLiteral("ALL"));
    QVERIFY_RESULT(sheet.saveEntry(304, QStringLiteral("ALL")));
    QCOMPARE(sheet.records(304, 6), before);
}

void PortMasksTest::stationNoLongerInThePlan()
{
    MaskSheet sheet(maskRow(433, 11, {"255", "255"}), 17);
    sheet.showEntry(433, QStringLiteral("201"));
    sheet.type("701", 2, QStringLiteral("OFF"));
    // Another window renumbers station 201 after the selectors were built.
    QVERIFY_RESULT(sheet.state.gWorkDb.execute(
        QStringLiteral("UPDATE \"724\" SET \"tenant1_no\" = '251' WHERE \"port_no\" = 11")));

    for (const QString& entry : {QStringLiteral("201"), QStringLiteral("ALL")}) {
        const Result<void> saved = sheet.saveEntry(433, entry);
        QVERIFY(!saved);
        QCOMPARE(saved.error().message, QStringLiteral("Station 201 is gone."));
        QCOMPARE(sheet.records(433, 2), QStringList{"11|255|255"});
    }
    // The edit is still on the sheet.
    QCOMPARE(sheet.cells("701"), QStringList{"OFF"});

    SetSheetForEachMMC(*sheet.context, 433, 0, sheet.groupOf(QStringLiteral("201")));
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
}

void PortMasksTest::wordOfNoBitRefusesTheSave_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    // A mistyped word is not a clear bit.
    QTest::newRow("304, first mask") << 304 << "201" << 2 << "OF";
    QTest::newRow("304, second mask") << 304 << "201" << 3 << "YES";
    QTest::newRow("433, the all entry") << 433 << "ALL" << 2 << "0FF";
}

void PortMasksTest::wordOfNoBitRefusesTheSave()
{
    QFETCH(int, mmc);
    QFETCH(QString, entry);
    QFETCH(int, col);
    QFETCH(QString, typed);

    MaskSheet sheet(maskRow(mmc, 11, {"255", "255"}) + maskRow(mmc, 12, {"7", "7"}), 17);
    sheet.showEntry(mmc, entry);
    const QStringList before = sheet.records(mmc, 2);
    sheet.type("701", 2, QStringLiteral("OFF"));
    sheet.type("703", col, typed);

    const Result<void> saved = sheet.saveEntry(mmc, entry);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.endsWith(u'"' + typed +
                                            QStringLiteral("\" is not one of the words this "
                                                           "column takes.")),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.records(mmc, 2), before);
}

void PortMasksTest::windowsKeepTheirOwnBits()
{
    // Station 201 has every bit set on 304 and none on 433.
    WindowHarness windows(portSheetInfo() + lineTypesOf400() + u'\n',
                          portPlan() + maskRow(304, 11, bytesOf(4, QStringLiteral("255"))) +
                              maskRow(433, 11, bytesOf(2, QStringLiteral("0"))),
                          17);
    registerMmc300Family(windows.workspace->registry());
    windows.setList({mmcItem(304, 3, 43), mmcItem(433, 2, 101)});
    SheetWindow* masks304 = windows.open(0);
    QVERIFY(masks304);
    SheetWindow* masks433 = windows.open(1);
    QVERIFY(masks433 && masks433 != masks304);
    QCOMPARE(masks433->form().cboGroup.Text(), QStringLiteral("201"));

    // The 433 window's display leaves the 304 window's bits alone: its save
    // keeps the bits of the ports it shows no row for.
    int mmc = 304;
    QVERIFY_RESULT(SaveSheetForEachMMC(masks304->context(), mmc, 0, 0));
    QCOMPARE(tableRows(windows.state.gWorkDb, QStringLiteral("304"), u'|', 5),
             QStringList{"11|255|255|255|255"});
    mmc = 433;
    QVERIFY_RESULT(SaveSheetForEachMMC(masks433->context(), mmc, 0, 0));
    QCOMPARE(tableRows(windows.state.gWorkDb, QStringLiteral("433"), u'|', 3),
             QStringList{"11|0|0"});
}

void PortMasksTest::onLineListStaysAfterSave()
{
    // On-line the common row lists ports 3 and 13.
    MaskSheet sheet(maskRow(304, 2000, {"8", "32", "0", "0"}), 17);
    sheet.state.gOnLine = true;
    sheet.hooks.UnpackBitmapRow = [](SheetContext& context, int mmc, int port) {
        return UnpackBitmapRow(context.state.gWorkDb, context.state.gSystemKind, mmc, port,
                               context.window.gBitArray);
    };
    sheet.showEntry(304, QStringLiteral("201"));
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"3|701|ON|ON", "13|703|ON|ON"}));
    // Saved untouched, the sheet writes nothing: the common row stays. A
    // save that writes a station's bits takes it away.
    QVERIFY_RESULT(sheet.saveEntry(304, QStringLiteral("201")));
    QCOMPARE(sheet.portRecordOf(304, 2000, 4), QStringLiteral("2000|8|32|0|0"));
    sheet.grid().setTextMatrix(sheet.grid().FixedRows(), 2, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveEntry(304, QStringLiteral("201")));
    QCOMPARE(sheet.portRecordOf(304, 2000, 4), QString());

    // A tenant change builds the selectors again: the same ports, the bit
    // saved among them.
    sheet.showEntry(304, QStringLiteral("2201"), 1);
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"3|2701|OFF|ON", "13|7'3|ON|ON"}));
}

void PortMasksTest::previewLines_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("304: two entries a line")
        << 304 << "201"
        << QStringList{"( STATION : 201 )",
                       "( 701) MASK 1: ON      MASK 2: OFF          ( 702) MASK 1: OFF     "
                       "MASK 2: ON           ",
                       "( 703) MASK 1: ON      MASK 2: ON           "};
    // Seven rows shown, one left out by the print range.
    QTest::newRow("314: six entries a line")
        << 314 << "ALL"
        << QStringList{"( STATION : ALL )",
                       "( 201) ON     ( 202) ON     ( 203) ON     ( 204) ON     ( 205) ON     "
                       "( 206) ON     ",
                       "( 207) ON     "};
}

void PortMasksTest::previewLines()
{
    QFETCH(int, mmc);
    QFETCH(QString, entry);
    QFETCH(QStringList, lines);

    // Station 201 on 304, kind 19 (five bytes a mask): ports 3 and 13 in the
    // first mask, 5 and 13 in the second.
    MaskSheet sheet(moreStations() + planRow(25, 1, QStringLiteral("208")) +
                        maskRow(304, 11, {"8", "32", "0", "0", "0", "32", "32", "0", "0", "0"}),
                    19);
    sheet.showEntry(mmc, entry);
    Grid copy(sheet.grid());
    if (mmc == 314)
        copy.setRowHeight(sheet.rowOf(QStringLiteral("208")), 0);
    PreviewSheet shown;
    shown.groupLabel = sheet.form.lblGroup.caption;
    shown.groupText = QStringLiteral(" ") + entry;
    QCOMPARE(::previewedLines(sheet, mmc, shown, &copy), lines);
}

void PortMasksTest::nothingPrintedToFile()
{
    // The print file holds only the frame's title block for these sheets,
    // whatever masks the stations keep.
    MaskSheet sheet(maskRow(304, 11, {"8", "255"}) + maskRow(314, 11, {"1", "2"}) +
                    maskRow(433, 12, {"255", "7"}));
    for (const int mmc : {304, 314, 433})
        QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
}

VARNIK_TEST_MAIN(PortMasksTest)
} // namespace mmc300_masks_test
#include "mmc300_masks_test.moc"
