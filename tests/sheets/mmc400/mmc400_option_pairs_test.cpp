// The per-port sheets 417 and 418 (two option words, the fields crossing
// the columns) and 419 (numbers shown from 1, "F-STN" for none): shown,
// saved and shown again; cells they cannot store refused; printed, each
// value under the caption of its column, and previewed two ports a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc400_fixture.h"

namespace mmc400_option_pairs_test {

using namespace mmc400test;

namespace {

using Edits = QList<QPair<int, QString>>; // column, typed text

} // namespace

class Mmc400OptionPairsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void printAndPreview_data();
    void printAndPreview();
};

void Mmc400OptionPairsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record"); // fields of port 3 (701); "" for none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reshown");

    QTest::newRow("417 without a record: the word of 0 twice; left as shown, no record")
        << 417 << ""
        << "OFF|OFF" << Edits{} << ""
        << "OFF|OFF";
    QTest::newRow("418: field 2 in column 2, field 1 in column 3")
        << 418 << "1, 2"
        << "MUSIC|TONE" << Edits{{2, "TONE"}} << "3|1|1"
        << "TONE|TONE";
    QTest::newRow("418: 255 and Null show the word of 0; blank stores 0")
        << 418 << "255, NULL"
        << "NONE|NONE" << Edits{{3, "MUSIC"}, {2, " "}} << "3|2|0"
        << "NONE|MUSIC";
    QTest::newRow("419: stored 0 shows 1, 255 F-STN; 5 stored 4")
        << 419 << "0, 255"
        << "1|F-STN" << Edits{{3, "5"}} << "3|0|4"
        << "1|5";
    QTest::newRow("419 without a record: F-STN; left as shown, no record")
        << 419 << ""
        << "F-STN|F-STN" << Edits{} << ""
        << "F-STN|F-STN";
    QTest::newRow("419: F-STN and blank store 255; 255 stored 254")
        << 419 << "3, 4"
        << "4|5" << Edits{{2, " F-STN "}, {3, "255"}} << "3|255|254"
        << "F-STN|255";
}

void Mmc400OptionPairsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(Edits, edits);
    QFETCH(QString, stored);
    QFETCH(QString, reshown);

    LineSheet sheet(record.isEmpty() ? QString() : lineRecord(mmc, 3, record));
    sheet.show(mmc);
    QCOMPARE(sheet.cells("701").join(u'|'), shown);
    for (const auto& [col, typed] : edits)
        sheet.type("701", col, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.storedOf(mmc, 3), stored);
    sheet.show(mmc);
    QCOMPARE(sheet.cells("701").join(u'|'), reshown);
}

void Mmc400OptionPairsTest::refused_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    const QString notAWord = QStringLiteral("is not one of the words");
    const QString outOfRange = QStringLiteral("(1 to 255)");
    QTest::newRow("417: a word of another sheet") << 417 << 3 << "TONE" << notAWord;
    QTest::newRow("418: no word") << 418 << 2 << "LOUD" << notAWord;
    QTest::newRow("419: f-stn in other letters") << 419 << 2 << "f-stn" << outOfRange;
    QTest::newRow("419: 0") << 419 << 3 << "0" << outOfRange;
    QTest::newRow("419: 256") << 419 << 3 << "256" << outOfRange;
}

void Mmc400OptionPairsTest::refused()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    LineSheet sheet(lineRecord(mmc, 3, QStringLiteral("1, 1")));
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.type("702", 2, QString());
    sheet.type("701", col, typed);
    verifyRefused(sheet, mmc, before, said);
}

void Mmc400OptionPairsTest::printAndPreview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("previewed");

    // Port 6 is numbered in tenant 2 alone: not printed, not counted. Field
    // 2 prints under column 2's caption, as the sheet shows it.
    QTest::newRow("418: three ports, two then one")
        << 418
        << lineRecord(418, 3, "1, 2") + lineRecord(418, 6, "1, 1") + lineRecord(418, 4, "0, 255") +
               lineRecord(418, 5, "2, 0")
        << QStringList{"( 701) HOLD: MUSIC  TRANSFER: TONE     ( 702) HOLD: NONE  TRANSFER: NONE   "
                       "   ",
                       "( 703) HOLD: NONE  TRANSFER: MUSIC     "}
        << QStringList{"( 701) HOLD: MUSIC   TRANSFER: TONE          ( 702) HOLD: NONE    "
                       "TRANSFER: NONE    ",
                       "( 703) HOLD: NONE    TRANSFER: MUSIC         "};
    QTest::newRow("419: the stored values as the sheet shows them, F-STN for none and for the "
                  "ports without a record")
        << 419 << lineRecord(419, 3, "0, 255")
        << QStringList{"( 701) DAY: 1  NIGHT: F-STN            ( 702) DAY: F-STN  NIGHT: F-STN     "
                       "   ",
                       "( 703) DAY: F-STN  NIGHT: F-STN        "}
        << QStringList{"( 701) DAY: 1       NIGHT: F-STN         ( 702) DAY: F-STN   NIGHT: "
                       "F-STN   ",
                       "( 703) DAY: F-STN   NIGHT: F-STN         "};
    QTest::newRow("417: every port it lists; field 1 in column 3")
        << 417 << lineRecord(417, 3, "1, 0")
        << QStringList{"( 701) CLIP: OFF  COLP: ON             ( 702) CLIP: OFF  COLP: OFF        "
                       "    ",
                       "( 703) CLIP: OFF  COLP: OFF            "}
        << QStringList{"( 701) CLIP: OFF     COLP: ON            "
                       "( 702) CLIP: OFF     COLP: OFF     ",
                       "( 703) CLIP: OFF     COLP: OFF           "};
    QTest::newRow("417, an empty table: the ports it lists, as it shows them")
        << 417 << QString()
        << QStringList{"( 701) CLIP: OFF  COLP: OFF            ( 702) CLIP: OFF  COLP: OFF        "
                       "    ",
                       "( 703) CLIP: OFF  COLP: OFF            "}
        << QStringList{"( 701) CLIP: OFF     COLP: OFF           "
                       "( 702) CLIP: OFF     COLP: OFF     ",
                       "( 703) CLIP: OFF     COLP: OFF           "};
}

void Mmc400OptionPairsTest::printAndPreview()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, previewed);

    LineSheet sheet(records);
    // Through the print frame, which calls the case over an empty table too.
    QCOMPARE(printedSection(sheet, mmc),
             (QStringList{"[ TITLE ]"} + printed + QStringList{"", ""}));
    sheet.show(mmc);
    QCOMPARE(previewedLines(sheet, mmc), previewed);
}

VARNIK_TEST_MAIN(Mmc400OptionPairsTest)
} // namespace mmc400_option_pairs_test
#include "mmc400_option_pairs_test.moc"
