// The time settings 902: an empty table and empty fields show 0 (row 9:
// 5), the save leaves one record and refuses what is no number its field
// holds, and the print to file and preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc850_fixture.h"

namespace mmc850_time_settings_test {

namespace m850 = mmc850test;

namespace {

const QString kTimes902 = recordRows(902, {"10, 20, NULL, 40, 50, 60, 70, 80, 5"});

} // namespace

class Mmc850TimeSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void printFile();
    void preview();
};

void Mmc850TimeSettingsTest::display_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no record") << "" << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "5"};
    QTest::newRow("empty fields") << recordRows(902, {"1, NULL, 3, 4, 5, 6, 7, 8, NULL"})
                                  << QStringList{"1", "0", "3", "4", "5", "6", "7", "8", "5"};
    QTest::newRow("the first of two records")
        << recordRows(902, {"1, 2, 3, 4, 5, 6, 7, 8, 9", "9, 9, 9, 9, 9, 9, 9, 9, 9"})
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

void Mmc850TimeSettingsTest::display()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);

    m850::Sheet sheet(rows);
    sheet.show(902);
    QCOMPARE(sheet.values(), shown);
    QCOMPARE(sheet.grid().cellAlignmentAt(9, 0), GridAlign::LeftCenter);
}

void Mmc850TimeSettingsTest::save_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("row"); // edited; 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("no record left as shown: none is made") << "" << 0 << "" << QStringList{} << "";
    QTest::newRow("no record, one time typed: one is made")
        << "" << 1 << "0" << QStringList{"0|0|0|0|0|0|0|0|5"} << "";
    const QString two = recordRows(902, {"1, 2, 3, 4, 5, 6, 7, 8, 9", "9, 9, 9, 9, 9, 9, 9, 9, 9"});
    QTest::newRow("two records leave one")
        << two << 0 << "" << QStringList{"1|2|3|4|5|6|7|8|9"} << "";
    QTest::newRow("a blank cell is 0") << two << 2 << " " << QStringList{"1|0|3|4|5|6|7|8|9"} << "";
    QTest::newRow("a blank status check time is 5")
        << two << 9 << "" << QStringList{"1|2|3|4|5|6|7|8|5"} << "";
    QTest::newRow("digits then letters")
        << two << 3 << "12ab" << QStringList{"1|2|12|4|5|6|7|8|9"} << "";
    QTest::newRow("letters")
        << two << 3 << "ab" << QStringList{"1|2|3|4|5|6|7|8|9", "9|9|9|9|9|9|9|9|9"}
        << "MMC 902, row 3, column VALUE: \"ab\" is not a number from 0 to 32767.";
    QTest::newRow("more than a word holds")
        << two << 1 << "40000" << QStringList{"1|2|3|4|5|6|7|8|9", "9|9|9|9|9|9|9|9|9"}
        << "MMC 902, row 1, column VALUE: \"40000\" is not a number from 0 to 32767.";
    QTest::newRow("more than the status check's byte holds")
        << two << 9 << "300" << QStringList{"1|2|3|4|5|6|7|8|9", "9|9|9|9|9|9|9|9|9"}
        << "MMC 902, row 9, column VALUE: \"300\" is not a number from 0 to 255.";
}

void Mmc850TimeSettingsTest::save()
{
    QFETCH(QString, rows);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    m850::Sheet sheet(rows);
    sheet.show(902);
    if (row > 0)
        sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.save(902);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.stored(902), stored);
}

void Mmc850TimeSettingsTest::printFile()
{
    m850::Sheet sheet(kTimes902);
    QCOMPARE(
        printedSection(sheet, 902),
        (QStringList{"[ TITLE ]", "RING(sec)                     : 10",
                     "HOLD(sec)                     : 20",
                     "TRANSFER(sec)                 : ", "CAMP ON(sec)                  : 40",
                     "PARK(sec)                     : 50", "PAGE(sec)                     : 60",
                     "DOOR(sec)                     : 70", "ALARM(sec)                    : 80",
                     "TVX STATUS CHECK(sec)         : 5", "", ""}));
    // Without a record the print writes the times the sheet shows.
    m850::Sheet empty;
    QCOMPARE(printedSection(empty, 902),
             (QStringList{"[ TITLE ]", "RING(sec)                     : 0",
                          "HOLD(sec)                     : 0", "TRANSFER(sec)                 : 0",
                          "CAMP ON(sec)                  : 0", "PARK(sec)                     : 0",
                          "PAGE(sec)                     : 0", "DOOR(sec)                     : 0",
                          "ALARM(sec)                    : 0", "TVX STATUS CHECK(sec)         : 5",
                          "", ""}));
}

void Mmc850TimeSettingsTest::preview()
{
    m850::Sheet sheet(kTimes902);
    sheet.show(902);
    QCOMPARE(previewedLines(sheet, 902),
             (QStringList{"RING                 : 10   (sec)", "HOLD                 : 20   (sec)",
                          "TRANSFER             : 0    (sec)", "CAMP ON              : 40   (sec)",
                          "PARK                 : 50   (sec)", "PAGE                 : 60   (sec)",
                          "DOOR                 : 70   (sec)", "ALARM                : 80   (sec)",
                          "TVX STATUS CHECK     : 5    (sec)"}));
}

VARNIK_TEST_MAIN(Mmc850TimeSettingsTest)
} // namespace mmc850_time_settings_test
#include "mmc850_time_settings_test.moc"
