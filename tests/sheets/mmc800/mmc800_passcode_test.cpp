// The system passcode 801: a stored passcode shows masked and survives a
// save of the mask; a new one is written over the first record as typed,
// every later record kept; a blank cell writes nothing. A refusal never quotes the passcode,
// and nothing of the sheet prints.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_passcode_test {

using mmc800test::Mmc800Sheet;

// Runs sheet 801 through Mmc800Sheet: SQL text fills the table, show fills the grid, type edits
// row 1, column 0, and save writes back, after which both the stored records and the cell are
// compared. Two table-driven tests cover accepted and refused saves. The others cover print and
// preview, a write the table itself refuses, and the grid's own editor. Each test function builds
// a fresh sheet, and show has to come before typing because it refills the cell from the table.
class Mmc800PasscodeTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void neverPrinted();
    void failedWriteNeverQuotesIt();
    void neverShownAsTyped();
};

void Mmc800PasscodeTest::roundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // null: left as shown
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("afterSave"); // the cell once saved, not shown anew
    QTest::addColumn<QString>("reshown");

    QTest::newRow("stored, the mask kept")
        << recordRows(801, {"'ab12'"}) << "****" << QString() << QStringList{"ab12"} << "****"
        << "****";
    // Six characters with the blanks, yet not refused as longer than 4: the blanks around the mask
    // are ignored. The cell keeps them until the next show.
    QTest::newRow("stored, the mask typed again with blanks")
        << recordRows(801, {"'ab12'"}) << "****"
        << " **** " << QStringList{"ab12"} << " **** "
        << "****";
    // The inner blank counts, so "9 x1" is exactly at the limit of four characters.
    QTest::newRow("the first of several records takes the one typed, blanks kept")
        << recordRows(801, {"'ab12'", "'zz99'", "NULL"}) << "****"
        << "9 x1" << QStringList{"9 x1", "zz99", "<null>"} << "****"
        << "****";
    // The cell follows the first record only: it starts empty although zz99 is stored behind it.
    QTest::newRow("a blank first record takes the one typed, the later stays")
        << recordRows(801, {"NULL", "'zz99'"}) << ""
        << "wxyz" << QStringList{"wxyz", "zz99"} << "****"
        << "****";
    QTest::newRow("none stored, a blank writes nothing")
        << QString() << "" << QString() << QStringList{} << ""
        << "";
    // Clearing the cell does not delete the passcode; the two blanks stay until show brings the
    // mask back.
    QTest::newRow("stored, a cleared cell keeps it") << recordRows(801, {"'ab12'"}) << "****"
                                                     << "  " << QStringList{"ab12"} << "  "
                                                     << "****";
    QTest::newRow("none stored, one typed") << QString() << ""
                                            << "1234" << QStringList{"1234"} << "****"
                                            << "****";
    // A record of blanks counts as no passcode for display, but the save reuses it instead of
    // adding a second one.
    QTest::newRow("a blank record shows none") << recordRows(801, {"'  '"}) << ""
                                               << "wxyz" << QStringList{"wxyz"} << "****"
                                               << "****";
}

void Mmc800PasscodeTest::roundTrip()
{
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, afterSave);
    QFETCH(QString, reshown);

    Mmc800Sheet sheet(records);
    sheet.show(801);
    QCOMPARE(sheet.shown(), QStringList{shown});
    // isNull, not isEmpty, marks the rows that type nothing, so an empty text could still be typed
    // as a case.
    if (!typed.isNull())
        sheet.type(1, 0, typed);
    QVERIFY_RESULT(sheet.save(801));
    QCOMPARE(sheet.stored(801), stored);
    // Compared before the next show, which would refill the cell and hide what the save left in
    // it.
    QCOMPARE(sheet.shown(), QStringList{afterSave});
    sheet.show(801);
    QCOMPARE(sheet.shown(), QStringList{reshown});
}

void Mmc800PasscodeTest::refused_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("stored");

    // The mask is four characters and would pass the length limit, so this refusal keeps the
    // asterisks from being stored as a passcode.
    QTest::newRow("the mask with none stored")
        << QString() << "****"
        << "MMC 801: no system passcode is stored to keep." << QStringList{};
    QTest::newRow("the mask over a blank record")
        << recordRows(801, {"' '"}) << "****"
        << "MMC 801: no system passcode is stored to keep." << QStringList{" "};
    QTest::newRow("five characters")
        << recordRows(801, {"'ab12'"}) << "secr3"
        << "MMC 801: the passcode is longer than 4 characters." << QStringList{"ab12"};
}

void Mmc800PasscodeTest::refused()
{
    QFETCH(QString, records);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, stored);

    Mmc800Sheet sheet(records);
    sheet.show(801);
    sheet.type(1, 0, typed);
    const Result<void> saved = sheet.save(801);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    QCOMPARE(sheet.stored(801), stored);
    // The refused entry stays in the cell, and shown() returns the cell's own text, not asterisks.
    QCOMPARE(sheet.shown(), QStringList{typed});
}

void Mmc800PasscodeTest::neverPrinted()
{
    Mmc800Sheet sheet(recordRows(801, {"'ab12'"}));
    // Printed before any show, so the section comes from the stored record; only the title and two
    // empty lines may appear.
    QCOMPARE(printedSection(sheet, 801), (QStringList{"[ TITLE ]", "", ""}));
    sheet.show(801);
    QCOMPARE(sheet.previewed(801), QStringList{});
}

// A field narrower than the cell lets through refuses the write: the
// message tells why, never what was typed.
void Mmc800PasscodeTest::failedWriteNeverQuotesIt()
{
    // Four characters pass the sheet's own limit but not this two-character field, so the refusal
    // comes from the write.
    Mmc800Sheet sheet(QStringLiteral("DROP TABLE \"801\";\n"
                                     "CREATE TABLE \"801\" (\"passcode\" TEXT(2));\n") +
                      recordRows(801, {"'ab'"}));
    sheet.show(801);
    sheet.type(1, 0, QStringLiteral("q7z9"));
    const Result<void> saved = sheet.save(801);
    QVERIFY(!saved);
    QVERIFY(saved.error().message.startsWith(QStringLiteral("MMC 801: ")));
    QVERIFY2(!saved.error().message.contains(QStringLiteral("q7z9")),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(801), QStringList{"ab"});
}

// The cell hides what is typed into it, in the editor, once entered and
// in a copy, until the save masks it for good.
void Mmc800PasscodeTest::neverShownAsTyped()
{
    // Braces are needed: with parentheses this line would declare a function.
    Mmc800Sheet sheet{QString()};
    sheet.show(801);
    Grid& grid = sheet.grid();
    grid.setEditable(GridEditable::KbdMouse);
    grid.Select(1, 0);
    grid.EditCell();
    QVERIFY(grid.editorSecret());
    grid.setEditText(QStringLiteral("ab1"));
    grid.commitEdit();
    // The cell holds the plain text, which the save needs; only the drawn and copied texts are
    // masked, one asterisk per character, so three here.
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("ab1"));
    QCOMPARE(grid.shownText(1, 0), QStringLiteral("***"));
    QCOMPARE(grid.Clip(), QStringLiteral("***"));
    QVERIFY_RESULT(sheet.save(801));
    QCOMPARE(sheet.stored(801), QStringList{"ab1"});
}

VARNIK_TEST_MAIN(Mmc800PasscodeTest)
} // namespace mmc800_passcode_test
#include "mmc800_passcode_test.moc"
