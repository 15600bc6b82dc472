// The card and slot status 850: the system rows each kind shows, the rows
// of the GUZ and QUNAV cards of the layout, flags, masks and missing
// values on the sheet and in the file, no record, and the print to file
// and preview.

#include <QtTest>

#include "support/test_main.h"

#include "status_fixture.h"

namespace mmc850_card_status_test {

namespace st = statustest;

namespace {

// System values of every kind of row, and the card bytes of the cards
// below: 1 at 28 (cabinet 0, slot 2), 2 at 37 (cabinet 1, slot 2), 5 at 29.
const QMap<int, QString> kValues{
    {0, "8"},   {1, "4"},   {2, "255"}, {3, "3"},    {5, "2"},    {6, "40"},  {7, "12"},
    {8, "23"},  {9, "255"}, {10, "99"}, {11, "5"},   {12, "1"},   {13, "42"}, {15, "29"},
    {16, "0"},  {17, "24"}, {18, "23"}, {19, "255"}, {20, "255"}, {21, "1"},  {22, "47"},
    {23, "48"}, {24, "42"}, {25, "0"},  {28, "1"},   {29, "5"},   {37, "2"}};

// Two GUZ cards and a QUNAV card among a card of neither family.
const QString kCards =
    cardRow(0, 2, "29") + cardRow(0, 1, "42") + cardRow(1, 2, "24") + cardRow(0, 3, "47");

QString record(const QMap<int, QString>& values = kValues)
{
    return st::byteRecord(850, 56, values);
}

QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

// The print's line 7 (the three alarm flags) and line 3 (the cards and
// mask of cabinet 1).
QString alarmLine(st::Sheet& sheet)
{
    return printedSection(sheet, 850).value(7);
}

} // namespace

class Mmc850CardStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void systemRowsByKind_data();
    void systemRowsByKind();
    void cardRows();
    void flags_data();
    void flags();
    void masks_data();
    void masks();
    void missingValues();
    void noRecord();
    void printFile();
    void preview();
};

void Mmc850CardStatusTest::systemRowsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("kind 1: rows 1-13") << 1 << range(1, 13);
    QTest::newRow("kind 5: every system row") << 5 << range(1, 26);
    QTest::newRow("kind 9: rows 1, 2, 7, 8") << 9 << QList<int>{1, 2, 7, 8};
    QTest::newRow("kind 17: every system row, no card family") << 17 << range(1, 26);
    QTest::newRow("kind 33: rows 1-13") << 33 << range(1, 13);
}

// No card of either family in the layout: every row from 27 is hidden.
void Mmc850CardStatusTest::systemRowsByKind()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, shown);

    st::Sheet sheet(record() + cardRow(0, 1, "42"), kind);
    sheet.show(850);
    QCOMPARE(sheet.grid().Rows(), 99);
    QCOMPARE(sheet.shownRows(), shown);
}

void Mmc850CardStatusTest::cardRows()
{
    st::Sheet sheet(record() + kCards);
    sheet.show(850);
    const QStringList rows = dataRows(sheet.grid());
    QCOMPARE(rows.mid(26, 5),
             (QStringList{"C1 - S3|GUZ 1|ON", "C1 - S3|GUZ 2|OFF", "C2 - S3|GUZ 1|OFF",
                          "C2 - S3|GUZ 2|ON", "C1 - S4|QUNAV|10100000"}));
    QCOMPARE(sheet.shownRows(), range(1, 13) + range(27, 31));
    QCOMPARE(sheet.grid().cellAlignmentAt(5, 1), GridAlign::LeftCenter);

    // Family 2 takes its own ids: 29 is a GUZ card there, 47 nothing.
    st::Sheet small(record() + kCards + cardRow(0, 5, "34"), 9);
    small.show(850);
    QCOMPARE(dataRows(small.grid()).mid(26, 3),
             (QStringList{"C1 - S3|GUZ 1|ON", "C1 - S3|GUZ 2|OFF", "C1 - S6|QUNAV|00000000"}));
    QCOMPARE(small.shownRows(), (QList<int>{1, 2, 7, 8, 27, 28, 29}));
}

void Mmc850CardStatusTest::flags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // The file shows a flag as the sheet does: set only for 1.
    QTest::newRow("0") << "0"
                       << "OFF";
    QTest::newRow("1") << "1"
                       << "ON";
    QTest::newRow("255") << "255"
                         << "OFF";
    QTest::newRow("Null") << "NULL"
                          << "OFF";
}

void Mmc850CardStatusTest::flags()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QMap<int, QString> values = kValues;
    values.insert(12, stored);
    st::Sheet sheet(record(values));
    sheet.show(850);
    QCOMPARE(sheet.grid().TextMatrix(13, 2), shown);
    QVERIFY2(alarmLine(sheet).startsWith("(ALARM ) LINK1: " + shown + ' '),
             qPrintable(alarmLine(sheet)));
}

void Mmc850CardStatusTest::masks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("5: bit 0 leftmost") << "5"
                                       << "10100000";
    QTest::newRow("0") << "0"
                       << "00000000";
    QTest::newRow("255") << "255"
                         << "11111111";
    QTest::newRow("128") << "128"
                         << "00000001";
    QTest::newRow("Null") << "NULL"
                          << "00000000";
}

// The mask of row 12 and the mask of a QUNAV card, on the sheet and in the
// file.
void Mmc850CardStatusTest::masks()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QMap<int, QString> values = kValues;
    values.insert(11, stored);
    values.insert(29, stored);
    st::Sheet sheet(record(values) + kCards);
    sheet.show(850);
    QCOMPARE(sheet.grid().TextMatrix(12, 2), shown);
    QCOMPARE(sheet.grid().TextMatrix(31, 2), shown);
    const QStringList lines = printedSection(sheet, 850);
    QVERIFY2(lines.value(3).endsWith("UNITS: " + shown + "  "), qPrintable(lines.value(3)));
    QCOMPARE(lines.value(10), "(C1-S4 ) QUNAV 1 : " + shown);
}

// A number of 255 shows nothing; a card of 255, Null, an id the catalogue
// lacks and a card byte past the record's last field show "None".
void Mmc850CardStatusTest::missingValues()
{
    st::Sheet sheet(record() + cardRow(2, 11, "29") + cardRow(2, 12, "29"));
    sheet.show(850);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.TextMatrix(3, 2), QString());
    QCOMPARE(grid.TextMatrix(5, 2), QString());
    QCOMPARE(grid.TextMatrix(9, 2), QStringLiteral("STN 32"));
    QCOMPARE(grid.TextMatrix(10, 2), QStringLiteral("None"));
    QCOMPARE(grid.TextMatrix(11, 2), QStringLiteral("None"));
    QCOMPARE(grid.TextMatrix(15, 2), QStringLiteral("None"));
    // Cabinet 2 slot 12 would be field 56 of a record of 56: no bit set.
    QCOMPARE(dataRows(grid).mid(28, 2), (QStringList{"C3 - S13|GUZ 1|OFF", "C3 - S13|GUZ 2|OFF"}));
}

void Mmc850CardStatusTest::noRecord()
{
    st::Sheet sheet(kCards);
    sheet.show(850);
    QCOMPARE(sheet.grid().Rows(), 1);
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    QCOMPARE(printedSection(sheet, 850),
             (QStringList{"[ TITLE ]", "There is no data for this selection.", ""}));
    QCOMPARE(previewedLines(sheet, 850), QStringList());
}

// Every row the sheet shows stands in the print under the print's own
// headings; a card name that fills its item ("QUNAV 1") keeps a blank
// before the next label.
void Mmc850CardStatusTest::printFile()
{
    st::Sheet sheet(record() + kCards);
    QCOMPARE(printedSection(sheet, 850),
             (QStringList{
                 "[ TITLE ]",
                 "(CAB1  ) STN: 8      TRK: 4                (CAB2  ) STN:        TRK: 3           "
                 "     ",
                 "(CAB3  ) STN:        TRK: 2                (TOTAL ) STN: 40     TRK: 12          "
                 "     ",
                 "(CAB1  ) MP: STN 32       OPT1: None       OPT2: None       UNITS: 10100000  ",
                 "(CAB2  ) MP: MSC          OPT1: None       OPT2: VOIP       ",
                 "(CAB3  ) LINK    : OFF    MP      : MODEM  OPT1    : STN 32 OPT2    : None   ",
                 "(EXP   ) LINK    : ON     MP      : QUNAV 1 OPT1    : QNV    OPT2    : MSC    ",
                 "(ALARM ) LINK1: ON        LINK2: OFF       LINK3: OFF",
                 "(C1-S3 ) GUZ 1   : ON     GUZ 2   : OFF    ",
                 "(C2-S3 ) GUZ 1   : OFF    GUZ 2   : ON     ",
                 "(C1-S4 ) QUNAV 1 : 10100000",
                 "",
                 "",
             }));
}

void Mmc850CardStatusTest::preview()
{
    st::Sheet sheet(record() + kCards);
    sheet.show(850);
    QCOMPARE(previewedLines(sheet, 850),
             (QStringList{
                 "CAB1 STN         : 8                   CAB1 TRK         : 4                   ",
                 "CAB2 STN         :                     CAB2 TRK         : 3                   ",
                 "CAB3 STN         :                     CAB3 TRK         : 2                   ",
                 "TOTAL STN        : 40                  TOTAL TRK        : 12                  ",
                 "CAB1 MP          : STN 32              CAB1 OPT1        : None                ",
                 "CAB1 OPT2        : None                CAB1 UNITS       : 10100000            ",
                 "LINK1 ALARM      : ON                  C1 - S3 GUZ 1    : ON                  ",
                 "C1 - S3 GUZ 2    : OFF                 C2 - S3 GUZ 1    : OFF                 ",
                 "C2 - S3 GUZ 2    : ON                  C1 - S4 QUNAV    : 10100000            ",
             }));
    // A last item alone on its line.
    Grid copy = sheet.grid();
    copy.setRowHeight(31, 0);
    QCOMPARE(previewedLines(sheet, 850, {}, &copy).last(),
             QStringLiteral("C2 - S3 GUZ 2    : ON                  "));
}

VARNIK_TEST_MAIN(Mmc850CardStatusTest)
} // namespace mmc850_card_status_test
#include "mmc850_card_status_test.moc"
