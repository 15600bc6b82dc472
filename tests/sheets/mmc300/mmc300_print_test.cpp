// The port sheets in the print file (from their tables, every port with a
// tenant-1 number, in table order, then each port the sheet lists without a
// record, with what its row shows) and in the preview (from the sheet's
// grid copy, rows hidden there left out and not counted).

#include <QtTest>

#include "support/test_main.h"

#include "port_fixture.h"

namespace mmc300_print_test {

namespace {

// The width is a minimum: leftJustified does not truncate by default, so a longer text stays whole
// and pushes what follows to the right. The expected lines are compared exactly, so the trailing
// blanks added here count too.
QString padded(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

// Lines 720 to 729 on ports 20 to 29 for the longer prints.
QString moreLines()
{
    QString rows;
    for (int port = 20; port <= 29; ++port)
        rows += planRow(port, 7, QString::number(700 + port));
    return rows;
}

// Records of ports 20 to 20 + count - 1 with the given values in turn.
QString records(int mmc, int count, const QStringList& values)
{
    // The values repeat once the list is used up: seven records with "0", "1", "255" give ports 20
    // to 26 the values 0, 1, 255, 0, 1, 255, 0. The list must not be empty when count is above 0,
    // because the index is taken modulo its size.
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += portRecordOf(mmc, 20 + i, values.at(i % values.size()));
    return rows;
}

// Builds one entry as the sheets lay it out: the number right-aligned to four places in brackets,
// a blank, then the padded value. "701" with "5" and width 4 gives "( 701) 5   ". The prefix is
// seven characters for numbers of up to four digits, which is why continuation lines elsewhere are
// indented by seven blanks.
QString entry(const QString& station, const QString& value, int width)
{
    return u'(' + station.rightJustified(4, u' ') + QStringLiteral(") ") + padded(value, width);
}

// The entries of `stations`, each with `value`.
QStringList entries(const QStringList& stations, const QString& value, int width)
{
    QStringList all;
    for (const QString& station : stations)
        all << entry(station, value, width);
    return all;
}

// Lines 7`first` to 7`last` of moreLines().
QStringList linesFrom(int first, int last)
{
    // Takes port numbers, not line numbers: 21 and 29 give "721" to "729". Both ends are included,
    // and a first above last gives an empty list.
    QStringList stations;
    for (int port = first; port <= last; ++port)
        stations << QString::number(700 + port);
    return stations;
}

// Entries so many to a line, the last line shorter.
QStringList perLine(const QStringList& entries, int count)
{
    // Entries are joined without a separator because they already carry their padding. mid() stops
    // at the end of the list, so 13 entries at 3 a line give five lines, the last with one entry.
    // An empty list gives no lines. The count must be above zero, or the loop would not advance.
    QStringList lines;
    for (qsizetype i = 0; i < entries.size(); i += count)
        lines << entries.mid(i, count).join(QString());
    return lines;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// of its namesake. The printed tests check the text of the print file, the previewed ones the text
// made from a grid copy. Both kinds build a fresh PortSheet for each data row, so no state passes
// from one row to the next.
class PortPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printedLines_data();
    void printedLines();
    void optionsPrintWithMissingCaption();
    void optionsPrintTheWordsShown_data();
    void optionsPrintTheWordsShown();
    void previewedLines_data();
    void previewedLines();
    void previewOfPortOptions();
};

void PortPrintTest::printedLines_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Port 9 has only a tenant-2 number: neither printed nor counted. The
    // lines without a record follow, in the sheet's order (ports of device
    // 7, then the BRI line 702), with the values their rows show.
    const QString ones = QStringLiteral("(1) 1   (2) 1   (3) 1   (4) 1   (5) 1   (6) 1   ");
    QTest::newRow("301: a record, then the lines without one")
        << 301 << 1 << 0 << portRecordOf(301, 3, "255, 4, 0, 0, 0, 29")
        << QStringList{"( 701) (1) 1   (2) 5   (3) 1   (4) 1   (5) 1   (6) 30  ", "( 703) " + ones,
                       "( 702) " + ones};
    // 32767 means no value and prints None, as does 703, which has no record. 99 prints as 100, so
    // the result may grow to three digits.
    QTest::newRow("302: no value prints text 10000, a value above 98 plus 1")
        << 302 << 1 << 0
        << portRecordOf(302, 3, "32767") + portRecordOf(302, 9, "5") + portRecordOf(302, 5, "99")
        << QStringList{entry("701", "None", 8) + entry("702", "100", 8) + entry("703", "None", 8)};
    QTest::newRow("305: four records, then the lines without one, 3 a line")
        << 305 << 1 << 0
        << portRecordOf(305, 3, "0") + portRecordOf(305, 9, "1") + portRecordOf(305, 5, "1") +
               portRecordOf(305, 13, "2") + portRecordOf(305, 20, "255") + moreLines()
        << perLine(QStringList{entry("701", "NORMAL", 18), entry("702", "PRIVATE", 18),
                               entry("703", "SHARED", 18), entry("720", "NORMAL", 18)} +
                       entries(linesFrom(21, 29), "NORMAL", 18),
                   3);
    // The dash appears just when both parts are present. "11, ' Desk '" gives 201-Desk with the
    // text trimmed, "12, ''" gives 202 alone, "32767, 'Lobby'" gives the text alone, and 32767
    // with NULL leaves the value blank but keeps its entry.
    QTest::newRow("306: number-text, one of them, neither")
        << 306 << 1 << 0
        << portRecordOf(306, 3, "11, ' Desk '") + portRecordOf(306, 5, "32767, NULL") +
               portRecordOf(306, 13, "12, ''") + portRecordOf(306, 20, "32767, 'Lobby'") +
               moreLines()
        << perLine(QStringList{entry("701", "201-Desk", 35), entry("702", "", 35),
                               entry("703", "202", 35), entry("720", "Lobby", 35)} +
                       entries(linesFrom(21, 29), "", 35),
                   2);
    QTest::newRow("308: 2000, none, a port without a tenant-1 number, five a line")
        << 308 << 1 << 0
        << portRecordOf(308, 3, "2000") + portRecordOf(308, 5, "32767") +
               portRecordOf(308, 13, "9") + records(308, 3, {"11"}) + moreLines()
        << perLine(QStringList{entry("701", "All", 8), entry("702", "None", 8),
                               entry("703", "None", 8)} +
                       entries(linesFrom(20, 22), "201", 8) + entries(linesFrom(23, 29), "None", 8),
                   5);
    QStringList nine;
    for (int i = 0; i < 9; ++i)
        nine << QString::number(i);
    QTest::newRow("310: nine records, then the lines without one, 7 a line")
        << 310 << 1 << 0 << records(310, 9, nine) + moreLines()
        << QStringList{entry("720", "1", 4) + entry("721", "2", 4) + entry("722", "3", 4) +
                           entry("723", "4", 4) + entry("724", "5", 4) + entry("725", "6", 4) +
                           entry("726", "7", 4),
                       entry("727", "8", 4) + entry("728", "9", 4) +
                           entries({"701", "703", "729", "702"}, "1", 4).join(QString())};
    // The three cases differ on purpose: 701 has its own values, 702 has 255 in each field and 703
    // has no record. The last two must print alike (ON, ON, NORMAL), which shows that 255 and a
    // missing record both fall back to the default. Port 9 must not appear.
    const QString records312 = portRecordOf(312, 3, "0, 1, 2") + portRecordOf(312, 9, "0, 0, 0") +
                               portRecordOf(312, 5, "255, 255, 255");
    QTest::newRow("312: country 1, kind 17, the three options, 3 a line")
        << 312 << 17 << 1 << records312
        << QStringList{
               entry("701", padded("OPT 1 : OFF", 20) + padded("OPT 2 : ON", 20) + "OPT 3 : FAST",
                     60) +
               entry("702", padded("OPT 1 : ON", 20) + padded("OPT 2 : ON", 20) + "OPT 3 : NORMAL",
                     60) +
               entry("703", padded("OPT 1 : ON", 20) + padded("OPT 2 : ON", 20) + "OPT 3 : NORMAL",
                     60)};
    // The same records as above, but the third option is dropped, so the entry is 40 wide instead
    // of 60. All three entries still fit on one line.
    QTest::newRow("312: country 1, other kinds, both options, 3 a line")
        << 312 << 1 << 1 << records312
        << QStringList{entry("701", padded("OPT 1 : OFF", 20) + "OPT 2 : ON", 40) +
                       entry("702", padded("OPT 1 : ON", 20) + "OPT 2 : ON", 40) +
                       entry("703", padded("OPT 1 : ON", 20) + "OPT 2 : ON", 40)};
    // Outside country 1 the caption has no blank before its colon and each option is 15 wide. The
    // third option closes the line and is not padded.
    QTest::newRow("312: kind 18, a line each with three options")
        << 312 << 18 << 0 << records312
        << QStringList{
               "( 701) " + padded("OPT 1: OFF", 15) + padded("OPT 2: ON", 15) + "OPT 3: FAST",
               "( 702) " + padded("OPT 1: ON", 15) + padded("OPT 2: ON", 15) + "OPT 3: NORMAL",
               "( 703) " + padded("OPT 1: ON", 15) + padded("OPT 2: ON", 15) + "OPT 3: NORMAL"};
    QTest::newRow("312: other kinds, 2 a line")
        << 312 << 1 << 0 << records312
        << QStringList{"( 701) " + padded("OPT 1: OFF", 15) + padded("OPT 2: ON", 15) + "( 702) " +
                           padded("OPT 1: ON", 15) + padded("OPT 2: ON", 15),
                       "( 703) " + padded("OPT 1: ON", 15) + padded("OPT 2: ON", 15)};
    // Port 11 prints as its number 201. 702 stores 32767 and 255, and 703 has no record, yet both
    // print None and ALL. The second item ends the line without padding.
    QTest::newRow("316: a line each")
        << 316 << 1 << 0
        << portRecordOf(316, 3, "11, 1") + portRecordOf(316, 9, "11, 1") +
               portRecordOf(316, 5, "32767, 255")
        << QStringList{"( 701) " + padded("DESTINATION : 201", 25) + "FORWARD : BUSY",
                       "( 702) " + padded("DESTINATION : None", 25) + "FORWARD : ALL",
                       "( 703) " + padded("DESTINATION : None", 25) + "FORWARD : ALL"};
    QTest::newRow("317: seven records, then the lines without one, 5 a line")
        << 317 << 1 << 0 << records(317, 7, {"0", "1", "255"}) + moreLines()
        << perLine(QStringList{entry("720", "OFF", 8), entry("721", "ON", 8),
                               entry("722", "OFF", 8), entry("723", "OFF", 8),
                               entry("724", "ON", 8)} +
                       entries(linesFrom(25, 26), "OFF", 8) +
                       entries({"701", "703", "727", "728", "729", "702"}, "OFF", 8),
                   5);
    QTest::newRow("318: three records, then the lines without one, 3 a line")
        << 318 << 1 << 0 << records(318, 3, {"1"}) + moreLines()
        << perLine(entries(linesFrom(20, 22), "REVERSED", 16) +
                       entries(QStringList{"701", "703"} + linesFrom(23, 29) + QStringList{"702"},
                               "NORMAL", 16),
                   3);
    // Stored values print one higher and are filled to two digits: 0 gives 01, 8 gives 09, 9 gives
    // 10 and 98 gives 99. 255, NULL and a missing record all give None.
    QTest::newRow("320: two digits, and text 10000")
        << 320 << 1 << 0
        << portRecordOf(320, 3, "0") + portRecordOf(320, 5, "8") + portRecordOf(320, 13, "9") +
               portRecordOf(320, 20, "255") + portRecordOf(320, 21, "NULL") +
               portRecordOf(320, 22, "98") + moreLines()
        << perLine(QStringList{entry("701", "01", 8), entry("702", "09", 8), entry("703", "10", 8),
                               entry("720", "None", 8), entry("721", "None", 8),
                               entry("722", "99", 8)} +
                       entries(linesFrom(23, 29), "None", 8),
                   5);
    const QString records321 = portRecordOf(321, 5, "0, 'B'") + portRecordOf(321, 3, "2, 'C'") +
                               portRecordOf(321, 3, "0, ' A '") + portRecordOf(321, 3, "1, ''") +
                               portRecordOf(321, 9, "0, 'X'");
    QTest::newRow("321: kind 1, two tables a port, ports in order")
        << 321 << 1 << 0 << records321
        << QStringList{"( 701) " + padded("1 : A", 35) + padded("2 : None", 35),
                       "( 702) " + padded("1 : B", 35) + padded("2 : None", 35),
                       "( 703) " + padded("1 : None", 35) + padded("2 : None", 35)};
    // Tables print two to a line, and the second line starts with seven blanks in place of the
    // number, so its items stand under those above. The text C of table 2 now appears as item 3.
    QTest::newRow("321: kind 5, four tables on two lines")
        << 321 << 5 << 0 << records321
        << QStringList{"( 701) " + padded("1 : A", 35) + padded("2 : None", 35),
                       "       " + padded("3 : C", 35) + padded("4 : None", 35),
                       "( 702) " + padded("1 : B", 35) + padded("2 : None", 35),
                       "       " + padded("3 : None", 35) + padded("4 : None", 35),
                       "( 703) " + padded("1 : None", 35) + padded("2 : None", 35),
                       "       " + padded("3 : None", 35) + padded("4 : None", 35)};
}

void PortPrintTest::printedLines()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    // The sheet is not shown first, as the print reads the tables. The leading :: is needed
    // because this slot has the same name as the fixture's function and would hide it.
    PortSheet sheet(rows, kind, country);
    QCOMPARE(::printedLines(sheet, mmc), lines);
}

void PortPrintTest::optionsPrintWithMissingCaption()
{
    // Fifteen fields in all: DIAL_TYPE 3, RING_MODE 1, CLI_DISPLAY 255 and twelve zeros. Port 9
    // gets the same record but must add no entry to the print.
    QStringList fields{"3", "1", "255"};
    for (int field = 4; field <= 15; ++field)
        fields << QStringLiteral("0");
    PortSheet sheet(
        portRecordOf(300, 3, fields.join(u',')) + portRecordOf(300, 9, fields.join(u',')), 5);
    // RING_MODE (field 2) has no caption: it is left out, and DIAL_TYPE
    // keeps a line of its own.
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        QStringLiteral("DELETE FROM mmc_text WHERE mmc_no = 300 AND text_id = 6")));
    // The sheet has to read its tables again after the delete, or the removed caption could still
    // be in use.
    sheet.reread();

    const QStringList lines = ::printedLines(sheet, 300);
    const QString indent(7, u' ');
    auto item = [](const QString& label, const QString& value) {
        return padded(label, 20) + QStringLiteral(" : ") + value;
    };
    // 701's entry, then those of 703 and 702, which have no record.
    QCOMPARE(lines.size(), 27);
    // Three entries of nine lines: the number, DIAL_TYPE alone, then the other 13 fields two a
    // line, the seventh line holding just NOCOST_PRINT. Hence the entries start at 0, 9 and 18.
    QCOMPARE(lines.at(0), QStringLiteral("( 701) "));
    QCOMPARE(lines.at(1), indent + item("DIAL_TYPE", "PULSE"));
    // A field of 255 prints the column's default, as its row shows it.
    QCOMPARE(lines.at(2),
             padded(indent + item("CLI_DISPLAY", "OFF"), 40) + item("TOLL_CLASS", "OFF"));
    QCOMPARE(lines.at(8), indent + item("NOCOST_PRINT", "OFF"));
    // A line without a record prints the column's default, as its row
    // shows it, not word 0.
    QCOMPARE(lines.at(9), QStringLiteral("( 703) "));
    QCOMPARE(lines.at(10), indent + item("DIAL_TYPE", "DTMF"));
    QCOMPARE(lines.at(18), QStringLiteral("( 702) "));
}

// Word 0 and the default differ for this column, so a print that treated 255 or Null as 0 would
// show OFF and fail. "NULL" goes into the record as an SQL word, not as text.
void PortPrintTest::optionsPrintTheWordsShown_data()
{
    QTest::addColumn<QString>("dialType");
    QTest::addColumn<QString>("word");

    // Word 0 is OFF; the column's default DTMF.
    QTest::newRow("255: the column's default") << "255"
                                               << "DTMF";
    QTest::newRow("Null: the column's default") << "NULL"
                                                << "DTMF";
    QTest::newRow("0: word 0") << "0"
                               << "OFF";
    QTest::newRow("3: its word") << "3"
                                 << "PULSE";
}

// The print of a stored value writes the word its row shows.
void PortPrintTest::optionsPrintTheWordsShown()
{
    QFETCH(QString, dialType);
    QFETCH(QString, word);

    QStringList fields{dialType};
    for (int field = 2; field <= 15; ++field)
        fields << QStringLiteral("0");
    // Only the first field varies; the other fourteen are zero. Column 2 of the grid is checked
    // before the print, so a failure tells whether the row or the print has the wrong word.
    PortSheet sheet(portRecordOf(300, 3, fields.join(u',')), 5);
    sheet.show(300);
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf(QStringLiteral("701")), 2), word);

    const QStringList lines = ::printedLines(sheet, 300);
    // Guards the at() calls below, which must not be reached with fewer than two lines.
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.at(0), QStringLiteral("( 701) "));
    const QString dialLine = QString(7, u' ') + padded("DIAL_TYPE", 20) + QStringLiteral(" : ");
    // Just the start is compared, because RING_MODE has its caption here and follows on the same
    // line. The first item ends at 40 characters: 7 of indent, 20 of caption, 3 for the colon and
    // 10 for the value.
    QVERIFY2(lines.at(1).startsWith(dialLine + padded(word, 10)), qPrintable(lines.at(1)));
}

// The country is left to PortSheet's default. Since 702 is hidden, 701 and 703 must stand side by
// side with no gap. Several widths differ from the print, and where the print writes None for
// sheets 302, 308, 320 and 321, the preview leaves the value blank as the grid does.
void PortPrintTest::previewedLines_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Row 2 (line 702) is hidden in the copy.
    QTest::newRow("310: the shared block, a hidden row not counted")
        << 310 << 1 << portRecordOf(310, 3, "4")
        << QStringList{entry("701", "5", 4) + entry("703", "1", 4)};
    QTest::newRow("320") << 320 << 1 << portRecordOf(320, 13, "9")
                         << QStringList{entry("701", "", 4) + entry("703", "10", 4)};
    QTest::newRow("308") << 308 << 1 << portRecordOf(308, 3, "2000")
                         << QStringList{entry("701", "All", 8) + entry("703", "", 8)};
    QTest::newRow("319: width 15")
        << 319 << 1 << portRecordOf(319, 13, "1")
        << QStringList{entry("701", "STANDARD", 15) + entry("703", "EXTENDED", 15)};
    QTest::newRow("302: width 5") << 302 << 1 << portRecordOf(302, 3, "4")
                                  << QStringList{entry("701", "5", 5) + entry("703", "", 5)};
    QTest::newRow("305: width 22")
        << 305 << 1 << portRecordOf(305, 3, "2")
        << QStringList{entry("701", "SHARED", 22) + entry("703", "NORMAL", 22)};
    QTest::newRow("306: two a line")
        << 306 << 1 << portRecordOf(306, 3, "11, 'Desk'") + portRecordOf(306, 13, "32767, 'Lobby'")
        << QStringList{entry("701", "201-Desk", 35) + entry("703", "Lobby", 35)};
    // The first two captions are words on this kind, the others stay plain numbers. Values are
    // padded to six places, also at the end of the line.
    QTest::newRow("301 on kind 17: the captions of texts 9222 and 8342")
        << 301 << 17 << portRecordOf(301, 3, "0, 4, 0, 0, 0, 0")
        << QStringList{"( 701) DAY: 1     NIGHT: 5     3: 1     4: 1     5: 1     6: 1     ",
                       "( 703) DAY: 1     NIGHT: 1     3: 1     4: 1     5: 1     6: 1     "};
    // With the third option's column hidden, two options of 18 remain and both shown rows fit on
    // one line. On kind 17 below, the third option takes that room and each row gets its own line.
    QTest::newRow("312: column 4 hidden, two a line")
        << 312 << 1 << portRecordOf(312, 3, "0, 1, 2")
        << QStringList{"( 701) " + padded("OPT 1: OFF", 18) + padded("OPT 2: ON", 18) + "( 703) " +
                       padded("OPT 1: ON", 18) + padded("OPT 2: ON", 18)};
    QTest::newRow("312 on kind 17: one a line")
        << 312 << 17 << portRecordOf(312, 3, "0, 1, 2")
        << QStringList{"( 701) " + padded("OPT 1: OFF", 18) + padded("OPT 2: ON", 18) +
                           padded("OPT 3: FAST", 18),
                       "( 703) " + padded("OPT 1: ON", 18) + padded("OPT 2: ON", 18) +
                           padded("OPT 3: NORMAL", 18)};
    QTest::newRow("316: a line each shown row")
        << 316 << 1 << portRecordOf(316, 3, "11, 1")
        << QStringList{"( 701) " + padded("DESTINATION: 201", 25) + padded("FORWARD: BUSY", 25),
                       "( 703) " + padded("DESTINATION: ", 25) + padded("FORWARD: ALL", 25)};
    QTest::newRow("321: headers of row 1")
        << 321 << 1 << portRecordOf(321, 3, "0, 'A'")
        << QStringList{"( 701) " + padded("1:A", 21) + padded("2:", 21),
                       "( 703) " + padded("1:", 21) + padded("2:", 21)};
}

void PortPrintTest::previewedLines()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    PortSheet sheet(rows, kind);
    // The order matters: show() fills the grid, the copy is taken from it, and only then is the
    // row hidden by a height of 0. Hiding it in the copy leaves the sheet's own grid as it was, so
    // the expected lines hold only if the preview reads the copy.
    sheet.show(mmc);
    Grid copy(sheet.grid());
    copy.setRowHeight(sheet.rowOf("702"), 0);
    QCOMPARE(::previewedLines(sheet, mmc, {}, &copy), lines);
}

void PortPrintTest::previewOfPortOptions()
{
    QStringList fields{"3", "1"};
    for (int field = 3; field <= 15; ++field)
        fields << QStringLiteral("0");
    PortSheet sheet(portRecordOf(300, 3, fields.join(u',')), 17, 1);
    sheet.show(300);
    Grid copy(sheet.grid());
    // Hiding both other rows leaves 701 alone, so the line count below is that of a single entry.
    copy.setRowHeight(sheet.rowOf("702"), 0);
    copy.setRowHeight(sheet.rowOf("703"), 0);

    const QStringList lines = ::previewedLines(sheet, 300, {}, &copy);
    auto item = [](const QString& label, const QString& value) {
        return padded(padded(label, 17) + QStringLiteral(": ") + value, 26);
    };
    // Column 8 is hidden on kind 17 outside country 0: 14 items, 3 a line,
    // the captions keep their places.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), "( 701) " + item("DIAL TYPE", "PULSE") + item("RING MODE", "ON") +
                              item("CLI DISPLAY", "OFF"));
    QCOMPARE(lines.at(2), "       " + item("BUSY TONE", "OFF") + item("AUTO RELEASE", "OFF") +
                              item("METER PULSE", "OFF"));
    QCOMPARE(lines.at(4), "       " + item("CONF RELAY", "OFF") + item("NOCOST PRINT", "OFF"));
}

// Stands inside the namespace so that the class can be named without a prefix. The .moc include
// after it is required because a class with Q_OBJECT is defined in this source file; without it
// the meta-object code would be missing at link time.
VARNIK_TEST_MAIN(PortPrintTest)
} // namespace mmc300_print_test
#include "mmc300_print_test.moc"
