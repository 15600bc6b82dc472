// The printer port sheet 829: the group selector's port, its eighteen rows
// of choices, numbers and an IP address with their defaults; the save in
// place that keeps the fields the sheet does not show; the print of every
// named port.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_printer_port_test {

namespace m810 = mmc810test;

namespace {

// Drives sheet 829 through the shared fixture: records go in as SQL text, a group index picks the
// port, cells in column 1 are edited, and the save is judged by its message and by the whole
// stored table. Group g stands for port 19 + g, so groups 0, 2 and 3 reach ports 19, 21 and 22. A
// sheet must be shown before it is edited and saved, because what gets stored depends on how the
// final text differs from the text shown. The print test picks no group and compares the lines
// printed for the whole table.
constexpr int kMmc = 829;

// Port 19 with an empty first choice, an address with a Null part (255, as
// the link carries it), empty numbers and a word in each list; fields 22 to
// 25 the sheet never shows.
const QString kPort19 = QStringLiteral(
    "19, 255, 1, 2, 192, 168, NULL, 1, 32767, 45, 1, 255, 10, 1, 4, 0, 2, 1, 1, 1, 1, 255, "
    "7, 8, 9, 10");
// Port 21 has no name.
const QString kPort21 = QStringLiteral(
    "21, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, NULL, NULL, NULL, NULL");
// Four empty fields as stored() spells them. Port 22's expected record uses this twice: for the
// address octets, fields 4 to 7, and for the unseen fields 22 to 25.
const QString kNulls4 = QStringLiteral("<null>|<null>|<null>|<null>");

// Adds the group index to the fixture's sheet, whose own show is called without one. The inherited
// constructor takes the SQL that fills the table.
struct PortSheet : m810::Sheet
{
    using m810::Sheet::Sheet;

    // Returns the texts of column 1 for one group. Row 0 is skipped, so the text of row r sits at
    // index r - 1.
    QStringList showGroup(int group)
    {
        show(kMmc);
        // show was given no group, so this second call is what selects the port; without it every
        // group would read the same cells.
        SetSheetForEachMMC(*context, kMmc, 0, group);
        QStringList values;
        for (int row = 1; row < grid().Rows(); ++row)
            values << grid().TextMatrix(row, 1);
        return values;
    }
    // Returns empty text when the save succeeds and the error message when it fails, so one
    // comparison covers both outcomes.
    QString saveGroup(int group)
    {
        int mmc = kMmc;
        const Result<void> saved = SaveSheetForEachMMC(*context, mmc, 0, group);
        return saved ? QString() : saved.error().message;
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table that its partner
// reads with QFETCH, so column names and types must agree between the two.
class Mmc810PrinterPortTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void print();
};

// Rows 1 to 3 of the sheet are fields 1 to 3, row 4 joins fields 4 to 7, and from row 5 on row r
// is field r + 3. The edit 8=67 therefore lands in field 11, and 18=61 in field 21.
void Mmc810PrinterPortTest::roundTrip_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed"); // "row=text"
    QTest::addColumn<QStringList>("saved");

    // The address typed as it showed keeps its Null octet, which shows 255.
    const QString port21 =
        QStringLiteral("21|0|0|0|1|1|1|1|1|1|0|1|1|0|0|0|0|0|0|0|0|1|<null>|<null>|<null>|<null>");
    // Port 19 as the file holds it, and as its sheet shows it.
    const QString stored19 = kPort19.split(", ").join(u'|').replace("NULL", "<null>");
    // Read against kPort19: choice 255 shows AUTO, the Null octet 255, number 32767 shows 9100,
    // and the 255s in fields 11 and 21 show 66 and 60. Choices are stored as codes, so 4 in field
    // 14 shows 19200 and 0 in field 15 shows 7.
    const QStringList shown19{"AUTO", "RAW", "LPR", "192.168.255.1", "9100",    "45",
                              "ON",   "66",  "10",  "YES",           "19200",   "7",
                              "EVEN", "YES", "2",   "XON/XOFF",      "LATIN-1", "60"};
    // Retyping the shown text counts as no change. Otherwise the 255 in field 1 would become 2,
    // the code of AUTO, and 32767 would become 9100.
    QTest::newRow("group 0: port 19, empty fields typed over with what they showed stay empty")
        << 0 << shown19 << QStringList{"1=AUTO", "4=192.168.255.1", "5=9100", "8=66", "18=60"}
        << QStringList{stored19, port21};
    QTest::newRow("group 0: port 19, empty fields shown as the sheet says, saved when typed")
        << 0 << shown19 << QStringList{"1=OFF", "5=9101", "8=67", "18=61"}
        << QStringList{"19|0|1|2|192|168|<null>|1|9101|45|1|67|10|1|4|0|2|1|1|1|1|61|7|8|9|10",
                       port21};
    QTest::newRow("group 0: port 19 left as shown keeps its empty fields")
        << 0 << shown19 << QStringList{} << QStringList{stored19, port21};
    // Octets are compared one by one: 255 equals what the Null octet showed and stays Null, while
    // the last octet goes from 1 to 7.
    QTest::newRow("group 0: port 19, one octet typed: that octet alone, its Null beside kept")
        << 0 << shown19 << QStringList{"4=192.168.255.7"}
        << QStringList{QString(stored19).replace("|168|<null>|1|", "|168|<null>|7|"), port21};
    // Here 0 differs from the shown 255, so the Null octet is replaced by a real 0.
    QTest::newRow("group 0: port 19, the Null octet typed over")
        << 0 << shown19 << QStringList{"4=192.168.0.1"}
        << QStringList{QString(stored19).replace("|168|<null>|1|", "|168|0|1|"), port21};
    // Blanked cells store a default rather than an empty field: row 1 gives 2, row 5 gives 9100,
    // row 18 gives 60 and row 10 gives 0. Blanks around the address are trimmed, and 2400 is
    // stored as its code 1.
    QTest::newRow("group 2: port 21, an address typed, blank cells")
        << 2 << QStringList{"OFF", "NONE", "NONE", "1.1.1.1", "1",  "1", "OFF",  "1",     "1",
                            "NO",  "1200", "7",    "NONE",    "NO", "1", "NONE", "ASCII", "1"}
        << QStringList{"4= 10.0.0.1 ", "1=", "5=", "18=", "10=", "11=2400"}
        << QStringList{stored19,
                       "21|2|0|0|10|0|0|1|9100|1|0|1|1|0|1|0|0|0|0|0|0|60|<null>|<null>|<null>|"
                       "<null>"};
    // One edit writes a full record with the default codes, such as 3 for 9600 in field 14. The
    // untouched address is stored as four Nulls, not as the octets shown.
    QTest::newRow("group 3: port 22 without a record shows defaults, typed over adds one")
        << 3 << m810::defaultsOf829() << QStringList{"2=RAW"}
        << QStringList{stored19, port21,
                       "22|2|1|0|" + kNulls4 + "|9100|30|0|66|0|0|3|1|0|0|0|0|0|60|" + kNulls4};
    // Only the final text counts, not whether a cell was touched, so no record for port 22 may
    // appear.
    QTest::newRow("group 3: port 22 without a record typed over and back adds none")
        << 3 << m810::defaultsOf829() << QStringList{"2=RAW", "2=NONE"}
        << QStringList{stored19, port21};
    QTest::newRow("group 3: port 22 without a record left as shown adds none")
        << 3 << m810::defaultsOf829() << QStringList{} << QStringList{stored19, port21};
}

// Both ports are loaded for every case, and the whole table is compared, so a save that disturbs
// the other port's record fails too.
void Mmc810PrinterPortTest::roundTrip()
{
    QFETCH(int, group);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, saved);

    PortSheet sheet(recordRows(kMmc, {kPort19, kPort21}));
    QCOMPARE(sheet.showGroup(group), shown);
    for (const QString& edit : typed)
        sheet.grid().setTextMatrix(edit.section(u'=', 0, 0).toInt(), 1, edit.section(u'=', 1));
    QCOMPARE(sheet.saveGroup(group), QString());
    QCOMPARE(sheet.stored(kMmc), saved);
}

// Each case makes one bad edit and expects the full message, which names the row, the text as
// typed and, for numbers, the range of the field.
void Mmc810PrinterPortTest::refusals_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    // The first arg fills the row number and the second the typed text; each case appends its own
    // reason.
    const QString at = QStringLiteral("MMC 829, row %1, column VALUE: \"%2\" ");
    QTest::newRow("too few dots") << 4 << "10.20"
                                  << at.arg(4).arg("10.20") + "is not an IP address.";
    QTest::newRow("an octet past 255")
        << 4 << "1.2.3.256" << at.arg(4).arg("1.2.3.256") + "is not an IP address.";
    // YES is a valid word for rows 10 and 14, but row 11 takes baud rates, so each row must check
    // against its own list.
    QTest::newRow("a word of another list")
        << 11 << "YES" << at.arg(11).arg("YES") + "is not one of the words this column takes.";
    QTest::newRow("past a 16-bit field")
        << 5 << "70000"
        << at.arg(5).arg("70000") + "is not a number this field can hold (0 to 32767).";
    QTest::newRow("past a byte") << 8 << "256"
                                 << at.arg(8).arg("256") +
                                        "is not a number this field can hold (0 to 255).";
    QTest::newRow("below 0") << 9 << "-1"
                             << at.arg(9).arg("-1") +
                                    "is not a number this field can hold (0 to 255).";
}

// A refused save must leave the table exactly as it was before the edit.
void Mmc810PrinterPortTest::refusals()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    // Group 0 has a record and group 3 has none, so the refusal is checked both when a record
    // would be changed and when one would be added. Each pass builds a fresh sheet.
    for (const int group : {0, 3}) {
        PortSheet sheet(recordRows(kMmc, {kPort19}));
        const QStringList before = sheet.stored(kMmc);
        sheet.showGroup(group);
        sheet.grid().setTextMatrix(row, 1, typed);
        QCOMPARE(sheet.saveGroup(group), refusal);
        QCOMPARE(sheet.stored(kMmc), before);
    }
}

// The records go in as 21, 19, 20, and the expected output has 19 before 20.
void Mmc810PrinterPortTest::print()
{
    // In no port order; port 21 has no name and is left out. Port 19's
    // empty fields print as the sheet shows them: its first choice, its
    // two empty numbers and its idle time.
    m810::Sheet sheet(recordRows(
        kMmc, {kPort21, kPort19,
               "20, 0, 0, 0, 10, 0, 0, 1, 9100, 30, 0, 66, 0, 0, 3, 1, 0, 0, 0, 0, 0, 60, 0, 0, 0, "
               "0"}));
    // Each port prints a heading and nine lines of two fields, covering the eighteen rows. The
    // heading number is the port less 18, so port 19 is PRINTER 1.
    QCOMPARE(
        printedLines(sheet, kMmc),
        (QStringList{"(PRINTER PORT : PRINTER 1 )",
                     " PORT USE            : AUTO        INTERFACE             : RAW",
                     " PROTOCOL            : LPR         IP ADDRESS            : 192.168.255.1",
                     " TCP PORT            : 9100        TIMEOUT (SEC)         : 45",
                     " FORM FEED           : ON          PAGE LENGTH           : 66",
                     " LEFT MARGIN         : 10          HEADER                : YES",
                     " BAUD RATE           : 19200       DATA BITS             : 7",
                     " PARITY              : EVEN        FOOTER                : YES",
                     " STOP BITS           : 2           FLOW CONTROL          : XON/XOFF",
                     " CHARACTER SET       : LATIN-1     IDLE TIME (MIN)       : 60",
                     "(PRINTER PORT : PRINTER 2 )",
                     " PORT USE            : OFF         INTERFACE             : NONE",
                     " PROTOCOL            : NONE        IP ADDRESS            : 10.0.0.1",
                     " TCP PORT            : 9100        TIMEOUT (SEC)         : 30",
                     " FORM FEED           : OFF         PAGE LENGTH           : 66",
                     " LEFT MARGIN         : 0           HEADER                : NO",
                     " BAUD RATE           : 9600        DATA BITS             : 8",
                     " PARITY              : NONE        FOOTER                : NO",
                     " STOP BITS           : 1           FLOW CONTROL          : NONE",
                     " CHARACTER SET       : ASCII       IDLE TIME (MIN)       : 60"}));
}

VARNIK_TEST_MAIN(Mmc810PrinterPortTest)

} // namespace mmc810_printer_port_test

#include "mmc810_printer_port_test.moc"
