// Authorisation Codes (707), Account Codes (708, four to a line, counted
// per tenant) and CLIP Translation (728, entries as stored).

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_codes_test {

namespace {

// Runs the reports of 707, 708 and 728 on a few stored records and compares every printed line,
// trailing blanks included. Each table row supplies records as SQL texts, the fixture takes them
// together with the captions built here, and the report looks up the tenant word in the language
// texts. Entries are stored from 0; 707 and 708 print them from 1, while 728 prints the stored
// number and has no tenant headings.
QString info()
{
    return QStringLiteral(
        "INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") VALUES "
        "(707, 1, 'CODE'), (707, 2, 'CLASS'), (728, 1, 'NUMBER'), (728, 2, 'TEXT');\n");
}

// The entry is the printed number, one above the stored one. Each piece is 23 characters wide, 6
// for the number and 17 for the code, and the last one on a line keeps its blanks.
QString account(int entry, const QString& code)
{
    return u'(' + QString::number(entry).leftJustified(3) + QStringLiteral(") ") +
           code.leftJustified(17);
}

} // namespace

class ReportCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void codeLists_data();
    void codeLists();
};

void ReportCodesTest::codeLists_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // The records are given out of order and come back as 1, 6 and 100. The class prints one
    // higher, so 4 becomes 5, while NULL and 255 both print 1. A missing code keeps its line, but
    // an entry of NULL or 32767 drops it.
    QTest::newRow("707: entries 0 and 99, a code without number, a blank code, no entry number")
        << 707
        << recordOf(707, "99, 0, '1234', 4") + recordOf(707, "0, 0, ' 55 ', NULL") +
               recordOf(707, "5, 0, NULL, 255") + recordOf(707, "NULL, 0, '9', 1") +
               recordOf(707, "32767, 0, '9', 1")
        << QStringList{QStringLiteral("(TENANT1) "),
                       QStringLiteral("(1  ) CODE : 55             CLASS : 1"),
                       QStringLiteral("(6  ) CODE :                CLASS : 1"),
                       QStringLiteral("(100) CODE : 1234           CLASS : 5"),
                       QStringLiteral("(TENANT2) No data.")};

    // Entries 0 to 6 with a blank code at entry 2 leave six codes to print.
    QString six;
    for (int entry = 0; entry < 7; ++entry)
        six += recordOf(708, QStringLiteral("%1, 0, %2")
                                 .arg(entry)
                                 .arg(entry == 2 ? QStringLiteral("'  '")
                                                 : QStringLiteral("'A%1'").arg(entry)));
    // Entry 2 is skipped without closing the gap in the numbers: the first line holds 1, 2, 4 and
    // 5. Had the blank code counted, A4 would have moved to the second line.
    QTest::newRow("708: six codes make 4 + 2, blank codes not counted, tenant 2 on a new line")
        << 708 << six + recordOf(708, "3, 1, 'B3'") + recordOf(708, "4, 1, NULL")
        << QStringList{QStringLiteral("(TENANT1) "),
                       account(1, "A0") + account(2, "A1") + account(4, "A3") + account(5, "A4"),
                       account(6, "A5") + account(7, "A6"), QStringLiteral("(TENANT2) "),
                       account(4, "B3")};

    // Here a blank number removes the entry even when it has a text, whereas a missing text leaves
    // the caption with nothing after it.
    QTest::newRow("728: entries as stored, blank numbers left out, an entry without text")
        << 728
        << recordOf(728, "1, ' 0123 ', 'HOME'") + recordOf(728, "0, '99', NULL") +
               recordOf(728, "2, '  ', 'GONE'") + recordOf(728, "32767, '5', 'X'")
        << QStringList{QStringLiteral("(0   ) ") + QStringLiteral("NUMBER: 99").leftJustified(32) +
                           QStringLiteral("TEXT: "),
                       QStringLiteral("(1   ) ") +
                           QStringLiteral("NUMBER: 0123").leftJustified(32) +
                           QStringLiteral("TEXT: HOME")};
}

void ReportCodesTest::codeLists()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(rows, 1, info());
    // The headings take their word from this text, so it must be in place before the report runs.
    fixture.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    QCOMPARE(fixture.report(mmc, 3, 11), lines);
}

VARNIK_TEST_MAIN(ReportCodesTest)
} // namespace report_codes_test
#include "report_codes_test.moc"
