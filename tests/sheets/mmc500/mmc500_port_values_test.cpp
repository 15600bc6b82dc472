// The port value sheets 502 and 503: a row per line of the tenant, each
// number or its column's default (503's column 4 by the port's device from
// 3.01), what a save writes for blank cells, the columns kinds 17 and 18
// move and hide, and the print-file and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_port_values_test {

using namespace mmc500test;

namespace {

// A preview entry: the label in 27, ": " and the value, the whole in 38.
QString previewEntry(const QString& label, const QString& value)
{
    // Neither leftJustified call cuts, so a longer label or value would widen the entry instead of
    // losing text. "RX GAIN" with "1" takes 27 + 2 + 1 characters and gets 8 blanks after it.
    return (label.leftJustified(27) + QStringLiteral(": ") + value).leftJustified(38);
}

// Each field holds its own number, so a value shown, printed or stored tells which field it was
// read from. The tests on moved columns rest on this.
const QString kThirteen = QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13");

} // namespace

// Each test builds its own sheet from the records it needs, so no state passes between tests and
// they can run in any order. Tests with a _data slot run once per row of that slot.
class Mmc500PortValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void fiveValuesShownAndSaved();
    void fiveValuesPerTenant();
    void defaultsOfColumn4_data();
    void defaultsOfColumn4();
    void smallKindsMoveTheLastColumns_data();
    void smallKindsMoveTheLastColumns();
    void refusedCellWritesNothing();
    void printFile_data();
    void printFile();
    void printFileNoValueAsShown_data();
    void printFileNoValueAsShown();
    void previewLeavesOutHiddenColumns();
};

// Follows one record with gaps and one port without a record through showing, typing and saving,
// then saves again to prove that the defaults on display do not leak into the records.
void Mmc500PortValuesTest::fiveValuesShownAndSaved()
{
    Mmc500Sheet sheet(recordRows(502, {"3, 1, 2, 255, 4, NULL"}), 5);
    sheet.show(502);
    // The rows read port, number, then the fields, so field n stands in grid column n + 1. For 701
    // the stored 255 of field 3 shows as 8 and the Null of field 5 as 2. Port 5 has no record and
    // shows defaults throughout. 702, which 503 lists, has no row here.
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"3|701|1|2|8|4|2", "5|703|5|10|8|3|2"}));
    // Column 3 is field 2. Two blanks count as an empty cell, so the save must write the default
    // 10 there.
    sheet.type(QStringLiteral("703"), 3, QStringLiteral("  "));
    sheet.type(QStringLiteral("703"), 4, QStringLiteral("17"));
    QVERIFY_RESULT(sheet.save(502));
    // A cell typed blank stores the default it shows, never 255; cells left
    // as shown keep their values, 255 and Null included.
    const QStringList once{"3|1|2|255|4|<null>", "5|5|10|17|3|2"};
    QCOMPARE(sheet.stored(502), once);
    // Showing the sheet again puts 8 and 2 back over the stored 255 and Null of 701. A save that
    // wrote every cell on display would turn them into real values here.
    sheet.show(502);
    QVERIFY_RESULT(sheet.save(502));
    QCOMPARE(sheet.stored(502), once);
}

// Covers a record shared between tenants, and the rule that a port gets a record only once a cell
// differs from what was shown.
void Mmc500PortValuesTest::fiveValuesPerTenant()
{
    // One record per port serves both tenants; tenant 2 lists its own lines.
    Mmc500Sheet sheet(recordRows(502, {"3, 1, 2, 3, 4, 5"}), 5);
    // The second argument counts tenants from 0, so 1 is tenant 2. Port 3 is 701 for tenant 1 and
    // 2701 here, with the same five values.
    sheet.show(502, 1);
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"3|2701|1|2|3|4|5", "6|2706|5|10|8|3|2"}));
    // 2706 has no record: typed as shown, it gets none; typed over, one of
    // the defaults shown beside what was typed.
    sheet.type(QStringLiteral("2706"), 2, QStringLiteral("5"));
    // The 5 typed for 2706 equals the default already shown in field 1, so the save finds no
    // change and port 6 stays without a record.
    QVERIFY_RESULT(sheet.save(502, 1));
    QCOMPARE(sheet.stored(502), (QStringList{"3|1|2|3|4|5"}));
    sheet.type(QStringLiteral("2706"), 2, QStringLiteral("6"));
    // Now 6 differs from the shown 5, and the new record takes the other four cells as shown: 10,
    // 8, 3, 2. The sheet is not shown again between the two saves, so the first must leave the
    // grid fit for another.
    QVERIFY_RESULT(sheet.save(502, 1));
    QCOMPARE(sheet.stored(502), (QStringList{"3|1|2|3|4|5", "6|6|10|8|3|2"}));
}

void Mmc500PortValuesTest::defaultsOfColumn4_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("column4"); // of 701 (device 7), 702 (9), 703 (24)

    // Column 4 holds field 3. Devices 7 and 9 share the default 2 while device 24 has 0; before
    // 3.01 the device makes no difference and the column gives 1.
    QTest::newRow("3.01: by device") << 301 << QStringList{"2", "2", "0"};
    QTest::newRow("3.00: the column's default") << 300 << QStringList{"1", "1", "1"};
}

// Checks that the default shown and the default saved for a blank cell are the same one, both for
// a port with a record and for ports without.
void Mmc500PortValuesTest::defaultsOfColumn4()
{
    QFETCH(int, version);
    QFETCH(QStringList, column4);
    // 702's record has no value in field 3; 701 and 703 have no record.
    Mmc500Sheet sheet(recordRows(503, {"4, 1, 1, 255, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1"}), 5, 0,
                      version);
    sheet.show(503);
    QStringList shown;
    // The cells returned start at grid column 2, past the port and the number, so index 2 is
    // column 4.
    for (const char* station : {"701", "702", "703"})
        shown << sheet.cells(QString::fromLatin1(station)).at(2);
    QCOMPARE(shown, column4);
    // The rest of the default row is the same in both versions; only its third value follows the
    // device.
    QCOMPARE(sheet.cells(QStringLiteral("701")).join(u'|'),
             QStringLiteral("4|4|%1|3|5|2|3|2|2|1|1|3|2").arg(column4.first()));

    // A cell typed blank saves the default shown in that cell.
    sheet.type(QStringLiteral("703"), 4, QString());
    // 702 has a record with 255 in field 3. Typing blank is a change, unlike leaving the cell
    // alone, so the 255 gives way to the default shown.
    sheet.type(QStringLiteral("702"), 4, QString());
    QVERIFY_RESULT(sheet.save(503));
    // A stored row starts with its port, so section 3 is field 3. Port 5 had no record before this
    // save; the blank cell alone brings one about, with 0 at 3.01 and 1 at 3.00.
    QCOMPARE(sheet.storedOf(503, 5).section(u'|', 3, 3), column4.last());
    QCOMPARE(sheet.storedOf(503, 4).section(u'|', 3, 3), column4.at(1));
}

void Mmc500PortValuesTest::smallKindsMoveTheLastColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QString>("saved");

    QTest::newRow("kind 5") << 5 << 1 << "1|2|3|4|5|6|7|8|9|10|11|12|13" << QList<int>{}
                            << "3|10|2|3|4|5|6|7|8|9|10|11|12|13";
    // Columns 2 to 14 are listed. Column 12 still holds field 11 but is hidden, while columns 13
    // and 14 show fields 11 and 12 in place of 12 and 13.
    QTest::newRow("kind 17: column 12 hidden, field 13 left alone")
        << 17 << 0 << "1|2|3|4|5|6|7|8|9|10|11|11|12" << QList<int>{12}
        << "3|10|2|3|4|5|6|7|8|9|10|11|12|13";
    // Column 10, which holds field 9, is hidden as well. Its value stays in the grid and must
    // survive the save like the others.
    QTest::newRow("kind 18, country 1: column 10 hidden too")
        << 18 << 1 << "1|2|3|4|5|6|7|8|9|10|11|11|12" << QList<int>{10, 12}
        << "3|10|2|3|4|5|6|7|8|9|10|11|12|13";
}

void Mmc500PortValuesTest::smallKindsMoveTheLastColumns()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QString, shown);
    QFETCH(QList<int>, hidden);
    QFETCH(QString, saved);
    Mmc500Sheet sheet(recordRows(503, {"3, " + kThirteen}), kind, country);
    sheet.show(503);
    QCOMPARE(sheet.cells(QStringLiteral("701")).join(u'|'), shown);
    QList<int> hiddenCols;
    // Columns 0 and 1 are the port and the number, so the search for hidden columns, those of
    // width 0, starts at 2.
    for (int col = 2; col < sheet.grid().Cols(); ++col)
        if (sheet.grid().ColWidth(col) == 0)
            hiddenCols << col;
    QCOMPARE(hiddenCols, hidden);

    // Only field 1 is edited, yet the whole record is compared. A save that matched fields to
    // columns by position on kinds 17 and 18 would write 11 into field 12 and 12 into field 13.
    sheet.type(QStringLiteral("701"), 2, QStringLiteral("10"));
    QVERIFY_RESULT(sheet.save(503));
    QCOMPARE(sheet.storedOf(503, 3), saved);
}

// A save is all or nothing: one refused cell also holds back the valid edits of other rows.
void Mmc500PortValuesTest::refusedCellWritesNothing()
{
    Mmc500Sheet sheet(recordRows(502, {"3, 1, 2, 3, 4, 5"}), 5);
    sheet.show(502);
    sheet.type(QStringLiteral("703"), 2, QStringLiteral("7"));
    // Column 6 is field 5. A stored 255 means no value, so it cannot be typed as a number and the
    // range ends at 254.
    sheet.type(QStringLiteral("701"), 6, QStringLiteral("255"));
    const auto refused = sheet.save(502);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("(0 to 254)")),
             qPrintable(refused.error().message));
    // The valid 7 typed for 703 must not have made a record for port 5 either.
    QCOMPARE(sheet.stored(502), QStringList{"3|1|2|3|4|5"});
}

void Mmc500PortValuesTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("lines");

    // Ports 702 (device 9) and 703 have no record: they print the defaults
    // the sheet shows them with, 503's line length following the device.
    auto defaults503 = [](const QString& number, const QString& lineLength, bool small,
                          bool countryOne) {
        // The list is in field order, so an entry's index is its field number less one. The
        // removals below count on that.
        const QList<std::pair<QString, QString>> all{
            {"RX GAIN", "4"},     {"TX GAIN", "4"},     {"LINE LENGTH", lineLength},
            {"RING DETECT", "3"}, {"BUSY DETECT", "5"}, {"CPT LEVEL", "2"},
            {"DTMF LEVEL", "3"},  {"DIAL DELAY", "2"},  {"METER LEVEL", "2"},
            {"ECHO CANCEL", "1"}, {"LOOP DETECT", "1"}, {"RELEASE GUARD", "3"},
            {"SEIZE DELAY", "2"}};
        // Kinds 17 and 18 print fields 11 and 12 under the last two captions,
        // with the defaults of the columns that show them, and no LOOP DETECT.
        QList<std::pair<QString, QString>> shown = all;
        // Index 10 is LOOP DETECT. It has to go before index 8, METER LEVEL: taken the other way
        // round, the list would have shifted and index 10 would be RELEASE GUARD.
        if (small)
            shown.removeAt(10);
        if (small && countryOne)
            shown.removeAt(8);
        QStringList lines;
        QString line = "( " + number + ") ";
        for (int i = 0; i < shown.size(); ++i) {
            line +=
                shown.at(i).first.leftJustified(21) + ": " + shown.at(i).second.leftJustified(10);
            // Two entries share a line, and an odd last one closes a line by itself. Thirteen
            // entries make seven lines, twelve make six, and eleven make six with SEIZE DELAY
            // alone on the last.
            if (i % 2 == 1 || i == shown.size() - 1) {
                lines << line;
                // Seven blanks match the width of "( 702) ", so the entries of later lines stand
                // under those of the first.
                line = QString(7, u' ');
            }
        }
        return lines;
    };
    // On kind 17 only fields 1 to 3 print, so the stored 4 and 5 of 701 appear nowhere.
    QTest::newRow("502 on kind 17: three values on two lines")
        << 502 << 17 << 0
        << QStringList{"( 701) RING OFF TIME               : 1      DIAL DELAY             : 2",
                       "       FLASH TIME                  : 3      ",
                       "( 703) RING OFF TIME               : 5      DIAL DELAY             : 10",
                       "       FLASH TIME                  : 8      "};
    QTest::newRow("502 on kind 5: five values on three lines")
        << 502 << 5 << 0
        << QStringList{"( 701) RING OFF TIME               : 1      DIAL DELAY             : 2",
                       "       FLASH TIME                  : 3      PAUSE TIME             : 4",
                       "       GUARD TIME                  : 5      ",
                       "( 703) RING OFF TIME               : 5      DIAL DELAY             : 10",
                       "       FLASH TIME                  : 8      PAUSE TIME             : 3",
                       "       GUARD TIME                  : 2      "};
    QTest::newRow("503: thirteen entries")
        << 503 << 5 << 0
        << QStringList{"( 701) RX GAIN              : 1         TX GAIN              : 2         ",
                       "       LINE LENGTH          : 3         RING DETECT          : 4         ",
                       "       BUSY DETECT          : 5         CPT LEVEL            : 6         ",
                       "       DTMF LEVEL           : 7         DIAL DELAY           : 8         ",
                       "       METER LEVEL          : 9         ECHO CANCEL          : 10        ",
                       "       LOOP DETECT          : 11        RELEASE GUARD        : 12        ",
                       "       SEIZE DELAY          : 13        "} +
               defaults503("702", "2", false, false) + defaults503("703", "0", false, false);
    // RELEASE GUARD prints 11 and SEIZE DELAY 12, one field lower than on kind 5, and field 13
    // does not print.
    QTest::newRow("503 on kind 17: twelve entries, fields 11 and 12 last")
        << 503 << 17 << 0
        << QStringList{"( 701) RX GAIN              : 1         TX GAIN              : 2         ",
                       "       LINE LENGTH          : 3         RING DETECT          : 4         ",
                       "       BUSY DETECT          : 5         CPT LEVEL            : 6         ",
                       "       DTMF LEVEL           : 7         DIAL DELAY           : 8         ",
                       "       METER LEVEL          : 9         ECHO CANCEL          : 10        ",
                       "       RELEASE GUARD        : 11        SEIZE DELAY          : 12       "
                       " "} +
               defaults503("702", "2", true, false) + defaults503("703", "0", true, false);
    // METER LEVEL is gone too, so the values jump from 8 to 10.
    QTest::newRow("503 on kind 17, country 1: eleven entries")
        << 503 << 17 << 1
        << QStringList{"( 701) RX GAIN              : 1         TX GAIN              : 2         ",
                       "       LINE LENGTH          : 3         RING DETECT          : 4         ",
                       "       BUSY DETECT          : 5         CPT LEVEL            : 6         ",
                       "       DTMF LEVEL           : 7         DIAL DELAY           : 8         ",
                       "       ECHO CANCEL          : 10        RELEASE GUARD        : 11        ",
                       "       SEIZE DELAY          : 12        "} +
               defaults503("702", "2", true, true) + defaults503("703", "0", true, true);
}

void Mmc500PortValuesTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QStringList, lines);
    // Only 701 has a tenant-1 number: port 6 (tenant 2 alone), port 9 (no
    // number) and port 20 (not in the plan) print nothing.
    const QString values = mmc == 502 ? QStringLiteral("1, 2, 3, 4, 5") : kThirteen;
    // The record of port 6 is put in ahead of port 3, yet the expected lines begin with 701.
    Mmc500Sheet sheet(
        recordRows(mmc, {"6, " + values, "3, " + values, "9, " + values, "20, " + values}), kind,
        country);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc500PortValuesTest::printFileNoValueAsShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("lines");

    // A stored 255 or Null prints the column's default, as the sheet shows
    // it (fiveValuesShownAndSaved); 703, without a record, the same.
    QTest::newRow("kind 5: 255 and Null in the last fields")
        << 5 << QStringLiteral("3, 1, 2, 255, 4, NULL")
        << QStringList{"( 701) RING OFF TIME               : 1      DIAL DELAY             : 2",
                       "       FLASH TIME                  : 8      PAUSE TIME             : 4",
                       "       GUARD TIME                  : 2      ",
                       "( 703) RING OFF TIME               : 5      DIAL DELAY             : 10",
                       "       FLASH TIME                  : 8      PAUSE TIME             : 3",
                       "       GUARD TIME                  : 2      "};
    // The gaps are in fields 1 and 2, which print as 5 and 10. Fields 4 and 5 hold values but do
    // not print on this kind.
    QTest::newRow("kind 17: 255 and Null in the first fields")
        << 17 << QStringLiteral("3, 255, NULL, 3, 4, 5")
        << QStringList{"( 701) RING OFF TIME               : 5      DIAL DELAY             : 10",
                       "       FLASH TIME                  : 3      ",
                       "( 703) RING OFF TIME               : 5      DIAL DELAY             : 10",
                       "       FLASH TIME                  : 8      "};
}

void Mmc500PortValuesTest::printFileNoValueAsShown()
{
    QFETCH(int, kind);
    QFETCH(QString, record);
    QFETCH(QStringList, lines);
    Mmc500Sheet sheet(recordRows(502, {record}), kind);
    QCOMPARE(printedLines(sheet, 502), lines);
}

// The preview is built from the grid as it stands, so columns of width 0 and rows of height 0 both
// drop out.
void Mmc500PortValuesTest::previewLeavesOutHiddenColumns()
{
    Mmc500Sheet sheet(recordRows(503, {"3, " + kThirteen}), 18, 1);
    sheet.show(503);
    // Only 701's row prints.
    sheet.grid().setRowHeight(sheet.rowOf(QStringLiteral("702")), 0);
    // Here a hidden row is left out, whereas the previews of 512 and 513 read hidden rows too.
    sheet.grid().setRowHeight(sheet.rowOf(QStringLiteral("703")), 0);
    const QString start = QStringLiteral("( 701) ");
    const QString indent(7, u' ');
    // Fields 9 and 13 are missing, and 11 comes once although two columns hold it, because column
    // 12 is hidden. Entries close up over the gaps, leaving SEIZE DELAY alone on the last line.
    QCOMPARE(previewedLines(sheet, 503),
             (QStringList{
                 start + previewEntry("RX GAIN", "1") + previewEntry("TX GAIN", "2"),
                 indent + previewEntry("LINE LENGTH", "3") + previewEntry("RING DETECT", "4"),
                 indent + previewEntry("BUSY DETECT", "5") + previewEntry("CPT LEVEL", "6"),
                 indent + previewEntry("DTMF LEVEL", "7") + previewEntry("DIAL DELAY", "8"),
                 indent + previewEntry("ECHO CANCEL", "10") + previewEntry("RELEASE GUARD", "11"),
                 indent + previewEntry("SEIZE DELAY", "12")}));

    Mmc500Sheet five(recordRows(502, {"3, 1, 2, 3, 4, 5"}), 5);
    five.show(502);
    // Only the first line is compared, since 703's row is not hidden on this sheet.
    QCOMPARE(previewedLines(five, 502).first(),
             start + previewEntry("RING OFF TIME", "1") + previewEntry("DIAL DELAY", "2"));
}

VARNIK_TEST_MAIN(Mmc500PortValuesTest)
} // namespace mmc500_port_values_test
#include "mmc500_port_values_test.moc"
