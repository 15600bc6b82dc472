// The authorisation codes (707), closed up on save with their numbers
// from 1, and the account codes (708), every position stored: round trips
// per tenant, a number 0 refused with nothing written, and their print
// lines and previews.

#include <utility>

#include <QtTest>

#include "support/test_main.h"

#include "mmc700_fixture.h"

namespace mmc700_code_lists_test {

using mmc700test::mmc700Record;
using mmc700test::Mmc700Sheet;

namespace {

QString authCode(int entry, int tenant, const QString& code, const QString& number)
{
    return mmc700Record(707,
                        {QString::number(entry), QString::number(tenant), sqlText(code), number});
}

QString accountCode(const QString& entry, int tenant, const QString& code)
{
    return mmc700Record(708, {entry, QString::number(tenant), sqlText(code)});
}

// The stored records of one tenant.
QStringList codesOfTenant(Mmc700Sheet& sheet, int mmc, int tenant)
{
    QStringList rows;
    for (const QString& row : sheet.stored(mmc))
        if (row.section(u'|', 1, 1) == QString::number(tenant))
            rows << row;
    return rows;
}

// "(n  ) text" of entries `first` to `last` (from 1) with the texts of
// `texts` from `first` on, blank past them, three to a line; `count`
// runs on from one call to the next.
QStringList accountLines(int first, int last, const QStringList& texts, int& count)
{
    QStringList lines;
    QString line;
    for (int entry = first; entry <= last; ++entry) {
        line += u'(' + QString::number(entry).leftJustified(3) + QStringLiteral(") ") +
                texts.value(entry - first).leftJustified(17);
        if (count++ % 3 == 0)
            lines << std::exchange(line, QString());
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

class Mmc700CodeListsTest : public QObject
{
    Q_OBJECT

private slots:
    void authorisationCodesCloseUp();
    void allBlankAuthorisationCodesKeepOnePlaceholder();
    void refusedNumberChangesNothing_data();
    void refusedNumberChangesNothing();
    void authorisationCodesPrinted();
    void authorisationCodesPreviewedAsAList();

    void accountCodesKeepTheirPositions();
    void accountCodesPrintedAcrossTenants();
    void accountCodesPreviewedFourToALine();
};

void Mmc700CodeListsTest::authorisationCodesCloseUp()
{
    // Tenant 2 has a code of its own, which the save of tenant 1 keeps.
    Mmc700Sheet sheet(authCode(0, 0, "1111", "255") + authCode(1, 1, "2222", "3"));
    sheet.open(707);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|1111|1"));
    sheet.type(3, 1, "3333");
    sheet.type(3, 2, "5");
    sheet.type(7, 1, "77777777777"); // 11 bytes
    sheet.type(5, 2, "9");           // a number without a code

    QVERIFY_RESULT(sheet.saveAs(707));

    QCOMPARE(codesOfTenant(sheet, 707, 0),
             // Code 1111, left as shown, keeps its empty number.
             (QStringList{"0|0|1111|255", "1|0|3333|4", "2|0|7777777777|0"}));
    QCOMPARE(codesOfTenant(sheet, 707, 1), QStringList{"1|1|2222|3"});
    sheet.open(707);
    QCOMPARE(sheet.shown().mid(0, 4),
             (QStringList{"1|1111|1", "2|3333|5", "3|7777777777|1", "4||"}));
}

void Mmc700CodeListsTest::allBlankAuthorisationCodesKeepOnePlaceholder()
{
    Mmc700Sheet sheet(authCode(0, 1, "1111", "1"));
    sheet.open(707, 1);
    sheet.type(1, 1, " ");

    QVERIFY_RESULT(sheet.saveAs(707, 1));

    QCOMPARE(sheet.stored(707), QStringList{"0|1|<null>|0"});
    sheet.open(707, 1);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1||"));
}

void Mmc700CodeListsTest::refusedNumberChangesNothing_data()
{
    QTest::addColumn<QString>("number");

    QTest::newRow("0") << "0";
    QTest::newRow("256") << "256";
}

void Mmc700CodeListsTest::refusedNumberChangesNothing()
{
    QFETCH(QString, number);
    Mmc700Sheet sheet(authCode(0, 0, "1111", "2"));
    sheet.open(707);
    sheet.type(2, 1, "2222");
    sheet.type(2, 2, number);

    QVERIFY(!sheet.saveAs(707).ok());
    QCOMPARE(sheet.stored(707), QStringList{"0|0|1111|2"});
}

void Mmc700CodeListsTest::authorisationCodesPrinted()
{
    // Every one of the 50 entries the sheet shows prints: those without a
    // record blank, as the sheet shows them, tenant 2 without any too.
    Mmc700Sheet sheet(authCode(1, 0, QString(), "0") + authCode(0, 0, " 1111 ", "4") +
                      authCode(32767, 0, "9", "1"));
    auto blankFrom = [](int first) {
        QStringList lines;
        for (int entry = first; entry <= 50; ++entry)
            lines << QStringLiteral("(%1) CODE : %2CLASS : ")
                         .arg(QString::number(entry).leftJustified(3), QString(15, u' '));
        return lines;
    };

    QCOMPARE(printedLines(sheet, 707),
             (QStringList{"(TENANT1) ", "(1  ) CODE : 1111           CLASS : 5",
                          "(2  ) CODE :                CLASS : 1"} +
              blankFrom(3) + QStringList{"(TENANT2) "} + blankFrom(1)));
}

void Mmc700CodeListsTest::authorisationCodesPreviewedAsAList()
{
    Mmc700Sheet sheet(authCode(0, 0, "1111", "4") + authCode(2, 0, "3333", "0"));
    sheet.open(707);
    sheet.grid().setRowHeight(3, 0);
    sheet.grid().setColWidth(2, 0); // a hidden column prints all the same

    QCOMPARE(previewedLines(sheet, 707),
             QStringList{"(   1) CODE: 1111                    CLASS: 5                      "});
}

void Mmc700CodeListsTest::accountCodesKeepTheirPositions()
{
    Mmc700Sheet sheet(accountCode("0", 1, "OTHER") + accountCode("5", 0, "OLD") +
                      accountCode("150", 0, "FAR"));
    sheet.open(708);
    QCOMPARE(sheet.grid().Rows() - 1, 100);
    QCOMPARE(sheet.shown().at(5), QStringLiteral("6|OLD"));
    sheet.type(1, 1, " 1234567890123 ");
    sheet.type(6, 1, " ");
    sheet.type(50, 1, "50");

    QVERIFY_RESULT(sheet.saveAs(708));

    // The typed positions alone are written, each over its own record: the
    // empty positions stay without one and the code past the rows stays.
    QCOMPARE(codesOfTenant(sheet, 708, 0),
             (QStringList{"5|0|<null>", "150|0|FAR", "0|0|123456789012", "49|0|50"}));
    QCOMPARE(codesOfTenant(sheet, 708, 1), QStringList{"0|1|OTHER"});
    sheet.open(708);
    QCOMPARE(sheet.shown().at(49), QStringLiteral("50|50"));
}

void Mmc700CodeListsTest::accountCodesPrintedAcrossTenants()
{
    Mmc700Sheet sheet(accountCode("0", 0, "A1") + accountCode("1", 0, QString()) +
                      accountCode("2", 0, "C3") + accountCode("3", 0, "D4") +
                      accountCode("NULL", 0, "X") + accountCode("4", 1, "E5") +
                      accountCode("0", 1, "E1") + accountCode("1", 1, "E2") +
                      accountCode("2", 1, "E3") + accountCode("3", 1, " "));

    // Each tenant's 100 entries, those without a record blank; the count
    // of three to a line runs on into tenant 2.
    int count = 1;
    const QStringList first = accountLines(1, 100, {"A1", "", "C3", "D4"}, count);
    const QStringList second = accountLines(1, 100, {"E1", "E2", "E3", "", "E5"}, count);
    QCOMPARE(first.front(),
             QStringLiteral("(1  ) A1               (2  )                  (3  ) C3               "));
    QCOMPARE(second.front(), QStringLiteral("(1  ) E1               (2  ) E2               "));
    QCOMPARE(printedLines(sheet, 708),
             (QStringList{"(TENANT1) "} + first + QStringList{"(TENANT2) "} + second));
}

void Mmc700CodeListsTest::accountCodesPreviewedFourToALine()
{
    QString codes;
    for (int entry = 0; entry < 11; ++entry)
        codes += accountCode(QString::number(entry), 0,
                             entry % 2 == 0 ? QStringLiteral("K%1").arg(entry + 1) : QString());
    Mmc700Sheet sheet(codes);
    sheet.open(708);
    // Ten rows shown: the ninth hidden and the rows past the eleventh too.
    sheet.grid().setRowHeight(9, 0);
    for (int row = 12; row < sheet.grid().Rows(); ++row)
        sheet.grid().setRowHeight(row, 0);

    QCOMPARE(previewedLines(sheet, 708),
             (QStringList{"(   1) K1             (   2)                (   3) K3             (   "
                          "4)                ",
                          "(   5) K5             (   6)                (   7) K7             (   "
                          "8)                ",
                          "(  10)                (  11) K11            "}));
}

VARNIK_TEST_MAIN(Mmc700CodeListsTest)
} // namespace mmc700_code_lists_test
#include "mmc700_code_lists_test.moc"
