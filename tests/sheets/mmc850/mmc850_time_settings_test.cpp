// The time settings 902: an empty table and empty fields show 0 (row 9:
// 5), the save leaves one record and refuses what is no number its field
// holds, and the print to file and preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc850_fixture.h"

namespace mmc850_time_settings_test {

namespace m850 = mmc850test;

namespace {

// Puts the nine values of settings table 902 through display, edit and save, print and preview,
// each starting from records seeded by recordRows. Sheet rows 1 to 9 stand for the nine fields in
// order, with the value in grid column 1. The edits go through show, then setTextMatrix, then
// save, and the outcome is read back with stored. The expected texts rest on one rule: a missing
// value takes the default of its row, whether it is shown, saved or printed.
const QString kTimes902 = recordRows(902, {"10, 20, NULL, 40, 50, 60, 70, 80, 5"});
// Null in the ninth field, whose default is 5; kTimes902 has its Null in the third, whose default
// is 0.
const QString kNullCheckTime902 = recordRows(902, {"10, 20, 30, 40, 50, 60, 70, 80, NULL"});

} // namespace

class Mmc850TimeSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void printFile_data();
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
    // The second record holds only nines, so a sheet that read the wrong record would show up in
    // the first eight values.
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
    // Looks at column 0 of the last row, the caption cell rather than the value, and is repeated
    // for each data row.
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
    // The new record is written whole: the eight fields not typed get the defaults shown for them,
    // not Null.
    QTest::newRow("no record, one time typed: one is made")
        << "" << 1 << "1" << QStringList{"1|0|0|0|0|0|0|0|5"} << "";
    // Spaces around the number do not count as a change: " 0 " equals the 0 already shown, so the
    // table stays empty.
    QTest::newRow("no record, one time typed as shown: none is made")
        << "" << 1 << " 0 " << QStringList{} << "";
    const QString two = recordRows(902, {"1, 2, 3, 4, 5, 6, 7, 8, 9", "9, 9, 9, 9, 9, 9, 9, 9, 9"});
    // The sheet shows the first record: a later one stays as stored.
    const QString nines = QStringLiteral("9|9|9|9|9|9|9|9|9");
    QTest::newRow("two records, untouched, both stay")
        << two << 0 << "" << QStringList{"1|2|3|4|5|6|7|8|9", nines} << "";
    QTest::newRow("a blank cell is 0")
        << two << 2 << " " << QStringList{"1|0|3|4|5|6|7|8|9", nines} << "";
    // A blank takes the default of its own row, not the stored value: the 9 in the first record
    // becomes 5, where a blank in row 2 becomes 0.
    QTest::newRow("a blank status check time is 5")
        << two << 9 << "" << QStringList{"1|2|3|4|5|6|7|8|5", nines} << "";
    // The leading digits are taken and the rest dropped, so "12ab" is stored as 12. The next case
    // has no leading digit and is refused.
    QTest::newRow("digits then letters")
        << two << 3 << "12ab" << QStringList{"1|2|12|4|5|6|7|8|9", nines} << "";
    QTest::newRow("letters")
        << two << 3 << "ab" << QStringList{"1|2|3|4|5|6|7|8|9", "9|9|9|9|9|9|9|9|9"}
        << "MMC 902, row 3, column VALUE: \"ab\" is not a number from 0 to 32767.";
    QTest::newRow("more than a word holds")
        << two << 1 << "40000" << QStringList{"1|2|3|4|5|6|7|8|9", "9|9|9|9|9|9|9|9|9"}
        << "MMC 902, row 1, column VALUE: \"40000\" is not a number from 0 to 32767.";
    // Row 9 has a lower limit than the others tested: 300 would fit the 0 to 32767 range of row 1
    // but is over 255.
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
    // Row 0 marks a case without an edit; the settings start at row 1.
    if (row > 0)
        sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.save(902);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    // Also checked after a refusal, where the stored records must be the ones the case started
    // with.
    QCOMPARE(sheet.stored(902), stored);
}

void Mmc850TimeSettingsTest::printFile_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("printed");

    // The section: each caption + "(sec)" filled to 30, ": " and the value.
    auto section = [](const QStringList& values) {
        static const QStringList captions{"RING", "HOLD", "TRANSFER", "CAMP ON",         "PARK",
                                          "PAGE", "DOOR", "ALARM",    "TVX STATUS CHECK"};
        // The title takes index 0, so the line of setting n sits at index n. printFile relies on
        // this when it reads printed.at(row).
        QStringList lines{"[ TITLE ]"};
        // "RING(sec)" has 9 characters and gets 21 blanks before ": 10". The loop runs over the
        // captions, so values must hold nine entries.
        for (int i = 0; i < captions.size(); ++i)
            lines << (captions.at(i) + QStringLiteral("(sec)")).leftJustified(30) +
                         QStringLiteral(": ") + values.at(i);
        // Two empty lines close the section, also for a table without a record.
        return lines << QString() << QString();
    };
    // An empty field prints what the sheet shows for it, as does a table
    // without a record.
    QTest::newRow("an empty transfer time")
        << kTimes902 << section({"10", "20", "0", "40", "50", "60", "70", "80", "5"});
    QTest::newRow("an empty status check time")
        << kNullCheckTime902 << section({"10", "20", "30", "40", "50", "60", "70", "80", "5"});
    QTest::newRow("no record") << QString()
                               << section({"0", "0", "0", "0", "0", "0", "0", "0", "5"});
}

void Mmc850TimeSettingsTest::printFile()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, printed);

    m850::Sheet sheet(rows);
    QCOMPARE(printedSection(sheet, 902), printed);
    // The print holds the values the sheet shows.
    sheet.show(902);
    // Ties the print to the display, not just to the expected text. The ": " in front of the value
    // matters: without it, a shown 0 would also match a line ending in 10.
    for (int row = 1; row <= 9; ++row)
        QVERIFY(printed.at(row).endsWith(QStringLiteral(": ") + sheet.values().at(row - 1)));
}

void Mmc850TimeSettingsTest::preview()
{
    m850::Sheet sheet(kTimes902);
    sheet.show(902);
    // The layout differs from the print to file: the caption is filled to 21, the value to 5, and
    // "(sec)" follows the value instead of the caption. The Null third field previews as 0.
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
