// The card versions 859: versions and cards on the sheet, the second
// processor's row by kind, no record, and the print to file and preview.

#include <QtTest>

#include "support/test_main.h"

#include "status_fixture.h"

namespace mmc850_card_versions_test {

namespace st = statustest;

namespace {

// Cards by row - 1 (rows 1 and 2 carry no card, whatever they hold), an id
// the catalogue lacks in row 5, in row 9 a card whose only row is another
// country's, its name led by a blank, in row 10 one whose name fills the
// print's field; versions by row + 19, 25 the second processor's.
const QString kVersions = st::byteRecord(859, 40,
                                         {{0, "23"},
                                          {1, "23"},
                                          {2, "23"},
                                          {3, "255"},
                                          {4, "99"},
                                          {7, "42"},
                                          {8, "77"},
                                          {9, "60"},
                                          {20, "0"},
                                          {21, "7"},
                                          {22, "12"},
                                          {23, "255"},
                                          {25, "3"}});

// Columns 2 and 3 of a row.
QString cardAndVersion(st::Sheet& sheet, int row)
{
    return sheet.grid().TextMatrix(row, 2) + u'|' + sheet.grid().TextMatrix(row, 3);
}

} // namespace

class Mmc850CardVersionsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void noRecord();
    void printFile_data();
    void printFile();
    void preview();
};

void Mmc850CardVersionsTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("secondShown");

    QTest::newRow("kind 1: row 1 its own version, row 6 shown") << 1 << "|V00" << true;
    QTest::newRow("kind 5: row 1 the version of 25, row 6 hidden") << 5 << "|V03" << false;
    QTest::newRow("kind 34 as kind 5") << 34 << "|V03" << false;
}

void Mmc850CardVersionsTest::display()
{
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(bool, secondShown);

    st::Sheet sheet(kVersions, kind);
    sheet.show(859);
    QCOMPARE(cardAndVersion(sheet, 1), first);
    QCOMPARE(sheet.shownRows().contains(6), secondShown);
    QCOMPARE(cardAndVersion(sheet, 2), QStringLiteral("|V07"));
    QCOMPARE(cardAndVersion(sheet, 3), QStringLiteral("STN 32|V12"));
    QCOMPARE(cardAndVersion(sheet, 4), QStringLiteral("None|None"));
    QCOMPARE(cardAndVersion(sheet, 5), QStringLiteral("None|None"));
    QCOMPARE(cardAndVersion(sheet, 6), QStringLiteral("|V03"));
    QCOMPARE(cardAndVersion(sheet, 8), QStringLiteral("MSC|None"));
    // The names depend on the card family alone, not on the rows' masks.
    QCOMPARE(cardAndVersion(sheet, 9), QStringLiteral(" XP|None"));
    QCOMPARE(sheet.grid().TextMatrix(8, 1), QStringLiteral("OPTION"));
}

// The rows stay with their captions and empty versions, without a notice,
// and print so.
void Mmc850CardVersionsTest::noRecord()
{
    st::Sheet sheet;
    sheet.show(859);
    QCOMPARE(sheet.grid().Rows(), 21);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 3),
             (QStringList{"|CPU 1||", "M|BOOT 2||", "1|OPTION||"}));
    QCOMPARE(sheet.ui.scripted.shown, QStringList());
    // The print writes the rows as the sheet shows them: captions, no card,
    // no version.
    QStringList section{"[ TITLE ]"};
    for (const char* caption : {"CPU 1", "BOOT 2", "OPTION", "OPTION", "OPTION", "BOOT 7", "OPTION",
                                "OPTION", "OPTION", "CPU 11", "BOOT 12", "OPTION", "OPTION",
                                "OPTION", "CPU 16", "BOOT 17", "OPTION", "OPTION", "OPTION"})
        section << QString::fromLatin1(caption).leftJustified(17) + QStringLiteral(": ") +
                       QString(10, u' ') + QStringLiteral("VERSION: ");
    section << QString() << QString();
    QCOMPARE(printedSection(sheet, 859), section);
}

void Mmc850CardVersionsTest::printFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");

    QTest::newRow("kind 1") << 1 << "CPU 1            :           VERSION: V00";
    QTest::newRow("kind 5: the version of 25") << 5 << "CPU 1            :           VERSION: V03";
}

// Row 6 is never printed; a version of 255 prints the word the sheet shows
// for it; a card's name is filled as it is stored, blanks and all, and one
// that fills its field keeps a blank before the version's label.
void Mmc850CardVersionsTest::printFile()
{
    QFETCH(int, kind);
    QFETCH(QString, first);

    st::Sheet sheet(kVersions, kind);
    QCOMPARE(printedSection(sheet, 859), (QStringList{
                                             "[ TITLE ]",
                                             first,
                                             "BOOT 2           :           VERSION: V07",
                                             "OPTION           : STN 32    VERSION: V12",
                                             "OPTION           : None      VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "BOOT 7           :           VERSION: None",
                                             "OPTION           : MSC       VERSION: None",
                                             "OPTION           :  XP       VERSION: None",
                                             "OPTION           : MODEM CARD VERSION: None",
                                             "CPU 11           :           VERSION: None",
                                             "BOOT 12          :           VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "CPU 16           :           VERSION: None",
                                             "BOOT 17          :           VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "OPTION           : None      VERSION: None",
                                             "",
                                             "",
                                         }));
}

void Mmc850CardVersionsTest::preview()
{
    st::Sheet sheet(kVersions);
    sheet.show(859);
    const QStringList lines{
        "(CPU 1                ) V00",          "(SLOTM BOOT 2         ) V07",
        "(SLOT1 OPTION         ) STN 32 : V12", "(SLOT2 OPTION         ) None  : None",
        "(SLOT3 OPTION         ) None  : None", "(SLOTM CPU 6          ) V03",
        "(SLOTM BOOT 7         ) None",         "(SLOT4 OPTION         ) MSC   : None",
        "(SLOT5 OPTION         ) XP    : None", "(SLOT6 OPTION         ) MODEM CARD : None",
        "(CPU 11               ) None",         "(SLOTM BOOT 12        ) None",
        "(SLOT7 OPTION         ) None  : None", "(SLOT8 OPTION         ) None  : None",
        "(SLOT9 OPTION         ) None  : None", "(CPU 16               ) None",
        "(SLOTM BOOT 17        ) None",         "(SLOT10 OPTION        ) None  : None",
        "(SLOT11 OPTION        ) None  : None", "(SLOT12 OPTION        ) None  : None",
    };
    QCOMPARE(previewedLines(sheet, 859), lines);

    // Kind 5 hides row 6 on the sheet, so the preview leaves it out.
    st::Sheet five(kVersions, 5);
    five.show(859);
    QStringList withoutSecond = lines;
    withoutSecond.removeAt(5);
    withoutSecond[0] = QStringLiteral("(CPU 1                ) V03");
    QCOMPARE(previewedLines(five, 859), withoutSecond);
}

VARNIK_TEST_MAIN(Mmc850CardVersionsTest)
} // namespace mmc850_card_versions_test
#include "mmc850_card_versions_test.moc"
