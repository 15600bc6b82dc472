// The codes and PINs (716): four pages chosen by the group selector, each
// laid out by the display; the PIN page lists the tenant's telephones by
// station number; the save rewrites the shown page, refusing a word not of
// its column or a PIN below 1; the print of every page of both tenants; the
// preview of the page it was taken of.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_code_pages_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

struct PageSheet : Mmc710Sheet
{
    using Mmc710Sheet::Mmc710Sheet;

    void showPage(int page, int tenant = 0)
    {
        int group = page;
        int mmc = 716;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> savePage(int page, int tenant = 0)
    {
        int mmc = 716;
        return SaveSheetForEachMMC(*context, mmc, tenant, page);
    }
    QStringList headers()
    {
        QStringList texts;
        for (int col = 0; col < grid().Cols(); ++col)
            texts << grid().TextMatrix(0, col);
        return texts;
    }
};

// Telephones 1 and 2 numbered 1001 and 201 in tenant 1, a CO line 3 that
// the PIN page does not list.
QString telephones()
{
    return planRow(1, 0, "1001", "2") + planRow(2, 26, "201") + planRow(3, 7, "301");
}

QString records(const QStringList& rows)
{
    return recordRows(716, rows);
}

} // namespace

class Mmc710CodePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void pageLaidOut_data();
    void pageLaidOut();
    void saveWritesTheChangedRow_data();
    void saveWritesTheChangedRow();
    void cellItsColumnCannotTakeRefused_data();
    void cellItsColumnCannotTakeRefused();
    void everyPagePrinted();
    void longestCodesKeepTheNextItemApart();
    void capturedPagePreviewed_data();
    void capturedPagePreviewed();
};

void Mmc710CodePagesTest::pageLaidOut_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("thirdColumnShown");

    const QStringList codeHeaders{"Entry", "Code", "Use PIN"};
    QTest::newRow("option page") << 0 << 1 << QStringList{"#8289", "#8534"}
                                 << QStringList{"CCC Option|YES"} << true;
    QTest::newRow("code page") << 1 << 1 << codeHeaders
                               << QStringList{"1|12|None", "2||PIN 1", "3||None"} << true;
    QTest::newRow("code page, kind 17: Use PIN hidden")
        << 1 << 17 << codeHeaders << QStringList{"1|12|None", "2||PIN 1", "3||None"} << false;
    QTest::newRow("short code page") << 2 << 1 << QStringList{"Entry", "Code"}
                                     << QStringList{"1|", "2|1234", "3|", "4|"} << true;
    // Sorted by number: 201 before 1001; a stored PIN 0 shows 1.
    QTest::newRow("PIN page") << 3 << 1 << QStringList{"", "Station", "PIN No"}
                              << QStringList{"2|201|", "1|1001|1"} << false;
    QTest::newRow("no such page") << 4 << 1 << QStringList{} << QStringList{} << false;
}

// Tenant 1's records of every page, and tenant 2's which are not shown.
void Mmc710CodePagesTest::pageLaidOut()
{
    QFETCH(int, page);
    QFETCH(int, kind);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, rows);
    QFETCH(bool, thirdColumnShown);
    PageSheet sheet(telephones() +
                        records({"0, 0, 32767, 1, NULL, 255", "0, 1, 32767, 0, ' 12 ', 255",
                                 "0, 1, 32767, 1, '  ', 1", "0, 2, 32767, 1, '1234', 255",
                                 "0, 3, 1, 0, NULL, 255", "1, 1, 32767, 2, '99', 3"}),
                    kind);

    sheet.showPage(page);

    QCOMPARE(sheet.shown().mid(0, rows.size()), rows);
    if (page == 1)
        QCOMPARE(sheet.shown().size(), 16);
    if (page == 4) {
        QCOMPARE(sheet.grid().Rows(), 1);
        return;
    }
    QCOMPARE(sheet.headers(), headers);
    if (page == 1)
        QCOMPARE(sheet.grid().ColWidth(2) > 0, thirdColumnShown);
}

void Mmc710CodePagesTest::saveWritesTheChangedRow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("option page, blank")
        << 0 << 1 << 1 << "" << QStringList{"0|0|32767|255|<null>|255"};
    // Code 1's empty PIN use, left as shown, stays 255; entries without a
    // record stay without one.
    QTest::newRow("code page, \"None\" stores 0")
        << 1 << 2 << 2 << "None" << QStringList{"0|1|32767|0|12|255", "0|1|32767|1|<null>|0"};
    QTest::newRow("code page, a code cut to its field, on an entry without a record")
        << 1 << 3 << 1 << " 123456789012345678 "
        << QStringList{"0|1|32767|0|12|255", "0|1|32767|1|<null>|1",
                       "0|1|32767|2|12345678901234|0"};
    QTest::newRow("short code page, a blank code")
        << 2 << 2 << 1 << " " << QStringList{"0|2|32767|1|<null>|255"};
    QTest::newRow("PIN page, a blank PIN")
        << 3 << 2 << 2 << "" << QStringList{"0|3|1|255|<null>|255", "0|3|2|3|<null>|255"};
}

// The changed row of the shown page alone is written, over its own record.
void Mmc710CodePagesTest::saveWritesTheChangedRow()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, saved);
    const QStringList others{"0|0|32767|1|<null>|255", "0|1|32767|0|12|255", "0|1|32767|1|<null>|1",
                             "0|2|32767|1|1234|255",   "0|3|1|0|<null>|255", "0|3|2|3|<null>|255",
                             "1|1|32767|2|99|3"};
    PageSheet sheet(telephones() + records({"0, 0, 32767, 1, NULL, 255",
                                            "0, 1, 32767, 0, '12', 255", "0, 1, 32767, 1, NULL, 1",
                                            "0, 2, 32767, 1, '1234', 255", "0, 3, 1, 0, NULL, 255",
                                            "0, 3, 2, 3, NULL, 255", "1, 1, 32767, 2, '99', 3"}));
    sheet.showPage(page);
    sheet.type(row, col, typed);

    QVERIFY_RESULT(sheet.savePage(page));

    QStringList kept;
    QStringList rewritten;
    for (const QString& stored : sheet.stored(716))
        (stored.startsWith(QString("0|%1|").arg(page)) ? rewritten : kept) << stored;
    QCOMPARE(rewritten, saved);
    QStringList othersKept;
    for (const QString& other : others)
        if (!other.startsWith(QString("0|%1|").arg(page)))
            othersKept << other;
    QCOMPARE(kept, othersKept);
}

void Mmc710CodePagesTest::cellItsColumnCannotTakeRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("option page, no item word")
        << 0 << 1 << 1 << "MAYBE"
        << "MMC 716, row 1, column #8534: \"MAYBE\" is not one of the words this column takes.";
    QTest::newRow("option page, a Use PIN word")
        << 0 << 1 << 1 << "PIN 1"
        << "MMC 716, row 1, column #8534: \"PIN 1\" is not one of the words this column takes.";
    QTest::newRow("code page, an option word")
        << 1 << 3 << 2 << "YES"
        << "MMC 716, row 3, column Use PIN: \"YES\" is not one of the words this column takes.";
    QTest::newRow("PIN page, PIN 0")
        << 3 << 1 << 2 << "0"
        << "MMC 716, row 1, column PIN No: \"0\" is not a number this field can hold (1 to 255).";
}

void Mmc710CodePagesTest::cellItsColumnCannotTakeRefused()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    PageSheet sheet(telephones() + records({"0, 0, 32767, 1, NULL, 255"}));
    sheet.showPage(page);
    sheet.type(row, col, typed);

    const Result<void> saved = sheet.savePage(page);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    QCOMPARE(sheet.stored(716), QStringList{"0|0|32767|1|<null>|255"});
}

// A code as long as it may be keeps a blank before the Use PIN word,
// and two before the next short code.
void Mmc710CodePagesTest::longestCodesKeepTheNextItemApart()
{
    Mmc710Sheet sheet(records({"0, 1, 32767, 0, 'ABCDEFGHIJKLMN', 1",
                               "0, 2, 32767, 0, 'ABCDEFGHIJKLMN', 255"}));

    const QStringList lines = printedLines(sheet, 716);
    QCOMPARE(lines.at(2).left(46), "(1 ) Code : ABCDEFGHIJKLMN " + pad("Pine Use : PIN 1", 19));
    QCOMPARE(lines.at(11).left(24), QStringLiteral("(1) ABCDEFGHIJKLMN  (2) "));
}

// Tenant 1 with every page; tenant 2 with none: its option word 10. The
// code pages print every entry their sheet shows, one without a record as
// its empty code and Use PIN word "None", then the records of entries past
// them; a PIN of 255 is blank, as shown.
void Mmc710CodePagesTest::everyPagePrinted()
{
    QString plan;
    QStringList rows{
        "0, 0, 32767, 1, NULL, 255", "0, 1, 32767, 2, '3', 3", "0, 1, 32767, 0, '12', 255",
        "0, 1, 32767, 1, NULL, 1", "0, 2, 32767, 1, NULL, 255", "0, 2, 32767, 0, '1234', 255",
        // Entries past the rows, and one without a number.
        "0, 1, 32767, 20, 'X21', 1", "0, 2, 32767, 5, '66', 255", "0, 1, 32767, 255, 'NONE', 1"};
    for (int port = 1; port <= 8; ++port) {
        plan += planRow(port, 0, QString::number(200 + port));
        rows << QString("0, 3, %1, %2, NULL, 255").arg(port).arg(port == 2 ? 255 : port % 4);
    }
    // A port without a number in tenant 1 is left out there; stations 210
    // and 2209 (tenant 2) have no record and print blank, as their rows
    // show them.
    plan += planRow(9, 0, QString(), "2209") + planRow(10, 0, "210");
    rows << "0, 3, 9, 0, NULL, 255";
    Mmc710Sheet sheet(plan + records(rows));

    auto code = [](int entry, const QString& text, const QString& use) {
        return "(" + QString::number(entry).leftJustified(2) + ") " + pad("Code : " + text, 14) +
               pad("Pine Use : " + use, 17) + "   ";
    };
    // Entries 4 to 16 have no record.
    auto emptyCodes = [&code](int first) {
        QStringList lines;
        if (first % 2 == 0)
            lines << code(first++, "", "None");
        for (int entry = first; entry <= 16; entry += 2)
            lines << code(entry, "", "None") + code(entry + 1, "", "None");
        return lines;
    };
    const QString tenant1 = "(TENANT1) ";
    const QString tenant2 = "(TENANT2) ";
    QStringList expected{tenant1 + pad("CCC OPTION", 12) + ": YES",
                         tenant1 + pad("CCC CODE", 12) + ": ",
                         code(1, "12", "None") + code(2, "", "PIN 1")};
    expected << code(3, "3", "ALL") + code(4, "", "None");
    expected << emptyCodes(5) << code(21, "X21", "PIN 1");
    expected << tenant1 + pad("SHORT CODE", 12) + ": "
             << "(1) " + pad("1234", 14) + "(2) " + pad("", 14) + "(3) " + pad("", 14) + "(4) " +
                    pad("", 14) + "(6) " + pad("66", 14)
             << tenant1 + pad("STATION PIN", 12) + ": "
             << "( 201) 2    ( 202)     ( 203) 4    ( 204) 1    ( 205) 2    ( 206) 3    "
             << "( 207) 4    ( 208) 1    ( 210)     " << tenant2 + pad("CCC OPTION", 12) + ": NO"
             << tenant2 + pad("CCC CODE", 12) + ": ";
    expected << emptyCodes(1);
    expected << tenant2 + pad("SHORT CODE", 12) + ": "
             << "(1) " + pad("", 14) + "(2) " + pad("", 14) + "(3) " + pad("", 14) + "(4) " +
                    pad("", 14)
             << tenant2 + pad("STATION PIN", 12) + ": " << "(2209)     ";
    QCOMPARE(printedLines(sheet, 716), expected);
}

void Mmc710CodePagesTest::capturedPagePreviewed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    auto code = [](int entry, const QString& text, const QString& use) {
        return QString("(%1) ").arg(entry, 2) + "Code: " + pad(text, 10) +
               "Use PIN: " + pad(use, 10);
    };
    QTest::newRow("option page") << 0 << 1
                                 << QStringList{"( PAGE : CCC OPTION )", "CCC Option : YES"};
    QTest::newRow("code page, four a line")
        << 1 << 1
        << QStringList{"( PAGE : CCC CODE )",
                       code(1, "12", "None") + code(2, "", "PIN 1") + code(3, "", "None") +
                           code(4, "", "None"),
                       code(5, "", "None")};
    QTest::newRow("code page, kind 17: no Use PIN")
        << 1 << 17
        << QStringList{"( PAGE : CCC CODE )",
                       "( 1) Code: " + pad("12", 10) + "( 2) Code: " + pad("", 10) +
                           "( 3) Code: " + pad("", 10) + "( 4) Code: " + pad("", 10),
                       "( 5) Code: " + pad("", 10)};
    QTest::newRow("short code page")
        << 2 << 1
        << QStringList{"( PAGE : SHORT CODE )", "( 1) " + pad("", 16) + "( 2) " + pad("1234", 16) +
                                                    "( 3) " + pad("", 16) + "( 4) " + pad("", 16)};
    QTest::newRow("PIN page") << 3 << 1
                              << QStringList{"( PAGE : STATION PIN )",
                                             "( 201) " + pad("", 6) + "(1001) " + pad("1", 6)};
}

// The page is the one the preview was taken of, whatever window is active
// by then; rows 6 to 16 of the code page are left out by the range.
void Mmc710CodePagesTest::capturedPagePreviewed()
{
    QFETCH(int, page);
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    PageSheet sheet(telephones() +
                        records({"0, 0, 32767, 1, NULL, 255", "0, 1, 32767, 0, '12', 255",
                                 "0, 1, 32767, 1, NULL, 1", "0, 2, 32767, 1, '1234', 255",
                                 "0, 3, 1, 0, NULL, 255"}),
                    kind);
    sheet.showPage(page);
    if (page == 1)
        for (int row = 6; row < sheet.grid().Rows(); ++row)
            sheet.grid().setRowHeight(row, 0);
    PreviewSheet shown;
    shown.groupLabel = "PAGE";
    shown.groupText = QStringList{"CCC OPTION", "CCC CODE", "SHORT CODE", "STATION PIN"}.at(page);
    shown.groupIndex = page;
    // Another sheet's page shown since in the same grid.
    const Grid copy = sheet.grid();
    sheet.showPage(page == 0 ? 1 : 0);

    QCOMPARE(previewedLines(sheet, 716, shown, &copy), lines);
}

VARNIK_TEST_MAIN(Mmc710CodePagesTest)

} // namespace mmc710_code_pages_test

#include "mmc710_code_pages_test.moc"
